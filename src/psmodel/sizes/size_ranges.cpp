/*
 * Answers whether a paper size suits a model, from constant tables keyed by sets of model numbers.
 * The tests built on RangeOf pick the model's row and ask whether it holds the size, so a model
 * without a row passes. The tests for paper kinds and inserter trays work the other way: they
 * search for a matching row and refuse when there is none. The remaining functions give out limits
 * for long paper, binding and trimming. Nothing here changes shared state, so calls may come in
 * any order.
 */
#include "psmodel/sizes/size_ranges.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "psmodel/features/model_features.h"

namespace vms {
namespace {

// Sizes reach the window manager and the renderer as signed numbers.
constexpr LengthRange kAnyLength{0, std::numeric_limits<std::int32_t>::max()};

struct SizeRange {
    LengthRange width;
    LengthRange length;

    constexpr bool Holds(DeviceSize size) const { return width.Holds(size.width) && length.Holds(size.length); }
};

struct ModelRange {
    ModelSet models;
    SizeRange range;
};

// Without a row the range runs to 2147483647 both ways, so a size that would turn negative as a
// signed number still fails.
template <std::size_t N>
SizeRange RangeOf(const ModelRange (&rows)[N], ModelNumber model) {
    const ModelRange* row = FindModelRow(rows, model);
    return row ? row->range : SizeRange{kAnyLength, kAnyLength};
}

// Names a table row and also gates the feature check in IsCustomSizeInModelRange. With one set for
// both, the raised minimum cannot reach a model whose row has another base range.
constexpr ModelSet kMinimumLengthByFeature = "34, 49, 75, 78, 85, 1028";
constexpr std::uint32_t kLongerMinimumLength = 2100;
constexpr ModelSet kNoTurnedSizes = "1024-1026, 1030";

constexpr ModelRange kPaperPathRanges[] = {
    {"32, 54-55, 70", {{2100, 3120}, {1480, 4318}}},
    {kMinimumLengthByFeature, {{2100, 2970}, {1480, 4318}}},
    {"35-36, 52, 64-66, 76", {{1050, 3050}, {1820, 4572}}},
    {"50, 77, 1036-1038", {{1820, 3302}, {1820, 4877}}},
    {"1006-1010, 1021-1023", {{1397, 3302}, {1820, 4877}}},
    {"1024-1026, 1030", {{1397, 2970}, {1820, 4877}}},
    {"1031-1032", {{2100, 2159}, {2794, 3556}}},
    {"1058-1059", {{762, 3408}, {1200, 4572}}},
    {"1061-1063", {{1397, 3048}, {1820, 4572}}},
};

constexpr ModelRange kSecondaryRanges[] = {{"54-55", {{2570, 2970}, {2570, 4572}}}};

constexpr ModelRange kLargeRanges[] = {
    {"95, 1001-1002, 1036-1038", {{2100, 3302}, {2794, 4877}}},
    {"1006-1007, 1009, 1021-1023", {{2100, 3302}, {2793, 4877}}},
};

constexpr ModelRange kLegalRanges[] = {{"5001-5002", {{0, 2159}, {0, 3556}}}};

constexpr ModelRange kMaximumRanges[] = {
    {"1011-1013, 1029", {{0, 2970}, {0, 4320}}},
    {"1017-1020", {{0, 3200}, {0, 4572}}},
};

constexpr ModelRange kWideRanges[] = {{"1058-1059", {{0, 3000}, kAnyLength}}};

// A hit here means refusal, unlike in the other ranges. The length ends at 1819, one short of the
// 1820 where the paper path of models 1021-1023 begins.
constexpr SizeRange kTooShortForSecondFamily{{0, 3302}, {0, 1819}};

struct LongPaperStart {
    ModelSet models;
    std::uint32_t length;
};

constexpr std::uint32_t kUsualLongPaperLength = 4573;

constexpr LongPaperStart kLongPaperStarts[] = {
    {"1006-1010, 1021-1026, 1030, 1036-1038", 4878},
    {"1011-1013, 1029", 4321},
    {"1042-1043", 4319},
    {"1048", 3561},
};

struct SmallestLongPaper {
    ModelSet models;
    DeviceSize size;
};

constexpr SmallestLongPaper kSmallestLongPapers[] = {
    {"30-31, 39, 41, 46, 50, 63, 77, 95, 1001-1002, 1036-1038", {1000, 4319}},
    {"47-48, 51, 79-82", {990, 4319}},
    {"1011-1013, 1029", {990, 4321}},
    {"1017-1020", {990, 4573}},
    {"1048", {990, 3561}},
};

struct PaperKindRange {
    PaperKind kind;
    ModelSet models;
    SizeRange range;
};

// A kind has at most one row per model. GetBindingSizeLimits takes the first match, so a second
// row would widen IsSizeInPaperKindRange but not the limits reported there.
constexpr PaperKindRange kPaperKindRanges[] = {
    {PaperKind::BindingCover, "30-31, 95", {{2570, 2970}, {3640, 4877}}},
    {PaperKind::BindingCover, "50, 77, 1001-1002, 1036-1038", {{2570, 3302}, {3640, 4877}}},
    {PaperKind::BindingBody, "30-31, 95", {{1820, 2286}, {2570, 2970}}},
    {PaperKind::BindingBody, "50, 77, 1001-1002, 1036-1038", {{1820, 2286}, {2570, 3200}}},
    {PaperKind::BindingFinished, "30-31, 95", {{1430, 2160}, {2030, 2970}}},
    {PaperKind::BindingFinished, "50, 77, 1036-1038", {{1397, 2160}, {2030, 2970}}},
    {PaperKind::BindingFinished, "1001-1002", {{1380, 2160}, {2030, 2970}}},
    {PaperKind::BindingFinishedCustom, "30-31, 95", {{1380, 2160}, {2030, 2970}}},
    {PaperKind::BindingFinishedCustom, "50, 77, 1036-1038", {{1397, 2160}, {2030, 2970}}},
    {PaperKind::Trimmed, "50, 77, 1036-1038", {{1820, 3302}, {1820, 4877}}},
    {PaperKind::Trimmed, "1001-1002", {{2100, 3302}, {2794, 4877}}},
    {PaperKind::Trimmed, "1006-1007, 1009, 1021-1023", {{2100, 3302}, {2793, 4877}}},
};

struct InserterRange {
    ModelSet models;
    std::initializer_list<BinId> trays;
    SizeRange range;
};

constexpr BinId kSdkTray1{101};
constexpr BinId kSdkTray2{102};
constexpr BinId kSdkTray3{103};

// A tray may have several rows.
constexpr InserterRange kInserterRanges[] = {
    {"1001-1002",
     {kSdkTray1, kSdkTray2, kSdkTray3, BinId::InserterUpper, BinId::InserterLower, BinId::InserterThird},
     {{1820, 3302}, {1820, 4877}}},
    {"1006-1007, 1009, 1021-1023",
     {kSdkTray1, kSdkTray2, BinId::InserterUpper, BinId::InserterLower},
     {{1820, 3302}, {1820, 4877}}},
    {"1036-1038", {BinId::InserterUpper}, {{1820, 2970}, {1820, 3302}}},
    {"1036-1038", {BinId::InserterLower}, {{1820, 3302}, {1820, 4877}}},
    {"1036-1038", {BinId::InserterThird, BinId::BinderInserterLower}, {{1820, 2286}, {2570, 3200}}},
    {"1036-1038", {BinId::InserterThird, BinId::BinderInserterLower}, {{2159, 2569}, {2794, 2970}}},
    {"1036-1038", {BinId::BinderInserterLower}, {{2570, 3048}, {3640, 4877}}},
};

struct TrimmerRow {
    TrimmerKind kind;
    ModelSet models;
    TrimRanges ranges;
};

constexpr TrimRanges kGeneralAdjustment{{-103, 102, 0}, {-41, 40, 0}};

constexpr TrimmerRow kForeEdgeTrimmers[] = {
    {TrimmerKind::Booklet, "30-31, 39, 41, 46, 63, 1006-1010, 1021-1023", {{20, 200, 20}, {8, 79, 8}}},
    {TrimmerKind::Booklet, "50, 77, 95, 1001-1002, 1036-1038", {{20, 200, 20}, {8, 80, 8}}},
    {TrimmerKind::PerfectBinding, "95, 1001-1002", {{65, 495, 65}, {26, 195, 26}}},
};

constexpr TrimmerRow kTopBottomTrimmers[] = {
    {TrimmerKind::Booklet, "50, 77, 95, 1001-1002, 1036-1038", {{20, 150, 20}, {8, 60, 8}}},
    {TrimmerKind::PerfectBinding, "95, 1001-1002", {{65, 395, 65}, {26, 156, 26}}},
};

template <std::size_t N>
TrimRanges TrimRangesOf(const TrimmerRow (&rows)[N], TrimmerKind kind, ModelNumber model) {
    // Kind and model must both match, so PerfectBinding on model 50 falls through to the general
    // adjustment although the model has a Booklet row.
    for (const TrimmerRow& row : rows) {
        if (row.kind == kind && row.models.Has(model)) return row.ranges;
    }
    return kGeneralAdjustment;
}

}  // namespace

// The start comes from kLongPaperStarts or is 4573, and the width stays unset except on 1058-1059.
// Model 1048 gets 3561 with any width, and 1058 gets 4573 with 2100 to 2970.
CustomPaperLimits GetCustomPaperLimits(ModelNumber model) {
    const LongPaperStart* start = FindModelRow(kLongPaperStarts, model);
    CustomPaperLimits limits;
    limits.longPaperLength = start ? start->length : kUsualLongPaperLength;
    if (IsModel(model, "1058-1059")) limits.longPaperWidth = LengthRange{2100, 2970};
    return limits;
}

DeviceSize MaxPaperWithoutLongPaper(ModelNumber model) {
    return IsModel(model, "1017-1020") ? DeviceSize{3200, 4572} : DeviceSize{2970, 4320};
}

bool IsCustomSizeInModelRange(ModelNumber model, DeviceSize size) {
    SizeRange range = RangeOf(kPaperPathRanges, model);
    // The range is a copy, so raising its minimum leaves the table alone. This must come before
    // both checks below, since the turned size is measured against the raised minimum too: 2100 x
    // 1500 passes at 1480 and fails either way round at 2100.
    if (kMinimumLengthByFeature.Has(model) && TestModelFeature(model, Feature::LongerMinimumLength)) {
        range.length.min = kLongerMinimumLength;
    }
    if (range.Holds(size)) return true;
    // Model 1031 takes 2794 x 2100 here: too wide as given, but 2100 x 2794 fits once turned.
    return !kNoTurnedSizes.Has(model) && range.Holds({.width = size.length, .length = size.width});
}

bool IsCustomSizeInSecondaryRange(ModelNumber model, DeviceSize size) {
    return RangeOf(kSecondaryRanges, model).Holds(size);
}

bool IsCustomSizeInLargeRange(ModelNumber model, DeviceSize size) {
    return RangeOf(kLargeRanges, model).Holds(size);
}

bool IsCustomSizeInLegalRange(ModelNumber model, DeviceSize size) {
    return RangeOf(kLegalRanges, model).Holds(size);
}

bool IsCustomSizeWithinModelMaximum(ModelNumber model, DeviceSize size) {
    return RangeOf(kMaximumRanges, model).Holds(size);
}

bool IsCustomSizeInWideRange(ModelNumber model, DeviceSize size) {
    return RangeOf(kWideRanges, model).Holds(size);
}

// With such a finisher on model 1021, 3000 x 1819 is refused and 3000 x 1820 passes. A sheet wider
// than 3302 passes this test too, as it lies outside the refused box.
bool IsCustomSizeClearOfUnit(ModelNumber model, const PsOptionBlock& options, DeviceSize size) {
    return !IsModel(model, "1021-1023") || !options.finishers.HasAny(Finisher::AnySecondFamily) ||
           !kTooShortForSecondFamily.Holds(size);
}

bool IsSizeInLongPaperRange(ModelNumber model, DeviceSize size, DeviceSize maximum) {
    const SmallestLongPaper* row = FindModelRow(kSmallestLongPapers, model);
    const DeviceSize minimum = row ? row->size : DeviceSize{.width = 2100, .length = kUsualLongPaperLength};
    // A maximum above 2147483647 is cut to that, so sizes past the signed range fail even under an
    // open-ended maximum. A maximum below the model's minimum leaves a range that holds nothing.
    const SizeRange range{{minimum.width, std::min(maximum.width, kAnyLength.max)},
                          {minimum.length, std::min(maximum.length, kAnyLength.max)}};
    return range.Holds(size);
}

bool IsSizeInPaperKindRange(ModelNumber model, DeviceSize size, PaperKind kind) {
    return std::ranges::any_of(kPaperKindRanges, [&](const PaperKindRange& row) {
        return row.kind == kind && row.models.Has(model) && row.range.Holds(size);
    });
}

std::optional<BindingSizeLimits> GetBindingSizeLimits(ModelNumber model, FunctionVersion version) {
    // The models listed here each have cover, body and finished rows in kPaperKindRanges. The
    // lookup below relies on that, because it dereferences the match without a test.
    if (!IsModel(model, "30-31, 50, 77, 1001-1002, 1036-1038")) return std::nullopt;
    const auto rangeOf = [&](PaperKind kind) {
        const auto matches = [&](const PaperKindRange& row) { return row.kind == kind && row.models.Has(model); };
        return std::ranges::find_if(kPaperKindRanges, matches)->range;
    };
    // From V5 on, models 30-31 report the custom row, whose smallest finished width is 1380
    // instead of 1430. The other limits are equal in both rows.
    const bool trimsNarrower = IsModel(model, "30-31") && version >= FunctionVersion::V5;
    const SizeRange cover = rangeOf(PaperKind::BindingCover);
    const SizeRange body = rangeOf(PaperKind::BindingBody);
    const SizeRange finished = rangeOf(trimsNarrower ? PaperKind::BindingFinishedCustom : PaperKind::BindingFinished);
    // The member pointer picks the same end of every range: model 30's largest cover is 2970 x
    // 4877 and its smallest 2570 x 3640.
    const auto sizesAt = [&](std::uint32_t LengthRange::* end) {
        return BindingSizes{{cover.width.*end, cover.length.*end},
                            {body.width.*end, body.length.*end},
                            {finished.width.*end, finished.length.*end}};
    };
    return BindingSizeLimits{sizesAt(&LengthRange::max), sizesAt(&LengthRange::min)};
}

// Rows for the same tray add up. On model 1036, InserterThird takes 2400 x 2800 through its second
// row but refuses 2400 x 2600, which is too wide for the first (2286) and too short for the second
// (2794).
bool IsSizeInInserterRange(ModelNumber model, DeviceSize size, BinId tray) {
    return std::ranges::any_of(kInserterRanges, [&](const InserterRange& row) {
        return row.models.Has(model) && std::ranges::count(row.trays, tray) != 0 && row.range.Holds(size);
    });
}

TrimRanges GetTrimmerSizeRanges(TrimmerKind kind, ModelNumber model) {
    return TrimRangesOf(kForeEdgeTrimmers, kind, model);
}

TrimRanges GetBindTrimmerSizeRanges(TrimmerKind kind, ModelNumber model) {
    return TrimRangesOf(kTopBottomTrimmers, kind, model);
}

}  // namespace vms
