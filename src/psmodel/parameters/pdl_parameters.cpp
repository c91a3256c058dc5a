/*
 * Builds the block of constants that says which papers, bins, media and free-size sources a model
 * has. LoadPdlParameters looks the model up in two tables: a desktop row carries its values
 * itself, while a finishing row names a function that assembles the block, and a model in neither
 * gets the colour production values. Before that, the row's Needs are checked against the pointers
 * given, so the filling functions dereference them unchecked. The production groups start from one
 * shared block and override parts of it.
 */
#include "psmodel/parameters/pdl_parameters.h"

#include <initializer_list>

#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/media_table.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

using enum PaperId;

// A block holds spans, not copies, so these arrays and the tray tables that refer to them must
// keep static storage; a list built inside a function would dangle once the block is returned.
constexpr PaperId kA4AndLetter[] = {A4, Letter};
constexpr PaperId kA4AndA3[] = {A4, A3};
constexpr PaperId kUpToLegal[] = {A4, Letter, Legal};
constexpr PaperId kCommonPapers[] = {A4, A3, Legal, Letter};
constexpr PaperId kCommonAndJisPapers[] = {A4, A3, JisB4, JisB5, Size11x17, Legal, Letter, Executive};
constexpr PaperId kLargePapers[] = {A3, JisB4, Size11x17, Tabloid};
constexpr PaperId kProductionSaddlePapers[] = {A3,    JisB4,  A4,   Size11x17, Tabloid,
                                               Legal, Letter, Sra3, ArchB,     ArchBExtra};
constexpr PaperId kBindingCovers[] = {A3, JisB4, Size11x17, Tabloid, Sra3, ArchB, ArchBExtra, Custom};
constexpr PaperId kBindingBodies[] = {A4, JisB5, Executive, Letter, Custom};
constexpr PaperId kMonoFinishedPapers[] = {A4, JisB5, Letter, Custom};
constexpr PaperId kColorFinishedPapers[] = {A4, JisB5, A5, Letter, Statement, Custom};
constexpr PaperId kOfficeSaddlePapers[] = {A3, JisB4, A4, Size11x17, Tabloid, Legal, Letter, ArchB};
constexpr PaperId kNarrowSaddlePapers[] = {A3, JisB4, A4, Size11x17, Tabloid, Legal, Letter};
constexpr PaperId kWideInserterPapers[] = {A3,    JisB4,  A4,   JisB5, Size11x17, Tabloid,
                                           Legal, Letter, Sra3, ArchB, Executive, ArchBExtra};
constexpr PaperId kNarrowInserterPapers[] = {A3, JisB4, A4, JisB5, Size11x17, Tabloid, Legal, Letter, Executive};
constexpr PaperId kStandardBindingCovers[] = {A3, JisB4, Size11x17, Tabloid, Sra3, ArchB, ArchBExtra};
constexpr PaperId kStandardBindingBodies[] = {A4, JisB5, Executive, Letter};
constexpr PaperId kStandardFinishedPapers[] = {A4, JisB5, A5, Letter};
constexpr PaperId kMultiInserterPapers[] = {Letter, Size11x17, Ledger, Tabloid, Legal, Executive, JisB5,
                                            A4,     JisB4,     A3,     Sra3,    ArchB, ArchBExtra};
constexpr PaperId kBinderLowerTrayPapers[] = {A3, JisB4, A4, JisB5, Size11x17, Tabloid, Letter, Sra3, ArchB, Executive};
constexpr PaperId kUpperTrayPapers[] = {A4, JisB5, Letter, Executive};

constexpr PaperIds kThreeInserterTrays[] = {kMultiInserterPapers, kMultiInserterPapers, kMultiInserterPapers};
constexpr PaperIds kTwoInserterTrays[] = {kMultiInserterPapers, kMultiInserterPapers};
constexpr PaperIds kUnequalInserterTrays[] = {kUpperTrayPapers, kWideInserterPapers};
constexpr PaperIds kBinderInserterTrays[] = {kUpperTrayPapers, kBinderLowerTrayPapers};

constexpr std::uint32_t kStackerOrder[] = {ToRaw(Finisher::Stacker), ToRaw(Finisher::TwoStackers)};

