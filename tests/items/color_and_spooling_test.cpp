/*
 * Drives single items through an ItemBench and compares the settings they write with what callers
 * are told. The colour test runs under both kinds of colour switching and follows one choice into
 * several fields. The spool test also looks at what reached the printer, then makes that write
 * fail.
 */
#include <gtest/gtest.h>

#include "items/device/device_items.h"
#include "items/quality/quality_items.h"
#include "support/import_hook.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

using enum SdkResult;

TEST(ColorMode, SetsEverythingThatFollowsFromIt) {
    for (const ColorSwitching switching : {ColorSwitching::Auto, ColorSwitching::PerJob}) {
        ItemBench bench(
            {.describe = [=](DeviceDescription& description) { description.features.colorSwitching = switching; }});
        const FullDevmode& settings = bench.Settings();
        auto& color = bench.Add(CmSvCB_Color);

        bench.Change(color, "MONO");
        EXPECT_EQ(settings.pub.dmColor, DMCOLOR_MONOCHROME);
        EXPECT_EQ(settings.colour.monochrome, 1);
        // Auto counts as colour in dmColor, so the monochrome mark that MONO left must be cleared
        // with it.
        EXPECT_EQ(bench.Set(SdkId::ColorMode, 0), Done);
        EXPECT_EQ(settings.job.colourMode, ColourMode::Auto);
        EXPECT_EQ(settings.pub.dmColor, DMCOLOR_COLOR);
        EXPECT_EQ(settings.colour.monochrome, 0);
        // With PerJob switching the mode is Auto as well, but the render flag stays clear.
        EXPECT_EQ(settings.job.renderFlags.Has(RenderFlag::AutoColour), switching == ColorSwitching::Auto);
        EXPECT_EQ(bench.Reset(SdkId::ColorMode), Done);
        EXPECT_FALSE(settings.job.renderFlags.Has(RenderFlag::AutoColour));
    }
}

TEST(SpoolSetting, IsSavedWithThePrinterOrNotChanged) {
    ItemBench bench;
    const auto& item = bench.Add(CmSvCB_SpoolSetting);
    EXPECT_EQ(bench.Set(SdkId::SpoolSetting, 2), Done);
    // A second context on the same printer proves that the mode left the bench's own memory.
    const auto reopened =
        DriverContext::Create({.printer = bench.Printer().Handle(), .printerName = bench.Printer().Name()});
    EXPECT_EQ(reopened->GetCoreData()->header.spoolMode, SpoolMode::Disabled);

    // The hook lasts to the end of the test, so Set and Reset both meet the denied write.
    const ImportHook denied(
        nullptr, "SetPrinterDataW", +[](HANDLE, LPWSTR, DWORD, LPBYTE, DWORD) -> DWORD { return ERROR_ACCESS_DENIED; });
    EXPECT_EQ(bench.Set(SdkId::SpoolSetting, 1), Refused);
    EXPECT_EQ(bench.Reset(SdkId::SpoolSetting), Refused);
    EXPECT_EQ(CurrentKeyword(item), "DISABLE");
    EXPECT_EQ(bench.User().GetCoreData()->header.spoolMode, SpoolMode::Disabled);
}

}  // namespace
}  // namespace vms::test
