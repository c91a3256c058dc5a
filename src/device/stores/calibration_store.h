#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "device/record/device_info_record.h"
#include "platform/windows.h"

namespace vms {

/// The calibration of one screen.
struct CalibrationPattern {
    DeviceTimeStamp stamp{};
    std::uint32_t halftoneType = 0;
    std::array<std::uint32_t, 3> resolution{};
    std::uint32_t density = 0;
    std::uint32_t targetMedium = 0;
    std::uint32_t inputDepth = 0;
    std::uint32_t outputDepth = 0;
    std::uint32_t halftoneOutputDepth = 0;
    Bytes table;  ///< four planes of 2 << outputDepth bytes, which is how its readers size it; black comes last

    bool operator==(const CalibrationPattern&) const = default;
};

/// The data fill the whole table for a colour device, else its black plane. Nothing for an impossible depth.
std::optional<CalibrationPattern> BuildCalibrationPattern(const CalibrationRow& row, ByteView data, bool color);

/// The device's calibration tables in the current user's registry, where the rendering half finds them.
class CalibrationStore {
public:
    CalibrationStore(HANDLE printer, std::wstring_view printerName);

    std::optional<std::uint32_t> LoadPatternCount() const;
    std::optional<CalibrationPattern> LoadCalibrationPattern(std::size_t index) const;
    /// The count is written last, and only when every pattern was. Higher patterns of an earlier update stay behind.
    bool SavePatterns(std::span<const CalibrationPattern> patterns) const;

private:
    std::optional<std::wstring> key_;
};

}  // namespace vms
