#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "vocabulary/bin_id.h"

namespace vms {

/// The records with which a dealer or an administrator customises a driver.
enum class ConfigRecordId : uint16_t {
    FileInfo = 2056,  ///< 320 bytes when present.
    RuleText = 2061,
    PreferredRuleText = 2062,
    CommonRuleVersion = 2063,
    PdlRuleVersion = 2064,
    DefaultDevmode = 2065,
    DefaultCoreData = 2066,
    DefaultProfileName = 2067,
    DefaultProfileComment = 2068,
    Watermarks = 2069,
    WatermarkCount = 2070,
    DisabledControls = 2071,
    CustomCode = 2075,
    Profiles = 2077,
    ProfileCount = 2078,
    CurrentProfileName = 2079,
    Permissions = 2080,
    PreConfigured = 2081,
    HiddenControls = 2083,
    CustomComment = 2084,
    BinMap = 2086,
    ProfileVersion = 2087,
    DisabledDeviceControls = 2088,
    HiddenDeviceControls = 2089,
};
inline constexpr uint16_t kFirstConfigRecord = 2056;
inline constexpr uint16_t kLastConfigRecord = 2089;

enum class ConfigRecordType : uint16_t {
    None = 0,
    Block = 2056,
    Unsupported = 2057,  ///< Has no known length, so nothing behind it can be found.
    AnsiText = 2058,
    WideText = 2059,
    Number = 2060,
};

/// A bin's id inside the driver, and the one that applications see.
struct BinIdPair {
    BinId internal;
    BinId external;
};

/// A configuration record file, read whole and checked when it is opened.
class ConfigRecordFile {
public:
    /// Nothing when the file is missing or damaged.
    static std::optional<ConfigRecordFile> Open(const std::wstring& path);
    static std::optional<ConfigRecordFile> FromImage(Bytes image);

    /// Empty when the record is absent. A text includes its terminator.
    ByteView GetRecord(ConfigRecordId id) const;
    uint32_t GetRecordSize(ConfigRecordId id) const;
    ConfigRecordType GetRecordType(ConfigRecordId id) const;
    bool HasRecord(ConfigRecordId id) const { return GetRecordSize(id) != 0; }
    /// Copies the whole record; false when it is absent or the buffer is too small.
    bool ReadRecord(ConfigRecordId id, ByteSpan buffer) const;
    /// Nothing unless the record has exactly four bytes.
    std::optional<uint32_t> ReadNumber(ConfigRecordId id) const;
    /// The text up to its terminator, converted from the ANSI code page for a record of that type; empty when absent.
    std::wstring ReadText(ConfigRecordId id) const;
    std::vector<BinIdPair> ReadBinMap() const;

    /// Empty when the header names nothing.
    const std::string& GetHeaderName() const { return headerName_; }

private:
    struct Record {
        bool seen = false;
        ConfigRecordType type = ConfigRecordType::None;
        size_t offset = 0;
        uint32_t size = 0;
    };

    ConfigRecordFile() = default;
    bool Index();
    const Record* Find(ConfigRecordId id) const;

    Bytes image_;
    std::string headerName_;
    std::array<Record, kLastConfigRecord - kFirstConfigRecord + 1> records_;
};

}  // namespace vms
