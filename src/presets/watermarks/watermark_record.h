// A watermark as it is stored, and its way into and out of a DEVMODE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/flags.h"
#include "base/text.h"
#include "context/user_data/stamp_list.h"

namespace vms {

enum class WatermarkOrigin : std::uint32_t { None = 0, Preset = 1, User = 2 };

enum class WatermarkDirection : std::int16_t { None = 0, RisingDiagonal = 1, FallingDiagonal = 2, Custom = 3 };

/// Circular without Framed is no frame.
enum class WatermarkFrameBit : std::uint32_t { Framed = 0x1, Circular = 0x2 };
inline constexpr Flags<WatermarkFrameBit> kCircleFrame = {WatermarkFrameBit::Framed, WatermarkFrameBit::Circular};

enum class WatermarkPrintChoice : std::uint32_t { Overprint = 0, Transparent = 1 };

/// The same 256 bytes in the registry, the printer's data, the configuration file and a pseudo printer.
struct WatermarkRecord {
    /// In a list, the place: 0 for the job's unnamed watermark, then the presets from 1, then the user's own.
    std::uint16_t number = 0;
    std::uint16_t reserved = 0;
    WatermarkOrigin origin = WatermarkOrigin::None;
    wchar_t name[33] = {};
    wchar_t text[33] = {};
    std::int16_t x = 0;      ///< From the centre of the page, in percent of its width.
    std::int16_t y = 0;      ///< Likewise, upwards.
    std::int16_t angle = 0;  ///< Degrees; counts in the Custom mode only.
    WatermarkDirection angleMode = WatermarkDirection::None;
    Flags<WatermarkFrameBit> frame;
    WatermarkPrintChoice printChoice = WatermarkPrintChoice::Overprint;
    std::uint32_t firstPageOnly = 0;
    COLORREF colour = 0;
    LOGFONTW font = {};  ///< lfHeight is in points.

    std::wstring_view Name() const { return FieldText(name); }
    std::wstring_view Text() const { return FieldText(text); }
};
static_assert(offsetof(WatermarkRecord, name) == 8 && offsetof(WatermarkRecord, x) == 140);
static_assert(offsetof(WatermarkRecord, frame) == 148 && offsetof(WatermarkRecord, font) == 164);
static_assert(sizeof(WatermarkRecord) == 256);

/// Earlier drivers stored a record without its reserved word.
inline constexpr size_t kEarlierWatermarkSize = sizeof(WatermarkRecord) - sizeof WatermarkRecord::reserved;

/// Reads either stored form and terminates its texts. Nothing for more bytes than a record has.
std::optional<WatermarkRecord> FromStoredImage(ByteView image);

/// The font's escapement for an angle in degrees.
constexpr LONG FontEscapementOf(int angle) {
    return -(angle * 10 % 3600);
}
/// The record's angle as WatermarkBlock::angle holds it.
std::int16_t GetEscapement(const WatermarkRecord& record);
/// The bits of WatermarkBlock::flags that say how the record is printed.
Flags<WatermarkFlag> ComposeWatermarkFlags(const WatermarkRecord& record);

Stamp StampOf(const WatermarkRecord& record);
/// Makes it the job's watermark without switching that on or off. Record 0 is stored without its name.
void ApplyRecordToSettings(const WatermarkRecord& record, WatermarkBlock& settings);
/// The job's watermark as record 0.
WatermarkRecord RecordFromSettings(const WatermarkBlock& settings, std::wstring_view name);

/// Whether they have the same name and agree in all that a DEVMODE holds of a watermark.
bool AreSameInSettings(const WatermarkRecord& a, const WatermarkRecord& b);

}  // namespace vms
