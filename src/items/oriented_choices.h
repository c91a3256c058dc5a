// Lists whose choices depend on whether the sheet stands or lies.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "items/framework/choice_item.h"

namespace vms {

struct OrientedChoices {
    std::span<const Choice> portrait;
    std::span<const Choice> landscape;

    /// Empty for anything but DMORIENT_PORTRAIT and DMORIENT_LANDSCAPE.
    std::span<const Choice> For(std::int16_t orientation) const;
};

/// The DMORIENT_ value of a rule's "PORTRAIT" or "LANDSCAPE".
std::optional<std::int16_t> OrientationOfWord(std::string_view word);

/// Any other orientation leaves the list as it is.
void SetChoicesFor(CmSvMulti& item, const OrientedChoices& choices, std::int16_t orientation);

/// Answers the verbs "PORTRAIT" and "LANDSCAPE": takes that list and loads the value again from the working DEVMODE.
bool TurnChoices(CmSvMulti& item, const OrientedChoices& choices, ActionCall& call);

}  // namespace vms
