/*
 * Exercises the document, device and stand-alone property sheets, from plain devmode copying to
 * pages driven like a user would. A header carries the printer, input, output, room and mode into
 * the sheet function. Without sheet information the function merely copies; RunSheet shows a real
 * sheet while a script presses its buttons; Inspect plays the host itself and lets a test look at
 * the context between opening and closing. Tests compare the returned answer with what was
 * written, above all that a buffer is left alone on Cancel or when its room is too small.
 */
#include "entry/sheets/property_sheets.h"

#include "base/registry.h"
#include "core/spooler/user_printer_key.h"
#include "entry/entry_bench.h"
#include "entry/entry_test_ids.h"
#include "entry/sheets/sheet_pages.h"
#include "entry/sheets/stand_alone_sheet.h"
#include "platform/library.h"
#include "support/core/config_image.h"
#include "support/guarded_buffer.h"
#include "support/import_hook.h"
#include "tools/desktop/drive.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using desktop::TopWindow;
using testing::Each;
using testing::ElementsAre;

// Fills output buffers before a call, so that a stray write shows.
constexpr uint8_t kUntouched = 0xEE;
// Input and output with the sheet shown between them, as an application asks for when it lets the
// user edit a devmode.
constexpr DWORD kPrompt = DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER;

class PropertySheets : public EntryBench {
protected:
    // With no sheet information nothing is shown, and the return value is the whole answer: a size
    // for a query, 1 for success, -1 for failure.
    static LONG Copy(DOCUMENTPROPERTYHEADER& header) {
        return DocumentSheets(nullptr, reinterpret_cast<LPARAM>(&header));
    }

    // A size of 0 leaves the room unstated. The header points into the fixture's name, so it must
    // not be used after that string is assigned anew.
    DOCUMENTPROPERTYHEADER HeaderFor(DEVMODEW* input, void* output, DWORD mode, DWORD size = 0) {
        return {sizeof(DOCUMENTPROPERTYHEADER),
                0,
                printer.Handle(),
                name.data(),
                input,
                static_cast<DEVMODEW*>(output),
                size,
                mode};
    }

    // Visits both pages, so that both report their result.
    static auto SetCopiesAndPress(int button) {
        // Captures by value, because the script runs only after this function has returned.
        return [=] {
            EXPECT_THAT(TopWindow().Tabs().Entries(), ElementsAre(L"First", L"Second"));
            EXPECT_NE(TopWindow().Text().find(L"Vemra test"), std::wstring::npos);
            TopWindow().ShowPage(L"Second").Control(IDC_TEST_COPIES).Type(L"7");
            TopWindow().Control(button).Click();
        };
    }

    // A host that only opens and closes the sheet. Answers what the first reason answered.
    LONG Inspect(PFNPROPSHEETUI function, void* header,
                 const std::function<void(EntryContext&, PROPSHEETUI_INFO&)>& look) {
        // The callback hands the page back as its handle, so adding pages succeeds without a
        // window. UserData starts at a value other than 0, so the 0 checked at the end must have
        // been put there by the sheet function.
        PROPSHEETUI_INFO info{.Reason = PROPSHEETUI_REASON_INIT,
                              .pfnComPropSheet = [](HANDLE, UINT, LPARAM page, LPARAM) { return page; },
                              .lParamInit = reinterpret_cast<LPARAM>(header),
                              .UserData = 16};
        const LONG answer = function(&info, info.lParamInit);
        // After a successful start UserData holds the context. It lives only until the destroy
        // call, so look must not keep it.
        if (answer > 0) look(*reinterpret_cast<EntryContext*>(info.UserData), info);
        // Set after look, which may have changed the reason. Destroy is sent even when the start
        // failed, and it must still answer 1.
        info.Reason = PROPSHEETUI_REASON_DESTROY;
        EXPECT_EQ(function(&info, 0), 1);
        EXPECT_EQ(info.UserData, 0U);
        return answer;
    }

    TestPrinter printer;
    std::wstring name = printer.Name();
    Bytes defaults = DevmodeOf(printer);
};

