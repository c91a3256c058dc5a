#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vocabulary/bin_id.h"
#include "vocabulary/device_codes.h"
#include "vocabulary/language.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_id.h"
#include "vocabulary/pdl_family.h"

// What a printer model can do, as read from its .XPD file. Lengths are in 0.1 mm unless said otherwise. A name of
// digits alone is the id of a resource string. The numbers in brackets are the sections of the file.

namespace vms {

class StoredDescription;

struct DeviceSize {
    std::uint32_t width = 0;
    std::uint32_t length = 0;

    bool operator==(const DeviceSize&) const = default;
};

/// Distances from the four edges of the paper.
struct DeviceMargins {
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t right = 0;
    std::uint32_t bottom = 0;

    bool operator==(const DeviceMargins&) const = default;
};

/// A row of the lists that only pair a code with its display name.
template <typename Code>
struct NamedCode {
    std::wstring name;
    Code id{};
};

using MediaEntry = NamedCode<MediaType>;

struct PdlRecord {
    PdlFamily family{};        // the rules call it the language's major version
    std::uint32_t number = 0;  // and this its minor version
    std::wstring name;
};

struct DeviceIdentity {
    std::uint32_t modelNumber = 0;             // [260] only the low half counts: see ModelNumber()
    std::uint32_t descriptionVersion = 0;      // [261] whole part in the high half, thousandths in the low
    std::uint32_t fileHeaderWord = 0;          // offset 44 of the file
    std::wstring makerName;                    // [263]
    std::wstring modelName;                    // [264] kept in every DEVMODE; names the section of the add-in ini file
    std::wstring seriesName;                   // [265]
    std::array<std::wstring, 6> notes;         // [267 to 272] free texts that the driver only hands out
    Language language{};                       // [273] also decides the code page of the device's 8-bit texts
    std::wstring regionName;                   // [274]
    PdlRecord pageLanguage;                    // [276] its family is the device code of every DEVMODE
    PdlRecord imageLanguage;                   // [277]
    PdlRecord jobLanguage;                     // [278]
    std::array<std::wstring, 5> productNames;  // [280 to 284]
};

struct InserterEntry {
    std::wstring name;
};

struct StorageEntry {
    std::wstring name;
    StorageKind id{};
    std::uint32_t size = 0;
};

struct FaxEntry {
    std::wstring name;
    std::uint32_t maxRecipients = 0;  // [301]
    std::uint32_t maxNumber = 0;      // [302]
    std::uint32_t minNumber = 0;      // [302]
};

struct FontEntry {
    std::wstring name;
    FontEncoding encoding{};
    FontCharacterSet characterSet{};
    std::uint16_t id = 0;
};

struct RasterFormat {
    std::uint16_t bitsPerPixel = 0;
    std::uint16_t planes = 0;
    ColorSpace colorSpace{};
};

struct ColorModeEntry {
    std::wstring name;
    DeviceColorMode id{};
    RasterFormat surface;  // [432]
    RasterFormat device;   // [433]
};

struct ResolutionEntry {
    std::wstring name;
    std::uint16_t dpi = 0;
    ResolutionClass resolutionClass{};
};

struct PixelDepthEntry {
    std::wstring name;
    PixelDepth id{};
    ColorSpace colorSpace{};
};

struct HalftoneEntry {
    std::wstring name;
    DeviceHalftone id{};
    ColorSpace colorSpace{};
};

/// A halftone choice that screens each kind of object in its own way.
struct HalftoneSetEntry {
    DeviceHalftone id{};
    ColorSpace colorSpace{};
    std::vector<HalftoneEntry> text;      // [381]
    std::vector<HalftoneEntry> graphics;  // [382]
    std::vector<HalftoneEntry> images;    // [383]
};

/// The finishing functions of the device, of one finisher or of one paper.
struct FinishingSwitches {
    FeatureSwitch duplex{};        // [323]
    FeatureSwitch booklet{};       // [324]
    FeatureSwitch reverseOrder{};  // [325]
    FeatureSwitch offset{};        // [326] shifting sets against each other
    FeatureSwitch rotate{};        // [327] turning every other set
    FeatureSwitch collate{};       // [328]
    FeatureSwitch group{};         // [330]
    FeatureSwitch mailbox{};       // [331]
    FeatureSwitch staple{};        // [334]
    FeatureSwitch fold{};          // [338]
    FeatureSwitch punch{};         // [341]
};

struct FoldEntry {
    FoldKind id{};
    std::uint32_t maxSheets = 0;  // sheets folded at once
};

struct FinishingGroup : FinishingSwitches {
    CollateMethod collateMethod{};                           // [329]
    std::uint32_t lastMailbox = 0;                           // [332]
    std::uint32_t firstMailbox = 0;                          // [332]
    DeviceFlag proofSupported{};                             // [333]
    std::uint32_t maxStapleSheets = 0;                       // [335]
    std::vector<NamedCode<StapleLocation>> stapleLocations;  // [336]
    std::vector<FoldEntry> folds;                            // [339]
    std::uint32_t maxPunchSheets = 0;                        // [342]
};

/// What the device's own layout functions can do with a paper [355].
struct PaperLayoutFlags {
    DeviceFlag pageSizeOnly{};  // "ASM": a document may have this size, but the device cannot print on it
    DeviceFlag noPair{};        // no paper of twice the size exists
    DeviceFlag stretch{};
    DeviceFlag twoUp{};
    DeviceFlag fourUp{};
    DeviceFlag twice{};
};

struct PaperEntry {
    PaperId id{};
    std::wstring name;
    DeviceSize printableDots;  // [349] at the highest resolution
    DeviceMargins marginDots;  // [350] at the highest resolution
    DeviceSize size;           // [351]
    DeviceSize sizeDots;       // [352] at the highest resolution
    DeviceSize printableSize;  // [353]
    DeviceMargins margins;     // [354]
    PaperLayoutFlags layout;   // [355]
    FeatureSwitch finishingState{};
    FinishingSwitches finishing;  // [356]
    DeviceFlag mediaSupported{};
    std::vector<MediaEntry> mediaTypes;  // [421] the media that come in this size
};

/// A range of user-defined sizes. Other programs receive it as it is.
struct CustomSizeEntry {
    DeviceSize defaultSize;  // [359]
    DeviceMargins margins;   // [360]
    DeviceSize minSize;      // [361]
    DeviceSize maxSize;      // [362]
};
static_assert(sizeof(CustomSizeEntry) == 40);

struct BinEntry {
    std::wstring name;
    BinId id{};
    std::vector<PaperId> papers;
};

/// A paper that an output tray or a duplex unit takes, and what it can do with it.
struct DestinationPaper {
    PaperId id{};
    FinishingSwitches finishing;
};

struct DestinationEntry {
    std::wstring name;
    DestinationId id{};
    std::vector<DestinationPaper> papers;
};

struct MemoryModuleEntry {
    std::wstring name;
    std::uint16_t id = 0;
    std::uint32_t size = 0;  // megabytes
};

struct FontCardEntry {
    std::wstring name;
    std::uint16_t id = 0;
    std::vector<FontEntry> fonts;
};

struct DuplexUnitEntry {
    std::wstring name;
    std::vector<DestinationPaper> papers;
};

/// A paper deck or cassette unit. Its name is its bit in the installed-option words, in decimal.
struct SourceUnitEntry {
    std::wstring name;
    std::vector<BinEntry> bins;
};

/// A finisher or another output unit. Its name is its bit in the installed-option words, in decimal.
struct OutputUnitEntry {
    std::wstring name;
    std::vector<DestinationEntry> destinations;
    FeatureSwitch finishingState{};
    FinishingGroup finishing;
};

template <typename Unit>
struct OptionSet {
    DeviceFlag supported{};
    std::vector<Unit> units;
};

/// The accessories that can be fitted [393].
struct OptionSets {
    OptionSet<MemoryModuleEntry> memory;     // [394] value sets
    OptionSet<FontCardEntry> fontCards;      // [396] font sets
    OptionSet<DuplexUnitEntry> duplexUnits;  // [399] paper sets
    OptionSet<SourceUnitEntry> sourceUnits;  // [401] bin sets
    OptionSet<OutputUnitEntry> outputUnits;  // [403] destination sets
    OptionSet<InserterEntry> inserters;      // [405] name sets
    OptionSet<StorageEntry> storage;         // [406] storage sets
    OptionSet<FaxEntry> faxes;               // [407] range sets
};

struct DeviceMemory {
    std::uint32_t size = 0;       // [288] kilobytes
    std::uint32_t workSize = 0;   // [288] kilobytes
    std::uint16_t slotCount = 0;  // [289]
};

struct RomSlots {
    std::uint16_t count = 0;       // [291]
    std::uint16_t fontCount = 0;   // [292]
    std::uint16_t flashCount = 0;  // [293]
};

struct DefaultFont {
    std::wstring name;
    std::uint16_t sizePoints = 0;
    std::wstring style;
    std::uint16_t id = 0;
};

struct DefaultResolution {
    std::uint16_t dpi = 0;
    std::uint16_t verticalShift = 0;  // the vertical resolution is dpi shifted left by this
    ResolutionUnit unit{};
};

/// The ways in which a job can wait in the printer or overtake others. Off means that it needs the hard disk.
struct JobModes {
    FeatureSwitch promote{};    // [414]
    FeatureSwitch interrupt{};  // [415]
    FeatureSwitch store{};      // [416]
    FeatureSwitch secure{};     // [417]
    FeatureSwitch hold{};       // [426]
};

struct DeviceFeatures {
    EngineType engineType{};           // [286]
    std::uint16_t pagesPerMinute = 0;  // [286]
    DeviceFlag memorySupported{};      // [287]
    DeviceMemory memory;
    DeviceFlag romSupported{};  // [290]
    RomSlots romSlots;
    FeatureSwitch color{};  // [294] Off: a colour device that prints monochrome by default

