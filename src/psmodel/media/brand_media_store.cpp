/*
 * Reads the fetched media from one of two places, the printer's data or the user's registry key,
 * and chooses by comparing their fetch counts. The user's copy is current while its count is
 * exactly one above the printer's. IsMediaListStale makes that test, and both the record reader
 * and ReloadMediaAvailability follow it. The set of available media is stored apart from the
 * records: RefreshMediaLists writes it, and LoadMediaAvailability reads it back only if the
 * DEVMODE carries the flag for it.
 */
#include "psmodel/media/brand_media_store.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/printer_data.h"
#include "base/registry.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "core/spooler/stored_values.h"
#include "core/spooler/user_printer_key.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/media_tests.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// Passed as the default of the count reads, so a missing value can be told from a stored zero.
constexpr DWORD kAbsent = 0xFFFFFFFF;

// Far beyond any device's library; a larger count is damage.
constexpr DWORD kMaxBrandMedia = 65535;

/// "MediaAvailArray"
struct StoredAvailability {
    MediaSet media;
    std::array<std::uint8_t, 3> padding{};
};
// The struct is written and read as raw bytes, so its size is part of the stored format. Another
// size would no longer fit the copies that users already have.
static_assert(sizeof(StoredAvailability) == 16);

bool HoldsRecords(DWORD count) {
    return count != 0 && count <= kMaxBrandMedia;
}

// A missing count reads as 0, so the first user's copy of a never counted printer is marked with
// 1.
DWORD PrinterFetchCount(HANDLE printer) {
    const DWORD count = SpoolGetPrinterDataDword(printer, kMediaFetchCountValue, kAbsent);
    return count == kAbsent ? 0 : count;
}

// Hands kAbsent on instead of turning it into 0, because callers must tell a key without a count
// from a marked copy.
DWORD UserFetchCount(const std::wstring& key) {
    return RegReadDword(HKEY_CURRENT_USER, key, kMediaFetchCountValue, kAbsent);
}

/// The whole records among the first `count`. Parts of an earlier, longer list may lie behind them.
Bytes ReadPrinterRecords(HANDLE printer, DWORD count) {
    const std::size_t stored = SpoolGetPrinterDataChunksSize(printer, kMediaRecordsValue);
    Bytes bytes(std::min<std::size_t>({count * sizeof(MediaRecord), stored, kMaxChunkedValueSize}));
    if (SpoolReadPrinterDataChunks(printer, kMediaRecordsValue, bytes)) return bytes;

    // The count is smaller than the list.
    bytes.resize(std::min(stored, kMaxChunkedValueSize));
    // The second try asks for everything that is stored, up to the limit. ParseRecords then cuts
    // the result down to the count.
    return SpoolReadPrinterDataChunks(printer, kMediaRecordsValue, bytes) ? bytes : Bytes();
}

std::vector<MediaRecord> ParseRecords(ByteView bytes, DWORD count) {
    // Neither number is relied on alone: a count of 10 with bytes for seven and a half records
    // gives 7 records.
    std::vector<MediaRecord> records(std::min<std::size_t>(count, bytes.size() / sizeof(MediaRecord)));
    ByteReader reader(bytes);
    for (MediaRecord& record : records) {
        reader.Read(record);
        // Stored bytes may lack a terminator. Forcing one keeps later string reads inside the
        // array.
        record.name.back() = '\0';
    }
    return records;
}

std::optional<std::wstring> KeyPathOf(CoreInstance& core) {
    const DeviceDescription* description = core.GetDeviceDescription();
    if (!description) return std::nullopt;
    return BuildBrandMediaKeyPath(description->identity.pageLanguage.family, core.GetPrinterName());
}

}  // namespace

std::optional<std::wstring> BuildBrandMediaKeyPath(PdlFamily family, std::wstring_view printerName) {
    return BuildBrandMediaKeyPath(GetPdlRegistryRoot(family, IsTorvLxName(printerName)), printerName);
}

std::optional<std::wstring> BuildBrandMediaKeyPath(std::wstring_view root, std::wstring_view printerName) {
    std::wstring path(root);
    // No separator is put between root and name, so the root has to end with its own.
    if (path.empty() || printerName.empty()) return std::nullopt;
    path.append(printerName).append(L"\\PDLBrandMedia");
    // Leaves room for the terminating null: with MAX_PATH at 260 the longest accepted path has 259
    // characters.
    if (path.size() >= MAX_PATH) return std::nullopt;
    return path;
}

