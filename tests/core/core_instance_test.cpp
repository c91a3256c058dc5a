/*
 * Checks how a core instance is created and taken down and how it finds its printer, errors,
 * device description and language resources, plus what is read about the system around it. A test
 * hands a record and a model to the factory and reads the outcome back through the instance. Where
 * the operating system has to misbehave, an import hook replaces one of its functions. The
 * replacements are plain function pointers that cannot capture, so what they share with their test
 * is static. The description cache outlives a single instance, which is why its fixture empties it
 * before each test.
 */
#include <gmock/gmock.h>
#include <lm.h>

#include <cstring>
#include <thread>

#include "base/path.h"
#include "base/registry.h"
#include "base/text.h"
#include "core/description/device_description.h"
#include "core/description/stored_description.h"
#include "core/environment/system_environment.h"
#include "core/instance/description_cache.h"
#include "core/resources/resource_chooser.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/preview/ids.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/core/test_model.h"
#include "support/core/test_printer.h"
#include "support/import_hook.h"
#include "support/missing_resources.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

// Builds the model with its default constructor, so a test can pass a local subclass as the
// template argument. Tests whose model needs arguments or changed fields call CreateCoreInstance
// themselves.
template <typename Model = TestModel>
std::unique_ptr<CoreInstance> Create(CoreCreateRecord record) {
    return CreateCoreInstance(std::move(record), std::make_unique<Model>());
}

// Each sample is opened twice, through a ready handle and through its name alone. Both instances
// are alive at the same time, and comparing their descriptions compares addresses, so equal means
// one shared object and not two equal copies.
TEST(CoreInstance, EverySampleYieldsItsModelAndSharesItsDescription) {
    const std::pair<SamplePrinter, int> samples[] = {{SamplePrinter::Mono, 1057},
                                                     {SamplePrinter::Colour, 1017},
                                                     {SamplePrinter::Production, 1001},
                                                     {SamplePrinter::ColourProduction, 1036}};
    for (const auto& [sample, model] : samples) {
        const TestPrinter printer(sample);
        const auto byHandle = Create(printer.CoreRecord());
        const auto byName = Create({.printerName = printer.Name()});
        ASSERT_EQ(byHandle->GetModelNumber(), model);
        EXPECT_EQ(byName->GetDeviceDescription(), byHandle->GetDeviceDescription());
        EXPECT_FALSE(byName->GetDeviceDescription()->features.resolutions.empty());
        const PaperListRow* a4 = FindPaper(byName->GetPaperList(), PaperId::A4);
        // An assertion rather than an expectation, because the next line dereferences the row.
        ASSERT_TRUE(a4);
        // Paper lengths count tenths of a millimetre: A4 is 297 mm long, hence 2970.
        EXPECT_EQ(a4->length, 2970);
        EXPECT_EQ(byName->GetConfigRecords() != nullptr, sample != SamplePrinter::Mono);
    }
}

// Creation either ends with a usable instance or returns null without having told the model about
// it. The model writes its callbacks into a log owned by the test, because the model itself is
// gone by the time the log is compared.
TEST(CoreInstance, IsMadeWholeOrNotAtAll) {
    struct Model : TestModel {
        Model(std::string& log, bool answers) : log(log), answers(answers) {}
        // Runs the base first, so the block is filled in even when the answer is false. A refusal
        // therefore comes from the answer and not from missing data.
        bool GetDriverInfo(CoreInstance& core, DriverInfoBlock& block) override {
            return TestModel::GetDriverInfo(core, block) && answers;
        }
        // Logs "created " only if the driver's text can already be read through the instance. A
        // callback made before the information is in place would leave "early " in the log and
        // fail the final comparison.
        void OnCreated(CoreInstance& core) override { log += core.GetInfoTextB() == L"ZO3" ? "created " : "early "; }
        void OnDestroying(CoreInstance&) override { log += "destroyed"; }
        std::string& log;
        bool answers;
    };
    std::string log;
    EXPECT_FALSE(CreateCoreInstance({}, nullptr));
    EXPECT_FALSE(CreateCoreInstance({}, std::make_unique<Model>(log, false)));
    auto endlessName = std::make_unique<Model>(log, true);
    // Fills the whole array and leaves no room for a terminator. Creation has to refuse such a
    // name instead of reading on past its end.
    std::ranges::fill(endlessName->info.colorLibraryName, L'x');
    EXPECT_FALSE(CreateCoreInstance({}, std::move(endlessName)));
    // After three refusals the log is still empty: neither OnCreated nor OnDestroying ran for an
    // instance that did not come to be.
    EXPECT_EQ(log, "");
    // The instance is a temporary that dies at the end of this statement, so both callbacks have
    // run before the next line looks at the log.
    EXPECT_TRUE(CreateCoreInstance({}, std::make_unique<Model>(log, true)));
    EXPECT_EQ(log, "created destroyed");
}

