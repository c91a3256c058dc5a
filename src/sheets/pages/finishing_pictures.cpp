/*
 * Chooses the pictures and texts that illustrate the print style and the mixed paper settings. The
 * functions derive their results from the settings, the model and the variant, and keep no state,
 * so a caller can compare two results to see whether a redraw is needed. For mixed paper, the
 * binding pattern picks the entry within a table, while orientation and the role of the job's
 * paper pick the table. Models with FreeMixedPaper take a separate path that does not look at the
 * paper pair.
 */
#include "sheets/pages/finishing_pictures.h"

#include <array>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "psmodel/features/model_features.h"
#include "resources/image_quality/ids.h"
#include "resources/inserts/ids.h"
#include "resources/main_pages/ids.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

/// One for each binding pattern.
template <typename T>
using ByPattern = std::array<T, 4>;

// Turns the stored pattern, 1 to 4, into an index from 0 to 3. Anything else falls back to the
// first entry, so 3 gives 2, while 0 and 7 both give 0. The tables are indexed without a further
// check and rely on this.
size_t PatternIndex(const FullDevmode& settings) {
    const size_t pattern = settings.model.output.mixedPaperPattern;
    return pattern >= 1 && pattern <= 4 ? pattern - 1 : 0;
}

/// The international variant does not offer the last two patterns of the fixed pairs.
bool IsLatePattern(const FullDevmode& settings) {
    return PatternIndex(settings) >= 2;
}

// For sets whose four pictures have the same outline and so share one mask. The free sets below
// have a mask for each picture and are written out.
constexpr ByPattern<MaskedPicture> WithMask(ByPattern<UINT> pictures, UINT mask) {
    return {{{pictures[0], mask}, {pictures[1], mask}, {pictures[2], mask}, {pictures[3], mask}}};
}

constexpr ByPattern<MaskedPicture> kFreePortrait{{
    {IDB_MIXED_FREE_PORTRAIT_1, IDB_MIXED_FREE_PORTRAIT_1_MASK},
    {IDB_MIXED_FREE_PORTRAIT_2, IDB_MIXED_FREE_PORTRAIT_2_MASK},
    {IDB_MIXED_FREE_PORTRAIT_3, IDB_MIXED_FREE_PORTRAIT_3_MASK},
    {IDB_MIXED_FREE_PORTRAIT_4, IDB_MIXED_FREE_PORTRAIT_4_MASK},
}};
constexpr ByPattern<MaskedPicture> kFreeLandscape{{
    {IDB_MIXED_FREE_LANDSCAPE_1, IDB_MIXED_FREE_LANDSCAPE_1_MASK},
    {IDB_MIXED_FREE_LANDSCAPE_2, IDB_MIXED_FREE_LANDSCAPE_2_MASK},
    {IDB_MIXED_FREE_LANDSCAPE_3, IDB_MIXED_FREE_LANDSCAPE_3_MASK},
    {IDB_MIXED_FREE_LANDSCAPE_4, IDB_MIXED_FREE_LANDSCAPE_4_MASK},
}};
constexpr auto kLegalPortrait = WithMask(
    {IDB_MIXED_LEGAL_PORTRAIT_1, IDB_MIXED_LEGAL_PORTRAIT_2, IDB_MIXED_LEGAL_PORTRAIT_3, IDB_MIXED_LEGAL_PORTRAIT_4},
    IDB_MIXED_LEGAL_PORTRAIT_MASK);
constexpr auto kLegalLandscape = WithMask({IDB_MIXED_LEGAL_LANDSCAPE_1, IDB_MIXED_LEGAL_LANDSCAPE_2,
                                           IDB_MIXED_LEGAL_LANDSCAPE_3, IDB_MIXED_LEGAL_LANDSCAPE_4},
                                          IDB_MIXED_LEGAL_LANDSCAPE_MASK);
