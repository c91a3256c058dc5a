/*
 * Reads and writes the private settings of a DEVMODE by id, using a table that gives the offset,
 * size, kind and access of each. Every get and set of a setting starts with FindField, which maps
 * legacy ids and refuses a setting whose block the DEVMODE lacks. SetSettingValue writes through
 * SetPrivateSetting, so both obey the same access rules and keep the paper name codes current.
 */
#include "core/devmode/setting_access.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "core/devmode/block_table.h"
#include "core/devmode/paper_records.h"
#include "core/instance/core_instance.h"
#include "vocabulary/setting_fields.h"

namespace vms {
namespace {

std::optional<Block> BlockOf(SettingId id) {
    constexpr uint32_t kFirstBlockNumber = 2;
    // Bits 16 to 23 of the id hold the block number: 0x00030005 has 3 and gives index 1. Numbers 0
    // and 1 wrap round to huge values, fail the comparison below and so mean no block.
    const uint32_t index = ((ToRaw(id) >> 16) & 0xFF) - kFirstBlockNumber;
    return index < kBlockCount ? std::optional(static_cast<Block>(index)) : std::nullopt;
}

const SettingField* FindField(const FullDevmode& devmode, SettingId id) {
    const SettingField* field = FindSettingField(MapLegacySettingId(ToRaw(id)));
    if (!field) return nullptr;
    const auto block = BlockOf(field->id);
    // A setting outside the blocks is there in every DEVMODE and needs no such check.
    if (block && !devmode.Has(*block)) return nullptr;
    return field;
}

uint32_t NumberIn(ByteView value, FieldKind kind) {
    // Sign extension matters here: the two bytes of -2 become 0xFFFFFFFE, where the plain copy
    // below would give 0x0000FFFE.
    if (kind == FieldKind::Signed && value.size() == sizeof(int16_t)) return ByteReader(value).Read<int16_t>();
    uint32_t number = 0;
    std::ranges::copy(value, WritableBytesOf(number).begin());
    return number;
}

// `unit` is the size of a character. What the field holds behind the new NUL stays.
bool StoreText(ByteView text, ByteSpan field, size_t unit) {
    // A wide NUL needs both bytes to be zero, since one zero byte is part of ordinary characters;
    // for ANSI text both tests read the same byte.
    const auto isNul = [&](size_t at) { return text[at] == 0 && text[at + unit - 1] == 0; };
    size_t length = 0;
    while (length + unit <= text.size() && !isNul(length)) length += unit;
    if (length > field.size()) return false;

    // Makes room for the NUL: a text that fills a field of 64 bytes is accepted and cut to 62 in
    // wide characters, while 66 bytes were refused above.
    length = std::min(length, field.size() - unit);
    std::memmove(field.data(), text.data(), length);
    std::ranges::fill(field.subspan(length, unit), 0);
    return true;
}

}  // namespace

bool StoreNumber(uint32_t number, ByteSpan buffer) {
    if (!IsOneOf(buffer.size(), {1, 2, 4})) return false;
    // Takes the low bytes, so a number too large for the buffer is cut without notice: 0x12345 in
    // two bytes becomes 0x2345.
    std::ranges::copy(BytesOf(number).first(buffer.size()), buffer.begin());
    return true;
}

bool GetPrivateSetting(const FullDevmode& devmode, SettingId id, ByteSpan buffer) {
    const SettingField* field = FindField(devmode, id);
    if (!field) return false;
    if (field->id == SettingId::TrailerSize && devmode.header.trailerSize == 0) return false;

    const ByteView value = field->id == SettingId::TrailerAddress
                               ? ExtensionArea(devmode)
                               : BytesOf(devmode).subspan(field->offset, field->size);
    if (field->IsNumber()) return StoreNumber(NumberIn(value, field->kind), buffer);
    if (field->kind == FieldKind::Address) {
        // The caller gets a pointer into the DEVMODE and not a copy, so it holds only as long as
        // that DEVMODE does.
        return !value.empty() && WriteAt(buffer, 0, reinterpret_cast<uintptr_t>(value.data()));
    }
    if (buffer.size() < value.size()) return false;
    std::ranges::copy(value, buffer.begin());
    return true;
}

bool SetPrivateSetting(CoreInstance* core, FullDevmode& devmode, SettingId id, ByteView data) {
    const SettingField* field = FindField(devmode, id);
    if (!field || data.empty() || field->access == FieldAccess::ReadOnly) return false;
    // Accepted, but nothing is written.
    if (field->access == FieldAccess::Derived) return true;

    const ByteSpan value = WritableBytesOf(devmode).subspan(field->offset, field->size);
    if (field->kind == FieldKind::WideText) return StoreText(data, value, sizeof(wchar_t));
    if (field->kind == FieldKind::AnsiText) return StoreText(data, value, sizeof(char));
    // A field of one byte takes the first byte of data of any length, so a four-byte 5 stores 5.
    if (value.size() != 1 && data.size() != value.size()) return field->IsNumber();
    std::memmove(value.data(), data.data(), value.size());

    // Comes after the write, because the name code is looked up by the new id.
    if (core && field->id == SettingId::PageSizeId) RenewNameCode(core->GetPaperList(), devmode.job.pageSize);
    if (core && field->id == SettingId::OutputSizeId) RenewNameCode(core->GetPaperList(), devmode.job.outputSize);
    return true;
}

uint32_t GetSettingValue(const FullDevmode& devmode, SettingId id) {
    const SettingField* field = FindField(devmode, id);
    return field && field->IsNumber() ? NumberIn(BytesOf(devmode).subspan(field->offset, field->size), field->kind) : 0;
}

bool SetSettingValue(CoreInstance* core, FullDevmode& devmode, SettingId id, uint32_t value) {
    const SettingField* field = FindField(devmode, id);
    // Cutting the value to the field's width gives SetPrivateSetting the exact size, without which
    // it would accept the number but not store it.
    return field && field->IsNumber() && SetPrivateSetting(core, devmode, field->id, BytesOf(value).first(field->size));
}

ByteView GetPrivateBlock(CoreInstance* core, const FullDevmode* devmode, SettingId id) {
    const auto block = BlockOf(MapLegacySettingId(ToRaw(id)));
    if (!block) return {};
    if (devmode && devmode->Has(*block)) return BlockBytes(*devmode, *block);
    // Reached for a null DEVMODE too, so a caller without one can still get the default block.
    if (!core || !core->GetDriverInfo().coreFlags.Has(CoreFlag::DefaultBlockFallback)) return {};
    const FullDevmode& defaults = core->GetDefaultBlocks();
    return defaults.Has(*block) ? BlockBytes(defaults, *block) : ByteView{};
}

}  // namespace vms
