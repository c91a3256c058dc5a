#include "core/devmode/block_merge.h"

#include <algorithm>

#include "core/description/device_description.h"
#include "core/devmode/block_table.h"
#include "core/devmode/devmode_defaults.h"
#include "core/devmode/paper_records.h"
#include "core/instance/core_instance.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

// The page composer hands its own jobs back with the first bit set and the user's switch off.
bool IsFromComposer(const JobBlock& job) {
    return (job.generalFlags & kFoliamixerFlags) == GeneralFlag::Foliamixer;
}

void ApplySpoolMode(CoreDataHeader& printer, JobBlock& job) {
    const bool onHost = job.generalFlags.Has(GeneralFlag::SpoolOnHost);
    const bool inPrinter = job.generalFlags.Has(GeneralFlag::SpoolInPrinter);
    if (onHost) printer.spoolMode = inPrinter ? SpoolMode::Auto : SpoolMode::Host;
    if (inPrinter && !onHost) printer.spoolMode = SpoolMode::Disabled;

    if (printer.spoolMode == SpoolMode::Disabled) {
        printer.flags.Clear(CoreDataFlag::LockButton);
        if (job.operation.Has(JobOperation::Foliamixer)) {
            job.operation = job.operation.Without(JobOperation::Foliamixer) | JobOperation::Print;
        }
    }
    if (IsFromComposer(job)) return;
    if (printer.spoolMode == SpoolMode::Host) job.generalFlags.Set(kFoliamixerFlags);
    if (printer.spoolMode == SpoolMode::Disabled) job.generalFlags.Clear(kFoliamixerFlags);
}

void ApplyLockButton(CoreDataHeader& printer, JobBlock& job) {
    if (job.generalFlags.Has(GeneralFlag::RepealLockButton)) printer.flags.Clear(CoreDataFlag::LockButton);
    if (!printer.flags.Has(CoreDataFlag::LockButton) || job.operation == JobOperation::Foliamixer) return;
    if (IsFromComposer(job)) return;
    job.generalFlags.Set(kFoliamixerFlags);
    job.operation = JobOperation::Foliamixer;
}

void FollowDuplex(const DEVMODEW& pub, JobBlock& job) {
    if (!(pub.dmFields & DM_DUPLEX)) return;
    const bool twoSided = IsOneOf(pub.dmDuplex, {DMDUP_VERTICAL, DMDUP_HORIZONTAL});
    job.printFlags.Set(PrintFlag::TwoSided, twoSided);
    if (job.pageLayout == (twoSided ? PageLayout::Poster : PageLayout::Booklet)) job.pageLayout = PageLayout::Normal;
}

bool HasExtents(const DEVMODEW& pub) {
    return (pub.dmFields & DM_PAPERLENGTH) && (pub.dmFields & DM_PAPERWIDTH);
}

void FollowPublicPaper(std::span<const PaperListRow> papers, const DeviceFeatures& features, const DEVMODEW& pub,
                       JobBlock& job) {
    PaperRecord& page = job.pageSize;
    const PaperId paperId = PaperOf(pub);
    const PaperExtent extent = {pub.dmPaperWidth, pub.dmPaperLength};
    if (page.id == paperId && (page.code != PaperId::Custom || page.extent == extent)) return;

    const bool sizeOnly = paperId == PaperId::None && !(pub.dmFields & DM_PAPERSIZE) && HasExtents(pub);
    if (paperId == PaperId::Custom || sizeOnly) {
        page.code = page.id = PaperId::Custom;
        page.extent = extent;
        if (!features.customSizes.empty()) {
            const auto [left, top, right, bottom] = features.customSizes.front().margins;
            page.area = AreaWithin(extent, {static_cast<int32_t>(left), static_cast<int32_t>(top),
                                            static_cast<int32_t>(right), static_cast<int32_t>(bottom)});
        }
        RenewNameCode(papers, page);
    } else if (const PaperListRow* paper = FindPaper(papers, paperId)) {
        page = PaperRecordOf(*paper);
    }
    if (!job.printFlags.Has(PrintFlag::OutputSizeDiffers)) job.outputSize = page;
}

void KeepOutputPrintable(std::span<const PaperListRow> papers, const DeviceFeatures& features, JobBlock& job) {
    PaperRecord& output = job.outputSize;
    const PaperListRow* paper = FindPaper(papers, output.id);
    if (!paper || paper->flags.Has(PaperRowFlag::PageSizeOnly)) {
        paper = FindPaper(papers, features.defaultPaper);
        if (paper) output = PaperRecordOf(*paper);
        if (job.deviceLayout == DeviceLayout::None) job.deviceLayout = DeviceLayout::Fit;
    }
    // A form's id may since have passed to another form.
    const bool isForm = output.code == PaperId::Custom && output.id != PaperId::Custom;
    if (isForm && (!paper || ExtentOf(*paper) != output.extent || AreaOf(*paper) != output.area)) {
        job.printFlags.Clear(PrintFlag::OutputSizeDiffers);
        output = job.pageSize;
    }
}

