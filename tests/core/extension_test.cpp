#include "core/extension/extension.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/printer_data.h"
#include "base/text.h"
#include "core/core_data/stored_forms.h"
#include "core/devmode/block_table.h"
#include "core/devmode/incoming_conversion.h"
#include "core/devmode/packed_form.h"
#include "core/devmode/stored_headers.h"
#include "core/devmode/stream/stream_reader.h"
#include "core/devmode/stream/stream_writer.h"
#include "core/extension/hook_services.h"
#include "core/spooler/stored_values.h"
#include "core/spooler/user_printer_key.h"
#include "resources/common/ids.h"
#include "support/core/form_store.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/core/stream_builder.h"
#include "support/core/test_model.h"
#include "support/core/test_printer.h"
#include "support/import_hook.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/setting_id.h"

namespace vms::test {
namespace {

constexpr wchar_t kModule[] = L"VMSEXT.DLL";

/// The area that the sample module keeps behind the model part.
struct CopiesArea {
    uint32_t askedCopies;
    uint32_t limit;

    bool operator==(const CopiesArea&) const = default;
};

/// Has a whole model part and a section of its own that holds nothing, so that the module's area and section follow.
class ExtendedModel : public TestModel {
public:
    explicit ExtendedModel(std::wstring name, bool readsNoSection = false)
        : name_(std::move(name)), readsNoSection_(readsNoSection) {
        info.modelPartSize = sizeof(PsModelPart);
        info.blockFlags = BlockFlag(Block::Layout);
    }
    std::wstring GetExtensionName(CoreInstance&, CoreMode) override { return name_; }

    bool InitPrivateDevmode(CoreInstance&, FullDevmode& devmode) override {
        devmode.header.modelPartSize = sizeof devmode.model;
        return true;
    }
    void ExportPrivateDevmode(CoreInstance&, const FullDevmode&, StreamWriter& writer) override {
        writer.tags.insert(writer.tags.end(), {kModelSectionTag, kEndTag});
    }
    StreamSize MeasurePrivateDevmode(CoreInstance&) override { return {.tags = 2}; }
    bool ImportPrivateDevmode(CoreInstance&, StreamReader& reader, FullDevmode& devmode) override {
        if (readsNoSection_) return false;
        devmode.header.modelPartSize = sizeof devmode.model;
        return reader.ReadTag() == kEndTag;
    }

private:
    std::wstring name_;
    bool readsNoSection_;
};

class ExtensionModule : public testing::Test {
public:
    std::unique_ptr<CoreInstance> Create(const wchar_t* module = kModule, bool modelReadsNoSection = false) {
        return CreateCoreInstance(printer_.CoreRecord(), std::make_unique<ExtendedModel>(module, modelReadsNoSection));
    }

    enum class OlderSections { ModelAndArea, AreaOnly, None };

    // An earlier driver's DEVMODE: an empty main record, then the model's empty section and the module's area.
    static Bytes Older(CoreInstance& core, OlderSections sections, CopiesArea area = {7, 5},
                       uint32_t version = kLastOlderVersion) {
        StreamBuilder stream;
        stream.Tags({1, 100, 0});
        if (sections == OlderSections::None) {
            stream.Close();
        } else {
            stream.Tags({kModelSectionTag});
            if (sections == OlderSections::ModelAndArea) stream.Close();
            stream.Field(1, 10, area.askedCopies).Field(2, 10, area.limit).Close().Close();
        }
        Bytes head = core.PackDevmode(*core.GetDevmode(DevmodeKind::DriverDefault));
        head.resize(kOlderTagsOffset);
        WriteAt(head, offsetof(FullDevmode, header.privateVersion), version);
        WriteAt(head, offsetof(FullDevmode, header.trailerSize), static_cast<uint16_t>(stream.tags.size()));
        return stream.Behind(head, offsetof(DEVMODEW, dmSize), kPublicSize);
    }

