#pragma once

// A DEVMODE travels as two areas: tags (field ids, type codes, counts and end marks, a byte each) and the values that
// they announce. Tables of StreamField say how a struct maps onto them, and drive both writing and reading.

#include <cstddef>
#include <cstdint>
#include <span>

/// Where a member lies in a struct: the `place` of a StreamField.
#define VMS_PLACE(type, member)                      \
    ::vms::FieldPlace {                              \
        offsetof(type, member), sizeof(type::member) \
    }

namespace vms {

enum class TypeCode : std::uint8_t {
    Short = 1,
    Byte = 2,
    FlagWord = 3,
    Char = 4,  ///< signed; also a unit of ANSI text
    Int = 5,   ///< two bytes in the ANSI form, four elsewhere
    Word = 6,
    Long = 7,
    WideChar = 8,
    Double = 9,  ///< never written
    Dword = 10,
    ColourSettings = 13,
    Point = 14,
    Extent = 15,
    Area = 16,
    ProfileTail = 32,
    Record = 100,
};

inline constexpr std::uint8_t kEndTag = 0;
inline constexpr std::uint8_t kModelSectionTag = 101;
inline constexpr std::uint8_t kExtensionSectionTag = 201;

/// The bytes of one number of that type; 0 for what is no number.
constexpr std::size_t WidthOf(TypeCode type) {
    switch (type) {
        case TypeCode::Byte:
        case TypeCode::Char: return 1;
        case TypeCode::Short:
        case TypeCode::Word:
        case TypeCode::WideChar: return 2;
        case TypeCode::FlagWord:
        case TypeCode::Int:
        case TypeCode::Long:
        case TypeCode::Dword: return 4;
        default: return 0;
    }
}

enum class FieldForm : std::uint8_t {
    Number,   ///< id, type; one value
    Raw,      ///< id, type; the field's bytes
    Array,    ///< id, element type, count; that many values. A text is written whole, past its NUL too
    Path,     ///< id, type, a count of two bytes; a wide text without its NUL
    Record,   ///< id, 100, its fields, 0
    Records,  ///< id, 100, count; each element's fields and 0
};

struct FieldPlace {
    std::uint16_t offset;
    std::uint16_t size;
};

/// For a field that is read and thrown away; `size` counts for a raw field only.
constexpr FieldPlace Nowhere(std::uint16_t size = 0) {
    return {UINT16_MAX, size};
}

struct StreamField;
using StreamFields = std::span<const StreamField>;

struct StreamField {
    std::uint8_t id;
    FieldForm form;
    TypeCode type;
    FieldPlace place;  ///< from the start of the enclosing record
    const StreamField* children = nullptr;
    std::uint8_t childCount = 0;
    std::uint8_t elementCount = 1;  ///< of Records
    bool written = true;
    std::uint16_t firstVersion = 0;  ///< the private versions whose streams have the field
    std::uint16_t lastVersion = UINT16_MAX;

    constexpr StreamFields Children() const { return {children, childCount}; }

    constexpr StreamField Since(std::uint16_t version) const {
        StreamField field = *this;
        field.firstVersion = version;
        return field;
    }
    constexpr StreamField Until(std::uint16_t version) const {
        StreamField field = *this;
        field.lastVersion = version;
        return field;
    }
    /// Accepted from a stream, but never put into one.
    constexpr StreamField ReadOnly() const {
        StreamField field = *this;
        field.written = false;
        return field;
    }
};

/// Whether the reader and the writer can follow a table and the records that it holds: the elements of an array are
/// numbers, a list of records has at least one, and a path keeps room for its NUL. Every table is checked with it when
/// it is built, which is what lets them divide by a width or a count.
constexpr bool WellFormed(StreamFields fields) {
    for (const StreamField& field : fields) {
        switch (field.form) {
            case FieldForm::Array:
                if (WidthOf(field.type) == 0) return false;
                break;
            case FieldForm::Path:
                if (field.place.offset == Nowhere().offset || field.place.size < sizeof(wchar_t)) return false;
                break;
            case FieldForm::Records:
                if (field.elementCount == 0 || !WellFormed(field.Children())) return false;
                break;
            case FieldForm::Record:
                if (!WellFormed(field.Children())) return false;
                break;
            case FieldForm::Number:
            case FieldForm::Raw: break;
        }
    }
    return true;
}

constexpr StreamField NumberField(std::uint8_t id, TypeCode type, FieldPlace place) {
    return {id, FieldForm::Number, type, place};
}
constexpr StreamField RawField(std::uint8_t id, TypeCode type, FieldPlace place) {
    return {id, FieldForm::Raw, type, place};
}
constexpr StreamField ArrayField(std::uint8_t id, TypeCode element, FieldPlace place) {
    return {id, FieldForm::Array, element, place};
}
constexpr StreamField PathField(std::uint8_t id, FieldPlace place) {
    return {id, FieldForm::Path, TypeCode::WideChar, place};
}
/// A nested struct.
constexpr StreamField RecordField(std::uint8_t id, FieldPlace place, StreamFields fields) {
    return {id, FieldForm::Record, TypeCode::Record, place, fields.data(), static_cast<std::uint8_t>(fields.size())};
}
/// A record of the stream whose fields belong to the enclosing struct.
constexpr StreamField GroupField(std::uint8_t id, StreamFields fields) {
    return RecordField(id, {}, fields);
}
constexpr StreamField RecordsField(std::uint8_t id, FieldPlace place, std::uint8_t count, StreamFields fields) {
    StreamField field = RecordField(id, place, fields);
    field.form = FieldForm::Records;
    field.elementCount = count;
    return field;
}

}  // namespace vms
