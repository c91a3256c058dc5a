/*
 * Runs the fold details dialog, whose help, label and pictures follow the fold in the settings.
 * LookOf picks one constant set of resources when the dialog object is built, and the later steps
 * read from it through a reference. The orientation is looked up at each drawing instead, to
 * choose between the portrait and landscape pictures.
 */
#include <array>

#include "context/ui/bitmap_drawing.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finisher_dialogs.h"
#include "resources/dialogs/ids.h"
#include "resources/finisher_dialogs/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

/// A fold with only two patterns has a template with only two pictures.
struct FoldLook {
    // The arrays hold four ids, and a fold with two patterns leaves the last two at 0.
    UINT helpKeyword;
    std::array<UINT, 4> portrait;
    std::array<UINT, 4> landscape;
};

constexpr FoldLook kCFold{
    IDS_HELP_C_FOLD,
    {IDB_C_FOLD_PORTRAIT_1, IDB_C_FOLD_PORTRAIT_2, IDB_C_FOLD_PORTRAIT_3, IDB_C_FOLD_PORTRAIT_4},
    {IDB_C_FOLD_LANDSCAPE_1, IDB_C_FOLD_LANDSCAPE_2, IDB_C_FOLD_LANDSCAPE_3, IDB_C_FOLD_LANDSCAPE_4}};
constexpr FoldLook kAccordionFold{IDS_HELP_ACCORDION_FOLD,
                                  {IDB_ACCORDION_FOLD_PORTRAIT_1, IDB_ACCORDION_FOLD_PORTRAIT_2},
                                  {IDB_ACCORDION_FOLD_LANDSCAPE_1, IDB_ACCORDION_FOLD_LANDSCAPE_2}};
constexpr FoldLook kMiddleFold{IDS_HELP_MIDDLE_FOLD,
                               {IDB_MIDDLE_FOLD_PORTRAIT_1, IDB_MIDDLE_FOLD_PORTRAIT_2},
                               {IDB_MIDDLE_FOLD_LANDSCAPE_1, IDB_MIDDLE_FOLD_LANDSCAPE_2}};
constexpr FoldLook kFourPanelFold{IDS_HELP_FOUR_PANEL_FOLD,
                                  {IDB_FOUR_PANEL_FOLD_PORTRAIT_1, IDB_FOUR_PANEL_FOLD_PORTRAIT_2,
                                   IDB_FOUR_PANEL_FOLD_PORTRAIT_3, IDB_FOUR_PANEL_FOLD_PORTRAIT_4},
                                  {IDB_FOUR_PANEL_FOLD_LANDSCAPE_1, IDB_FOUR_PANEL_FOLD_LANDSCAPE_2,
                                   IDB_FOUR_PANEL_FOLD_LANDSCAPE_3, IDB_FOUR_PANEL_FOLD_LANDSCAPE_4}};
// With no fold chosen, the dialog borrows the C-fold pictures but keeps a help keyword of its own.
constexpr FoldLook kNoFold{IDS_HELP_FOLD_DETAILS, kCFold.portrait, kCFold.landscape};

// The first match wins, so CFold goes before any fold in the finishing flags. The result refers to
// a constant that outlives the dialog, and its address tells which look was chosen.
const FoldLook& LookOf(const OutputPart& output) {
    if (output.flags.Has(OutputFlag::CFold)) return kCFold;
    if (output.finishing.Has(FinishingFlag::AccordionFold)) return kAccordionFold;
    if (output.finishing.Has(FinishingFlag::MiddleFold)) return kMiddleFold;
    return output.finishing.Has(FinishingFlag::FourPanelFold) ? kFourPanelFold : kNoFold;
}

class CFoldDetailsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        SetHelpKeyword(look_.helpKeyword);
        // Compares addresses, not contents: kNoFold has the same pictures but must keep the label
        // of the template.
        if (&look_ == &kCFold) SetText(IDC_FOLD_PATTERN_LABEL, String(IDS_C_FOLD_PATTERN_LABEL));
        return true;
    }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        const auto& pictures = Settings().pub.dmOrientation == DMORIENT_PORTRAIT ? look_.portrait : look_.landscape;
        // The picture ids must follow one another. The subtraction is unsigned, so an id below the
        // first wraps to a huge number and fails the same test as one above the fourth.
        const size_t pattern = item.CtlID - IDC_FOLD_PATTERN_1_PICTURE;
        if (pattern >= pictures.size()) return SubDialogProc::OnDrawItem(item);
        DrawMonoBitmap(Context(), item.hDC, 0, 0, pictures[pattern]);
        return true;
    }

    // Bound once, after the base class is ready to supply the settings. A fold changed later would
    // not change the look.
    const FoldLook& look_ = LookOf(Settings().model.output);
};

}  // namespace

std::unique_ptr<CmProc> MakeFoldDetailsDialog(const DialogInit& init) {
    return MakeDialog<CFoldDetailsProc>(init);
}

}  // namespace vms
