/*
 * Checks how a merge settles the medium, the paper source and the inserted sheets of a job, and
 * what the driver then reports about sources, stapling, scaling, collation and paper sizes. The
 * tables pass a model number, a change and a predicate to ExpectMerges. The other tests mostly
 * alter the options or the job of a bench and read the merged result or a device capability, and a
 * few call the list and row functions directly. Within such a test the bench keeps its state, so
 * later expectations build on earlier changes and their order matters.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "psmodel/media/media_table.h"
#include "psmodel/sizes/paper_filter.h"
#include "psmodel/sources/paper_sources.h"
#include "psmodel/sources/source_lists.h"
#include "psmodel/sources/source_rows.h"
#include "support/psmodel/merge_bench.h"

namespace vms::test {
namespace {

using B = MergeBench;
using D = const FullDevmode;
using testing::ElementsAre;
using enum BinId;

// Two media of the same library, 7, told apart by their type. The first name is longer than a bin
// name may be, which the test of the bin list relies on. Their positions in this table matter too:
// the flag kUserMediaBinFlag with nothing added means the first record.
const MediaRecord kBrandMedia[] = {
    {7,
     MediaType{1},
     80,
     MediaSurface::Uncoated,
     MediaForm::Sheet,
     MediaColor::White,
     0,
     {"Office Eighty, a very long name"}},
    {7, MediaType{2}, 160, MediaSurface::Transparency, MediaForm::Sheet, MediaColor::Clear, 0, {"Film"}},
};

// Returns the bins in the order in which the driver reports them. The capability is asked twice:
// without a buffer it returns the count, which sizes the vector, and then it fills the vector. The
// options must not change between the two calls.
std::vector<BinId> OfferedBins(B& b) {
    b.core->GetBinList(true);
    std::vector<BinId> bins(b.core->QueryDeviceCapability(DC_BINS, nullptr, nullptr));
    b.core->QueryDeviceCapability(DC_BINS, bins.data(), nullptr);
    return bins;
}

TEST(SourceValidation, Media) {
    const MergeCase cases[] = {
        {"a medium that suits the job stays", 1017, [](B& b) { b.UseMedia(MediaType::Recycled); },
         [](D& d) {
             return d.model.source.otherPages.media == MediaType::Recycled &&
                    d.model.source.flags.Has(SourceFlag::SelectByType);
         }},
        {"film is not printed on both sides", 1017, [](B& b) { b.UseMedia(MediaType::Transparency); },
         [](D& d) { return d.model.source.otherPages.media == MediaType::Plain && d.pub.dmDuplex == DMDUP_VERTICAL; }},
        {"but on one", 1017,
         [](B& b) {
             // The row before asks for the same film on a two-sided job, and there the film gives
             // way to Plain while the duplex setting stays. One-sided printing is what lets it
             // survive here.
             b.UseMedia(MediaType::Transparency);
             b.job.pub.dmDuplex = DMDUP_SIMPLEX;
             b.job.finisher.flags = FinisherFlag::Group;
         },
         [](D& d) { return d.model.source.otherPages.media == MediaType::Transparency; }},
        {"a loaded two-sided medium replaces one that is gone", 1017,
         [](B& b) {
             b.UseMedia(MediaType::Heavy1);
             b.job.pub.dmDuplex = DMDUP_SIMPLEX;
             // Heavy1 is asked for but marked as not available. FindMediaIndex gives an optional
             // that is used unchecked, so the medium has to be in the media table.
             b.options.availableMedia.SetMediaBit(*FindMediaIndex(MediaType::Heavy1), false);
             // The first source holds film and the second a coloured paper. The second wins
             // although it comes later and the job is one-sided, so a replacement has to be fit
             // for two-sided printing in any case.
             b.options.sources[0].media = MediaType::Transparency;
             b.options.sources[1].media = MediaType::Color;
         },
         [](D& d) { return d.model.source.otherPages.media == MediaType::Color; }},
        {"a brand medium as a source", 1001,
         [](B& b) {
             StoreBrandMedia(b.printer, kBrandMedia);
             // The source number carries the flag and, below it, the position of the medium. The
             // flag alone means position 0, which resolves to type 1 of library 7 and also turns
             // on selection by type.
             b.job.pub.dmDefaultSource = kUserMediaBinFlag;
         },
         [](D& d) {
             return d.model.source.otherPages == MediaSelection{7, MediaType{1}} &&
                    d.model.source.flags.Has(SourceFlag::SelectByType);
         }},
        {"a source beyond the brand media", 1001,
         [](B& b) {
             StoreBrandMedia(b.printer, kBrandMedia);
             // Position 5000 lies far beyond the two stored records. The medium is then taken from
             // the first source, as a standard medium with library 0.
             b.job.pub.dmDefaultSource = kUserMediaBinFlag | 5000;
             b.options.sources[0].media = MediaType::Recycled;
         },
         [](D& d) { return d.model.source.otherPages == MediaSelection{0, MediaType::Recycled}; }},
        {"brand media that are gone", 1001,
         [](B& b) {
             // The check for missing brand media runs only with this option off. The row stores no
             // brand media, so library 9 cannot be found. Film and tab paper then return to their
             // own standard types, and for the last page only the return to library 0 is checked.
             b.options.options.Clear(DeviceOption::SkipBrandMediaCheck);
             b.job.model.source.transparency = b.job.model.source.tabPaper =
                 b.job.model.source.lastPage = {9, MediaType{9}};
         },
         [](D& d) {
             const SourcePart& s = d.model.source;
             return s.transparency == MediaSelection{0, MediaType::Transparency} &&
                    s.tabPaper == MediaSelection{0, MediaType::Tab1} && s.lastPage.libraryId == 0;
         }},
        {"film needs an office size", 1057,
         [](B& b) {
             b.UsePaper(PaperId::A5);
             b.job.paperSource.mediaType = MediaType::Transparency;
             // Type and page selection both name film, and both must let go of it on A5: the
             // selection goes back to AllPages, or it would still ask for transparencies.
             b.job.paperSource.selection = PaperSelection::Transparency;
         },
         [](D& d) {
             return d.paperSource.mediaType != MediaType::Transparency &&
                    d.paperSource.selection == PaperSelection::AllPages;
         }},
        {"an envelope is fed by hand", 1057,
         [](B& b) {
             b.UsePaper(PaperId::EnvelopeDl);
             b.job.pub.dmDefaultSource = DMBIN_UPPER;
         },
         [](D& d) { return d.pub.dmDefaultSource != DMBIN_UPPER; }},
    };
    ExpectMerges(cases);
}

// Models that choose paper by its source alone know no more of its type than the size suggests.
TEST(SourceValidation, MediaBySource) {
    // The first three rows show that the size decides the type. An envelope size brings the
    // Envelope type with it, and an Envelope type left over from an earlier job does not last on
    // A4.
    const MergeCase cases[] = {
        {"an envelope is fed as an envelope", 1033, [](B& b) { b.UsePaper(PaperId::Envelope10); },
         [](D& d) { return d.paperSource.mediaType == MediaType::Envelope; }},
        {"a postcard as a postcard", 1033, [](B& b) { b.UsePaper(PaperId::JapanesePostcard); },
         [](D& d) { return d.paperSource.mediaType == MediaType::Postcard; }},
        {"and A4 as neither", 1033,
         [](B& b) {
             b.UsePaper(PaperId::A4);
             b.job.paperSource.mediaType = MediaType::Envelope;
         },
         [](D& d) { return d.paperSource.mediaType != MediaType::Envelope; }},
        {"a source that cannot feed the paper gives way to the printer's choice", 1033,
         [](B& b) {
             b.UsePaper(PaperId::Envelope10);
             // Envelope10 cannot come from Cassette1, so the source becomes Auto. The next row has
             // the same paper with Manual, which can feed it and stays.
             b.job.pub.dmDefaultSource = static_cast<short>(Cassette1);
         },
         [](D& d) { return d.pub.dmDefaultSource == static_cast<short>(Auto); }},
        {"one that can stays", 1033,
         [](B& b) {
             b.UsePaper(PaperId::Envelope10);
             b.job.pub.dmDefaultSource = static_cast<short>(Manual);
         },
         [](D& d) { return d.pub.dmDefaultSource == static_cast<short>(Manual); }},
        {"special pages have no type of their own", 1033,
         [](B& b) { b.job.model.source.firstPage.media = MediaType::Heavy1; },
         [](D& d) { return d.model.source.firstPage.media == MediaType::Plain; }},
        {"nor is paper chosen by its type", 1033, [](B& b) { b.job.model.source.flags.Set(SourceFlag::SelectByType); },
         [](D& d) { return !d.model.source.flags.Has(SourceFlag::SelectByType); }},
    };
    ExpectMerges(cases);

    // Only the result is fitted to the model: the DEVMODE it came from keeps its choice.
    B bySource(DescriptionForModel(1033));
    FullDevmode source = bySource.job;
    source.model.source.flags.Set(SourceFlag::SelectByType);
    // Copied, so that the merge writes into a local DEVMODE and not into the driver's own default.
    FullDevmode target = *bySource.core->GetDevmode(DevmodeKind::DriverDefault);
    // An ASSERT, because after a failed merge the flags checked below would mean nothing.
    ASSERT_TRUE(bySource.core->MergeDevmode(source, target, MergeMode::Caller));
    EXPECT_FALSE(target.model.source.flags.Has(SourceFlag::SelectByType));
    EXPECT_TRUE(source.model.source.flags.Has(SourceFlag::SelectByType));
}

// The first two rows mirror each other, with MediaType{0} meaning no tab paper. Model 1001 turns 0
// into type 1, and model 1017 turns Tab1 into 0.
TEST(SourceValidation, SourcesFollowThePaperAndTheModel) {
    const MergeCase cases[] = {
        {"a tab paper is named where the printer has tabs", 1001,
         [](B& b) { b.job.model.source.tabPaper = {kStandardMedia, MediaType{0}}; },
         [](D& d) { return d.model.source.tabPaper.media == MediaType{1}; }},
        {"and none where it has not", 1017,
         [](B& b) { b.job.model.source.tabPaper = {kStandardMedia, MediaType::Tab1}; },
         [](D& d) { return d.model.source.tabPaper.media == MediaType{0}; }},
        {"tabs are not shifted without the function", 1017,
         [](B& b) { b.job.model.source.flags.Set(SourceFlag::InsertedTabNotShifted); },
         [](D& d) { return !d.model.source.flags.Has(SourceFlag::InsertedTabNotShifted); }},
        {"no feed functions that the model lacks", 1017,
         [](B& b) { b.job.model.source.flags.Set({SourceFlag::ContinuousFeed, SourceFlag::ManualTwoSided}); },
         [](D& d) { return !d.model.source.flags.HasAny({SourceFlag::ContinuousFeed, SourceFlag::ManualTwoSided}); }},
        {"transparencies come from the usual source where they cannot be chosen", 1011,
         [](B& b) { b.job.paperSource.transparencyBin = Cassette2; },
         [](D& d) { return d.paperSource.transparencyBin != Cassette2; }},
        {"an envelope does not come from a cassette", 1057,
         [](B& b) {
             b.UsePaper(PaperId::EnvelopeDl);
             // A cassette that cannot feed the envelope is exchanged for Auto. Further down, a
             // missing envelope feeder leads to Manual instead, so the two cases must not be
             // merged into one fallback.
             b.job.paperSource.firstPageBin = Cassette1;
         },
         [](D& d) { return d.paperSource.firstPageBin == Auto; }},
        {"the pages of an envelope job are all envelopes", 1057,
         [](B& b) {
             b.UsePaper(PaperId::EnvelopeDl);
             b.job.pub.dmDefaultSource = static_cast<short>(Manual);
             b.job.paperSource.mediaType = MediaType::Envelope;
             // Heavy1 for the second page contradicts the job's envelope type and is overruled,
             // since the paper size is an envelope for the whole job.
             b.job.model.source.secondPage.media = MediaType::Heavy1;
         },
         [](D& d) { return d.model.source.secondPage.media == MediaType::Envelope; }},
        {"a cassette feeds no labels", 1031,
         [](B& b) {
             b.job.pub.dmDefaultSource = static_cast<short>(Cassette1);
             b.job.paperSource.mediaType = MediaType::Labels;
         },
         [](D& d) { return d.paperSource.mediaType != MediaType::Labels; }},
        {"without its feeder an envelope is fed by hand", 1017,
         [](B& b) {
             b.UsePaper(PaperId::EnvelopeDl);
             b.options.feeders.Clear(Feeder::EnvelopeFeeder);
             // Which source stands for the feeder depends on the model, so it is looked up and not
             // written out. The feeder is cleared to make that source unusable.
             b.job.paperSource.firstPageBin = GetEnvelopeFeederSource(1017);
         },
         [](D& d) { return d.paperSource.firstPageBin == Manual; }},
    };
    ExpectMerges(cases);
}

TEST(SourceValidation, APaperNameMustBeLoaded) {
    DeviceDescription description = SampleDescription(SamplePrinter::Colour);
    // Switched on before the bench is built, because on a model without paper names the name could
    // vanish for that reason alone. The test loads no source with Letterhead, so an empty name is
    // expected.
    description.features.paperNamesSupported = DeviceFlag::True;
    B b(description);
    b.job.pub.dmDefaultSource = static_cast<short>(Auto);
    CopyText(b.job.paperSource.paperName, L"Letterhead");
    EXPECT_EQ(FieldText(b.Merged().paperSource.paperName), L"");
}

TEST(SourceValidation, InsertedSheets) {
    B b(SamplePrinter::Production);
    SourcePart& asked = b.job.model.source;
    b.job.paperSource.selection = PaperSelection::InsertSheet;
    // An insertion stores the source's index in one byte and not its BinId, so the expected values
    // go through the same conversion.
    const auto index = [](BinId source) { return static_cast<std::uint8_t>(PaperSourceIndex(source)); };
    asked.insertions[0] = {3, index(Cassette5)};
    asked.insertions[1] = {4, index(Cassette10)};
    // A page number of 10000 is out of range. The entry comes back with page 0.
    asked.insertions[2] = {10000, index(Cassette1)};
    asked.insertions[3] = {9, index(InserterThird)};
    // A fifth entry behind a count of four. It must not survive, although its page and its source
    // look valid.
    asked.insertions[4] = {11, index(Cassette1)};
    asked.insertionCount = 4;

    SourcePart part = b.Merged().model.source;
    EXPECT_EQ(part.insertions[0].sourceIndex, index(Cassette5));
    // Cassette10 is replaced by Cassette1, while Cassette5 and the inserter source are kept. The
    // entries do not move up: the dropped one stays at position 2 with page 0 and the inserter
    // entry is still found at 3.
    EXPECT_EQ(part.insertions[1].sourceIndex, index(Cassette1));
    EXPECT_EQ(part.insertions[2].page, 0);
    EXPECT_EQ(part.insertions[3].sourceIndex, index(InserterThird));
    EXPECT_EQ(part.insertions[4].page, 0);

    // The count is cut to 100 instead of being refused.
    asked.insertionCount = 30000;
    EXPECT_EQ(b.Merged().model.source.insertionCount, 100);

    // Without the computer's spooler no sheets are inserted. The count goes to 0 and the selection
    // to AllPages, so that the job does not ask for insertions it no longer has.
    b.data.header.spoolMode = SpoolMode::Disabled;
    D inPrinter = b.Merged();
    EXPECT_EQ(inPrinter.model.source.insertionCount, 0);
    EXPECT_EQ(inPrinter.paperSource.selection, PaperSelection::AllPages);
}

TEST(SourceRows, FreeSizeCountsForEverySourceInUse) {
    PsOptionBlock options;
    // With the rows full, the search cannot stop at an end row and has to reach row 14, the only
    // one with the free size.
    for (SourceSetting& row : options.sources) row.bin = Cassette1;  // no end row
    options.sources[14] = {.bin = Cassette2, .paper = kFreeSizePaper};
    FullDevmode job{};
    job.pub.dmDefaultSource = ToRaw(Cassette2);
    EXPECT_TRUE(FeedsFromFreeSizeSources(job, options));

    // The default source is still Cassette2, yet the answer turns to false: with this selection
    // the bins named for the pages count, and neither of them leads to row 14.
    job.paperSource = {.selection = PaperSelection::FirstLast, .firstPageBin = Auto, .lastPageBin = Cassette1};
    EXPECT_FALSE(FeedsFromFreeSizeSources(job, options));
    // The bins stay as they were, but with selection by type the free size in row 14 counts again.
    // Changing that row to A4 takes away the last reason for a true answer.
    job.model.source.flags = SourceFlag::SelectByType;
    EXPECT_TRUE(FeedsFromFreeSizeSources(job, options));
    options.sources[14].paper = PaperId::A4;
    EXPECT_FALSE(FeedsFromFreeSizeSources(job, options));
}

TEST(Capabilities, SourcesFollowTheDecks) {
    B b(SamplePrinter::Production);
    // Without feeders one cassette and the manual feed are offered. The bulk deck brings cassettes
    // 2 to 4 and takes the manual feed away. ElementsAre compares the order as well.
    b.options.feeders = {};
    EXPECT_THAT(OfferedBins(b), ElementsAre(Auto, Manual, Cassette1, ByMediaType));
    b.options.feeders = Feeder::BulkDeck;
    EXPECT_THAT(OfferedBins(b), ElementsAre(Auto, Cassette1, Cassette2, Cassette3, Cassette4, ByMediaType));
    // This list is built from the description alone, so its 13 entries do not depend on the
    // feeders chosen above.
    EXPECT_EQ(BuildAllSourcesList(*b.core->GetDeviceDescription()).size(), 13U);

    StoreBrandMedia(b.printer, kBrandMedia);
    // Two drawers hold the same brand medium. It must appear once in the list, and the second
    // record, Film, not at all because no drawer holds it. The name is cut to 23 characters.
    for (const int row : {0, 1}) b.options.sources[row] = {.name = L"Drawer", .media = MediaType{1}, .brandId = 7};
    EXPECT_EQ(OfferedBins(b).back(), BinId{kUserMediaBinFlag});
    const BinList brand = BuildBrandMediaBinList(b.options, kBrandMedia);
    ASSERT_EQ(brand.size(), 1U);
    EXPECT_STREQ(brand[0].name, L"Office Eighty, a very l");
}

TEST(Capabilities, AnEnvelopeFeederTakesACassettesPlace) {
    DeviceDescription description = DescriptionForModel(1017);
    // 35 characters, of which the bin list keeps the first 33, so the trailing "yz" shows where
    // the name is cut. The name must be set before the bench is built.
    description.features.bins[1].name = std::wstring(33, L'x') + L"yz";
    B b(description);
    // Fetches the list anew on each call, so it sees the options as they are at that moment. The
    // row is returned by value because the list is local. The model must offer the feeder's
    // source, as the result of the search is used unchecked.
    const auto feederPlace = [&] {
        const auto bins = b.core->GetBinList(true);
        return *std::ranges::find(bins, GetEnvelopeFeederSource(1017), &BinListRow::binId);
    };
    EXPECT_EQ(feederPlace().paperId, PaperId::A4);
    // The bin number stays the same and only the row behind it changes: an A4 cassette becomes the
    // envelope cassette with Envelope10.
    b.options.feeders.Set(Feeder::EnvelopeFeeder);
    EXPECT_STREQ(feederPlace().name, L"Envelope Cassette");
    EXPECT_EQ(feederPlace().paperId, PaperId::Envelope10);
    EXPECT_EQ(FieldText(b.core->GetBinList()[1].name), std::wstring(33, L'x'));
}

TEST(Capabilities, StapleCollateAndScaleFollowTheOptions) {
    B colour;
    const auto ask = [](B& b, WORD capability, const DEVMODEW* devmode = nullptr) {
        return b.core->QueryDeviceCapability(capability, nullptr, devmode);
    };
    EXPECT_EQ(ask(colour, DC_STAPLE), 1U);
    colour.options.finishers = {};
    EXPECT_EQ(ask(colour, DC_STAPLE), 0U);

    // The answer is worked out on a copy: the application's DEVMODE stays as it came.
    DEVMODEW callers = {.dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof(DEVMODEW), .dmFields = DM_COPIES};
    // The caller sets only DM_COPIES and the answer adds DM_SCALE, because the device can scale.
    EXPECT_EQ(ask(colour, DC_FIELDS, &callers), DWORD{DM_COPIES | DM_SCALE});
    EXPECT_EQ(callers.dmFields, DWORD{DM_COPIES});
    // A negative scale falls back to 100 percent.
    colour.job.pub.dmScale = -5;
    EXPECT_EQ(colour.Merged().pub.dmScale, 100);
    colour.options.psOptions.Set(PsOutputOption::NoScaling);
    EXPECT_FALSE(colour.Merged().pub.dmFields & DM_SCALE);
    // Now the caller asks for scaling itself. With NoScaling the answer leaves the bit out, while
    // the caller's own DEVMODE must still have it.
    callers.dmFields |= DM_SCALE;
    EXPECT_EQ(ask(colour, DC_FIELDS, &callers), DWORD{DM_COPIES});
    EXPECT_EQ(callers.dmFields, DWORD{DM_COPIES | DM_SCALE});

    B mono(SamplePrinter::Mono);
    // With the hard disk gone, collation is still offered as long as the job is spooled. Disabling
    // the spooler as well brings the answer to 0.
    mono.options.options.Clear(DeviceOption::HardDisk);
    EXPECT_EQ(ask(mono, DC_COLLATE), 1U);
    mono.data.header.spoolMode = SpoolMode::Disabled;
    EXPECT_EQ(ask(mono, DC_COLLATE), 0U);
}

TEST(Capabilities, APaperGivenBySizeIsRecognised) {
    B b;
    b.job.pub.dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    // No paper number is given, so the measurements have to decide. In tenths of a millimetre, A3
    // is 2970 by 4200; the width is 5 too large and the length 5 too small, and the paper is still
    // recognised.
    b.job.pub.dmPaperSize = 0;
    b.job.pub.dmPaperWidth = 2975;
    b.job.pub.dmPaperLength = 4195;
    D merged = b.Merged();
    EXPECT_EQ(merged.job.pageSize.id, PaperId::A3);
    EXPECT_TRUE(merged.model.preferences.units.Has(UnitFlag::CustomPaperSize));
}

TEST(Capabilities, ThePaperListLeavesOutWhatDoesNotFit) {
    // Puts a single paper into a list and filters it in place, so an empty list means that the
    // paper was dropped.
    const auto keeps = [](ModelNumber model, PaperId id, int width, int length, const PsOptionBlock& options = {}) {
        PaperList papers = {{.paperId = id, .width = width, .length = length}};
        FilterPsPaperList(papers, model, options);
        return !papers.empty();
    };
    // At the same length of 4600, model 1058 drops a width of 2000 and keeps 2500, so a long paper
    // must also be wide enough.
    EXPECT_FALSE(keeps(1058, kFirstFormPaper, 2000, 4600));
    EXPECT_TRUE(keeps(1058, kFirstFormPaper, 2500, 4600));
    // On model 1011 a width of 3000 is too much, although this paper is shorter than the one kept
    // below at 2970 by 4320.
    EXPECT_FALSE(keeps(1011, kFirstFormPaper, 3000, 4000));
    EXPECT_TRUE(keeps(1011, kFirstFormPaper, 2970, 4320));
    EXPECT_TRUE(keeps(1011, kFirstFormPaper, 2970, 6000, {.functions = DeviceFunction::LongPaper}));
    EXPECT_TRUE(keeps(5001, PaperId::A3, 2970, 4200));
    // The same A3 passes with default options. On the universal device the chosen size class
    // decides, and a small colour device has no A3.
    EXPECT_FALSE(keeps(5001, PaperId::A3, 2970, 4200, {.universalDevice = UniversalDevice::SmallColor}));
}

}  // namespace
}  // namespace vms::test
