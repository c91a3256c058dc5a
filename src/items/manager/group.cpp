/*
 * Keeps the items of one group and indexes them by item id, control id and spin id for the
 * manager's lookups.
 */
#include "items/manager/group.h"

#include "items/controls/edits.h"

namespace vms {

CmSvGroup::CmSvGroup(GroupId id) : id_(id) {}

CmSvGroup::~CmSvGroup() = default;

CmSv* CmSvGroup::FindItemById(ItemId id) const {
    return FindIn(items_, id);
}

CmSv* CmSvGroup::FindItemByControlId(int control) const {
    return FindIn(controls_, control);
}

CmSvDigit* CmSvGroup::FindDigitBySpinId(int spin) const {
    return FindIn(digits_, spin);
}

CmSv& CmSvGroup::Adopt(std::unique_ptr<CmSv> item) {
    // Owned even when the id is taken: a second item then lives on but is missing from items_.
    CmSv& adopted = *owned_.emplace_back(std::move(item));
    items_.emplace(adopted.Id(), &adopted);
    return adopted;
}

void CmSvGroup::IndexControls(CmSv& item) {
    if (!item.Control()) return;
    IndexControl(item.Control()->controlId, item);
    if (auto* digit = dynamic_cast<CmSvDigit*>(&item)) digits_.emplace(digit->spinId, digit);
}

void CmSvGroup::IndexControl(int control, CmSv& item) {
    // An id of 0 is not indexed. Where two items name one control, the first stays.
    if (control != 0) controls_.emplace(control, &item);
}

}  // namespace vms
