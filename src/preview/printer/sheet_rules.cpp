/*
 * Works out how the printer's own functions alter the picture: the size and lie of the sheet, the
 * punch holes, the open view of a bound book and the caption. The functions keep no state and read
 * the settings afresh on each call. Both the sheet size and the caption depend on whether the host
 * or the device arranges the pages, which is read from the spool mode.
 */
#include "preview/printer/sheet_rules.h"

#include <algorithm>

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "preview/sheet/caption.h"
#include "psmodel/features/model_features.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

bool IsLongPaper(PaperExtent paper) {
    const auto [shorter, longer] = std::minmax(paper.width, paper.length);
    // Exactly twice as long is not yet long: 1000 by 2000 fails and 1000 by 2001 passes. The
    // product is taken in 64 bits so that doubling cannot overflow.
    return longer > std::int64_t{2} * shorter;
}

bool LiesAcross(const FullDevmode& settings, SpoolMode spoolMode) {
    if (settings.job.pageLayout != PageLayout::Nup) {
        // Perfect binding counts only here; with several pages per sheet the page count decides.
        return settings.job.pageLayout == PageLayout::Booklet || IsPerfectBound(settings);
    }
    // The computer puts long pages side by side without turning the sheet; the device always turns it.
    const bool staysUpright = spoolMode != SpoolMode::Disabled && IsLongPaper(settings.job.pageSize.extent);
    return !staysUpright && TurnsSheet(settings.layout.nupPages);
}

bool DeviceMakesBooklet(const DriverContext& context, const FullDevmode& settings) {
    // A model with this feature also needs a usable PDL option. A model without it skips that test
    // and depends on the spool mode alone.
    if (TestModelFeature(context.GetModelNumber(), Feature::BookletProcess) && !IsPdlOptionUsable(context, settings)) {
        return false;
    }
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    return coreData && coreData->header.spoolMode == SpoolMode::Disabled;
}

}  // namespace

SIZE ComputePrinterSheetSize(const FullDevmode& settings, SpoolMode spoolMode, PaperLengthRange range,
                             const PreviewLayoutMetrics& metrics) {
    const std::optional<SIZE> scaled = ScalePaper(settings.job.outputSize.extent, range, metrics);
    if (!scaled) return kDefaultSheetSize;

    SIZE size = *scaled;
    // The sheet is first laid wide, then turned for landscape, and the order matters. A booklet
    // sheet of 70 by 100 becomes 100 by 70, and landscape turns it back to 70 by 100. The
    // comparison keeps a sheet that is already wide from being turned upright.
    if (LiesAcross(settings, spoolMode) && size.cx < size.cy) std::swap(size.cx, size.cy);
    if (settings.pub.dmOrientation == DMORIENT_LANDSCAPE) std::swap(size.cx, size.cy);
    return size;
}

HoleCount CountPunchHoles(const FullDevmode& settings, Flags<Puncher> punchers, Language language) {
    const PunchKind chosen = settings.model.output.punch;
    // Tested first, because any other puncher that is also installed would otherwise decide the
    // count below.
    if (punchers.Has(Puncher::Professional) && chosen == PunchKind::MultiHole) return HoleCount::AsManyAsFit;

    if (punchers.Has(Puncher::TwoHoles)) return HoleCount::TwoHoles;
    if (punchers.Has(Puncher::TwoAndThreeHoles)) {
        // Both conditions are needed for two holes: Letter punched on a short edge gets two, but
        // on a long edge it gets three.
        const bool narrowEdge =
            IsOneOf(settings.job.outputSize.code, {PaperId::Letter, PaperId::Legal, PaperId::Custom}) &&
            IsShortEdge(settings.finisher.punchLocation);
        return narrowEdge ? HoleCount::TwoHoles : HoleCount::ThreeHoles;
    }
    if (punchers.Has(Puncher::FourHolesFrance)) {
        return chosen == PunchKind::TwoHoles ? HoleCount::TwoHoles : HoleCount::FourHoles;
    }
    if (punchers.Has(Puncher::FourHolesSweden)) return HoleCount::FourHoles;
    if (punchers.Has(Puncher::Professional)) return HoleCount::AsManyAsFit;
    return language == Language::EnglishUs ? HoleCount::ThreeHoles : HoleCount::TwoHoles;
}

bool IsPerfectBound(const FullDevmode& settings) {
    return settings.model.output.flags.Has(OutputFlag::PerfectBinding);
}

TwoSidedDisplay BoundBookDisplay(const FullDevmode& settings) {
    using enum TwoSidedDisplay;
    const bool portrait = settings.pub.dmOrientation == DMORIENT_PORTRAIT;
    // The duplex setting alone is not enough; the job must also be marked as two-sided.
    if (settings.pub.dmDuplex != DMDUP_SIMPLEX && settings.job.printFlags.Has(PrintFlag::TwoSided)) {
        return portrait ? SideBySide : Stacked;
    }
    if (settings.layout.bookletBinding == BookletBinding::LeftTop) return portrait ? RightOnly : LowerOnly;
    return portrait ? LeftOnly : UpperOnly;
}

// Call it after the description has been filled, since it overwrites the binding, booklet, grid
// and turned edge found there. Staples, punch holes and poster tiles are left as they are.
void DescribeBoundBook(const FullDevmode& settings, PaperDescription& description) {
    description.twoSidedDisplay = BoundBookDisplay(settings);
    description.bindingEdge = BindingEdge::None;
    description.booklet = BookletKind::None;
    description.pagesPerSheet = PageGrid::Single;
    description.pageOrder = CellOrder::FirstLeft;
    description.turnEdge = SheetEdge::None;
    description.turnSize = 0;
    description.turnBackPages = false;
}

std::wstring BuildPrinterCaption(DriverContext& context, const FullDevmode& settings, bool inches, PaperId doubleSize) {
    const std::optional<PaperCaption> caption = PaperCaption::Create(context, settings, inches);
    if (!caption) return {};
    if (settings.job.pageLayout != PageLayout::Booklet) return caption->ForLayout(doubleSize);

    // The application has already arranged the booklet, so the caption is that of an ordinary
    // sheet with automatic scaling.
    if (settings.model.output.finishing.Has(FinishingFlag::BookletInApplication)) {
        return caption->Sheet(settings.job.printFlags.Has(PrintFlag::OutputSizeDiffers), false);
    }
    if (!DeviceMakesBooklet(context, settings)) return caption->BookletOnOutput();
    // If the printer's list lacks that paper the caption is empty, whereas ForLayout would still
    // name the page as a booklet.
    return caption->BookletOn(doubleSize).value_or(L"");
}

}  // namespace vms
