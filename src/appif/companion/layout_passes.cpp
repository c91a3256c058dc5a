// What follows from the layout that the page composer sets: the scale that fits the document's paper on the output
// paper, and the two passes after every set that bring the work the driver does itself back into agreement.

#include <algorithm>

#include "appif/companion/fmix.h"
#include "core/description/device_description.h"
#include "vocabulary/core_data.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

/// The work that the driver does itself for the composer, which follows from the layout.
constexpr Flags<PrintFlag> kDerivedPrintFlags = {
    PrintFlag::PcStretch,  PrintFlag::PcBooklet,        PrintFlag::PcNup,   PrintFlag::PcCollate, PrintFlag::PcBind,
    PrintFlag::DeviceBind, PrintFlag::PcPaperSelection, PrintFlag::PcStamp, PrintFlag::PcPoster,  PrintFlag::PcCatalog,
};

// SpoolModeForComposer returns a plain number, so the modes are compared in raw form. A mode that
// is neither of these two counts as spooled, but not on the host.
constexpr std::uint32_t kSpooledOnHost = ToRaw(SpoolMode::Host);
constexpr std::uint32_t kNotSpooled = ToRaw(SpoolMode::Disabled);

}  // namespace

// Compares the sides of the output paper, or of the share that one page gets in two-up and
// four-up, with the sides of the page. The smaller percentage wins, so that the page fits both
// ways.
std::uint32_t FMIX::GetScaling() const {
    const JobBlock& job = devmode_->job;
    const LayoutBlock& layout = devmode_->layout;
    const bool nup = job.pageLayout == PageLayout::Nup;
    const bool fourUp = nup && layout.nupPages == NupPages::Four;
    // The same paper needs no areas, except in N-up other than four-up, which runs on to the
    // calculation.
    if (job.outputSize.id == job.pageSize.id) {
        if (!nup) return 100;
        if (fourUp) return 50;
    }
    const PaperArea& output = job.outputSize.area;
    const PaperArea& page = job.pageSize.area;
    const std::int32_t outputWidth = output.right - output.left;
    const std::int32_t outputHeight = output.bottom - output.top;
    const std::int32_t pageWidth = page.right - page.left;
    const std::int32_t pageHeight = page.bottom - page.top;
    // A page without an extent has nothing to fit.
    if (pageWidth == 0 || pageHeight == 0) return 100;
    std::int32_t across = outputWidth * 100;
    std::int32_t down = outputHeight * 100;
    // Two pages share a turned sheet: the page's width goes along half the output height, its
    // height along the full output width. A 210 x 297 page on equal paper gives 297 * 50 / 210 =
    // 70 and 210 * 100 / 297 = 70, so 70 percent.
    if (nup && layout.nupPages == NupPages::Two) {
        across = outputHeight * 50;
        down = outputWidth * 100;
    } else if (fourUp) {
        // Each page gets half of both sides: 420 x 594 paper for a 210 x 297 page gives 420 * 50 /
        // 210 = 100.
        across = outputWidth * 50;
        down = outputHeight * 50;
    }
    return static_cast<std::uint32_t>(std::min(across / pageWidth, down / pageHeight));
}

