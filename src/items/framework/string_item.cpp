/*
 * Keeps a text within the row's capacity when it is set by SetText or by another program, and
 * hands it out as wide characters to programs and as a narrow string to the rules.
 */
#include "items/framework/string_item.h"

#include "base/text.h"

namespace vms {

bool CmSvString::SetText(std::wstring_view text) {
    // Cut before comparing, so a longer text that shortens to the held one counts as no change.
    text = text.substr(0, MaxLength());
    if (text == current_) return false;
    current_ = text;
    return true;
}

SdkResult CmSvString::GetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    if (capacity_ == 0) return SdkResult::NotSupported;
    std::memcpy(buffer.Data(), current_.c_str(), (current_.size() + 1) * sizeof(wchar_t));
    return SdkResult::Done;
}

SdkResult CmSvString::SetValue(SdkId, SdkBuffer buffer) {
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    std::wstring text;
    // At most capacity characters are read. With a capacity of 4, "abc" and its terminator are
    // accepted, while "abcd" is refused and the held text stays.
    while (text.size() < capacity_) {
        const auto character = buffer.Read<wchar_t>(text.size());
        if (character == L'\0') {
            current_ = std::move(text);
            return SdkResult::Done;
        }
        text += character;
    }
    return SdkResult::NotSupported;
}

std::optional<CmSvTypedValue> CmSvString::Typed(const std::wstring& text) const {
    // The limit is applied after conversion, so it counts bytes of the narrow string.
    return CmSvTypedValue::Text(WideToAnsiACP(text).substr(0, MaxLength()));
}

SdkResult CmSvString::ApplyReset(const SdkReset&) {
    current_.clear();
    return SdkResult::Done;
}

}  // namespace vms
