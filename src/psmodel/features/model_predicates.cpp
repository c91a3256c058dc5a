/*
 * A set of independent checks: whether a device description allows a choice, whether a string has
 * only permitted bytes, which resource string a numeric name stands for, and which Windows version
 * is reported. They share no state, so they can be called in any order.
 */
#include "psmodel/features/model_predicates.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "base/numbers.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "psmodel/features/model_traits.h"

namespace vms {
namespace {

constexpr std::size_t kMaxNumericNameLength = 15;

// An empty list means that the description sets no limit, so every id passes; once it has a row,
// only listed ids do.
template <typename Row>
bool IsListedOrUnrestricted(const std::vector<Row>& rows, decltype(Row::id) id) {
    return rows.empty() || FindById(rows, id) != nullptr;
}

constexpr bool InRange(char c, int low, int high) {
    // `char` may be signed: without the cast, byte 233 would compare as -23 and fail every range
    // above 127.
    const int byte = static_cast<unsigned char>(c);
    return byte >= low && byte <= high;
}

// Refuses bytes 127 to 159 and 255, and then neighbours that could form a double-byte character.
// Bytes 224, 65 are refused as a pair, while 224, 32 pass because 32 is below the trail range.
bool IsPrintable(std::string_view text) {
    const auto isGraphic = [](char c) { return InRange(c, 32, 126) || InRange(c, 160, 254); };
    const auto isHighPair = [](char lead, char trail) { return InRange(lead, 224, 252) && InRange(trail, 64, 252); };
    return std::ranges::all_of(text, isGraphic) && std::ranges::adjacent_find(text, isHighPair) == text.end();
}

// Wider than IsPrintable apart from the quote: bytes 127 to 159 and high pairs pass.
bool IsUnquoted(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return InRange(c, 32, 254) && c != '"'; });
}

}  // namespace

bool HasPixelDepth(const DeviceDescription& description, PixelDepth depth) {
    return IsListedOrUnrestricted(description.features.pixelDepths, depth);
}

bool HasTonerSaveChoice(const DeviceDescription& description, DeviceChoice choice) {
    return IsListedOrUnrestricted(description.features.tonerSaveChoices, choice);
}

bool HasGrayCompensation(const DeviceDescription& description, GrayCompensation objects) {
    return IsListedOrUnrestricted(description.features.grayCompensations, objects);
}

// The two kinds of failure differ. A name that is empty, too long or not all digits gives nullopt;
// a name of digits that ParseDigitsOnly turns down gives an empty string.
std::optional<std::wstring> LoadStringByNumericName(CoreInstance& core, std::wstring_view name) {
    if (name.empty() || name.size() > kMaxNumericNameLength || !AreAllDigits(name)) return std::nullopt;
    const std::optional<std::uint32_t> id = ParseDigitsOnly(name);
    return id ? core.LoadResourceString(*id) : std::wstring();
}

// An empty text passes for every kind.
bool IsValidAnsiText(std::string_view text, AnsiTextKind kind) {
    switch (kind) {
        case AnsiTextKind::Printable: return IsPrintable(text);
        case AnsiTextKind::Unquoted: return IsUnquoted(text);
        case AnsiTextKind::PrintableUnquoted: return IsPrintable(text) && IsUnquoted(text);
        // No code page has a lead byte in this range.
        case AnsiTextKind::Ascii: return std::ranges::all_of(text, [](char c) { return InRange(c, 32, 126); });
    }
    return true;
}

std::optional<WindowsVersion> GetWindowsVersion() {
    // Systems that know only the basic structure refuse the extended one.
    OSVERSIONINFOEXW info{};
    for (const DWORD size : {DWORD{sizeof(OSVERSIONINFOEXW)}, DWORD{sizeof(OSVERSIONINFOW)}}) {
        // The size tells the system which structure it is given, so it must be set before each
        // attempt. The extended structure begins with the basic one's members, which is why the
        // cast works and the version can be read after either attempt.
        info.dwOSVersionInfoSize = size;
        if (GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) {
            return WindowsVersion{.major = info.dwMajorVersion, .minor = info.dwMinorVersion};
        }
    }
    return std::nullopt;
}

}  // namespace vms
