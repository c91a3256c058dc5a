// The small steps from which the layers' handlers put their answers together.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "appif/request_row.h"
#include "base/flags.h"

namespace vms {

/// Writes a 32-bit number; Failed without a buffer.
SdkResult AnswerU32(SdkBuffer buffer, std::uint32_t number);

/// A value of one 32-bit number, which only the size query and the get answer.
SdkResult AnswerFixed(SdkOpCode operation, SdkBuffer buffer, std::uint32_t number);

/// The record, or its size for the size query.
template <class Record>
SdkResult AnswerRecord(SdkOpCode operation, SdkBuffer buffer, const Record& record) {
    if (!buffer) return SdkResult::Failed;
    if (operation == SdkOpCode::Size) {
        buffer.Write<std::uint32_t>(sizeof(Record));
        return SdkResult::Done;
    }
    buffer.Write<Record>(record);
    return SdkResult::Done;
}

/// The caller's number; nothing without a buffer.
std::optional<std::uint32_t> ReadU32(SdkBuffer buffer);

/// Bits of a flag word that other programs switch together with 0 or 1; a reset clears them where `resets` says so.
template <class Flag>
SdkResult AnswerSwitch(SdkOpCode operation, SdkBuffer buffer, Flags<Flag>& flags, Flags<Flag> bits,
                       bool resets = true) {
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t));
        case SdkOpCode::Get: return AnswerU32(buffer, flags.HasAny(bits));
        case SdkOpCode::Set: {
            const auto value = ReadU32(buffer);
            if (!value) return SdkResult::Failed;
            if (*value > 1) return SdkResult::NotSupported;
            flags.Set(bits, *value == 1);
            return SdkResult::Done;
        }
        case SdkOpCode::Reset:
            if (!resets) return SdkResult::NotSupported;
            flags.Clear(bits);
            return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

/// A text that ends within its field, read from the caller's buffer; nothing when it does not end there.
std::optional<std::wstring_view> ReadFieldText(std::span<const wchar_t> field);

/// Copies a text into a field of the caller's with its terminator; false, and nothing written, when it does not fit.
bool WriteFieldText(SdkBuffer buffer, std::size_t offset, std::size_t characters, std::wstring_view text);

}  // namespace vms