// The first pass drops the derived flags and builds them anew, so that none lingers from an
// earlier layout. Flags gather in a local copy, while deviceLayout is a reference and changes the
// job at once.
SdkResult FMIX::CollectSettings() {
    if (!context_ || !devmode_) return SdkResult::Done;
    FullDevmode& devmode = *devmode_;
    JobBlock& job = devmode.job;
    const LayoutBlock& layout = devmode.layout;
    const std::uint32_t spool = SpoolModeForComposer();
    const DeviceDescription* description = description_;
    // Without a description the device counts as unable to collate, so a sorted job gets PcCollate
    // below.
    const FeatureSwitch collate = description ? description->features.finishing.collate : FeatureSwitch::Disabled;
    Flags<PrintFlag> flags = job.printFlags;
    InByte<DeviceLayout>& deviceLayout = job.deviceLayout;
    const bool scaledOutput = flags.Has(PrintFlag::OutputSizeDiffers) || job.pageSize.id != job.outputSize.id;

    // What the layout asks of the driver.
    flags.Clear(kDerivedPrintFlags);
    flags.Set(PrintFlag::PcStamp, devmode.watermark.flags.Has(WatermarkFlag::On));
    flags.Set(PrintFlag::PcPaperSelection, devmode.paperSource.selection != PaperSelection::AllPages);
    flags.Set(PrintFlag::PcPoster, job.pageLayout == PageLayout::Poster);
    flags.Set(PrintFlag::PcCatalog, job.pageLayout == PageLayout::Catalog);
    const auto fitOrNone = [&](bool fit) { deviceLayout = fit ? DeviceLayout::Fit : DeviceLayout::None; };
    // Scaling and Poster leave deviceLayout as it was; the other layouts set it to Fit or None.
    switch (job.pageLayout) {
        case PageLayout::Scaling: flags.Set(PrintFlag::PcStretch); break;
        case PageLayout::Booklet:
            flags.Set(PrintFlag::PcBooklet);
            if (spool == kNotSpooled) {
                deviceLayout = DeviceLayout::Fit;
            } else {
                deviceLayout = DeviceLayout::None;
                if (scaledOutput) flags.Set(PrintFlag::PcStretch);
            }
            break;
        case PageLayout::Nup:
            flags.Set(PrintFlag::PcNup);
            fitOrNone(scaledOutput && spool != kSpooledOnHost);
            break;
        case PageLayout::Poster:
            if (scaledOutput) flags.Set(PrintFlag::PcStretch);
            break;
        default: fitOrNone(scaledOutput && spool != kSpooledOnHost); break;
    }
    // On the host the driver does the scaling in every layout, which is why fitOrNone gets false
    // for that mode.
    if (scaledOutput && spool == kSpooledOnHost) flags.Set(PrintFlag::PcStretch);
    if (devmode.finisher.flags.Has(FinisherFlag::Sort) && collate == FeatureSwitch::Disabled) {
        flags.Set(PrintFlag::PcCollate);
    }
    if (job.pageLayout != PageLayout::Booklet && layout.bindingMarginMm != 0) {
        flags.Set(spool == kSpooledOnHost ? PrintFlag::PcBind : PrintFlag::DeviceBind);
    }
    // Must be stored before the second pass, which reads job.printFlags afresh and corrects it.
    job.printFlags = flags;
    CollectPrinterClassSettings();
    return SdkResult::Done;
}

