#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/keywords/keyword_table.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_id.h"

// What the conflict rules and the items' choices call papers, sources and media. Description files spell them
// differently: see core/description/description_keywords.h.

namespace vms {

KeywordTable<PaperId> PaperKeywordTable();
/// The capability facts name output trays with these words too.
KeywordTable<BinId> PaperSourceKeywordTable();
KeywordTable<MediaType> MediaKeywordTable();

/// "UNDEFINED" and the value in decimal.
std::string UndefinedKeyword(std::int32_t value);

template <typename Code>
std::string KeywordOrUndefined(KeywordTable<Code> table, Code code) {
    const std::optional<std::string_view> keyword = FindKeyword(table, code);
    return keyword ? std::string(*keyword) : UndefinedKeyword(static_cast<std::int32_t>(code));
}

/// As KeywordOrUndefined, but a user's form is "USER" and its id.
std::string PaperChoiceKeyword(PaperId paper);

/// Every keyword that begins with "USER" stands for the custom size.
std::optional<PaperId> FindPaperByKeyword(std::string_view keyword);

}  // namespace vms
