#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "core/description/device_description.h"
#include "vocabulary/stored_field.h"

// The description as a model's extension module reads it: the record that the address answers and the description's
// data block point into. Extension modules are built apart from the driver, so every field has the width and the
// place that they expect, in the order of the file's sections; the driver's own code reads the typed view of
// device_description.h instead. A list is a u16 count and its rows, one more than the count: the last row is zero,
// and where a list ends by a code that code is kEndMark. An empty list has no rows. Texts end with a NUL.

namespace vms::stored {

inline constexpr std::size_t kNameUnits = 64;
inline constexpr std::size_t kLongTextUnits = 128;
inline constexpr std::size_t kPersonalityBytes = 64;
inline constexpr std::uint16_t kEndMark = 0xFFFF;

using Name = wchar_t[kNameUnits];

struct PdlRecord {
    std::uint32_t family = 0;
    std::uint32_t number = 0;
    Name name = {};
};
VMS_PIN(PdlRecord, name, 8);
static_assert(sizeof(PdlRecord) == 136);

struct DeviceIdentity {
    std::uint32_t modelNumber = 0;
    std::uint32_t descriptionVersion = 0;
    std::uint32_t fileHeaderWord = 0;
    Name makerName = {};
    Name modelName = {};
    Name seriesName = {};
    wchar_t notes[6][kLongTextUnits] = {};
    std::uint32_t language = 0;
    Name regionName = {};
    PdlRecord pdlRecords[3] = {};
    Name productNames[5] = {};
};
VMS_PIN(DeviceIdentity, makerName, 12);
VMS_PIN(DeviceIdentity, notes, 396);
VMS_PIN(DeviceIdentity, language, 1932);
VMS_PIN(DeviceIdentity, regionName, 1936);
VMS_PIN(DeviceIdentity, pdlRecords, 2064);
VMS_PIN(DeviceIdentity, productNames, 2472);
static_assert(sizeof(DeviceIdentity) == 3112);

struct NameEntry {
    Name name = {};
};

/// A list that a flag or a switch comes before. Where the flag would not start on 8 bytes, the three stand alone.
template <typename Row>
struct FlaggedList {
    std::uint32_t flag = 0;
    std::uint16_t count = 0;
    Row* rows = nullptr;
};
static_assert(sizeof(FlaggedList<NameEntry>) == 16);

/// The rows that pair a name with one code: page protections, layouts, choices, objects, staple positions, media.
struct CodeEntry {
    Name name = {};
    std::uint16_t code = 0;
};
static_assert(sizeof(CodeEntry) == 130);

/// Qualities and halftones.
struct ColorCodeEntry {
    Name name = {};
    std::uint16_t code = 0;
    std::uint16_t colorSpace = 0;
};
static_assert(sizeof(ColorCodeEntry) == 132);

struct StorageEntry {
    Name name = {};
    std::uint16_t storageKind = 0;
    std::uint32_t storageSize = 0;
};
VMS_PIN(StorageEntry, storageSize, 132);
static_assert(sizeof(StorageEntry) == 136);

struct RangeEntry {
    Name name = {};
    std::uint32_t maxRecipients = 0;
    std::uint32_t maxNumber = 0;
    std::uint32_t minNumber = 0;
};
static_assert(sizeof(RangeEntry) == 140);

struct FontEntry {
    Name name = {};
    std::uint16_t encoding = 0;
    std::uint16_t characterSet = 0;
    std::uint16_t fontId = 0;
};
static_assert(sizeof(FontEntry) == 134);

/// Bits per pixel, planes and colour space.
using RasterFormat = std::uint16_t[3];

struct ColorModeEntry {
    Name name = {};
    std::uint16_t colorMode = 0;
    RasterFormat surface = {};
    RasterFormat device = {};
};
static_assert(sizeof(ColorModeEntry) == 142);

struct ResolutionEntry {
    Name name = {};
    std::uint16_t dpi = 0;
    std::uint16_t resolutionClass = 0;
};
static_assert(sizeof(ResolutionEntry) == 132);

/// Screens for text, graphics and images.
struct HalftoneSetEntry {
    std::uint16_t halftone = 0;
    std::uint16_t colorSpace = 0;
    std::uint16_t halftonesCount[3] = {};
    ColorCodeEntry* halftones[3] = {};
};
VMS_PIN(HalftoneSetEntry, halftones, 16);
static_assert(sizeof(HalftoneSetEntry) == 40);

struct FoldEntry {
    std::uint16_t foldKind = 0;
    std::uint32_t foldValue = 0;
};
static_assert(sizeof(FoldEntry) == 8);

/// Every finishing function as an on/off switch, in the order of the file.
struct FinishingSwitches {
    std::uint32_t duplex = 0;
    std::uint32_t booklet = 0;
    std::uint32_t reverseOrder = 0;
    std::uint32_t offset = 0;
    std::uint32_t rotate = 0;
    std::uint32_t collate = 0;
    std::uint32_t group = 0;
    std::uint32_t mailbox = 0;
    std::uint32_t staple = 0;
    std::uint32_t fold = 0;
    std::uint32_t punch = 0;
};
static_assert(sizeof(FinishingSwitches) == 44);

struct FinishingGroup {
    FinishingSwitches switches;
    std::uint16_t collateMethod = 0;
    std::uint32_t lastMailbox = 0;
    std::uint32_t firstMailbox = 0;
    std::uint32_t proofSupported = 0;
    std::uint32_t maxStapleSheets = 0;
    std::uint16_t staplePositionsCount = 0;
    CodeEntry* staplePositions = nullptr;
    std::uint16_t foldsCount = 0;
    FoldEntry* folds = nullptr;
    std::uint32_t maxPunchSheets = 0;
};
VMS_PIN(FinishingGroup, collateMethod, 44);
VMS_PIN(FinishingGroup, lastMailbox, 48);
VMS_PIN(FinishingGroup, staplePositionsCount, 64);
VMS_PIN(FinishingGroup, staplePositions, 72);
VMS_PIN(FinishingGroup, folds, 88);
VMS_PIN(FinishingGroup, maxPunchSheets, 96);
static_assert(sizeof(FinishingGroup) == 104);

struct PaperEntry {
    std::uint16_t paperId = 0;
    Name name = {};
    DeviceSize printableDots;
    DeviceMargins marginDots;
    DeviceSize paperSize;
    DeviceSize sizeDots;
    DeviceSize printableSize;
    DeviceMargins margins;
    std::uint32_t layoutFlags[6] = {};
    std::uint32_t finishingSwitch = 0;
    FinishingSwitches finishingSwitches;
    std::uint32_t mediaFlag = 0;
    std::uint16_t mediaTypesCount = 0;
    CodeEntry* mediaTypes = nullptr;
};
VMS_PIN(PaperEntry, printableDots, 132);
VMS_PIN(PaperEntry, paperSize, 156);
VMS_PIN(PaperEntry, margins, 180);
VMS_PIN(PaperEntry, layoutFlags, 196);
VMS_PIN(PaperEntry, finishingSwitches, 224);
VMS_PIN(PaperEntry, mediaTypesCount, 272);
VMS_PIN(PaperEntry, mediaTypes, 280);
static_assert(sizeof(PaperEntry) == 288);

using CustomSizeEntry = vms::CustomSizeEntry;

struct BinEntry {
    Name name = {};
    std::uint16_t binId = 0;
    std::uint16_t paperIdsCount = 0;
    std::uint16_t* paperIds = nullptr;
};
VMS_PIN(BinEntry, paperIds, 136);
static_assert(sizeof(BinEntry) == 144);

struct DestinationPaper {
    std::uint16_t paperId = 0;
    FinishingSwitches finishingSwitches;
};
static_assert(sizeof(DestinationPaper) == 48);

struct DestinationEntry {
    Name name = {};
    std::uint16_t destinationId = 0;
    std::uint16_t papersCount = 0;
    DestinationPaper* papers = nullptr;
};
static_assert(sizeof(DestinationEntry) == 144);

struct ValueSetEntry {
    Name name = {};
    std::uint16_t value2 = 0;
    std::uint32_t value3 = 0;
};
static_assert(sizeof(ValueSetEntry) == 136);

struct FontSetEntry {
    Name name = {};
    std::uint16_t value2 = 0;
    std::uint16_t fontsCount = 0;
    FontEntry* fonts = nullptr;
};
static_assert(sizeof(FontSetEntry) == 144);

struct PaperSetEntry {
    Name name = {};
    std::uint16_t papersCount = 0;
    DestinationPaper* papers = nullptr;
};
static_assert(sizeof(PaperSetEntry) == 144);

struct BinSetEntry {
    Name name = {};
    std::uint16_t binsCount = 0;
    BinEntry* bins = nullptr;
};
static_assert(sizeof(BinSetEntry) == 144);

struct DestinationSetEntry {
    Name name = {};
    std::uint16_t destinationsCount = 0;
    DestinationEntry* destinations = nullptr;
    std::uint32_t finishingSwitch = 0;
    FinishingGroup finishing;
};
VMS_PIN(DestinationSetEntry, finishingSwitch, 144);
VMS_PIN(DestinationSetEntry, finishing, 152);
static_assert(sizeof(DestinationSetEntry) == 256);

/// The switches of the ways in which a job can wait or overtake others.
struct JobModes {
    std::uint32_t promote = 0;
    std::uint32_t interrupt = 0;
    std::uint32_t store = 0;
    std::uint32_t secure = 0;
    std::uint32_t hold = 0;
};
static_assert(sizeof(JobModes) == 20);

struct OptionSets {
    FlaggedList<ValueSetEntry> valueSets;
    FlaggedList<FontSetEntry> fontSets;
    FlaggedList<PaperSetEntry> paperSets;
    FlaggedList<BinSetEntry> binSets;
    FlaggedList<DestinationSetEntry> destinationSets;
    FlaggedList<NameEntry> nameSets;
    FlaggedList<StorageEntry> storageSets;
    FlaggedList<RangeEntry> rangeSets;
};
static_assert(sizeof(OptionSets) == 128);

struct DeviceFeatures {
    std::uint16_t printerType = 0;
    std::uint16_t printRate = 0;
    std::uint32_t memoryFlag = 0;
    std::uint32_t memorySize = 0;
    std::uint32_t memoryWorkSize = 0;
    std::uint16_t memorySlotCount = 0;
    std::uint32_t romSupported = 0;
    std::uint16_t romSlotCount = 0;
    std::uint16_t romFontSlotCount = 0;
    std::uint16_t romFlashSlotCount = 0;
    std::uint32_t colorDevice = 0;
    std::uint32_t inserterState = 0;
    std::uint16_t insertersCount = 0;
    NameEntry* inserters = nullptr;
    FlaggedList<StorageEntry> storages;
    FlaggedList<RangeEntry> faxes;
    Name memoryOptionName = {};
    std::uint16_t memoryOption = 0;
    std::uint32_t pageProtectionSupported = 0;
    std::uint16_t pageProtectionsCount = 0;
    CodeEntry* pageProtections = nullptr;  // ends with kEndMark
    std::uint32_t fontFlag = 0;
    Name defaultFontName = {};
    std::uint16_t defaultFontValue = 0;
    Name defaultFontText = {};
    std::uint16_t defaultFontId = 0;
    std::uint16_t fontsCount = 0;
    FontEntry* fonts = nullptr;
    FlaggedList<std::uint16_t> colorSpaces;
    std::uint16_t colorStandard = 0;
    std::uint16_t sortUnit = 0;
    std::uint32_t colorModeFlag = 0;
    std::uint16_t colorModesCount = 0;
    std::uint16_t defaultColorMode = 0;
    ColorModeEntry* colorModes = nullptr;
    std::uint16_t defaultResolution = 0;
    std::uint16_t resolutionVerticalShift = 0;
    std::uint16_t resolutionUnit = 0;
    std::uint16_t resolutionsCount = 0;
    ResolutionEntry* resolutions = nullptr;
    FlaggedList<ColorCodeEntry> qualities;
    FlaggedList<CodeEntry> scalings;  // ends with kEndMark
    std::uint32_t finishingSwitch = 0;
    std::uint32_t extraFinishingLine = 0;  // in the room before the aligned group, so no field a module knows moves
    FinishingGroup finishing;
    std::uint32_t formState = 0;
    std::uint32_t pdlFormSupported = 0;
    std::uint32_t copyFormSupported = 0;
    std::uint16_t defaultPaper = 0;
    std::uint16_t papersCount = 0;
    PaperEntry* papers = nullptr;
    FlaggedList<CustomSizeEntry> customSizes;
    std::uint16_t defaultBin = 0;
    std::uint16_t binsCount = 0;
    BinEntry* bins = nullptr;
    std::uint16_t defaultDestination = 0;
    std::uint16_t destinationsCount = 0;
    DestinationEntry* destinations = nullptr;
    FlaggedList<CodeEntry> mediaTypes;
    FlaggedList<CodeEntry> tonerSaveChoices;
    FlaggedList<CodeEntry> smoothingChoices;
    FlaggedList<CodeEntry> ditherSmoothingChoices;
    FlaggedList<ColorCodeEntry> halftones;
    FlaggedList<HalftoneSetEntry> halftoneSets;
    FlaggedList<CodeEntry> objects;
    std::uint32_t maxCopies = 0;
    std::uint32_t maxBindMarginMm = 0;
    std::uint32_t outputFace = 0;
    std::uint32_t paperNamesSupported = 0;
    std::uint32_t fixingModeSupported = 0;
    std::uint32_t highRegistrationSupported = 0;
    std::uint32_t colorCalibrationSupported = 0;
    std::uint32_t jobManagementState = 0;
    JobModes jobModes;
    OptionSets optionSets;
};
VMS_PIN(DeviceFeatures, memorySlotCount, 16);
VMS_PIN(DeviceFeatures, romSlotCount, 24);
VMS_PIN(DeviceFeatures, inserters, 48);
VMS_PIN(DeviceFeatures, memoryOptionName, 88);
VMS_PIN(DeviceFeatures, pageProtections, 232);
VMS_PIN(DeviceFeatures, defaultFontName, 244);
VMS_PIN(DeviceFeatures, defaultFontId, 502);
VMS_PIN(DeviceFeatures, fonts, 512);
VMS_PIN(DeviceFeatures, colorModes, 552);
VMS_PIN(DeviceFeatures, defaultResolution, 560);
VMS_PIN(DeviceFeatures, extraFinishingLine, 612);
VMS_PIN(DeviceFeatures, finishing, 616);
VMS_PIN(DeviceFeatures, papers, 736);
VMS_PIN(DeviceFeatures, mediaTypes, 792);
VMS_PIN(DeviceFeatures, objects, 888);
VMS_PIN(DeviceFeatures, jobModes, 936);
VMS_PIN(DeviceFeatures, optionSets, 960);
static_assert(sizeof(DeviceFeatures) == 1088);

struct ProductInfo {
    Name productTexts[5] = {};
    std::uint32_t productFlag1 = 0;
    char personality[kPersonalityBytes] = {};
    std::uint32_t productFlag2 = 0;
    std::uint32_t productFlag3 = 0;
    std::uint32_t productCode1 = 0;
    std::uint32_t productCode2 = 0;
    std::uint32_t trueTypeFlags = 0;
};
VMS_PIN(ProductInfo, personality, 644);
VMS_PIN(ProductInfo, trueTypeFlags, 724);
static_assert(sizeof(ProductInfo) == 728);

struct RuleData {
    const char* ruleText = nullptr;
    std::uint32_t configDataKind = 0;
    std::uint32_t configDataLength = 0;
    const char* configData = nullptr;
};
static_assert(sizeof(RuleData) == 24);

struct DeviceDescription {
    std::uint32_t recordSize = 0;
    DeviceIdentity identity;
    DeviceFeatures features;
    ProductInfo product;
    RuleData ruleData;
};
VMS_PIN(DeviceDescription, identity, 4);
VMS_PIN(DeviceDescription, features, 3120);
VMS_PIN(DeviceDescription, product, 4208);
VMS_PIN(DeviceDescription, ruleData, 4936);
static_assert(sizeof(DeviceDescription) == 4960);

}  // namespace vms::stored