    static CopiesArea AreaOf(CoreInstance& core, const FullDevmode& devmode) {
        uintptr_t address = 0;
        CopiesArea area{};
        EXPECT_EQ(devmode.header.trailerSize, sizeof area);
        if (core.GetSetting(devmode, SettingId::TrailerAddress, WritableBytesOf(address)))
            std::memcpy(&area, reinterpret_cast<const void*>(address), sizeof area);
        return area;
    }

protected:
    TestPrinter printer_{SamplePrinter::Mono};
};

TEST_F(ExtensionModule, TakesPartInTheModelInformationTheDefaultsAndTheMerge) {
    const auto core = Create();
    ASSERT_TRUE(core);
    EXPECT_TRUE(core->GetDriverInfo().coreFlags.Has({CoreFlag::KeepPaperNames, CoreFlag::TurnLandscapeForms}));
    EXPECT_EQ(core->GetDriverInfo().modelPartSize, sizeof(PsModelPart) + sizeof(CopiesArea));

    FullDevmode merged = *core->GetDevmode(DevmodeKind::DriverDefault);
    EXPECT_EQ(merged.pub.dmCopies, 2);
    // Its section may have any size, so only a pack shows the printer's.
    EXPECT_EQ(MeasurePackedDevmode(*core), 0U);
    FullDevmode packed = merged;
    EXPECT_EQ(core->GetPackedDevmodeSize(), WritePackedDevmode(*core, packed).size());
    FullDevmode wanted = merged;
    wanted.pub.dmCopies = 50;
    SetPrinterDataDword(printer_.Handle(), L"CopyLimit", 10);
    ASSERT_TRUE(core->MergeDevmode(wanted, merged));
    EXPECT_EQ(merged.pub.dmCopies, 10);
}

// The module's area as its import, export, init and merge see it, behind the model part in one DEVMODE.
void ExpectAreaTravels(CoreInstance& core, TestPrinter& printer) {
    const auto areaOf = [&](const FullDevmode& devmode) { return ExtensionModule::AreaOf(core, devmode); };

    FullDevmode devmode = *core.GetDevmode(DevmodeKind::DriverDefault);
    EXPECT_EQ(devmode.pub.dmDriverExtra, core.GetFullDevmodeSize() - sizeof(DEVMODEW));
    EXPECT_EQ(devmode.header.privateSize, devmode.pub.dmDriverExtra);
    EXPECT_EQ(areaOf(devmode), (CopiesArea{2, 0}));
    FullDevmode wanted = devmode;
    wanted.pub.dmCopies = 50;
    SetPrinterDataDword(printer.Handle(), L"CopyLimit", 10);
    ASSERT_TRUE(core.MergeDevmode(wanted, devmode));
    EXPECT_EQ(areaOf(devmode), (CopiesArea{50, 10}));

    const Bytes packed = core.PackDevmode(devmode);
    EXPECT_EQ(ReadAt<PackedHeader>(packed, kPublicSize)->extensionDataSize, int16_t{sizeof(CopiesArea)});
    FullDevmode expanded;
    ASSERT_TRUE(ConvertIncomingDevmode(core, packed, expanded));
    EXPECT_EQ(areaOf(expanded), (CopiesArea{50, 10}));
    EXPECT_EQ(expanded.pub.dmDriverExtra, devmode.pub.dmDriverExtra);
    // The size that the module's import answers is the area's, whatever the header says.
    Bytes unsized = packed;
    WriteAt(unsized, offsetof(PackedHeader, extensionDataSize) + kPublicSize, int16_t{0});
    ASSERT_TRUE(ConvertIncomingDevmode(core, unsized, expanded));
    EXPECT_EQ(areaOf(expanded), (CopiesArea{50, 10}));
    // Another device's section means nothing here, so the area is the printer's default.
    Bytes foreign = packed;
    WriteAt(foreign, offsetof(FullDevmode, header.deviceCode), uint16_t{0x7777});
    ASSERT_TRUE(ConvertIncomingDevmode(core, foreign, expanded));
    EXPECT_EQ(areaOf(expanded), (CopiesArea{2, 0}));

    ASSERT_TRUE(ConvertIncomingDevmode(core, ExtensionModule::Older(core, ExtensionModule::OlderSections::ModelAndArea),
                                       expanded));
    EXPECT_EQ(areaOf(expanded), (CopiesArea{7, 5}));
    EXPECT_EQ(expanded.pub.dmDriverExtra, devmode.pub.dmDriverExtra);
}

TEST_F(ExtensionModule, KeepsItsAreaBehindTheModelPartWhereverTheDevmodeGoes) {
    const auto core = Create();
    ASSERT_TRUE(core);
    EXPECT_EQ(core->GetFullDevmodeSize(), kFullDevmodeBaseSize + sizeof(CopiesArea));
    ExpectAreaTravels(*core, printer_);
}

// When the model reads nothing, the DEVMODE takes the default's model part; the area that the module read moves behind
// it, and without one the default's area comes along.
TEST_F(ExtensionModule, KeepsTheAreaOfAnEarlierDriverThatTheModuleReads) {
    const auto core = Create(kModule, true);
    ASSERT_TRUE(core);
    const FullDevmode& defaults = *core->GetDevmode(DevmodeKind::DriverDefault);
    for (const auto& [sections, area] :
         {std::pair(OlderSections::AreaOnly, CopiesArea{7, 5}), std::pair(OlderSections::None, CopiesArea{2, 0})}) {
        FullDevmode converted{};
        ASSERT_TRUE(ConvertIncomingDevmode(*core, Older(*core, sections), converted));
        EXPECT_EQ(converted.header.modelPartSize, defaults.header.modelPartSize);
        EXPECT_EQ(AreaOf(*core, converted), area);
    }
}

// The sample module with its table changed, as a module built otherwise would give it.
class AlteredModule {
public:
    using Alteration = void (*)(ExtensionTable&);
    explicit AlteredModule(Alteration alter) {
        alter_ = alter;
        getProcAddress = hook_.Original<decltype(GetProcAddress)>();
    }

    static void WithoutExport(ExtensionTable& table) { table.exportDevmode = nullptr; }

    // Notes what the module's import is handed, and imports as the module does.
    static void RecordingImport(ExtensionTable& table) {
        import = table.importDevmode;
        table.importDevmode = RecordImport;
    }
    struct Handed {
        uint32_t version;
        uint16_t modelNumber;
        int16_t modelPartOffset;
        ptrdiff_t modelPartAt;
    };
    static inline Handed handed;

    // Asks for `askedArea` bytes behind the model part.
    static void AskingForArea(ExtensionTable& table) { table.getDriverInfo = AskForArea; }
    static void AskingForAreaWithoutExport(ExtensionTable& table) {
        AskingForArea(table);
        WithoutExport(table);
    }
    static inline uint32_t askedArea;

    // Asks the services with `ask` before it describes itself as the module does, and notes whether they answered;
    // it sets up no DEVMODE of its own.
    static void AskingWhileDescribing(ExtensionTable& table) {
        describe = table.getDriverInfo;
        table.getDriverInfo = AskAndDescribe;
        table.initDevmode = nullptr;
    }
    using Ask = bool (*)(HookServiceTable*);
    static inline Ask ask;
    static inline bool answered;

private:
    static uint32_t WINAPI RecordImport(HookServiceTable* services, DEVMODEW* devmode, void* reader) {
        const auto& header = reinterpret_cast<const FullDevmode*>(devmode)->header;
        const auto* modelPart =
            static_cast<const uint8_t*>(services->getDataBlock(services, HookDataBlock::ModelPart, devmode));
        handed = {header.privateVersion, header.modelNumber, header.modelPartOffset,
                  modelPart - reinterpret_cast<const uint8_t*>(devmode)};
        return import(services, devmode, reader);
    }
    static inline decltype(ExtensionTable::importDevmode) import;

