/*
 * Builds the preset watermarks, from the built-in rows for the printer's language or from stored
 * images, and separates a user's own watermarks from stored copies of presets. Both sources give
 * records of preset origin, numbered in list order. WithoutPresetCopies compares stored records
 * with such a list; one that was stored as a preset but equals none becomes the user's own.
 */
#include "presets/watermarks/watermark_presets.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/byte_reader.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "resources/watermarks/ids.h"

namespace vms {
namespace {

struct DefaultWatermark {
    UINT name;
    // A row that gives only a name prints it too: {IDS_WATERMARK_DRAFT} uses that string as name
    // and text, with the default angle and frame.
    UINT text = name;
    WatermarkDirection angleMode = WatermarkDirection::RisingDiagonal;
    Flags<WatermarkFrameBit> frame;
};

constexpr DefaultWatermark kJapaneseDefaults[] = {
    {IDS_JAPANESE_SEAL_NAME, IDS_JAPANESE_SEAL_TEXT, WatermarkDirection::Custom, kCircleFrame},
    {IDS_JAPANESE_CONFIDENTIAL_NAME, IDS_JAPANESE_CONFIDENTIAL_TEXT},
    {IDS_JAPANESE_COPY_NAME, IDS_JAPANESE_COPY_TEXT},
    {IDS_JAPANESE_DRAFT_NAME, IDS_JAPANESE_DRAFT_TEXT},
    {IDS_JAPANESE_INTERNAL_NAME, IDS_JAPANESE_INTERNAL_TEXT},
    {IDS_JAPANESE_DO_NOT_COPY_NAME, IDS_JAPANESE_DO_NOT_COPY_TEXT},
};

constexpr DefaultWatermark kDefaults[] = {
    {IDS_WATERMARK_CONFIDENTIAL}, {IDS_WATERMARK_COPY},        {IDS_WATERMARK_DRAFT}, {IDS_WATERMARK_FILE_COPY},
    {IDS_WATERMARK_FINAL},        {IDS_WATERMARK_PRELIMINARY}, {IDS_WATERMARK_PROOF}, {IDS_WATERMARK_TOP_SECRET},
};

constexpr COLORREF kDefaultColour = RGB(128, 128, 128);
constexpr LONG kDefaultPoints = 72;

/// List numbers have 16 bits, and the user's own watermarks are numbered behind the presets.
constexpr size_t kMaxPresets = std::numeric_limits<std::int16_t>::max();

bool IsCopyOf(WatermarkRecord stored, const WatermarkRecord& preset) {
    // The place in the list does not matter: copies numbered 3 and 5 still match. Any other byte
    // that differs makes the record a changed one.
    stored.number = preset.number;
    return std::ranges::equal(BytesOf(stored), BytesOf(preset));
}

void AppendToName(WatermarkRecord& record, std::wstring_view suffix) {
    constexpr size_t kRoom = std::size(WatermarkRecord{}.name) - 1;
    // The name is cut so that the suffix fits: if there were room for 10 characters, a name of 9
    // and a suffix of 3 would keep the first 7. The minimum stops the unsigned subtraction from
    // wrapping when the suffix is longer than the room.
    CopyText(record.name, std::wstring(record.Name().substr(0, kRoom - std::min(kRoom, suffix.size()))).append(suffix));
}

}  // namespace

WatermarkList GetDefaultRecords(DriverContext& context) {
    const DeviceDescription* description = context.GetDeviceDescription();
    if (!description) return {};
    using Rows = std::span<const DefaultWatermark>;
    const Rows rows = description->identity.language == Language::Japanese ? Rows(kJapaneseDefaults) : Rows(kDefaults);

    WatermarkRecord record{.origin = WatermarkOrigin::Preset,
                           .printChoice = WatermarkPrintChoice::Transparent,
                           .colour = kDefaultColour,
                           .font = {.lfHeight = kDefaultPoints, .lfWeight = FW_NORMAL, .lfCharSet = DEFAULT_CHARSET}};
    CopyText(record.font.lfFaceName, context.LoadResourceString(IDS_WATERMARK_FACE));
    WatermarkList records;
    for (const DefaultWatermark& row : rows) {
        // One record serves for all rows, so each field that differs is written on every pass;
        // otherwise the seal's circle frame would stay on the rows after it.
        ++record.number;
        CopyText(record.name, context.LoadResourceString(row.name));
        CopyText(record.text, context.LoadResourceString(row.text));
        record.angleMode = row.angleMode;
        record.frame = row.frame;
        records.push_back(record);
    }
    return records;
}

WatermarkList PresetsFromImages(ByteView images, std::uint32_t count) {
    WatermarkList presets;
    ByteReader reader(images);
    // A count of 10 over bytes for three and a half records gives three presets.
    while (presets.size() < std::min<size_t>(count, kMaxPresets) && reader.Remaining() >= sizeof(WatermarkRecord)) {
        const auto image = FromStoredImage(reader.ReadBytes(sizeof(WatermarkRecord)));
        // An image that cannot be read ends the list; the presets before it stay.
        if (!image) break;
        WatermarkRecord& preset = presets.emplace_back(*image);
        preset.number = static_cast<std::uint16_t>(presets.size());
        preset.origin = WatermarkOrigin::Preset;
    }
    return presets;
}

WatermarkList WithoutPresetCopies(std::span<const WatermarkRecord> stored, std::span<const WatermarkRecord> presets,
                                  std::wstring_view suffix) {
    WatermarkList own;
    for (WatermarkRecord record : stored) {
        if (record.origin == WatermarkOrigin::Preset) {
            // Compared before anything in the record changes, since the origin is among the bytes
            // compared.
            if (std::ranges::any_of(presets, [&](const auto& preset) { return IsCopyOf(record, preset); })) continue;
            // The suffix is added only where a preset has the same name; a former preset whose
            // name is free keeps it.
            if (std::ranges::count(presets, record.Name(), &WatermarkRecord::Name) != 0) AppendToName(record, suffix);
            record.origin = WatermarkOrigin::User;
        }
        // Done after the comparison, which a new escapement could upset. The stored number is
        // kept.
        record.font.lfEscapement = FontEscapementOf(record.angle);
        own.push_back(record);
    }
    return own;
}

}  // namespace vms