    FeatureSwitch inserterState{};  // [295]
    std::vector<InserterEntry> inserters;
    FeatureSwitch storageState{};  // [297]
    std::vector<StorageEntry> storages;
    FeatureSwitch faxState{};  // [299]
    std::vector<FaxEntry> faxes;
    std::wstring memoryOptionName;         // [303]
    MemoryOption memoryOption{};           // the rules call it the memory manager
    DeviceFlag pageProtectionSupported{};  // [304]
    std::vector<NamedCode<PageProtection>> pageProtections;

    DeviceFlag fontsSupported{};  // [306]
    DefaultFont defaultFont;      // [307]
    std::vector<FontEntry> fonts;

    DeviceFlag colorSpacesSupported{};  // [311]
    std::vector<ColorSpace> colorSpaces;
    ColorStandard colorStandard{};       // [313]
    ColorSwitching colorSwitching{};     // [314]
    DeviceFlag colorModesSupported{};    // [428]
    DeviceColorMode defaultColorMode{};  // [429]
    std::vector<ColorModeEntry> colorModes;

    DefaultResolution defaultResolution;  // [316]
    std::vector<ResolutionEntry> resolutions;
    DeviceFlag pixelDepthsSupported{};  // [318] the qualities
    std::vector<PixelDepthEntry> pixelDepths;
    FeatureSwitch layoutState{};  // [320] the scalings
    std::vector<NamedCode<DeviceLayout>> layouts;

