#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "appif/commands.h"
#include "appif/layers.h"
#include "appif/printer_class/support_table.h"
#include "appif/sdk_object.h"
#include "base/byte_reader.h"
#include "core/instance/core_instance.h"
#include "psmodel/features/model_features.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "support/core/sample_printers.h"
#include "support/guarded_buffer.h"
#include "support/items/item_bench.h"

namespace vms::test {
namespace {

using enum SdkOpCode;
using testing::ElementsAre;

std::vector<std::uint32_t> SupportedIds(DriverApi& api) {
    std::uint32_t count = 0;
    EXPECT_EQ(api.Request(Count, SdkId::SupportedIds, &count), SdkResult::Done);
    std::vector<std::uint32_t> ids(count);
    if (count != 0) EXPECT_EQ(api.Request(List, SdkId::SupportedIds, ids.data()), SdkResult::Done);
    return ids;
}

bool Lists(const std::vector<std::uint32_t>& ids, SdkId id) {
    return std::ranges::count(ids, ToRaw(id)) != 0;
}

// These open windows or act on other stores, whatever the buffer holds.
bool ActsBeyondTheDevmode(std::uint32_t id) {
    return IsOneOf(SdkId{id}, {SdkId::DocumentPropertySheets, SdkId::Batch, SdkId::ImportProfile, SdkId::AddProfile,
                               SdkId::DeleteProfile, SdkId::GetConfiguration, SdkId::ApplyConfiguration});
}

class SupportedRequests : public testing::TestWithParam<SamplePrinter> {};

// A caller sizes its buffers by the answers to the size and count requests; a request that writes more than that
// crashes here, before the guard page.
TEST_P(SupportedRequests, EveryListedIdAnswersWithinTheSizeAndCountThatItGave) {
    TestPrinter printer(GetParam());
    DriverApi api(printer, true);
    const std::vector<std::uint32_t> ids = SupportedIds(api);
    ASSERT_GT(ids.size(), 60U);
    EXPECT_TRUE(std::ranges::is_sorted(ids));
    EXPECT_TRUE(Lists(ids, SdkId::Version) && Lists(ids, SdkId::SupportedIds) && Lists(ids, SdkId::InserterSource));

    for (const std::uint32_t id : ids) {
        if (ActsBeyondTheDevmode(id)) continue;
        SCOPED_TRACE(id);
        std::uint32_t size = 0;
        if (api.Request(Size, id, &size) != SdkResult::Done || size == 0 || size > 64 * 1024) continue;
        const GuardedBuffer value(size);
        api.Request(Get, id, value.Last(size).data());
        std::uint32_t count = 0;
        if (api.Request(Count, id, &count) == SdkResult::Done && count != 0 && count < 1000) {
            const GuardedBuffer list(std::size_t{size} * count);
            api.Request(List, id, list.Last(std::size_t{size} * count).data());
        }
    }
}

TEST_P(SupportedRequests, AnIdThatThePrinterDoesNotListIsNotSupported) {
    TestPrinter printer(GetParam());
    DriverApi api(printer, true);
    const std::vector<std::uint32_t> ids = SupportedIds(api);
    std::vector<std::uint32_t> pairs(2 * ids.size());
    ASSERT_EQ(api.Request(ListWithValues, SdkId::SupportedIds, pairs.data()), SdkResult::Done);
    for (std::size_t index = 0; index < ids.size(); ++index) {
        EXPECT_EQ(pairs[2 * index], ids[index]);
        const auto kind = static_cast<std::int32_t>(pairs[2 * index + 1]);
        EXPECT_TRUE(kind == 0 || kind == -1 || kind == -2) << ids[index];
    }
    for (std::uint32_t id = kFirstSdkId; id < kFirstSdkId + RequestSupportTable::kSize; ++id) {
        if (Lists(ids, SdkId{id})) continue;
        std::uint32_t value = 0;
        EXPECT_EQ(api.Request(Get, id, &value), SdkResult::NotSupported) << id;
    }
}

// The PostScript layer answers some ids itself and refuses others that the printer-class table lists.
TEST_P(SupportedRequests, ThePostScriptLayerAmendsTheTable) {
    TestPrinter printer(GetParam());
    DriverApi api(printer, true);
    const std::vector<std::uint32_t> ids = SupportedIds(api);
    std::vector<std::uint32_t> pairs(2 * ids.size());
    ASSERT_EQ(api.Request(ListWithValues, SdkId::SupportedIds, pairs.data()), SdkResult::Done);
    const auto kindOf = [&](SdkId id) -> std::optional<std::int32_t> {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (pairs[2 * i] == ToRaw(id)) return static_cast<std::int32_t>(pairs[2 * i + 1]);
        }
        return std::nullopt;
    };
    for (const SdkId id : {SdkId::Reserved206, SdkId::SkipWhitePage, SdkId::ResolutionText}) {
        EXPECT_FALSE(kindOf(id)) << ToRaw(id);
    }
    const std::pair<SdkId, std::int32_t> always[] = {{SdkId::ConstantAllBits, 0},
                                                     {SdkId::JobDivideValue, 0},
                                                     {SdkId::OutputMethodVariant, -1},
                                                     {SdkId::OutputMethodSwitch, -1},
                                                     {SdkId::MetafileSpooling, -1}};
    for (const auto& [id, kind] : always) EXPECT_EQ(kindOf(id), kind) << ToRaw(id);
    for (const SdkId id : {SdkId::PaperMethod, SdkId::ColorMode}) {
        if (const auto kind = kindOf(id)) EXPECT_EQ(*kind, -2) << ToRaw(id);
    }
}

INSTANTIATE_TEST_SUITE_P(SamplePrinters, SupportedRequests, testing::ValuesIn(kSamplePrinters));

// These ask the printer, whatever the buffer holds.
bool AsksTheDevice(std::uint32_t id) {
    return IsOneOf(SdkId{id}, {SdkId::GetConfiguration, SdkId::ApplyConfiguration, SdkId::AccountVerify});
}

/// What a set may be given: the elements of the id's list, else the first numbers of a 32-bit value.
std::vector<Bytes> OfferedValues(DriverApi& api, std::uint32_t id, std::uint32_t size) {
    std::vector<Bytes> values;
    std::uint32_t count = 0;
    if (api.Request(Count, id, &count) == SdkResult::Done && count != 0 && count < 256) {
        Bytes list(std::size_t{size} * count);
        if (api.Request(List, id, list.data()) == SdkResult::Done) {
            for (auto element = list.begin(); element != list.end(); element += size) {
                values.emplace_back(element, element + size);
            }
        }
    }
    if (values.empty() && size == sizeof(std::uint32_t)) {
        for (const std::uint32_t number : {0U, 1U, 2U})
            values.push_back(Bytes(BytesOf(number).begin(), BytesOf(number).end()));
    }
    return values;
}

/// The sets whose value the next reading of the DEVMODE does not keep, by what the settings are made to be.
bool IsLeftToTheNextReading(std::uint32_t id, std::uint32_t value, const FullDevmode& settings, bool colourDevice) {
    switch (SdkId{id}) {
        // The choice for other programs holds for the connection only: it is never stored.
        case SdkId::SettingForApps: return true;
        // Validation lets a colour device detect colour by itself where colour is asked for.
        case SdkId::ColorMode: return colourDevice && value == 2;
        // Sheets before no page keep no source: validation clears every entry beyond the pages listed.
        case SdkId::InsertPaperSource: return settings.model.source.insertionCount == 0;
        default: return false;
    }
}

class SetsOfRequests : public testing::TestWithParam<SamplePrinter> {};

// Whatever a set of another program answers with Done is what the job keeps: a fresh reading of the caller's DEVMODE,
// validated as every reading is, answers the get as the connection that made the set does. Each value that the id
// offers is set in turn, on top of those before it, for every layer.
TEST_P(SetsOfRequests, AreKeptByAFreshReadingOfTheDevmode) {
    TestPrinter printer(GetParam());
    const bool colourDevice = SampleDescription(GetParam()).IsColor();
    DriverApi api(printer, true);
    // Each reading is made as a new call makes it, by a context created with the DEVMODE as it is now. Most gets need
    // no setting items, so a context without them is quick; the others ask the driver over a connection of their own.
    DriverApi other(printer);
    FullDevmode freshSettings;
    const auto readAfresh = [&](std::uint32_t id, Bytes& value) {
        TestContext reader(printer, {.mode = ContextMode::ApiWithItems,
                                     .inputDevmode = reinterpret_cast<const DEVMODEW*>(api.devmode.data())});
        freshSettings = *reader.Context().GetDevmode();
        const SdkResult answer = RunSdkCommandOnce(reader.Context(), Get, SdkId{id}, value.data());
        if (answer == SdkResult::Done) return answer;
        other.devmode = api.devmode;
        return other.Request(Get, id, value.data());
    };

    int kept = 0;
    for (const std::uint32_t id : SupportedIds(api)) {
        std::uint32_t size = 0;
        if (ActsBeyondTheDevmode(id) || AsksTheDevice(id) || api.Request(Size, id, &size) != SdkResult::Done ||
            size == 0 || size > 0x10000) {
            continue;
        }
        for (Bytes value : OfferedValues(api, id, size)) {
            const Bytes asked = value;
            if (api.Request(Set, id, value.data()) != SdkResult::Done) continue;
            Bytes onConnection(size);
            if (api.Request(Get, id, onConnection.data()) != SdkResult::Done) continue;
            Bytes afresh(size);
            ASSERT_EQ(readAfresh(id, afresh), SdkResult::Done) << std::hex << id;
            const std::uint32_t number = ReadAt<std::uint32_t>(asked, 0).value_or(0);
            if (IsLeftToTheNextReading(id, number, freshSettings, colourDevice)) continue;
            EXPECT_EQ(afresh, onConnection) << std::hex << "id " << id << ", value " << number;
            ++kept;
        }
    }
    EXPECT_GT(kept, 10);
}

INSTANTIATE_TEST_SUITE_P(SamplePrinters, SetsOfRequests, testing::ValuesIn(kSamplePrinters));

/// The first model of the driver with `with` and without `without`.
ModelNumber FindModel(Feature with, Feature without = Feature::None) {
    for (ModelNumber model = 1001; model <= 1063; ++model) {
        if (TestModelFeature(model, with) && (without == Feature::None || !TestModelFeature(model, without))) {
            return model;
        }
    }
    return 0;
}

TEST(SupportTable, CoversAndChapterPagesFollowTheModel) {
    const ModelNumber withCovers = FindModel(Feature::SdkChapterPages);
    const ModelNumber withInsertion = FindModel(Feature::InsertSheets, Feature::SdkChapterPages);
    ASSERT_NE(withCovers, 0);
    ASSERT_NE(withInsertion, 0);
    for (const ModelNumber model : {withCovers, withInsertion}) {
        SCOPED_TRACE(model);
        TestPrinter printer(DescriptionForModel(model));
        DriverApi api(printer, true);
        const std::vector<std::uint32_t> ids = SupportedIds(api);
        const bool covers = model == withCovers;
        for (const SdkId id : {SdkId::FrontCoverSource, SdkId::BackCoverSource, SdkId::ChapterPageSources}) {
            EXPECT_EQ(Lists(ids, id), covers) << ToRaw(id);
        }
        EXPECT_EQ(Lists(ids, SdkId::ChapterPages), !covers);
    }
}

TEST(SupportTable, ExcludedIdsLeaveTheListAndItsCount) {
    std::uint32_t pairs[] = {0x10000, 0, 0x10012, 0, 0x10013, 5};
    std::uint32_t count = 3;
    const std::uint32_t excluded[] = {0x10012, 0x10099, 0};
    RemoveExcludedIds(ListWithValues, excluded, count, pairs);
    EXPECT_EQ(count, 2U);
    EXPECT_THAT(pairs, ElementsAre(0x10000, 0, 0x10013, 5, 0, 0));

    std::uint32_t ids[] = {0x10000, 0x10012, 0x10013};
    count = 3;
    RemoveExcludedIds(List, excluded, count, ids);
    EXPECT_EQ(count, 2U);
    EXPECT_THAT(ids, ElementsAre(0x10000, 0x10013, 0));
}

TEST(SupportTable, IdsOutsideTheTableAreNotJudgedAndOthersReachNoHandler) {
    TestPrinter printer;
    DriverApi api(printer, true);
    std::uint32_t value = 0;
    // Refused by number, whatever the operation.
    for (const SdkOpCode operation : {Size, Get, Set}) {
        EXPECT_EQ(api.Request(operation, SdkId::Reserved23, &value), SdkResult::NotSupported);
    }
    EXPECT_EQ(api.Request(Get, 0x101AD, &value), SdkResult::NotSupported);
    // The driver's own items pass no support test, and still meet the refusal.
    TestContext context(printer);
    for (const SdkOpCode operation : {Size, Get, Set}) {
        EXPECT_EQ(RunPrinterClassCommandOnce(context.Context(), operation, SdkId::BitsPerPixel, &value),
                  SdkResult::NotSupported);
    }
    EXPECT_EQ(api.Request(Get, 0x101F4, &value), SdkResult::NotSupported);
}

// The table has an entry for 0x10000 to 0x101F3; a public id past it is read from nowhere.
TEST(SupportTable, JudgesEveryPublicIdWithoutReadingPastItsEntries) {
    ItemBench bench;
    bench.User().Members().pdlData = std::make_unique<PCPdlData>();
    SDK sdk;
    sdk.Attach(bench.Context());
    EXPECT_EQ(IsRequestSupported(sdk, SdkId::Version), SdkResult::Done);
    // The count is what request 0x10012 sizes its list by, so it counts each supported entry once.
    const RequestSupportTable& table = bench.User().GetPdlData()->requests;
    EXPECT_NE(table.count, 0U);
    EXPECT_EQ(table.count, std::ranges::count_if(table.attributes, [](std::int8_t kind) {
                  return kind != RequestSupportTable::kNotSupported;
              }));
    const struct {
        std::uint32_t id;
        SdkResult answer;
    } cases[] = {
        {0x101AD, SdkResult::NotSupported},  // an entry that no printer writes
        {0x101F4, SdkResult::NotSupported}, {0x1F3F0, SdkResult::NotSupported},
        {0x30000, SdkResult::NotSupported}, {0x10500, SdkResult::Done},  // another numbering
        {0x20000, SdkResult::Done},         {ToRaw(SdkIdOf(ItemId::Copies)), SdkResult::Done},
    };
    for (const auto& [id, answer] : cases) EXPECT_EQ(IsRequestSupported(sdk, SdkId{id}), answer) << std::hex << id;

    // Built once for the context: a later test reads what the first one wrote.
    bench.User().GetPdlData()->requests.attributes[0] = RequestSupportTable::kNotSupported;
    EXPECT_EQ(IsRequestSupported(sdk, SdkId::Version), SdkResult::NotSupported);
}

}  // namespace
}  // namespace vms::test
