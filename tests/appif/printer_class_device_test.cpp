#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "appif/commands.h"
#include "appif/printer_class/records.h"
#include "base/flags.h"
#include "base/printer_data.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "device/configuration/media_library.h"
#include "psmodel/features/model_features.h"
#include "psmodel/sources/paper_sources.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "support/core/sample_printers.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/core_data.h"
#include "vocabulary/variant.h"

namespace vms::test {
namespace {

using enum SdkOpCode;
using testing::ElementsAre;

/// Count, then list, of records of the size that the size request gives.
template <class Record>
std::vector<Record> ListRecords(DriverApi& api, SdkId id) {
    std::uint32_t size = 0;
    EXPECT_EQ(api.Request(Size, id, &size), SdkResult::Done);
    EXPECT_EQ(size, sizeof(Record));
    std::uint32_t count = 0;
    EXPECT_EQ(api.Request(Count, id, &count), SdkResult::Done);
    std::vector<Record> records(count);
    if (count != 0) EXPECT_EQ(api.Request(List, id, records.data()), SdkResult::Done);
    return records;
}

struct PaperRecord {
    std::uint16_t paper;
    wchar_t name[32];
    std::uint16_t padding;
    std::uint32_t flags;
};

TEST(DeviceLists, EveryPaperSourceAndPaperIsListedOnce) {
    TestPrinter printer(SamplePrinter::Production);
    DriverApi api(printer, true);
    const auto trays = ListRecords<TrayRecord>(api, SdkId::PaperSources);
    ASSERT_FALSE(trays.empty());
    EXPECT_TRUE(std::ranges::none_of(trays, [](const TrayRecord& tray) { return tray.level == 0; }));

    const auto papers = ListRecords<PaperRecord>(api, SdkId::PaperList);
    ASSERT_FALSE(papers.empty());
    EXPECT_EQ(std::ranges::count_if(papers, [](const PaperRecord& paper) { return (paper.flags & 0x1) != 0; }), 1);
    const auto a4 = std::ranges::find(papers, ToRaw(PaperId::A4), &PaperRecord::paper);
    ASSERT_NE(a4, papers.end());
    EXPECT_FALSE(FieldText(a4->name).empty());
}

// A program tells the driver what a tray holds; a refused tray keeps what it had.
TEST(DeviceLists, ATrayTakesWhatItHoldsAndReportsItsLevel) {
    TestPrinter printer(SamplePrinter::Production);
    DriverApi api(printer, true);
    const auto trays = ListRecords<TrayRecord>(api, SdkId::PaperSources);
    const auto tray = std::ranges::find_if(trays, [](const TrayRecord& t) {
        return HasPaperSource(ToRaw(SamplePrinter::Production), static_cast<BinId>(t.bin));
    });
    ASSERT_NE(tray, trays.end());
    const auto other = std::ranges::find_if(trays, [](const TrayRecord& t) {
        return !HasPaperSource(ToRaw(SamplePrinter::Production), static_cast<BinId>(t.bin));
    });
    const auto listed = [&](std::uint16_t bin) {
        const auto now = ListRecords<TrayRecord>(api, SdkId::PaperSources);
        return *std::ranges::find(now, bin, &TrayRecord::bin);
    };

    struct Case {
        std::uint16_t level;
        std::uint16_t reported;
    };
    for (const Case c : {Case{0xFFFE, 0xFFFE}, Case{0xFFFB, 0xFFFD}, Case{0xFFFF, 0xFFFF}, Case{40, 40}}) {
        TrayRecord record{tray->bin, ToRaw(PaperId::A4), c.level, 2, 1};
        ASSERT_EQ(api.Request(Set, SdkId::PaperSources, &record), SdkResult::Done);
        const TrayRecord read = listed(tray->bin);
        EXPECT_EQ(read.paper, ToRaw(PaperId::A4));
        EXPECT_EQ(read.media, 2);
        EXPECT_EQ(read.level, c.reported) << c.level;
    }

    TrayRecord unknown{0x3FFF, ToRaw(PaperId::A3), 10, 3, 0};
    EXPECT_EQ(api.Request(Set, SdkId::PaperSources, &unknown), SdkResult::NotSupported);
    // Tab paper needs a tray that the model lists as a paper source.
    ASSERT_NE(other, trays.end());
    const std::uint16_t paper = other->paper == ToRaw(PaperId::A3) ? ToRaw(PaperId::A4) : ToRaw(PaperId::A3);
    TrayRecord record{other->bin, paper, 10, 3, 1};
    EXPECT_EQ(api.Request(Set, SdkId::PaperSources, &record), SdkResult::NotSupported);
    EXPECT_EQ(listed(other->bin).paper, other->paper);
}

/// A printer of a model whose own media stand for trays, with the media "Glossy" (301) and "Matte" (302) stored. Its
/// description is a monochrome one, as the model is: a colour one would give it colour defaults that the model's own
/// quality records cannot fill, and a reading of the DEVMODE would refuse its private part.
class DeviceMediaTrays : public ::testing::Test {
protected:
    static ModelNumber FirstModel() {
        ModelNumber model = 1001;
        while (model < 2000 && !TestModelFeature(model, Feature::BrandMediaAsSources)) ++model;
        return model;
    }

