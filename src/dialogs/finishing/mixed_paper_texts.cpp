/*
 * Builds the five text lines that tell at which edge a mixed job is bound: one for the document's
 * own paper, and one for the smaller and the larger paper in each orientation. A table gives the
 * edge and side by paper size, orientation and pattern, and the rest of the code works out those
 * three indexes and the paper names. Nothing is kept between calls.
 */
#include "dialogs/finishing/mixed_paper_texts.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "psmodel/features/model_features.h"
#include "resources/inserts/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "sheets/pages/finishing_pictures.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// String ids, not texts. Upright paper has its long edge at the left or right and turned paper has
// it at the top, so the table uses a long left edge only in its portrait rows.
struct BoundEdge {
    UINT edge;
    UINT side;
};

constexpr BoundEdge kLongLeft{IDS_BOUND_LONG_EDGE, IDS_BOUND_LEFT};
constexpr BoundEdge kLongRight{IDS_BOUND_LONG_EDGE, IDS_BOUND_RIGHT};
constexpr BoundEdge kLongTop{IDS_BOUND_LONG_EDGE, IDS_BOUND_TOP};
constexpr BoundEdge kShortLeft{IDS_BOUND_SHORT_EDGE, IDS_BOUND_LEFT};
constexpr BoundEdge kShortRight{IDS_BOUND_SHORT_EDGE, IDS_BOUND_RIGHT};
constexpr BoundEdge kShortTop{IDS_BOUND_SHORT_EDGE, IDS_BOUND_TOP};

/// By smaller or larger paper, portrait or landscape, and pattern.
constexpr BoundEdge kBoundEdges[2][2][4] = {
    {{kLongLeft, kShortTop, kLongRight, kShortTop}, {kLongTop, kShortLeft, kLongTop, kShortRight}},
    {{kShortTop, kLongLeft, kShortTop, kLongRight}, {kShortLeft, kLongTop, kShortRight, kLongTop}},
};

/// The paper of a pair that stands for the job's own.
PaperId PairedPaperOf(PaperId paper, bool international) {
    using enum PaperId;
    // The listed sizes stand for themselves. Any other is described as Letter in the international
    // variant and as A4 elsewhere.
    if (IsOneOf(paper, {Letter, Tabloid, Size11x17, Legal, A3, A4, A5, JisB4, JisB5})) return paper;
    return international ? Letter : A4;
}

std::wstring NameOf(DriverContext& context, PaperId paper) {
    switch (paper) {
        case PaperId::Letter: return context.LoadResourceString(IDS_PAPER_LETTER);
        case PaperId::Legal: return context.LoadResourceString(IDS_PAPER_LEGAL);
        case PaperId::A3: return L"A3";
        case PaperId::A4: return L"A4";
        case PaperId::A5: return L"A5";
        case PaperId::JisB4: return L"B4";
        case PaperId::JisB5: return L"B5";
        // Reached by Tabloid and Size11x17, the two sizes from PairedPaperOf that have no case
        // above.
        default: return context.LoadResourceString(IDS_PAPER_11X17);
    }
}

/// Letter is as wide as Legal, so in that pair both are bound as larger papers.
bool IsBoundAsLarger(PaperId paper, MixedPaperSize pair) {
    // Letter and A4 can be either half of a pair, so the pair decides: A4 is the larger beside A5
    // and the smaller otherwise. A5 and JisB5 are smaller in any pair, and the remaining sizes
    // larger.
    if (paper == PaperId::Letter) return pair == MixedPaperSize::LetterLegal;
    if (paper == PaperId::A4) return pair == MixedPaperSize::A4A5;
    return !IsOneOf(paper, {PaperId::A5, PaperId::JisB5});
}

}  // namespace

MixedPaperLines DescribeMixedPaper(DriverContext& context, const FullDevmode& settings) {
    const OutputPart& output = settings.model.output;
    // Turns 1 to 4 into an index from 0 to 3. Any other stored value is treated as pattern 1,
    // which keeps the table lookup in bounds.
    const int pattern =
        output.mixedPaperPattern >= 1 && output.mixedPaperPattern <= 4 ? output.mixedPaperPattern - 1 : 0;
    const auto line = [&](UINT format, const std::wstring& paper, bool larger, bool landscape) {
        const auto text = [&](UINT id) { return context.LoadResourceString(id); };
        // The two bools serve as indexes, false being 0. Pattern 2 on larger portrait paper reads
        // [1][0][1], the long edge at the left; smaller portrait paper reads [0][0][1], the short
        // edge at the top.
        const BoundEdge bound = kBoundEdges[larger][landscape][pattern];
        return FormatText(text(format).c_str(), paper.c_str(),
                          text(landscape ? IDS_MIXED_LANDSCAPE : IDS_MIXED_PORTRAIT).c_str(), text(bound.edge).c_str(),
                          text(bound.side).c_str());
    };

    const bool international = MatchesVariantString(context, Variant::International);
    auto [smaller, larger] = NamesOfPair(context, output.mixedPaperSize, international);
    if (TestModelFeature(context.GetModelNumber(), Feature::FreeMixedPaper)) {
        const PaperListRow* own = FindPaper(context.Core().GetPaperList(), settings.job.outputSize.id);
        // On these models the larger paper is the job's own output size, and its name stays empty
        // if the paper list does not hold it.
        larger = own ? FieldText(own->displayName) : L"";
    }
    const PaperId document = PairedPaperOf(settings.job.outputSize.code, international);
    const bool turned = settings.job.pageLayout == PageLayout::Nup && TurnsSheet(settings.layout.nupPages);
    // True if exactly one of the two holds: landscape orientation, or an N-up layout that turns
    // the sheet. A portrait job on a turned sheet comes out as landscape, and a landscape job on
    // one as portrait.
    const bool landscape = (settings.pub.dmOrientation == DMORIENT_PORTRAIT) == turned;
    // In this pair the smaller paper takes its edges from the larger paper's rows too.
    const bool equallyWide = output.mixedPaperSize == MixedPaperSize::LetterLegal;
    return {
        .document = line(IDS_FORMAT_MIXED_DOCUMENT, NameOf(context, document),
                         IsBoundAsLarger(document, output.mixedPaperSize), landscape),
        .smallPortrait = line(IDS_FORMAT_MIXED_LINE, smaller, equallyWide, false),
        .smallLandscape = line(IDS_FORMAT_MIXED_LINE, smaller, equallyWide, true),
        .largePortrait = line(IDS_FORMAT_MIXED_LINE, larger, true, false),
        .largeLandscape = line(IDS_FORMAT_MIXED_LINE, larger, true, true),
    };
}

}  // namespace vms
