#include "presets/profiles/profile_file.h"

#include <limits>

#include "base/byte_reader.h"
#include "base/file.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "core/devmode/devmode_checks.h"
#include "core/devmode/incoming_conversion.h"
#include "core/devmode/stored_headers.h"
#include "presets/profiles/preset_settings.h"
#include "presets/profiles/profile.h"
#include "resources/profiles/ids.h"

#include <shlobj.h>

namespace vms {
namespace {

constexpr ProfileFileHeader kHeader{"VEMRA PROFILE SYSTEM for 2000", 1, 1};
/// Drivers for other versions of Windows end the text differently.
constexpr std::string_view kMagicStart = "VEMRA PROFILE SYSTEM";
constexpr WORD kOldestDriverVersion = 0x1400;
/// A header and a record whose size fills its size field.
constexpr ULONGLONG kLargestProfileFile =
    sizeof(ProfileFileHeader) + std::numeric_limits<decltype(ProfileRecordHeader::size)>::max();

/// What a chosen file holds. One that is larger than any profile is not read: it is no profile, whatever it holds.
struct CandidateFile {
    std::optional<Bytes> bytes;
    bool tooLarge = false;
};

CandidateFile ReadCandidateFile(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA found{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &found)) return {};
    const ULONGLONG size = (ULONGLONG{found.nFileSizeHigh} << 32) | found.nFileSizeLow;
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && size > kLargestProfileFile) return {.tooLarge = true};
    return {ReadWholeFile(path)};
}

struct ImportedSettings {
    std::unique_ptr<FullDevmode> settings;
    bool forOtherModel = false;
};

std::optional<ImportedSettings> ReadImportedSettings(CoreInstance& core, ByteView devmode) {
    const DeviceDescription* description = core.GetDeviceDescription();
    const auto pub = ReadAt<DEVMODEW>(devmode, 0);
    const auto identity = ReadAt<StoredIdentity>(devmode, kPublicSize);
    if (!description || !pub || !identity || pub->dmDriverVersion < kOldestDriverVersion ||
        pub->dmSpecVersion != kSpecVersion || identity->deviceCode != description->identity.pageLanguage.family) {
        return std::nullopt;
    }

    // A file may hold anything, so it gets the checks of an application's DEVMODE.
    auto settings = std::make_unique<FullDevmode>();
    if (!ConvertIncomingDevmode(core, devmode, *settings) || !CheckPublicPart(settings->pub) ||
        !CheckPrivateDevmode(core, *settings)) {
        return std::nullopt;
    }
    ResetColourLevels(*settings);
    NoteMonochrome(*settings);
    settings->header.modelNumber = description->ModelNumber();

    const std::wstring ownModel = description->identity.modelName.substr(0, std::size(identity->modelName) - 1);
    return ImportedSettings{std::move(settings), FieldText(identity->modelName) != ownModel};
}

}  // namespace

Bytes WriteProfileFile(const ProfileRecord& record) {
    Bytes file = WriteProfileRecord(record);
    file.insert(file.begin(), BytesOf(kHeader).begin(), BytesOf(kHeader).end());
    return file;
}

std::optional<ProfileRecord> ParseProfileFile(ByteView file) {
    const auto header = ReadAt<ProfileFileHeader>(file, 0);
    if (!header || !FieldText(header->magic).starts_with(kMagicStart)) return std::nullopt;
    return ParseProfileRecord(file.subspan(sizeof *header));
}

bool Profile::ExportToFile(const std::wstring& path, const ProfileRecord& record) const {
    return WriteWholeFile(path, WriteProfileFile(record));
}

std::optional<ProfileRecord> Profile::ImportFromFile(HWND owner, const std::wstring& path, bool quiet) const {
    CmMessage* messages = Context().GetUserData()->GetMessageHelper();
    const auto show = [&](MessageId id) { return messages ? messages->ShowMessage(owner, id) : IDCANCEL; };

    const CandidateFile file = ReadCandidateFile(path);
    auto record = file.bytes ? ParseProfileFile(*file.bytes) : std::nullopt;
    const bool named = record && IsStorableProfileName(record->name);
    const auto imported = named ? ReadImportedSettings(Context().Core(), record->devmode) : std::nullopt;
    if (!imported || !PackSettings(*imported->settings, *record)) {
        const bool read = file.bytes || file.tooLarge;
        if (!quiet) show(read ? MessageId::NotAProfileFile : MessageId::ProfileFileUnreadable);
        return std::nullopt;
    }
    if (imported->forOtherModel && show(MessageId::ConfirmForeignProfile) == IDNO) return std::nullopt;
    return record;
}

FileDialogRequest Profile::BuildFileRequest() const {
    FileDialogRequest request{.extension = Context().LoadResourceString(IDS_PROFILE_FILE_EXTENSION)};
    for (const UINT id : {IDS_PROFILE_FILES, IDS_PROFILE_FILES_PATTERN, IDS_ANY_FILES, IDS_ANY_FILES_PATTERN}) {
        request.filter += Context().LoadResourceString(id) + L'|';
    }
    wchar_t folder[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK) request.folder = folder;
    return request;
}

}  // namespace vms
