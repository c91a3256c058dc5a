/*
 * Describes the private blocks of a FullDevmode as tables of packed fields and finds the byte
 * ranges of its parts. The small tables give the ids and places of fields within a block, and
 * kBlockFields nests them under top-level tags, so BlockBytes and LayoutPrivateBlocks take a
 * block's place from the same row that the packed form uses. The model part and the extension area
 * have no row. Their position follows from the header: ModelPartOffset gives the start,
 * ModelPartEnd adds the stated size, and ExtensionArea begins there. The header's sizes must
 * therefore be set before the extension area is read or put.
 */
#include "core/devmode/block_table.h"

#include <algorithm>
#include <utility>

namespace vms {
namespace {

using enum TypeCode;

// Nested in the job block twice, for pageSize and outputSize. The first argument of each row is
// the id under which the field is packed, so giving a field another id would make data that is
// already packed land in the wrong place.
constexpr StreamField kPaperFields[] = {
    NumberField(1, Short, VMS_PLACE(PaperRecord, code)),    NumberField(2, Short, VMS_PLACE(PaperRecord, id)),
    RawField(3, Extent, VMS_PLACE(PaperRecord, extent)),    RawField(4, Area, VMS_PLACE(PaperRecord, area)),
    NumberField(5, Word, VMS_PLACE(PaperRecord, nameCode)),
};

// Shared by the page text font of the layout block and the font of the watermark, so a change here
// alters the packed form of both.
constexpr StreamField kFontFields[] = {
    NumberField(1, Long, VMS_PLACE(FontRecord, size)),    NumberField(2, Long, VMS_PLACE(FontRecord, escapement)),
    NumberField(3, Long, VMS_PLACE(FontRecord, weight)),  NumberField(4, Byte, VMS_PLACE(FontRecord, italic)),
    ArrayField(5, WideChar, VMS_PLACE(FontRecord, face)),
};

constexpr StreamField kJobFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(JobBlock, generalFlags)),
    NumberField(2, Short, VMS_PLACE(JobBlock, operation)),
    NumberField(3, FlagWord, VMS_PLACE(JobBlock, printFlags)),
    NumberField(4, Byte, VMS_PLACE(JobBlock, deviceLayout)),
    NumberField(5, Byte, VMS_PLACE(JobBlock, pageLayout)),
    RecordField(6, VMS_PLACE(JobBlock, pageSize), kPaperFields),
    RecordField(7, VMS_PLACE(JobBlock, outputSize), kPaperFields),
    NumberField(8, FlagWord, VMS_PLACE(JobBlock, renderFlags)),
    NumberField(9, Short, VMS_PLACE(JobBlock, resolutionX)),
    NumberField(10, Short, VMS_PLACE(JobBlock, resolutionY)),
    NumberField(11, Byte, VMS_PLACE(JobBlock, colourMode)),
    NumberField(12, Byte, VMS_PLACE(JobBlock, graphicsMode)),
    NumberField(13, Byte, VMS_PLACE(JobBlock, bitsPerPixel)),
    NumberField(14, Byte, VMS_PLACE(JobBlock, surfaceBitsPerPixel)),
    NumberField(15, FlagWord, VMS_PLACE(JobBlock, savedIcmMethod)).Since(kSavedIcmVersion),
};

// These places are counted from the start of LayoutBlock, not from a record of their own. The
// table is used through GroupField, which takes no place: the booklet settings are nested in the
// packed form but lie flat in the struct.
constexpr StreamField kBookletFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(LayoutBlock, bookletFlags)),
    NumberField(2, Byte, VMS_PLACE(LayoutBlock, sheetsPerSet)),
    NumberField(3, Byte, VMS_PLACE(LayoutBlock, bookletBinding)),
    NumberField(4, Short, VMS_PLACE(LayoutBlock, bookletMargin)),
};

// Another flat group of LayoutBlock. Ids 5 and 6 carry a version because packed data from before
// kTextFormatVersion holds only the first four fields.
constexpr StreamField kPageTextFields[] = {
    NumberField(1, Byte, VMS_PLACE(LayoutBlock, edging)),
    NumberField(2, Short, VMS_PLACE(LayoutBlock, datePosition)),
    NumberField(3, Short, VMS_PLACE(LayoutBlock, userNamePosition)),
    NumberField(4, Short, VMS_PLACE(LayoutBlock, pageNumberPosition)),
    NumberField(5, Dword, VMS_PLACE(LayoutBlock, textColour)).Since(kTextFormatVersion),
    RecordField(6, VMS_PLACE(LayoutBlock, textFont), kFontFields).Since(kTextFormatVersion),
};