namespace vms {

enum class CoreMode : std::uint32_t;  // for the cache's friend declaration; in full with the model's hooks

/// The record of one description with every list and text that it points to. It never changes, so a copy of the
/// typed view may share it.
class StoredDescription {
    /// make_shared needs the constructor public; this keeps building a record to Attach.
    class Key {
        explicit Key() = default;
        friend class StoredDescription;
    };

public:
    StoredDescription(Key, const DeviceDescription& description);
    StoredDescription(const StoredDescription&) = delete;
    StoredDescription& operator=(const StoredDescription&) = delete;

    const stored::DeviceDescription& Record() const { return record_; }

private:
    friend class RecordBuilder;
    // A new record frees the one that the description's earlier answers point into. So only the reader of a file and
    // the cache attach one, before anybody else holds the description.
    friend std::unique_ptr<DeviceDescription> ParseDeviceDescription(ByteView image);
    friend std::shared_ptr<const DeviceDescription> GetCachedDescription(const std::wstring& path, CoreMode mode);

    /// Builds the record of the description as it is now, which then keeps it.
    static void Attach(DeviceDescription& description);

    /// The rows of a list, one more than given and zeroed, kept as long as the record.
    template <typename Row>
    Row* NewRows(std::size_t count) {
        auto block = std::make_unique<RowBlock<Row>>(count + 1);
        Row* rows = block->rows.data();
        blocks_.push_back(std::move(block));
        return rows;
    }

    struct Block {
        virtual ~Block() = default;
    };
    template <typename Row>
    struct RowBlock : Block {
        explicit RowBlock(std::size_t count) : rows(count) {}
        std::vector<Row> rows;
    };

    std::vector<std::unique_ptr<Block>> blocks_;
    stored::DeviceDescription record_;
};

/// Null for a description that was not read from a file.
const stored::DeviceDescription* StoredRecordOf(const DeviceDescription& description);

}  // namespace vms
