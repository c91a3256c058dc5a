// The page of the working DEVMODE in the device's pixels, as a later layer asks for it by slot rather than by id.
#include <algorithm>

#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "core/description/device_description.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/sdk_records.h"

namespace vms {
namespace {

/// The page before a landscape page is turned, with the margin that a turn makes the left offset.
struct UprightPage {
    std::int64_t width = 0;
    std::int64_t length = 0;
    std::int64_t printableWidthMm = 0;
    std::int64_t printableLengthMm = 0;
    std::int64_t printableWidth = 0;
    std::int64_t printableLength = 0;
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t bottomMargin = 0;
};

std::uint16_t HighestResolution(const DeviceDescription& description) {
    std::uint16_t highest = 0;
    for (const ResolutionEntry& resolution : description.features.resolutions) {
        highest = std::max(highest, resolution.dpi);
    }
    return highest;
}

/// A listed paper: the description gives it in pixels at the device's highest resolution.
UprightPage ListedPage(const PaperEntry& paper, std::int64_t dpi, std::int64_t highest) {
    // The scale is a factor in thousandths, rounded down before it is applied.
    const std::int64_t factor = dpi * 1000 / highest;
    const auto scale = [&](std::uint32_t dots) { return std::int64_t{dots} * factor / 1000; };
    UprightPage page;
    page.printableWidth = scale(paper.printableDots.width);
    page.printableLength = scale(paper.printableDots.length);
    page.left = scale(paper.marginDots.left);
    page.top = scale(paper.marginDots.top);
    page.bottomMargin = scale(paper.marginDots.bottom);
    page.width = page.printableWidth + page.left + scale(paper.marginDots.right);
    page.length = page.printableLength + page.top + page.bottomMargin;
    page.printableWidthMm = paper.printableSize.width / 10;
    page.printableLengthMm = paper.printableSize.length / 10;
    return page;
}

/// A user-defined paper, whose size and printable area the DEVMODE holds in tenths of a millimetre.
UprightPage UserDefinedPage(const PaperRecord& paper, std::int64_t dpi) {
    const auto pixels = [&](std::int32_t tenthsMm) { return std::int64_t{tenthsMm} * 100 * dpi / 25400; };
    // Pixels back to millimetres, rounded to the nearest.
    const auto millimetres = [&](std::int64_t count) { return (count * 40640 / (dpi * 100) / 8 + 1) / 2; };
    UprightPage page;
    page.width = pixels(paper.extent.width);
    page.length = pixels(paper.extent.length);
    page.left = pixels(paper.area.left);
    page.top = pixels(paper.area.top);
    page.printableWidth = pixels(paper.area.right) - page.left;
    page.printableLength = pixels(paper.area.bottom) - page.top;
    page.bottomMargin = page.length - pixels(paper.area.bottom);
    page.printableWidthMm = millimetres(page.printableWidth);
    page.printableLengthMm = millimetres(page.printableLength);
    return page;
}

std::uint32_t Field(std::int64_t value) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, UINT32_MAX));
}

}  // namespace

SdkResult AnswerPageGeometry(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, sizeof(SdkPageGeometry));
    if (operation != SdkOpCode::Get) return SdkResult::NotSupported;
    const FullDevmode* settings = sdk.Settings();
    const DeviceDescription* description = sdk.Description();
    if (!buffer || !settings || !description) return SdkResult::Failed;
    const std::int64_t dpi = settings->pub.dmPrintQuality;
    const std::uint16_t highest = HighestResolution(*description);
    // A negative quality names a draft mode, not a resolution.
    if (dpi <= 0 || highest == 0) return SdkResult::Failed;

    const PaperRecord& paper = settings->job.pageSize;
    const PaperEntry* listed = paper.code != PaperId::Custom ? description->FindPaper(paper.id) : nullptr;
    UprightPage page = listed ? ListedPage(*listed, dpi, highest) : UserDefinedPage(paper, dpi);

    if ((settings->pub.dmFields & DM_ORIENTATION) && settings->pub.dmOrientation == DMORIENT_LANDSCAPE) {
        std::swap(page.width, page.length);
        std::swap(page.printableWidth, page.printableLength);
        std::swap(page.printableWidthMm, page.printableLengthMm);
        const std::int64_t upright = page.left;
        page.left = page.bottomMargin;
        page.top = upright;
    }
    buffer.Write<SdkPageGeometry>({
        .paperWidth = Field(page.width),
        .paperLength = Field(page.length),
        .printableWidthMm = Field(page.printableWidthMm),
        .printableLengthMm = Field(page.printableLengthMm),
        .printableWidth = Field(page.printableWidth),
        .printableLength = Field(page.printableLength),
        .left = Field(page.left),
        .top = Field(page.top),
    });
    return SdkResult::Done;
}

}  // namespace vms
