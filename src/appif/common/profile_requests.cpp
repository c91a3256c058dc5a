// The requests that list, select, add, import and delete the user's profiles, and put back the whole DEVMODE.
#include <algorithm>
#include <cstring>

#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/instance/core_instance.h"
#include "presets/profile_members.h"
#include "presets/profiles/profile.h"
#include "presets/profiles/working_profiles.h"
#include "presets/watermarks/watermark_store.h"
#include "sheets/profiles/apply_profile.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/sdk_records.h"

namespace vms {
namespace {

constexpr std::size_t kNameCharacters = kMaxProfileNameLength + 1;
constexpr std::size_t kNameBytes = kNameCharacters * sizeof(wchar_t);
constexpr std::size_t kPathCharacters = MAX_PATH;
constexpr std::uint16_t kLastProfileIcon = kProfileIconCount - 2;

/// The size that a request of one text answers: a 16-bit byte count and a 16-bit 0.
SdkResult AnswerTextSize(SdkBuffer buffer, std::size_t characters) {
    return AnswerU32(buffer, static_cast<std::uint32_t>(characters * sizeof(wchar_t)));
}

std::optional<std::wstring> ReadName(SdkBuffer buffer) {
    if (!buffer) return std::nullopt;
    wchar_t field[kNameCharacters];
    std::memcpy(field, buffer.Data(), sizeof field);
    const auto name = ReadFieldText(field);
    return name ? std::optional<std::wstring>(*name) : std::nullopt;
}

std::size_t CountUserProfiles(const Profile& profiles) {
    return std::ranges::count(profiles.GetNodeList(), ProfileKind::PerUser, &ProfileRecord::kind);
}

/// Refused for a name that a profile has, by the stores' comparison, or when the user has as many as there may be.
SdkResult RefuseNewName(const Profile& profiles, std::wstring_view name) {
    const auto& nodes = profiles.GetNodeList();
    const bool taken =
        std::ranges::any_of(nodes, [&](const ProfileRecord& node) { return IsSameProfileName(node.name, name); });
    return taken || CountUserProfiles(profiles) >= kMaxUserProfiles ? SdkResult::Refused : SdkResult::Done;
}

/// By the exact name, since the caller read it from the list.
SdkResult SelectProfile(CmNonSvSDK& sdk, Profile& profiles, std::wstring_view name) {
    const auto& nodes = profiles.GetNodeList();
    const auto node = std::ranges::find_if(nodes, [&](const ProfileRecord& each) { return each.name == name; });
    if (node == nodes.end()) return SdkResult::NotSupported;
    if (node->devmode.empty()) return SdkResult::Failed;
    if (!ApplyProfile(sdk.Context(), *node, *sdk.Settings(), ProfileChooser::Program).applied) {
        return SdkResult::Failed;
    }
    if (PDLWaterMark* watermarks = sdk.User()->GetWaterMark()) watermarks->ReloadList();
    sdk.ReloadItems();
    return SdkResult::Done;
}

}  // namespace

SdkResult AnswerCurrentProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, kNameBytes);
    FullDevmode* settings = sdk.Settings();
    Profile* profiles = sdk.User() ? &GetOrCreateProfile(*sdk.User()) : nullptr;
    if (!settings) return SdkResult::NotSupported;
    switch (operation) {
        case SdkOpCode::Get:
            if (!buffer) return SdkResult::Failed;
            buffer.Write<decltype(settings->profile.name)>(settings->profile.name);
            return SdkResult::Done;
        case SdkOpCode::Count:
        case SdkOpCode::List: {
            if (!buffer || !profiles) return SdkResult::Failed;
            const ProfileTable table = profiles->ReadTable(ProfileKind::PerUser).value_or(ProfileTable{});
            if (operation == SdkOpCode::Count) return AnswerU32(buffer, static_cast<std::uint32_t>(table.size()));
            // A name that had to be cut is the last one written; the answer reports it.
            for (std::size_t i = 0; i < table.size(); ++i) {
                wchar_t name[kNameCharacters] = {};
                const bool whole = CopyText(name, table[i].name);
                buffer.Write<decltype(name)>(name, i);
                if (!whole) return SdkResult::Failed;
            }
            return SdkResult::Done;
        }
        case SdkOpCode::Set: {
            if (!profiles) return SdkResult::Failed;
            const auto name = ReadName(buffer);
            if (!name) return SdkResult::Failed;
            return SelectProfile(sdk, *profiles, *name);
        }
        case SdkOpCode::Reset:
            if (!profiles || !sdk.DefaultDevmode()) return SdkResult::Failed;
            return SelectProfile(sdk, *profiles, FieldText(sdk.DefaultDevmode()->profile.name));
        default: return SdkResult::NotSupported;
    }
}