constexpr StreamField kLayoutFields[] = {
    NumberField(1, Short, VMS_PLACE(LayoutBlock, scalePercent)),
    NumberField(2, Byte, VMS_PLACE(LayoutBlock, customPaperUnit)),
    NumberField(3, Byte, VMS_PLACE(LayoutBlock, bindingLocation)),
    NumberField(4, Byte, VMS_PLACE(LayoutBlock, bindingMarginMm)),
    NumberField(5, Byte, VMS_PLACE(LayoutBlock, nupPages)),
    NumberField(6, Byte, VMS_PLACE(LayoutBlock, pageOrder)),
    NumberField(7, Byte, VMS_PLACE(LayoutBlock, posterSize)),
    NumberField(8, Byte, VMS_PLACE(LayoutBlock, jobDivideCount)),
    GroupField(9, kBookletFields),
    GroupField(10, kPageTextFields),
};

constexpr StreamField kQualityFields[] = {
    NumberField(1, Short, VMS_PLACE(QualityBlock, purpose)),
    NumberField(2, Byte, VMS_PLACE(QualityBlock, pixelDepth)),
    NumberField(3, Byte, VMS_PLACE(QualityBlock, tonerSave)),
    NumberField(4, Byte, VMS_PLACE(QualityBlock, smoothing)),
    NumberField(5, Byte, VMS_PLACE(QualityBlock, greyCompensation)),
    NumberField(6, Byte, VMS_PLACE(QualityBlock, screenMode)),
    NumberField(7, Byte, VMS_PLACE(QualityBlock, jpegThrough)),
    NumberField(8, Byte, VMS_PLACE(QualityBlock, imageDetail)),
};

// The first field is one raw run from offset 0 up to profilePaths, so whatever ColourMatching
// declares before that member travels in it unseparated. Moving a member across that border, or
// changing its size, changes the packed form. The paths and tails behind it have ids of their own,
// one for each of the three profiles.
constexpr StreamField kColourFields[] = {
    RawField(1, ColourSettings, {0, kColourSettingsSize}),
    PathField(2, VMS_PLACE(ColourMatching, profilePaths[0])),
    PathField(3, VMS_PLACE(ColourMatching, profilePaths[1])),
    PathField(4, VMS_PLACE(ColourMatching, profilePaths[2])),
    RawField(5, TypeCode::ProfileTail, VMS_PLACE(ColourMatching, tails[0])),
    RawField(6, TypeCode::ProfileTail, VMS_PLACE(ColourMatching, tails[1])),
    RawField(7, TypeCode::ProfileTail, VMS_PLACE(ColourMatching, tails[2])),
};

// No field has id 3, so an id can't be derived from a row's position.
constexpr StreamField kFinisherFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(FinisherBlock, flags)),
    NumberField(2, Byte, VMS_PLACE(FinisherBlock, staplePosition)),
    NumberField(4, Byte, VMS_PLACE(FinisherBlock, punchLocation)),
    NumberField(5, Byte, VMS_PLACE(FinisherBlock, foldLocation)),
    NumberField(6, Byte, VMS_PLACE(FinisherBlock, sorterBinCount)),
    NumberField(7, Short, VMS_PLACE(FinisherBlock, sorterBin)),
};

constexpr StreamField kOverlayFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(OverlayBlock, flags)),   NumberField(2, Byte, VMS_PLACE(OverlayBlock, mode)),
    NumberField(3, Byte, VMS_PLACE(OverlayBlock, formSource)),  NumberField(4, Byte, VMS_PLACE(OverlayBlock, formKind)),
    NumberField(5, Short, VMS_PLACE(OverlayBlock, formNumber)), ArrayField(6, Char, VMS_PLACE(OverlayBlock, path)),
    ArrayField(7, Char, VMS_PLACE(OverlayBlock, name)),         ArrayField(8, Char, VMS_PLACE(OverlayBlock, comment)),
};

