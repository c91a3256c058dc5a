// The renderer reads these bytes, so they are pinned by number.
#include <gtest/gtest.h>

#include <cstring>

#include "psitems/background/finishing_state_items.h"
#include "psitems/background/overlay_items.h"
#include "psitems/color/black_items.h"
#include "psitems/color/brightness_items.h"
#include "psitems/color/color_detail_items.h"
#include "psitems/color/matching_items.h"
#include "psitems/color/velutone_items.h"
#include "psitems/job_output/mailbox_items.h"
#include "psitems/quality/halftone_items.h"
#include "psitems/quality/quality_detail_items.h"
#include "psitems/quality/quality_page_items.h"
#include "psitems/quality/resolution_item.h"
#include "psitems/quality/truetype_items.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

// The three parts' starts follow the layout of FullDevmode, so a change in front of the model part
// moves its rows along. The number added to kModel is what pins a place inside that part.
constexpr size_t kModel = offsetof(FullDevmode, model);
constexpr size_t kGeneralFlags = offsetof(FullDevmode, job.generalFlags);
constexpr size_t kRenderFlags = offsetof(FullDevmode, job.renderFlags);
constexpr size_t kFinisherFlags = offsetof(FullDevmode, finisher.flags);

// Rows may share an address. PDLSvCK_GrayCompensation and PDLSvCK_100GCRProfile both stand for 1
// at kModel + 2062, and at kModel + 2849 two items give the same 2 different words, OFF and
// PRINTERDEFAULT.
struct StoredValue {
    AnyRow row;
    std::string_view value;  ///< as the rules write it
    size_t offset;
    // Four bytes are compared whatever the width of the field, low byte first. The 1200 of
    // PDLSvCB_Resolution is 0x4B0, so B0 04 00 00 covers kModel + 1312 to 1315 and its zeros reach
    // 1314, where PDLSvCB_SpotColorMatching keeps its value.
    std::uint32_t bytes;
};

// Rows at a flags word carry a single bit. PDLSvCK_PrintMirror and PDLSvCK_PrintNegative share the
// word at kModel + 1292 as 0x1 and 0x2, so a new row there needs a bit of its own.
const StoredValue kStoredValues[] = {
    {PDLSvCB_Resolution, "SUPERFINE", kModel + 1312, 1200},
    {PDLSvCB_SendTrueType, "TYPE32", kModel + 1296, 2},
    {PDLSvRB_Substitution, "TABLE", kRenderFlags, 0x800},
    {PDLSvCB_TonerVolumeAdjustment, "TEXTPRIORITY", kModel + 1322, 3},
    {PDLSvCB_Threshold, "ON", kModel + 1292, 0x400},
    {PDLSvCB_Grayscale, "NTSC", kModel + 1318, 2},
    {PDLSvCB_Dotgain, "PFIV", kModel + 1319, 4},
    {PDLSvCB_OutPutFormat, "ARCHIVE", kModel + 1300, 2},
    {PDLSvCB_BwHalfToningObj, "HIGHRESO", kModel + 2070, 22},
    {PDLSvCK_PrintMirror, "ON", kModel + 1292, 0x1},
    {PDLSvCK_PrintNegative, "ON", kModel + 1292, 0x2},
    {PDLSvCK_PSGrayMode, "ON", kModel + 1292, 0x20},
    {PDLSvCK_PrintHighSpeed, "ON", kModel + 1292, 0x200},
    {PDLSvCK_RGBColorAdjustment, "ON", kRenderFlags, 0x2},
    {PDLSvCK_VeluTone, "ON", kRenderFlags, 0x4},
    {PDLSvCK_VeluToneAll, "ON", kRenderFlags, 0x8},
    {PDLSvCK_VeluToneVivid, "ON", kRenderFlags, 0x10},
    {PDLSvCK_DetectColor, "ON", kModel + 2848, 1},
    {PDLSvCB_MatchingMethod, "VIVID", kModel + 2056, 5},
    {PDLSvCB_PureBlack, "OFF", kModel + 2058, 2},
    {PDLSvCB_BlackOverprint, "ON", kModel + 2060, 1},
    {PDLSvCK_GrayCompensation, "ON", kModel + 2062, 1},
    {PDLSvCK_100GCRProfile, "ON", kModel + 2062, 1},
    {PDLSvCK_Brightness, "ON", kModel + 2064, 1},
    {PDLSvCK_UseGrayscaleProfile, "OFF", kModel + 2849, 2},
    {PDLSvCB_UseGrayscaleProfile, "PRINTERDEFAULT", kModel + 2849, 2},
    {PDLSvCK_RGBPureBlackProcess, "ON", kModel + 2850, 1},
    {PDLSvCB_RGBPureBlackProcess, "PRINTERDEFAULT", kModel + 2850, 2},
    {PDLSvCK_CMYKPureBlackProcess, "ON", kModel + 2851, 1},
    {PDLSvCB_CMYKPureBlackProcess, "ON", kModel + 2851, 1},
    {PDLSvCB_RGBMatching, "DLP", kModel + 2852, 1},
    {PDLSvCB_CMYKMatching, "DLP", kModel + 2853, 1},
    {PDLSvCB_ColorCombine, "OFF", kModel + 1310, 2},
    {PDLSvCB_SpotColorMatching, "OFF", kModel + 1314, 2},
    {PDLSvCB_CompositeOverPrint, "ON", kModel + 1316, 1},
    {PDLSvCB_TonerDensityAdjustment, "ON", kModel + 1320, 1},
    {PDLSvRB_DataName, "USEFILENAME", kGeneralFlags, 0x20000000},
    {PDLSvCB_OverlayStyle, "BACKONLY", kModel + 1132, 2},
    {PDLSvbOnOff_BinStack, "ON", kFinisherFlags, 0x10000},
    {PDLSvbOnOff_BinUserSeparate, "ON", kFinisherFlags, 0x20000},
    {PDLSvOnOff_Reverse, "ON", kFinisherFlags, 0x4},
    {PDLSvOnOff_ResetShift, "ON", kModel + 88, 0x800},
    {PDLSvOnOff_StackerShift, "ON", kModel + 88, 0x10000},
    {PDLSvOnOff_BindMarginInch, "ON", kModel + 88, 0x20000},
};

// Each row is checked in both directions: bytes to text through LoadValue and GetValueAtom, then
// text to bytes through StoreValue.
TEST(StoredValues, GoToTheirOwnBytesAndComeBack) {
    ItemBench bench;
    for (const StoredValue& stored : kStoredValues) {
        const std::unique_ptr<CmSv> made = stored.row.Create(bench.Manager());
        // The reference cast throws if Create yields something other than a CmSvItem, so a wrong
        // row fails here and not at a null pointer later.
        auto& item = dynamic_cast<CmSvItem&>(*made);
        SCOPED_TRACE(item.Key());
        const auto expected = std::make_unique<FullDevmode>();
        std::memcpy(reinterpret_cast<std::byte*>(expected.get()) + stored.offset, &stored.bytes, sizeof stored.bytes);

        // A failed load ends the whole test, so the rows behind it are not tried.
        ASSERT_TRUE(item.LoadValue(*expected));
        EXPECT_EQ(item.GetValueAtom(), stored.value);
        // The item stores into a second, fresh record, so it must have kept the value itself.
        const auto written = std::make_unique<FullDevmode>();
        item.StoreValue(*written);
        // The comparison covers the whole record, so a stray write outside the item's own bytes
        // fails too.
        EXPECT_TRUE(SameBytes(*written, *expected));
    }
}

}  // namespace
}  // namespace vms::test
