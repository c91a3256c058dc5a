#include "entry/events/printer_events.h"

#include "base/path.h"
#include "base/text.h"
#include "core/spooler/spooler.h"
#include "core/spooler/stored_values.h"
#include "core/spooler/user_printer_key.h"
#include "entry/entry_call.h"
#include "entry/events/dependent_files.h"
#include "platform/library.h"

namespace vms {
namespace {

constexpr wchar_t kCustomCode[] = L"CustomCode";
constexpr wchar_t kCustomComment[] = L"CustomComment";
constexpr size_t kMaxCommentBytes = 48;
constexpr size_t kMaxVersionLength = 63;
constexpr size_t kMaxDerivedNameLength = 31;

bool IsMissing(HANDLE printer, const wchar_t* name) {
    constexpr uint32_t kMissing = 0xFFFFFFFF;
    return SpoolGetPrinterDataDword(printer, name, kMissing) == kMissing;
}

// Stores a dealer's customisation code and comment, and answers what they add to the version text.
std::wstring WriteCustomCode(HANDLE printer, const ConfigRecordFile& records) {
    const std::optional<uint32_t> code = records.ReadNumber(ConfigRecordId::CustomCode);
    if (!code) {
        SpoolDeletePrinterData(printer, kCustomCode);
        SpoolDeletePrinterData(printer, kCustomComment);
        return {};
    }
    SpoolSetPrinterDataDword(printer, kCustomCode, *code);

    const uint32_t commentSize = records.GetRecordSize(ConfigRecordId::CustomComment);
    const std::wstring comment =
        commentSize <= kMaxCommentBytes ? records.ReadText(ConfigRecordId::CustomComment) : L"";
    if (commentSize == 0) {
        SpoolDeletePrinterData(printer, kCustomComment);
    } else {
        SpoolSetPrinterDataString(printer, kCustomComment, comment);
    }
    return FormatText(L".%08d", *code) + comment;
}

void WriteCustomCodeAndVersion(EntryContext& context) {
    const auto getVersionString = context.Overrides().getVersionString;
    std::wstring version = getVersionString ? getVersionString() : L"";
    if (const ConfigRecordFile* records = context.Core().GetConfigRecords()) {
        version += WriteCustomCode(context.GetPrinterHandle(), *records);
    }
    SpoolSetPrinterDataString(context.GetPrinterHandle(), L"Version", version.substr(0, kMaxVersionLength));
}

// Gives the printer a copy of the configuration file under a name of its own, which a later driver package with
// another customisation does not overwrite.
void RenameConfigurationFile(DriverContext& context) {
    const std::optional<ConfigPathRecord> path = context.Core().BuildPathRecord();
    if (!path || path->derivedName.size() > kMaxDerivedNameLength || !IsPlainFileName(path->derivedName)) return;
    if (!RegisterDependentConfigFile(context.GetPrinterHandle(), path->derivedName)) return;
    const std::wstring original = JoinPath(path->directory, path->fileName);
    if (CopyFileW(original.c_str(), JoinPath(path->directory, path->derivedName).c_str(), FALSE)) {
        SpoolSetPrinterDataString(context.GetPrinterHandle(), kRenameConfigFile, path->derivedName);
    }
}

// Whether the configuration file says which options are fitted, so that the printer need not be asked.
bool IsPreConfigured(const ConfigRecordFile& records) {
    if (!records.HasRecord(ConfigRecordId::PreConfigured)) return records.HasRecord(ConfigRecordId::DefaultCoreData);
    return records.ReadNumber(ConfigRecordId::PreConfigured) == 1U;
}

bool InitializePrinterAtInstall(EntryContext& context) {
    WriteCustomCodeAndVersion(context);
    RenameConfigurationFile(context);
    if (!InitPrinterData(context, kInstallSteps)) return false;

    if (const ConfigRecordFile* records = context.Core().GetConfigRecords(); records && IsPreConfigured(*records)) {
        context.Core().SetPreConfigStatus(0);
    } else {
        context.Overrides().printerInitialize(context);
    }
    return true;
}

bool RenewImpersonation() {
    const ScopedActivation activation;
    const UniqueModule spooler = LoadSystemLibrary(L"spoolss.dll");
    const auto revert = GetExport<HANDLE WINAPI()>(spooler.Get(), "RevertToPrinterSelf");
    const auto impersonate = GetExport<BOOL WINAPI(HANDLE)>(spooler.Get(), "ImpersonatePrinterClient");
    if (!revert || !impersonate) return false;
    if (const HANDLE client = revert()) impersonate(client);
    return true;
}

void WriteUserModeDriverName(HANDLE printer) {
    const auto driver = GetDriverInfo2(printer);
    const auto name = driver ? UserModeDriverNameOf(FileNameOf(TextOrEmpty(driver->pConfigFile))) : std::nullopt;
    if (name) SpoolSetPrinterDataString(printer, L"SPLUserModePrinterDriver", *name);
}

void WriteDefaultFontSubstitution(CoreInstance& core, HANDLE printer) {
    if (!IsMissing(printer, kFontSubstTableSize) && !IsMissing(printer, kFontSubstTableCount)) return;
    if (const FontSubstTable* table = core.GetFontSubstTable(FontSubstSource::Model)) core.SaveFontSubstTable(*table);
}

void WriteDefaultPermissions(CoreInstance& core, HANDLE printer) {
    if (!IsMissing(printer, kPermitSelect) && !IsMissing(printer, kPermitEdit)) return;
    const ConfigRecordFile* records = core.GetConfigRecords();
    if (!records) return;
    struct {
        uint32_t select = 1;
        uint32_t edit = 1;
    } permissions;
    if (records->GetRecordSize(ConfigRecordId::Permissions) == sizeof permissions) {
        records->ReadRecord(ConfigRecordId::Permissions, WritableBytesOf(permissions));
    }
    SpoolSetPrinterDataDword(printer, kPermitSelect, permissions.select, PseudoSlot::PermitSelect);
    SpoolSetPrinterDataDword(printer, kPermitEdit, permissions.edit, PseudoSlot::PermitEdit);
}

}  // namespace

bool HandlePrinterEvent(EntryCall& call, const PrinterEvent& event) {
    const std::wstring name(TextOrEmpty(event.printerName));
    call.printer = OpenPrinterForManaging(name);
    if (!call.printer) return false;
    EntryContext* context = call.CreateDriverContext({.printer = call.printer.Get(),
                                                      .printerName = name,
                                                      .kind = ContextKind::PrinterEvent,
                                                      .mode = ContextMode::PrinterEventBase + event.number});
    if (!context) return false;

    const bool handled = context->Overrides().printerEvent(*context, event);
    if (context->addins.EnsureLoaded()) context->addins.DispatchPrinterEvent(event);
    return handled;
}

bool DefaultPrinterEvent(EntryContext& context, const PrinterEvent& event) {
    switch (event.number) {
        case PRINTER_EVENT_INITIALIZE: return InitializePrinterAtInstall(context);
        case PRINTER_EVENT_CACHE_REFRESH: return RenewImpersonation();
        default: return true;
    }
}

bool InitPrinterData(DriverContext& context, Flags<PrinterDataStep> steps) {
    const HANDLE printer = context.GetPrinterHandle();
    if (!SpoolSetPrinterDataDword(printer, L"CheckPermission", 1)) return false;

    CoreInstance& core = context.Core();
    if (steps.Has(PrinterDataStep::UserModeDriverName)) WriteUserModeDriverName(printer);
    if (steps.Has(PrinterDataStep::FontSubstitution)) WriteDefaultFontSubstitution(core, printer);
    if (steps.Has(PrinterDataStep::DeviceConfiguration) && core.GetCoreData()) core.SaveCoreData(*core.GetCoreData());
    if (steps.Has(PrinterDataStep::Locale)) SpoolSetPrinterDataDword(printer, L"Locale", GetSystemDefaultLCID());
    if (steps.Has(PrinterDataStep::Permissions)) WriteDefaultPermissions(core, printer);
    if (steps.Has(PrinterDataStep::ForgetUserCoreData)) {
        DeleteUserPrinterKey({context.GetProductString(), context.GetPrinterName(), kUserCoreDataKey});
    }
    return true;
}

std::optional<std::wstring> UserModeDriverNameOf(std::wstring_view configurationFile) {
    const size_t stemEnd = configurationFile.find_first_of(L"_.", 1);
    if (stemEnd == configurationFile.npos || configurationFile.size() >= MAX_PATH) return std::nullopt;
    std::wstring name(configurationFile);
    if (name[stemEnd - 1] == L'M') return name.substr(0, stemEnd) + L"M.DLL";
    name[stemEnd - 1] = L'M';
    return name;
}

}  // namespace vms
