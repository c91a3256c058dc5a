/*
 * Turns a typed DeviceDescription into a record of fixed-size fields and row pointers. Attach
 * starts the work: the StoredDescription constructor hands itself to a RecordBuilder, which fills
 * the owner's record section by section and takes the memory for rows and long texts from the
 * owner's NewRows. Rows without lists are filled by the free Store overloads, while rows that hold
 * lists go through the builder's member overloads, which call List again for the next level down.
 * The record points into the owner's memory and not into the description, so it stays valid when
 * the description changes, but it doesn't follow such changes.
 */
#include "core/description/stored_description.h"

#include <algorithm>
#include <string_view>

namespace vms {
namespace {

// Text that doesn't fit is cut without notice, because one unit is kept for the closing zero: a
// field of 32 units given 40 characters keeps the first 31 and has the zero at index 31. Empty
// text gives a zero at index 0.
template <typename Char, std::size_t Units>
void CopyText(Char (&field)[Units], std::basic_string_view<Char> text) {
    const std::size_t length = std::min(text.size(), Units - 1);
    text.copy(field, length);
    // string_view::copy writes no terminator, so it is added here. Units behind it keep what they
    // held before.
    field[length] = 0;
}

// Template deduction doesn't look through the conversion from wstring to wstring_view, so the
// template above can't be called with a wstring directly. This overload makes the view for it.
template <std::size_t Units>
void CopyText(wchar_t (&field)[Units], const std::wstring& text) {
    CopyText(field, std::wstring_view(text));
}

// Keeps the low 16 bits, so a code has to fit into them to come back unchanged. The cast is
// explicit because scoped enumerations don't convert to integers by themselves.
template <typename Code>
std::uint16_t Raw16(Code code) {
    return static_cast<std::uint16_t>(code);
}

template <typename Code>
std::uint32_t Raw32(Code code) {
    return static_cast<std::uint32_t>(code);
}

void Store(stored::PdlRecord& row, const PdlRecord& source) {
    row.family = Raw32(source.family);
    row.number = source.number;
    CopyText(row.name, source.name);
}

void Store(stored::FinishingSwitches& row, const FinishingSwitches& source) {
    // Designated initializers have to follow the order in which the stored struct declares its
    // members. The whole row is replaced, so a switch left out of this list would not keep an
    // earlier value.
    row = {.duplex = Raw32(source.duplex),
           .booklet = Raw32(source.booklet),
           .reverseOrder = Raw32(source.reverseOrder),
           .offset = Raw32(source.offset),
           .rotate = Raw32(source.rotate),
           .collate = Raw32(source.collate),
           .group = Raw32(source.group),
           .mailbox = Raw32(source.mailbox),
           .staple = Raw32(source.staple),
           .fold = Raw32(source.fold),
           .punch = Raw32(source.punch)};
}

void Store(stored::NameEntry& row, const InserterEntry& source) {
    CopyText(row.name, source.name);
}

// Serves each list of plain name and code pairs, whatever the type of the code: media, staple
// locations, page protections, layouts, and the toner, smoothing and gray compensation choices.
template <typename Code>
void Store(stored::CodeEntry& row, const NamedCode<Code>& source) {
    CopyText(row.name, source.name);
    row.code = Raw16(source.id);
}

// Pixel depths and halftones share one stored row type, though their ids have different types. The
// two overloads below only choose this common body.
template <typename Entry>
void StoreColorCode(stored::ColorCodeEntry& row, const Entry& source) {
    CopyText(row.name, source.name);
    row.code = Raw16(source.id);
    row.colorSpace = Raw16(source.colorSpace);
}

void Store(stored::ColorCodeEntry& row, const PixelDepthEntry& source) {
    StoreColorCode(row, source);
}

void Store(stored::ColorCodeEntry& row, const HalftoneEntry& source) {
    StoreColorCode(row, source);
}

void Store(stored::StorageEntry& row, const StorageEntry& source) {
    CopyText(row.name, source.name);
    row.storageKind = Raw16(source.id);
    row.storageSize = source.size;
}

void Store(stored::RangeEntry& row, const FaxEntry& source) {
    CopyText(row.name, source.name);
    row.maxRecipients = source.maxRecipients;
    row.maxNumber = source.maxNumber;
    row.minNumber = source.minNumber;
}

void Store(stored::FontEntry& row, const FontEntry& source) {
    CopyText(row.name, source.name);
    row.encoding = Raw16(source.encoding);
    row.characterSet = Raw16(source.characterSet);
    row.fontId = source.id;
}

// The stored format is indexed and has no named members, so the order is the contract: bits per
// pixel, planes, colour space. A 24-bit format in one plane starts with 24, 1.
void Store(stored::RasterFormat& row, const RasterFormat& source) {
    row[0] = source.bitsPerPixel;
    row[1] = source.planes;
    row[2] = Raw16(source.colorSpace);
}

void Store(stored::ColorModeEntry& row, const ColorModeEntry& source) {
    CopyText(row.name, source.name);
    row.colorMode = Raw16(source.id);
    Store(row.surface, source.surface);
    Store(row.device, source.device);
}

void Store(stored::ResolutionEntry& row, const ResolutionEntry& source) {
    CopyText(row.name, source.name);
    row.dpi = source.dpi;
    row.resolutionClass = Raw16(source.resolutionClass);
}

void Store(stored::FoldEntry& row, const FoldEntry& source) {
    row.foldKind = Raw16(source.id);
    row.foldValue = source.maxSheets;
}

// A colour space row is the bare code without a struct around it, which is why this overload takes
// a plain 16-bit integer.
void Store(std::uint16_t& row, ColorSpace source) {
    row = Raw16(source);
}

void Store(stored::CustomSizeEntry& row, const CustomSizeEntry& source) {
    // Copied whole, with no field changed on the way. The members add up to 8 + 16 + 8 + 8 = 40
    // bytes, the size that the header asserts.
    row = source;
}

void Store(stored::DestinationPaper& row, const DestinationPaper& source) {
    row.paperId = Raw16(source.id);
    Store(row.finishingSwitches, source.finishing);
}

// value2 is the module's id and value3 its size in megabytes; the stored names don't tell them
// apart.
void Store(stored::ValueSetEntry& row, const MemoryModuleEntry& source) {
    CopyText(row.name, source.name);
    row.value2 = source.id;
    row.value3 = source.size;
}

}  // namespace

/// Fills a record from the typed view. Every list gets its own rows, with the end row that closes it.
class RecordBuilder {
public:
    // The builder only borrows the owner, which must outlive it. In the constructor below it is a
    // temporary that is gone once Build returns.
    explicit RecordBuilder(StoredDescription& owner) : owner_(owner) {}

