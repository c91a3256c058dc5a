/*
 * Works the detail lists, the toner density dialogs and the format dialog through their real
 * windows and compares what they show with the settings they store. A test builds an OpenPrinter,
 * may change its settings first, and gives Work a script that receives the open dialog.
 * Expectations inside the script look at controls, and those after Work look at the stored
 * settings, so a value reaches them only if the script has pressed OK. The rows of the detail
 * lists are also checked without a window, by calling the functions that supply them for a model.
 */
#include <set>

#include "dialogs/details/detail_rows.h"
#include "dialogs/open_dialog.h"
#include "items/controls/control.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/quality/ids.h"
#include "resources/text_format/ids.h"
#include "vocabulary/ps_option_block.h"

namespace vms::test {
namespace {

using namespace desktop;

// Reads column 1 of a row. The zeroed buffer makes a row without text give an empty string, and it
// holds 63 characters and the terminator, so a longer value comes back cut.
std::wstring ValueShown(const Window& list, int row) {
    wchar_t text[64]{};
    Perform([&] { ListView_GetItemText(list.Handle(), row, 1, text, 64); });
    return text;
}

TEST(DetailLists, EveryRowOfASamplePrinterHasAValue) {
    for (const SamplePrinter sample : kSamplePrinters) {
        OpenPrinter open(sample);
        for (const DialogKind kind : {DialogKind::FinishingDetailsSet, DialogKind::QualityDetailsSet}) {
            open.Work(kind, [&](const Window& dialog) {
                const Window list = dialog.Control(IDC_DETAIL_LIST);
                const std::vector<std::wstring> names = list.Entries();
                // Without this check an empty list would pass, because the loop below would have
                // no row to look at.
                EXPECT_FALSE(names.empty());
                for (int row = 0; row < std::ssize(names); ++row) {
                    EXPECT_NE(ValueShown(list, row), L"") << ToRaw(sample) << ": " << names[row];
                }
            });
        }
    }
    // Having no rows at all is a valid result for a model, in contrast to the sample printers
    // above.
    EXPECT_TRUE(GetQualityDetailRows(1002).empty());
}

TEST(DetailLists, FinishingRowsFollowTheSecureWatermarkOptionAndTheVariant) {
    using enum ItemId;
    // Reduces the rows to their item ids, so that one comparison covers both which rows there are
    // and their order.
    const auto items = [](ModelNumber model, const PsOptionBlock& options, bool international) {
        std::vector<ItemId> ids;
        for (const DetailSettingsRow& row : GetFinishingDetailRows(model, options, international))
            ids.push_back(row.item);
        return ids;
    };
    PsOptionBlock options;
    EXPECT_THAT(items(1018, options, false), testing::ElementsAre(JobNote, StartingPoint, RotatePrint180, EmbedDocument,
                                                                  SpImage, Metafile, ShiftOrigin));
    options.functions.Set(DeviceFunction::SecureWatermark);
    // Two inputs change at once here. The seven rows from above become nine, with Banner in front
    // and SecureWatermark directly after RotatePrint180, while the others keep their order.
    EXPECT_THAT(items(1018, options, true),
                testing::ElementsAre(Banner, JobNote, StartingPoint, RotatePrint180, SecureWatermark, EmbedDocument,
                                     SpImage, Metafile, ShiftOrigin));
    // The model decides as well: options that give nine rows for 1018 leave three for 1045 and
    // none for 1002.
    EXPECT_EQ(items(1045, options, true).size(), 3U);
    EXPECT_TRUE(items(1002, options, true).empty());
}

TEST(DetailLists, TheSelectedRowBorrowsTheControlUntilTheDialogCloses) {
    OpenPrinter open;
    open.Work(DialogKind::QualityDetailsSet, [](const Window& dialog) {
        const Window list = dialog.Control(IDC_DETAIL_LIST);
        const Window value = dialog.Control(IDC_DETAIL_VALUE_COMBO);
        const std::wstring initial = ValueShown(list, 0);
        // A choice in the value box shows in the list at once, before OK, and Defaults takes it
        // back to the text read at the start.
        value.Select(2);
        EXPECT_EQ(ValueShown(list, 0), value.SelectedEntry());
        dialog.Control(IDC_DEFAULTS).Click();
        EXPECT_EQ(ValueShown(list, 0), initial);
        // This choice is the one that lasts. It is made after Defaults, and OK stores it as the
        // Eps format checked at the end.
        value.Select(1);
        EXPECT_FALSE(dialog.Control(IDC_DETAIL_SUB_DIALOG).IsVisible());

        list.Select(1);
        dialog.Control(IDC_DETAIL_SUB_DIALOG).Click();
        const Window fonts = TopWindow();
        // The box is enabled by hand and its text set in one step. 3001 lies just above the limit
        // and is refused, while 3000, typed next, is accepted.
        Perform([&] {
            EnableWindow(fonts.Control(IDC_THRESHOLD).Handle(), TRUE);
            SetDlgItemTextW(fonts.Handle(), IDC_THRESHOLD, L"3001");
        });
        OpenPrinter::ExpectRefusal(fonts, IDC_THRESHOLD);
        fonts.Control(IDC_THRESHOLD).Type(L"3000");
        fonts.Control(IDOK).Click();
        // Goes back to the first row before OK, so that its item is the selected one when the
        // dialog closes.
        list.Select(0);
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(open.Settings().model.ps.outputFormat, PsOutputFormat::Eps);
    EXPECT_EQ(open.Settings().model.ps.outlineThreshold, 3000);
    // The item must again name the control of its own page. An id left over from the detail
    // dialog's value box would show up here.
    EXPECT_EQ(open.User().GetItemManager()->FindItemById(ItemId::OutFormat)->Control()->controlId, IDC_OUT_FORMAT);
}

TEST(DetailLists, TheBannerDetailsWaitForABanner) {
    OpenPrinter open(SamplePrinter::Production);
    open.Work(DialogKind::FinishingDetailsSet, [](const Window& dialog) {
        const Window list = dialog.Control(IDC_DETAIL_LIST);
        const Window button = dialog.Control(IDC_DETAIL_SUB_DIALOG);
        list.Select(L"Banner Page");
        // The rest depends on the banner being off at first, so the script stops here if it is
        // not.
        ASSERT_EQ(dialog.Control(IDC_DETAIL_VALUE_COMBO).SelectedEntry(), L"Off");
        EXPECT_TRUE(button.IsVisible());
        // With the banner off, the button is shown but disabled. Choosing the second value enables
        // it without leaving the row.
        EXPECT_FALSE(button.IsEnabled());
        dialog.Control(IDC_DETAIL_VALUE_COMBO).Select(1);
        EXPECT_TRUE(button.IsEnabled());
        list.Select(L"Job Note");
        EXPECT_TRUE(button.IsEnabled());
    });
}

TEST(TonerDensity, TypingStaysInRangeAndMovesTheSlider) {
    OpenPrinter open(SamplePrinter::Mono);
    open.Settings().model.quality.flags.Set(kDensityAdjustFlags);
    open.Work(DialogKind::TonerDensityCmyk, [](const Window& dialog) {
        const Window edit = dialog.Control(IDC_DENSITY_BLACK);
        // Numbers are held between -8 and 8, and the letter in "3x" is dropped. A lone minus has
        // to stay, since it is the start of a negative number.
        for (const auto& [typed, shown] : {std::pair(L"9", L"8"), {L"-9", L"-8"}, {L"3x", L"3"}, {L"-", L"-"}}) {
            edit.Type(typed);
            EXPECT_EQ(edit.Text(), shown);
        }
        edit.Type(L"+5");
        // The slider works with the signed number itself, whereas the setting checked below is
        // stored as an offset from kNeutralTonerDensity.
        EXPECT_EQ(SendMessageW(dialog.Control(IDC_DENSITY_BLACK_SLIDER).Handle(), TBM_GETPOS, 0, 0), 5);

        dialog.Control(IDC_FINE_ADJUST).Click();
        const Window sheet = TopWindow();
        sheet.Control(IDC_LOW_DENSITY_BLACK_SLIDER).Slide(-4);
        EXPECT_EQ(sheet.Control(IDC_LOW_DENSITY_BLACK).Text(), L"-4");
        // The sheet lies on top of the density dialog, so it is confirmed first and the dialog
        // after it. The low density of -4 has to pass through both.
        sheet.Control(IDOK).Click();
        dialog.Control(IDOK).Click();
    });
    EXPECT_EQ(open.Settings().model.quality.tonerDensity[kBlack], kNeutralTonerDensity + 5);
    EXPECT_EQ(open.Settings().model.quality.fineBlack.low, -4);
}

TEST(TonerDensity, OffersFineAdjustmentOnlyWhereThePrinterHasIt) {
    for (const auto& [sample, offered] : {std::pair(SamplePrinter::Mono, true), {SamplePrinter::Colour, false}}) {
        OpenPrinter open(sample);
        open.Work(DialogKind::TonerDensityCmyk,
                  [&](const Window& dialog) { EXPECT_EQ(dialog.Control(IDC_FINE_ADJUST).IsVisible(), offered); });
    }
}

// The densities are set in their own dialog, whether or not they are in force yet.
TEST(TonerDensity, OpensFromTheColorDetailsWhileTheDensitiesAreOff) {
    OpenPrinter open(DescriptionForModel(1061));
    ASSERT_FALSE(open.Settings().model.quality.flags.HasAny(kDensityAdjustFlags));
    open.Work(DialogKind::ColorDetails, [](const Window& details) {
        ASSERT_EQ(details.Control(IDC_TONER_DENSITY_ADJUST).SelectedIndex(), 0);
        const Window button = details.Control(IDC_TONER_DENSITY_BUTTON);
        EXPECT_TRUE(button.IsEnabled());
        button.Click();
        const Window densities = TopWindow();
        // If no dialog had opened, TopWindow could return the details dialog itself, and the
        // clicks below would go to the wrong window.
        ASSERT_NE(densities.Handle(), details.Handle());
        EXPECT_TRUE(densities.Control(IDC_DENSITY_CYAN).IsVisible());
        densities.Control(IDCANCEL).Click();
        EXPECT_TRUE(button.IsEnabled());
    });
}

TEST(FormatDialog, KeepsTheFormatWithinItsLimits) {
    OpenPrinter open;
    open.Settings().layout.textColour = RGB(1, 2, 3);
    open.Work(DialogKind::FormatSettings, [](const Window& dialog) {
        // RGB(1, 2, 3) stands for a colour set from elsewhere, for which the list shows its first
        // entry.
        EXPECT_EQ(dialog.Control(IDC_FORMAT_COLOR).SelectedIndex(), 0);
        const Window size = dialog.Control(IDC_FORMAT_SIZE);
        // Sizes are held between 1 and 72. The last pair leaves 72 in the box, which is the size
        // expected in the layout after OK.
        for (const auto& [typed, shown] : {std::pair(L"0", L"1"), {L"-5", L"1"}, {L"99", L"72"}}) {
            size.Type(typed);
            EXPECT_EQ(size.Text(), shown);
        }
        dialog.Control(IDC_FORMAT_STYLE).Select(3);
        dialog.Control(IDC_FORMAT_COLOR).Select(4);
        dialog.Control(IDOK).Click();
    });
    const LayoutBlock& layout = open.Settings().layout;
    EXPECT_EQ(layout.textColour, RGB(255, 0, 0));
    EXPECT_EQ(layout.textFont.size, 72);
    EXPECT_TRUE(layout.textFont.weight == FW_BOLD && layout.textFont.italic);

    open.User().SetPermission(Permission::Neither);
    open.Work(DialogKind::FormatSettings, [](const Window& dialog) {
        // Without permission the style stored by the first visit is still shown, but it cannot be
        // changed.
        EXPECT_EQ(dialog.Control(IDC_FORMAT_STYLE).SelectedIndex(), 3);
        EXPECT_FALSE(dialog.Control(IDC_FORMAT_STYLE).IsEnabled());
    });
}

// The same font list fills the watermark's font box.
TEST(FormatDialog, ListsEachFaceOnceInTheOrderOfTheFontList) {
    OpenPrinter open;
    std::vector<std::wstring> faces;
    for (const LOGFONTW& font : open.User().GetUtility().fonts.GetFonts()) faces.emplace_back(font.lfFaceName);
    // A set drops duplicates, so equal sizes mean that no face is listed twice.
    EXPECT_EQ(std::set(faces.begin(), faces.end()).size(), faces.size());
    // A stored face is found whole, also where the name of a face before it in the list begins with it.
    std::wstring whole;
    // Looks for a face that is the beginning of one listed before it. With "Arial Black" ahead of
    // "Arial", for example, a search by prefix for "Arial" would stop at "Arial Black", so such a
    // pair tells a whole match from a partial one.
    for (size_t later = 1; later < faces.size() && whole.empty(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            if (faces[earlier].starts_with(faces[later])) whole = faces[later];
        }
    }
    // Needs fonts that contain such a pair. Without one the test fails here instead of passing
    // with nothing examined.
    ASSERT_FALSE(whole.empty());
    CopyText(open.Settings().layout.textFont.face, whole);
    open.Work(DialogKind::FormatSettings, [&](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_FORMAT_FACE).Entries(), faces);
        EXPECT_EQ(dialog.Control(IDC_FORMAT_FACE).SelectedEntry(), whole);
        dialog.Control(IDCANCEL).Click();
    });
}

}  // namespace
}  // namespace vms::test
