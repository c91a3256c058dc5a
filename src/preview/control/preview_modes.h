#pragma once

namespace vms {

/// Which picture a preview shows.
enum class DisplayMode : int {
    Sheet = 0,
    SecondSheet = 1,  ///< a sheet under the third tab, which no page has
    Device = 2,
    DeviceOptions = 3,  ///< the device without the setting buttons
    QualitySample = 4,
    PlainSheet = 5,   ///< a sheet without the setting buttons
    LayoutSheet = 6,  ///< the same, in the layout options
};

/// Which hot spots lie over the picture.
enum class ViewMode : int {
    None = 0,
    PageLayout = 1,  ///< the page and its centre fold
    Binding = 3,
    Staples = 4,
    Margins = 5,    ///< the page opens the watermark dialog and its margin the page options
    Finishing = 6,  ///< staples, binding and the page

    // The paper sources of a group of pages.
    OtherPagesSource = 7,
    FirstPageSource = 8,
    SecondPageSource = 9,
    LastPageSource = 10,
    CoverSource = 11,
    InterleafSource = 12,
    TransparencySource = 13,
    TextPagesSource = 14,

    CenterFold = 15,
};

constexpr bool IsPaperSourceView(ViewMode mode) {
    return mode >= ViewMode::OtherPagesSource && mode <= ViewMode::TextPagesSource;
}

}  // namespace vms
