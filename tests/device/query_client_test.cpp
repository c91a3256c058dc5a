#include "base/byte_writer.h"
#include "base/path.h"
#include "device/configuration/calibration.h"
#include "device/configuration/configuration_request.h"
#include "device/configuration/installed_options.h"
#include "device/configuration/paper_sources.h"
#include "device/configuration/source_media.h"
#include "device/open_sheet.h"
#include "device/query/printer_port.h"
#include "psmodel/features/model_features.h"
#include "support/mutator.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using wire::Attribute;

wire::Packet ReplyTo(const PacketRequest& request, const Bytes& data) {
    return {request.object, request.operation, data.data(), static_cast<uint16_t>(data.size())};
}

Bytes Join(std::initializer_list<std::string> parts) {
    Bytes bytes;
    for (const std::string& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

std::string Counted(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

std::string ItemElement(char error, char type, const std::string& value) {
    return std::string(15, 0) + error + std::string(3, 0) + type + std::string(3, 0) + Counted(value);
}

TEST(QueryLibrary, TakesTheFirstFileThereIsAndPutsTheDirectoryBack) {
    const TestPrinter printer;
    const auto before = std::filesystem::current_path();
    QueryLibrary library;
    EXPECT_EQ(library.Load({L"none.dll"}, printer.Name()), QueryError::LibraryMissing);
    EXPECT_EQ(library.Load({L"none.dll"}, printer.Name(), LibraryPlace::SystemDirectory),
              QueryError::SystemLibraryMissing);
    EXPECT_EQ(library.Load({L"VmxHEXO2.dll"}, L"No such printer"), QueryError::NoDriverDirectory);
    EXPECT_EQ(std::filesystem::current_path(), before);

    ASSERT_EQ(library.Load({L"none.dll", L"VmxHEXO2.dll"}, printer.Name()), QueryError::None);
    EXPECT_EQ(library.Load({L"DAVI0RAD.DLL"}, printer.Name()), QueryError::Failed);
    EXPECT_TRUE(library.GetProc<wire::GetInterface>("HEXO_GetInterface"));
    EXPECT_TRUE(std::filesystem::exists("VmxHEXO2.dll") && std::filesystem::current_path() != before);
    library.Unload();
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(QueryLibrary, ReadsAnInformationTextInTwoCalls) {
    static int open = 0;
    wire::SecondInfoInterface library{
        .openInfo = [](const char* name,
                       void** handle) { return *handle = name[0] == 'V' ? &open : nullptr, ++open, 0; },
        .closeInfo = [](void*) { return --open; },
        .getInfo =
            [](void* handle, uint32_t, void* buffer, uint32_t size, uint32_t* length) {
                *length = 4;
                if (!handle || size < 8)
                    return static_cast<int32_t>(handle ? DeviceCode::BufferTooSmall : DeviceCode::NotSupported);
                return std::memcpy(buffer, L"1.2", 8), 0;
            }};
    EXPECT_EQ(QueryInfoString(library, L"Version").value, L"1.2");
    EXPECT_EQ(QueryInfoString(library, L"Other").status.status, QueryError::NotSupported);
    EXPECT_EQ(open, 0);
}

TEST(DeviceAddress, HasTheIpAddressOnlyWhenTheMonitorTellsIt) {
    const TestPrinter printer;
    const auto address = [&](ModelNumber model, const wchar_t* portName, bool refuses) {
        const SimulatedPort port(portName, refuses);
        return GetDeviceAddress(model, printer.Handle(), L"P").value().text;
    };
    EXPECT_EQ(address(1014, L"VMMFNP_A", false), "P!!!192.0.2.7");
    EXPECT_EQ(address(1014, L"VMMFNP_A", true), "P");
    EXPECT_EQ(address(1014, L"IP_A", false), "P");
    EXPECT_EQ(address(1017, L"VMMFNP_A", false), "P");

    // What the monitor answers is the address, whatever its own status word says.
    const SimulatedPort port(L"VMMFNP_A");
    const ImportHook monitor(
        nullptr, "XcvDataW", +[](HANDLE, const wchar_t*, BYTE*, DWORD, BYTE* output, DWORD, DWORD*, DWORD* status) {
            constexpr BYTE kAddress[] = {198, 51, 100, 4};
            std::ranges::copy(kAddress, output);
            *status = ERROR_NOT_SUPPORTED;
            return TRUE;
        });
    EXPECT_EQ(GetDeviceAddress(1014, printer.Handle(), L"P").value().text, "P!!!198.51.100.4");
}

TEST(DeviceAddress, TheServerNameLosesItsLeadingBackslashes) {
    const TestPrinter printer;
    EXPECT_EQ(GetPrinterServerName(printer.Handle()), std::nullopt) << "a printer of this computer has none";

    static decltype(&GetPrinterW) original = nullptr;
    const ImportHook hook(
        nullptr, "GetPrinterW", +[](HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
            static wchar_t server[] = L"\\\\spooler";
            if (!original(printer, level, buffer, size, needed)) return FALSE;
            if (level == 2) reinterpret_cast<PRINTER_INFO_2W*>(buffer)->pServerName = server;
            return TRUE;
        });
    original = hook.Original<decltype(GetPrinterW)>();
    EXPECT_EQ(GetPrinterServerName(printer.Handle()), "spooler");
    EXPECT_EQ(IsUsbPortName(L"usb001") && IsUsbPortName(L"USB001") && IsUsbPortName(L"uSb001"), true);
    EXPECT_FALSE(IsUsbPortName(L"US") || IsUsbPortName(L"") || IsUsbPortName(L"LPT1:"));
}

TEST(DeviceQueryClient, CollectsPartsButOnlyWhatItCounted) {
    TestPrinter printer;
    std::string boxes;
    for (int number = 0; number < 200; ++number) boxes += "\nmailbox number=" + std::to_string(number);
    for (const auto& [size, listed] : {std::pair{"100", 200U}, {"200", 128U}}) {
        Equip(printer, "parts size=" + (size + boxes));
        DeviceQueryClient client;
        ASSERT_TRUE(client.Open(TargetOf(printer, 1017)).Ok());
        const auto [status, ids] = client.ListObjects(wire::kMailboxClass);
        EXPECT_TRUE(status.Ok());
        EXPECT_EQ(ids.size(), listed);
        EXPECT_EQ(client.RequestIdList(0, wire::kMailboxClass.id).value.size(), 200U);
        EXPECT_THAT(client.RequestCounts(wire::kMailboxClass.id).value, ElementsAre(200));

        DeviceInfoRecord record;
        ListRows(client, wire::kMailboxClass, record.mailboxes);
        StoreAttributeTables(record, client.RequestAttributeTables({ids, {Attribute::BoxNumber}}).value);
        EXPECT_EQ(record.mailboxes[103].number, 103U);
        EXPECT_EQ(record.mailboxes[104].number, 0U);
    }
}

TEST(DeviceQueryClient, SmallQueriesAndTheirStatus) {
    TestPrinter printer;
    Equip(printer, "fault request=5 status=0xC0520010");
    DeviceQueryClient client;
    EXPECT_EQ(client.QueryPairFlag().status.status, QueryError::NotRun);
    ASSERT_TRUE(client.Open(TargetOf(printer, 1017)).Ok());
    EXPECT_EQ(client.QueryProductName(AttributeRoute::Direct).value, "Vemra Colour");
    EXPECT_TRUE(client.QueryPairFlag(AttributeRoute::Direct).value);
    EXPECT_THAT(client.QueryByteLists().value[1], ElementsAre(1, 2, 3));
    EXPECT_TRUE(client.ListObjects(wire::kJobClass).status.Ok());
    EXPECT_EQ(client.QueryDeviceValueByName("sixteen letters.").status.status, QueryError::NotRun);
    EXPECT_EQ(client.RequestValue(1, 2).status,
              DeviceQueryStatus{.value = static_cast<int32_t>(DeviceCode::ServiceFailed)});
}

TEST(DeviceQueryClient, SurvivesMutatedAnswers) {
    TestPrinter printer(SamplePrinter::Production);
    // The simulated printer damages its answers from this seed; 0 would turn that off.
    const std::string garble = "fault garble=" + std::to_string(MutationSeed(7) | 1);
    Equip(printer, garble + "\nprofile \"P\" class=source\npaper_name \"N\" source=1\nparts size=20");
    DeviceQueryClient client;
    ASSERT_TRUE(client.Open(TargetOf(printer, 1001)).Ok());

    const ModelNumber models[] = {1001, 1006, 1017, 1036, 1057, 5001};
    const auto answers = static_cast<size_t>(Mutations(10'000));
    size_t answered = 0;
    for (size_t round = 0; answered < answers; ++round) {
        const ModelNumber model = models[round % std::size(models)];
        const ModelFacts facts{model, SampleDescription(),
                               [=](Feature feature) { return HasFamilyFeature(model, feature); }};
        // Every attribute is damaged on its own, and so counts as an answer.
        DeviceInfoRecord record;
        std::vector<AttributeRequest> requests(1, {{wire::kEngineObject}});
        for (const AttributePair& pair : BuildConfigurationRequest(facts).pairs)
            requests[0].attributes.push_back(pair.attribute);
        StoreAttributeAnswers(record, client.RequestAttributes(requests).value);
        ReadObjectList(client, record, record.mailboxes, wire::kMailboxClass,
                       {Attribute::BoxName, Attribute::BoxNumber}, 30);
        if (const auto reply = client.RequestDeviceData(BuildSourceNamePacket("CASSETTE1-NAME")).value) {
            DecodeSourceName(*reply, record.sourceNames);
        }
        client.QueryDeviceValueByName("00001000");
        TypedListRecord lists;
        StoreTypedLists(
            lists,
            client.RequestTypedLists(0, round % 2 ? wire::ListType::SourceMediaFormA : wire::ListType::SourceMediaFormB)
                .value);
        answered += requests[0].attributes.size() + 4;

        PsOptionBlock options;
        ApplyInstalledEquipment(facts, record, options);
        ApplyPaperSources(facts, record, options);
        ApplyPaperSourceUnits(record, options);
        ApplySourceMedia(facts, round % 2 ? lists.sourcesFormA : lists.sourcesFormB, options);
        if (round % 50 == 0) Mailboxes(printer.Handle()).ApplyBoxNames(record.mailboxes);
        ASSERT_LE(record.sourceUnits.size(), 16U);
    }
}

TEST(Answers, CopiesOwnAllTheirLevelsAndTheRecordCutsThem) {
    Answers<wire::AnswerList> copies;
    {
        std::string name(200, 'n');
        std::vector<wire::UnitAbility> abilities(6, {wire::UnitFunction::Staple, 7});
        std::vector<wire::GroupUnit> units(12, {wire::UnitKind::Folder, {0, 200, name.data()}, {6, abilities.data()}});
        std::vector<wire::UnitGroup> groups(8, {1, {12, units.data()}});
        const wire::List<wire::UnitGroup> list{8, groups.data()};
        const uint8_t nine[9] = {1};
        const wire::ThreeLists lists{{{1, nine}, {9, nine}}};
        const wire::List<wire::SourceUnit> countedButMissing{5, nullptr};
        const wire::AttributeEntry entries[] = {{Attribute::UnitGroups, 0, &list},
                                                {Attribute::JobCapabilities, 0, &lists},
                                                {Attribute::SourceUnits, 0, &countedButMissing},
                                                {Attribute::Authentication, 1, nine},
                                                {Attribute::BoxPurpose, 0, nine},
                                                {Attribute{9999}, 0, nine}};
        const wire::ObjectAnswer object{5, 6, entries};
        copies.push_back(CopyAnswer(wire::AnswerList{{1, &object}}));
        std::ranges::fill(name, 'x');
        std::ranges::fill(abilities, wire::UnitAbility{});
        std::ranges::fill(units, wire::GroupUnit{});
        std::ranges::fill(groups, wire::UnitGroup{});
    }
    DeviceInfoRecord record{.mailboxes = {{4}, {5}}};
    StoreAttributeAnswers(record, copies);

    ASSERT_EQ(record.unitGroups.size(), 6U);
    ASSERT_EQ(record.unitGroups[5].units.size(), 10U);
    const GroupUnitEntry& unit = record.unitGroups[5].units[9];
    EXPECT_EQ(unit.name, std::string(63, 'n'));
    ASSERT_EQ(unit.abilities.size(), 4U);
    EXPECT_EQ(unit.abilities[3].value, 7U);
    EXPECT_TRUE(record.jobCapabilities[0].empty() && record.sourceUnits.empty());
    EXPECT_EQ(record.authentication, 0);
    EXPECT_EQ(std::pair(record.mailboxes[0].purpose, record.mailboxes[1].purpose), (std::pair<uint8_t, uint8_t>(0, 1)));
    EXPECT_EQ(copies[0].objects.items->entries[5].value, nullptr);
}

TEST(Packets, AreBuiltAsTheDeviceExpects) {
    EXPECT_EQ(BuildSourceNamePacket("TRAY").data, Join({{1, 0}, Counted("TRAY")}));
    EXPECT_EQ(BuildNamePairPacket("a", "bc").data, Join({{0, 1}, Counted("a"), Counted("bc")}));
    EXPECT_EQ(BuildDepartmentPacket(PadDepartmentName("42"))->data, Join({std::string(10, 0), Counted("00000042")}));
    const Bytes items = BuildItemPropertiesPacket(wire::ItemProperty::Text).data;
    ASSERT_EQ(items.size(), 326U);
    EXPECT_THAT(std::span(items).last(16), ElementsAre(0, 0, 0x15, 0x7E, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 0));
}

// Sound replies of each kind that the packets bring.
struct SampleReplies {
    PacketRequest itemRequest = BuildItemPropertiesPacket(wire::ItemProperty::First);
    Bytes itemReply = Join({{0, 0, 0, 3},
                            ItemElement(1, 2, "abcd"),
                            ItemElement(0, 2, std::string(32, 1)),
                            ItemElement(0, 2, {0, 0, 1, 2})});
    Bytes pairReply = Join({{0, 2}, Counted("a"), Counted("b"), {1}, Counted("cut")});
    Bytes calibration = [] {
        Bytes bytes(64);
        WriteAt(bytes, 0, wire::CalibrationHeader{.present = 1, .size = 40, .offset = 24});
        return bytes;
    }();

    static Bytes NameReply(size_t length) {
        return Join({"..", Counted("BIN3-NAME"), "..", Counted(std::string(length, 'v'))});
    }
};

TEST(Packets, RepliesAreReadWithinTheirLength) {
    const SampleReplies replies;
    const auto& [itemRequest, itemReply, pairReply, calibration] = replies;
    std::vector<ItemProperties> items;
    ASSERT_TRUE(DecodeItemProperties(ReplyTo(itemRequest, itemReply), wire::ItemProperty::First, items));
    EXPECT_EQ(std::tuple(items.at(0).first, items.at(1).first, items.at(2).first), std::tuple(0U, 0U, 0x102U));

    const auto nameReply = &SampleReplies::NameReply;
    SourceNames names;
    EXPECT_TRUE(DecodeSourceName(ReplyTo(BuildSourceNamePacket(""), nameReply(33)), names));
    EXPECT_EQ(names[11], "");
    EXPECT_TRUE(DecodeSourceName(ReplyTo(BuildSourceNamePacket(""), nameReply(30)), names));
    EXPECT_EQ(names[11], std::string(23, 'v'));
    EXPECT_FALSE(DecodeSourceName(ReplyTo(itemRequest, nameReply(30)), names));

    std::vector<NamePair> pairs;
    EXPECT_FALSE(DecodeNamePairs(ReplyTo(BuildNamePairPacket("", ""), pairReply), pairs));
    EXPECT_EQ(pairs.size(), 1U);

    EXPECT_EQ(ParseCalibrationData(calibration)->size(), 40U);
    EXPECT_FALSE(ParseCalibrationData(ByteView(calibration).first(63)));
}

TEST(Packets, MutatedRepliesAreReadWithinTheirLength) {
    const SampleReplies replies;
    std::vector<ItemProperties> items;
    SourceNames names;
    std::vector<NamePair> pairs;
    Mutator mutator(MutationSeed(1));
    for (int round = 0; round < Mutations(2500); ++round) {
        DecodeItemProperties(ReplyTo(replies.itemRequest, mutator.Mutate(replies.itemReply)), wire::ItemProperty::First,
                             items);
        DecodeSourceName(ReplyTo(BuildSourceNamePacket(""), mutator.Mutate(SampleReplies::NameReply(30))), names);
        DecodeNamePairs(ReplyTo(BuildNamePairPacket("", ""), mutator.Mutate(replies.pairReply)), pairs);
        ParseCalibrationData(mutator.Mutate(replies.calibration));
        ASSERT_TRUE(items.size() <= 10 && pairs.size() <= 10);
    }
}

}  // namespace
}  // namespace vms::test