    void Build(const DeviceDescription& description) {
        stored::DeviceDescription& record = owner_.record_;
        // Counts the fixed part of the record alone. Rows and texts reached through its pointers
        // are not included.
        record.recordSize = sizeof record;
        BuildIdentity(record.identity, description.identity);
        BuildFeatures(record.features, description.features);
        BuildProduct(record.product, description.product);

        const RuleData& rules = description.ruleData;
        // configDataLength is the converted length in UTF-16 units, not the number of bytes in
        // configData. Code that needs the byte length can't take it from here.
        record.ruleData = {.ruleText = Text(rules.ruleText),
                           .configDataKind = Raw32(rules.source),
                           .configDataLength = rules.convertedLength,
                           .configData = Text(rules.configData)};
    }

private:
    // Gives an empty list a count of 0 and a null pointer, with no end row, so readers must check
    // one of them first. Storing a row may call NewRows again for a nested list while this loop
    // still holds its pointer, so NewRows must never move blocks it has already handed out.
    template <typename Row, typename Source>
    Row* List(const std::vector<Source>& sources, std::uint16_t& count) {
        count = static_cast<std::uint16_t>(sources.size());
        if (sources.empty()) return nullptr;
        Row* rows = owner_.NewRows<Row>(sources.size());
        // The unqualified call finds the member overloads. An exact one for a row with lists wins
        // over the member template, which passes the flat rows on.
        for (std::size_t i = 0; i < sources.size(); ++i) Store(rows[i], sources[i]);
        return rows;
    }

