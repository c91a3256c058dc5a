/*
 * Draws a page the way the exception row being edited will print. The helpers settle paper, colour
 * and sides by taking the row's value or, where it has none, the job's; the two Describe functions
 * turn the outcome into a description of an ordinary or a special sheet. At each paint
 * S3ExceptionPreview reads the current row from the user data, works out its rectangle and chooses
 * between the two.
 */
#include "preview/printer/exception_preview.h"

#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "preview/drawing/drawing_set.h"
#include "preview/sheet/describe_paper.h"
#include "psmodel/exceptions/exception_editor.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// PaperId::None in the row means that it keeps the job's paper.
PaperId PaperOf(const ExceptionRecord& row, const FullDevmode& settings) {
    return row.outputSize != PaperId::None ? row.outputSize : settings.job.outputSize.code;
}

bool IsInColour(const ExceptionRecord& row, const FullDevmode& settings) {
    const bool sameAsJob = row.colourMode == ExceptionColourMode::SameAsJob;
    // The cast relies on every colour mode of a row other than SameAsJob having the same number as
    // its ColourMode. Keep the two enumerations in step.
    return IsShownInColour(sameAsJob ? settings.job.colourMode : static_cast<ColourMode>(row.colourMode));
}

// A row with its own choice wins over the job. When it follows the job, a booklet counts as
// one-sided here even if its two-sided flag is set.
bool IsTwoSided(const ExceptionRecord& row, const FullDevmode& settings) {
    if (row.printing != ExceptionPrinting::SameAsJob) return row.printing == ExceptionPrinting::TwoSided;
    return settings.job.printFlags.Has(PrintFlag::TwoSided) && settings.job.pageLayout != PageLayout::Booklet;
}

}  // namespace

PaperDescription DescribeExceptionPage(const ExceptionRecord& row, const FullDevmode& settings,
                                       const PixelRect& sheet) {
    PaperDescription page{.sheet = sheet};
    page.colour = IsInColour(row, settings);
    // The row has no say in the binding: its edge comes from the job's layout.
    page.bindingEdge = BindingEdgeOf(settings.layout.bindingLocation, IsSheetUpright(settings));
    page.bindingWidth = kBindingBandWidth;
    // Two-sided printing shows as a strip turned over at the edge opposite the binding.
    if (IsTwoSided(row, settings)) {
        page.turnEdge = OppositeEdge(page.bindingEdge);
        page.turnSize = kTurnedStripDepth;
        page.turnBackPages = true;
    }
    return page;
}

SpecialSheet DescribeSpecialExceptionPage(const ExceptionRecord& row, const FullDevmode& settings, ModelNumber model,
                                          const PixelRect& sheet) {
    // Takes the paper already settled between row and job, so a row without a size can describe a
    // special sheet as well.
    SpecialSheet page{.paper = PaperOf(row, settings), .sheet = sheet};
    page.landscape = settings.pub.dmOrientation == DMORIENT_LANDSCAPE;
    page.colour = IsInColour(row, settings);
    // Only these print on both sides of a sheet of cards.
    if (IsModel(model, "1036-1038") && page.paper == PaperId::QuadrupleJapanesePostcard && IsTwoSided(row, settings)) {
        page.turnEdge = OppositeEdge(BindingEdgeOf(settings.layout.bindingLocation, !page.landscape));
    }
    return page;
}

S3ExceptionPreview::S3ExceptionPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind)
    : PCBasicPreview(window, context, settings, kind) {
    displayMode_ = DisplayMode::PlainSheet;
}

void S3ExceptionPreview::DrawPaperImage(HDC dc) {
    const UserData* user = Context().GetUserData();
    const S3Exception* exception = user ? user->GetException() : nullptr;
    // Without user data or an exception there is no row, and no sheet is drawn.
    if (!exception) return;
    const ExceptionRecord& row = exception->current;
    const std::optional<RECT> paper = GetExceptionPaperRect(row);
    if (!paper) return;

    const PixelRect sheet = PixelRect::FromCorners(*paper);
    // The test uses the settled paper: a row that keeps the job's envelope, say, must take this
    // path too.
    if (IsSpecialPaper(PaperOf(row, Settings()))) {
        DrawSpecialSheet(Context(), dc,
                         DescribeSpecialExceptionPage(row, Settings(), Context().GetModelNumber(), sheet), metrics_);
        return;
    }
    S3PVExceptionPaperDrawingSet set(Window(), metrics_);
    set.description = DescribeExceptionPage(row, Settings(), sheet);
    set.Draw(Context(), dc);
}

// A row without its own paper gets the rectangle of the job's sheet. Otherwise the size comes from
// the printer's paper list, is scaled, turned if need be and centred.
std::optional<RECT> S3ExceptionPreview::GetExceptionPaperRect(const ExceptionRecord& row) const {
    if (row.outputSize == PaperId::None) return GetPaperRect();

    const DeviceDescription* device = Context().GetDeviceDescription();
    const auto papers = Context().Core().GetPaperList();
    const PaperListRow* paper = FindPaper(papers, row.outputSize);
    // The default paper stands in only for the size of the rectangle; the caller still judges by
    // the row's own paper.
    if (!paper && device) paper = FindPaper(papers, device->features.defaultPaper);
    if (!paper) return std::nullopt;

    std::optional<SIZE> size = ScalePaper({paper->width, paper->length}, GetPaperLengthRange(device), metrics_);
    // List sizes are width by length, so landscape swaps the scaled sides: 70 by 100 becomes 100
    // by 70. The default size below is used as it is, without a swap.
    if (size && Settings().pub.dmOrientation == DMORIENT_LANDSCAPE) std::swap(size->cx, size->cy);
    return CentreSheet(size.value_or(kDefaultSheetSize), drawingFlags_, metrics_);
}

}  // namespace vms