// Cassettes 1, 2 and 5 are the ones closed to large paper, here and in the longer table.
constexpr PdlBin kSixCassettes[] = {
    {false, BinId::Cassette1}, {false, BinId::Cassette2}, {true, BinId::Cassette3}, {true, BinId::Cassette4},
    {false, BinId::Cassette5}, {true, BinId::Cassette6},  {true, BinId::Manual},
};
constexpr PdlBin kNineCassettes[] = {
    {false, BinId::Cassette1}, {false, BinId::Cassette2}, {true, BinId::Cassette3}, {true, BinId::Cassette4},
    {false, BinId::Cassette5}, {true, BinId::Cassette6},  {true, BinId::Cassette7}, {true, BinId::Cassette8},
    {true, BinId::Cassette9},  {true, BinId::Manual},
};

constexpr std::uint32_t MaskOf(std::initializer_list<MediaType> media) {
    std::uint32_t mask = 0;
    for (const MediaType member : media) mask |= MediaToMask(member);
    return mask;
}

constexpr std::uint32_t kPrepunched = MediaToMask(MediaType::Prepunched);
constexpr std::uint32_t kTab = MediaToMask(MediaType::Tab1);
constexpr std::uint32_t kLetterhead = MediaToMask(MediaType::Letterhead);
constexpr std::uint32_t kOfficeMedia = MaskOf({MediaType::Plain, MediaType::Heavy1, MediaType::Color, MediaType::Bond,
                                               MediaType::Prepunched, MediaType::Recycled});
constexpr std::uint32_t kProductionMedia = kOfficeMedia | kLetterhead;
constexpr std::uint32_t kDesktopMedia = MaskOf({MediaType::Plain, MediaType::Heavy1, MediaType::Heavy2,
                                                MediaType::Heavy3, MediaType::Thin, MediaType::GlossyPaper});
constexpr std::uint32_t kColorDesktopMedia =
    MaskOf({MediaType::Plain, MediaType::Heavy1, MediaType::Color, MediaType::Bond, MediaType::Recycled,
            MediaType::Plain2, MediaType::Rough});

/// The source's bit in PdlParameterBlock::freeSizeSources, or 0.
constexpr std::uint32_t SourceBit(BinId source) {
    // Cassettes 1 to 10 take bits 0 to 9 and the manual tray bit 11; 0x400 is not assigned. A
    // source without a bit yields 0, which TakesFreeSize turns into false.
    switch (source) {
        case BinId::Cassette1: return 0x1;
        case BinId::Cassette2: return 0x2;
        case BinId::Cassette3: return 0x4;
        case BinId::Cassette4: return 0x8;
        case BinId::Cassette5: return 0x10;
        case BinId::Cassette6: return 0x20;
        case BinId::Cassette7: return 0x40;
        case BinId::Cassette8: return 0x80;
        case BinId::Cassette9: return 0x100;
        case BinId::Cassette10: return 0x200;
        case BinId::Manual: return 0x800;
        default: return 0;
    }
}

// Sets the lowest bits, one a cassette: a count of 4 gives (1 << 4) - 1 = 0xF, which is Cassette1
// to Cassette4 in SourceBit. This works only because those bits are consecutive, and the count
// must stay below 32. The manual tray is not included.
constexpr std::uint32_t FirstCassettes(int count) {
    return (1U << count) - 1;
}

constexpr std::uint32_t kManualTray = SourceBit(BinId::Manual);

// The bits of the second engine value are the renderer's; two of them depend on the device.
constexpr std::uint32_t kEngineDuplexOptional = 0x1;
constexpr std::uint32_t kEngineLaterGeneration = 0x20;
constexpr std::uint32_t kCompactEngine = 0x6;
constexpr std::uint32_t kOfficeEngine = 0x44;
constexpr std::uint32_t kProductionEngine = 0xE4;
constexpr std::uint32_t kMonoProductionEngine = 0xF0;

constexpr std::array<std::uint32_t, 3> EngineValues(std::uint32_t engine) {
    return {0, engine, 1};
}

/// The description and the options are there when the group needs them.
struct Device {
    ModelNumber model;
    const DeviceDescription* description;
    const PsOptionBlock* options;
    bool internationalVariant;

    // Reads the options without a null check, and only in the international variant, so a group
    // that calls this must be listed with Needs::DescriptionAndOptions.
    bool HasRegionalPapers() const { return internationalVariant && options->finishers.Has(Finisher::PerfectBinder); }
};

