#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/memory_pool.h"
#include "context/message_table.h"

namespace vms {

class DriverContext;

/// Shows message boxes by id. The Show functions answer the button pressed, and IDCANCEL when they showed nothing:
/// for an unknown id, or when the message inserts a text and none is given.
class CmMessage : public PoolObject {
public:
    CmMessage(DriverContext& context, MessageWording wording) : context_(context), wording_(wording) {}

    /// Null for an unknown id. A question that leads to a dialog which the configuration takes away becomes a notice.
    const MessageTableRow* FindMessage(MessageId id) const;

    /// Tells the owner first, so that it can hide its tooltips. Shows nothing without an owner.
    int ShowMessage(HWND owner, MessageId id, std::optional<std::wstring_view> insertedText = {});
    int ShowMessageNoOwner(MessageId id, std::optional<std::wstring_view> insertedText = {});

    /// For other programs: expands the text with FormatMessageText. Answers 0 for an unknown id.
    int ShowFormattedMessage(HWND owner, MessageId id, const wchar_t* texts, const std::int32_t* numbers);

    /// True while ShowMessage waits for the user.
    bool IsShowing() const { return showing_; }

private:
    int Show(HWND owner, MessageId id, std::optional<std::wstring_view> insertedText);

    DriverContext& context_;
    MessageWording wording_;
    bool showing_ = false;
};

inline constexpr size_t kMaxFormattedMessageLength = 259;

/// Replaces each %s by the next of `texts`, which follow each other with their terminators, and each %d by the next of
/// `numbers`. A 0 ends the numbers, and either list may be null. The result is cut to kMaxFormattedMessageLength.
std::wstring FormatMessageText(std::wstring_view format, const wchar_t* texts, const std::int32_t* numbers);

}  // namespace vms
