#include "device/kinds/query_kinds.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/text.h"
#include "device/kinds/kind_connection.h"
#include "device/record/device_info_record.h"
#include "device/user/user_identity.h"

namespace vms {
namespace {

using Interface = wire::ConnectionInterface;
using wire::ConnectionAnswer;
using wire::ConnectionAnswerKind;
using wire::ItemKind;

constexpr std::size_t RoundUpTo8(std::size_t size) {
    return (size + 7) / 8 * 8;
}

bool TakeListItems(const ConnectionAnswer& answer, std::span<ItemListQuery::Item> batch) {
    constexpr std::size_t kMaxNameLength = 64;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (answer.kind == ConnectionAnswerKind::BoxItems && i < EntriesOf<wire::BoxItem>(answer).size()) {
            const wire::BoxItem& box = EntriesOf<wire::BoxItem>(answer)[i];
            batch[i] = {box.id, box.number, ReadDeviceText(box.name.Items(), kMaxNameLength)};
        }
        if (answer.kind == ConnectionAnswerKind::FormItems && i < EntriesOf<wire::FormItem>(answer).size()) {
            const wire::FormItem& form = EntriesOf<wire::FormItem>(answer)[i];
            batch[i] = {form.id, 0, ReadDeviceText(form.name.Items(), kMaxNameLength), form.stamp};
        }
    }
    return answer.kind == ConnectionAnswerKind::BoxItems || answer.kind == ConnectionAnswerKind::FormItems;
}

struct KeptEntry {
    std::uint32_t code;
    std::uint32_t state;
    std::vector<std::pair<wire::StatusItem, Bytes>> items;
};

Bytes PackEntries(std::span<const KeptEntry> entries) {
    using Entry = PackedStatusQuery::Entry;
    using Item = PackedStatusQuery::Item;
    ByteWriter packed;
    packed.WriteZeros(entries.size() * sizeof(Entry));
    const auto position = [&] { return static_cast<std::uint32_t>(packed.Size()); };

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint32_t start = position();
        std::size_t place = start;
        packed.WriteZeros(RoundUpTo8(entries[i].items.size() * sizeof(Item)));
        for (const auto& [item, data] : entries[i].items) {
            const bool hasData = item.kind == ItemKind::Text || item.kind == ItemKind::List;
            const auto length = static_cast<std::uint16_t>(hasData ? RoundUpTo8(data.size()) : 0);
            packed.Patch(place, Item{item.kind, length, item.tag, hasData ? position() : item.number});
            place += sizeof(Item);
            Bytes padded = data;
            padded.resize(length);
            packed.WriteBytes(padded);
        }
        const auto count = static_cast<std::uint32_t>(entries[i].items.size());
        packed.Patch(i * sizeof(Entry), Entry{entries[i].code, entries[i].state, position() - start, count, start});
    }
    return packed.Take();
}

std::optional<Bytes> ReadDataBlock(KindConnection& connection, std::uint32_t id) {
    constexpr std::size_t kMaxDataSize = 16324;
    constexpr std::size_t kMaxBlockSize = 0x100000;
    Bytes buffer(sizeof(wire::CalibrationHeader) + kMaxDataSize);
    std::uint32_t filled = 0;
    const auto read = [&] {
        return connection.Check(connection.Interface().getDataBlock(connection.Session(), 1, id, 0, buffer.data(),
                                                                    static_cast<DWORD>(buffer.size()), &filled));
    };
    if (!read()) return std::nullopt;
    if (filled > buffer.size() && filled <= kMaxBlockSize) {
        buffer.resize(filled);
        if (!read()) return std::nullopt;
    }

    std::optional<Bytes> data = ParseCalibrationData(buffer);
    if (!data) connection.Fail(QueryError::Failed);
    if (data) data->resize(std::min(data->size(), kMaxDataSize));
    return data;
}

}  // namespace