// Starts from the compact value and adds the bits that depend on the device. Model 1048 gets 0x6 |
// 0x1 | 0x20 = 0x27 whatever its duplex switch says, while model 20 with a duplex switch other
// than Off keeps 0x6. The description is dereferenced even for 1048, because the switch is tested
// first.
PdlParameterBlock MonoCompact(const Device& device) {
    std::uint32_t engine = kCompactEngine;
    if (device.description->features.finishing.duplex == FeatureSwitch::Off || device.model == 1048) {
        engine |= kEngineDuplexOptional;
    }
    if (!IsModel(device.model, "20, 23, 56, 58")) engine |= kEngineLaterGeneration;
    // Models 20 to 24 and 1048 have no media in the fourth mask; the others of this group repeat
    // the office media there.
    const std::uint32_t fourth = IsModel(device.model, "20-24, 1048") ? 0 : kOfficeMedia;
    constexpr std::uint32_t kWithHeavy2 = kOfficeMedia | MediaToMask(MediaType::Heavy2);
    constexpr std::uint32_t kEvery = kWithHeavy2 | MaskOf({MediaType::Heavy3, MediaType::Transparency});
    return {
        .mediaMasks = {kOfficeMedia, kOfficeMedia, 0, fourth, kWithHeavy2, 0, 0, kOfficeMedia, kEvery},
        .freeSizeSources = FirstCassettes(4),
        .engineValues = EngineValues(engine),
    };
}

// Its row needs neither description nor options, so it must read only the model from the device.
// The masks build on each other: common media, then both letterheads added, then prepunched.
// Models 1042 and 1043 have no ArchB in the saddle list but keep it in the saddle fold list.
PdlParameterBlock Office(const Device& device) {
    constexpr std::uint32_t kLight =
        MaskOf({MediaType::Plain, MediaType::Color, MediaType::Prepunched, MediaType::Recycled, MediaType::Letterhead});
    constexpr std::uint32_t kCommon =
        MaskOf({MediaType::Plain, MediaType::Heavy1, MediaType::Color, MediaType::Recycled});
    constexpr std::uint32_t kUnpunched = kCommon | kLetterhead | MediaToMask(MediaType::Letterhead2);
    constexpr std::uint32_t kEvery = kUnpunched | kPrepunched;
    return {
        .mediaMasks = {kLight, kLight, 0, kCommon, kEvery, kEvery, kUnpunched, kCommon | kPrepunched, kEvery},
        .freeSizeSources = FirstCassettes(4),
        .engineValues = EngineValues(kOfficeEngine),
        .saddlePapers = IsModel(device.model, "1042-1043") ? PaperIds(kNarrowSaddlePapers) : kOfficeSaddlePapers,
        .saddleFoldPapers = kOfficeSaddlePapers,
    };
}

/// What the three production groups have in common.
PdlParameterBlock Production(bool tabsInSeventhMask) {
    constexpr std::uint32_t kUnpunched = kProductionMedia & ~kPrepunched;
    // What stays unset here, such as freeSizeSources and the inserter trays, is left to the
    // calling group; without its own assignment the source mask stays 0.
    return {
        .bins = kNineCassettes,
        .mediaMasks = {kProductionMedia, kProductionMedia, kUnpunched, kProductionMedia, kProductionMedia | kTab,
                       kUnpunched, kUnpunched | (tabsInSeventhMask ? kTab : 0), kProductionMedia, kProductionMedia},
        .engineValues = EngineValues(kProductionEngine),
        .saddlePapers = kProductionSaddlePapers,
        .trimmerPapers = kLargePapers,
        .bindingCoverPapers = kBindingCovers,
        .bindingBodyPapers = kBindingBodies,
        .stackerOrder = kStackerOrder,
        .saddleFoldPapers = kProductionSaddlePapers,
    };
}

