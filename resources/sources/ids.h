// Names of the paper sources that no device description names.
#pragma once

#define IDS_INSERTER 12943
#define IDS_INSERTER_TRAY_1 12944
#define IDS_INSERTER_TRAY_2 12945
#define IDS_INSERTER_TRAY_3 12946
#define IDS_INSERTER_TRAY_4 12947
#define IDS_SOURCE_BY_PAPER_TYPE 14047
