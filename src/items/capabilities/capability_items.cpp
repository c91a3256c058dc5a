#include "items/capabilities/capability_items.h"

#include "context/driver_context.h"
#include "core/description/description_keywords.h"
#include "core/description/device_description.h"
#include "core/keywords/rule_keywords.h"
#include "items/capabilities/default_fold.h"
#include "items/capabilities/question.h"

namespace vms {
namespace {

/// `Answer` is a lambda that takes the question and the device's features.
template <class Answer>
constexpr PredicateItem Capability(std::string_view key, ItemId id, Answer) {
    return {.key = key, .id = id, .action = [](CmSvPredicate& item, ActionCall& call) {
                return item.Description() && Answer()(Question(item, call), item.Description()->features);
            }};
}

bool AskVersion(const Question& ask, std::string_view language, const PdlRecord& version) {
    return ask.Number({language, "MAJOR"}, ToRaw(version.family)) || ask.Number({language, "MINOR"}, version.number);
}

template <typename Code, typename Entry>
bool AskChoices(const Question& ask, DeviceFlag supported, KeywordTable<Code> names, const std::vector<Entry>& list) {
    return ask.Support(supported) || ask.Exists(names, list) || ask.Count(list);
}

template <typename Unit>
bool AskOptions(const Question& ask, const OptionSet<Unit>& options) {
    return ask.Support(options.supported) || ask.Count(options.units);
}

/// Sources and output trays. "CHK_PAPERSIZE", a tray and a paper, searches every tray of that id.
template <typename Tray, typename PaperIdOf>
bool AskTrays(const Question& ask, const std::vector<Tray>& trays, PaperIdOf paperIdOf) {
    if (!ask.Is({"CHK_PAPERSIZE"}, 2)) return ask.Exists(PaperSourceKeywordTable(), trays) || ask.Count(trays);
    const std::optional<BinId> id = FindCode(PaperSourceKeywordTable(), ask.Word(1));
    const std::optional<PaperId> paper = FindPaperByKeyword(ask.Word(2));
    return paper && std::ranges::any_of(trays, [&](const Tray& tray) {
               return static_cast<BinId>(tray.id) == id &&
                      std::ranges::find(tray.papers, *paper, paperIdOf) != tray.papers.end();
           });
}

constexpr KeywordRow<FeatureSwitch FinishingSwitches::*> kFinishingFunctions[] = {
    {"DUPLEX", &FinishingSwitches::duplex},        {"BOOKLET", &FinishingSwitches::booklet},
    {"REVERSE", &FinishingSwitches::reverseOrder}, {"OFFSET", &FinishingSwitches::offset},
    {"ROTATION", &FinishingSwitches::rotate},      {"COLLATE", &FinishingSwitches::collate},
    {"GROUP", &FinishingSwitches::group},          {"MBOX", &FinishingSwitches::mailbox},
    {"STAPLE", &FinishingSwitches::staple},        {"FOLD", &FinishingSwitches::fold},
    {"PUNCH", &FinishingSwitches::punch},
};

constexpr KeywordRow<DeviceFlag PaperLayoutFlags::*> kPaperLayouts[] = {
    {"ASM", &PaperLayoutFlags::pageSizeOnly}, {"NOPAIR", &PaperLayoutFlags::noPair},
    {"STRETCH", &PaperLayoutFlags::stretch},  {"2UP", &PaperLayoutFlags::twoUp},
    {"4UP", &PaperLayoutFlags::fourUp},       {"TWICE", &PaperLayoutFlags::twice},
};

const PaperEntry* FindNamedPaper(const DeviceFeatures& device, std::string_view keyword) {
    const std::optional<PaperId> id = FindPaperByKeyword(keyword);
    return id ? FindById(device.papers, *id) : nullptr;
}

/// "CHK_PAPERTYPE", a paper and a medium.
bool AskPaperMedia(const Question& ask, const DeviceFeatures& device) {
    if (!ask.Is({"CHK_PAPERTYPE"}, 2)) return false;
    const std::optional<PaperId> id = FindPaperByKeyword(ask.Word(1));
    const std::optional<MediaType> media = FindCode(MediaKeywordTable(), ask.Word(2));
    const PaperListRow* listed = id ? FindPaper(ask.Item().Context().Core().GetPaperList(), *id) : nullptr;
    const PaperEntry* paper = listed ? FindById(device.papers, listed->kind) : nullptr;
    return paper && media && FindById(paper->mediaTypes, *media);
}

/// "CHK", a layout and a paper.
bool AskPaperLayout(const Question& ask, const DeviceFeatures& device) {
    const PaperEntry* paper = ask.Is({"CHK"}, 2) ? FindNamedPaper(device, ask.Word(2)) : nullptr;
    return paper && std::ranges::any_of(kPaperLayouts, [&](const auto& layout) {
               return layout.keyword == ask.Word(1) && IsSet(paper->layout.*layout.code);
           });
}

/// "STATE", a function, a paper and a state.
bool AskPaperFinishing(const Question& ask, const DeviceFeatures& device) {
    const PaperEntry* paper = ask.Is({"STATE"}, 3) ? FindNamedPaper(device, ask.Word(2)) : nullptr;
    return paper && std::ranges::any_of(kFinishingFunctions, [&](const auto& function) {
               return ask.State({"STATE", function.keyword, ask.Word(2)}, paper->finishing.*function.code);
           });
}

bool AskSupportedFunction(const Question& ask, const DeviceFeatures& device) {
    return ask.Flag({"SUPPORT", "NAME"}, device.paperNamesSupported) ||
           ask.Flag({"SUPPORT", "FIX"}, device.fixingModeSupported) ||
           ask.Flag({"SUPPORT", "HIGHREGIST"}, device.highRegistrationSupported) ||
           ask.Flag({"SUPPORT", "COLOR"}, device.colorCalibrationSupported);
}

bool AskLimit(const Question& ask, const DeviceFeatures& device) {
    return ask.Number({"MEMMAN_ID"}, ToRaw(device.memoryOption)) ||
           ask.Number({"PUNCH_MAXNUM"}, device.finishing.maxPunchSheets) ||
           ask.Number({"COPY_MAXNUM"}, device.maxCopies) || ask.Number({"MARGIN_MAXNUM"}, device.maxBindMarginMm);
}

bool AskDefaultFace(const Question& ask, const DeviceFeatures& device) {
    return ask.FetchName({"DEFAULT_FACE", "GET_ID"}, CapValueFace, device.defaultFace) ||
           ask.Named({"DEFAULT_FACE", "CMPID"}, CapValueFace, device.defaultFace);
}

bool AskFunctionState(const Question& ask, const DeviceFeatures& device) {
    return ask.State({"STATE", "MANAGE"}, device.jobManagementState) ||
           ask.State({"STATE", "PROMOTE"}, device.jobModes.promote) ||
           ask.State({"STATE", "INTERRUPT"}, device.jobModes.interrupt) ||
           ask.State({"STATE", "STORE"}, device.jobModes.store) ||
           ask.State({"STATE", "SECURE"}, device.jobModes.secure) ||
           ask.State({"STATE", "FSH"}, device.finishingState) ||
           std::ranges::any_of(kFinishingFunctions, [&](const auto& function) {
               return ask.State({"STATE", "FSH", function.keyword}, device.finishing.*function.code);
           });
}

bool AskResolution(const Question& ask, const DeviceFeatures& device) {
    const DefaultResolution& resolution = device.defaultResolution;
    return ask.Number({"RESOL", "DPI"}, resolution.dpi) || ask.Number({"RESOL", "SHIFT"}, resolution.verticalShift) ||
           ask.Number({"RESOL", "UNIT"}, ToRaw(resolution.unit)) ||
           ask.Number({"RESOL", "NUM"}, device.resolutions.size());
}

}  // namespace

constexpr PredicateItem CmSvCap_Header =
    Capability("Cap$Header", ItemId::CapHeader, [](const Question& ask, const DeviceFeatures&) {
        const DeviceIdentity& identity = ask.Item().Description()->identity;
        return ask.Named({"LOCALE"}, CapValueLocale, identity.language) ||
               AskVersion(ask, "PDL", identity.pageLanguage) || AskVersion(ask, "IPL", identity.imageLanguage) ||
               AskVersion(ask, "JCL", identity.jobLanguage);
    });

constexpr PredicateItem CmSvCap_Engine =
    Capability("Cap$Engine", ItemId::CapEngine, [](const Question& ask, const DeviceFeatures& device) {
        return ask.Named({"TYPE"}, CapValueEngineType, device.engineType) ||
               ask.Number({"SPEED"}, device.pagesPerMinute);
    });

constexpr PredicateItem CmSvCap_RAM =
    Capability("Cap$RAM", ItemId::CapRam, [](const Question& ask, const DeviceFeatures& device) {
        return ask.Support(device.memorySupported) || ask.Number({"MEMSIZE"}, device.memory.size) ||
               ask.Number({"WORKSIZE"}, device.memory.workSize) || ask.Number({"SLOTNUM"}, device.memory.slotCount);
    });

constexpr PredicateItem CmSvCap_ROM =
    Capability("Cap$ROM", ItemId::CapRom, [](const Question& ask, const DeviceFeatures& device) {
        return ask.Support(device.romSupported) || ask.Number({"SLOTNUM"}, device.romSlots.count) ||
               ask.Number({"FONTSLOTNUM"}, device.romSlots.fontCount) ||
               ask.Number({"FLASHSLOTNUM"}, device.romSlots.flashCount);
    });

constexpr PredicateItem CmSvCap_Inserter =
    Capability("Cap$Inserter", ItemId::CapInserter, [](const Question& ask, const DeviceFeatures& device) {
        return ask.State({"STATE"}, device.inserterState) || ask.Count(device.inserters);
    });

constexpr PredicateItem CmSvCap_Storage =
    Capability("Cap$Storage", ItemId::CapStorage, [](const Question& ask, const DeviceFeatures& device) {
        return ask.State({"STATE"}, device.storageState) || ask.Count(device.storages);
    });

constexpr PredicateItem CmSvCap_Fax =
    Capability("Cap$Fax", ItemId::CapFax, [](const Question& ask, const DeviceFeatures& device) {
        return ask.State({"STATE"}, device.faxState) || ask.Count(device.faxes);
    });

constexpr PredicateItem CmSvCap_PageProtect =
    Capability("Cap$PageProtect", ItemId::CapPageProtect, [](const Question& ask, const DeviceFeatures& device) {
        return ask.Support(device.pageProtectionSupported) || ask.Count(device.pageProtections);
    });

constexpr PredicateItem CmSvCap_Font =
    Capability("Cap$Font", ItemId::CapFont, [](const Question& ask, const DeviceFeatures& device) {
        return ask.Support(device.fontsSupported) || ask.FetchNumber({"GET_DEFAULT"}, device.defaultFont.id) ||
               ask.Number({"SIZE"}, device.defaultFont.sizePoints) || ask.Number({"ID"}, device.defaultFont.id) ||
               ask.Count(device.fonts);
    });

constexpr PredicateItem CmSvCap_ColorSpace =
    Capability("Cap$ColorSpace", ItemId::CapColorSpace, [](const Question& ask, const DeviceFeatures& device) {
        return ask.Support(device.colorSpacesSupported) ||
               std::ranges::any_of(device.colorSpaces,
                                   [&](ColorSpace space) { return ask.Named({"EXIST"}, CapValueColorSpace, space); }) ||
               ask.State({"STATE"}, device.color) || ask.Count(device.colorSpaces) ||
               ask.Named({"CMPID", "BASE"}, CapValueBaseColorSpace, device.colorStandard) ||
               ask.Named({"CMPID", "SWITCH"}, CapValueColorSwitch, device.colorSwitching);
    });

constexpr PredicateItem CmSvCap_PixelDepth =
    Capability("Cap$PixelDepth", ItemId::CapPixelDepth, [](const Question& ask, const DeviceFeatures& device) {
        return AskChoices(ask, device.pixelDepthsSupported, CapValuePixelDepth, device.pixelDepths);
    });

constexpr PredicateItem CmSvCap_Layout =
    Capability("Cap$Layout", ItemId::CapLayout, [](const Question& ask, const DeviceFeatures& device) {
        return ask.State({"STATE"}, device.layoutState) || ask.Exists(CapValueLayout, device.layouts) ||
               ask.Count(device.layouts);
    });

constexpr PredicateItem CmSvCap_MailBox =
    Capability("Cap$MailBox", ItemId::CapMailBox, [](const Question& ask, const DeviceFeatures& device) {
        return ask.Support(device.finishing.proofSupported) || ask.Number({"MAXNUM"}, device.finishing.lastMailbox) ||
               ask.Number({"MINNUM"}, device.finishing.firstMailbox);
    });

constexpr PredicateItem CmSvCap_Staple =
    Capability("Cap$Staple", ItemId::CapStaple, [](const Question& ask, const DeviceFeatures& device) {
        return ask.Exists(DescriptionKeywords(StapleLocation{}), device.finishing.stapleLocations) ||
               ask.Number({"BINDNUMMAX"}, device.finishing.maxStapleSheets) ||
               ask.Count(device.finishing.stapleLocations);
    });

constexpr PredicateItem CmSvCap_Fold =
    Capability("Cap$Fold", ItemId::CapFold, [](const Question& ask, const DeviceFeatures& device) {
        const FoldEntry fold = DefaultFold(device.finishing);
        return ask.FetchName({"GET_ID"}, CapValueFold, fold.id) || ask.Exists(CapValueFold, device.finishing.folds) ||
               ask.Number({"MAXNUM"}, fold.maxSheets) || ask.Named({"CMPID"}, CapValueFold, fold.id) ||
               ask.Count(device.finishing.folds);
    });

constexpr PredicateItem CmSvCap_Form =
    Capability("Cap$Form", ItemId::CapForm, [](const Question& ask, const DeviceFeatures& device) {
        return ask.State({"STATE"}, device.formState) || ask.Flag({"SUPPORT", "PDL"}, device.pdlFormSupported) ||
               ask.Flag({"SUPPORT", "COPY"}, device.copyFormSupported);
    });

constexpr PredicateItem CmSvCap_Paper =
    Capability("Cap$Paper", ItemId::CapPaper, [](const Question& ask, const DeviceFeatures& device) {
        return ask.FetchName({"GET_DEFAULT"}, PaperKeywordTable(), device.defaultPaper) ||
               (ask.Is({"EXIST"}, 1) && FindNamedPaper(device, ask.Word(1))) || ask.Count(device.papers) ||
               AskPaperMedia(ask, device) || AskPaperLayout(ask, device) || AskPaperFinishing(ask, device);
    });

constexpr PredicateItem CmSvCap_UDP =
    Capability("Cap$UDP", ItemId::CapUdp, [](const Question& ask, const DeviceFeatures& device) {
        return ask.Support(device.customSizesSupported) || ask.Count(device.customSizes);
    });

constexpr PredicateItem CmSvCap_Paperource =
    Capability("Cap$PaperSource", ItemId::CapPaperSource, [](const Question& ask, const DeviceFeatures& device) {
        return ask.FetchName({"GET_DEFAULT"}, PaperSourceKeywordTable(), device.defaultBin) ||
               AskTrays(ask, device.bins, std::identity());
    });

constexpr PredicateItem CmSvCap_PaperDestination = Capability(
    "Cap$PaperDestination", ItemId::CapPaperDestination, [](const Question& ask, const DeviceFeatures& device) {
        return AskTrays(ask, device.destinations, &DestinationPaper::id);
    });

constexpr PredicateItem CmSvCap_Media =
    Capability("Cap$Media", ItemId::CapMedia, [](const Question& ask, const DeviceFeatures& device) {
        return AskChoices(ask, device.mediaSupported, MediaKeywordTable(), device.mediaTypes);
    });

constexpr PredicateItem CmSvCap_TonerSave =
    Capability("Cap$TonerSave", ItemId::CapTonerSave, [](const Question& ask, const DeviceFeatures& device) {
        return AskChoices(ask, device.tonerSaveSupported, CapValueTonerSave, device.tonerSaveChoices);
    });

constexpr PredicateItem CmSvCap_SmoothingMode =
    Capability("Cap$SmoothingMode", ItemId::CapSmoothingMode, [](const Question& ask, const DeviceFeatures& device) {
        return AskChoices(ask, device.smoothingSupported, CapValueSmoothingMode, device.smoothingChoices);
    });

constexpr PredicateItem CmSvCap_DitherSmoothing = Capability(
    "Cap$DitherSmoothing", ItemId::CapDitherSmoothing, [](const Question& ask, const DeviceFeatures& device) {
        return AskChoices(ask, device.ditherSmoothingSupported, CapValueDitherSmoothing, device.ditherSmoothingChoices);
    });

constexpr PredicateItem CmSvCap_Halftone =
    Capability("Cap$HalfTone", ItemId::CapHalftone, [](const Question& ask, const DeviceFeatures& device) {
        return AskChoices(ask, device.halftonesSupported, CapValueHalfTone, device.halftones);
    });

constexpr PredicateItem CmSvCap_HalftoneObj =
    Capability("Cap$HalftoneObj", ItemId::CapHalftoneObj, [](const Question& ask, const DeviceFeatures& device) {
        return AskChoices(ask, device.halftoneSetsSupported, CapValueHalfTone, device.halftoneSets);
    });

constexpr PredicateItem CmSvCap_Grayout =
    Capability("Cap$Grayout", ItemId::CapGrayout, [](const Question& ask, const DeviceFeatures& device) {
        return AskChoices(ask, device.grayCompensationSupported, CapValueGrayout, device.grayCompensations);
    });

constexpr PredicateItem CmSvCap_VarFuncFlg =
    Capability("Cap$VarFuncFlg", ItemId::CapVarFuncFlg, [](const Question& ask, const DeviceFeatures& device) {
        return AskSupportedFunction(ask, device) || AskLimit(ask, device) || AskDefaultFace(ask, device) ||
               AskFunctionState(ask, device) || AskResolution(ask, device);
    });

constexpr PredicateItem CmSvCap_ExpRAM = Capability(
    "Cap$ExpRAM", ItemId::CapExpRam,
    [](const Question& ask, const DeviceFeatures& device) { return AskOptions(ask, device.options.memory); });

constexpr PredicateItem CmSvCap_ExpFontCard = Capability(
    "Cap$ExpFontCard", ItemId::CapExpFontCard,
    [](const Question& ask, const DeviceFeatures& device) { return AskOptions(ask, device.options.fontCards); });

constexpr PredicateItem CmSvCap_ExpDuplex = Capability(
    "Cap$ExpDuplex", ItemId::CapExpDuplex,
    [](const Question& ask, const DeviceFeatures& device) { return AskOptions(ask, device.options.duplexUnits); });

constexpr PredicateItem CmSvCap_ExpPaperSource = Capability(
    "Cap$ExpPaperSource", ItemId::CapExpPaperSource,
    [](const Question& ask, const DeviceFeatures& device) { return AskOptions(ask, device.options.sourceUnits); });

constexpr PredicateItem CmSvCap_ExpPaperDestination = Capability(
    "Cap$ExpPaperDestination", ItemId::CapExpPaperDestination,
    [](const Question& ask, const DeviceFeatures& device) { return AskOptions(ask, device.options.outputUnits); });

constexpr PredicateItem CmSvCap_ExpInserter = Capability(
    "Cap$ExpInserter", ItemId::CapExpInserter,
    [](const Question& ask, const DeviceFeatures& device) { return AskOptions(ask, device.options.inserters); });

constexpr PredicateItem CmSvCap_ExpStorage =
    Capability("Cap$ExpStorage", ItemId::CapExpStorage, [](const Question& ask, const DeviceFeatures& device) {
        return AskOptions(ask, device.options.storage) || ask.Exists(CapValueExpStorage, device.options.storage.units);
    });

constexpr PredicateItem CmSvCap_ExpFax =
    Capability("Cap$ExpFax", ItemId::CapExpFax,
               [](const Question& ask, const DeviceFeatures& device) { return AskOptions(ask, device.options.faxes); });

}  // namespace vms
