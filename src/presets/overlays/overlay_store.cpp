#include "presets/overlays/overlay_store.h"

#include <algorithm>
#include <cstddef>

#include "base/byte_reader.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "resources/overlays/ids.h"
#include "vocabulary/full_devmode.h"

#include <commdlg.h>

namespace vms {
namespace {

constexpr wchar_t kValueName[] = L"OverlaySheetdata";

/// The registry value has an odd size: one byte of zeros follows this.
struct OverlayRecord {
    std::uint8_t unusedHead[328] = {};
    OverlayEntry created[kOverlayHistoryLength];
    OverlayEntry used[kOverlayHistoryLength];
    std::uint8_t unusedTail[1394] = {};
};
constexpr size_t kStoredSize = 6863;
static_assert(offsetof(OverlayRecord, used) == 2898 && sizeof(OverlayRecord) + 1 == kStoredSize);

std::vector<OverlayEntry> HistoryOf(std::span<const OverlayEntry> stored) {
    std::vector<OverlayEntry> history;
    for (const OverlayEntry& source : stored) {
        if (source.Title().empty()) break;
        OverlayEntry& entry = history.emplace_back(OverlayEntry{.barred = source.barred});
        CopyText(entry.title, source.Title());
        CopyText(entry.path, source.Path());
    }
    return history;
}

bool CheckPathWritable(const std::wstring& path) {
    const auto open = [&](DWORD access, DWORD sharing, DWORD disposition, DWORD flags) {
        return UniqueKernelHandle(CreateFileW(path.c_str(), access, sharing, nullptr, disposition, flags, nullptr));
    };
    return open(GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL) ||
           open(GENERIC_WRITE, 0, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE);
}

}  // namespace

OverlayEntry OverlayEntry::Of(const std::wstring& path) {
    wchar_t title[MAX_PATH] = {};
    GetFileTitleW(path.c_str(), title, MAX_PATH);
    OverlayEntry entry;
    CopyText(entry.title, FieldText(title));
    CopyText(entry.path, path);
    return entry;
}

std::optional<MessageId> FindFormPathFault(std::wstring_view path) {
    const std::string ansi = WideToAnsiACP(path);
    if (ansi.size() >= sizeof OverlayBlock::path) return MessageId::FormPathTooLong;
    // With a character replaced, the renderer would open another file.
    if (AnsiToWideACP(ansi) != path) return MessageId::FormFileNameInvalid;
    return std::nullopt;
}

bool IsNetworkPath(std::wstring_view path) {
    if (path.size() < 3) return false;
    const bool letter = (path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z');
    if (!letter || path[1] != L':') return path.starts_with(L"\\\\");
    const wchar_t root[] = {path[0], L':', L'\\', L'\0'};
    return GetDriveTypeW(root) == DRIVE_REMOTE;
}

Overlay::Overlay(DriverContext& context) : CmPreset(context, context.GetKind()) {}

bool Overlay::LoadLists() {
    used_.clear();
    created_.clear();
    auto value = RegQueryJoinedKey(UserKey({}), kValueName);
    if (!value || value->size() > kStoredSize) return false;
    value->resize(kStoredSize);
    const auto record = ByteReader(*value).Read<OverlayRecord>();
    used_ = HistoryOf(record.used);
    created_ = HistoryOf(record.created);
    return true;
}

bool Overlay::SaveLists() const {
    OverlayRecord record;
    std::ranges::copy(used_, record.used);
    std::ranges::copy(created_, record.created);
    Bytes value(kStoredSize);
    std::ranges::copy(BytesOf(record), value.begin());
    return RegWriteJoinedKey(UserKey({}), kValueName, REG_BINARY, value);
}

std::span<const OverlayEntry> Overlay::GetHistory(OverlayMode mode) const {
    return mode == OverlayMode::UseForm ? used_ : created_;
}

void Overlay::AddForm(OverlayMode mode, OverlayEntry entry) {
    if (entry.Title().empty()) return;
    std::vector<OverlayEntry>& history = mode == OverlayMode::UseForm ? used_ : created_;
    std::erase_if(history, [&](const OverlayEntry& old) { return old.Title() == entry.Title(); });
    history.insert(history.begin(), entry);
    history.resize(std::min(history.size(), kOverlayHistoryLength));
}

std::optional<std::wstring> Overlay::ChooseFormFile(HWND owner, OverlayMode mode, std::wstring folder) const {
    const FileDialogRequest request{.filter = Context().LoadResourceString(IDS_FORM_FILE_FILTER),
                                    .folder = std::move(folder),
                                    .extension = Context().LoadResourceString(IDS_FORM_FILE_EXTENSION),
                                    .title = Context().LoadResourceString(IDS_FORM_FILE_DIALOG_TITLE),
                                    .tooLong = MessageId::FormPathTooLong,
                                    .invalid = MessageId::FormFileNameInvalid,
                                    .findFault = FindFormPathFault};
    return mode == OverlayMode::UseForm ? ShowOpenFileDialog(owner, request) : ShowSaveFileDialog(owner, request);
}

std::optional<MessageId> Overlay::FindFaultOfForm(const std::wstring& path) const {
    if (std::ranges::any_of(used_, [&](const OverlayEntry& entry) { return entry.barred && entry.Path() == path; })) {
        return MessageId::FormFileUnreadable;
    }
    switch (CheckFormFile(path)) {
        case FormFileCheck::NotAForm: return MessageId::NotAFormFile;
        case FormFileCheck::Foreign: return MessageId::FormFileForeign;
        case FormFileCheck::Unreadable: return MessageId::FormFileUnreadable;
        case FormFileCheck::Valid: break;
    }
    return std::nullopt;
}

bool Overlay::ValidateFileByKind(HWND owner, const std::wstring& path, OverlayMode mode) const {
    if (path.empty() || !IsOneOf(mode, {OverlayMode::UseForm, OverlayMode::CreateForm})) return false;
    std::optional<MessageId> fault = FindFormPathFault(path);
    if (!fault && mode == OverlayMode::UseForm) fault = FindFaultOfForm(path);
    if (!fault && mode == OverlayMode::CreateForm && !CheckPathWritable(path)) fault = MessageId::FormFileNotWritable;
    if (fault) ShowMessage(owner, *fault);
    return !fault;
}

std::optional<FormFileHeader> Overlay::ReadCurrentFormHeader(const FullDevmode& devmode) {
    return ReadFormHeader(AnsiToWideACP(FieldText(devmode.overlay.path)));
}

std::optional<std::wstring> Overlay::BuildFormInfoText(const FullDevmode& devmode) const {
    const auto header = ReadCurrentFormHeader(devmode);
    if (!header) return std::nullopt;
    const UserData* user = Context().GetUserData();
    return DescribeForm(Context(), *header, user && user->ShowsInches());
}

}  // namespace vms
