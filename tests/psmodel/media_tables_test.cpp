/*
 * Holds the per-model media and paper feed tables to known answers. A media type is looked up in
 * its model's table, and the record found is then judged by weight, surface and form, together
 * with the installed options. Other tests cover the bit set of media, the lists by model, size,
 * resolution and source, and the records of brand media with their sorting. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <string>

#include "psmodel/media/feed_tables.h"
#include "psmodel/media/media_capabilities.h"
#include "psmodel/media/media_lists.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/sources/paper_sources.h"

namespace vms {
namespace {

// The lookup gives null for a type that the model lacks, as ThickHeavy on 1001, and the result is
// dereferenced unchecked. Pass only media that the model has.
bool Allows(ModelNumber model, MediaQuery query, MediaType media, const PsOptionBlock& options = {}) {
    return QueryOptionCapability(model, query, options, *FindStandardMedia(model, media));
}

TEST(MediaTable, EachModelKeepsItsOwnWeights) {
    EXPECT_EQ(FindStandardMedia(1036, MediaType::Thin2)->weight, 62);
    EXPECT_EQ(FindStandardMedia(1001, MediaType::Thin2)->weight, 57);
    EXPECT_EQ(FindStandardMedia(1003, MediaType::Color)->surface, MediaSurface::Uncoated);
    EXPECT_EQ(FindStandardMedia(1011, MediaType::Color)->surface, MediaSurface::Recycled);
    // Even the number 7, far from the other models used here, gets a record for Plain.
    EXPECT_EQ(FindStandardMedia(7, MediaType::Plain)->weight, 93);

    EXPECT_EQ(FindMediaIndex(MediaType::Plain), 1U);
    EXPECT_EQ(FindMediaIndex(MediaType::CoatedTwoSides8), 58U);
    EXPECT_EQ(FindStandardMedia(1001, MediaType::ThickHeavy), nullptr);
}

TEST(MediaTable, DefaultMediaOfModelAndVariant) {
    using enum MediaType;
    const struct {
        ModelNumber model;
        MediaType usual, international;
    } cases[] = {
        {1042, Plain2, Plain2}, {1043, Plain2, Plain2}, {1039, Plain, Plain2},
        {1017, Plain, Plain2},  {1020, Plain, Plain2},  {1014, Thin, Plain},
        {1055, Thin, Plain},    {1001, Plain, Plain},   {1041, Plain, Plain},
    };
    // The flag matters only for some models: 1014 goes from Thin to Plain, while 1001 keeps Plain
    // either way.
    for (const auto& c : cases) {
        EXPECT_EQ(GetModelDefaultMedia(c.model, false), c.usual) << c.model;
        EXPECT_EQ(GetModelDefaultMedia(c.model, true), c.international) << c.model;
    }
}

TEST(MediaSet, EndsAtOneHundredBits) {
    MediaSet set;
    EXPECT_TRUE(set.SetMediaBit(99));
    EXPECT_FALSE(set.SetMediaBit(100));
    // A refused bit must leave the set as it was, which is why bit 99 is still found below.
    EXPECT_FALSE(set.SetSingleMediaBit(100));
    EXPECT_EQ(set.FindFirstMediaBit(), 99U);
    // The last byte holds bits 96 to 103. This value clears bit 99 and sets only 100 to 103, which
    // lie past the end, so the search must find nothing.
    set.bytes.back() = 0xF0;
    EXPECT_FALSE(set.FindFirstMediaBit());

    EXPECT_TRUE(AddMedia(set, MediaType::Plain));
    // Plain has index 1, and bits count from the lowest of each byte, hence 1 << 1 = 0x02.
    EXPECT_EQ(set.bytes[0], 0x02);
    EXPECT_TRUE(IsMediaAllowed(set, MediaType::Plain));
    EXPECT_FALSE(IsMediaAllowed(set, MediaType::ThickHeavy));
    EXPECT_TRUE(IsMediaAllowed(set, MediaType::ThickHeavy, 1));
}

TEST(FeedTables, RowsFollowTheSources) {
    // Builds one digit per source, in the order of the list, so a whole table row compares as one
    // string. This needs every feed choice to have a raw value below 10.
    const auto row = [](ModelNumber model, PaperId paper, std::initializer_list<int> sources) {
        std::string digits;
        for (const int source : sources) digits += char('0' + ToRaw(GetFeedChoice(model, paper, BinId(source))));
        return digits;
    };
    EXPECT_EQ(row(1003, PaperId::A3, {7, 4, 1, 3, 2, 264, 265, 5}), "11411144");
    // Read against the A3 row above, source 265 changes from 4 to 2 with the paper, while source 5
    // stays at 4.
    EXPECT_EQ(row(1003, PaperId::A4, {7, 4, 1, 3, 2, 264, 265, 5}), "33333324");
    EXPECT_EQ(row(1006, PaperId::A4, {7, 4, 1, 3, 2, 264, 265, 266, 267, 268, 269, 271}), "332233233334");
    EXPECT_EQ(row(1017, PaperId::EnvelopeDl, {4, 1, 5}), "141");
    EXPECT_EQ(row(1051, PaperId::A4, {7, 4, 1}), "114");
    EXPECT_EQ(row(1057, PaperId::A3, {4}), "4");
    EXPECT_EQ(row(95, PaperId::A4, {4}), "4");
}

TEST(MediaCapabilities, WeightsAndClassesDecide) {
    using enum MediaQuery;
    using enum MediaSurface;
    // Both weights are inclusive: 1016 refuses 63, takes 64 to 90 and refuses 91. A row of 0, 0
    // matches no weight because the scan starts at 1, and 1 to 400 means every weight scanned.
    const struct {
        ModelNumber model;
        MediaQuery query;
        MediaForm form;
        MediaSurface surface;
        uint16_t lightest, heaviest;  // 0, 0: never
    } cases[] = {
        {1001, TwoSided, MediaForm::Sheet, Uncoated, 52, 300},
        {1001, TwoSided, MediaForm::Sheet, CoatedTwoSides, 80, 300},
        {1001, TwoSided, MediaForm::Sheet, Carbonless, 52, 105},
        {1001, TwoSided, MediaForm::Sheet, Transparency, 0, 0},
        {1001, TwoSided, MediaForm::Tab, Uncoated, 0, 0},
        {1001, TwoSided, MediaForm{33}, MediaSurface{0xFFFF}, 0, 0},
        {1016, TwoSided, MediaForm::Sheet, Uncoated, 64, 90},
        {1016, TwoSided, MediaForm::Envelope, Uncoated, 0, 0},
        {1036, PerfectBindingCover, MediaForm::Sheet, Uncoated, 80, 300},
        {1006, Collate, MediaForm::Envelope, Label, 1, 400},
        {1011, Collate, MediaForm::Sheet, Uncoated, 0, 0},
        {95, Collate, MediaForm::Sheet, Uncoated, 0, 0},
    };
    for (const auto& c : cases) {
        for (uint16_t weight = 1; weight <= 400; ++weight) {
            // The record is made up rather than taken from a model's table, so the answer can rest
            // only on these three values and the model.
            const MediaRecord media{.weight = weight, .surface = c.surface, .form = c.form};
            ASSERT_EQ(QueryOptionCapability(c.model, c.query, {}, media), weight >= c.lightest && weight <= c.heaviest)
                << "case " << &c - cases << " at " << weight;
        }
    }
}

// A query that a model loses here takes a function away from its users.
TEST(MediaCapabilities, DefaultMediaSuitEveryFunctionOfTheirModel) {
    // Each list is complete for queries 0 to 40, so a query that a model gains fails the test just
    // as a lost one does.
    const struct {
        ModelSet models;
        std::initializer_list<int> queries;
    } groups[] = {
        {"1001-1002", {2, 4, 5, 6, 7, 8, 26, 30, 33, 34, 35, 37, 38, 39}},
        {"1003-1005, 1061-1063", {2, 4, 5, 6, 7, 8, 26, 28, 30, 36, 38}},
        {"1006-1010", {2, 4, 5, 6, 7, 8, 26, 30, 31, 35, 37, 38}},
        {"1017-1020", {2, 4, 26, 28, 30}},
        {"1021-1023", {2, 4, 5, 6, 7, 8, 26, 30, 31, 32, 35, 37, 38}},
        {"1024-1026, 1030", {2, 4, 5, 6, 7, 8, 26, 30, 31, 35, 38}},
        {"1036-1038", {2, 4, 5, 6, 7, 8, 26, 27, 30, 31, 32, 33, 34, 37, 39}},
        {"1042-1043", {2, 4, 5, 6, 7, 8, 26, 30, 36, 38}},
        {"1015, 1027, 1039-1040, 1044-1047, 1055", {2}},
        {"1048", {2, 5, 6}},
        {"1011-1013, 1029", {2, 5, 6, 26}},
        {"96-97, 1041", {2, 5, 6, 26, 30}},
    };
    for (ModelNumber model = 96; model <= 1063; ++model) {
        // The row is null for a number in no group, such as 1049, and the loop condition below
        // then skips that model.
        const auto* group = FindModelRow(groups, model);
        for (int query = 0; group && query <= 40; ++query) {
            // Both variants are asked because their default media can differ, as Plain and Plain2
            // do on 1017.
            for (const bool international : {false, true}) {
                EXPECT_EQ(Allows(model, MediaQuery(query), GetModelDefaultMedia(model, international)),
                          IsOneOf(query, group->queries))
                    << "model " << model << " query " << query;
            }
        }
    }
}

// In each case the model, query and media stay the same and only the installed option changes the
// answer. On 1036, a stacker alone refuses Heavy6 for offset, but a stacker together with Staple
// takes it.
TEST(MediaCapabilities, InstalledOptionsSelectOtherTables) {
    const struct {
        ModelNumber model;
        MediaQuery query;
        MediaType media;
        Flags<Finisher> allowedWith, refusedWith;
    } cases[] = {
        {1017, MediaQuery::Staple, MediaType::Plain, Finisher::InnerFinisher, Finisher::InnerTray},
        {1003, MediaQuery::Staple, MediaType::Tab1, Finisher::Staple, Finisher::InnerFinisher},
        {1001, MediaQuery::Punch, MediaType::Heavy4, Finisher::SaddleSecond, Finisher::Saddle},
        {1024, MediaQuery::Offset, MediaType::Labels, Finisher::ShiftTray, Finisher::Staple},
        {1036, MediaQuery::Offset, MediaType::Heavy6, {Finisher::Stacker, Finisher::Staple}, Finisher::Stacker},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Allows(c.model, c.query, c.media, {.finishers = c.allowedWith})) << c.model;
        EXPECT_FALSE(Allows(c.model, c.query, c.media, {.finishers = c.refusedWith})) << c.model;
    }
    // Punch units count as well: the same Heavy2 passes with two holes and fails with the French
    // four.
    EXPECT_TRUE(Allows(1024, MediaQuery::Punch, MediaType::Heavy2, {.punchers = Puncher::TwoHoles}));
    EXPECT_FALSE(Allows(1024, MediaQuery::Punch, MediaType::Heavy2, {.punchers = Puncher::FourHolesFrance}));
}

TEST(MediaLists, SomeClassesComeInFewSizes) {
    const auto allowed = [](ModelNumber model, FunctionVersion version, MediaType media, PaperId paper) {
        // The version travels in the option block. It decides for Bond on SRA3 with 1021, which V1
        // refuses and V2 allows, but does not help 1024 at V2.
        return IsMediaClassAllowedForPaper(model, {.version = version}, *FindStandardMedia(model, media), paper);
    };
    using enum FunctionVersion;
    EXPECT_FALSE(allowed(1006, V1, MediaType::Prepunched, PaperId::A3));
    EXPECT_TRUE(allowed(1003, V1, MediaType::Prepunched, PaperId::A3));
    EXPECT_FALSE(allowed(1021, V1, MediaType::Bond, PaperId::Sra3));
    EXPECT_TRUE(allowed(1021, V2, MediaType::Bond, PaperId::Sra3));
    EXPECT_FALSE(allowed(1024, V2, MediaType::Bond, PaperId::Sra3));
    EXPECT_FALSE(allowed(1036, V1, MediaType::Labels, PaperId::Legal));

    EXPECT_TRUE(IsInModelOptionTable(1057, MediaListKind::Interleaf, MediaType::Tracing));
    EXPECT_FALSE(IsInModelOptionTable(1017, MediaListKind::Interleaf, MediaType::Tracing));
    // A kind without a table for the model gives an empty list rather than an error.
    EXPECT_TRUE(GetModelOptionTable(1017, MediaListKind{5}).empty());
}

TEST(MediaLists, TwoModelsRefuseThickMediaAt1200Dpi) {
    // A refusal needs model, resolution and media together. Each of the next three lines changes
    // one of them and is allowed.
    EXPECT_FALSE(IsMediaAllowedForResolution(1058, 1200, MediaType::Heavy2));
    EXPECT_TRUE(IsMediaAllowedForResolution(1058, 1200, MediaType::Heavy1));
    EXPECT_TRUE(IsMediaAllowedForResolution(1058, 600, MediaType::Heavy2));
    EXPECT_TRUE(IsMediaAllowedForResolution(1057, 1200, MediaType::Heavy2));
}

TEST(MediaLists, SourcesOfModelsWithoutPaperTypes) {
    EXPECT_TRUE(PaperSourceTakesMedia(1058, MediaType::Heavy1, BinId::Cassette4));
    EXPECT_FALSE(PaperSourceTakesMedia(1058, MediaType::Heavy1, BinId::Cassette5));
    EXPECT_FALSE(PaperSourceTakesMedia(1058, MediaType::Heavy2, BinId::Auto));
    // Heavy2 is refused from the automatic source but taken from the manual one, so a test of one
    // source says nothing about another.
    EXPECT_TRUE(PaperSourceTakesMedia(1058, MediaType::Heavy2, BinId::Manual));
    EXPECT_FALSE(PaperSourceTakesMedia(1058, MediaType::Tab1, BinId::Manual));
    EXPECT_FALSE(PaperSourceTakesMedia(1051, MediaType::Plain, BinId::Cassette1));
    EXPECT_TRUE(PaperSourceTakesMedia(1051, MediaType::Rough, BinId::Manual));
    EXPECT_FALSE(PaperSourceTakesMedia(1051, MediaType::Plain2, BinId::Manual));
    EXPECT_TRUE(IsTwoSidedMedia(1058, MediaType::Heavy2));
    EXPECT_FALSE(IsTwoSidedMedia(1049, MediaType::Postcard));
}

TEST(MediaRecords, BrandMediaAreJudgedByTheirRecord) {
    // Form and surface contradict the media types on purpose: Plain is a tab here and Tab1 is a
    // transparent sheet. Judging by type instead of by record would give the wrong answers below.
    const MediaRecord records[] = {
        {.brandId = 1, .media = MediaType::Plain, .form = MediaForm::Tab},
        {.brandId = 1, .media = MediaType::Tab1, .surface = MediaSurface::Transparency, .form = MediaForm::Sheet},
    };
    EXPECT_TRUE(IsTabMediaInRecords(1001, MediaType::Plain, 1, records));
    EXPECT_FALSE(IsTabMediaInRecords(1001, MediaType::Tab1, 1, records));
    // Brand 2 has no Tab1 record, so the answer is no, whatever the type suggests.
    EXPECT_FALSE(IsTabMediaInRecords(1001, MediaType::Tab1, 2, records));
    // Standard media are looked up in the model's own table, so the empty record list does not
    // matter.
    EXPECT_TRUE(IsTabMediaInRecords(1001, MediaType::Tab5, kStandardMedia, {}));
    EXPECT_TRUE(IsTabMediaInRecords(1057, MediaType::Tab1, 1, records)) << "a model without a media library";
    EXPECT_TRUE(IsTransparencyMediaInRecords(MediaType::Tab1, 1, records));
    EXPECT_FALSE(IsTransparencyMediaInRecords(MediaType::Transparency, 1, records));
}

TEST(MediaRecords, SortIsSignedStableAndStaysWithinNames) {
    std::array<MediaRecord, 3> records{
        {{.brandId = 2, .name = {'a'}}, {.brandId = 1}, {.brandId = 0x8000, .name = {'a'}}}};
    // The name is filled to its last character and has no terminator, so a comparison must stop at
    // the end of the array.
    records[1].name.fill('\xE9');
    // The unary plus turns the identifiers into int, so that the arrays have the same type as the
    // expected ones.
    const auto brands = [&] { return std::array{+records[0].brandId, +records[1].brandId, +records[2].brandId}; };
    SortMediaRecords(records, MediaOrder::ByName);
    // Brands 2 and 0x8000 have the same name and keep their order, which needs a stable sort.
    EXPECT_EQ(brands(), (std::array{2, 0x8000, 1}));
    SortMediaRecords(records, MediaOrder::ById);
    // As a signed 16-bit number 0x8000 is -32768, so it comes before 1 and 2.
    EXPECT_EQ(brands(), (std::array{0x8000, 1, 2}));
}

}  // namespace
}  // namespace vms
