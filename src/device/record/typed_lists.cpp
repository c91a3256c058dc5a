#include "device/record/typed_lists.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "device/record/device_info_record.h"

namespace vms {
namespace {

constexpr std::size_t kMaxMediaNameLength = 127;

IdListEntry ReadElement(const wire::IdEntry& element) {
    const auto items = element.items.Items();
    return {std::to_array(element.words), {items.begin(), items.end()}};
}

template <typename Value>
MediaListEntry ReadElement(const wire::MediaElement<Value>& element) {
    MediaListEntry entry{.brandId = element.brandId,
                         .media = element.media,
                         .name = ReadDeviceText(wire::ItemsOf(element.text, element.length), kMaxMediaNameLength)};
    ByteReader reader(BytesOfElements(element.values.Items()));
    for (std::uint16_t& value : entry.values) {
        value = sizeof(Value) == 1 ? reader.ReadBigEndian<std::uint16_t>() : reader.Read<std::uint16_t>();
    }
    return entry;
}

template <typename Value>
MediaListEntry ReadElement(const wire::SourceMediaElement<Value>& element) {
    MediaListEntry entry = ReadElement(element.medium);
    entry.source = element.source;
    return entry;
}

template <typename Element, typename Entry>
bool Append(std::vector<Entry>& entries, const wire::TypedList& answer) {
    const auto elements = wire::ItemsOf(answer.items, answer.count);
    if (elements.size() != answer.count || std::ranges::count(elements, nullptr) != 0) return false;
    for (const void* element : elements) entries.push_back(ReadElement(*static_cast<const Element*>(element)));
    return true;
}

bool StoreTypedList(TypedListRecord& record, const wire::TypedList& answer) {
    switch (answer.type) {
        using enum wire::ListType;
        case IdEntries: return Append<wire::IdEntry>(record.idEntries, answer);
        case MediaFormA: return Append<wire::MediaElement<std::uint8_t>>(record.mediaFormA, answer);
        case MediaFormB: return Append<wire::MediaElement<std::uint16_t>>(record.mediaFormB, answer);
        case SourceMediaFormA: return Append<wire::SourceMediaElement<std::uint8_t>>(record.sourcesFormA, answer);
        case SourceMediaFormB: return Append<wire::SourceMediaElement<std::uint16_t>>(record.sourcesFormB, answer);
    }
    return true;
}

}  // namespace

bool StoreTypedLists(TypedListRecord& record, const Answers<wire::TypedList>& answers) {
    return std::ranges::all_of(answers, [&](const wire::TypedList& answer) { return StoreTypedList(record, answer); });
}

}  // namespace vms
