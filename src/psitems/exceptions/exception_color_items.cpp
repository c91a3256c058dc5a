#include "psitems/exceptions/exception_color_items.h"

#include "psitems/color/matching_items.h"
#include "psitems/color/profile_items.h"
#include "psitems/exceptions/exception_item.h"
#include "psmodel/exceptions/exception_records.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/exceptions/ids.h"

namespace vms {
namespace {

constexpr Choice kColorModes[] = {
    SameAsJob(ExceptionColourMode::SameAsJob),
    {"MONO", ExceptionColourMode::Mono, IDS_COLOR_MODE_MONO},
    {"AUTO", ExceptionColourMode::Auto, IDS_COLOR_MODE_AUTO},
};

constexpr Choice kRgbPureBlack[] = {
    SameAsJob(ExceptionSwitch::SameAsJob),
    {"ON", ExceptionSwitch::On, IDS_ON},
    {"OFF", ExceptionSwitch::Off, IDS_OFF},
};

constexpr int ForCmyk(ItemValue bits) {
    return bits << kCmykPureBlackShift;
}

constexpr Choice kCmykPureBlack[] = {
    SameAsJob(ForCmyk(ExceptionSwitch::SameAsJob)),
    {"ON", ForCmyk(ExceptionSwitch::On), IDS_ON},
    {"OFF", ForCmyk(ExceptionSwitch::Off), IDS_OFF},
};

constexpr Choice kUnderColorRemovals[] = {
    SameAsJob(ExceptionSwitch::SameAsJob),
    {"ON", ExceptionSwitch::On, IDS_ON_3},
    {"OFF", ExceptionSwitch::Off, IDS_OFF_2},
};

constexpr Choice kRgbMatchings[] = {
    SameAsJob(ExceptionMatching::SameAsJob),
    {"ICC", ExceptionMatching::Icc, IDS_RGB_MATCHING_ICC},
    {"DLP", ExceptionMatching::DeviceLink, IDS_RGB_MATCHING_DEVICE_LINK},
};

constexpr Choice kCmykMatchings[] = {
    SameAsJob(ExceptionMatching::SameAsJob),
    {"ICC", ExceptionMatching::Icc, IDS_CMYK_MATCHING_ICC},
    {"DLP", ExceptionMatching::DeviceLink, IDS_CMYK_MATCHING_DEVICE_LINK},
};

constexpr Choice kGrayscaleProfileUses[] = {
    SameAsJob(ExceptionGreyProfile::SameAsJob),
    {"ON", ExceptionGreyProfile::On, IDS_ON_3},
    {"OFF", ExceptionGreyProfile::Off, IDS_OFF_2},
};

/// A record has no room for a name. It holds the position that GetColorProfileName resolves.
template <ProfileList List>
void PrependSameJobChoice(CmSvMulti& item, const FullDevmode&) {
    std::vector<CmSvChoice> profiles = BuildProfileChoiceList(item, List);
    std::erase_if(profiles, [](const CmSvChoice& profile) { return profile.textId == IDS_PRINTER_DEFAULT; });
    for (int position = 0; CmSvChoice & profile : profiles) profile.value = ++position;
    item.SetChoices(AfterSameAsJob(0, std::move(profiles)));
}

/// A profile that is gone from the printer gives way to the job's.
bool LoadProfile(CmSvMulti& item, const FullDevmode& devmode) {
    const std::optional<int> position = item.GetStorage().Read(item, devmode);
    return position && (item.SelectValue(*position) || item.SelectValue(0));
}

template <ProfileList List>
constexpr ComboItem ProfileItem(std::string_view key, ItemId id, int control, int label, Storage storage) {
    return {.key = key,
            .id = id,
            .control = control,
            .related = {label},
            .storage = storage,
            .load = LoadProfile,
            .init = PrependSameJobChoice<List>};
}

/// The two kinds of matching and their input profiles stay.
void ResetColor(ExceptionRecord& record, const ExceptionRecord&) {
    const ExceptionRecord& job = kDefaultExceptionRecord;
    record.colourMode = job.colourMode;
    record.sourceProfile = job.sourceProfile;
    record.simulationProfile = job.simulationProfile;
    record.useGreyProfile = job.useGreyProfile;
    record.matchingMethod = job.matchingMethod;
    record.pureBlack = job.pureBlack;
    record.outputProfileUcr = job.outputProfileUcr;
}

void CopyDetails(ExceptionRecord& target, const ExceptionRecord& source) {
    target.useGreyProfile = source.useGreyProfile;
}

/// The details dialog would otherwise go on showing, and commit again, what was reset.
bool ResetColorAndDetails(CmSvOnOff& button, FullDevmode&) {
    return ChangeOnPress(button, ResetColor, ExceptionTarget::Current) &&
           ChangeOnPress(button, CopyDetails, ExceptionTarget::SubDialog);
}

}  // namespace

constexpr ComboItem S3SvCB_ExColorMode{
    .key = "Exception$ColorMode",
    .id = ItemId::ExceptionColorMode,
    .control = IDC_EX_COLOR_MODE,
    .related = {IDC_EX_COLOR_MODE_LABEL},
    .look = kTallEntries,
    .storage = IN_EXCEPTION(colourMode),
    .choices = kColorModes,
};

constexpr ComboItem S3SvCB_ExSourceProfile = ProfileItem<ProfileList::RgbSource>(
    "Exception$SourceProfile", ItemId::ExceptionSourceProfile, IDC_EX_SOURCE_PROFILE, IDC_EX_SOURCE_PROFILE_LABEL,
    IN_EXCEPTION(sourceProfile));
constexpr ComboItem S3SvCB_ExSimulationProfile = ProfileItem<ProfileList::Simulation>(
    "Exception$SimulationProfile", ItemId::ExceptionSimulationProfile, IDC_EX_SIMULATION_PROFILE,
    IDC_EX_SOURCE_PROFILE_LABEL, IN_EXCEPTION(simulationProfile));
constexpr ComboItem S3SvCB_ExRGBInput =
    ProfileItem<ProfileList::RgbIlluminant>("Exception$RGBInput", ItemId::ExceptionRgbInput, IDC_EX_RGB_INPUT,
                                            IDC_EX_RGB_INPUT_LABEL, IN_EXCEPTION(rgbInputProfile));
constexpr ComboItem S3SvCB_ExCMYKInput =
    ProfileItem<ProfileList::CmykIlluminant>("Exception$CMYKInput", ItemId::ExceptionCmykInput, IDC_EX_CMYK_INPUT,
                                             IDC_EX_CMYK_INPUT_LABEL, IN_EXCEPTION(cmykInputProfile));

constexpr ComboItem S3SvCB_ExMatchingMethod{
    .key = "Exception$MatchingMethod",
    .id = ItemId::ExceptionMatchingMethod,
    .control = IDC_EX_MATCHING_METHOD,
    .related = {IDC_EX_MATCHING_METHOD_LABEL},
    .storage = IN_EXCEPTION(matchingMethod),
    .init =
        [](CmSvMulti& item, const FullDevmode&) {
            ReplaceDefaultBySameAsJob(item, PDLSvCB_MatchingMethod.choices, kMatchingMethodSameAsJob);
        },
};

constexpr ComboItem S3SvCB_ExRGBPureBlackProcess{
    .key = "Exception$RGBPureBkPro",
    .id = ItemId::ExceptionRgbPureBlackProcess,
    .control = IDC_EX_RGB_PURE_BLACK,
    .related = {IDC_EX_RGB_PURE_BLACK_LABEL},
    .storage = IN_EXCEPTION(pureBlack).Bits(kExceptionSwitchMask),
    .load = LoadExceptionSwitch,
    .choices = kRgbPureBlack,
};

constexpr ComboItem S3SvCB_ExCMYKPureBlackProcess{
    .key = "Exception$CMYKPureBkPro",
    .id = ItemId::ExceptionCmykPureBlackProcess,
    .control = IDC_EX_CMYK_PURE_BLACK,
    .related = {IDC_EX_CMYK_PURE_BLACK_LABEL},
    .storage = IN_EXCEPTION(pureBlack).Bits(ForCmyk(kExceptionSwitchMask)),
    .load = LoadExceptionSwitch,
    .choices = kCmykPureBlack,
};

constexpr ComboItem S3SvCB_ExOutProfileUseUCR{
    .key = "Exception$OutProfileUseUCR",
    .id = ItemId::ExceptionOutProfileUseUcr,
    .control = IDC_EX_OUT_PROFILE_USE_UCR,
    .related = {IDC_EX_OUT_PROFILE_USE_UCR_LABEL},
    .storage = IN_EXCEPTION(outputProfileUcr),
    .choices = kUnderColorRemovals,
};

constexpr ComboItem S3SvCB_ExRGBMatching{
    .key = "Exception$RGBMatching",
    .id = ItemId::ExceptionRgbMatching,
    .control = IDC_EX_RGB_MATCHING,
    .related = {IDC_EX_RGB_MATCHING_LABEL},
    .storage = IN_EXCEPTION(rgbMatching),
    .choices = kRgbMatchings,
};

constexpr ComboItem S3SvCB_ExCMYKMatching{
    .key = "Exception$CMYKMatching",
    .id = ItemId::ExceptionCmykMatching,
    .control = IDC_EX_CMYK_MATCHING,
    .related = {IDC_EX_CMYK_MATCHING_LABEL},
    .storage = IN_EXCEPTION(cmykMatching),
    .choices = kCmykMatchings,
};

constexpr ButtonItem S3SvPB_Ex_CODefault{
    .key = "Exception$CODefault",
    .id = ItemId::ExceptionColorDefault,
    .control = IDC_DEFAULTS,
    .store = ResetColorAndDetails,
    .reloads = {ItemId::ExceptionUseGrayscaleProfile},
};

constexpr ComboItem S3SvCB_ExUseGrayscaleProfile{
    .key = "Exception$UseGrayscaleProfile",
    .id = ItemId::ExceptionUseGrayscaleProfile,
    .control = IDC_EX_USE_GRAYSCALE_PROFILE,
    .related = {IDC_EX_USE_GRAYSCALE_PROFILE_LABEL},
    .storage = IN_EXCEPTION_COPY(useGreyProfile),
    .choices = kGrayscaleProfileUses,
};

constexpr ButtonItem S3SvPB_Ex_Cd_OK = ExceptionOk<CopyDetails>("Exception$CdOK", ItemId::ExceptionColorDetailsOk);
constexpr ButtonItem S3SvPB_Ex_Cd_Cancel = ExceptionCancel<CopyDetails>(
    "Exception$CdCancel", ItemId::ExceptionColorDetailsCancel, {ItemId::ExceptionUseGrayscaleProfile});

}  // namespace vms
