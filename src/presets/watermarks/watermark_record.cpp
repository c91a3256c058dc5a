/*
 * Converts a watermark between its stored bytes, the record the program works with, and the
 * watermark block of a DEVMODE. Stored bytes come in through FromStoredImage, which brings both
 * layouts to one size before reading them. On the way out a record becomes a Stamp, with its angle
 * and flags worked out from the record's own fields, and the stamp is written to the block.
 * RecordFromSettings goes the opposite way and turns flags back into separate fields, so a change
 * to either direction needs its match in the other.
 */
#include "presets/watermarks/watermark_record.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "base/byte_reader.h"

namespace vms {
namespace {

// The text passes through a string of its own, because source and destination are the same array.
template <size_t kLength>
void Terminate(wchar_t (&field)[kLength]) {
    CopyText(field, std::wstring(FieldText(field)));
}

// If several direction bits are set, the first one tested wins: rising, then falling, then custom.
WatermarkDirection AngleModeOf(Flags<WatermarkFlag> flags) {
    if (flags.Has(WatermarkFlag::RisingDiagonal)) return WatermarkDirection::RisingDiagonal;
    if (flags.Has(WatermarkFlag::FallingDiagonal)) return WatermarkDirection::FallingDiagonal;
    return flags.Has(WatermarkFlag::CustomAngle) ? WatermarkDirection::Custom : WatermarkDirection::None;
}

}  // namespace

std::optional<WatermarkRecord> FromStoredImage(ByteView image) {
    if (image.size() > sizeof(WatermarkRecord)) return std::nullopt;
    Bytes whole(image.begin(), image.end());
    // A short image is first padded to 254 bytes, then two zero bytes go in at offset 2, which
    // moves the origin from offset 2 to 4. An image of 255 bytes already counts as the present
    // layout and only gains a zero at its end. An empty image gives a record of zeros, not a
    // failure.
    if (whole.size() <= kEarlierWatermarkSize) {
        whole.resize(kEarlierWatermarkSize);
        whole.insert(whole.begin() + offsetof(WatermarkRecord, reserved), sizeof WatermarkRecord::reserved, 0);
    }
    whole.resize(sizeof(WatermarkRecord));

    auto record = ByteReader(whole).Read<WatermarkRecord>();
    record.reserved = 0;
    Terminate(record.name);
    Terminate(record.text);
    Terminate(record.font.lfFaceName);
    return record;
}

std::int16_t GetEscapement(const WatermarkRecord& record) {
    switch (record.angleMode) {
        case WatermarkDirection::FallingDiagonal: return kFallingAngle;
        case WatermarkDirection::Custom: return CustomWatermarkAngle(record.angle);
        // A record with direction None also gets the rising angle, although ComposeWatermarkFlags
        // sets no direction bit for it.
        default: return kRisingAngle;
    }
}

Flags<WatermarkFlag> ComposeWatermarkFlags(const WatermarkRecord& record) {
    using enum WatermarkFlag;
    Flags<WatermarkFlag> flags = {Defined,
                                  record.printChoice == WatermarkPrintChoice::Transparent ? Transparent : Overprint};
    flags.Set(Framed, record.frame.Has(WatermarkFrameBit::Framed));
    flags.Set(CircularFrame, record.frame.Has(WatermarkFrameBit::Circular));
    flags.Set(RisingDiagonal, record.angleMode == WatermarkDirection::RisingDiagonal);
    flags.Set(FallingDiagonal, record.angleMode == WatermarkDirection::FallingDiagonal);
    flags.Set(CustomAngle, record.angleMode == WatermarkDirection::Custom);
    flags.Set(FirstPageOnly, record.firstPageOnly != 0);
    return flags;
}

Stamp StampOf(const WatermarkRecord& record) {
    return {.number = record.number,
            .name = std::wstring(record.Name()),
            .text = std::wstring(record.Text()),
            .font = record.font,
            .colour = record.colour,
            .offset = {record.x, record.y},
            .angle = GetEscapement(record),
            .flags = ComposeWatermarkFlags(record)};
}

void ApplyRecordToSettings(const WatermarkRecord& record, WatermarkBlock& settings) {
    WriteStamp(StampOf(record), settings);
}

WatermarkRecord RecordFromSettings(const WatermarkBlock& settings, std::wstring_view name) {
    using enum WatermarkFlag;
    const Flags<WatermarkFlag> flags = settings.flags;

    WatermarkRecord record{.origin = WatermarkOrigin::User};
    CopyText(record.name, name);
    CopyText(record.text, FieldText(settings.text));
    record.x = static_cast<std::int16_t>(settings.offset.x);
    record.y = static_cast<std::int16_t>(settings.offset.y);
    record.angleMode = AngleModeOf(flags);
    if (record.angleMode == WatermarkDirection::Custom) {
        // Each term is divided by 10 before the subtraction, so a block angle 300 below the value
        // for 0 degrees gives 30.
        record.angle = static_cast<std::int16_t>((CustomWatermarkAngle(0) / 10) - (settings.angle / 10));
    }
    record.frame.Set(WatermarkFrameBit::Framed, flags.Has(Framed));
    record.frame.Set(WatermarkFrameBit::Circular, flags.Has({Framed, CircularFrame}));
    // With both bits set, or neither, the record keeps its default, Overprint.
    if (flags.Has(Transparent) && !flags.Has(Overprint)) record.printChoice = WatermarkPrintChoice::Transparent;
    record.firstPageOnly = flags.Has(FirstPageOnly);
    record.colour = settings.colour;

    record.font.lfHeight = static_cast<std::int16_t>(settings.font.size);
    record.font.lfWeight = static_cast<std::int16_t>(settings.font.weight);
    record.font.lfItalic = settings.font.italic;
    // An angle of 30 gives -300 here. Outside the Custom mode record.angle is still 0, and so is
    // the escapement.
    record.font.lfEscapement = FontEscapementOf(record.angle);
    record.font.lfOrientation = settings.angle;
    CopyText(record.font.lfFaceName, FieldText(settings.font.face));
    return record;
}

// Number, origin and lfOrientation are left out, so a preset can equal a record just read from the
// settings, whose number is 0.
bool AreSameInSettings(const WatermarkRecord& a, const WatermarkRecord& b) {
    const auto essence = [](const WatermarkRecord& r) {
        return std::tuple(r.Name(), r.Text(), r.x, r.y, r.angle, r.angleMode, r.frame, r.printChoice, r.firstPageOnly,
                          r.colour, r.font.lfHeight, r.font.lfEscapement, r.font.lfWeight, r.font.lfItalic,
                          FieldText(r.font.lfFaceName));
    };
    return essence(a) == essence(b);
}

}  // namespace vms
