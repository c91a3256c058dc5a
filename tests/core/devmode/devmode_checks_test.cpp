/*
 * Feeds good and bad devmodes to CheckPublicPart and CheckPrivateBlocks, which decide whether a
 * devmode is acceptable. The public tests start from BarePublicPart and write one member by its
 * offset, while the private tests start from the core's defaults and change one setting or colour
 * slot. Tables pair an accepted value with a refused one, often right at the edge of the range, so
 * a moved limit shows up as a failing row.
 */
#include "core/devmode/devmode_checks.h"

#include "core/devmode/devmode_fixture.h"
#include "core/devmode/setting_access.h"

namespace vms::test {
namespace {

using DevmodeChecks = DevmodeTest;

TEST(PublicPartCheck, LooksOnlyAtTheFieldsThatAreNamed) {
    const struct {
        DWORD field;
        // The value is written as a short even where the member is a DWORD, such as dmICMMethod.
        // The structure is zeroed and little-endian, so 300 still reads as 300.
        size_t offset;
        short good, bad;
    } cases[] = {
        {DM_ORIENTATION, offsetof(DEVMODEW, dmOrientation), 2, 3},
        {DM_PAPERSIZE, offsetof(DEVMODEW, dmPaperSize), 0, 150},
        {DM_PAPERSIZE, offsetof(DEVMODEW, dmPaperSize), 256, -1},
        {DM_PAPERLENGTH, offsetof(DEVMODEW, dmPaperLength), 0, -1},
        {DM_PAPERWIDTH, offsetof(DEVMODEW, dmPaperWidth), 0, -1},
        {DM_SCALE, offsetof(DEVMODEW, dmScale), 0, -1},
        {DM_COPIES, offsetof(DEVMODEW, dmCopies), 0, -1},
        {DM_COLOR, offsetof(DEVMODEW, dmColor), 2, 0},
        {DM_DUPLEX, offsetof(DEVMODEW, dmDuplex), 3, 4},
        {DM_TTOPTION, offsetof(DEVMODEW, dmTTOption), 4, 5},
        {DM_COLLATE, offsetof(DEVMODEW, dmCollate), 1, 2},
        {DM_ICMMETHOD, offsetof(DEVMODEW, dmICMMethod), 300, 5},
        {DM_ICMINTENT, offsetof(DEVMODEW, dmICMIntent), 4, 0},
        {DM_MEDIATYPE, offsetof(DEVMODEW, dmMediaType), 3, 4},
        {DM_DITHERTYPE, offsetof(DEVMODEW, dmDitherType), 10, 11},
    };
    for (const auto& c : cases) {
        const auto passes = [&](DWORD fields, short value) {
            DEVMODEW devmode = BarePublicPart(fields);
            WriteAt(WritableBytesOf(devmode), c.offset, value);
            return CheckPublicPart(devmode);
        };
        EXPECT_TRUE(passes(c.field, c.good)) << c.offset;
        EXPECT_FALSE(passes(c.field, c.bad)) << c.offset;
        // The same bad value passes once its bit is missing from dmFields, since applications may
        // leave junk in members they do not name.
        EXPECT_TRUE(passes(0, c.bad)) << c.offset;
    }
    // The members behind these two bits share storage in DEVMODEW, so both cannot hold at once.
    // The same goes for the pair below.
    EXPECT_FALSE(CheckPublicPart(BarePublicPart(DM_POSITION | DM_PAPERSIZE)));
    EXPECT_FALSE(CheckPublicPart(BarePublicPart(DM_DISPLAYFLAGS | DM_NUP)));
    DEVMODEW unterminated = BarePublicPart(0);
    // Filling all 32 characters leaves no room for a terminator. The name has no bit in dmFields,
    // so it is checked even when no field is named.
    std::ranges::fill(unterminated.dmDeviceName, L'x');
    EXPECT_FALSE(CheckPublicPart(unterminated));
}

TEST_F(DevmodeChecks, HoldEachSettingToItsRange) {
    using enum SettingId;
    const FullDevmode defaults = Defaults();
    // If the defaults failed by themselves, the refusals below would prove nothing.
    ASSERT_TRUE(CheckPrivateBlocks(defaults));
    // Not all of these are plain ranges: WatermarkAngle takes -1800 and -450 but refuses -1799,
    // which lies between them.
    const struct {
        SettingId id;
        int good, bad;
    } cases[] = {
        {JobOperation, 256, 0},
        {DeviceLayout, 16, 10},
        {PageLayout, 5, 6},
        {PageSizeId, 118, 119},
        {OutputSizeCode, 256, -1},
        {ResolutionX, 2400, 720},
        {ResolutionY, 96, 0},
        {ColourMode, 3, 4},
        {GraphicsMode, 2, 3},
        {BitsPerPixel, 0, 2},
        {SurfaceBitsPerPixel, 8, 0},
        {BindingLocation, 255, 4},
        {NupPages, 255, 6},
        {PageOrder, 7, 8},
        {PosterSize, 2, 3},
        {BookletMargin, 0, -1},
        {BookletBinding, 1, 2},
        {Edging, 12, 0},
        {Purpose, 0x87, -1},
        {PixelDepth, 4, 3},
        {TonerSave, 2, 3},
        {GreyCompensation, 9, 10},
        {ImageDetail, 200, 75},
        {StaplePosition, 26, 27},
        {PunchLocation, 3, 255},
        {SorterBin, -5, -6},
        {OverlayMode, 2, 3},
        {WatermarkFontSize, 500, 501},
        {WatermarkFontEscapement, -1800, 1801},
        {WatermarkAngle, -1800, -1799},
        {WatermarkAngle, -5400, -5401},
        {WatermarkAngle, -450, 900},
        {PaperSelection, 5, 6},
        {UtilityAction, 4, 5},
    };
    for (const auto& c : cases) {
        for (const int value : {c.good, c.bad}) {
            FullDevmode devmode = defaults;
            SetSettingValue(nullptr, devmode, c.id, value);
            EXPECT_EQ(CheckPrivateBlocks(devmode), value == c.good)
                << std::hex << ToRaw(c.id) << std::dec << " = " << value;
        }
    }
}

TEST_F(DevmodeChecks, ReadTheColourBlockByItsLayout) {
    FullDevmode devmode = Defaults();
    // The slot can be read in two ways, and this value is refused only when the layout says Older.
    devmode.colour.slots[1].older.values[13] = 11;
    EXPECT_TRUE(CheckPrivateBlocks(devmode));
    devmode.colour.layout = ColourLayout::Older;
    EXPECT_FALSE(CheckPrivateBlocks(devmode));

    devmode = Defaults();
    // A layout of zero is refused, as it does not say how to read the slots.
    devmode.colour.layout = {};
    EXPECT_FALSE(CheckPrivateBlocks(devmode));

    devmode = Defaults();
    std::ranges::fill(devmode.colour.slots[2].icc.profileFile, 'x');
    EXPECT_FALSE(CheckPrivateBlocks(devmode));
}

}  // namespace
}  // namespace vms::test
