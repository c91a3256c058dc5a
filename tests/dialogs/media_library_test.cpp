#include "device/configuration/configuration.h"
#include "dialogs/media/media_choice.h"
#include "dialogs/open_dialog.h"
#include "resources/media_library/ids.h"
#include "resources/paper_source/ids.h"
#include "support/dialogs/open_dialog.h"
#include "support/psmodel/merge_bench.h"

namespace vms::test {
namespace {

using namespace desktop;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr MediaRecord kBrandMedia[] = {
    {7, MediaType{700}, 80, MediaSurface::Uncoated, MediaForm::Sheet, MediaColor::White, 0, {"House"}},
    {8, MediaType{800}, 150, MediaSurface::Uncoated, MediaForm::Tab, MediaColor::White, 0, {"Tabs"}},
    {9, MediaType{900}, 80, MediaSurface{77}, MediaForm{66}, MediaColor{55}, 0, {"Damaged"}},
};

class MediaLibraryDialog : public testing::Test {
protected:
    MediaLibraryDialog() { open.Options().functions.Set(DeviceFunction::BrandMedia); }

    DialogOutcome Work(MediaTarget target, const OpenPrinter::Script& script) {
        open.User().GetConfiguration()->SetMediaTarget(target);
        return open.Work(DialogKind::MediaLibrarySettings, script);
    }

    OpenPrinter open{SamplePrinter::Production, [](TestPrinter& printer) {
                         StoreBrandMedia(printer, kBrandMedia);
                         SetPrinterDataDword(printer.Handle(), L"MediaCharCode", 0);
                     }};
};

TEST_F(MediaLibraryDialog, StoresASuitableMediumForItsPagesOnly) {
    const MediaSelection otherPages = open.Settings().model.source.otherPages;
    open.Settings().finisher.flags.Set(FinisherFlag::Group);
    Work(MediaTarget::LastPage, [](const Window& dialog) {
        const Window list = dialog.Control(IDC_MEDIA_LIST);
        EXPECT_GT(list.Entries().size(), std::size(kBrandMedia));
        dialog.Control(IDC_MEDIA_FILTER).Select(2);
        EXPECT_THAT(list.Entries(), ElementsAre(L"House", L"Tabs", L"Damaged"));
        EXPECT_FALSE(dialog.Control(IDOK).IsEnabled());
        wchar_t form[32]{};
        Perform([&] { ListView_GetItemText(list.Handle(), 2, 3, form, 32); });
        EXPECT_STREQ(form, L"Unknown");

        list.Select(L"Tabs");  // which cannot be grouped
        dialog.Control(IDOK).Click();
        AnswerMessageBox(IDOK);
        list.Select(L"House");
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(open.Settings().model.source.lastPage, (MediaSelection{7, MediaType{700}}));
    EXPECT_EQ(open.Settings().model.source.otherPages, otherPages);
    Work(MediaTarget::LastPage,
         [](const Window& dialog) { EXPECT_EQ(dialog.Control(IDC_MEDIA_LIST).SelectedEntry(), L"House"); });
}

TEST_F(MediaLibraryDialog, ListsWhatTheTargetAndThePrinterAllow) {
    Work(MediaTarget::InsertedSheet, [](const Window& dialog) {
        EXPECT_THAT(dialog.Control(IDC_MEDIA_LIST).Entries(),
                    testing::AllOf(Contains(L"Tabs"), Not(Contains(L"House"))));
        EXPECT_FALSE(dialog.Control(IDC_MEDIA_UPDATE).IsVisible());
    });
    open.Options().functions.Clear(DeviceFunction::BrandMedia);
    Work(MediaTarget::AllPages, [](const Window& dialog) {
        EXPECT_THAT(dialog.Control(IDC_MEDIA_LIST).Entries(), Not(Contains(L"House")));
        EXPECT_FALSE(dialog.Control(IDC_MEDIA_FILTER).IsEnabled());
    });
}

TEST_F(MediaLibraryDialog, TheExceptionLibraryChangesOnlyTheEditedRange) {
    const DialogOutcome outcome = open.Work(DialogKind::ExceptionMediaLibrary, [](const Window& dialog) {
        dialog.Control(IDC_MEDIA_LIST).Select(L"House");
        dialog.Control(IDOK).Click();
    });
    EXPECT_TRUE(outcome.confirmed && !outcome.changed);
    EXPECT_EQ(open.User().GetException()->current.mediaLibraryId, 7);
    EXPECT_EQ(open.User().GetException()->current.paperType, MediaType{700});
}

// The details share the width beside the name by five, also where there is no colour to show.
TEST(MediaLibraryColumns, LeaveTheColoursRoomWithoutThem) {
    for (const ModelNumber model : {1011, 1017}) {
        OpenPrinter open(DescriptionForModel(model));
        open.User().GetConfiguration()->SetMediaTarget(MediaTarget::AllPages);
        open.Work(DialogKind::MediaLibrarySettings, [&](const Window& dialog) {
            const ListColumns columns = ColumnsOf(dialog.Control(IDC_MEDIA_LIST));
            const int detail = (columns.clientWidth - GetSystemMetrics(SM_CXVSCROLL) - 200) / 5;
            // The colour office models show the colour too.
            std::vector<int> expected(model == 1017 ? 6 : 5, detail);
            expected.front() = 200;
            EXPECT_EQ(columns.widths, expected) << model;
        });
    }
}

TEST(MediaChoice, TabsAreStoredAsNumbersAndAChoiceForAllPagesDropsUnusedSheets) {
    FullDevmode devmode{};
    SourcePart& source = devmode.model.source;
    for (const auto& [tab, stored] : {std::pair(MediaType::Tab1, 1), {MediaType::Tab2, 2}}) {
        SetTargetMedia(devmode, MediaTarget::InsertedSheet, {kStandardMedia, tab});
        EXPECT_EQ(ToRaw(source.tabPaper.media), stored);
        EXPECT_EQ(GetTargetMedia(devmode, MediaTarget::InsertedSheet).media, tab);
    }

    source.flags.Set(SourceFlag::SelectByType);
    constexpr int kSheetsLeft[] = {0x23, 0x03, 0x03, 0, 0x01, 0x1F};
    for (size_t selection = 0; selection < std::size(kSheetsLeft); ++selection) {
        devmode.paperSource.selection = PaperSelection{static_cast<std::uint8_t>(selection)};
        source.sheets = SheetFlag{0x3F};
        SetTargetMedia(devmode, MediaTarget::AllPages, {kStandardMedia, MediaType::Tab1});
        EXPECT_EQ(source.sheets.Raw(), kSheetsLeft[selection]) << selection;
    }
}

}  // namespace
}  // namespace vms::test
