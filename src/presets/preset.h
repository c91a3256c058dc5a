#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/memory_pool.h"
#include "base/registry.h"
#include "context/context_kind.h"
#include "platform/handles.h"
#include "vocabulary/message_id.h"

namespace vms {

class DriverContext;

/// A printer's name as components of a registry path: without the two backslashes that open a network name, and with
/// one in place of every other run of them.
std::wstring MakeKeySafe(std::wstring_view printerName);

bool ContainsBackslash(std::wstring_view text);
/// Whether the text can name a file: it is not "." and has none of \ / : , ; * ? " < > |
bool IsValidName(std::wstring_view text);

/// Creates or replaces the file. A failure leaves an earlier file as it was, and no new one.
bool WriteWholeFile(const std::wstring& path, ByteView content);
/// Fills the buffer from the start of the file; false when the file is shorter.
bool ReadWholeFile(const std::wstring& path, ByteSpan buffer);

/// What an Open or Save As dialog starts with. Any of it may be empty.
struct FileDialogRequest {
    std::wstring fileName;
    std::wstring filter;  ///< Descriptions and patterns, each followed by '|'.
    std::wstring folder;
    std::wstring extension;  ///< Without its dot.
    std::wstring title;
    MessageId tooLong = MessageId::FileNameTooLong;
    MessageId invalid = MessageId::FileNameInvalid;
    /// What is wrong with a chosen path. The user is told, and asked again.
    std::optional<MessageId> (*findFault)(std::wstring_view path) = nullptr;
};

/// What the stores of profiles, watermarks, overlays and custom papers have in common.
class CmPreset : public PoolObject, Immovable {
public:
    /// The path that the user chose. Nothing after Cancel, and after an error, which the user is told about.
    std::optional<std::wstring> ShowOpenFileDialog(HWND owner, const FileDialogRequest& request) const;
    /// Asks before an existing file is chosen.
    std::optional<std::wstring> ShowSaveFileDialog(HWND owner, const FileDialogRequest& request) const;

    DriverContext& Context() const { return context_; }
    /// Whom the store works for, which decides between the user's and the printer's storage.
    ContextKind Kind() const { return kind_; }
    /// May be a PseudoPrinterBlock.
    HANDLE Printer() const { return printer_; }
    const std::wstring& PrinterKeyName() const { return printerKeyName_; }
    /// The current user's Software\Vemra\<product>\<printer>\<subKey>. The key refers to `subKey` and to this store.
    JoinedKey UserKey(std::wstring_view subKey) const;

protected:
    CmPreset(DriverContext& context, ContextKind kind);
    ~CmPreset() = default;

    void ShowMessage(HWND owner, MessageId id) const;

private:
    DriverContext& context_;
    ContextKind kind_;
    HANDLE printer_;
    std::wstring baseKey_;
    std::wstring printerKeyName_;
};

}  // namespace vms
