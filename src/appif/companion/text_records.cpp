// The stamp and the page annotations as the page composer draws them, and the defaults of its own annotations.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "appif/companion/companion_records.h"
#include "appif/companion/companion_rows.h"
#include "appif/companion/fmix.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "device/user/job_names.h"
#include "resources/companion/ids.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

constexpr std::uint32_t kTextRecordKind = 1024;
constexpr std::uint32_t kAnnotationLayer = 5;
constexpr std::uint32_t kStampPosition = 36;
constexpr std::size_t kTextCapacity = std::size(FmixTextRecord{}.text);
constexpr std::uint16_t kPositionBits = static_cast<std::uint16_t>(~ToRaw(TextPosition::Printed));
constexpr std::uint32_t kOverprintLayer = 4;
constexpr std::uint32_t kUnderlaidLayer = 8;
// The composer reads a stamp that is not overprinted by this code when its record comes first.
constexpr std::uint32_t kFirstUnderlaidLayer = 0x80;
constexpr std::size_t kMaxDateLine = 31;

/// The three annotations in the order the composer takes them, with the placeholder of each.
struct Annotation {
    Flags<TextPosition> LayoutBlock::* position;
    const wchar_t* placeholder;
};
constexpr Annotation kAnnotations[] = {
    {&LayoutBlock::datePosition, L"\\D"},
    {&LayoutBlock::userNamePosition, L"\\u"},
    {&LayoutBlock::pageNumberPosition, L"\\n"},
};
constexpr std::wstring_view kOwnerPlaceholder = L"\\u";
constexpr std::wstring_view kDatePlaceholder = L"\\D";

std::wstring DoubledBackslashes(std::wstring_view text) {
    std::wstring doubled;
    for (const wchar_t character : text) {
        doubled += character;
        if (character == L'\\') doubled += L'\\';
    }
    return doubled;
}

/// Stores the text with its terminator; false, storing nothing, when it does not fit.
bool StoreText(wchar_t (&field)[256], std::wstring_view text) {
    if (text.size() >= std::size(field)) return false;
    std::ranges::fill(field, L'\0');
    std::wmemcpy(field, text.data(), text.size());
    return true;
}

/// False when the face name does not end within its field.
bool FillFont(LOGFONTW& font, const FontRecord& record) {
    font = {};
    font.lfHeight = record.size * -10;
    font.lfEscapement = record.escapement;
    font.lfWeight = record.weight;
    font.lfItalic = record.italic;
    font.lfCharSet = 1;
    font.lfOutPrecision = 1;
    const std::wstring_view face = FieldText(record.face);
    if (face.size() >= std::size(record.face) || face.size() >= std::size(font.lfFaceName)) return false;
    std::wmemcpy(font.lfFaceName, face.data(), face.size());
    return true;
}

void FillFixedFields(FmixTextRecord& record) {
    record.kind = kTextRecordKind;
    record.scaleX = 100;
    record.scaleY = 100;
    record.fixed1216[0] = 2;
    record.fixed1216[1] = 4;
    record.fixed1216[2] = 1;
    record.fixed1216[3] = 100;
}

bool FillStamp(const FMIX& f, FmixTextRecord& record) {
    const WatermarkBlock& stamp = f.Devmode().watermark;
    const auto flags = stamp.flags;
    FillFixedFields(record);
    record.layer = (flags.Has(WatermarkFlag::Alternate) ? 2 : 1) +
                   (flags.Has(WatermarkFlag::Overprint) ? kOverprintLayer : kUnderlaidLayer);
    const bool framed = flags.Has(WatermarkFlag::Framed);
    const bool circular = framed && flags.Has(WatermarkFlag::CircularFrame);
    record.frame = !framed ? 0 : circular ? 1 : 4;
    record.firstPage = flags.Has(WatermarkFlag::FirstPageOnly) ? 1 : 0;
    record.firstPageB = record.firstPage;
    record.position = kStampPosition;
    if (!StoreText(record.text, DoubledBackslashes(FieldText(stamp.text)))) return false;
    const bool faceFits = FillFont(record.font, stamp.font);
    record.colour = stamp.colour;
    if (flags.Has(WatermarkFlag::RisingDiagonal)) {
        record.angle = -1;
    } else if (flags.Has(WatermarkFlag::FallingDiagonal)) {
        record.angle = -2;
    } else {
        record.angle = stamp.angle % 3600;
    }
    const bool italic = stamp.font.italic != 0;
    record.slant = italic ? -10 : 0;
    if (!framed) {
        record.frameWidth = 1;
    } else {
        const std::uint32_t width = static_cast<std::uint32_t>(f.Devmode().job.resolutionX) *
                                    static_cast<std::uint32_t>(stamp.font.size) / 1080;
        record.frameWidth = static_cast<std::int16_t>(width);
    }
    record.marginX = italic ? 15 : 10;
    record.marginY = 0;
    if (circular) {
        record.marginX = italic ? 10 : 0;
        record.marginY = italic ? 10 : 0;
    }
    record.offsetX = static_cast<std::int16_t>(stamp.offset.x) * 10;
    record.offsetY = static_cast<std::int16_t>(stamp.offset.y) * -10;
    return faceFits;
}