constexpr StreamField kWatermarkFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(WatermarkBlock, flags)),
    ArrayField(2, WideChar, VMS_PLACE(WatermarkBlock, name)),
    ArrayField(3, WideChar, VMS_PLACE(WatermarkBlock, text)),
    RecordField(4, VMS_PLACE(WatermarkBlock, font), kFontFields),
    NumberField(5, Dword, VMS_PLACE(WatermarkBlock, colour)),
    RawField(6, Point, VMS_PLACE(WatermarkBlock, offset)),
    NumberField(7, Short, VMS_PLACE(WatermarkBlock, angle)),
};

constexpr StreamField kPaperSourceFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(PaperSourceBlock, flags)),
    NumberField(2, Byte, VMS_PLACE(PaperSourceBlock, selection)),
    NumberField(3, Short, VMS_PLACE(PaperSourceBlock, firstPageBin)),
    NumberField(4, Short, VMS_PLACE(PaperSourceBlock, secondPageBin)),
    NumberField(5, Short, VMS_PLACE(PaperSourceBlock, lastPageBin)),
    NumberField(6, Short, VMS_PLACE(PaperSourceBlock, transparencyBin)),
    NumberField(7, Short, VMS_PLACE(PaperSourceBlock, interleafBin)),
    ArrayField(8, WideChar, VMS_PLACE(PaperSourceBlock, paperName)),
    NumberField(9, Byte, VMS_PLACE(PaperSourceBlock, mediaType)),
};

constexpr StreamField kUtilityFields[] = {NumberField(1, Short, VMS_PLACE(UtilityBlock, action))};
constexpr StreamField kProfileFields[] = {ArrayField(1, WideChar, VMS_PLACE(ProfileBlock, name))};

constexpr StreamField kMailboxFields[] = {
    NumberField(1, Byte, VMS_PLACE(MailboxBlock, number)),
    ArrayField(2, Char, VMS_PLACE(MailboxBlock, documentName)),
};

// In the order of Block.
constexpr StreamField kBlockFields[kBlockCount] = {
    RecordField(1, VMS_PLACE(FullDevmode, job), kJobFields),
    RecordField(10, VMS_PLACE(FullDevmode, layout), kLayoutFields),
    RecordField(11, VMS_PLACE(FullDevmode, quality), kQualityFields),
    RecordField(20, VMS_PLACE(FullDevmode, colour), kColourFields),
    RecordField(13, VMS_PLACE(FullDevmode, finisher), kFinisherFields),
    RecordField(14, VMS_PLACE(FullDevmode, overlay), kOverlayFields),
    RecordField(15, VMS_PLACE(FullDevmode, watermark), kWatermarkFields),
    RecordField(16, VMS_PLACE(FullDevmode, paperSource), kPaperSourceFields),
    RecordField(17, VMS_PLACE(FullDevmode, utility), kUtilityFields),
    RecordField(18, VMS_PLACE(FullDevmode, profile), kProfileFields),
    RecordField(19, VMS_PLACE(FullDevmode, mailbox), kMailboxFields),
};
// A malformed table stops the build. The tags need not rise with the rows: the colour block is in
// the fourth row with tag 20, while 12 stays the tag of its older form.
static_assert(WellFormed(kBlockFields));

}  // namespace

// The raw value of the block is the index, so it must be one of the values in kBlocks. The row is
// static, and the reference may be kept.
const StreamField& BlockField(Block block) {
    return kBlockFields[ToRaw(block)];
}

// A view into the devmode itself, valid while that lives. It is given whether or not the header
// marks the block as used.
ByteView BlockBytes(const FullDevmode& devmode, Block block) {
    const FieldPlace place = BlockField(block).place;
    return BytesOf(devmode).subspan(place.offset, place.size);
}

ByteSpan BlockBytes(FullDevmode& devmode, Block block) {
    const FieldPlace place = BlockField(block).place;
    return WritableBytesOf(devmode).subspan(place.offset, place.size);
}

// Blocks keep fixed places in a FullDevmode, so nothing is moved here. With the flags of Job and
// Finisher alone, those two get their offsets and keep their contents, and the other nine get
// offset 0 and are filled with zeros.
void LayoutPrivateBlocks(FullDevmode& devmode, uint32_t blockFlags) {
    for (const Block block : kBlocks) {
        const bool used = (blockFlags & BlockFlag(block)) != 0;
        devmode.header.blockOffsets[ToRaw(block)] = used ? BlockField(block).place.offset : 0;
        if (!used) std::ranges::fill(BlockBytes(devmode, block), 0);
    }
    // The same for every choice of blocks, since an unused block still occupies its room.
    devmode.header.modelPartOffset = offsetof(FullDevmode, model);
}

