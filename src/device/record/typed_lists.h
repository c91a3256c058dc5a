#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "device/query/answers.h"

namespace vms {

struct IdListEntry {
    std::array<std::uint32_t, 4> words{};
    std::vector<wire::IdEntryItem> items;
};

/// A medium of the device's own list, or the one that a source holds.
struct MediaListEntry {
    std::uint8_t source = 0;  ///< only in the lists of sources
    std::uint16_t brandId = 0;
    std::uint16_t media = 0;  ///< without a brand id, the device's code of a standard medium
    std::string name;
    std::array<std::uint16_t, 39> values{};
};

struct TypedListRecord {
    std::vector<IdListEntry> idEntries;
    std::vector<MediaListEntry> mediaFormA;
    std::vector<MediaListEntry> mediaFormB;
    std::vector<MediaListEntry> sourcesFormA;
    std::vector<MediaListEntry> sourcesFormB;
};

/// Appends each answer's elements to the list of its type; answers of other types are passed over. False when an answer
/// lacks elements that it has counted.
bool StoreTypedLists(TypedListRecord& record, const Answers<wire::TypedList>& answers);

}  // namespace vms
