#pragma once

#include <type_traits>

#include "platform/windows.h"
#include "vocabulary/private_blocks.h"
#include "vocabulary/ps_model_part.h"

namespace vms {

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

    /// Whether the printer uses that block; a PostScript printer uses all. An unused block keeps its room.
    constexpr bool Has(Block block) const { return header.blockOffsets[static_cast<int>(block)] != 0; }
};

static_assert(sizeof(FullDevmode) == 13012 && std::is_trivially_copyable_v<FullDevmode>);

}  // namespace vms
