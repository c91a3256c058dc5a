/*
 * Defines the lists and buttons of the finishing details, most of them as table rows that join a
 * stored setting to its choices. Fixed lists come straight from the tables, while others are put
 * together at init from the model, its features or its options. Two duplex checks use their own
 * load and store, since each keeps three states in two separate bits. Small item classes change
 * how requests are checked, selected and stored, and they differ from one another on purpose, so
 * they should not be merged without comparing the checks.
 */
#include "pcitems/finishing/details_items.h"

#include "context/ui/dialog_controls.h"
#include "pcitems/request_answers.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

// The value of ON is the flag itself, not 1, so a row has to name the same flag here and in its
// storage. Programs see plain 0 and 1.
template <auto Bit>
constexpr Choice kOffOn[] = {{"OFF", 0, IDS_OFF, 0}, {"ON", Bit, IDS_ON, 1}};

// The second choice is shown as automatic but stored as the On flag.
constexpr Choice kBannerChoices[] = {{"OFF", 0, IDS_OFF, 0}, {"AUTO", BannerFlag::On, IDS_AUTO, 1}};
constexpr Choice kSecureWatermarkChoices[] = {{"OFF", 0, IDS_OFF_2, 0},
                                              {"ON", OutputFlag::SecureWatermark, IDS_ON_2, 1}};
// The stored bit means that the check is skipped, so OFF carries the flag and ON carries 0.
// Swapping them would reverse the meaning of saved jobs.
constexpr Choice kTraySizeCheckChoices[] = {{"OFF", OutputFlag::SkipTraySizeCheck, IDS_OFF}, {"ON", 0, IDS_ON}};
// These are plain numbers in a field of their own, not flags in a shared word.
constexpr Choice kSpecialServiceCChoices[] = {{"OFF", 0, IDS_OFF_2}, {"ON", 1, IDS_ON_2}};

constexpr Choice kTransparencyChoices[] = {
    {"TRANSMISSIVE", TransparencyPrinting::Transmissive, IDS_TRANSMISSIVE},
    {"REFLECTIVE", TransparencyPrinting::Reflective, IDS_REFLECTIVE},
};

constexpr Choice kSpecialServiceBChoices[] = {
    {"OFF", 0, IDS_OFF_2},
    {"MODE1", 1, IDS_MODE_1},
    {"MODE2", 2, IDS_MODE_2},
    {"MODE3", 3, IDS_MODE_3},
};

constexpr Choice kWrinkleEscapeChoices[] = {
    {"OFF", 0, IDS_OFF},
    {"MODE1", 1, IDS_MODE_1},
    {"MODE2", 2, IDS_MODE_2},
};

// Other programs only know whether blank pages are printed.
constexpr Choice kSkipWhitePageChoices[] = {
    {"PANEL", SkipWhitePage::Panel, IDS_SKIP_BLANK_DEFAULT, 0},
    {"AUTO2", SkipWhitePage::Auto2, IDS_SKIP_BLANK_AUTO, 0},
    {"OFF", SkipWhitePage::Off, IDS_OFF_2, 1},
};