constexpr auto kSideBySide =
    WithMask({IDB_MIXED_SIDE_BY_SIDE_1, IDB_MIXED_SIDE_BY_SIDE_2, IDB_MIXED_SIDE_BY_SIDE_3, IDB_MIXED_SIDE_BY_SIDE_4},
             IDB_MIXED_SIDE_BY_SIDE_MASK);
constexpr auto kStacked = WithMask({IDB_MIXED_STACKED_1, IDB_MIXED_STACKED_2, IDB_MIXED_STACKED_3, IDB_MIXED_STACKED_4},
                                   IDB_MIXED_STACKED_MASK);

/// Which paper of its pair the job's own is. Letter and Legal are equally wide, and so have pictures of their own.
enum class MixedRole { Smaller, Larger, LetterOrLegal };

// The order of the tests matters. Legal and the papers with a fixed role are settled first; Letter
// and the rest depend on the chosen pair.
MixedRole RoleOfOutputPaper(const FullDevmode& settings, bool internationalVariant, MixedPaperView view) {
    using enum PaperId;
    const PaperId paper = settings.job.outputSize.code;
    if (paper == Legal) return MixedRole::LetterOrLegal;
    if (IsOneOf(paper, {Tabloid, A3, JisB4, Size11x17})) return MixedRole::Larger;
    if (IsOneOf(paper, {A5, JisB5})) return MixedRole::Smaller;

    const MixedPaperSize pair = settings.model.output.mixedPaperSize;
    // Matters for papers not settled above, other than Letter and A4, in the international
    // variant. They are treated like Letter, except outside the pattern buttons when pattern 3 or
    // 4 is chosen.
    const bool asLetter = view == MixedPaperView::PatternButtons || !IsLatePattern(settings);
    if (paper == Letter || (paper != A4 && internationalVariant && asLetter)) {
        // Letter has two roles: with the pair LetterLegal it uses the pictures of its own, and
        // with Letter11x17 it is the smaller sheet.
        return pair == MixedPaperSize::LetterLegal ? MixedRole::LetterOrLegal : MixedRole::Smaller;
    }
    // A4 is the larger sheet beside A5 and the smaller one beside A3, so the pair decides.
    return pair == MixedPaperSize::A4A5 ? MixedRole::Larger : MixedRole::Smaller;
}

}  // namespace

// The smaller paper comes first, and GetMixedPaperTexts unpacks the result in that order.
std::pair<std::wstring, std::wstring> NamesOfPair(DriverContext& context, MixedPaperSize pair,
                                                  bool internationalVariant) {
    const auto text = [&](UINT id) { return context.LoadResourceString(id); };
    switch (pair) {
        case MixedPaperSize::A3A4: return {L"A4", L"A3"};
        case MixedPaperSize::A4A5: return {L"A5", L"A4"};
        case MixedPaperSize::B4B5: return {L"B5", L"B4"};
        case MixedPaperSize::Letter11x17: return {text(IDS_PAPER_LETTER), text(IDS_PAPER_11X17)};
        case MixedPaperSize::LetterLegal: return {text(IDS_PAPER_LETTER), text(IDS_PAPER_LEGAL)};
        default: break;
    }
    // Reached for a pair not listed above. The international variant then has no name for the
    // smaller paper, and the others fall back to A4 and A3.
    if (internationalVariant) return {L"", text(IDS_PAPER_11X17)};
    return {L"A4", L"A3"};
}

