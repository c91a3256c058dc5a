/*
 * Ties the staple buttons to points of the sheet, for both orientations, and keeps the choice in
 * step with the binding edge. Init and the verbs PORTRAIT and LANDSCAPE rewrite the values on the
 * existing buttons, whereas SET_TABLE replaces the whole list. DISABLE_POINT narrows the
 * selectable buttons to those along the binding edge, less the points that the rule names. The
 * binding is looked up through the manager at that moment, so its value must be current before
 * such a verb runs. Queries for size, count, value and list go on to CmSvRadioButton when
 * CanStaple agrees.
 */
#include "items/finishing/staple_position_items.h"

#include <ranges>

#include "context/orientation.h"
#include "items/item_manager.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

using enum StapleLocation;

// Holds what a button keeps in both orientations; At adds the point of the sheet, the one thing
// that turns. Keyword and SDK value thus name a place on the page as seen.
struct Button {
    std::string_view keyword;
    int control;
    int sdkValue;

    constexpr Choice At(StapleLocation point) const {
        return {.keyword = keyword, .value = point, .sdkValue = sdkValue, .control = control};
    }
};

constexpr Button kUpperLeft{"UPPER_LEFT_S", IDC_STAPLE_UPPER_LEFT, 1};
constexpr Button kTop{"TOP_W", IDC_STAPLE_TOP, 2};
constexpr Button kUpperRight{"UPPER_RIGHT_S", IDC_STAPLE_UPPER_RIGHT, 3};
constexpr Button kLeft{"LEFT_W", IDC_STAPLE_LEFT, 4};
constexpr Button kRight{"RIGHT_W", IDC_STAPLE_RIGHT, 5};
constexpr Button kLowerLeft{"LOWER_LEFT_S", IDC_STAPLE_LOWER_LEFT, 6};
constexpr Button kBottom{"BOTTOM_W", IDC_STAPLE_BOTTOM, 7};
constexpr Button kLowerRight{"LOWER_RIGHT_S", IDC_STAPLE_LOWER_RIGHT, 8};

constexpr Choice kPortraitPositions[] = {
    kUpperLeft.At(TopLeft), kTop.At(TopCenter),        kUpperRight.At(TopRight),    kLeft.At(MiddleLeft),
    kRight.At(MiddleRight), kLowerLeft.At(BottomLeft), kLowerRight.At(BottomRight), kBottom.At(BottomCenter),
};

// The same buttons after a quarter turn: the upper left one stands for BottomLeft, the upper right
// one for TopLeft, and the top one between them for MiddleLeft. The rows are in another order than
// in the portrait table, so an index into one table does not fit the other.
constexpr Choice kLandscapePositions[] = {
    kUpperLeft.At(BottomLeft), kUpperRight.At(TopLeft), kRight.At(TopCenter),       kLowerRight.At(TopRight),
    kTop.At(MiddleLeft),       kLeft.At(BottomCenter),  kLowerLeft.At(BottomRight), kBottom.At(MiddleRight),
};

struct BindingEdge {
    BindingLocation binding;
    std::array<StapleLocation, 3> points;  ///< the first is where a single staple goes
};

constexpr BindingEdge kBindingEdges[] = {
    {BindingLocation::LongLeftTop, {TopLeft, MiddleLeft, BottomLeft}},
    {BindingLocation::LongRightBottom, {TopRight, MiddleRight, BottomRight}},
    {BindingLocation::ShortTopRight, {TopLeft, TopCenter, TopRight}},
    {BindingLocation::ShortBottomLeft, {BottomLeft, BottomCenter, BottomRight}},
};

const BindingEdge* FindBindingEdge(const CmSvMulti& binding) {
    const auto found =
        std::ranges::find_if(kBindingEdges, [&](const BindingEdge& edge) { return binding.Is(edge.binding); });
    // Null when the binding's current choice has no row in the table, or when its list is empty.
    return found == std::end(kBindingEdges) ? nullptr : found;
}

std::optional<size_t> IndexOfPoint(ItemValue value) {
    const auto found = std::ranges::find_if(kStaplePoints, [&](ItemValue point) { return point == value; });
    return found == std::end(kStaplePoints) ? std::nullopt : std::optional<size_t>(found - kStaplePoints);
}