    static BOOL WINAPI AskForArea(HookServiceTable*, DriverInfoBlock* info) {
        info->modelPartSize = askedArea;
        return TRUE;
    }
    static BOOL WINAPI AskAndDescribe(HookServiceTable* services, DriverInfoBlock* info) {
        answered = ask(services);
        return describe(services, info);
    }
    static inline decltype(ExtensionTable::getDriverInfo) describe;

    static BOOL WINAPI GetFunctions(ExtensionTable* table) {
        const auto original =
            reinterpret_cast<ExtGetFunctionsProc*>(reinterpret_cast<void*>(getProcAddress(module, "ExtGetFunctions")));
        if (!original(table)) return FALSE;
        alter_(*table);
        return TRUE;
    }
    static FARPROC WINAPI FindExport(HMODULE found, LPCSTR name) {
        if (std::string_view(name) != "ExtGetFunctions") return getProcAddress(found, name);
        module = found;
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(GetFunctions));
    }

    static inline Alteration alter_;
    static inline decltype(&GetProcAddress) getProcAddress;
    static inline HMODULE module;
    ImportHook hook_{nullptr, "GetProcAddress", FindExport};
};

// The share may take all that dmDriverExtra counts; the full size then ends a multiple of 4 below 64 KB. Without an
// export only the area's size is packed, which a reader of the packed form asks to read as not negative; a larger area
// would make every DEVMODE of the printer foreign.
TEST_F(ExtensionModule, MayAskForAnyRoomThatTheDevmodesSizeHolds) {
    constexpr uint32_t kMostRoom = kMostExtensionRoom;
    static_assert(kFullDevmodeBaseSize + kMostRoom - sizeof(DEVMODEW) == 0xFFFC &&
                  kMostUnexportedExtensionRoom == 32767);
    {
        const AlteredModule asking(AlteredModule::AskingForArea);
        for (const uint32_t asked : {257U, kMostRoom - 1, kMostRoom}) {
            SCOPED_TRACE(asked);
            AlteredModule::askedArea = asked;
            const auto core = Create();
            ASSERT_TRUE(core);
            EXPECT_EQ(core->GetFullDevmodeSize(), kFullDevmodeBaseSize + ((asked + 3) & ~3U));
            ExpectAreaTravels(*core, printer_);
        }
        for (const uint32_t asked : {kMostRoom + 1, kMostRoom + 4, UINT32_MAX - 2}) {
            SCOPED_TRACE(asked);
            AlteredModule::askedArea = asked;
            EXPECT_FALSE(Create());
        }
    }

    const AlteredModule asking(AlteredModule::AskingForAreaWithoutExport);
    for (const uint32_t asked : {kMostUnexportedExtensionRoom + 1, kMostRoom}) {
        SCOPED_TRACE(asked);
        AlteredModule::askedArea = asked;
        EXPECT_FALSE(Create());
    }
}

// An earlier driver's DEVMODE reaches the module as that driver laid it out, with its version, its model and the model
// part where that version had it; what the module reads there becomes the area of the converted DEVMODE.
TEST_F(ExtensionModule, ReadsTheSectionOfAnEarlierDriverInThatDriversLayout) {
    const AlteredModule recording(AlteredModule::RecordingImport);
    const auto core = Create();
    ASSERT_TRUE(core);
    constexpr uint16_t kOtherModel = 1021;
    for (const auto& [version, modelPartAt] :
         {std::pair(0x500U, 1292), std::pair(0x400U, 1476), std::pair(0x300U, 1504)}) {
        SCOPED_TRACE(version);
        Bytes older = Older(*core, OlderSections::ModelAndArea, {9, 4}, version);
        WriteAt(older, kPublicSize + offsetof(StoredIdentity, modelNumber), kOtherModel);
        AlteredModule::handed = {};
        FullDevmode converted{};
        ASSERT_TRUE(ConvertIncomingDevmode(*core, older, converted));
        EXPECT_EQ(AlteredModule::handed.version, version);
        EXPECT_EQ(AlteredModule::handed.modelNumber, kOtherModel);
        EXPECT_EQ(AlteredModule::handed.modelPartOffset, modelPartAt);
        EXPECT_EQ(AlteredModule::handed.modelPartAt, modelPartAt);
        EXPECT_EQ(converted.header.modelPartSize, int16_t{sizeof(PsModelPart)});
        EXPECT_EQ(AreaOf(*core, converted), (CopiesArea{9, 4}));
    }
}

// Packed without a section, an area travels as its size alone, and the DEVMODE must still come back whole. A reader
// takes the size for a DEVMODE of its own only while it reads as not negative, so whatever size a module writes, the
// packed one stays below that.
TEST_F(ExtensionModule, AnAreaWithoutASectionKeepsItsSizeAndTheSettingsAroundIt) {
    constexpr uint16_t kMostPacked = INT16_MAX;
    // A hook may give a printer without a module an area too. The largest room that a module may ask for then is a
    // byte longer than the largest size that is packed, once the model part is rounded up to a multiple of 4.
    const struct {
        const wchar_t* module;
        AlteredModule::Alteration alteration;
        uint32_t askedArea;
        size_t room;
    } printers[] = {
        {kModule, AlteredModule::WithoutExport, 0, sizeof(CopiesArea)},
        {L"", AlteredModule::WithoutExport, 0, 0},
        {kModule, AlteredModule::AskingForAreaWithoutExport, kMostUnexportedExtensionRoom,
         kMostUnexportedExtensionRoom + 1},
    };
    for (const auto& [module, alteration, askedArea, room] : printers) {
        SCOPED_TRACE(testing::Message() << module << " asking for " << askedArea);
        const AlteredModule altered(alteration);
        AlteredModule::askedArea = askedArea;
        const auto core = Create(module);
        ASSERT_TRUE(core);
        EXPECT_EQ(core->GetFullDevmodeSize(), kFullDevmodeBaseSize + room);
        for (const uint16_t written : {uint16_t{sizeof(CopiesArea)}, kMostPacked, uint16_t{32768}, uint16_t{40000}}) {
            SCOPED_TRACE(written);
            FullDevmode devmode = *core->GetDevmode(DevmodeKind::DriverDefault);
            devmode.header.trailerSize = written;
            devmode.layout.scalePercent = 150;

            const Bytes packed = core->PackDevmode(devmode);
            const uint16_t packedSize = std::min(written, kMostPacked);
            EXPECT_EQ(ReadAt<PackedHeader>(packed, kPublicSize)->extensionDataSize, packedSize);
            FullDevmode expanded{};
            EXPECT_TRUE(ConvertIncomingDevmode(*core, packed, expanded));
            EXPECT_EQ(expanded.layout.scalePercent, 150);
            // The size comes back as far as the room reaches; a printer without a module declares none.
            EXPECT_EQ(expanded.header.trailerSize, std::min<size_t>(packedSize, room));
        }
    }
}

// Without a section, only the header tells the area's size, and from outside it may tell any; the area must stay within
// the room that the printer's DEVMODE declares.
TEST_F(ExtensionModule, AnAreaSizeWithoutASectionIsCutToThePrintersRoom) {
    for (const wchar_t* module : {kModule, L""}) {
        SCOPED_TRACE(module);
        const AlteredModule withoutExport(AlteredModule::WithoutExport);
        const auto core = Create(module);
        ASSERT_TRUE(core);
        const size_t declared = core->GetFullDevmodeSize();
        const size_t room = declared - kFullDevmodeBaseSize;
        Bytes packed = core->PackDevmode(*core->GetDevmode(DevmodeKind::DriverDefault));
        for (const int16_t claimed : {int16_t{4}, int16_t{200}, int16_t{30000}}) {
            SCOPED_TRACE(claimed);
            WriteAt(packed, kPublicSize + offsetof(PackedHeader, extensionDataSize), claimed);
            FullDevmode expanded{};
            ASSERT_TRUE(ConvertIncomingDevmode(*core, packed, expanded));
            // The size is the stored DEVMODE's, not the default's, as far as the room reaches.
            EXPECT_EQ(expanded.header.trailerSize, std::min<size_t>(claimed, room));
            uintptr_t address = 0;
            EXPECT_LE(kFullDevmodeBaseSize + expanded.extension.size(), declared);
            if (core->GetSetting(expanded, SettingId::TrailerAddress, WritableBytesOf(address))) {
                const auto roomStart = reinterpret_cast<uintptr_t>(expanded.extension.data());
                EXPECT_GE(address, roomStart);
                EXPECT_LE(address - roomStart + expanded.header.trailerSize, expanded.extension.size());
            }
            const Bytes again = core->PackDevmode(expanded);
            EXPECT_LE(static_cast<size_t>(ReadAt<PackedHeader>(again, kPublicSize)->extensionDataSize), room);
        }
    }
}

TEST_F(ExtensionModule, IsUnloadedByItsLastHolderAndByNobodyElse) {
    auto first = Create();
    auto second = Create();
    EXPECT_FALSE(Create(L"")->GetExtension());
    first.reset();
    EXPECT_TRUE(GetModuleHandleW(kModule));
    second.reset();
    EXPECT_FALSE(GetModuleHandleW(kModule));
}

TEST_F(ExtensionModule, OneWithoutFunctionsFailsTheFirstInstanceButNotALaterOne) {
    EXPECT_FALSE(Create(L"missing.dll"));
    EXPECT_FALSE(Create(L"VMS30MU409.DLL"));
    EXPECT_FALSE(GetModuleHandleW(L"VMS30MU409.DLL"));

    const auto holder = Create();
    const ImportHook noExports(nullptr, "GetProcAddress", +[]() -> void* { return nullptr; });
    const auto later = Create();
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->GetExtension());
}