constexpr Choice kSmoothChoices[] = {
    {"PANEL", DeviceChoice::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", DeviceChoice::Off, IDS_OFF_2},
    {"ON", DeviceChoice::On, IDS_ON_2},
};

// Requests use 0 and 1 for off and on, which leaves 2 for the printer's default although it is
// listed first.
constexpr Choice kLineRefineChoices[] = {
    {"PANEL", DeviceChoice::PrinterDefault, IDS_PRINTER_DEFAULT, 2},
    {"OFF", DeviceChoice::Off, IDS_OFF, 0},
    {"ON", DeviceChoice::On, IDS_ON, 1},
};

// ---- Lists that depend on the printer.

constexpr Choice kSpecialImageChoices[] = {
    {"PRNDEF", 0, IDS_SPECIAL_IMAGE_DEFAULT}, {"MODE1", 1, IDS_SPECIAL_IMAGE_MODE_1},
    {"MODE2", 2, IDS_SPECIAL_IMAGE_MODE_2},   {"MODE3", 3, IDS_SPECIAL_IMAGE_MODE_3},
    {"MODE4", 4, IDS_SPECIAL_IMAGE_MODE_4},   {"MODE5", 5, IDS_SPECIAL_IMAGE_MODE_5},
    {"MODE6", 6, IDS_SPECIAL_IMAGE_MODE_6},
};

// The default has to stay in the first row, because ListWithOptionalDefault drops that row by
// position.
constexpr Choice kImageProcessingChoices[] = {
    {"PANEL", SpecialImageProcessing::Panel, IDS_PRINTER_DEFAULT},
    {"NONE", SpecialImageProcessing::None, IDS_OFF},
    {"LEVEL1", SpecialImageProcessing::Level1, IDS_LEVEL_1},
    {"LEVEL2", SpecialImageProcessing::Level2, IDS_LEVEL_2},
};

/// The table's first row is the printer's default.
template <const auto& Table, Feature WithoutDefault>
void ListWithOptionalDefault(CmSvMulti& item, const FullDevmode&) {
    // Leaves out the first row on a device that has the feature. The image processing list then
    // shrinks from four choices to three and starts at NONE.
    item.SetChoices(std::span<const Choice>(Table).subspan(item.Has(WithoutDefault) ? 1 : 0));
}

/// A device that can shift both sides by itself does so while the job does not.
void ListShiftOrigin(CmSvMulti& item, const FullDevmode&) {
    // The list has to be set first, since the lines below change the item's own choices and not
    // the constant table.
    item.SetChoices(kOffOn<OutputFlag::ShiftOrigin>);
    if (item.Options() && item.Options()->functions.Has(DeviceFunction::FrontBackImageShift)) {
        // The first choice is OFF. Just its text changes; it is still stored as 0 and keeps its
        // keyword.
        item.Choices().front().textId = IDS_PRINTER_DEFAULT;
    }
}

void ListOutputFaces(CmSvMulti& item, const FullDevmode&) {
    // On this model the texts also tell the page order. The values, keywords and request numbers
    // stay the same, so saved jobs are not affected.
    const bool namesOrder = IsModel(item.Model(), "1002");
    const unsigned down = namesOrder ? IDS_FACE_DOWN_IN_ORDER : IDS_FACE_DOWN;
    const unsigned up = namesOrder ? IDS_FACE_UP_REVERSED : IDS_FACE_UP;
    const Choice faces[] = {
        {"PANEL", DeviceChoice::PrinterDefault, IDS_PRINTER_DEFAULT, 0},
        {"OFF", DeviceChoice::Off, down, 1},
        {"ON", DeviceChoice::On, up, 2},
    };
    item.SetChoices(faces);
}

void ListPlainPaperModes(CmSvMulti& item, const FullDevmode&) {
    // The feature test is bound to a pointer to the item. That is sound because PlainPaperModesOf
    // calls it while building the list and does not keep it.
    item.SetChoices(PlainPaperModesOf(item.Model(), std::bind_front(&CmSv::Has, &item)));
}

void ListSpecialServices(CmSvMulti& item, const FullDevmode&) {
    item.SetChoices(SpecialServicesOf(std::bind_front(&CmSv::Has, &item)));
}

// ---- The duplex checks began as one bit each, and got a bit in another word for their third choice.

constexpr Choice kDuplexCheckChoices[] = {
    {"PANEL", DeviceChoice::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", DeviceChoice::Off, IDS_OFF},
    {"ON", DeviceChoice::On, IDS_ON},
};

// Describes how three choices fit into two bits of different words. Load and store share one such
// description, so they cannot disagree about the bits.
struct DuplexCheckBits {
    OutputFlag firstBit;  ///< wins when both are set
    DeviceChoice first;
    FinishingFlag secondBit;
    DeviceChoice second;
    // The choice for settings in which both bits are clear.
    DeviceChoice neither;
};

// The first bit means On and the second leaves the check to the printer; with both clear the check
// is Off.
constexpr DuplexCheckBits kDuplexCheckBits = {OutputFlag::DuplexCheckOn, DeviceChoice::On,
                                              FinishingFlag::DuplexCheckByPanel, DeviceChoice::PrinterDefault,
                                              DeviceChoice::Off};
// Here the bits mean the opposite: the first stands for Off and the second for On, and settings
// with neither leave the check to the printer. The two descriptions are therefore not
// interchangeable.
constexpr DuplexCheckBits kUserDuplexCheckBits = {OutputFlag::UserDuplexCheckOff, DeviceChoice::Off,
                                                  FinishingFlag::UserDuplexCheckOn, DeviceChoice::On,
                                                  DeviceChoice::PrinterDefault};

template <DuplexCheckBits Bits>
bool LoadDuplexCheck(CmSvMulti& item, const FullDevmode& devmode) {
    const OutputPart& output = devmode.model.output;
    // The second bit is looked at only if the first is clear. With both set, the plain duplex
    // check loads as On and the user's check as Off.
    if (output.flags.Has(Bits.firstBit)) return item.SelectValue(Bits.first);
    return item.SelectValue(output.finishing.Has(Bits.secondBit) ? Bits.second : Bits.neither);
}

template <DuplexCheckBits Bits>
bool StoreDuplexCheck(CmSvMulti& item, FullDevmode& devmode) {
    // Both bits are written each time, so no bit from an earlier choice remains. For the plain
    // check, going from On to Off clears both, and choosing the printer's default sets the second
    // alone.
    devmode.model.output.flags.Set(Bits.firstBit, item.Is(Bits.first));
    devmode.model.output.finishing.Set(Bits.secondBit, item.Is(Bits.second));
    return true;
}

// ---- Requests. Programs rely on which states each of these ignores.

class BannerItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        // Applies the check meant for reading although this sets a value. The stricter choice of
        // RefuseSet could turn away requests that programs now get through.
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        return SelectAnyway(*this, FindSdkValue(ReadSdkNumber(buffer)));
    }
};

class LineRefineItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        // Returns to the printer's own setting by value and does not consult the driver defaults.
        return SelectAnyway(*this, FindValue(DeviceChoice::PrinterDefault));
    }
};

class SkipWhitePageItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        // Looks the choice up by its value, because PANEL and AUTO2 share the request number 0 and
        // that number could not tell them apart. No check for refusal comes first.
        return StoreIfDone(*this, SelectAnyway(*this, FindValue(SkipWhitePage::Panel)));
    }
};

class EmbedDocumentItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        // Reading goes through the check meant for setting, so whatever refuses a change also
        // refuses the answer.
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        return AnswerCurrent(buffer, *this);
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        // Unlike the banner, this item writes the settings as part of the request, provided that
        // the selection reports Done.
        return StoreIfDone(*this, SelectAnyway(*this, FindSdkValue(ReadSdkNumber(buffer))));
    }

    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        int off = 0;
        // Resets by sending itself a request for 0, which is OFF in its table, so a reset meets
        // the same checks and the same store as a set. The local number has to outlive just this
        // call.
        return SetValue(id, &off);
    }
};

/// Can be read also where the rules have declared that the printer lacks it.
class AlwaysReadableItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Answers with the size given in the row, without asking first whether the item is available.
    SdkResult GetValueSize(SdkId, SdkBuffer buffer) override { return AnswerNumber(buffer, Sdk().size); }
    SdkResult GetValue(SdkId, SdkBuffer buffer) override { return AnswerCurrent(buffer, *this); }
};

// Reading works in any state through the base class, while setting and resetting still depend on
// the item being enabled.
class OutputFaceItem : public AlwaysReadableItem {
public:
    using AlwaysReadableItem::AlwaysReadableItem;

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseIfDisabled(*this, buffer)) return *refusal;
        // Selects through SelectShown where the reset below uses SelectAnyway, so the two need not
        // accept the same choices.
        return SelectShown(*this, FindSdkValue(ReadSdkNumber(buffer)));
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        // Tests the enabled state directly, as a reset has no buffer to check.
        return enabled ? SelectAnyway(*this, FindValue(DeviceChoice::PrinterDefault)) : SdkResult::Refused;
    }
};

class SecureWatermarkItem : public AlwaysReadableItem {
public:
    using AlwaysReadableItem::AlwaysReadableItem;

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseIfDisabled(*this, buffer)) return *refusal;
        // A choice has to be usable to be taken, and the settings are written just when it was.
        return StoreIfDone(*this, SelectUsable(*this, FindSdkValue(ReadSdkNumber(buffer))));
    }

    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        int off = 0;
        // The number 0 is OFF in the table of this item, so a disabled item refuses its reset in
        // the same way as a set.
        return SetValue(id, &off);
    }
};

/// The focus must not stay on a control that has been disabled.
class DetailsDefaultButton : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    bool ReadControl(HWND dialog, int sender) override {
        MoveFocusFromDisabledControl(GetFocus(), dialog);
        return CmSvPushButton::ReadControl(dialog, sender);
    }
};

}  // namespace