// Overrides some choices of the first pass, so it has to run after it. It relies on
// CollectSettings having tested context_ and devmode_.
void FMIX::CollectPrinterClassSettings() {
    FullDevmode& devmode = *devmode_;
    JobBlock& job = devmode.job;
    const LayoutBlock& layout = devmode.layout;
    const PsModelPart& model = devmode.model;
    const std::uint32_t spool = SpoolModeForComposer();
    const DeviceDescription* description = description_;
    const FeatureSwitch collate = description ? description->features.finishing.collate : FeatureSwitch::Disabled;
    const bool hardDisk = options_ && options_->options.Has(DeviceOption::HardDisk);
    Flags<PrintFlag> flags = job.printFlags;
    InByte<DeviceLayout>& deviceLayout = job.deviceLayout;
    // Zoom can only be left over from before the set in the Scaling and Poster layouts, since the
    // first pass overwrites deviceLayout in the others.
    const bool scaledOutput = flags.Has(PrintFlag::OutputSizeDiffers) || job.pageSize.id != job.outputSize.id ||
                              deviceLayout == DeviceLayout::Zoom;
    const auto fitUnlessSpooled = [&] {
        deviceLayout = scaledOutput && spool != kSpooledOnHost ? DeviceLayout::Fit : DeviceLayout::None;
    };

    // The first pass does not clear PcReverse. It is settled here, ahead of the N-up and poster
    // rules that read it.
    flags.Set(PrintFlag::PcReverse,
              devmode.finisher.flags.Has(FinisherFlag::Reverse) && !job.operation.Has(JobOperation::Interrupt));
    // Stays true for N-up and for layouts of the default branch that the driver does not scale.
    bool nupStep = true;
    switch (job.pageLayout) {
        case PageLayout::Scaling:
            nupStep = false;
            if (spool == kNotSpooled) {
                flags.Clear(PrintFlag::PcStretch);
            } else {
                deviceLayout = DeviceLayout::None;
                flags.Set(PrintFlag::PcStretch);
            }
            break;
        case PageLayout::Booklet: {
            nupStep = false;
            // An unspooled job leaves the booklet to the device. A spooled one does so only if the
            // model has the feature and one of the two output flags asks for it.
            const bool byDevice =
                spool == kNotSpooled ||
                (Has(Feature::BookletProcess) && (model.output.flags.Has(OutputFlag::BookletInDevice) ||
                                                  model.output.finishing.Has(FinishingFlag::BookletInApplication)));
            flags.Set(PrintFlag::PcBooklet, !byDevice);
            // Applies whether or not the job is spooled, so a scaled booklet that the first pass
            // gave Fit changes to None with PcStretch.
            if (scaledOutput) {
                flags.Set(PrintFlag::PcStretch);
                deviceLayout = DeviceLayout::None;
            } else {
                deviceLayout = DeviceLayout::Fit;
            }
            break;
        }
        case PageLayout::Nup: break;
        default:
            // Scaling by the driver excludes fitting by the device, so PcStretch goes together
            // with None. The other branch takes back a PcStretch that the first pass set for an
            // unspooled poster.
            if (scaledOutput && spool != kNotSpooled) {
                flags.Set(PrintFlag::PcStretch);
                deviceLayout = DeviceLayout::None;
                nupStep = false;
            } else {
                flags.Clear(PrintFlag::PcStretch);
            }
            break;
    }
    if (nupStep) {
        // The device does the N-up only for vector jobs with a raw page count code of 0 or 1, and
        // not when spooled on the host. In other spooled modes it also takes a form overlay and no
        // reversed order.
        const bool deviceNup =
            job.graphicsMode == GraphicsMode::Vector && ToRaw(layout.nupPages) < 2 && spool != kSpooledOnHost &&
            (spool == kNotSpooled || (IsOneOf(devmode.overlay.mode, {OverlayMode::CreateForm, OverlayMode::UseForm}) &&
                                      !flags.Has(PrintFlag::PcReverse)));
        if (deviceNup) {
            flags.Clear(PrintFlag::PcNup);
            deviceLayout = layout.nupPages == NupPages::Two ? DeviceLayout::TwoUp : DeviceLayout::FourUp;
        } else {
            flags.Set(PrintFlag::PcNup);
            fitUnlessSpooled();
        }
    }
    if (job.pageLayout == PageLayout::Booklet) {
        // The device can collate by itself, or with its hard disk, so the driver need not.
        // Dividing into sets is tested afterwards because it needs PcCollate even then.
        if (collate == FeatureSwitch::On || (collate == FeatureSwitch::Off && hardDisk)) {
            flags.Clear(PrintFlag::PcCollate);
        }
        if (layout.bookletFlags.Has(BookletFlag::DivideIntoSets)) flags.Set(PrintFlag::PcCollate);
    }
    // With collation Off, a sorted job is collated by the driver only when there is no hard disk.
    // A missing option record counts as no hard disk.
    if (collate == FeatureSwitch::Off && devmode.finisher.flags.Has(FinisherFlag::Sort)) {
        flags.Set(PrintFlag::PcCollate, !hardDisk);
    }
    flags.Set(PrintFlag::PosterReverse, flags.Has(PrintFlag::PcReverse) && job.pageLayout == PageLayout::Poster);
    if (Has(Feature::TransparencyWhenSpooled) && devmode.paperSource.selection == PaperSelection::Transparency) {
        flags.Clear(PrintFlag::PcPaperSelection);
    }
    if (job.pageLayout != PageLayout::Booklet && layout.bindingMarginMm != 0) {
        // The first pass gave DeviceBind to every mode but Host; here only an unspooled job keeps
        // it. When the driver shifts the page it also does the scaling, so deviceLayout goes to
        // None.
        if (spool == kNotSpooled) {
            flags.Clear(PrintFlag::PcBind);
            flags.Set(PrintFlag::DeviceBind);
        } else {
            flags.Clear(PrintFlag::DeviceBind);
            flags.Set(PrintFlag::PcBind);
            if (scaledOutput) flags.Set(PrintFlag::PcStretch);
            deviceLayout = DeviceLayout::None;
        }
    }
    // Cover sheets in a spooled N-up job bring the N-up back to the driver, even if the device was
    // chosen above. This has to follow the N-up step, whose deviceLayout it replaces.
    if (model.source.sheets.HasAny({SheetFlag::FrontCover, SheetFlag::BackCover}) && spool != kNotSpooled &&
        job.pageLayout == PageLayout::Nup) {
        flags.Set(PrintFlag::PcNup);
        deviceLayout =
            flags.Has(PrintFlag::OutputSizeDiffers) && spool != kSpooledOnHost ? DeviceLayout::Fit : DeviceLayout::None;
    }
    // The flags reach the job only here, so a return added further up would lose them but keep the
    // changes to deviceLayout.
    job.printFlags = flags;
}

}  // namespace vms
