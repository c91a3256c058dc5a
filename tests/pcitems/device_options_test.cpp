#include "bench_tools.h"
#include "pcitems/device/function_items.h"
#include "pcitems/device/option_item.h"
#include "pcitems/device/option_switches.h"
#include "pcitems/device/unit_items.h"
#include "pcitems/device/unit_tables.h"
#include "pcitems/device/user_name_items.h"
#include "pcitems/paper_source/page_source_items.h"
#include "resources/device/ids.h"
#include "support/import_hook.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

bool SameOptions(const PsOptionBlock& a, const PsOptionBlock& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// As another program finds them.
PsOptionBlock SavedOptions(ItemBench& bench) {
    return CreatePsCore(bench.Printer().Handle(), bench.Printer().Name(), nullptr, nullptr)->GetCoreData()->options;
}

TEST(DeviceOptions, ADeckBringsItsSourcesAndTellsThePage) {
    ItemBench bench({.sample = SamplePrinter::ColourProduction});
    auto& deck = bench.Add(PCSvCB_Pedistalunit);
    auto& sources = bench.Add(PCSvCB_TextPaperSource, GroupId::PaperSource);
    bench.Change(deck, "NONE");
    bench.Manager().ReinitializeAll();
    EXPECT_THAT(Keywords(sources), Not(Contains("CASSETTE9")));

    ItemDialog dialog(bench);
    static std::vector<WPARAM> sent;
    const ImportHook notified(
        nullptr, "SendNotifyMessageW", +[](HWND, UINT, WPARAM code, LPARAM) -> BOOL {
            sent.push_back(code);
            return TRUE;
        });
    dialog.Control(IDC_PEDESTAL_UNIT).Select(L"Side Paper Deck A");
    bench.Manager().ReinitializeAll();

    EXPECT_THAT(Keywords(sources), Contains("CASSETTE9"));
    EXPECT_THAT(sent, ElementsAre(0x07F20000));
}

TEST(DeviceOptions, EachModelOffersItsOwnUnits) {
    const auto keywords = [](std::span<const Choice> units) {
        std::string joined;
        for (const Choice& unit : units) joined.append(unit.keyword).append(" ");
        return joined;
    };
    EXPECT_EQ(keywords(GetPaperDecks(1001, false)), "NONE MLTSTGDECK BULKDECK OVERBULKDECK THIRDBULKDECK ");
    EXPECT_EQ(keywords(GetPaperDecks(1001, true)), "NONE BULKDECK OVERBULKDECK ");
    EXPECT_EQ(keywords(GetPaperDecks(1031, true)), "NONE CASSETTE500 CASSETTE500_500 ");
    EXPECT_EQ(keywords(GetPaperDecks(5002, false)), "CASSETTE1 CASSETTE2 CASSETTE3 CASSETTE4 ");
    EXPECT_EQ(keywords(GetFinishers(1022, false)), "NONE FIN_NOR_02 FIN_NOR_01 FIN_SAD_02 FIN_SAD_01 ");
    EXPECT_EQ(keywords(GetFinishers(1057, false)), "NONE ");
    EXPECT_EQ(keywords(GetPunchers(1003, true)), "PUNCHERTYPE_NONE PUNCHERTYPE_2HOLES ");
    EXPECT_EQ(keywords(GetPunchers(1057, false)), "");
    EXPECT_EQ(keywords(GetInserters(1037, false)), "NONE INS_1 ");
}

TEST(DeviceOptions, ListsThatShareAWordKeepEachOthersBits) {
    ItemBench bench({.sample = SamplePrinter::Production});
    PsOptionBlock& options = bench.Options();
    options.finishers = {Finisher::SaddleSecond, Finisher::Stacker, Finisher::Trimmer, Finisher::TopBottomTrimmer};
    options.punchers = {Puncher::Professional, Puncher::TwoAndThreeHoles};
    auto& finisher = bench.Add(PCSvCB_FinisherName);
    auto& trimmer = bench.Add(PCSvCB_TrimmerName);
    auto& puncher = bench.Add(PCSvCB_PuncherType);
    EXPECT_EQ(CurrentKeyword(finisher), "FIN_SAD_02");
    EXPECT_EQ(CurrentKeyword(trimmer), "TRIM_TOPBTM");
    EXPECT_EQ(CurrentKeyword(puncher), "PUNCHERTYPE_2AND3HOLES");
    const Flags<Finisher> installed = options.finishers;

    bench.Change(trimmer, "NONE");
    EXPECT_EQ(options.finishers, installed.Without({Finisher::Trimmer, Finisher::TopBottomTrimmer}));
    bench.Change(trimmer, "TRIM_TOPBTM");
    bench.Change(finisher, "FIN_NOR_01");
    EXPECT_EQ(options.finishers, installed.Without(Finisher::SaddleSecond) | Finisher::Staple);

    bench.Change(puncher, "PUNCHERTYPE_NONE");
    EXPECT_EQ(options.punchers, Puncher::Professional);
    EXPECT_TRUE(puncher.LoadValue(bench.Settings()));
}

TEST(DeviceOptions, SwitchesCarryTheirDependentWords) {
    ItemBench bench({.model = ModelWith({Feature::InserterAlwaysFeeds})});
    PsOptionBlock& options = bench.Options();
    auto& unit = bench.Add(PCSvCK_DocInsertFoldUnit);
    bench.Change(unit, true);
    EXPECT_EQ(options.foldUnit.Raw(), 3u);
    EXPECT_EQ(options.inserterFeeds, 1u);
    bench.Change(unit, false);
    EXPECT_TRUE(options.foldUnit.None());
    EXPECT_EQ(options.inserterFeeds, 0u);

    auto& department = bench.Add(PCSvCK_Department);
    bench.Change(department, true);
    options.departmentPinEnabled = options.departmentBlackAndWhite = options.departmentSkipVerify = 1;
    bench.Change(department, false);
    EXPECT_EQ(options.departmentPinRequired, 1u);
    EXPECT_EQ(options.departmentPinEnabled + options.departmentBlackAndWhite + options.departmentSkipVerify, 0u);

    ItemBench feedsWhenAsked({.model = ModelWith({}, {Feature::InserterAlwaysFeeds})});
    PsOptionBlock& asked = feedsWhenAsked.Options();
    auto& inserter = feedsWhenAsked.Add(PCSvCK_Insertion);
    asked.inserterFeeds = 0;
    feedsWhenAsked.Change(inserter, true);
    EXPECT_EQ(asked.inserterFeeds, 0u);
    asked.inserterFeeds = 1;
    feedsWhenAsked.Change(inserter, false);
    EXPECT_EQ(asked.inserterFeeds, 0u);

    auto& inserterName = bench.Add(PCSvCB_InsertionName);
    bench.Change(inserterName, "INS_1");
    EXPECT_EQ(options.inserterFeeds, 1u);
    bench.Change(inserterName, "NONE");
    EXPECT_EQ(options.inserterFeeds, 0u);

    ItemBench universal({.model = 5001});
    universal.Options().feeders = {};
    universal.Change(universal.Add(PCSvCK_PedistalSideDeck), true);
    EXPECT_EQ(universal.Options().feeders, Feeder::UniversalSideDeck);
}

TEST(DeviceOptions, TheDieNameIsOnlyShown) {
    ItemBench bench({.sample = SamplePrinter::Production});
    bench.Options().punchers = Puncher::Professional;
    std::ranges::copy(L"Comb 21", bench.Options().dieName);
    bench.Add(PCSvTXT_DieName);
    const ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_DIE_NAME).Text(), L"Comb 21");
    EXPECT_TRUE(GetWindowLongW(dialog.Control(IDC_DIE_NAME).Handle(), GWL_STYLE) & ES_READONLY);
}

