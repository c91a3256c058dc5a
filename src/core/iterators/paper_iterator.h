#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/lists/paper_list.h"

namespace vms {

/// A position in a paper list, which must outlive it. Past the last paper it shows a row of zeros.
class PaperIterator {
public:
    /// A list from outside may carry its end row.
    explicit PaperIterator(std::span<PaperListRow> papers);

    /// A search that fails goes back to the first paper, whose size callers then use, and leaves Index at the end.
    bool FindByPaperId(PaperId paperId);
    /// All forms have the kind Custom.
    bool FindByKind(PaperId kind);
    bool FindByName(std::wstring_view displayName);

    /// An index outside the list changes nothing.
    void Select(int index);
    /// False when that is past the last paper.
    bool First();
    bool Next();

    const PaperListRow& Current() const;
    int Index() const { return index_; }
    std::wstring_view GetName() const;
    /// See GetPaperCodeByName.
    uint16_t GetNameCode() const { return GetPaperCodeByName(Current()); }
    bool TestFlag(PaperRowFlag flag) const { return Current().flags.Has(flag); }

    /// False, changing nothing, unless the current row is the custom size.
    bool SetSizeAndArea(int32_t width, int32_t length, const RECT& area);

private:
    bool AtEnd() const { return current_ >= papers_.size(); }
    template <typename Matches>
    bool Find(Matches matches);

    std::span<PaperListRow> papers_;
    std::size_t current_ = 0;
    int index_ = 0;
};

}  // namespace vms
