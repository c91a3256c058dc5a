#include <gmock/gmock.h>

#include <bit>
#include <set>

#include "context/driver_context.h"
#include "dialogs/color_adjustment/sample_painter.h"
#include "dialogs/color_adjustment/thumb_drag.h"
#include "resources/color/ids.h"
#include "resources/color_adjustment/ids.h"
#include "resources/common/ids.h"
#include "support/dialogs/open_dialog.h"
#include "support/import_hook.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using namespace desktop;
using testing::FieldsAre;

TEST(Adjustment, ComesFromTheFirstAdjustedKindAndGoesToAllOfThem) {
    ColourMatching colour{.adjustGraphics = 1, .adjustText = 1};
    colour.slots[kImageSlot].icc = {8, 8, 8, 8};
    colour.slots[kGraphicsSlot].icc = {3, -3, 127, -128};
    const AdjustmentValues values = ReadAdjustment(colour);
    EXPECT_THAT(values, FieldsAre(1, -1, 5, -5));
    EXPECT_EQ(GetSampleBitmaps(SampleChoice::Document, colour, false).thumb, 6525U);

    WriteAdjustment(colour, values);
    EXPECT_EQ(colour.slots[kTextSlot].icc.balanceY, -2);
    EXPECT_EQ(colour.slots[kImageSlot].icc.contrast, 0);

    colour.slots[kImageSlot].icc.mode = MatchingMode::Profile;
    WriteAdjustment(colour, values);
    EXPECT_EQ(colour.slots[kTextSlot].icc.balanceY, 0);
    EXPECT_EQ(colour.adjustImages, 1);
}

TEST(Adjustment, TheThumbFollowsTheMouseWithinTheMap) {
    ThumbDrag drag({60, 60}, {});
    EXPECT_THAT(drag.Thumb(), FieldsAre(57, 57));
    drag.DragTo({11, 100}, false);
    EXPECT_THAT(drag.Thumb(), FieldsAre(8, 97));
    EXPECT_THAT(drag.Values(), FieldsAre(-5, -4, 0, 0));
    drag.DragTo({12, 100}, true);
    EXPECT_THAT(drag.Thumb(), FieldsAre(14, 102));

    drag.DragTo({-40, 300}, false);
    drag.DragTo({-20, 250}, false);
    EXPECT_THAT(drag.Thumb(), FieldsAre(2, 112));
    drag.DragTo({11, 169}, false);
    EXPECT_THAT(drag.Thumb(), FieldsAre(12, 102));

    EXPECT_THAT(ThumbDrag({57, 175}, {}).Thumb(), FieldsAre(24, 112));
}

class ColorAdjustmentPage : public testing::Test {
protected:
    ColorAdjustmentPage() {
        sheet.Settings().job.colourMode = ColourMode::Colour;
        for (ProfileSlot& slot : sheet.Settings().colour.slots) slot.icc = {.mode = MatchingMode::Driver};
    }
    void Open(const DialogScript& script) { WorkPage(sheet, DialogKind::ColorAdjustment, script); }
    AdjustmentValues Stored() { return ReadAdjustment(sheet.Settings().colour); }

    static bool ShowsAChange(const Window& dialog) {
        return PixelsOf(dialog.Control(IDC_ADJUST_BEFORE_PICTURE)) !=
               PixelsOf(dialog.Control(IDC_ADJUST_AFTER_PICTURE));
    }
    static void Mouse(const Window& dialog, UINT message, WPARAM keys, int x, int y) {
        Perform([&] { SendMessageW(dialog.Control(IDC_ADJUST_MAP).Handle(), message, keys, MAKELPARAM(x, y)); });
    }

    TestPrinter printer;
    TestContext sheet{printer};
};

TEST_F(ColorAdjustmentPage, DraggingChangesTheAfterPictureAndOkStoresTheValues) {
    Open([](const Window& dialog) {
        ExpectSoundLayout(dialog.CurrentPage());
        EXPECT_FALSE(ShowsAChange(dialog));
        Mouse(dialog, WM_LBUTTONDOWN, MK_LBUTTON, 90, 90);
        Mouse(dialog, WM_MOUSEMOVE, MK_LBUTTON, 123, 68);
        EXPECT_EQ(dialog.Control(IDC_ADJUST_HORIZONTAL_VALUE).Text(), L"3");
        EXPECT_TRUE(ShowsAChange(dialog));
        Mouse(dialog, WM_LBUTTONUP, 0, -30, -30);
        EXPECT_FALSE(dialog.Control(IDC_ADJUST_UP_LEFT).IsEnabled());
        dialog.Control(IDC_ADJUST_DOWN).Click();
        EXPECT_FALSE(dialog.Control(IDC_ADJUST_LEFT).IsEnabled());
        EXPECT_TRUE(dialog.Control(IDC_ADJUST_UP_LEFT).IsEnabled());
        dialog.Control(IDC_ADJUST_CONTRAST).Slide(-2);
        dialog.Control(IDC_ADJUST_SAMPLE).Select(L"Portrait");
        dialog.Control(IDOK).Click();
    });
    EXPECT_THAT(Stored(), FieldsAre(-5, 4, 0, -2));

    Open([](const Window& dialog) {
        EXPECT_EQ(dialog.Control(IDC_ADJUST_SAMPLE).SelectedEntry(), L"Portrait");
        dialog.Control(IDC_DEFAULTS).Click();
        EXPECT_FALSE(ShowsAChange(dialog));
        EXPECT_EQ(dialog.Control(IDC_ADJUST_SAMPLE).SelectedIndex(), 0);
        dialog.Control(IDCANCEL).Click();
    });
    EXPECT_THAT(Stored(), FieldsAre(-5, 4, 0, -2));
}

