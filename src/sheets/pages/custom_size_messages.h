#pragma once

#include <vector>

#include "vocabulary/message_id.h"
#include "vocabulary/model_number.h"

namespace vms {

struct PaperListRow;
struct PsOptionBlock;

/// What a user who has just chosen the paper is told about its limits on this printer, in order.
std::vector<MessageId> CheckCustomPaperSize(ModelNumber model, const PsOptionBlock& options, const PaperListRow& paper);

}  // namespace vms
