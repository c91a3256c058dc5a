/*
 * Decodes a stored stream from two areas that advance side by side: the tags hold ids, type codes
 * and counts, the data holds the values. ReadField expects the id to be consumed already, takes
 * the type code and fills the field's place in the object; records go through ReadRecord, which
 * calls ReadField again for what is nested. A fault in either area makes Ok() false, and ReadTag
 * then answers kEndTag, so the record loops end without checks of their own.
 */
#include "core/devmode/stream/stream_reader.h"

#include <algorithm>

namespace vms {
namespace {

// A block's record holds each field under its own type code; a number may also come as any of these four.
bool FitsBlockField(TypeCode type, const StreamField& field) {
    constexpr TypeCode kAnyNumber[] = {TypeCode::Char, TypeCode::Int, TypeCode::WideChar, TypeCode::Dword};
    return type == field.type || (field.form == FieldForm::Number && std::ranges::count(kAnyNumber, type) != 0);
}

}  // namespace

std::optional<StreamReader> StreamReader::Behind(ByteView devmode, size_t tagsOffset, size_t tagSize,
                                                 uint32_t version) {
    // The data area has no size of its own: it is whatever follows the tags. With tags of 40 bytes
    // at offset 200 in a block of 300, the data is the last 60.
    if (tagsOffset + tagSize > devmode.size()) return std::nullopt;
    return StreamReader(devmode.subspan(tagsOffset, tagSize), devmode.subspan(tagsOffset + tagSize), version);
}

bool StreamReader::ReadField(const StreamField& field, ByteSpan object, Grammar grammar) {
    const auto type = static_cast<TypeCode>(ReadTag());
    if (grammar == Grammar::Blocks && !FitsBlockField(type, field)) Fail();
    // Leaves before the object or the data is touched, so a refused type code changes no value.
    if (!Ok()) return false;

    // A field without a place is still consumed, or later fields would read its data. Its empty
    // span makes ReadNumber advance and store nothing.
    const bool kept = field.place.offset != Nowhere().offset;
    const ByteSpan rest = kept ? object.subspan(field.place.offset) : ByteSpan{};
    const ByteSpan value = kept ? rest.first(field.place.size) : ByteSpan{};
    switch (field.form) {
        case FieldForm::Number: ReadNumber(type, value, grammar); break;
        case FieldForm::Raw: kept ? data_.ReadInto(value) : data_.Skip(field.place.size); break;
        case FieldForm::Array: ReadElements(type, ReadCount(), WidthOf(field.type), value, grammar); break;
        case FieldForm::Path:
            // The last character of the field stays out of reach, so a path can never overwrite a
            // terminator there: a field of 520 bytes takes 259 characters.
            ReadElements(type, tags_.Read<uint16_t>(), sizeof(wchar_t), value.first(value.size() - sizeof(wchar_t)),
                         grammar);
            break;
        // Children get the bytes from the record's start, since their offsets count from there.
        case FieldForm::Record: ReadRecord(field.Children(), rest, grammar); break;
        case FieldForm::Records: ReadRecords(field, value, grammar); break;
    }
    return Ok();
}

void StreamReader::ReadRecord(StreamFields fields, ByteSpan object, Grammar grammar) {
    for (uint8_t id = ReadTag(); id != kEndTag; id = ReadTag()) {
        if (const StreamField* field = Find(fields, id)) {
            // The result can be ignored: after a failure the next ReadTag ends the loop.
            ReadField(*field, object, grammar);
        } else if (grammar != Grammar::Older) {
            Fail();
        }
    }
}

void StreamReader::ReadRecords(const StreamField& field, ByteSpan elements, Grammar grammar) {
    const size_t count = ReadTag();
    // Too many elements fail in the Older grammar too. Fewer are fine, and the remaining elements
    // keep their contents.
    if (count > field.elementCount) return Fail();
    const size_t size = elements.size() / field.elementCount;
    for (size_t i = 0; i < count; ++i) ReadRecord(field.Children(), elements.subspan(i * size, size), grammar);
}

// The stream's type code says how much to read, the destination how much of it to keep.
void StreamReader::ReadNumber(TypeCode type, ByteSpan destination, Grammar grammar) {
    int32_t number = 0;
    switch (WidthOf(type)) {
        // Signedness matters when the destination is wider: byte 0xFF as Char fills four bytes
        // with FF, while another one-byte type gives 255.
        case 1: number = type == TypeCode::Char ? data_.Read<int8_t>() : data_.Read<uint8_t>(); break;
        case 2: number = type == TypeCode::Short ? data_.Read<int16_t>() : data_.Read<uint16_t>(); break;
        case 4: number = data_.Read<int32_t>(); break;
        default:
            // In the Older grammar such a type takes nothing from the data, and the destination
            // becomes 0.
            if (grammar != Grammar::Older) Fail();
    }
    if (!Ok()) return;
    // The low bytes, as a little-endian store of a narrower type would leave them.
    for (size_t i = 0; i < destination.size(); ++i) destination[i] = static_cast<uint8_t>(number >> (8 * i));
}

void StreamReader::ReadElements(TypeCode type, size_t count, size_t width, ByteSpan destination, Grammar grammar) {
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): every table is WellFormed, so arrays hold numbers.
    const size_t capacity = destination.size() / width;
    if (count > capacity && grammar != Grammar::Older) Fail();
    if (!Ok()) return;

    const size_t kept = std::min(count, capacity);
    // Equal widths need no conversion, so the bytes are copied as a run; otherwise each number is
    // widened or cut to the element's width.
    if (WidthOf(type) == width) {
        data_.ReadInto(destination.first(kept * width));
    } else {
        for (size_t i = 0; i < kept; ++i) ReadNumber(type, destination.subspan(i * width, width), grammar);
    }
    // Only the Older grammar has an excess here. Ten two-byte numbers for six places skip 8 bytes,
    // which keeps the next field aligned with its data.
    data_.Skip((count - kept) * WidthOf(type));
}

// A count is the sum of a run of bytes that ends with the first below 255.
size_t StreamReader::ReadCount() {
    // Tags 255, 255, 3 give 513; a count of exactly 255 needs a closing 0.
    size_t count = 0;
    uint8_t part = 0;
    do {
        part = ReadTag();
        count += part;
    } while (part == UINT8_MAX);
    return count;
}

const StreamField* StreamReader::Find(StreamFields fields, uint8_t id) const {
    const auto matches = [&](const StreamField& field) {
        return field.id == id && version_ >= field.firstVersion && version_ <= field.lastVersion;
    };
    // Ids mostly count from 1 without gaps.
    if (id <= fields.size() && matches(fields[id - 1])) return &fields[id - 1];
    // Needed after a gap in the ids, or when the slot holds an entry for other versions under the
    // same id.
    const auto found = std::ranges::find_if(fields, matches);
    return found != fields.end() ? &*found : nullptr;
}

}  // namespace vms