    /// A list whose end row carries the end mark in that field.
    template <typename Row, typename Source>
    Row* MarkedList(const std::vector<Source>& sources, std::uint16_t& count, std::uint16_t Row::* mark) {
        Row* rows = List<Row>(sources, count);
        // NewRows has to provide one row more than it is asked for, and the mark goes there. With
        // three staple locations the count is 3, rows 0 to 2 hold them and rows[3] carries the
        // mark. The count never includes the end row.
        if (rows) rows[count].*mark = stored::kEndMark;
        return rows;
    }

    // The flag and the rows are stored independently: a list whose flag says unsupported still
    // gets its rows if the description has some.
    template <typename Row, typename Flag, typename Source>
    void Flagged(stored::FlaggedList<Row>& list, Flag flag, const std::vector<Source>& sources) {
        list.flag = Raw32(flag);
        list.rows = List<Row>(sources, list.count);
    }

    // Option sets already pair a flag with their units, so this only unpacks them for the overload
    // above.
    template <typename Row, typename Unit>
    void Flagged(stored::FlaggedList<Row>& list, const OptionSet<Unit>& set) {
        Flagged(list, set.supported, set.units);
    }

    // Empty text becomes a null pointer, not a pointer to an empty string. No closing zero is
    // written here, so it has to come from the additional element that NewRows provides.
    const char* Text(const std::string& text) {
        if (text.empty()) return nullptr;
        char* copy = owner_.NewRows<char>(text.size());
        std::copy(text.begin(), text.end(), copy);
        return copy;
    }

    // The rows that hold lists of their own.
    template <typename Row, typename Source>
    void Store(Row& row, const Source& source) {
        // The qualifier is essential: without it the call would choose this template again and
        // recurse without end. Qualified lookup also sees just the overloads declared above this
        // class, so a new flat row type needs its Store up there.
        vms::Store(row, source);
    }

    void Store(stored::FinishingGroup& row, const FinishingGroup& source) {
        // The group derives from FinishingSwitches, so the flat overload takes its base part. The
        // members that follow are the group's own.
        vms::Store(row.switches, source);
        row.collateMethod = Raw16(source.collateMethod);
        row.lastMailbox = source.lastMailbox;
        row.firstMailbox = source.firstMailbox;
        row.proofSupported = Raw32(source.proofSupported);
        row.maxStapleSheets = source.maxStapleSheets;
        row.staplePositions =
            MarkedList<stored::CodeEntry>(source.stapleLocations, row.staplePositionsCount, &stored::CodeEntry::code);
        // Folds have no name, and their end mark sits in foldKind, the field that holds the id of
        // a fold.
        row.folds = MarkedList<stored::FoldEntry>(source.folds, row.foldsCount, &stored::FoldEntry::foldKind);
        row.maxPunchSheets = source.maxPunchSheets;
    }

    void Store(stored::PaperEntry& row, const PaperEntry& source) {
        row.paperId = Raw16(source.id);
        CopyText(row.name, source.name);
        // Dots and 0.1 mm values are copied side by side and never calculated from each other
        // here. An A4 sheet has a paperSize of 2100 by 2970 whatever the resolution.
        row.printableDots = source.printableDots;
        row.marginDots = source.marginDots;
        row.paperSize = source.size;
        row.sizeDots = source.sizeDots;
        row.printableSize = source.printableSize;
        row.margins = source.margins;
        const PaperLayoutFlags& layout = source.layout;
        // The position in this array decides the position in layoutFlags: pageSizeOnly is 0 and
        // twice is 5, so a paper that allows just twoUp has its flag at index 3. Reordering the
        // array changes what readers of the record see.
        const DeviceFlag flags[] = {layout.pageSizeOnly, layout.noPair, layout.stretch,
                                    layout.twoUp,        layout.fourUp, layout.twice};
        std::transform(std::begin(flags), std::end(flags), row.layoutFlags, Raw32<DeviceFlag>);
        row.finishingSwitch = Raw32(source.finishingState);
        vms::Store(row.finishingSwitches, source.finishing);
        row.mediaFlag = Raw32(source.mediaSupported);
        row.mediaTypes = List<stored::CodeEntry>(source.mediaTypes, row.mediaTypesCount);
    }

