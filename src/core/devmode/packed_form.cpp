/*
 * Converts between the full DEVMODE and the packed form, in which public part, header, tags and
 * data lie one behind the other, padded to a multiple of four bytes. WritePackedDevmode writes the
 * printer's blocks, the model's section, the module's section and the end mark;
 * ExpandPackedDevmode reads them back and fills gaps from the driver default. MeasurePackedDevmode
 * works out the size without a DEVMODE. All three go by the driver's block flags, so a change to
 * the layout or the rounding concerns each of them.
 */
#include "core/devmode/packed_form.h"

#include <algorithm>

#include "base/text.h"
#include "core/devmode/block_table.h"
#include "core/devmode/paper_records.h"
#include "core/devmode/stored_headers.h"
#include "core/devmode/stream/stream_reader.h"
#include "core/devmode/stream/stream_writer.h"
#include "core/extension/devmode_image.h"
#include "core/extension/extension.h"
#include "core/instance/core_instance.h"

namespace vms {
namespace {

PackedHeader PackHeader(const PrivateHeader& header) {
    // Starts zeroed; the sizes, the block flags and the form word are known only after the stream
    // is written, and WritePackedDevmode fills them in.
    PackedHeader packed{};
    StoredIdentity& identity = packed.identity;
    std::ranges::copy(header.signature, identity.signature);
    identity.privateSize = header.privateSize;
    identity.reserved = header.reserved232;
    identity.headerWord = header.headerWord;
    identity.privateFlags = (header.privateFlags & kCarriedPrivateFlags) | kPackedFormFlag;
    // The stream is written in today's format, so the version is today's too, whatever the full
    // header says.
    identity.privateVersion = kPrivateVersion;
    identity.deviceCode = header.deviceCode;
    identity.descriptionLanguage = header.descriptionLanguage;
    identity.modelNumber = header.modelNumber;
    CopyText(identity.modelName, FieldText(header.modelName));
    return packed;
}

// `areaRoom` is what the printer's DEVMODE declares behind the model part.
void ExpandHeader(const PackedHeader& packed, size_t areaRoom, PrivateHeader& header) {
    // The stored size is signed but is taken by its 16 bits: -1 counts as 65535 and is then cut to
    // the room, say 200.
    TakeStoredIdentity(packed.identity, header);
    // The extension module's import states the size again, when there is one to read its section. Without one, only
    // this count tells it, and an area larger than the room would reach beyond the DEVMODE.
    header.trailerSize =
        static_cast<uint16_t>(std::min(size_t{static_cast<uint16_t>(packed.extensionDataSize)}, areaRoom));
    header.formWord = packed.formWord;
}

// While the driver matches colours itself, GDI must be told to leave them alone. The true method travels in the block.
void HideIcmMethod(JobBlock& job, DEVMODEW& packed) {
    if (job.renderFlags.Has(RenderFlag::KeepIcmMethod)) return;
    // Has to come before the public method is overwritten. This changes the caller's own job
    // block, which is then written to the stream.
    job.savedIcmMethod = packed.dmICMMethod;
    packed.dmFields |= DM_ICMMETHOD;
    packed.dmICMMethod = DMICMMETHOD_DRIVER;
}

// Undoes HideIcmMethod. A public method other than DMICMMETHOD_DRIVER is kept as it is. A saved
// DMICMMETHOD_NONE also takes the field's bit away, while a saved DMICMMETHOD_SYSTEM leaves it
// set.
void RestoreIcmMethod(const JobBlock& job, DEVMODEW& pub) {
    if (job.renderFlags.Has(RenderFlag::KeepIcmMethod) || pub.dmICMMethod != DMICMMETHOD_DRIVER) return;
    pub.dmICMMethod = job.savedIcmMethod;
    if (pub.dmICMMethod == DMICMMETHOD_NONE) pub.dmFields &= ~DM_ICMMETHOD;
}

void CompleteJobBlock(CoreInstance& core, uint32_t version, FullDevmode& devmode) {
    JobBlock& job = devmode.job;
    // Must precede RestoreIcmMethod: an earlier stream has no saved method, and the flag keeps
    // that function from putting one into the public part.
    if (version < kSavedIcmVersion) {
        job.renderFlags.Set(RenderFlag::KeepIcmMethod);
        job.savedIcmMethod = DMICMMETHOD_NONE;
    }
    for (PaperRecord* paper : {&job.pageSize, &job.outputSize}) {
        if (paper->nameCode == 0) RenewNameCode(core.GetPaperList(), *paper);
    }
    RestoreIcmMethod(job, devmode.pub);
}

std::optional<Block> BlockOfTag(uint8_t tag) {
    // The colour block answers to two tags, this one and its own, and ReadBlocks treats the two
    // forms differently.
    if (tag == kOlderColourTag) return Block::Colour;
    const auto found = std::ranges::find(kBlocks, tag, [](Block block) { return BlockField(block).id; });
    return found != kBlocks.end() ? std::optional(*found) : std::nullopt;
}

// Answers the tag that ends the blocks. Each block of `wanted` must come exactly once.
uint8_t ReadBlocks(StreamReader& reader, uint32_t wanted, FullDevmode& devmode) {
    uint32_t found = 0;
    uint8_t tag = reader.ReadTag();
    for (; !IsOneOf(tag, {kEndTag, kModelSectionTag, kExtensionSectionTag}); tag = reader.ReadTag()) {
        if (tag == ToRaw(TypeCode::Record)) continue;
        const auto block = BlockOfTag(tag);
        // Only wanted blocks are noted in `found`, so a second copy of one fails the reader, while
        // a block that this printer does not use is read without being counted.
        if (!block || (found & BlockFlag(*block)) != 0) {
            reader.Fail();
            continue;
        }
        found |= BlockFlag(*block) & wanted;
        if (tag == kOlderColourTag) {
            // This tag is read and dropped; the older form has only the first kColourSettingsSize
            // bytes of the block.
            reader.ReadTag();
            reader.Data().ReadInto(BlockBytes(devmode, Block::Colour).first(kColourSettingsSize));
        } else {
            reader.ReadField(BlockField(*block), WritableBytesOf(devmode), Grammar::Blocks);
        }
    }
    // Catches a missing block: with wanted 0b011 and found 0b001 the reader fails.
    if (found != wanted) reader.Fail();
    return tag;
}

// Starts with the tag at which ReadBlocks stopped. Anything but a section or the end mark gives
// false.
bool ReadSections(CoreInstance& core, StreamReader& reader, uint8_t tag, FullDevmode& devmode) {
    for (; tag != kEndTag; tag = reader.ReadTag()) {
        if (tag == kModelSectionTag) {
            if (!core.GetHooks().ImportPrivateDevmode(core, reader, devmode)) return false;
        } else if (tag == kExtensionSectionTag) {
            Extension* extension = core.GetExtension();
            // Without an import only the section's tag is passed over, and trailerSize keeps the
            // count from ExpandHeader.
            if (!extension || !extension->Has(&ExtensionTable::importDevmode)) continue;
            DevmodeImage image(extension->Services(), devmode);
            const uint32_t size = extension->Call(&ExtensionTable::importDevmode, 0U, image.Devmode(), &reader);
            image.TakeBack(devmode);
            // Set after TakeBack, so that the module's copy cannot replace it. A size of 0 leaves
            // the earlier count.
            if (size != 0) devmode.header.trailerSize = static_cast<uint16_t>(size);
        } else {
            return false;
        }
    }
    return reader.Ok();
}

}  // namespace

// Leaves out the private version and the device code: TakeOlderIdentity sets the stored ones
// itself, while ExpandHeader keeps those of the driver default.
void TakeStoredIdentity(const StoredIdentity& identity, PrivateHeader& header) {
    std::ranges::copy(identity.signature, header.signature);
    header.privateSize = identity.privateSize;
    header.reserved232 = identity.reserved;
    header.headerWord = identity.headerWord;
    header.privateFlags = identity.privateFlags & kCarriedPrivateFlags;
    header.descriptionLanguage = identity.descriptionLanguage;
    header.modelNumber = identity.modelNumber;
    std::ranges::copy(identity.modelName, header.modelName);
}

// `size` must be at least the sum of the four parts; what is left over at the end is padding. The
// public part comes by value because its dmDriverExtra is changed here.
Bytes JoinPackedDevmode(DEVMODEW pub, const PackedHeader& header, ByteView tags, ByteView data, size_t size) {
    pub.dmDriverExtra = static_cast<WORD>(size - kPublicSize);
    Bytes packed(size);
    auto next = packed.begin();
    for (const ByteView part : {BytesOf(pub), BytesOf(header), tags, data})
        next = std::copy(part.begin(), part.end(), next);
    return packed;
}

Bytes WritePackedDevmode(CoreInstance& core, FullDevmode& source) {
    DEVMODEW pub = source.pub;
    // Must run before the blocks are written, since the job block carries the saved method.
    HideIcmMethod(source.job, pub);
    PackedHeader header = PackHeader(source.header);

    StreamWriter stream;
    stream.tags.reserve(kFullDevmodeBaseSize);
    stream.data.reserve(kFullDevmodeBaseSize);
    header.blockFlags = core.GetDriverInfo().blockFlags & kAllBlocks;
    for (const Block block : kBlocks) {
        if (header.blockFlags & BlockFlag(block)) stream.WriteField(BlockField(block), BytesOf(source));
    }
    // Taken before the sections add their own data, so it counts the blocks alone.
    header.identity.blockDataSize = static_cast<int16_t>(stream.data.size());

    const auto writeSection = [&](auto write) {
        // A section's size is the growth of the stream: 40 tag bytes before and 55 after give 15.
        const size_t tags = stream.tags.size();
        const size_t data = stream.data.size();
        write();
        return std::pair(static_cast<uint16_t>(stream.tags.size() - tags),
                         static_cast<int16_t>(stream.data.size() - data));
    };
    std::tie(header.modelTagSize, header.identity.modelDataSize) =
        writeSection([&] { core.GetHooks().ExportPrivateDevmode(core, source, stream); });
    // Without a module to write its section, the area travels as its size alone, which a reader takes for a DEVMODE of
    // its own only while it reads as not negative. Expanding cuts the size to the printer's room anyway.
    header.extensionDataSize = static_cast<int16_t>(std::min<uint32_t>(source.header.trailerSize, INT16_MAX));
    if (Extension* extension = core.GetExtension(); extension && extension->Has(&ExtensionTable::exportDevmode)) {
        std::tie(header.extensionTagSize, header.extensionDataSize) = writeSection([&] {
            // Pushed inside the measured part, so extensionTagSize includes this tag.
            stream.tags.push_back(kExtensionSectionTag);
            DevmodeImage image(extension->Services(), source);
            extension->Call(&ExtensionTable::exportDevmode, 0U, &stream, image.Devmode());
        });
    }
    // The end mark counts in tagSize but in neither section's size.
    stream.tags.push_back(kEndTag);
    header.tagSize = static_cast<uint16_t>(stream.tags.size());
    header.formWord = kWideForm | (stream.convertible ? kWideFormConvertible : 0);

    // Rounds up to a multiple of four: 1001 becomes 1004, and 1004 stays.
    const size_t size = (kPackedTagsOffset + stream.tags.size() + stream.data.size() + 3) & ~size_t{3};
    return JoinPackedDevmode(pub, header, stream.tags, stream.data, size);
}

uint32_t MeasurePackedDevmode(CoreInstance& core) {
    // With a module present no size is worked out, and 0 tells the caller so.
    if (core.GetExtension()) return 0;
    StreamSize stream{.tags = 1};  // the end mark
    const uint32_t blockFlags = core.GetDriverInfo().blockFlags & kAllBlocks;
    for (const Block block : kBlocks) {
        if (blockFlags & BlockFlag(block)) stream += MeasureField(BlockField(block));
    }
    stream += core.GetHooks().MeasurePrivateDevmode(core);
    return static_cast<uint32_t>((kPackedTagsOffset + stream.tags + stream.data + 3) & ~size_t{3});
}

// A false result may leave the destination partly filled, since reading writes straight into it.
bool ExpandPackedDevmode(CoreInstance& core, ByteView source, FullDevmode& destination) {
    const FullDevmode* defaults = core.GetDevmode(DevmodeKind::DriverDefault);
    const auto pub = ReadAt<DEVMODEW>(source, 0);
    const auto header = ReadAt<PackedHeader>(source, kPublicSize);
    if (!defaults || !pub || !header) return false;
    const uint32_t version = header->identity.privateVersion;
    auto reader = StreamReader::Behind(source, kPackedTagsOffset, header->tagSize, version);
    if (!reader) return false;

    destination.pub = *pub;
    destination.pub.dmDriverExtra = static_cast<WORD>(core.GetFullDevmodeSize() - kPublicSize);
    destination.header = defaults->header;
    // Zero stands for no model part read yet; the check at the end relies on it.
    destination.header.modelPartSize = 0;
    destination.extension.resize(core.GetFullDevmodeSize() - kFullDevmodeBaseSize);
    const bool sameDevice = header->identity.deviceCode == defaults->header.deviceCode;
    if (sameDevice) {
        ExpandHeader(*header, core.GetFullDevmodeSize() - kFullDevmodeBaseSize, destination.header);
    } else {
        destination.pub.dmDriverVersion = defaults->pub.dmDriverVersion;
    }
    // Has to come before ReadBlocks, so that whatever the stream holds for these members replaces
    // the defaults.
    if (version < kTextFormatVersion) {
        const size_t first = offsetof(LayoutBlock, edging);
        std::ranges::copy(BytesOf(defaults->layout).subspan(first),
                          WritableBytesOf(destination.layout).begin() + first);
    }

    const uint32_t blockFlags = core.GetDriverInfo().blockFlags & kAllBlocks;
    const uint8_t tag = ReadBlocks(*reader, blockFlags, destination);
    if (!reader->Ok()) return false;
    LayoutPrivateBlocks(destination, blockFlags);
    CompleteJobBlock(core, version, destination);

    // Another device's model section would mean nothing here.
    if (sameDevice && !ReadSections(core, *reader, tag, destination)) return false;
    // Covers another device's DEVMODE, a stream without a model section, and an import that left
    // the size at zero.
    if (destination.header.modelPartSize == 0) TakeModelPart(*defaults, destination);
    return true;
}

}  // namespace vms
