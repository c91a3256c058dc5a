/*
 * Builds the driver's own report part by part and joins the parts into the text for copying.
 * BuildReportPart gives each part a fresh ReportText and SummaryWriter, so no text carries over
 * from one part to the next, and the Append functions write their lines through that writer.
 * BuildCopiedReport asks CopiedSections which parts the model has and sets titles and separators
 * around them. The paper source section, add-in facts and file splitting also serve the
 * printer-class report. PutTextOnClipboard is independent of the rest and takes any finished text.
 */
#include "summary/report/report_parts.h"

#include <algorithm>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "platform/handles.h"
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

// A title of the copied report is cut as the title buffer of the copy cut it.
constexpr size_t kMaxTitleLength = 31;

void BuildPageSetup(SummaryWriter& writer) {
    // The list order is the line order. The type is deduced from the braces, so every function
    // listed must have the same signature.
    for (auto append :
         {AppendPageSize, AppendPageSizeDimensions, AppendOutputSize, AppendOutputSizeDimensions, AppendCopies,
          AppendOrientation, AppendPageLayout, AppendPageOrder, AppendScaling, AppendWatermark}) {
        append(writer);
    }
    writer.DashLine();
    AppendEdging(writer);
    AppendStampPositionLines(writer);
    AppendTextFont(writer);
    writer.DashLine();
    AppendOverlayLines(writer);
}

// The print style comes first and the finishing details last in both branches; only the lines
// between them depend on the binding.
void BuildFinishing(SummaryWriter& writer) {
    AppendPrintStyleLine(writer);
    // A perfect-bound job has lines of its own in place of all the others.
    if (writer.Model().output.flags.Has(OutputFlag::PerfectBinding)) {
        AppendBindingLines(writer);
    } else {
        AppendMixedPaperLines(writer);
        writer.DashLine();
        AppendFoldAndTrimLines(writer);
        AppendGutter(writer);
        AppendStapleAndBookletLines(writer);
    }
    AppendFinishingDetails(writer);
}

// Without a device description the part has no lines, though the copied report still prints its
// title.
void BuildQuality(SummaryWriter& writer) {
    if (writer.Description()) AppendQualityLines(writer);
}

void BuildColor(SummaryWriter& writer) {
    AppendColorMode(writer);
    AppendColorLines(writer);
}

// Missing user data drops only the add-ins; the device lines follow in either case.
void BuildAddinsAndDevice(SummaryWriter& writer) {
    if (UserData* user = writer.Context().GetUserData()) {
        AppendAddinList(writer, user->GetUtility().addinInfo.GetInfoRecords());
    }
    AppendDeviceLines(writer);
}

UINT TitleOf(ReportPart part) {
    switch (part) {
        case ReportPart::PageSetup: return IDS_PAGE_SETUP;
        case ReportPart::Finishing: return IDS_FINISHING;
        case ReportPart::PaperSource: return IDS_PAPER_SOURCE;
        case ReportPart::Quality: return IDS_QUALITY;
        case ReportPart::Color: return IDS_COLOR;
        case ReportPart::Exceptions: return IDS_EXCEPTION_SETTINGS;
        case ReportPart::AddinsAndDevice: return IDS_DEVICE_SETTINGS;
        // The separator, header and system information have no title, and CopiedSections never
        // returns them.
        default: return 0;
    }
}

}  // namespace

std::wstring BuildReportPart(DriverContext& context, const FullDevmode& settings, ReportPart part,
                             ReportReader reader) {
    // Exception pages list every range, so their text has no limit; every other part is held to
    // the fixed capacity.
    ReportText text(part == ReportPart::Exceptions ? kUnboundedReport : kReportPartCapacity);
    SummaryWriter writer(context, settings, text, reader);
    switch (part) {
        case ReportPart::Separator: text.Append(kReportSeparatorLine); break;
        case ReportPart::SystemInformation: AppendSystemInformation(writer); break;
        case ReportPart::Header: AppendHeaderLines(writer); break;
        case ReportPart::PageSetup: BuildPageSetup(writer); break;
        case ReportPart::Finishing: BuildFinishing(writer); break;
        case ReportPart::PaperSource: AppendPaperSourceSection(writer); break;
        case ReportPart::Quality: BuildQuality(writer); break;
        case ReportPart::Color: BuildColor(writer); break;
        case ReportPart::Exceptions: AppendExceptionPages(writer); break;
        case ReportPart::AddinsAndDevice: BuildAddinsAndDevice(writer); break;
    }
    return text.Take();
}

// The order here is the order in the copied report. Exception pages need both a device description
// and a model that supports them. A model with neither these nor a colour page gets five sections.
std::vector<ReportPart> CopiedSections(const DriverContext& context) {
    std::vector<ReportPart> sections = {ReportPart::PageSetup, ReportPart::Finishing, ReportPart::PaperSource,
                                        ReportPart::Quality};
    const ModelNumber model = context.GetModelNumber();
    if (TestModelFeature(model, Feature::ColorPage)) sections.push_back(ReportPart::Color);
    if (context.GetDeviceDescription() && HasExceptionPages(model)) sections.push_back(ReportPart::Exceptions);
    sections.push_back(ReportPart::AddinsAndDevice);
    return sections;
}

