#include <new>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "context/addins/addin_discovery.h"
#include "context/addins/addin_signature.h"
#include "core/spooler/spooler.h"
#include "entry/api/device_mode.h"
#include "entry/entry_bench.h"
#include "entry/events/document_events.h"
#include "entry/events/printer_events.h"
#include "entry/events/upgrade.h"
#include "entry/sheets/sheet_pages.h"
#include "sim/addin/ids.h"
#include "sim/renderer/simulated_renderer.h"
#include "support/crash_reports.h"
#include "support/guarded_buffer.h"
#include "support/import_hook.h"
#include "tools/desktop/drive.h"
#include "tools/install/printer_installer.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Return;

int SendDocumentEvent(Customizer customizer, const TestPrinter& printer, HDC dc, int number, void* input,
                      void* output = nullptr) {
    EntryCall call(L"Test", customizer);
    return HandleDocumentEvent(call, {printer.Handle(), dc, number, 0, input, 0, output});
}

class SampleAddin : public EntryBench {
protected:
    ImportHook escapes{nullptr, "ExtEscape", SimulatedRenderer::Escape};
    TempFolder folder;
    // Before it come one whose module is missing, one whose module is no add-in, and one that names the sample's module
    // by a path: only a plain file name is taken, so that no name leads out of the driver directory.
    TestPrinter printer{
        SamplePrinter::Colour,
        {.dependentFiles = {Announce(L"missing.dll"), Announce(L"KLR32P.DLL"), Announce(L".\\VMSAMPLE.DLL"),
                            JoinPath(BuildFolder(), L"VMSAMPLE.CPI"), JoinPath(BuildFolder(), L"VMSAMPLE.SIG")}}};

    std::wstring Announce(const std::wstring& module) const {
        return folder.Write(
            std::wstring(FileNameOf(module)) + L".cpi",
            BytesOfElements(WideToAnsiACP(FormatText(L"[Add-Ins]\n%s=%s", kAddinFileKeys[0], module.c_str()))));
    }
};

TEST_F(SampleAddin, AddsItsPageSeesTheEventsAndCanRefuseAJob) {
    const auto names = GetAddinNames(*DriverContext::Create({.printer = printer.Handle()}));
    ASSERT_EQ(names.size(), 4U);
    EXPECT_EQ(VerifyAddinSignature(names[3]), S_OK);

    SimulatedRenderer renderer;
    const auto send = [&](int event, void* output = nullptr) {
        return SendDocumentEvent(Customize, printer, renderer.Dc(), event, nullptr, output);
    };
    DWORD filter[8] = {0, 4, ~0U, ~0U};
    send(DOCUMENTEVENT_QUERYFILTER, filter);
    EXPECT_THAT(filter, ElementsAre(0, 4, ~0U, 4, 1, 2, 5, DOCUMENTEVENT_ENDDOCPOST));
    DWORD tight[6] = {0, 2, ~0U, ~0U};
    send(DOCUMENTEVENT_QUERYFILTER, tight);
    EXPECT_EQ(tight[2], 4U);
    send(DOCUMENTEVENT_STARTDOC);
    send(DOCUMENTEVENT_ENDDOCPOST);
    EXPECT_TRUE(renderer.flags.None());

    DOCUMENTPROPERTYHEADER header{.hPrinter = printer.Handle(), .fMode = DM_IN_PROMPT};
    RunSheet(DocumentSheets, &header, [] {
        const desktop::Window sheet = desktop::TopWindow();
        EXPECT_THAT(sheet.Tabs().Entries(), ElementsAre(L"First", L"Second", L"Job Counter"));
        EXPECT_EQ(sheet.ShowPage(L"Job Counter").Control(IDC_JOB_COUNT).Text(), L"1");
        sheet.Control(IDC_REFUSE_JOBS).Click();
        sheet.Control(IDOK).Click();
    });
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(send(DOCUMENTEVENT_STARTDOC), DOCUMENTEVENT_SUCCESS);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_SUCCESS});
    EXPECT_TRUE(renderer.flags.Has(JobFlag::Cancelled));
    EXPECT_EQ(GetModuleHandleW(L"VMSAMPLE.DLL"), nullptr);
}