TEST_F(ExtensionModule, ItsServicesReachTheInstancesDevmodeAndCoreData) {
    const auto core = Create(L"");
    HookServices services(*core);
    const auto block = [&](HookDataBlock kind, const void* object = nullptr) {
        return services.getDataBlock(&services, kind, object);
    };
    FullDevmode& current = *core->GetDevmode(DevmodeKind::Current);
    FullDevmode other = current;
    other.header.modelPartSize = 8;
    EXPECT_EQ(block(HookDataBlock::Devmode), &current);
    EXPECT_EQ(block(HookDataBlock::CurrentDevmode, &other), &current);
    EXPECT_EQ(block(HookDataBlock::ModelPart), &current.model);
    EXPECT_EQ(block(HookDataBlock::ModelPartEnd, &other), BytesOf(other.model).data() + 8);
    other.header.modelPartSize = -1;
    EXPECT_EQ(block(HookDataBlock::ModelPartEnd, &other), nullptr);
    other.header.modelPartSize = 8;
    EXPECT_EQ(block(HookDataBlock{7}), nullptr);

    // The description comes in the layout that a module built apart knows: its size first, the model name at 144.
    const auto* description = static_cast<const std::byte*>(block(HookDataBlock::Description));
    ASSERT_TRUE(description);
    uint32_t recordSize = 0;
    std::memcpy(&recordSize, description, sizeof recordSize);
    ASSERT_EQ(recordSize, 4960U);
    EXPECT_EQ(reinterpret_cast<const wchar_t*>(description + 144), core->GetDeviceDescription()->identity.modelName);

    uint16_t value = 150;
    EXPECT_TRUE(services.setSetting(&services, &other.pub, ToRaw(SettingId::ScalePercent), &value, sizeof value));
    EXPECT_TRUE(services.getSetting(&services, nullptr, ToRaw(SettingId::ScalePercent), &value, sizeof value));
    EXPECT_EQ(value, 100);
    EXPECT_EQ(other.layout.scalePercent, 150);

    OldestCoreDataHeader oldest{.optionBlockOffset = sizeof oldest};
    EXPECT_EQ(block(HookDataBlock::OptionBlock), &core->GetCoreData()->options);
    EXPECT_EQ(block(HookDataBlock::OptionBlock, &oldest), &oldest + 1);
    EXPECT_EQ(block(HookDataBlock::OptionBlockEnd, &oldest), nullptr);
    const SpoolMode mode = SpoolMode::Disabled;
    EXPECT_FALSE(services.setCoreDataItem(&services, &oldest, ToRaw(CoreDataItem::CoreDataMode), &mode, sizeof mode));
    EXPECT_TRUE(services.setCoreDataItem(&services, nullptr, ToRaw(CoreDataItem::CoreDataMode), &mode, sizeof mode));
    EXPECT_TRUE(services.getCoreDataItem(&services, nullptr, ToRaw(CoreDataItem::CoreDataMode), &value, sizeof value));
    EXPECT_EQ(value, ToRaw(mode));
}

