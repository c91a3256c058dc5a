/*
 * Rewrites a packed ANSI DEVMODE as a packed wide one. The packed form has a public part, a
 * header, tags that describe the fields, and the bare values; DataWidener walks tags and values in
 * step and writes the values anew, while the tags are passed on unchanged. The model's section
 * follows the blocks and is widened by a hook. ConvertAnsiPackedDevmode then corrects the sizes in
 * the header and joins the pieces, or gives nothing if a step fails.
 */
#include "core/devmode/older/ansi_form.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/text.h"
#include "core/devmode/block_table.h"
#include "core/devmode/packed_form.h"
#include "core/devmode/stored_headers.h"
#include "core/instance/core_instance.h"

namespace vms {
namespace {

// No block nests its records deeper than three.
constexpr int kMaxRecordDepth = 8;

// The colour block of the ANSI form.
struct AnsiColourRecord {
    ColourLayout layout;
    uint8_t entries[3][sizeof(OlderProfileRecord)];  // in the reverse order of the slots
    uint8_t switches[7];
    uint8_t unused[25];
};
// The record is read from the data in one piece, so padding or a changed member would shift every
// value behind it.
static_assert(sizeof(AnsiColourRecord) == 130);

void ConvertText(ByteView ansi, std::span<wchar_t> wide) {
    const std::string_view field(reinterpret_cast<const char*>(ansi.data()), ansi.size());
    // A text of no characters comes with an empty span, which has no room even for a terminator.
    if (!wide.empty()) CopyText(wide, AnsiToWideACP(FieldText(field)));
}

DEVMODEW WidenPublicPart(const DEVMODEA& ansi) {
    DEVMODEW wide{};
    ConvertText(ansi.dmDeviceName, wide.dmDeviceName);
    ConvertText(ansi.dmFormName, wide.dmFormName);
    wide.dmSpecVersion = kSpecVersion;
    wide.dmDriverVersion = ansi.dmDriverVersion;
    wide.dmSize = kPublicSize;

    // Apart from its texts a DEVMODEA is laid out as a DEVMODEW is.
    std::memcpy(&wide.dmFields, &ansi.dmFields, offsetof(DEVMODEA, dmFormName) - offsetof(DEVMODEA, dmFields));
    // Resumes behind the form name, which takes 32 bytes in one structure and 64 in the other, and
    // stops where the ANSI public part ends.
    std::memcpy(&wide.dmLogPixels, &ansi.dmLogPixels, kAnsiPublicSize - offsetof(DEVMODEA, dmLogPixels));
    // Must follow the copy, as the field lies behind dmLogPixels and would otherwise carry the
    // source's value.
    wide.dmDisplayFrequency = 0;
    return wide;
}

// The tags stay as they are, so only the values are rewritten.
class DataWidener {
public:
    DataWidener(ByteView tags, ByteView data) : tags_(tags), data_(data) {}

    // Stops at the end tag or at the model's tag, with the input then standing at the model's
    // data. Errors show only in the result, so the output is of use only after true.
    bool ConvertBlocks() {
        for (uint8_t tag = NextTag(); tag != kEndTag && tag < kModelSectionTag; tag = NextTag()) {
            // The byte behind a block's tag has no bearing on the widening, but must be consumed
            // to keep the tags in step.
            NextTag();
            tag == kOlderColourTag ? ConvertColourBlock() : ConvertRecord(1);
        }
        return tags_.Ok() && data_.Ok();
    }

    ByteReader& Input() { return data_; }
    ByteWriter& Output() { return output_; }

private:
    uint8_t NextTag() { return tags_.Read<uint8_t>(); }
    void Copy(size_t size) { output_.WriteBytes(data_.ReadBytes(size)); }

    void WidenShorts(int count) {
        for (int i = 0; i < count; ++i) output_.Write<int32_t>(data_.Read<int16_t>());
    }

    // The number of characters stays and the bytes double, so 32 bytes become 64. The count in the
    // unchanged tags therefore holds for the wide text too.
    void WidenText(size_t count) {
        std::wstring text(count, L'\0');
        ConvertText(data_.ReadBytes(count), text);
        output_.WriteBytes(BytesOfElements(text));
    }

    void ConvertRecord(int depth) {
        if (depth > kMaxRecordDepth) tags_.Fail();
        // A field has a first byte, compared here only with the end tag, and then its type. Char
        // and WideChar have a third byte with their length, which is why NextTag is called again
        // in those cases.
        while (NextTag() != kEndTag) {
            switch (const auto type = static_cast<TypeCode>(NextTag())) {
                case TypeCode::Short:
                case TypeCode::Byte:
                case TypeCode::FlagWord:
                case TypeCode::Word:
                case TypeCode::Long:
                case TypeCode::Dword: Copy(WidthOf(type)); break;
                case TypeCode::Double: Copy(sizeof(double)); break;
                case TypeCode::Char: Copy(NextTag()); break;
                case TypeCode::WideChar: WidenText(NextTag()); break;
                // Filled up with zeros, unlike points and areas: 0xFFFF becomes 65535 here, but -1
                // in WidenShorts.
                case TypeCode::Int: output_.Write<uint32_t>(data_.Read<uint16_t>()); break;
                case TypeCode::Point:
                case TypeCode::Extent: WidenShorts(2); break;
                case TypeCode::Area: WidenShorts(4); break;
                case TypeCode::Record: ConvertRecord(depth + 1); break;
                default: tags_.Fail();
            }
        }
    }

