/*
 * Drives two items through an ItemBench, which owns the settings, options and prompts they work
 * on. The fixture fills the job with values that a successful Set has to replace, then the tests
 * follow the job after success and compare the whole settings byte by byte after failure. The last
 * test asks about media while the configuration and the options change beneath the item.
 */
#include <gtest/gtest.h>

#include "device/configuration/configuration.h"
#include "items/background/document_items.h"
#include "pcitems/finishing/shift_items.h"
#include "psitems/background/application_setting_item.h"
#include "psitems/background/available_media_item.h"
#include "psitems/background/finishing_state_items.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

class SettingForApps : public testing::Test {
protected:
    SettingForApps() {
        bench_.Add(CmSvMulti_DocPropSpoolSetting);
        bench_.Add(CmSvOnOff_DocPropRepealLockButtonSetting);
        // These values differ from the ones expected after the Set: page 2 becomes 0, perfect
        // binding goes off and mailbox bit 3 gives way to MediaSet{{1}}.
        job_.exceptions[0].firstPage = job_.exceptions[0].lastPage = 2;
        job_.output.flags.Set(OutputFlag::PerfectBinding);
        job_.destination.mailboxes.SetSingleMediaBit(3);
    }

    ItemBench bench_;
    // Members are initialised in the order of their declaration, so bench_ has to stay above these
    // two references, which are taken from it.
    PsModelPart& job_ = bench_.Settings().model;
    CmSvMulti& item_ = bench_.Add(PDLSvMulti_SettingForApps);
};

TEST_F(SettingForApps, PreparesTheJobForDirectPrinting) {
    bench_.Add(PCSvCK_Offset);
    bench_.Add(PDLSvOnOff_ResetShift);
    bench_.Add(PDLSvOnOff_StackerShift);
    ASSERT_EQ(bench_.Set(SdkId::SettingForApps, 5), SdkResult::Done);
    EXPECT_EQ(job_.exceptions[0].firstPage, 0);
    EXPECT_FALSE(job_.output.flags.Has(OutputFlag::PerfectBinding));
    EXPECT_TRUE(job_.output.flags.Has(OutputFlag::Shift));
    EXPECT_EQ(job_.destination.mailboxes, MediaSet{{1}});
    EXPECT_TRUE(bench_.Settings().job.generalFlags.Has({GeneralFlag::SpoolInPrinter, GeneralFlag::RepealLockButton}));

    job_.directPrint.mode = DirectPrintMode::Pdf;
    EXPECT_TRUE(ItemBench::Act(item_, {"APPSTATUS_uKAB"}));
    EXPECT_FALSE(ItemBench::Act(item_, {"DIRECT_PRINT_MODE_PDF_DUNO"}));
    // The mode stays Pdf for both questions about PDF, so this flag alone turns the answer from no
    // to yes.
    job_.application.flags.Set(ApplicationFlag::OpenedByApplication);
    EXPECT_TRUE(ItemBench::Act(item_, {"DIRECT_PRINT_MODE_PDF_DUNO"}));
    EXPECT_FALSE(ItemBench::Act(item_, {"DIRECT_PRINT_MODE_PPML_DUNO"}));
    EXPECT_TRUE(ItemBench::Act(item_, {"EXEC_SDKOPENDOCPROP"}));
}

TEST_F(SettingForApps, LeavesTheHeldJobsNameToPrintersWithAHoldQueue) {
    bench_.Add(PCSvCK_Offset);
    bench_.Add(PDLSvOnOff_ResetShift);
    bench_.Add(PDLSvOnOff_StackerShift);
    struct Case {
        bool holdQueue;
        bool nameUnused;
    };
    for (const auto [holdQueue, nameUnused] : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(holdQueue);
        bench_.Options().functions.Set(DeviceFunction::HoldQueue, holdQueue);
        // Both cases share one bench, so whatever the earlier case left in the job and in the
        // prompt is wiped first.
        job_.destination.holdFlags = {};
        HoldQueuePrompt& prompt = bench_.User().GetPrompts().holdQueue;
        prompt.flags = 0;
        for (const int program : {4, 5}) {
            ASSERT_EQ(bench_.Set(SdkId::SettingForApps, program), SdkResult::Done);
            EXPECT_EQ(job_.destination.holdFlags.Has(HoldQueueFlag::NameNotUsed), nameUnused);
            EXPECT_EQ((prompt.flags & kHoldQueueNameUnused) != 0, nameUnused);
        }
    }
}

TEST_F(SettingForApps, ChangesNothingWhenItFails) {
    const FullDevmode before = bench_.Settings();
    EXPECT_EQ(bench_.Set(SdkId::SettingForApps, 5), SdkResult::Failed);
    // Without its two markers the shift fails, when the job has been changed already.
    bench_.Add(PCSvCK_Offset);
    EXPECT_EQ(bench_.Set(SdkId::SettingForApps, 5), SdkResult::Failed);
    EXPECT_EQ(CurrentKeyword(item_), "NONE");
    // An unavailable item answers NotSupported instead of Failed. The one comparison below covers
    // all three calls.
    item_.available = false;
    EXPECT_EQ(bench_.Set(SdkId::SettingForApps, 4), SdkResult::NotSupported);
    EXPECT_TRUE(SameBytes(bench_.Settings(), before));
}

TEST(AvailableMedia, FindsACoverOnlyAmongTheMediaThatThePrinterHas) {
    ItemBench bench({.sample = SamplePrinter::ColourProduction});
    auto& item = bench.Add(PDLSvOnOff_AvailableMedia);
    EXPECT_FALSE(ItemBench::Act(item, {"PERFECTBINDINGCOVER"}));
    bench.User().Members().configuration = std::make_unique<PCConfiguration>(bench.Context());
    EXPECT_TRUE(ItemBench::Act(item, {"PERFECTBINDINGCOVER"}));
    EXPECT_TRUE(ItemBench::Act(item, {"DUPLEX"}));

    // The stored media set is taken out of use and the options' set is emptied, which leaves no
    // cover to find.
    bench.Settings().model.source.flags.Clear(SourceFlag::UseStoredMediaSet);
    bench.Options().availableMedia = {};
    EXPECT_FALSE(ItemBench::Act(item, {"PERFECTBINDINGCOVER"}));
}

}  // namespace
}  // namespace vms::test