std::uint32_t PositionCode(std::uint16_t position) {
    switch (position) {
        case ToRaw(TextPosition::UpperCentre): return 33;
        case ToRaw(TextPosition::UpperRight): return 9;
        case ToRaw(TextPosition::LowerLeft): return 18;
        case ToRaw(TextPosition::LowerCentre): return 34;
        case ToRaw(TextPosition::LowerRight): return 10;
        default: return 17;
    }
}

/// One line of annotations: those that share a place no earlier line took.
bool FillAnnotations(const FMIX& f, FmixTextRecord& record, std::uint16_t& usedPositions) {
    const LayoutBlock& layout = f.Devmode().layout;
    FillFixedFields(record);
    record.layer = kAnnotationLayer;
    std::wstring text;
    std::uint16_t position = 0;
    for (const auto& [member, placeholder] : kAnnotations) {
        const Flags<TextPosition> value = layout.*member;
        if (!value.Has(TextPosition::Printed) || (value.Raw() & ~usedPositions) == 0) continue;
        if (position == 0) {
            position = value.Raw();
            text = placeholder;
        } else if (value.Raw() == position) {
            text.append(L" ").append(placeholder);
        }
    }
    record.position = PositionCode(position & kPositionBits);
    usedPositions |= position;
    const bool faceFits = FillFont(record.font, layout.textFont);
    record.colour = layout.textColour;
    return StoreText(record.text, text) && faceFits;
}

/// Begins the line that begins with the date with the driver's text for it. Any other line keeps its placeholders: the
/// date is not printed there. False, changing nothing, when the line would be too long.
bool PutDateText(FMIX& f, FmixTextRecord& record) {
    const std::wstring_view text = FieldText(record.text);
    if (!text.starts_with(kDatePlaceholder)) return true;
    std::wstring line = f.Context().LoadResourceString(IDS_COMPANION_DATE_TEXT).substr(0, kMaxDateLine);
    // The placeholders of a line are parted by blanks.
    if (text.size() > kDatePlaceholder.size()) line.append(L" ").append(text.substr(kDatePlaceholder.size() + 1));
    return line.size() <= kMaxDateLine && StoreText(record.text, line);
}

/// Puts the job's owner in place of the owner's placeholder of each line of annotations, where the printer is set to
/// name the user.
bool InsertOwnerName(const FMIX& f, std::span<FmixTextRecord> annotations) {
    const PsOptionBlock* options = f.Options();
    if (!options || !options->options.Has(DeviceOption::SetUserName) || f.Has(Feature::SimplePaperSource)) return true;
    constexpr std::size_t kOwnerLength = 64;
    for (FmixTextRecord& record : annotations) {
        const std::wstring_view text = FieldText(std::span(record.text).first(kTextCapacity - 1));
        const std::size_t at = text.find(kOwnerPlaceholder);
        if (at == std::wstring_view::npos) continue;
        std::optional<std::wstring> owner = GetJobOwnerName(f.Context(), kOwnerLength);
        if (!owner) continue;
        const bool shortNames = f.Has(Feature::ShortUserName);
        if (!shortNames || !ContainsDbcsCharacters(*owner)) *owner = TruncateToByteLength(*owner, shortNames ? 15 : 32);
        std::wstring replaced(text.substr(0, at));
        replaced.append(DoubledBackslashes(*owner)).append(text.substr(at + kOwnerPlaceholder.size()));
        if (!StoreText(record.text, replaced)) return false;
    }
    return true;
}

}  // namespace

std::uint32_t CountTextRecords(const FMIX& f) {
    const FullDevmode& devmode = f.Devmode();
    if (devmode.job.pageLayout == PageLayout::Poster) return 0;
    std::uint32_t count = devmode.watermark.flags.Has(WatermarkFlag::On) ? 1 : 0;
    // The switch counts among the bits, so that the first line is taken whatever its place, as the lines are filled.
    std::uint16_t counted = 0;
    for (const Annotation& annotation : kAnnotations) {
        const Flags<TextPosition> value = devmode.layout.*annotation.position;
        if (!value.Has(TextPosition::Printed) || (value.Raw() & ~counted) == 0) continue;
        counted |= value.Raw();
        ++count;
    }
    return count;
}