// An empty name and an unknown one behave alike: the instance itself is created, and each question
// about the printer gets an empty answer instead of a failure.
TEST(CoreInstance, WithoutAPrinterEverythingIsAbsent) {
    for (const wchar_t* name : {L"", L"No such printer"}) {
        const auto core = Create({.printerName = name});
        EXPECT_FALSE(core->GetPrinterHandle());
        EXPECT_EQ(core->GetModelNumber(), 0);
        EXPECT_TRUE(core->GetPaperList().empty());
        EXPECT_FALSE(core->LoadResourceModule());
        EXPECT_FALSE(core->GetConfigRecords());
        // The argument is the answer to give when there is no status, so 7 comes back unchanged.
        EXPECT_EQ(core->GetPreConfigStatus(7), 7u);
        EXPECT_FALSE(core->SetUserDefinedPaper(1000, 2000));
    }
}

// Each build returns one row more than the last, so the size of the list tells how often the model
// was asked: one row after the first call, two after the reload.
TEST(CoreInstance, AsksTheModelForItsBinsAgainOnlyOnAReload) {
    struct GrowingModel : TestModel {
        BinList BuildBinList(CoreInstance&) override { return BinList(++count, {.binId = BinId::Manual}); }
        size_t count = 0;
    };
    const auto core = Create<GrowingModel>({});
    const std::span<BinListRow> first = core->GetBinList();
    // The span gives write access to the instance's own rows. Seeing A3 on the next call shows
    // that the list was neither copied nor built again.
    first[0].paperId = PaperId::A3;
    EXPECT_EQ(core->GetBinList()[0].paperId, PaperId::A3);
    EXPECT_EQ(core->GetBinList(/*reload=*/true).size(), 2u);
    // Reads through the span from before the reload. Rows already handed out have to stay valid
    // and unchanged, so a reload may not free or overwrite them.
    EXPECT_EQ(first[0].paperId, PaperId::A3);
}

