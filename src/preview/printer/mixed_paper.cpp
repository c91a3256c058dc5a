/*
 * Works out the stack of sheets that stands for a job on two paper sizes. GetSheetRotation decides
 * how the larger paper lies, and that result steers the rest: the pattern of page rotation and
 * binding, the staple corners and the rectangles. DescribeMixedSheets makes one description with
 * what the sheets share, then copies it for each sheet and changes place, page grid and rotation.
 * Positions are fixed pixel values, moved down only by `top`.
 */
#include "preview/printer/mixed_paper.h"

#include "context/orientation.h"
#include "preview/sheet/describe_paper.h"
#include "psmodel/features/model_features.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr int kLongSide = 128;
constexpr int kSheetStep = 2;  // between one sheet of the stack and the next

// The defaults, with pages head up and no binding, serve when no pattern applies.
struct Pattern {
    PageRotation rotation = PageRotation::HeadTop;
    BindingEdge binding = BindingEdge::None;
    bool alignsRight = false;  ///< the smaller sheets lie at the right end of the larger
};

// Patterns are numbered from 1 to 4. Number 2 on a turned sheet gives HeadRight, bound at the top,
// with the smaller sheets at the right; 0, 5 or an unknown rotation gives the defaults.
Pattern PatternOf(std::uint8_t number, SheetRotation rotation) {
    using enum PageRotation;
    using enum BindingEdge;
    static constexpr Pattern kUpright[] = {{HeadRight, Top}, {HeadLeft, Left}, {HeadLeft, Top}, {HeadRight, Right}};
    static constexpr Pattern kTurned[] = {
        {HeadLeft, Left}, {HeadRight, Top, true}, {HeadRight, Right, true}, {HeadLeft, Top}};
    if (rotation == SheetRotation::Unknown || number < 1 || number > std::size(kUpright)) return {};
    // Both tables need the same length, as the range check above measures only kUpright.
    return (rotation == SheetRotation::Upright ? kUpright : kTurned)[number - 1];
}

bool MixesFreely(ModelNumber model) {
    return TestModelFeature(model, Feature::FreeMixedPaper);
}

/// Always the larger paper of its pair.
bool IsLargePaper(PaperId paper) {
    using enum PaperId;
    return IsOneOf(paper, {Tabloid, Legal, A3, JisB4, Size11x17});
}

/// Whether the corners of the document are those of the picture.
bool StaplesUpright(PaperId paper, MixedPaperSize pair, SheetRotation rotation) {
    const bool turned = rotation == SheetRotation::Turned;
    // With any pair, or when the job's paper is the larger one, the corners match if the large
    // sheet stands upright.
    if (pair == MixedPaperSize::Any || IsLargePaper(paper)) return !turned;
    // Letter lies across 11x17, so it is upright when the large sheet is turned. Beside Legal both
    // lie the same way, and it is upright when the large sheet is not turned.
    if (paper == PaperId::Letter) return turned == (pair == MixedPaperSize::Letter11x17);
    return turned && IsOneOf(paper, {PaperId::A4, PaperId::JisB5});
}

// Starts from the lying sheet and turns it about its centre when it must stand. Lying, 128 by 93
// at x 27 has its middle at 91; upright, it is 93 wide at x (182 - 93) / 2 = 44 and starts 17
// pixels higher. An unknown rotation keeps the lying form.
PixelRect PlaceLargeSheet(MixedPaperSize pair, SheetRotation rotation, int top) {
    const PixelRect lying = pair == MixedPaperSize::LetterLegal ? PixelRect{27, top + 53, kLongSide, 81}
                                                                : PixelRect{27, top + 45, kLongSide, 93};
    if (rotation != SheetRotation::Upright) return lying;
    return {(182 - lying.height) / 2, lying.y + (lying.height - kLongSide) / 2, lying.height, kLongSide};
}

// Shortens the long side of a copy of the large sheet: 128 becomes 102 for Letter with Legal, and
// 64 for the other pairs.
PixelRect PlaceSmallSheet(PixelRect sheet, MixedPaperSize pair, SheetRotation rotation, bool alignsRight) {
    int& side = rotation == SheetRotation::Turned ? sheet.width : sheet.height;
    side = pair == MixedPaperSize::LetterLegal ? side * 4 / 5 : side / 2;
    // The move uses the width after shortening: a sheet 64 wide moves by 64, so that its right end
    // meets that of the large one.
    return alignsRight ? sheet.MovedBy(kLongSide - sheet.width, 0) : sheet;
}

/// The pages as they lie on a sheet that has the orientation of the job's own, or the other one.
PageGrid GridOn(const FullDevmode& settings, bool likeTheJob, int sheetNumber) {
    if (settings.job.pageLayout != PageLayout::Nup) return PageGrid::Single;
    const bool portrait = settings.pub.dmOrientation == DMORIENT_PORTRAIT;
    // The second argument tells whether this sheet is portrait: it is when a portrait job's sheet
    // lies like the job, or a landscape job's does not.
    const PageGrid grid = PageGridOf(settings.layout.nupPages, portrait == likeTheJob);
    // Where the grid would be a single page, the sheet's number from 1 to 4 is used as the grid
    // value. Renumbering the sheets would therefore change what they show.
    return grid == PageGrid::Single ? static_cast<PageGrid>(sheetNumber) : grid;
}

