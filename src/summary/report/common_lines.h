// Names that lines of several sections show.
#pragma once

#include <string>

#include "base/flags.h"
#include "platform/windows.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/setting_values.h"

namespace vms {

class SummaryWriter;

/// The word of one of the colours that a printed text may have; 0 for any other colour.
UINT TextColourName(COLORREF colour);
/// Where a date, name or page number is printed: the first position set; 0 when none is.
UINT TextPositionName(Flags<TextPosition> position);
/// A staple position as the sheet lies in the job's orientation; 0 for a code that has no word.
UINT StaplePositionName(const SummaryWriter& writer, int code);

/// The name of a listed paper, else of the description's default paper; empty when neither is listed.
std::wstring PaperName(const SummaryWriter& writer, PaperId paper);
/// The name that the printer gives a bin; empty for a bin it does not list.
std::wstring BinName(const SummaryWriter& writer, BinId bin);

}  // namespace vms