// The header and each section are followed by a separator; the system information ends the text
// without one.
std::wstring BuildCopiedReport(DriverContext& context, const FullDevmode& settings) {
    const auto part = [&](ReportPart which) {
        return BuildReportPart(context, settings, which, ReportReader::Clipboard);
    };
    const std::wstring separator = part(ReportPart::Separator);
    std::wstring report = part(ReportPart::Header) + separator;
    for (ReportPart section : CopiedSections(context)) {
        // The line break is added after the cut, so even a shortened title keeps it: one of 40
        // characters loses its last 9.
        report += context.LoadResourceString(TitleOf(section)).substr(0, kMaxTitleLength);
        report += L"\r\n";
        report += part(section);
        report += separator;
    }
    report += part(ReportPart::SystemInformation);
    return report;
}

// The two forms exclude each other: a model that selects by paper type shows no line from
// AppendPaperSources.
void AppendPaperSourceSection(SummaryWriter& writer) {
    if (writer.Has(Feature::SelectByPaperType)) {
        AppendMediaSelectionLines(writer);
    } else {
        AppendPaperSources(writer);
        AppendBinSelectionLines(writer);
    }
}

void AppendHeaderLines(SummaryWriter& writer) {
    // The && serves as control flow: the printer name is written only if the model line succeeded,
    // and the result is dropped.
    writer.LineText(IDS_SUMMARY_MODEL, FieldText(writer.Settings().header.modelName)) &&
        writer.LineText(IDS_SUMMARY_PRINTER_NAME, writer.Context().GetPrinterName());
}

// Ends on the caption for the files without a value, so the caller must go on with the file names.
// False means a write failed and the later lines were not tried.
bool AppendAddinFacts(SummaryWriter& writer, const AddinInfoRecord& addin) {
    return writer.LineText(IDS_SUMMARY_ADDIN_NAME, addin.productName) &&
           writer.LineText(IDS_SUMMARY_ADDIN_VERSION, addin.version) &&
           writer.Line(IDS_SUMMARY_ADDIN_SIGNATURE,
                       addin.signatureValid ? IDS_SUMMARY_SIGNATURE_VERIFIED : IDS_SUMMARY_SIGNATURE_NOT_VERIFIED) &&
           writer.LineText(IDS_SUMMARY_ADDIN_COPYRIGHT, addin.copyright) &&
           writer.LineText(IDS_SUMMARY_ADDIN_DATE, addin.date) && writer.Caption(IDS_SUMMARY_ADDIN_FILES);
}

// The views point into the given text, which must outlive them. Empty input gives one empty line,
// so the caption still gets a value. A line break at the end adds no line: "a\nb\n" gives a and b,
// while "a\n\nb" keeps the empty line between them.
std::vector<std::wstring_view> AddinFileLines(std::wstring_view files) {
    std::vector<std::wstring_view> lines;
    do {
        const size_t end = files.find(L'\n');
        lines.push_back(files.substr(0, end));
        files = end == std::wstring_view::npos ? std::wstring_view() : files.substr(end + 1);
    } while (!files.empty());
    return lines;
}

void AppendAddinList(SummaryWriter& writer, const std::vector<AddinInfoRecord>& addins) {
    for (const AddinInfoRecord& addin : addins) {
        // A failed write ends the whole list, not just this add-in.
        if (!writer.Heading(IDS_SUMMARY_ADDIN) || !AppendAddinFacts(writer, addin)) return;
        // The first file stands beside the caption, each further one on a line of its own in the value column, behind a
        // caption of one tab.
        bool first = true;
        for (const std::wstring_view line : AddinFileLines(addin.files)) {
            // && binds tighter than the conditional, so both the tab caption and the value belong
            // to the branch for further files.
            if (!(first ? writer.ValueText(line) : writer.CaptionText(L"\t") && writer.ValueText(line))) return;
            first = false;
        }
    }
}

// The text is complete in global memory before the clipboard is opened, so a failed allocation
// leaves the clipboard's old content in place. After EmptyClipboard that content is gone, even if
// the new text is then refused.
bool PutTextOnClipboard(std::wstring_view text) {
    // The clipboard takes movable memory. The extra character stays zero from the allocation and
    // ends the string, since the copy below writes only the text itself.
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1) * sizeof(wchar_t)));
    auto* target = static_cast<wchar_t*>(memory ? GlobalLock(memory.Get()) : nullptr);
    if (!target) return false;
    std::ranges::copy(text, target);
    // Must be unlocked before SetClipboardData takes the handle over.
    GlobalUnlock(memory.Get());

    if (!OpenClipboard(nullptr)) return false;
    // Closes the clipboard on every return below, as an open one would block other programs.
    // Declared after the memory, it also runs before the memory's own cleanup.
    const ScopeExit close([] { CloseClipboard(); });
    if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, memory.Get())) return false;
    // The clipboard owns the memory now.
    static_cast<void>(memory.Release());
    return true;
}

}  // namespace vms
