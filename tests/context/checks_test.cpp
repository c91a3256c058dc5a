/*
 * Tests the checks that hold a job's paper, media and sources against what the printer offers, the
 * repairs of settings that no longer fit, and the names shown for them. The fixture opens a sheet
 * on a sample printer and answers the sheet's media questions itself, so a test steers the outcome
 * by changing `job`, `options` and `target` in place. Such changes add up within a test, so the
 * order of its statements matters.
 */
#include <gtest/gtest.h>

#include "context/checks/finishing_checks.h"
#include "context/checks/media_checks.h"
#include "context/display_names.h"
#include "context/exception_texts.h"
#include "context/printer_traits.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/sources/ids.h"
#include "support/context/test_context.h"
#include "support/psmodel/merge_bench.h"

namespace vms::test {
namespace {

// FindMedia knows the first selection through `brandTabs` and has no record of the second, which
// therefore plays a medium that was removed.
constexpr MediaSelection kBrandTabs = {7, MediaType{3}};
constexpr MediaSelection kLostBrand = {9, MediaType{9}};

class Checks : public testing::Test, public MediaQuestions {
protected:
    // The sheet keeps a pointer to this object. As a member, the sheet is destroyed before the
    // MediaQuestions base, so the pointer does not outlive what it points to.
    Checks() { sheet.User().Members().mediaQuestions = this; }
    ~Checks() override = default;

    // Transparencies come only in A4 here, which gives the paper tests one combination that fails.
    bool IsMediaUsableInSource(std::uint16_t, MediaType media, PaperId paper) const override {
        return media != MediaType::Transparency || paper == PaperId::A4;
    }
    const MediaRecord* FindMedia(std::uint16_t brandId, MediaType media) const override {
        return FindMediaRecord({&brandTabs, 1}, media, brandId);
    }
    std::wstring GetMediaName(std::uint16_t, MediaType) const override { return L"Dividers"; }
    MediaTarget GetMediaTarget() const override { return target; }

    // The medium must have an index, since the result is dereferenced without a test.
    void Withdraw(MediaType media) { options.availableMedia.SetMediaBit(*FindMediaIndex(media), false); }

