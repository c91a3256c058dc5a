/*
 * Adds to the general staple position item the rules for mixed paper sizes, for switching between
 * orientation tables and for clicks that turn stapling on or off. Rule actions arrive in DoAction,
 * which handles SET_TABLE and MIX_POINT here and leaves the rest to the base class. Whether
 * stapling is on is read from the finisher flag in the settings, while a click changes it through
 * the FinishMethod item.
 */
#include "pcitems/finishing/staple_position_item.h"

#include "context/printer_traits.h"
#include "items/item_manager.h"

namespace vms {
namespace {

using enum StapleLocation;

// Gives each point the bit of its index in kStaplePoints, so a point at index 2 adds 4. Points
// must be in that table for their bit to mean anything.
constexpr StaplePointSet Points(std::initializer_list<StapleLocation> points) {
    unsigned long long bits = 0;
    for (const StapleLocation point : points) bits |= 1ULL << (std::ranges::find(kStaplePoints, point) - kStaplePoints);
    return bits;
}

constexpr StaplePointSet kCornersAndSides =
    Points({TopLeft, TopRight, MiddleLeft, MiddleRight, BottomLeft, BottomRight});
constexpr StaplePointSet kCornersAndEnds =
    Points({TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight});
constexpr StaplePointSet kTopEdge = Points({TopLeft, TopCenter, TopRight});
constexpr StaplePointSet kRisingDiagonal = Points({TopRight, BottomLeft});

// Where a staple goes through both sizes, by what the output size is in its pair and then by pattern.
using PointsByPattern = std::array<StaplePointSet, 4>;
// The patterns count from 1, so the first set belongs to pattern 1.
constexpr PointsByPattern kHalfSizePoints = {Points({TopLeft, MiddleLeft, BottomLeft}), kRisingDiagonal,
                                             kCornersAndSides, Points({TopLeft})};
constexpr PointsByPattern kDoubleSizePoints = {kCornersAndEnds, Points({TopLeft, BottomLeft}), kTopEdge,
                                               kRisingDiagonal};
constexpr PointsByPattern kSameWidthPoints = {kCornersAndEnds, Points({TopLeft}), kTopEdge, kRisingDiagonal};

// Letter is the one size whose group depends on its partner. Null means that the output size sets
// no limit.
const PointsByPattern* FindMixedPoints(PaperId output, MixedPaperSize pair) {
    switch (output) {
        case PaperId::A4:
        case PaperId::JisB5: return &kHalfSizePoints;
        case PaperId::Tabloid:
        case PaperId::A3:
        case PaperId::JisB4:
        case PaperId::Size11x17: return &kDoubleSizePoints;
        case PaperId::Letter: return pair == MixedPaperSize::Letter11x17 ? &kHalfSizePoints : &kSameWidthPoints;
        case PaperId::Legal: return &kSameWidthPoints;
        default: return nullptr;
    }
}

/// The same point after half a turn of the sheet.
StapleLocation OppositePoint(StapleLocation point) {
    // Relies on kStaplePoints being ordered so that opposite points lie equally far from its two
    // ends: the first maps to the last, the second to the last but one. A point outside the table
    // is returned as it is.
    const StapleLocation* found = std::ranges::find(kStaplePoints, point);
    return found == std::end(kStaplePoints) ? point : std::rbegin(kStaplePoints)[found - kStaplePoints];
}

}  // namespace

bool PCStaplePositionItem::DoAction(ActionCall& call) {
    if (call.Is("SET_TABLE")) return SetTable(call);
    if (call.Is("MIX_POINT")) {
        // Allows the points that suit the mixed paper, less those named in the call. If an item
        // needed for this is absent, the allowed points stay as they are, yet the action still
        // succeeds.
        if (const auto points = PointsOfMixedPaper()) AllowPoints(*points & ~NamedPoints(call));
        changedByRules = true;
        return true;
    }
    // Words behind an orientation are ignored.
    if (OrientationOfWord(call.Verb())) call.words = call.words.first(1);
    return StaplePositionItem::DoAction(call);
}

bool PCStaplePositionItem::SetTable(ActionCall& call) {
    auto point = CurrentValue<StapleLocation>();
    if (const auto orientation = OrientationOfWord(call.Word(1))) {
        // Must run before UseTable, because it works from the point selected in the old table.
        point = PointInOtherTable();
        if (!UseTable(*orientation)) return false;
    }
    // A fixed staple position overrides whatever point was carried over.
    Select(Has(Feature::FixedStaplePosition) ? FindKeyword("UPPER_LEFT_S") : FindValue(point));
    return AnswerWithCurrent(call);
}

// Only the international variant with a short-edge binding turns the point round; otherwise it is
// carried over unchanged.
StapleLocation PCStaplePositionItem::PointInOtherTable() const {
    const bool opposite =
        MatchesVariantString(Context(), Variant::International) && IsShortEdge(Settings().layout.bindingLocation);
    return opposite ? OppositePoint(CurrentValue<StapleLocation>()) : CurrentValue<StapleLocation>();
}

std::optional<StaplePointSet> PCStaplePositionItem::PointsOfMixedPaper() const {
    const auto find = [&](ItemId id) { return Manager().Find<CmSvMulti>(id); };
    const CmSvMulti* pattern = find(ItemId::MixedPaperPattern);
    const CmSvMulti* pair = find(ItemId::MixedPaperSize);
    const CmSvMulti* output = find(ItemId::OutputSize);
    // None as output size means that the page size is the one to look up.
    if (output && output->CurrentValue<PaperId>() == PaperId::None) output = find(ItemId::PageSize);
    // The binding location's value is not used here; its item just has to exist.
    if (!pattern || !pair || !output || !find(ItemId::BindingLocation)) return std::nullopt;

    const PointsByPattern* points =
        FindMixedPoints(output->CurrentValue<PaperId>(), pair->CurrentValue<MixedPaperSize>());
    // Pattern 0 wraps to the largest size_t, fails the bound check and so allows all points. A4
    // with pattern 1 gives index 0 of kHalfSizePoints: the three points on the left.
    const size_t index = pattern->CurrentValue<size_t>() - 1;
    return points && index < points->size() ? (*points)[index] : ~StaplePointSet();
}

// The base class first tries to move the staple. If that does not settle the click, stapling is
// switched: a click that moves nothing while stapling is on asks for Sort, and any click while it
// is off asks for Staple.
bool PCStaplePositionItem::UpdatePreview(const PreviewClick& click) {
    CmSv* method = Manager().FindItemById(ItemId::FinishMethod);
    if (readOnly || !method) return false;
    const bool moved = StaplePositionItem::UpdatePreview(click);
    if (moved && IsStapling()) return true;

    PreviewClick toggle = click;
    toggle.action = ToRaw(IsStapling() ? PreviewCommand::Sort : PreviewCommand::Staple);
    // If the finishing method does not take the command, the answer is still whether the staple
    // itself moved.
    if (!method->UpdatePreview(toggle)) return moved;
    Manager().NoteSideChange(*method);
    return true;
}

// An available position is refused while stapling is off. An unavailable one goes to the base
// class, which gives its own answer.
SdkResult PCStaplePositionItem::SetValue(SdkId id, SdkBuffer buffer) {
    return available && !IsStapling() ? SdkResult::Refused : StaplePositionItem::SetValue(id, buffer);
}

SdkResult PCStaplePositionItem::ResetValue(SdkId id, SdkBuffer buffer) {
    return available && !IsStapling() ? SdkResult::Refused : StaplePositionItem::ResetValue(id, buffer);
}

bool PCStaplePositionItem::IsStapling() const {
    return Settings().finisher.flags.Has(FinisherFlag::Staple);
}

constexpr VariantOf<RadioItem> PCSvRB_Position{CmSvRB_Position,
                                               [](RadioItem& row) { row.make = Make<PCStaplePositionItem>; }};

}  // namespace vms
