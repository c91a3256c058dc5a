#include "core/spooler/stored_values.h"

#include <algorithm>

#include "base/printer_data.h"
#include "base/registry.h"
#include "base/text.h"
#include "core/spooler/pseudo_storage.h"

namespace vms {
namespace {

uint32_t* PrinterDataNumber(PseudoPrinterBlock& block, PseudoSlot slot) {
    switch (slot) {
        case PseudoSlot::DeviceOptionSize: return &block.deviceOptionSize;
        case PseudoSlot::PermitSelect: return &block.permitSelect;
        case PseudoSlot::PermitEdit: return &block.permitEdit;
        default: return nullptr;
    }
}

uint32_t* RegistryNumber(PseudoPrinterBlock& block, PseudoSlot slot) {
    switch (slot) {
        case PseudoSlot::RegistryNumberA: return &block.registryNumberA;
        case PseudoSlot::RegistryNumberB: return &block.registryNumberB;
        default: return nullptr;
    }
}

bool KeepWithSize(void*& memory, uint32_t& size, ByteView data) {
    if (!KeepPseudoData(memory, data)) return false;
    size = static_cast<uint32_t>(data.size());
    return true;
}

}  // namespace

bool SpoolSetPrinterDataString(HANDLE printer, const wchar_t* name, std::wstring_view text, PseudoSlot slot) {
    PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return SetPrinterDataString(printer, name, text);
    if (slot == PseudoSlot::CurrentProfileName) CopyText(block->currentProfileName, text);
    return true;
}

std::optional<std::wstring> SpoolGetPrinterDataString(HANDLE printer, const wchar_t* name, size_t maxLength,
                                                      PseudoSlot slot) {
    if (const PseudoPrinterBlock* block = AsPseudoPrinter(printer)) {
        if (slot != PseudoSlot::CurrentProfileName) return std::nullopt;
        return std::wstring(PseudoText(block->currentProfileName).substr(0, maxLength));
    }
    const std::optional<Bytes> value = GetPrinterDataBinary(printer, name);
    if (!value) return std::nullopt;
    std::wstring text = TextFromBytes(*value);
    if (text.size() > maxLength) return std::nullopt;
    return text;
}

std::wstring SpoolGetPrinterDataStringOrDefault(HANDLE printer, const wchar_t* name, std::wstring_view fallback,
                                                size_t maxLength, PseudoSlot slot) {
    return SpoolGetPrinterDataString(printer, name, maxLength, slot)
        .value_or(std::wstring(fallback.substr(0, maxLength)));
}

bool SpoolSetPrinterDataDword(HANDLE printer, const wchar_t* name, uint32_t value, PseudoSlot slot) {
    PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return SetPrinterDataDword(printer, name, value);
    // Saving the device options ends with a size of 0, and the block has no other record of their size.
    if (slot == PseudoSlot::DeviceOptionSize && value == 0) return true;
    if (uint32_t* number = PrinterDataNumber(*block, slot)) *number = value;
    return true;
}

std::optional<uint32_t> SpoolFindPrinterDataDword(HANDLE printer, const wchar_t* name, PseudoSlot slot) {
    if (PseudoPrinterBlock* block = AsPseudoPrinter(printer)) {
        const uint32_t* number = PrinterDataNumber(*block, slot);
        return number ? std::optional(*number) : std::nullopt;
    }
    uint32_t value = 0;
    if (!GetPrinterDataBinary(printer, name, WritableBytesOf(value))) return std::nullopt;
    return value;
}

uint32_t SpoolGetPrinterDataDword(HANDLE printer, const wchar_t* name, uint32_t fallback, PseudoSlot slot) {
    return SpoolFindPrinterDataDword(printer, name, slot).value_or(fallback);
}

bool SpoolSetPrinterDataBinary(HANDLE printer, const wchar_t* name, ByteView data) {
    return IsPseudoPrinter(printer) || SetPrinterDataBinary(printer, name, data);
}

std::optional<Bytes> SpoolGetPrinterDataBinary(HANDLE printer, const wchar_t* name) {
    return IsPseudoPrinter(printer) ? std::nullopt : GetPrinterDataBinary(printer, name);
}

bool SpoolWritePrinterDataChunks(HANDLE printer, const wchar_t* baseName, ByteView data, PseudoSlot slot) {
    PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return WritePrinterDataChunks(printer, baseName, data);
    return slot != PseudoSlot::DeviceOption || KeepWithSize(block->deviceOption, block->deviceOptionSize, data);
}

bool SpoolReadPrinterDataChunks(HANDLE printer, const wchar_t* baseName, ByteSpan buffer, PseudoSlot slot) {
    const PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return ReadPrinterDataChunks(printer, baseName, buffer);
    if (slot != PseudoSlot::DeviceOption) return false;
    const std::optional<Bytes> kept = ReadPseudoData(block->deviceOption, block->deviceOptionSize);
    if (kept) std::copy_n(kept->begin(), std::min(kept->size(), buffer.size()), buffer.begin());
    return kept.has_value();
}

uint32_t SpoolGetPrinterDataChunksSize(HANDLE printer, const wchar_t* baseName) {
    return IsPseudoPrinter(printer) ? 0 : GetPrinterDataChunksSize(printer, baseName);
}

void SpoolDeletePrinterDataChunks(HANDLE printer, const wchar_t* baseName) {
    if (!IsPseudoPrinter(printer)) DeletePrinterDataChunks(printer, baseName);
}

PrinterDataUndo SpoolPrinterDataUndo(HANDLE printer) {
    return PrinterDataUndo(IsPseudoPrinter(printer) ? nullptr : printer);
}

bool SpoolRegWriteDword(HANDLE printer, HKEY root, const wchar_t* key, const wchar_t* name, uint32_t value,
                        PseudoSlot slot) {
    PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return RegWriteDword(root, key, name, value);
    if (uint32_t* number = RegistryNumber(*block, slot)) *number = value;
    return true;
}

uint32_t SpoolRegReadDword(HANDLE printer, HKEY root, const wchar_t* key, const wchar_t* name, uint32_t fallback,
                           PseudoSlot slot) {
    PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return RegReadDword(root, key, name, fallback);
    const uint32_t* number = RegistryNumber(*block, slot);
    return number ? *number : fallback;
}

bool SpoolRegWriteBinary(HANDLE printer, HKEY root, const wchar_t* key, const wchar_t* name, ByteView data,
                         PseudoSlot slot) {
    PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return RegWriteBinary(root, key, name, data);
    return slot != PseudoSlot::RegistryData || KeepWithSize(block->registryData, block->registryDataSize, data);
}

std::optional<Bytes> SpoolRegReadBinary(HANDLE printer, const wchar_t* name, PseudoSlot slot) {
    const PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return GetPrinterDataBinary(printer, name);
    if (slot != PseudoSlot::RegistryData) return std::nullopt;
    return ReadPseudoData(block->registryData, block->registryDataSize);
}

bool SpoolRegDeleteSubKey(HANDLE printer, HKEY root, const wchar_t* key, const wchar_t* subKey, PseudoSlot slot) {
    PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return RegDeleteSubKey(root, key, subKey);
    if (uint32_t* number = RegistryNumber(*block, slot)) *number = 0;
    return slot != PseudoSlot::RegistryData || KeepWithSize(block->registryData, block->registryDataSize, {});
}

}  // namespace vms