    // The declaration order counts: the sheet needs the printer, and the references below are
    // taken from the sheet.
    TestPrinter printer{SamplePrinter::Production};
    TestContext sheet{printer};
    DriverContext& context = sheet.Context();
    FullDevmode& job = sheet.Settings();
    CoreDataRecord& data = *context.GetCoreData();
    PsOptionBlock& options = data.options;
    MediaTarget target{};
    const MediaRecord brandTabs = {kBrandTabs.libraryId, kBrandTabs.media, 160, MediaSurface::Uncoated, MediaForm::Tab};
};

TEST_F(Checks, AMediumMustSuitTheJobUnlessItIsForAnInsertedSheet) {
    const MediaRecord& film = *FindStandardMedia(1001, MediaType::Transparency);
    EXPECT_TRUE(CheckPaperSelection(context, *FindStandardMedia(1001, MediaType::Plain)));
    EXPECT_FALSE(CheckPaperSelection(context, film));
    EXPECT_FALSE(IsMediaAllowed(MediaAvailabilityFilter(context, job, true), MediaType::Transparency));
    // The same film passes once it is meant for an inserted sheet, because the limits of the job's
    // body no longer apply to it.
    target = MediaTarget::InsertedSheet;
    EXPECT_TRUE(CheckPaperSelection(context, film));
}

TEST_F(Checks, OnlyTheMediaInUseMustComeInThePaper) {
    job.job.outputSize.code = PaperId::A3;
    job.model.source.lastPage.media = MediaType::Transparency;
    // The last page's film does not exist in A3, but the selection does not use a separate last
    // page yet, so it is not judged.
    EXPECT_TRUE(CheckPaperSourcePageSettings(context, job));
    job.paperSource.selection = PaperSelection::FirstLast;
    EXPECT_FALSE(CheckPaperSourcePageSettings(context, job));
    // With perfect binding the body's paper is judged instead of the output size, and film does
    // come in A4.
    job.model.output.flags.Set(OutputFlag::PerfectBinding);
    job.model.output.bodyPaper = PaperId::A4;
    EXPECT_TRUE(CheckPaperSourcePageSettings(context, job));
}

TEST_F(Checks, TheRepairReplacesOnlyWhatIsGone) {
    SourcePart& source = job.model.source;
    source.otherPages.media = MediaType::Recycled;
    source.firstPage.media = MediaType::Color;
    source.lastPage = source.transparency = kLostBrand;
    Withdraw(MediaType::Color);
    // The first source offers the replacement, Heavy1. The second holds the withdrawn medium and
    // must not be chosen.
    options.sources[0].media = MediaType::Heavy1;
    options.sources[1].media = MediaType::Color;

    EXPECT_TRUE(CheckPaperSourceDevmode(context));
    EXPECT_EQ(source.otherPages.media, MediaType::Recycled);
    // First and last page take the first source's medium, while the lost transparency medium
    // becomes the standard one. The recycled paper is still available and stays.
    EXPECT_EQ(source.firstPage, (MediaSelection{0, MediaType::Heavy1}));
    EXPECT_EQ(source.lastPage, source.firstPage);
    EXPECT_EQ(source.transparency, (MediaSelection{0, MediaType::Transparency}));
}

TEST(MediaRepair, FallsBackToAMediumOfTheBodyWhenTheSourcesHoldOnlyACoversMedium) {
    // On this model a saddle-stitched booklet's body has media of its own: the heavy paper suits only its cover.
    DeviceDescription description = DescriptionForModel(1003);
    description.features.mediaSupported = DeviceFlag::True;
    description.features.mediaTypes = {{L"Heavy", MediaType::Heavy2}, {L"Plain", MediaType::Plain3}};
    const TestPrinter printer(description);
    TestContext sheet(printer);
    FullDevmode& job = sheet.Settings();
    PsOptionBlock& options = sheet.Context().GetCoreData()->options;
    // Only two media remain available, and the three cassettes below are the only sources with a
    // medium. A repair that looked at the sources alone would find nothing but Heavy2.
    options.availableMedia = {};
    for (const MediaType media : {MediaType::Heavy2, MediaType::Plain3}) {
        options.availableMedia.SetMediaBit(*FindMediaIndex(media));
    }
    for (SourceSetting& row : options.sources) row = {};
    for (const BinId bin : {BinId::Cassette1, BinId::Cassette2, BinId::Cassette3}) {
        // The row of a cassette is its bin number less one.
        options.sources[ToRaw(bin) - 1] = {.bin = bin, .media = MediaType::Heavy2};
    }
    job.layout.bookletFlags.Set(BookletFlag::CentreFoldStaple);
    SourcePart& source = job.model.source;
    source.otherPages = source.firstPage = source.secondPage = source.lastPage = source.interleaf = kLostBrand;
    // These two lines secure the premise: the filter refuses Heavy2 when its last argument is true
    // and admits it when false. Otherwise the result below would prove nothing.
    ASSERT_FALSE(IsMediaAllowed(MediaAvailabilityFilter(sheet.Context(), job, true), MediaType::Heavy2));
    ASSERT_TRUE(IsMediaAllowed(MediaAvailabilityFilter(sheet.Context(), job, false), MediaType::Heavy2));

    EXPECT_TRUE(CheckPaperSourceDevmode(sheet.Context()));
    for (const MediaSelection& selection :
         {source.otherPages, source.firstPage, source.secondPage, source.lastPage, source.interleaf}) {
        EXPECT_EQ(selection, (MediaSelection{kStandardMedia, MediaType::Plain3}));
    }
}

TEST_F(Checks, ExceptionPagesLoseMediaThatAreGone) {
    // The rows alternate between a medium that stays and one that goes: Color is withdrawn below
    // and the lost brand has no record. Hence the odd rows are the ones expected to change.
    const MediaSelection before[] = {{0, MediaType::Plain}, {0, MediaType::Color}, kBrandTabs, kLostBrand};
    for (int row = 0; row < 4; ++row) {
        job.model.exceptions[row].mediaLibraryId = before[row].libraryId;
        job.model.exceptions[row].paperType = before[row].media;
    }
    Withdraw(MediaType::Color);
    options.options.Set(DeviceOption::SkipBrandMediaCheck);
    EXPECT_TRUE(ReconcileSheetSettings(context, job));
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(job.model.exceptions[row].paperType, row % 2 ? kMediaSameAsJob : before[row].media) << row;
    }
    // The pages are filled once: a second look that finds nothing to give back says so.
    EXPECT_FALSE(ReconcileSheetSettings(context, job));
}

TEST_F(Checks, ATraysMediumFallsBackToBrandMediaAndThenToACustomType) {
    EXPECT_TRUE(IsMediaAllowed(options.availableMedia, LookupTrayMediaType(context).media));
    // With no standard medium left the answer is Custom1. Once a source holds a known brand
    // medium, that is preferred, so Custom1 is the last resort.
    options.availableMedia = {};
    EXPECT_EQ(LookupTrayMediaType(context).media, MediaType::Custom1);
    options.sources[14] = {.media = kBrandTabs.media, .brandId = kBrandTabs.libraryId};
    EXPECT_EQ(LookupTrayMediaType(context), kBrandTabs);
}

TEST_F(Checks, ACoverSourceMustTakeThePaper) {
    EXPECT_EQ(ChooseCoverSource(context, BinId::InserterUpper, job), BinId::InserterUpper);
    // The upper inserter does not take A5, so the choice moves to the first cassette.
    context.Core().SetPaper(job.job.outputSize, PaperId::A5);
    EXPECT_EQ(ChooseCoverSource(context, BinId::InserterUpper, job), BinId::Cassette1);
    EXPECT_TRUE(CanFeedPaperFrom(context, PaperId::A4, BinId::Cassette7));
    EXPECT_FALSE(CanFeedPaperFrom(context, PaperId::A4, BinId::Cassette10));
    EXPECT_FALSE(CanFeedPaperFrom(context, PaperId::EnvelopeDl, BinId::Cassette2));
    EXPECT_TRUE(CanFeedPaperFrom(context, PaperId::C0, BinId::Auto));
    // Without the envelope feeder, its cassette takes only paper.
    const BinId feederSource = GetEnvelopeFeederSource(context.GetModelNumber());
    EXPECT_TRUE(CanFeedPaperFrom(context, PaperId::A4, feederSource));
    for (const PaperId envelope : {PaperId::EnvelopeDl, PaperId::JapaneseEnvelopeYou4}) {
        // The previous pass leaves the feeder fitted, so each pass has to remove it before testing
        // the refusal.
        options.feeders.Clear(Feeder::EnvelopeFeeder);
        EXPECT_FALSE(CanFeedPaperFrom(context, envelope, feederSource));
        options.feeders.Set(Feeder::EnvelopeFeeder);
        EXPECT_TRUE(CanFeedPaperFrom(context, envelope, feederSource));
    }
}

TEST_F(Checks, Names) {
    EXPECT_EQ(GetInserterNameId(context, BinId::InserterThird), UINT{IDS_INSERTER_TRAY_3});
    // The inserter as a whole has no tray name, which is reported as 0.
    EXPECT_EQ(GetInserterNameId(context, BinId::Inserter), 0U);
    // The bin list has no row for an inserter's trays; the job summary names them all the same.
    EXPECT_EQ(GetPaperDisplayName(context, BinId::InserterThird), context.LoadResourceString(IDS_INSERTER_TRAY_3));
    EXPECT_TRUE(GetMediaTypeName(context, kBrandTabs).isTab);
    EXPECT_EQ(GetMediaTypeName(context, kLostBrand).name, L"Unknown");
    // The keyword is case-sensitive, and the width is in tenths of a millimetre: 297 mm is 2970.
    EXPECT_EQ(FindPaperByChoiceKeyword(context, "A3")->width, 2970);
    EXPECT_FALSE(FindPaperByChoiceKeyword(context, "a3"));
    EXPECT_FALSE(GetDriverProductVersion(context).value_or(L"").empty());
}

TEST(DisplayNames, NumberedMediaNamesAreLoadedIntoACopy) {
    DeviceDescription description = DescriptionForModel(1017);
    // A name made only of digits is taken as the number of a string resource.
    description.features.mediaTypes[0].name = std::to_wstring(IDS_INSERTER);
    const TestPrinter printer(description);
    TestContext sheet(printer);
    EXPECT_EQ(GetMediaNameRecords(sheet.Context())[0].name, L"Inserter");
    // The description must keep the digits; the loaded text may appear only in the copy that was
    // handed out.
    EXPECT_EQ(sheet.Context().GetDeviceDescription()->features.mediaTypes[0].name,
              description.features.mediaTypes[0].name);
}

}  // namespace
}  // namespace vms::test
