#include "dialogs/watermark/watermark_rules.h"

#include <algorithm>

namespace vms {
namespace {

std::wstring_view DigitsOf(std::wstring_view text) {
    return text.substr(text.starts_with(L'+') || text.starts_with(L'-') ? 1 : 0);
}

}  // namespace

std::optional<MessageId> FindWatermarkFault(std::span<const WatermarkRecord> list, size_t index,
                                            const ReservedWatermarkNames& reserved) {
    const WatermarkRecord& record = list[index];
    const std::wstring_view name = record.Name();
    if (name.empty() || name == reserved.added) return MessageId::WatermarkNameEmpty;
    if ((name == reserved.unnamed && record.number != 0) ||
        std::ranges::count(list, name, &WatermarkRecord::Name) > 1) {
        return MessageId::WatermarkNameInUse;
    }
    if (record.Text().empty()) return MessageId::WatermarkTextEmpty;
    return std::nullopt;
}

bool IsSignedIntegerText(std::wstring_view text) {
    return DigitsOf(text).find_first_not_of(L"0123456789") == text.npos;
}

std::optional<int> ParseSignedInteger(std::wstring_view text) {
    constexpr int kBeyondEveryRange = 100000;
    if (!IsSignedIntegerText(text) || DigitsOf(text).empty()) return std::nullopt;
    int value = 0;
    for (const wchar_t digit : DigitsOf(text)) value = std::min(value * 10 + (digit - L'0'), kBeyondEveryRange);
    return text.starts_with(L'-') ? -value : value;
}

}  // namespace vms