    void SetUp() override {
        ASSERT_LT(FirstModel(), 2000U);
        const auto medium = [](std::uint16_t id, const char* name) {
            MediaRecord record{.brandId = 7,
                               .media = MediaType{id},
                               .weight = 80,
                               .surface = MediaSurface::Uncoated,
                               .form = MediaForm::Sheet,
                               .color = MediaColor::White};
            std::copy_n(name, std::strlen(name), record.name.begin());
            return record;
        };
        const auto context = DriverContext::Create({.printer = printer.Handle()});
        MediaLibrary library(*context);
        ASSERT_TRUE(library.StoreMediaListToPrinter({medium(301, "Glossy"), medium(302, "Matte")}) ||
                    library.StoreMediaListToUser({medium(301, "Glossy"), medium(302, "Matte")}));
    }

    TestPrinter printer{DescriptionForModel(FirstModel(), SamplePrinter::Production)};
};

// Where the device's own media stand for trays, each is a tray of its own after the bins, chosen by its number.
TEST_F(DeviceMediaTrays, AreTraysAfterTheBins) {
    DriverApi api(printer, true);
    const auto trays = ListRecords<TrayRecord>(api, SdkId::PaperSources);
    ASSERT_GE(trays.size(), 2U);
    EXPECT_EQ(trays[trays.size() - 2].bin, 0x4000);
    EXPECT_EQ(trays.back().bin, 0x4001);
    EXPECT_EQ(trays.back().flags, 0x800U);

    TrayRecord second{0x4001, 0, 0, 0, 0x800};
    ASSERT_EQ(api.Request(Set, SdkId::PaperSources, &second), SdkResult::Done);
    // The job's source goes with it, or validation would take the tray back.
    EXPECT_EQ(static_cast<std::uint16_t>(api.Expanded().pub.dmDefaultSource), 0x4001);
    const SourcePart source = api.Expanded().model.source;
    EXPECT_TRUE(source.flags.Has(SourceFlag::SelectByType));
    EXPECT_EQ(source.otherPages.libraryId, 7);
    EXPECT_EQ(source.otherPages.media, MediaType{302});
    TrayRecord beyond{0x4002, 0, 0, 0, 0x800};
    EXPECT_EQ(api.Request(Set, SdkId::PaperSources, &beyond), SdkResult::NotSupported);
}

// A medium named while the job takes a tray of the device's own media must not be taken back by that tray when the
// DEVMODE is read again: the job's source follows the medium, to its own tray or to the choice by paper type.
TEST_F(DeviceMediaTrays, AMediumChosenByNameTakesTheSourceWithIt) {
    DriverApi api(printer, true);
    TrayRecord matte{0x4001, 0, 0, 0, 0x800};
    ASSERT_EQ(api.Request(Set, SdkId::PaperSources, &matte), SdkResult::Done);
    struct MediaName {
        wchar_t text[128];
    };
    const auto names = ListRecords<MediaName>(api, SdkId::JobMedia);
    ASSERT_GE(names.size(), 3U);
    const auto chosen = [&] {
        const FullDevmode read = api.Expanded();
        return std::pair{static_cast<std::uint16_t>(read.pub.dmDefaultSource), read.model.source.otherPages};
    };

    MediaName glossy{};
    CopyText(glossy.text, L"Glossy");
    ASSERT_EQ(api.Request(Set, SdkId::JobMedia, &glossy), SdkResult::Done);
    auto [source, medium] = chosen();
    EXPECT_EQ(source, 0x4000);
    EXPECT_EQ(medium.libraryId, 7);
    EXPECT_EQ(medium.media, MediaType{301});

    MediaName standard = names.front();
    ASSERT_EQ(api.Request(Set, SdkId::JobMedia, &standard), SdkResult::Done);
    std::tie(source, medium) = chosen();
    EXPECT_EQ(source, ToRaw(BinId::ByMediaType));
    MediaName read{};
    ASSERT_EQ(api.Request(Get, SdkId::JobMedia, &read), SdkResult::Done);
    EXPECT_EQ(FieldText(read.text), FieldText(standard.text));
    EXPECT_EQ(medium.libraryId, 0);
}

// Chosen by paper type, a medium of the device's own is what the job keeps: the caller's DEVMODE read afresh, by
// another connection or by a context of its own, holds it as the kept connection does.
TEST_F(DeviceMediaTrays, AMediumOfTheDeviceChosenByTypeIsKeptByAFreshReading) {
    DriverApi api(printer, true);
    std::uint32_t byType = 1;
    ASSERT_EQ(api.Request(Set, SdkId::PaperMethod, &byType), SdkResult::Done);
    struct MediaName {
        wchar_t text[128];
    };
    for (const wchar_t* name : {L"Matte", L"Glossy"}) {
        MediaName wanted{};
        CopyText(wanted.text, name);
        ASSERT_EQ(api.Request(Set, SdkId::JobMedia, &wanted), SdkResult::Done) << name;
        MediaName kept{};
        ASSERT_EQ(api.Request(Get, SdkId::JobMedia, &kept), SdkResult::Done);
        EXPECT_EQ(FieldText(kept.text), name);

        DriverApi other(printer);
        other.devmode = api.devmode;
        MediaName read{};
        ASSERT_EQ(other.Request(Get, SdkId::JobMedia, &read), SdkResult::Done);
        EXPECT_EQ(FieldText(read.text), name);
        const FullDevmode expanded = api.Expanded();
        EXPECT_EQ(expanded.pub.dmDefaultSource, ToRaw(BinId::ByMediaType));
        EXPECT_EQ(expanded.model.source.otherPages.libraryId, 7);
    }
    EXPECT_EQ(api.Expanded().model.source.otherPages.media, MediaType{301});
}

// The page composer names the medium by its pair, and the tray must not take that back either.
TEST_F(DeviceMediaTrays, AMediumThatTheComposerChoosesTakesTheSourceWithIt) {
    constexpr std::uint32_t kComposerJobMedia = 1139;
    DriverApi api(printer, true);
    TrayRecord matte{0x4001, 0, 0, 0, 0x800};
    ASSERT_EQ(api.Request(Set, SdkId::PaperSources, &matte), SdkResult::Done);
    std::uint32_t glossy = 7 << 16 | 301;
    ASSERT_EQ(api.Request(Set, kComposerJobMedia, &glossy), SdkResult::Done);
    const FullDevmode read = api.Expanded();
    EXPECT_EQ(static_cast<std::uint16_t>(read.pub.dmDefaultSource), 0x4000);
    EXPECT_EQ(read.model.source.otherPages.libraryId, 7);
    EXPECT_EQ(read.model.source.otherPages.media, MediaType{301});
}

// Tab paper goes by the names of the tab media, counted as they are listed; it needs tab sheets in the job.
TEST(DeviceMedia, TabPaperIsOneOfTheListedTabMedia) {
    TestPrinter printer(SamplePrinter::Production);
    DriverApi api(printer, true);
    struct MediaName {
        wchar_t text[128];
    };
    const auto names = ListRecords<MediaName>(api, SdkId::TabMedia);
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::ranges::none_of(names, [](const MediaName& name) { return FieldText(name.text).empty(); }));
    MediaName wanted = names.back();
    EXPECT_EQ(api.Request(Set, SdkId::TabMedia, &wanted), SdkResult::Refused);