struct MockAddin : IPrinterUIAddin {
    virtual ~MockAddin() = default;
    STDMETHODIMP QueryInterface(REFIID, void** object) override { return *object = this, AddRef(), S_OK; }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP GetCapabilities(uint32_t* bits) override { return *bits = capabilities, capabilitiesResult; }
    MOCK_METHOD(HRESULT, Initialize, (IUnknown*));
    MOCK_METHOD(HRESULT, Reserved, ());
    MOCK_METHOD(HRESULT, EditDevMode, (DEVMODEW*));
    MOCK_METHOD(HRESULT, AddDocumentPages, (const AddinDocumentPagesRequest*, AddinPageArray**));
    MOCK_METHOD(HRESULT, AddDevicePages, (const AddinDevicePagesRequest*, AddinPageArray**));
    MOCK_METHOD(HRESULT, PrinterEvent, (const wchar_t*, int, DWORD, LPARAM));
    MOCK_METHOD(HRESULT, DocumentEvent, (HANDLE, HDC, int, ULONG, void*));
    MOCK_METHOD(HRESULT, QueryDocumentEventFilter, (AddinEventList**));
    MOCK_METHOD(HRESULT, UpgradePrinter, (DWORD, BYTE*));
    MOCK_METHOD(HRESULT, DeviceModeCommand, (uint32_t, uint32_t, DEVMODEW*, void*, uint32_t*));

    ULONG references = 0;
    uint32_t capabilities = 0x1FE;
    HRESULT capabilitiesResult = S_OK;
};

// Two add-ins whose objects are mocks: the sample's module is loaded twice, with its class factory replaced.
class Addins : public SampleAddin, public IClassFactory {
protected:
    Addins() {
        self = this;
        getProcAddress = factories.Original<decltype(GetProcAddress)>();
    }
    ~Addins() override { EXPECT_EQ(first.references + second.references, 0U); }

    EntryContext& Load(EntryCall& call) {
        EntryContext& context = *call.CreateDriverContext({.printer = twice.Handle()});
        EXPECT_TRUE(context.addins.EnsureLoaded());
        return context;
    }

    // The first add-in keeps the host that it is given.
    void KeepHost() {
        ON_CALL(first, Initialize).WillByDefault([this](IUnknown* given) {
            return given->QueryInterface(IID_IPrinterUIAddinHost, host.PutVoid());
        });
    }

    testing::NiceMock<MockAddin> first, second;
    ComPtr<IPrinterUIAddinHost> host;
    TestPrinter twice{SamplePrinter::Colour,
                      {.dependentFiles = {Announce(L"VMSAMPLE.DLL"), JoinPath(BuildFolder(), L"VMSAMPLE.CPI")}}};

private:
    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
    STDMETHODIMP CreateInstance(IUnknown*, REFIID id, void** object) override {
        return (first.references == 0 ? first : second).QueryInterface(id, object);
    }

    static HRESULT GetFactory(REFCLSID, REFIID, void** factory) {
        return *factory = static_cast<IClassFactory*>(self), S_OK;
    }
    static void* FindExport(HMODULE module, LPCSTR name) {
        if (std::string_view(name) == "DllGetClassObject") return reinterpret_cast<void*>(GetFactory);
        return reinterpret_cast<void*>(getProcAddress(module, name));
    }

    static inline Addins* self;
    static inline decltype(&GetProcAddress) getProcAddress;
    ImportHook factories{nullptr, "GetProcAddress", FindExport};
};

TEST_F(Addins, AreCalledInOrderAndOnlyForWhatTheyAnnounce) {
    const wchar_t* name = twice.Name().c_str();
    const auto sendEvent = [&] {
        return Call([&](EntryCall& call) { return HandlePrinterEvent(call, {name, PRINTER_EVENT_DELETE, 1, 2}); });
    };
    const testing::InSequence order;
    EXPECT_CALL(first, PrinterEvent(name, PRINTER_EVENT_DELETE, 1, 2)).WillOnce(Return(E_FAIL));
    EXPECT_CALL(second, PrinterEvent);
    EXPECT_TRUE(sendEvent());

    first.capabilities = ToRaw(AddinCapability::UpgradePrinter);
    second.capabilitiesResult = E_FAIL;
    sendEvent();
    DRIVER_UPGRADE_INFO_1 upgrade{const_cast<wchar_t*>(name)};
    EXPECT_CALL(first, UpgradePrinter(2, reinterpret_cast<BYTE*>(&upgrade)));
    EXPECT_CALL(second, UpgradePrinter).Times(0);
    Call([&](EntryCall& call) { return UpgradePrinter(call, 2, reinterpret_cast<BYTE*>(&upgrade)); });
}

