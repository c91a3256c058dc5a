#include "device/query/answers.h"

#include "base/flags.h"

namespace vms {
namespace {

using namespace wire;

/// Each Detach makes a value that was copied byte for byte independent of its original.
class Copier {
public:
    explicit Copier(Memory& memory) : memory_(memory) {}

    template <typename T, typename Count>
    void Detach(const T*& items, Count& count) {
        if (!items) count = 0;
        T* copy = memory_.Keep(std::span(items, count));
        if constexpr (requires { Detach(*copy); }) {
            for (T& item : std::span(copy, count)) Detach(item);
        }
        items = copy;
    }

    template <typename T>
    const void* Copy(const void* value) {
        const T* copy = static_cast<const T*>(value);
        std::size_t one = 1;
        Detach(copy, one);
        return copy;
    }

    template <typename T, typename Count>
    void Detach(List<T, Count>& list) {
        Detach(list.items, list.count);
    }
    void Detach(CountedText& text) { Detach(text.text, text.length); }
    void Detach(ThreeLists& value) {
        for (ByteList& list : value.lists) Detach(list);
    }
    void Detach(DataEntry& entry) { Detach(entry.name); }
    void Detach(SystemEntry& entry) { DetachAll(entry.name, entry.values); }
    void Detach(NamedValue& entry) { DetachAll(entry.name, entry.values); }
    void Detach(Unit& unit) { DetachAll(unit.name, unit.positions); }
    void Detach(SourceUnit& source) { Detach(source.unit); }
    void Detach(OutputUnit& output) { Detach(output.unit); }
    void Detach(OptionUnit& option) { Detach(option.unit); }
    void Detach(FinishingUnit& unit) { DetachAll(unit.name, unit.functions, unit.positions); }
    void Detach(GroupUnit& unit) { DetachAll(unit.name, unit.abilities); }
    void Detach(UnitGroup& group) { Detach(group.units); }
    void Detach(SourceGroup& group) { DetachAll(group.name, group.sources); }
    void Detach(TextRecord& record) { Detach(record.name); }
    void Detach(Blob& blob) { Detach(blob.data); }
    void Detach(CalibrationSummary& summary) {
        for (Blob& text : summary.texts) Detach(text);
    }
    void Detach(IdEntry& entry) { Detach(entry.items); }
    template <typename Value>
    void Detach(MediaElement<Value>& element) {
        Detach(element.text, element.length);
        Detach(element.values);
    }
    template <typename Value>
    void Detach(SourceMediaElement<Value>& element) {
        Detach(element.medium);
    }

private:
    void DetachAll(auto&... members) { (Detach(members), ...); }