// A module reads a DEVMODE as one block as long as it states. The current one comes laid out so, and what the module
// changes there goes back to the instance's own when its call ends; one of the module's own holds its room in the same
// block. The services find the area in either.
TEST_F(ExtensionModule, ItsServicesHandTheCurrentDevmodeWholeAndFindTheAreaInAModulesOwnCopy) {
    const auto core = Create();
    ASSERT_TRUE(core);
    HookServices services(*core);
    FullDevmode& current = *core->GetDevmode(DevmodeKind::Current);
    const auto areaIn = [&](const void* devmode) {
        uintptr_t address = 0;
        auto* given = static_cast<DEVMODEW*>(const_cast<void*>(devmode));
        EXPECT_TRUE(services.getSetting(&services, given, ToRaw(SettingId::TrailerAddress), &address, sizeof address));
        EXPECT_EQ(services.getDataBlock(&services, HookDataBlock::ModelPartEnd, devmode),
                  reinterpret_cast<const void*>(address));
        return reinterpret_cast<const uint8_t*>(address);
    };
    // Outside the module's calls nothing would take changes back, so the services work on the instance's own.
    EXPECT_EQ(services.getDataBlock(&services, HookDataBlock::CurrentDevmode, nullptr), &current);
    EXPECT_EQ(areaIn(nullptr), current.extension.data());
    current.layout.scalePercent = 150;
    {
        const ModuleCall call(services);
    }
    EXPECT_EQ(current.layout.scalePercent, 150);
    {
        const ModuleCall call(services);
        // A module may write to it as to any DEVMODE of its own.
        auto* handed = const_cast<uint8_t*>(
            static_cast<const uint8_t*>(services.getDataBlock(&services, HookDataBlock::CurrentDevmode, nullptr)));
        ASSERT_TRUE(handed);
        const auto& pub = *reinterpret_cast<const DEVMODEW*>(handed);
        const ByteView whole(handed, size_t{pub.dmSize} + pub.dmDriverExtra);
        EXPECT_TRUE(std::ranges::equal(whole.first(kFullDevmodeBaseSize), BytesOf(current)));
        EXPECT_TRUE(std::ranges::equal(whole.subspan(kFullDevmodeBaseSize), current.extension));
        EXPECT_EQ(areaIn(nullptr), handed + kFullDevmodeBaseSize);
        EXPECT_EQ(areaIn(handed), handed + kFullDevmodeBaseSize);
        handed[kFullDevmodeBaseSize] = 0x5A;
        handed[offsetof(DEVMODEW, dmCopies)] = 9;
    }
    ASSERT_FALSE(current.extension.empty());
    EXPECT_EQ(current.extension[0], 0x5A);
    EXPECT_EQ(current.pub.dmCopies, 9);

    // A DEVMODE needs no more than 4-byte alignment, wherever the module keeps it.
    Bytes copy(sizeof(uint32_t) + core->GetFullDevmodeSize());
    uint8_t* const own = copy.data() + sizeof(uint32_t);
    std::ranges::copy(current.extension, std::ranges::copy(BytesOf(current), own).out);
    EXPECT_EQ(areaIn(own), own + kFullDevmodeBaseSize);
    uint16_t scale = 0;
    EXPECT_TRUE(services.getSetting(&services, reinterpret_cast<DEVMODEW*>(own), ToRaw(SettingId::ScalePercent), &scale,
                                    sizeof scale));
    EXPECT_EQ(scale, current.layout.scalePercent);
}

// A module may keep the current DEVMODE that it was handed and use it in any later call: it stays at one place for the
// instance's life, shows the instance's current DEVMODE when each call begins, and what the module writes there reaches
// that DEVMODE alone, taken back into the room that it already has.
TEST_F(ExtensionModule, ItsServicesKeepTheCurrentDevmodeAtOnePlaceForTheInstancesLife) {
    const auto core = Create();
    ASSERT_TRUE(core);
    HookServices services(*core);
    FullDevmode& current = *core->GetDevmode(DevmodeKind::Current);
    const auto handed = [&] {
        return static_cast<DEVMODEW*>(
            const_cast<void*>(services.getDataBlock(&services, HookDataBlock::CurrentDevmode, nullptr)));
    };
    DEVMODEW* kept = nullptr;
    {
        const ModuleCall call(services);
        kept = handed();
        ASSERT_TRUE(kept);
    }
    // The instance changes its DEVMODE between the module's calls.
    current.pub.dmCopies = 3;
    current.extension[0] = 0x21;
    FullDevmode expected = current;
    expected.pub.dmCopies = 7;
    const uint8_t* const room = current.extension.data();
    {
        const ModuleCall call(services);
        EXPECT_EQ(kept->dmCopies, 3);
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(kept)[kFullDevmodeBaseSize], 0x21);
        kept->dmCopies = 7;
        {
            const ModuleCall inner(services);
            EXPECT_EQ(handed(), kept);
            EXPECT_EQ(kept->dmCopies, 7);
        }
        EXPECT_EQ(current.pub.dmCopies, 3);
    }
    EXPECT_TRUE(HaveSameBytes(current, expected));
    EXPECT_EQ(current.extension.data(), room);
    {
        const ModuleCall call(services);
        EXPECT_EQ(handed(), kept);
    }
}