QueryError RunQueryKind(const QueryKindContext& context, StoredListQuery& query) {
    constexpr std::size_t kOlderAreaSize = 6400;
    constexpr std::size_t kEntries = 100;
    const bool older = query.mode <= 256;
    if (!context.list || (older && (query.listId < 1 || query.listId > 5))) return QueryError::Failed;

    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        const bool idsOnly = !older && (query.flags & StoredListQuery::kWholeEntries) == 0;
        std::array<std::uint32_t, kEntries> ids{};
        query.area.assign(older ? kOlderAreaSize : kEntries * StoredListQuery::kEntrySize, 0);
        const ByteSpan buffer = idsOnly ? WritableBytesOf(ids) : query.area;
        auto size = static_cast<std::uint32_t>(buffer.size());
        const std::int32_t count = context.list(connection.Session(), query.listId, buffer, size, query.flags);
        if (!connection.Check(count)) return;

        for (std::size_t i = 0; idsOnly && i < kEntries; ++i)
            WriteAt(query.area, i * StoredListQuery::kEntrySize, ids[i]);
        query.count = static_cast<std::uint32_t>(count);
        query.size = std::min(size, static_cast<std::uint32_t>(buffer.size()));
    });
}

QueryError RunQueryKind(const QueryKindContext& context, StoredItemQuery& query) {
    constexpr std::size_t kMaxDataSize = 3072;
    constexpr std::uint32_t kShortHeaderSize = 96;
    constexpr std::uint32_t kHeaderSize = 160;
    if (!context.storedItem) return QueryError::Failed;

    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        const std::size_t headerSize = context.extendedItems ? kHeaderSize : kShortHeaderSize;
        Bytes buffer(headerSize + kMaxDataSize);
        if (!connection.Check(context.storedItem(connection.Session(), query.itemId, query.parameter, buffer))) return;

        ByteReader reader(buffer);
        reader.Read(query.number);
        const std::size_t length = std::min<std::size_t>(reader.Read<std::uint32_t>(), kMaxDataSize);
        const auto name = reader.Read<std::array<char, 64>>();
        if (FieldText(name).size() == name.size()) {
            connection.Fail(QueryError::NameTooLong);
            return;
        }
        query.name = FieldText(name);
        if (context.extendedItems) {
            reader.Read(query.secondName);
            reader.Read(query.state);
            reader.Skip(2);
            reader.Read(query.attributes);
        }
        const ByteView data = ByteView(buffer).subspan(headerSize, length);
        query.data.assign(data.begin(), data.end());
        query.totalSize = static_cast<std::uint32_t>(length) + kHeaderSize;
    });
}

QueryError RunQueryKind(const QueryKindContext& context, CounterQuery& query) {
    if (!context.count || !context.counter) return QueryError::Failed;
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        if (connection.Check(context.count(connection.Session(), query.count))) {
            connection.Check(context.counter(connection.Session(), query.counter));
        }
    });
}

QueryError RunQueryKind(const QueryKindContext& context, ValueQuery& query) {
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        connection.Check(connection.Interface().getValue(connection.Session(), query.first, query.second, &query.value,
                                                         &query.area));
    });
}

QueryError RunQueryKind(const QueryKindContext& context, ItemListQuery& query) {
    constexpr std::size_t kBatchSize = 100;
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        const wire::ObjectClass listed = query.forms ? wire::kFormClass : wire::kMailboxClass;
        for (std::uint32_t first = 0; first < query.items.size(); first += kBatchSize) {
            const auto batch = std::span(query.items).subspan(first, std::min(kBatchSize, query.items.size() - first));
            if (!connection.Ask([&](const ConnectionAnswer& answer) { return TakeListItems(answer, batch); },
                                &Interface::list, listed.parameter, query.parameter, listed.id, query.startParameter,
                                first, static_cast<std::uint32_t>(batch.size()))) {
                query.items.clear();
            }
        }
    });
}