TEST(DeviceOptions, SecuredPrintKeepsStillWithoutCoreData) {
    ItemBench bench;
    auto& secured = bench.Add(PCSvCK_ZVUSecurePrint);
    CoreDataRecord* coreData = bench.User().SetCoreData(nullptr);
    EXPECT_TRUE(secured.LoadValue(bench.Settings()));
    EXPECT_TRUE(secured.StoreValue(bench.Settings()));
    bench.User().SetCoreData(coreData);

    bench.Change(secured, true);
    EXPECT_TRUE(bench.Options().options.Has(DeviceOption::SecuredPrint));
}

TEST(DeviceOptions, ActionsAnswerWhatThePrinterIsAndHas) {
    ItemBench bench({.prepare = AddConfiguration});
    PsOptionBlock& options = bench.Options();
    auto& version = bench.Add(PCSvCB_SpecVersion);
    auto& userName = bench.Add(PCSvCK_SetUsername);
    auto& status = bench.Add(PCSvPB_GetDeviceStatus);

    options.functions = {};
    EXPECT_EQ(Answer(version, {"FRONTBACKIMAGESHIFTON"}), "fails");
    options.functions = DeviceFunction::FrontBackImageShift;
    EXPECT_NE(Answer(version, {"FRONTBACKIMAGESHIFTON"}), "fails");
    EXPECT_EQ(Answer(version, {"CHECKPAPER"}), "fails");
    EXPECT_EQ(Answer(userName, {"ISPSEUDOPRINTER"}), "fails") << "a printer of the spooler";

    options.configurationFetched = 1;
    bench.User().GetCoreData()->header.flags.Clear(CoreDataFlag::FetchedFromDevice);
    EXPECT_EQ(Answer(status, {"GETSTATUS"}), "fails");
    bench.User().GetCoreData()->header.flags.Set(CoreDataFlag::FetchedFromDevice);
    EXPECT_NE(Answer(status, {"GETSTATUS"}), "fails");
    options.configurationFetched = 2;
    EXPECT_EQ(Answer(status, {"GETSTATUS"}), "fails");
}

