/*
 * Renders a device description as text, one fact per line, for the rules to start from.
 * BuildInitialFacts owns the string and runs the Write functions over the device's features in a
 * fixed order, and they append to it through one shared FactWriter. Many groups are written only
 * when the device lists entries for them, so a missing fact differs from one that says a feature
 * is off.
 */
#include "items/rule_texts/initial_facts.h"

#include "base/flags.h"
#include "core/description/description_keywords.h"
#include "core/description/device_description.h"
#include "core/keywords/rule_keywords.h"
#include "items/capabilities/default_fold.h"
#include "items/capabilities/value_names.h"

namespace vms {
namespace {

/// Writes lines such as `$EngineType(TQX) :- true.` A description has a list when that has an entry.
class FactWriter {
public:
    // Keeps a reference, so the string must outlive the writer.
    explicit FactWriter(std::string& text) : text_(text) {}

    // The number passes through a signed 32-bit value, so a field holding 0xFFFFFFFF is written as
    // -1.
    void Number(std::string_view fact, size_t number) {
        Write(fact, std::to_string(static_cast<std::int32_t>(number)));
    }

    /// A few facts borrow the names of another kind of code.
    template <typename Code, typename Value>
    void Named(std::string_view fact, KeywordTable<Code> names, Value value) {
        // The value is cast to the table's code type and looked up by its number, so a borrowed
        // table fits only where the numbers agree. A code that the table lacks gets the undefined
        // keyword.
        Write(fact, KeywordOrUndefined(names, static_cast<Code>(value)));
    }
    void Flag(std::string_view fact, DeviceFlag flag) { Named(fact, CapValueOnOff, flag); }
    void State(std::string_view fact, FeatureSwitch state) { Named(fact, CapValueState, state); }

    template <typename Code, typename Entry>
    void Each(std::string_view fact, KeywordTable<Code> names, const std::vector<Entry>& list) {
        // Entries keep the list's order and are not checked for duplicates. The entry type needs
        // an `id`; lists of bare values call Named themselves.
        for (const Entry& entry : list) Named(fact, names, entry.id);
    }

    /// `$NameSupported`, `$NumName` and a `$Name` for each entry.
    template <typename Code, typename Entry>
    void Choices(const std::string& name, DeviceFlag supported, KeywordTable<Code> names,
                 const std::vector<Entry>& list) {
        // An empty list writes nothing at all, not even the support flag. With three entries,
        // TonerSave gives one `$TonerSaveSupported`, then `$NumTonerSave(3)`, then three
        // `$TonerSave` lines.
        if (list.empty()) return;
        Flag(name + "Supported", supported);
        Number("Num" + name, list.size());
        Each(name, names, list);
    }

    /// `$DefaultName`, `$NumName` and a `$Name` for each entry.
    template <typename Code, typename Entry>
    void WithDefault(const std::string& name, decltype(Entry::id) first, KeywordTable<Code> names,
                     const std::vector<Entry>& list) {
        if (list.empty()) return;
        Named("Default" + name, names, first);
        Number("Num" + name, list.size());
        Each(name, names, list);
    }

    // Writes support and count but no line per unit. Both fact names are passed in full, since
    // they do not follow one pattern.
    template <typename Unit>
    void Options(std::string_view supportFact, std::string_view countFact, const OptionSet<Unit>& set) {
        if (set.units.empty()) return;
        Flag(supportFact, set.supported);
        Number(countFact, set.units.size());
    }

private:
    void Write(std::string_view fact, std::string_view value) {
        // The value goes in without quoting or escaping, so it must already be a number or keyword
        // that the rules can read. Number 3 under NumLayout gives `$NumLayout(3) :- true.`
        text_.append("$").append(fact).append("(").append(value).append(") :- true.\n");
    }

