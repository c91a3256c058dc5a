// Tab sheets. The Tab Position dialog serves a job that is itself printed on tabs ("create"); the Insert Sheets and Tab
// Paper Details dialogs serve tabs between its pages ("insert"). Each has its own shift, unit and paper size.
#pragma once

#include "items/rows.h"

namespace vms {

extern const DigitItem PCSvDGT_IndexPaperShiftWidth;
extern const RadioItem PCSvRB_IndexPaperShiftUnit;
extern const RadioItem PCSvRB_TabCreateShift;
extern const ComboItem PCSvCB_TabCreatePaper;
extern const ButtonItem PCSvPB_IndexPaperCreationOK;
extern const ButtonItem PCSvPB_IndexPaperCreationCancel;
extern const ComboItem PCSvCB_IndexPaperType;
extern const DigitItem PCSvDGT_ShiftWidth;
extern const RadioItem PCSvRB_ShiftUnit;
extern const RadioItem PCSvRB_TabInsertShift;
extern const ComboItem PCSvCB_TabInsertPaper;
extern const ButtonItem PCSvPB_TabPaperDetails;

}  // namespace vms
