#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/memory_pool.h"
#include "context/context_kind.h"
#include "context/control_filter.h"
#include "core/instance/core_instance.h"
#include "core/resources/resource_chooser.h"
#include "platform/handles.h"
#include "platform/windows.h"

#include <compstui.h>

namespace vms {

class UserData;
struct PsOptionBlock;
struct SubSheet;
struct SystemEnvironmentRecord;

/// What an entry point knows about its call. The handle stays the caller's and must outlive the context; the DEVMODE
/// and the filter are copied.
struct ContextCreateRecord {
    HANDLE printer = nullptr;  ///< May be a PseudoPrinterBlock.
    std::wstring printerName;  ///< Empty: the spooler is asked.
    ContextKind kind = ContextKind::DocumentSheets;
    ContextMode mode = ContextMode::None;
    const DEVMODEW* inputDevmode = nullptr;
    const PROPSHEETUI_INFO* sheet = nullptr;
    bool mayChange = true;
    PageSet pageSet = PageSet::Document;
    const ControlFilterBlock* filter = nullptr;
};

/// A core instance for the PostScript model; null on failure.
std::unique_ptr<CoreInstance> CreatePsCore(HANDLE printer, const std::wstring& printerName, const DEVMODEW* input,
                                           HMODULE resourceModule);

/// One call of an entry point, or one property sheet from opening to closing: who called, the printer's core, and the
/// way to everything that the user interface shares. One thread at a time uses it.
///
/// Lists, merging, packing, configuration records and saving are the core's: `context.Core().GetPaperList()`. Printer
/// data and the registry are reached with the Spool functions and GetPrinterHandle().
class DriverContext : public PoolObject, Immovable {
public:
    /// A context without user data. Null when the core cannot be made or the printer's name is too long.
    static std::unique_ptr<DriverContext> Create(const ContextCreateRecord& record);
    /// Over a core made from the same record.
    DriverContext(const ContextCreateRecord& record, std::unique_ptr<CoreInstance> core);
    virtual ~DriverContext();

    // The call.

    ContextKind GetKind() const { return kind_; }
    ContextMode GetMode() const { return mode_; }
    PageSet GetPageSet() const { return pageSet_; }
    bool GetMayChange() const { return mayChange_; }
    /// The caller's: null when it gave none.
    HANDLE GetPrinterHandle() const { return core_->GetCreateRecord().printer; }
    const std::wstring& GetPrinterName() const { return core_->GetPrinterName(); }
    /// What is greyed (list A) and what is hidden (list B); null when nothing is.
    const ControlFilterList* GetDisableFilter() const { return disableFilter_ ? &*disableFilter_ : nullptr; }
    const ControlFilterList* GetHideFilter() const { return hideFilter_ ? &*hideFilter_ : nullptr; }

    /// Null before one is attached. Whoever attaches it owns it; answers the previous one.
    UserData* GetUserData() const { return userData_; }
    UserData* SetUserData(UserData* userData) { return std::exchange(userData_, userData); }

    // The printer. The pointers are null when the thing cannot be had, else good while the context lives.

    CoreInstance& Core() const { return *core_; }
    const DeviceDescription* GetDeviceDescription() const { return core_->GetDeviceDescription(); }
    /// 0 without a description.
    uint16_t GetModelNumber() const { return core_->GetModelNumber(); }
    FullDevmode* GetDevmode(DevmodeKind kind = DevmodeKind::Current) const { return core_->GetDevmode(kind); }
    CoreDataRecord* GetCoreData() const { return core_->GetCoreData(); }
    PsOptionBlock* GetDeviceOptionWords() const;
    /// The name of the product's branch of the registry.
    std::wstring_view GetProductString() const { return core_->GetInfoTextB(); }
    /// Gathered when it is first asked for: the user's groups may have to come from a domain controller.
    const SystemEnvironmentRecord& GetSystemEnvironment();
    /// Converts a text of the printer with the code page of the description's language.
    std::wstring AnsiToWideDeviceCP(std::string_view text) const;
    /// Loads a file of the driver directory; nothing for a name that would lead out of it.
    UniqueModule LoadDriverModule(std::wstring_view fileName) const;

    // Resources.

    /// Menus, bitmaps, icons, cursors, image lists and data.
    const ResourceChooser& Resources();
    /// Empty when missing.
    std::wstring LoadResourceString(UINT id) { return Resources().LoadResourceString(id); }

    // Dialogs. Each gets a PageContext for the DEVMODE, which is the current one when null.

    /// What the dialog ended with; -1 when the template is missing.
    INT_PTR RunModalDialog(FullDevmode* devmode, UINT templateId, HWND parent, DLGPROC procedure);
    /// What PropertySheetW answers: for a modeless sheet, its window. The header's pages are PROPSHEETPAGEW records
    /// and are copied, templates included, so they need not outlive the call.
    INT_PTR RunPropertySheet(FullDevmode* devmode, const PROPSHEETHEADERW& header);
    /// Tells the host's sheet that the page with that PageContext::pageHandle was applied.
    void CallHostCallback(HANDLE pageHandle) const;

private:
    ContextKind kind_;
    ContextMode mode_;
    PageSet pageSet_;
    bool mayChange_;
    HANDLE hostSheet_ = nullptr;
    PFNCOMPROPSHEET hostCallback_ = nullptr;

    std::unique_ptr<CoreInstance> core_;
    std::optional<ResourceChooser> resources_;
    std::optional<ControlFilterList> disableFilter_;
    std::optional<ControlFilterList> hideFilter_;
    std::unique_ptr<SystemEnvironmentRecord> environment_;
    std::list<std::unique_ptr<SubSheet>> modelessSheets_;
    UserData* userData_ = nullptr;
};

/// The core of a context; null when it cannot be made or the printer's name is too long.
std::unique_ptr<CoreInstance> CreateContextCore(const ContextCreateRecord& record, HMODULE resourceModule);

/// Whether the feature with that filter code may be changed (A), and may be seen (B).
bool IsControlAllowedA(const DriverContext& context, uint16_t code);
bool IsControlAllowedB(const DriverContext& context, uint16_t code);

}  // namespace vms
