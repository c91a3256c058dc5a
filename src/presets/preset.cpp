#include "presets/preset.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/file.h"
#include "base/registry.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"

#include <cderr.h>
#include <commdlg.h>

namespace vms {
namespace {

using FileDialog = BOOL(WINAPI*)(OPENFILENAMEW*);

const wchar_t* TextOrNull(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

void Report(const DriverContext& context, HWND owner, MessageId id) {
    const UserData* user = context.GetUserData();
    if (CmMessage* messages = user ? user->GetMessageHelper() : nullptr) messages->ShowMessage(owner, id);
}

std::optional<std::wstring> RunFileDialog(const DriverContext& context, HWND owner, const FileDialogRequest& request,
                                          FileDialog show, DWORD flags) {
    std::wstring filter = request.filter;
    std::ranges::replace(filter, L'|', L'\0');
    wchar_t path[MAX_PATH + 1];
    CopyText(path, request.fileName);

    for (;;) {
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFilter = TextOrNull(filter);
        dialog.nFilterIndex = 1;
        dialog.lpstrFile = path;
        dialog.nMaxFile = std::size(path);
        dialog.lpstrInitialDir = TextOrNull(request.folder);
        dialog.lpstrTitle = TextOrNull(request.title);
        dialog.lpstrDefExt = TextOrNull(request.extension);
        // The dialog runs inside the program that prints, whose working directory stays its own.
        dialog.Flags = flags | OFN_NOCHANGEDIR;
        if (show(&dialog)) {
            const auto fault = request.findFault ? request.findFault(FieldText(path)) : std::nullopt;
            if (!fault) return std::wstring(FieldText(path));
            Report(context, owner, *fault);
        } else {
            switch (CommDlgExtendedError()) {
                case 0: return std::nullopt;
                case FNERR_BUFFERTOOSMALL: Report(context, owner, request.tooLong); break;
                case FNERR_INVALIDFILENAME: Report(context, owner, request.invalid); break;
                default: Report(context, owner, MessageId::FileDialogFailed); return std::nullopt;
            }
        }
        CopyText(path, L"");
    }
}

bool WriteNewFile(const std::wstring& path, ByteView content, DWORD disposition) {
    UniqueKernelHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    const auto size = static_cast<DWORD>(content.size());
    if (WriteFile(file.Get(), content.data(), size, &written, nullptr) && written == size) return true;
    file.Reset();
    DeleteFileW(path.c_str());
    return false;
}

}  // namespace

std::wstring MakeKeySafe(std::wstring_view printerName) {
    std::wstring name(printerName.substr(printerName.starts_with(L"\\\\") ? 2 : 0));
    const auto doubled = [](wchar_t a, wchar_t b) { return a == L'\\' && b == L'\\'; };
    name.erase(std::unique(name.begin(), name.end(), doubled), name.end());
    return name;
}

bool ContainsBackslash(std::wstring_view text) {
    return text.find(L'\\') != text.npos;
}

bool IsValidName(std::wstring_view text) {
    return text != L"." && text.find_first_of(L"\\/:,;*?\"<>|") == text.npos;
}

bool WriteWholeFile(const std::wstring& path, ByteView content) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return WriteNewFile(path, content, CREATE_ALWAYS);

    // The old file gives way only to a complete one.
    const std::wstring draft = FormatText(L"%s.%lx", path.c_str(), GetCurrentThreadId());
    if (!WriteNewFile(draft, content, CREATE_NEW)) return false;
    if (MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileW(draft.c_str());
    return false;
}

bool ReadWholeFile(const std::wstring& path, ByteSpan buffer) {
    const auto content = ReadWholeFile(path);
    return content && ByteReader(*content).ReadInto(buffer);
}

CmPreset::CmPreset(DriverContext& context, ContextKind kind)
    : context_(context),
      kind_(kind),
      printer_(context.GetPrinterHandle()),
      baseKey_(std::wstring(kMakerKey).append(context.GetProductString())),
      printerKeyName_(MakeKeySafe(context.GetPrinterName())) {}

void CmPreset::ShowMessage(HWND owner, MessageId id) const {
    Report(context_, owner, id);
}

JoinedKey CmPreset::UserKey(std::wstring_view subKey) const {
    return {HKEY_CURRENT_USER, {baseKey_, printerKeyName_, subKey}};
}

std::optional<std::wstring> CmPreset::ShowOpenFileDialog(HWND owner, const FileDialogRequest& request) const {
    return RunFileDialog(context_, owner, request, GetOpenFileNameW, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
}

std::optional<std::wstring> CmPreset::ShowSaveFileDialog(HWND owner, const FileDialogRequest& request) const {
    return RunFileDialog(context_, owner, request, GetSaveFileNameW,
                         OFN_LONGNAMES | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
}

}  // namespace vms
