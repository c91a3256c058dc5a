#include "psmodel/options/option_block.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "core/description/device_description.h"
#include "psmodel/media/media_table.h"

namespace vms {
namespace {

constexpr ModelNumber kModel = 1003;

PsOptionBlock DefaultsOf(ModelNumber model, bool international = false) {
    DeviceDescription description;
    description.identity.modelNumber = static_cast<uint32_t>(model);
    description.features.color = description.features.storageState = FeatureSwitch::On;
    description.features.finishing.duplex = FeatureSwitch::On;
    description.features.options.memory.units = {{.size = 256}};
    return MakeDefaultPsOptionBlock(description, international);
}

PsOptionBlock Converted(ByteView stored, uint16_t version) {
    PsOptionBlock options = DefaultsOf(kModel);
    ConvertPsOptionBlock(options, stored, 1001U << 16 | version, kModel, false);
    return options;
}

template <typename T>
void Put(Bytes& bytes, size_t offset, const T& value) {
    std::ranges::copy(BytesOf(value), bytes.begin() + static_cast<ptrdiff_t>(offset));
}

TEST(OptionBlock, DefaultsFollowModelAndDescription) {
    using enum DeviceOption;
    const PsOptionBlock office = DefaultsOf(1017, true);
    EXPECT_EQ(office.version, FunctionVersion::V2);
    EXPECT_TRUE(office.functions.Has(DeviceFunction::LongPaper));
    EXPECT_EQ(office.options, (Flags{DuplexUnit, HardDisk, SetUserName, BlackAndWhitePriority, SkipBrandMediaCheck}));
    EXPECT_EQ(office.feeders, Feeder::OneCassette);
    EXPECT_EQ(office.availableMedia.FindFirstMediaBit(), FindMediaIndex(MediaType::Plain2));
    EXPECT_EQ(office.sources[1].autoSelection, AutoSelection::Off);
    EXPECT_EQ(office.sources[7].bin, BinId::Cassette7);
    EXPECT_EQ(office.sources[8].bin, BinId::None);

    const PsOptionBlock desktop = DefaultsOf(1033);
    EXPECT_EQ(desktop.sources[0].paper, kFreeSizePaper);
    EXPECT_EQ(desktop.sources[0].autoSelection, AutoSelection::On);
    EXPECT_FALSE(desktop.options.HasAny({HardDisk, SkipBrandMediaCheck}));
    EXPECT_FALSE(DefaultsOf(1036).options.Has(BlackAndWhitePriority));
    EXPECT_EQ(DefaultsOf(kModel).memorySize, 0U);
}

TEST(OptionBlock, EveryOlderLayoutComesBackCurrent) {
    const struct {
        uint16_t version;
        size_t size, punchers, jobOwner, sources, functionVersion, universalDevice;
    } layouts[] = {
        {0x2010, 2508, 260, 380, 476, 2472, 2504}, {0x8000, 2508, 260, 380, 476, 2472, 2504},
        {0x2040, 2532, 260, 380, 500, 2496, 2528}, {0x2055, 2536, 264, 384, 504, 2500, 2532},
        {0x2065, 2540, 264, 388, 508, 2504, 2536},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.version);
        Bytes stored(layout.size);
        Put(stored, 4, Finisher::Saddle);
        Put(stored, layout.punchers, Puncher::FourHolesSweden);
        Put(stored, layout.jobOwner, JobOwnerSource::TypedName);
        Put(stored, layout.sources + 14 * 132, SourceSetting{.name = L"Deck", .paper = PaperId::A3});
        Put(stored, layout.functionVersion, FunctionVersion::V4);
        Put(stored, layout.universalDevice, UniversalDevice::LargeColor);

        const PsOptionBlock options = Converted(stored, layout.version);
        EXPECT_EQ(options.finishers, Finisher::Saddle);
        EXPECT_EQ(options.punchers, Puncher::FourHolesSweden);
        EXPECT_EQ(options.jobOwnerSource, JobOwnerSource::TypedName);
        EXPECT_EQ(FieldText(options.sources[14].name), L"Deck");
        EXPECT_EQ(options.sources[14].paper, PaperId::A3);
        EXPECT_EQ(options.universalDevice, UniversalDevice::LargeColor);
        EXPECT_EQ(options.version, FunctionVersion::V2) << "lowered to the model's highest";
        EXPECT_EQ(options.functions.Raw(), 0x0B8005C6U);

        const bool oldest = layout.size == 2508;
        EXPECT_EQ(options.confirmUserInfo, oldest ? 1U : 0U);
        EXPECT_EQ(options.options.Has(DeviceOption::SetUserName), oldest);
        EXPECT_EQ(options.options.Has(DeviceOption::SkipBrandMediaCheck), layout.version != kPsOptionBlockVersion);
    }
}

TEST(OptionBlock, BorrowedFunctionBitsBecomeOptions) {
    Bytes stored(2540);
    Put(stored, 16, 0xC0000000U);
    const Flags moved{DeviceOption::SecuredPrint, DeviceOption::StripApplicationName};
    EXPECT_TRUE(Converted(stored, 0x2050).options.Has(moved));
    EXPECT_FALSE(Converted(stored, 0x2055).options.HasAny(moved));
    EXPECT_FALSE(Converted(stored, 0x203F).options.HasAny(moved));
}

TEST(OptionBlock, WhatACutOffBlockLacksKeepsItsDefault) {
    for (const uint16_t version : {0x2010, 0x2040, 0x2055, 0x2065}) {
        for (const size_t size : {0, 7, 8, 261, 470}) {
            const PsOptionBlock options = Converted(Bytes(size, 0x08), version);
            EXPECT_EQ(options.finishers.Raw(), size >= 8 ? 0x08080808U : 0U) << size;
            EXPECT_EQ(options.sources[0].bin, BinId::Manual) << size;
            EXPECT_EQ(options.version, FunctionVersion::V1) << size;
        }
    }
}

}  // namespace
}  // namespace vms
