#include "core/description/device_attributes.h"

#include <cstddef>
#include <cstring>

#include "core/description/stored_description.h"

namespace vms {
namespace {

using Record = stored::DeviceDescription;
using Id = DeviceAttributeId;

enum class Answer : std::uint8_t {
    Value,    ///< the field, zero-extended
    Address,  ///< where the field is
    Rows,     ///< the list's rows, which the field points to
};

/// A list's field in the stored record is the address of its rows.
constexpr std::size_t kRowsPointerSize = sizeof(const void*);

struct AttributeRow {
    DeviceAttributeId id;
    std::size_t offset;  ///< in the stored record
    std::size_t size;    ///< of a value
    Answer answer;
};

#define VMS_AT(member) offsetof(Record, member)
#define VMS_VALUE(name, member) {Id::name, VMS_AT(member), sizeof(Record{}.member), Answer::Value}
#define VMS_ADDRESS(name, member) {Id::name, VMS_AT(member), 0, Answer::Address}
#define VMS_ROWS(name, member) {Id::name, VMS_AT(member), kRowsPointerSize, Answer::Rows}

constexpr AttributeRow kAttributes[] = {
    {Id::ModelNumber, VMS_AT(identity.modelNumber), 2, Answer::Value},  // only the low half counts
    VMS_VALUE(DescriptionVersion, identity.descriptionVersion),
    VMS_VALUE(FileHeaderWord, identity.fileHeaderWord),
    VMS_VALUE(Language, identity.language),
    VMS_ADDRESS(MakerName, identity.makerName),
    VMS_ADDRESS(ModelName, identity.modelName),
    VMS_ADDRESS(SeriesName, identity.seriesName),
    VMS_ADDRESS(RegionName, identity.regionName),
    VMS_ADDRESS(Note1, identity.notes[0]),
    VMS_ADDRESS(Note2, identity.notes[1]),
    VMS_ADDRESS(Note3, identity.notes[2]),
    VMS_ADDRESS(Note4, identity.notes[3]),
    VMS_ADDRESS(Note5, identity.notes[4]),
    VMS_ADDRESS(Note6, identity.notes[5]),
    VMS_ADDRESS(PageLanguage, identity.pdlRecords[0]),
    VMS_ADDRESS(ImageLanguage, identity.pdlRecords[1]),
    VMS_ADDRESS(JobLanguage, identity.pdlRecords[2]),
    VMS_ADDRESS(IdentityProductName1, identity.productNames[0]),
    VMS_ADDRESS(IdentityProductName2, identity.productNames[1]),
    VMS_ADDRESS(IdentityProductName3, identity.productNames[2]),
    VMS_ADDRESS(IdentityProductName4, identity.productNames[3]),
    VMS_ADDRESS(IdentityProductName5, identity.productNames[4]),
    VMS_VALUE(Color, features.colorDevice),
    VMS_VALUE(MaxCopies, features.maxCopies),
    VMS_VALUE(MaxBindMarginMm, features.maxBindMarginMm),
    VMS_VALUE(DefaultFace, features.outputFace),
    VMS_VALUE(PaperNamesSupported, features.paperNamesSupported),
    VMS_VALUE(FixingModeSupported, features.fixingModeSupported),
    VMS_VALUE(HighRegistrationSupported, features.highRegistrationSupported),
    VMS_VALUE(ColorCalibrationSupported, features.colorCalibrationSupported),
    VMS_VALUE(EngineType, features.printerType),
    VMS_VALUE(PagesPerMinute, features.printRate),
    VMS_VALUE(MemorySupported, features.memoryFlag),
    VMS_ADDRESS(Memory, features.memorySize),
    VMS_VALUE(MemorySize, features.memorySize),
    VMS_VALUE(MemoryWorkSize, features.memoryWorkSize),
    VMS_VALUE(MemorySlotCount, features.memorySlotCount),
    VMS_VALUE(RomSupported, features.romSupported),
    VMS_ADDRESS(RomSlots, features.romSlotCount),
    VMS_VALUE(RomSlotCount, features.romSlotCount),
    VMS_VALUE(RomFontSlotCount, features.romFontSlotCount),
    VMS_VALUE(RomFlashSlotCount, features.romFlashSlotCount),
    VMS_VALUE(InserterState, features.inserterState),
    VMS_VALUE(InserterCount, features.insertersCount),
    VMS_ROWS(Inserters, features.inserters),
    VMS_VALUE(StorageState, features.storages.flag),
    VMS_VALUE(StorageCount, features.storages.count),
    VMS_ROWS(Storages, features.storages.rows),
    VMS_VALUE(FaxState, features.faxes.flag),
    VMS_VALUE(FaxCount, features.faxes.count),
    VMS_ROWS(Faxes, features.faxes.rows),
    VMS_ADDRESS(MemoryOptionName, features.memoryOptionName),
    VMS_VALUE(MemoryOption, features.memoryOption),
    VMS_VALUE(PageProtectionSupported, features.pageProtectionSupported),
    VMS_VALUE(PageProtectionCount, features.pageProtectionsCount),
    VMS_ROWS(PageProtections, features.pageProtections),
    VMS_VALUE(FontsSupported, features.fontFlag),
    VMS_ADDRESS(DefaultFont, features.defaultFontName),
    VMS_VALUE(FontCount, features.fontsCount),
    VMS_ROWS(Fonts, features.fonts),
    VMS_VALUE(ColorSpacesSupported, features.colorSpaces.flag),
    VMS_VALUE(ColorSpaceCount, features.colorSpaces.count),
    VMS_ROWS(ColorSpaces, features.colorSpaces.rows),
    VMS_VALUE(ColorStandard, features.colorStandard),
    VMS_VALUE(ColorSwitching, features.sortUnit),
    VMS_ADDRESS(DefaultResolution, features.defaultResolution),
    VMS_VALUE(ResolutionCount, features.resolutionsCount),
    VMS_ROWS(Resolutions, features.resolutions),
    VMS_VALUE(PixelDepthsSupported, features.qualities.flag),
    VMS_VALUE(PixelDepthCount, features.qualities.count),
    VMS_ROWS(PixelDepths, features.qualities.rows),
    VMS_VALUE(LayoutState, features.scalings.flag),
    VMS_VALUE(LayoutCount, features.scalings.count),
    VMS_ROWS(Layouts, features.scalings.rows),
    VMS_VALUE(FinishingState, features.finishingSwitch),
    VMS_ADDRESS(Finishing, features.finishing),
    VMS_VALUE(FormState, features.formState),
    VMS_VALUE(PdlFormSupported, features.pdlFormSupported),
    VMS_VALUE(CopyFormSupported, features.copyFormSupported),
    VMS_VALUE(DefaultPaper, features.defaultPaper),
    VMS_VALUE(PaperCount, features.papersCount),
    VMS_ROWS(Papers, features.papers),
    VMS_VALUE(CustomSizesSupported, features.customSizes.flag),
    VMS_VALUE(CustomSizeCount, features.customSizes.count),
    VMS_ROWS(CustomSizes, features.customSizes.rows),
    VMS_VALUE(DefaultBin, features.defaultBin),
    VMS_VALUE(BinCount, features.binsCount),
    VMS_ROWS(Bins, features.bins),
    VMS_VALUE(DefaultDestination, features.defaultDestination),
    VMS_VALUE(DestinationCount, features.destinationsCount),
    VMS_ROWS(Destinations, features.destinations),
    VMS_VALUE(MediaSupported, features.mediaTypes.flag),
    VMS_VALUE(MediaTypeCount, features.mediaTypes.count),
    VMS_ROWS(MediaTypes, features.mediaTypes.rows),
    VMS_VALUE(TonerSaveSupported, features.tonerSaveChoices.flag),
    VMS_VALUE(TonerSaveChoiceCount, features.tonerSaveChoices.count),
    VMS_ROWS(TonerSaveChoices, features.tonerSaveChoices.rows),
    VMS_VALUE(SmoothingSupported, features.smoothingChoices.flag),
    VMS_VALUE(SmoothingChoiceCount, features.smoothingChoices.count),
    VMS_ROWS(SmoothingChoices, features.smoothingChoices.rows),
    VMS_VALUE(DitherSmoothingSupported, features.ditherSmoothingChoices.flag),
    VMS_VALUE(DitherSmoothingChoiceCount, features.ditherSmoothingChoices.count),
    VMS_ROWS(DitherSmoothingChoices, features.ditherSmoothingChoices.rows),
    VMS_VALUE(HalftonesSupported, features.halftones.flag),
    VMS_VALUE(HalftoneCount, features.halftones.count),
    VMS_ROWS(Halftones, features.halftones.rows),
    VMS_VALUE(HalftoneSetsSupported, features.halftoneSets.flag),
    VMS_VALUE(HalftoneSetCount, features.halftoneSets.count),
    VMS_ROWS(HalftoneSets, features.halftoneSets.rows),
    VMS_VALUE(GrayCompensationSupported, features.objects.flag),
    VMS_VALUE(GrayCompensationCount, features.objects.count),
    VMS_ROWS(GrayCompensations, features.objects.rows),
    VMS_VALUE(JobManagementState, features.jobManagementState),
    VMS_ADDRESS(JobModes, features.jobModes),
    VMS_VALUE(PromoteJobState, features.jobModes.promote),
    VMS_VALUE(InterruptJobState, features.jobModes.interrupt),
    VMS_VALUE(StoreJobState, features.jobModes.store),
    VMS_VALUE(SecureJobState, features.jobModes.secure),
    VMS_VALUE(ProductFlag1, product.productFlag1),
    VMS_ADDRESS(Personality, product.personality),
    VMS_VALUE(ProductFlag2, product.productFlag2),
    VMS_VALUE(ProductFlag3, product.productFlag3),
    VMS_VALUE(ProductCode1, product.productCode1),
    VMS_VALUE(ProductCode2, product.productCode2),
    VMS_VALUE(TrueTypeFlags, product.trueTypeFlags),
    VMS_ADDRESS(ProductName1, product.productTexts[0]),
    VMS_ADDRESS(ProductName2, product.productTexts[1]),
    VMS_ADDRESS(ProductName3, product.productTexts[2]),
    VMS_ADDRESS(ProductName4, product.productTexts[3]),
    VMS_ADDRESS(ProductName5, product.productTexts[4]),
    VMS_VALUE(MemoryModulesSupported, features.optionSets.valueSets.flag),
    VMS_VALUE(MemoryModuleCount, features.optionSets.valueSets.count),
    VMS_ROWS(MemoryModules, features.optionSets.valueSets.rows),
    VMS_VALUE(FontCardsSupported, features.optionSets.fontSets.flag),
    VMS_VALUE(FontCardCount, features.optionSets.fontSets.count),
    VMS_ROWS(FontCards, features.optionSets.fontSets.rows),
    VMS_VALUE(DuplexUnitsSupported, features.optionSets.paperSets.flag),
    VMS_VALUE(DuplexUnitCount, features.optionSets.paperSets.count),
    VMS_ROWS(DuplexUnits, features.optionSets.paperSets.rows),
    VMS_VALUE(SourceUnitsSupported, features.optionSets.binSets.flag),
    VMS_VALUE(SourceUnitCount, features.optionSets.binSets.count),
    VMS_ROWS(SourceUnits, features.optionSets.binSets.rows),
    VMS_VALUE(OutputUnitsSupported, features.optionSets.destinationSets.flag),
    VMS_VALUE(OutputUnitCount, features.optionSets.destinationSets.count),
    VMS_ROWS(OutputUnits, features.optionSets.destinationSets.rows),
    VMS_VALUE(InserterUnitsSupported, features.optionSets.nameSets.flag),
    VMS_VALUE(InserterUnitCount, features.optionSets.nameSets.count),
    VMS_ROWS(InserterUnits, features.optionSets.nameSets.rows),
    VMS_VALUE(StorageUnitsSupported, features.optionSets.storageSets.flag),
    VMS_VALUE(StorageUnitCount, features.optionSets.storageSets.count),
    VMS_ROWS(StorageUnits, features.optionSets.storageSets.rows),
    VMS_VALUE(FaxUnitsSupported, features.optionSets.rangeSets.flag),
    VMS_VALUE(FaxUnitCount, features.optionSets.rangeSets.count),
    VMS_ROWS(FaxUnits, features.optionSets.rangeSets.rows),
};

#undef VMS_AT
#undef VMS_VALUE
#undef VMS_ADDRESS
#undef VMS_ROWS

}  // namespace

std::uint64_t GetDeviceAttribute(const DeviceDescription& description, DeviceAttributeId id) {
    const Record* record = StoredRecordOf(description);
    if (!record) return 0;
    for (const AttributeRow& row : kAttributes) {
        if (row.id != id) continue;
        const auto* field = reinterpret_cast<const std::byte*>(record) + row.offset;
        if (row.answer == Answer::Address) return reinterpret_cast<std::uintptr_t>(field);
        std::uint64_t value = 0;
        std::memcpy(&value, field, row.size);
        return value;
    }
    return 0;
}

}  // namespace vms
