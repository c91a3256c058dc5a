/*
 * Builds the lists of colour profiles and keeps the chosen profile in the DEVMODE by name. Five
 * ProfileKind constants each join a name field to its built-in profiles, its name table and the
 * filter for downloads, and ProfileItem makes a combo box row from each. The init step fills the
 * list that load and store then work on. A nonzero text id marks a built-in profile, stored by its
 * table name; zero marks a download, stored by its own text.
 */
#include "psitems/color/profile_items.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "psmodel/profiles/pdl_data.h"
#include "psmodel/profiles/profile_name_tables.h"
#include "resources/color/ids.h"

namespace vms {
namespace {

// The order within a table matters, because a profile's position becomes the value of its choice.
// A formerText of 0 means that the profile replaced none.
struct BuiltInProfile {
    std::string_view keyword;
    unsigned text;
    /// The profile that it took over from, and whose downloaded copy it hides.
    unsigned formerText = 0;
};

// The member pointer selects the name field in PsColourPart, so the same build, load and store
// functions serve every kind.
struct ProfileKind {
    wchar_t (PsColourPart::*field)[kProfileNameLength];
    std::span<const BuiltInProfile> builtIn;
    std::span<const ProfileNameRow> names;
    ProfileClass profileClass;
    std::optional<ProfileColorSpace> colorSpace;  ///< nothing: any
};

constexpr BuiltInProfile kSourceProfiles[] = {
    {"PRINTDEFAULT", IDS_PRINTER_DEFAULT}, {"SRGB", IDS_PROFILE_SRGB_30},   {"HDTV15", IDS_PROFILE_HDTV_15},
    {"HDTV18", IDS_PROFILE_HDTV_18},       {"HDTV24", IDS_PROFILE_HDTV_24}, {"NONE", IDS_NONE},
};

constexpr BuiltInProfile kSimulationProfiles[] = {
    {"PRINTDEFAULT", IDS_PRINTER_DEFAULT},
    {"JAPANCOLOR", IDS_PROFILE_JAPAN_COLOR},
    {"SWOP_COATED", IDS_PROFILE_US_WEB_COATED, IDS_PROFILE_SWOP},
    {"EUROSCALE", IDS_PROFILE_EURO_STANDARD, IDS_PROFILE_EURO_SCALE},
    {"NONE", IDS_NONE},
};

constexpr BuiltInProfile kOutputProfiles[] = {{"STANDARD", IDS_PROFILE_STANDARD_OUTPUT}};

constexpr BuiltInProfile kRgbInputProfiles[] = {
    {"RGB1", IDS_PROFILE_D50_SRGB},
    {"RGB2", IDS_PROFILE_D65_SRGB},
    {"RGB3", IDS_PROFILE_D50_WIDE_RGB},
    {"RGB4", IDS_PROFILE_D65_WIDE_RGB},
};

constexpr BuiltInProfile kCmykInputProfiles[] = {{"CMYK1", IDS_PROFILE_D50_JAPAN_COLOR}};

using enum ProfileColorSpace;

constexpr ProfileKind kSource{&PsColourPart::sourceProfile, kSourceProfiles, kSourceProfileNames, ProfileClass::Source,
                              Rgb};
constexpr ProfileKind kSimulation{&PsColourPart::simulationProfile, kSimulationProfiles, kSimulationProfileNames,
                                  ProfileClass::Source, Cmyk};
// No colour space is given, so downloaded output profiles of any colour space are listed.
constexpr ProfileKind kOutput{&PsColourPart::outputProfile, kOutputProfiles, kOutputProfileNames, ProfileClass::Output};
constexpr ProfileKind kRgbInput{&PsColourPart::rgbInputProfile, kRgbInputProfiles, kRgbInputProfileNames,
                                ProfileClass::Illuminant, Rgb};
constexpr ProfileKind kCmykInput{&PsColourPart::cmykInputProfile, kCmykInputProfiles, kCmykInputProfileNames,
                                 ProfileClass::Illuminant, Cmyk};

// Only the sRGB text depends on the model. The choice carries the replaced id, and both loading
// and storing go by that id.
unsigned TextOnModel(const CmSv& item, unsigned text) {
    return text == IDS_PROFILE_SRGB_30 && item.Has(Feature::EarlySrgbProfile) ? IDS_PROFILE_SRGB_131 : text;
}

// Compares display texts. Where formerText is set, it alone is compared: for SWOP_COATED a
// download with the IDS_PROFILE_SWOP text is hidden.
bool IsBuiltIn(const CmSv& item, const ProfileKind& kind, std::wstring_view name) {
    return std::ranges::any_of(kind.builtIn, [&](const BuiltInProfile& profile) {
        return name == item.Context().LoadResourceString(
                           TextOnModel(item, profile.formerText ? profile.formerText : profile.text));
    });
}

// A choice's value is the list size before it is added. The six source profiles get 0 to 5, so the
// first accepted download gets 6; rejected downloads use up no number.
std::vector<CmSvChoice> BuildProfileChoiceList(const CmSv& item, const ProfileKind& kind) {
    std::vector<CmSvChoice> choices;
    const auto position = [&] { return static_cast<int>(choices.size()); };
    for (const BuiltInProfile& profile : kind.builtIn) {
        choices.push_back(CmSvChoice::From({profile.keyword, position(), TextOnModel(item, profile.text)}));
    }
    const PdlData* data = item.User().GetPdlDataList();
    // Without PDL data the built-in profiles alone make up the list.
    if (!data) return choices;
    for (const DownloadedProfileRecord& profile : data->DownloadedProfiles()) {
        // The class must match in every case, the colour space only when the kind names one.
        if (profile.profileClass != kind.profileClass || (kind.colorSpace && profile.colorSpace != kind.colorSpace))
            continue;
        std::wstring name = AnsiToWideACP(FieldText(profile.name));
        // No text id is set here; load and store recognise a download by its id being 0.
        if (!IsBuiltIn(item, kind, name))
            choices.push_back({.keyword = "DOWNLOAD", .value = position(), .text = std::move(name)});
    }
    return choices;
}

/// A built-in profile is stored under a name that no display language changes.
bool LoadProfile(CmSvMulti& item, const ProfileKind& kind, const FullDevmode& devmode) {
    const std::wstring_view name = FieldText(devmode.model.colour.*kind.field);
    const auto known = std::ranges::find(kind.names, name, &ProfileNameRow::name);
    // A name found in the table is matched by string id, so it selects the built-in profile in any
    // display language. Any other name can match only a download, by its exact text.
    return item.Select(item.FindChoice([&](const CmSvChoice& choice) {
        return known != kind.names.end() ? choice.textId == known->stringId : choice.textId == 0 && choice.text == name;
    }));
}

bool StoreProfile(const CmSvMulti& item, const ProfileKind& kind, FullDevmode& devmode) {
    const CmSvChoice* choice = item.Current();
    // With no current choice this returns false and leaves the field alone.
    return choice && CopyText(devmode.model.colour.*kind.field,
                              choice->textId == 0 ? choice->text : ProfileNameOf(kind.names, choice->textId));
}

// Kind is a template argument, so the lambdas capture nothing and the row can be a constant. A
// reference argument needs an object with static storage duration, as the kinds above are.
template <const ProfileKind& Kind>
constexpr ComboItem ProfileItem(std::string_view key, ItemId id, int control, int label) {
    return {
        .key = key,
        .id = id,
        .control = control,
        .related = {label},
        .load = [](CmSvMulti& item, const FullDevmode& devmode) { return LoadProfile(item, Kind, devmode); },
        .store = [](CmSvMulti& item, FullDevmode& devmode) { return StoreProfile(item, Kind, devmode); },
        .init = [](CmSvMulti& item, const FullDevmode&) { item.SetChoices(BuildProfileChoiceList(item, Kind)); },
    };
}

}  // namespace

// Gives the lists without a combo box. The output profiles have no case here.
std::vector<CmSvChoice> BuildProfileChoiceList(const CmSv& item, ProfileList list) {
    switch (list) {
        case ProfileList::RgbSource: return BuildProfileChoiceList(item, kSource);
        case ProfileList::Simulation: return BuildProfileChoiceList(item, kSimulation);
        case ProfileList::RgbIlluminant: return BuildProfileChoiceList(item, kRgbInput);
        case ProfileList::CmykIlluminant: return BuildProfileChoiceList(item, kCmykInput);
    }
    // Reached only for a value outside the four cases; the caller then gets an empty list.
    return {};
}

constexpr ComboItem PDLSvCB_SourceProfile =
    ProfileItem<kSource>("PSColor$SourceProfile", ItemId::SourceProfile, IDC_SOURCE_PROFILE, IDC_SOURCE_PROFILE_LABEL);
constexpr ComboItem PDLSvCB_SimulationProfile = ProfileItem<kSimulation>(
    "PSColor$SimulationProfile", ItemId::SimulationProfile, IDC_SIMULATION_PROFILE, IDC_SIMULATION_PROFILE_LABEL);
constexpr ComboItem PDLSvCB_OutputProfile =
    ProfileItem<kOutput>("PSColor$OutputProfile", ItemId::OutputProfile, IDC_OUTPUT_PROFILE, IDC_OUTPUT_PROFILE_LABEL);
constexpr ComboItem PDLSvCB_RGBInput =
    ProfileItem<kRgbInput>("PSColor$RGBInput", ItemId::RgbInput, IDC_RGB_INPUT, IDC_RGB_INPUT_LABEL);
constexpr ComboItem PDLSvCB_CMYKInput =
    ProfileItem<kCmykInput>("PSColor$CMYKInput", ItemId::CmykInput, IDC_CMYK_INPUT, IDC_CMYK_INPUT_LABEL);

}  // namespace vms