    std::array<std::uint32_t, 100> pages{3, 7};
    ASSERT_EQ(api.Request(Set, SdkId::TabPages, pages.data()), SdkResult::Done);
    ASSERT_EQ(api.Request(Set, SdkId::TabMedia, &wanted), SdkResult::Done);
    MediaName read{};
    ASSERT_EQ(api.Request(Get, SdkId::TabMedia, &read), SdkResult::Done);
    EXPECT_EQ(FieldText(read.text), FieldText(wanted.text));
    CopyText(wanted.text, L"No such medium");
    EXPECT_EQ(api.Request(Set, SdkId::TabMedia, &wanted), SdkResult::Failed);
}

// On the early function version of these models the second cassette feeds tab paper only in the international
// variant, which the test language holds; the tray list must tell a program what the page and validation allow.
TEST(DeviceLists, TheTabPaperOfATrayFollowsTheRegionalVariant) {
    constexpr ModelNumber kModel = 1003;
    DeviceDescription description = DescriptionForModel(kModel);
    description.features.mediaTypes.push_back({L"Tab", MediaType::Tab1});
    TestPrinter printer(description);
    TestContext context(printer);
    ASSERT_TRUE(MatchesVariantString(context.Context(), Variant::International));
    for (CoreDataRecord* coreData : {context.User().GetCoreData(), context.Context().GetCoreData()}) {
        coreData->options.version = FunctionVersion::V1;
        coreData->options.feeders = {};
        coreData->options.finishers = {};
    }
    std::uint32_t count = 0;
    ASSERT_EQ(RunPrinterClassCommandOnce(context.Context(), Count, SdkId::PaperSources, &count), SdkResult::Done);
    std::vector<TrayRecord> trays(count);
    ASSERT_EQ(RunPrinterClassCommandOnce(context.Context(), List, SdkId::PaperSources, trays.data()), SdkResult::Done);
    ASSERT_TRUE(HasPaperSource(kModel, BinId::Cassette2));
    const auto tray = std::ranges::find(trays, ToRaw(BinId::Cassette2), &TrayRecord::bin);
    ASSERT_NE(tray, trays.end());
    EXPECT_TRUE(Flags<TrayFlag>::FromRaw(tray->flags).Has(TrayFlag::TakesTabPaper));
}

struct TrimRange {
    std::uint16_t paper;
    std::int16_t low, high;
    bool operator==(const TrimRange&) const = default;
    friend void PrintTo(const TrimRange& range, std::ostream* out) {
        *out << "{" << range.paper << ", " << range.low << ", " << range.high << "}";
    }
};

/// The trim ranges that a count announces, listed into room for one more, which must stay as it was.
std::vector<TrimRange> CountedTrimRanges(const std::function<SdkResult(SdkOpCode, void*)>& request) {
    std::uint32_t size = 0;
    EXPECT_EQ(request(Size, &size), SdkResult::Done);
    EXPECT_EQ(size, sizeof(TrimRange));
    std::uint32_t count = 0;
    EXPECT_EQ(request(Count, &count), SdkResult::Done);
    std::vector<TrimRange> ranges(count + 1, {0xEEEE, 0, 0});
    EXPECT_EQ(request(List, ranges.data()), count == 0 ? SdkResult::Refused : SdkResult::Done);
    EXPECT_EQ(ranges.back().paper, 0xEEEE) << "written past the count";
    ranges.pop_back();
    return ranges;
}

TEST(DeviceLists, TrimRangesAreCountedAsTheyAreListed) {
    // A model with a range for each paper that it trims.
    TestPrinter production(SamplePrinter::Production);
    DriverApi api(production, true);
    const auto perPaper = CountedTrimRanges(
        [&](SdkOpCode operation, void* data) { return api.Request(operation, SdkId::TrimmerRanges, data); });
    // Such a model trims within one range the large papers of its list that the sample has (A3, B4 and 11 x 17; it
    // has no Tabloid) and a custom size that fits the trimmer, which the sample's custom paper does.
    EXPECT_THAT(perPaper, ElementsAre(TrimRange{8, 200, 2000}, TrimRange{12, 200, 2000}, TrimRange{17, 200, 2000},
                                      TrimRange{256, 200, 2000}));

    // Otherwise the range goes by the kind of each paper of the description, and other papers have none. Every model
    // with a trimmer has ranges per paper, so the table of supported requests never offers this one: ask past it.
    constexpr ModelNumber kModel = 1003;
    ASSERT_FALSE(TestModelFeature(kModel, Feature::SdkTrimRangePerPaper));
    DeviceDescription description = DescriptionForModel(kModel);
    std::vector<PaperEntry>& papers = description.features.papers;
    std::erase_if(papers, [](const PaperEntry& paper) {
        return !IsOneOf(paper.id, {PaperId::A4, PaperId::A5, PaperId::Letter, PaperId::A3, PaperId::Size11x17});
    });
    ASSERT_EQ(papers.size(), 5U);
    papers.push_back(papers.back());
    papers.back().id = PaperId::Tabloid;
    papers.back().name = L"Tabloid";
    TestPrinter printer(description);
    TestContext context(printer);
    const auto byKind = CountedTrimRanges([&](SdkOpCode operation, void* data) {
        return RunPrinterClassCommandOnce(context.Context(), operation, SdkId::TrimmerRanges, data);
    });
    EXPECT_THAT(byKind, ElementsAre(TrimRange{9, -1030, 1020}, TrimRange{1, -1030, 730}, TrimRange{8, -950, 1020},
                                    TrimRange{17, -1030, 1020}, TrimRange{3, -340, 1020}));
}

TEST(DeviceMedia, WithoutTheDevicesInformationNoMediumIsOffered) {
    TestPrinter printer(SamplePrinter::Colour);
    DriverApi api(printer, true);
    std::uint32_t count = 7;
    ASSERT_EQ(api.Request(Count, SdkId::TrayMedia, &count), SdkResult::Done);
    EXPECT_EQ(count, 0U);
    std::vector<std::uint8_t> record(736);
    EXPECT_EQ(api.Request(List, SdkId::TrayMedia, record.data()), SdkResult::Refused);
    count = 7;
    ASSERT_EQ(api.Request(Count, SdkId::JobMedia, &count), SdkResult::Done);
    EXPECT_EQ(count, 0U);
    wchar_t name[128] = L"Plain";
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::JobMedia, name), SdkResult::NotSupported);
    EXPECT_EQ(api.devmode, before);
    EXPECT_EQ(api.Request(Execute, SdkId::ApplyConfiguration, nullptr), SdkResult::Refused);
}

