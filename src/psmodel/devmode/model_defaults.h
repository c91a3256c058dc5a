#pragma once

#include <cstdint>
#include <string_view>

#include "psmodel/quality/setting_record.h"
#include "vocabulary/model_number.h"

namespace vms {

class CoreInstance;
struct FullDevmode;
struct LayoutBlock;

/// The dmDriverVersion of this driver.
inline constexpr std::uint16_t kPsDriverVersion = 5190;

/// The kind of secured job that a DEVMODE has until another program sets one.
inline constexpr std::int16_t kDefaultSecuredJobKind = 2;

inline constexpr std::uint8_t kTrueColourBits = 24;
inline constexpr std::uint8_t kUsualSaddleSheets = 15;
inline constexpr std::int32_t kDefaultTabShift = 127;  ///< half an inch
inline constexpr MediaType kFirstIndexPaperType{1};

/// Fills the model's part of a fresh DEVMODE and amends the core's defaults, for the printer's model, language and
/// installed options. False without a description.
bool SetPsModelDefaults(CoreInstance& core, FullDevmode& devmode);

/// The file with which the driver itself matches colours, for IccRecord::profileFile.
std::string_view GetMatchingProfileFile(ModelNumber model, bool colourDevice);

// What built-in profiles and print purposes set as the defaults do.

JpegThrough GetDefaultJpegThrough(ModelNumber model);
SpecialService GetDefaultSpecialService(ModelNumber model);
void SetBookletMarginDefault(ModelNumber model, LayoutBlock& layout);
/// The resolution, the outline threshold, the grey conversion and the toner volume.
void SetPostScriptImagingDefaults(ModelNumber model, PostScriptPart& ps);
void SetRenderDepth(RenderDepth depth, FullDevmode& devmode);
/// The smoothing, sharpness, trapping and fine colour densities of a print purpose.
void TakeDeviceQuality(const ModelSettingRecord& record, QualityPart& quality);

}  // namespace vms
