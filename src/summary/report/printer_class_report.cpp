/*
 * Builds the report in the printer class's form, either one numbered part or the whole copied
 * text. Part numbers go through SectionOf, which asks two model features which section a number
 * means, and AppendSection then writes that section's lines. The separator and header come from
 * the driver's own BuildReportPart, while the other parts are written by a SummaryWriter set to
 * the PrinterClass layer. The copied report walks the same numbers, so its sections agree with the
 * single parts.
 */
#include "summary/report/printer_class_report.h"

#include "context/driver_context.h"
#include "context/user_data.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "resources/common/ids.h"
#include "resources/summary/ids.h"
#include "summary/lines/section_lines.h"
#include "summary/report/shared_lines.h"
#include "summary/report/system_info.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// In characters, without the line break that the copied report adds after the cut.
constexpr size_t kMaxTitleLength = 31;

UINT TitleOf(PrinterClassSection section) {
    switch (section) {
        case PrinterClassSection::PageSetup: return IDS_PAGE_SETUP;
        case PrinterClassSection::Finishing: return IDS_FINISHING;
        case PrinterClassSection::PaperSource: return IDS_PAPER_SOURCE;
        case PrinterClassSection::Quality: return IDS_QUALITY;
        case PrinterClassSection::Device: return IDS_DEVICE_SETTINGS;
    }
    return 0;
}

// A section that writes nothing here still gets its title and separator in the copied report.
void AppendSection(SummaryWriter& writer, PrinterClassSection section) {
    switch (section) {
        // The class's page setup and finishing have no lines of their own.
        case PrinterClassSection::PageSetup:
        case PrinterClassSection::Finishing: return;
        case PrinterClassSection::PaperSource: AppendPaperSourceSection(writer); return;
        case PrinterClassSection::Quality: AppendPrinterClassQuality(writer); return;
        case PrinterClassSection::Device: AppendDeviceLines(writer); return;
    }
}

std::optional<PrinterClassSection> SectionOf(const DriverContext& context, int part) {
    const ModelNumber model = context.GetModelNumber();
    return PrinterClassSectionOf(part, TestModelFeature(model, Feature::SimplePaperSource),
                                 TestModelFeature(model, Feature::SimpleWithDevicePreview));
}

}  // namespace

// With simplePaperSource the paper source has no part and later sections move up: 2 is Quality and
// 3 is Device, the latter only with devicePreview. Without it, 2, 3 and 4 are PaperSource, Quality
// and Device, and devicePreview has no effect.
std::optional<PrinterClassSection> PrinterClassSectionOf(int part, bool simplePaperSource, bool devicePreview) {
    using enum PrinterClassSection;
    switch (part) {
        case 0: return PageSetup;
        case 1: return Finishing;
        case 2: return simplePaperSource ? Quality : PaperSource;
        case 3:
            if (!simplePaperSource) return Quality;
            // Device is wrapped because a bare enumerator and nullopt have no common type for the
            // conditional.
            return devicePreview ? std::optional(Device) : std::nullopt;
        case 4: return simplePaperSource ? std::nullopt : std::optional(Device);
        default: return std::nullopt;
    }
}

std::wstring BuildPrinterClassReportPart(DriverContext& context, const FullDevmode& settings, int part,
                                         ReportReader reader) {
    // These two must be caught before SectionOf, which knows no negative part and would leave them
    // without text.
    if (part == static_cast<int>(ReportPart::Separator) || part == static_cast<int>(ReportPart::Header)) {
        return BuildReportPart(context, settings, static_cast<ReportPart>(part), reader);
    }
    ReportText text;
    SummaryWriter writer(context, settings, text, reader, SummaryLayer::PrinterClass);
    if (part == static_cast<int>(ReportPart::SystemInformation)) {
        AppendPrinterClassSystemInformation(writer);
    } else if (const std::optional<PrinterClassSection> section = SectionOf(context, part)) {
        AppendSection(writer, *section);
    }
    return text.Take();
}

// Outside the International variant the colour adjustments and adjusted objects are both written.
// In it, only a job with manual colour gets the adjustments, and never the adjusted objects. The
// order of the calls is the order of the lines.
void AppendPrinterClassQuality(SummaryWriter& writer) {
    if (!writer.Description()) return;
    const bool international = MatchesVariantStringHook(writer.Context().Core(), Variant::International);
    const bool manualColour = writer.Settings().job.renderFlags.Has(RenderFlag::ManualColour);
    AppendPrinterClassQualityLines(writer);
    if (!international) {
        AppendColorAdjustments(writer);
        AppendAdjustedObjects(writer);
    } else if (manualColour) {
        AppendColorAdjustments(writer);
    }
    // Colour matching follows the same condition as the adjustments, but a universal driver leaves
    // it out in either variant.
    if (!writer.Has(Feature::UniversalDriver) && (!international || manualColour)) {
        AppendPrinterClassColorMatching(writer);
    }
    AppendPrinterClassQualityDetails(writer);
}

std::wstring BuildPrinterClassAddinSection(DriverContext& context, const FullDevmode& settings,
                                           const std::vector<AddinInfoRecord>& addins, ReportReader reader) {
    if (addins.empty()) return {};
    ReportText text;
    SummaryWriter writer(context, settings, text, reader, SummaryLayer::PrinterClass);
    // A failed write ends the section early, here and below, and what was written so far is still
    // returned.
    if (!writer.Heading(IDS_SUMMARY_ADDIN)) return text.Take();
    for (size_t i = 0; i < addins.size(); ++i) {
        // The first add-in skips the rule. From the second on, a dash line and an empty value come
        // first, and the chain stops at the first write that fails.
        const bool ok = (i == 0 || (writer.DashLine() && writer.ValueText({}))) && AppendAddinFacts(writer, addins[i]);
        if (!ok) break;
        // Every file is a continuation line; the first follows the caption's tab.
        for (const std::wstring_view line : AddinFileLines(addins[i].files)) {
            if (!writer.Continuation(line)) return text.Take();
        }
    }
    return text.Take();
}

std::wstring BuildPrinterClassCopiedReport(DriverContext& context, const FullDevmode& settings) {
    const auto part = [&](int which) {
        return BuildPrinterClassReportPart(context, settings, which, ReportReader::Clipboard);
    };
    const std::wstring separator = part(static_cast<int>(ReportPart::Separator));
    std::wstring report = part(static_cast<int>(ReportPart::Header)) + separator;
    // Numbers that show nothing are skipped with their title and separator. A model with
    // simplePaperSource but no devicePreview gets Page setup, Finishing and Quality only.
    for (int number = 0; number <= 4; ++number) {
        const std::optional<PrinterClassSection> section = SectionOf(context, number);
        if (!section) continue;
        report += context.LoadResourceString(TitleOf(*section)).substr(0, kMaxTitleLength) + L"\r\n";
        report += part(number) + separator;
    }
    if (UserData* user = context.GetUserData()) {
        const std::wstring addins = BuildPrinterClassAddinSection(
            context, settings, user->GetUtility().addinInfo.GetInfoRecords(), ReportReader::Clipboard);
        // The separator depends on the text, so a report without add-ins does not show two
        // separators in a row.
        if (!addins.empty()) report += addins + separator;
    }
    report += part(static_cast<int>(ReportPart::SystemInformation));
    return report;
}

}  // namespace vms
