#include "device/configuration/mailboxes.h"

#include <algorithm>
#include <span>

#include "base/flags.h"
#include "base/text.h"
#include "core/spooler/stored_values.h"
#include "device/record/device_info_record.h"

namespace vms {
namespace {

constexpr wchar_t kBoxNamesValue[] = L"BoxName";
constexpr wchar_t kProofPrintValue[] = L"ProofPrint";

/// The states of a name that can be shown.
bool IsNamed(const MailboxRow& row) {
    return IsOneOf<std::uint16_t>(row.nameState, {3, 4, 17});
}

}  // namespace

Mailboxes::Mailboxes(HANDLE printer) : printer_(printer) {
    const std::size_t size =
        std::min<std::size_t>(SpoolGetPrinterDataChunksSize(printer, kBoxNamesValue), sizeof names_);
    if (size == 0) return;
    stored_ = SpoolReadPrinterDataChunks(printer, kBoxNamesValue, WritableBytesOf(names_).first(size));
    if (!stored_) names_ = {};
    storedRows_ = (size + sizeof(Name) - 1) / sizeof(Name);
    if (!SpoolReadPrinterDataChunks(printer, kProofPrintValue, proofPrint_)) proofPrint_ = {};
}

bool Mailboxes::ApplyBoxNames(std::span<const MailboxRow> rows) {
    if (rows.empty()) return true;
    Mailboxes next = *this;
    for (const MailboxRow& row : rows.first(std::min(rows.size(), kCapacity))) {
        // The proof-print marks count from the first box that the device lists, the names from box 0.
        if (row.number >= kCapacity || row.number < rows.front().number) continue;
        CopyText(next.names_[row.number], IsNamed(row) ? row.name : "");
        next.proofPrint_[row.number - rows.front().number] = row.purpose == wire::kProofPrintBox;
        next.storedRows_ = std::max<std::size_t>(next.storedRows_, row.number + 1);
    }

    const ByteView names = BytesOf(next.names_).first(next.storedRows_ * sizeof(Name));
    PrinterDataUndo undo = SpoolPrinterDataUndo(printer_);
    undo.RememberChunks(kBoxNamesValue, names.size());
    undo.RememberChunks(kProofPrintValue, sizeof next.proofPrint_);
    if (!SpoolWritePrinterDataChunks(printer_, kBoxNamesValue, names) ||
        !SpoolWritePrinterDataChunks(printer_, kProofPrintValue, next.proofPrint_)) {
        return false;
    }
    undo.Keep();
    *this = next;
    fetched_ = true;
    return true;
}

std::wstring Mailboxes::GetName(std::size_t index) const {
    // The last byte of a stored name is its terminator, which damaged data may lack.
    return index < kCapacity ? AnsiToWideACP(FieldText(std::span(names_[index]).first(sizeof(Name) - 1)))
                             : std::wstring();
}

}  // namespace vms
