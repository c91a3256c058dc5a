#pragma once

// How the spooler layer reads and writes the fields of a PseudoPrinterBlock.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/spooler/pseudo_printer.h"

namespace vms {

/// A field without a terminator counts as empty.
std::wstring_view PseudoText(std::span<const wchar_t> field);

/// Replaces a value in global memory by a copy of the data; false without memory, and the old value then stays.
bool KeepPseudoData(void*& memory, ByteView data);

/// The size is a field of its own, which may claim more than the memory holds. Nothing when no value is kept.
std::optional<Bytes> ReadPseudoData(void* memory, uint32_t size);

bool GetPseudoDriverInfo(const PseudoPrinterBlock& block, DWORD level, void* buffer, DWORD size, DWORD* needed);
bool GetEmulatedVersion(EmulatedSystem system, OSVERSIONINFOW& version);

}  // namespace vms