    // Built by hand because the rows are bare 16-bit ids, and MarkedList needs a member to put the
    // mark in.
    void Store(stored::BinEntry& row, const BinEntry& source) {
        CopyText(row.name, source.name);
        row.binId = Raw16(source.id);
        row.paperIdsCount = static_cast<std::uint16_t>(source.papers.size());
        // Leaves paperIds as the new row had it, so rows must start out with a null pointer.
        if (source.papers.empty()) return;
        row.paperIds = owner_.NewRows<std::uint16_t>(source.papers.size());
        std::transform(source.papers.begin(), source.papers.end(), row.paperIds, Raw16<PaperId>);
        // Two papers give the two ids followed by the mark at index 2, while paperIdsCount stays
        // 2.
        row.paperIds[row.paperIdsCount] = stored::kEndMark;
    }

    void Store(stored::DestinationEntry& row, const DestinationEntry& source) {
        CopyText(row.name, source.name);
        row.destinationId = Raw16(source.id);
        row.papers = List<stored::DestinationPaper>(source.papers, row.papersCount);
    }

    void Store(stored::HalftoneSetEntry& row, const HalftoneSetEntry& source) {
        row.halftone = Raw16(source.id);
        row.colorSpace = Raw16(source.colorSpace);
        // Text, graphics and images take the indexes 0, 1 and 2 in both the row pointers and the
        // counts. Each list may be empty independently of the others.
        const std::vector<HalftoneEntry>* screens[] = {&source.text, &source.graphics, &source.images};
        for (std::size_t i = 0; i < std::size(screens); ++i) {
            row.halftones[i] = List<stored::ColorCodeEntry>(*screens[i], row.halftonesCount[i]);
        }
    }

    void Store(stored::FontSetEntry& row, const FontCardEntry& source) {
        CopyText(row.name, source.name);
        row.value2 = source.id;
        row.fonts = List<stored::FontEntry>(source.fonts, row.fontsCount);
    }

    void Store(stored::PaperSetEntry& row, const DuplexUnitEntry& source) {
        CopyText(row.name, source.name);
        row.papers = List<stored::DestinationPaper>(source.papers, row.papersCount);
    }

    void Store(stored::BinSetEntry& row, const SourceUnitEntry& source) {
        CopyText(row.name, source.name);
        row.bins = List<stored::BinEntry>(source.bins, row.binsCount);
    }

    void Store(stored::DestinationSetEntry& row, const OutputUnitEntry& source) {
        CopyText(row.name, source.name);
        row.destinations = List<stored::DestinationEntry>(source.destinations, row.destinationsCount);
        row.finishingSwitch = Raw32(source.finishingState);
        // This must be the member overload, since the staple positions and folds of the unit need
        // rows from the owner.
        Store(row.finishing, source.finishing);
    }

    void BuildIdentity(stored::DeviceIdentity& record, const DeviceIdentity& identity) {
        // All 32 bits are kept, whereas ModelNumber() returns the low half: 0x00010203 is stored
        // as it is but reported as 0x0203.
        record.modelNumber = identity.modelNumber;
        // Stays in its packed form: version 1.5 is 1 in the high half and 500 in the low one,
        // 0x000101F4.
        record.descriptionVersion = identity.descriptionVersion;
        record.fileHeaderWord = identity.fileHeaderWord;
        CopyText(record.makerName, identity.makerName);
        CopyText(record.modelName, identity.modelName);
        CopyText(record.seriesName, identity.seriesName);
        // The loop runs to the size of the source array, so the record needs at least as many
        // fields. The same holds for productNames below.
        for (std::size_t i = 0; i < identity.notes.size(); ++i) CopyText(record.notes[i], identity.notes[i]);
        record.language = Raw32(identity.language);
        CopyText(record.regionName, identity.regionName);
        // The index tells the role of the language: 0 for pages, 1 for images, 2 for jobs.
        vms::Store(record.pdlRecords[0], identity.pageLanguage);
        vms::Store(record.pdlRecords[1], identity.imageLanguage);
        vms::Store(record.pdlRecords[2], identity.jobLanguage);
        for (std::size_t i = 0; i < identity.productNames.size(); ++i) {
            CopyText(record.productNames[i], identity.productNames[i]);
        }
    }

