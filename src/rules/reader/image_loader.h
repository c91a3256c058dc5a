#pragma once

#include <string_view>

#include "rules/context.h"

namespace vms::rules {

/// Whether the bytes begin like a compiled rule image, which is an ELF32 file.
bool IsImage(std::string_view bytes);

/// Adds the image's clauses and referrers. Any damage is a load error; the clauses before it stay.
void LoadRuleImage(ZULContext& context, std::string_view image);

}  // namespace vms::rules
