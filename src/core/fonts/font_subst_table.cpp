#include "core/fonts/font_subst_table.h"

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/printer_data.h"
#include "core/instance/core_instance.h"
#include "core/spooler/stored_values.h"

namespace vms {
namespace {

constexpr wchar_t kTableData[] = L"FontSubstTable";

std::wstring ReadName(ByteReader& reader) {
    std::wstring name;
    while (const auto character = reader.Read<wchar_t>()) name += character;
    return name;
}

void WriteName(ByteWriter& writer, const std::wstring& name) {
    writer.WriteBytes(BytesOfElements(name));
    writer.Write(L'\0');
}

std::wstring FirstColumn(std::wstring_view row) {
    return std::wstring(row.substr(0, row.find_first_of(std::wstring_view(L"\t\0", 2))));
}

}  // namespace

Bytes EncodeFontSubstTable(const FontSubstTable& table) {
    ByteWriter writer;
    for (const FontSubstEntry& entry : table) {
        WriteName(writer, entry.face);
        WriteName(writer, entry.substitute);
        writer.Write(entry.fontNumber);
        writer.Write(uint16_t{0});
    }
    writer.Write(uint16_t{0});
    return writer.Take();
}

std::optional<FontSubstTable> DecodeFontSubstTable(ByteView data, uint32_t count) {
    ByteReader reader(data);
    FontSubstTable table;
    while (table.size() < count) {
        FontSubstEntry entry{ReadName(reader), ReadName(reader), reader.Read<uint16_t>()};
        if (reader.Read<uint16_t>() != 0 || !reader.Ok() || entry.face.empty()) return std::nullopt;
        table.push_back(std::move(entry));
    }
    // The renderer walks the data up to the final 0, so the stored size must end right behind it.
    if (reader.Read<uint16_t>() != 0 || !reader.Ok() || !reader.AtEnd()) return std::nullopt;
    return table;
}

std::optional<FontSubstTable> ReadPrinterFontSubstTable(HANDLE printer) {
    const std::optional<uint32_t> size = SpoolFindPrinterDataDword(printer, kFontSubstTableSize);
    const std::optional<uint32_t> count =
        size ? SpoolFindPrinterDataDword(printer, kFontSubstTableCount) : std::nullopt;
    if (!count) return std::nullopt;
    if (*count == 0) return FontSubstTable{};
    if (*size > kMaxChunkedValueSize) return std::nullopt;

    // Where the last part is cut short, this filling keeps the rest from passing for terminators.
    Bytes data(*size, 0xFF);
    if (!SpoolReadPrinterDataChunks(printer, kTableData, data)) return std::nullopt;
    return DecodeFontSubstTable(data, *count);
}

bool WritePrinterFontSubstTable(HANDLE printer, const FontSubstTable& table) {
    // A table that cannot be stored whole leaves the old one with its own size and count.
    const Bytes data = EncodeFontSubstTable(table);
    PrinterDataUndo undo = SpoolPrinterDataUndo(printer);
    undo.RememberChunks(kTableData, data.size());
    undo.Remember(kFontSubstTableSize);
    undo.Remember(kFontSubstTableCount);
    if (!SpoolWritePrinterDataChunks(printer, kTableData, data) ||
        !SpoolSetPrinterDataDword(printer, kFontSubstTableSize, static_cast<uint32_t>(data.size())) ||
        !SpoolSetPrinterDataDword(printer, kFontSubstTableCount, static_cast<uint32_t>(table.size()))) {
        return false;
    }
    undo.Keep();
    return true;
}

void FontSubstEditor::Begin(size_t count) {
    table_.emplace();
    capacity_ = count;
}

bool FontSubstEditor::Add(std::wstring_view face, std::wstring_view substitute, uint16_t fontNumber) {
    FontSubstEntry entry{FirstColumn(face), FirstColumn(substitute), fontNumber};
    if (!table_ || table_->size() >= capacity_ || entry.face.empty()) return false;
    table_->push_back(std::move(entry));
    return true;
}

bool FontSubstEditor::Save() {
    return table_ && core_.WriteFontSubstTable(*table_);
}

}  // namespace vms
