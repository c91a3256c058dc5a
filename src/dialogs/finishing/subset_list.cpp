#include "dialogs/finishing/subset_list.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

constexpr size_t kCapacity = kMaxStapleSubsets;
constexpr std::uint32_t kLastPage = 9999;

std::optional<std::uint16_t> ParsePage(std::wstring_view text) {
    // No digits at all reads as 0, which is no page either.
    const auto page = ParseDigitsOnly(TrimBlanks(text));
    if (!page || *page == 0 || *page > kLastPage) return std::nullopt;
    return static_cast<std::uint16_t>(*page);
}

}  // namespace

SubsetList ReadSubsets(const FullDevmode& devmode) {
    const JobOptionPart& job = devmode.model.jobOptions;
    SubsetList subsets;
    for (size_t i = 0; i < kCapacity && job.subsetPages[i] != 0; ++i) {
        subsets.push_back({job.subsetPages[i], job.subsetStaples[i]});
    }
    return subsets;
}

void StoreSubsets(FullDevmode& devmode, const SubsetList& subsets) {
    JobOptionPart& job = devmode.model.jobOptions;
    for (size_t i = 0; i < kCapacity; ++i) {
        const SubsetStapleEntry entry = i < subsets.size() ? subsets[i] : SubsetStapleEntry{};
        job.subsetPages[i] = entry.firstPage;
        job.subsetStaples[i] = entry.position;
    }
}

std::optional<std::vector<std::uint16_t>> ParseSubsetPages(std::wstring_view text) {
    std::vector<std::uint16_t> pages;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(L',', start), text.size());
        const auto page = ParsePage(text.substr(start, end - start));
        if (!page || std::ranges::count(pages, *page) != 0) return std::nullopt;
        pages.push_back(*page);
        start = end + 1;
    }
    // The first subset always starts at page 1, which therefore needs a place.
    const size_t room = std::ranges::count(pages, 1) != 0 ? kCapacity : kCapacity - 1;
    return pages.size() <= room ? std::optional(std::move(pages)) : std::nullopt;
}

bool AddSubsets(SubsetList& subsets, std::vector<std::uint16_t> pages, StapleLocation position) {
    if (subsets.empty()) pages.insert(pages.begin(), 1);
    bool fitted = true;
    for (const std::uint16_t page : pages) {
        const auto known = std::ranges::find(subsets, page, &SubsetStapleEntry::firstPage);
        if (known != subsets.end()) {
            known->position = position;
        } else if (subsets.size() < kCapacity) {
            subsets.push_back({page, position});
        } else {
            fitted = false;
            break;
        }
        for (SubsetStapleEntry& subset : subsets) {
            if (position != kSubsetNotStapled && subset.position != kSubsetNotStapled) subset.position = position;
        }
    }
    std::ranges::sort(subsets, {}, &SubsetStapleEntry::firstPage);
    return fitted;
}

bool CanAddSubsets(const FullDevmode& devmode, ModelNumber model, const PsOptionBlock& options) {
    const bool cannotHoldSubsets = IsModel(model, "1001") && options.version <= FunctionVersion::V3;
    return !devmode.finisher.flags.Has(FinisherFlag::Group) &&
           !devmode.model.output.flags.Has(OutputFlag::EmbedDocumentNumber) &&
           !devmode.model.source.sheets.HasAny(kCoverFlags) &&
           devmode.paperSource.selection != PaperSelection::InsertSheet && devmode.layout.bindingMarginMm == 0 &&
           devmode.job.operation != JobOperation::Store &&
           !(devmode.job.operation == JobOperation::Hold && cannotHoldSubsets);
}

bool TurnOffStapling(FullDevmode& devmode) {
    using enum FinisherFlag;
    Flags<FinisherFlag>& flags = devmode.finisher.flags;
    if (!flags.Has(Staple)) return false;
    const bool collates = !flags.Has(Group);
    flags.Clear({Staple, Offset, FaceUp});
    flags.Set(Sort, collates);
    devmode.pub.dmCollate = collates ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    return true;
}

}  // namespace vms
