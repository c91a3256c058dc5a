#pragma once

#include <string>

namespace vms {

class DriverContext;
struct FullDevmode;

/// At which edge the chosen pattern binds each paper of a mixed job.
struct MixedPaperLines {
    std::wstring document;
    std::wstring smallPortrait;
    std::wstring smallLandscape;
    std::wstring largePortrait;
    std::wstring largeLandscape;
};

MixedPaperLines DescribeMixedPaper(DriverContext& context, const FullDevmode& settings);

}  // namespace vms
