#include "context/messages.h"

#include "context/driver_context.h"
#include "context/private_notify.h"
#include "context/ui/message_box.h"
#include "vocabulary/filter_code.h"

namespace vms {

const MessageTableRow* CmMessage::FindMessage(MessageId id) const {
    constexpr auto kDetails = ToRaw(FilterCode::JobOperationDetails);
    if (!IsControlAllowedA(context_, kDetails) || !IsControlAllowedB(context_, kDetails)) {
        if (id == MessageId::ConfirmMailBoxSettings) id = MessageId::MailBoxNotice;
        if (id == MessageId::ConfirmSecuredPrintSettings) id = MessageId::SecuredPrintNotice;
    }
    return FindMessageRow(id, wording_);
}

int CmMessage::ShowMessage(HWND owner, MessageId id, std::optional<std::wstring_view> insertedText) {
    if (!owner) return IDCANCEL;
    SendPrivateNotify(owner, nullptr, {.code = PrivateNotifyCode::BeforeMessageBox});
    const ScopeExit restore([this, before = std::exchange(showing_, true)] { showing_ = before; });
    return Show(owner, id, insertedText);
}

int CmMessage::ShowMessageNoOwner(MessageId id, std::optional<std::wstring_view> insertedText) {
    return Show(nullptr, id, insertedText);
}

int CmMessage::ShowFormattedMessage(HWND owner, MessageId id, const wchar_t* texts, const std::int32_t* numbers) {
    const MessageTableRow* row = FindMessage(id);
    if (!row) return 0;
    const std::wstring text = FormatMessageText(context_.LoadResourceString(row->textId), texts, numbers);
    return ShowMessageBoxText(context_, owner, text, row->titleId, row->style);
}

int CmMessage::Show(HWND owner, MessageId id, std::optional<std::wstring_view> insertedText) {
    const MessageTableRow* row = FindMessage(id);
    if (!row) return IDCANCEL;
    if (!row->insertsText) return ShowMessageBox(context_, owner, row->textId, row->titleId, row->style);
    if (!insertedText) return IDCANCEL;
    return ShowMessageBoxFormatted(context_, owner, row->textId, std::wstring(*insertedText), row->titleId, row->style);
}

std::wstring FormatMessageText(std::wstring_view format, const wchar_t* texts, const std::int32_t* numbers) {
    std::wstring result;
    for (size_t at = 0; at < format.size() && result.size() < kMaxFormattedMessageLength; ++at) {
        // A '%' that is neither "%d" nor "%s" leaves the character behind it as it is.
        const bool escaped = format[at] == L'%';
        if (escaped && ++at == format.size()) break;
        if (!escaped || (format[at] != L'd' && format[at] != L's')) {
            result += format[at];
        } else if (format[at] == L'd') {
            if (numbers && *numbers != 0) result += std::to_wstring(*numbers++);
        } else if (texts) {
            // A text that fills the result ends the loop, so nothing behind the bound is read.
            const std::wstring_view text(texts, wcsnlen(texts, kMaxFormattedMessageLength));
            result += text;
            texts += text.size() + 1;
        }
    }
    return result.substr(0, kMaxFormattedMessageLength);
}

}  // namespace vms
