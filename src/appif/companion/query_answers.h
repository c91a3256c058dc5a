// What the files of the page composer's answers share: the settings by the numbers that the composer's rules use, and
// the answers of paper_answers.cpp that the query table of answers.cpp names.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "appif/companion/fmix.h"
#include "items/framework/sdk_buffer.h"
#include "vocabulary/sdk_result.h"

namespace vms::companion {

using Answer = std::optional<std::uint32_t>;

inline const JobBlock& Job(const FMIX& f) {
    return f.Devmode().job;
}
inline const LayoutBlock& Layout(const FMIX& f) {
    return f.Devmode().layout;
}
inline const DEVMODEW& Public(const FMIX& f) {
    return f.Devmode().pub;
}
inline std::uint32_t NupCode(const FMIX& f) {
    return ToRaw(Layout(f).nupPages);
}
inline bool PrintsWith(const FMIX& f, PrintFlag flag) {
    return Job(f).printFlags.Has(flag);
}
inline bool IsLayout(const FMIX& f, PageLayout layout) {
    return Job(f).pageLayout == layout;
}
inline bool OutputHas(const FMIX& f, OutputFlag flag) {
    return f.Model().output.flags.Has(flag);
}
inline bool PaperSelectionIs(const FMIX& f, std::initializer_list<PaperSelection> selections) {
    return IsOneOf(f.Devmode().paperSource.selection, selections);
}
inline std::uint32_t BinCode(BinId bin) {
    return ToRaw(bin);
}
inline std::uint32_t Signed16(std::int16_t value) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}
inline std::uint32_t Switch(bool on) {
    return on ? 1 : 0;
}
/// A code by a table of (value, code) pairs; `other` for a value that it does not list.
template <std::size_t N>
inline Answer Mapped(std::uint32_t value, const std::array<std::pair<std::uint32_t, std::uint32_t>, N>& table,
                     Answer other) {
    for (const auto& [from, to] : table) {
        if (from == value) return to;
    }
    return other;
}
inline SdkResult WriteTwoWords(SdkBuffer data, std::uint32_t first, std::uint32_t second) {
    if (!data) return SdkResult::Failed;
    data.Write<std::uint32_t>(first, 0);
    data.Write<std::uint32_t>(second, 1);
    return SdkResult::Done;
}
inline const PaperSourceBlock& Sources(const FMIX& f) {
    return f.Devmode().paperSource;
}

// ---- The output paper, paper sources, media types and the papers on offer (paper_answers.cpp)

SdkResult OutputPaper(FMIX& f, SdkBuffer data);
SdkResult BindingShift(FMIX& f, SdkBuffer data);
Answer MixedBinding(const FMIX& f);
Answer OutputWidth(const FMIX& f);
Answer OutputLength(const FMIX& f);
Answer BookletMarginOn(const FMIX& f);
Answer NotUnitedNup(const FMIX& f);
Answer FitNupPattern(const FMIX& f);
Answer FirstPageSourceKind(const FMIX& f);
Answer FirstPageSource(const FMIX& f);
Answer SecondPageSource(const FMIX& f);
Answer TransparencySource(const FMIX& f);
Answer LastPageSource(const FMIX& f);
Answer DefaultSource(const FMIX& f);
Answer CoverSourceKind(const FMIX& f);
Answer CoverSource(const FMIX& f);
Answer InterleafAndFinisher(const FMIX& f);
Answer TransparencyInterleaf(const FMIX& f);
Answer MediaTypeKind(const FMIX& f);
Answer FirstPageMedia(const FMIX& f);
Answer SecondPageMedia(const FMIX& f);
Answer TransparencyMedia(const FMIX& f);
Answer LastPageMedia(const FMIX& f);
Answer CoverMediaKind(const FMIX& f);
Answer CoverMedia(const FMIX& f);
Answer JobMedia(const FMIX& f);
Answer ChoosablePaperCount(const FMIX& f);
SdkResult ChoosablePaperRows(FMIX& f, SdkBuffer data);

}  // namespace vms::companion
