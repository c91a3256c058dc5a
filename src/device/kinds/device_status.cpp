// The query for a device's status by selection bits.

#include <algorithm>

#include "base/byte_reader.h"
#include "device/kinds/kind_connection.h"
#include "device/query/packets.h"

namespace vms {
namespace {

constexpr std::size_t kMaxTextLength = 63;
constexpr std::size_t kMaxEntries = 16;

enum class Field { Any, Number, Text, Storages, Entries };

/// A run of selection bits that ask for consecutive codes. What the codes mean is the device's business.
struct StatusCodes {
    std::size_t word;
    int firstBit;
    std::uint32_t firstCode;
    int count = 1;
    Field field = Field::Any;
    std::int32_t mark = -1;
};

using enum Field;

constexpr StatusCodes kStatusCodes[] = {
    {0, 0, 0x20006, 1, Number, 0},
    {0, 1, 0x40026},
    {0, 2, 0x70000003},
    {0, 3, 0x20001},
    {0, 4, 0x4000C},
    {0, 5, 0x21003, 1, Number, 0},
    {0, 6, 0x70000002},
    {0, 7, 0x70000001},
    {0, 8, 0x70000006, 2},
    {0, 10, 0x7000000B},
    {0, 12, 0x21001},
    {0, 13, 0x40074},
    {0, 14, 0x3000305},
    {0, 16, 0x40075, 7},
    {0, 24, 220, 4, Text},
    {1, 0, 224, 7, Number, -1},
    {1, 8, 240, 6, Number, -2},
    {1, 16, 0x40037, 4},
    {1, 20, 0x40060},
    {1, 21, 0x40061, 1, Text},
    {1, 22, 0x40062},
    {1, 24, 260, 7, Number, 2},
    {2, 0, 0x70000013},
    {2, 1, 0x7000000C, 6},
    {2, 8, 0x30025, 1, Entries},
    {2, 9, 0x40063},
    {2, 10, 0x10001},
    {2, 13, 0x4000100},
    {2, 14, 0x4000108},
    {2, 15, 0x3000200},
    {2, 16, 0x3000001, 3},
    {2, 19, 0x3000005},
    {2, 20, 0x3000004},
    {2, 21, 0x3000007},
    {2, 22, 0x3000006},
    {2, 23, 0x400010A, 2},
    {2, 26, 0x3000301},
    {2, 30, 0x4000101},
};

/// These are attributes of the job service, not status codes.
constexpr StatusCodes kAttributeCodes[] = {
    {0, 31, static_cast<std::uint32_t>(wire::Attribute::StorageStates), 1, Storages, 0},
    {2, 25, static_cast<std::uint32_t>(wire::Attribute::CarriedServiceState)},
};

/// The field's bit for each kind of storage, from kind 1.
constexpr int kStorageBits[] = {0, 2, 3, 1, 4};

/// The selected codes, each as a run of its own.
std::vector<StatusCodes> Select(std::span<const StatusCodes> runs, const DeviceStatusQuery& query) {
    std::vector<StatusCodes> selected;
    for (const StatusCodes& run : runs) {
        for (int i = 0; i < run.count; ++i) {
            if ((query.selection[run.word] >> (run.firstBit + i) & 1) == 0) continue;
            selected.push_back({run.word, run.firstBit + i, run.firstCode + i, 1, run.field, run.mark});
        }
    }
    return selected;
}

std::string StripQuotes(std::string text) {
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    return text.substr(0, kMaxTextLength);
}

StatusField Mark(const StatusCodes& code) {
    if (code.field == Text) return {.text = "?"};
    if (code.field == Entries) return {.entries = {kMaxEntries, {0, "?"}}};
    return {.number = code.mark};
}

std::optional<StatusField> ReadField(Field field, std::span<const wire::StatusItem> items) {
    if (items.empty()) return std::nullopt;
    const wire::StatusItem& first = items.front();
    if (first.kind == wire::ItemKind::Number && (field == Any || field == Number)) {
        return StatusField{.number = static_cast<std::int32_t>(first.number)};
    }
    if (first.kind == wire::ItemKind::Text && (field == Any || field == Text)) {
        return StatusField{.text = StripQuotes(TextOf(DataOf(first)))};
    }
    if (first.kind != wire::ItemKind::List || field == Number || field == Text) return std::nullopt;

    StatusField result;
    for (const wire::StatusItem& item : items.first(std::min(items.size(), kMaxEntries))) {
        ByteReader reader(DataOf(item));
        if (field != Storages) {
            const auto id = reader.Read<std::uint16_t>();
            result.entries.emplace_back(id, StripQuotes(TextOf(reader.ReadBytes(reader.Remaining()))));
            continue;
        }
        for (wire::BytePair pair{}; reader.Read(pair);) {
            const bool known = pair.first >= 1 && pair.first <= std::size(kStorageBits);
            if (known && pair.second == wire::kPresent) result.number |= 1 << kStorageBits[pair.first - 1];
        }
    }
    return result;
}

bool AskCodes(KindConnection& connection, DeviceStatusQuery& query, std::span<const StatusCodes> codes,
              bool attributes) {
    if (codes.empty()) return true;
    std::vector<std::uint32_t> numbers;
    for (const StatusCodes& code : codes) {
        numbers.push_back(code.firstCode);
        query.fields[code.firstCode] = Mark(code);
        query.notAvailable[code.word] |= 1U << code.firstBit;
    }

    const auto take = [&](const wire::StatusEntry& entry) {
        const auto code = std::ranges::find(codes, entry.code, &StatusCodes::firstCode);
        const auto field = code == codes.end() ? std::nullopt : ReadField(code->field, entry.items.Items());
        if (!field) return;
        query.fields[entry.code] = *field;
        query.notAvailable[code->word] &= ~(1U << code->firstBit);
    };
    if (!attributes) return connection.AskStatus(numbers, take);
    return connection.Ask(KindConnection::EachEntry(take), &wire::ConnectionInterface::getAttributes,
                          wire::kJobServiceObject, 2, static_cast<std::uint32_t>(numbers.size()),
                          connection.Memory().Keep<std::uint32_t>(numbers));
}

}  // namespace

QueryError RunQueryKind(const QueryKindContext& context, DeviceStatusQuery& query) {
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        query.fields.clear();
        query.notAvailable = {};
        bool ok = AskCodes(connection, query, Select(kAttributeCodes, query), true);

        // One request for each byte of the selection.
        const std::vector<StatusCodes> selected = Select(kStatusCodes, query);
        for (auto first = selected.begin(); ok && first != selected.end();) {
            const auto last = std::find_if(first, selected.end(), [&](const StatusCodes& code) {
                return code.word != first->word || code.firstBit / 8 != first->firstBit / 8;
            });
            ok = AskCodes(connection, query, {first, last}, false);
            first = last;
        }
    });
}

}  // namespace vms
