/*
 * Moves a position through a caller's bin rows and edits them in place. Create trims the span to
 * the rows in use, so a position equal to its size means past the end.
 */
#include "core/iterators/bin_iterator.h"

#include <algorithm>

#include "base/text.h"

namespace vms {

std::optional<BinIterator> BinIterator::Create(std::span<BinListRow> bins) {
    // The id is read as signed, so 0 and anything from 0x8000 up end the list: ids 1, 4, 0, 7
    // leave two bins.
    const auto end =
        std::ranges::find_if(bins, [](const BinListRow& bin) { return static_cast<int16_t>(bin.binId) <= 0; });
    if (end == bins.begin()) return std::nullopt;
    return BinIterator({bins.begin(), end});
}

bool BinIterator::FindByBinId(BinId binId) {
    // Trying the current row first keeps the place among rows with the same id.
    if (current_ < bins_.size() && bins_[current_].binId == binId) return true;
    const auto found = std::ranges::find(bins_, binId, &BinListRow::binId);
    if (found == bins_.end()) return false;
    current_ = found - bins_.begin();
    return true;
}

bool BinIterator::Next() {
    if (current_ < bins_.size()) ++current_;
    return current_ < bins_.size();
}

BinListRow& BinIterator::Current() {
    // The end row is zeroed again at each call, which discards earlier writes to it.
    return current_ < bins_.size() ? bins_[current_] : endRow_ = {};
}

std::wstring_view BinIterator::GetName() {
    return FieldText(Current().name);
}

std::wstring BinIterator::GetPaperName() {
    return AnsiToWideACP(FieldText(Current().paperName));
}

void BinIterator::SetName(std::wstring_view name) {
    CopyText(Current().name, name);
}

void BinIterator::SetPaperName(std::wstring_view name) {
    auto& field = Current().paperName;
    // One byte is left for the terminator, so 17 of the 18 hold text.
    CopyText(field, WideToAnsiACP(TruncateToByteLength(name, sizeof field - 1)));
}

}  // namespace vms