TEST(DeviceOptions, ACassetteUnitWithoutItsLabel) {
    const auto related = [](ModelNumber model) {
        ItemBench bench({.model = model});
        return bench.Add(PCSvCK_OptCass).Control()->related.size();
    };
    EXPECT_EQ(related(ModelWith({Feature::OptionalCassette}, {Feature::CassetteWithoutLabel})), 1u);
    EXPECT_EQ(related(ModelWith({Feature::OptionalCassette, Feature::CassetteWithoutLabel})), 0u);
}

class OptionRequests : public testing::Test {
protected:
    struct Change {
        SdkId id;
        int value;
        SdkResult whenNotSaved;
    };
    static constexpr Change kChanges[] = {
        {SdkId::HardDisk, 0, SdkResult::Failed},
        {SdkId::BoxNumber, 1, SdkResult::Failed},
        {SdkId::SpecVersion, 768, SdkResult::Failed},
        {SdkId::PedestalUnit, 0, SdkResult::Refused},
    };

    OptionRequests() {
        bench.Options().feeders = Feeder::BulkDeck;
        bench.Options().options = DeviceOption::HardDisk;
        for (const CheckItem* row : {&PCSvCK_HardDisk, &PCSvCK_BoxNumber, &PCSvCK_SetUsername}) bench.Add(*row);
        for (const ComboItem* row : {&PCSvCB_SpecVersion, &PCSvCB_Pedistalunit}) bench.Add(*row);
    }

    void ExpectNothingChanges(auto expectedResult) {
        const PsOptionBlock before = bench.Options();
        for (const Change& change : kChanges) {
            SCOPED_TRACE(ToRaw(change.id));
            const auto value = bench.Get(change.id);
            EXPECT_EQ(bench.Set(change.id, change.value), expectedResult(change));
            EXPECT_NE(bench.Reset(change.id), SdkResult::Done);
            EXPECT_EQ(bench.Get(change.id), value);
            EXPECT_TRUE(SameOptions(bench.Options(), before));
        }
    }

    ItemBench bench{{.sample = SamplePrinter::Production,
                     .model = ModelWith({Feature::SdkDeviceOptions}),
                     .mode = CmSvConflict::Mode::Api}};
};

TEST_F(OptionRequests, AreSavedAtOnce) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(ToRaw(change.id));
        const PsOptionBlock before = bench.Options();
        EXPECT_EQ(bench.Set(change.id, change.value), SdkResult::Done);
        EXPECT_EQ(bench.Get(change.id), change.value);
        EXPECT_FALSE(SameOptions(bench.Options(), before));
    }
    const PsOptionBlock saved = SavedOptions(bench);
    EXPECT_EQ(saved.version, FunctionVersion::V3);
    EXPECT_TRUE(saved.feeders.None());
    EXPECT_TRUE(saved.options.Has(DeviceOption::AskBoxNumber));
}

TEST_F(OptionRequests, NeedAnAdministrator) {
    const ImportHook denied(
        nullptr, "OpenPrinterW", +[](LPWSTR, HANDLE*, PRINTER_DEFAULTSW*) -> BOOL {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        });
    ExpectNothingChanges([](const Change&) { return SdkResult::Refused; });
}

TEST_F(OptionRequests, AreTakenBackWhenTheyCannotBeSaved) {
    const ImportHook denied(
        nullptr, "SetPrinterDataW", +[](HANDLE, LPWSTR, DWORD, LPBYTE, DWORD) -> DWORD { return ERROR_ACCESS_DENIED; });
    ExpectNothingChanges([](const Change& change) { return change.whenNotSaved; });

    SdkUserName name{.isSet = 1, .source = 2};
    EXPECT_EQ(bench.Request(SdkOpCode::Set, SdkId::UserNameSettings, &name), SdkResult::Refused);
    EXPECT_EQ(bench.Options().options, DeviceOption::HardDisk);
}