/// Makes a spooler function fail a number of times as it does while a printer is being set up.
template <auto Function>
struct Busy;
// Takes the argument types from the function's own type, so that Call has exactly the signature
// the importing code expects. Its counters are static per function: two objects for different
// functions do not disturb each other, while two for the same one would share a count.
template <typename... Arguments, BOOL (*Function)(Arguments...)>
struct Busy<Function> {
    Busy(const char* name, int count) : hook(nullptr, name, Call) {
        refusals = count;
        original = hook.Original<BOOL(Arguments...)>();
    }
    static BOOL Call(Arguments... arguments) {
        // Compares before it subtracts: with a count of 3 the calls see 3, 2 and 1 and fail, and
        // the fourth sees 0 and reaches the real function. What is left in the counter afterwards
        // tells how many refusals were not used up.
        if (refusals-- <= 0) return original(arguments...);
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    static inline int refusals;
    static inline BOOL (*original)(Arguments...);
    ImportHook hook;
};

TEST(CoreInstance, WaitsForABusySpoolerButNotForever) {
    const TestPrinter printer;
    static int pauses;
    pauses = 0;
    // Counts the pauses instead of making them. Without this the test would really wait between
    // the attempts.
    const ImportHook sleep(nullptr, "Sleep", +[](DWORD) { ++pauses; });
    {
        const Busy<OpenPrinterW> open("OpenPrinterW", 3);
        const Busy<GetPrinterDriverW> driver("GetPrinterDriverW", 4);
        EXPECT_EQ(Create({.printerName = printer.Name()})->GetModelNumber(), 1017);
        // One pause follows each refusal, three for opening the printer and four for reading its
        // driver.
        EXPECT_EQ(pauses, 7);
    }
    const Busy<OpenPrinterW> open("OpenPrinterW", 1500);
    EXPECT_FALSE(Create({.printerName = printer.Name()})->GetPrinterHandle());
    // Of 1500 refusals 500 are left, so the instance gave up after 1000 attempts and reported no
    // printer.
    EXPECT_EQ(open.refusals, 500);
}

// The address of the static vector serves as the printer handle. It is a distinct value that no
// hooked function ever looks into.
TEST(CoreInstance, SettlesForAUsersAccessAndClosesOnlyWhatItOpened) {
    static std::vector<HANDLE> closed;
    closed.clear();
    const ImportHook close(
        nullptr, "ClosePrinter", +[](HANDLE printer) -> BOOL { return closed.push_back(printer), TRUE; });
    const ImportHook open(
        nullptr, "OpenPrinterW", +[](LPWSTR, HANDLE* printer, PRINTER_DEFAULTSW* defaults) -> BOOL {
            SetLastError(ERROR_ACCESS_DENIED);
            // An open that passes defaults is refused with access denied, and one that passes none
            // is granted. The instance can get a handle only by asking without special access.
            if (!defaults) *printer = &closed;
            return !defaults;
        });
    // A handle given in the record wins over the name and stays the caller's. It is returned as it
    // is and is not closed when the instance dies at the end of the statement.
    EXPECT_EQ(Create({&closed, L"Given"})->GetPrinterHandle(), &closed);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(Create({nullptr, L"Opened"})->GetPrinterHandle(), &closed);
    // The handle that the instance opened itself is closed, and exactly once.
    EXPECT_THAT(closed, testing::ElementsAre(&closed));
    // What decides is the error of the failed open itself, not one that the instance kept from an earlier call.
    const auto kept = Create({nullptr, L"Opened"});
    // This is the instance's own record of an error, set to the code that the busy spooler gives.
    // If it were mistaken for the result of the open, the refusal for lack of access would look
    // like a reason to wait.
    kept->SetLastError(ERROR_INVALID_PARAMETER);
    EXPECT_EQ(kept->GetPrinterHandle(), &closed);
}

TEST(CoreInstance, KeepsTheFirstErrorForAThreadThatHasNone) {
    const auto core = Create({});
    const auto other = Create({});
    SetLastError(5);
    core->CaptureLastError();
    SetLastError(6);
    core->CaptureLastError();
    // The captures were 5 and then 6. The other instance is handed the first of them, 5, while the
    // instance that captured them goes on to answer 6 for this thread.
    EXPECT_EQ(core->CopyLastError(*other), 5u);
    core->RestoreLastError();
    EXPECT_EQ(core->GetLastError(), 6u);
    // Clears the thread's own error, so that the 5 read below can only have come from the restore.
    SetLastError(0);
    other->RestoreLastError();
    EXPECT_EQ(GetLastError(), 5u);
}

// Each test starts with an empty cache and a folder of its own, and each file carries a model
// number that tells which file a record was read from.
class DescriptionCache : public testing::Test {
protected:
    DescriptionCache() { ReleaseDescriptionCache(); }
    std::wstring Write(const std::wstring& name, uint32_t model, RuleData rules = {}) {
        const std::wstring path = JoinPath(folder_.Path(), name);
        WriteDescriptionFile({.identity = {.modelNumber = model}, .ruleData = std::move(rules)}, path);
        return path;
    }
    // Static, so that the threads of a test can call it without sharing the fixture.
    static auto Get(const std::wstring& path) { return GetCachedDescription(path, CoreMode::UserInterface); }

