#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows.h"
#include "vocabulary/media_record.h"
#include "vocabulary/media_set.h"
#include "vocabulary/model_number.h"
#include "vocabulary/pdl_family.h"

namespace vms {

class CoreInstance;
struct FullDevmode;
struct PsOptionBlock;

// The values of the store. The first three exist both in the printer's data and in the user's key.
inline constexpr wchar_t kMediaFetchCountValue[] = L"MediaGetCnt";
inline constexpr wchar_t kMediaCountValue[] = L"MediaCount";
inline constexpr wchar_t kMediaRecordsValue[] = L"MediaParameter";
inline constexpr wchar_t kMediaAvailabilityValue[] = L"MediaAvailArray";

/// The key of the user's copy; nothing for a language without a root, an empty name or a path beyond MAX_PATH.
std::optional<std::wstring> BuildBrandMediaKeyPath(PdlFamily family, std::wstring_view printerName);
std::optional<std::wstring> BuildBrandMediaKeyPath(std::wstring_view root, std::wstring_view printerName);

enum class MediaRefresh {
    None = 0,
    AfterUserFetch = 1,  ///< also marks a new copy as current
    Availability = 2,
};

/// Reads the media that were fetched from a device. An administrator's fetch lands in the printer's data, a user's in a
/// copy in the user's registry, which counts until the printer's data are fetched again. Without a key path only
/// ReadPrinterMediaRecords reads anything, and nothing is written.
class BrandMediaStore {
public:
    /// The handle stays the caller's.
    BrandMediaStore(HANDLE printer, PdlFamily family, std::wstring_view printerName);
    BrandMediaStore(HANDLE printer, std::optional<std::wstring> userKey)
        : printer_(printer), key_(std::move(userKey)) {}
    /// The store of the instance's printer, in its description's language.
    explicit BrandMediaStore(CoreInstance& core);

    bool HasPrinter() const { return printer_ != nullptr; }

    /// Whether the printer's data count, because the user's copy is missing or older.
    bool IsMediaListStale() const;

    /// The brand media in their stored order, with terminated names. Empty when there are none or they are damaged.
    std::vector<MediaRecord> ReadBrandMediaRecords() const;
    /// The same from the printer's data alone, which needs no user's key.
    std::vector<MediaRecord> ReadPrinterMediaRecords() const;

    /// These two read the records only for a brand medium.
    bool IsTabMedia(ModelNumber model, MediaType media, std::uint16_t brandId) const;
    bool IsTransparencyMedia(MediaType media, std::uint16_t brandId) const;

    /// Writes the option block's available media to the user's copy.
    bool RefreshMediaLists(const PsOptionBlock& options, MediaRefresh mode) const;

    /// The available media: the user's copy when the DEVMODE says that it counts, else the option block's. Nothing when
    /// the copy cannot be read.
    std::optional<MediaSet> LoadMediaAvailability(const PsOptionBlock& options, const FullDevmode& devmode) const;
    /// The same, after noting in the DEVMODE whether the user's copy is current.
    std::optional<MediaSet> ReloadMediaAvailability(const PsOptionBlock& options, FullDevmode& devmode) const;

private:
    HANDLE printer_ = nullptr;
    std::optional<std::wstring> key_;
};

}  // namespace vms
