#pragma once

#include <array>
#include <cstdint>

#include "base/flags.h"
#include "vocabulary/colour_matching.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/language.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_model_part.h"
#include "vocabulary/setting_values.h"

namespace vms {

// The print purposes with settings of their own, besides kGeneralPurpose. Any other gets the model's base record.
inline constexpr std::int16_t kPublicationPurpose = 2;
inline constexpr std::int16_t kPresentationPurpose = 3;
inline constexpr std::int16_t kDesignPurpose = 4;
inline constexpr std::int16_t kPhotoPurpose = 6;
inline constexpr std::int16_t kFineTextPurpose = 12;

/// A value for each PurposeColumn.
template <typename T>
struct ByColumn {
    T draft{};
    T standard{};
    T fine{};

    /// An unknown column counts as the standard one.
    constexpr T For(PurposeColumn column) const {
        if (column == PurposeColumn::Draft) return draft;
        return column == PurposeColumn::Fine ? fine : standard;
    }
    constexpr void Fill(T value) { draft = standard = fine = value; }
    bool operator==(const ByColumn&) const = default;
};

/// A value for jobs without and with colour.
template <typename T>
struct ByColor {
    T mono{};
    T color{};

    constexpr T For(bool inColor) const { return inColor ? color : mono; }
    bool operator==(const ByColor&) const = default;
};

/// How deep a page is rendered: "Quality$ModeDetail".
enum class RenderDepth : std::uint8_t { OneBit = 1, HighSpeed = 2, HighQuality = 3 };

/// The objects that a colour adjustment applies to.
enum class AdjustedObject : std::uint8_t { Images = 0x1, Graphics = 0x2, Text = 0x4 };

enum class PurposeFlag : std::uint8_t {
    PurposeOption = 0x1,  ///< RenderFlag::PurposeOption; the others stand for the QualityFlag of their name
    ColorCorrection = 0x4,
    DensityFine = 0x40,
    Sharpness = 0x80,
};

enum class MorePurposeFlag : std::uint8_t { ImageCollectively = 0x1, ResolutionMode = 0x2, FineAdjustment = 0x4 };

// What the records of monochrome models hold in place of colour values.
inline constexpr DeviceHalftone kNoColorHalftone{0xFF};
inline constexpr MatchingIntent kNoIntent{0xFF};
inline constexpr std::uint8_t kNoColorValue = 0xFF;

/// The quality and colour settings of a print purpose on a model. The comments give each field's position in the 88
/// bytes that the family's other drivers know it by.
struct ModelSettingRecord {
    std::uint8_t purpose = 0;           ///< 0
    GraphicsMode graphicsMode{};        ///< 1
    ByColumn<RenderDepth> renderDepth;  ///< 2, 3, 4
    std::uint8_t padding5 = 0;
    ByColumn<std::int16_t> resolution;               ///< 6, 8, 10
    ByColumn<InByte<PixelDepth>> pixelDepth;         ///< 12, 13, 14
    ByColumn<InByte<DeviceHalftone>> colorHalftone;  ///< 15, 16, 17
    ByColumn<InByte<DeviceHalftone>> halftone;       ///< 18, 19, 20
    ByColumn<ScreenMode> screenMode;                 ///< 21, 22, 23
    std::uint8_t imageDetail = 0;                    ///< 24
    InByte<GrayCompensation> grayCompensation;       ///< 25
    InByte<DeviceChoice> tonerSave;                  ///< 26
    Smoothing gradationSmoothing{};                  ///< 27
    Smoothing advancedSmoothing{};                   ///< 28
    LineControl lineControl{};                       ///< 29
    std::uint8_t sharpness = 0;                      ///< 30
    std::uint8_t densityAdjustment = 0;              ///< 31
    std::uint8_t rendererMode = 0;                   ///< 32: no setting of this driver takes it
    ImageCompression imageCompression{};             ///< 33
    std::array<std::uint8_t, 4> tonerDensity{};      ///< 34 to 37
    InByte<DefaultOnOff> trapping;                   ///< 38
    std::uint8_t trappingWidth = 0;                  ///< 39
    std::uint8_t trappingDensity = 0;                ///< 40
    ByColor<Flags<AdjustedObject>> adjustedObjects;  ///< 41, 42
    ByColor<std::int8_t> contrast;                   ///< 43, 44
    ByColor<std::int8_t> brightness;                 ///< 45, 46
    ByColor<std::uint8_t> deviceMatching;            ///< 47, 48: 1 sets QualityFlag::DeviceMatching
    ByColor<MatchingIntent> imageIntent;             ///< 49, 50
    ByColor<MatchingIntent> graphicsIntent;          ///< 51, 52
    ByColor<MatchingIntent> textIntent;              ///< 53, 54
    ByColor<std::uint8_t> gamma;                     ///< 55, 56
    Flags<PurposeFlag> flags;                        ///< 57
    Flags<MorePurposeFlag> moreFlags;                ///< 58
    std::array<std::uint8_t, 3> padding59{};
    DensityLevels fineBlack{};         ///< 62
    DensityLevels fineCyan{};          ///< 68
    DensityLevels fineMagenta{};       ///< 74
    DensityLevels fineYellow{};        ///< 80
    std::uint8_t edgeEnhancement = 0;  ///< 86
    std::uint8_t padding87 = 0;

    /// By the index of a ColourMatching slot.
    constexpr MatchingIntent IntentOf(int slot, bool inColor) const {
        if (slot == kTextSlot) return textIntent.For(inColor);
        return (slot == kGraphicsSlot ? graphicsIntent : imageIntent).For(inColor);
    }
};
static_assert(sizeof(ModelSettingRecord) == 88);

/// `purpose` is without kPurposeEdited. Includes the PostScript model's amendments once InstallModelPatches has run.
ModelSettingRecord GetModelSettingRecord(ModelNumber model, std::int16_t purpose, Language language);

/// The record without the amendments.
ModelSettingRecord GetFamilySettingRecord(ModelNumber model, std::int16_t purpose, Language language);

}  // namespace vms
