// The paper of the banner sheet, chosen by its source or by its type.
#pragma once

#include "items/rows.h"

namespace vms {

extern const RadioItem PCSvRB_BannerSelectBy;
extern const ComboItem PCSvCB_BannerSelectPaper;
extern const ComboItem PCSvCB_BannerSelectPaperType;
extern const ButtonItem PCSvPB_BannerSelectDetl_Default;

}  // namespace vms