PdlParameterBlock MonoProduction(const Device& device) {
    // A professional puncher takes tab sheets out of the seventh mask; the other masks do not
    // change with it.
    PdlParameterBlock block = Production(!device.options->punchers.Has(Puncher::Professional));
    block.bins = kSixCassettes;
    block.freeSizeSources = FirstCassettes(10);
    block.engineValues = EngineValues(kMonoProductionEngine);
    block.inserterTrayPapers = kThreeInserterTrays;
    block.bindingFinishedPapers = kMonoFinishedPapers;
    block.professionalPunchPapers = kA4AndLetter;
    block.foldPatternPapers = {kA4AndLetter, kA4AndLetter, kUpToLegal};
    if (device.HasRegionalPapers()) {
        const bool firstFamily = device.options->finishers.HasAny(Finisher::AnyFirstFamily);
        // The two lists differ in length and so in array type; the cast to PaperIds gives both
        // branches one type. Only the first of the three regional lists depends on the finisher
        // family.
        block.regionalPapers = {firstFamily ? PaperIds(kCommonAndJisPapers) : kCommonPapers, kA4AndA3, kA4AndLetter};
    }
    return block;
}

PdlParameterBlock ColorProduction(const Device& device) {
    PdlParameterBlock block = Production(true);
    block.freeSizeSources = FirstCassettes(8);
    block.inserterTrayPapers = kUnequalInserterTrays;
    block.binderInserterTrayPapers = kBinderInserterTrays;
    block.bindingFinishedPapers = kColorFinishedPapers;
    if (device.HasRegionalPapers()) block.regionalPapers = {kA4AndA3, kA4AndA3, kA4AndLetter};
    return block;
}

// Takes the colour production block and empties the lists for trimming, saddle folding, binding
// and regions; the saddle, inserter and stacker lists stay. The options must be present although
// the regional lists are dropped, since ColorProduction may read them first.
PdlParameterBlock Universal(const Device& device) {
    PdlParameterBlock block = ColorProduction(device);
    block.trimmerPapers = block.saddleFoldPapers = {};
    block.bindingCoverPapers = block.bindingBodyPapers = block.bindingFinishedPapers = {};
    block.regionalPapers = {};
    return block;
}

PdlParameterBlock LightProduction(const Device& device) {
    PdlParameterBlock block = Production(true);
    // The sources are not consecutive, so they are joined singly: 0x4 | 0x8 | 0x40 | 0x80 | 0x100
    // | 0x800 = 0x9CC.
    block.freeSizeSources = SourceBit(BinId::Cassette3) | SourceBit(BinId::Cassette4) | SourceBit(BinId::Cassette7) |
                            SourceBit(BinId::Cassette8) | SourceBit(BinId::Cassette9) | kManualTray;
    block.inserterTrayPapers = kTwoInserterTrays;
    block.binderInserterTrayPapers = kBinderInserterTrays;
    block.bindingCoverPapers = kStandardBindingCovers;
    block.bindingBodyPapers = kStandardBindingBodies;
    block.bindingFinishedPapers = kStandardFinishedPapers;
    block.professionalPunchPapers = kA4AndLetter;
    if (device.HasRegionalPapers()) block.regionalPapers = {kCommonPapers, kA4AndA3, kA4AndLetter};

    // These models return early and so keep the longer saddle lists from Production; the rest of
    // the group gets shorter ones below. Fold pattern papers are set only on this branch.
    if (IsModel(device.model, "1006-1007, 1009, 1021-1023")) {
        block.foldPatternPapers = {kA4AndLetter, kA4AndLetter, kUpToLegal};
        return block;
    }
    const bool wide = IsModel(device.model, "1008, 1010");
    block.saddlePapers = block.saddleFoldPapers = wide ? PaperIds(kOfficeSaddlePapers) : kNarrowSaddlePapers;
    if (TestModelFeature(device.model, Feature::SdkInsertionUnit)) {
        block.inserterPapers = wide ? PaperIds(kWideInserterPapers) : kNarrowInserterPapers;
    }
    return block;
}

enum class Needs { Nothing, Description, DescriptionAndOptions };

struct FinishingModels {
    ModelSet models;
    Needs needs;
    // Called only after IsMet has accepted the row's needs, so a new function that reads the
    // description or the options must be matched by the right needs in its row.
    PdlParameterBlock (*fill)(const Device&);
};