template <HookDataBlock kind>
bool AnswersBlock(HookServiceTable* services) {
    return services->getDataBlock(services, kind, nullptr) != nullptr;
}

template <WORD capability>
bool AnswersCapability(HookServiceTable* services) {
    return services->defaultDeviceCapabilities(services, nullptr, nullptr, nullptr, capability, nullptr, nullptr) !=
           GDI_ERROR;
}

// While the module describes itself, the DEVMODE's full size is not known yet, so what reaches a DEVMODE of the
// instance answers none: nothing is built or kept at a smaller size, and the area keeps its room in every later call.
TEST_F(ExtensionModule, ItsServicesGiveNoCurrentDevmodeWhileItDescribesItself) {
    const struct {
        const char* asked;
        AlteredModule::Ask ask;
    } asks[] = {
        {"the given DEVMODE, without one", AnswersBlock<HookDataBlock::Devmode>},
        {"the current DEVMODE", AnswersBlock<HookDataBlock::CurrentDevmode>},
        {"the model part, without a DEVMODE", AnswersBlock<HookDataBlock::ModelPart>},
        {"the model part's end, without a DEVMODE", AnswersBlock<HookDataBlock::ModelPartEnd>},
        {"the DEVMODE's size, as a capability", AnswersCapability<DC_SIZE>},
        {"the size of what follows the public part, as a capability", AnswersCapability<DC_EXTRA>},
        {"a setting, without a DEVMODE",
         +[](HookServiceTable* services) {
             uint32_t version = 0;
             return services->getSetting(services, nullptr, ToRaw(SettingId::PrivateVersion), &version,
                                         sizeof version) != FALSE;
         }},
    };
    const AlteredModule asking(AlteredModule::AskingWhileDescribing);
    DEVMODEW callers{};
    callers.dmSpecVersion = DM_SPECVERSION;
    callers.dmSize = sizeof callers;
    // Each ask is tried on an instance of its own, to its end, whatever an earlier one showed.
    const auto askWhileDescribing = [&](AlteredModule::Ask ask) {
        AlteredModule::ask = ask;
        AlteredModule::answered = true;
        const auto core = CreateCoreInstance(printer_.CoreRecord(&callers), std::make_unique<ExtendedModel>(kModule));
        ASSERT_TRUE(core);
        EXPECT_FALSE(AlteredModule::answered);
        for (const DevmodeKind kind : {DevmodeKind::DriverDefault, DevmodeKind::PrinterDefault, DevmodeKind::Current}) {
            const FullDevmode* devmode = core->GetDevmode(kind);
            ASSERT_TRUE(devmode);
            EXPECT_EQ(devmode->pub.dmDriverExtra, core->GetFullDevmodeSize() - sizeof(DEVMODEW));
        }

        FullDevmode& current = *core->GetDevmode(DevmodeKind::Current);
        ASSERT_EQ(current.extension.size(), core->GetFullDevmodeSize() - kFullDevmodeBaseSize);
        ASSERT_TRUE(PutExtensionArea(BytesOf(CopiesArea{7, 5}), current));
        HookServices& services = core->GetExtension()->Services();
        {
            const ModuleCall call(services);
            auto* handed = static_cast<DEVMODEW*>(
                const_cast<void*>(services.getDataBlock(&services, HookDataBlock::CurrentDevmode, nullptr)));
            uintptr_t address = 0;
            EXPECT_TRUE(
                services.getSetting(&services, handed, ToRaw(SettingId::TrailerAddress), &address, sizeof address));
            if (auto* area = reinterpret_cast<CopiesArea*>(address)) {
                EXPECT_EQ(*area, (CopiesArea{7, 5}));
                *area = {9, 4};
            }
        }
        EXPECT_EQ(current.extension.size(), core->GetFullDevmodeSize() - kFullDevmodeBaseSize);
        EXPECT_EQ(AreaOf(*core, current), (CopiesArea{9, 4}));
    };
    for (const auto& [asked, ask] : asks) {
        SCOPED_TRACE(asked);
        askWhileDescribing(ask);
    }
}

bool AnswersCoresOwnPaperList(HookServiceTable* services) {
    DWORD size = 0;
    return services->defaultPaperList(services, &size) != nullptr;
}

bool AnswersPapersAsACapability(HookServiceTable* services) {
    const DWORD count =
        services->defaultDeviceCapabilities(services, nullptr, nullptr, nullptr, DC_PAPERS, nullptr, nullptr);
    return count != 0 && count != GDI_ERROR;
}

std::vector<std::wstring> RowsOf(std::span<const PaperListRow> papers) {
    std::vector<std::wstring> rows;
    for (const PaperListRow& row : papers) {
        rows.push_back(FormatText(L"%d %d %s (%s) %dx%d %d,%d,%d,%d %#x", ToRaw(row.kind), ToRaw(row.paperId),
                                  row.displayName, row.formName, row.width, row.length, row.area.left, row.area.top,
                                  row.area.right, row.area.bottom, row.flags.Raw()));
    }
    return rows;
}

