#include <gmock/gmock.h>

#include "base/printer_data.h"
#include "base/text.h"
#include "core/config/name_code.h"
#include "core/description/device_description.h"
#include "core/lists/default_paper_list.h"
#include "core/lists/form_checker.h"
#include "core/lists/listed_paper_sizes.h"
#include "support/core/form_store.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/core/test_model.h"
#include "support/core/test_printer.h"
#include "support/import_hook.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A4, and custom sizes from 100 x 148 mm to 320 x 457 mm with four different margins.
DeviceDescription SmallDevice() {
    DeviceDescription device;
    device.features.papers = {
        {.id = PaperId::A4, .name = L"Own A4", .size = {2100, 2970}, .margins = {10, 20, 30, 40}},
        {.id = PaperId::Custom,
         .name = L"Custom",
         .size = {2000, 2500},
         .margins = {50, 60, 70, 80},
         .finishingState = FeatureSwitch::On,
         .finishing = {.duplex = FeatureSwitch::Off}},
    };
    device.features.customSizesSupported = DeviceFlag::True;
    device.features.customSizes = {{.margins = {40, 50, 60, 70}, .minSize = {1000, 1480}, .maxSize = {3200, 4570}}};
    return device;
}

std::wstring Describe(const PaperListRow& row) {
    return FormatText(L"%d %s %dx%d %d,%d,%d,%d", ToRaw(row.paperId), row.displayName, row.width, row.length,
                      row.area.left, row.area.top, row.area.right, row.area.bottom);
}

std::vector<std::wstring> FormRows(std::span<const PaperListRow> papers) {
    std::vector<std::wstring> rows;
    for (const PaperListRow& row : papers) {
        if (row.kind != row.paperId) rows.push_back(Describe(row));
    }
    return rows;
}

class DefaultPaperList : public testing::Test {
protected:
    PaperList Build(CoreMode mode = CoreMode::UserInterface) {
        return BuildDefaultPaperList(device_, store_.forms, info_, mode);
    }

    DeviceDescription device_ = SmallDevice();
    FormStore store_;
    DriverInfoBlock info_{.firstUserPaperId = 300};
};

TEST_F(DefaultPaperList, NamesPapersAsTheSpoolerDoesUnlessTheModelKeepsItsOwn) {
    EXPECT_EQ(Describe(Build()[0]), L"9 A4 2100x2970 10,20,2070,2930");
    info_.coreFlags = CoreFlag::KeepPaperNames;
    const PaperListRow a4 = Build()[0];
    EXPECT_STREQ(a4.displayName, L"Own A4");
    EXPECT_STREQ(a4.formName, L"A4");
    EXPECT_EQ(GetPaperCodeByName(a4), NameCode("Own A4"));
}

TEST_F(DefaultPaperList, APaperWithoutABuiltInFormBorrowsNoName) {
    store_.Add(L"Someone's form", 1, 1);
    device_.features.papers = {{.id = PaperId{kUnknownKeyword}},
                               {.id = static_cast<PaperId>(store_.forms.size()), .name = L"Mine"}};
    const PaperList papers = Build();
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_STREQ(papers[0].displayName, L"Mine");
    EXPECT_STREQ(papers[0].formName, L"");
}

TEST_F(DefaultPaperList, FlagsFollowThePapersFinishing) {
    const std::pair<FeatureSwitch FinishingSwitches::*, uint32_t> cases[] = {
        {&FinishingSwitches::duplex, 0x400},         {&FinishingSwitches::booklet, 0x8000},
        {&FinishingSwitches::reverseOrder, 0x10000}, {&FinishingSwitches::offset, 0x20000},
        {&FinishingSwitches::rotate, 0x40000},       {&FinishingSwitches::collate, 0x80000},
        {&FinishingSwitches::group, 0x100000},       {&FinishingSwitches::mailbox, 0x200000},
        {&FinishingSwitches::staple, 0x800},         {&FinishingSwitches::fold, 0x3000},
        {&FinishingSwitches::punch, 0x4000},
    };
    PaperEntry& paper = device_.features.papers[0];
    for (const auto& [function, bits] : cases) {
        paper = {.id = PaperId::A4, .layout = {DeviceFlag::True, DeviceFlag::True}};
        paper.finishing.*function = FeatureSwitch::Off;
        EXPECT_EQ(Build()[0].flags.Raw(), 0x100u);
        paper.layout = {};
        paper.finishingState = FeatureSwitch::Off;
        EXPECT_EQ(Build()[0].flags.Raw(), 0x200 | bits);
    }
}