SdkResult FMIX::FillInfoRecord(SdkBuffer data) {
    if (!context_ || !devmode_) return SdkResult::Failed;
    const std::uint32_t count = CountTextRecords(*this);
    if (count == 0) return SdkResult::Done;
    if (!data) return SdkResult::Failed;
    // Built apart and copied out, so that no more records are written than the size said.
    std::vector<FmixTextRecord> records(count);
    bool fits = true;
    std::size_t next = 0;
    const bool stamp = devmode_->watermark.flags.Has(WatermarkFlag::On);
    if (stamp) fits = FillStamp(*this, records[next++]);
    std::uint16_t usedPositions = 0;
    for (; fits && next < records.size(); ++next) fits = FillAnnotations(*this, records[next], usedPositions);
    if (FmixTextRecord& first = records.front(); (first.layer & kUnderlaidLayer) != 0) {
        first.layer = (first.layer & ~kUnderlaidLayer) | kFirstUnderlaidLayer;
    }
    const std::size_t firstLine = stamp ? 1 : 0;
    if (fits && Model().paper.flags.Has(PaperFlag::PrefixDateText) && firstLine < records.size()) {
        fits = PutDateText(*this, records[firstLine]);
    }
    if (fits) fits = InsertOwnerName(*this, std::span(records).subspan(firstLine));
    std::memcpy(data.Data(), records.data(), records.size() * sizeof(FmixTextRecord));
    return fits ? SdkResult::Done : SdkResult::Failed;
}

SdkResult AnswerAnnotationDefaults(FMIX& f, SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    FmixAnnotationDefaults defaults;
    std::memcpy(&defaults, data.Data(), sizeof defaults);
    const auto* description = f.Description();
    defaults.version = 256;
    defaults.defaultPaper = description ? ToRaw(description->features.defaultPaper) : 0;
    defaults.reserved4[0] = defaults.reserved4[1] = 0;
    defaults.entryCount = 3;

    struct Locale {
        LCID lcid;
        BYTE charSet;
        UINT face;
    };
    constexpr Locale kLocales[] = {
        {1041, SHIFTJIS_CHARSET, IDS_COMPANION_FACE_JAPANESE},
        {1042, HANGUL_CHARSET, IDS_COMPANION_FACE_KOREAN},
        {1028, CHINESEBIG5_CHARSET, IDS_COMPANION_FACE_TRADITIONAL_CHINESE},
        {2052, GB2312_CHARSET, IDS_COMPANION_FACE_SIMPLIFIED_CHINESE},
    };
    const LCID lcid = GetSystemDefaultLCID();
    const auto* locale = std::ranges::find(kLocales, lcid, &Locale::lcid);
    const bool known = locale != std::end(kLocales);
    const std::wstring face = known ? f.Context().LoadResourceString(locale->face) : std::wstring{};

    const std::uint32_t dots = static_cast<std::uint16_t>(f.Devmode().job.resolutionX);
    const auto scaled = [&](std::uint32_t tenthsMm) { return static_cast<std::int16_t>(dots * tenthsMm / 254); };
    constexpr LONG kHeights[] = {-300, -100, -100};
    constexpr std::uint32_t kTops[] = {520, 720, 765};
    constexpr std::uint32_t kBottoms[] = {720, 765, 865};
    constexpr const wchar_t* kFormats[] = {L"\\u", L"\\h:\\m:\\s", L"\\f"};
    for (int index = 0; index < 3; ++index) {
        FmixFontEntry& entry = defaults.entries[index];
        entry.font = {};
        entry.font.lfHeight = kHeights[index];
        entry.font.lfWeight = FW_NORMAL;
        entry.font.lfCharSet = known ? locale->charSet : ANSI_CHARSET;
        entry.font.lfPitchAndFamily = FIXED_PITCH | FF_ROMAN;
        if (face.size() >= std::size(entry.font.lfFaceName)) return SdkResult::Failed;
        std::wmemcpy(entry.font.lfFaceName, face.data(), face.size());
        entry.offsets[0] = scaled(400);
        entry.offsets[1] = scaled(kTops[index]);
        entry.offsets[2] = lcid == 1041 ? scaled(1977) : static_cast<std::int16_t>(dots * 8);
        entry.offsets[3] = scaled(kBottoms[index]);
        std::ranges::fill(entry.format, L'\0');
        std::wcscpy(entry.format, kFormats[index]);
        entry.reserved620 = 0;
    }
    std::memcpy(data.Data(), &defaults, sizeof defaults);
    return SdkResult::Done;
}

}  // namespace vms
