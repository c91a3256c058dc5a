// The previews on the real pages, worked with the mouse.
#include <gmock/gmock.h>

#include "dialogs/dialog_classes.h"
#include "preview/device/device_families.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/device_preview/ids.h"
#include "resources/finishing/ids.h"
#include "resources/paper_source/ids.h"
#include "support/preview/canvas.h"
#include "support/sheets/page_bench.h"

namespace vms {
namespace {

using namespace test;
using desktop::TopWindow;
using desktop::Window;

// Gives the point to click for a tray. A picture without the tray throws, since a made-up point
// would hit something else and make the test fail in a misleading place.
POINT MiddleOf(const DevicePicture& picture, BinId bin) {
    const auto tray = std::ranges::find(picture.trays, bin, &TrayArea::bin);
    if (tray == picture.trays.end()) throw std::runtime_error("The picture has no such tray.");
    const RECT area = tray->area;
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

RECT BoundsOf(const Window& window) {
    RECT bounds{};
    GetWindowRect(window.Handle(), &bounds);
    return bounds;
}

int WidthOf(const Window& window) {
    return BoundsOf(window).right - BoundsOf(window).left;
}

/// What the preview shows above its buttons.
std::vector<COLORREF> PictureOf(const Window& preview) {
    const Canvas canvas(WidthOf(preview), 175);
    desktop::Perform([&] {
        // Paints what is still pending before the copy, so that the picture shows the latest
        // choice and not the one before it.
        UpdateWindow(preview.Handle());
        BitBlt(canvas.Dc(), 0, 0, WidthOf(preview), 175, WindowDc(preview.Handle()).Get(), 0, 0, SRCCOPY);
        // GDI collects calls per thread, so the copy is completed here, in the same callback,
        // before the pixels are read.
        GdiFlush();
    });
    return canvas.Pixels();
}

// With selection by type off and FirstLast set, the last page has a tray of its own. The tests
// that use this can then tell which of the two settings a click has changed.
void GiveFirstAndLastPageTheirOwnSources(PageBench& bench) {
    bench.Settings().model.source.flags.Clear(SourceFlag::SelectByType);
    bench.Settings().paperSource.selection = PaperSelection::FirstLast;
}

TEST(DevicePreview, AClickOnATrayChoosesItForThePagesShown) {
    const TestPrinter printer;
    PageBench bench(printer);
    GiveFirstAndLastPageTheirOwnSources(bench);
    // Composes the picture that the page is expected to draw, just to find the trays in it. Its
    // model and options have to match those of the bench, or the clicks would miss.
    const DevicePicture device = ComposeForMainPage(kModelM, {1017, &bench.Options()}, BinId::None);

    bench.Open(DialogKind::PaperSource, [&](const Window& sheet) {
        const Window preview = sheet.Control(IDC_PAPER_SOURCE_PREVIEW);
        const auto unmarked = PictureOf(preview);
        preview.ClickAt(MiddleOf(device, BinId::Cassette2));
        EXPECT_EQ(bench.Settings().pub.dmDefaultSource, ToRaw(BinId::Cassette2));
        EXPECT_TRUE(sheet.Control(IDC_OTHER_PAGE).HasFocus());
        // A second click, away from the tray chosen, must not bring back the picture from before
        // the choice.
        preview.ClickAt({170, 30});
        EXPECT_TRUE(PictureOf(preview) != unmarked);

        // The command goes straight to the preview and switches it to the last page. The next
        // click then sets lastPageBin and leaves dmDefaultSource on Cassette2.
        desktop::Perform([&] { SendMessageW(preview.Handle(), WM_COMMAND, IDCMD_VIEW_LAST_PAGE, 0); });
        EXPECT_TRUE(sheet.Control(IDC_LAST_PAGE).HasFocus());
        preview.ClickAt(MiddleOf(device, BinId::Manual));
        EXPECT_EQ(bench.Settings().paperSource.lastPageBin, BinId::Manual);
        EXPECT_EQ(bench.Settings().pub.dmDefaultSource, ToRaw(BinId::Cassette2));
    });
}

TEST(DevicePreview, AMenuCommandChangesTheFinishing) {
    const TestPrinter printer;
    PageBench bench(printer);
    bench.Open(DialogKind::Finishing, [&](const Window& sheet) {
        desktop::Perform(
            [&] { SendMessageW(sheet.Control(IDC_FINISHING_PREVIEW).Handle(), WM_COMMAND, IDCMD_GROUP, 0); });
        EXPECT_TRUE(bench.Settings().finisher.flags.Has(FinisherFlag::Group));
        EXPECT_EQ(sheet.Control(IDC_FINISH_METHOD).SelectedEntry(), L"Group");
    });
}

TEST(DevicePreview, ShowsAUnitAsSoonAsItIsInstalled) {
    const TestPrinter printer;
    // The device settings belong to the device sheets, so context kind, mode and page set are all
    // given to match instead of the bench's defaults.
    PageBench bench(
        printer, {.kind = ContextKind::DeviceSheets, .mode = ContextMode::DeviceSheetInit, .pageSet = PageSet::Device});
    bench.Open(DialogKind::DeviceSettings, [&](const Window& sheet) {
        const Window preview = sheet.Control(IDC_DEVICE_PREVIEW);
        const auto before = PictureOf(preview);
        sheet.Control(IDC_COPY_TRAY).Click();
        EXPECT_TRUE(PictureOf(preview) != before);
        sheet.Control(IDC_COPY_TRAY).Click();
        // Removing the unit must restore the picture pixel for pixel, which shows that the
        // difference came from the unit alone.
        EXPECT_TRUE(PictureOf(preview) == before);
    });
}

TEST(PopupDevicePreview, WidensAndHandsItsChoiceBackOnEscape) {
    const TestPrinter printer(SamplePrinter::Production);
    PageBench bench(printer);
    bench.User().Members().findDialogClass = FindDialogClass;
    GiveFirstAndLastPageTheirOwnSources(bench);
    const Equipment equipment(1001, &bench.Options());

    bench.Open(DialogKind::PaperSource, [&](const Window& sheet) {
        sheet.Control(IDC_PAPER_SOURCE_PREVIEW).ClickAt({90, 90});
        desktop::Perform([] {});  // the click only posts the command that opens the window
        const Window popup = TopWindow();
        const Window picture = popup.Control(IDC_POPUP_PICTURE);
        EXPECT_EQ(WidthOf(picture), GetPopupWidth(kModelF, equipment) + 16);
        RECT button = BoundsOf(popup.Control(IDOK));
        // Brings the button from screen to client coordinates of the popup, where its right edge
        // can be compared with the width of the picture.
        MapWindowPoints(nullptr, popup.Handle(), reinterpret_cast<POINT*>(&button), 2);
        EXPECT_EQ(button.right, WidthOf(picture));
        // The hint widens as far, so that it keeps the template's distance from the button.
        RECT hintToButton{.right = 20};
        MapDialogRect(popup.Handle(), &hintToButton);
        EXPECT_NEAR(BoundsOf(popup.Control(IDOK)).left - BoundsOf(popup.Control(IDC_POPUP_HINT)).right,
                    hintToButton.right, 1);
        EXPECT_GT(BoundsOf(popup).right, BoundsOf(picture).right);

        desktop::Perform([&] { SendMessageW(picture.Handle(), WM_COMMAND, IDCMD_VIEW_LAST_PAGE, 0); });
        // The picture is composed again for the width the popup really has, because the place of a
        // tray depends on it.
        picture.ClickAt(MiddleOf(ComposeForPopup(kModelF, equipment, BinId::None, WidthOf(picture)), BinId::Cassette6));
        popup.Control(IDOK).PressKey(VK_ESCAPE);

        EXPECT_FALSE(popup.Exists());
        EXPECT_EQ(bench.Settings().paperSource.lastPageBin, BinId::Cassette6);
        EXPECT_EQ(sheet.Control(IDC_LAST_PAGE).SelectedEntry(), L"Deck B, Middle");
        EXPECT_TRUE(sheet.Control(IDC_LAST_PAGE).HasFocus());
        // Escape does not count as a confirmation, and yet the tray chosen in the popup has
        // reached the settings and the list on the page.
        EXPECT_FALSE(bench.User().GetPdlData()->popupConfirmed);
    });
}

}  // namespace
}  // namespace vms