    FeatureSwitch finishingState{};  // [322]
    FinishingGroup finishing;
    FeatureSwitch extraFinishingLine{};  // [434] On: the summary says whether a job asks for FinisherFlag::Extra

    FeatureSwitch formState{};       // [343] overlays kept in the printer
    DeviceFlag pdlFormSupported{};   // [344]
    DeviceFlag copyFormSupported{};  // [344]

    PaperId defaultPaper{};  // [345]
    std::vector<PaperEntry> papers;
    DeviceFlag customSizesSupported{};  // [357]
    std::vector<CustomSizeEntry> customSizes;
    BinId defaultBin{};  // [363]
    std::vector<BinEntry> bins;
    DestinationId defaultDestination{};  // [366]
    std::vector<DestinationEntry> destinations;
    DeviceFlag mediaSupported{};  // [369]
    std::vector<MediaEntry> mediaTypes;

    DeviceFlag tonerSaveSupported{};  // [371]
    std::vector<NamedCode<DeviceChoice>> tonerSaveChoices;
    DeviceFlag smoothingSupported{};  // [373]
    std::vector<NamedCode<DeviceChoice>> smoothingChoices;
    DeviceFlag ditherSmoothingSupported{};  // [375]
    std::vector<NamedCode<DeviceChoice>> ditherSmoothingChoices;
    DeviceFlag halftonesSupported{};  // [377]
    std::vector<HalftoneEntry> halftones;
    DeviceFlag halftoneSetsSupported{};  // [379]
    std::vector<HalftoneSetEntry> halftoneSets;
    DeviceFlag grayCompensationSupported{};  // [384] the objects
    std::vector<NamedCode<GrayCompensation>> grayCompensations;

    std::uint32_t maxCopies = 0;             // [386]
    std::uint32_t maxBindMarginMm = 0;       // [387]
    OutputFace defaultFace{};                // [388]
    DeviceFlag paperNamesSupported{};        // [389] the printer can pick a tray by the name of its paper
    DeviceFlag fixingModeSupported{};        // [390]
    DeviceFlag highRegistrationSupported{};  // [391]
    DeviceFlag colorCalibrationSupported{};  // [392]
    FeatureSwitch jobManagementState{};      // [413]
    JobModes jobModes;

    OptionSets options;
};

/// Facts for the programs that package the driver; it reports only the personality and the TrueType flags itself.
struct ProductInfo {
    std::array<std::wstring, 5> names;     // [280 to 284]
    std::array<DeviceFlag, 3> flags{};     // [409, 411, 412]
    std::string personality;               // [410]
    std::array<std::uint32_t, 2> codes{};  // [418, 419] four characters each, the first in the low byte
    std::uint32_t trueTypeFlags = 0;       // [420] DCTT bits; 0 stands for the driver's default
};

struct RuleData {
    std::string ruleText;               // [424]
    RuleSource source{};                // [427]
    std::uint32_t convertedLength = 0;  // [427] UTF-16 units that a packed file needs
    std::string configData;             // [427] the rules themselves, or the name of a file in the driver directory
};

struct DeviceDescription {
    DeviceIdentity identity;  // [259]
    DeviceFeatures features;  // [285]
    ProductInfo product;      // [408]
    RuleData ruleData;        // [422]
    /// The same in the layout that extension modules read; see stored_description.h.
    std::shared_ptr<const StoredDescription> stored;

    std::uint16_t ModelNumber() const { return static_cast<std::uint16_t>(identity.modelNumber); }
    bool IsColor() const { return IsPresent(features.color); }
    const PaperEntry* FindPaper(PaperId paper) const;
};

/// The first row of a description's list with that id, or null.
template <typename Row>
const Row* FindById(const std::vector<Row>& rows, decltype(Row::id) id) {
    for (const Row& row : rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

inline const PaperEntry* DeviceDescription::FindPaper(PaperId paper) const {
    return FindById(features.papers, paper);
}

}  // namespace vms
