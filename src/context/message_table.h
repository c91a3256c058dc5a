#pragma once

#include <span>

#include "platform/windows.h"
#include "vocabulary/message_id.h"

namespace vms {

struct MessageTableRow {
    MessageId id;
    UINT textId;
    UINT titleId;
    UINT style;                ///< for MessageBoxW
    bool insertsText = false;  ///< the text holds one %s
};

/// Some models word a few messages differently.
enum class MessageWording { Standard, Alternative };

/// Every message, or only those that have an alternative wording.
std::span<const MessageTableRow> MessageTable(MessageWording wording);

/// Null for an unknown id.
const MessageTableRow* FindMessageRow(MessageId id, MessageWording wording);

}  // namespace vms
