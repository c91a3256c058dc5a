/*
 * Reads and writes the values of an in-memory printer block that arrives in place of a spooler
 * handle. Each public access first passes through AsPseudoPrinter, so a real printer falls out
 * with a neutral answer. Values then take one of three paths: separately allocated data, fixed
 * text fields, or 32-bit numbers, some in the block and some in its attribute list. Data and its
 * size are separate values, and storing one does not update the other.
 */
#include "core/spooler/pseudo_printer.h"

#include <algorithm>
#include <cstring>

#include "core/spooler/pseudo_storage.h"
#include "platform/memory.h"

namespace vms {
namespace {

/// The value of the first attribute with that id that is a 32-bit number.
void* FindAttribute(const PseudoPrinterBlock& block, PseudoAttributeId id) {
    if (!block.attributes || !block.attributes->entries || block.attributes->count <= 0) return nullptr;
    for (const PseudoAttribute& attribute : std::span(block.attributes->entries, block.attributes->count)) {
        // An entry with the right id but another size is passed over, so callers can read or write
        // four bytes through the result.
        if (attribute.id == id && attribute.size == sizeof(uint32_t)) return attribute.value;
    }
    return nullptr;
}

// Copying the bytes avoids relying on the type or alignment behind the untyped pointer.
uint32_t ReadNumber(const void* field) {
    uint32_t number = 0;
    std::memcpy(&number, field, sizeof number);
    return number;
}

// Null means that the id is not a number, or that the builder supplied no matching attribute:
// ProfileSaved can be stored only where an entry already exists.
void* NumberField(PseudoPrinterBlock& block, PseudoValue id) {
    switch (id) {
        case PseudoValue::ProfilesSize: return &block.profilesSize;
        case PseudoValue::ProfileCount: return &block.profileCount;
        case PseudoValue::WatermarksSize: return &block.watermarksSize;
        case PseudoValue::WatermarkCount: return &block.watermarkCount;
        case PseudoValue::EmulatedSystem: return &block.system;
        case PseudoValue::DevmodeSize: return &block.devmodeSize;
        case PseudoValue::ProfileSaved: return FindAttribute(block, PseudoAttributeId::ProfileSaved);
        default: return nullptr;
    }
}

// These are the numbers for which 0 means that there is no value.
bool IsSize(PseudoValue id) {
    return id == PseudoValue::ProfilesSize || id == PseudoValue::WatermarksSize || id == PseudoValue::DevmodeSize;
}

bool StoreText(std::span<wchar_t> field, ByteView text) {
    // Clearing first leaves zeros behind a shorter text, and an empty field when the text is too
    // long. profileName takes 64 bytes, so a 10-byte text is followed by 54 zero bytes.
    std::ranges::fill(field, L'\0');
    if (text.size() > field.size_bytes()) return false;
    std::ranges::copy(text, reinterpret_cast<uint8_t*>(field.data()));
    return true;
}

Bytes CopyOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// Only text that ends with a zero inside the field counts; a field without one reads as empty.
std::wstring_view PseudoText(std::span<const wchar_t> field) {
    const auto end = std::ranges::find(field, L'\0');
    return {field.begin(), end == field.end() ? field.begin() : end};
}

// The new copy is made before the old memory is freed, so a failed allocation leaves the old value
// in place, and data may even point into it. Empty data stores null.
bool KeepPseudoData(void*& memory, ByteView data) {
    void* copy = nullptr;
    if (!data.empty()) {
        copy = GlobalAlloc(GPTR, data.size());
        if (!copy) return false;
        std::memcpy(copy, data.data(), data.size());
    }
    if (memory) GlobalFree(memory);
    memory = copy;
    return true;
}

std::optional<Bytes> ReadPseudoData(void* memory, uint32_t size) {
    if (!memory) return std::nullopt;
    // The recorded size is capped by the real allocation: 500 recorded over 200 allocated bytes
    // reads 200. A recorded size of 0 gives an empty value, whereas null memory gives nothing.
    return CopyOf({static_cast<const uint8_t*>(memory), std::min<size_t>(size, GlobalSize(memory))});
}

PseudoPrinterBlock* AsPseudoPrinter(HANDLE printer) {
    // The order matters: the signature may be read only once the address is known to be aligned
    // and readable.
    const bool isBlock = reinterpret_cast<uintptr_t>(printer) % alignof(PseudoPrinterBlock) == 0 &&
                         IsReadableMemory(printer, sizeof(PseudoPrinterBlock)) &&
                         ReadNumber(printer) == kPseudoPrinterSignature;
    return isBlock ? static_cast<PseudoPrinterBlock*>(printer) : nullptr;
}

bool IsPseudoPrinter(HANDLE printer) {
    return AsPseudoPrinter(printer) != nullptr;
}

PseudoPrinterMode GetPseudoPrinterWord4(HANDLE printer) {
    const PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    return block ? block->mode : PseudoPrinterMode::None;
}

uint32_t GetPseudoPrinterWord8(HANDLE printer) {
    const PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    return block ? block->status : 1;
}

void SetPseudoPrinterWord8(HANDLE printer, uint32_t status) {
    if (PseudoPrinterBlock* block = AsPseudoPrinter(printer)) block->status = status;
}

uint32_t GetPseudoPrinterVersion(HANDLE printer) {
    const PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    // An attribute that is absent or not four bytes long yields version 0.
    const void* version = block ? FindAttribute(*block, PseudoAttributeId::Version) : nullptr;
    return version ? ReadNumber(version) : 0;
}

bool SetPseudoPrinterValue(HANDLE printer, PseudoValue id, ByteView data) {
    PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return false;
    switch (id) {
        case PseudoValue::Profiles: return KeepPseudoData(block->profiles, data);
        case PseudoValue::Watermarks: return KeepPseudoData(block->watermarks, data);
        case PseudoValue::Devmode: return KeepPseudoData(block->devmode, data);
        case PseudoValue::ProfileName: return StoreText(block->profileName, data);
        case PseudoValue::ProfileComment: return StoreText(block->profileComment, data);
        default: break;
    }
    // Read-only texts and unknown ids get no field here and are refused, as is a number that is
    // not exactly four bytes.
    void* field = NumberField(*block, id);
    if (!field || data.size() != sizeof(uint32_t)) return false;
    std::memcpy(field, data.data(), data.size());
    return true;
}

bool SetPseudoPrinterNumber(HANDLE printer, PseudoValue id, uint32_t number) {
    return SetPseudoPrinterValue(printer, id, BytesOf(number));
}

std::optional<Bytes> GetPseudoPrinterValue(HANDLE printer, PseudoValue id) {
    const PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return std::nullopt;
    switch (id) {
        case PseudoValue::Profiles: return ReadPseudoData(block->profiles, block->profilesSize);
        case PseudoValue::Watermarks: return ReadPseudoData(block->watermarks, block->watermarksSize);
        case PseudoValue::Devmode: return ReadPseudoData(block->devmode, block->devmodeSize);
        default: break;
    }
    // No id is both a text and a number, so at most one of these two lookups answers. An empty
    // text still counts as a value.
    if (const auto text = GetPseudoPrinterText(printer, id)) return CopyOf(BytesOfElements(*text));
    if (const auto number = GetPseudoPrinterNumber(printer, id)) return CopyOf(BytesOf(*number));
    return std::nullopt;
}

std::optional<uint32_t> GetPseudoPrinterNumber(HANDLE printer, PseudoValue id) {
    PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    const void* field = block ? NumberField(*block, id) : nullptr;
    if (!field) return std::nullopt;
    const uint32_t number = ReadNumber(field);
    // A ProfilesSize of 0 is reported as missing, but a ProfileCount of 0 is returned as 0.
    if (number == 0 && IsSize(id)) return std::nullopt;
    return number;
}

std::optional<std::wstring> GetPseudoPrinterText(HANDLE printer, PseudoValue id) {
    const PseudoPrinterBlock* block = AsPseudoPrinter(printer);
    if (!block) return std::nullopt;
    switch (id) {
        case PseudoValue::ProfileName: return std::wstring(PseudoText(block->profileName));
        case PseudoValue::ProfileComment: return std::wstring(PseudoText(block->profileComment));
        case PseudoValue::HelpFile: return std::wstring(PseudoText(block->helpFile));
        case PseudoValue::BuilderText: return std::wstring(PseudoText(block->builderText));
        default: return std::nullopt;
    }
}

}  // namespace vms
