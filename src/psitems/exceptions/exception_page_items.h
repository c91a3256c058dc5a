// The first page of the exception sheet: paper and sides. And whether the job has exception pages at all.
#pragma once

#include "items/rows.h"

namespace vms {

extern const OnOffItem S3SvOnOff_ExceptionSetting;
extern const ComboItem S3SvCB_ExOutPutSize;
extern const ComboItem S3SvCB_ExSelectBy;
extern const ComboItem S3SvCB_ExPaperSource;
extern const ComboItem S3SvCB_ExPaperType;
extern const ComboItem S3SvCB_ExPrinting;
extern const ButtonItem S3SvPB_Ex_Pg_Default;
extern const ButtonItem S3SvPB_Ex_Pg_Media;
extern const TextItem S3SvTXT_Ex_MediaName;

}  // namespace vms
