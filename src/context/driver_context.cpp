/*
 * Assembles what one call of the driver works with: a core for the printer, the facts about the
 * caller and the filters that disable or hide features. Create makes the core before the context,
 * because the constructor reads configuration through it and has no way to answer null. The system
 * environment and the resource chooser are built on first use and then kept, without a lock.
 */
#include "context/driver_context.h"

#include "base/path.h"
#include "base/text.h"
#include "context/sub_sheet.h"
#include "core/description/description_file.h"
#include "core/description/device_description.h"
#include "core/environment/system_environment.h"
#include "core/spooler/spooler.h"
#include "platform/activation_context.h"
#include "platform/library.h"
#include "psmodel/hooks/ps_model_hooks.h"
#include "vocabulary/core_data.h"

namespace vms {

// The driver module and the PostScript hook table are fixed here, so callers choose only the
// printer, its name, the input DEVMODE and the module for resources.
std::unique_ptr<CoreInstance> CreatePsCore(HANDLE printer, const std::wstring& printerName, const DEVMODEW* input,
                                           HMODULE resourceModule) {
    return CreateCoreInstance({.printer = printer,
                               .printerName = printerName,
                               .driverModule = GetDriverModule(),
                               .resourceModule = resourceModule,
                               .inputDevmode = input},
                              GetPsHookTable());
}

std::unique_ptr<CoreInstance> CreateContextCore(const ContextCreateRecord& record, HMODULE resourceModule) {
    std::wstring name = record.printerName;
    // The spooler is asked only when there is a handle but no name. If it does not answer, the
    // name stays empty and the core is still attempted.
    if (name.empty() && record.printer) {
        if (const auto info = GetPrinterInfo2(record.printer)) name = TextOrEmpty(info->pPrinterName);
    }
    // MAX_PATH is 260 and counts the terminator, so a name of 259 characters passes and one of 260
    // is refused.
    if (name.size() >= MAX_PATH) return nullptr;
    return CreatePsCore(record.printer, name, record.inputDevmode, resourceModule);
}

std::unique_ptr<DriverContext> DriverContext::Create(const ContextCreateRecord& record) {
    auto core = CreateContextCore(record, GetDriverModule());
    return core ? std::make_unique<DriverContext>(record, std::move(core)) : nullptr;
}

DriverContext::DriverContext(const ContextCreateRecord& record, std::unique_ptr<CoreInstance> core)
    : kind_(record.kind),
      mode_(record.mode),
      pageSet_(record.pageSet),
      mayChange_(record.mayChange),
      core_(std::move(core)) {
    // Without a host sheet both members stay null, and CallHostCallback does nothing.
    if (record.sheet) {
        hostSheet_ = record.sheet->hComPropSheet;
        hostCallback_ = record.sheet->pfnComPropSheet;
    }
    if (record.filter) disableFilter_ = ControlFilterList::FromBlock(*record.filter);

    const bool documentSheet = kind_ == ContextKind::DocumentSheets && mode_ == ContextMode::DocumentSheetInit;
    const bool deviceSheet = kind_ == ContextKind::DeviceSheets && mode_ == ContextMode::DeviceSheetInit;
    // The configuration is consulted only when a sheet is being initialised: DocumentSheets with
    // mode 1 or DeviceSheets with mode 11. Every other context has at most the caller's filter,
    // and nothing hidden.
    const ConfigRecordFile* records = documentSheet || deviceSheet ? core_->GetConfigRecords() : nullptr;
    if (!records) return;
    // A device sheet gets the codes of the common and the device record in one list; a document
    // sheet gets the common ones alone.
    const auto read = [&](ConfigRecordId common, ConfigRecordId device) {
        return ControlFilterList::FromRecords(*records, common, deviceSheet ? std::optional(device) : std::nullopt);
    };
    // A caller's filter replaces the configured list and is not merged with it, even when the
    // caller's holds no codes. The hidden controls are read in either case.
    if (!disableFilter_)
        disableFilter_ = read(ConfigRecordId::DisabledControls, ConfigRecordId::DisabledDeviceControls);
    hideFilter_ = read(ConfigRecordId::HiddenControls, ConfigRecordId::HiddenDeviceControls);
}

// Defined here because SubSheet and SystemEnvironmentRecord are only declared in the header, and
// unique_ptr needs the complete types to delete them.
DriverContext::~DriverContext() = default;

PsOptionBlock* DriverContext::GetDeviceOptionWords() const {
    CoreDataRecord* record = GetCoreData();
    // Points into the core's own record, so a change made through it is seen by everyone who uses
    // this core.
    return record ? &record->options : nullptr;
}

const SystemEnvironmentRecord& DriverContext::GetSystemEnvironment() {
    if (!environment_) {
        environment_ = std::make_unique<SystemEnvironmentRecord>(CreateSystemEnvironmentRecord(GetPrinterHandle()));
    }
    return *environment_;
}

std::wstring DriverContext::AnsiToWideDeviceCP(std::string_view text) const {
    const DeviceDescription* description = GetDeviceDescription();
    // Without a description the language is unknown, and the system's ANSI code page is used
    // instead.
    return AnsiToWide(text, description ? CodePageOfLanguage(description->identity.language) : GetACP());
}

UniqueModule DriverContext::LoadDriverModule(std::wstring_view fileName) const {
    const std::wstring& directory = core_->GetDriverDirectory();
    // Without a directory there is no full path to load by, and a name that is not a plain file
    // name could lead elsewhere. Both give an empty handle, as the header promises.
    if (directory.empty() || !IsPlainFileName(fileName)) return {};
    const ScopedActivation activation;
    return LoadLibraryByPath(JoinPath(directory, fileName));
}

const ResourceChooser& DriverContext::Resources() {
    // Built once and never replaced, so the reference stays good while the context lives.
    if (!resources_) resources_.emplace(*core_);
    return *resources_;
}

void DriverContext::CallHostCallback(HANDLE pageHandle) const {
    if (hostCallback_) hostCallback_(hostSheet_, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(pageHandle), CPSUI_OK);
}

bool IsControlAllowedA(const DriverContext& context, uint16_t code) {
    const ControlFilterList* filter = context.GetDisableFilter();
    return !filter || filter->Allows(code);
}

// Independent of the disable filter: a code that is hidden here may still pass IsControlAllowedA,
// so code that needs both answers must ask both.
bool IsControlAllowedB(const DriverContext& context, uint16_t code) {
    const ControlFilterList* filter = context.GetHideFilter();
    return !filter || filter->Allows(code);
}

}  // namespace vms
