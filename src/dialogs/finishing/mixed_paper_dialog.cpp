/*
 * Runs the dialog that chooses one of four binding patterns for mixed paper sizes. Each pattern
 * has a button and a picture, and a click on the picture is passed on to the button, so both take
 * the same path through OnCommand. After a settings change the four pictures are worked out on a
 * trial copy and kept for OnDrawItem, while the text lines describe the real settings.
 */
#include <windowsx.h>

#include "context/printer_traits.h"
#include "context/ui/bitmap_drawing.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finishing_dialogs.h"
#include "dialogs/finishing/mixed_paper_texts.h"
#include "dialogs/finishing/typed_lengths.h"
#include "items/item_manager.h"
#include "resources/finishing/ids.h"
#include "sheets/pages/finishing_pictures.h"

namespace vms {
namespace {

// Patterns count from 0 here and from 1 in the settings. Button ids and picture ids must each run
// on without a gap.
constexpr int kPatternCount = 4;

/// From 0; nothing for another control.
std::optional<int> PatternOf(int control, int firstControl) {
    const int pattern = control - firstControl;
    return pattern >= 0 && pattern < kPatternCount ? std::optional(pattern) : std::nullopt;
}

class MixPaperSettingProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnCommand(const Command& command) override {
        if (const auto pattern = PatternOf(command.id, IDC_MIXED_PATTERN_1_PICTURE)) {
            HWND button = Control(IDC_MIXED_PATTERN_1 + *pattern);
            // BM_CLICK makes the button send its own command to this dialog, so OnCommand runs
            // again for the button before SendMessageW returns. That inner call deals with the
            // change, which is why the outer one reports none.
            if (command.code == STN_CLICKED && IsWindowEnabled(button)) SendMessageW(button, BM_CLICK, 0, 0);
            return false;
        }
        // Must be read before the base class handles the command, which may store the new pattern.
        // Clicking the pattern already chosen then leaves the group as it is.
        const std::uint8_t before = Settings().model.output.mixedPaperPattern;
        const bool changed = SubDialogProc::OnCommand(command);
        if (changed && PatternOf(command.id, IDC_MIXED_PATTERN_1) && Has(Feature::SubsetStaple) &&
            Settings().model.output.mixedPaperPattern != before) {
            GetItemManager()->ReinitializeGroup(Dialog(), Group());
        }
        return changed;
    }

    bool Accept() override {
        const bool valid = IsGutterValid(User(), Dialog(), IDC_MIXED_PAPER_MARGIN);
        // The apply step runs only for a valid margin, and before Require gives the answer.
        if (valid) OnApply();
        return Require(valid, IDC_MIXED_PAPER_MARGIN, MessageId::GutterOutOfRange);
    }

    void OnSettingsChanged() override {
        const bool international = MatchesVariantString(Context(), Variant::International);
        // The pattern is overwritten four times below, so the work is done on a copy and the
        // user's choice stays untouched.
        const auto trial = std::make_unique<FullDevmode>(Settings());
        for (int pattern = 0; pattern < kPatternCount; ++pattern) {
            // A pattern that the rules do not offer leaves no picture behind its missing button.
            const bool offered = (GetWindowStyle(Control(IDC_MIXED_PATTERN_1 + pattern)) & WS_VISIBLE) != 0;
            ShowDlgItem(Dialog(), IDC_MIXED_PATTERN_1_PICTURE + pattern, offered);
            trial->model.output.mixedPaperPattern = static_cast<std::uint8_t>(pattern + 1);
            const MaskedPicture picture =
                GetMixedPaperImages(*trial, Model(), international, MixedPaperView::PatternButtons);
            // Repaints a picture only if its bitmap or mask differs from the one kept, which
            // spares the others a flicker.
            if (std::exchange(pictures_[pattern], picture) != picture)
                RedrawDlgItem(Dialog(), IDC_MIXED_PATTERN_1_PICTURE + pattern);
        }

        const MixedPaperLines lines = DescribeMixedPaper(Context(), Settings());
        SetText(IDC_MIXED_PATTERN_TEXT, lines.document);
        SetText(IDC_MIXED_SMALL_PAPER_TEXT_1, lines.smallPortrait);
        SetText(IDC_MIXED_SMALL_PAPER_TEXT_2, lines.smallLandscape);
        SetText(IDC_MIXED_LARGE_PAPER_TEXT_1, lines.largePortrait);
        SetText(IDC_MIXED_LARGE_PAPER_TEXT_2, lines.largeLandscape);
    }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        const auto pattern = PatternOf(static_cast<int>(item.CtlID), IDC_MIXED_PATTERN_1_PICTURE);
        if (!pattern) return SubDialogProc::OnDrawItem(item);
        DrawMaskedBitmapDefault(Context(), item.hDC, 0, 0, pictures_[*pattern].picture, pictures_[*pattern].mask);
        return true;
    }

    // Indexed by pattern from 0. OnSettingsChanged has to fill it before there is anything to
    // draw.
    MaskedPicture pictures_[kPatternCount]{};
};

}  // namespace

std::unique_ptr<CmProc> MakeMixedPaperDialog(const DialogInit& init) {
    return MakeDialog<MixPaperSettingProc>(init);
}

}  // namespace vms