    TempFolder folder_;
};

// Two files with the same name in different folders must not be taken for one another, so the name
// alone cannot be the key.
TEST_F(DescriptionCache, TellsFilesOfOneNameApartAndGetsOverADamagedOne) {
    const TempFolder other;
    const std::wstring damaged = other.Write(L"same.xpd", Bytes(200, 0xFF));
    EXPECT_EQ(Get(Write(L"same.xpd", 1001))->ModelNumber(), 1001);
    EXPECT_FALSE(Get(damaged));
    // The same path is now given good content. The failure before must not have been remembered,
    // or this read would still find nothing.
    WriteDescriptionFile({.identity = {.modelNumber = 1002}}, damaged);
    EXPECT_EQ(Get(damaged)->ModelNumber(), 1002);
}

TEST_F(DescriptionCache, ReplacesTheLeastUsedRecordThatNobodyHolds) {
    std::vector<std::wstring> paths;
    std::vector<std::shared_ptr<const DeviceDescription>> held;
    // Loads eleven records and keeps a reference to each, so that none of the earlier ones may be
    // replaced when the last one arrives.
    for (uint32_t i = 0; i <= 10; ++i) held.push_back(Get(paths.emplace_back(Write(std::to_wstring(i), i))));
    const std::vector<std::weak_ptr<const DeviceDescription>> records(held.begin(), held.end());
    for (const size_t i : {1, 2, 10}) held[i].reset();
    // Record 10 came while the ten before it were all held. It was handed out without being kept,
    // and so it died with the test's own reference.
    EXPECT_TRUE(records[10].expired());

    // Using record 1 again makes record 2 the one that has gone unused for longest among those
    // nobody holds. The next load therefore replaces 2 and leaves 1 in place.
    EXPECT_EQ(Get(paths[1]), records[1].lock());
    // The temporary reference ends here, so the newcomer lives on only if the cache keeps it.
    const std::weak_ptr newcomer = Get(paths[10]);
    EXPECT_FALSE(newcomer.expired());
    EXPECT_FALSE(records[1].expired());
    EXPECT_TRUE(records[2].expired());

    ReleaseDescriptionCache();
    EXPECT_TRUE(newcomer.expired());
    // Emptying the cache drops only its own references. A record that a caller still holds stays
    // readable.
    EXPECT_EQ(held[5]->ModelNumber(), 5);
}

// Fourteen files are more than the cache keeps, so the threads keep replacing each other's
// records. A record must stay alive while its caller reads it, and must belong to the path asked
// for.
TEST_F(DescriptionCache, ServesThreadsThatPushEachOthersRecordsOut) {
    std::vector<std::wstring> paths;
    for (uint32_t i = 0; i < 14; ++i) paths.push_back(Write(std::to_wstring(i), i));
    std::vector<std::jthread> threads;
    // None of these steps shares a factor with 14, so each thread visits all the files, in a
    // different order. With step 3 the order begins 0, 3, 6, 9, 12, 1.
    for (size_t step : {1, 3, 5, 9}) {
        threads.emplace_back([&paths, step] {
            for (size_t i = 0; i < 500; ++i) {
                const size_t index = i * step % paths.size();
                ASSERT_EQ(Get(paths[index])->ModelNumber(), index);
            }
        });
    }
}

// The move happens only when the rules are kept as data, there is no rule text yet and the mode is
// the user interface. Each case has a file of its own, since a second read of one path could be
// answered from the cache.
TEST_F(DescriptionCache, MovesRulesKeptAsDataIntoTheRuleTextForTheUserInterface) {
    EXPECT_EQ(Get(Write(L"a", 1, {.configData = "rule."}))->ruleData.ruleText, "rule.");
    EXPECT_EQ(Get(Write(L"b", 1, {.ruleText = "own.", .configData = "rule."}))->ruleData.ruleText, "own.");
    // With a file as the source, the data is the name of that file and not a rule, so it must not
    // end up in the rule text.
    EXPECT_EQ(Get(Write(L"c", 1, {.source = RuleSource::File, .configData = "name"}))->ruleData.ruleText, "");
    EXPECT_EQ(GetCachedDescription(Write(L"d", 1, {.configData = "rule."}), CoreMode::Rendering)->ruleData.ruleText,
              "");
}

TEST_F(DescriptionCache, TheStoredRecordFollowsTheRulesIntoTheRuleText) {
    const auto description = Get(Write(L"a", 1, {.configData = "rule."}));
    const stored::DeviceDescription* record = StoredRecordOf(*description);
    ASSERT_TRUE(record);
    // A module finds the rule text's address at 4936 and the configuration data's at 4952.
    const auto addressAt = [&](size_t offset) {
        const char* text = nullptr;
        // Copies the pointer's bytes out of the record, because the offset is counted in bytes and
        // not in members.
        std::memcpy(&text, reinterpret_cast<const std::byte*>(record) + offset, sizeof text);
        return text;
    };
    EXPECT_STREQ(addressAt(4936), "rule.");
    // The data was moved and not duplicated: its old place holds a null pointer.
    EXPECT_EQ(addressAt(4952), nullptr);
}

TEST_F(DescriptionCache, TheFileIsTheNamedOneElseTheDataFileElseTheLastDependentOne) {
    const PseudoPrinter pseudo;
    // A list of names that each end with a null; the string's own terminator adds the empty name
    // that closes the list. The block stores just the pointer, so this string has to outlive the
    // instances made below.
    const std::wstring dependents =
        Write(L"first.xpd", 1) + L'\0' + L"second.XPD" + L'\0' + Write(L"x.xpd.bak", 3) + L'\0';
    Write(L"second.XPD", 2);
    pseudo.Block().dependentFiles = dependents.c_str();
    // The entry second.XPD has no folder. It is looked for beside the driver, which is why the
    // driver's path points into the test's folder.
    CopyText(pseudo.Block().driverPath, JoinPath(folder_.Path(), L"driver.dll"));
    CopyText(pseudo.Block().dataFile, Write(L"data.ppd", 4));
    // The data file is no description, so the dependent files decide. The last of them with the
    // right extension is second.XPD, as x.xpd.bak does not count.
    EXPECT_EQ(Create({pseudo.Handle()})->GetModelNumber(), 2);
    CopyText(pseudo.Block().dataFile, Write(L"data.xpd", 5));
    EXPECT_EQ(Create({pseudo.Handle()})->GetModelNumber(), 5);
    // A file named in the record goes before the others and needs no particular extension.
    EXPECT_EQ(Create({.printer = pseudo.Handle(), .descriptionFile = Write(L"named", 6)})->GetModelNumber(), 6);
}

TEST(LanguageModule, IsNamedAfterTheDriverFile) {
    EXPECT_EQ(BuildResourceModuleName(L"VMS30MUI.DLL", 0x411), L"VMS30MU411.DLL");
    EXPECT_EQ(BuildResourceModuleName(L"vms30mui.drv", 0x40C), L"VMS30MU40c.DLL");
    EXPECT_EQ(BuildResourceModuleName(L"vms30mui_dbg.dll", 0x411), L"VMS30MU411_dbg.dll");
    EXPECT_EQ(BuildResourceModuleName(L"VMS30MUI", 0x409), L"409.DLL");
    EXPECT_EQ(BuildResourceModuleName(L".DLL", 0x409), L"409.DLL");
    EXPECT_EQ(BuildResourceModuleName(L"", 0x409), L"");
}

TEST(LanguageModule, OutlivesItsChoosersAndGoesWithTheInstance) {
    const TestPrinter printer;
    auto core = Create(printer.CoreRecord());
    const ResourceChooser chooser(*core);
    // This chooser is gone after the statement, yet the next line still loads a string, so the
    // module does not belong to the chooser.
    EXPECT_EQ(ResourceChooser(*core).LoadResourceString(IDS_ON), L"On");
    EXPECT_EQ(chooser.LoadResourceString(IDS_OFF), L"Off");
    EXPECT_EQ(core->LoadResourceString(IDS_ON), L"On");
    EXPECT_FALSE(chooser.LoadResourceData(VS_VERSION_INFO, RT_VERSION).empty());
    {
        const ExpectedMissingResources missing;
        EXPECT_EQ(chooser.LoadResourceString(0xFFFF), L"");
        EXPECT_TRUE(core->LoadResourceData(0xFFFF, RT_RCDATA).empty());
        // The identifier 0xFFFF is reported in decimal, as 65535, once for each of the two failed
        // loads.
        EXPECT_THAT(missing.found, testing::ElementsAre("string 65535", "resource 65535"));
    }
    core.reset();
    // The module has left the process with its instance, although a chooser is still in scope.
    EXPECT_FALSE(GetModuleHandleW(L"VMS30MU409.DLL"));
}

TEST(LanguageModule, TheModelDecidesWhatComesFromIt) {
    struct OwnIcons : TestModel {
        // Standard resource types are small numbers dressed as pointers, so comparing the pointers
        // is enough here.
        bool UsesLanguageModule(CoreInstance&, UINT, const wchar_t* type) override { return type != RT_ICON; }
    };
    struct NoLanguage : TestModel {
        std::optional<uint32_t> GetResourceLanguage(CoreInstance&) override { return std::nullopt; }
    };
    const TestPrinter printer;
    const CoreCreateRecord record = printer.CoreRecord();
    const auto core = Create<OwnIcons>(record);
    EXPECT_EQ(ResourceChooser(*core).Choose(1, RT_ICON), record.resourceModule);
    EXPECT_EQ(ResourceChooser(*core).Choose(1, RT_MENU), GetModuleHandleW(L"VMS30MU409.DLL"));
    // Without a language there is no language module to choose, and even a menu comes from the
    // record's own module. The temporary instance lives until the end of the statement, as long as
    // the chooser needs it.
    EXPECT_EQ(ResourceChooser(*Create<NoLanguage>(record)).Choose(1, RT_MENU), record.resourceModule);
}

TEST(LanguageModule, GivesPicturesOfEveryKind) {
    const TestPrinter printer;
    const auto core = Create(printer.CoreRecord());
    const ResourceChooser chooser(*core);
    EXPECT_TRUE(chooser.LoadResourceIcon(IDI_BIND_LONG_LEFT));
    EXPECT_TRUE(chooser.LoadResourceCursor(IDCUR_HAND));
    // The bitmap belongs to the caller. Deleting it both frees it and shows that it was a real
    // bitmap.
    EXPECT_TRUE(DeleteObject(chooser.LoadResourceBitmap(IDB_SIDES_ONE_SIDED)));
    EXPECT_FALSE(chooser.LoadResourceData(IDB_SIDES_ONE_SIDED, RT_BITMAP).empty());
    {
        const ExpectedMissingResources missing;
        // The number is that of a bitmap, and no menu has it. The load fails and is reported as a
        // missing menu.
        EXPECT_FALSE(chooser.LoadResourceMenu(IDB_SIDES_ONE_SIDED));
        EXPECT_THAT(missing.found, testing::ElementsAre("menu " + std::to_string(IDB_SIDES_ONE_SIDED)));
    }

    const HIMAGELIST images = chooser.LoadImageList(IDB_SIDES_ONE_SIDED, 8, 0, CLR_NONE);
    EXPECT_GT(ImageList_GetImageCount(images), 1);
    // A list made from a device bitmap would hold 16 colours.
    IMAGEINFO image{};
    BITMAP bitmap{};
    ASSERT_TRUE(ImageList_GetImageInfo(images, 0, &image));
    ASSERT_TRUE(GetObjectW(image.hbmImage, sizeof bitmap, &bitmap));
    EXPECT_GE(bitmap.bmBitsPixel, 24);
    ImageList_Destroy(images);
}

TEST(HostProgram, TheUsersLocaleIsAHexadecimalText) {
    const PrivateUserRegistry registry;
    const auto core = Create({});
    const auto locale = [&](const std::wstring& text) {
        // Writes the text as raw bytes, its terminator included.
        RegWriteBinary(HKEY_CURRENT_USER, L"Control Panel\\International", L"Locale", BytesOfElements(text + L'\0'));
        return core->GetUserLocale();
    };
    EXPECT_EQ(core->GetUserLocale(), 0u);
    // A digit that is not hexadecimal, a prefix, a leading space and a text of ten digits each
    // make the whole value unusable; no part of it is read.
    for (const wchar_t* bad : {L"0000041G", L"0x411", L" 411", L"0000000411"}) EXPECT_EQ(locale(bad), 0u) << bad;
    EXPECT_EQ(locale(L"0000040c"), 0x40Cu);
    // The registry now says 411, but the answer stays 40C: the first usable value is kept for the
    // life of the instance. The zeros before it were not kept, or the line above would have
    // failed.
    EXPECT_EQ(locale(L"00000411"), 0x40Cu);
}

TEST(HostProgram, IsFoundInTheModelsTableWhateverItsCase) {
    // The empty row ends the table. The model keeps only its address, so the table is static.
    static constexpr AppCompatRow kTable[] = {
        {L"acrobat", AppCompatFlag{1}}, {L"acrord32", AppCompatFlag::PdfViewer}, {}};
    const auto create = [] {
        auto model = std::make_unique<TestModel>();
        model->info.appCompatTable = kTable;
        return CreateCoreInstance({}, std::move(model));
    };
    EXPECT_FALSE(create()->TestAppCompatFlag(AppCompatFlag::PdfViewer));

    const ImportHook host(
        nullptr, "GetModuleFileNameW", +[](HMODULE, wchar_t* path, DWORD size) {
            // The folder contains a dot and the name mixed case, so cutting at the first dot or
            // comparing case would miss the row for acrord32.
            CopyText({path, size}, L"C:\\Viewer 9.0\\AcroRd32.exe");
            return static_cast<DWORD>(wcslen(path));
        });
    const auto core = create();
    EXPECT_EQ(core->GetHostModuleStem(), L"acrord32");
    // One matching flag of several is enough. Flag 1 belongs to the row for acrobat and must not
    // be found.
    EXPECT_TRUE(core->TestAppCompatFlag({AppCompatFlag::PdfViewer, AppCompatFlag{2}}));
    EXPECT_FALSE(core->TestAppCompatFlag(AppCompatFlag{1}));
}

TEST(SystemEnvironment, HoldsWhatCanBeFoundOutAndEveryGroup) {
    static std::vector<LOCALGROUP_USERS_INFO_0> groups(40, {const_cast<wchar_t*>(L"A group with a long name")});
    // The list below is the test's own vector. The real function would try to free memory that the
    // network library never allocated.
    const ImportHook release(nullptr, "NetApiBufferFree", +[](void*) -> DWORD { return NERR_Success; });
    const ImportHook list(
        nullptr, "NetUserGetLocalGroups",
        +[](LPCWSTR, LPCWSTR, DWORD, DWORD, void** buffer, DWORD limit, DWORD* count, DWORD*) -> DWORD {
            *buffer = groups.data();
            *count = static_cast<DWORD>(groups.size());
            // A call that sets a limit of its own is told that there is more. The whole list comes
            // with success only when no limit is set.
            return limit == MAX_PREFERRED_LENGTH ? NERR_Success : ERROR_MORE_DATA;
        });
    const PrivatePrinter printer;
    const SystemEnvironmentRecord record = CreateSystemEnvironmentRecord(printer.Handle());
    EXPECT_EQ(record.printer->pPrinterName, printer.Name());
    EXPECT_EQ(record.localGroups.size(), groups.size());
    EXPECT_EQ(FileNameOf(record.hostPath), L"test_core.exe");
    EXPECT_EQ(record.processorArchitecture, L"AMD64");
    EXPECT_NE(record.memory.dwTotalPhys, 0u);

    const PseudoPrinter pseudo;
    const SystemEnvironmentRecord ofPseudo = CreateSystemEnvironmentRecord(pseudo.Handle());
    // A pseudo printer has no spooler data to read. That part stays empty, and the rest of the
    // record is still filled in.
    EXPECT_FALSE(ofPseudo.printer);
    EXPECT_EQ(ofPseudo.version.value().dwBuildNumber, record.version.value().dwBuildNumber);

    // A host started from a long path, which a buffer of MAX_PATH would cut; that call fills it and answers its size.
    static const std::wstring longPath = L"C:\\" + std::wstring(300, L'p') + L"\\host.exe";
    const ImportHook path(
        nullptr, "GetModuleFileNameW", +[](HMODULE, LPWSTR buffer, DWORD size) -> DWORD {
            // The path has 312 characters. A buffer of 260 gets 260 of them, no terminator and the
            // answer 260, so an answer equal to the size means that the path was cut and a larger
            // buffer is needed.
            const DWORD length = std::min(size, static_cast<DWORD>(longPath.size()));
            std::copy_n(longPath.data(), length, buffer);
            if (length < size) buffer[length] = L'\0';
            return length;
        });
    ASSERT_TRUE(path);
    EXPECT_EQ(CreateSystemEnvironmentRecord(printer.Handle()).hostPath, longPath);
}

}  // namespace
}  // namespace vms::test