// Starts with the printer's default and OFF. A device with the on and off feature gets ON as its
// third choice; others get MODE1 and MODE2, and MODE3 unless the model is one of the two excluded,
// so the list has three, four or five choices.
std::vector<Choice> PlainPaperModesOf(ModelNumber model, const FeatureTest& has) {
    std::vector<Choice> modes = {
        {"PRNDEF", PlainPaperMode::PrinterDefault, IDS_PRINTER_DEFAULT},
        {"OFF", PlainPaperMode::Off, IDS_OFF},
    };
    if (has(Feature::PlainPaperModeOnOff)) {
        modes.push_back({"ON", PlainPaperMode::On, IDS_ON});
    } else {
        modes.push_back({"MODE1", PlainPaperMode::Mode1, IDS_MODE_1});
        modes.push_back({"MODE2", PlainPaperMode::Mode2, IDS_MODE_2});
        if (!IsModel(model, "1058-1059")) modes.push_back({"MODE3", PlainPaperMode::Mode3, IDS_MODE_3});
    }
    return modes;
}

// Builds the list in display order, from the default and OFF up to the highest mode. Without any
// of the features it is OFF, MODE1 and MODE2.
std::vector<Choice> SpecialServicesOf(const FeatureTest& has) {
    constexpr Choice kOff = {"OFF", SpecialService::Off, IDS_OFF_2};
    const bool hasDefault = has(Feature::PrinterController);
    // Returns at once with ON placed before OFF. A device with the printer controller does not
    // come this way even if it has the on and off feature, because its list has to begin with the
    // default.
    if (!hasDefault && has(Feature::SpecialServiceOnOff)) return {{"ON", SpecialService::On, IDS_ON_2}, kOff};

    const bool fourModes = has(Feature::SpecialServiceFourModes);
    std::vector<Choice> services;
    if (hasDefault) services.push_back({"PRNDEF", SpecialService::PrinterDefault, IDS_PRINTER_DEFAULT});
    // Without a default the list needs OFF. With one, OFF appears just when the device has both
    // four modes and the feature for it: a controller with four modes but without that feature
    // lists PRNDEF and MODE1 to MODE4.
    if (!hasDefault || (fourModes && has(Feature::SpecialServiceOff))) services.push_back(kOff);
    services.push_back({"MODE1", SpecialService::Mode1, IDS_MODE_1});
    services.push_back({"MODE2", SpecialService::Mode2, IDS_MODE_2});
    // Four modes include the third, so either feature is enough here.
    if (fourModes || has(Feature::SpecialServiceThreeModes)) {
        services.push_back({"MODE3", SpecialService::Mode3, IDS_MODE_3});
    }
    if (fourModes) services.push_back({"MODE4", SpecialService::Mode4, IDS_MODE_4});
    return services;
}

constexpr ComboItem PCSvCB_RotatePrint180{
    .key = "Detl$RotatePrint180CB",
    .id = ItemId::RotatePrint180,
    .control = IDC_ROTATE_PRINT_180,
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::Rotate180),
    .choices = kOffOn<OutputFlag::Rotate180>,
};

// Kept with the job's render flags, whereas the other rows here store in the model's output part.
constexpr ComboItem PCSvCB_MetafileCB{
    .key = "Adva$MetafileCB",
    .id = ItemId::Metafile,
    .control = IDC_METAFILE,
    .storage = IN_DEVMODE(job.renderFlags).Bits(RenderFlag::MetafileSpooling),
    .choices = kOffOn<RenderFlag::MetafileSpooling>,
};

constexpr ComboItem PCSvCB_StartingPoint{
    .key = "Detl$StartingPointCB",
    .id = ItemId::StartingPoint,
    .control = IDC_STARTING_POINT,
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::StartingPoint),
    .choices = kOffOn<OutputFlag::StartingPoint>,
};

constexpr ComboItem PCSvCB_Banner{
    .key = "Detl$Banner",
    .id = ItemId::Banner,
    .control = IDC_BANNER,
    .related = {IDC_BANNER_LABEL},
    .storage = IN_DEVMODE(model.output.bannerFlags).Bits(BannerFlag::On),
    .choices = kBannerChoices,
    .sdk = {.ids = {SdkId::Banner}},
    .make = Make<BannerItem>,
};

constexpr ComboItem PCSvCB_SecureWatermarkCB{
    .key = "Detl$SecureWatermarkCB",
    .id = ItemId::SecureWatermark,
    .control = IDC_SECURE_WATERMARK,
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::SecureWatermark),
    .choices = kSecureWatermarkChoices,
    .sdk = {.ids = {SdkId::SecureWatermark}},
    .make = Make<SecureWatermarkItem>,
};

