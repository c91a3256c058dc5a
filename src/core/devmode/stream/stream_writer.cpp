#include "core/devmode/stream/stream_writer.h"

#include "base/flags.h"

namespace vms {

void StreamWriter::WriteField(const StreamField& field, ByteView object) {
    if (!field.written) return;
    tags.push_back(field.id);
    tags.push_back(ToRaw(field.type));

    const ByteView rest = object.subspan(field.place.offset);
    const ByteView value = rest.first(field.place.size);
    switch (field.form) {
        case FieldForm::Number:
            // Most fields are numbers of a few bytes, too short for a range insertion to pay off.
            for (const uint8_t byte : value) data.push_back(byte);
            break;
        case FieldForm::Array:
            // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): every table is WellFormed, so the elements are numbers.
            tags.push_back(static_cast<uint8_t>(value.size() / WidthOf(field.type)));
            [[fallthrough]];
        case FieldForm::Raw: data.insert(data.end(), value.begin(), value.end()); break;
        case FieldForm::Path:
            // A printer's packed size is fixed and has no room for a path, so every path is written empty.
            tags.insert(tags.end(), 2, 0);
            break;
        case FieldForm::Record: WriteRecord(field.Children(), rest); break;
        case FieldForm::Records:
            tags.push_back(field.elementCount);
            for (size_t i = 0; i < field.elementCount; ++i) {
                WriteRecord(field.Children(), value.subspan(i * (value.size() / field.elementCount)));
            }
            break;
    }
}

namespace {

StreamSize MeasureRecord(StreamFields fields) {
    StreamSize size{.tags = 1};  // its end mark
    for (const StreamField& field : fields) size += MeasureField(field);
    return size;
}

}  // namespace

StreamSize MeasureField(const StreamField& field) {
    if (!field.written) return {};
    StreamSize size{.tags = 2};  // the id and the type
    switch (field.form) {
        case FieldForm::Number:
        case FieldForm::Raw: size.data = field.place.size; break;
        case FieldForm::Array:
            size.tags += 1;
            size.data = field.place.size;
            break;
        case FieldForm::Path: size.tags += 2; break;
        case FieldForm::Record: size += MeasureRecord(field.Children()); break;
        case FieldForm::Records: {
            size.tags += 1;
            const StreamSize element = MeasureRecord(field.Children());
            size.tags += element.tags * field.elementCount;
            size.data += element.data * field.elementCount;
            break;
        }
    }
    return size;
}

void StreamWriter::WriteRecord(StreamFields fields, ByteView object) {
    for (const StreamField& field : fields) WriteField(field, object);
    tags.push_back(kEndTag);
}

}  // namespace vms
