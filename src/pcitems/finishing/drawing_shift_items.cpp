#include "pcitems/finishing/drawing_shift_items.h"

#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {

constexpr PubDigitItem PCSvDGT_FrontSide_Top =
    DrawingShift("Adva$FrontSideTop", ItemId::FrontSideTop, NUMBER_CONTROLS(IDC_FRONT_SIDE_TOP), IDC_FRONT_SIDE_GROUP,
                 IN_DEVMODE(model.output.shiftFrontTop).Negated());
constexpr PubDigitItem PCSvDGT_FrontSide_Right =
    DrawingShift("Adva$FrontSideRight", ItemId::FrontSideRight, NUMBER_CONTROLS(IDC_FRONT_SIDE_RIGHT),
                 IDC_FRONT_SIDE_GROUP, IN_DEVMODE(model.output.shiftFrontRight));
constexpr PubDigitItem PCSvDGT_BackSide_Top =
    DrawingShift("Adva$BackSideTop", ItemId::BackSideTop, NUMBER_CONTROLS(IDC_BACK_SIDE_TOP), IDC_BACK_SIDE_GROUP,
                 IN_DEVMODE(model.output.shiftBackTop).Negated());
constexpr PubDigitItem PCSvDGT_BackSide_Right =
    DrawingShift("Adva$BackSideRight", ItemId::BackSideRight, NUMBER_CONTROLS(IDC_BACK_SIDE_RIGHT), IDC_BACK_SIDE_GROUP,
                 IN_DEVMODE(model.output.shiftBackRight));

constexpr ButtonItem PCSvPB_ShiftOriginDetl_Default{
    .key = "ShiftOrigin$Default",
    .id = ItemId::DrawingShiftDefault,
    .control = IDC_DEFAULTS,
};

}  // namespace vms
