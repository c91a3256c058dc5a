// The watermark of a job: whether one is printed, and which of the user's.
#pragma once

#include <cstdint>

#include "core/keywords/keyword_table.h"
#include "items/rows.h"

namespace vms {

/// A stamp as other programs get and set it. They need not terminate the name.
struct SdkStamp {
    wchar_t name[32];
    wchar_t text[32];
};
static_assert(sizeof(SdkStamp) == 128);

/// The keywords of the built-in stamps, by stamp number.
using StampKeywords = KeywordTable<std::uint16_t>;
StampKeywords JapaneseStampKeywords();

/// Lists the stamps of the user data; those without a keyword are "USERDEF" and their number.
void SetStampChoices(CmSvMulti& item, StampKeywords keywords);

extern const CheckItem CmSvCK_Stamp;
extern const ComboItem CmSvCB_StampSelect;

}  // namespace vms
