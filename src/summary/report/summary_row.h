// A line of the settings summary as a row of a table: its label, when it is shown, how its value reads.
#pragma once

#include <span>

#include "summary/report/summary_writer.h"

namespace vms {

/// Most rows are a caption and one value. A row whose value writes further lines (continuations, indented
/// sub-settings) does so in `value`, after the caption.
///
///     constexpr SummaryRow kJpegThrough{
///         .caption = IDS_SUMMARY_JPEG_THROUGH,
///         .shown = [](const SummaryWriter& w) { return w.Description() && w.IsShown(SdkId::JpegThrough); },
///         .value = [](SummaryWriter& w) { w.MappedValue(w.Model().quality.jpegThrough, kJpegThroughNames); },
///     };
struct SummaryRow {
    UINT caption = 0;
    Indent indent = Indent::None;
    /// Null: always shown.
    bool (*shown)(const SummaryWriter&) = nullptr;
    /// Chooses the caption where it depends on the model; null: `caption`.
    UINT (*chooseCaption)(const SummaryWriter&) = nullptr;
    /// Writes the value, ending the line. Null: an empty value.
    void (*value)(SummaryWriter&) = nullptr;
};

/// Writes the rows that are shown, in order.
void AppendRows(SummaryWriter& writer, std::span<const SummaryRow> rows);

}  // namespace vms