TEST_F(Addins, EditACopyOfADeviceContextsDevmode) {
    ON_CALL(first, EditDevMode).WillByDefault([](DEVMODEW* devmode) { return devmode->dmCopies = 8, S_OK; });
    Bytes devmode = DevmodeOf(twice);
    DOCEVENT_CREATEDCPRE creation{.pdm = AsDevmode(devmode)};
    const std::pair<int, void*> events[] = {{DOCUMENTEVENT_CREATEDCPRE, &creation},
                                            {DOCUMENTEVENT_RESETDCPRE, &creation.pdm}};
    for (const auto& [event, input] : events) {
        // GDI's cell holds nothing in particular.
        DEVMODEW* copy = reinterpret_cast<DEVMODEW*>(16);
        SendDocumentEvent(Customize, twice, nullptr, event, input, &copy);
        EXPECT_EQ(copy->dmCopies, 8);
        EXPECT_EQ(AsDevmode(devmode)->dmCopies, 1);
        SendDocumentEvent(Customize, twice, nullptr, event + 1, &copy);
        EXPECT_EQ(copy, nullptr);
    }
}

TEST_F(Addins, PagesOfAnyAgeFollowOursAndTheResultPassesThroughTheAddins) {
    const auto pagesOfSize = [](uint32_t size) {
        return [=](const auto*, AddinPageArray** array) {
            const PROPSHEETPAGEW page{.dwSize = size, .pszTitle = L"Theirs", .pszHeaderTitle = L"Dropped"};
            *array = std::construct_at(static_cast<AddinPageArray*>(CoTaskMemAlloc(sizeof **array + size)),
                                       AddinPageArray{1, size});
            std::memcpy(*array + 1, &page, size);
            return S_OK;
        };
    };
    ON_CALL(first, AddDevicePages).WillByDefault(pagesOfSize(offsetof(PROPSHEETPAGEW, pszHeaderTitle)));
    ON_CALL(second, AddDevicePages).WillByDefault(pagesOfSize(sizeof(PROPSHEETPAGEW)));
    static std::vector<PROPSHEETPAGEW> added;
    DEVICEPROPERTYHEADER header{.hPrinter = twice.Handle()};
    PROPSHEETUI_INFO info{
        .pfnComPropSheet = [](HANDLE, UINT, LPARAM page,
                              LPARAM) { return added.push_back(*reinterpret_cast<PROPSHEETPAGEW*>(page)), page; },
        .lParamInit = reinterpret_cast<LPARAM>(&header)};
    ASSERT_EQ(DeviceSheets(&info, 0), 1);
    ASSERT_EQ(added.size(), 4U);
    EXPECT_STREQ(added[2].pszTitle, L"Theirs");
    EXPECT_EQ(added[2].dwSize, sizeof(PROPSHEETPAGEW));
    EXPECT_EQ(added[2].dwFlags & PSP_USEFUSIONCONTEXT, 0U);
    EXPECT_EQ(added[3].hActCtx, added[0].hActCtx);
    EXPECT_EQ(added[3].pszHeaderTitle, nullptr);

    EXPECT_CALL(second, EditDevMode);
    SETRESULT_INFO result{.Result = CPSUI_OK};
    for (const WORD reason : {PROPSHEETUI_REASON_SET_RESULT, PROPSHEETUI_REASON_DESTROY}) {
        info.Reason = reason;
        DeviceSheets(&info, reinterpret_cast<LPARAM>(&result));
    }

    EXPECT_CALL(second, EditDevMode).WillOnce([](DEVMODEW* devmode) { return devmode->dmCopies = 8, S_OK; });
    Bytes output = DevmodeOf(twice);
    DOCUMENTPROPERTYHEADER document{.pdmOut = AsDevmode(output)};
    EntryCall call(L"Test", Customize);
    WriteOutputDevmode(Load(call), document, MeasureOutputRoom(document, output.size()));
    EXPECT_EQ(AsDevmode(output)->dmCopies, 8);
}

