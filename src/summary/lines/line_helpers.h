// Look-ups that many lines of the settings summary share.
#pragma once

#include <string>

#include "summary/report/summary_writer.h"

#include "vocabulary/bin_id.h"
#include "vocabulary/item_id.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/ps_model_part.h"
#include "vocabulary/variant.h"

namespace vms {

class SummaryWriter;

/// A text that a page also shows on a control, without its mnemonic and the colon of a label.
std::wstring CaptionOf(const SummaryWriter& writer, UINT id);
bool LabelCaption(SummaryWriter& writer, UINT id, Indent indent = Indent::None);

/// Whether the sheet shows the control of that item, or lets it be changed. True when nothing manages the items.
bool IsItemShown(const SummaryWriter& writer, ItemId item);
bool IsItemEnabled(const SummaryWriter& writer, ItemId item);
bool IsVariant(const SummaryWriter& writer, Variant variant);

/// The name of a paper source as the paper-source page shows it; empty for one that the printer lacks.
std::wstring BinLabel(const SummaryWriter& writer, BinId bin);
/// The name of a paper type; "Unknown" for one that the device configuration lacks.
std::wstring MediaTypeLabel(const SummaryWriter& writer, MediaSelection media);

/// The paper's name in the printer's list; the default paper's when the list lacks it; "Unknown" when neither has a
/// name.
std::wstring PaperNameOrUnknown(const SummaryWriter& writer, PaperId paper);
/// The same for a paper that may follow the page's size, which code 0 stands for.
std::wstring PaperNameOrPageSize(const SummaryWriter& writer, PaperId paper);

}  // namespace vms
