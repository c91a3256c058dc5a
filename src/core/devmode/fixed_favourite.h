#pragma once

#include <cstddef>

namespace vms {

class CoreInstance;
struct FullDevmode;

/// The printer data that name the profile which the administrator made current.
inline constexpr wchar_t kCurrentProfileName[] = L"PPCurPName";
/// The bytes in each of the numbered values that hold a profile in the printer's data.
inline constexpr std::size_t kProfileChunkSize = 768;

/// Where the administrator does not let users choose a profile, imposes the printer's current one on the DEVMODE. The
/// user keeps the paper, the copies, the sides and what is done with the job. A missing or damaged profile changes
/// nothing; false only when the merge fails.
bool ApplySelectionPermission(CoreInstance& core, FullDevmode& devmode);

}  // namespace vms