TEST(DeviceMedia, WhenPaperIsChosenByTypeTheJobTakesAnOfferedMedium) {
    TestPrinter printer(SamplePrinter::Colour);
    DriverApi api(printer, true);
    std::uint32_t byType = 1;
    ASSERT_EQ(api.Request(Set, SdkId::PaperMethod, &byType), SdkResult::Done);
    struct MediaName {
        wchar_t text[128];
    };
    const auto names = ListRecords<MediaName>(api, SdkId::JobMedia);
    ASSERT_FALSE(names.empty());
    std::uint32_t trays = 0;
    ASSERT_EQ(api.Request(Count, SdkId::TrayMedia, &trays), SdkResult::Done);
    EXPECT_EQ(trays, names.size());

    MediaName wanted = names.back();
    ASSERT_EQ(api.Request(Set, SdkId::JobMedia, &wanted), SdkResult::Done);
    MediaName read{};
    ASSERT_EQ(api.Request(Get, SdkId::JobMedia, &read), SdkResult::Done);
    EXPECT_EQ(FieldText(read.text), FieldText(wanted.text));
    CopyText(wanted.text, L"No such medium");
    const Bytes before = api.devmode;
    EXPECT_EQ(api.Request(Set, SdkId::JobMedia, &wanted), SdkResult::NotSupported);
    EXPECT_EQ(api.devmode, before);
}

