#pragma once

#include <optional>
#include <vector>

#include "vocabulary/message_id.h"
#include "vocabulary/model_number.h"

namespace vms {

struct DeviceSize;
struct PaperListRow;
struct PsOptionBlock;

/// How long paper has to be fed; some models have nothing to say.
std::optional<MessageId> GetLongPaperMessage(ModelNumber model);
/// What the model cannot do with a custom size.
std::vector<MessageId> GetCustomSizeLimitMessages(ModelNumber model, DeviceSize size);

/// What a user who has just chosen the paper is told about its limits on this printer, in order.
std::vector<MessageId> CheckCustomPaperSize(ModelNumber model, const PsOptionBlock& options, const PaperListRow& paper);

}  // namespace vms
