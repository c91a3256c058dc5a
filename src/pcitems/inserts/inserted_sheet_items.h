// The Insert Sheets dialog. The source and the printed sides of the first insertion serve all of them.
#pragma once

#include "items/rows.h"

namespace vms {

/// The values of PCSvCB_InsertingSheet.
enum class InsertedSheetKind { InsertionPaper = 0, ChapterPaper = 1, IndexPaper = 2, None = 3 };

extern const ComboItem PCSvCB_InsertingSheet;
extern const ComboItem PCSvCB_PaperSource;
extern const ComboItem PCSvCB_PrintSide;
extern const ButtonItem PCSvPB_ChapterOK;

}  // namespace vms
