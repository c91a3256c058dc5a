#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/windows.h"
#include "vocabulary/model_number.h"

namespace vms {

inline constexpr wchar_t kIccProfileSizeValue[] = L"ICCProfileSize";
inline constexpr wchar_t kIccProfileValue[] = L"ICCProfile";

enum class ProfileClass : std::uint8_t { Output = 3, Source = 5, Illuminant = 6 };
enum class ProfileColorSpace : std::uint8_t { Rgb = 3, Cmyk = 4 };

/// The start of the printer data "ICCProfile"; the rows follow it.
struct DownloadedProfileHeader {
    std::uint16_t version = 256;
    std::uint16_t count = 0;
    std::uint8_t reserved[12]{};
};
static_assert(sizeof(DownloadedProfileHeader) == 16);

/// A colour profile that was downloaded to the printer.
struct DownloadedProfileRecord {
    char name[128]{};  ///< ANSI
    ProfileClass profileClass{};
    ProfileColorSpace colorSpace{};
    std::uint8_t deviceCodes[2]{};  ///< reported by the device and only stored
};
static_assert(sizeof(DownloadedProfileRecord) == 132);

/// The last rows of the value, as many as its header counts; none when the value is too short for them. Names need
/// not be terminated: read them with FieldText.
std::vector<DownloadedProfileRecord> ParseDownloadedProfiles(ByteView value);
/// Empty when the printer has none, or it is longer than announced.
Bytes ReadDownloadedProfileValue(HANDLE printer);
std::vector<DownloadedProfileRecord> ReadDownloadedProfiles(HANDLE printer);

enum class ProfileList : std::int16_t { RgbSource = 0, Simulation = 1, RgbIlluminant = 2, CmykIlluminant = 3 };

/// The name at a position of the list, counted from 1: first the built-in profiles, then the downloaded ones of that
/// kind. The printer is asked only for the latter.
std::optional<std::wstring> GetColorProfileName(ModelNumber model, HANDLE printer, ProfileList list, int position);

}  // namespace vms
