/*
 * Lets the user apply clear toner to the page, or through a form picked from the printer's list or
 * named by hand. The list is requested each time the page becomes active, and jobs_ stays empty
 * when no answer comes, which switches the dialog from picking to typing. Choices go straight into
 * the settings' FormPart, where id and time belong to a picked job and are cleared when a name is
 * typed. Rows stand in the order of jobs_, so a row number is also an index into it.
 */
#include <algorithm>
#include <bit>

#include "base/text.h"
#include "device/configuration/configuration.h"
#include "dialogs/controls/byte_limited_edit.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/page_setup/page_setup_dialogs.h"
#include "resources/common/ids.h"
#include "resources/overlays/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "sheets/framework/report_list.h"

namespace vms {
namespace {

constexpr size_t kMaxStoredJobs = 100;
constexpr size_t kMaxTypedNameBytes = 24;
/// In pixels: how far the list moves up when the name edit is not shown.
constexpr int kNameRowHeight = 29;

/// How clear toner is applied: to the whole page, or by a form that the printer has stored or is to store.
class ClearTonerProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        AppendListColumn(List(), String(IDS_DEVICE_FORM_NAME_COLUMN), 154);
        AppendListColumn(List(), String(IDS_DEVICE_FORM_DATE_COLUMN), 108);
        nameLimit_.Install(Control(IDC_CLEAR_TONER_NAME), kMaxTypedNameBytes);
        SetText(IDC_CLEAR_TONER_NAME, FieldText(Form().name));
        // Activation is a notice for pages of a sheet, so a modal dialog makes the call itself;
        // otherwise the printer would not be asked and the list would stay empty.
        if (Mode() == PageMode::Modal) OnSetActive();
        return true;
    }

    bool OnSetActive() override {
        SubDialogProc::OnSetActive();
        PCConfiguration* device = User().GetConfiguration();
        jobs_ = device ? device->RequestDeviceInfo(Dialog()) : std::nullopt;
        if (jobs_) {
            // Nameless jobs go first so that they do not use up the limit: of 120 jobs with 10
            // nameless, 110 remain and 100 are kept. Taking the minimum keeps resize from adding
            // blank entries to a shorter list.
            std::erase_if(*jobs_, [](const DeviceForm& job) { return job.name.empty(); });
            jobs_->resize(std::min(jobs_->size(), kMaxStoredJobs));
            // The list shows a name as the settings keep it.
            for (DeviceForm& job : *jobs_) job.name.resize(std::min(job.name.size(), std::size(Form().name) - 1));
        } else {
            // An id from an earlier list cannot be checked now, so only the name is left to
            // identify the form.
            ForgetStoredJob();
        }
        FillList();
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (command.id >= IDC_CLEAR_TONER_MODE_1 && command.id <= IDC_CLEAR_TONER_MODE_4) {
            // The four buttons need consecutive ids in the order of ClearTonerMode: the second
            // button gives the value 1. OnSettingsChanged does the reverse sum to check the
            // button.
            Form().clearToner = static_cast<ClearTonerMode>(command.id - IDC_CLEAR_TONER_MODE_1);
            // The printer has room for one form a job.
            if (Form().clearToner != ClearTonerMode::Off) Settings().overlay.mode = OverlayMode::Off;
            // Refilled because the row to select depends on the mode that has just been set.
            FillList();
            return true;
        }
        // There is no return here, so the base class still handles the command.
        if (command.id == IDC_DEFAULTS) Form().clearToner = ClearTonerMode::Off;
        // Enter presses OK without taking the focus from the edit, so no EN_KILLFOCUS comes first
        // and the name has to be fetched here.
        if ((command.id == IDC_CLEAR_TONER_NAME && command.code == EN_KILLFOCUS) ||
            (command.id == IDOK && GetFocus() == Control(IDC_CLEAR_TONER_NAME))) {
            CopyText(Form().name, Text(IDC_CLEAR_TONER_NAME).substr(0, kMaxTypedNameBytes));
            ForgetStoredJob();
        }
        return SubDialogProc::OnCommand(command);
    }

    bool OnNotify(NMHDR& header) override {
        if (header.idFrom != IDC_CLEAR_TONER_LIST) return SubDialogProc::OnNotify(header);
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if (header.code == LVN_ITEMCHANGING) {
            // A result of true makes the list view refuse the change, which keeps the present row
            // selected.
            SetMessageResult(IsClickBesideRows());
            return true;
        }
        // A change of selection also reports the row that loses it; the test of uNewState lets
        // only the newly selected row through. While a form is being created the list is there to
        // look at, and selecting a row must not overwrite the typed name.
        if (header.code == LVN_ITEMCHANGED && (change.uNewState & LVIS_SELECTED) && PicksStoredJob()) {
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a stored job is picked only from a list of them.
            const DeviceForm& job = jobs_->at(change.iItem);
            Form().id = job.id;
            Form().time = std::bit_cast<FormTime>(job.stamp);
            CopyText(Form().name, job.name);
        }
        return false;
    }

