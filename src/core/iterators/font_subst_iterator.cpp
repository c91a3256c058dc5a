/*
 * Walks the entries by shrinking a span of those still ahead, and finds faces through a hash
 * index. The index holds views of the table's strings and pointers to its entries, so the table
 * must not change meanwhile.
 */
#include "core/iterators/font_subst_iterator.h"

#include <algorithm>

namespace vms {

FontSubstIterator::FontSubstIterator(const FontSubstTable* table) {
    if (!table) return;
    const auto end = std::ranges::find_if(*table, [](const FontSubstEntry& entry) { return entry.face.empty(); });
    entries_ = {table->begin(), end};
}

bool FontSubstIterator::Find(std::wstring_view face) {
    if (byFace_.empty()) {
        // Of several entries with one face, emplace keeps the first.
        for (const FontSubstEntry& entry : entries_) byFace_.emplace(entry.face, &entry);
    }
    const auto found = byFace_.find(face);
    current_ = found != byFace_.end() ? found->second : nullptr;
    ahead_ = {};
    return current_ != nullptr;
}

bool FontSubstIterator::First() {
    ahead_ = entries_;
    return Next();
}

bool FontSubstIterator::Next() {
    if (ahead_.empty()) return false;
    current_ = &ahead_.front();
    ahead_ = ahead_.subspan(1);
    return true;
}

}  // namespace vms