TEST_F(DefaultPaperList, AFormThatDoesNotFitIsLeftOutButKeepsItsId) {
    store_.Add(L"Smallest", 1000, 1480, 70);
    store_.Add(L"Too narrow", 999, 2000);
    store_.Add(L"Too short", 1000, 1479);
    store_.Add(L"Too wide", 3201, 4000);
    store_.Add(L"Too long", 3000, 4571);
    store_.Add(L"Margin too small", 2000, 3000, 69);
    store_.Add(L"Margin too large", 2000, 3000, 501);
    store_.Add(L"Landscape", 3000, 2000);
    store_.forms.push_back({FORM_PRINTER, L"Another printer's, which takes no id"});
    store_.Add(L"Largest", 3200, 4570, 500);
    store_.forms.push_back({FORM_USER, L"Rounded", {210049, 297050}, {10050, 10049, 200000, 280000}});
    const PaperList papers = Build();
    EXPECT_THAT(FormRows(papers),
                ElementsAre(L"300 Smallest 1000x1480 70,70,930,1410", L"308 Largest 3200x4570 500,500,2700,4070",
                            L"309 Rounded 2100x2971 101,100,2000,2800"));
    EXPECT_EQ(papers.back().flags, papers[1].flags);

    device_.features.customSizesSupported = DeviceFlag::False;
    EXPECT_THAT(FormRows(Build()), IsEmpty());
    device_ = SmallDevice();
    device_.features.customSizes.clear();
    EXPECT_THAT(FormRows(Build()), IsEmpty());
}

TEST_F(DefaultPaperList, AModelMayTurnFormsAndSetTheirMargins) {
    store_.Add(L"Wide", 2970, 2100, 0);
    info_.coreFlags = {CoreFlag::TurnLandscapeForms, CoreFlag::ForceFormMargins};
    EXPECT_THAT(FormRows(Build()), IsEmpty());

    info_.marginSource = MarginSource::Model;
    EXPECT_THAT(FormRows(Build()), ElementsAre(L"300 Wide 2970x2100 50,40,2900,2040"));
    EXPECT_FALSE(Build().back().flags.Has(PaperRowFlag::Turned));
    EXPECT_THAT(FormRows(Build(CoreMode::Rendering)), ElementsAre(L"300 Wide 2100x2970 40,50,2040,2900"));
    EXPECT_TRUE(Build(CoreMode::Rendering).back().flags.Has(PaperRowFlag::Turned));
}

class PrinterPapers : public testing::Test {
protected:
    std::unique_ptr<CoreInstance> Create(const DEVMODEW* input = nullptr) {
        return CreateCoreInstance(printer_.CoreRecord(input), std::make_unique<TestModel>());
    }
    static std::wstring CustomPaper(CoreInstance& core, bool reload = false) {
        return Describe(*FindPaper(core.GetPaperList(reload), PaperId::Custom));
    }

    TestPrinter printer_{SmallDevice()};
    FormStore store_;
    std::unique_ptr<CoreInstance> core_ = Create();
};

TEST_F(PrinterPapers, TheStoredCustomSizeIsLookedForUntilItIsThere) {
    SetPrinterDataDword(printer_.Handle(), L"udpEnable", 1);
    EXPECT_EQ(CustomPaper(*core_), L"256 Custom 2000x2500 50,60,1930,2420");
    EXPECT_TRUE(Create()->SetUserDefinedPaper(1500, 1800));
    EXPECT_EQ(CustomPaper(*core_), L"256 Custom 1500x1800 50,60,1430,1720");

    core_->UseDevmodePaperSize(1100, 1600);
    EXPECT_EQ(CustomPaper(*core_), L"256 Custom 1100x1600 50,60,1030,1520");
    EXPECT_EQ(CustomPaper(*core_, true), L"256 Custom 1100x1600 50,60,1030,1520");
    core_->SetUserDefinedPaper(1200, 1700);
    EXPECT_EQ(CustomPaper(*core_, true), L"256 Custom 1200x1700 50,60,1130,1620");
}

TEST_F(PrinterPapers, WhileLookupsAreRememberedAMissingCustomSizeIsLookedForOnceAPeriod) {
    static int looks;
    static decltype(&GetPrinterDataW) original;
    looks = 0;
    const ImportHook counting(
        nullptr, "GetPrinterDataW",
        +[](HANDLE printer, LPWSTR name, LPDWORD type, LPBYTE data, DWORD size, LPDWORD needed) {
            if (std::wstring_view(name) == L"udpEnable") ++looks;
            return original(printer, name, type, data, size, needed);
        });
    original = counting.Original<decltype(GetPrinterDataW)>();
    const auto looksFor = [&](auto&& ask) {
        looks = 0;
        ask();
        return looks;
    };
    const auto twice = [&] {
        CustomPaper(*core_);
        CustomPaper(*core_);
    };

    EXPECT_EQ(looksFor(twice), 2);
    {
        const StoredPaperLookups lookups;
        EXPECT_EQ(looksFor(twice), 1);
        EXPECT_EQ(looksFor([&] { CustomPaper(*core_, true); }), 1);  // a reload looks afresh
        // A scope that begins or ends inside, as a nested message's does.
        EXPECT_EQ(looksFor([&] {
                      const StoredPaperLookups inner;
                      twice();
                  }),
                  1);
        EXPECT_EQ(looksFor(twice), 1);

        // Another instance of this thread stores a size: this one looks again and finds it.
        SetPrinterDataDword(printer_.Handle(), L"udpEnable", 1);
        EXPECT_TRUE(Create()->SetUserDefinedPaper(1500, 1800));
        EXPECT_EQ(CustomPaper(*core_), L"256 Custom 1500x1800 50,60,1430,1720");
    }
    EXPECT_EQ(looksFor(twice), 0);  // found is kept, as always
}