/// The index into kStaplePoints of the point whose digit, "1" to "8", begins the word.
std::optional<size_t> PointOfDigit(std::string_view word) {
    // Characters below '1' have to go first, since the subtraction would turn them into a huge
    // index or a wrong one; '9' gives 8 and fails the size check.
    if (word.empty() || word.front() < '1') return std::nullopt;
    const auto point = static_cast<size_t>(word.front() - '1');
    return point < std::size(kStaplePoints) ? std::optional(point) : std::nullopt;
}

}  // namespace

constexpr OrientedChoices kStaplePositions{kPortraitPositions, kLandscapePositions};

void StaplePositionItem::SelectForBindingLocation() {
    const auto* binding = Manager().Find<CmSvMulti>(ItemId::BindingLocation);
    // A binding without an edge in the table leaves the value as it is.
    if (const BindingEdge* edge = binding ? FindBindingEdge(*binding) : nullptr) SelectValue(edge->points.front());
}

StaplePointSet StaplePositionItem::NamedPoints(const ActionCall& call) {
    StaplePointSet points;
    for (const std::string_view word : call.words | std::views::drop(1)) {
        if (const auto point = PointOfDigit(word)) points.set(*point);
    }
    return points;
}

StaplePointSet StaplePositionItem::PointsOfLoneDigits(const ActionCall& call) {
    StaplePointSet points;
    for (const std::string_view word : call.words | std::views::drop(1)) {
        if (const auto point = PointOfDigit(word); point && word.size() == 1) points.set(*point);
    }
    return points;
}

std::optional<StaplePointSet> StaplePositionItem::PointsAtBinding() const {
    const auto* binding = Manager().Find<CmSvMulti>(ItemId::BindingLocation);
    if (!binding) return std::nullopt;
    StaplePointSet points;
    const BindingEdge* edge = FindBindingEdge(*binding);
    // A binding without an edge in the table restricts nothing, so the full set is returned. That
    // differs from the empty optional above, which means that the item is absent.
    if (!edge) return points.set();
    for (const StapleLocation point : edge->points) {
        if (const auto index = IndexOfPoint(point)) points.set(*index);
    }
    return points;
}

void StaplePositionItem::AllowPoints(StaplePointSet allowed) {
    for (CmSvChoice& choice : Choices()) {
        // A choice whose value is no point of the sheet keeps its state.
        if (const auto point = IndexOfPoint(choice.value)) choice.selectable = allowed[*point];
    }
    // The value moves only off a point that is not allowed. For LongLeftTop the edge has points 1,
    // 4 and 6; once point 1 is disabled, a value of TopLeft moves to point 4, MiddleLeft.
    if (const auto current = IndexOfPoint(CurrentValue()); current && allowed[*current]) return;
    for (size_t point = 0; point < allowed.size(); ++point) {
        // SelectValue fails for a point that the list lacks, and the search goes on. With no point
        // allowed the value stays where it was.
        if (allowed[point] && SelectValue(kStaplePoints[point])) return;
    }
}

void StaplePositionItem::TurnButtons(std::int16_t orientation, ButtonStates states) {
    for (const Choice& row : tables_.For(orientation)) {
        for (CmSvChoice& choice : Choices()) {
            // Buttons are matched by control because the tables differ in order. The current index
            // is not touched, so a chosen upper left button changes the item's value from TopLeft
            // to BottomLeft when portrait turns to landscape.
            if (choice.controlId != row.control) continue;
            choice.value = row.value;
            // An unsupported choice gets its new value too, but its state stays frozen.
            if (states == ButtonStates::FromTable && choice.supported) choice.visible = choice.selectable = true;
        }
    }
}

bool StaplePositionItem::UseTable(std::int16_t orientation) {
    if (std::exchange(tableInUse_, orientation) == orientation) return false;
    SetChoicesFor(*this, tables_, orientation);
    return true;
}

