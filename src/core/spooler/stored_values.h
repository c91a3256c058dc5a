#pragma once

// Values in a printer's data and in the registry, for a printer handle that may also be a PseudoPrinterBlock. The block
// keeps the few values that it has a slot for; it accepts a write of any other and forgets it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/printer_data.h"
#include "platform/windows.h"

namespace vms {

/// Where a pseudo printer keeps a value. A real printer goes by the value's name alone.
enum class PseudoSlot : uint32_t {
    None = 0,
    DeviceOption = 1,        ///< Chunks.
    DeviceOptionSize = 2,    ///< Printer-data number; a 0 is not stored.
    PermitSelect = 6,        ///< Printer-data number.
    PermitEdit = 7,          ///< Printer-data number.
    CurrentProfileName = 8,  ///< Printer-data text of at most 31 characters.
    RegistryData = 9,
    RegistryNumberA = 10,
    RegistryNumberB = 11,
};

/// The printer data that say whether users may choose profiles, and change them.
inline constexpr wchar_t kPermitSelect[] = L"PermitSelect";
inline constexpr wchar_t kPermitEdit[] = L"PermitEdit";

bool SpoolSetPrinterDataString(HANDLE printer, const wchar_t* name, std::wstring_view text,
                               PseudoSlot slot = PseudoSlot::None);
/// Nothing when the value is missing or longer than `maxLength` characters.
std::optional<std::wstring> SpoolGetPrinterDataString(HANDLE printer, const wchar_t* name, size_t maxLength,
                                                      PseudoSlot slot = PseudoSlot::None);
std::wstring SpoolGetPrinterDataStringOrDefault(HANDLE printer, const wchar_t* name, std::wstring_view fallback,
                                                size_t maxLength, PseudoSlot slot = PseudoSlot::None);

bool SpoolSetPrinterDataDword(HANDLE printer, const wchar_t* name, uint32_t value, PseudoSlot slot = PseudoSlot::None);
std::optional<uint32_t> SpoolFindPrinterDataDword(HANDLE printer, const wchar_t* name,
                                                  PseudoSlot slot = PseudoSlot::None);
uint32_t SpoolGetPrinterDataDword(HANDLE printer, const wchar_t* name, uint32_t fallback,
                                  PseudoSlot slot = PseudoSlot::None);

bool SpoolSetPrinterDataBinary(HANDLE printer, const wchar_t* name, ByteView data);
std::optional<Bytes> SpoolGetPrinterDataBinary(HANDLE printer, const wchar_t* name);

bool SpoolWritePrinterDataChunks(HANDLE printer, const wchar_t* baseName, ByteView data,
                                 PseudoSlot slot = PseudoSlot::None);
/// Reads a value of the buffer's size.
bool SpoolReadPrinterDataChunks(HANDLE printer, const wchar_t* baseName, ByteSpan buffer,
                                PseudoSlot slot = PseudoSlot::None);
uint32_t SpoolGetPrinterDataChunksSize(HANDLE printer, const wchar_t* baseName);
void SpoolDeletePrinterDataChunks(HANDLE printer, const wchar_t* baseName);
/// Puts back the printer's values when a save stops part way; a pseudo-printer keeps its own.
PrinterDataUndo SpoolPrinterDataUndo(HANDLE printer);

bool SpoolRegWriteDword(HANDLE printer, HKEY root, const wchar_t* key, const wchar_t* name, uint32_t value,
                        PseudoSlot slot = PseudoSlot::None);
uint32_t SpoolRegReadDword(HANDLE printer, HKEY root, const wchar_t* key, const wchar_t* name, uint32_t fallback,
                           PseudoSlot slot = PseudoSlot::None);
bool SpoolRegWriteBinary(HANDLE printer, HKEY root, const wchar_t* key, const wchar_t* name, ByteView data,
                         PseudoSlot slot = PseudoSlot::None);
/// For a real printer this reads the printer data of that name, not what SpoolRegWriteBinary put in the registry.
std::optional<Bytes> SpoolRegReadBinary(HANDLE printer, const wchar_t* name, PseudoSlot slot = PseudoSlot::None);
bool SpoolRegDeleteSubKey(HANDLE printer, HKEY root, const wchar_t* key, const wchar_t* subKey,
                          PseudoSlot slot = PseudoSlot::None);

}  // namespace vms
