#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/lists/bin_list.h"

namespace vms {

/// A position in a bin list, which must outlive it. Past the last bin it shows a row of zeros, which keeps nothing that
/// is written to it.
class BinIterator {
public:
    /// Nothing for a list without bins. A list from outside may carry its end row.
    static std::optional<BinIterator> Create(std::span<BinListRow> bins);

    /// A search that fails stays where it was.
    bool FindByBinId(BinId binId);
    void First() { current_ = 0; }
    /// False when that is past the last bin.
    bool Next();

    /// Changes go into the list itself.
    BinListRow& Current();

    std::wstring_view GetName();
    /// What the device calls the loaded paper.
    std::wstring GetPaperName();
    /// Both cut the text to its field.
    void SetName(std::wstring_view name);
    void SetPaperName(std::wstring_view name);

private:
    explicit BinIterator(std::span<BinListRow> bins) : bins_(bins) {}

    std::span<BinListRow> bins_;
    std::size_t current_ = 0;
    BinListRow endRow_;
};

}  // namespace vms
