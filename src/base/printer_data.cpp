/*
 * Wraps the spooler's printer data calls so that success becomes a bool and a failed call's error
 * code goes into the thread's last error. Reads pass through Query and writes through Store; the
 * typed functions only choose a buffer, a value type or a fallback. Values too large for one entry
 * are cut into numbered parts by CountChunks, ChunkName and ChunkOf, which the write and read
 * loops share so that both agree on the layout. PrinterDataUndo records values before a save
 * changes them, and its destructor writes them back unless Keep came first.
 */
#include "base/printer_data.h"

#include <algorithm>
#include <array>

#include "base/stored_value.h"
#include "platform/wine_gaps.h"

namespace vms {
namespace {

constexpr size_t kMaxChunkedNameLength = 64;

// Hands back the raw error code and leaves the last error alone, so that callers can still tell
// ERROR_MORE_DATA, where `size` is the size needed, from a real failure.
DWORD Query(HANDLE printer, const std::wstring& name, ByteSpan buffer, DWORD& size) {
    // Even an empty value needs somewhere to go, or the call is taken for a size query.
    BYTE nothing = 0;
    DWORD type = REG_NONE;
    return GetPrinterDataW(printer, const_cast<wchar_t*>(name.c_str()), &type,
                           buffer.empty() ? &nothing : buffer.data(), static_cast<DWORD>(buffer.size()), &size);
}

bool Store(HANDLE printer, const std::wstring& name, DWORD type, ByteView data) {
    BYTE nothing = 0;
    return Succeeded(SetPrinterDataW(printer, const_cast<wchar_t*>(name.c_str()), type,
                                     data.empty() ? &nothing : const_cast<BYTE*>(data.data()),
                                     static_cast<DWORD>(data.size())));
}

// Without a size only the name is judged, for callers that do not know the size yet. The largest
// size, 99 * 1024 - 1 = 101375 bytes, makes 98 full parts and one of 1023 bytes, so part numbers
// never need a third digit.
bool CanBeChunked(const std::wstring& name, size_t size = 0) {
    const bool fits = name.size() <= kMaxChunkedNameLength && size <= kMaxChunkedValueSize;
    return Succeeded(fits ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER);
}

// Rounds down and adds one, so there is always a last part below 1 KB: 0 and 1023 bytes take one
// part, 1024 bytes take two, the second of them empty.
size_t CountChunks(size_t size) {
    return size / kPrinterDataChunkSize + 1;
}

std::wstring ChunkName(const std::wstring& name, size_t index) {
    return FormatText(L"%s%02d", name.c_str(), static_cast<int>(index + 1));
}

// `index` must be below CountChunks of the size. For 2500 bytes, part 2 starts at 2048 and has 452
// bytes; for 1024 bytes, part 1 starts right at the end, which subspan allows, and is empty.
template <typename Byte>
std::span<Byte> ChunkOf(std::span<Byte> value, size_t index) {
    const std::span<Byte> rest = value.subspan(index * kPrinterDataChunkSize);
    return rest.first(std::min(rest.size(), kPrinterDataChunkSize));
}

}  // namespace

bool GetPrinterDataBinary(HANDLE printer, const std::wstring& name, ByteSpan buffer, DWORD* size) {
    DWORD stored = 0;
    const DWORD error = Query(printer, name, buffer, stored);
    // A value that does not fit is still a failure, but its size is reported so that the caller
    // can come back with a larger buffer.
    if (size) *size = error == ERROR_SUCCESS || error == ERROR_MORE_DATA ? stored : 0;
    return Succeeded(error);
}

std::optional<Bytes> GetPrinterDataBinary(HANDLE printer, const std::wstring& name) {
    return ReadWholeValue([&](ByteSpan buffer, DWORD& size) { return Query(printer, name, buffer, size); });
}

DWORD GetPrinterDataDword(HANDLE printer, const std::wstring& name, DWORD fallback) {
    // Starting from zero matters: a stored value shorter than four bytes fills only the low ones.
    // A longer one does not fit and gives the fallback.
    DWORD value = 0;
    return GetPrinterDataBinary(printer, name, WritableBytesOf(value)) ? value : fallback;
}

// An empty stored value counts as present and gives an empty text, not the fallback.
std::wstring GetPrinterDataStringOrDefault(HANDLE printer, const std::wstring& name, std::wstring_view fallback) {
    return StoredTextOr(GetPrinterDataBinary(printer, name), fallback);
}

bool SetPrinterDataBinary(HANDLE printer, const std::wstring& name, ByteView data) {
    return Store(printer, name, REG_BINARY, data);
}

bool SetPrinterDataDword(HANDLE printer, const std::wstring& name, DWORD value) {
    return Store(printer, name, REG_DWORD, BytesOf(value));
}

bool SetPrinterDataString(HANDLE printer, const std::wstring& name, std::wstring_view text) {
    return Store(printer, name, REG_SZ, BytesOfElements(text));
}

bool DeletePrinterDataValue(HANDLE printer, const std::wstring& name) {
    return Succeeded(DeletePrinterValue(printer, name.c_str()));
}

bool WritePrinterDataChunks(HANDLE printer, const std::wstring& name, ByteView data) {
    if (!CanBeChunked(name, data.size())) return false;
    PrinterDataUndo undo(printer);
    // Has to come before the first write. Any early return from the loop then restores all the
    // parts through the destructor of `undo`.
    undo.RememberChunks(name, data.size());
    for (size_t index = 0; index < CountChunks(data.size()); ++index) {
        if (!SetPrinterDataBinary(printer, ChunkName(name, index), ChunkOf(data, index))) return false;
    }
    undo.Keep();
    return true;
}

bool ReadPrinterDataChunks(HANDLE printer, const std::wstring& name, ByteSpan buffer) {
    if (!CanBeChunked(name, buffer.size())) return false;
    const size_t count = CountChunks(buffer.size());
    for (size_t index = 0; index < count; ++index) {
        DWORD size = 0;
        if (!GetPrinterDataBinary(printer, ChunkName(name, index), ChunkOf(buffer, index), &size)) return false;
        // A short part before the last would leave a gap in the buffer. A part that is too long
        // needs no test here, as the query already fails with ERROR_MORE_DATA.
        if (index + 1 < count && size != kPrinterDataChunkSize) return Succeeded(ERROR_INVALID_DATA);
    }
    return true;
}

DWORD GetPrinterDataChunksSize(HANDLE printer, const std::wstring& name) {
    if (!CanBeChunked(name)) return 0;
    std::array<uint8_t, kPrinterDataChunkSize> chunk;
    DWORD total = 0;
    for (size_t index = 0; index < kMaxPrinterDataChunks; ++index) {
        DWORD size = 0;
        // A part of more than 1 KB ends the sum too, since it does not fit `chunk`.
        if (!GetPrinterDataBinary(printer, ChunkName(name, index), chunk, &size)) break;
        total += size;
    }
    return total;
}

// Parts go in ascending order until one cannot be deleted, which is taken as the end; a name
// without any parts therefore also answers true.
bool DeletePrinterDataChunks(HANDLE printer, const std::wstring& name) {
    if (!CanBeChunked(name)) return false;
    size_t index = 0;
    while (index < kMaxPrinterDataChunks && DeletePrinterDataValue(printer, ChunkName(name, index))) ++index;
    return true;
}

void PrinterDataUndo::Remember(const std::wstring& name) {
    // The first record of a name wins. A second call may come after the value was written, and
    // would otherwise take the new value for the earlier one.
    if (!printer_ || std::ranges::any_of(earlier_, [&](const Earlier& known) { return known.name == name; })) return;
    Earlier earlier{.name = name};
    DWORD error = ERROR_SUCCESS;
    // Calls the spooler directly because Query drops the type, which the destructor needs to store
    // the value as it was. The code is also kept in `error`, since an empty result alone does not
    // tell a missing value from an unreadable one.
    earlier.value = ReadWholeValue([&](ByteSpan buffer, DWORD& size) {
        BYTE nothing = 0;
        return error =
                   GetPrinterDataW(printer_, const_cast<wchar_t*>(name.c_str()), &earlier.type,
                                   buffer.empty() ? &nothing : buffer.data(), static_cast<DWORD>(buffer.size()), &size);
    });
    // A value that could not be read is left as the save leaves it, rather than deleted.
    if (earlier.value || error == ERROR_FILE_NOT_FOUND) earlier_.push_back(std::move(earlier));
}

// Lets an outer undo cover a value written by WritePrinterDataChunks, whose own undo ends with
// that call.
void PrinterDataUndo::RememberChunks(const std::wstring& name, size_t size) {
    if (!CanBeChunked(name, size)) return;
    for (size_t index = 0; index < CountChunks(size); ++index) Remember(ChunkName(name, index));
}

PrinterDataUndo::~PrinterDataUndo() {
    if (earlier_.empty()) return;
    // What the save's failure left in the thread's last error is the caller's to read.
    const DWORD cause = GetLastError();
    // Results are ignored, so one value that cannot be restored does not keep the others from
    // being tried.
    for (const Earlier& earlier : earlier_) {
        if (earlier.value) {
            Store(printer_, earlier.name, earlier.type, *earlier.value);
        } else {
            // There was no value before the save. If the save never got as far as writing it, this
            // delete simply fails.
            DeletePrinterDataValue(printer_, earlier.name);
        }
    }
    SetLastError(cause);
}

}  // namespace vms
