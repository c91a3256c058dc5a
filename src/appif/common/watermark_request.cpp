// SdkId::WatermarkRecord: the whole watermark of the job in one record.
#include <algorithm>
#include <array>

#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "base/text.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/sdk_records.h"

namespace vms {
namespace {

// A style matches only when both fields are equal, so a weight between the two used here, such as
// 600, has no style number.
struct FontStyle {
    std::int32_t weight;
    std::uint8_t italic;
};
/// By SdkWatermarkRecord::style.
constexpr FontStyle kStyles[] = {{FW_NORMAL, 0}, {FW_NORMAL, 1}, {FW_BOLD, 0}, {FW_BOLD, 1}};

/// By SdkWatermarkRecord::colour.
constexpr std::uint32_t kColours[] = {
    RGB(0, 0, 0),   RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 255, 0),
    RGB(0, 0, 255), RGB(0, 255, 255),   RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(128, 0, 0), RGB(0, 128, 0),
    RGB(0, 0, 128), RGB(0, 128, 128),   RGB(128, 0, 128),   RGB(128, 128, 0),
};

// Size and offset are clamped to these limits, whereas an angle beyond kMaxDegrees is not clamped
// but takes a branch of its own in Apply.
constexpr std::int32_t kMinSize = 1;
constexpr std::int32_t kMaxSize = 500;
constexpr std::int32_t kMaxOffset = 50;
constexpr std::int32_t kRisingDegrees = -45;
constexpr std::int32_t kFallingDegrees = 45;
constexpr std::int32_t kMaxDegrees = 180;

constexpr Flags<WatermarkFlag> kAngleFlags = {WatermarkFlag::RisingDiagonal, WatermarkFlag::FallingDiagonal,
                                              WatermarkFlag::CustomAngle};
constexpr Flags<WatermarkFlag> kPrintFlags = {WatermarkFlag::Overprint, WatermarkFlag::Transparent};
constexpr Flags<WatermarkFlag> kFrameFlags = {WatermarkFlag::Framed, WatermarkFlag::CircularFrame};

// The raw values are what the record carries. Apply checks its range against the last enumerator
// of each, so a new enumerator means changing those checks too.
enum class Print : std::uint16_t { Transparent = 0, Overprint = 1 };
enum class Frame : std::uint16_t { None = 0, Circle = 1, Rectangle = 2 };

// The diagonal flags win over the stored angle. A custom angle is stored as minus (3600 plus ten
// times the degrees): -3900 gives (3900 - 3600) / 10 = 30, and -3300 gives -30.
std::int32_t DegreesOf(const WatermarkBlock& watermark) {
    if (watermark.flags.Has(WatermarkFlag::RisingDiagonal)) return kRisingDegrees;
    if (watermark.flags.Has(WatermarkFlag::FallingDiagonal)) return kFallingDegrees;
    // A code of 0, which an angle out of range leaves behind, reads as -360 and so is refused again when it is set
    // back, keeping the escapement that the watermark is drawn with.
    return (-watermark.angle - 3600) / 10;
}

// Returns the position of the first equal entry, or nothing, so that a caller can leave its field
// alone when the value has no number.
template <class Table, class Value>
std::optional<std::uint16_t> IndexIn(const Table& table, const Value& wanted) {
    const auto found = std::ranges::find(table, wanted);
    if (found == std::end(table)) return std::nullopt;
    return static_cast<std::uint16_t>(found - std::begin(table));
}

// Defined after IndexIn, yet std::ranges::find still sees it, because FontStyle is in the same
// namespace and the lookup happens by argument type at instantiation.
bool operator==(const FontStyle& a, const FontStyle& b) {
    return a.weight == b.weight && a.italic == b.italic;
}

/// Failed when the face name does not end within its field.
SdkResult Describe(const WatermarkBlock& watermark, SdkWatermarkRecord& record) {
    // Checked before anything is copied, so a failure leaves the record untouched.
    const auto face = ReadFieldText(watermark.font.face);
    if (!face) return SdkResult::Failed;
    CopyText(record.name, FieldText(watermark.name));
    CopyText(record.text, FieldText(watermark.text));
    CopyText(record.face, *face);
    record.size = watermark.font.size;
    record.angle = DegreesOf(watermark);
    record.offsetX = watermark.offset.x;
    record.offsetY = watermark.offset.y;
    // A pair outside the table leaves the style as it came in. Get then returns the caller's own
    // number, while Reset starts from a zeroed record and gets style 0; an unlisted colour
    // likewise becomes entry 0, black.
    if (const auto style = IndexIn(kStyles, FontStyle{watermark.font.weight, watermark.font.italic})) {
        record.style = *style;
    }
    if (const auto colour = IndexIn(kColours, watermark.colour)) record.colour = *colour;
    // With both flags set the second line wins and the answer is Overprint; with neither, the
    // field keeps its earlier value.
    if (watermark.flags.Has(WatermarkFlag::Transparent)) record.print = ToRaw(Print::Transparent);
    if (watermark.flags.Has(WatermarkFlag::Overprint)) record.print = ToRaw(Print::Overprint);
    Frame frame = Frame::None;
    // CircularFrame counts only together with Framed; alone it reads as no frame.
    if (watermark.flags.Has(WatermarkFlag::Framed)) {
        frame = watermark.flags.Has(WatermarkFlag::CircularFrame) ? Frame::Circle : Frame::Rectangle;
    }
    record.frame = ToRaw(frame);
    record.firstPageOnly = watermark.flags.Has(WatermarkFlag::FirstPageOnly);
    return SdkResult::Done;
}

// The offset is cut to its low 16 bits before the clamp, so 65535 becomes -1 and 40000 becomes
// -25536, which clamps to -50 rather than 50.
std::int32_t ClampOffset(std::int32_t offset) {
    return std::clamp<std::int32_t>(static_cast<std::int16_t>(offset), -kMaxOffset, kMaxOffset);
}

/// Checks the whole record first, so that a refusal leaves the watermark as it was.
SdkResult Apply(const SdkWatermarkRecord& record, WatermarkBlock& watermark) {
    const auto name = ReadFieldText(record.name);
    const auto text = ReadFieldText(record.text);
    // Text that cannot be read from its field is Failed, while a readable but empty name or text
    // is NotSupported.
    if (!name || !text) return SdkResult::Failed;
    if (name->empty() || text->empty()) return SdkResult::NotSupported;
    const auto face = ReadFieldText(record.face);
    if (!face) return SdkResult::Failed;
    // These limits also guard the table lookups below, which index with the record's numbers
    // directly.
    if (record.style >= std::size(kStyles) || record.colour >= std::size(kColours)) return SdkResult::NotSupported;
    if (record.print > ToRaw(Print::Overprint) || record.frame > ToRaw(Frame::Rectangle) || record.firstPageOnly > 1) {
        return SdkResult::NotSupported;
    }

    CopyText(watermark.name, *name);
    CopyText(watermark.text, *text);
    watermark.flags.Clear(kAngleFlags);
    // Exactly -45 and 45 turn into the diagonal flags, even if the watermark had them as a custom
    // angle; other angles up to 180 either way become custom.
    if (record.angle == kRisingDegrees || record.angle == kFallingDegrees) {
        const bool rising = record.angle == kRisingDegrees;
        watermark.flags.Set(rising ? WatermarkFlag::RisingDiagonal : WatermarkFlag::FallingDiagonal);
        watermark.angle = rising ? kRisingAngle : kFallingAngle;
        watermark.font.escapement = watermark.angle;
    } else if (record.angle >= -kMaxDegrees && record.angle <= kMaxDegrees) {
        watermark.flags.Set(WatermarkFlag::CustomAngle);
        watermark.angle = CustomWatermarkAngle(record.angle);
        // Escapement counts tenths of a degree and turns the opposite way to the record's angle,
        // so 30 becomes -300.
        watermark.font.escapement = -10 * record.angle;
    } else {
        watermark.angle = 0;
    }
    watermark.offset = {ClampOffset(record.offsetX), ClampOffset(record.offsetY)};
    // Size is corrected instead of refused, unlike style and colour: 0 becomes 1 and 900 becomes
    // 500.
    watermark.font.size = std::clamp(record.size, kMinSize, kMaxSize);
    watermark.font.weight = kStyles[record.style].weight;
    watermark.font.italic = kStyles[record.style].italic;
    CopyText(watermark.font.face, *face);
    watermark.colour = kColours[record.colour];

    // Both flags are cleared first so that exactly one of them is set afterwards, which keeps the
    // order of tests in Describe from mattering.
    watermark.flags.Clear(kPrintFlags);
    watermark.flags.Set(Print{record.print} == Print::Overprint ? WatermarkFlag::Overprint
                                                                : WatermarkFlag::Transparent);
    watermark.flags.Clear(kFrameFlags);
    // A circle sets both frame flags and a rectangle only Framed, which is the pairing that
    // Describe reads back.
    if (Frame{record.frame} != Frame::None) watermark.flags.Set(WatermarkFlag::Framed);
    if (Frame{record.frame} == Frame::Circle) watermark.flags.Set(WatermarkFlag::CircularFrame);
    watermark.flags.Set(WatermarkFlag::FirstPageOnly, record.firstPageOnly == 1);
    return SdkResult::Done;
}

}  // namespace

