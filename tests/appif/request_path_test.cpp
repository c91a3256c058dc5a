#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "appif/commands.h"
#include "appif/common/interface_version.h"
#include "appif/sdk_object.h"
#include "items/item_manager.h"
#include "items/page_setup/page_setup_items.h"
#include "resources/color/ids.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "support/core/sample_printers.h"
#include "support/guarded_buffer.h"
#include "support/items/item_bench.h"
#include "support/sheets/page_bench.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using enum SdkOpCode;

TEST(RequestPath, TheInterfaceVersionsAreFixedNumbers) {
    TestPrinter printer;
    DriverApi api(printer);
    for (const auto& [id, version] :
         {std::pair{SdkId::Version, kInterfaceVersion}, std::pair{SdkId::SecondVersion, kSecondInterfaceVersion}}) {
        SCOPED_TRACE(ToRaw(id));
        std::uint32_t value = 7;
        EXPECT_EQ(api.Request(Size, id, &value), SdkResult::Done);
        EXPECT_EQ(value, 4U);
        EXPECT_EQ(api.Request(Get, id, &value), SdkResult::Done);
        EXPECT_EQ(value, version);
        value = 7;
        EXPECT_EQ(api.Request(Set, id, &value), SdkResult::NotSupported);
        EXPECT_EQ(value, 7U);
        EXPECT_EQ(api.Request(Get, id, nullptr), SdkResult::Failed);
    }
}

// Every answer fits the room that the size and count queries asked for: a byte more reaches an unreadable page, and the
// crash report fails the test.
TEST(RequestPath, EveryIdAnswersWithinTheSizeAndCountThatItReported) {
    constexpr std::uint32_t kLargestAnswer = 1 << 16;
    for (const SamplePrinter sample : kSamplePrinters) {
        SCOPED_TRACE(static_cast<int>(sample));
        TestPrinter printer(sample);
        DriverApi api(printer, true);
        std::uint32_t listed = 0;
        ASSERT_EQ(api.Request(Count, SdkId::SupportedIds, &listed), SdkResult::Done);
        std::vector<std::uint32_t> supported(listed);
        ASSERT_EQ(api.Request(List, SdkId::SupportedIds, supported.data()), SdkResult::Done);
        int answered = 0;
        for (std::uint32_t id = kFirstSdkId; id <= kLastSdkId; ++id) {
            if (std::ranges::count(supported, id) == 0) {
                std::uint32_t size = 0;
                EXPECT_EQ(api.Request(Size, id, &size), SdkResult::NotSupported) << std::hex << id;
                continue;
            }
            // A batch reads its list of ids from the buffer, which this sweep does not give it.
            if (SdkId{id} == SdkId::Batch) continue;
            const GuardedBuffer sizeRoom(sizeof(std::uint32_t));
            const ByteSpan sizeField = sizeRoom.Last(sizeof(std::uint32_t));
            if (api.Request(Size, id, sizeField.data()) != SdkResult::Done) continue;
            std::uint32_t size = 0;
            std::memcpy(&size, sizeField.data(), sizeof size);
            if (size == 0 || size > kLargestAnswer) continue;
            ++answered;

            const GuardedBuffer value(size);
            api.Request(Get, id, value.Last(size).data());
            const GuardedBuffer countRoom(sizeof(std::uint32_t));
            const ByteSpan countField = countRoom.Last(sizeof(std::uint32_t));
            if (api.Request(Count, id, countField.data()) != SdkResult::Done) continue;
            std::uint32_t count = 0;
            std::memcpy(&count, countField.data(), sizeof count);
            if (count == 0 || std::uint64_t{count} * size > kLargestAnswer) continue;
            const GuardedBuffer list(count * size);
            api.Request(List, id, list.Last(count * size).data());
        }
        EXPECT_GT(answered, 50);
    }
}

TEST(RequestPath, ItemStatesFollowTheControlOfTheItem) {
    ItemBench bench;
    bench.Settings().pub.dmCopies = 4;
    CmSv& copies = bench.Add(CmSvDGT_Copy);
    SDK sdk;
    sdk.Attach(bench.Context());
    const SdkId id = SdkIdOf(ItemId::Copies);
    EXPECT_EQ(sdk.GetItemState(id), SdkResult::Done);
    EXPECT_EQ(sdk.GetItemLockState(ItemId::Copies), ItemLockState::Open);
    EXPECT_EQ(sdk.GetItemState(SdkIdOf(ItemId::Orientation)), SdkResult::NotSupported);
    EXPECT_EQ(sdk.GetItemLockState(ItemId::Orientation), ItemLockState::NoControl);

    // A nested request passes the same steps as another program's.
    std::uint32_t nested = 0;
    std::uint32_t outside = 0;
    ASSERT_EQ(sdk.RequestItem(Get, id, &nested), SdkResult::Done);
    ASSERT_EQ(RunSdkCommandOnce(bench.Context(), Get, id, &outside), SdkResult::Done);
    EXPECT_EQ(nested, 4U);
    EXPECT_EQ(nested, outside);

    copies.Control()->enabled = false;
    EXPECT_EQ(sdk.GetItemState(id), SdkResult::Refused);
    EXPECT_EQ(sdk.GetItemLockState(ItemId::Copies), ItemLockState::Locked);
    copies.available = false;
    EXPECT_EQ(sdk.GetItemState(id), SdkResult::NotSupported);
    EXPECT_EQ(sdk.GetItemLockState(ItemId::Copies), ItemLockState::Unavailable);
}

// What another program sets passes the rules of the pages, and the pages then show it as the user would have left it.
TEST(RequestPath, AValueSetByRequestObeysTheRulesAndShowsOnThePages) {
    TestPrinter printer;
    DriverApi api(printer, true, [](FullDevmode& devmode) { devmode.job.renderFlags.Set(RenderFlag::VeluTone); });
    ASSERT_TRUE(api.Expanded().job.renderFlags.Has(RenderFlag::VeluTone));
    std::uint32_t mono = 1;
    ASSERT_EQ(api.Request(Set, SdkId::ColorMode, &mono), SdkResult::Done);
    std::uint32_t read = 9;
    ASSERT_EQ(api.Request(Get, SdkId::ColorMode, &read), SdkResult::Done);
    EXPECT_EQ(read, mono);
    const FullDevmode written = api.Expanded();
    EXPECT_EQ(written.job.colourMode, ColourMode::Mono);
    EXPECT_FALSE(written.job.renderFlags.Has(RenderFlag::VeluTone)) << "the rules take it off in black and white";

    PageBench bench(printer, {.mode = ContextMode::DocumentSheetInit,
                              .inputDevmode = reinterpret_cast<const DEVMODEW*>(api.devmode.data())});
    bench.Open(DialogKind::Color, [&](const desktop::Window& sheet) {
        EXPECT_EQ(sheet.Control(IDC_COLOR).SelectedEntry(), bench.Context().LoadResourceString(IDS_COLOR_MODE_MONO));
        const auto* velutone = bench.User().GetItemManager()->Find<CmSvOnOff>(ItemId::Velutone);
        ASSERT_NE(velutone, nullptr);
        EXPECT_FALSE(velutone->IsOn());
        EXPECT_TRUE(velutone->IsDisabled());
    });
}

}  // namespace
}  // namespace vms::test
