// Where the staples go. The buttons stand around the page as the user sees it, the values name points of the sheet as
// the device sees it, so a button stands for another value when the page lies.
#pragma once

#include <bitset>
#include <cstdint>

#include "items/oriented_choices.h"
#include "items/rows.h"

namespace vms {

/// The rules and the preview count the points of the sheet in this order: the rules from 1, the preview from 0.
inline constexpr StapleLocation kStaplePoints[] = {
    StapleLocation::TopLeft,     StapleLocation::TopCenter,  StapleLocation::TopRight,     StapleLocation::MiddleLeft,
    StapleLocation::MiddleRight, StapleLocation::BottomLeft, StapleLocation::BottomCenter, StapleLocation::BottomRight,
};
/// By index into kStaplePoints.
using StaplePointSet = std::bitset<std::size(kStaplePoints)>;

extern const OrientedChoices kStaplePositions;

class StaplePositionItem : public CmSvRadioButton {
public:
    /// Both tables must have the buttons of the row's choices.
    StaplePositionItem(CmSvConflict& manager, const RadioItem& row, const OrientedChoices* tables = &kStaplePositions)
        : CmSvRadioButton(manager, row), tables_(*tables) {}

    /// Selects the corner that suits the binding edge, selectable or not. Does nothing without the binding's item.
    void SelectForBindingLocation();

    bool Init(const FullDevmode& devmode) override;
    /// "DISABLE_POINT" with points, "SET_TABLE" with an orientation, "PORTRAIT" and "LANDSCAPE".
    bool DoAction(ActionCall& call) override;
    bool UpdatePreview(const PreviewClick& click) override;

    // These four are answered only on a printer that can staple.
    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override;
    SdkResult GetChoiceCount(SdkId id, SdkBuffer buffer) override;
    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override;

protected:
    /// The points that the words after the verb name by their first character, "1" to "8": "3x" names the third.
    static StaplePointSet NamedPoints(const ActionCall& call);
    /// As NamedPoints, but a word names a point only when it is the digit alone: "3x" names none.
    static StaplePointSet PointsOfLoneDigits(const ActionCall& call);
    /// The points along the binding edge; nothing without the binding's item.
    std::optional<StaplePointSet> PointsAtBinding() const;
    /// Makes just these points selectable, and moves the value to the first of them unless it is on one.
    void AllowPoints(StaplePointSet allowed);

    enum class ButtonStates {
        Keep,       ///< the same button stays chosen, in the same state
        FromTable,  ///< every button is offered again, as the table has it, until the rules grey it anew
    };
    /// Gives every button the value that it has in that orientation.
    void TurnButtons(std::int16_t orientation, ButtonStates states = ButtonStates::Keep);
    /// Takes the orientation's whole table, in which the value stays and may move to another button. False when that
    /// table is in use already.
    bool UseTable(std::int16_t orientation);

    const OrientedChoices& tables_;
    std::int16_t tableInUse_ = 0;  ///< the orientation of the last Init or UseTable

private:
    bool CanStaple() const;
};

extern const RadioItem CmSvRB_Position;
extern const ButtonItem CmSvPB_StapleOK;
extern const ButtonItem CmSvPB_StapleCancel;

}  // namespace vms