void FollowPublicQuality(const DeviceFeatures& features, const DEVMODEW& pub, JobBlock& job) {
    if (pub.dmICMMethod != DMICMMETHOD_NONE) {
        job.renderFlags.Clear(kVeluToneFlags);
        job.renderFlags.Set(RenderFlag::ManualColour);
    }
    if (job.colourMode != ColourMode::Auto) {
        job.colourMode = pub.dmColor == DMCOLOR_COLOR ? ColourMode::Colour : ColourMode::Mono;
    } else if (!IsPresent(features.color)) {
        job.colourMode = ColourMode::Mono;
    }
    if (pub.dmFields & DM_PRINTQUALITY) job.resolutionX = pub.dmPrintQuality;
}

void AdjustJob(CoreInstance& core, const DeviceFeatures& features, FullDevmode& devmode) {
    const DEVMODEW& pub = devmode.pub;
    if (CoreDataRecord* printer = core.GetCoreData()) {
        ApplySpoolMode(printer->header, devmode.job);
        ApplyLockButton(printer->header, devmode.job);
    }
    FollowDuplex(pub, devmode.job);
    if ((pub.dmFields & (DM_PAPERSIZE | DM_FORMNAME)) || HasExtents(pub)) {
        FollowPublicPaper(core.GetPaperList(), features, pub, devmode.job);
        KeepOutputPrintable(core.GetPaperList(), features, devmode.job);
    }
    FollowPublicQuality(features, pub, devmode.job);
}

void AdjustLayout(const DEVMODEW& pub, LayoutBlock& layout) {
    const bool portrait = pub.dmOrientation == DMORIENT_PORTRAIT;
    BindingLocation& binding = layout.bindingLocation;
    if (pub.dmFields & DM_DUPLEX) {
        if (pub.dmDuplex == DMDUP_VERTICAL && IsShortEdge(binding)) binding = BindingLocation::LongLeftTop;
        if (pub.dmDuplex == DMDUP_HORIZONTAL && IsLongEdge(binding)) {
            binding = portrait ? BindingLocation::ShortTopRight : BindingLocation::ShortBottomLeft;
        }
    }
    if (layout.nupPages == NupPages::Two) {
        const PageOrder usual = portrait ? PageOrder::LeftToRight : PageOrder::TopToBottom;
        const PageOrder reversed = portrait ? PageOrder::RightToLeft : PageOrder::BottomToTop;
        if (layout.pageOrder != reversed) layout.pageOrder = usual;
    }
    if (layout.nupPages == NupPages::Unset) layout.nupPages = NupPages::Two;
}

void AdjustBins(CoreInstance& core, FullDevmode& devmode) {
    const Flags<CoreFlag> flags = core.GetDriverInfo().coreFlags;
    const bool rendering = core.GetMode() == CoreMode::Rendering;
    if (flags.Has(CoreFlag::CompanionHost) || (rendering && flags.Has(CoreFlag::NoBinChecksWhenRendering))) return;
    const auto bins = core.GetBinList();
    if (bins.empty()) return;

    const bool userMediaBins = core.GetHooks().HasUserPaperBins(core);
    devmode.pub.dmDefaultSource =
        static_cast<short>(CheckBinInList(bins, static_cast<BinId>(devmode.pub.dmDefaultSource), userMediaBins));
    PaperSourceBlock& block = devmode.paperSource;
    for (BinId* bin : {&block.firstPageBin, &block.secondPageBin, &block.lastPageBin, &block.interleafBin}) {
        *bin = CheckBinInList(bins, *bin, userMediaBins);
    }
}

std::optional<MatchingIntent> IntentOf(DWORD icmIntent) {
    switch (icmIntent) {
        case DMICM_SATURATE: return MatchingIntent::Saturation;
        case DMICM_CONTRAST: return MatchingIntent::Perceptual;
        case DMICM_COLORIMETRIC: return MatchingIntent::Colorimetric;
        case DMICM_ABS_COLORIMETRIC: return MatchingIntent::AbsoluteColorimetric;
        default: return std::nullopt;
    }
}