TEST_F(ColorAdjustmentPage, TheThumbsCursorStaysWhenTheThumbSnapsAwayFromTheMouse) {
    Open([&](const Window& dialog) {
        Mouse(dialog, WM_LBUTTONDOWN, MK_LBUTTON, 58, 58);
        Mouse(dialog, WM_MOUSEMOVE, MK_LBUTTON, 54, 58);
        Mouse(dialog, WM_LBUTTONUP, 0, 54, 58);
        EXPECT_EQ(dialog.Control(IDC_ADJUST_HORIZONTAL_VALUE).Text(), L"0");
        HCURSOR cursor = nullptr;
        Perform([&] { cursor = GetCursor(); });
        EXPECT_EQ(cursor, sheet.Context().Resources().LoadResourceCursor(IDCUR_THUMB_GRAB));
    });
}

TEST_F(ColorAdjustmentPage, AGreyJobHasOnlyTheSlidersAndAProfileNothing) {
    sheet.Settings().job.colourMode = ColourMode::Mono;
    WriteAdjustment(sheet.Settings().colour, {.horizontal = 3});
    Open([](const Window& dialog) {
        EXPECT_FALSE(dialog.Control(IDC_ADJUST_UP).IsEnabled());
        Mouse(dialog, WM_LBUTTONDOWN, MK_LBUTTON, 10, 10);
        Mouse(dialog, WM_LBUTTONUP, 0, 10, 10);
        dialog.Control(IDC_ADJUST_BRIGHTNESS).Slide(4);
        EXPECT_TRUE(ShowsAChange(dialog));
        dialog.Control(IDOK).Click();
    });
    EXPECT_THAT(Stored(), FieldsAre(0, 0, 4, 0));

    sheet.Settings().colour.slots[kTextSlot].icc.mode = MatchingMode::Profile;
    Open([](const Window& dialog) {
        EXPECT_FALSE(dialog.Control(IDC_ADJUST_BRIGHTNESS).IsEnabled());
        EXPECT_FALSE(dialog.Control(IDC_DEFAULTS).IsEnabled());
        EXPECT_EQ(dialog.Control(IDC_ADJUST_BRIGHTNESS_VALUE).Text(), L"0");
    });
}

TEST_F(ColorAdjustmentPage, WorksWithAModuleThatIsMissingOrDoesNotStart) {
    static decltype(&GetProcAddress) original;
    static FARPROC start;
    const ImportHook hook(
        nullptr, "GetProcAddress", +[](HMODULE module, LPCSTR name) {
            return !IS_INTRESOURCE(name) && std::string_view(name) == "TNL_startExt" ? start : original(module, name);
        });
    original = hook.Original<decltype(GetProcAddress)>();
    const decltype(&TNL_startExt) starts[] = {nullptr,
                                              [](const char*, std::uint16_t) -> TnlSession* { return nullptr; }};
    for (int brightness = 0; const auto failing : starts) {
        start = std::bit_cast<FARPROC>(failing);
        ++brightness;
        Open([&](const Window& dialog) {
            dialog.Control(IDC_ADJUST_BRIGHTNESS).Slide(brightness);
            EXPECT_FALSE(ShowsAChange(dialog));
            const auto pixels = PixelsOf(dialog.Control(IDC_ADJUST_AFTER_PICTURE));
            EXPECT_GT(std::set(pixels.begin(), pixels.end()).size(), 20U);
            dialog.Control(IDOK).Click();
        });
        EXPECT_EQ(Stored().brightness, brightness);
    }
}

TEST_F(ColorAdjustmentPage, APictureWithAColourTableHasThatConverted) {
    struct {
        BITMAPINFOHEADER header{sizeof header, 4, 1, 1, 1};
        RGBQUAD table[2] = {{100, 100, 100, 0}, {0, 0, 200, 0}};
        BYTE row[4] = {0x50};
    } dib;
    const SamplePainter painter(sheet.Context());
    const Bytes redder = painter.Convert(BytesOf(dib), {.horizontal = 5}, false).value_or(Bytes{});
    ASSERT_EQ(redder.size(), sizeof dib);
    EXPECT_GT(redder[42], redder[40]);
    EXPECT_EQ(redder[48], 0x50);
    const Bytes grey = painter.Convert(BytesOf(dib), {}, true).value_or(Bytes{});
    ASSERT_EQ(grey.size(), sizeof dib);
    EXPECT_EQ(grey[44], 58);
    EXPECT_FALSE(painter.Convert(BytesOf(dib).first(sizeof dib - 1), {}, false));
}

}  // namespace
}  // namespace vms::test