    void OnSettingsChanged() override {
        const ClearTonerMode mode = Form().clearToner;
        CheckRadioButton(Dialog(), IDC_CLEAR_TONER_MODE_1, IDC_CLEAR_TONER_MODE_4,
                         IDC_CLEAR_TONER_MODE_1 + ToRaw(mode));
        const bool creates = mode == ClearTonerMode::CreateForm;
        const bool uses = mode == ClearTonerMode::UseForm;
        Show({IDC_CLEAR_TONER_FORM_LABEL}, uses && !jobs_);
        Show({IDC_CLEAR_TONER_NAME_LABEL, IDC_CLEAR_TONER_NAME}, creates || (uses && !jobs_));
        // While creating, the list shows the names already stored but stays disabled; it can be
        // used only for picking.
        Show({IDC_CLEAR_TONER_LIST_LABEL, IDC_CLEAR_TONER_LIST}, creates || PicksStoredJob());
        Show({IDC_CLEAR_TONER_NOTE_1, IDC_CLEAR_TONER_NOTE_2}, uses);
        Enable({IDC_CLEAR_TONER_LIST_LABEL, IDC_CLEAR_TONER_LIST}, PicksStoredJob());
        // Moves the list only when its state has changed, since the move is relative: a second
        // refresh in the same state would shift it by another 29 pixels. listRaised_ starts as
        // false, which is the position in the dialog template.
        if (std::exchange(listRaised_, PicksStoredJob()) == PicksStoredJob()) return;
        for (const int id : {IDC_CLEAR_TONER_LIST_LABEL, IDC_CLEAR_TONER_LIST})
            MoveDlgItemBy(Dialog(), id, 0, listRaised_ ? -kNameRowHeight : kNameRowHeight);
    }

    void ApplyDisabledControls() override {
        // The base class goes first, so that what is disabled here has the last word.
        SubDialogProc::ApplyDisabledControls();
        if (Settings().model.output.mixedPaper == MixedPaperFlag::On ||
            Settings().job.pageLayout == PageLayout::Booklet || Settings().finisher.flags.Has(FinisherFlag::Rotate) ||
            IsOneOf(User().GetPermission(), {Permission::Neither, Permission::SelectOnly})) {
            Enable({IDC_CLEAR_TONER_FORM_LABEL, IDC_CLEAR_TONER_NAME_LABEL, IDC_CLEAR_TONER_NAME,
                    IDC_CLEAR_TONER_LIST_LABEL, IDC_CLEAR_TONER_LIST},
                   false);
        }
    }

    FormPart& Form() const { return Settings().model.form; }
    HWND List() const { return Control(IDC_CLEAR_TONER_LIST); }
    bool PicksStoredJob() const { return jobs_ && Form().clearToner == ClearTonerMode::UseForm; }

    void ForgetStoredJob() const {
        Form().id = 0;
        Form().time = {};
    }

    void FillList() const {
        ListView_DeleteAllItems(List());
        if (!jobs_ || jobs_->empty()) return;
        // The names are bound by position, so they depend on the order of the members of
        // DeviceForm.
        for (const auto& [id, time, name] : *jobs_) {
            AppendListRow(List(), {name, FormatText(L"%02d/%02d/%02d %02d:%02d", time.wYear, time.wMonth, time.wDay,
                                                    time.wHour, time.wMinute)});
        }
        // A job that is no longer in the list falls back to row 0. When picking, that selection
        // comes back through OnNotify and stores the first job in the settings.
        const auto chosen = std::ranges::find(*jobs_, Form().id, &DeviceForm::id);
        SelectListRow(List(),
                      PicksStoredJob() && chosen != jobs_->end() ? static_cast<int>(chosen - jobs_->begin()) : 0);
    }

    /// Such a click would leave no job selected.
    bool IsClickBesideRows() const {
        // A negative key state means that the button is down. With none down, the change comes
        // from the keyboard or from code such as FillList and has to be let through.
        if (GetKeyState(VK_LBUTTON) >= 0 && GetKeyState(VK_RBUTTON) >= 0 && GetKeyState(VK_MBUTTON) >= 0) return false;
        LVHITTESTINFO hit{};
        GetCursorPos(&hit.pt);
        ScreenToClient(List(), &hit.pt);
        return ListView_HitTest(List(), &hit) < 0;
    }

    std::optional<std::vector<DeviceForm>> jobs_;  ///< nothing when the printer did not answer
    ByteLimitedEdit nameLimit_;
    bool listRaised_ = false;
};

}  // namespace

std::unique_ptr<CmProc> MakeClearTonerDialog(const DialogInit& init) {
    return MakeDialog<ClearTonerProc>(init);
}

}  // namespace vms
