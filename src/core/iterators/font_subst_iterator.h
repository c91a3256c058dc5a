#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>

#include "core/fonts/font_subst_table.h"

namespace vms {

/// Walks a font-substitution table, which must outlive it, and finds faces in it.
class FontSubstIterator {
public:
    /// Without a table it finds nothing. An entry without a face name ends the table.
    explicit FontSubstIterator(const FontSubstTable* table);

    /// The first entry with exactly that face name becomes current, and a walk needs First again. The first search
    /// builds an index, since callers ask for every installed font.
    bool Find(std::wstring_view face);
    bool First();
    /// False at the last entry, which stays current.
    bool Next();

    /// Null before the first step and after a search that failed.
    const FontSubstEntry* Current() const { return current_; }

private:
    std::span<const FontSubstEntry> entries_;
    std::span<const FontSubstEntry> ahead_;
    const FontSubstEntry* current_ = nullptr;
    std::unordered_map<std::wstring_view, const FontSubstEntry*> byFace_;
};

}  // namespace vms
