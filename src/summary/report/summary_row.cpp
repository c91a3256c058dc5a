/*
 * Walks a table of rows and writes the shown ones until the text is full.
 */
#include "summary/report/summary_row.h"

namespace vms {

void AppendRows(SummaryWriter& writer, std::span<const SummaryRow> rows) {
    for (const SummaryRow& row : rows) {
        if (row.shown && !row.shown(writer)) continue;
        if (!writer.Caption(row.chooseCaption ? row.chooseCaption(writer) : row.caption, row.indent)) return;
        if (row.value) {
            row.value(writer);
        } else {
            writer.ValueText({});
        }
        // The value function returns nothing, so a text that it filled is noticed only here.
        if (writer.Text().IsFull()) return;
    }
}

}  // namespace vms