TEST_F(PropertySheets, ASizeQueryWritesNothingAndMayNeedNoContext) {
    Bytes output(defaults.size(), kUntouched);
    // Both count as queries: a buffer without the output flag, and the flag without a buffer.
    for (auto header : {HeaderFor(nullptr, output.data(), 0), HeaderFor(nullptr, nullptr, DM_OUT_BUFFER)}) {
        EXPECT_EQ(Copy(header), defaults.size());
        EXPECT_EQ(header.cbOut, defaults.size());
    }
    EXPECT_THAT(output, Each(kUntouched));

    // Once the override answers the size, creating a context counts as a failure.
    overrides.sizeQuery = [](auto&) -> DWORD { return 1234; };
    overrides.onCreate = [](auto&) { ADD_FAILURE(); };
    auto header = HeaderFor(nullptr, nullptr, 0);
    EXPECT_EQ(Copy(header), 1234);
    EXPECT_EQ(DocumentSheets(nullptr, 0), -1);
}

// The public part is 220 bytes, so a room of 219 is refused and 300 gives a cut devmode. When no
// room is stated, the input's own size is the limit. An input of version 0x400 needs 212 and one
// of 0x320 needs 188, but 188 is too little for version 0x401.
TEST_F(PropertySheets, TheOutputIsCutToItsRoomAndRefusedBelowAPublicPart) {
    const DWORD whole = defaults.size();
    const struct {
        WORD inputVersion, inputSize;  // no input for 0
        DWORD stated, written;
    } cases[] = {
        {0, 0, 0, whole},     {0, 0, whole + 100, whole}, {0, 0, 300, 300},
        {0, 0, 219, 0},       {0x401, 220, 0, 220},       {0x400, 212, 0, 212},
        {0x400, 212, 211, 0}, {0x320, 188, 200, 188},     {0x401, 188, 0, 0},
    };
    for (const auto& [version, size, stated, written] : cases) {
        SCOPED_TRACE(testing::Message() << version << ' ' << size << ' ' << stated);
        DEVMODEW input{.dmSpecVersion = version, .dmSize = size};
        // The buffer is 100 bytes longer than a whole devmode, so writing too far shows up even in
        // the uncut rows.
        Bytes output(whole + 100, kUntouched);
        auto header = HeaderFor(size ? &input : nullptr, output.data(), DM_IN_BUFFER | DM_OUT_BUFFER, stated);
        EXPECT_EQ(Copy(header), written ? 1 : -1);
        if (written == 0) {
            EXPECT_EQ(GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
        } else {
            EXPECT_EQ(header.cbOut, written);
            // A cut devmode still states the full size of the private part.
            EXPECT_EQ(AsDevmode(output)->dmDriverExtra, AsDevmode(defaults)->dmDriverExtra);
        }
        EXPECT_THAT(ByteView(output).subspan(written), Each(kUntouched));
    }
}

TEST_F(PropertySheets, ACutDevmodeIsMarkedAsSuch) {
    // Static, so that the override can reach it without a capture. The flags are read while the
    // context is being destroyed, as it is gone once Copy returns.
    static uint16_t flags;
    overrides.onDestroy = [](EntryContext& context) { flags = context.GetDevmode()->header.privateFlags; };
    Bytes output(defaults.size());
    // 400 bytes hold the public part but not the whole devmode; 0 states no limit, so nothing is
    // cut.
    for (const DWORD size : {400, 0}) {
        auto header = HeaderFor(nullptr, output.data(), DM_OUT_BUFFER, size);
        Copy(header);
        EXPECT_EQ(flags & kCutDevmodeFlag, size ? kCutDevmodeFlag : 0);
    }
}

TEST_F(PropertySheets, OnlyADevmodeThatWasWrittenGetsTheBinThatApplicationsKnow) {
    // Maps the bin that the default devmode names to 900, the number applications are to see.
    const BinIdPair bins[] = {{static_cast<BinId>(AsDevmode(defaults)->dmDefaultSource), static_cast<BinId>(900)}};
    TestPrinter mapped(SamplePrinter::Colour,
                       {.configuration = ConfigImage().Block(ConfigRecordId::BinMap, BytesOf(bins)).Build()});
    Bytes output = defaults;
    // The mode is 0 here, so the output pointer alone must not lead to a write, not even of the
    // bin.
    DOCUMENTPROPERTYHEADER header{.hPrinter = mapped.Handle(), .pdmOut = AsDevmode(output)};
    Copy(header);
    EXPECT_EQ(output, defaults);
    header.fMode = DM_OUT_BUFFER;
    Copy(header);
    EXPECT_EQ(AsDevmode(output)->dmDefaultSource, 900);
}

TEST_F(PropertySheets, TheSpoolSwitchNeedsTheSettingAndTheUsersConsent) {
    const auto switched = [](Flags<RenderFlag> flags) {
        auto devmode = std::make_unique<FullDevmode>();
        devmode->job.renderFlags = flags;
        ApplySpoolSwitch(*devmode);
        return devmode->job.renderFlags.Has(RenderFlag::SpoolSwitch);
    };
    // The setting turns the switch on, a switch set earlier without the setting is cleared, and a
    // 1 in the user's registry keeps it off even with all the metafile flags.
    EXPECT_TRUE(switched(RenderFlag::MetafileSpooling));
    EXPECT_FALSE(switched(RenderFlag::SpoolSwitch));
    RegWriteDword(HKEY_CURRENT_USER, L"Software\\Vemra\\TORV\\Spool", L"Spool", 1);
    EXPECT_FALSE(switched(kMetafileFlags));
}

TEST_F(PropertySheets, OkReturnsTheSettingsAndCancelLeavesTheBufferAlone) {
    Bytes devmode = defaults;
    auto header = HeaderFor(AsDevmode(devmode), devmode.data(), kPrompt);
    // Cancel goes first, while the buffer can still be compared with the defaults. Input and
    // output are the same memory, so OK then changes it.
    EXPECT_EQ(RunSheet(DocumentSheets, &header, SetCopiesAndPress(IDCANCEL)), DWORD{CPSUI_CANCEL});
    EXPECT_EQ(devmode, defaults);
    EXPECT_EQ(RunSheet(DocumentSheets, &header, SetCopiesAndPress(IDOK)), DWORD{CPSUI_OK});
    EXPECT_EQ(Expand(printer, devmode).pub.dmCopies, 7);
}

TEST_F(PropertySheets, OpenThroughTheSpoolerAndAsPagesThatAnotherSheetInserts) {
    // Whoever looks for the built driver's export gets the code that is linked in, with this test's pages.
    static const auto find = GetExport<decltype(GetProcAddress)>(GetModuleHandleW(L"kernel32.dll"), "GetProcAddress");
    // A plain function pointer that can capture nothing, which is why find is static. Other names
    // go on to the real function.
    const auto redirect = +[](HMODULE module, LPCSTR function) {
        const bool ours = std::string_view(function) == "DrvDocumentPropertySheets";
        return ours ? reinterpret_cast<void*>(DocumentSheets) : reinterpret_cast<void*>(find(module, function));
    };
    // Declared before the hook on it, so the library is still loaded when the hook is taken off.
    const UniqueModule sheetLibrary = LoadSystemLibrary(L"compstui.dll");
    const ImportHook spooler(GetModuleHandleW(L"winspool.drv"), "GetProcAddress", redirect);
    const ImportHook library(sheetLibrary.Get(), "GetProcAddress", redirect);
    TestPrinter spooled(DescriptionForModel(1017), {.calledBySpooler = true});
    name = spooled.Name();

    for (const int button : {IDCANCEL, IDOK}) {
        Bytes devmode = defaults;
        // Starts as neither IDOK nor IDCANCEL, so an answer that was never filled in does not pass
        // for OK.
        LONG answer = -1;
        desktop::Drive(
            [&] {
                answer = DocumentPropertiesW(nullptr, spooled.Handle(), name.data(), AsDevmode(devmode),
                                             AsDevmode(devmode), kPrompt);
            },
            SetCopiesAndPress(button));
        // Wine answers 0 for Cancel.
        EXPECT_EQ(answer == IDOK, button == IDOK);
        EXPECT_EQ(Expand(spooled, devmode).pub.dmCopies, button == IDOK ? 7 : 1);
    }

    // Stands for an application's own sheet. At the start it inserts the document pages by library
    // and function name and passes its parameter on as their header. When they report a result it
    // takes that over as its own, which is how RunSheet gets to see CPSUI_OK.
    const PFNPROPSHEETUI outer = [](PROPSHEETUI_INFO* info, LPARAM parameter) -> LONG {
        if (info->Reason == PROPSHEETUI_REASON_SET_RESULT)
            info->Result = reinterpret_cast<SETRESULT_INFO*>(parameter)->Result;
        if (info->Reason != PROPSHEETUI_REASON_INIT) return 1;
        INSERTPSUIPAGE_INFO pages{sizeof pages,
                                  PSUIPAGEINSERT_DLL,
                                  INSPSUIPAGE_MODE_FIRST_CHILD,
                                  reinterpret_cast<ULONG_PTR>(L"WinSpool.Drv"),
                                  reinterpret_cast<ULONG_PTR>("DocumentPropertySheets"),
                                  static_cast<ULONG_PTR>(parameter)};
        return info->pfnComPropSheet(info->hComPropSheet, CPSFUNC_INSERT_PSUIPAGEW, 0, reinterpret_cast<LPARAM>(&pages))
                   ? 1
                   : -1;
    };
    DOCUMENTPROPERTYHEADER header{
        .hPrinter = spooled.Handle(), .pszPrinterName = name.data(), .pdmOut = AsDevmode(defaults), .fMode = kPrompt};
    EXPECT_EQ(RunSheet(outer, &header, SetCopiesAndPress(IDOK)), DWORD{CPSUI_OK});
    EXPECT_EQ(AsDevmode(defaults)->dmCopies, 7);
}

TEST_F(PropertySheets, ABarePublicPartThatIsInputAndOutputIsNotOverrunByTheSecondPage) {
    // The memory holds the public part and no byte more. Both pages report a result, so the output
    // is written more than once. After the first write the shared devmode states the full private
    // size, and a room worked out from it again would be too large.
    const GuardedBuffer memory(sizeof(DEVMODEW));
    AsDevmode(defaults)->dmDriverExtra = 0;
    auto* devmode = reinterpret_cast<DEVMODEW*>(memory.Place(BytesOf(*AsDevmode(defaults))).data());
    auto header = HeaderFor(devmode, devmode, kPrompt);
    EXPECT_EQ(RunSheet(DocumentSheets, &header, SetCopiesAndPress(IDOK)), DWORD{CPSUI_OK});
    EXPECT_EQ(devmode->dmCopies, 7);

    Bytes output(300, kUntouched);
    // A room of 100 is below the public part, so even OK ends as a cancel and nothing is written.
    header = HeaderFor(nullptr, output.data(), kPrompt, 100);
    EXPECT_EQ(RunSheet(DocumentSheets, &header, SetCopiesAndPress(IDOK)), DWORD{CPSUI_CANCEL});
    EXPECT_THAT(output, Each(kUntouched));
}

TEST_F(PropertySheets, OnlyEditingTheUsersDefaultStoresTheLockButton) {
    // The plain mode has to come first: it expects the value to be absent, and the user's default
    // then stores it under the same key.
    for (const DWORD mode : {kPrompt, kPrompt | DM_USER_DEFAULT}) {
        auto header = HeaderFor(nullptr, defaults.data(), mode);
        Inspect(DocumentSheets, &header, [&](EntryContext& context, PROPSHEETUI_INFO& info) {
            context.GetCoreData()->header.flags = {CoreDataFlag::LockButton, CoreDataFlag::FetchedFromDevice};
            SETRESULT_INFO result{.Result = CPSUI_OK};
            // Reports the result as the host would after OK, while the context is still alive.
            // Storing happens in this call.
            info.Reason = PROPSHEETUI_REASON_SET_RESULT;
            EXPECT_EQ(DocumentSheets(&info, reinterpret_cast<LPARAM>(&result)), 1);
            const std::wstring key =
                L"Software\\Vemra\\" + std::wstring(context.GetProductString()) + L"\\" + name + L"\\CoreData";
            // The 9 stands for an absent value. A 1 is stored although a second flag is set as
            // well.
            EXPECT_EQ(RegReadDword(HKEY_CURRENT_USER, key, L"LockButtonStatus", 9), mode == kPrompt ? 9U : 1U);
        });
    }
}

TEST_F(PropertySheets, LockedSettingsAreStillLockedAtTheNextOpening) {
    // Printing Preferences runs as the user whose hive the predefined key is.
    const ImportHook user(
        nullptr, "RegOpenCurrentUser", +[](REGSAM, HKEY* key) { return RegOpenKeyW(HKEY_CURRENT_USER, L"", key); });
    ASSERT_TRUE(user);
    // Unlocking between two lockings shows that the stored state is cleared as well as set.
    for (const bool locked : {true, false, true}) {
        auto header = HeaderFor(nullptr, defaults.data(), kPrompt | DM_USER_DEFAULT);
        Inspect(DocumentSheets, &header, [&](EntryContext& context, PROPSHEETUI_INFO& info) {
            context.GetCoreData()->header.flags.Set(CoreDataFlag::LockButton, locked);
            SETRESULT_INFO result{.Result = CPSUI_OK};
            info.Reason = PROPSHEETUI_REASON_SET_RESULT;
            EXPECT_EQ(DocumentSheets(&info, reinterpret_cast<LPARAM>(&result)), 1);
        });
        // A second opening makes a new context, so the flag it shows must come from what the first
        // one stored.
        Inspect(DocumentSheets, &header, [&](EntryContext& context, PROPSHEETUI_INFO&) {
            EXPECT_EQ(context.GetCoreData()->header.flags.Has(CoreDataFlag::LockButton), locked) << locked;
        });
    }
}

TEST_F(PropertySheets, TheContextReflectsTheCallersHeader) {
    // Control 77 in the barred part is the one that the check below expects to be refused.
    const uint16_t filter[] = {0, 0, 0, 0, 0, 0, /* barred: */ 1, 0, 77, 0};
    FilteredDocumentHeader document{HeaderFor(nullptr, nullptr, DM_IN_PROMPT | DM_NOPERMISSION),
                                    reinterpret_cast<const ControlFilterBlock*>(filter)};
    // HeaderFor states the size of the plain header. The larger size tells that the filter follows
    // it.
    document.header.cbSize = sizeof document;
    EXPECT_EQ(1, Inspect(DocumentSheets, &document, [&](EntryContext& context, PROPSHEETUI_INFO& info) {
                  EXPECT_FALSE(context.GetMayChange());
                  EXPECT_FALSE(IsControlAllowedA(context, 77));
                  EXPECT_EQ(context.sheet->driverPages[0].context.mode, PageMode::SheetPage);
                  EXPECT_TRUE(context.sheet->pages[0].dwFlags & PSP_USEFUSIONCONTEXT);
                  // A reason the sheet does not serve is answered with -1, and the context stays
                  // usable for the destroy call.
                  info.Reason = PROPSHEETUI_REASON_GET_ICON;
                  EXPECT_EQ(DocumentSheets(&info, 0), -1);
              }));

    // Without mode flags a device sheet may be changed. Its first page has a mode of its own,
    // while in a document sheet even the first page is an ordinary one.
    DEVICEPROPERTYHEADER device{sizeof device, 0, printer.Handle(), name.data()};
    EXPECT_EQ(1, Inspect(DeviceSheets, &device, [](EntryContext& context, PROPSHEETUI_INFO&) {
                  EXPECT_TRUE(context.GetMayChange());
                  EXPECT_EQ(context.GetMode(), ContextMode::DeviceSheetInit);
                  EXPECT_EQ(context.sheet->driverPages[0].context.mode, PageMode::FirstDevicePage);
                  EXPECT_EQ(context.sheet->driverPages[1].context.mode, PageMode::SheetPage);
              }));
    EXPECT_EQ(RunSheet(DeviceSheets, &device, SetCopiesAndPress(IDOK)), DWORD{CPSUI_OK});
}

TEST_F(PropertySheets, ASheetWhosePagesCannotBeHadFailsAndKeepsNoContext) {
    // Counts the contexts alive: one more at creation, one less at destruction.
    static int alive;
    overrides.onCreate = [](auto&) { ++alive; };
    overrides.onDestroy = [](auto&) { --alive; };
    auto header = HeaderFor(nullptr, nullptr, DM_IN_PROMPT);
    Inspect(DocumentSheets, &header, [](auto&, auto&) { EXPECT_EQ(alive, 1); });
    overrides.enumPages = [](DriverContext&) { return std::optional<std::vector<PageDefinition>>(); };
    // The empty look is never called, because the start answers -1. The count of 0 shows that the
    // context made before the pages failed was released.
    EXPECT_EQ(Inspect(DocumentSheets, &header, {}), -1);
    EXPECT_EQ(alive, 0);
}

// Up to service pack 3 of version 5.0 the flag is ignored and the name of the calling program
// decides; from service pack 4 on the flag counts again.
TEST_F(PropertySheets, EarlyWindows2000GoesByTheCallingProgramInsteadOfTheFlag) {
    static WORD servicePack;
    const ImportHook version(
        nullptr, "GetVersionExW", +[](OSVERSIONINFOEXW* info) -> BOOL {
            *info = {.dwMajorVersion = 5, .wServicePackMajor = servicePack};
            return TRUE;
        });
    servicePack = 4;
    EXPECT_TRUE(IsUserDefaultEdit(printer.Handle(), DM_USER_DEFAULT));
    servicePack = 3;
    EXPECT_FALSE(IsUserDefaultEdit(printer.Handle(), DM_USER_DEFAULT));
    // Placed only now, so that the check before it still saw the test program's own name. With
    // Explorer as the caller, a mode of 0 counts as editing the default.
    const ImportHook program(
        nullptr, "GetModuleFileNameW", +[](HMODULE, wchar_t* path, DWORD) -> DWORD {
            return std::wcslen(std::wcscpy(path, L"C:\\WINNT\\Explorer.EXE"));
        });
    EXPECT_TRUE(IsUserDefaultEdit(printer.Handle(), 0));
}

TEST_F(PropertySheets, TheStandAloneSheetWritesOnlyADevmodeThatHasTheRoom) {
    const auto show = [&](DEVMODEW* devmode, int button) {
        // The sheet answers with the button pressed or -1, so 0 would show that it gave no answer.
        int answer = 0;
        desktop::Drive(
            [&] { answer = ShowPrinterPropertiesSheet(Customize, {.printerName = name, .devmode = devmode}); },
            SetCopiesAndPress(button));
        return answer;
    };
    Bytes devmode = defaults;
    EXPECT_EQ(show(AsDevmode(devmode), IDCANCEL), IDCANCEL);
    EXPECT_EQ(show(AsDevmode(devmode), IDOK), IDOK);
    EXPECT_EQ(AsDevmode(devmode)->dmCopies, 7);

    // The buffer is as long as before, but the devmode now states no private part. The sheet goes
    // by what is stated, answers -1 and leaves it unchanged.
    AsDevmode(defaults)->dmDriverExtra = 0;
    devmode = defaults;
    EXPECT_EQ(show(AsDevmode(devmode), IDOK), -1);
    EXPECT_EQ(devmode, defaults);
    EXPECT_EQ(show(nullptr, IDOK), -1);
    // Called without a script, since an unknown printer has to fail before any sheet waits for a
    // button.
    EXPECT_EQ(ShowPrinterPropertiesSheet(Customize, {.printerName = L"No such printer"}), -1);
}

}  // namespace
}  // namespace vms::test
