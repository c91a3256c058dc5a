#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/bytes.h"
#include "platform/windows.h"
#include "vocabulary/extension_room.h"
#include "vocabulary/private_blocks.h"
#include "vocabulary/ps_model_part.h"

namespace vms {

/// A DEVMODE in its working form: a plain value whose settings are read and written in place.
///
///     if (devmode.job.pageLayout == PageLayout::Booklet) devmode.model.output.flags.Set(OutputFlag::Trim);
///
/// It never leaves the driver. Callers, the spooler and the stores get the packed form, and what they hand in is
/// expanded into this one (core/devmode/). An extension module sees it as one DEVMODE, its room laid behind the model
/// part (core/extension/devmode_image.h).
struct FullDevmode {
    DEVMODEW pub;                  ///< 0
    PrivateHeader header;          ///< 220
    JobBlock job;                  ///< 348
    LayoutBlock layout;            ///< 444
    QualityBlock quality;          ///< 556
    ColourMatching colour;         ///< 568
    FinisherBlock finisher;        ///< 2508
    OverlayBlock overlay;          ///< 2520
    WatermarkBlock watermark;      ///< 2788
    PaperSourceBlock paperSource;  ///< 3016
    UtilityBlock utility;          ///< 3072
    ProfileBlock profile;          ///< 3076
    MailboxBlock mailbox;          ///< 3140
    PsModelPart model;             ///< 3176
    /// The room behind the model part, at 13012 of the DEVMODE that the printer declares: as long as the extension
    /// module's share, rounded up to 4, and empty without a module. Its area lies header.trailerSize bytes long behind
    /// header.modelPartSize bytes of the model part. A module may ask for tens of kilobytes, so the room lies out of
    /// line and a printer without a module copies nothing of it.
    ExtensionRoom extension;

    /// Whether the printer uses that block; a PostScript printer uses all. An unused block keeps its room.
    constexpr bool Has(Block block) const { return header.blockOffsets[static_cast<int>(block)] != 0; }
};

/// The size that the full form of a printer without an extension area states; stored DEVMODEs carry it. Every field
/// but the room lies before it.
inline constexpr std::uint32_t kFullDevmodeBaseSize = offsetof(FullDevmode, model) + sizeof(PsModelPart);

static_assert(offsetof(FullDevmode, extension) >= kFullDevmodeBaseSize && std::is_standard_layout_v<FullDevmode> &&
              alignof(FullDevmode) == alignof(DEVMODEW));

/// The most that an extension module's share may be: rounded up to 4, it leaves the full size within what the
/// DEVMODE's 16-bit dmDriverExtra counts.
inline constexpr std::uint32_t kMostExtensionRoom = (UINT16_MAX + sizeof(DEVMODEW) - kFullDevmodeBaseSize) & ~3U;
/// The most for a module without an export. The packed form then keeps the area's size alone at 322, which a reader
/// takes for a DEVMODE of its own only while it reads as not negative: a larger area would make every DEVMODE of the
/// printer foreign to it.
inline constexpr std::uint32_t kMostUnexportedExtensionRoom = INT16_MAX;

/// The DEVMODE's bytes up to its room, at the offsets that a DEVMODE has; the room is reached through `extension`.
inline ByteView BytesOf(const FullDevmode& devmode) {
    return BytesAt(&devmode, kFullDevmodeBaseSize);
}
inline ByteSpan WritableBytesOf(FullDevmode& devmode) {
    return WritableBytesAt(&devmode, kFullDevmodeBaseSize);
}

/// Whether two hold the same settings, the room's bytes included wherever they lie.
inline bool HaveSameBytes(const FullDevmode& a, const FullDevmode& b) {
    return std::ranges::equal(BytesOf(a), BytesOf(b)) && a.extension == b.extension;
}

}  // namespace vms
