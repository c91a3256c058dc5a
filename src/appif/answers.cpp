#include "appif/answers.h"

#include <algorithm>
#include <cstring>

namespace vms {

SdkResult AnswerU32(SdkBuffer buffer, std::uint32_t number) {
    if (!buffer) return SdkResult::Failed;
    buffer.Write<std::uint32_t>(number);
    return SdkResult::Done;
}

SdkResult AnswerFixed(SdkOpCode operation, SdkBuffer buffer, std::uint32_t number) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, sizeof number);
    if (operation == SdkOpCode::Get) return AnswerU32(buffer, number);
    return SdkResult::NotSupported;
}

std::optional<std::uint32_t> ReadU32(SdkBuffer buffer) {
    if (!buffer) return std::nullopt;
    return buffer.Read<std::uint32_t>();
}

std::optional<std::wstring_view> ReadFieldText(std::span<const wchar_t> field) {
    const auto end = std::ranges::find(field, L'\0');
    if (end == field.end()) return std::nullopt;
    return std::wstring_view(field.data(), end - field.begin());
}

bool WriteFieldText(SdkBuffer buffer, std::size_t offset, std::size_t characters, std::wstring_view text) {
    if (!buffer || text.size() >= characters) return false;
    auto* field = static_cast<std::byte*>(buffer.Data()) + offset;
    std::memcpy(field, text.data(), text.size() * sizeof(wchar_t));
    const wchar_t terminator = L'\0';
    std::memcpy(field + text.size() * sizeof(wchar_t), &terminator, sizeof terminator);
    return true;
}

}  // namespace vms
