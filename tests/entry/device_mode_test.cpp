#include "entry/api/device_mode.h"

#include "base/text.h"
#include "core/spooler/pseudo_printer.h"
#include "entry/api/service_dialog.h"
#include "entry/entry_bench.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/crash_reports.h"
#include "support/guarded_buffer.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using enum SdkOpCode;
using testing::ElementsAre;

constexpr SdkId kCopies = SdkIdOf(ItemId::Copies);

// The requests go to a small application interface that knows the copies and, for any other id, runs `other`.
class SettingsApi : public EntryBench {
protected:
    SettingsApi() {
        modes.clear();
        other = [](auto&&...) { return SdkResult::Done; };
        overrides.onCreate = [](EntryContext& context) { modes.push_back(ToRaw(context.GetMode())); };
        overrides.fmixCommand = [](auto&, auto, auto, auto*) { return SdkResult::Done; };
        overrides.sdkCommand = [](DriverContext& context, SdkOpCode operation, SdkId id, void* data) {
            if (id != kCopies) return other(context, operation, data);
            auto& value = *static_cast<uint32_t*>(data);
            if (operation == Get) value = context.GetDevmode()->pub.dmCopies;
            if (operation == Set && value == 0) return SdkResult::Refused;
            if (operation == Set) context.GetDevmode()->pub.dmCopies = value;
            return SdkResult::Done;
        };
    }

    SdkResult Request(SdkOpCode operation, SdkId id, void* data = nullptr) {
        return Call([&](EntryCall& call) {
            return RunDeviceModeRequest(call, printer.Name(), connection.get(), {operation, ToRaw(id), data},
                                        AsDevmode(devmode));
        });
    }

    uint32_t Copies() {
        uint32_t copies = 0;
        EXPECT_EQ(Request(Get, kCopies, &copies), SdkResult::Done);
        return copies;
    }

    SdkResult SetCopies(uint32_t copies) { return Request(Set, kCopies, &copies); }

    void Connect(void* argument) {
        connection.reset(
            Call([&](EntryCall& call) { return OpenDeviceModeConnection(call, printer.Name(), argument).release(); }));
        ASSERT_NE(connection, nullptr);
    }

    static inline std::vector<uint32_t> modes;  // of the contexts made
    static inline std::function<SdkResult(DriverContext&, SdkOpCode, void*)> other;
    TestPrinter printer;
    Bytes devmode = DevmodeOf(printer);
    std::unique_ptr<DeviceModeConnection> connection;
};

TEST_F(SettingsApi, OnlyASuccessfulChangeWritesTheDevmode) {
    AsDevmode(devmode)->dmPanningWidth = 77;
    const Bytes before = devmode;
    EXPECT_EQ(Copies(), 1U);
    EXPECT_EQ(SetCopies(0), SdkResult::Refused);
    EXPECT_EQ(devmode, before);
    EXPECT_EQ(SetCopies(5), SdkResult::Done);
    EXPECT_EQ(AsDevmode(devmode)->dmCopies, 5);
    EXPECT_EQ(Copies(), 5U);
}

TEST_F(SettingsApi, AForeignOrShortDevmodeIsLeftAlone) {
    const GuardedBuffer memory(devmode.size());
    const auto set = [&](WORD extra, char signature, const std::wstring& name) {
        Bytes given = devmode;
        AsDevmode(given)->dmDriverExtra = extra;
        given[sizeof(DEVMODEW)] = signature;
        given.resize(sizeof(DEVMODEW) + extra);
        const ByteSpan placed = memory.Place(given);
        uint32_t copies = 5;
        const SdkResult answer = Call([&](EntryCall& call) {
            return RunDeviceModeRequest(call, name, nullptr, {Set, ToRaw(kCopies), &copies},
                                        reinterpret_cast<DEVMODEW*>(placed.data()));
        });
        EXPECT_TRUE(std::ranges::equal(placed, given));
        return answer;
    };
    const WORD whole = AsDevmode(devmode)->dmDriverExtra;
    EXPECT_EQ(set(whole, 'X', printer.Name()), kForeignDevmode);
    EXPECT_EQ(set(104, 'V', printer.Name()), kForeignDevmode);
    EXPECT_EQ(set(108, 'V', printer.Name()), SdkResult::Failed);
    EXPECT_EQ(set(whole - 4, 'V', printer.Name()), SdkResult::Failed);
    EXPECT_EQ(set(whole, 'V', L"No such printer"), SdkResult::Failed);
}