std::optional<MaskedPicture> GetPrintSideImages(const FullDevmode& settings, SpoolMode spoolMode) {
    // Booklet is tested before the two-sided flag, so a booklet job gets its own picture whatever
    // that flag says.
    if (settings.job.pageLayout == PageLayout::Booklet) {
        const bool stitched = settings.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
        if (spoolMode == SpoolMode::Disabled) {
            // Naming UINT makes the whole conditional unsigned, so the braces need no narrowing
            // conversion from a signed value.
            return MaskedPicture{stitched ? UINT{IDB_STYLE_DEVICE_BOOKLET_STITCHED} : IDB_STYLE_DEVICE_BOOKLET,
                                 IDB_STYLE_DEVICE_BOOKLET_MASK};
        }
        return MaskedPicture{stitched ? UINT{IDB_STYLE_BOOKLET_STITCHED} : IDB_STYLE_BOOKLET, IDB_STYLE_BOOKLET_MASK};
    }
    if (!settings.job.printFlags.Has(PrintFlag::TwoSided))
        return MaskedPicture{IDB_STYLE_ONE_SIDED, IDB_STYLE_ONE_SIDED_MASK};
    if (IsLongEdge(settings.layout.bindingLocation))
        return MaskedPicture{IDB_STYLE_LONG_EDGE, IDB_STYLE_LONG_EDGE_MASK};
    if (IsShortEdge(settings.layout.bindingLocation))
        return MaskedPicture{IDB_STYLE_SHORT_EDGE, IDB_STYLE_SHORT_EDGE_MASK};
    // Two-sided, but bound on neither a long nor a short edge. The finishing page then keeps the
    // picture it already shows.
    return std::nullopt;
}

MaskedPicture GetMixedPaperImages(const FullDevmode& settings, ModelNumber model, bool internationalVariant,
                                  MixedPaperView view) {
    const size_t pattern = PatternIndex(settings);
    const bool portrait = settings.pub.dmOrientation == DMORIENT_PORTRAIT;
    if (TestModelFeature(model, Feature::FreeMixedPaper)) {
        // Some N-up layouts turn the sheet, which swaps the two sets: a portrait job on a turned
        // sheet gets the landscape picture, and a landscape job on one gets the portrait picture.
        const bool turned = settings.job.pageLayout == PageLayout::Nup && TurnsSheet(settings.layout.nupPages);
        return (portrait != turned ? kFreePortrait : kFreeLandscape)[pattern];
    }
    const MixedRole role = RoleOfOutputPaper(settings, internationalVariant, view);
    if (role == MixedRole::LetterOrLegal) return (portrait ? kLegalPortrait : kLegalLandscape)[pattern];
    // The smaller paper in portrait and the larger one in landscape both give the side-by-side
    // set. The other two combinations, such as the smaller paper in landscape, give the stacked
    // one.
    return ((role == MixedRole::Smaller) == portrait ? kSideBySide : kStacked)[pattern];
}

MixedPaperTexts GetMixedPaperTexts(DriverContext& context, const FullDevmode& settings) {
    constexpr ByPattern<UINT> kEdges{IDS_MIXED_EDGE_TOP, IDS_MIXED_EDGE_LEFT, IDS_MIXED_EDGE_BOTTOM,
                                     IDS_MIXED_EDGE_RIGHT};
    constexpr ByPattern<UINT> kPatterns{IDS_PATTERN_1, IDS_PATTERN_2, IDS_PATTERN_3, IDS_PATTERN_4};
    const auto text = [&](UINT id) { return context.LoadResourceString(id); };
    const auto binding = [&](const std::wstring& name) {
        return FormatText(text(IDS_FORMAT_MIXED_BINDING).c_str(), name.c_str());
    };
    const size_t pattern = PatternIndex(settings);
    // The empty first text tells the caller that there are no sizes to show. Here the pattern
    // names an edge: 1 is the top, 2 the left, 3 the bottom and 4 the right.
    if (TestModelFeature(context.GetModelNumber(), Feature::FreeMixedPaper))
        return {L"", binding(text(kEdges[pattern]))};

    const bool international = MatchesVariantString(context, Variant::International);
    const auto [smaller, larger] = NamesOfPair(context, settings.model.output.mixedPaperSize, international);
    // In the international variant patterns 3 and 4 get an empty name, while the surrounding
    // format text is still used.
    return {FormatText(text(IDS_FORMAT_MIXED_SIZES).c_str(), smaller.c_str(), larger.c_str()),
            binding(international && IsLatePattern(settings) ? L"" : text(kPatterns[pattern]))};
}

}  // namespace vms
