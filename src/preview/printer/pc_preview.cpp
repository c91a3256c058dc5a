/*
 * Draws the sheet preview of a printer's job. At each paint it chooses between a stack of mixed
 * papers, a special paper and the ordinary sheet of CmBasicPreview, whose drawing it adapts
 * through overrides for sheet size, bound books, punch holes and caption. The choices follow the
 * current DEVMODE, the device description and the working core data; the last two may be missing,
 * and each use has a fallback. The subclasses at the end set their display mode once, in the
 * constructor.
 */
#include "preview/printer/pc_preview.h"

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "preview/drawing/drawing_set.h"
#include "preview/printer/mixed_paper.h"
#include "preview/printer/sheet_rules.h"
#include "preview/printer/special_paper.h"
#include "preview/sheet/describe_paper.h"
#include "psmodel/features/model_features.h"
#include "vocabulary/full_devmode.h"

namespace vms {

// Painting also writes to the DEVMODE: when the job is punched, the punch location follows a
// binding on a long or short edge. Other binding values leave it alone. This is done before
// anything is drawn.
void PCBasicPreview::DrawPaperImage(HDC dc) {
    FullDevmode& settings = Settings();
    const BindingLocation binding = settings.layout.bindingLocation;
    if (settings.finisher.flags.Has(FinisherFlag::Punch) && (IsLongEdge(binding) || IsShortEdge(binding))) {
        settings.finisher.punchLocation = binding;
    }

    const bool isBook = IsPerfectBound(settings) || settings.job.pageLayout == PageLayout::Booklet;
    // The order matters. Mixed paper wins even over a bound book, and a book on a special paper
    // goes to the base class to be drawn as a book.
    if (IsMixedPaper(settings)) {
        DrawMixedPaperImage(dc);
    } else if (!isBook && IsSpecialPaper(settings.job.outputSize.code)) {
        DrawSpecialSheet(Context(), dc, DescribeSpecialSheet(settings, PixelRect::FromCorners(GetPaperRect())),
                         metrics_);
    } else {
        CmBasicPreview::DrawPaperImage(dc);
    }
}

void PCBasicPreview::DrawMixedPaperImage(HDC dc) const {
    // Tabs push the stack down by half a row only.
    const int top = drawingFlags_.Has(DrawingFlag::Tabs) ? metrics_.tabRowHeight / 2 : 0;
    PCPvMixedPaperDrawingSet set(Window(), metrics_);
    // The sheets come from bottom to top and must be drawn in that order, so that later ones cover
    // earlier ones.
    for (const PaperDescription& sheet :
         DescribeMixedSheets(Settings(), Context().GetModelNumber(), top, GetPunchKind())) {
        set.description = sheet;
        set.Draw(Context(), dc);
    }
}

// Without core data the size is worked out as for SpoolMode::Auto.
SIZE PCBasicPreview::ComputePaperPixelSize(PaperLengthRange range) const {
    const CoreDataRecord* coreData = GetWorkingCoreData(Context());
    return ComputePrinterSheetSize(Settings(), coreData ? coreData->header.spoolMode : SpoolMode::Auto, range,
                                   metrics_);
}

void PCBasicPreview::FillPaperDescription(PaperDescription& description) const {
    CmBasicPreview::FillPaperDescription(description);
    // Comes after the base class has filled in the description, so that the book's values have the
    // last word.
    if (IsPerfectBound(Settings())) DescribeBoundBook(Settings(), description);
}

TwoSidedDisplay PCBasicPreview::GetTwoSidedDisplay() const {
    const FullDevmode& settings = Settings();
    // Mixed papers are drawn by their own rules, never as a book.
    return IsPerfectBound(settings) && !IsMixedPaper(settings) ? BoundBookDisplay(settings) : TwoSidedDisplay::None;
}

// Missing options count as no puncher fitted, and a missing description as a default language.
HoleCount PCBasicPreview::GetPunchKind() const {
    const DeviceDescription* device = Context().GetDeviceDescription();
    const PsOptionBlock* options = Options();
    return CountPunchHoles(Settings(), options ? options->punchers : Flags<Puncher>(),
                           device ? device->identity.language : Language{});
}

bool PCBasicPreview::IsPrintStyleButtonEnabled() const {
    return CmBasicPreview::IsPrintStyleButtonEnabled() && !IsPerfectBound(Settings()) && CanPrintTwoSided();
}

std::wstring PCBasicPreview::BuildCaptionText() const {
    return BuildPrinterCaption(Context(), Settings(), IsInchDisplay(), ReadPaperSize());
}

bool PCBasicPreview::IsInchDisplay() const {
    return Settings().model.paper.flags.Has(PaperFlag::Inches);
}

bool PCBasicPreview::Has(Feature feature) const {
    return TestModelFeature(Context().GetModelNumber(), feature);
}

// Without a description the answer is no, which also disables the print style button.
bool PCBasicPreview::CanPrintTwoSided() const {
    const DeviceDescription* device = Context().GetDeviceDescription();
    return device && IsPresent(device->features.finishing.duplex);
}

// The pointer leads into the working core data, so fetch it anew for each use instead of keeping
// it.
const PsOptionBlock* PCBasicPreview::Options() const {
    const CoreDataRecord* coreData = GetWorkingCoreData(Context());
    return coreData ? &coreData->options : nullptr;
}

PCLayoutOptionPreview::PCLayoutOptionPreview(HWND window, DriverContext& context, FullDevmode& settings,
                                             DialogKind kind)
    : PCBasicPreview(window, context, settings, kind) {
    displayMode_ = DisplayMode::LayoutSheet;
}

PCStaplePreview::PCStaplePreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind)
    : PCBasicPreview(window, context, settings, kind) {
    displayMode_ = DisplayMode::PlainSheet;
}

// Any orientation value other than landscape counts as upright.
SheetEdge PCStaplePreview::GetBindingEdge() const {
    return SameEdge(
        BindingEdgeOf(Settings().layout.bindingLocation, Settings().pub.dmOrientation != DMORIENT_LANDSCAPE));
}

// Only mixed paper is drawn as PCBasicPreview draws it; any other, an envelope or a special paper too, is a plain
// sheet.
void PCStaplePreview::DrawPaperImage(HDC dc) {
    // The base version tests for mixed paper again and draws the stack. The other branch goes past
    // it, so the punch location in the DEVMODE is not updated there.
    if (IsMixedPaper(Settings())) {
        PCBasicPreview::DrawPaperImage(dc);
    } else {
        CmBasicPreview::DrawPaperImage(dc);  // NOLINT(bugprone-parent-virtual-call): see above
    }
}

}  // namespace vms
