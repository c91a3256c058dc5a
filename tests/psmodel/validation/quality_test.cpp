// What validation makes of the quality, colour and rendering settings.
#include <gtest/gtest.h>

#include "base/text.h"
#include "psmodel/media/media_table.h"
#include "psmodel/validation/validation.h"
#include "support/psmodel/merge_bench.h"

namespace vms::test {
namespace {

using B = MergeBench;
using D = const FullDevmode;

// Each row holds a title, a model number, a change to the bench and a predicate on the merged
// DEVMODE. Neighbouring rows often form a pair that differs in one input, so that the pair shows
// what the rule depends on: 1200 dpi falls to 600 with Heavy2 and stays 1200 without it.
TEST(Validation, QualityAndColor) {
    const MergeCase cases[] = {
        {"a monochrome printer matches nothing", 1057,
         [](B& b) {
             b.job.model.quality.flags.Set(kDeviceMatchingFlags);
             // Mode and file name are both changed, because both have to be put right: the mode
             // drops from Driver to Off and the name goes back to \VMZ005.ICC. Checking the mode
             // alone would let a foreign profile name through.
             b.job.colour.slots[kImageSlot].icc = {.mode = MatchingMode::Driver, .profileFile = "\\OTHER.ICC"};
             b.job.job.renderFlags.Set(kVeluToneFlags);
         },
         [](D& d) {
             const IccRecord& images = d.colour.slots[kImageSlot].icc;
             // HasAny is negated here, so a single surviving bit of either group fails the row.
             // Has on one flag would not show that the group is gone.
             return !d.model.quality.flags.HasAny(kDeviceMatchingFlags) && !d.job.renderFlags.HasAny(kVeluToneFlags) &&
                    images.mode == MatchingMode::Off && FieldText(images.profileFile) == "\\VMZ005.ICC";
         }},
        {"the purpose decides the adjustment", 1017, [](B& b) { b.job.colour.slots[kTextSlot].icc.balanceX = 4; },
         [](D& d) { return d.colour.slots[kTextSlot].icc.balanceX == 0; }},
        {"a manual adjustment stays", 1017,
         [](B& b) {
             // This flag is the only difference from the row before. Without it a balance of 4 is
             // reset to 0, with it the 4 survives.
             b.job.job.renderFlags.Set(RenderFlag::ManualColour);
             b.job.colour.slots[kTextSlot].icc.balanceX = 4;
         },
         [](D& d) { return d.colour.slots[kTextSlot].icc.balanceX == 4; }},
        {"Windows has no photo intent", 1017,
         [](B& b) {
             // dmICMMethod counts only when its bit in dmFields is set, so the two lines belong
             // together.
             b.job.pub.dmFields |= DM_ICMMETHOD;
             b.job.pub.dmICMMethod = DMICMMETHOD_SYSTEM;
             b.job.model.quality.matchingFlags = {};
             // The slots start with the same intent, so the different results come from the slot
             // and not from the input: Photo becomes Saturation for text and Perceptual for
             // images.
             for (ProfileSlot& slot : b.job.colour.slots) slot.icc.intent = MatchingIntent::Photo;
         },
         [](D& d) {
             return d.colour.slots[kTextSlot].icc.intent == MatchingIntent::Saturation &&
                    d.colour.slots[kImageSlot].icc.intent == MatchingIntent::Perceptual;
         }},
        {"a secured job is not spooled as a metafile", 1017,
         [](B& b) {
             b.job.job.operation = JobOperation::Secured;
             b.job.job.renderFlags.Set(kMetafileFlags);
             b.options.options.Set(DeviceOption::SecuredPrint);
         },
         [](D& d) { return !d.job.renderFlags.HasAny(kMetafileFlags); }},
        {"heavy paper is not fixed at 1200 dpi", 1058,
         [](B& b) {
             // The device option is switched on as well as the resolution asked for, so that a
             // fall to 600 is owed to the paper. The next row repeats these two lines without the
             // heavy medium and keeps 1200. Both the private resolution and dmPrintQuality must
             // show 600, or the two halves of the DEVMODE would disagree.
             b.options.options.Set(DeviceOption::Resolution1200);
             b.UseResolution(1200);
             b.job.paperSource.mediaType = MediaType::Heavy2;
         },
         [](D& d) { return d.job.resolutionX == 600 && d.pub.dmPrintQuality == 600; }},
        {"plain paper is", 1058,
         [](B& b) {
             b.options.options.Set(DeviceOption::Resolution1200);
             b.UseResolution(1200);
         },
         [](D& d) { return d.job.resolutionX == 1200; }},
        {"a monochrome universal device", 5001,
         [](B& b) { b.options.universalDevice = UniversalDevice::LargeMonochrome; },
         [](D& d) {
             // Monochrome is recorded in three places, the private colour mode, the public dmColor
             // and the colour part. They have to agree, so a change to one of them must carry the
             // others along.
             return d.job.colourMode == ColourMode::Mono && d.pub.dmColor == DMCOLOR_MONOCHROME &&
                    d.colour.monochrome == 1;
         }},
        {"a new colour device starts in colour", 5001,
         [](B& b) {
             b.options.universalDevice = UniversalDevice::LargeMonochrome;
             // The order matters. The job is first settled for the monochrome device and only then
             // does the device turn into a colour one, so the merge under test meets a job whose
             // monochrome setting came from the old device and not from the user.
             b.job = b.Merged();
             b.options.universalDevice = UniversalDevice::LargeColor;
         },
         [](D& d) { return d.job.colourMode == ColourMode::Auto && d.pub.dmColor == DMCOLOR_COLOR; }},
        {"and then keeps the user's choice", 5001,
         [](B& b) {
             b.options.universalDevice = UniversalDevice::LargeColor;
             // This merge lets the change to a colour device take effect first. Mono is chosen
             // after it, so the next merge finds no new device and has to leave the choice alone.
             b.job = b.Merged();
             b.job.job.colourMode = ColourMode::Mono;
             b.job.pub.dmColor = DMCOLOR_MONOCHROME;
         },
         [](D& d) { return d.job.colourMode == ColourMode::Mono; }},
        {"nothing is trapped in black and white", 1003,
         [](B& b) {
             b.job.pub.dmColor = DMCOLOR_MONOCHROME;
             b.job.job.colourMode = ColourMode::Mono;
             // On becomes a plain Off here, because the job is black and white. A model without
             // trapping answers PrinterDefault instead, as a row of the next test shows.
             b.job.model.quality.trapping = DefaultOnOff::On;
         },
         [](D& d) { return d.model.quality.trapping == DefaultOnOff::Off; }},
        {"densities beyond their range", 1057,
         [](B& b) {
             b.job.model.quality.flags.Set(kDensityAdjustFlags);
             b.job.model.quality.tonerDensity[kBlack] = 40;
             // The members run high, medium, low. The row goes past both ends of the range at
             // once: -12 is raised to -8, 12 is lowered to 8, and 3 lies inside and stays. The
             // black toner density has its own limit, so 40 comes out as 17.
             b.job.model.quality.fineBlack = {-12, 3, 12};
         },
         [](D& d) {
             const QualityPart& q = d.model.quality;
             return q.tonerDensity[kBlack] == 17 && q.fineBlack.high == -8 && q.fineBlack.medium == 3 &&
                    q.fineBlack.low == 8;
         }},
        {"device links need the function", 1036,
         [](B& b) {
             // With the function taken away, the device link falls back to Icc, another way of
             // matching, and matching is not switched off.
             b.options.functions.Clear(DeviceFunction::IlluminantProfiles);
             b.job.model.colour.rgbMatching = ProfileMatching::DeviceLink;
         },
         [](D& d) { return d.model.colour.rgbMatching == ProfileMatching::Icc; }},
    };
    ExpectMerges(cases);
}

// Functions that a model lacks, one rule each.
TEST(Validation, QualityFunctionsFollowTheModel) {
    // The value that replaces an unsupported setting differs from one setting to the next:
    // Standard for the depth, Off for the screen, PrinterDefault for line control, Normal for the
    // layout. The row on matching flags compares the raw word, because the expected result has
    // each bit set except the lowest, which is more than the single flag that was asked for.
    const MergeCase cases[] = {
        {"a model without a choice of depth", 1003, [](B& b) { b.job.quality.pixelDepth = PixelDepth::High; },
         [](D& d) { return d.quality.pixelDepth == PixelDepth::Standard; }},
        {"intents that cannot follow the purpose", 1011,
         [](B& b) { b.job.model.quality.matchingFlags = MatchingFlag::PurposeIntents; },
         [](D& d) { return d.model.quality.matchingFlags.Raw() == 0xFFFFFFFE; }},
        {"no sharpness, line control or JPEG pass-through", 1011,
         [](B& b) {
             b.job.model.quality.sharpness = 2;
             b.job.model.quality.lineControl = LineControl::Gradation;
             b.job.quality.jpegThrough = JpegThrough::On;
         },
         [](D& d) {
             const QualityPart& q = d.model.quality;
             return q.sharpness == kSharpnessOff && q.lineControl == LineControl::PrinterDefault &&
                    d.quality.jpegThrough == JpegThrough::Off;
         }},
        {"no screen", 1011, [](B& b) { b.job.quality.screenMode = ScreenMode::On; },
         [](D& d) { return d.quality.screenMode == ScreenMode::Off; }},
        {"no trapping", 1011,
         [](B& b) {
             b.job.model.quality.trapping = DefaultOnOff::On;
             b.job.model.quality.trappingWidth = 2;
         },
         [](D& d) {
             // The density is expected to be 0 although the row never sets it, so the rule clears
             // the whole trapping group. Zeros are right only where trapping is missing: on model
             // 1003, in the next row, a width of 0 becomes 1 and a density of 0 becomes 100.
             const QualityPart& q = d.model.quality;
             return q.trapping == DefaultOnOff::PrinterDefault && q.trappingWidth == 0 && q.trappingDensity == 0;
         }},
        {"trapping starts at its narrowest and fullest", 1003,
         [](B& b) { b.job.model.quality.trappingWidth = b.job.model.quality.trappingDensity = 0; },
         [](D& d) { return d.model.quality.trappingWidth == 1 && d.model.quality.trappingDensity == 100; }},
        {"no toner densities", 1001,
         [](B& b) {
             // Flag and value are set together and must go together. A value of 5 left behind
             // without its flag would still fail the row.
             b.job.model.quality.flags.Set(QualityFlag::TonerDensity);
             b.job.model.quality.tonerDensity[kBlack] = 5;
         },
         [](D& d) {
             return !d.model.quality.flags.Has(QualityFlag::TonerDensity) && d.model.quality.tonerDensity[kBlack] == 0;
         }},
        {"fine grain is finer at 1200 dpi", 1058,
         [](B& b) {
             b.options.options.Set(DeviceOption::Resolution1200);
             b.UseResolution(1200);
             b.job.model.quality.colourHalftone = DeviceHalftone::FineGrain;
         },
         [](D& d) {
             // The resolution is checked first, since the halftone is exchanged on account of 1200
             // dpi. If the request had dropped to 600, the second condition would say nothing
             // about this rule.
             return d.job.resolutionX == 1200 && d.model.quality.colourHalftone == DeviceHalftone::HighResolution;
         }},
        {"no two colours, collective images or resolution mode", 1011,
         [](B& b) {
             b.job.model.quality.flags.Set(
                 {QualityFlag::TwoColour, QualityFlag::ImageCollectively, QualityFlag::ResolutionMode});
         },
         [](D& d) {
             return !d.model.quality.flags.HasAny(
                 {QualityFlag::TwoColour, QualityFlag::ImageCollectively, QualityFlag::ResolutionMode});
         }},
        {"no raster mode at 1200 dpi", 1003,
         [](B& b) {
             b.options.options.Set(DeviceOption::Resolution1200);
             b.UseResolution(1200);
             // Raster and 1200 dpi exclude each other on this model, and the check settles which
             // one yields: the resolution stays at 1200 and the graphics mode turns to Vector.
             b.job.job.graphicsMode = GraphicsMode::Raster;
         },
         [](D& d) { return d.job.resolutionX == 1200 && d.job.graphicsMode == GraphicsMode::Vector; }},
        {"a catalogue is the computer's layout", 1017, [](B& b) { b.job.job.pageLayout = PageLayout::Catalog; },
         [](D& d) { return d.job.pageLayout == PageLayout::Normal; }},
    };
    ExpectMerges(cases);
}

// What the hook corrects around the worker's steps, on models that the samples are not.
TEST(Validation, TheModelsOwnCorrectionsAroundTheSteps) {
    // The first two rows differ only in the finisher flags. They are assigned and not added with
    // Set, so no other finishing flag is left in the job: Sort leads to collation by the computer,
    // Group does not.
    const MergeCase cases[] = {
        {"the computer collates for a printer without a collator", 1016,
         [](B& b) { b.job.finisher.flags = FinisherFlag::Sort; },
         [](D& d) {
             // The result is spread over two flag words, PcCollate in the print flags and
             // Foliamixer in the general flags, and the row demands both.
             return d.job.printFlags.Has(PrintFlag::PcCollate) && d.job.generalFlags.Has(GeneralFlag::Foliamixer);
         }},
        {"but not what is not collated", 1016, [](B& b) { b.job.finisher.flags = FinisherFlag::Group; },
         [](D& d) { return !d.job.printFlags.Has(PrintFlag::PcCollate); }},
        {"PostScript at 600 dpi is rendered deeper", 1017,
         [](B& b) {
             // The PostScript resolution is a field of its own, apart from the job's resolutionX.
             // At 600 it raises the depth to High even though Standard is asked for outright.
             b.job.model.ps.resolution = 600;
             b.job.quality.pixelDepth = PixelDepth::Standard;
         },
         [](D& d) { return d.quality.pixelDepth == PixelDepth::High; }},
        {"the toner density gives way to toner save", 1058,
         [](B& b) {
             // The two requests conflict, and toner save wins: the adjustment goes from 1 to 0.
             b.job.model.ps.tonerDensityAdjustment = 1;
             b.job.quality.tonerSave = DeviceChoice::On;
         },
         [](D& d) { return d.model.ps.tonerDensityAdjustment == 0; }},
        {"functions that the model lacks return to the printer's choice", 1039,
         [](B& b) {
             // The three settings sit in two parts of the model's data, colour and ps. They go
             // back to PrinterDefault and not to Off, which leaves the decision to the printer.
             b.job.model.colour.blackOverprint = DefaultOnOff::On;
             b.job.model.ps.compositeOverprint = DefaultOnOff::On;
             b.job.model.ps.colourCombine = DefaultOnOff::On;
         },
         [](D& d) {
             return d.model.colour.blackOverprint == DefaultOnOff::PrinterDefault &&
                    d.model.ps.compositeOverprint == DefaultOnOff::PrinterDefault &&
                    d.model.ps.colourCombine == DefaultOnOff::PrinterDefault;
         }},
        {"and stay where it has them", 1036,
         [](B& b) {
             // The same requests as above on a model that supports them. Black overprint is not
             // part of this row, so it says nothing about that setting on model 1036.
             b.job.model.ps.colourCombine = DefaultOnOff::On;
             b.job.model.ps.compositeOverprint = DefaultOnOff::On;
         },
         [](D& d) {
             return d.model.ps.colourCombine == DefaultOnOff::On && d.model.ps.compositeOverprint == DefaultOnOff::On;
         }},
        {"a colour device detects the colour itself", 1017, [](B& b) { b.job.job.colourMode = ColourMode::Colour; },
         [](D& d) { return d.job.colourMode == ColourMode::Auto; }},
        {"the toner density switch decides its flag", 1017,
         [](B& b) {
             b.job.model.ps.tonerDensityAdjustment = 1;
             // Switch and flag are made to contradict each other on purpose. The flag has to come
             // back, which shows that it is derived from the switch and not the other way round.
             b.job.model.quality.flags.Clear(QualityFlag::TonerDensity);
         },
         [](D& d) { return d.model.quality.flags.Has(QualityFlag::TonerDensity); }},
        {"the composer lays out pages that the printer is asked to", 1017,
         [](B& b) {
             // The row gives a spool mode other than Disabled, an n-up layout and the
             // kFoliamixerFlags, but does not set PcNup itself.
             b.data.header.spoolMode = SpoolMode::Auto;
             b.job.job.pageLayout = PageLayout::Nup;
             b.job.job.generalFlags.Set(kFoliamixerFlags);
         },
         [](D& d) { return d.job.printFlags.Has(PrintFlag::PcNup); }},
    };
    ExpectMerges(cases);
}

// The rules that tie depth, halftones and resolution to each other, on models that have them.
TEST(Validation, RenderingSettingsThatDependOnEachOther) {
    // Some predicates here name the value that must result, others only rule one out with !=. The
    // latter leave the replacement open, so a different fallback for the solid halftone or for
    // Pattern8 does not break them.
    const MergeCase cases[] = {
        {"colour correction is not this driver's", 1017,
         [](B& b) { b.job.model.quality.flags.Set(QualityFlag::ColourCorrection); },
         [](D& d) { return !d.model.quality.flags.Has(QualityFlag::ColourCorrection); }},
        {"a one-bit page is drawn on a full-colour surface", 1057,
         [](B& b) {
             // Page depth and surface depth start out equal and part ways: the surface goes from 1
             // to 24 bits. OneBit is cleared first, so finding it set shows that it was worked out
             // from the page's single bit.
             b.job.job.bitsPerPixel = b.job.job.surfaceBitsPerPixel = 1;
             b.job.model.quality.flags.Clear(QualityFlag::OneBit);
         },
         [](D& d) { return d.job.surfaceBitsPerPixel == 24 && d.model.quality.flags.Has(QualityFlag::OneBit); }},
        {"no solid colour halftone in colour", 1054,
         [](B& b) { b.job.model.quality.colourHalftone = DeviceHalftone::Solid; },
         [](D& d) { return d.model.quality.colourHalftone != DeviceHalftone::Solid; }},
        {"patterns 8 and 9 are not this model's", 1017,
         [](B& b) { b.job.model.quality.colourHalftone = DeviceHalftone::Pattern8; },
         [](D& d) { return d.model.quality.colourHalftone != DeviceHalftone::Pattern8; }},
        {"1200 dpi needs the largest memory", 1041,
         [](B& b) {
             // The amount must stay below what the model wants for 1200 dpi. With enough memory
             // the request would be granted and the row would no longer test the rule.
             b.options.memorySize = 0x01000000;
             b.UseResolution(1200);
         },
         [](D& d) { return d.job.resolutionX == 600; }},
        {"a raster page is rendered in full colour", 1017,
         [](B& b) {
             b.job.job.graphicsMode = GraphicsMode::Raster;
             // Raster mode raises the page depth as well as the surface depth to 24. In the
             // one-bit row above, where raster mode is not asked for, the page keeps its OneBit
             // mark.
             b.job.job.bitsPerPixel = 1;
         },
         [](D& d) { return d.job.bitsPerPixel == 24 && d.job.surfaceBitsPerPixel == 24; }},
        {"no toner save at 1200 dpi", 1042,
         [](B& b) {
             // The predicate forbids a combination and does not say which side yields. 1200 dpi
             // without toner save passes, and so does 600 dpi with it; only 1200 dpi together with
             // toner save fails.
             b.UseResolution(1200);
             b.job.quality.tonerSave = DeviceChoice::On;
         },
         [](D& d) { return d.job.resolutionX != 1200 || d.quality.tonerSave == DeviceChoice::Off; }},
        {"no toner save at high depth", 1031,
         [](B& b) {
             // Read this check like the one before: either the depth leaves High or toner save is
             // off.
             b.job.quality.pixelDepth = PixelDepth::High;
             b.job.quality.tonerSave = DeviceChoice::On;
         },
         [](D& d) { return d.quality.pixelDepth != PixelDepth::High || d.quality.tonerSave == DeviceChoice::Off; }},
        {"fine grain leaves the depth to the printer", 1049,
         [](B& b) { b.job.model.quality.colourHalftone = DeviceHalftone::FineGrain; },
         [](D& d) { return d.quality.pixelDepth == PixelDepth::PrinterDefault; }},
        {"a raster page names its halftone", 1011,
         [](B& b) {
             // The halftone matters only if the page is still raster after the merge. In that case
             // PrinterDefault is not enough and Pattern1 has to be named.
             b.job.job.graphicsMode = GraphicsMode::Raster;
             b.job.model.quality.halftone = DeviceHalftone::PrinterDefault;
         },
         [](D& d) {
             return d.job.graphicsMode != GraphicsMode::Raster || d.model.quality.halftone == DeviceHalftone::Pattern1;
         }},
        {"an early colour model screens nothing in colour", 43, [](B& b) { b.job.quality.screenMode = ScreenMode::On; },
         [](D& d) { return d.quality.screenMode == ScreenMode::Off; }},
        {"and renders a raster page in full colour", 43,
         [](B& b) {
             // Black and white is set in the public and in the private field, and the page asks
             // for one bit in both its depth and its flag. Model 43 still goes to 24 bits and
             // drops OneBit, whereas model 1057 sets that flag for a one-bit page.
             b.job.pub.dmColor = DMCOLOR_MONOCHROME;
             b.job.job.colourMode = ColourMode::Mono;
             b.job.job.graphicsMode = GraphicsMode::Raster;
             b.job.job.bitsPerPixel = 1;
             b.job.model.quality.flags.Set(QualityFlag::OneBit);
         },
         [](D& d) { return d.job.bitsPerPixel == 24 && !d.model.quality.flags.Has(QualityFlag::OneBit); }},
        {"no manual colour on a one-bit raster page", 1057,
         [](B& b) {
             b.job.job.graphicsMode = GraphicsMode::Raster;
             b.job.job.bitsPerPixel = 1;
             b.job.model.quality.flags.Set(QualityFlag::OneBit);
             b.job.job.renderFlags.Set(RenderFlag::ManualColour);
         },
         [](D& d) { return !d.job.renderFlags.Has(RenderFlag::ManualColour); }},
    };
    ExpectMerges(cases);
}

// Shared by two rows, one of which passes it directly as its change. The rows therefore differ
// only in the media that are available. Selection by type is stated twice, in the private flag and
// in the public source, so that the two agree.
void AskNupByType(B& b) {
    b.job.model.source.flags.Set(SourceFlag::SelectByType);
    b.job.pub.dmDefaultSource = static_cast<short>(BinId::ByMediaType);
    b.job.job.pageLayout = PageLayout::Nup;
}

// Disabling the spooler takes the computer out of the job, and the rows show the different
// outcomes: binding moves to the device, while a watermark and a profile are given up.
TEST(Validation, LayoutAndMatchingFollowWhoProcessesTheJob) {
    const MergeCase cases[] = {
        {"the device binds what it spools itself", 1017,
         [](B& b) {
             b.data.header.spoolMode = SpoolMode::Disabled;
             b.job.layout.bindingMarginMm = 10;
             // The job asks for binding by the computer. The check wants the device's flag set and
             // the computer's flag gone, since with both the margin could be applied twice.
             b.job.job.printFlags.Set(PrintFlag::PcBind);
         },
         [](D& d) { return d.job.printFlags.Has(PrintFlag::DeviceBind) && !d.job.printFlags.Has(PrintFlag::PcBind); }},
        {"a job on tab sheets alone is not imposed", 1001,
         [](B& b) {
             // The list has to be emptied before the tab paper is added. Otherwise the bench's
             // other media would remain and the row would become the next one, where n-up is kept.
             b.options.availableMedia = {};
             AddMedia(b.options.availableMedia, MediaType::Tab1);
             AskNupByType(b);
         },
         [](D& d) { return d.job.pageLayout == PageLayout::Normal; }},
        {"one with other paper is", 1001, AskNupByType, [](D& d) { return d.job.pageLayout == PageLayout::Nup; }},
        {"a watermark needs the computer", 1017,
         [](B& b) {
             b.data.header.spoolMode = SpoolMode::Disabled;
             b.job.watermark.flags.Set(WatermarkFlag::On);
         },
         [](D& d) { return !d.watermark.flags.Has(WatermarkFlag::On); }},
        {"no starting point where the model has none", 1039,
         [](B& b) { b.job.model.output.flags.Set(OutputFlag::StartingPoint); },
         [](D& d) { return !d.model.output.flags.Has(OutputFlag::StartingPoint); }},
        {"and no margins for it on any model", 1017,
         [](B& b) {
             // Only the margins are checked here, not the flag. Top and left are both given 50 and
             // must both return to 0.
             b.job.model.output.flags.Set(OutputFlag::StartingPoint);
             b.job.model.output.marginTop = b.job.model.output.marginLeft = 50;
         },
         [](D& d) { return d.model.output.marginTop == 0 && d.model.output.marginLeft == 0; }},
        {"a profile needs the computer", 1003,
         [](B& b) {
             b.data.header.spoolMode = SpoolMode::Disabled;
             // Manual colour keeps the purpose from deciding, as the balance rows in the first
             // test show. The loss of the Profile mode is then owed to the disabled spooler.
             b.job.job.renderFlags.Set(RenderFlag::ManualColour);
             b.job.colour.slots[kImageSlot].icc.mode = MatchingMode::Profile;
         },
         [](D& d) { return d.colour.slots[kImageSlot].icc.mode != MatchingMode::Profile; }},
    };
    ExpectMerges(cases);
}

TEST(Validation, SomeModelsPrintLongPaperAtNoMoreThan600Dpi) {
    DeviceDescription description = DescriptionForModel(5001);
    // The limit is raised before the bench is built from the description, so that a length of 6000
    // is still an allowed custom size and only the resolution has to give way. The list of custom
    // sizes must not be empty, as front() requires.
    description.features.customSizes.front().maxSize = {3300, 12000};
    B b(description);
    // A reference into the bench's job, so the changes made in the loop reach the next merge.
    PaperRecord& output = b.job.job.outputSize;
    output.code = output.id = PaperId::Custom;
    b.job.job.printFlags.Set(PrintFlag::OutputSizeDiffers);
    b.UseResolution(1200);
    for (const std::int32_t length : {4000, 6000}) {
        output.extent = {2970, length};
        // The printable area follows the paper. For a length of 4000 it runs from 40 to 2930
        // across and from 50 to 3940 down, which leaves 40 on either side, 50 at the top and 60 at
        // the bottom.
        output.area = {40, 50, 2930, length - 60};
        // 4000 keeps 1200 dpi and 6000 drops to 600. The limit lies somewhere between them, and
        // the test does not pin it down. The length is printed on failure to tell the two passes
        // apart.
        EXPECT_EQ(b.Merged().job.resolutionX, length > 4000 ? 600 : 1200) << length;
    }
}

}  // namespace
}  // namespace vms::test
