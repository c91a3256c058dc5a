/*
 * Turns a printer's answer about one object into a fixed record with a slot for each toner. The
 * position and the kind choose which record of the pair is replaced, and the attribute ids then
 * choose what goes into each slot.
 */
#include "psmodel/profiles/device_option_records.h"

#include <cstddef>
#include <iterator>

namespace vms {
namespace {

constexpr std::size_t kMaxAttributes = 4;

// The attribute ids of cyan, magenta, yellow and black.
constexpr std::uint32_t kTonerAttributes[] = {7, 8, 9, 1};

/// The positions that fill the first and the second record. Other kinds have only the first.
struct PairedKind {
    std::int32_t kind;
    int first;
    int second;
};

constexpr PairedKind kPairedKinds[] = {{3, 2, 1}, {kPostScriptOptionDataKind, 2, 3}};

OptionDetailRecord* RecordAt(OptionDetailPair& pair, int position, std::int32_t kind) {
    const PairedKind* paired = std::ranges::find(kPairedKinds, kind, &PairedKind::kind);
    // Kind 3 uses position 2 for the first record and 1 for the second; its other positions give
    // null. An unlisted kind takes the first record at any position.
    if (paired == std::end(kPairedKinds) || position == paired->first) return &pair[0];
    return position == paired->second ? &pair[1] : nullptr;
}

void CopyAttribute(ByteSpan field, std::span<const DeviceOptionAttribute> attributes, std::uint32_t id) {
    // The list is cut to four before the search, so a duplicate beyond them cannot win. Data
    // longer than the field is cut, and shorter data leaves the rest of the field as it was.
    const DeviceOptionAttribute* attribute =
        FindLastAttribute(attributes.first(std::min(attributes.size(), kMaxAttributes)), id);
    if (attribute) std::copy_n(attribute->data.begin(), std::min(attribute->data.size(), field.size()), field.begin());
}

}  // namespace

const DeviceOptionAttribute* FindLastAttribute(std::span<const DeviceOptionAttribute> attributes, std::uint32_t id) {
    const auto found = std::ranges::find(attributes.rbegin(), attributes.rend(), id, &DeviceOptionAttribute::id);
    return found == attributes.rend() ? nullptr : &*found;
}

void FillDeviceOptionEntry(OptionDetailPair& pair, const DeviceAnswerRecord& answer, int position, std::int32_t kind) {
    OptionDetailRecord* record = RecordAt(pair, position, kind);
    if (!record) return;
    *record = {.stamp = answer.stamp};
    for (std::size_t toner = 0; toner < std::size(kTonerAttributes); ++toner) {
        CopyAttribute(record->texts[toner], answer.texts, kTonerAttributes[toner]);
        CopyAttribute(WritableBytesOf(record->values[toner]), answer.values, kTonerAttributes[toner]);
    }
}

}  // namespace vms