    // Consumes data but no field tags, so ConvertBlocks must not send this block through
    // ConvertRecord.
    void ConvertColourBlock() {
        const auto ansi = data_.Read<AnsiColourRecord>();
        ColourMatching colour{.layout = ansi.layout};
        for (size_t i = 0; i < std::size(colour.slots); ++i) {
            // Slot 0 is read from entry 2 and slot 1 from entry 1. The layout decides into which
            // member of the slot the bytes go.
            ByteReader entry(ansi.entries[std::size(ansi.entries) - 1 - i]);
            ansi.layout == ColourLayout::Older ? entry.Read(colour.slots[i].older) : entry.Read(colour.slots[i].icc);
        }
        // The switches are written as one run of seven bytes from adjustImages on, so the members
        // there must stay adjacent and match the order of the ANSI record.
        WriteAt(WritableBytesOf(colour), offsetof(ColourMatching, adjustImages), ansi.switches);
        output_.WriteBytes(BytesOf(colour).first(kColourSettingsSize));
    }

    ByteReader tags_;
    ByteReader data_;
    ByteWriter output_;
};

}  // namespace

// Serves the classification as well as the conversion. The sizes are taken over as they are and
// still describe the ANSI data, until ConvertAnsiPackedDevmode corrects those of the blocks and
// the model.
PackedHeader WidenHeader(const AnsiPackedHeader& ansi) {
    PackedHeader wide = {
        .identity = {.privateSize = ansi.privateSize,
                     .reserved = ansi.reserved,
                     .headerWord = ansi.headerWord,
                     .privateFlags = ansi.privateFlags,
                     .privateVersion = ansi.privateVersion,
                     .blockDataSize = ansi.blockDataSize,
                     .modelDataSize = ansi.modelDataSize,
                     .deviceCode = ansi.deviceCode,
                     .descriptionLanguage = ansi.descriptionLanguage,
                     .modelNumber = ansi.modelNumber},
        .extensionDataSize = ansi.extensionDataSize,
        .formWord = kWideForm,
        .blockFlags = ansi.blockFlags,
        .tagSize = ansi.tagSize,
        .modelTagSize = ansi.modelTagSize,
        .extensionTagSize = ansi.extensionTagSize,
    };
    std::ranges::copy(ansi.signature, wide.identity.signature);
    ConvertText(BytesOf(ansi.modelName), wide.identity.modelName);
    return wide;
}

std::optional<Bytes> ConvertAnsiPackedDevmode(CoreInstance& core, ByteView source) {
    ByteReader reader(source);
    DEVMODEA ansiPublic{};
    reader.ReadInto(WritableBytesOf(ansiPublic).first(kAnsiPublicSize));
    PackedHeader header = WidenHeader(reader.Read<AnsiPackedHeader>());
    const ByteView tags = reader.ReadBytes(header.tagSize);
    DataWidener widener(tags, reader.ReadBytes(reader.Remaining()));
    // Extension data are turned down because neither the block walk nor the model's hook would
    // widen them.
    if (!reader.Ok() || header.extensionDataSize != 0 || !widener.ConvertBlocks()) return std::nullopt;

    ByteWriter& data = widener.Output();
    // Taken before the hook appends to the same output, so that the total can be divided: 600
    // bytes now and 680 after the hook give 600 for the blocks and 80 for the model.
    const size_t blockDataSize = data.Size();
    if (header.identity.modelDataSize != 0) {
        const ByteView section = widener.Input().ReadBytes(static_cast<uint16_t>(header.identity.modelDataSize));
        if (!core.GetHooks().WidenModelSection(core, section, data)) return std::nullopt;
    }
    const size_t packedSize = core.GetPackedDevmodeSize();
    // Widening lengthens the data, so a DEVMODE that fitted in its ANSI form may exceed the
    // printer's packed size.
    if (kPackedTagsOffset + tags.size() + data.Size() > packedSize) return std::nullopt;
    header.identity.blockDataSize = static_cast<int16_t>(blockDataSize);
    header.identity.modelDataSize = static_cast<int16_t>(data.Size() - blockDataSize);
    return JoinPackedDevmode(WidenPublicPart(ansiPublic), header, tags, data.View(), packedSize);
}

void RepairWidenedDevmode(FullDevmode& devmode) {
    constexpr uint8_t kTrueColour = 24;
    JobBlock& job = devmode.job;
    devmode.pub.dmPrintQuality = job.resolutionX;
    job.bitsPerPixel = job.bitsPerPixel > 0 ? kTrueColour : 1;
    // Uses the depth just normalised to 1 or 24. A depth of 1 gives a one-bit surface outside
    // raster mode, while raster mode gets 24 even then.
    const bool oneBit = job.graphicsMode != GraphicsMode::Raster && job.bitsPerPixel < kTrueColour;
    job.surfaceBitsPerPixel = oneBit ? 1 : kTrueColour;
}

}  // namespace vms