// The sizes must travel with the bytes: the extension area is found by adding modelPartSize to the
// start of the model part, so the old size would point at the wrong bytes. The destination keeps
// its own modelPartOffset.
void TakeModelPart(const FullDevmode& source, FullDevmode& destination) {
    destination.model = source.model;
    destination.extension = source.extension;
    destination.header.modelPartSize = source.header.modelPartSize;
    destination.header.trailerSize = source.header.trailerSize;
}

size_t ModelPartOffset(const FullDevmode& devmode) {
    const int16_t offset = devmode.header.modelPartOffset;
    // Only an offset from the first block up to, but not including, the full form's model part is
    // believed. Anything else, such as 0 or a negative number, means the full form's place.
    const bool earlier = offset >= 0 && static_cast<size_t>(offset) >= offsetof(FullDevmode, job) &&
                         static_cast<size_t>(offset) < offsetof(FullDevmode, model);
    return earlier ? static_cast<size_t>(offset) : offsetof(FullDevmode, model);
}

std::optional<size_t> ModelPartEnd(const FullDevmode& devmode) {
    return ModelPartEnd(devmode, kFullDevmodeBaseSize + devmode.extension.size());
}

std::optional<size_t> ModelPartEnd(const FullDevmode& devmode, size_t size) {
    const int16_t partSize = devmode.header.modelPartSize;
    const size_t offset = ModelPartOffset(devmode);
    // The part may end exactly at the limit. With offset 900 and size 1000, a part of 100 bytes
    // ends at 1000, and one of 101 gives no end. A negative size is refused before it can enter
    // the unsigned sum.
    if (partSize < 0 || offset + partSize > size) return std::nullopt;
    return offset + partSize;
}

// Offsets count as if the room followed the fixed part directly, but the room is a separate
// buffer, so the area must lie wholly in one of the two.
ByteView ExtensionArea(const FullDevmode& devmode) {
    const std::optional<size_t> start = ModelPartEnd(devmode);
    const size_t size = devmode.header.trailerSize;
    if (!start || size == 0) return {};
    // Were the fixed part 1000 bytes long, an area starting at 980 could have up to 20 bytes here.
    // With 21 it would cross into the room and be refused below.
    if (*start + size <= kFullDevmodeBaseSize) return BytesOf(devmode).subspan(*start, size);
    // An area that would begin before the room and reach into it has no one place.
    if (*start < kFullDevmodeBaseSize || *start + size > kFullDevmodeBaseSize + devmode.extension.size()) return {};
    // Offsets in the room count from the end of the fixed part: with 1000 bytes there, a start of
    // 1010 is byte 10 of the room.
    return ByteView(devmode.extension).subspan(*start - kFullDevmodeBaseSize, size);
}

// The image has no break between the fixed part and the room, so one bounds check is enough, and
// an area across that border is accepted here.
ByteSpan ExtensionArea(const FullDevmode& devmode, ByteSpan image) {
    const std::optional<size_t> start = ModelPartEnd(devmode, image.size());
    const size_t size = devmode.header.trailerSize;
    if (!start || size == 0 || *start + size > image.size()) return {};
    return image.subspan(*start, size);
}

bool PutExtensionArea(ByteView area, FullDevmode& devmode) {
    // The new size is stated first because ExtensionArea reads it from the header. A size above
    // 65535 is cut by the cast: 65540 becomes 4, the place found then differs in length from the
    // area, and the call is refused.
    const uint16_t before = std::exchange(devmode.header.trailerSize, static_cast<uint16_t>(area.size()));
    const ByteView place = ExtensionArea(devmode);
    // An empty area needs its own test, since an empty place would match its size. The room is not
    // enlarged here, so it must be big enough beforehand. On refusal the earlier size is put back.
    if (area.empty() || place.size() != area.size()) {
        devmode.header.trailerSize = before;
        return false;
    }
    // The place lies in the devmode itself, in its room or in the unused end of its model part.
    std::ranges::copy(area, const_cast<uint8_t*>(place.data()));
    return true;
}

}  // namespace vms