TEST_F(SettingsApi, TheIdDecidesHowMuchOfAContextIsBuilt) {
    for (const uint32_t id : {0x10000, 0x1000D, 0x1004E, 0x10001, 1030, 2050, 2051, 2070}) Request(Get, SdkId{id});
    EXPECT_THAT(modes, ElementsAre(84, 84, 84, 80, 86, 80, 80, 80));

    overrides.onCreate = [](EntryContext& context) {
        context.GetDevmode()->job.generalFlags = {GeneralFlag::FoliamixerSwitch, GeneralFlag::NoPreview};
    };
    static std::vector<Flags<GeneralFlag>> seen;
    overrides.fmixCommand = [](DriverContext& context, auto, auto, auto*) {
        seen.push_back(context.GetDevmode()->job.generalFlags);
        return SdkResult::Done;
    };
    Request(Get, SdkId{2050});
    Request(Get, SdkId{1030});
    EXPECT_THAT(seen,
                ElementsAre(GeneralFlag::NoPreview, Flags{GeneralFlag::FoliamixerSwitch, GeneralFlag::NoPreview}));
}

TEST_F(SettingsApi, AConnectionFollowsSingleFieldsAndRebuildsForAnyOther) {
    Connect(devmode.data());
    EXPECT_EQ(SetCopies(2), SdkResult::Done);
    for (const short copies : {2, 5, 2}) {
        AsDevmode(devmode)->dmCopies = copies;
        EXPECT_EQ(Copies(), copies);
    }
    AsDevmode(devmode)->dmDeviceName[31] = L'x';
    Copies();
    EXPECT_EQ(modes.size(), 1U);

    size_t contexts = 1;
    for (const size_t offset : {offsetof(DEVMODEW, dmDuplex), offsetof(DEVMODEW, dmFormName),
                                offsetof(DEVMODEW, dmPanningHeight), devmode.size() - 1}) {
        devmode[offset] ^= 1;
        Request(Size, SdkId::Version);
        EXPECT_EQ(modes.size(), contexts) << offset;
        Request(Get, SdkId::Version);
        Request(Get, SdkId::Version);
        EXPECT_EQ(modes.size(), ++contexts) << offset;
    }
    // An item that refuses the new value.
    AsDevmode(devmode)->dmCopies = 0;
    Copies();
    Request(Execute, SdkId::DocumentPropertySheets);
    Copies();
    EXPECT_EQ(modes.size(), contexts + 2);
    EXPECT_THAT(modes, testing::Each(80));
}

TEST_F(SettingsApi, AConnectionSurvivesACrashWithoutItsHalfMadeChange) {
    Connect(devmode.data());
    other = [](DriverContext& context, SdkOpCode, void*) -> SdkResult {
        context.GetDevmode()->pub.dmCopies = 99;
        throw 1;
    };
    const ExpectedCrashReports expected;
    Request(Set, SdkId::Version);
    EXPECT_EQ(Copies(), 1U);
}

TEST_F(SettingsApi, APseudoPrinterBringsItsOwnDevmode) {
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::ServerForms);
    AsDevmode(devmode)->dmCopies = 4;
    SetPseudoPrinterValue(pseudo.Handle(), PseudoValue::Devmode, devmode);
    Connect(pseudo.Handle());
    EXPECT_EQ(connection->context->GetPrinterHandle(), pseudo.Handle());
    EXPECT_EQ(Copies(), 4U);
    EXPECT_EQ(modes.size(), 1U);
}

