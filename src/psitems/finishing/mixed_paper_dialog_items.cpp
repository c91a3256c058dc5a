/*
 * Decides whether the mixed-paper dialog shows its landscape or its portrait pictures. LoadPicture
 * combines two facts, whether the output paper is the larger of the pair and how the n-up sheet is
 * oriented, and selects one of two boolean choices.
 */
#include "psitems/finishing/mixed_paper_dialog_items.h"

#include "context/orientation.h"

namespace vms {
namespace {

constexpr Choice kPictures[] = {{"BITMAP_LAND", true}, {"BITMAP_PORT", false}};

/// Whether the output paper is the larger of the two that are mixed. Nothing when it is neither.
std::optional<bool> IsLargerOfPair(const FullDevmode& devmode) {
    const MixedPaperSize pair = devmode.model.output.mixedPaperSize;
    switch (devmode.job.outputSize.id) {
        case PaperId::Tabloid:
        case PaperId::Size11x17:
        case PaperId::Legal:
        case PaperId::A3:
        case PaperId::JisB4: return true;
        case PaperId::A5:
        case PaperId::JisB5: return false;
        // Letter counts as larger with LetterLegal and as smaller with Letter11x17. With another
        // pair it belongs to neither side and the result is empty.
        case PaperId::Letter:
            // Beside Legal it feeds short edge first, like a large sheet.
            if (IsOneOf(pair, {MixedPaperSize::Letter11x17, MixedPaperSize::LetterLegal}))
                return pair == MixedPaperSize::LetterLegal;
            break;
        case PaperId::A4:
            // A4 is the larger sheet in A4A5 and the smaller one in A3A4.
            if (IsOneOf(pair, {MixedPaperSize::A3A4, MixedPaperSize::A4A5})) return pair == MixedPaperSize::A4A5;
            break;
        default: break;
    }
    return std::nullopt;
}

bool LoadPicture(CmSvMulti& item, const FullDevmode& devmode) {
    const std::optional<bool> larger = IsLargerOfPair(devmode);
    const bool portrait = OrientationOfNupSheet(devmode) == DMORIENT_PORTRAIT;
    // True selects BITMAP_LAND. A larger sheet in portrait gives true != true, so BITMAP_PORT; a
    // smaller one in portrait gives false != true, so BITMAP_LAND. A paper outside the pair gets
    // BITMAP_PORT in either orientation.
    return item.SelectValue(larger && *larger != portrait);
}

}  // namespace

constexpr ChoiceItem PDLSvMulti_BitMapPattern{
    .key = "Mix$BitMapPattern",
    .id = ItemId::MixedPaperPicture,
    .load = LoadPicture,
    .choices = kPictures,
};

constexpr ButtonItem PDLSvPB_MixedPaperOK{"Mix$OK", ItemId::MixedPaperOk, IDOK};
constexpr ButtonItem PDLSvPB_MixedPaperCancel{"Mix$Cancel", ItemId::MixedPaperCancel, IDCANCEL};

}  // namespace vms