// No model stands in two rows, here or in kDesktopModels. A model missing from both tables is not
// rejected: it falls to kOtherModels, so a new model needs a row unless the colour production
// values suit it.
constexpr FinishingModels kFinishingModels[] = {
    {"20-24, 56-59, 96-97, 1011-1013, 1029, 1041, 1048", Needs::Description, MonoCompact},
    {"30-31, 95, 1001-1002", Needs::DescriptionAndOptions, MonoProduction},
    {"1003-1005, 1017-1020, 1042-1043, 1061-1063", Needs::Nothing, Office},
    {"1006-1010, 1021-1026, 1030", Needs::DescriptionAndOptions, LightProduction},
    {"5001-5002", Needs::DescriptionAndOptions, Universal},
};

// The set is empty because this row is not searched; it is the fallback when the lookup finds
// nothing.
constexpr FinishingModels kOtherModels{{}, Needs::DescriptionAndOptions, ColorProduction};

/// Models without paper lists, which use only the first two media masks and the eighth.
struct DesktopModels {
    ModelSet models;
    Needs needs;
    std::uint32_t firstMasks;
    std::uint32_t eighthMask;
    std::uint32_t freeSizeSources;
};

// For example, 1015 gets 0x800 | 0x3 = 0x803: the manual tray and the first two cassettes.
constexpr DesktopModels kDesktopModels[] = {
    {"1014, 1054", Needs::Nothing, 0, kDesktopMedia, kManualTray | FirstCassettes(1)},
    {"1015, 1027, 1044-1047, 1055", Needs::Nothing, kDesktopMedia, kDesktopMedia, kManualTray | FirstCassettes(2)},
    {"1016, 1028", Needs::DescriptionAndOptions, 0, kOfficeMedia, 0},
    {"1056-1057", Needs::DescriptionAndOptions, 0, kOfficeMedia, kManualTray | FirstCassettes(2)},
    {"1031-1032", Needs::DescriptionAndOptions, 0, kOfficeMedia, kManualTray | FirstCassettes(3)},
    {"1033-1035, 1052-1053", Needs::DescriptionAndOptions, 0, kOfficeMedia, kManualTray | FirstCassettes(1)},
    {"1051, 1060", Needs::DescriptionAndOptions, 0, kOfficeMedia, kManualTray},
    {"1039-1040", Needs::DescriptionAndOptions, kColorDesktopMedia, kColorDesktopMedia,
     kManualTray | FirstCassettes(2)},
    {"1049-1050", Needs::Nothing, 0, 0, kManualTray | FirstCassettes(2)},
    {"1058-1059", Needs::Nothing, 0, 0, 0},
};

PdlParameterBlock Desktop(const DesktopModels& row) {
    return {
        .mediaMasks = {row.firstMasks, row.firstMasks, 0, 0, 0, 0, 0, row.eighthMask, 0},
        .freeSizeSources = row.freeSizeSources,
        .engineValues = EngineValues(0),
    };
}

// The description is tested first, so options without a description satisfy only Needs::Nothing.
bool IsMet(Needs needs, const Device& device) {
    return needs == Needs::Nothing || (device.description && (needs == Needs::Description || device.options));
}

}  // namespace

bool PdlParameterBlock::TakesFreeSize(BinId source) const {
    return (freeSizeSources & SourceBit(source)) != 0;
}

PdlParameterBlock LoadPdlParameters(ModelNumber model, const DeviceDescription* description,
                                    const PsOptionBlock* options, bool internationalVariant) {
    const Device device{model, description, options, internationalVariant};
    const DesktopModels* desktop = FindModelRow(kDesktopModels, model);
    const FinishingModels* listed = FindModelRow(kFinishingModels, model);
    const FinishingModels& finishing = listed ? *listed : kOtherModels;
    // Must come before the block is filled, since the filling functions dereference the pointers.
    // The empty block returned here has loaded still false.
    if (!IsMet(desktop ? desktop->needs : finishing.needs, device)) return {};

    PdlParameterBlock block = desktop ? Desktop(*desktop) : finishing.fill(device);
    block.loaded = true;
    return block;
}

bool PCPdlData::Load(ModelNumber model, const DeviceDescription* description, const PsOptionBlock* options,
                     bool internationalVariant) {
    *this = {};
    // The reset above also clears the request table, the remembered view and the pop-up flag, so a
    // failed load leaves no state of the previous model.
    parameters = LoadPdlParameters(model, description, options, internationalVariant);
    return parameters.loaded;
}

}  // namespace vms
