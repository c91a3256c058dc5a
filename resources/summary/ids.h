#pragma once

// The summary's dialogs, its own captions and the system information. New ids that no other area has taken go in
// 30500 to 30999.

#define IDS_SUMMARY_TENTHS_INCH 4784
#define IDS_SUMMARY_WHOLE_MILLIMETRES 4785
