#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "platform/windows.h"

namespace vms {

class CoreInstance;

/// A Windows font and the printer font that is used in its place.
struct FontSubstEntry {
    std::wstring face;
    std::wstring substitute;
    uint16_t fontNumber = 0;

    bool operator==(const FontSubstEntry&) const = default;
};

using FontSubstTable = std::vector<FontSubstEntry>;

enum class FontSubstSource {
    Model,         ///< The model's default table.
    ModelVariant,  ///< The model's second table.
    Printer,       ///< The table in the printer's data, else a copy of the model's.
};

/// The stored form, which the renderer reads too: for each entry both names with their terminators, the font number
/// and a 16-bit 0; then one more 16-bit 0.
Bytes EncodeFontSubstTable(const FontSubstTable& table);
/// Nothing unless the data hold exactly `count` whole entries and the final 0.
std::optional<FontSubstTable> DecodeFontSubstTable(ByteView data, uint32_t count);

/// The printer data that go with a stored table.
inline constexpr wchar_t kFontSubstTableSize[] = L"FontSubstTableSize";
inline constexpr wchar_t kFontSubstTableCount[] = L"FontSubstTableNum";

/// Nothing when the printer has no table or a damaged one.
std::optional<FontSubstTable> ReadPrinterFontSubstTable(HANDLE printer);
bool WritePrinterFontSubstTable(HANDLE printer, const FontSubstTable& table);

/// Builds a new table for the printer, entry by entry.
class FontSubstEditor {
public:
    explicit FontSubstEditor(CoreInstance& core) : core_(core) {}

    /// Starts an empty table that takes up to `count` entries.
    void Begin(size_t count);
    /// Each name counts up to its first tab, so a list row can be passed as it is. False for an empty face name and
    /// when the table is full or not begun.
    bool Add(std::wstring_view face, std::wstring_view substitute, uint16_t fontNumber);
    bool Save();

private:
    CoreInstance& core_;
    std::optional<FontSubstTable> table_;
    size_t capacity_ = 0;
};

}  // namespace vms
