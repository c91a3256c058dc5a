#include "device/stores/calibration_store.h"

#include <algorithm>

#include "base/registry.h"
#include "device/stores/printer_key.h"

namespace vms {
namespace {

constexpr wchar_t kPatternCountValue[] = L"PatternNum";
constexpr wchar_t kStampValue[] = L"Time_Stamp";
constexpr wchar_t kResolutionValue[] = L"Resolution";
constexpr wchar_t kTableValue[] = L"Calib_Table";

struct NumberValue {
    const wchar_t* name;
    std::uint32_t CalibrationPattern::* field;
};

constexpr NumberValue kNumberValues[] = {
    {L"Halftone_Type", &CalibrationPattern::halftoneType},
    {L"Density_Characteristic", &CalibrationPattern::density},
    {L"Target_Medium_Type", &CalibrationPattern::targetMedium},
    {L"Input_Data_Depth", &CalibrationPattern::inputDepth},
    {L"Output_Data_Depth", &CalibrationPattern::outputDepth},
    {L"Halftone_Output_Data_Depth", &CalibrationPattern::halftoneOutputDepth},
};

constexpr std::size_t kPlanes = 4;

/// Gives the pattern an empty table. Its entries have 16 bits, and so can its depth at most.
bool MakeTable(CalibrationPattern& pattern) {
    if (pattern.outputDepth > 16) return false;
    pattern.table.resize(kPlanes * sizeof(std::uint16_t) << pattern.outputDepth);
    return true;
}

bool ReadExactly(const std::wstring& key, const wchar_t* name, ByteSpan buffer) {
    DWORD size = 0;
    return RegReadValue(HKEY_CURRENT_USER, key, name, buffer, &size) && size == buffer.size();
}

std::wstring PatternKey(const std::wstring& storeKey, std::size_t index) {
    return storeKey + L"\\Pattern" + std::to_wstring(index);
}

bool SaveCalibrationPattern(const std::wstring& storeKey, const CalibrationPattern& pattern, std::size_t index) {
    const std::wstring key = PatternKey(storeKey, index);
    for (const auto& [name, field] : kNumberValues) {
        if (!RegWriteDword(HKEY_CURRENT_USER, key, name, pattern.*field)) return false;
    }
    // The stamp goes last, since a matching one keeps the pattern from being written again.
    return RegWriteBinary(HKEY_CURRENT_USER, key, kResolutionValue, BytesOf(pattern.resolution)) &&
           RegWriteBinary(HKEY_CURRENT_USER, key, kTableValue, pattern.table) &&
           RegWriteBinary(HKEY_CURRENT_USER, key, kStampValue, BytesOf(pattern.stamp));
}

}  // namespace

std::optional<CalibrationPattern> BuildCalibrationPattern(const CalibrationRow& row, ByteView data, bool color) {
    CalibrationPattern pattern{row.stamp,        row.id,         row.resolution,  row.density,
                               row.targetMedium, row.inputDepth, row.outputDepth, row.halftoneOutputDepth};
    if (!MakeTable(pattern)) return std::nullopt;
    const ByteSpan filled = ByteSpan(pattern.table).last(pattern.table.size() / (color ? 1 : kPlanes));
    std::copy_n(data.begin(), std::min(data.size(), filled.size()), filled.begin());
    return pattern;
}

CalibrationStore::CalibrationStore(HANDLE printer, std::wstring_view printerName)
    : key_(BuildPrinterRegistryKey(printer, printerName)) {
    if (key_) *key_ += L"\\Calibration\\TABLE";
}

std::optional<std::uint32_t> CalibrationStore::LoadPatternCount() const {
    std::uint32_t count = 0;
    if (!key_ || !ReadExactly(*key_, kPatternCountValue, WritableBytesOf(count))) return std::nullopt;
    return count;
}

std::optional<CalibrationPattern> CalibrationStore::LoadCalibrationPattern(std::size_t index) const {
    if (!key_) return std::nullopt;
    const std::wstring key = PatternKey(*key_, index);
    CalibrationPattern pattern;
    for (const auto& [name, field] : kNumberValues) {
        if (!ReadExactly(key, name, WritableBytesOf(pattern.*field))) return std::nullopt;
    }
    if (!ReadExactly(key, kStampValue, WritableBytesOf(pattern.stamp)) ||
        !ReadExactly(key, kResolutionValue, WritableBytesOf(pattern.resolution)) || !MakeTable(pattern) ||
        !ReadExactly(key, kTableValue, pattern.table)) {
        return std::nullopt;
    }
    return pattern;
}

bool CalibrationStore::SavePatterns(std::span<const CalibrationPattern> patterns) const {
    if (!key_) return false;
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        if (!SaveCalibrationPattern(*key_, patterns[index], index)) return false;
    }
    return RegWriteDword(HKEY_CURRENT_USER, *key_, kPatternCountValue, static_cast<DWORD>(patterns.size()));
}

}  // namespace vms