TEST_F(PrinterPapers, TheCallersCustomSizeIsStoredAndAnyOtherPaperSwitchesItOff) {
    DEVMODEW devmode{.dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof devmode, .dmFields = DM_PAPERSIZE};
    devmode.dmPaperSize = DMPAPER_USER;
    devmode.dmPaperWidth = 1300;
    devmode.dmPaperLength = 1900;
    EXPECT_TRUE(Create(&devmode)->StoreUserDefinedPaper());
    EXPECT_EQ(CustomPaper(*Create()), L"256 Custom 1300x1900 50,60,1230,1820");
    devmode.dmPaperSize = DMPAPER_A4;
    EXPECT_TRUE(Create(&devmode)->StoreUserDefinedPaper());
    EXPECT_EQ(CustomPaper(*Create()), L"256 Custom 2000x2500 50,60,1930,2420");
}

TEST_F(PrinterPapers, TheCheckerAddsChangesAndDeletesFormsUnderAnOpenList) {
    const std::span<const PaperListRow> opened = core_->GetPaperList();
    FormChecker checker(*core_);
    EXPECT_EQ(checker.Add(L"A4", {1000, 1500}), FormResult::SystemForm);
    EXPECT_EQ(checker.Change(L"Card", {1000, 1500}), FormResult::NoSuchForm);
    EXPECT_EQ(checker.Add(L"Card", {1000, 1500}), FormResult::NoSuchForm);
    EXPECT_EQ(checker.Add(L"Card", {2000, 2500}), FormResult::ListedUserForm);
    EXPECT_THAT(FormRows(core_->GetPaperList()), ElementsAre(L"300 Card 1000x1500 40,50,940,1430"));
    EXPECT_EQ(Describe(opened[0]), L"9 Own A4 2100x2970 10,20,2070,2930");

    EXPECT_EQ(checker.Change(L"Card", {500, 800}), FormResult::Done);
    EXPECT_EQ(checker.Check(L"Card"), FormResult::UnlistedUserForm);
    EXPECT_EQ(checker.Delete(L"Card"), FormResult::Done);
    EXPECT_EQ(checker.Delete(L"Card"), FormResult::Failed);
    store_.readOnly = true;
    EXPECT_EQ(checker.Add(L"Card", {1000, 1500}), FormResult::Failed);
}

TEST_F(PrinterPapers, ManyFormsAreAllListed) {
    for (int i = 0; i < 500; ++i) store_.Add(FormatText(L"Form %d", i), 2000, 3000);
    EXPECT_EQ(core_->GetPaperList().back().paperId, PaperId{799});
}

TEST_F(PrinterPapers, APseudoPrinterListsFormsOnlyWhenItBorrowsTheServers) {
    store_.Add(L"Card", 1000, 1500);
    for (const auto& [mode, count] :
         {std::pair{PseudoPrinterMode::EditProfiles, 2u}, {PseudoPrinterMode::ServerForms, 3u}}) {
        const PseudoPrinter pseudo(printer_.Handle(), mode);
        const auto core = CreateCoreInstance({pseudo.Handle()}, std::make_unique<TestModel>());
        EXPECT_EQ(core->GetPaperList().size(), count);
        FormChecker checker(*core);
        EXPECT_EQ(checker.Check(L"Card"), FormResult::NoSuchForm);
        EXPECT_EQ(checker.Add(L"New", {1000, 1500}), FormResult::Failed);
        EXPECT_EQ(checker.Delete(L"Card"), FormResult::Failed);
    }
}

TEST(ListedPaperSizes, MatchWithinAMillimetreEitherWayRoundOnTheirModelsOnly) {
    EXPECT_TRUE(IsListedPaperSize(1033, 2170, 3160));
    EXPECT_TRUE(IsListedPaperSize(1060, 2700, 1940));
    EXPECT_FALSE(IsListedPaperSize(1033, 2171, 3170));
    EXPECT_FALSE(IsListedPaperSize(1033, 2160, 3181));
    EXPECT_FALSE(IsListedPaperSize(1036, 2160, 3170));
    EXPECT_FALSE(IsListedPaperSize(1053, INT32_MIN, INT32_MAX));
}

}  // namespace
}  // namespace vms::test
