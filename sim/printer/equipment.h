// What a simulated printer has. devices/README.md describes the format.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vms::sim {

/// `source "Drawer 1" paper=A4 level=80 short_edge`
struct EquipmentLine {
    std::string keyword;
    std::string name;
    std::map<std::string, std::vector<std::uint32_t>, std::less<>> values;  ///< a word alone has the value 1

    std::vector<std::uint32_t> List(std::string_view key) const;
    std::uint32_t Number(std::string_view key, std::uint32_t fallback = 0) const;
};

using Equipment = std::vector<EquipmentLine>;

/// That of the printer's model, amended by the file "<printer name>.equipment" of the driver directory. Nothing when
/// there is neither, and after a mistake, which goes to standard error.
std::optional<Equipment> LoadEquipment(const std::wstring& printerName);

}  // namespace vms::sim
