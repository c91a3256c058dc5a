#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/windows.h"
#include "vocabulary/private_blocks.h"
#include "vocabulary/ps_model_part.h"

namespace vms {

/// The most that an extension module may keep behind the model part; the core refuses a module that asks for more.
inline constexpr std::size_t kExtensionAreaRoom = 256;

/// A DEVMODE in its working form: a plain value whose settings are read and written in place.
///
///     if (devmode.job.pageLayout == PageLayout::Booklet) devmode.model.output.flags.Set(OutputFlag::Trim);
///
/// It never leaves the driver. Callers, the spooler and the stores get the packed form, and what they hand in is
/// expanded into this one (core/devmode/).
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
    /// Room for the area of an extension module, which lies header.trailerSize bytes long behind header.modelPartSize
    /// bytes of the model part.
    std::uint8_t extension[kExtensionAreaRoom];  ///< 13012

    /// Whether the printer uses that block; a PostScript printer uses all. An unused block keeps its room.
    constexpr bool Has(Block block) const { return header.blockOffsets[static_cast<int>(block)] != 0; }
};

/// The size that the full form of a printer without an extension area states; stored DEVMODEs carry it.
inline constexpr std::uint32_t kFullDevmodeBaseSize = offsetof(FullDevmode, extension);

static_assert(sizeof(FullDevmode) == kFullDevmodeBaseSize + kExtensionAreaRoom &&
              std::is_trivially_copyable_v<FullDevmode>);

}  // namespace vms
