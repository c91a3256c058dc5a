#pragma once

#include <string>
#include <vector>

namespace vms {

class UserData;
struct FullDevmode;

struct BindingDetail {
    std::wstring label;  ///< Indented when the row belongs to the heading above it.
    std::wstring value;  ///< Empty for a heading.
};

/// The settings of a perfect binding, as the finishing page lists them, with lengths in the user's unit.
std::vector<BindingDetail> ListBindingDetails(UserData& user, const FullDevmode& settings);

}  // namespace vms
