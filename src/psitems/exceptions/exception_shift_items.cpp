/*
 * Describes the controls that shift the image of an exception range: one switch, four distances
 * and three buttons. The switch and the distances are bound through IN_EXCEPTION_COPY to five
 * fields of an exception record, and the buttons act on the same five through ResetShift and
 * CopyShift. A further field would therefore have to be added to both functions and to the list of
 * ids that the Cancel button carries.
 */
#include "psitems/exceptions/exception_shift_items.h"

#include "pcitems/finishing/drawing_shift_items.h"
#include "pcitems/finishing/number_controls.h"
#include "psitems/exceptions/exception_item.h"
#include "resources/common/ids.h"
#include "resources/exceptions/ids.h"

namespace vms {
namespace {

/// A device that has a shift of its own for each side applies that when the range has none.
void ListShiftModes(CmSvMulti& item, const FullDevmode&) {
    // Without options the device counts as having no shift of its own, and the Off entry then
    // reads IDS_OFF. The keyword and the stored value stay the same in both cases; only the text
    // differs.
    const bool deviceShifts = item.Options() && item.Options()->functions.Has(DeviceFunction::FrontBackImageShift);
    const unsigned offText = deviceShifts ? IDS_PRINTER_DEFAULT : IDS_OFF;
    const Choice modes[] = {
        SameAsJob(ExceptionSwitch::SameAsJob),
        {"OFF", ExceptionSwitch::Off, offText},
        {"ON", ExceptionSwitch::On, IDS_ON},
    };
    item.SetChoices(modes);
}

// The distances are cleared along with the switch, so turning the shift on again starts from zero
// and not from old numbers. The second record is part of the signature the button needs and is not
// read.
void ResetShift(ExceptionRecord& record, const ExceptionRecord&) {
    record.drawingShift = ToRaw(ExceptionSwitch::SameAsJob);
    record.shiftFrontTop = record.shiftFrontRight = record.shiftBackTop = record.shiftBackRight = 0;
}

// Touches the shift fields alone, so the record's other settings keep their values in the target.
// The signs are copied as stored, with no conversion.
void CopyShift(ExceptionRecord& target, const ExceptionRecord& source) {
    target.drawingShift = source.drawingShift;
    target.shiftFrontTop = source.shiftFrontTop;
    target.shiftFrontRight = source.shiftFrontRight;
    target.shiftBackTop = source.shiftBackTop;
    target.shiftBackRight = source.shiftBackRight;
}

}  // namespace

// The row reads and writes the bits under kExceptionSwitchMask, whereas ResetShift and CopyShift
// assign the whole field.
constexpr ComboItem S3SvCB_ExDrawingShift{
    .key = "Exception$DrawingShift",
    .id = ItemId::ExceptionDrawingShift,
    .control = IDC_EX_DRAWING_SHIFT,
    .related = {IDC_EX_DRAWING_SHIFT_LABEL, IDC_EX_FRONT_SIDE_GROUP, IDC_EX_FRONT_TOP_LABEL, IDC_EX_FRONT_TOP_RANGE,
                IDC_EX_FRONT_RIGHT_LABEL, IDC_EX_FRONT_RIGHT_RANGE, IDC_EX_BACK_SIDE_GROUP, IDC_EX_BACK_TOP_LABEL,
                IDC_EX_BACK_TOP_RANGE, IDC_EX_BACK_RIGHT_LABEL, IDC_EX_BACK_RIGHT_RANGE},
    .look = kTallEntries,
    .storage = IN_EXCEPTION_COPY(drawingShift).Bits(kExceptionSwitchMask),
    .load = LoadExceptionSwitch,
    .init = ListShiftModes,
};

constexpr PubDigitItem S3SvDGT_ExDrawShift_FrontTop =
    DrawingShift("Exception$DSFrontTop", ItemId::ExceptionShiftFrontTop, NUMBER_CONTROLS(IDC_EX_FRONT_TOP),
                 IDC_EX_FRONT_SIDE_GROUP, IN_EXCEPTION_COPY(shiftFrontTop));
// Negated() turns the sign between control and record: 5 units to the right are stored as -5,
// while 5 units to the top stay 5.
constexpr PubDigitItem S3SvDGT_ExDrawShift_FrontRight =
    DrawingShift("Exception$DSFrontRight", ItemId::ExceptionShiftFrontRight, NUMBER_CONTROLS(IDC_EX_FRONT_RIGHT),
                 IDC_EX_FRONT_SIDE_GROUP, IN_EXCEPTION_COPY(shiftFrontRight).Negated());
constexpr PubDigitItem S3SvDGT_ExDrawShift_BackTop =
    DrawingShift("Exception$DSBackTop", ItemId::ExceptionShiftBackTop, NUMBER_CONTROLS(IDC_EX_BACK_TOP),
                 IDC_EX_BACK_SIDE_GROUP, IN_EXCEPTION_COPY(shiftBackTop));
constexpr PubDigitItem S3SvDGT_ExDrawShift_BackRight =
    DrawingShift("Exception$DSBackRight", ItemId::ExceptionShiftBackRight, NUMBER_CONTROLS(IDC_EX_BACK_RIGHT),
                 IDC_EX_BACK_SIDE_GROUP, IN_EXCEPTION_COPY(shiftBackRight).Negated());

constexpr ButtonItem S3SvPB_Ex_Ad_Default = ExceptionButton<ResetShift, ExceptionTarget::SubDialog>(
    "Exception$ADDefault", ItemId::ExceptionDrawingShiftDefault, IDC_DEFAULTS);
constexpr ButtonItem S3SvPB_Ex_Ad_OK = ExceptionOk<CopyShift>("Exception$OK", ItemId::ExceptionDrawingShiftOk);
// The ids are those of the five items whose fields CopyShift handles. An item left out here would
// be missing from what the button is told to deal with.
constexpr ButtonItem S3SvPB_Ex_Ad_Cancel = ExceptionCancel<CopyShift>(
    "Exception$Cancel", ItemId::ExceptionDrawingShiftCancel,
    {ItemId::ExceptionDrawingShift, ItemId::ExceptionShiftFrontTop, ItemId::ExceptionShiftFrontRight,
     ItemId::ExceptionShiftBackTop, ItemId::ExceptionShiftBackRight});

}  // namespace vms
