// The page and output sizes, the page layout and the scale.

#include <algorithm>

#include "core/instance/core_instance.h"
#include "psmodel/media/media_table.h"
#include "psmodel/validation/validation_context.h"

namespace vms {
namespace {

constexpr int kMinScale = 25;
constexpr int kMaxScale = 400;
// Also the upper limit for fitting to the page in LimitScale, whatever the language.
constexpr int kMaxScaleOfOtherLanguages = 200;
// Stands in for a scale that is out of range.
constexpr std::int16_t kActualSize = 100;

struct LayoutContext {
    // Must stay the first member: the initializers below read it, and members are initialized in
    // the order of declaration.
    ValidationContext& v;

    JobBlock& job = v.job;
    Flags<PrintFlag>& printFlags = job.printFlags;
    // Refers to the source settings, so LimitStartingPoint changes those directly.
    OutputPart& askedOutput = v.source.model.output;
    // A copy, not a reference. Later rules still need the layout that was asked for after
    // FitLayoutToSpoolMode has replaced it.
    const PageLayout askedLayout = job.pageLayout;

    bool IsNupOfDevice() const {
        return job.pageLayout == PageLayout::Nup && IsOneOf(v.layout.nupPages, {NupPages::Two, NupPages::Four});
    }
};

bool DeviceCanLayOut(LayoutContext& c) {
    const ValidationContext& v = c.v;
    switch (c.job.pageLayout) {
        case PageLayout::Normal:
        case PageLayout::Scaling: return true;
        case PageLayout::Booklet: return v.device.finishing.booklet == FeatureSwitch::On;
        case PageLayout::Nup:
            // PostScript 3 can lay out any number of pages, the other languages only two or four,
            // and then only if the graphics mode is not fixed or can be set separately.
            return v.language == PdlFamily::PostScript3 ||
                   (c.IsNupOfDevice() && (!v.Has(Feature::FixedGraphicsMode) || v.Has(Feature::SeparateGraphicsMode)));
        default: return false;
    }
}

void FitLayoutToSpoolMode(LayoutContext& c) {
    ValidationContext& v = c.v;
    const bool nup = c.job.pageLayout == PageLayout::Nup;
    // With spooling on the host, up to sixteen pages per sheet are laid out by the driver.
    if (v.coreData.header.spoolMode == SpoolMode::Host && nup && v.layout.nupPages <= NupPages::Sixteen) {
        c.printFlags.Set(PrintFlag::PcNup);
    }
    if (!v.SpoolsInPrinter()) return;
    // A layout that the printer cannot make falls back to single pages. A poster, for instance,
    // ends here because DeviceCanLayOut refuses it.
    if (!DeviceCanLayOut(c)) {
        c.job.pageLayout = PageLayout::Normal;
    } else if (nup && v.language != PdlFamily::PostScript3 && v.IsRasterMode()) {
        // Several pages per sheet made by the device need vector mode, so raster mode gives way to
        // the layout.
        c.job.graphicsMode = GraphicsMode::Vector;
    }
    v.target.watermark.flags.Clear(WatermarkFlag::On);
}

// A2 and larger print on A3, and JIS B3 and larger on JIS B4, but only if the user has not chosen
// an output size. The page size itself is kept.
void ReduceDrawingsToLargestSheet(LayoutContext& c) {
    using enum PaperId;
    const PaperId page = c.job.pageSize.id;
    const bool seriesA = IsOneOf(page, {A2, A1, A0});
    if (c.printFlags.Has(PrintFlag::OutputSizeDiffers) || !(seriesA || IsOneOf(page, {JisB3, JisB2, JisB1}))) return;
    PaperRecord& output = c.job.outputSize;
    output.code = output.id = seriesA ? A3 : JisB4;
    c.v.core.SetPaper(output, output.id);
}

void DecideWhoScalesAndBinds(LayoutContext& c) {
    const bool inPrinter = c.v.SpoolsInPrinter();
    const bool scaled = c.printFlags.Has(PrintFlag::OutputSizeDiffers) || c.job.deviceLayout == DeviceLayout::Zoom ||
                        (c.v.language == PdlFamily::TorvLx && c.job.pageSize.id != c.job.outputSize.id);
    // When the printer scales, the driver must not do it too. In the other direction, a driver
    // that stretches takes the device layout away further down.
    if (scaled && inPrinter) c.printFlags.Clear(PrintFlag::PcStretch);
    if (scaled && !inPrinter && c.job.generalFlags.HasAny(kFoliamixerFlags)) c.printFlags.Set(PrintFlag::PcStretch);
    c.printFlags.Set(PrintFlag::NupPattern1);
    if (!inPrinter && c.printFlags.Has(PrintFlag::PcStretch)) c.job.deviceLayout = DeviceLayout::None;

    // Tests the layout asked for, so a booklet that was turned into single pages still gets no
    // binding margin here.
    if (c.askedLayout == PageLayout::Booklet || c.v.layout.bindingMarginMm == 0) return;
    if (inPrinter) {
        // The printer shifts the pages for binding, so the flag for the driver is exchanged for
        // that of the device.
        c.printFlags = c.printFlags.Without(PrintFlag::PcBind) | PrintFlag::DeviceBind;
    } else {
        // Outside the printer a margin combined with scaling means that the driver does both.
        if (scaled) c.printFlags.Set(PrintFlag::PcStretch);
        c.job.deviceLayout = DeviceLayout::None;
    }
}

bool HasOnlyTabMedia(ValidationContext& v) {
    // Works on a copy, so the available media stay as they are. Any type left after removing the
    // two tab types means that there is other paper.
    MediaSet others = v.options.availableMedia;
    for (const MediaType tab : {MediaType::Tab1, MediaType::Tab2}) {
        if (const auto index = FindMediaIndex(tab)) others.SetMediaBit(*index, false);
    }
    if (others.FindFirstMediaBit()) return false;
    if (v.Has(Feature::MediaInOptionBlock)) return true;
    if (v.Has(DeviceOption::SkipBrandMediaCheck)) return v.brandMedia.All().empty();
    // An empty list also gives true, as nothing in it contradicts.
    return std::ranges::all_of(v.brandMedia.All(),
                               [](const MediaRecord& media) { return media.form == MediaForm::Tab; });
}

void NoImpositionOnTabs(LayoutContext& c) {
    // Relies on the enum order: booklet and every layout sorted after it count as imposition. It
    // matters only when paper is selected by type.
    if (c.askedLayout >= PageLayout::Booklet && c.v.source.model.source.flags.Has(SourceFlag::SelectByType) &&
        HasOnlyTabMedia(c.v)) {
        c.job.pageLayout = PageLayout::Normal;
    }
}

// The flag and the margins are judged separately. This has to run before RefreshRenderedPapers,
// which works out the printable area from both.
void LimitStartingPoint(LayoutContext& c) {
    const ValidationContext& v = c.v;
    const bool deviceNupNeedsMargins =
        !IsOneOf(v.language, {PdlFamily::Torv4, PdlFamily::PostScript3}) && v.SpoolsInPrinter() && c.IsNupOfDevice();
    OutputPart& output = c.askedOutput;
    if (v.Has(Feature::NoStartingPoint) || deviceNupNeedsMargins ||
        (v.IsRasterMode() && !v.Has(Feature::FullAreaInRasterMode))) {
        output.flags.Clear(OutputFlag::StartingPoint);
    }
    if (!v.Has(Feature::StartingPointMargins)) {
        output.marginTop = output.marginLeft = output.marginRight = output.marginBottom = 0;
    }
}

void DescribeForRenderer(LayoutContext& c, const PaperRecord& paper, RenderedPaper& rendered) {
    rendered.code = paper.code;
    rendered.id = paper.id;
    rendered.extent = paper.extent;
    rendered.area = paper.area;

    const OutputPart& output = c.askedOutput;
    // Without a starting point, or for a paper that the description does not know, the paper's own
    // printable area copied above stays and no margins are written.
    if (!output.flags.Has(OutputFlag::StartingPoint) || !c.v.description.FindPaper(paper.code)) return;
    const auto less = [](std::int64_t extent, int margin) { return static_cast<std::int32_t>(extent - margin); };
    // The renderer counts in whole dots of 300 dpi.
    const auto dots = [&](int tenthsMm) { return tenthsMm * 300 / 254 * (c.v.pub.dmPrintQuality / 300); };
    const PaperMargins margins = {output.marginLeft, output.marginTop, output.marginRight, output.marginBottom};
    rendered.margins = margins;
    // Right and bottom are positions measured from the left and top edge, so the margins are
    // subtracted from the sheet's extent.
    rendered.area = {margins.left, margins.top, less(paper.extent.width, margins.right),
                     less(paper.extent.length, margins.bottom)};
    // Rounded down at 300 dpi first and multiplied afterwards. At 600 dpi, 42 tenths of a
    // millimetre give 49 and then 98 dots, where a direct calculation would give 99.
    rendered.marginDots = {dots(margins.left), dots(margins.top), dots(margins.right), dots(margins.bottom)};
}

// Repeats the description for both papers because earlier rules may have changed the output size
// or the margins.
void RefreshRenderedPapers(LayoutContext& c) {
    DescribeForRenderer(c, c.job.pageSize, c.v.part.paper.page);
    DescribeForRenderer(c, c.job.outputSize, c.v.part.paper.output);
}

void LimitScale(LayoutContext& c) {
    std::int16_t& scale = c.v.layout.scalePercent;
    if (c.job.deviceLayout == DeviceLayout::Fit) scale = FitScale(c.job, kMaxScaleOfOtherLanguages);
    // Without a differing output size, or for a poster, the scale is not checked against the
    // limits.
    if (!c.printFlags.Has(PrintFlag::OutputSizeDiffers) || c.job.pageLayout == PageLayout::Poster) return;
    const int most =
        IsPcl(c.v.language) || c.v.language == PdlFamily::PostScript3 ? kMaxScale : kMaxScaleOfOtherLanguages;
    // An impossible scale is not pulled to the nearest limit: 450 becomes 100, not 400.
    if (scale < kMinScale || scale > most) scale = kActualSize;
}

// Spool mode comes first because it may change the layout. The papers are described only after the
// output size and margins are settled.
constexpr Rule<LayoutContext> kRules[] = {
    FitLayoutToSpoolMode, ReduceDrawingsToLargestSheet, DecideWhoScalesAndBinds,
    NoImpositionOnTabs,   LimitStartingPoint,           RefreshRenderedPapers,
    LimitScale,
};

}  // namespace

// Compares the printable areas, not the sheets. The smaller percentage is taken so that the page
// fits both ways: 50 across and 40 down give 40. A result below 25 or above the given maximum
// gives 100.
std::int16_t FitScale(const JobBlock& job, int most) {
    const auto percent = [&](std::int32_t PaperArea::* from, std::int32_t PaperArea::* to) -> std::int64_t {
        // Calculated in 64 bits so that neither the difference nor the multiplication by 100
        // overflows.
        const std::int64_t page = std::int64_t{job.pageSize.area.*to} - job.pageSize.area.*from;
        const std::int64_t output = std::int64_t{job.outputSize.area.*to} - job.outputSize.area.*from;
        // An empty page area gives 0, which is below the minimum and so ends as actual size
        // instead of dividing by zero.
        return page == 0 ? 0 : output * 100 / page;
    };
    const std::int64_t scale =
        std::min(percent(&PaperArea::left, &PaperArea::right), percent(&PaperArea::top, &PaperArea::bottom));
    return scale >= kMinScale && scale <= most ? static_cast<std::int16_t>(scale) : kActualSize;
}

void ValidatePaperLayout(ValidationContext& v) {
    // Starts from the source's paper settings; the rules then overwrite the two rendered papers in
    // this copy.
    v.part.paper = v.source.model.paper;
    LayoutContext context{v};
    ApplyRules(context, kRules);
}

}  // namespace vms
