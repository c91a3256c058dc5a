/*
 * Runs three small finishing dialogs: advanced options, document numbering and the note for the
 * operator. The advanced dialog writes its switch and its option into the settings as soon as they
 * are changed, while the note stays in its edit controls until Accept copies it. Accept is also
 * where document numbers are checked, and a refused number keeps the dialog from being accepted.
 * The advanced dialog and the note share the job's note fields: accepting the former empties them.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "context/printer_traits.h"
#include "dialogs/controls/byte_limited_edit.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finishing_dialogs.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "sheets/framework/sheet_utilities.h"

namespace vms {
namespace {

// The upper end of both the check and the spin control, so that the arrows cannot reach a number
// that Accept refuses.
constexpr std::uint32_t kLargestDocumentNumber = 9999;

bool IsDocumentNumber(std::wstring_view text) {
    // Text that is not a number becomes 0 and fails the lower limit, so one comparison covers both
    // cases: "42" passes, while "12a", "0" and "10000" do not.
    const std::uint32_t number = ParseDigitsOnly(text).value_or(0);
    return number >= 1 && number <= kLargestDocumentNumber;
}

// Empties the two texts only. The JobNote flag keeps its value.
void ClearJobNote(FullDevmode& settings) {
    CopyText(settings.model.jobOptions.noteTitle, L"");
    CopyText(settings.model.jobOptions.noteText, L"");
}

// The values are raw DefaultOnOff numbers, which OnCommand casts back when a row is chosen.
constexpr ComboTableRow kAdvancedOptions[] = {
    {ToRaw(DefaultOnOff::PrinterDefault), IDS_PRINTER_DEFAULT},
    {ToRaw(DefaultOnOff::On), IDS_ADVANCED_OPTION_ON},
};
constexpr SubDialogButton kAdvancedSubDialogs[] = {{IDC_IMAGE_SHIFT_SETTINGS, DialogKind::FinishingDetails}};

/// The programs that ask for the advanced dialog keep its starting-point switch in this bit.
constexpr OutputFlag kStartingPointSwitch = OutputFlag::MixedLongEdgeOutput;

/// No page opens it, and it has no items: other programs ask for it by its kind.
class FinishingAdvancedProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    std::span<const SubDialogButton> GetSubDialogButtons() override { return kAdvancedSubDialogs; }

    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        ShowSettings();
        SendMessageW(Control(IDC_DOCUMENT_NUMBER_SPIN), UDM_SETRANGE32, 1, kLargestDocumentNumber);
        // The lock for documents greys this one switch and leaves the rest of the dialog usable.
        if (IsLockedForDocuments()) Enable({IDC_STARTING_POINT}, false);
        if (MatchesVariantString(Context(), Variant::International) &&
            !Options().functions.Has(DeviceFunction::Preserved) && Options().version == FunctionVersion::None) {
            CloseGap(IDC_BANNER_LABEL, IDC_ROTATE_PRINT_180);
        }
        return true;
    }

    bool OnCommand(const Command& command) override {
        // References into the live settings, so an assignment below takes effect at once and does
        // not wait for Accept.
        Flags<OutputFlag>& flags = Settings().model.output.flags;
        DefaultOnOff& option = Settings().model.colour.advancedOption;
        switch (command.id) {
            case IDC_STARTING_POINT: flags.Set(kStartingPointSwitch, IsChecked(command.id)); break;
            case IDC_ADVANCED_OPTION:
                // Without a selected row the option keeps its value.
                if (const ComboTableRow* row = GetSelectedComboRow(Control(command.id)))
                    option = static_cast<DefaultOnOff>(row->value);
                break;
            case IDC_DEFAULTS:
                // The defaults are not all off: Rotate180 is switched on and the starting point
                // off.
                flags.Set(OutputFlag::Rotate180);
                flags.Clear(kStartingPointSwitch);
                option = DefaultOnOff::PrinterDefault;
                ClearJobNote(Settings());
                // The controls still show the old values at this point, so they are filled again
                // from the settings.
                ShowSettings();
                break;
            default: break;
        }
        return SubDialogProc::OnCommand(command);
    }

    bool Accept() override {
        // The number counts only while its box is ticked. With the box clear, any text passes,
        // even an empty one.
        const bool valid = !IsChecked(IDC_USE_DOCUMENT_NUMBER) || IsDocumentNumber(Text(IDC_DOCUMENT_NUMBER));
        // The note goes only when the number is accepted, so a refused attempt leaves it intact.
        if (valid) ClearJobNote(Settings());
        return Require(valid, IDC_DOCUMENT_NUMBER, MessageId::AdvancedDocumentNumberOutOfRange);
    }

    void ShowSettings() const {
        SetChecked(IDC_STARTING_POINT, Settings().model.output.flags.Has(kStartingPointSwitch));
        FillComboFromTable(Context(), Control(IDC_ADVANCED_OPTION), ToRaw(Settings().model.colour.advancedOption),
                           kAdvancedOptions);
    }
};

// Unlike the advanced dialog, this one has no box to switch the number off, so a number from 1 to
// 9999 is required each time.
class FinishingNumberingProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool Accept() override {
        return Require(IsDocumentNumber(Text(IDC_DOCUMENT_NUMBER)), IDC_DOCUMENT_NUMBER,
                       MessageId::DocumentNumberOutOfRange);
    }
};

/// A message for the printer's operator.
class FinishingJobNoteProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        InitEdit(IDC_NOTE_TITLE, Note().noteTitle, titleLimit_);
        InitEdit(IDC_NOTE_TEXT, Note().noteText, textLimit_);
        const bool waits = IsOneOf(Settings().job.operation, {JobOperation::Store, JobOperation::Hold});
        const bool locked = IsOneOf(User().GetPermission(), {Permission::Neither, Permission::SelectOnly});
        // Any one of the three is enough to disable the dialog: a job that is stored or held, a
        // user without the permission, or a note that is not switched on.
        if (waits || locked || !Note().flags.Has(JobOptionFlag::JobNote)) DisableAllSettings();
        return true;
    }

    bool OnCommand(const Command& command) override {
        // Empties the edit controls only. The note in the settings stays until Accept, so
        // cancelling afterwards still keeps it.
        if (command.id == IDC_DEFAULTS) {
            SetText(IDC_NOTE_TITLE, L"");
            SetText(IDC_NOTE_TEXT, L"");
            FocusAndSelectEdit(IDC_NOTE_TITLE);
        }
        return SubDialogProc::OnCommand(command);
    }

    bool Accept() override {
        CopyText(Note().noteTitle, Text(IDC_NOTE_TITLE));
        CopyText(Note().noteText, Text(IDC_NOTE_TEXT));
        return true;
    }

    void InitEdit(int id, std::span<const wchar_t> field, ByteLimitedEdit& limit) const {
        // One element of the field is kept for the terminating null: a field of 32 takes 31. The
        // stored text is cut to the same length as the typed one, so what is shown can be stored
        // again.
        const size_t length = field.size() - 1;
        SetText(id, FieldText(field).substr(0, length));
        limit.Install(Control(id), length);
    }

    JobOptionPart& Note() const { return Settings().model.jobOptions; }

    // Members and not locals of OnInitDialog, because the limits have to work for as long as the
    // user types.
    ByteLimitedEdit titleLimit_;
    ByteLimitedEdit textLimit_;
};

}  // namespace

std::unique_ptr<CmProc> MakeFinishingAdvancedDialog(const DialogInit& init) {
    return MakeDialog<FinishingAdvancedProc>(init);
}

std::unique_ptr<CmProc> MakeNumberingDialog(const DialogInit& init) {
    return MakeDialog<FinishingNumberingProc>(init);
}

std::unique_ptr<CmProc> MakeJobNoteDialog(const DialogInit& init) {
    return MakeDialog<FinishingJobNoteProc>(init);
}

}  // namespace vms