// The paper list follows what the model and its module tell: whose names the papers keep, whether a landscape form is
// turned to be listed, and the ids of the forms. While the module tells it, no list is made, so none made without that
// is kept for the instance's life.
TEST_F(ExtensionModule, ItsServicesGiveNoPaperListWhileItDescribesItself) {
    FormStore store;
    store.Add(L"Portrait 200 x 250", 2000, 2500);
    store.Add(L"Landscape 297 x 210", 2970, 2100);
    store.Add(L"Portrait 200 x 260", 2000, 2600);
    const AlteredModule asking(AlteredModule::AskingWhileDescribing);
    const auto keptAfter = [&](AlteredModule::Ask ask) {
        AlteredModule::ask = ask;
        AlteredModule::answered = true;
        const auto core = Create();
        EXPECT_TRUE(core);
        EXPECT_FALSE(AlteredModule::answered);
        if (!core) return PaperList{};
        const std::span<const PaperListRow> kept = core->GetPaperList();
        return PaperList(kept.begin(), kept.end());
    };

    const PaperList unasked = keptAfter(+[](HookServiceTable*) { return false; });
    std::vector<std::wstring> forms;
    for (const PaperListRow& row : unasked) {
        if (row.kind == PaperId::Custom && row.paperId != PaperId::Custom)
            forms.push_back(FormatText(L"%d %s %dx%d", ToRaw(row.paperId), row.displayName, row.width, row.length));
    }
    ASSERT_THAT(forms, testing::ElementsAre(L"300 Portrait 200 x 250 2000x2500", L"301 Landscape 297 x 210 2970x2100",
                                            L"302 Portrait 200 x 260 2000x2600"));
    const struct {
        const char* asked;
        AlteredModule::Ask ask;
    } asks[] = {
        {"the instance's paper list", AnswersBlock<HookDataBlock::PaperList>},
        {"the core's own paper list", AnswersCoresOwnPaperList},
        {"the papers, as a capability", AnswersPapersAsACapability},
    };
    for (const auto& [asked, ask] : asks) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(RowsOf(keptAfter(ask)), RowsOf(unasked));
    }
}

// The user's state of the lock button is read from a key named for the product, which the model tells. While the
// module tells its share no record is read, so the one kept afterwards has the user's state.
TEST_F(ExtensionModule, ItsServicesGiveNoCoreDataWhileItDescribesItself) {
    {
        const auto core = Create();
        ASSERT_TRUE(core && core->GetCoreData());
        CoreDataRecord stored = *core->GetCoreData();
        stored.header.flags = {};
        ASSERT_TRUE(core->SaveCoreData(stored));
    }
    const std::wstring product = TestModel().info.infoTextB;
    ASSERT_TRUE(WriteUserPrinterValue({product, printer_.Name(), kUserCoreDataKey}, kLockButtonValue, REG_DWORD,
                                      BytesOf(DWORD{1})));

    const struct {
        const char* asked;
        AlteredModule::Ask ask;
    } asks[] = {
        {"the record", AnswersBlock<HookDataBlock::CoreData>},
        {"an item of the record",
         +[](HookServiceTable* services) {
             uint32_t flags = 0;
             return services->getCoreDataItem(services, nullptr, ToRaw(CoreDataItem::Flags), &flags, sizeof flags) !=
                    FALSE;
         }},
    };
    const AlteredModule asking(AlteredModule::AskingWhileDescribing);
    for (const auto& [asked, ask] : asks) {
        SCOPED_TRACE(asked);
        AlteredModule::ask = ask;
        AlteredModule::answered = true;
        const auto core = Create();
        ASSERT_TRUE(core);
        EXPECT_FALSE(AlteredModule::answered);
        ASSERT_TRUE(core->GetCoreData());
        EXPECT_TRUE(core->GetCoreData()->header.flags.Has(CoreDataFlag::LockButton));
    }
}

TEST_F(ExtensionModule, ItsServicesGiveAnEmptyPaperListAsItsEndRowAndAMissingOneAsNull) {
    DeviceDescription description = DescriptionForModel(1017, SamplePrinter::Mono);
    description.features.papers.clear();
    description.features.customSizesSupported = DeviceFlag::False;
    const TestPrinter bare(description);
    const auto core = CreateCoreInstance(bare.CoreRecord(), std::make_unique<TestModel>());
    ASSERT_TRUE(core->HasPaperList() && core->GetPaperList().empty());
    HookServices services(*core);

    DWORD size = 0;
    const PaperListRow* built = services.defaultPaperList(&services, &size);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(size, sizeof(PaperListRow));
    EXPECT_EQ(built->paperId, PaperId::None);
    const auto* kept =
        static_cast<const PaperListRow*>(services.getDataBlock(&services, HookDataBlock::PaperList, nullptr));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->paperId, PaperId::None);

    struct NoList : TestModel {
        std::optional<PaperList> BuildPaperList(CoreInstance&) override { return std::nullopt; }
    };
    const auto failing = CreateCoreInstance(bare.CoreRecord(), std::make_unique<NoList>());
    HookServices failingServices(*failing);
    EXPECT_EQ(failingServices.getDataBlock(&failingServices, HookDataBlock::PaperList, nullptr), nullptr);

    // The core's own list needs the printer's description, so without one it cannot be made.
    CoreCreateRecord undescribed = bare.CoreRecord();
    undescribed.descriptionFile = L"absent";
    const auto unlisted = CreateCoreInstance(undescribed, std::make_unique<TestModel>());
    ASSERT_TRUE(unlisted);
    HookServices unlistedServices(*unlisted);
    EXPECT_EQ(unlistedServices.defaultPaperList(&unlistedServices, &size), nullptr);
    EXPECT_EQ(size, 0U);
}