    std::string& text_;
};

// The plain hardware facts are always written, zero values included; inserters, storages and faxes
// appear only when listed.
void WriteHardware(FactWriter& facts, const DeviceFeatures& device) {
    facts.Named("EngineType", CapValueEngineType, device.engineType);
    facts.Number("EngineSpeedPPM", device.pagesPerMinute);
    facts.Flag("RamSupported", device.memorySupported);
    facts.Number("DefaultMemorySize", device.memory.size);
    facts.Number("RamWorkSize", device.memory.workSize);
    facts.Number("RamSlotNum", device.memory.slotCount);
    facts.Flag("RomSupported", device.romSupported);
    facts.Number("RomSlotNum", device.romSlots.count);
    facts.Number("RomFontSlotNum", device.romSlots.fontCount);
    facts.Number("RomFlashSlotNum", device.romSlots.flashCount);
    facts.State("Color", device.color);
    // Inserters get a state and a count but no line of their own, and so do faxes below; storages
    // are also named one by one.
    if (!device.inserters.empty()) {
        facts.State("InserterState", device.inserterState);
        facts.Number("NumInserter", device.inserters.size());
    }
    if (!device.storages.empty()) {
        facts.State("StorageState", device.storageState);
        facts.Number("NumStorage", device.storages.size());
        facts.Each("Storage", CapValueStorage, device.storages);
    }
    if (!device.faxes.empty()) {
        facts.State("FaxState", device.faxState);
        facts.Number("NumFax", device.faxes.size());
    }
    // Written as the raw number of the option, not as a keyword.
    facts.Number("MemMngID", ToRaw(device.memoryOption));
    facts.Choices("PageProtect", device.pageProtectionSupported, CapValuePageProtect, device.pageProtections);
}

// Fonts, colour spaces, resolutions and layouts each depend on their own list, so the defaults of
// an empty list are left out as well.
void WriteImaging(FactWriter& facts, const DeviceFeatures& device) {
    if (!device.fonts.empty()) {
        facts.Flag("FontSupported", device.fontsSupported);
        facts.Number("DefaultFontSizePt", device.defaultFont.sizePoints);
        facts.Number("DefaultFontID", device.defaultFont.id);
        facts.Number("NumInternalFont", device.fonts.size());
    }
    if (!device.colorSpaces.empty()) {
        facts.Flag("ColorSpaceSupported", device.colorSpacesSupported);
        facts.Number("NumColorSpace", device.colorSpaces.size());
        // These entries are bare enum values without an `id`, so Each cannot take them.
        for (const ColorSpace space : device.colorSpaces) facts.Named("ColorSpace", CapValueColorSpace, space);
        facts.Named("BaceColorSpace", CapValueBaseColorSpace, device.colorStandard);
        facts.Named("ColorSwitch", CapValueColorSwitch, device.colorSwitching);
    }
    if (!device.resolutions.empty()) {
        facts.Number("DefaultResoDPI", device.defaultResolution.dpi);
        facts.Number("DefaultResoShift", device.defaultResolution.verticalShift);
        facts.Named("DefaultResoUnit", CapValueResolutionUnit, device.defaultResolution.unit);
        facts.Number("NumResolution", device.resolutions.size());
    }
    facts.Choices("PixelDepth", device.pixelDepthsSupported, CapValuePixelDepth, device.pixelDepths);
    if (!device.layouts.empty()) {
        facts.State("LayoutState", device.layoutState);
        facts.Number("NumLayout", device.layouts.size());
        facts.Each("Layout", CapValueLayout, device.layouts);
    }
}

/// There is no fact for the state of folding.
void WriteFinishing(FactWriter& facts, const DeviceFeatures& device) {
    const FinishingGroup& finishing = device.finishing;
    facts.State("FinishingState", device.finishingState);
    facts.State("FN_Duplex", finishing.duplex);
    facts.State("FN_Booklet", finishing.booklet);
    facts.State("FN_ReverseOrder", finishing.reverseOrder);
    facts.State("FN_JobOffSet", finishing.offset);
    facts.State("FN_JobRotation", finishing.rotate);
    facts.State("FN_Collate", finishing.collate);
    facts.State("FN_Group", finishing.group);
    facts.State("FN_MailBox", finishing.mailbox);
    facts.State("FN_Staple", finishing.staple);
    facts.State("FN_HolePunch", finishing.punch);
    // Looked up in the on/off state table by number, although the method is a different kind of
    // code.
    facts.Named("FN_CollateType", CapValueState, finishing.collateMethod);
    facts.Number("FN_MailBoxNumMax", finishing.lastMailbox);
    facts.Number("FN_MailBoxNumMin", finishing.firstMailbox);
    facts.Flag("ProofSupported", finishing.proofSupported);
    // The sheet limit for stapling is written only when there is a staple location. The one for
    // punching, at the end, is written in any case.
    if (!finishing.stapleLocations.empty()) {
        facts.Number("FN_StapleBindNumMax", finishing.maxStapleSheets);
        facts.Number("FN_StapleNumLocation", finishing.stapleLocations.size());
        facts.Each("StapleLocation", DescriptionKeywords(StapleLocation{}), finishing.stapleLocations);
    }
    if (!finishing.folds.empty()) {
        // The limit is that of the default fold, not the highest among all folds. DefaultFold is
        // asked only once the list is known to have an entry.
        facts.Number("FN_FoldsMaxNum", DefaultFold(finishing).maxSheets);
        facts.Each("FN_FoldsID", CapValueFold, finishing.folds);
    }
    facts.Number("FN_HolePunchBindNumMax", finishing.maxPunchSheets);
}

void WritePaperHandling(FactWriter& facts, const DeviceFeatures& device) {
    facts.State("FormState", device.formState);
    facts.Flag("PDLFormSupported", device.pdlFormSupported);
    facts.Flag("CopyFormSupported", device.copyFormSupported);
    facts.WithDefault("Paper", device.defaultPaper, PaperKeywordTable(), device.papers);
    // Custom sizes are only counted; their dimensions do not reach the rules from here.
    if (!device.customSizes.empty()) {
        facts.Flag("UDPSupported", device.customSizesSupported);
        facts.Number("NumUDPInfo", device.customSizes.size());
    }
    facts.WithDefault("PaperSource", device.defaultBin, PaperSourceKeywordTable(), device.bins);
    // Destinations take their keywords from the paper source table, so a new destination needs its
    // name there.
    facts.WithDefault("PaperDestination", device.defaultDestination, PaperSourceKeywordTable(), device.destinations);
    facts.Choices("PaperType", device.mediaSupported, MediaKeywordTable(), device.mediaTypes);
}

void WriteQuality(FactWriter& facts, const DeviceFeatures& device) {
    facts.Choices("TonerSave", device.tonerSaveSupported, CapValueTonerSave, device.tonerSaveChoices);
    facts.Choices("SmoothingMode", device.smoothingSupported, CapValueSmoothingMode, device.smoothingChoices);
    // The rules that read these facts know the printer's default as DISABLE here.
    facts.Choices("DitherSmoothingMode", device.ditherSmoothingSupported, CapValueState, device.ditherSmoothingChoices);
    facts.Choices("HalfTone", device.halftonesSupported, CapValueHalfTone, device.halftones);
    // Shares the keyword table of HalfTone; only the fact's name tells the two lists apart.
    facts.Choices("HalfToneObj", device.halftoneSetsSupported, CapValueHalfTone, device.halftoneSets);
    // Only support and count are written here. The `$Grayout` lines for the single entries follow
    // later, from WriteOptions.
    if (!device.grayCompensations.empty()) {
        facts.Flag("GrayoutSupported", device.grayCompensationSupported);
        facts.Number("NumGrayout", device.grayCompensations.size());
    }
}

// Nothing here depends on a list, so these facts are present for every device.
void WriteJobHandling(FactWriter& facts, const DeviceFeatures& device) {
    facts.Number("MaxCopies", device.maxCopies);
    facts.Number("MaxBindMarginMm", device.maxBindMarginMm);
    facts.Named("DefaultFace", CapValueFace, device.defaultFace);
    facts.Flag("PrinterPaperNameSupported", device.paperNamesSupported);
    facts.Flag("FixingModeSupported", device.fixingModeSupported);
    facts.Flag("HiRegistrationModeSupported", device.highRegistrationSupported);
    facts.Flag("ColorCalibrationSupported", device.colorCalibrationSupported);
    facts.State("JobManagementState", device.jobManagementState);
    facts.State("JobMngPromoteState", device.jobModes.promote);
    facts.State("JobMngInterruptState", device.jobModes.interrupt);
    facts.State("JobMngStoreState", device.jobModes.store);
    facts.State("JobMngSecureState", device.jobModes.secure);
}

// A set without units leaves out both of its facts, so the rules then see neither a flag nor a
// count of 0.
void WriteOptions(FactWriter& facts, const DeviceFeatures& device) {
    const OptionSets& options = device.options;
    facts.Options("IsMemoryExpanding", "NumExpRam", options.memory);
    facts.Options("ExpFontCard", "NumExpFontCard", options.fontCards);
    // Stands among the option sets but lists the entries that WriteQuality counted; with none, it
    // adds no line.
    facts.Each("Grayout", CapValueGrayout, device.grayCompensations);
    facts.Options("IsExpDuplex", "NumExpDuplex", options.duplexUnits);
    facts.Options("IsExpPaperSource", "NumExpPaperSource", options.sourceUnits);
    facts.Options("IsExpPaperDestination", "NumExpPaperDestination", options.outputUnits);
    facts.Options("IsExpInserter", "NumExpInserter", options.inserters);
    facts.Options("IsExpStorage", "NumExpStorage", options.storage);
    facts.Options("IsExpFax", "NumExpFax", options.faxes);
}

}  // namespace

std::string BuildInitialFacts(const DeviceDescription& description) {
    std::string text = "# Initial Rule >\n";
    FactWriter facts(text);
    // The order of this list is the order of the text. Each function needs the same signature,
    // because the loop takes them as one type of function pointer.
    for (const auto write : {WriteHardware, WriteImaging, WriteFinishing, WritePaperHandling, WriteQuality,
                             WriteJobHandling, WriteOptions}) {
        write(facts, description.features);
    }
    // The language belongs to the device's identity, not to its features, so the functions above
    // never see it.
    facts.Named("Locale", CapValueLocale, description.identity.language);
    // The writer has appended straight into `text`, so the closing marker must be added after the
    // last fact.
    return text + "# > Initial Rule\n";
}

}  // namespace vms
