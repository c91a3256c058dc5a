#include "core/description/device_attributes.h"

#include <type_traits>

namespace vms {
namespace {

template <typename Value>
std::uint64_t Answer(Value value) {
    if constexpr (std::is_pointer_v<Value>) {
        return reinterpret_cast<std::uintptr_t>(value);
    } else {
        return static_cast<std::uint64_t>(value);
    }
}

template <typename Char>
std::uint64_t Answer(const std::basic_string<Char>& text) {
    return Answer(text.c_str());
}

template <typename Row>
std::uint64_t Answer(const std::vector<Row>& rows) {
    return rows.empty() ? 0 : Answer(rows.data());
}

}  // namespace

std::uint64_t GetDeviceAttribute(const DeviceDescription& description, DeviceAttributeId id) {
    const DeviceIdentity& identity = description.identity;
    const DeviceFeatures& features = description.features;
    const ProductInfo& product = description.product;
    const OptionSets& options = features.options;

    using Id = DeviceAttributeId;
    switch (id) {
        case Id::ModelNumber: return Answer(description.ModelNumber());
        case Id::DescriptionVersion: return Answer(identity.descriptionVersion);
        case Id::FileHeaderWord: return Answer(identity.fileHeaderWord);
        case Id::Language: return Answer(identity.language);
        case Id::MakerName: return Answer(identity.makerName);
        case Id::ModelName: return Answer(identity.modelName);
        case Id::SeriesName: return Answer(identity.seriesName);
        case Id::RegionName: return Answer(identity.regionName);
        case Id::Note1: return Answer(identity.notes[0]);
        case Id::Note2: return Answer(identity.notes[1]);
        case Id::Note3: return Answer(identity.notes[2]);
        case Id::Note4: return Answer(identity.notes[3]);
        case Id::Note5: return Answer(identity.notes[4]);
        case Id::Note6: return Answer(identity.notes[5]);
        case Id::PageLanguage: return Answer(&identity.pageLanguage);
        case Id::ImageLanguage: return Answer(&identity.imageLanguage);
        case Id::JobLanguage: return Answer(&identity.jobLanguage);
        case Id::IdentityProductName1: return Answer(identity.productNames[0]);
        case Id::IdentityProductName2: return Answer(identity.productNames[1]);
        case Id::IdentityProductName3: return Answer(identity.productNames[2]);
        case Id::IdentityProductName4: return Answer(identity.productNames[3]);
        case Id::IdentityProductName5: return Answer(identity.productNames[4]);

        case Id::Color: return Answer(features.color);
        case Id::MaxCopies: return Answer(features.maxCopies);
        case Id::MaxBindMarginMm: return Answer(features.maxBindMarginMm);
        case Id::DefaultFace: return Answer(features.defaultFace);
        case Id::PaperNamesSupported: return Answer(features.paperNamesSupported);
        case Id::FixingModeSupported: return Answer(features.fixingModeSupported);
        case Id::HighRegistrationSupported: return Answer(features.highRegistrationSupported);
        case Id::ColorCalibrationSupported: return Answer(features.colorCalibrationSupported);
        case Id::EngineType: return Answer(features.engineType);
        case Id::PagesPerMinute: return Answer(features.pagesPerMinute);
        case Id::MemorySupported: return Answer(features.memorySupported);
        case Id::Memory: return Answer(&features.memory);
        case Id::MemorySize: return Answer(features.memory.size);
        case Id::MemoryWorkSize: return Answer(features.memory.workSize);
        case Id::MemorySlotCount: return Answer(features.memory.slotCount);
        case Id::RomSupported: return Answer(features.romSupported);
        case Id::RomSlots: return Answer(&features.romSlots);
        case Id::RomSlotCount: return Answer(features.romSlots.count);
        case Id::RomFontSlotCount: return Answer(features.romSlots.fontCount);
        case Id::RomFlashSlotCount: return Answer(features.romSlots.flashCount);
        case Id::InserterState: return Answer(features.inserterState);
        case Id::InserterCount: return Answer(features.inserters.size());
        case Id::Inserters: return Answer(features.inserters);
        case Id::StorageState: return Answer(features.storageState);
        case Id::StorageCount: return Answer(features.storages.size());
        case Id::Storages: return Answer(features.storages);
        case Id::FaxState: return Answer(features.faxState);
        case Id::FaxCount: return Answer(features.faxes.size());
        case Id::Faxes: return Answer(features.faxes);
        case Id::MemoryOptionName: return Answer(features.memoryOptionName);
        case Id::MemoryOption: return Answer(features.memoryOption);
        case Id::PageProtectionSupported: return Answer(features.pageProtectionSupported);
        case Id::PageProtectionCount: return Answer(features.pageProtections.size());
        case Id::PageProtections: return Answer(features.pageProtections);
        case Id::FontsSupported: return Answer(features.fontsSupported);
        case Id::DefaultFont: return Answer(&features.defaultFont);
        case Id::FontCount: return Answer(features.fonts.size());
        case Id::Fonts: return Answer(features.fonts);
        case Id::ColorSpacesSupported: return Answer(features.colorSpacesSupported);
        case Id::ColorSpaceCount: return Answer(features.colorSpaces.size());
        case Id::ColorSpaces: return Answer(features.colorSpaces);
        case Id::ColorStandard: return Answer(features.colorStandard);
        case Id::ColorSwitching: return Answer(features.colorSwitching);
        case Id::DefaultResolution: return Answer(&features.defaultResolution);
        case Id::ResolutionCount: return Answer(features.resolutions.size());
        case Id::Resolutions: return Answer(features.resolutions);
        case Id::PixelDepthsSupported: return Answer(features.pixelDepthsSupported);
        case Id::PixelDepthCount: return Answer(features.pixelDepths.size());
        case Id::PixelDepths: return Answer(features.pixelDepths);
        case Id::LayoutState: return Answer(features.layoutState);
        case Id::LayoutCount: return Answer(features.layouts.size());
        case Id::Layouts: return Answer(features.layouts);
        case Id::FinishingState: return Answer(features.finishingState);
        case Id::Finishing: return Answer(&features.finishing);
        case Id::FormState: return Answer(features.formState);
        case Id::PdlFormSupported: return Answer(features.pdlFormSupported);
        case Id::CopyFormSupported: return Answer(features.copyFormSupported);
        case Id::DefaultPaper: return Answer(features.defaultPaper);
        case Id::PaperCount: return Answer(features.papers.size());
        case Id::Papers: return Answer(features.papers);
        case Id::CustomSizesSupported: return Answer(features.customSizesSupported);
        case Id::CustomSizeCount: return Answer(features.customSizes.size());
        case Id::CustomSizes: return Answer(features.customSizes);
        case Id::DefaultBin: return Answer(features.defaultBin);
        case Id::BinCount: return Answer(features.bins.size());
        case Id::Bins: return Answer(features.bins);
        case Id::DefaultDestination: return Answer(features.defaultDestination);
        case Id::DestinationCount: return Answer(features.destinations.size());
        case Id::Destinations: return Answer(features.destinations);
        case Id::MediaSupported: return Answer(features.mediaSupported);
        case Id::MediaTypeCount: return Answer(features.mediaTypes.size());
        case Id::MediaTypes: return Answer(features.mediaTypes);
        case Id::TonerSaveSupported: return Answer(features.tonerSaveSupported);
        case Id::TonerSaveChoiceCount: return Answer(features.tonerSaveChoices.size());
        case Id::TonerSaveChoices: return Answer(features.tonerSaveChoices);
        case Id::SmoothingSupported: return Answer(features.smoothingSupported);
        case Id::SmoothingChoiceCount: return Answer(features.smoothingChoices.size());
        case Id::SmoothingChoices: return Answer(features.smoothingChoices);
        case Id::DitherSmoothingSupported: return Answer(features.ditherSmoothingSupported);
        case Id::DitherSmoothingChoiceCount: return Answer(features.ditherSmoothingChoices.size());
        case Id::DitherSmoothingChoices: return Answer(features.ditherSmoothingChoices);
        case Id::HalftonesSupported: return Answer(features.halftonesSupported);
        case Id::HalftoneCount: return Answer(features.halftones.size());
        case Id::Halftones: return Answer(features.halftones);
        case Id::HalftoneSetsSupported: return Answer(features.halftoneSetsSupported);
        case Id::HalftoneSetCount: return Answer(features.halftoneSets.size());
        case Id::HalftoneSets: return Answer(features.halftoneSets);
        case Id::GrayCompensationSupported: return Answer(features.grayCompensationSupported);
        case Id::GrayCompensationCount: return Answer(features.grayCompensations.size());
        case Id::GrayCompensations: return Answer(features.grayCompensations);
        case Id::JobManagementState: return Answer(features.jobManagementState);
        case Id::JobModes: return Answer(&features.jobModes);
        case Id::PromoteJobState: return Answer(features.jobModes.promote);
        case Id::InterruptJobState: return Answer(features.jobModes.interrupt);
        case Id::StoreJobState: return Answer(features.jobModes.store);
        case Id::SecureJobState: return Answer(features.jobModes.secure);

        case Id::ProductFlag1: return Answer(product.flags[0]);
        case Id::Personality: return Answer(product.personality);
        case Id::ProductFlag2: return Answer(product.flags[1]);
        case Id::ProductFlag3: return Answer(product.flags[2]);
        case Id::ProductCode1: return Answer(product.codes[0]);
        case Id::ProductCode2: return Answer(product.codes[1]);
        case Id::TrueTypeFlags: return Answer(product.trueTypeFlags);
        case Id::ProductName1: return Answer(product.names[0]);
        case Id::ProductName2: return Answer(product.names[1]);
        case Id::ProductName3: return Answer(product.names[2]);
        case Id::ProductName4: return Answer(product.names[3]);
        case Id::ProductName5: return Answer(product.names[4]);

        case Id::MemoryModulesSupported: return Answer(options.memory.supported);
        case Id::MemoryModuleCount: return Answer(options.memory.units.size());
        case Id::MemoryModules: return Answer(options.memory.units);
        case Id::FontCardsSupported: return Answer(options.fontCards.supported);
        case Id::FontCardCount: return Answer(options.fontCards.units.size());
        case Id::FontCards: return Answer(options.fontCards.units);
        case Id::DuplexUnitsSupported: return Answer(options.duplexUnits.supported);
        case Id::DuplexUnitCount: return Answer(options.duplexUnits.units.size());
        case Id::DuplexUnits: return Answer(options.duplexUnits.units);
        case Id::SourceUnitsSupported: return Answer(options.sourceUnits.supported);
        case Id::SourceUnitCount: return Answer(options.sourceUnits.units.size());
        case Id::SourceUnits: return Answer(options.sourceUnits.units);
        case Id::OutputUnitsSupported: return Answer(options.outputUnits.supported);
        case Id::OutputUnitCount: return Answer(options.outputUnits.units.size());
        case Id::OutputUnits: return Answer(options.outputUnits.units);
        case Id::InserterUnitsSupported: return Answer(options.inserters.supported);
        case Id::InserterUnitCount: return Answer(options.inserters.units.size());
        case Id::InserterUnits: return Answer(options.inserters.units);
        case Id::StorageUnitsSupported: return Answer(options.storage.supported);
        case Id::StorageUnitCount: return Answer(options.storage.units.size());
        case Id::StorageUnits: return Answer(options.storage.units);
        case Id::FaxUnitsSupported: return Answer(options.faxes.supported);
        case Id::FaxUnitCount: return Answer(options.faxes.units.size());
        case Id::FaxUnits: return Answer(options.faxes.units);
    }
    return 0;
}

}  // namespace vms
