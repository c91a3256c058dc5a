/*
 * Keeps profile tables and records as bytes, either in a key of the user's registry or as values
 * in the printer's data. Each ProfileStorage method builds a short-lived StoredValue, which
 * settles the place and the names, and makes one call on it. A write copies the old bytes first
 * and falls back to them on failure. In the printer's data the size is written last and deleted
 * first, so a first write or a deletion that stops halfway leaves no size value, and the entry
 * counts as absent.
 */
#include "presets/profiles/profile_storage.h"

#include <algorithm>
#include <array>

#include "base/printer_data.h"
#include "base/text.h"
#include "core/devmode/fixed_favourite.h"
#include "core/spooler/pseudo_printer.h"
#include "presets/preset.h"

namespace vms {
namespace {

constexpr wchar_t kUserSize[] = L"SIZE";
constexpr wchar_t kUserData[] = L"DATA";

/// One table or record: its size and its bytes, as two values of a user's key, or as a value and a row of chunks in the
/// printer's data. The last chunk is never full, and so may be empty.
class StoredValue {
public:
    static StoredValue Table(const CmPreset& store, ProfileKind place) {
        return {store, place, L"UIProfileTBL", L"UIProfileTBLSize", L"UIProfileTBL"};
    }
    static StoredValue Record(const CmPreset& store, ProfileKind place, const std::wstring& name) {
        StoredValue value(store, place, L"UIProfile\\" + name, L"SIZE-" + name, L"DATA-" + name);
        // A name that cannot be stored makes the value unreachable: reads find nothing, writes are
        // refused and a deletion succeeds at once.
        value.reachable_ &= IsStorableProfileName(name);
        return value;
    }

    bool Exists() const {
        if (!reachable_) return false;
        const bool found = perUser_ ? RegQueryJoinedKey(Key(), kUserData).has_value()
                                    : GetPrinterDataBinary(store_.Printer(), sizeName_).has_value();
        // Any error but a missing value counts as existing, so a denied access does not pass for
        // an empty place. No other call may come between the query and GetLastError.
        return found || GetLastError() != ERROR_FILE_NOT_FOUND;
    }

    // Tables and records say themselves where they end. Not going by the stored size keeps a value readable when its
    // writer was stopped between the two.
    std::optional<Bytes> Read() const {
        if (!reachable_) return std::nullopt;
        return perUser_ ? RegQueryJoinedKey(Key(), kUserData) : ReadChunks();
    }

    bool Write(ByteView data) const {
        // The division counts the full chunks, and one shorter chunk must follow them. Data of
        // exactly kMaxPrinterDataChunks full chunks is refused, as no number is left for the
        // closing empty one.
        if (!reachable_ || (!perUser_ && data.size() / kProfileChunkSize >= kMaxPrinterDataChunks)) return false;
        const bool existed = Exists();
        const auto before = existed ? Read() : std::nullopt;
        if (Overwrite(data)) return true;
        if (before) Overwrite(*before);
        // Half-written parts are removed only where nothing was before. Exists also answers true
        // in doubt, so an old value that merely could not be read is not deleted.
        if (!existed) Delete();
        return false;
    }

    bool Delete() const {
        if (!reachable_) return true;
        const bool deleted = perUser_ ? RegDeleteJoinedKey(store_.UserKey({}), userKey_)
                                      : DeletePrinterDataValue(store_.Printer(), sizeName_);
        // A size value that was already missing is no failure: the deletion goes on to chunks that
        // an interrupted write may have left.
        if (!deleted && Exists()) return false;
        return perUser_ || DeletePrinterDataChunks(store_.Printer(), chunkName_);
    }

private:
    StoredValue(const CmPreset& store, ProfileKind place, std::wstring userKey, std::wstring sizeName,
                std::wstring chunkName)
        : store_(store),
          perUser_(place == ProfileKind::PerUser),
          reachable_(!IsPseudoPrinter(store.Printer())),
          userKey_(std::move(userKey)),
          sizeName_(std::move(sizeName)),
          chunkName_(std::move(chunkName)) {}

    JoinedKey Key() const { return store_.UserKey(userKey_); }
    std::wstring NameOfChunk(size_t index) const { return FormatText(L"%s%02d", chunkName_.c_str(), int(index + 1)); }

    std::optional<Bytes> ReadChunks() const {
        DWORD statedSize = 0;
        if (!GetPrinterDataBinary(store_.Printer(), sizeName_, WritableBytesOf(statedSize))) return std::nullopt;
        Bytes data;
        std::array<std::uint8_t, kProfileChunkSize> chunk;
        for (size_t index = 0; index < kMaxPrinterDataChunks; ++index) {
            DWORD size = 0;
            if (!GetPrinterDataBinary(store_.Printer(), NameOfChunk(index), chunk, &size)) break;
            data.insert(data.end(), chunk.begin(), chunk.begin() + size);
            // The first chunk that is not full ends the value, so chunks left over from a longer,
            // older value are not read.
            if (size < kProfileChunkSize) return data;
        }
        // A row without a short chunk needs the stated size to confirm it: two full chunks and no
        // third pass only if the size is that of two.
        return data.size() == statedSize ? std::optional(std::move(data)) : std::nullopt;
    }

    bool Overwrite(ByteView data) const {
        const auto size = static_cast<DWORD>(data.size());
        if (perUser_) {
            return RegWriteJoinedKey(Key(), kUserData, REG_BINARY, data) &&
                   RegWriteJoinedKey(Key(), kUserSize, REG_DWORD, BytesOf(size));
        }
        // The bound is inclusive so that a closing chunk follows the full ones: empty data gives
        // one empty chunk, and data of one full chunk gives that and an empty one.
        for (size_t start = 0; start <= data.size(); start += kProfileChunkSize) {
            const ByteView chunk = data.subspan(start, std::min(kProfileChunkSize, data.size() - start));
            if (!SetPrinterDataBinary(store_.Printer(), NameOfChunk(start / kProfileChunkSize), chunk)) return false;
        }
        return SetPrinterDataDword(store_.Printer(), sizeName_, size);
    }

    const CmPreset& store_;
    bool perUser_;
    bool reachable_;
    std::wstring userKey_;
    std::wstring sizeName_;
    std::wstring chunkName_;
};

}  // namespace

std::optional<ProfileTable> ProfileStorage::ReadTable(ProfileKind place) const {
    const auto bytes = StoredValue::Table(store_, place).Read();
    return bytes ? std::optional(ParseProfileTable(*bytes)) : std::nullopt;
}

bool ProfileStorage::WriteTable(ProfileKind place, const ProfileTable& table) const {
    return StoredValue::Table(store_, place).Write(WriteProfileTable(table));
}

bool ProfileStorage::HasTable(ProfileKind place) const {
    return StoredValue::Table(store_, place).Exists();
}

std::optional<Bytes> ProfileStorage::ReadRecord(ProfileKind place, const std::wstring& name) const {
    return StoredValue::Record(store_, place, name).Read();
}

bool ProfileStorage::WriteRecord(ProfileKind place, const std::wstring& name, ByteView record) const {
    return StoredValue::Record(store_, place, name).Write(record);
}

bool ProfileStorage::HasRecord(ProfileKind place, const std::wstring& name) const {
    return StoredValue::Record(store_, place, name).Exists();
}

bool ProfileStorage::DeleteRecord(ProfileKind place, const std::wstring& name) const {
    return StoredValue::Record(store_, place, name).Delete();
}

}  // namespace vms
