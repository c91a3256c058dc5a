// The line below the picture, such as "A4 on A3 (scaling: 75%)".
#pragma once

#include <optional>
#include <string>

#include "vocabulary/paper_id.h"

namespace vms {

class DriverContext;
struct FullDevmode;

/// The paper that holds two pages of that size; None when there is no such paper.
PaperId GetDoubleSizePaper(PaperId page);

class PaperCaption {
public:
    /// Nothing when the page or the output paper is not in the printer's list, and its default paper is not either.
    static std::optional<PaperCaption> Create(DriverContext& context, const FullDevmode& settings, bool inches);

    /// The page, the output paper if asked for, and the scaling as the job's percentage or as "auto".
    std::wstring Sheet(bool withOutput, bool withPercentage) const;
    /// The page as a booklet, on no paper in particular.
    std::wstring Booklet() const;
    std::wstring BookletOnOutput() const;
    /// Nothing when the printer's list lacks the paper.
    std::optional<std::wstring> BookletOn(PaperId paper) const;

    /// The form that the job's layout calls for. `doubleSize` is the booklet paper when the host does not spool.
    std::wstring ForLayout(PaperId doubleSize) const;

private:
    PaperCaption(DriverContext& context, const FullDevmode& settings) : context_(context), settings_(settings) {}

    DriverContext& context_;
    const FullDevmode& settings_;
    std::wstring page_;  ///< its name and, for a custom paper, its size
    std::wstring outputName_;
    std::wstring outputSize_;
};

}  // namespace vms
