#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/memory_pool.h"
#include "platform/windows.h"
#include "vocabulary/group_id.h"
#include "vocabulary/item_id.h"

namespace vms {

class CmSv;
class CmSvDigit;

/// Owns the items of one page or dialog and finds them by their controls. Where two share an id, the first is found.
class CmSvGroup : public PoolObject {
public:
    explicit CmSvGroup(GroupId id);
    ~CmSvGroup();

    GroupId Id() const { return id_; }
    const std::map<ItemId, CmSv*>& Items() const { return items_; }

    CmSv* FindItemById(ItemId id) const;
    /// A radio button finds the item whose choice it is.
    CmSv* FindItemByControlId(int control) const;
    CmSvDigit* FindDigitBySpinId(int spin) const;

    /// Its dialog also shows the band of controls that the main pages share.
    bool includeGroup0 = false;
    /// The groups of its sub-dialogs, which Defaults resets with it.
    std::vector<GroupId> children;
    /// The dialog that showed it last, which may be gone.
    HWND dialog = nullptr;

private:
    friend class CmSvConflict;

    CmSv& Adopt(std::unique_ptr<CmSv> item);
    void IndexControls(CmSv& item);
    void IndexControl(int control, CmSv& item);

    GroupId id_;
    std::vector<std::unique_ptr<CmSv>> owned_;
    std::map<ItemId, CmSv*> items_;
    std::map<int, CmSv*> controls_;
    std::map<int, CmSvDigit*> digits_;
    std::vector<std::uint32_t> choiceElements_;  ///< ascending
};

/// Null when the index lacks the key.
template <class Index>
typename Index::mapped_type FindIn(const Index& index, const typename Index::key_type& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace vms
