#include "sheets/framework/setting_proc.h"

#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "resources/common/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {

bool IsBandControl(int controlId) {
    return IsOneOf(controlId, {IDC_ADD_PROFILE, IDC_EDIT_PROFILE, IDC_VIEW_SETTINGS, IDC_STATUS_MONITOR,
                               IDC_JOB_OPERATION, IDC_JOB_OPERATION_DETAILS, IDC_BAND_SWITCH, IDC_FOLIAMIXER_LOCK});
}

CmSvConflict* CmSvProc::GetItemManager() const {
    return User().GetItemManager();
}

GroupId CmSvProc::GroupOfControl(int controlId) const {
    return IsBandControl(controlId) ? GroupId::Common : Group();
}

void CmSvProc::RefreshMarkedControls() {
    if (CmSvConflict* manager = GetItemManager()) manager->RefreshGroupControls(Dialog(), Group(), RefreshMode::Marked);
}

bool CmSvProc::OnInitDialog() {
    const bool focusFirst = CmProc::OnInitDialog();
    if (CmSvConflict* manager = GetItemManager()) manager->RefreshGroupControls(Dialog(), Group(), RefreshMode::All);
    return focusFirst;
}

bool CmSvProc::OnCommand(const Command& command) {
    const bool handled = CmProc::OnCommand(command);
    CmSvConflict* manager = GetItemManager();
    if (!manager || manager->IsBusy()) return handled;

    if (std::exchange(manager->pageState.reloadPending, false)) manager->ReloadChangedItems();
    const bool changed = ForwardCommand(*manager, command.id);
    if (manager->pageState.lastReadResult) RefreshMarkedControls();
    return handled || changed;
}

bool CmSvProc::ForwardCommand(CmSvConflict& manager, int controlId) {
    const bool changed = manager.HandleControlCommand(Dialog(), GroupOfControl(controlId), controlId);
    switch (controlId) {
        case IDCANCEL:
            // The items still hold what was chosen here. The DEVMODE that they must return to is in place only once
            // this dialog has ended.
            manager.pageState.lastReadResult = false;
            manager.pageState.reloadPending = true;
            return changed;
        case IDC_DEFAULTS:
            MoveFocusFromDisabledControl(GetFocus(), Dialog());
            manager.ResetGroupTree(Group());
            manager.pageState.lastReadResult = true;
            return true;
        case IDC_BAND_SWITCH:
        case IDC_FOLIAMIXER_LOCK: return true;
        default: return changed;
    }
}

bool CmSvProc::OnNotify(NMHDR& header) {
    CmSvConflict* manager = GetItemManager();
    if (!manager) return CmProc::OnNotify(header);

    const auto list = [&]() -> const NMLISTVIEW& { return reinterpret_cast<const NMLISTVIEW&>(header); };
    switch (header.code) {
        case UDN_DELTAPOS: {
            const bool changed =
                manager->ForwardSpinDelta(Dialog(), Group(), reinterpret_cast<const NMUPDOWN&>(header));
            if (changed) RefreshMarkedControls();
            return changed;
        }
        case LVN_COLUMNCLICK: manager->ForwardListColumnClick(Dialog(), Group(), list()); return false;
        case LVN_ITEMCHANGED: manager->ForwardListItemChanged(Dialog(), Group(), list()); return false;
        case LVN_ITEMCHANGING: manager->ForwardListItemChanging(Dialog(), Group(), list()); return false;
        default: return CmProc::OnNotify(header);
    }
}

bool CmSvProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const int id = static_cast<int>(item.CtlID);
    if (CmSvConflict* manager = GetItemManager()) manager->ForwardDrawItem(GroupOfControl(id), id, item);
    return false;
}

bool CmSvProc::OnMeasureItem(MEASUREITEMSTRUCT& item) {
    const int id = static_cast<int>(item.CtlID);
    if (CmSvConflict* manager = GetItemManager()) manager->ForwardMeasureItem(GroupOfControl(id), id, item);
    return false;
}

bool CmSvProc::OnHScroll(const Scroll& scroll) {
    // Home and End are followed by TB_ENDTRACK, which brings the new position.
    CmSvConflict* manager = GetItemManager();
    return manager && (scroll.code <= TB_THUMBTRACK || scroll.code == TB_ENDTRACK) &&
           manager->ForwardHScroll(Dialog(), Group(), scroll.id);
}

bool CmSvProc::OnVScroll(const Scroll& scroll) {
    CmSvConflict* manager = GetItemManager();
    return manager && manager->ForwardVScroll(Dialog(), Group(), scroll.id);
}

bool CmSvProc::OnSetActive() {
    CmSvConflict* manager = GetItemManager();
    return manager && manager->RefreshGroupOnActivate(Dialog(), Group());
}

bool CmSvProc::OnKillActive() {
    CmSvConflict* manager = GetItemManager();
    if (manager) manager->pageState.suppressActivationRefresh = false;
    return manager != nullptr;
}

bool CmSvProc::OnApply() {
    const bool handled = CmProc::OnApply();
    if (CmSvConflict* manager = GetItemManager()) manager->pageState.suppressActivationRefresh = true;
    return handled;
}

bool CmSvProc::OnReset() {
    if (CmSvConflict* manager = GetItemManager()) {
        if (!ReportsChanges()) manager->pageState.reloadPending = true;
        manager->pageState.lastReadResult = false;
    }
    return true;
}

bool CmSvProc::OnPreviewAction(const PrivateNotifyRecord& record) {
    HWND focus = GetFocus();
    bool changed = false;
    if (CmSvConflict* manager = GetItemManager()) {
        const auto action = MapPreviewClick(GetPreviewLayer(), record.area, record.subKind, record.value,
                                            manager->Settings().paperSource.selection);
        changed = action && manager->HandlePreviewAction(action->target, action->click);
    }
    if (changed) RefreshMarkedControls();
    MoveFocusFromDisabledControl(focus, Dialog());
    return changed;
}

bool PCSvProc::OnPreviewAction(const PrivateNotifyRecord& record) {
    const bool changed = CmSvProc::OnPreviewAction(record);
    MoveFocusFromDisabledControl(nullptr, Dialog());
    return changed;
}

}  // namespace vms