    void BuildFeatures(stored::DeviceFeatures& record, const DeviceFeatures& features) {
        record.printerType = Raw16(features.engineType);
        record.printRate = features.pagesPerMinute;
        record.memoryFlag = Raw32(features.memorySupported);
        record.memorySize = features.memory.size;
        record.memoryWorkSize = features.memory.workSize;
        record.memorySlotCount = features.memory.slotCount;
        record.romSupported = Raw32(features.romSupported);
        record.romSlotCount = features.romSlots.count;
        record.romFontSlotCount = features.romSlots.fontCount;
        record.romFlashSlotCount = features.romSlots.flashCount;
        record.colorDevice = Raw32(features.color);
        record.inserterState = Raw32(features.inserterState);
        // Inserters keep their state and their rows in separate fields of the record, so Flagged
        // can't be used for them.
        record.inserters = List<stored::NameEntry>(features.inserters, record.insertersCount);
        Flagged(record.storages, features.storageState, features.storages);
        Flagged(record.faxes, features.faxState, features.faxes);
        CopyText(record.memoryOptionName, features.memoryOptionName);
        record.memoryOption = Raw16(features.memoryOption);
        record.pageProtectionSupported = Raw32(features.pageProtectionSupported);
        record.pageProtections = MarkedList<stored::CodeEntry>(features.pageProtections, record.pageProtectionsCount,
                                                               &stored::CodeEntry::code);

        record.fontFlag = Raw32(features.fontsSupported);
        CopyText(record.defaultFontName, features.defaultFont.name);
        record.defaultFontValue = features.defaultFont.sizePoints;
        CopyText(record.defaultFontText, features.defaultFont.style);
        record.defaultFontId = features.defaultFont.id;
        record.fonts = List<stored::FontEntry>(features.fonts, record.fontsCount);

        Flagged(record.colorSpaces, features.colorSpacesSupported, features.colorSpaces);
        record.colorStandard = Raw16(features.colorStandard);
        // Despite its name, sortUnit receives the colour switching code.
        record.sortUnit = Raw16(features.colorSwitching);
        record.colorModeFlag = Raw32(features.colorModesSupported);
        record.defaultColorMode = Raw16(features.defaultColorMode);
        record.colorModes = List<stored::ColorModeEntry>(features.colorModes, record.colorModesCount);

        record.defaultResolution = features.defaultResolution.dpi;
        // The vertical resolution isn't stored. Readers derive it by shifting: 600 dpi with a
        // shift of 1 means 1200 dpi vertically, and a shift of 0 means the same in both
        // directions.
        record.resolutionVerticalShift = features.defaultResolution.verticalShift;
        record.resolutionUnit = Raw16(features.defaultResolution.unit);
        record.resolutions = List<stored::ResolutionEntry>(features.resolutions, record.resolutionsCount);
        Flagged(record.qualities, features.pixelDepthsSupported, features.pixelDepths);
        // Filled in two steps instead of through Flagged, because the end row of the scalings must
        // carry the end mark and Flagged builds its rows without one.
        record.scalings.flag = Raw32(features.layoutState);
        record.scalings.rows =
            MarkedList<stored::CodeEntry>(features.layouts, record.scalings.count, &stored::CodeEntry::code);

        record.finishingSwitch = Raw32(features.finishingState);
        record.extraFinishingLine = Raw32(features.extraFinishingLine);
        Store(record.finishing, features.finishing);
        record.formState = Raw32(features.formState);
        record.pdlFormSupported = Raw32(features.pdlFormSupported);
        record.copyFormSupported = Raw32(features.copyFormSupported);

        record.defaultPaper = Raw16(features.defaultPaper);
        record.papers = List<stored::PaperEntry>(features.papers, record.papersCount);
        Flagged(record.customSizes, features.customSizesSupported, features.customSizes);
        record.defaultBin = Raw16(features.defaultBin);
        record.bins = List<stored::BinEntry>(features.bins, record.binsCount);
        record.defaultDestination = Raw16(features.defaultDestination);
        record.destinations = List<stored::DestinationEntry>(features.destinations, record.destinationsCount);
        Flagged(record.mediaTypes, features.mediaSupported, features.mediaTypes);

        Flagged(record.tonerSaveChoices, features.tonerSaveSupported, features.tonerSaveChoices);
        Flagged(record.smoothingChoices, features.smoothingSupported, features.smoothingChoices);
        Flagged(record.ditherSmoothingChoices, features.ditherSmoothingSupported, features.ditherSmoothingChoices);
        Flagged(record.halftones, features.halftonesSupported, features.halftones);
        Flagged(record.halftoneSets, features.halftoneSetsSupported, features.halftoneSets);
        // The record calls this list objects; its rows are the gray compensation choices.
        Flagged(record.objects, features.grayCompensationSupported, features.grayCompensations);

        record.maxCopies = features.maxCopies;
        record.maxBindMarginMm = features.maxBindMarginMm;
        record.outputFace = Raw32(features.defaultFace);
        record.paperNamesSupported = Raw32(features.paperNamesSupported);
        record.fixingModeSupported = Raw32(features.fixingModeSupported);
        record.highRegistrationSupported = Raw32(features.highRegistrationSupported);
        record.colorCalibrationSupported = Raw32(features.colorCalibrationSupported);
        record.jobManagementState = Raw32(features.jobManagementState);
        record.jobModes.promote = Raw32(features.jobModes.promote);
        record.jobModes.interrupt = Raw32(features.jobModes.interrupt);
        record.jobModes.store = Raw32(features.jobModes.store);
        record.jobModes.secure = Raw32(features.jobModes.secure);
        record.jobModes.hold = Raw32(features.jobModes.hold);

        const OptionSets& options = features.options;
        stored::OptionSets& sets = record.optionSets;
        // The sets are named after the shape of their rows, not after the accessory, so the
        // pairing has to be read here: memory modules are value sets, duplex units are paper sets.
        // Inserters, storage and faxes reuse the row types of the built-in lists.
        Flagged(sets.valueSets, options.memory);
        Flagged(sets.fontSets, options.fontCards);
        Flagged(sets.paperSets, options.duplexUnits);
        Flagged(sets.binSets, options.sourceUnits);
        Flagged(sets.destinationSets, options.outputUnits);
        Flagged(sets.nameSets, options.inserters);
        Flagged(sets.storageSets, options.storage);
        Flagged(sets.rangeSets, options.faxes);
    }