    Memory& memory_;
};

using CopyFunction = const void* (Copier::*)(const void*);

template <typename T>
constexpr CopyFunction kAs = &Copier::Copy<T>;

/// The kinds of answer that carry an attribute.
enum class In : std::uint8_t { Objects = 0x1, List = 0x2, Table = 0x4 };
constexpr Flags<In> kAlsoInLists = {In::Objects, In::List};
constexpr Flags<In> kAlsoInTables = {In::Objects, In::Table};

struct ValueShape {
    Attribute attribute;
    CopyFunction copy;
    Flags<In> answers = In::Objects;
};

using enum Attribute;

constexpr ValueShape kValueShapes[] = {
    {SecurityFunctions, kAs<ByteList>},
    {Resolutions, kAs<List<ResolutionValue>>},
    {Authentication, kAs<std::uint8_t>, kAlsoInLists},
    {Kind, kAs<std::uint8_t>, kAlsoInTables},
    {Format, kAs<std::uint8_t>, kAlsoInTables},
    {Modified, kAs<DateTime>, kAlsoInTables},
    {StorageStates, kAs<List<BytePair>>, kAlsoInLists},
    {CarriedSystemWords, kAs<List<BytePair>>, kAlsoInLists},
    {Attribute::ProfileFlags, kAs<wire::ProfileFlags>, kAlsoInTables},
    {DataEntries, kAs<List<DataEntry, std::uint16_t>>, kAlsoInLists},
    {ProductName, kAs<CountedText>, kAlsoInLists},
    {CarriedSystemEntries, kAs<List<SystemEntry>>},
    {Version, kAs<VersionValue>, kAlsoInLists},
    {CarriedServiceWords, kAs<List<BytePair>>, kAlsoInLists},
    {DuplexModes, kAs<List<BytePair>>, kAlsoInLists},
    {NamedValues, kAs<List<NamedValue>>, kAlsoInLists},
    {CarriedUnit, kAs<Unit>, kAlsoInLists},
    {SourceUnits, kAs<List<SourceUnit>>, kAlsoInLists},
    {CarriedUnitStates, kAs<List<UnitState>>, kAlsoInLists},
    {Attribute::SourceStatus, kAs<List<wire::SourceStatus>>, kAlsoInLists},
    {OutputUnits, kAs<List<OutputUnit>>, kAlsoInLists},
    {FinishingFunctions, kAs<List<FinishingFunction>>},
    {FinishingUnits, kAs<List<FinishingUnit>>, kAlsoInLists},
    {JobCapabilities, kAs<ThreeLists>},
    {InstalledOptions, kAs<List<OptionUnit>>},
    {SourceGroups, kAs<List<SourceGroup>>},
    {UnitGroups, kAs<List<UnitGroup>>},
    {SecureWatermark, kAs<std::uint8_t>},
    {PunchDie, kAs<TextRecord>},
    {Identity, kAs<IdentityValue>},
    {ColorPriority, kAs<std::uint8_t>},
    {JobKind, kAs<std::uint8_t>},
    {JobState, kAs<std::uint8_t>},
    {JobReasons, kAs<List<BytePair>>},
    {BoxName, kAs<CountedText>, kAlsoInTables},
    {BoxNumber, kAs<std::uint16_t>},
    {BoxPurpose, kAs<std::uint8_t>},
    {HalftoneType, kAs<std::uint8_t>},
    {OutputDepth, kAs<std::uint8_t>},
    {TargetMedium, kAs<std::uint8_t>},
    {CalibrationTexts, kAs<List<Blob>>},
    {CalibrationValues, kAs<List<Blob>>},
    {Attribute::CalibrationResolution, kAs<wire::CalibrationResolution>},
    {DensityCharacteristic, kAs<std::uint8_t>},
    {InputDepth, kAs<std::uint8_t>},
    {HalftoneOutputDepth, kAs<std::uint8_t>},
    {FormName, kAs<CountedText>, kAlsoInTables},
    {FormTime, kAs<DateTime>, kAlsoInTables},
    {ProfileName, kAs<CountedText>, kAlsoInTables},
    {ProfileColorSpace, kAs<std::uint8_t>, kAlsoInTables},
    {ProfileClass, kAs<std::uint8_t>, kAlsoInTables},

    // Tables hold these three numbers in four bytes.
    {JobKind, kAs<std::uint32_t>, In::Table},
    {JobState, kAs<std::uint32_t>, In::Table},
    {BoxNumber, kAs<std::uint32_t>, In::Table},
    {Attribute::CalibrationSummary, kAs<wire::CalibrationSummary>, In::Table},
};

const void* CopyValue(Memory& memory, const AttributeEntry& entry, In answer) {
    // Only the answers about objects have a status.
    if (answer == In::Objects && entry.status != 0) return nullptr;
    for (const ValueShape& shape : kValueShapes) {
        if (shape.attribute == entry.id && shape.answers.Has(answer)) return (Copier(memory).*shape.copy)(entry.value);
    }
    return nullptr;
}

const AttributeEntry* CopyEntries(Memory& memory, std::span<const AttributeEntry> entries, In answer) {
    AttributeEntry* copy = memory.Keep(entries);
    for (AttributeEntry& entry : std::span(copy, entries.size())) {
        entry.value = CopyValue(memory, entry, answer);
        if (answer == In::List) entry.status = 0;
    }
    return copy;
}

CopyFunction ElementCopier(ListType type) {
    switch (type) {
        case ListType::IdEntries: return kAs<IdEntry>;
        case ListType::MediaFormA: return kAs<MediaElement<std::uint8_t>>;
        case ListType::MediaFormB: return kAs<MediaElement<std::uint16_t>>;
        case ListType::SourceMediaFormA: return kAs<SourceMediaElement<std::uint8_t>>;
        case ListType::SourceMediaFormB: return kAs<SourceMediaElement<std::uint16_t>>;
    }
    return nullptr;
}

template <typename Shape>
Answer<Shape> CopyNumbers(const Shape& answer) {
    Answer<Shape> copy{{.resumeMark = answer.resumeMark, .count = answer.count, .items = answer.items}};
    Copier(copy.memory).Detach(copy.items, copy.count);
    return copy;
}

}  // namespace

Answer<AnswerList> CopyAnswer(const AnswerList& answer) {
    Answer<AnswerList> copy{};
    const auto originals = answer.objects.Items();
    ObjectAnswer* objects = copy.memory.Keep(originals);
    for (ObjectAnswer& object : std::span(objects, originals.size())) {
        object.entries = CopyEntries(copy.memory, object.Items(), In::Objects);
    }
    copy.objects = {answer.objects.count, objects};
    return copy;
}

Answer<AttributeList> CopyAnswer(const AttributeList& answer) {
    Answer<AttributeList> copy{};
    copy.entries = {answer.entries.count, CopyEntries(copy.memory, answer.entries.Items(), In::List)};
    return copy;
}

Answer<AttributeTable> CopyAnswer(const AttributeTable& answer) {
    Answer<AttributeTable> copy{{.rowCount = answer.rowCount, .columnCount = answer.columnCount}};
    const auto originals = ItemsOf(answer.rows, answer.rowCount);
    TableRow* rows = copy.memory.Keep(originals);
    for (TableRow& row : std::span(rows, originals.size())) {
        row.cells = CopyEntries(copy.memory, ItemsOf(row.cells, answer.columnCount), In::Table);
    }
    copy.rows = rows;
    return copy;
}

Answer<TypedList> CopyAnswer(const TypedList& answer) {
    Answer<TypedList> copy{{.resumeMark = answer.resumeMark, .type = answer.type, .count = answer.count}};
    const CopyFunction copyElement = ElementCopier(answer.type);
    if (!copyElement) return copy;

    const auto originals = ItemsOf(answer.items, answer.count);
    const void** elements = copy.memory.Keep(originals);
    for (const void*& element : std::span(elements, originals.size())) {
        element = (Copier(copy.memory).*copyElement)(element);
    }
    copy.items = elements;
    return copy;
}

Answer<Packet> CopyAnswer(const Packet& answer) {
    Answer<Packet> copy{{answer.object, answer.operation, answer.data, answer.length}};
    Copier(copy.memory).Detach(copy.data, copy.length);
    return copy;
}

Answer<IdList> CopyAnswer(const IdList& answer) {
    return CopyNumbers(answer);
}

Answer<CountList> CopyAnswer(const CountList& answer) {
    return CopyNumbers(answer);
}

Answer<ObjectIds> CopyAnswer(const ObjectIds& answer) {
    return CopyNumbers(answer);
}

Answer<Value> CopyAnswer(const Value& answer) {
    return {answer};
}

}  // namespace vms
