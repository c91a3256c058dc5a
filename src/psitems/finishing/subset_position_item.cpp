/*
 * Extends the printer-class staple position with a NONE entry and keeps the staples of the job's
 * page subsets in step with it. Init chooses the table for the sheet's orientation; later the
 * rules call DoAction to switch tables or to take points away, and the two Restrict functions
 * carry the outcome over to the subsets. The SDK functions give other programs the same position
 * as numbers, after checking that stapling is offered at all. Position and subsets share
 * kSubsetNotStapled as the mark for no staple.
 */
#include "psitems/finishing/subset_position_item.h"

#include "context/orientation.h"
#include "items/item_manager.h"
#include "pcitems/finishing/staple_position_item.h"
#include "pcitems/request_answers.h"
#include "psitems/finishing/subset_staples.h"
#include "psmodel/options/output_abilities.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

using PositionTable = std::array<Choice, std::size(kStaplePoints) + 1>;

// The table is one longer than kStaplePoints and the last place is for NONE. The points must
// therefore number exactly as many as kStaplePoints: one more would be overwritten, and fewer
// would leave blank entries before NONE.
PositionTable WithNone(std::span<const Choice> points) {
    PositionTable table;
    std::ranges::copy(points, table.begin());
    table.back() = {.keyword = "NONE", .value = kSubsetNotStapled, .control = IDC_STAPLE_NONE};
    return table;
}

// Filled at run time, and kSubsetPositions is built from both tables, so it has to be defined
// after them.
const PositionTable kSubsetPortrait = WithNone(kStaplePositions.portrait);
const PositionTable kSubsetLandscape = WithNone(kStaplePositions.landscape);
const OrientedChoices kSubsetPositions{kSubsetPortrait, kSubsetLandscape};

const OrientedChoices& SubsetPositions() {
    return kSubsetPositions;
}

bool IsStapled(StapleLocation subset) {
    return subset != kSubsetNotStapled;
}

class SubsetPositionItem : public PCStaplePositionItem {
public:
    SubsetPositionItem(CmSvConflict& manager, const RadioItem& row)
        : PCStaplePositionItem(manager, row, &SubsetPositions()) {}

    bool Init(const FullDevmode& devmode) override {
        const std::int16_t orientation = OrientationOfNupSheet(devmode);
        // If there is no table for this orientation, the one in use stays, but the buttons are
        // turned all the same.
        if (!tables_.For(orientation).empty()) tableInUse_ = orientation;
        TurnButtons(orientation, ButtonStates::FromTable);
        return true;
    }

    bool DoAction(ActionCall& call) override {
        // Returns its own result and does not set changedByRules, unlike the two restrictions
        // below, which set it even when no set of points was found.
        if (call.Is("SET_TABLE")) return TakeTable(call);
        if (call.Is("DISABLE_POINT")) {
            // The allowed points are those at the binding edge less the ones in the call: 0111
            // without 0010 leaves 0101.
            if (const auto points = PointsAtBinding()) RestrictStaplePositions(*points & ~PointsOfLoneDigits(call));
        } else if (call.Is("MIX_POINT")) {
            if (const auto points = PointsOfMixedPaper())
                RestrictMixedPaperStaplePositions(*points & ~NamedPoints(call));
        } else {
            return PCStaplePositionItem::DoAction(call);
        }
        changedByRules = true;
        return true;
    }

    SdkResult GetValueSize(SdkId, SdkBuffer buffer) override { return Answer(buffer, Sdk().size); }
    // NONE has no SDK number, so it is reported as 0.
    SdkResult GetValue(SdkId, SdkBuffer buffer) override { return Answer(buffer, Current()->sdkValue.value_or(0)); }

    SdkResult GetChoiceCount(SdkId, SdkBuffer buffer) override {
        // A disabled item counts zero choices, while GetChoiceList refuses the same question.
        return Answer(buffer, enabled ? std::ranges::count_if(Choices(), &CmSvChoice::selectable) : 0);
    }