QueryError RunQueryKind(const QueryKindContext& context, NameLookupQuery& query) {
    constexpr std::size_t kMaxTextLength = 255;
    const auto take = KindConnection::EachEntry([&](const wire::StatusEntry& answered) {
        for (const wire::StatusItem& item : answered.items.Items()) {
            for (auto& [name, value] : query.entries) {
                if (item.kind == ItemKind::Text && name == TextOf(DataOf(item))) value = item.number;
            }
        }
    });
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        const auto keep = [&](const std::string& text) {
            const std::span terminated(text.c_str(), text.size() + 1);
            return wire::NamedRequest::Text{ItemKind::Text, static_cast<std::uint16_t>(terminated.size()),
                                            connection.Memory().Keep(terminated)};
        };
        for (const auto& [name, value] : query.entries) {
            if (std::max(name.size(), query.group.size()) > kMaxTextLength) {
                connection.Fail(QueryError::NameTooLong);
                return;
            }
            const auto* request =
                connection.Memory().KeepOne(wire::NamedRequest{0, 2, {keep(query.group), keep(name)}});
            if (!connection.Ask(take, &Interface::requestNamed, 0, wire::Operation::NamePairs, 1, request)) return;
        }
    });
}

QueryError RunQueryKind(const QueryKindContext& context, UnitQuery& query) {
    static constexpr std::uint32_t kUnitsCode[] = {0x4000109};
    constexpr std::size_t kMaxUnits = 4;
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        query.units.clear();
        connection.AskStatus(kUnitsCode, [&](const wire::StatusEntry& entry) {
            for (const wire::StatusItem& item : entry.items.Items()) {
                if (item.kind != ItemKind::List || query.units.size() == kMaxUnits) continue;
                auto& unit = query.units.emplace_back();
                std::copy_n(DataOf(item).begin(), std::min(DataOf(item).size(), unit.size()), unit.begin());
            }
        });
    });
}

QueryError RunQueryKind(const QueryKindContext& context, DataBlockQuery& query) {
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        constexpr std::uint32_t kBlockTransfer = 1;
        const std::uint32_t on = 1;
        if (!connection.Check(
                connection.Interface().setOption(connection.Session(), kBlockTransfer, 0, &on, sizeof on))) {
            return;
        }
        for (std::size_t i = 0; i < query.ids.size(); ++i) {
            std::optional<Bytes> block = ReadDataBlock(connection, query.ids[i]);
            if (!block) return;
            query.blocks[i] = std::move(*block);
        }
    });
}

QueryError RunQueryKind(const QueryKindContext& context, PackedStatusQuery& query) {
    constexpr std::size_t kCodesInRequest = 5;
    constexpr std::size_t kMaxItemSize = 0xFFF8;
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        std::vector<KeptEntry> entries;
        const auto keep = [&](const wire::StatusEntry& entry) {
            entries.push_back({entry.code, entry.state});
            for (const wire::StatusItem& item : entry.items.Items()) {
                const ByteView data = DataOf(item).first(std::min(DataOf(item).size(), kMaxItemSize));
                entries.back().items.emplace_back(item, Bytes(data.begin(), data.end()));
            }
        };
        for (std::span<const std::uint32_t> rest = query.codes; !rest.empty();) {
            const std::size_t count = std::min(rest.size(), kCodesInRequest);
            const bool answered = connection.AskStatus(rest.first(count), keep);
            query.lastStatus = connection.LastStatus();
            if (!answered) return;
            rest = rest.subspan(count);
        }
        query.packed = PackEntries(entries);
    });
}

QueryError RunQueryKind(const QueryKindContext& context, ValuePairQuery& query) {
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        connection.Check(connection.Interface().getValuePair(connection.Session(), &query.first, &query.second));
    });
}

QueryError RunQueryKind(const QueryKindContext& context, LogQuery& query) {
    const auto take = [&](const ConnectionAnswer& answer) {
        if (answer.kind != ConnectionAnswerKind::LogEntries) return false;
        const auto entries = EntriesOf<wire::LogEntry>(answer);
        query.entries.assign(entries.begin(), entries.end());
        return true;
    };
    return KindConnection::Run(context, query, [&](KindConnection& connection) {
        connection.Ask(take, &Interface::getLog, query.values[0], query.values[1], query.values[2]);
    });
}

bool IsLocalComputer(const wire::DeviceConnectionParams& parameters) {
    return !IsRemoteDomainName(AnsiToWideACP(parameters.host));
}

}  // namespace vms
