/*
 * Builds lists of feature codes, from a caller's block or from configuration records, and answers
 * whether a code is allowed. Both sources are runs of 16-bit codes ended by 0. The mode of the
 * list decides whether being in it bars a code or permits it.
 */
#include "context/control_filter.h"

#include <algorithm>
#include <cstring>

namespace vms {
namespace {

// Callers cannot know the codes from here on, so a caller's list of what is allowed does not take them away.
constexpr uint16_t kFirstInternalCode = 1024;

// Reading ends at a 0 code or at the end of the record, and an odd last byte is ignored: 5 bytes
// give at most two codes. The memcpy avoids relying on the alignment of the record.
void AppendCodes(ByteView record, std::vector<uint16_t>& codes) {
    for (size_t offset = 0; offset + sizeof(uint16_t) <= record.size(); offset += sizeof(uint16_t)) {
        uint16_t code = 0;
        std::memcpy(&code, &record[offset], sizeof code);
        if (code == 0) return;
        codes.push_back(code);
    }
}

}  // namespace

ControlFilterList ControlFilterList::FromBlock(const ControlFilterBlock& block) {
    // Any value other than Allowed counts as Barred.
    ControlFilterList list{.mode = block.mode == FilterMode::Allowed ? FilterMode::Allowed : FilterMode::Barred};
    for (const uint16_t* code = block.codes; *code != 0; ++code) list.codes.push_back(*code);
    return list;
}

std::optional<ControlFilterList> ControlFilterList::FromRecords(const ConfigRecordFile& records, ConfigRecordId first,
                                                                std::optional<ConfigRecordId> second) {
    ControlFilterList list{.mode = FilterMode::Barred, .fromConfiguration = true};
    AppendCodes(records.GetRecord(first), list.codes);
    if (second) AppendCodes(records.GetRecord(*second), list.codes);
    if (list.codes.empty()) return std::nullopt;
    return list;
}

bool ControlFilterList::Contains(uint16_t code) const {
    return std::ranges::find(codes, code) != codes.end();
}

bool ControlFilterList::Allows(uint16_t code) const {
    if (mode == FilterMode::Barred) return !Contains(code);
    // With a caller's Allowed list of {5}, codes 5 and 1024 pass, while 6 and 1023 do not.
    return Contains(code) || (!fromConfiguration && code >= kFirstInternalCode);
}

}  // namespace vms