PaperDescription DescribeBottomSheet(const FullDevmode& settings, bool mixesFreely, SheetRotation rotation,
                                     const Pattern& pattern) {
    PaperDescription sheet;
    sheet.colour = settings.job.colourMode != ColourMode::Mono;
    if (settings.job.pageLayout == PageLayout::Nup) sheet.pageOrder = CellOrderOf(settings.layout.pageOrder);
    if (settings.job.pageLayout == PageLayout::Scaling && !mixesFreely)
        sheet.scalingPercent = settings.layout.scalePercent;
    sheet.pageRotation = pattern.rotation;
    sheet.bindingEdge = pattern.binding;
    sheet.bindingWidth = kBindingBandWidth;
    sheet.turnSize = kTurnedStripDepth;
    if (settings.finisher.flags.Has(FinisherFlag::Staple)) {
        const bool upright =
            StaplesUpright(settings.job.outputSize.code, settings.model.output.mixedPaperSize, rotation);
        sheet.staple = StapleMarkOf(settings.finisher.staplePosition, upright);
    }
    // The holes go along the binding edge of the pattern, which is None for the default pattern.
    if (settings.finisher.flags.Has(FinisherFlag::Punch)) sheet.punchEdge = SameEdge(pattern.binding);
    return sheet;
}

}  // namespace

bool IsMixedPaper(const FullDevmode& settings) {
    return settings.model.output.mixedPaper.Has(MixedPaperFlag::On);
}

SheetRotation GetSheetRotation(const FullDevmode& settings, ModelNumber model) {
    using enum MixedPaperSize;
    const PaperId paper = settings.job.outputSize.code;
    const MixedPaperSize pair = settings.model.output.mixedPaperSize;

    // The larger paper lies across the smaller.
    bool isSmaller = false;
    // On models that mix freely, and for the larger papers, the job's paper is not treated as the
    // smaller one.
    if (!MixesFreely(model) && !IsLargePaper(paper)) {
        switch (paper) {
            // With Legal, Letter does not count as smaller, since it does not lie across it.
            case PaperId::Letter: isSmaller = pair == Letter11x17; break;
            // A4 is the smaller paper beside A3 but the larger one beside A5.
            case PaperId::A4: isSmaller = pair == A3A4; break;
            case PaperId::A5:
            case PaperId::JisB5: isSmaller = pair == A4A5 || pair == B4B5; break;
            default: return SheetRotation::Unknown;
        }
    }
    const bool portrait = OrientationOfNupSheet(settings) == DMORIENT_PORTRAIT;
    // A portrait A4 job paired with A3 has both sides true, so the A3 sheet is turned and A4
    // stands upright on it. A portrait A3 job gives true and false, hence Upright.
    return portrait == isSmaller ? SheetRotation::Turned : SheetRotation::Upright;
}

std::vector<PaperDescription> DescribeMixedSheets(const FullDevmode& settings, ModelNumber model, int top,
                                                  HoleCount holes) {
    const PaperId paper = settings.job.outputSize.code;
    const MixedPaperSize pair = settings.model.output.mixedPaperSize;
    const bool mixesFreely = MixesFreely(model);
    const SheetRotation rotation = GetSheetRotation(settings, model);
    const Pattern pattern = PatternOf(settings.model.output.mixedPaperPattern, rotation);

    PaperDescription common = DescribeBottomSheet(settings, mixesFreely, rotation, pattern);
    common.punchKind = holes;

    // Even sheets show their pages upright.
    std::vector<PaperDescription> sheets;
    // Appends a sheet and shifts it up and left by 2 pixels for each one below it, so the fourth
    // is moved by 6. The number decides rotation and page grid, while the shift depends on the
    // position in the stack.
    const auto add = [&](int number, const PixelRect& place, bool likeTheJob) {
        // This reference holds only until the next sheet is appended, as the vector may then move
        // its elements.
        PaperDescription& sheet = sheets.emplace_back(common);
        const int step = -kSheetStep * static_cast<int>(sheets.size() - 1);
        sheet.sheet = place.MovedBy(step, step);
        sheet.pagesPerSheet = GridOn(settings, likeTheJob, number);
        if (number % 2 == 0) {
            sheet.pageRotation = PageRotation::HeadTop;
            sheet.turnBackPages = settings.job.printFlags.Has(PrintFlag::TwoSided);
        }
    };

    const PixelRect large = PlaceLargeSheet(pair, rotation, top);
    if (mixesFreely) {
        // Numbers 1 and 4 give one sheet with the pattern's rotation and one with upright pages,
        // although the stack has just two.
        add(1, large, true);
        add(4, large, true);
    } else {
        // Letter and Legal have the same width, so their sheets lie the same way.
        const bool jobIsLarge = IsLargePaper(paper) || (paper == PaperId::A4 && pair == MixedPaperSize::A4A5);
        // Large and small sheets normally lie across each other, so only one size follows the job.
        // For an A3 job with A4 this is false; for a Legal job it is true.
        const bool smallLikeTheJob = !jobIsLarge || paper == PaperId::Legal;
        const PixelRect smaller = PlaceSmallSheet(large, pair, rotation, pattern.alignsRight);
        add(1, large, jobIsLarge);
        add(2, large, jobIsLarge || (paper == PaperId::Letter && pair == MixedPaperSize::LetterLegal));
        add(3, smaller, smallLikeTheJob);
        add(4, smaller, smallLikeTheJob);
    }
    // Only the top sheet has its edge turned over, so this waits until the stack is complete. Both
    // branches add sheets, so back() is valid.
    sheets.back().turnEdge = OppositeEdge(pattern.binding);
    return sheets;
}

}  // namespace vms
