// The printer's papers and bins as lists that hold no setting: the rules ask about their choices by second keys.
#pragma once

#include <optional>

#include "items/rows.h"

namespace vms {

struct BinListRow;

/// The printer's bin that a choice of the paper-source table stands for, or null.
const BinListRow* FindBinOfChoice(const CmSv& item, const CmSvChoice& choice);

// What a bin holds. Nothing for a bin that the printer lacks, or a value that the rules have no word for.
std::optional<CmSvTypedValue> GetBinOrientation(const CmSv& item, const CmSvChoice& choice);
std::optional<CmSvTypedValue> GetBinMediaType(const CmSv& item, const CmSvChoice& choice);
std::optional<CmSvTypedValue> GetBinPaperName(const CmSv& item, const CmSvChoice& choice);
std::optional<CmSvTypedValue> GetBinPaperLevel(const CmSv& item, const CmSvChoice& choice);
std::optional<CmSvTypedValue> GetBinIsAutomatic(const CmSv& item, const CmSvChoice& choice);

inline constexpr CmSvSecondKey CmSv2ndKey_PaperSourceTable_PaperOrient{"PaperOrient", CmSvValueType::Text,
                                                                       GetBinOrientation};
inline constexpr CmSvSecondKey CmSv2ndKey_PaperSourceTable_MediaType{"MediaType", CmSvValueType::Text, GetBinMediaType};
inline constexpr CmSvSecondKey CmSv2ndKey_PaperSourceTable_TrayName{"TrayName", CmSvValueType::Text, GetBinPaperName};
inline constexpr CmSvSecondKey CmSv2ndKey_PaperSourceTable_PaperRemain{"PaperRemain", CmSvValueType::Number,
                                                                       GetBinPaperLevel};
inline constexpr CmSvSecondKey CmSv2ndKey_PaperSourceTable_Ftadel{"Ftadel", CmSvValueType::OnOff, GetBinIsAutomatic};

/// Comes without choices: a variant lists the papers, each with its id as value.
extern const ChoiceItem CmSvMulti_FormTable2;
/// Lists the first 100 named bins, with the five keys above.
extern const ChoiceItem CmSvMulti_PaperSourceTable2;

}  // namespace vms
