/*
 * Builds the caption from paper names in the printer's list and from localized resource strings.
 * PaperCaption::Create looks up all names and sizes once and yields nothing if a name cannot be
 * found, so the other methods only join ready parts. ForLayout chooses among those methods by the
 * job's layout and by who makes the booklet, the host or the device.
 */
#include "preview/sheet/caption.h"

#include "base/lengths.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "core/lists/paper_list.h"
#include "resources/page_setup/ids.h"
#include "resources/preview/ids.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

std::optional<std::wstring> FindPaperName(DriverContext& context, PaperId id) {
    const PaperListRow* paper = FindPaper(context.Core().GetPaperList(), id);
    if (!paper) return std::nullopt;
    return std::wstring(FieldText(paper->displayName));
}

std::optional<std::wstring> PaperNameOrDefault(DriverContext& context, PaperId id) {
    // A paper missing from the list is captioned with the name of the device's default paper.
    // Nothing comes back only if that is missing too or there is no device description.
    if (auto name = FindPaperName(context, id)) return name;
    const DeviceDescription* device = context.GetDeviceDescription();
    return device ? FindPaperName(context, device->features.defaultPaper) : std::nullopt;
}

// Empty for a paper whose name says its size.
std::wstring FormatCustomSize(DriverContext& context, const PaperRecord& paper, bool inches) {
    if (paper.code != PaperId::Custom) return {};
    const auto format = [&](int length, UINT inchFormat, UINT metricFormat) {
        // Lengths are in tenths of a millimetre. Passing ten times the length to a conversion into
        // tenths of an inch yields hundredths: 2540 becomes 1000, which splits into 10 and 0. In
        // metric the same length splits into 254 and 0.
        const int value = inches ? TenthMmToTenthInch(std::int64_t{length} * 10) : length;
        const int unit = inches ? 100 : 10;
        const std::wstring pattern = context.LoadResourceString(inches ? inchFormat : metricFormat);
        return FormatText(pattern.c_str(), value / unit, value % unit);
    };
    const std::wstring size = format(paper.extent.width, IDS_CAPTION_WIDTH_INCHES, IDS_CAPTION_WIDTH_MM) +
                              format(paper.extent.length, IDS_PAPER_LENGTH_INCHES, IDS_PAPER_LENGTH_MM);
    UserData* user = context.GetUserData();
    // Without user data the numbers keep the form that the pattern gave them.
    return user ? user->GetUtility().localeText.LocalizeNumbers(size) : size;
}

}  // namespace

// Sizes outside this table give None, for which BookletOn returns nothing.
PaperId GetDoubleSizePaper(PaperId page) {
    switch (page) {
        case PaperId::Letter: return PaperId::Tabloid;
        case PaperId::Statement: return PaperId::Letter;
        case PaperId::A4: return PaperId::A3;
        case PaperId::A5: return PaperId::A4;
        case PaperId::JisB5: return PaperId::JisB4;
        default: return PaperId::None;
    }
}

std::optional<PaperCaption> PaperCaption::Create(DriverContext& context, const FullDevmode& settings, bool inches) {
    // Names are looked up by `id`, while FormatCustomSize goes by `code` to decide whether a size
    // is added.
    const auto pageName = PaperNameOrDefault(context, settings.job.pageSize.id);
    const auto outputName = PaperNameOrDefault(context, settings.job.outputSize.id);
    if (!pageName || !outputName) return std::nullopt;

    // The caption holds references to the context and the settings, so both must outlive it.
    PaperCaption caption(context, settings);
    caption.page_ = *pageName + FormatCustomSize(context, settings.job.pageSize, inches);
    caption.outputName_ = *outputName;
    caption.outputSize_ = FormatCustomSize(context, settings.job.outputSize, inches);
    return caption;
}

std::wstring PaperCaption::Sheet(bool withOutput, bool withPercentage) const {
    std::wstring text = page_;
    // The output size is empty unless that paper is a custom one, so it can be appended without a
    // test.
    if (withOutput) text += context_.LoadResourceString(IDS_CAPTION_ON_PAPER) + outputName_ + outputSize_;
    text += context_.LoadResourceString(IDS_CAPTION_SCALING);
    if (withPercentage) text += std::to_wstring(settings_.layout.scalePercent);
    return text + context_.LoadResourceString(withPercentage ? IDS_CAPTION_PERCENT : IDS_CAPTION_AUTOMATIC);
}

std::wstring PaperCaption::Booklet() const {
    return page_ + context_.LoadResourceString(IDS_CAPTION_BOOKLET);
}

std::wstring PaperCaption::BookletOnOutput() const {
    // Unlike Sheet, this leaves out the size of a custom output paper.
    return Booklet() + context_.LoadResourceString(IDS_CAPTION_ON_PAPER) + outputName_;
}

std::optional<std::wstring> PaperCaption::BookletOn(PaperId paper) const {
    const auto name = paper == PaperId::None ? std::nullopt : FindPaperName(context_, paper);
    if (!name) return std::nullopt;
    return Booklet() + context_.LoadResourceString(IDS_CAPTION_ON_PAPER) + *name;
}

std::wstring PaperCaption::ForLayout(PaperId doubleSize) const {
    const PageLayout layout = settings_.job.pageLayout;
    if (layout != PageLayout::Booklet) {
        // Layouts beyond Poster in the enumeration never name the output paper, even if the job
        // says that its size differs.
        const bool known = layout <= PageLayout::Poster;
        return Sheet(known && settings_.job.printFlags.Has(PrintFlag::OutputSizeDiffers),
                     layout == PageLayout::Scaling);
    }
    // Without spooling on the host the device makes the booklet, and it does not scale the pages.
    const CoreDataRecord* coreData = context_.GetCoreData();
    // Missing core data is treated as spooling on the host. If the device makes the booklet but
    // its paper is unknown, the caption names the page as a booklet and no paper.
    if (coreData && coreData->header.spoolMode == SpoolMode::Disabled) return BookletOn(doubleSize).value_or(Booklet());
    return BookletOnOutput();
}

}  // namespace vms
