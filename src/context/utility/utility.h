#pragma once

#include "context/utility/addin_info.h"
#include "context/utility/font_list.h"
#include "context/utility/locale_text.h"

namespace vms {

/// Small services that every caller's user data has. None does any work until it is asked.
struct CmUtility {
    explicit CmUtility(DriverContext& context) : localeText(context), addinInfo(context) {}

    CmFontList fonts;
    CmLocaleText localeText;
    CmGetAddinInfo addinInfo;
};

}  // namespace vms
