// The report in parts: the summary's pages show one part each, and the copy joins them all.
#pragma once

#include <string>
#include <vector>

#include "context/utility/addin_info.h"
#include "summary/report/summary_writer.h"

namespace vms {

class DriverContext;
struct FullDevmode;

/// The numbers by which the pages ask for their part. Any other number gives an empty part.
enum class ReportPart : int {
    Separator = -3,
    SystemInformation = -2,
    Header = -1,
    PageSetup = 0,
    Finishing = 1,
    PaperSource = 2,
    Quality = 3,
    Color = 4,
    Exceptions = 5,
    AddinsAndDevice = 6,
};

/// A part of at most 6083 characters; the exception pages are listed whole.
std::wstring BuildReportPart(DriverContext& context, const FullDevmode& settings, ReportPart part,
                             ReportReader reader = ReportReader::Dialog);

/// The parts that the copy holds, with their titles, in order. The colour and exception sections are there only for
/// a printer that has those pages.
std::vector<ReportPart> CopiedSections(const DriverContext& context);

/// The whole report as the clipboard gets it: the header, each section under its title, the system information, and
/// separator lines between them. The sections carry their rule lines.
std::wstring BuildCopiedReport(DriverContext& context, const FullDevmode& settings);

/// By paper type for the models that choose paper so, else by source; both forms of the report share it.
void AppendPaperSourceSection(SummaryWriter& writer);
/// The model and the printer's name.
void AppendHeaderLines(SummaryWriter& writer);
/// The add-ins in force, each with its name, version, signature, notice, date and files.
void AppendAddinList(SummaryWriter& writer, const std::vector<AddinInfoRecord>& addins);
/// An add-in's lines from its name to the caption of its files.
bool AppendAddinFacts(SummaryWriter& writer, const AddinInfoRecord& addin);
/// The files of an add-in, one a line; a last line feed ends the last, and an empty text is one empty line.
std::vector<std::wstring_view> AddinFileLines(std::wstring_view files);

/// The whole report on the clipboard as Unicode text. False, with nothing left behind, when the clipboard is busy
/// or refuses the text.
bool PutTextOnClipboard(std::wstring_view text);

}  // namespace vms
