#pragma once

#include <array>
#include <optional>

#include "base/bytes.h"
#include "core/devmode/stream/stream_field.h"
#include "vocabulary/full_devmode.h"

namespace vms {

/// The top-level tag under which earlier drivers packed the first kColourSettingsSize bytes of the colour block.
inline constexpr std::uint8_t kOlderColourTag = 12;
inline constexpr std::uint16_t kColourSettingsSize = offsetof(ColourMatching, profilePaths);

/// The first private versions that pack LayoutBlock's text format, and JobBlock::savedIcmMethod.
inline constexpr std::uint16_t kTextFormatVersion = 0x601;
inline constexpr std::uint16_t kSavedIcmVersion = 0x602;

inline constexpr std::array<Block, kBlockCount> kBlocks = {
    Block::Job,       Block::Layout,      Block::Quality, Block::Colour,  Block::Finisher, Block::Overlay,
    Block::Watermark, Block::PaperSource, Block::Utility, Block::Profile, Block::Mailbox,
};

/// A block as a record of the packed form: its id is the top-level tag, its place that in a FullDevmode.
const StreamField& BlockField(Block block);

ByteView BlockBytes(const FullDevmode& devmode, Block block);
ByteSpan BlockBytes(FullDevmode& devmode, Block block);

/// Marks the blocks of those flags as used and clears the others.
void LayoutPrivateBlocks(FullDevmode& devmode, std::uint32_t blockFlags);

/// The model part and the extension area behind it, with both their sizes.
void TakeModelPart(const FullDevmode& source, FullDevmode& destination);

/// Where the model part begins: in the full form behind the blocks, in the DEVMODE that the imports of an earlier
/// driver's sections see where that driver kept it.
std::size_t ModelPartOffset(const FullDevmode& devmode);

/// Where the model part ends, when the size that the header states leaves it within the DEVMODE: by default the
/// bytes up to the room and the room, else `size` bytes of a DEVMODE laid out in one block.
std::optional<std::size_t> ModelPartEnd(const FullDevmode& devmode);
std::optional<std::size_t> ModelPartEnd(const FullDevmode& devmode, std::size_t size);

/// The extension module's area as the header states it; empty while its size is 0, and when it would reach beyond
/// the DEVMODE. In the full form it lies in the room, or before it while the model part is shorter than the whole.
ByteView ExtensionArea(const FullDevmode& devmode);
/// The same in a DEVMODE laid out in one block, `devmode` being its start.
ByteSpan ExtensionArea(const FullDevmode& devmode, ByteSpan image);

/// Puts the area behind the model part and states its size, when it fits in the DEVMODE; else changes nothing.
bool PutExtensionArea(ByteView area, FullDevmode& devmode);

}  // namespace vms
