#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "psitems/quality/halftone_items.h"
#include "psitems/quality/resolution_item.h"
#include "resources/quality/ids.h"
#include "support/guarded_buffer.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

TEST(Resolution, AnswersOtherProgramsWhileItIsOffered) {
    ItemBench bench;
    auto& item = bench.Add(PDLSvCB_Resolution);
    const auto& stored = bench.Settings().model.ps.resolution;
    EXPECT_THAT(bench.List(SdkId::Resolution), testing::Optional(testing::ElementsAre(0x04B004B0, 0x02580258)));
    EXPECT_EQ(bench.Set(SdkId::Resolution, 300), SdkResult::NotSupported);
    EXPECT_EQ(bench.Set(SdkId::Resolution, 0x123404B0), SdkResult::Done);
    EXPECT_EQ(stored, 1200);
    EXPECT_EQ(bench.Get(SdkId::Resolution), 0x04B004B0u);

    bench.Settings().job.resolutionX = 600;
    EXPECT_EQ(bench.Reset(SdkId::Resolution), SdkResult::Done);
    EXPECT_EQ(stored, 600);

    item.enabled = false;
    EXPECT_FALSE(bench.Get(SdkId::Resolution));
    EXPECT_EQ(bench.Set(SdkId::Resolution, 1200), SdkResult::NotSupported);
    EXPECT_EQ(stored, 600);
}

TEST(Resolution, KeepsItsTextWithinTheReportedSize) {
    ItemBench bench;
    auto& item = bench.Add(PDLSvCB_Resolution);
    item.Choices()[item.CurrentIndex()].text.assign(60, L'x');
    std::uint32_t size = 0;
    ASSERT_EQ(bench.Request(SdkOpCode::Size, SdkId::ResolutionText, &size), SdkResult::Done);
    ASSERT_EQ(size, 64u);
    const GuardedBuffer guarded(size);
    const ByteSpan buffer = guarded.Last(size);
    ASSERT_EQ(bench.Request(SdkOpCode::Get, SdkId::ResolutionText, buffer.data()), SdkResult::Done);
    EXPECT_EQ(reinterpret_cast<const wchar_t*>(buffer.data()), std::wstring(31, L'x'));
}

TEST(HalftoneScreen, TakesOnlyNumbersWithinItsRange) {
    ItemBench bench;
    bench.Add(PDLSvDGT_HalfToneFreq);
    bench.Add(PDLSvDGT_HalfToneAngle);
    ItemDialog dialog(bench);
    PostScriptPart& ps = bench.Settings().model.ps;
    const std::tuple<int, const wchar_t*, int, int> steps[] = {
        {IDC_HALFTONE_FREQ, L"60.55", 605, 450}, {IDC_HALFTONE_FREQ, L"39.9", 605, 450},
        {IDC_HALFTONE_FREQ, L"150.1", 605, 450}, {IDC_HALFTONE_FREQ, L"40", 400, 450},
        {IDC_HALFTONE_ANGLE, L"-5", 400, 450},   {IDC_HALFTONE_ANGLE, L"abc", 400, 450},
        {IDC_HALFTONE_ANGLE, L"", 400, 450},     {IDC_HALFTONE_ANGLE, L"0", 400, 0},
    };
    for (const auto& [edit, text, frequency, angle] : steps) {
        SetDlgItemTextW(dialog.Handle(), edit, text);
        EXPECT_EQ(ps.halftoneFrequency, frequency) << text;
        EXPECT_EQ(ps.halftoneAngle, angle) << text;
    }
}

TEST(HalftoneScreen, StepsByTenthsWithTheUsersSeparator) {
    ItemBench bench;
    bench.User().GetUtility().localeText.SetSource(SeparatorSource::Custom, L",");
    bench.Settings().model.ps.halftoneFrequency = 1499;
    bench.Add(PDLSvDGT_HalfToneFreq);
    ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_HALFTONE_FREQ).Text(), L"149,9");
    dialog.Spin(IDC_HALFTONE_FREQ_SPIN, true);
    dialog.Spin(IDC_HALFTONE_FREQ_SPIN, true);
    EXPECT_EQ(dialog.Control(IDC_HALFTONE_FREQ).Text(), L"150,0");
    EXPECT_EQ(bench.Settings().model.ps.halftoneFrequency, 1500);
}

TEST(HalftoneScreen, GreysTheArrowsWithTheEdit) {
    ItemBench bench;
    auto& frequency = bench.Add(PDLSvDGT_HalfToneFreq);
    auto& angle = bench.Add(PDLSvDGT_HalfToneAngle);
    ItemDialog dialog(bench);
    frequency.enabled = angle.enabled = false;
    dialog.Refresh(RefreshMode::All);
    for (const int control : {IDC_HALFTONE_FREQ, IDC_HALFTONE_FREQ_SPIN, IDC_HALFTONE_ANGLE, IDC_HALFTONE_ANGLE_SPIN})
        EXPECT_FALSE(dialog.Control(control).IsEnabled()) << control;
}

}  // namespace
}  // namespace vms::test
