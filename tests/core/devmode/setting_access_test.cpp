/*
 * Checks how single settings of a FullDevmode are read and written by id, where an id is either a
 * SettingId or an older number that kSettingFields maps to one. Some calls need just the DEVMODE;
 * those that involve paper names or unused blocks also get the core. The table is checked first,
 * then reading, writing, paper names and blocks that the printer does not use. Within the long
 * tests the order counts, because later checks use the devmode as earlier ones left it.
 */
#include "core/devmode/setting_access.h"

#include <set>

#include "core/devmode/devmode_fixture.h"
#include "vocabulary/setting_fields.h"

namespace vms::test {
namespace {

using Settings = DevmodeTest;

// Casts without mapping, so that the function under test has to resolve the old number itself.
SettingId Legacy(uint32_t id) {
    return static_cast<SettingId>(id);
}

TEST(SettingFields, AreSortedAndHaveDistinctLegacyIds) {
    EXPECT_EQ(std::size(kSettingFields), 99U);
    EXPECT_TRUE(std::ranges::is_sorted(kSettingFields, {}, &SettingField::id));
    std::set<uint16_t> legacyIds;
    for (const SettingField& field : kSettingFields) {
        legacyIds.insert(std::begin(field.legacyIds), std::end(field.legacyIds));
        // Only a field of one byte may have a second old id. 0 marks an empty place and is erased
        // before the count; an id used twice would leave fewer than 112 in the set.
        EXPECT_TRUE(field.legacyIds[1] == 0 || field.size == 1) << std::hex << ToRaw(field.id);
    }
    legacyIds.erase(0);
    EXPECT_EQ(legacyIds.size(), 112U);
    EXPECT_EQ(MapLegacySettingId(304), SettingId::PageLayout);
    EXPECT_EQ(ToRaw(MapLegacySettingId(195)), 0x60005U);
    EXPECT_EQ(MapLegacySettingId(251), SettingId::None);
}

TEST_F(Settings, ReadNumbersAtTheCallersWidth) {
    FullDevmode devmode = Defaults();
    devmode.header.modelNumber = 1040;
    devmode.layout.bindingLocation = BindingLocation::Unset;

    uint8_t bytes[8] = {0xEE, 0xEE};
    EXPECT_TRUE(GetPrivateSetting(devmode, SettingId::ModelNumber, ByteSpan(bytes, 1)));
    // 1040 is 0x410. The one-byte read stores the low byte, 0x10, and must leave the 0xEE behind
    // it alone, which makes 0xEE10 in little-endian order.
    EXPECT_EQ(ReadAt<uint16_t>(bytes, 0), 0xEE10);
    EXPECT_FALSE(GetPrivateSetting(devmode, SettingId::ModelNumber, ByteSpan(bytes, 3)));
    EXPECT_EQ(GetSettingValue(devmode, SettingId::SorterBin), 0xFFFFFFFFU);
    EXPECT_EQ(GetSettingValue(devmode, Legacy(121)), 255U);
    // 195 has a mapping, as checked above, but still cannot be read; 251 has none.
    for (const uint32_t id : {0, 195, 251, 0x20003, 0xD0001}) {
        EXPECT_FALSE(GetPrivateSetting(devmode, Legacy(id), ByteSpan(bytes, 4))) << id;
    }

    ASSERT_TRUE(GetPrivateSetting(devmode, SettingId::ModelPartAddress, bytes));
    EXPECT_EQ(ReadAt<uintptr_t>(bytes, 0), reinterpret_cast<uintptr_t>(&devmode.model));
    EXPECT_FALSE(GetPrivateSetting(devmode, SettingId::TrailerAddress, bytes));
    // An extension module's area lies behind the model part: in the room behind a whole one, and within the DEVMODE.
    constexpr size_t kRoom = 256;
    devmode.extension.resize(kRoom);
    // Both addresses are taken after the resize, which may move the extension's storage.
    const auto model = reinterpret_cast<uintptr_t>(&devmode.model);
    const auto room = reinterpret_cast<uintptr_t>(devmode.extension.data());
    constexpr int16_t kWhole = sizeof devmode.model;
    struct Case {
        int16_t modelPartSize;
        uint16_t trailerSize;
        bool answered;
    };
    // An area must lie wholly in the model part or wholly in the room behind it. kWhole - 8 leaves
    // 8 bytes for an area of 16, so it fails even though the room has space. kWhole with kRoom
    // fills the room exactly, and one byte more fails.
    for (const Case& area :
         {Case{0, 16, true}, Case{kWhole, 16, true}, Case{255, 1, true}, Case{kWhole, kRoom, true},
          Case{kWhole, kRoom + 1, false}, Case{kWhole - 8, 16, false}, Case{-1, 16, false}, Case{0x7FFF, 16, false}}) {
        SCOPED_TRACE(testing::Message() << area.modelPartSize << " " << area.trailerSize);
        devmode.header.modelPartSize = area.modelPartSize;
        devmode.header.trailerSize = area.trailerSize;
        ASSERT_EQ(GetPrivateSetting(devmode, SettingId::TrailerAddress, bytes), area.answered);
        if (!area.answered) continue;
        const uintptr_t address = *ReadAt<uintptr_t>(bytes, 0);
        EXPECT_EQ(address, area.modelPartSize == kWhole ? room : model + area.modelPartSize);
    }

    // 1940 is the size of the colour block; a buffer one byte shorter is refused, not partly
    // filled.
    Bytes block(1940);
    EXPECT_FALSE(GetPrivateSetting(devmode, Legacy(250), ByteSpan(block).first(1939)));
    EXPECT_TRUE(GetPrivateSetting(devmode, Legacy(250), block));
    EXPECT_TRUE(SameBytes(block, BytesOf(devmode.colour)));
    // A caller's size counts as unsigned, so a buffer of 32 KB or more is large enough too.
    Bytes large(0x8000);
    EXPECT_TRUE(GetPrivateSetting(devmode, Legacy(250), large));
    EXPECT_TRUE(SameBytes(ByteView(large).first(block.size()), block));
}

TEST_F(Settings, WriteByTheRulesOfTheirKind) {
    FullDevmode devmode = Defaults();
    const FullDevmode before = devmode;
    const auto set = [&](SettingId id, const auto& value) {
        return SetPrivateSetting(nullptr, devmode, id, BytesOf(value));
    };

    // This call and the next report success yet change nothing, and the three after them fail. The
    // comparison with before covers all five.
    EXPECT_TRUE(set(SettingId::GeneralFlags, uint16_t{1}));
    EXPECT_TRUE(set(SettingId::PageSizeIndex, uint16_t{1}));
    EXPECT_FALSE(set(SettingId::PrivateVersion, uint32_t{1}));
    EXPECT_FALSE(set(SettingId::PageSizeArea, PaperExtent{1, 2}));
    EXPECT_FALSE(set(SettingId::WatermarkText, L"This text has thirty-three chars."));
    EXPECT_TRUE(SameBytes(BytesOf(devmode), BytesOf(before)));

    // Just the low byte, 3, goes into pageLayout. The second 3 must not spill into the padding
    // behind it.
    EXPECT_TRUE(set(Legacy(124), uint32_t{0x0303}));
    EXPECT_EQ(devmode.job.pageLayout, PageLayout::Nup);
    EXPECT_EQ(devmode.job.padding14, 0);
    // With its NUL this literal has 33 characters; it is accepted and cut to 31 plus an end. The
    // text refused above has 34.
    EXPECT_TRUE(set(SettingId::WatermarkText, L"This text has thirty-two letters"));
    EXPECT_EQ(FieldText(devmode.watermark.text), L"This text has thirty-two letter");
    // The array has no NUL, so the end has to come from the setter.
    EXPECT_TRUE(set(SettingId::MailboxDocumentName, std::array{'a', 'b'}));
    EXPECT_EQ(FieldText(devmode.mailbox.documentName), "ab");
    EXPECT_TRUE(SetSettingValue(nullptr, devmode, SettingId::WatermarkAngle, static_cast<uint32_t>(-450)));
    EXPECT_EQ(devmode.watermark.angle, -450);
}

TEST_F(Settings, APaperIdBringsItsName) {
    FullDevmode devmode = Defaults();
    // Just the id is written, but the name code must follow it, or the name read below would be
    // that of the former paper.
    ASSERT_TRUE(Core().SetSetting(devmode, SettingId::OutputSizeId, BytesOf(PaperId::A3)));
    const PaperListRow& a3 = *FindPaper(Core().GetPaperList(), PaperId::A3);
    EXPECT_EQ(devmode.job.outputSize.nameCode, GetPaperCodeByName(a3));

    wchar_t name[32];
    ASSERT_TRUE(Core().GetSetting(devmode, SettingId::OutputSizeName, WritableBytesOf(name)));
    EXPECT_EQ(FieldText(name), FieldText(a3.displayName));
}

TEST_F(Settings, OfAnUnusedBlockFailOrComeFromTheDefaultBlock) {
    for (const bool fallback : {false, true}) {
        CoreInstance& core = OpenWithInfo([&](DriverInfoBlock& info) {
            info.blockFlags = 0;
            info.coreFlags.Set(CoreFlag::DefaultBlockFallback, fallback);
        });
        FullDevmode devmode = Defaults();
        // Writing fails with the fallback too. Reading then finds the 9 of the default block,
        // while without the fallback the block is empty and ReadAt gives nullopt. For the
        // watermark there is no block in either case.
        EXPECT_FALSE(SetSettingValue(&core, devmode, SettingId::StaplePosition, 10));
        const ByteView block = GetPrivateBlock(&core, &devmode, SettingId::StaplePosition);
        EXPECT_EQ(ReadAt<uint8_t>(block, 4), fallback ? std::optional<uint8_t>(9) : std::nullopt);
        EXPECT_TRUE(GetPrivateBlock(&core, &devmode, SettingId::WatermarkName).empty());
    }
}

}  // namespace
}  // namespace vms::test