TEST_F(ExtensionModule, ItsServicesTakeANumberByValueAndATextUpToItsNul) {
    auto model = std::make_unique<TestModel>();
    model->info.blockFlags = kAllBlocks;
    const auto core = CreateCoreInstance(printer_.CoreRecord(), std::move(model));
    HookServices services(*core);
    FullDevmode devmode = *core->GetDevmode(DevmodeKind::Current);
    const auto set = [&](SettingId id, const void* data, uint16_t size) {
        return services.setSetting(&services, &devmode.pub, ToRaw(id), data, size);
    };
    const auto byValue = [](uintptr_t value) { return reinterpret_cast<const void*>(value); };

    ASSERT_TRUE(set(SettingId::ScalePercent, byValue(150), 0));
    EXPECT_EQ(devmode.layout.scalePercent, 150);
    const uint8_t layout = 3;
    ASSERT_TRUE(set(SettingId::Edging, &layout, 0));  // a byte always comes through the pointer
    EXPECT_EQ(ToRaw(devmode.layout.edging), 3);

    const std::wstring longText(40, L'W');
    ASSERT_TRUE(set(SettingId::WatermarkText, longText.c_str(), 0));
    EXPECT_EQ(FieldText(devmode.watermark.text), std::wstring(31, L'W'));
    ASSERT_TRUE(set(SettingId::WatermarkText, L"Draft", 1));
    EXPECT_EQ(FieldText(devmode.watermark.text), L"Draft");
    ASSERT_TRUE(set(SettingId::OverlayName, "Letterhead", 0));
    EXPECT_EQ(FieldText(devmode.overlay.name), "Letterhead");
    EXPECT_FALSE(set(SettingId::PageSizeArea, byValue(1), 0));

    ASSERT_TRUE(services.setCoreDataItem(&services, nullptr, ToRaw(CoreDataItem::Flags), byValue(0x12), 0));
    EXPECT_EQ(core->GetCoreData()->header.flags.Raw(), 0x12U);
    ASSERT_TRUE(services.setCoreDataItem(&services, nullptr, ToRaw(CoreDataItem::CoreDataMode), byValue(0x10002), 0));
    EXPECT_EQ(core->GetCoreData()->header.spoolMode, SpoolMode::Disabled);
    // 0 by value is a number like any other, and clears what the two above set.
    ASSERT_TRUE(services.setCoreDataItem(&services, nullptr, ToRaw(CoreDataItem::Flags), nullptr, 0));
    EXPECT_EQ(core->GetCoreData()->header.flags.Raw(), 0U);
    ASSERT_TRUE(services.setCoreDataItem(&services, nullptr, ToRaw(CoreDataItem::CoreDataMode), nullptr, 0));
    EXPECT_EQ(core->GetCoreData()->header.spoolMode, SpoolMode::Auto);
    EXPECT_FALSE(services.setCoreDataItem(&services, nullptr, ToRaw(CoreDataItem::Flags), nullptr, sizeof(uint32_t)));
    // A setting takes its 0 through a pointer only.
    EXPECT_FALSE(set(SettingId::ScalePercent, nullptr, 0));
    EXPECT_FALSE(services.setCoreDataItem(&services, nullptr, ToRaw(CoreDataItem::Tag), byValue(1), 0));
}

TEST_F(ExtensionModule, ItsServicesOfferTheCoresDefaultHooks) {
    const auto core = Create(L"");
    HookServices services(*core);

    DWORD size = 0;
    DWORD count = 9;
    const BinListRow* bins = services.defaultBinList(&services, &size);
    ASSERT_EQ(size, 100U);
    EXPECT_EQ(bins->binId, BinId::None);
    EXPECT_EQ(bins->name[0], L'\0');
    uint8_t table[2] = {0xEE, 0xEE};
    EXPECT_TRUE(services.defaultFontSubstTable(&services, table, &size, &count, FALSE));
    EXPECT_THAT(table, testing::ElementsAre(0, 0xEE));
    EXPECT_EQ(size, 64U);
    EXPECT_EQ(count, 0U);

    char from[] = "section";
    char to[sizeof from] = {};
    ModelSection source{from, sizeof from};
    ModelSection destination{to, 0};
    EXPECT_TRUE(services.widenModelSection(&services, &source, &destination));
    EXPECT_STREQ(to, "section");
    EXPECT_EQ(destination.size, static_cast<int16_t>(sizeof from));
    for (ModelSection bad : {ModelSection{nullptr, 8}, ModelSection{from, 0}}) {
        EXPECT_FALSE(services.widenModelSection(&services, &bad, &destination));
    }
    EXPECT_FALSE(services.widenModelSection(&services, &source, nullptr));

    FullDevmode devmode = *core->GetDevmode(DevmodeKind::Current);
    devmode.job.resolutionX = 1200;
    devmode.job.graphicsMode = GraphicsMode::Vector;
    const struct {
        uint8_t bits;
        uint8_t repaired;
    } depths[] = {{0, 1}, {8, 24}, {200, 24}};
    for (const auto& d : depths) {
        devmode.job.bitsPerPixel = d.bits;
        ASSERT_TRUE(services.repairWidenedDevmode(&services, &devmode.pub));
        EXPECT_EQ(devmode.pub.dmPrintQuality, 1200);
        EXPECT_EQ(devmode.job.bitsPerPixel, d.repaired) << int{d.bits};
        EXPECT_EQ(devmode.job.surfaceBitsPerPixel, d.repaired) << int{d.bits};
    }
    EXPECT_FALSE(services.repairWidenedDevmode(&services, nullptr));
}

TEST_F(ExtensionModule, ItsServicesGiveEndedListsAndServeAPseudoPrinter) {
    const PseudoPrinter pseudo(printer_.Handle(), PseudoPrinterMode::ServerForms);
    const auto core = CreateCoreInstance({pseudo.Handle()}, std::make_unique<TestModel>());
    HookServices services(*core);

    DWORD size = 0;
    DWORD count = 0;
    const PaperListRow* papers = services.defaultPaperList(&services, &size);
    ASSERT_EQ(size, (core->GetPaperList().size() + 1) * sizeof(PaperListRow));
    EXPECT_EQ(papers[core->GetPaperList().size()].paperId, PaperId::None);
    EXPECT_STREQ(services.getFormsList(&services, &size, &count)[DMPAPER_A4 - 1].pName, L"A4");

    wchar_t text[3];
    EXPECT_EQ(services.loadString(&services, IDS_OFF, text, 0), 0);
    EXPECT_EQ(services.loadString(&services, IDS_OFF, text, 3), 2);
    EXPECT_STREQ(text, L"Of");

    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    EXPECT_TRUE(services.getVersionEx(&services, &version));
    EXPECT_EQ(version.dwBuildNumber, 2600u);
    EXPECT_TRUE(
        services.writePrinterDataChunks(&services, pseudo.Handle(), L"Any", "abc", 3, ToRaw(PseudoSlot::DeviceOption)));
    EXPECT_EQ(pseudo.Block().deviceOptionSize, 3u);
}

}  // namespace
}  // namespace vms::test
