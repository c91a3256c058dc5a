#include <cstring>
#include <new>

#include "context/user_data.h"
#include "items/controls/buttons.h"
#include "items/controls/edits.h"
#include "items/controls/lists.h"
#include "items/manager/change_frame.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

/// The detail dialogs show one item after another in the same two controls.
bool IsLentControl(int control) {
    return control == IDC_DETAIL_VALUE_COMBO || control == IDC_DETAIL_VALUE_EDIT;
}

/// What a button press may change.
class StoredState {
public:
    explicit StoredState(const CmSvConflict& manager) : settings_(manager.Settings()) {
        if (const CoreDataRecord* coreData = manager.User().GetCoreData()) coreData_ = *coreData;
    }

    bool Matches(const CmSvConflict& manager) const {
        const CoreDataRecord* coreData = manager.User().GetCoreData();
        return HaveSameBytes(settings_, manager.Settings()) &&
               (!coreData || std::memcmp(&coreData_, coreData, sizeof coreData_) == 0);
    }

private:
    FullDevmode settings_;
    CoreDataRecord coreData_{};
};

template <class Item>
Item* FindControlOfKind(const CmSvConflict& manager, GroupId group, UINT_PTR control) {
    return dynamic_cast<Item*>(manager.FindControlItem(group, static_cast<int>(control)));
}

}  // namespace

CmSv* CmSvConflict::FindControlItem(GroupId groupId, int control) const {
    const CmSvGroup* group = FindGroup(groupId);
    if (!group) return nullptr;
    if (!IsLentControl(control)) return group->FindItemByControlId(control);

    CmSv* borrower = nullptr;
    for (const auto& [id, item] : group->Items()) {
        if (item->Control() && IsLentControl(item->Control()->controlId)) borrower = item;
    }
    return borrower;
}

bool CmSvConflict::HandleControlCommand(HWND dialog, GroupId group, int control) {
    CmSv* item = IsBusy() ? nullptr : FindControlItem(group, control);
    if (!item) return false;

    ChangeFrame frame(*this);
    currentDialog_ = dialog;
    const bool read = item->Control()->ReadControl(dialog, control);
    bool changed = read;
    if (auto* button = dynamic_cast<CmSvPushButton*>(item); button && read) {
        const ScopeExit release([&] { button->SetOn(button->Id() == ItemId::FoliamixerLock); });
        changed = ApplyButtonPress(*button, frame);
    } else if (read) {
        frame.Propagate(*item);
    }
    // Last, because controls that the change rewrote have sent commands of their own.
    pageState.lastReadResult = read;
    return changed;
}

bool CmSvConflict::ApplyButtonPress(CmSv& button, ChangeFrame& frame) {
    // Too large for the stack of a host that we do not know.
    const std::unique_ptr<const StoredState> before(new (std::nothrow) StoredState(*this));
    if (!before) return false;
    frame.Propagate(button);
    return !before->Matches(*this);
}

bool CmSvConflict::RefreshGroupControls(HWND dialog, GroupId groupId, RefreshMode mode) {
    currentDialog_ = dialog;
    CmSvGroup* group = FindGroup(groupId);
    if (!group) return false;
    group->dialog = dialog;
    if (group->includeGroup0) RefreshGroupControls(dialog, GroupId::Common, mode);

    for (const auto& [id, item] : group->Items()) {
        CmSvControl* control = item->Control();
        if (!control || (mode == RefreshMode::Marked && !control->needsRefresh)) continue;
        // First, since an edit control answers a new text with a command that may ask for a refresh again.
        control->needsRefresh = false;
        control->UpdateControl(dialog, mode);
    }
    return true;
}

bool CmSvConflict::RefreshGroupOnActivate(HWND dialog, GroupId group) {
    return std::exchange(pageState.suppressActivationRefresh, false) ||
           RefreshGroupControls(dialog, group, RefreshMode::All);
}

