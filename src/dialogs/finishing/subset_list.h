// The subsets of a job that are stapled on their own, as their dialog edits them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "vocabulary/full_devmode.h"
#include "vocabulary/model_number.h"

namespace vms {

struct PsOptionBlock;

struct SubsetStapleEntry {
    std::uint16_t firstPage;
    StapleLocation position;  ///< kSubsetNotStapled for none.

    bool operator==(const SubsetStapleEntry&) const = default;
};

/// Sorted by page; at most kMaxStapleSubsets.
using SubsetList = std::vector<SubsetStapleEntry>;

SubsetList ReadSubsets(const FullDevmode& devmode);
void StoreSubsets(FullDevmode& devmode, const SubsetList& subsets);

/// The pages of a text such as "5, 10": up to 100 different ones from 1 to 9999. Nothing for any other text.
std::optional<std::vector<std::uint16_t>> ParseSubsetPages(std::wstring_view text);

/// Starts a subset at each page, and at page 1 when there is none yet. The stapler cannot move within a job, so all
/// stapled subsets take the new position. False when not all pages fitted.
bool AddSubsets(SubsetList& subsets, std::vector<std::uint16_t> pages, StapleLocation position);

/// Whether the job's other settings leave room for subsets.
bool CanAddSubsets(const FullDevmode& devmode, ModelNumber model, const PsOptionBlock& options);

/// Goes back to plain collating or grouping. False when the job was not stapled.
bool TurnOffStapling(FullDevmode& devmode);

}  // namespace vms