constexpr ComboItem PCSvCB_EmbedDocumentCB{
    .key = "Detl$EmbedDocumentCB",
    .id = ItemId::EmbedDocument,
    .control = IDC_EMBED_DOCUMENT,
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::EmbedDocumentNumber),
    .choices = kOffOn<OutputFlag::EmbedDocumentNumber>,
    .sdk = {.ids = {SdkId::EmbedDocument}},
    .make = Make<EmbedDocumentItem>,
};

// Has no fixed choices, because ListShiftOrigin renames the first one on some devices.
constexpr ComboItem PCSvCB_ShiftOriginCB{
    .key = "Adva$ShiftOriginCB",
    .id = ItemId::ShiftOrigin,
    .control = IDC_SHIFT_ORIGIN,
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::ShiftOrigin),
    .init = ListShiftOrigin,
};

constexpr ComboItem PCSvCB_PlainPaperMode{
    .key = "Adva$PlainPaperMode",
    .id = ItemId::PlainPaperMode,
    .control = IDC_PLAIN_PAPER_MODE,
    .related = {IDC_PLAIN_PAPER_MODE_LABEL, IDC_PLAIN_PAPER_MODE_GROUP},
    .storage = IN_DEVMODE(model.output.plainPaperMode),
    .init = ListPlainPaperModes,
};

constexpr ComboItem PCSvCB_TransparencyPrinting{
    .key = "Detl$TransparencyPrinting",
    .id = ItemId::TransparencyPrinting,
    .control = IDC_TRANSPARENCY_PRINTING,
    .related = {IDC_TRANSPARENCY_PRINTING_LABEL},
    .storage = IN_DEVMODE(model.output.transparencyPrinting),
    .choices = kTransparencyChoices,
};

// The choices come from ListOutputFaces, since their texts depend on the model.
constexpr ComboItem PCSvCB_FaceOfOutputCopies{
    .key = "Detl$FaceOfOutputCopies",
    .id = ItemId::FaceOfOutputCopies,
    .control = IDC_FACE_OF_OUTPUT_COPIES,
    .related = {IDC_FACE_OF_OUTPUT_COPIES_LABEL},
    .storage = IN_DEVMODE(model.output.faceOfOutputCopies),
    .init = ListOutputFaces,
    .sdk = {.ids = {SdkId::FaceOfOutputCopies}},
    .make = Make<OutputFaceItem>,
};

constexpr ComboItem PCSvCB_SpecialService{
    .key = "Adva$SpecialService",
    .id = ItemId::SpecialService,
    .control = IDC_SPECIAL_SERVICE,
    .related = {IDC_SPECIAL_SERVICE_LABEL},
    .storage = IN_DEVMODE(model.output.specialService),
    .init = ListSpecialServices,
};

constexpr ComboItem PCSvCB_SpecialServiceB{
    .key = "Adva$SpecialServiceB",
    .id = ItemId::SpecialServiceB,
    .control = IDC_SPECIAL_SERVICE_B,
    .related = {IDC_SPECIAL_SERVICE_B_LABEL},
    .storage = IN_DEVMODE(model.output.specialServiceB),
    .choices = kSpecialServiceBChoices,
};

constexpr ComboItem PCSvCB_SpImage{
    .key = "Adva$SpImage",
    .id = ItemId::SpImage,
    .control = IDC_SP_IMAGE,
    .related = {IDC_SP_IMAGE_LABEL},
    .storage = IN_DEVMODE(model.output.specialImage),
    .init = ListWithOptionalDefault<kSpecialImageChoices, Feature::SpecialImageWithoutDefault>,
};

// Names no control, so this row carries the setting through its key and storage alone. The same
// goes for the curl and SpecialServiceC rows below.
constexpr ComboItem PCSvCB_WrinkleEscape{
    .key = "Adva$WrinkleEscape",
    .id = ItemId::WrinkleEscape,
    .storage = IN_DEVMODE(model.output.wrinkleEscape),
    .choices = kWrinkleEscapeChoices,
};

constexpr ComboItem PCSvCB_CurlPaperAdjust{
    .key = "Adva$CurlPaper",
    .id = ItemId::CurlPaper,
    .storage = IN_DEVMODE(model.output.finishing).Bits(FinishingFlag::CurlAdjustment),
    .choices = kOffOn<FinishingFlag::CurlAdjustment>,
};

constexpr ComboItem PCSvCB_SpecialServiceC{
    .key = "Adva$SpecialServiceC",
    .id = ItemId::SpecialServiceC,
    .storage = IN_DEVMODE(model.output.specialServiceC),
    .choices = kSpecialServiceCChoices,
};