    SdkResult GetChoiceList(SdkId, SdkBuffer buffer) override {
        if (!OffersStapling()) return SdkResult::NotSupported;
        if (!enabled) return SdkResult::Refused;
        return AnswerNumbers(buffer, SdkValuesOf(*this, &CmSvChoice::selectable));
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (!OffersStapling()) return SdkResult::NotSupported;
        // The order of the checks decides the answer: not offered comes before refused, and both
        // before a missing buffer.
        if (!HasStapler() || !enabled || !IsStapling()) return SdkResult::Refused;
        if (!buffer) return SdkResult::Failed;

        // To other programs a booklet's sheet is turned, although its buttons are not.
        const FullDevmode& job = Settings();
        const bool portrait = ToggleOrientationByMode(job.job.pageLayout, job.layout.nupPages, job.pub.dmOrientation) ==
                              DMORIENT_PORTRAIT;
        const std::span<const Choice> table = portrait ? tables_.portrait : tables_.landscape;
        const int wanted = ReadSdkNumber(buffer);
        // The number is looked up in the turned table, but its point is then sought in the item's
        // current list. NONE cannot be requested this way, as entries without a number are
        // skipped.
        const auto row = std::ranges::find_if(
            table, [&](const Choice& place) { return place.sdkValue && *place.sdkValue == wanted; });
        return SelectUsable(*this, row == table.end() ? nullptr : FindValue(row->value));
    }

    // As the common item, whether the job is stapled or not: only the preview comes from the printer-class one.
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override {
        return StaplePositionItem::ResetValue(id, buffer);  // NOLINT(bugprone-parent-virtual-call)
    }

private:
    bool TakeTable(ActionCall& call) {
        // Taken before UseTable, because switching changes which table is the other one. An
        // orientation word that cannot be read ends the chain below with nothing switched.
        const StapleLocation point = PointInOtherTable();
        const auto orientation = OrientationOfWord(call.Word(1));
        return orientation && UseTable(*orientation) && SelectValue(point) && AnswerWithCurrent(call);
    }

    /// "NONE" stays only while there are subsets and none of them is stapled. Those that are follow the position.
    void RestrictStaplePositions(StaplePointSet allowed) {
        const auto subsets = SubsetStaplesOf(Settings());
        const auto stapled = std::ranges::find_if(subsets, IsStapled);
        const bool staysNone = Is(kSubsetNotStapled) && !subsets.empty() && stapled == subsets.end();
        // Suppose the position is NONE, the subsets are {NONE, A, A} and A is no longer allowed.
        // The position first takes A from the first stapled subset, AllowPoints may move it to B,
        // and the last line then makes the subsets {NONE, B, B}.
        if (Is(kSubsetNotStapled) && stapled != subsets.end()) SelectValue(StapleLocation{*stapled});
        AllowPoints(allowed);
        // AllowPoints may have picked a real point, so NONE is selected again. No subset is
        // stapled in this case, and the replacement below finds nothing to change.
        if (staysNone) SelectValue(kSubsetNotStapled);
        std::ranges::replace_if(subsets, IsStapled, CurrentValue<StapleLocation>());
    }

    /// A position that has to move takes every subset along, also those without a staple.
    void RestrictMixedPaperStaplePositions(StaplePointSet allowed) {
        const auto before = CurrentValue<StapleLocation>();
        AllowPoints(allowed);
        // If the old point is still selectable, nothing moved and the subsets keep their mixture.
        // A position that was NONE does not return here, so its subsets are overwritten too.
        if (IsStapled(before) && FindValue(before)->selectable) return;
        std::ranges::fill(SubsetStaplesOf(Settings()), CurrentValue<StapleLocation>());
    }

    bool OffersStapling() const {
        constexpr int kStapleMethod = 3;
        return Manager().IsSdkChoiceVisible(SdkId::FinishMethod, kStapleMethod);
    }

    bool HasStapler() const {
        // Abilities can be worked out only with both the description and the options; lacking
        // either, the printer counts as having no stapler.
        const auto abilities =
            Description() && Options() ? GetOutputAbilities(*Description(), *Options()) : std::nullopt;
        return abilities && abilities->Has(OutputAbility::Staple);
    }

    SdkResult Answer(SdkBuffer buffer, ItemValue number) const {
        return OffersStapling() ? AnswerNumber(buffer, number) : SdkResult::NotSupported;
    }
};

}  // namespace

// Starts from the common row and replaces its choices with the portrait table including NONE, so
// that the row and the item made for it know the same entries.
constexpr VariantOf<RadioItem> PDLSvRB_Position{CmSvRB_Position, [](RadioItem& row) {
                                                    row.choices = SubsetPositions().portrait;
                                                    row.make = Make<SubsetPositionItem>;
                                                }};

}  // namespace vms
