/*
 * Edits the cover medium and the two trim widths of a perfect-bound book. A typed width stays in
 * its edit control until Accept checks it against the printer's ranges and stores it in tenths of
 * a millimetre, whatever unit is shown. The cover medium is a library id and a medium that are
 * read and written as a pair. Showing its name can also change it, since ShowMediaTypeName
 * replaces a medium that is not available.
 */
#include "base/lengths.h"
#include "context/checks/media_checks.h"
#include "context/display_names.h"
#include "device/configuration/configuration.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finishing_dialogs.h"
#include "dialogs/finishing/typed_lengths.h"
#include "psmodel/media/media_table.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

constexpr SubDialogButton kSubDialogs[] = {{IDC_FINISHING_ADJUST, DialogKind::FinishingAdjust}};

// Ties an edit control to the field it fills and to the function that gives its permitted ranges,
// so that both widths go through the same loops.
struct TrimEdit {
    int id;
    std::int16_t OutputPart::* width;
    TrimRanges (*ranges)(TrimmerKind, ModelNumber);
};

constexpr TrimEdit kTrimEdits[] = {
    {IDC_BIND_TRIMMER_SIZE, &OutputPart::foreEdgeTrim, GetTrimmerSizeRanges},
    {IDC_BIND_TOP_BOTTOM_SIZE, &OutputPart::topBottomTrim, GetBindTrimmerSizeRanges},
};

/// The cover, the body and the trimming of a perfect-bound book.
class FinishingBindingProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    std::span<const SubDialogButton> GetSubDialogButtons() override { return kSubDialogs; }

    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        ShowMediaTypeName();
        if (IsLocked()) Enable({IDC_SELECT_TYPE_LABEL, IDC_SELECT_TYPE}, false);
        return true;
    }

    bool OnCommand(const Command& command) override {
        // Done before the base class handles the button, so that the name shown below is already
        // that of the default medium.
        if (command.id == IDC_DEFAULTS) ResetCoverMedia();
        const bool picked = command.id == IDC_SELECT_TYPE_BUTTON && PickCoverMedia();
        // The name is only shown here, so its item must not take it for something typed.
        if (command.id == IDC_SELECT_TYPE) return false;
        // The base class stands first so that it sees the command even when a medium was picked.
        const bool changed = SubDialogProc::OnCommand(command) || picked;
        // Left out for OK and Cancel, because it can write a replacement medium into settings that
        // were just accepted or restored.
        if (changed && command.id != IDOK && command.id != IDCANCEL) ShowMediaTypeName();
        return changed;
    }

    bool OnKillActive() override {
        const bool valid = Accept();
        for (const TrimEdit& edit : kTrimEdits) {
            // A valid width is written back as it was stored, which shows the user any rounding.
            // If one was refused, all texts stay as typed so that they can be corrected.
            if (valid) SetText(edit.id, FormatTrimWidth(Settings().model.output.*edit.width));
        }
        SetMessageResult(!valid);
        return !valid;
    }

    bool Accept() override {
        if (!CoreData()) return true;
        for (const TrimEdit& edit : kTrimEdits) {
            // A width that is switched off cannot be corrected by the user, so it is not checked
            // and keeps its stored value.
            if (!IsWindowEnabled(Control(edit.id))) continue;
            const auto width = TrimWidthOf(TypedThousandths(edit.id), InMillimetres(),
                                           edit.ranges(TrimmerKind::PerfectBinding, Model()));
            if (!width) {
                RejectEntry(edit.id, MessageId::TrimWidthOutOfRange);
                return false;
            }
            // Stored one at a time: if the second width is refused, the first is already in the
            // settings.
            Settings().model.output.*edit.width = *width;
        }
        return true;
    }

    bool InMillimetres() const { return Settings().model.output.flags.Has(OutputFlag::TrimInMillimetres); }

    // The stored unit stays the same and only the display differs. A value of 254 shows as 25.4 in
    // millimetres, and in inches as 100 hundredths, that is 1.00.
    std::wstring FormatTrimWidth(int tenthsMm) const {
        return InMillimetres() ? FormatDecimal(IDS_FORMAT_TENTHS, tenthsMm, 10)
                               : FormatDecimal(IDS_FORMAT_HUNDREDTHS, SignedTenthsMmToHundredthsInch(tenthsMm), 100);
    }

    static MediaSelection CoverMediaOf(const FullDevmode& settings) {
        return {settings.model.jobOptions.bindingMediaLibraryId, settings.model.jobOptions.bindingMedia};
    }

    void SetCoverMedia(MediaSelection media) const {
        Settings().model.jobOptions.bindingMediaLibraryId = media.libraryId;
        Settings().model.jobOptions.bindingMedia = media.media;
    }

    void ResetCoverMedia() const {
        // Without the driver's defaults the cover medium stays as it is.
        if (const FullDevmode* defaults = Context().GetDevmode(DevmodeKind::DriverDefault))
            SetCoverMedia(CoverMediaOf(*defaults));
    }

    bool PickCoverMedia() {
        // The media library dialog serves several targets, so it has to be told before it opens
        // that the choice is for the cover.
        if (PCConfiguration* device = User().GetConfiguration()) device->SetMediaTarget(MediaTarget::BindingCover);
        return OpenSubDialog(DialogKind::MediaLibrarySettings);
    }

    /// A medium that the printer no longer has gives way to one that it has.
    void ShowMediaTypeName() const {
        const MediaSelection held = CoverMediaOf(Settings());
        // A medium from the library is looked up there, and a standard one is checked against what
        // the printer allows with the present settings.
        const bool available = held.libraryId != kStandardMedia
                                   ? IsMediaTypeInLibrary(Context(), held)
                                   : IsMediaAllowed(GetAvailableMedia(Context(), Settings()), held.media);
        if (!available) SetCoverMedia(LookupTrayMediaType(Context()));
        // Read from the settings again and not from held, which may just have been replaced.
        SetText(IDC_SELECT_TYPE, GetMediaTypeName(Context(), CoverMediaOf(Settings())).name);
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeBindingDialog(const DialogInit& init) {
    return MakeDialog<FinishingBindingProc>(init);
}

}  // namespace vms