// The page composer's requests are answered for the printer that each call names, as without a connection.
TEST_F(SettingsApi, TheComposersRequestsGoToThePrinterThatTheCallNames) {
    static std::vector<HANDLE> seen;  // the printers of the contexts that answered
    seen.clear();
    // The stand-in composer answers with the copies of the DEVMODE it was given.
    overrides.fmixCommand = [](DriverContext& context, auto, auto, void* data) {
        seen.push_back(context.GetPrinterHandle());
        *static_cast<std::uint32_t*>(data) = context.GetDevmode()->pub.dmCopies;
        return SdkResult::Done;
    };
    std::uint32_t copies = 0;
    const auto request = [&](const std::wstring& name, DeviceModeConnection* over) {
        copies = 0;
        return Call([&](EntryCall& call) {
            return RunDeviceModeRequest(call, name, over, {Get, 2049, &copies}, AsDevmode(devmode));
        });
    };

    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::ServerForms);
    SetPseudoPrinterValue(pseudo.Handle(), PseudoValue::Devmode, devmode);
    Connect(pseudo.Handle());
    modes.clear();
    for (int call = 0; call < 2; ++call) EXPECT_EQ(request(printer.Name(), connection.get()), SdkResult::Done);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_THAT(seen, testing::Each(testing::AllOf(testing::Ne(pseudo.Handle()), testing::Ne(nullptr))));
    EXPECT_EQ(modes.size(), 2U);

    Connect(devmode.data());
    const TestPrinter other;
    seen.clear();
    EXPECT_EQ(request(other.Name(), connection.get()), SdkResult::Done);
    EXPECT_EQ(request(printer.Name(), connection.get()), SdkResult::Done);
    EXPECT_EQ(request(printer.Name(), connection.get()), SdkResult::Done);
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_NE(seen[0], connection->printer);

    // They read the caller's DEVMODE as a call without a connection does.
    for (const short given : {1, 4, 2}) {
        AsDevmode(devmode)->dmCopies = given;
        for (DeviceModeConnection* over : {connection.get(), static_cast<DeviceModeConnection*>(nullptr)}) {
            EXPECT_EQ(request(printer.Name(), over), SdkResult::Done);
            EXPECT_EQ(copies, static_cast<std::uint32_t>(given)) << (over ? "connected" : "alone");
        }
    }
}

class AnsiSettingsApi : public SettingsApi {
protected:
    AnsiSettingsApi() {
        const DEVMODEW& wide = *AsDevmode(devmode);
        DEVMODEA head{.dmDeviceName = "Device", .dmFormName = "A4"};
        std::memcpy(&head.dmSpecVersion, &wide.dmSpecVersion, 38);
        std::memcpy(&head.dmLogPixels, &wide.dmLogPixels, 54);
        head.dmSize = sizeof head;
        Bytes bytes(devmode.begin() + sizeof wide - sizeof head, devmode.end());
        std::memcpy(bytes.data(), &head, sizeof head);
        ansi = reinterpret_cast<DEVMODEA*>(devmodeMemory.Place(bytes).data());
    }

    SdkResult RequestA(SdkOpCode operation, SdkId id, void* data) {
        return Call([&](EntryCall& call) {
            return RunAnsiDeviceModeRequest(call, WideToAnsiACP(printer.Name()).c_str(), connection.get(),
                                            {operation, ToRaw(id), data}, ansi);
        });
    }

    // What the caller's buffer of `size` bytes holds after the interface has answered `records`.
    template <typename Record, size_t kCount>
    const char* Read(SdkOpCode operation, SdkId id, const Record (&records)[kCount]) {
        other = [&](DriverContext&, SdkOpCode asked, void* data) {
            const uint32_t count = kCount;
            asked == Count ? std::memcpy(data, &count, sizeof count) : std::memcpy(data, records, sizeof records);
            return SdkResult::Done;
        };
        const ByteSpan buffer = dataMemory.Place(Bytes(sizeof records, 0xEE));
        EXPECT_EQ(RequestA(operation, id, buffer.data()), SdkResult::Done);
        return reinterpret_cast<const char*>(buffer.data());
    }

    GuardedBuffer devmodeMemory{devmode.size()};
    GuardedBuffer dataMemory{1024};
    DEVMODEA* ansi;
};

TEST_F(AnsiSettingsApi, TheDevmodeComesBackInItsOwnForm) {
    Connect(devmode.data());
    uint32_t copies = 6;
    EXPECT_EQ(RequestA(Set, kCopies, &copies), SdkResult::Done);
    EXPECT_EQ(ansi->dmCopies, 6);
    EXPECT_EQ(ansi->dmSize, sizeof(DEVMODEA));
    EXPECT_STREQ(reinterpret_cast<const char*>(ansi->dmFormName), "A4");
    EXPECT_EQ(RequestA(Get, kCopies, &(copies = 0)), SdkResult::Done);
    EXPECT_EQ(copies, 6U);
    ansi->dmSize -= 8;
    EXPECT_EQ(RequestA(Get, kCopies, &copies), kForeignDevmode);
}

