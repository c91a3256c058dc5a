// The units that can be installed in each model. A choice's value is the unit's bit in its word of the installed
// options.
#pragma once

#include <span>

#include "items/framework/choice.h"
#include "vocabulary/model_number.h"

namespace vms {

std::span<const Choice> GetPaperDecks(ModelNumber model, bool japanVariant);
std::span<const Choice> GetFinishers(ModelNumber model, bool japanVariant);
/// Empty for a model without any.
std::span<const Choice> GetPunchers(ModelNumber model, bool japanVariant);
std::span<const Choice> GetTrimmers(ModelNumber model, bool japanVariant);
std::span<const Choice> GetStackers(ModelNumber model, bool japanVariant);
std::span<const Choice> GetInserters(ModelNumber model, bool japanVariant);

/// The kind of puncher (0 to 4) that SdkId::PuncherInstalled reports for a code of SdkId::PuncherType.
int GetPuncherKind(int code);
/// The code of the first listed puncher of that kind, or 0.
int FindPuncherCode(std::span<const CmSvChoice> punchers, int kind);

}  // namespace vms