// The state of StampSelect decides access: NotSupported ends every operation, while Refused stops
// Set and Reset but still lets Get read the watermark.
SdkResult AnswerWatermarkRecord(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    const SdkResult state = sdk.GetItemState(SdkId::StampSelect);
    if (state == SdkResult::NotSupported || !sdk.Settings()) return SdkResult::NotSupported;
    WatermarkBlock& watermark = sdk.Settings()->watermark;
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(SdkWatermarkRecord));
        case SdkOpCode::Get: {
            if (!buffer) return SdkResult::Failed;
            // Fields that the DEVMODE cannot tell keep what the caller put there.
            auto record = buffer.Read<SdkWatermarkRecord>();
            const SdkResult result = Describe(watermark, record);
            if (result == SdkResult::Done) buffer.Write<SdkWatermarkRecord>(record);
            return result;
        }
        case SdkOpCode::Set:
            if (state == SdkResult::Refused) return SdkResult::Refused;
            if (!buffer) return SdkResult::Failed;
            return Apply(buffer.Read<SdkWatermarkRecord>(), watermark);
        // The defaults pass through a record and so through Apply's checks: a default watermark
        // with an empty name or text gives NotSupported and leaves the current one alone.
        case SdkOpCode::Reset: {
            if (state == SdkResult::Refused) return SdkResult::Refused;
            if (!sdk.DefaultDevmode()) return SdkResult::Failed;
            SdkWatermarkRecord record{};
            const SdkResult result = Describe(sdk.DefaultDevmode()->watermark, record);
            return result == SdkResult::Done ? Apply(record, watermark) : result;
        }
        default: return SdkResult::NotSupported;
    }
}

}  // namespace vms
