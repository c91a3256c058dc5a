#include "items/oriented_choices.h"

namespace vms {

std::span<const Choice> OrientedChoices::For(std::int16_t orientation) const {
    if (orientation == DMORIENT_PORTRAIT) return portrait;
    return orientation == DMORIENT_LANDSCAPE ? landscape : std::span<const Choice>();
}

std::optional<std::int16_t> OrientationOfWord(std::string_view word) {
    if (word == "PORTRAIT") return DMORIENT_PORTRAIT;
    if (word == "LANDSCAPE") return DMORIENT_LANDSCAPE;
    return std::nullopt;
}

void SetChoicesFor(CmSvMulti& item, const OrientedChoices& choices, std::int16_t orientation) {
    if (const auto table = choices.For(orientation); !table.empty()) item.SetChoices(table);
}

bool TurnChoices(CmSvMulti& item, const OrientedChoices& choices, ActionCall& call) {
    const auto orientation = OrientationOfWord(call.Verb());
    if (!orientation || call.words.size() != 1) return false;
    SetChoicesFor(item, choices, *orientation);
    item.LoadValue(item.Settings());
    return item.AnswerWithCurrent(call);
}

}  // namespace vms