// Naming the job's medium changes the job's own paper only: media that the user gave the special pages stay.
TEST(DeviceMedia, TheJobsMediumLeavesThePagesOfTheirOwn) {
    TestPrinter printer(SamplePrinter::Colour);
    DriverApi api(printer);
    std::uint32_t byType = 1;
    ASSERT_EQ(api.Request(Set, SdkId::PaperMethod, &byType), SdkResult::Done);
    api.Change([](FullDevmode& settings) {
        settings.paperSource.selection = PaperSelection::FirstLast;
        settings.model.source.firstPage = {kStandardMedia, MediaType::Recycled};
        settings.model.source.lastPage = {kStandardMedia, MediaType::Recycled};
    });
    const SourcePart before = api.Expanded().model.source;
    ASSERT_EQ(before.firstPage.media, MediaType::Recycled);
    ASSERT_EQ(before.lastPage.media, MediaType::Recycled);

    struct MediaName {
        wchar_t text[128];
    };
    const auto names = ListRecords<MediaName>(api, SdkId::JobMedia);
    ASSERT_GE(names.size(), 2U);
    MediaName wanted = names[1];
    ASSERT_EQ(api.Request(Set, SdkId::JobMedia, &wanted), SdkResult::Done);
    const SourcePart after = api.Expanded().model.source;
    ASSERT_NE(after.otherPages, before.otherPages);
    ASSERT_NE(after.otherPages, before.firstPage);
    EXPECT_EQ(after.firstPage, before.firstPage);
    EXPECT_EQ(after.secondPage, before.secondPage);
    EXPECT_EQ(after.lastPage, before.lastPage);
    EXPECT_EQ(after.interleaf, before.interleaf);
}