SdkResult AnswerAddProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    const std::uint32_t packedSize = sdk.Context().Core().GetPackedDevmodeSize();
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, sizeof(SdkProfileRecord) + packedSize);
    if (operation != SdkOpCode::Execute) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;

    const auto record = buffer.Read<SdkProfileRecord>();
    const auto* devmode = static_cast<const std::uint8_t*>(buffer.Data()) + sizeof record;
    DEVMODEW head;
    std::memcpy(&head, devmode, sizeof head);
    if (std::uint32_t{head.dmSize} + head.dmDriverExtra != packedSize) return SdkResult::Refused;
    Profile* profiles = sdk.User() ? &GetOrCreateProfile(*sdk.User()) : nullptr;
    if (!profiles) return SdkResult::Failed;

    const auto name = ReadFieldText(record.name);
    const auto comment = ReadFieldText(record.comment);
    if (!name || !comment || !IsStorableProfileName(*name) || record.icon > kLastProfileIcon) return SdkResult::Failed;
    if (const SdkResult refusal = RefuseNewName(*profiles, *name); refusal != SdkResult::Done) return refusal;

    ProfileRecord added;
    added.name = *name;
    added.comment = *comment;
    added.icon = record.icon;
    added.kind = ProfileKind::PerUser;
    added.devmode.assign(devmode, devmode + packedSize);
    return profiles->AddProfile(std::move(added)) ? SdkResult::Done : SdkResult::Failed;
}

SdkResult AnswerImportProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerTextSize(buffer, kPathCharacters);
    if (operation != SdkOpCode::Execute) return SdkResult::NotSupported;
    Profile* profiles = sdk.User() ? &GetOrCreateProfile(*sdk.User()) : nullptr;
    if (!buffer || !profiles) return SdkResult::Failed;
    wchar_t field[kPathCharacters];
    std::memcpy(field, buffer.Data(), sizeof field);
    const auto path = ReadFieldText(field);
    if (!path || path->empty()) return SdkResult::Failed;

    auto record = profiles->ImportFromFile(nullptr, std::wstring(*path), true);
    if (!record) return SdkResult::Refused;
    if (const SdkResult refusal = RefuseNewName(*profiles, record->name); refusal != SdkResult::Done) return refusal;

    // It comes in as the user's own, with no trace of the profile that it was made from.
    const auto settings = profiles->ExpandSettings(*record);
    if (!settings) return SdkResult::Failed;
    settings->job.operation = JobOperation::Print;
    settings->job.generalFlags = {};
    if (!profiles->PackSettings(*settings, *record)) return SdkResult::Failed;
    record->kind = ProfileKind::PerUser;
    record->flags = 0;
    return profiles->AddProfile(std::move(*record)) ? SdkResult::Done : SdkResult::Failed;
}

SdkResult AnswerDeleteProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerTextSize(buffer, kNameCharacters);
    if (operation != SdkOpCode::Execute) return SdkResult::NotSupported;
    const auto name = ReadName(buffer);
    if (!name || !IsStorableProfileName(*name)) return SdkResult::Failed;
    Profile* profiles = sdk.User() ? &GetOrCreateProfile(*sdk.User()) : nullptr;
    const FullDevmode* settings = sdk.Settings();
    if (!profiles || !settings) return SdkResult::Failed;
    // The user's own profile that the job has applied stays; one of the printer's of the same name does not count.
    const bool applied = IsSameProfileName(*name, FieldText(settings->profile.name)) &&
                         !settings->job.generalFlags.Has(GeneralFlag::PrinterProfile);
    if (applied) return SdkResult::Failed;
    return profiles->DeleteProfile(*name, ProfileKind::PerUser) ? SdkResult::Done : SdkResult::Failed;
}

SdkResult AnswerWholeDevmode(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sdk.Context().Core().GetPackedDevmodeSize());
        case SdkOpCode::Reset:
            if (!sdk.Settings() || !sdk.DefaultDevmode()) return SdkResult::Failed;
            *sdk.Settings() = *sdk.DefaultDevmode();
            return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

}  // namespace vms
