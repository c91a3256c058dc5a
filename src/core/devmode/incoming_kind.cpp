/*
 * Finds out what kind of DEVMODE some bytes hold and how many of them belong to it.
 * ClassifyDevmode tells ANSI from wide by the size field, then reads the header behind the public
 * part and has KindOfPrivatePart judge it by signature, version, sizes and device. A wide DEVMODE
 * with a sound public part but an unusable private one is still accepted as PublicOnly.
 * DevmodeBytes makes the view for a raw pointer and probes the memory before each read.
 */
#include "core/devmode/incoming_kind.h"

#include <algorithm>
#include <cstring>

#include "base/byte_reader.h"
#include "core/devmode/stored_headers.h"
#include "platform/memory.h"

namespace vms {
namespace {

constexpr size_t kShortestWideWithPrivatePart = 340;

// Mirrors dmSize and dmDriverExtra, which are adjacent WORDs in both DEVMODEA and DEVMODEW, so one
// read fetches both. The order and width of the members must stay.
struct DeclaredSizes {
    uint16_t publicPart;
    uint16_t privatePart;
};

// An ANSI DEVMODE has its sizes where a wide one has characters of its name.
std::optional<DeclaredSizes> AnsiSizes(ByteView devmode) {
    const auto sizes = ReadAt<DeclaredSizes>(devmode, offsetof(DEVMODEA, dmSize));
    return sizes && sizes->publicPart == kAnsiPublicSize ? sizes : std::nullopt;
}

std::optional<DeclaredSizes> WideSizes(ByteView devmode) {
    return ReadAt<DeclaredSizes>(devmode, offsetof(DEVMODEW, dmSize));
}

// The sizes are signed, and the test for negative ones matters beyond this method: a negative size
// would lower the sum in KindOfPrivatePart and let a DEVMODE pass that is too short.
bool IsOurs(const PackedHeader& header) {
    const StoredIdentity& identity = header.identity;
    return std::memcmp(identity.signature, kPrivateSignature, sizeof kPrivateSignature) == 0 &&
           (identity.privateFlags & kPackedFormFlag) != 0 && identity.blockDataSize > 0 &&
           identity.modelDataSize >= 0 && header.extensionDataSize >= 0 &&
           identity.privateVersion >= kFirstPrivateVersion && identity.privateVersion <= kPrivateVersion;
}

// `room` is what the DEVMODE has behind the header.
IncomingKind KindOfPrivatePart(const PackedHeader& header, size_t room, CharacterWidth width, PdlFamily device) {
    if (!IsOurs(header)) return IncomingKind::PublicOnly;
    const StoredIdentity& identity = header.identity;
    const uint32_t version = identity.privateVersion;
    const bool sameDevice = identity.deviceCode == device;

    if (version >= kFirstPackedVersion) {
        // Without tags of its own, the extension has no section, and 322 holds the size of its area in the full form.
        const int extensionData = header.extensionTagSize != 0 ? header.extensionDataSize : 0;
        // With 40 bytes of tags, 500 of block data, 100 of model data and a tagged extension of
        // 60, 700 bytes are needed; a room of 699 makes the DEVMODE PublicOnly. tagSize covers the
        // tags of all sections, so it must exceed the shares of the model and the extension for
        // the blocks to have any.
        const int needed = header.tagSize + identity.blockDataSize + identity.modelDataSize + extensionData;
        if (header.tagSize <= header.modelTagSize + header.extensionTagSize || static_cast<size_t>(needed) > room) {
            return IncomingKind::PublicOnly;
        }
        // The device is compared only for the current version, so PackedEarlier does not tell
        // whether the DEVMODE belongs to another device.
        if (version != kPrivateVersion) return IncomingKind::PackedEarlier;
        return sameDevice ? IncomingKind::Packed : IncomingKind::PackedForOtherDevice;
    }
    if (width != CharacterWidth::Wide) return IncomingKind::PublicOnly;
    if (version == kLastOlderVersion) return sameDevice ? IncomingKind::Older : IncomingKind::OlderForOtherDevice;
    return IsOneOf(version, {0x100, 0x200, 0x300, 0x301, 0x400}) ? IncomingKind::Oldest : IncomingKind::PublicOnly;
}

std::optional<DeclaredSizes> SizesOf(ByteView devmode) {
    // ANSI has to be tried first: it accepts just one public size, whereas WideSizes takes
    // whatever stands at its offset.
    const auto ansi = AnsiSizes(devmode);
    return ansi ? ansi : WideSizes(devmode);
}

IncomingKind KindOfAnsi(ByteView devmode, PdlFamily device, Widening widening) {
    const auto header = ReadAt<AnsiPackedHeader>(devmode, kAnsiPublicSize);
    if (!header) return IncomingKind::PublicOnly;
    const IncomingKind kind =
        KindOfPrivatePart(WidenHeader(*header), devmode.size() - kAnsiTagsOffset, CharacterWidth::Ansi, device);
    if (kind == IncomingKind::PublicOnly) return kind;

    // Widening::Always replaces the writer's mark but not the match of the device. Refused is thus
    // kept for a usable private part that may not be widened.
    const bool allowed = widening == Widening::Always || (header->formWord & kAnsiFormConvertible) != 0;
    return allowed && header->deviceCode == device ? kind : IncomingKind::Refused;
}

}  // namespace

ByteView DevmodeBytes(const DEVMODEW* devmode) {
    const auto readable = [&](size_t size) {
        return devmode && IsReadableMemory(devmode, size) ? BytesAt(devmode, size) : ByteView{};
    };
    // These first 72 bytes hold the size fields of both forms, at offset 36 for ANSI and 68 for
    // wide. Only with them is it known how much more to probe.
    const auto sizes = SizesOf(readable(offsetof(DEVMODEW, dmFields)));
    if (!sizes) return {};
    const ByteView whole = readable(sizes->publicPart + sizes->privatePart);
    return whole.empty() ? readable(sizes->publicPart) : whole;
}

ByteView DeclaredBytes(ByteView devmode) {
    const auto sizes = SizesOf(devmode);
    // A DEVMODE that declares 220 and 1000 bytes in a store of 800 gives 800. Without readable
    // sizes the view is empty.
    return devmode.first(sizes ? std::min<size_t>(devmode.size(), sizes->publicPart + sizes->privatePart) : 0);
}

DevmodeClass ClassifyDevmode(ByteView devmode, PdlFamily device, Widening widening) {
    devmode = DeclaredBytes(devmode);
    if (AnsiSizes(devmode)) {
        if (devmode.size() < kAnsiPublicSize) return {};
        return {KindOfAnsi(devmode, device, widening), CharacterWidth::Ansi};
    }

    const auto sizes = WideSizes(devmode);
    if (!sizes || !IsOneOf(sizes->publicPart, {kPublicSize351, kPublicSize400, kPublicSize}) ||
        devmode.size() < sizes->publicPart) {
        return {};
    }
    const auto header = ReadAt<PackedHeader>(devmode, kPublicSize);
    // With a shorter public part the private one starts elsewhere, so what was read at kPublicSize
    // counts only when exactly that size is declared.
    if (sizes->publicPart != kPublicSize || devmode.size() < kShortestWideWithPrivatePart || !header) {
        return {IncomingKind::PublicOnly, CharacterWidth::Wide};
    }
    return {KindOfPrivatePart(*header, devmode.size() - kPackedTagsOffset, CharacterWidth::Wide, device),
            CharacterWidth::Wide};
}

ByteView PublicPartOf(ByteView devmode) {
    const auto sizes = WideSizes(devmode);
    // The cap at kPublicSize keeps PublicFieldsOf from copying past its structure when a larger
    // public part is declared.
    return devmode.first(std::min<size_t>({devmode.size(), sizes ? sizes->publicPart : size_t{0}, kPublicSize}));
}

DEVMODEW PublicFieldsOf(ByteView devmode) {
    DEVMODEW fields{};
    if (!AnsiSizes(devmode)) std::ranges::copy(PublicPartOf(devmode), WritableBytesOf(fields).begin());
    return fields;
}

}  // namespace vms
