#include "preview/control/click_choices.h"

#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// The choice of SdkId::FinishMethod.
constexpr int kStapleMethod = 3;

constexpr int kColourModes = 3;

LayoutChoice AfterSeveralPages(const FullDevmode& settings) {
    return settings.layout.nupPages == NupPages::Two ? LayoutChoice::FourPages : LayoutChoice::OnePage;
}

bool Applies(ViewMode view, PaperSelection selection, bool hasMarginDialogs, const ItemStates& states) {
    using enum PaperSelection;
    switch (view) {
        case ViewMode::PageLayout: return states.IsEnabled(SdkId::PageLayout);
        case ViewMode::Binding: return states.IsEnabled(SdkId::BindingLocation);
        case ViewMode::Staples: return CanStaple(states);
        case ViewMode::Margins: return hasMarginDialogs;
        case ViewMode::OtherPagesSource: return selection == AllPages || selection == FirstLast;
        case ViewMode::FirstPageSource:
        case ViewMode::LastPageSource: return selection == FirstLast || selection == FirstSecondLast;
        case ViewMode::SecondPageSource: return selection == FirstSecondLast;
        case ViewMode::CoverSource: return selection == AddCover;
        case ViewMode::InterleafSource:
        case ViewMode::TransparencySource: return selection == Transparency;
        default: return true;
    }
}

}  // namespace

LayoutChoice NextPageLayout(const FullDevmode& settings) {
    switch (settings.job.pageLayout) {
        case PageLayout::Normal:
        case PageLayout::Scaling: return LayoutChoice::TwoPages;
        case PageLayout::Nup: return AfterSeveralPages(settings);
        default: return LayoutChoice::OnePage;
    }
}

LayoutChoice HintedPageLayout(const FullDevmode& settings, bool throughBooklet) {
    if (settings.job.pageLayout == PageLayout::Booklet && throughBooklet) return LayoutChoice::TwoPages;
    return NextPageLayout(settings);
}

LayoutChoice ClickedPageLayout(const FullDevmode& settings, bool throughBooklet) {
    if (settings.job.pageLayout != PageLayout::Booklet) return NextPageLayout(settings);
    const DeviceLayout deviceLayout = settings.job.deviceLayout;
    if (deviceLayout == DeviceLayout::None || deviceLayout == DeviceLayout::Fit) return LayoutChoice::TwoPages;
    return throughBooklet ? AfterSeveralPages(settings) : LayoutChoice::OnePage;
}

PrintStyle NextPrintStyle(const FullDevmode& settings, bool throughBooklet, const ItemStates& states) {
    const bool twoSided = settings.job.printFlags.Has(PrintFlag::TwoSided);
    if (throughBooklet && states.IsEnabled(SdkId::Booklet)) {
        if (settings.job.pageLayout == PageLayout::Booklet) return PrintStyle::OneSided;
        if (twoSided) return PrintStyle::Booklet;
    }
    return twoSided ? PrintStyle::OneSided : PrintStyle::TwoSided;
}

ItemValue ColorChoiceOf(ColourMode mode) {
    return (ToRaw(mode) + 1) % kColourModes;
}

std::optional<ColourMode> NextColourMode(ColourMode current, const ItemStates& states) {
    for (int step = 1; step < kColourModes; ++step) {
        const auto next = static_cast<ColourMode>((ToRaw(current) + step) % kColourModes);
        if (states.IsChoiceSelectable(SdkId::ColorMode, ColorChoiceOf(next))) return next;
    }
    return std::nullopt;
}

bool CanStaple(const ItemStates& states) {
    return states.IsChoiceSelectable(SdkId::FinishMethod, kStapleMethod);
}

std::optional<PreviewPageGroup> PageGroupOf(ViewMode view) {
    switch (view) {
        case ViewMode::OtherPagesSource:
        case ViewMode::TextPagesSource: return PreviewPageGroup::Other;
        case ViewMode::FirstPageSource: return PreviewPageGroup::First;
        case ViewMode::SecondPageSource: return PreviewPageGroup::Second;
        case ViewMode::LastPageSource: return PreviewPageGroup::Last;
        case ViewMode::CoverSource: return PreviewPageGroup::Cover;
        case ViewMode::InterleafSource: return PreviewPageGroup::Interleaf;
        case ViewMode::TransparencySource: return PreviewPageGroup::Transparency;
        default: return std::nullopt;
    }
}

std::optional<BinId> PaperSourceOf(ViewMode view, const FullDevmode& settings) {
    const std::optional<PreviewPageGroup> group = PageGroupOf(view);
    if (!group) return std::nullopt;
    switch (*group) {
        case PreviewPageGroup::First:
        case PreviewPageGroup::Cover: return settings.paperSource.firstPageBin;
        case PreviewPageGroup::Second: return settings.paperSource.secondPageBin;
        case PreviewPageGroup::Last: return settings.paperSource.lastPageBin;
        case PreviewPageGroup::Interleaf: return settings.paperSource.interleafBin;
        case PreviewPageGroup::Transparency: return settings.paperSource.transparencyBin;
        default: return static_cast<BinId>(settings.pub.dmDefaultSource);
    }
}

std::optional<ViewMode> FallBackViewMode(ViewMode view, PaperSelection selection, bool hasMarginDialogs,
                                         const ItemStates& states) {
    if (Applies(view, selection, hasMarginDialogs, states)) return std::nullopt;
    return view == ViewMode::Margins && states.IsEnabled(SdkId::PageLayout) ? ViewMode::PageLayout : ViewMode::None;
}

}  // namespace vms