void CmSvConflict::ResetGroupTree(GroupId groupId) {
    ResetGroupItems(groupId);
    if (const CmSvGroup* group = FindGroup(groupId)) {
        for (const GroupId child : group->children) ResetGroupItems(child);
    }
}

void CmSvConflict::ResetGroupItems(GroupId groupId) {
    const CmSvGroup* group = FindGroup(groupId);
    if (!group) return;
    const RaisedFlag resetting(resetting_);
    resetDialog_ = group->dialog;

    for (const auto& [id, item] : group->Items()) {
        auto* valueItem = dynamic_cast<CmSvItem*>(item);
        if (!valueItem || valueItem->MatchesSource(CmSvSource::DriverDefaults)) continue;
        ChangeFrame frame(*this);
        valueItem->SetBaseline(CmSvSource::DriverDefaults);
        valueItem->LoadValue(DriverDefaults());
        valueItem->StoreValue(Settings());
        MarkForRefresh(*item);
        frame.Propagate(*item);
    }
}

int CmSvConflict::QueryControlState(GroupId group, int control) const {
    const CmSv* item = FindControlItem(group, control);
    return item ? ReasonOf(item->Key()) : 0;
}

bool CmSvConflict::ForwardDrawItem(GroupId group, int control, const DRAWITEMSTRUCT& draw) {
    CmSv* item = FindControlItem(group, control);
    return item && item->Control()->DrawItem(draw);
}

bool CmSvConflict::ForwardMeasureItem(GroupId group, int control, MEASUREITEMSTRUCT& measure) {
    CmSv* item = FindControlItem(group, control);
    return item && item->Control()->MeasureItem(measure);
}

bool CmSvConflict::ForwardListItemChanging(HWND dialog, GroupId group, const NMLISTVIEW& change) {
    auto* list = FindControlOfKind<CmSvListView>(*this, group, change.hdr.idFrom);
    return list && list->OnItemChanging(dialog, change);
}

bool CmSvConflict::ForwardListItemChanged(HWND dialog, GroupId group, const NMLISTVIEW& change) {
    auto* list = FindControlOfKind<CmSvListView>(*this, group, change.hdr.idFrom);
    return list && list->OnItemChanged(dialog, change);
}

bool CmSvConflict::ForwardListColumnClick(HWND dialog, GroupId group, const NMLISTVIEW& click) {
    auto* list = FindControlOfKind<CmSvListView>(*this, group, click.hdr.idFrom);
    return list && list->OnColumnClick(dialog, click);
}

bool CmSvConflict::ForwardHScroll(HWND dialog, GroupId group, int control) {
    auto* slider = FindControlOfKind<CmSvTrackBar>(*this, group, control);
    return slider && slider->HandleHScroll(dialog);
}

bool CmSvConflict::ForwardVScroll(HWND dialog, GroupId group, int control) {
    auto* slider = FindControlOfKind<CmSvTrackBar>(*this, group, control);
    return slider && slider->HandleVScroll(dialog);
}

bool CmSvConflict::ForwardSpinDelta(HWND dialog, GroupId groupId, const NMUPDOWN& step) {
    const CmSvGroup* group = FindGroup(groupId);
    CmSvDigit* digit = group ? group->FindDigitBySpinId(static_cast<int>(step.hdr.idFrom)) : nullptr;
    if (!digit) return false;
    ChangeFrame frame(*this);
    if (!digit->HandleNotify(dialog, step)) return false;
    frame.Propagate(*digit);
    return true;
}

bool CmSvConflict::HandlePreviewAction(PreviewTarget target, const PreviewClick& click) {
    CmSv* item = FindIn(previewIndex_, target);
    if (!item) return false;
    ChangeFrame frame(*this);
    if (!item->UpdatePreview(click)) return false;
    frame.Propagate(*item);
    MarkForRefresh(*item);
    for (const auto& [id, other] : frame.Reloaded()) MarkForRefresh(*other);
    return true;
}

}  // namespace vms
