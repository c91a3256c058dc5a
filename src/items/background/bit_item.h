#pragma once

#include "items/rows.h"

namespace vms {

/// One bit of a word of the DEVMODE. Other programs get and set it as that bit of a word of their own.
constexpr OnOffItem BitItem(std::string_view key, ItemId id, Storage word, ItemValue bit, std::uint32_t wordSize = 4) {
    return {
        .key = key, .id = id, .storage = word.Bits(bit), .sdk = {.ids = {SdkIdOf(id)}, .size = wordSize, .mask = bit}};
}

}  // namespace vms
