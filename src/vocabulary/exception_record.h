#pragma once

#include <cstdint>

#include "vocabulary/bin_id.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/ps_model_values.h"

namespace vms {

enum class ExceptionSelectBy : std::uint8_t { SameAsJob = 0, PaperSource = 1, PaperType = 2 };
enum class ExceptionPrinting : std::uint8_t { SameAsJob = 0, OneSided = 1, TwoSided = 2 };
enum class ExceptionColourMode : std::uint8_t { Mono = 0, Auto = 2, SameAsJob = 10 };
enum class ExceptionGreyProfile : std::uint8_t { Off = 0, On = 1, SameAsJob = 10 };
enum class ExceptionMatching : std::uint8_t { Icc = 0, DeviceLink = 1, SameAsJob = 10 };
enum class ExceptionScreenSetting : std::int16_t { SameAsJob = 1, Specified = 2 };

/// One of three bits. The other bits of a byte that holds it are kept.
enum class ExceptionSwitch : std::uint8_t { SameAsJob = 0x1, Off = 0x2, On = 0x4 };
inline constexpr std::uint8_t kExceptionSwitchMask = 0x7;
inline constexpr int kCmykPureBlackShift = 4;

// What the fields without a type of their own hold for "same as the job"; all others hold 0.
inline constexpr MediaType kMediaSameAsJob{32767};
inline constexpr std::uint16_t kMediaLibraryIdSameAsJob = 32767;
inline constexpr std::uint8_t kHalftoningSameAsJob = 50;
inline constexpr std::uint8_t kMatchingMethodSameAsJob = 10;

/// The settings of one range of pages that differ from the job's.
struct ExceptionRecord {
    std::int32_t firstPage;      ///< 0: 0 marks an empty row, which ends the table
    std::int32_t lastPage;       ///< 4
    PaperId outputSize;          ///< 8
    ExceptionSelectBy selectBy;  ///< 10
    std::uint8_t reserved11;
    BinId paperSource;                    ///< 12
    MediaType paperType;                  ///< 14
    std::uint16_t mediaLibraryId;         ///< 16: 0 for a standard paper type
    ExceptionPrinting printing;           ///< 18
    std::uint8_t drawingShift;            ///< 19: an ExceptionSwitch
    std::int16_t shiftFrontTop;           ///< 20: -50 to 50
    std::int16_t shiftFrontRight;         ///< 22: stored negated
    std::int16_t shiftBackTop;            ///< 24
    std::int16_t shiftBackRight;          ///< 26: stored negated
    ExceptionColourMode colourMode;       ///< 28
    std::uint8_t halftoning;              ///< 29: a DeviceHalftone or a MonoHalftone
    std::int16_t sourceProfile;           ///< 30: the value of a row of the profile list
    std::int16_t simulationProfile;       ///< 32
    ExceptionGreyProfile useGreyProfile;  ///< 34
    std::uint8_t matchingMethod;          ///< 35: a MatchingMethod
    std::uint8_t pureBlack;               ///< 36: an ExceptionSwitch for RGB, and one for CMYK at kCmykPureBlackShift
    ExceptionSwitch outputProfileUcr;     ///< 37: under-colour removal
    std::int16_t resolution;              ///< 38: 600 or 1200
    std::int16_t advancedSmoothing;       ///< 40: a Smoothing
    ExceptionSwitch sharpness;            ///< 42
    std::uint8_t reserved43;
    std::int16_t sharpnessLevel;  ///< 44: 0 to 6
    ExceptionSwitch densityFine;  ///< 46
    std::uint8_t reserved47;
    std::int16_t densityFineLevel;                    ///< 48: 0 to 4
    std::int16_t halftoneFrequency;                   ///< 50: tenths of a line per inch
    std::int16_t halftoneAngle;                       ///< 52: tenths of a degree
    ExceptionScreenSetting halftoneFrequencySetting;  ///< 54
    ExceptionScreenSetting halftoneAngleSetting;      ///< 56
    ExceptionMatching rgbMatching;                    ///< 58
    ExceptionMatching cmykMatching;                   ///< 59
    std::int16_t rgbInputProfile;                     ///< 60: a position in the profile list
    std::int16_t cmykInputProfile;                    ///< 62
};

static_assert(sizeof(ExceptionRecord) == 64);

/// The rows that a user can fill. The stored table has one more, so that an empty row always ends it.
inline constexpr int kMaxExceptionRows = 100;

}  // namespace vms
