// What the rules call the codes of a device description. Papers, bins and media are in core/keywords/rule_keywords.h,
// staple locations in core/description/description_keywords.h, where the description's own words are the rules' too.
#pragma once

#include "core/keywords/keyword_table.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/language.h"

namespace vms {

extern const KeywordTable<DeviceFlag> CapValueOnOff;
extern const KeywordTable<FeatureSwitch> CapValueState;
extern const KeywordTable<EngineType> CapValueEngineType;
extern const KeywordTable<StorageKind> CapValueStorage;
extern const KeywordTable<StorageKind> CapValueExpStorage;
extern const KeywordTable<PageProtection> CapValuePageProtect;
extern const KeywordTable<ColorSpace> CapValueColorSpace;
extern const KeywordTable<ColorStandard> CapValueBaseColorSpace;
extern const KeywordTable<ColorSwitching> CapValueColorSwitch;
extern const KeywordTable<ResolutionUnit> CapValueResolutionUnit;
extern const KeywordTable<PixelDepth> CapValuePixelDepth;
extern const KeywordTable<DeviceLayout> CapValueLayout;
extern const KeywordTable<FoldKind> CapValueFold;
extern const KeywordTable<DeviceChoice> CapValueTonerSave;
extern const KeywordTable<DeviceChoice> CapValueSmoothingMode;
extern const KeywordTable<DeviceChoice> CapValueDitherSmoothing;
extern const KeywordTable<DeviceHalftone> CapValueHalfTone;
extern const KeywordTable<OutputFace> CapValueFace;
extern const KeywordTable<GrayCompensation> CapValueGrayout;
extern const KeywordTable<Language> CapValueLocale;

}  // namespace vms