TEST(DeviceConfiguration, IsNotAskedForAtInstallationWhereTheModelForbidsIt) {
    ModelNumber model = 0;
    for (ModelNumber candidate = 1001; candidate <= 1063 && model == 0; ++candidate) {
        if (TestModelFeature(candidate, Feature::NoConfigurationRequest)) model = candidate;
    }
    ASSERT_NE(model, 0);
    TestPrinter printer(DescriptionForModel(model));
    TestContext context(printer);
    std::uint32_t installing = 1;
    EXPECT_EQ(RunPrinterClassCommandOnce(context.Context(), Execute, SdkId::GetConfiguration, &installing),
              SdkResult::Failed);
    EXPECT_EQ(GetPrinterDataDword(printer.Handle(), L"PreConfigStatus", 77), 77U);
}

TEST(DeviceConfiguration, AtInstallationTheOutcomeIsKeptWithThePrinter) {
    TestPrinter printer(SamplePrinter::Colour);
    DriverApi api(printer);
    std::uint32_t installing = 1;
    ASSERT_EQ(api.Request(Execute, SdkId::GetConfiguration, &installing), SdkResult::Done);
    EXPECT_EQ(GetPrinterDataDword(printer.Handle(), L"PreConfigStatus", 77), 1U);
    TestContext context(printer);
    EXPECT_TRUE(context.Context().GetCoreData()->header.flags.Has(CoreDataFlag::FetchedFromDevice));
}

}  // namespace
}  // namespace vms::test