TEST_F(OptionRequests, FailWithoutCoreData) {
    CoreDataRecord* coreData = bench.User().SetCoreData(nullptr);
    for (const Change& change : kChanges) {
        EXPECT_EQ(bench.Set(change.id, change.value), SdkResult::Failed);
        EXPECT_FALSE(bench.Get(change.id));
    }
    bench.Manager().ReinitializeAll();
    bench.User().SetCoreData(coreData);
}

TEST(DeviceOptions, TheOlderPuncherRequestCountsKinds) {
    ItemBench bench({.sample = SamplePrinter::Production});
    auto& puncher = bench.Add(PCSvCB_PuncherType);
    EXPECT_EQ(FindPuncherCode(puncher.Choices(), 2), 3);
    EXPECT_EQ(FindPuncherCode(puncher.Choices(), 4), 0);
    puncher.SetChoices(GetPunchers(1001, true));
    EXPECT_EQ(FindPuncherCode(puncher.Choices(), 1), 10);
    EXPECT_EQ(GetPuncherKind(18), 0);
}

TEST(DeviceOptions, OtherProgramsCanOnlyRemoveTheFinisher) {
    ItemBench bench;
    bench.Options().finishers = {Finisher::InnerFinisher, Finisher::CopyTray};
    bench.Add(PCSvCB_FinisherName);
    EXPECT_EQ(bench.Set(SdkId::FinisherName, 0), SdkResult::NotSupported);
    EXPECT_EQ(bench.Set(SdkId::FinisherName, 1), SdkResult::Done);
    EXPECT_EQ(SavedOptions(bench).finishers, Finisher::CopyTray);
}

TEST_F(OptionRequests, AUserNameIsCheckedBeforeAnythingChanges) {
    const PsOptionBlock before = bench.Options();
    SdkUserName unknownSource{.isSet = 1, .source = 4};
    SdkUserName endless{.isSet = 1, .source = 3};
    std::ranges::fill(endless.name, L'x');
    for (SdkUserName* record : {&unknownSource, &endless}) {
        EXPECT_EQ(bench.Request(SdkOpCode::Set, SdkId::UserNameSettings, record), SdkResult::Failed);
    }
    EXPECT_EQ(bench.Reset(SdkId::UserNameSettings), SdkResult::Refused);
    EXPECT_TRUE(SameOptions(bench.Options(), before));

    SdkUserName typed{.isSet = 1, .source = 3, .isFixed = 1, .name = L"Front Desk"};
    SdkUserName read{};
    EXPECT_EQ(bench.Request(SdkOpCode::Set, SdkId::UserNameSettings, &typed), SdkResult::Done);
    EXPECT_EQ(bench.Request(SdkOpCode::Get, SdkId::UserNameSettings, &read), SdkResult::Done);
    EXPECT_EQ(std::memcmp(&read, &typed, sizeof read), 0);

    EXPECT_EQ(bench.Reset(SdkId::UserNameSettings), SdkResult::Done);
    EXPECT_STREQ(SavedOptions(bench).jobOwnerName, L"");
    EXPECT_TRUE(bench.Options().options.Has(DeviceOption::SetUserName));
}

TEST(DeviceOptions, AModelWithoutPunchersStoresNone) {
    ItemBench bench({.model = ModelWith({Feature::SdkDeviceOptions})});
    bench.Options().punchers = Puncher::TwoHoles;
    auto& puncher = bench.Add(PCSvCB_PuncherType);
    EXPECT_FALSE(puncher.LoadValue(bench.Settings()));
    bench.Options().punchers = Puncher::Professional;
    EXPECT_TRUE(puncher.LoadValue(bench.Settings())) << "no puncher of a list";
    bench.Options().punchers = Puncher::TwoHoles;
    EXPECT_FALSE(puncher.StoreValue(bench.Settings()));
    EXPECT_EQ(Answer(puncher, {"RESETPUNCHER"}), "fails");
    EXPECT_EQ(bench.Set(SdkId::PuncherInstalled, 0), SdkResult::NotSupported);
    EXPECT_EQ(bench.Options().punchers, Puncher::TwoHoles);
}

}  // namespace
}  // namespace vms::test
