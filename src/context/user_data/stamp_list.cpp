#include "context/user_data/stamp_list.h"

#include "base/text.h"

namespace vms {
namespace {

constexpr Flags<WatermarkFlag> kStampFlags = {
    WatermarkFlag::Defined,         WatermarkFlag::Overprint,     WatermarkFlag::Transparent,
    WatermarkFlag::Framed,          WatermarkFlag::CircularFrame, WatermarkFlag::RisingDiagonal,
    WatermarkFlag::FallingDiagonal, WatermarkFlag::CustomAngle,   WatermarkFlag::FirstPageOnly};

}  // namespace

void WriteStamp(const Stamp& stamp, WatermarkBlock& block) {
    block.flags.CopyFrom(stamp.flags | WatermarkFlag::Defined, kStampFlags);
    CopyText(block.name, stamp.number == 0 ? std::wstring_view() : stamp.name);
    CopyText(block.text, stamp.text);
    block.font.size = stamp.font.lfHeight;
    block.font.escapement = stamp.font.lfEscapement;
    block.font.weight = stamp.font.lfWeight;
    block.font.italic = stamp.font.lfItalic;
    CopyText(block.font.face, FieldText(stamp.font.lfFaceName));
    block.colour = stamp.colour;
    block.offset = stamp.offset;
    block.angle = stamp.angle;
}

}  // namespace vms
