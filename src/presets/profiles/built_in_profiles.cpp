#include "presets/profiles/built_in_profiles.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "core/devmode/packed_form.h"
#include "presets/profiles/preset_settings.h"
#include "presets/profiles/profile_file.h"
#include "resources/defaults/ids.h"
#include "resources/profiles/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

enum class Offered { Always, WithDuplex, InUnitedStates, Elsewhere };

struct BuiltInRow {
    PresetId id;
    UINT nameId;
    std::uint16_t icon;
    UINT commentId;
    UINT resourceId;
    UINT americanResourceId = resourceId;
    Offered offered = Offered::Always;
};

constexpr BuiltInRow kStandardRows[] = {
    {PresetId::Default, IDS_DEFAULT_PROFILE_NAME, 1, IDS_PRESET_DEFAULT_TEXT, IDR_PRESET_DEFAULT},
    {PresetId::TwoUp, IDS_PRESET_TWO_UP, 5, IDS_PRESET_TWO_UP_TEXT, IDR_PRESET_TWO_UP},
    {PresetId::TwoUpTwoSided, IDS_PRESET_TWO_UP_DUPLEX, 6, IDS_PRESET_TWO_UP_DUPLEX_TEXT, IDR_PRESET_TWO_UP_DUPLEX},
    {PresetId::FitToA4, IDS_PRESET_FIT_A4, 7, IDS_PRESET_FIT_A4_TEXT, IDR_PRESET_FIT_A4},
    {PresetId::Confidential, IDS_PRESET_CONFIDENTIAL, 8, IDS_PRESET_CONFIDENTIAL_TEXT, IDR_PRESET_CONFIDENTIAL},
};

constexpr BuiltInRow kInternationalRows[] = {
    {PresetId::Default, IDS_DEFAULT_PROFILE_NAME, 1, IDS_PRESET_DEFAULT_TEXT, IDR_PRESET_INTL_DEFAULT,
     IDR_PRESET_US_DEFAULT},
    {PresetId::TwoUp, IDS_PRESET_TWO_UP, 5, IDS_PRESET_TWO_UP_TEXT, IDR_PRESET_INTL_TWO_UP, IDR_PRESET_US_TWO_UP},
    {PresetId::TwoUpTwoSided, IDS_PRESET_TWO_UP_DUPLEX, 6, IDS_PRESET_TWO_UP_DUPLEX_TEXT, IDR_PRESET_INTL_TWO_UP_DUPLEX,
     IDR_PRESET_US_TWO_UP_DUPLEX, Offered::WithDuplex},
    {PresetId::OneSided, IDS_PRESET_ONE_SIDED, 0, IDS_PRESET_ONE_SIDED_TEXT, IDR_PRESET_INTL_DEFAULT,
     IDR_PRESET_US_DEFAULT},
    {PresetId::FitToA4, IDS_PRESET_FIT_A4, 7, IDS_PRESET_FIT_A4_TEXT, IDR_PRESET_FIT_A4, 0, Offered::Elsewhere},
    {PresetId::FitToLetter, IDS_PRESET_FIT_LETTER, 70, IDS_PRESET_FIT_LETTER_TEXT, 0, IDR_PRESET_FIT_LETTER,
     Offered::InUnitedStates},
    {PresetId::Confidential, IDS_PRESET_CONFIDENTIAL, 8, IDS_PRESET_CONFIDENTIAL_TEXT, IDR_PRESET_INTL_CONFIDENTIAL,
     IDR_PRESET_US_CONFIDENTIAL},
};

constexpr std::pair<UINT, UINT> kOldAndNewNames[] = {
    {IDS_PRESET_HIGH_QUALITY_OLD, IDS_PRESET_HIGH_QUALITY},
    {IDS_PRESET_TWO_UP_OLD, IDS_PRESET_TWO_UP},
};

std::span<const BuiltInRow> GetRows(const DriverContext& context) {
    if (!context.GetDeviceDescription()) return {};
    if (MatchesVariantString(context, Variant::International)) return kInternationalRows;
    return kStandardRows;
}

bool IsAmerican(const DeviceDescription& description) {
    return description.identity.language == Language::EnglishUs;
}

bool IsOffered(const BuiltInRow& row, const DeviceDescription& description) {
    switch (row.offered) {
        case Offered::WithDuplex: return IsPresent(description.features.finishing.duplex);
        case Offered::InUnitedStates: return IsAmerican(description);
        case Offered::Elsewhere: return !IsAmerican(description);
        default: return true;
    }
}

std::wstring NameOf(DriverContext& context, UINT nameId) {
    return context.LoadResourceString(nameId).substr(0, kMaxProfileNameLength);
}

// One resource serves every model: it holds only the settings that make the profile, and is read over the printer's own
// factory defaults.
std::unique_ptr<FullDevmode> LoadPresetSettings(DriverContext& context, const FullDevmode& defaults,
                                                const BuiltInRow& row) {
    CoreInstance& core = context.Core();
    const UINT id = IsAmerican(*context.GetDeviceDescription()) ? row.americanResourceId : row.resourceId;
    const auto stored = ParseProfileFile(context.Resources().LoadResourceData(id, MAKEINTRESOURCEW(RT_PRESET_PROFILE)));
    if (!stored) return nullptr;

    auto settings = std::make_unique<FullDevmode>(defaults);
    if (!ExpandPackedDevmode(core, stored->devmode, *settings)) return nullptr;
    const short duplex = settings->pub.dmDuplex;
    settings->pub = defaults.pub;
    settings->pub.dmDuplex = duplex;
    settings->header = defaults.header;
    settings->model = defaults.model;

    JobBlock& job = settings->job;
    if (job.printFlags.Has(PrintFlag::OutputSizeDiffers) && !core.SetPaper(job.outputSize, job.outputSize.id)) {
        job.printFlags.Clear(PrintFlag::OutputSizeDiffers);
        job.outputSize = job.pageSize;
    }
    return settings;
}

}  // namespace

ProfileTable BuildBuiltInTable(DriverContext& context) {
    ProfileTable table;
    for (const BuiltInRow& row : GetRows(context)) {
        if (!IsOffered(row, *context.GetDeviceDescription())) continue;
        table.push_back({NameOf(context, row.nameId), ProfileKind::BuiltIn, row.icon});
        if (table.back().name.empty()) return {};
    }
    return table;
}

std::optional<ProfileRecord> BuildBuiltInRecord(DriverContext& context, const FullDevmode& factoryDefaults,
                                                const std::wstring& name) {
    for (const BuiltInRow& row : GetRows(context)) {
        if (NameOf(context, row.nameId) != name) continue;
        const auto settings = LoadPresetSettings(context, factoryDefaults, row);
        if (!settings) break;
        CopyText(settings->profile.name, name);
        PrepareBuiltInDevmode(context, *settings);
        ResetPresetDevmode(context, *settings, row.id);
        AdjustPresetToModel(context, *settings);

        ProfileRecord record{{name, ProfileKind::BuiltIn, row.icon},
                             context.LoadResourceString(row.commentId).substr(0, kMaxProfileCommentLength)};
        record.devmode = context.Core().PackDevmode(*settings);
        if (!record.devmode.empty()) return record;
    }
    return std::nullopt;
}

void RenameOldBuiltInEntries(DriverContext& context, ProfileTable& table) {
    for (const auto& [oldId, newId] : kOldAndNewNames) {
        const std::wstring oldName = NameOf(context, oldId);
        for (ProfileEntry& entry : table) {
            if (entry.kind == ProfileKind::BuiltIn && entry.name == oldName) entry.name = NameOf(context, newId);
        }
    }
}

}  // namespace vms
