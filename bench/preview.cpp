/*
 * Times a choice in the layout list, a click on the preview and plain repaints of heavy settings,
 * each beside a bitmap copy to the same small window. The item manager changes the settings, and
 * UpdateView of a preview built on the same UserData paints them. CreateItemManager has to run
 * before the manager is dereferenced. The busy settings come last because they stay in place for
 * the dense preview too.
 */
#include <stdexcept>

#include "base/text.h"
#include "bench/bench.h"
#include "bench/sheet_data.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "items/framework/choice_item.h"
#include "items/item_manager.h"
#include "preview/control/basic_preview.h"
#include "preview/drawing/draw_tools.h"
#include "psitems/build_groups.h"
#include "vocabulary/full_devmode.h"

namespace vms::bench {
namespace {

// With 1000 runs the 99th percentile is element 989 of the sorted times, which leaves the ten
// slowest out.
constexpr int kRuns = 1000;
constexpr SIZE kPreviewSize = {181, 261};

class FullPreview : public CmBasicPreview {
public:
    FullPreview(HWND window, UserData& user, DisplayScale scale = {})
        : CmBasicPreview(window, user.Context(), *user.GetDevmode(), DialogKind::Finishing) {
        // Set in the body, after the base constructor has run, so that these values replace its
        // own.
        SetDisplayScale(scale);
        drawingFlags_ = {DrawingFlag::Tabs, DrawingFlag::ButtonRow, DrawingFlag::Caption};
        viewMode_ = ViewMode::Finishing;
    }
};

// The most that a sheet can show.
void MakeBusy(FullDevmode& job) {
    job.job.pageLayout = PageLayout::Nup;
    job.layout.nupPages = NupPages::Sixteen;
    job.layout.edging = Edging::DottedLine;
    job.job.printFlags.Set(PrintFlag::TwoSided);
    job.finisher.flags.Set({FinisherFlag::Staple, FinisherFlag::Punch});
    // The watermark flags are assigned as a whole, so exactly these three are on whatever the
    // settings held before.
    job.watermark.flags = {WatermarkFlag::On, WatermarkFlag::RisingDiagonal, WatermarkFlag::Framed};
    CopyText(job.watermark.text, L"CONFIDENTIAL");
}

void MeasurePreview(UserData& user) {
    const UniqueWindow window(CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, kPreviewSize.cx,
                                            kPreviewSize.cy, nullptr, nullptr, nullptr, nullptr));
    CreateItemManager(user);
    FullPreview preview(window.Get(), user);
    // The bitmap's contents do not matter; creating the buffer and copying it are what a buffered
    // repaint needs at the least.
    const auto copyBitmap = [&] {
        const WindowDc dc(window.Get());
        const OffscreenBitmap buffer(dc.Get(), kPreviewSize);
        BitBlt(dc.Get(), 0, 0, kPreviewSize.cx, kPreviewSize.cy, buffer.Dc(), 0, 0, SRCCOPY);
    };
    const auto report = [&](const char* work, const std::function<void()>& repaint) {
        Report({.work = work,
                .measured = Time(kRuns, repaint).Percentile(99),
                .floorWork = "copy a bitmap to the window",
                .floor = Time(kRuns, copyBitmap).Percentile(99),
                .limit = 16});
    };

    CmSvConflict& manager = *user.GetItemManager();
    // What the page does when its layout list changes: the item takes the choice, the rules follow, the preview paints.
    CmSvMulti& layout = *manager.Find<CmSvMulti>(ItemId::PageLayout);
    const auto choose = [&](size_t index) {
        layout.Select(layout.ChoiceAt(index));
        manager.ApplyChange(layout);
    };
    // Kept because the runs below leave the list wherever they stop; choosing it again gives the
    // click measurement the layout that the sheet began with.
    const size_t first = layout.CurrentIndex();
    report("choose the next layout in its list and repaint, 99th percentile", [&] {
        // Wraps at the end: in a list of five, index 4 is followed by 0.
        choose((layout.CurrentIndex() + 1) % layout.Choices().size());
        preview.UpdateView();
    });
    choose(first);
    int step = 0;
    report("click the preview's layout and repaint, 99th percentile", [&] {
        // The action goes 1, 2, 0, 1 and so on, so successive clicks differ. A refused click
        // throws, as the time would otherwise be that of a repaint without a change.
        if (!manager.HandlePreviewAction(PreviewTarget::PageLayout,
                                         {.action = static_cast<std::uint32_t>(++step % 3)})) {
            throw std::runtime_error("The printer refuses a page layout");
        }
        preview.UpdateView();
    });
    // Writes the settings directly, past the items and their rules, so it follows the measurements
    // that go through the manager.
    MakeBusy(*user.GetDevmode());
    report("repaint the busiest sheet, 99th percentile", [&] { preview.UpdateView(); });

    // A screen of 144 dots per inch has two and a quarter times the pixels to fill.
    constexpr DisplayScale kDense = {150};
    // 150 percent of 181 is 271.5, and the extra pixel leaves room for the preview whichever way
    // that is rounded.
    const int denseWidth = kDense(kPreviewSize.cx) + 1;
    const int denseHeight = kDense(kPreviewSize.cy) + 1;
    const UniqueWindow denseWindow(CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, denseWidth, denseHeight,
                                                 nullptr, nullptr, nullptr, nullptr));
    FullPreview dense(denseWindow.Get(), user, kDense);
    report("repaint it at 144 dpi, 99th percentile", [&] { dense.UpdateView(); });
}

const Benchmark kPreview("preview", [] { WithSheetData(MeasurePreview); });

}  // namespace
}  // namespace vms::bench