bool StaplePositionItem::Init(const FullDevmode& devmode) {
    const std::int16_t orientation =
        ToggleOrientationByMode(devmode.job.pageLayout, devmode.layout.nupPages, devmode.pub.dmOrientation);
    // An orientation without a table is not recorded, so it cannot pass for the one in use.
    if (!tables_.For(orientation).empty()) tableInUse_ = orientation;
    TurnButtons(orientation, ButtonStates::FromTable);
    return true;
}

bool StaplePositionItem::DoAction(ActionCall& call) {
    if (call.Is("DISABLE_POINT")) {
        // The allowed set is built afresh from the edge, so a point disabled by an earlier call
        // becomes selectable again unless it is named anew. Without the binding's item the buttons
        // stay as they are, yet the call still counts as handled.
        if (const auto points = PointsAtBinding()) AllowPoints(*points & ~PointsOfLoneDigits(call));
        changedByRules = true;
        return true;
    }
    if (call.Is("SET_TABLE", 2)) {
        const auto orientation = OrientationOfWord(call.Word(1));
        // The order matters: an unknown word, or a table already in use, ends in false before a
        // result is set or the item is marked as changed.
        return orientation && UseTable(*orientation) && AnswerWithCurrent(call);
    }
    const auto orientation = OrientationOfWord(call.Verb());
    if (!orientation || call.words.size() != 1) return false;
    // The buttons have to turn before the selection, which looks a button up by its value. With
    // LongLeftTop in landscape, TopLeft is then found under the upper right button; selected
    // beforehand, the upper left one would have been turned to BottomLeft.
    TurnButtons(*orientation);
    SelectForBindingLocation();
    return AnswerWithCurrent(call);
}

// The preview offers only the points that are possible, and does so while the dialog's buttons are disabled too.
bool StaplePositionItem::UpdatePreview(const PreviewClick& click) {
    // The action counts points from 0, so 7, BottomRight, is the last one accepted.
    if (readOnly || click.action >= std::size(kStaplePoints)) return false;
    const StapleLocation point = kStaplePoints[click.action];
    // A click on the point already chosen gives false, so true means that the value changed.
    return !Is(point) && SelectValue(point);
}

bool StaplePositionItem::CanStaple() const {
    return Manager().IsSdkItemAvailable(SdkId::Staple);
}

SdkResult StaplePositionItem::GetValueSize(SdkId id, SdkBuffer buffer) {
    return CanStaple() ? CmSvRadioButton::GetValueSize(id, buffer) : SdkResult::NotSupported;
}

SdkResult StaplePositionItem::GetChoiceCount(SdkId id, SdkBuffer buffer) {
    return CanStaple() ? CmSvRadioButton::GetChoiceCount(id, buffer) : SdkResult::NotSupported;
}

SdkResult StaplePositionItem::GetValue(SdkId id, SdkBuffer buffer) {
    return CanStaple() ? CmSvRadioButton::GetValue(id, buffer) : SdkResult::NotSupported;
}

SdkResult StaplePositionItem::GetChoiceList(SdkId id, SdkBuffer buffer) {
    return CanStaple() ? CmSvRadioButton::GetChoiceList(id, buffer) : SdkResult::NotSupported;
}

// The portrait table fills the list at construction, and Init turns the values afterwards. The
// Usable listing leaves out buttons that are hidden or that DISABLE_POINT has greyed.
constexpr RadioItem CmSvRB_Position{
    .key = "Finishing$Position",
    .id = ItemId::StaplePosition,
    .related = {IDC_STAPLE_GROUP, IDC_STAPLE_LABEL},
    .storage = IN_DEVMODE(finisher.staplePosition),
    .choices = kPortraitPositions,
    .sdk = {.ids = {SdkId::StaplePosition}, .reset = ResetTo(TopLeft), .listing = SdkListing::Usable},
    .preview = PreviewTarget::StaplePosition,
    .make = Make<StaplePositionItem>,
};

constexpr ButtonItem CmSvPB_StapleOK{"Stpl$OK", ItemId::StapleOk, IDOK};
constexpr ButtonItem CmSvPB_StapleCancel{"Stpl$Cancel", ItemId::StapleCancel, IDCANCEL};

}  // namespace vms
