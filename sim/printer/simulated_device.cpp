#include "sim/printer/simulated_device.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "device/query/packets.h"
#include "device/query/query_status.h"

namespace vms::sim {
namespace {

using namespace wire;

struct ClassLines {
    ObjectClass objectClass;
    std::string_view keyword;
};

// An object's id is its class's with the place of its line below it.
constexpr ClassLines kClasses[] = {
    {kMailboxClass, "mailbox"}, {kFormClass, "form"}, {kProfileClass, "profile"}, {kCalibrationClass, "calibration"}};

constexpr std::uint16_t kShownName = 3;

std::uint8_t Byte(const EquipmentLine& line, std::string_view key, std::uint32_t fallback = 0) {
    return static_cast<std::uint8_t>(line.Number(key, fallback));
}

std::uint16_t Word(const EquipmentLine& line, std::string_view key, std::uint32_t fallback = 0) {
    return static_cast<std::uint16_t>(line.Number(key, fallback));
}

DateTime TimeOf(const EquipmentLine& line) {
    auto date = line.List("date");
    auto time = line.List("time");
    date.resize(3);
    time.resize(2);
    return {date[0] << 20 | date[1] << 16 | date[2] << 11, 0, static_cast<std::uint8_t>(time[1]),
            static_cast<std::uint8_t>(time[0])};
}

std::string_view WithoutZeros(std::string_view id) {
    return id.substr(std::min(id.find_first_not_of('0'), id.size()));
}

std::uint32_t DepartmentNumber(const EquipmentLine& line) {
    return line.Number("number", std::strtoul(line.name.c_str(), nullptr, 10));
}

std::string ReadName(ByteReader& reader) {
    const ByteView name = reader.ReadBytes(reader.Read<std::uint8_t>());
    return {name.begin(), name.end()};
}

void WriteName(ByteWriter& writer, const std::string& name) {
    writer.WriteZeros(2);
    writer.Write(static_cast<std::uint8_t>(name.size()));
    writer.WriteBytes(BytesOfElements(name));
}

}  // namespace

SimulatedDevice::SimulatedDevice(Equipment equipment) : equipment_(std::move(equipment)) {
    if (const std::uint32_t seed = Setting("fault").Number("garble")) {
        garbling_ = true;
        garbler_.seed(seed);
    }
}

const EquipmentLine& SimulatedDevice::Setting(std::string_view keyword) const {
    const auto line = std::ranges::find(equipment_, keyword, &EquipmentLine::keyword);
    return line == equipment_.end() ? missing_ : *line;
}

bool SimulatedDevice::Garbles(unsigned oneIn) {
    return garbling_ && garbler_() % oneIn == 0;
}

EquipmentLine SimulatedDevice::Garbled(EquipmentLine line) {
    if (Garbles(6)) line.name.resize(garbler_() % 256, static_cast<char>(garbler_()));
    for (auto& [key, values] : line.values) {
        if (Garbles(4)) values.assign(garbler_() % 8, garbler_() >> garbler_() % 32);
    }
    return line;
}

Equipment SimulatedDevice::Lines(std::string_view keyword) {
    Equipment lines;
    for (const EquipmentLine& line : equipment_) {
        if (line.keyword == keyword && !Garbles(10)) lines.insert(lines.end(), Garbles(40) ? 20 : 1, Garbled(line));
    }
    return lines;
}

template <typename Count, typename T>
List<T, Count> SimulatedDevice::List(const std::vector<T>& items) {
    return {static_cast<Count>(items.size()), Garbles(30) ? nullptr : memory_.Keep<T>(items)};
}

template <typename Count, typename Make>
auto SimulatedDevice::ListOf(std::string_view keyword, Make make) {
    std::vector<std::invoke_result_t<Make, const EquipmentLine&>> items;
    for (const EquipmentLine& line : Lines(keyword)) items.push_back(make(line));
    return List<Count>(items);
}

template <typename T>
List<T> SimulatedDevice::Values(const EquipmentLine& line, std::string_view key) {
    std::vector<T> items;
    for (const std::uint32_t value : line.List(key)) items.push_back(static_cast<T>(value));
    return List(items);
}

template <typename T>
const void* SimulatedDevice::Keep(const T& value) {
    return memory_.KeepOne(value);
}

template <typename T>
Reply SimulatedDevice::Finish(const T& answer, std::int32_t status) {
    return {status, Keep(answer), std::exchange(memory_, {})};
}

template <typename Shape, typename T>
Reply SimulatedDevice::FinishPart(Shape part, std::vector<T> all, std::uint16_t first) {
    all.erase(all.begin(), all.begin() + std::min<std::ptrdiff_t>(first, std::ssize(all)));
    const std::size_t count = std::min<std::size_t>(all.size(), Setting("parts").Number("size", 3));
    part.resumeMark = static_cast<std::uint16_t>(first + count);
    part.count = static_cast<std::uint16_t>(count);
    part.items = List(all).items;
    return Finish(part, count < all.size() || Setting("fault").Number("endless") ? kMoreParts : kComplete);
}

CountedText SimulatedDevice::Text(const std::string& text) {
    const auto [length, characters] = List(std::vector<char>(text.begin(), text.end()));
    return {text.empty() ? std::uint16_t{0} : kShownName, length, characters};
}

Unit SimulatedDevice::UnitOf(const EquipmentLine& line) {
    return {Byte(line, "number"), Text(line.name), SourceType{Byte(line, "type")}, Values<Position>(line, "at")};
}

const void* SimulatedDevice::DeviceValue(Attribute attribute) {
    const EquipmentLine& has = Setting("has");
    const auto present = [&](std::string_view what) { return has.Number(what) ? kPresent : std::uint8_t{0}; };
    const auto byte = [&](std::string_view what, std::uint8_t value) {
        return Keep<std::uint8_t>(present(what) * value);
    };
    switch (attribute) {
        case Attribute::ProductName: return Keep(Text(Setting("product").name));
        case Attribute::Version: return Keep(VersionValue{.functionVersion = Word(Setting("version"), "function")});
        case Attribute::Identity: return Keep(IdentityValue{Setting("identity").Number("id"), {1, -2, 3}});
        case Attribute::DuplexModes: return Keep(List<std::uint8_t, BytePair>({{kDuplexLongEdge, present("duplex")}}));
        case Attribute::StorageStates: return Keep(List<std::uint8_t, BytePair>({{kMailboxStorage, present("disk")}}));
        case Attribute::Resolutions:
            return Keep(
                List<std::uint8_t, ResolutionValue>({{0, 600, 600, kPresent}, {0, 1200, 1200, present("1200dpi")}}));
        case Attribute::Authentication:
            return Keep(Lines("department").empty() ? std::uint8_t{0} : kDepartmentAuthentication);
        case Attribute::ColorPriority: return byte("black_and_white_priority", kBlackAndWhitePriority);
        case Attribute::SecurityFunctions: return Keep(List(Bytes(present("secured_print"), kSecuredPrintFunction)));
        case Attribute::SecureWatermark:
            return Keep(present("secure_watermark") ? WatermarkState::On : WatermarkState::Off);
        case Attribute::PunchDie: return Keep(TextRecord{.name = Text(Setting("die").name)});
        case Attribute::JobCapabilities:
            return Keep(ThreeLists{{Values<std::uint8_t>(Setting("capabilities"), "first"),
                                    Values<std::uint8_t>(Setting("capabilities"), "second")}});
        case Attribute::DataEntries: {
            std::vector<wire::DataEntry> entries;
            if (present("disk")) entries.push_back({DataKind::Disk, Text("Hard Disk"), {}, kDataEntryReady});
            if (present("department_names")) entries.push_back({DataKind::DepartmentNames, Text("Departments")});
            return Keep(List<std::uint16_t>(entries));
        }
        case Attribute::SourceUnits:
            return Keep(
                ListOf("source", [&](const auto& line) { return SourceUnit{UnitOf(line), 0, line.Number("holds")}; }));
        case Attribute::SourceStatus:
            return Keep(ListOf("source", [](const EquipmentLine& line) {
                return SourceStatus{.media = Byte(line, "media"),
                                    .paper = Word(line, "paper"),
                                    .feed = Byte(line, "short_edge"),
                                    .level = Byte(line, "level")};
            }));
        case Attribute::InstalledOptions:
            return Keep(ListOf("option", [&](const auto& line) { return OptionUnit{UnitOf(line)}; }));
        case Attribute::OutputUnits:
            return Keep(ListOf("output", [&](const auto& line) { return OutputUnit{UnitOf(line)}; }));
        case Attribute::UnitGroups: {
            const auto units = ListOf("unit", [&](const EquipmentLine& line) {
                std::vector<UnitAbility> abilities;
                for (const std::uint32_t function : line.List("can"))
                    abilities.push_back({static_cast<UnitFunction>(function)});
                return GroupUnit{UnitKind{Byte(line, "kind")}, Text(line.name), List(abilities)};
            });
            return Keep(List<std::uint8_t, UnitGroup>({{0, units}}));
        }
        default: return nullptr;
    }
}

const void* SimulatedDevice::ObjectValue(const EquipmentLine& line, Attribute attribute) {
    switch (attribute) {
        case Attribute::BoxName:
        case Attribute::FormName:
        case Attribute::ProfileName: return Keep(Text(line.name));
        case Attribute::FormTime:
        case Attribute::Modified: return Keep(TimeOf(line));
        case Attribute::BoxNumber: return Keep(line.Number("number"));
        case Attribute::BoxPurpose: return Keep<std::uint8_t>(line.Number("proof") ? kProofPrintBox : 0);
        case Attribute::Kind: return Keep(Byte(line, "kind", kAdded));
        case Attribute::Format: return Keep(kIccFormat);
        case Attribute::ProfileFlags: return Keep(ProfileFlags{{line.Number("flags")}});
        case Attribute::ProfileClass: return Keep(Byte(line, "class"));
        case Attribute::ProfileColorSpace: return Keep(Byte(line, "space"));
        case Attribute::HalftoneType: return Keep(Byte(line, "halftone"));
        case Attribute::DensityCharacteristic: return Keep(Byte(line, "density"));
        case Attribute::CalibrationResolution:
            return Keep(CalibrationResolution{8, Word(line, "dpi"), Word(line, "dpi")});
        case Attribute::InputDepth:
        case Attribute::OutputDepth: return Keep(Byte(line, "depth", 8));
        default: return nullptr;
    }
}

std::vector<ObjectId> SimulatedDevice::ObjectsOf(std::uint16_t objectClass) {
    std::vector<ObjectId> ids;
    for (const ClassLines& lines : kClasses) {
        if (lines.objectClass.id != objectClass) continue;
        for (const EquipmentLine& line : Lines(lines.keyword)) {
            ids.push_back(line.Number("id", static_cast<ObjectId>(objectClass << 16 | ids.size())));
        }
    }
    return ids;
}

std::optional<EquipmentLine> SimulatedDevice::FindObject(ObjectId id) {
    for (const auto& [objectClass, keyword] : kClasses) {
        ObjectId next = objectClass.id << 16;
        for (const EquipmentLine& line : equipment_) {
            if (line.keyword == keyword && line.Number("id", next++) == id) return Garbled(line);
        }
    }
    return std::nullopt;
}

List<AttributeEntry, std::uint16_t> SimulatedDevice::Entries(ObjectId id, std::span<const Attribute> wanted) {
    const std::optional<EquipmentLine> line = FindObject(id);
    std::vector<AttributeEntry> entries;
    for (const Attribute attribute : wanted) {
        const void* value = line ? ObjectValue(*line, attribute) : DeviceValue(attribute);
        entries.push_back({attribute, !value || Garbles(30), Garbles(30) ? nullptr : value});
    }
    return List<std::uint16_t>(entries);
}

Reply SimulatedDevice::Answer(const ObjectAttributesRequest& request) {
    std::vector<ObjectAnswer> objects;
    for (const ObjectId id : request.objects.Items()) {
        const auto [count, entries] = Entries(id, request.attributes.Items());
        objects.push_back({id, count, entries});
    }
    return Finish(AnswerList{List<std::uint16_t>(objects)});
}

Reply SimulatedDevice::Answer(const AttributesRequest& request) {
    return Finish(AttributeList{.entries = Entries(request.object, {request.attributes, request.attributeCount})});
}

Reply SimulatedDevice::Answer(const AttributeTableRequest& request) {
    std::vector<TableRow> rows;
    for (const ObjectId id : request.objects.Items())
        rows.push_back({id, Entries(id, request.attributes.Items()).items});
    return Finish(AttributeTable{request.objects.count, request.attributes.count, List(rows).items});
}

Reply SimulatedDevice::Answer(const ObjectIdsRequest& request) {
    return FinishPart(ObjectIds{}, ObjectsOf(request.objectClass), request.resumeMark);
}

Reply SimulatedDevice::Answer(const IdListRequest& request) {
    return FinishPart(IdList{}, ObjectsOf(request.second), request.resumeMark);
}

Reply SimulatedDevice::Answer(const CountsRequest& request) {
    const auto count = static_cast<std::uint32_t>(ObjectsOf(request.code).size());
    return Finish(CountList{.count = 1, .items = memory_.KeepOne(count)});
}

template <typename Value>
std::vector<const void*> SimulatedDevice::MediaElements(bool ofSources) {
    std::vector<const void*> elements;
    for (const EquipmentLine& line : Lines(ofSources ? "source" : "medium")) {
        std::vector<Value> values;
        for (const std::uint16_t word :
             {Word(line, "weight"), Word(line, "surface", 1), Word(line, "form", 1), Word(line, "colour", 1)}) {
            if (sizeof(Value) == 1) values.push_back(word >> 8);
            values.push_back(static_cast<Value>(word));
        }
        const auto brand = line.List("brand");
        const CountedText name = Text(line.name);
        const MediaElement<Value> element{
            .brandId = Word(line, "brand"),
            .media = brand.empty() ? Word(line, "media") : static_cast<std::uint16_t>(brand.back()),
            .length = name.length,
            .text = name.text,
            .values = List(values)};
        elements.push_back(ofSources ? Keep(SourceMediaElement<Value>{Byte(line, "number"), element}) : Keep(element));
    }
    return elements;
}

Reply SimulatedDevice::Answer(const TypedListsRequest& request) {
    const auto type = static_cast<ListType>(request.type);
    std::vector<const void*> elements;
    if (type == ListType::MediaFormA || type == ListType::SourceMediaFormA) {
        elements = MediaElements<std::uint8_t>(type == ListType::SourceMediaFormA);
    } else if (type == ListType::MediaFormB || type == ListType::SourceMediaFormB) {
        elements = MediaElements<std::uint16_t>(type == ListType::SourceMediaFormB);
    }
    return FinishPart(TypedList{.type = type}, elements, request.resumeMark);
}

Reply SimulatedDevice::Answer(const ValueRequest& request) {
    const bool accepted = std::ranges::any_of(Lines("department"), [&](const EquipmentLine& line) {
        return DepartmentNumber(line) == request.first && line.Number("pin") == request.second;
    });
    return Finish(Value{request.first, 0, static_cast<std::int8_t>(accepted ? kDepartmentAccepted : 0)});
}

Reply SimulatedDevice::Answer(const Packet& request) {
    ByteReader reader({request.data, request.length});
    ByteWriter writer;
    if (request.operation == Operation::SourceName) {
        reader.Skip(2);
        const std::string key = ReadName(reader);
        const auto index =
            static_cast<std::uint32_t>(std::ranges::find(kSourceNameKeys, key, &SourceNameKey::key) - kSourceNameKeys);
        for (const EquipmentLine& line : Lines("paper_name")) {
            if (line.Number("source") != index) continue;
            WriteName(writer, key);
            WriteName(writer, line.name);
        }
    } else if (request.operation == Operation::DepartmentByName) {
        reader.Skip(10);
        const std::string name = ReadName(reader);
        for (const EquipmentLine& line : Lines("department")) {
            if (name.size() != kDepartmentNameLength || WithoutZeros(line.name) != WithoutZeros(name)) continue;
            writer.Write(__builtin_bswap32(DepartmentNumber(line)));
            writer.WriteZeros(6);
        }
        if (writer.Size() == 0) return {static_cast<std::int32_t>(DeviceCode::UnknownDepartment)};
    }
    if (writer.Size() == 0) return {kDeclinedUnknown};

    Bytes data = writer.Take();
    if (Garbles(3)) data[garbler_() % data.size()] = static_cast<std::uint8_t>(garbler_());
    if (Garbles(6)) data.resize(garbler_() % data.size());
    const auto [length, bytes] = List<std::uint16_t>(data);
    return Finish(Packet{request.object, request.operation, bytes, length});
}

bool SimulatedDevice::ReadCalibration(ObjectId id, ByteSpan buffer) {
    const std::optional<EquipmentLine> line = FindObject(id);
    if (!line) return false;
    // A rising curve for each of the four toners.
    std::array<std::uint16_t, 4 * 256> table;
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint16_t>(i % 256 * 257);
    const CalibrationHeader header{{}, id, 1, line->Number("size", sizeof table), sizeof header};
    return WriteAt(buffer, 0, header) && WriteAt(buffer, sizeof header, table);
}

}  // namespace vms::sim

// The driver loads the printer's libraries for each question and lets them go after it. A module that links the thread
// library statically takes a thread-local slot at its first load that its unloading does not give back, so these
// stand-ins would use up the process's slots in a long run. Once loaded, they stay.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    HMODULE self = nullptr;
    if (reason == DLL_PROCESS_ATTACH) {
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                           reinterpret_cast<LPCWSTR>(&DllMain), &self);
    }
    return TRUE;
}
