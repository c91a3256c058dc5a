#pragma once

#include <string_view>

#include "core/keywords/keyword_table.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/language.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/pdl_family.h"

namespace vms {

// How description files spell each kind of code. The argument only picks the table.
KeywordTable<DeviceFlag> DescriptionKeywords(DeviceFlag);
KeywordTable<FeatureSwitch> DescriptionKeywords(FeatureSwitch);
KeywordTable<DeviceHalftone> DescriptionKeywords(DeviceHalftone);
KeywordTable<ColorSpace> DescriptionKeywords(ColorSpace);
KeywordTable<OutputFace> DescriptionKeywords(OutputFace);
KeywordTable<EngineType> DescriptionKeywords(EngineType);
KeywordTable<StorageKind> DescriptionKeywords(StorageKind);
KeywordTable<MemoryOption> DescriptionKeywords(MemoryOption);
KeywordTable<PageProtection> DescriptionKeywords(PageProtection);
KeywordTable<FontEncoding> DescriptionKeywords(FontEncoding);
KeywordTable<FontCharacterSet> DescriptionKeywords(FontCharacterSet);
KeywordTable<ColorStandard> DescriptionKeywords(ColorStandard);
KeywordTable<DeviceColorMode> DescriptionKeywords(DeviceColorMode);
KeywordTable<ColorSwitching> DescriptionKeywords(ColorSwitching);
KeywordTable<ResolutionUnit> DescriptionKeywords(ResolutionUnit);
KeywordTable<ResolutionClass> DescriptionKeywords(ResolutionClass);
KeywordTable<DeviceLayout> DescriptionKeywords(DeviceLayout);
KeywordTable<CollateMethod> DescriptionKeywords(CollateMethod);
KeywordTable<StapleLocation> DescriptionKeywords(StapleLocation);
KeywordTable<FoldKind> DescriptionKeywords(FoldKind);
KeywordTable<DeviceChoice> DescriptionKeywords(DeviceChoice);
KeywordTable<GrayCompensation> DescriptionKeywords(GrayCompensation);
KeywordTable<PixelDepth> DescriptionKeywords(PixelDepth);
KeywordTable<RuleSource> DescriptionKeywords(RuleSource);
KeywordTable<BinId> DescriptionKeywords(BinId);
KeywordTable<DestinationId> DescriptionKeywords(DestinationId);
KeywordTable<PdlFamily> DescriptionKeywords(PdlFamily);
KeywordTable<Language> DescriptionKeywords(Language);
KeywordTable<PaperId> DescriptionKeywords(PaperId);
KeywordTable<MediaType> DescriptionKeywords(MediaType);

/// The code of a description's keyword, or kUnknownKeyword.
template <typename Code>
Code LookupKeyword(std::string_view text) {
    return FindCode(DescriptionKeywords(Code{}), text).value_or(Code{kUnknownKeyword});
}

}  // namespace vms
