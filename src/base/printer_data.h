// Values in a printer's data. Value types are not checked; a failure leaves its cause in the thread's last error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "platform/windows.h"

namespace vms {

// Reads into the caller's buffer. `size` receives the bytes stored, also when they do not fit; 0 when there is no
// value.
bool GetPrinterDataBinary(HANDLE printer, const std::wstring& name, ByteSpan buffer, DWORD* size = nullptr);
// Reads the whole value.
std::optional<Bytes> GetPrinterDataBinary(HANDLE printer, const std::wstring& name);
DWORD GetPrinterDataDword(HANDLE printer, const std::wstring& name, DWORD fallback);
std::wstring GetPrinterDataStringOrDefault(HANDLE printer, const std::wstring& name, std::wstring_view fallback);

bool SetPrinterDataBinary(HANDLE printer, const std::wstring& name, ByteView data);
bool SetPrinterDataDword(HANDLE printer, const std::wstring& name, DWORD value);
// The text is stored without its NUL, as installed printers have it.
bool SetPrinterDataString(HANDLE printer, const std::wstring& name, std::wstring_view text);

bool DeletePrinterDataValue(HANDLE printer, const std::wstring& name);

// A large value lies in parts NAME01, NAME02 ... of 1 KB. The last part holds the rest and so may be empty.
// All four operations refuse a name of more than 64 characters.
constexpr size_t kPrinterDataChunkSize = 1024;
constexpr size_t kMaxPrinterDataChunks = 99;
constexpr size_t kMaxChunkedValueSize = kMaxPrinterDataChunks * kPrinterDataChunkSize - 1;

// Higher parts of an earlier, longer value stay behind. A failure puts back the parts that were written.
bool WritePrinterDataChunks(HANDLE printer, const std::wstring& name, ByteView data);
// Reads a value of the buffer's size; fails when one of its parts is missing or has another size than its place.
// Only the last part may be shorter.
bool ReadPrinterDataChunks(HANDLE printer, const std::wstring& name, ByteSpan buffer);
// The sum of the parts up to the first missing one.
DWORD GetPrinterDataChunksSize(HANDLE printer, const std::wstring& name);
bool DeletePrinterDataChunks(HANDLE printer, const std::wstring& name);

// A printer's values as they were before a save that writes several, put back when the save stops part way. A null
// printer remembers nothing, for a printer whose values are not the spooler's.
//
//     PrinterDataUndo undo(printer);
//     undo.Remember(L"Count");
//     if (!SetPrinterDataDword(printer, L"Count", 4)) return false;
//     undo.Keep();
class PrinterDataUndo {
public:
    explicit PrinterDataUndo(HANDLE printer) : printer_(printer) {}
    PrinterDataUndo(const PrinterDataUndo&) = delete;
    PrinterDataUndo& operator=(const PrinterDataUndo&) = delete;
    ~PrinterDataUndo();

    /// Before a value is first written or deleted.
    void Remember(const std::wstring& name);
    /// Before a value of `size` bytes is written in parts.
    void RememberChunks(const std::wstring& name, size_t size);
    /// The save is complete.
    void Keep() { earlier_.clear(); }

private:
    struct Earlier {
        std::wstring name;
        DWORD type = REG_NONE;
        std::optional<Bytes> value;  // none where there was no value
    };

    HANDLE printer_;
    std::vector<Earlier> earlier_;
};

}  // namespace vms