BrandMediaStore::BrandMediaStore(HANDLE printer, PdlFamily family, std::wstring_view printerName)
    : printer_(printer), key_(BuildBrandMediaKeyPath(family, printerName)) {}

BrandMediaStore::BrandMediaStore(CoreInstance& core) : printer_(core.GetPrinterHandle()), key_(KeyPathOf(core)) {}

bool BrandMediaStore::IsMediaListStale() const {
    // In ReloadMediaAvailability this clears the flag, so that the option block's media are used.
    if (!key_) return true;
    const DWORD user = UserFetchCount(*key_);
    // With a printer count of 4 a copy marked 5 is current. Once the printer's count becomes 5,
    // the test expects 6 and the copy is stale.
    return user == kAbsent || user != PrinterFetchCount(printer_) + 1;
}

std::vector<MediaRecord> BrandMediaStore::ReadBrandMediaRecords() const {
    if (!key_) return {};
    if (IsMediaListStale()) return ReadPrinterMediaRecords();
    const DWORD count = RegReadDword(HKEY_CURRENT_USER, *key_, kMediaCountValue, 0);
    if (!HoldsRecords(count)) return {};
    return ParseRecords(RegReadValue(HKEY_CURRENT_USER, *key_, kMediaRecordsValue).value_or(Bytes()), count);
}

std::vector<MediaRecord> BrandMediaStore::ReadPrinterMediaRecords() const {
    const DWORD count = SpoolGetPrinterDataDword(printer_, kMediaCountValue, 0);
    if (!HoldsRecords(count)) return {};
    return ParseRecords(ReadPrinterRecords(printer_, count), count);
}

bool BrandMediaStore::IsTabMedia(ModelNumber model, MediaType media, std::uint16_t brandId) const {
    // The qualifier is needed, since the member of the same name hides the free function.
    if (brandId == kStandardMedia || !TestModelFeature(model, Feature::MediaLibrary)) return vms::IsTabMedia(media);
    return IsTabMediaInRecords(model, media, brandId, ReadBrandMediaRecords());
}

bool BrandMediaStore::IsTransparencyMedia(MediaType media, std::uint16_t brandId) const {
    if (brandId == kStandardMedia) return media == MediaType::Transparency;
    return IsTransparencyMediaInRecords(media, brandId, ReadBrandMediaRecords());
}

bool BrandMediaStore::RefreshMediaLists(const PsOptionBlock& options, MediaRefresh mode) const {
    if (!key_) return false;
    if (mode != MediaRefresh::AfterUserFetch && mode != MediaRefresh::Availability) return true;
    // Marks a copy only if it has no count yet; a count that exists stays, even an outdated one.
    // The value is the one that IsMediaListStale expects.
    if (mode == MediaRefresh::AfterUserFetch && UserFetchCount(*key_) == kAbsent) {
        const DWORD current = PrinterFetchCount(printer_) + 1;
        RegWriteBinary(HKEY_CURRENT_USER, *key_, kMediaFetchCountValue, BytesOf(current));
    }
    StoredAvailability stored{.media = options.availableMedia};
    std::ranges::copy(options.availableMediaPadding, stored.padding.begin());
    return RegWriteBinary(HKEY_CURRENT_USER, *key_, kMediaAvailabilityValue, BytesOf(stored));
}

std::optional<MediaSet> BrandMediaStore::LoadMediaAvailability(const PsOptionBlock& options,
                                                               const FullDevmode& devmode) const {
    if (!devmode.model.source.flags.Has(SourceFlag::UseStoredMediaSet)) return options.availableMedia;
    StoredAvailability stored;
    if (!key_ || !RegReadValue(HKEY_CURRENT_USER, *key_, kMediaAvailabilityValue, WritableBytesOf(stored))) {
        return std::nullopt;
    }
    return stored.media;
}

std::optional<MediaSet> BrandMediaStore::ReloadMediaAvailability(const PsOptionBlock& options,
                                                                 FullDevmode& devmode) const {
    // Has to come before the load, which reads this flag to choose between the copy and the option
    // block.
    devmode.model.source.flags.Set(SourceFlag::UseStoredMediaSet, !IsMediaListStale());
    return LoadMediaAvailability(options, devmode);
}

}  // namespace vms
