/*
 * Compares a custom size with a fixed table for certain models, after sorting its sides so that
 * orientation does not matter.
 */
#include "core/lists/listed_paper_sizes.h"

#include <algorithm>
#include <cstdlib>

namespace vms {
namespace {

struct ListedSize {
    int64_t shortSide;
    int64_t longSide;
};

constexpr ListedSize kListedSizes[] = {{2160, 3170}, {2160, 3550}, {2160, 3410}, {2030, 2670},
                                       {2030, 3300}, {2060, 3370}, {2160, 3300}, {1950, 2700}};
constexpr int kModelsWithListedSizes[] = {1033, 1034, 1035, 1051, 1052, 1053, 1060};
constexpr int64_t kTolerance = 10;

}  // namespace

bool IsListedPaperSize(int modelNumber, int32_t width, int32_t length) {
    if (std::ranges::count(kModelsWithListedSizes, modelNumber) == 0) return false;
    // Both sides must fit the same entry, limits included: on model 1033, 3300 x 2165 matches
    // {2160, 3300}, being 5 and 0 units off.
    return std::ranges::any_of(kListedSizes, [&](const ListedSize& size) {
        return std::abs(size.shortSide - std::min(width, length)) <= kTolerance &&
               std::abs(size.longSide - std::max(width, length)) <= kTolerance;
    });
}

}  // namespace vms
