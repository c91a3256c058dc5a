#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/memory_pool.h"
#include "core/fonts/font_subst_table.h"
#include "platform/handles.h"

namespace vms {

class DriverContext;
struct DeviceDescription;
struct FullDevmode;

/// An entry of the dialog's list of substitutes.
struct SubstituteChoice {
    std::wstring name;
    std::uint16_t fontNumber = 0;
};

/// A TrueType font of the computer and what the printer uses in its place.
struct FontSubstRow {
    std::wstring trueTypeName;
    std::wstring substituteName;        ///< the default text when there is no substitute
    std::uint16_t substituteIndex = 0;  ///< the printer's font number; 0 for no substitute
    std::uint32_t id = 0;               ///< the row's position
    bool changed = false;               ///< only rows that the dialog has marked so are saved
};

/// The ids of the expansion font cards; 0 for an empty slot.
using FontCards = std::array<std::uint16_t, 3>;

/// What the font substitution dialog shows and saves.
class PCFont : public PoolObject {
public:
    explicit PCFont(DriverContext& context) : context_(context) {}

    /// Asks the rendering half which fonts the printer has with the options now selected. Keeps the previous list when
    /// it cannot be asked.
    void EnumDeviceFonts();
    /// Full names, in the order of enumeration; one may come more than once.
    std::span<const std::wstring> GetDeviceFonts() const { return deviceFonts_; }

    /// Makes a row for every style of every TrueType font. Its substitute is the choice that the source's table
    /// names, or else the first that begins with that name.
    void BuildSubstitutionTable(std::span<const SubstituteChoice> choices, FontSubstSource source);
    std::span<FontSubstRow> GetSubstTable() { return rows_; }
    /// Null for an unknown id.
    FontSubstRow* FindSubstById(std::uint32_t id) { return id < rows_.size() ? &rows_[id] : nullptr; }

    /// Stores the marked rows that have a substitute as the printer's table. The cards go into the core data, which the
    /// sheet saves.
    bool SaveSubstitutions(const FontCards& cards);

private:
    UniqueDc Open(FullDevmode& devmode) const;

    DriverContext& context_;
    std::vector<std::wstring> deviceFonts_;
    std::vector<FontSubstRow> rows_;
};

/// The number of fonts on those of the cards that the description knows.
std::uint16_t CountFontCardFonts(const DeviceDescription& description, const FontCards& cards);

}  // namespace vms
