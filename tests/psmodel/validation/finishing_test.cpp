/*
 * Checks how a requested job is brought into line with the model, its description and its
 * installed options, with the weight on finishing and output. A bench holds the request in job and
 * the equipment in options; a test changes them, calls Merged() and looks at the settings that
 * come back. Tables of small functions cover the single rules, and tests of their own cover rules
 * that need an edited description or several merges in a row. The last test leaves the bench aside
 * and asks the punch rules directly which hole patterns fit which paper edge.
 */
#include "base/text.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/media_table.h"
#include "psmodel/options/punch_rules.h"
#include "psmodel/sizes/size_ranges.h"
#include "support/psmodel/merge_bench.h"
#include "vocabulary/output_tray.h"

namespace vms::test {
namespace {

using B = MergeBench;
using D = const FullDevmode;
using enum FinisherFlag;

// A punch request lives in two places, the flag and the kind. Setting both keeps a row from
// passing or failing merely because the request was incomplete.
void AskPunch(B& b, PunchKind kind) {
    b.job.finisher.flags.Set(Punch);
    b.job.model.output.punch = kind;
}

// Paper, layout and staple flag belong together here: the stitching flag means something only for
// a booklet, and A3 folds to A4.
void AskStitchedBooklet(B& b) {
    b.UsePaper(PaperId::A3);
    b.job.job.pageLayout = PageLayout::Booklet;
    b.job.layout.bookletFlags.Set(BookletFlag::CentreFoldStaple);
}

TEST(FinishingValidation, AFunctionSurvivesExactlyWhileItsUnitIsFitted) {
    struct Case {
        const char* name;
        void (*ask)(B&);
        // Takes a unit out of the options after the first merge. The request in the job stays as
        // it was, so any difference in the second result comes from the equipment.
        void (*remove)(PsOptionBlock&);
        bool (*survives)(D&);
    };
    // The entries are plain function pointers, so these lambdas must not capture anything. The
    // punch row joins its two conditions with "or", which means that after the removal both the
    // flag and the kind have to be gone. The offset row asks for nothing, because the shift is in
    // force without a request.
    const Case cases[] = {
        {"staple", [](B& b) { b.job.finisher.flags.Set(Staple); }, [](PsOptionBlock& o) { o.finishers = {}; },
         [](D& d) { return d.finisher.flags.Has(Staple); }},
        {"punch", [](B& b) { AskPunch(b, PunchKind::On); }, [](PsOptionBlock& o) { o.punchers = {}; },
         [](D& d) { return d.finisher.flags.Has(Punch) || d.model.output.punch != PunchKind::None; }},
        {"professional punch", [](B& b) { AskPunch(b, PunchKind::MultiHole); },
         [](PsOptionBlock& o) { o.punchers.Clear(Puncher::Professional); },
         [](D& d) { return d.finisher.flags.Has(Punch); }},
        {"Z-fold",
         [](B& b) {
             // The Z-fold is asked for on A3 because a small sheet loses it for a reason of its
             // own, as a conflict further down shows.
             b.UsePaper(PaperId::A3);
             b.job.finisher.flags.Set(ZFold);
         },
         [](PsOptionBlock& o) { o.foldUnit = {}; }, [](D& d) { return d.finisher.flags.Has(ZFold); }},
        {"C-fold", [](B& b) { b.job.model.output.flags.Set(OutputFlag::CFold); },
         [](PsOptionBlock& o) { o.foldUnit = {}; }, [](D& d) { return d.model.output.flags.Has(OutputFlag::CFold); }},
        {"saddle stitch", AskStitchedBooklet, [](PsOptionBlock& o) { o.finishers = Finisher::StapleSecond; },
         [](D& d) { return d.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple); }},
        {"trim",
         [](B& b) {
             // Trimming is asked for on top of a stitched booklet, and only the trimmers are
             // removed afterwards, so the loss of the flag is not owed to a missing saddle
             // finisher.
             AskStitchedBooklet(b);
             b.job.model.output.flags.Set(OutputFlag::Trim);
         },
         [](PsOptionBlock& o) { o.finishers.Clear(Finisher::AnyTrimmer); },
         [](D& d) { return d.model.output.flags.Has(OutputFlag::Trim); }},
        {"perfect binding", [](B& b) { b.job.model.output.flags.Set(OutputFlag::PerfectBinding); },
         [](PsOptionBlock& o) { o.finishers.Clear(Finisher::PerfectBinder); },
         [](D& d) { return d.model.output.flags.Has(OutputFlag::PerfectBinding); }},
        {"stacker", [](B& b) { b.job.model.output.outputTray = ToRaw(OutputTray::Stacker); },
         [](PsOptionBlock& o) { o.finishers.Clear(Finisher::AnyStacker); },
         [](D& d) { return d.model.output.outputTray != 0; }},
        {"offset", [](B&) {}, [](PsOptionBlock& o) { o.finishers = {}; },
         [](D& d) { return d.model.output.flags.Has(OutputFlag::ShiftInForce); }},
        {"secure watermark", [](B& b) { b.job.model.output.flags.Set(OutputFlag::SecureWatermark); },
         [](PsOptionBlock& o) { o.options.Clear(DeviceOption::SecureWatermark); },
         [](D& d) { return d.model.output.flags.Has(OutputFlag::SecureWatermark); }},
        {"deck", [](B& b) { b.job.pub.dmDefaultSource = ToRaw(BinId::Cassette7); },
         [](PsOptionBlock& o) { o.feeders = {}; }, [](D& d) { return d.pub.dmDefaultSource != DMBIN_AUTO; }},
        {"cover from the inserter", [](B& b) { b.job.model.source.frontCoverSource = BinId::InserterThird; },
         [](PsOptionBlock& o) { o.finishers.Clear(Finisher::AnyInserter); },
         [](D& d) { return d.model.source.frontCoverSource == BinId::InserterThird; }},
    };
    for (const Case& function : cases) {
        // A new bench for each function keeps one request from leaking into the next.
        B b(SamplePrinter::Production);
        function.ask(b);
        // This check comes first on purpose: without it, a function that is never granted would
        // also pass the check after the removal.
        EXPECT_TRUE(function.survives(b.Merged())) << function.name;
        function.remove(b.options);
        EXPECT_FALSE(function.survives(b.Merged())) << function.name;
    }
}

TEST(FinishingValidation, PublicFieldsStayInStep) {
    DeviceDescription description = DescriptionForModel(1057, SamplePrinter::Mono);
    // The description says off, yet the duplex unit among the options is enough for two-sided
    // printing; the merges below differ in the options alone.
    description.features.finishing.duplex = FeatureSwitch::Off;
    B b(description);
    b.job.pub.dmDuplex = DMDUP_VERTICAL;
    b.job.finisher.flags = Sort;

    // With a hard disk the device collates, so dmCollate is true while the flag for collating on
    // the computer stays clear.
    b.options.options = {DeviceOption::DuplexUnit, DeviceOption::HardDisk};
    FullDevmode merged = b.Merged();
    EXPECT_EQ(merged.pub.dmDuplex, DMDUP_VERTICAL);
    EXPECT_EQ(merged.pub.dmCollate, DMCOLLATE_TRUE);
    EXPECT_FALSE(merged.job.printFlags.Has(PrintFlag::PcCollate));

    // Emptying the options takes the duplex unit and the disk at once. The first loss shows in
    // dmDuplex and TwoSided, which must change together, and the second hands the collating to the
    // computer.
    b.options.options = {};
    merged = b.Merged();
    EXPECT_EQ(merged.pub.dmDuplex, DMDUP_SIMPLEX);
    EXPECT_FALSE(merged.job.printFlags.Has(PrintFlag::TwoSided));
    EXPECT_TRUE(merged.job.printFlags.Has(PrintFlag::PcCollate));

    // With spooling disabled as well, neither the device nor the computer can collate, so the
    // public field has to say so.
    b.data.header.spoolMode = SpoolMode::Disabled;
    EXPECT_EQ(b.Merged().pub.dmCollate, DMCOLLATE_FALSE);
}

TEST(FinishingValidation, Conflicts) {
    // Each row gives a name, a model, a function that sets up the bench and one that judges the
    // merged job. Several rows come in pairs that differ in one setting, which shows what the rule
    // really hangs on.
    const MergeCase cases[] = {
        {"a lost staple leaves the job collated", 1017,
         [](B& b) {
             // The flags are assigned, so Sort is not part of the request. The merge has to add it
             // when it drops the staple, and the comparison with exactly Sort shows that nothing
             // else is left.
             b.job.finisher.flags = Staple;
             b.options.finishers = {};
         },
         [](D& d) { return d.finisher.flags == Sort && d.pub.dmCollate == DMCOLLATE_TRUE; }},
        {"a medium that cannot be stapled gives way", 1017,
         [](B& b) {
             // When another medium is available, the staple wins and the transparency is replaced
             // by plain paper. The next row leaves no replacement, and then the staple is what
             // goes.
             b.UseMedia(MediaType::Transparency);
             b.job.finisher.flags.Set(Staple);
         },
         [](D& d) { return d.finisher.flags.Has(Staple) && d.model.source.otherPages.media == MediaType::Plain; }},
        {"unless there is no other", 1017,
         [](B& b) {
             b.UseMedia(MediaType::Transparency);
             b.job.finisher.flags.Set(Staple);
             // With the transparency as the one medium left there is nothing to switch to, so the
             // job also falls back to one side.
             b.options.availableMedia.SetSingleMediaBit(*FindMediaIndex(MediaType::Transparency));
         },
         [](D& d) { return !d.finisher.flags.Has(Staple) && d.pub.dmDuplex == DMDUP_SIMPLEX; }},
        {"an envelope is one-sided and no booklet", 1017,
         [](B& b) {
             // A booklet would need both sides, so the layout has to go along with the second
             // side.
             b.UsePaper(PaperId::EnvelopeDl);
             b.job.job.pageLayout = PageLayout::Booklet;
             b.job.paperSource.selection = PaperSelection::AddCover;
         },
         [](D& d) { return d.pub.dmDuplex == DMDUP_SIMPLEX && d.job.pageLayout == PageLayout::Normal; }},
        {"stapled sets are not offset", 1001, [](B& b) { b.job.finisher.flags.Set(Staple); },
         [](D& d) { return !d.model.output.flags.HasAny({OutputFlag::Shift, OutputFlag::ShiftInForce}); }},
        {"the user turned the offset off", 1001, [](B& b) { b.job.model.output.flags.Set(OutputFlag::ResetShift); },
         [](D& d) { return !d.model.output.flags.Has(OutputFlag::Shift); }},
        {"stapled sets do not reach the stacker", 1001,
         [](B& b) {
             // Of the two requests the staple is kept, and the tray returns to 0, which stands for
             // no tray chosen.
             b.job.finisher.flags.Set(Staple);
             b.job.model.output.outputTray = ToRaw(OutputTray::Stacker);
         },
         [](D& d) { return d.model.output.outputTray == 0 && d.finisher.flags.Has(Staple); }},
        {"the copy tray takes no offset sets", 1017,
         [](B& b) { b.job.model.output.outputTray = ToRaw(OutputTray::CRight); },
         [](D& d) { return d.model.output.outputTray == 0; }},
        {"but plain ones", 1017,
         [](B& b) {
             b.job.model.output.outputTray = ToRaw(OutputTray::CRight);
             // Turning the offset off is the one difference from the row above, so it is the
             // offset and not the model that kept the job from this tray.
             b.job.model.output.flags.Set(OutputFlag::ResetShift);
         },
         [](D& d) { return d.model.output.outputTray == ToRaw(OutputTray::CRight); }},
        {"A3 is not punched on its long edge", 1001,
         [](B& b) {
             // The flag and the kind must both be cleared; a kind left behind would contradict the
             // missing flag.
             b.UsePaper(PaperId::A3);
             AskPunch(b, PunchKind::On);
         },
         [](D& d) { return !d.finisher.flags.Has(Punch) && d.model.output.punch == PunchKind::None; }},
        {"margins beyond the device's", 1017,
         [](B& b) {
             // The two margins are corrected in different ways: the binding margin is reset from
             // 200 to 0, while the booklet margin is brought from 2000 to 50.
             b.job.layout.bindingMarginMm = 200;
             b.job.layout.bookletMargin = 2000;
         },
         [](D& d) { return d.layout.bindingMarginMm == 0 && d.layout.bookletMargin == 50; }},
        {"the mixed pair follows the size", 1017,
         [](B& b) {
             // B5 belongs to the pair of B4 and B5, so the requested pair of A3 and A4 is
             // exchanged although mixed paper stays switched on.
             b.UsePaper(PaperId::JisB5);
             b.job.model.output.mixedPaper = MixedPaperFlag::On;
             b.job.model.output.mixedPaperSize = MixedPaperSize::A3A4;
         },
         [](D& d) { return d.model.output.mixedPaperSize == MixedPaperSize::B4B5; }},
        {"a trim width beyond the range", 1001,
         [](B& b) {
             AskStitchedBooklet(b);
             b.job.model.output.flags.Set(OutputFlag::Trim);
             b.job.model.output.foreEdgeTrim = 9000;
         },
         [](D& d) {
             // The width is cut to the upper end of the range and not reset. Asking the range
             // function for that end keeps the row right if the range of the model changes.
             return d.model.output.foreEdgeTrim == GetTrimmerSizeRanges(TrimmerKind::Booklet, 1001).tenthsMm.max;
         }},
        {"unknown binding papers", 1001,
         [](B& b) {
             // Each unusable value has its own replacement: the cover becomes 11 x 17, the body
             // Letter, and the medium anything but a transparency, since which one it is depends
             // on what is available.
             b.job.model.output.flags.Set(OutputFlag::PerfectBinding);
             b.job.model.output.coverPaper = PaperId::A0Rotated;
             b.job.model.output.bodyPaper = kLastFormPaper;
             b.job.model.jobOptions.bindingMedia = MediaType::Transparency;
         },
         [](D& d) {
             return d.model.output.coverPaper == PaperId::Size11x17 && d.model.output.bodyPaper == PaperId::Letter &&
                    d.model.jobOptions.bindingMedia != MediaType::Transparency;
         }},
    };
    ExpectMerges(cases);
}

TEST(FinishingValidation, AdvancedFunctions) {
    const MergeCase cases[] = {
        {"a banner on a medium that is gone takes a plain one", 1017,
         [](B& b) {
             // The set is emptied before recycled paper is added, so the requested heavy medium is
             // missing and only one replacement is possible.
             b.options.availableMedia = {};
             AddMedia(b.options.availableMedia, MediaType::Recycled);
             b.job.model.output.bannerPaperFlags.Set(BannerPaperFlag::SelectByType);
             b.job.model.output.bannerMedia = MediaType::Heavy1;
         },
         [](D& d) { return d.model.output.bannerMedia == MediaType::Recycled; }},
        {"collated sets are numbered", 1001,
         [](B& b) {
             b.job.finisher.flags = Sort;
             b.job.model.output.flags.Set(OutputFlag::EmbedDocumentNumber);
         },
         [](D& d) { return d.model.output.flags.Has(OutputFlag::EmbedDocumentNumber); }},
        {"grouped pages are not", 1001,
         [](B& b) {
             // The public field is set as well, so that it does not ask for collating while the
             // private flags ask for groups. Numbers are for sets, and grouped pages form none.
             b.job.pub.dmCollate = DMCOLLATE_FALSE;
             b.job.finisher.flags = Group;
             b.job.model.output.flags.Set(OutputFlag::EmbedDocumentNumber);
         },
         [](D& d) { return !d.model.output.flags.Has(OutputFlag::EmbedDocumentNumber); }},
        {"a fold pattern decides how the sheets come out", 1001,
         [](B& b) {
             // The function, the folding unit and both of its folds are supplied, so nothing is
             // missing for the C-fold. The rotation is then dropped because of the fold, not for
             // lack of equipment.
             b.options.functions.Set(DeviceFunction::FoldPatterns);
             b.options.finishers.Set(Finisher::FoldingUnit);
             b.options.foldUnit.Set({FoldUnit::ZFold, FoldUnit::CFold});
             b.job.model.output.flags.Set({OutputFlag::CFold, OutputFlag::Rotate180});
         },
         [](D& d) {
             return d.model.output.flags.Has(OutputFlag::CFold) && !d.model.output.flags.Has(OutputFlag::Rotate180);
         }},
        {"only a stacker counts copies", 1001,
         [](B& b) {
             b.options.functions.Set(DeviceFunction::CopiesPerStack);
             b.job.model.output.finishing.Set(FinishingFlag::StackByCopies);
             b.job.model.output.copiesPerStack = 20;
         },
         [](D& d) {
             // Only the flag is cleared. The number 20 stays in the job and has no effect while
             // the flag is off.
             return !d.model.output.finishing.Has(FinishingFlag::StackByCopies) && d.model.output.copiesPerStack == 20;
         }},
        {"five sheets at most are folded together", 1001, [](B& b) { b.job.model.output.saddleSheetsPerSet = 9; },
         [](D& d) { return d.model.output.saddleSheetsPerSet == 5; }},
        {"a secure watermark needs its option", 1017,
         [](B& b) {
             b.options.options.Clear(DeviceOption::SecureWatermark);
             b.job.model.output.flags.Set(OutputFlag::SecureWatermark);
         },
         [](D& d) { return !d.model.output.flags.Has(OutputFlag::SecureWatermark); }},
        {"modes that the model lacks", 1057,
         [](B& b) {
             // Values that 1057 does not offer go back to the printer's default, whereas the next
             // row shows that offered ones pass unchanged. Both rows are needed, since a merge
             // that reset everything would satisfy this one.
             b.job.model.output.plainPaperMode = PlainPaperMode::Mode3;
             b.job.model.output.specialService = SpecialService::On;
         },
         [](D& d) {
             return d.model.output.plainPaperMode == PlainPaperMode::PrinterDefault &&
                    d.model.output.specialService == SpecialService::PrinterDefault;
         }},
        {"and modes that it has", 1057,
         [](B& b) {
             b.job.model.output.plainPaperMode = PlainPaperMode::Mode2;
             b.job.model.output.specialService = SpecialService::Mode4;
         },
         [](D& d) {
             return d.model.output.plainPaperMode == PlainPaperMode::Mode2 &&
                    d.model.output.specialService == SpecialService::Mode4;
         }},
        {"a one-sided job has no second side to check", 1057,
         [](B& b) {
             // Both records of two-sided printing are cleared, the public and the private one, so
             // neither can bring the second side back.
             b.job.pub.dmDuplex = DMDUP_SIMPLEX;
             b.job.job.printFlags.Clear(PrintFlag::TwoSided);
             b.job.model.output.flags.Set(OutputFlag::DuplexCheckOn);
         },
         [](D& d) { return !d.model.output.flags.Has(OutputFlag::DuplexCheckOn); }},
    };
    ExpectMerges(cases);
}

TEST(FinishingValidation, OnlyAFinisherThatFoldsLimitsTheSheetsOfABooklet) {
    DeviceDescription description = DescriptionForModel(1001, SamplePrinter::Production);
    // The entries are taken by reference, as a change to copies would leave the description as it
    // was.
    for (OutputUnitEntry& unit : description.features.options.outputUnits.units) {
        if (unit.name == L"32") unit.finishing.folds.clear();
    }
    B b(description);
    b.job.layout.sheetsPerSet = 200;
    // Each call replaces the whole set of finishers while the job goes on asking for 200 sheets,
    // so the three results can be compared directly.
    const auto sheetsWith = [&](Flags<Finisher> finishers) {
        b.options.finishers = finishers;
        return b.Merged().layout.sheetsPerSet;
    };
    // The saddle finisher cuts 200 sheets to 25 even with a stacker beside it, and a stacker alone
    // leaves them at 200. No finisher at all is a case of its own with 15, not the same as one
    // that does not fold.
    EXPECT_EQ(sheetsWith({Finisher::SaddleSecond, Finisher::Stacker}), 25);
    EXPECT_EQ(sheetsWith(Finisher::Stacker), 200);
    EXPECT_EQ(sheetsWith({}), 15);
}

TEST(FinishingValidation, OutputTraysFollowTheModelAndItsFinisher) {
    using F = Finisher;
    const struct {
        ModelNumber model;
        // Trays do not simply add up with the units: on model 1017 the option tray brings trays 1
        // and 2 beside the inner finisher and the copy tray but takes tray 8 away. Stapling
        // narrows the choice again, as on 1006, where 3, 11 and 12 shrink to 3 and 12.
        Flags<F> finishers;
        bool staple;
        std::vector<int> trays;
    } cases[] = {
        {1001, {F::Saddle, F::Stacker}, false, {20, 21, 22, 23}},
        {1001, {F::StapleSecond, F::TwoStackers}, false, {3, 11, 12, 24, 25, 26, 27, 28, 29}},
        {1001, {F::StapleSecond, F::TwoStackers}, true, {3, 11, 12}},
        {1006, F::Staple, false, {3, 11, 12}},
        {1006, F::Staple, true, {3, 12}},
        {1008, F::Saddle, true, {11, 12}},
        {1021, F::SaddleSecond, false, {20, 21}},
        {1011, {F::Staple, F::OptionTray}, false, {1, 2}},
        {1003, F::Staple, false, {3, 4, 7}},
        {1003, F::Staple, true, {3, 4}},
        {1017, {F::InnerFinisher, F::CopyTray}, false, {5, 6, 8}},
        {1017, {F::InnerFinisher, F::CopyTray, F::OptionTray}, false, {1, 2, 5, 6}},
        {1017, F::InnerTray, false, {1, 2, 8}},
        {1017, F::CopyTray, false, {5, 8}},
    };
    for (const auto& [model, finishers, staple, trays] : cases) {
        B b(DescriptionForModel(model, SamplePrinter::Production));
        b.options.finishers = finishers;
        b.job.finisher.flags.Set(Staple, staple);
        // Sets that are offset would be refused by some trays, such as the copy tray, and hide
        // whether the model offers them.
        b.job.model.output.flags.Set(OutputFlag::ResetShift);
        std::vector<int> kept;
        // Counting starts at 1 because 0 means no tray and would come back unchanged on every
        // model. A tray that is refused comes back as another value and is left out of the list.
        for (std::uint8_t tray = 1; tray <= ToRaw(OutputTray::D); ++tray) {
            b.job.model.output.outputTray = tray;
            if (b.Merged().model.output.outputTray == tray) kept.push_back(tray);
        }
        EXPECT_EQ(kept, trays) << model << " with finishers " << finishers.Raw();
    }
}

TEST(FinishingValidation, AShiftInMillimetresBecomesAFineShiftAndStays) {
    InstallModelPatches();  // as the driver has done before any model is asked for its shift origin
    ModelNumber model = 1001;
    // Looks for the first model from 1001 on that has a fine shift and is not barred from
    // shifting. The patches installed above must come first, because the search depends on the
    // features they may change.
    while (model < 1063 &&
           (!TestModelFeature(model, Feature::FineShiftOrigin) || TestModelFeature(model, Feature::NoShiftOrigin)))
        ++model;
    B b(DescriptionForModel(model));
    b.job.model.output.coarseShiftX = 3;
    b.job.model.output.fineShiftY = 55;
    // The result goes back in as the request, so the values are merged twice. The first pass turns
    // 3 millimetres into 30 tenths and clears the coarse value; the second finds nothing left to
    // convert and must keep 30.
    b.job = b.Merged();
    const OutputPart output = b.Merged().model.output;
    EXPECT_EQ(output.coarseShiftX, 0);
    EXPECT_EQ(output.fineShiftX, 30);
    EXPECT_EQ(output.fineShiftY, 55);
}

// Finishing that another setting of the job rules out, or decides.
TEST(FinishingValidation, FunctionsThatOtherSettingsDecide) {
    const MergeCase cases[] = {
        {"covers are collated", 1017,
         [](B& b) {
             // The flags are emptied so that Sort can only come from the front cover, which needs
             // each set kept together.
             b.data.header.spoolMode = SpoolMode::Host;
             b.job.finisher.flags = {};
             b.job.model.source.sheets.Set(SheetFlag::FrontCover);
         },
         [](D& d) { return d.finisher.flags.Has(Sort); }},
        {"a small Z-folded sheet is neither stapled nor punched", 1001,
         [](B& b) {
             // The stapler and the folding unit are both fitted, so the requests do not fail for
             // want of equipment. Staple and fold go, and Sort remains from the same request.
             b.options.finishers = {Finisher::Staple, Finisher::FoldingUnit};
             b.options.foldUnit.Set(FoldUnit::ZFold);
             b.job.finisher.flags = {Sort, Staple, ZFold};
         },
         [](D& d) { return !d.finisher.flags.HasAny({Staple, Punch, ZFold}) && d.finisher.flags.Has(Sort); }},
        {"a universal device without a disk collates nothing itself", 5001,
         [](B& b) {
             // Both ways of collating are closed here, the computer by the spool mode and the
             // device by the missing disk.
             b.data.header.spoolMode = SpoolMode::Disabled;
             b.options.options.Clear(DeviceOption::HardDisk);
             b.job.finisher.flags = Sort;
         },
         [](D& d) { return !d.finisher.flags.Has(Sort); }},
        {"no staple beside holes on the short edge of B5", 1001,
         [](B& b) {
             b.UsePaper(PaperId::JisB5);
             // Turning over the short edge goes with the binding location on the next line, so the
             // holes and the staple compete for the same edge. The holes are kept.
             b.job.pub.dmDuplex = DMDUP_HORIZONTAL;
             b.job.layout.bindingLocation = BindingLocation::ShortTopRight;
             b.options.punchers = Puncher::TwoHoles;
             b.job.finisher.flags.Set({Staple, Punch});
             b.job.model.output.punch = PunchKind::On;
         },
         [](D& d) { return d.finisher.flags.Has(Punch) && !d.finisher.flags.Has(Staple); }},
        {"only a saddle press flattens", 1017, [](B& b) { b.job.model.output.finishing.Set(FinishingFlag::Flatten); },
         [](D& d) { return !d.model.output.finishing.Has(FinishingFlag::Flatten); }},
        {"no mixed paper where the model has none", 1039,
         [](B& b) { b.job.model.output.mixedPaper.Set(MixedPaperFlag::On); },
         [](D& d) { return !d.model.output.mixedPaper.Has(MixedPaperFlag::On); }},
    };
    ExpectMerges(cases);
}

TEST(FinishingValidation, StaplesAtTheModelsFixedCorner) {
    // The request for the top right corner is ignored. The corner belongs to the sheet and is
    // named after the page, so turning the page changes its name from top left to bottom left.
    for (const short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
        B b(DescriptionForModel(1048));
        b.options.finishers = Finisher::InnerFinisher;
        b.job.finisher.flags.Set(Staple);
        b.job.finisher.staplePosition = StapleLocation::TopRight;
        b.job.pub.dmOrientation = orientation;
        D d = b.Merged();
        // The position says nothing about a job that is no longer stapled, so the loop body stops
        // here if the staple is lost.
        ASSERT_TRUE(d.finisher.flags.Has(Staple));
        EXPECT_EQ(d.finisher.staplePosition,
                  orientation == DMORIENT_PORTRAIT ? StapleLocation::TopLeft : StapleLocation::BottomLeft);
    }
}

// Output functions that a model lacks, or that depend on its other settings.
TEST(FinishingValidation, OutputFunctionsFollowTheModel) {
    // What replaces an unsupported value depends on its type: flags are cleared, widths and shifts
    // become 0, and choices take a neutral value such as the printer's default or the panel. The
    // row without a set-up shows the opposite case, a flag that is present although nobody asked
    // for it.
    const MergeCase cases[] = {
        {"plain functions that the model lacks", 1017,
         [](B& b) {
             b.job.model.output.lineRefine = DeviceChoice::On;
             b.job.model.output.flags.Set(OutputFlag::PaperSaving);
         },
         [](D& d) {
             return d.model.output.lineRefine == DeviceChoice::PrinterDefault &&
                    !d.model.output.flags.Has(OutputFlag::PaperSaving);
         }},
        {"paper saving where it is on by default", 1039, [](B&) {},
         [](D& d) { return d.model.output.flags.Has(OutputFlag::PaperSaving); }},
        {"no special image processing", 1011,
         [](B& b) { b.job.model.output.specialImageProcessing = SpecialImageProcessing::Level2; },
         [](D& d) { return d.model.output.specialImageProcessing == SpecialImageProcessing::Panel; }},
        {"a special image without a default", 1054, [](B& b) { b.job.model.output.specialImage = 0; },
         [](D& d) { return d.model.output.specialImage == 1; }},
        {"no fine registration", 1014, [](B& b) { b.job.model.output.flags.Set(OutputFlag::FineRegistration); },
         [](D& d) { return !d.model.output.flags.Has(OutputFlag::FineRegistration); }},
        {"fine registration that needs vector pages", 1017,
         [](B& b) {
             // Three settings act together: fine registration is asked for, it is marked as
             // needing vector pages, and the job is sent as raster, so the registration has to
             // give way.
             b.job.job.graphicsMode = GraphicsMode::Raster;
             b.job.model.output.flags.Set(OutputFlag::FineRegistration);
             b.job.model.output.finishing.Set(FinishingFlag::RegistrationNeedsVector);
         },
         [](D& d) { return !d.model.output.flags.Has(OutputFlag::FineRegistration); }},
        {"the driver imposes the booklet on a model that cannot choose", 1017,
         [](B& b) {
             // The flag for the device and the one for the application describe a choice that this
             // model does not offer, so both are cleared, not just one.
             b.job.model.output.flags.Set(OutputFlag::BookletInDevice);
             b.job.model.output.finishing.Set(FinishingFlag::BookletInApplication);
         },
         [](D& d) {
             return !d.model.output.flags.Has(OutputFlag::BookletInDevice) &&
                    !d.model.output.finishing.Has(FinishingFlag::BookletInApplication);
         }},
        {"no creep correction", 1017,
         [](B& b) {
             // The width goes with its flag; a 5 left behind would be a value without a function.
             b.job.model.output.flags.Set(OutputFlag::CreepCorrection);
             b.job.model.output.creepWidth = 5;
         },
         [](D& d) { return !d.model.output.flags.Has(OutputFlag::CreepCorrection) && d.model.output.creepWidth == 0; }},
        {"no shift of the front and back", 1011,
         [](B& b) { b.job.model.output.shiftFrontRight = b.job.model.output.shiftBackTop = 20; },
         [](D& d) { return d.model.output.shiftFrontRight == 0 && d.model.output.shiftBackTop == 0; }},
        {"one trimmer trims every edge", 1017,
         [](B& b) { b.job.model.output.finishing.Set(FinishingFlag::TrimForeEdgeOnly); },
         [](D& d) { return !d.model.output.finishing.Has(FinishingFlag::TrimForeEdgeOnly); }},
    };
    ExpectMerges(cases);
}

// What the paper cannot take goes: the second side, then a booklet, which needs both sides.
TEST(FinishingValidation, TwoSidesAndBookletsNeedPaperThatTakesThem) {
    DeviceDescription description = SampleDescription(SamplePrinter::Colour);
    // Three papers get three different abilities: A5 refuses the second side, A4 refuses booklets,
    // and A3 takes both. The checks below then need only switch the paper to reach each case.
    for (PaperEntry& paper : description.features.papers) {
        if (paper.id == PaperId::A5) paper.finishing.duplex = FeatureSwitch::Disabled;
        if (paper.id == PaperId::A4) paper.finishing.booklet = FeatureSwitch::Disabled;
        if (paper.id == PaperId::A3) paper.finishing.booklet = paper.finishing.duplex = FeatureSwitch::On;
    }
    description.features.finishing.booklet = FeatureSwitch::On;
    B b(description);
    b.job.pub.dmDuplex = DMDUP_VERTICAL;
    b.job.job.printFlags.Set(PrintFlag::TwoSided);
    // Shows first that the sample printer grants two sides on its initial paper, so that the loss
    // on A5 can be put down to the paper.
    EXPECT_TRUE(b.Merged().job.printFlags.Has(PrintFlag::TwoSided));
    b.UsePaper(PaperId::A5);
    D a5 = b.Merged();
    EXPECT_FALSE(a5.job.printFlags.Has(PrintFlag::TwoSided));
    EXPECT_EQ(a5.pub.dmDuplex, DMDUP_SIMPLEX);

    // A device that turns its sheets turns one of a user-defined size only from its fifth function version.
    {
        DeviceDescription plain = SampleDescription(SamplePrinter::Colour);
        plain.features.finishing.booklet = FeatureSwitch::Disabled;
        plain.features.finishing.duplex = FeatureSwitch::On;
        for (PaperEntry& paper : plain.features.papers) {
            if (paper.id == PaperId::Custom) paper.finishing.duplex = FeatureSwitch::Off;
        }
        B custom(plain);
        custom.job.pub.dmDuplex = DMDUP_VERTICAL;
        custom.job.job.printFlags.Set(PrintFlag::TwoSided);
        // A reference, so the lines below change the job itself. The code and the id must both say
        // custom, and the printable area lies inside the extent: 2100 - 2060 leaves 40 on the
        // right, as on the left.
        PaperRecord& output = custom.job.job.outputSize;
        output.code = output.id = PaperId::Custom;
        output.extent = {2100, 2970};
        output.area = {40, 50, 2060, 2920};
        custom.job.job.printFlags.Set(PrintFlag::OutputSizeDiffers);
        // The two versions differ in nothing else, so the flag must be lost with the first and
        // kept with the fifth.
        for (const FunctionVersion version : {FunctionVersion::V1, FunctionVersion::V5}) {
            custom.options.version = version;
            EXPECT_EQ(custom.Merged().job.printFlags.Has(PrintFlag::TwoSided), version == FunctionVersion::V5);
        }
    }

    // Without the computer, a device that cannot impose a booklet itself on this paper, or scale one, prints none.
    b.UsePaper(PaperId::A4);
    b.data.header.spoolMode = SpoolMode::Disabled;
    b.job.job.pageLayout = PageLayout::Booklet;
    EXPECT_EQ(b.Merged().job.pageLayout, PageLayout::Normal);
    // A3 was given booklets above, so the device can impose this one without the computer. The
    // flag set next brings in a different output size, and that alone takes the booklet away
    // again.
    b.UsePaper(PaperId::A3);
    EXPECT_EQ(b.Merged().job.pageLayout, PageLayout::Booklet);
    b.job.job.printFlags.Set(PrintFlag::OutputSizeDiffers);
    EXPECT_EQ(b.Merged().job.pageLayout, PageLayout::Normal);
}

// Without a finisher the device rotates sets itself, and it can keep them apart only on its disk.
TEST(FinishingValidation, RotatedSetsNeedTheHardDisk) {
    B b(SamplePrinter::Colour);
    b.options.finishers = {};
    b.job.finisher.flags = {Sort, Rotate};
    for (const bool disk : {true, false}) {
        // Set takes the flag and its new state, so the second round removes the disk. Sort and
        // Rotate are requested in both rounds, which leaves the disk as the only difference.
        b.options.options.Set(DeviceOption::HardDisk, disk);
        EXPECT_EQ(b.Merged().finisher.flags.Has(Rotate), disk) << disk;
    }
}

TEST(FinishingValidation, FunctionsThatNoModelOffersAreCleared) {
    B b(SamplePrinter::Colour);
    // Cleared means something different for each type: the text becomes empty, and the choice
    // falls back to the panel's setting.
    CopyText(b.job.model.output.jobName, "Report");
    b.job.model.output.skipWhitePage = SkipWhitePage::Auto2;
    D d = b.Merged();
    EXPECT_STREQ(d.model.output.jobName, "");
    EXPECT_EQ(d.model.output.skipWhitePage, SkipWhitePage::Panel);
}

TEST(FinishingValidation, WhatTheDescriptionRulesOutIsDropped) {
    DeviceDescription description = SampleDescription(SamplePrinter::Colour);
    FinishingGroup& finishing = description.features.finishing;
    // Three switches are turned off in the description, but the check below expects more to go:
    // face up and the two mailbox flags are also dropped, until only Sort is left.
    finishing.reverseOrder = finishing.rotate = finishing.group = FeatureSwitch::Disabled;
    description.features.smoothingSupported = DeviceFlag::False;
    B b(description);
    b.job.finisher.flags = {Sort, Rotate, Reverse, FaceUp, Mailbox, MechanicalMailbox};
    b.job.job.printFlags.Set(PrintFlag::PcReverse);
    b.job.model.output.smoothing = DeviceChoice::On;
    D sorted = b.Merged();
    EXPECT_EQ(sorted.finisher.flags, Sort);
    // The computer must not reverse the pages in the device's place once the description rules
    // reversing out.
    EXPECT_FALSE(sorted.job.printFlags.Has(PrintFlag::PcReverse));
    EXPECT_EQ(sorted.model.output.smoothing, DeviceChoice::PrinterDefault);

    // Group gets a merge of its own beside Sort, which has to survive again.
    b.job.finisher.flags = {Sort, Group};
    EXPECT_EQ(b.Merged().finisher.flags, Sort);
}

TEST(PunchRules, HolesFitOnlySomeEdges) {
    using enum PaperId;
    constexpr auto kLong = BindingLocation::LongLeftTop;
    constexpr auto kShort = BindingLocation::ShortTopRight;
    // A pattern can come from the installed puncher alone or from the requested kind together with
    // the punchers fitted. With the two-and-three-hole puncher and the professional one both
    // fitted, a plain request yields the three-hole pattern.
    const HolePattern two = InstalledHoles(Puncher::TwoHoles);
    const HolePattern three = ChosenHoles(PunchKind::On, {Puncher::TwoAndThreeHoles, Puncher::Professional});
    const HolePattern four = ChosenHoles(PunchKind::FourHoles, Puncher::FourHolesFrance);
    const HolePattern multi = ChosenHoles(PunchKind::MultiHole, Puncher::Professional);
    // Whether holes fit depends on the length of the edge: the long edge of A4 and the short edge
    // of A3 both measure 297 mm, and both take two, three and four holes. Mixed paper is judged
    // differently, so the long edge of A3 goes from no pattern to the first three.
    const struct {
        PaperId paper;
        BindingLocation edge;
        bool mixed;
        const char* fits;  // two, three, four and many holes
    } cases[] = {
        {A4, kLong, false, "yyyy"},     {A4, kShort, false, "y---"},     {A4, kShort, true, "yyy-"},
        {A3, kLong, false, "----"},     {A3, kLong, true, "yyy-"},       {A3, kShort, false, "yyy-"},
        {Letter, kLong, false, "yy-y"}, {Letter, kShort, false, "yy--"}, {Legal, kShort, false, "yy--"},
        {JisB4, kShort, false, "y---"}, {JisB5, kLong, false, "y---"},   {Executive, kLong, false, "yy--"},
    };
    for (const auto& [paper, edge, mixed, fits] : cases) {
        std::string found;
        // The order of this list has to match the letters in the table, since each pattern adds
        // one letter at its own place. A failure then shows all four answers for the paper side by
        // side.
        for (const HolePattern holes : {two, three, four, multi})
            found += HolesFitPaper(holes, paper, edge, mixed) ? 'y' : '-';
        EXPECT_EQ(found, fits) << ToRaw(paper);
    }
}

}  // namespace
}  // namespace vms::test