constexpr ComboItem PCSvCB_SkipWhitePage{
    .key = "Detl$SkipWhitePage",
    .id = ItemId::SkipWhitePage,
    .control = IDC_SKIP_WHITE_PAGE,
    .related = {IDC_SKIP_WHITE_PAGE_LABEL},
    .storage = IN_DEVMODE(model.output.skipWhitePage),
    .choices = kSkipWhitePageChoices,
    .sdk = {.ids = {SdkId::SkipWhitePage}},
    .make = Make<SkipWhitePageItem>,
};

// The flag named in the storage is the one that OFF carries in kTraySizeCheckChoices, so a clear
// bit shows as ON.
constexpr ComboItem PCSvCB_TypeSizeCheck{
    .key = "Detl$TraySizeCheckCB",
    .id = ItemId::TraySizeCheck,
    .control = IDC_TRAY_SIZE_CHECK,
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::SkipTraySizeCheck),
    .choices = kTraySizeCheckChoices,
};

// Load and store have to be given the same description. A mixed pair would save a choice under
// bits that load back as another.
constexpr ComboItem PCSvCB_DuplexCheck{
    .key = "Adva$DuplexCheckCB",
    .id = ItemId::DuplexCheck,
    .control = IDC_DUPLEX_CHECK,
    .load = LoadDuplexCheck<kDuplexCheckBits>,
    .store = StoreDuplexCheck<kDuplexCheckBits>,
    .choices = kDuplexCheckChoices,
};

// Shows the same three choices as the row above, but with its own pair of bits, so the two
// settings do not affect each other.
constexpr ComboItem PCSvOnOff_UserSetDuplexCheck{
    .key = "Adva$UserSetDuplexCheck",
    .id = ItemId::UserSetDuplexCheck,
    .control = IDC_USER_SET_DUPLEX_CHECK,
    .load = LoadDuplexCheck<kUserDuplexCheckBits>,
    .store = StoreDuplexCheck<kUserDuplexCheckBits>,
    .choices = kDuplexCheckChoices,
};

// Drops the printer's default under its own feature, separate from the one used for the special
// image list.
constexpr ComboItem PCSvCB_SpImgProcessing{
    .key = "Adva$SpImgProcessing",
    .id = ItemId::SpImgProcessing,
    .control = IDC_SP_IMG_PROCESSING,
    .related = {IDC_SP_IMG_PROCESSING_LABEL},
    .storage = IN_DEVMODE(model.output.specialImageProcessing),
    .init = ListWithOptionalDefault<kImageProcessingChoices, Feature::ImageProcessingWithoutDefault>,
};

constexpr ComboItem PCSvCB_FullcolorFix{
    .key = "Adva$FullcolorFix",
    .id = ItemId::FullcolorFix,
    .control = IDC_FULLCOLOR_FIX,
    .related = {IDC_FULLCOLOR_FIX_LABEL},
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::FullColourFix),
    .choices = kOffOn<OutputFlag::FullColourFix>,
};

constexpr ComboItem PCSvCB_Smooth{
    .key = "Adva$Smooth",
    .id = ItemId::Smooth,
    .control = IDC_SMOOTH,
    .related = {IDC_SMOOTH_LABEL},
    .storage = IN_DEVMODE(model.output.smoothing),
    .choices = kSmoothChoices,
};

constexpr ComboItem PCSvCB_LineRefine{
    .key = "Detl$LineRefine",
    .id = ItemId::LineRefine,
    .control = IDC_LINE_REFINE,
    .related = {IDC_LINE_REFINE_LABEL},
    .storage = IN_DEVMODE(model.output.lineRefine),
    .choices = kLineRefineChoices,
    .sdk = {.ids = {SdkId::LineRefine}},
    .make = Make<LineRefineItem>,
};

// IDOK and IDCANCEL are the standard Windows ids. The dialog manager also sends IDCANCEL for the
// Escape key, so these ids should not be replaced by private ones.
constexpr ButtonItem PCSvPB_Detl_OK{.key = "Detl$OK", .id = ItemId::FinishingDetailsOk, .control = IDOK};
constexpr ButtonItem PCSvPB_Detl_Cancel{
    .key = "Detl$Cancel", .id = ItemId::FinishingDetailsCancel, .control = IDCANCEL};
// Needs its own class because restoring the defaults can disable the control that has the focus.
constexpr ButtonItem PCSvPB_Detl_Default{
    .key = "Detl$Default",
    .id = ItemId::FinishingDetailsDefault,
    .control = IDC_DEFAULTS,
    .make = Make<DetailsDefaultButton>,
};

}  // namespace vms
