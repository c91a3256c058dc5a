/*
 * Builds the DEVMODE that a printer starts with, either from the device description and the
 * model's hooks or from a record of the configuration file. BuildBuiltInDefaults lays out the
 * private blocks and fills the header, then has a hook set the public part, and only after that
 * fills the blocks, since the job block reads public fields. The model and the extension adjust
 * the result last. ReadConfiguredDefaults uses none of these values: it converts the stored
 * DEVMODE and marks it as the configured profile. Both give null instead of a half-filled DEVMODE.
 */
#include "core/devmode/devmode_defaults.h"

#include "base/text.h"
#include "core/description/device_description.h"
#include "core/devmode/block_table.h"
#include "core/devmode/incoming_conversion.h"
#include "core/devmode/paper_records.h"
#include "core/devmode/stored_headers.h"
#include "core/extension/devmode_image.h"
#include "core/extension/extension.h"
#include "core/instance/core_instance.h"

namespace vms {
namespace {

constexpr uint16_t kCoreDriverVersion = 0x100;
constexpr DWORD kDefaultFields =
    DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_TTOPTION | DM_FORMNAME;

FontRecord DefaultFontOfSize(int32_t size) {
    return {.size = size, .weight = FW_NORMAL, .face = L"Arial"};
}

// Only a description that states no mode lets the public part decide: None gives Colour when
// dmColor is DMCOLOR_COLOR and Mono otherwise. Monochrome has no case of its own and ends as Mono
// through the default.
ColourMode DefaultColourMode(DeviceColorMode mode, const DEVMODEW& devmode) {
    switch (mode) {
        case DeviceColorMode::None: return devmode.dmColor == DMCOLOR_COLOR ? ColourMode::Colour : ColourMode::Mono;
        case DeviceColorMode::Color: return ColourMode::Colour;
        case DeviceColorMode::Auto: return ColourMode::Auto;
        case DeviceColorMode::Gray: return ColourMode::Grey;
        default: return ColourMode::Mono;
    }
}

// Needs the public part filled first, because it reads dmFields, dmDuplex and dmColor. Without a
// description or a paper list the block stays as it was, and the caller is not told.
void SetJobDefaults(CoreInstance& core, FullDevmode& devmode) {
    const DeviceDescription* description = core.GetDeviceDescription();
    const auto papers = core.GetPaperList();
    if (!description || !core.HasPaperList()) return;
    const DeviceFeatures& features = description->features;
    const DEVMODEW& pub = devmode.pub;
    JobBlock& job = devmode.job;

    job.generalFlags.Set(GeneralFlag::BuiltInProfile);
    job.operation = JobOperation::Print;
    job.printFlags = {};
    // dmDuplex counts only when DM_DUPLEX announces it. After SetPublicDevmodeDefaults, which
    // writes DMDUP_SIMPLEX, the flag is therefore clear; it takes a binding edge from elsewhere to
    // set it.
    job.printFlags.Set(PrintFlag::TwoSided,
                       (pub.dmFields & DM_DUPLEX) && IsOneOf(pub.dmDuplex, {DMDUP_VERTICAL, DMDUP_HORIZONTAL}));
    job.deviceLayout = DeviceLayout::None;
    job.pageLayout = PageLayout::Normal;

    const PaperListRow* paper = FindPaper(papers, features.defaultPaper);
    for (PaperRecord* record : {&job.pageSize, &job.outputSize}) {
        if (paper) *record = PaperRecordOf(*paper);
        // The numbers are set even when the list lacks the default paper, so the record still
        // names it while its other fields keep what they held. The name code is renewed
        // afterwards, when the record has its final numbers.
        record->code = record->id = features.defaultPaper;
        RenewNameCode(papers, *record);
    }

    job.renderFlags =
        kMetafileFlags | Flags{RenderFlag::PurposeApplied, RenderFlag::PurposeOption, RenderFlag::KeepIcmMethod};
    const uint32_t dpi = features.defaultResolution.dpi;
    job.resolutionX = static_cast<int16_t>(dpi);
    // Each step of the shift doubles the vertical resolution: 600 dpi with a shift of 1 gives 600
    // across and 1200 down. The remainder is there because shifting a 32-bit value by 32 or more
    // is undefined. The result has to stay within 32767 to survive the cast.
    job.resolutionY = static_cast<int16_t>(dpi << (features.defaultResolution.verticalShift % 32));
    job.colourMode = DefaultColourMode(features.defaultColorMode, pub);
    job.graphicsMode = GraphicsMode::Vector;
    job.bitsPerPixel = 1;
    job.surfaceBitsPerPixel = 1;
    job.savedIcmMethod = DMICMMETHOD_NONE;
}

LayoutBlock DefaultLayoutBlock() {
    return {.scalePercent = 100,
            .sheetsPerSet = 1,
            .edging = Edging::None,
            .datePosition = TextPosition::UpperLeft,
            .userNamePosition = TextPosition::UpperLeft,
            .pageNumberPosition = TextPosition::UpperLeft,
            .textFont = DefaultFontOfSize(11)};
}

// Writes only the members named here; others in the block keep their values, so this is no full
// reset.
void SetColourDefaults(ColourMatching& colour) {
    // The layout says which member of a slot applies. Current goes with the icc member that the
    // loop fills.
    colour.layout = ColourLayout::Current;
    colour.adjustImages = colour.adjustGraphics = colour.adjustText = colour.monochrome = 1;
    colour.levels[0] = colour.levels[1] = kNeutralColourLevel;
    colour.sample = 0;
    for (ProfileSlot& slot : colour.slots) {
        slot.icc = {.intent = MatchingIntent::Saturation, .gamma = 1, .profileFile = "\\VMZS15.ICC"};
    }
    // Has to follow the loop, which gives every slot Saturation. The image slot keeps the gamma
    // and the profile file from there and differs only in its intent.
    colour.slots[kImageSlot].icc.intent = MatchingIntent::Perceptual;
}

WatermarkBlock DefaultWatermarkBlock() {
    return {.flags = {WatermarkFlag::Defined, WatermarkFlag::Transparent},
            .font = DefaultFontOfSize(kUnsetWatermarkSize),
            .colour = kWatermarkGrey,
            .angle = kUnsetWatermarkAngle};
}

PaperSourceBlock DefaultPaperSourceBlock() {
    return {.firstPageBin = BinId::Auto,
            .secondPageBin = BinId::Auto,
            .lastPageBin = BinId::Auto,
            .transparencyBin = BinId::Manual,
            .interleafBin = BinId::Auto};
}

// A stated mode outranks the colour feature, and every stated mode but Monochrome counts as
// colour: Gray gives DMCOLOR_COLOR here, although the job block then gets Grey. With None, the
// printer is in colour when the feature is present and not Off. If the feature is absent too,
// dmColor is monochrome and DM_COLOR is not added.
void SetPublicColour(const DeviceFeatures& features, DEVMODEW& pub) {
    const bool stated = features.defaultColorMode != DeviceColorMode::None;
    const bool inColour = stated ? features.defaultColorMode != DeviceColorMode::Monochrome
                                 : IsPresent(features.color) && features.color != FeatureSwitch::Off;
    pub.dmColor = inColour ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    if (stated || IsPresent(features.color)) pub.dmFields |= DM_COLOR;
    // The ICM fields hang on the feature alone, so a stated mode without the feature announces
    // DM_COLOR but neither of these.
    if (IsPresent(features.color)) pub.dmFields |= DM_ICMMETHOD | DM_ICMINTENT;
}

}  // namespace

void FillPrivateHeader(const DeviceDescription& description, uint32_t fullSize, FullDevmode& devmode) {
    PrivateHeader& header = devmode.header;
    CopyText(header.signature, kPrivateSignature);
    // Both sizes come from fullSize: the private part is all that follows the public one, and the
    // extension area is what remains behind the fixed base. fullSize must be at least
    // kFullDevmodeBaseSize, as the unsigned subtraction below would otherwise wrap to a huge size.
    header.privateSize = fullSize - kPublicSize;
    devmode.extension.resize(fullSize - kFullDevmodeBaseSize);
    header.reserved232 = 0;
    header.headerWord = kPrivateHeaderWord;
    header.privateFlags = 0;
    header.privateVersion = kPrivateVersion;
    header.deviceCode = description.identity.pageLanguage.family;
    header.descriptionLanguage = description.identity.language;
    header.modelNumber = description.ModelNumber();
    CopyText(header.modelName, description.identity.modelName);
    header.formWord = kWideForm;
}

bool SetPublicDevmodeDefaults(CoreInstance& core, FullDevmode& devmode) {
    const DeviceDescription* description = core.GetDeviceDescription();
    const auto papers = core.GetPaperList();
    if (!description || !core.HasPaperList()) return false;
    const DeviceFeatures& features = description->features;
    DEVMODEW& pub = devmode.pub;

    CopyText(pub.dmDeviceName, core.GetPrinterName());
    pub.dmSpecVersion = kSpecVersion;
    pub.dmDriverVersion = kCoreDriverVersion;
    pub.dmSize = kPublicSize;
    // Counts the full form, not the packed one. The field is a WORD, so the private part can be
    // stated only up to 65535 bytes.
    pub.dmDriverExtra = static_cast<WORD>(core.GetFullDevmodeSize() - kPublicSize);
    // Announces duplex only for a printer that has it, although dmDuplex is filled in either case.
    // dmScale, dmCollate, dmMediaType and dmDitherType also get values below without their bits
    // being set here, so a reader that goes by dmFields passes over them.
    pub.dmFields = kDefaultFields | (IsPresent(features.finishing.duplex) ? DM_DUPLEX : 0);

    pub.dmOrientation = DMORIENT_PORTRAIT;
    pub.dmPaperSize = static_cast<short>(features.defaultPaper);
    // A default paper that is not in the list keeps its number in dmPaperSize, but the dimensions
    // and the form name are then not filled in.
    if (const PaperListRow* paper = FindPaper(papers, features.defaultPaper)) {
        SetPublicPaper(pub, *paper);
        CopyText(pub.dmFormName, FieldText(paper->displayName));
    }
    pub.dmCopies = 1;
    pub.dmScale = 100;
    pub.dmDefaultSource = static_cast<short>(features.defaultBin);
    pub.dmPrintQuality = static_cast<short>(features.defaultResolution.dpi);
    // Only adds bits to dmFields, so it must come after the assignment above, which would wipe
    // them out.
    SetPublicColour(features, pub);
    pub.dmDuplex = DMDUP_SIMPLEX;
    pub.dmCollate = DMCOLLATE_FALSE;
    pub.dmTTOption = DMTT_SUBDEV;
    pub.dmICMMethod = DMICMMETHOD_NONE;
    pub.dmICMIntent = DMICM_CONTRAST;
    pub.dmMediaType = DMMEDIA_STANDARD;
    pub.dmDitherType = DMDITHER_COARSE;
    pub.dmPanningWidth = 0;
    pub.dmPanningHeight = 0;
    return true;
}

// Job, Colour and Profile write into the block that is there. The other cases assign a whole new
// value, so members they do not name return to their initial state and nothing of an earlier
// setting survives.
void SetBlockDefaults(CoreInstance& core, FullDevmode& devmode, Block block) {
    switch (block) {
        case Block::Job: SetJobDefaults(core, devmode); break;
        case Block::Layout: devmode.layout = DefaultLayoutBlock(); break;
        case Block::Quality:
            devmode.quality = {.purpose = 1, .greyCompensation = GrayCompensation::TextAndGraphics, .imageDetail = 100};
            break;
        case Block::Colour: SetColourDefaults(devmode.colour); break;
        case Block::Finisher: devmode.finisher = {.staplePosition = StapleLocation::TopLeft, .sorterBin = -1}; break;
        case Block::Overlay: devmode.overlay = {}; break;
        case Block::Watermark: devmode.watermark = DefaultWatermarkBlock(); break;
        case Block::PaperSource: devmode.paperSource = DefaultPaperSourceBlock(); break;
        case Block::Utility: devmode.utility = {}; break;
        // The same text serves FindFavourite as the name of the stored profile when no other name
        // is found.
        case Block::Profile: CopyText(devmode.profile.name, core.GetInfoTextA()); break;
        case Block::Mailbox: devmode.mailbox = {}; break;
    }
}

std::unique_ptr<FullDevmode> BuildBuiltInDefaults(CoreInstance& core) {
    const DeviceDescription* description = core.GetDeviceDescription();
    if (!description) return nullptr;
    ModelHooks& hooks = core.GetHooks();

    auto devmode = std::make_unique<FullDevmode>();
    LayoutPrivateBlocks(*devmode, core.GetDriverInfo().blockFlags);
    FillPrivateHeader(*description, core.GetFullDevmodeSize(), *devmode);
    if (!hooks.SetPublicDefaults(core, *devmode)) return nullptr;
    for (const Block block : kBlocks) {
        if (devmode->Has(block)) SetBlockDefaults(core, *devmode, block);
    }
    if (!hooks.InitPrivateDevmode(core, *devmode)) return nullptr;
    if (Extension* extension = core.GetExtension(); extension && extension->Has(&ExtensionTable::initDevmode)) {
        // The extension works on an image made from the full form, so its changes reach the
        // DEVMODE only through TakeBack. When the call fails, the defaults built so far are
        // dropped with it.
        DevmodeImage image(extension->Services(), *devmode);
        if (!extension->Call(&ExtensionTable::initDevmode, TRUE, image.Devmode())) return nullptr;
        image.TakeBack(*devmode);
    }

    if (hooks.HasOwnPublicDefaults()) {
        // Source and destination have to be separate objects here, so the defaults are merged into
        // themselves from a copy. The temporary that owns the copy lives until the end of the
        // statement, which covers the call.
        core.MergeDevmode(*std::make_unique<FullDevmode>(*devmode), *devmode, MergeMode::Defaults);
    }
    return devmode;
}

std::unique_ptr<FullDevmode> ReadConfiguredDefaults(CoreInstance& core) {
    const ConfigRecordFile* records = core.GetConfigRecords();
    if (!records || !records->HasRecord(ConfigRecordId::DefaultDevmode)) return nullptr;

    auto devmode = std::make_unique<FullDevmode>();
    if (!ConvertIncomingDevmode(core, records->GetRecord(ConfigRecordId::DefaultDevmode), *devmode)) return nullptr;
    if (!core.GetPrinterName().empty()) CopyText(devmode->pub.dmDeviceName, core.GetPrinterName());
    // The kind flags go first, so that ConfiguredProfile ends up as the only one, whatever kind of
    // profile the DEVMODE was when it was stored.
    devmode->job.generalFlags.Clear(kProfileKindFlags | GeneralFlag::ProfileModified);
    devmode->job.generalFlags.Set(GeneralFlag::ConfiguredProfile);

    if (devmode->Has(Block::Profile) && records->HasRecord(ConfigRecordId::DefaultProfileName)) {
        // A name record larger than the block rejects the configured defaults as a whole; the name
        // is not cut. Without a profile block or without a name record this step is passed over
        // and the defaults remain usable.
        if (records->GetRecordSize(ConfigRecordId::DefaultProfileName) > sizeof devmode->profile) return nullptr;
        CopyText(devmode->profile.name, records->ReadText(ConfigRecordId::DefaultProfileName));
    }
    return devmode;
}

}  // namespace vms