    void BuildProduct(stored::ProductInfo& record, const ProductInfo& product) {
        // Taken from product.names, separately from the productNames of the identity section, so a
        // change to one doesn't reach the other.
        for (std::size_t i = 0; i < product.names.size(); ++i) CopyText(record.productTexts[i], product.names[i]);
        record.productFlag1 = Raw32(product.flags[0]);
        // The personality is 8-bit text, for which there is no string overload of CopyText, so the
        // view is made here. It is cut to the field like the wide texts.
        CopyText(record.personality, std::string_view(product.personality));
        record.productFlag2 = Raw32(product.flags[1]);
        record.productFlag3 = Raw32(product.flags[2]);
        // The codes keep their byte order, with the first character in the low byte: ABCD is
        // 0x44434241.
        record.productCode1 = product.codes[0];
        record.productCode2 = product.codes[1];
        // 0 is passed on as it is and not replaced by the driver's default, so readers must handle
        // it.
        record.trueTypeFlags = product.trueTypeFlags;
    }

    // Holds the record and all memory behind its pointers; the builder itself owns nothing.
    StoredDescription& owner_;
};

// The record is complete when the constructor returns. All texts and rows are copied, so the
// description is needed only during the call.
StoredDescription::StoredDescription(Key, const DeviceDescription& description) {
    RecordBuilder(*this).Build(description);
}

// Call this after the last change to the description, and again after later changes, because the
// record is a snapshot. The new record is built before the pointer is replaced, so an exception
// leaves the former one in place. Copies of a description share the record through the shared
// pointer.
void StoredDescription::Attach(DeviceDescription& description) {
    description.stored = std::make_shared<const StoredDescription>(Key(), description);
}

// Null until Attach has run. The pointer doesn't keep the record alive: it is good only while some
// description or other holder still shares the StoredDescription, so don't keep it across another
// Attach.
const stored::DeviceDescription* StoredRecordOf(const DeviceDescription& description) {
    return description.stored ? &description.stored->Record() : nullptr;
}

}  // namespace vms
