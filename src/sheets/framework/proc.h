#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/memory_pool.h"
#include "context/page_context.h"
#include "context/private_notify.h"
#include "context/ui/dialog_controls.h"
#include "sheets/framework/accessibility.h"
#include "sheets/framework/combo_guard.h"
#include "vocabulary/dialog_kind.h"
#include "vocabulary/feature.h"
#include "vocabulary/message_id.h"

namespace vms {

struct CoreDataRecord;
struct FullDevmode;
class UserData;

/// What a dialog's object is made from. The window and its controls exist already.
struct DialogInit {
    HWND dialog;
    PageContext& page;
    DialogKind kind;
    UINT helpKeywordId = 0;
    DWORD helpContextId = 0;  ///< Goes before the keyword.
};

/// A WM_COMMAND.
struct Command {
    int id;
    int code;
    HWND control;  ///< Null for a key or a menu.
};

/// A WM_HSCROLL or WM_VSCROLL.
struct Scroll {
    int id;
    int code;
    int position;
    HWND control;
};

struct SubDialogButton {
    int control;
    DialogKind kind;
};

struct SubSheetButton {
    int control;
    PageGroup group;
    int startPage = 0;
};

/// The object behind a page or dialog. It lives from WM_INITDIALOG to WM_DESTROY and turns the window's messages into
/// calls of its On functions. These answer whether they handled the message; for OnCommand and OnPreviewAction, true
/// also means that a setting changed.
class CmProc : public PoolObject, Immovable {
public:
    explicit CmProc(const DialogInit& init);
    virtual ~CmProc() = default;

    DialogKind Kind() const { return kind_; }
    HWND Dialog() const { return dialog_; }

protected:
    /// Override it for a message that has no On function.
    virtual INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    /// Whether a notification reaches OnCommand. Only those do that mean a click, a selection or a changed text.
    virtual bool FilterCommand(const Command& command);

    /// True gives the focus to the first control.
    virtual bool OnInitDialog();
    virtual void OnDestroy();
    /// Opens sub-dialogs and sub-sheets, and handles OK, Cancel and Help.
    virtual bool OnCommand(const Command& command);
    virtual bool OnNotify(NMHDR& header);
    virtual bool OnPrivateNotify(const PrivateNotifyRecord& record);
    virtual bool OnPaint() { return false; }
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    virtual bool OnMeasureItem(MEASUREITEMSTRUCT& /*item*/) { return false; }
    virtual bool OnHScroll(const Scroll& /*scroll*/) { return false; }
    virtual bool OnVScroll(const Scroll& /*scroll*/) { return false; }
    virtual bool OnHelp();
    virtual bool OnContextMenu() { return true; }
    /// In client coordinates. Moves over a disabled control arrive here too.
    virtual bool OnMouseMove(POINT /*point*/) { return false; }
    virtual bool OnActivate(bool /*active*/) { return false; }
    virtual bool OnQueryNewPalette() { return false; }
    virtual bool OnPaletteChanged(HWND /*changer*/) { return false; }
    virtual bool OnSetActive() { return false; }
    virtual bool OnKillActive() { return false; }
    virtual bool OnApply();
    virtual bool OnReset() { return false; }
    virtual bool OnPreviewAction(const PrivateNotifyRecord& /*record*/) { return false; }
    virtual bool OnPrivateRequest(const PrivateNotifyRecord& /*record*/) { return false; }
    virtual bool OnBeforeMessageBox() { return false; }
    /// After initialisation and after every handled command or notification.
    virtual void OnSettingsChanged() {}

    virtual std::span<const SubDialogButton> GetSubDialogButtons() { return {}; }
    virtual std::span<const SubSheetButton> GetSubSheetButtons() { return {}; }

    /// Switch off what the configuration takes away. They run last, so nothing can switch it on again.
    virtual void ApplyDisabledControls();
    virtual void ApplyHiddenControls();

    DriverContext& Context() const { return *page_.context; }
    UserData& User() const { return user_; }
    /// What this dialog edits: in a sub-dialog, copies that count only after OK.
    FullDevmode& Settings() const { return *page_.devmode; }
    CoreDataRecord* CoreData() const { return coreData_; }
    PageMode Mode() const { return page_.mode; }
    bool Has(Feature feature) const;
    HWND Control(int id) const { return DialogControl(dialog_, id); }

    /// Takes what a combo box shows as the user's choice of it. True when that changed a setting.
    bool HandleComboSelection(int comboId);
    /// Whether this page's changes count for the host's sheet.
    bool ReportsChanges() const;
    void MarkPageChanged();
    /// The answer to the message being handled, as DWLP_MSGRESULT. The On function must also answer true.
    void SetMessageResult(LRESULT result) { messageResult_ = result; }

    /// Answers the button pressed.
    int ShowMessage(MessageId id, std::optional<std::wstring_view> insertedText = {});
    /// Says what is wrong with an edit's text, and selects the text.
    void RejectEntry(int editId, MessageId id);
    void SetHelpKeyword(UINT stringId) { helpKeywordId_ = stringId; }
    void ShowHelp();

    /// True when the user confirmed and something changed.
    bool OpenSubDialog(DialogKind kind);
    bool OpenSubSheet(PageGroup group, int startPage = 0);

    void SetAccessibleName(int controlId, int labelId);
    void SetSliderValueMap(int sliderId, int first, int last, SliderDirection direction = SliderDirection::Ascending);

private:
    friend class DialogSlot;

    INT_PTR Receive(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleCommand(const Command& command);
    bool RefreshIf(bool changed);
    bool OpenButtonTarget(int controlId);
    HWND ContextHelpWindow() const;
    bool SaveCoreData();
    void CapturePseudoPrinterProfile();

    HWND dialog_;
    PageContext& page_;
    UserData& user_;
    CoreDataRecord* coreData_;
    DialogKind kind_;
    UINT helpKeywordId_;
    DWORD helpContextId_;
    Accessibility accessibility_;
    ComboGuard comboGuard_;
    std::optional<LRESULT> messageResult_;
    /// The dialog's controls, found while it handled its messages.
    KnownControls::List knownControls_;
    bool contextHelpRemoved_ = false;
};

}  // namespace vms