TEST_F(Addins, TheLastThatTakesACommandAnswersIt) {
    Bytes devmode = DevmodeOf(twice);
    const auto command = [&] {
        return Call([&](EntryCall& call) {
            return RunDeviceModeRequest(call, twice.Name(), nullptr, {SdkOpCode::Get, kAddinCommandItem, this},
                                        AsDevmode(devmode));
        });
    };
    const auto answer = [](uint32_t status, HRESULT result) {
        return testing::DoAll(testing::SetArgPointee<4>(status), Return(result));
    };
    EXPECT_CALL(first, DeviceModeCommand(2, kAddinCommandItem, AsDevmode(devmode), this, _))
        .WillOnce(answer(3, S_OK))
        .WillOnce(answer(3, S_OK))
        .WillOnce(answer(0, S_FALSE));
    EXPECT_CALL(second, DeviceModeCommand).WillOnce(answer(0, S_OK)).WillRepeatedly(answer(0, E_NOTIMPL));
    EXPECT_EQ(command(), SdkResult::Done);
    EXPECT_EQ(command(), SdkResult::Refused);
    EXPECT_EQ(command(), SdkResult::Failed);
}

TEST_F(Addins, LearnOfACancelledJobAndCannotChangeTheCallersError) {
    KeepHost();
    std::vector<DWORD> errors;
    ON_CALL(second, DocumentEvent).WillByDefault([&](auto...) {
        host->GetValue(L"LastError", &errors.emplace_back(), sizeof(DWORD), nullptr);
        SetLastError(ERROR_DISK_FULL);
        return kAddinRefusesJob;
    });
    EntryCall call(L"Test", Customize);
    AddinList& addins = Load(call).addins;
    SetLastError(ERROR_BUSY);
    EXPECT_TRUE(addins.DispatchDocumentEvent({.number = DOCUMENTEVENT_ENDDOC}, true));
    EXPECT_FALSE(addins.DispatchDocumentEvent({.number = DOCUMENTEVENT_STARTDOC}, false));
    EXPECT_FALSE(addins.DispatchDocumentEvent({.number = DOCUMENTEVENT_STARTDOC}, true));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_BUSY});
    EXPECT_THAT(errors, ElementsAre(ERROR_BUSY, ERROR_BUSY, ERROR_PRINT_CANCELLED));
}

TEST_F(Addins, OneThatRefusesTheHostGetsTheSiteWhichFailsOnceTheContextIsGone) {
    ComPtr<IPrinterUIAddinSite> site;
    HANDLE handle = nullptr;
    EXPECT_CALL(first, Initialize).Times(2).WillRepeatedly([&](IUnknown* given) {
        const HRESULT result = given->QueryInterface(IID_IPrinterUIAddinSite, site.PutVoid());
        // A host that was never asked for its own interface does nothing.
        EXPECT_EQ(static_cast<IPrinterUIAddinSite*>(given)->GetValue(L"PrinterHandle", &handle, sizeof handle, nullptr),
                  site ? S_OK : E_FAIL);
        return result;
    });
    wchar_t text[MAX_PATH] = {};
    {
        EntryCall call(L"Test", Customize);
        Load(call);
        EXPECT_EQ(handle, twice.Handle());
        EXPECT_EQ(site->GetValue(L"ModelName", text, sizeof text, nullptr), S_OK);
        EXPECT_STREQ(text, GetPrinterInfo2(twice.Handle())->pDriverName);
        EXPECT_EQ(site->GetValue(L"friendlyname", text, sizeof text, nullptr), E_FAIL);
        const uint32_t size = (twice.Name().size() + 1) * sizeof(wchar_t);
        for (uint32_t needed : {0, 1}) {
            const uint32_t expected = needed * size;
            EXPECT_EQ(site->GetValue(L"FriendlyName", text, size - 1, &needed), E_OUTOFMEMORY);
            EXPECT_EQ(needed, expected);
        }
    }
    uint32_t result = 0;
    EXPECT_EQ(site->GetValue(L"FriendlyName", text, sizeof text, nullptr), E_FAIL);
    EXPECT_EQ(site->DeviceMode(2, 0x10000, nullptr, text, &result), E_FAIL);
    EXPECT_EQ(result, ToRaw(SdkResult::Failed));
}