void AdjustColour(const DeviceFeatures& features, const DEVMODEW& pub, ColourMatching& colour) {
    const bool windowsKnowsIntents = std::ranges::all_of(
        colour.slots, [](const ProfileSlot& slot) { return slot.icc.intent <= MatchingIntent::AbsoluteColorimetric; });
    const bool usesIcm = (pub.dmFields & (DM_ICMMETHOD | DM_ICMINTENT)) &&
                         IsOneOf(pub.dmICMMethod, {DMICMMETHOD_SYSTEM, DMICMMETHOD_DRIVER});
    // dmICMIntent stands for the images. While they agree, text and graphics keep intents of their own.
    const auto asked = IntentOf(pub.dmICMIntent);
    const bool changed = usesIcm && windowsKnowsIntents && asked && colour.slots[kImageSlot].icc.intent != *asked;

    for (ProfileSlot& slot : colour.slots) {
        MatchingIntent& intent = slot.icc.intent;
        if (changed) intent = *asked;
        if (!IsPresent(features.color) && intent == MatchingIntent::AbsoluteColorimetric) {
            intent = MatchingIntent::Colorimetric;
        }
    }
    colour.levels[0] = colour.levels[1] = kNeutralColourLevel;
}

void AdjustQuality(CoreInstance& core, FullDevmode& devmode) {
    if (devmode.job.graphicsMode == GraphicsMode::Raster && devmode.quality.pixelDepth == PixelDepth::PrinterDefault &&
        !core.GetDriverInfo().coreFlags.Has(CoreFlag::RasterUsesPanelDepth)) {
        devmode.quality.pixelDepth = PixelDepth::Standard;
    }
}

}  // namespace

BinId CheckBinInList(std::span<const BinListRow> bins, BinId bin, bool userMediaBins) {
    if (userMediaBins && IsUserMediaBin(bin)) return bin;
    const bool listed = bin != BinId::None && std::ranges::find(bins, bin, &BinListRow::binId) != bins.end();
    return listed ? bin : BinId::Auto;
}

void MergePrivateBlocks(CoreInstance& core, const DeviceDescription& description, const FullDevmode& source,
                        FullDevmode& destination) {
    const int16_t resolutionY = destination.job.resolutionY;
    for (const Block block : kBlocks) {
        if (!destination.Has(block)) continue;
        if (!source.Has(block)) {
            SetBlockDefaults(core, destination, block);
        } else if (&source != &destination) {
            std::ranges::copy(BlockBytes(source, block), BlockBytes(destination, block).begin());
        }
    }
    destination.job.resolutionY = resolutionY;

    const DeviceFeatures& features = description.features;
    if (destination.Has(Block::Job)) AdjustJob(core, features, destination);
    if (destination.Has(Block::Layout)) AdjustLayout(destination.pub, destination.layout);
    if (destination.job.pageLayout == PageLayout::Poster) {
        destination.overlay.mode = OverlayMode::Off;
        destination.watermark.flags.Clear(WatermarkFlag::On);
    }
    if (destination.Has(Block::PaperSource)) AdjustBins(core, destination);
    if (destination.Has(Block::Colour)) AdjustColour(features, destination.pub, destination.colour);
    if (destination.Has(Block::Quality)) AdjustQuality(core, destination);

    // A landscape form is listed in portrait, so the page turns to make up for it.
    DEVMODEW& pub = destination.pub;
    if (core.GetDriverInfo().coreFlags.Has(CoreFlag::TurnLandscapeForms) && (pub.dmFields & DM_PAPERSIZE) &&
        !IsFromComposer(destination.job)) {
        const PaperListRow* paper = FindPaper(core.GetPaperList(), PaperOf(pub));
        if (paper && paper->flags.Has(PaperRowFlag::Turned)) {
            pub.dmFields |= DM_ORIENTATION;
            TurnOrientation(pub);
        }
    }
}

void DropHostProcessing(CoreInstance& core, FullDevmode& devmode) {
    const CoreDataRecord* printer = core.GetCoreData();
    if (!devmode.Has(Block::Job) || !printer || printer->header.spoolMode != SpoolMode::Disabled) return;

    JobBlock& job = devmode.job;
    job.generalFlags.Clear(kFoliamixerFlags);
    if (job.operation == JobOperation::Foliamixer) job.operation = JobOperation::Print;
    const Flags hostLayouts = {PrintFlag::PcBooklet, PrintFlag::PcCatalog};
    if (job.printFlags.HasAny(hostLayouts)) job.pageLayout = PageLayout::Normal;
    job.printFlags.Clear(hostLayouts);
    job.renderFlags.Clear(RenderFlag::VeluTone);

    if (devmode.Has(Block::Layout)) {
        LayoutBlock& layout = devmode.layout;
        layout.edging = Edging::None;
        layout.datePosition = layout.userNamePosition = layout.pageNumberPosition = TextPosition::UpperLeft;
    }
    PaperSelection& selection = devmode.paperSource.selection;
    if (selection == PaperSelection::AddCover) selection = PaperSelection::AllPages;
}

}  // namespace vms
