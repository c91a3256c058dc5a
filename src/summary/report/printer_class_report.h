// The report in the form of the printer class that this driver is built on. Its sections follow the main pages of
// the class's models, which decide by two features which pages they have. No printer of this driver asks for it.
#pragma once

#include <optional>
#include <string>

#include "summary/report/report_parts.h"

namespace vms {

enum class PrinterClassSection { PageSetup, Finishing, PaperSource, Quality, Device };

/// The section that a part number shows; nothing for a number that shows none on such a model.
std::optional<PrinterClassSection> PrinterClassSectionOf(int part, bool simplePaperSource, bool devicePreview);

/// Parts -3 to -1 as in the driver's own form, but its own system information; 0 to 4 by the model's pages.
std::wstring BuildPrinterClassReportPart(DriverContext& context, const FullDevmode& settings, int part,
                                         ReportReader reader = ReportReader::Dialog);
/// Every add-in with its lines, ruled off from the next in the copied text; nothing without add-ins.
std::wstring BuildPrinterClassAddinSection(DriverContext& context, const FullDevmode& settings,
                                           const std::vector<AddinInfoRecord>& addins, ReportReader reader);
/// The copied text: titled sections in the order of the model's pages, then the add-ins and the system information.
std::wstring BuildPrinterClassCopiedReport(DriverContext& context, const FullDevmode& settings);

void AppendPrinterClassQuality(SummaryWriter& writer);

}  // namespace vms