TEST_F(AnsiSettingsApi, TextsAreConvertedInTheirRecords) {
    const wchar_t one[1][32] = {L"Caf\u00E9"};
    EXPECT_STREQ(Read(Get, SdkId::DeviceName, one), "Caf\xE9");
    EXPECT_STREQ(Read(Get, SdkId::CurrentProfile, one), "Caf\xE9");
    const wchar_t names[4][32] = {L"One", L"Two", L"Three", L"Four"};
    EXPECT_STREQ(Read(List, SdkId::CurrentProfile, names) + 192, "Four");
    const wchar_t watermark[2][32] = {L"Name", L"Text"};
    EXPECT_STREQ(Read(Get, SdkId::StampSelect, watermark) + 64, "Text");
    EXPECT_STREQ(Read(List, SdkId::StampSelect, names) + 192, "Four");

    const struct {
        uint16_t id, spare;
        wchar_t name[32];
        uint32_t flags;
    } papers[] = {{9, 0, L"A4", 1}, {8, 0, L"A3", 2}};
    const char* second = Read(List, SdkId::PaperList, papers) + 72;
    EXPECT_THAT((std::array{second[0], second[4], second[5], second[6], second[68]}), ElementsAre(8, 'A', '3', 0, 2));

    other = [](DriverContext&, SdkOpCode, void* data) {
        return static_cast<const wchar_t*>(data) == std::wstring_view(L"Draft") ? SdkResult::Done : SdkResult::Failed;
    };
    char name[] = "Draft";
    EXPECT_EQ(RequestA(Set, SdkId::StampSelect, name), SdkResult::Done);
    EXPECT_EQ(RequestA(Set, SdkId::CurrentProfile, name), SdkResult::Done);
    EXPECT_EQ(RequestA(Get, SdkId::DeviceName, name), SdkResult::Failed);
    EXPECT_STREQ(name, "Draft");
}

TEST_F(SettingsApi, TheDialogExportPassesEachModeItsOwnArguments) {
    static ServiceDialogRequest seen;
    overrides.serviceDialog = [](DriverContext& context, const ServiceDialogRequest& request) -> INT_PTR {
        seen = request;
        return context.GetPrinterHandle() ? ToRaw(context.GetPageSet()) : -2;
    };
    const auto open = [](SpotwiseRequest& request) {
        return Call([&](EntryCall& call) { return OpenServiceDialog(call, request); });
    };
    SpotwiseRequest request{
        .printerName = printer.Name().c_str(), .subject = 0x10040, .messageTexts = L"", .record = this};
    for (uint32_t mode = 0; mode <= 6; ++mode) {
        request.mode = SpotwiseMode{mode};
        seen = {};
        EXPECT_EQ(open(request), mode >= 1 && mode <= 5 ? 0x40 : 0);
        EXPECT_EQ(seen.messageTexts, mode == 2 ? request.messageTexts : nullptr);
        EXPECT_EQ(seen.messageNumbers, mode == 2 ? request.messageNumbers : nullptr);
    }
    EXPECT_THAT(modes, ElementsAre(91, 93, 92, 94, 95));

    request = {.printerName = L"No such printer", .mode = SpotwiseMode::JobDialog, .record = this};
    EXPECT_EQ(open(request), -2);
    EXPECT_EQ(seen.record, this);
}

TEST_F(SettingsApi, APrivateCommandReachesItsWorkerUnlessItSaysNot) {
    const auto run = [&](ULONG_PTR third) {
        return Call([&](EntryCall& call) {
            return overrides.privateCommand(*call.CreateDriverContext({.printer = printer.Handle()}),
                                            {0, 0, third, 0, 0, 8});
        });
    };
    EXPECT_EQ(run(2), 0);
    overrides.privateCommandWorker = [](EntryContext&, const PrivateCommand& command) -> LONG { return command[5]; };
    EXPECT_EQ(run(2), 8);
    EXPECT_EQ(run(3), 0);
}

}  // namespace
}  // namespace vms::test