TEST_F(Addins, ShareAPropertyBag) {
    KeepHost();
    EntryCall call(L"Test", Customize);
    Load(call);
    VARIANT value, read;
    VariantInit(&read);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(L"kept");
    EXPECT_EQ(host->SetProperty(L"Name", &value), S_OK);
    VariantClear(&value);
    EXPECT_EQ(host->SetProperty(L"Name", &value), E_FAIL);
    EXPECT_EQ(host->SetProperty(L"", &value), E_INVALIDARG);
    EXPECT_EQ(host->GetProperty(L"name", nullptr), E_FAIL);
    ASSERT_EQ(host->GetProperty(L"Name", &read), S_OK);
    EXPECT_STREQ(read.bstrVal, L"kept");
    VariantClear(&read);
    EXPECT_EQ(host->RemoveProperty(L"Name"), S_OK);
    EXPECT_EQ(host->RemoveProperty(L"Name"), E_FAIL);
    EXPECT_EQ(host->SetProperty(L"Name", &value), S_OK);
}

TEST_F(Addins, ReachTheSettingsApiOnTheirOwnDevmodeOrTheWorkingOne) {
    KeepHost();
    EntryCall call(L"Test", Customize);
    EntryContext& context = Load(call);
    const auto set = [&](DEVMODEW* devmode) {
        uint32_t result = 99;
        EXPECT_EQ(host->DeviceMode(ToRaw(SdkOpCode::Set), 0x10001, devmode, nullptr, &result), S_OK);
        return SdkResult{result};
    };
    EXPECT_EQ(set(nullptr), kForeignDevmode);
    overrides.sdkCommand = [](DriverContext& own, auto, auto, auto*) {
        return ++own.GetDevmode()->pub.dmCopies, SdkResult::Done;
    };
    EXPECT_EQ(set(nullptr), SdkResult::Done);

    Bytes devmode = DevmodeOf(twice);
    const size_t whole = devmode.size();
    EXPECT_EQ(set(AsDevmode(devmode)), SdkResult::Done);
    devmode.resize(whole + 8, 0xEE);
    AsDevmode(devmode)->dmDriverExtra += 8;
    EXPECT_EQ(set(AsDevmode(devmode)), SdkResult::Done);
    EXPECT_EQ(AsDevmode(devmode)->dmCopies, 3);
    EXPECT_EQ(devmode.back(), 0xEE);
    EXPECT_EQ(context.GetDevmode()->pub.dmCopies, 2);

    const GuardedBuffer memory(whole);
    AsDevmode(devmode)->dmDriverExtra -= 16;
    EXPECT_EQ(set(reinterpret_cast<DEVMODEW*>(memory.Place(ByteView(devmode).first(whole - 8)).data())),
              SdkResult::Failed);

    // A public part that claims more than the whole copy leaves nothing for the private part.
    Bytes longPublic = DevmodeOf(twice);
    longPublic.resize(whole + 2);
    AsDevmode(longPublic)->dmSize = static_cast<WORD>(whole + 2);
    AsDevmode(longPublic)->dmDriverExtra = 0;
    const Bytes given = longPublic;
    EXPECT_EQ(set(AsDevmode(longPublic)), kForeignDevmode);
    EXPECT_EQ(longPublic, given);

    // Memory that cannot be had on the way fails the request, and the caller's DEVMODE keeps what it held.
    overrides.sdkCommand = [](DriverContext& own, auto, auto, auto*) -> SdkResult {
        ++own.GetDevmode()->pub.dmCopies;
        throw std::bad_alloc();
    };
    devmode = DevmodeOf(twice);
    const Bytes before = devmode;
    {
        const ExpectedCrashReports expected;
        EXPECT_EQ(set(AsDevmode(devmode)), SdkResult::Failed);
    }
    EXPECT_EQ(devmode, before);
}

}  // namespace
}  // namespace vms::test
