/*
 * Chooses, by the kind of context, which functions stand in for the defaults of the entry points.
 * The exports hand GetCustomizerOverrideTable to their EntryCall, and the code that runs a request
 * then calls through the table it returns. Each table but the empty one pairs OnCreate with
 * OnDestroy, so that these contexts own a UserData for as long as they live. The other entries
 * supply pages, commands, events and dialogs just where that kind of context needs them.
 */
#include "entry/ps_customizer.h"

#include "appif/commands.h"
#include "context/user_data.h"
#include "entry/entry_context.h"
#include "entry/events/document_events.h"
#include "entry/user_data_factory.h"
#include "sheets/framework/dialog_registry.h"
#include "sheets/framework/service_dialogs.h"

namespace vms {
namespace {

constexpr wchar_t kVersion[] = L"20.70";

void OnCreate(EntryContext& context) {
    context.ownedUserData = std::make_unique<UserData>(context);
    // ownedUserData is the owner, and the context is also given the bare pointer. That happens
    // before Initialize, so the pointer is already set while CreateUserDataMembers does its work.
    context.SetUserData(context.ownedUserData.get());
    context.ownedUserData->Initialize(CreateUserDataMembers);
}

void OnDestroy(EntryContext& context) {
    context.ownedUserData.reset();
}

std::optional<std::vector<PageDefinition>> EnumPages(DriverContext& context) {
    std::vector<PageDefinition> pages;
    for (DialogDescriptor& page : GetMainPages(context)) {
        pages.push_back({page.dialogTemplate, std::move(page.title), page.procedure});
    }
    // No pages are reported as no answer at all, not as an empty list, so callers can tell the two
    // apart.
    if (pages.empty()) return std::nullopt;
    return pages;
}

std::wstring GetVersionString() {
    return kVersion;
}

INT_PTR ServiceDialog(DriverContext& context, const ServiceDialogRequest& request) {
    return RunServiceDialog(context, request.parent ? request.parent : GetActiveWindow(), request.subject,
                            request.messageTexts, request.messageNumbers, request.record);
}

bool PrinterInitialize(EntryContext& context) {
    // The printer-event table has no sdkCommand entry, so the command runner is passed along
    // directly.
    return FetchConfiguration(context, RunSdkCommandOnce);
}

constexpr ContextOverrides kSheetOverrides = {
    .onCreate = OnCreate, .onDestroy = OnDestroy, .enumPages = EnumPages, .sdkCommand = RunSdkCommandOnce};
constexpr ContextOverrides kPrinterEventOverrides = {.onCreate = OnCreate,
                                                     .onDestroy = OnDestroy,
                                                     .getVersionString = GetVersionString,
                                                     .printerInitialize = PrinterInitialize};
constexpr ContextOverrides kDocumentEventOverrides = {
    .onCreate = OnCreate, .onDestroy = OnDestroy, .documentEvent = PsDocumentEvent};
constexpr ContextOverrides kApiOverrides = {.onCreate = OnCreate,
                                            .onDestroy = OnDestroy,
                                            .getVersionString = GetVersionString,
                                            .fmixCommand = RunFmixCommandOnce,
                                            .sdkCommand = RunSdkCommandOnce};
constexpr ContextOverrides kServiceDialogOverrides = {
    .onCreate = OnCreate, .onDestroy = OnDestroy, .serviceDialog = ServiceDialog};
// UpgradePrinter and DevQueryPrintEx call their entries without a null check, and their kinds end
// up here. An entry that a table leaves out must therefore have a callable default in
// ContextOverrides.
constexpr ContextOverrides kNoOverrides = {};

}  // namespace

// The tables are constants of the program, so the reference stays valid and may be kept.
const ContextOverrides& GetCustomizerOverrideTable(ContextKind kind) {
    switch (kind) {
        case ContextKind::DocumentSheets:
        case ContextKind::DeviceSheets: return kSheetOverrides;
        case ContextKind::PrinterEvent: return kPrinterEventOverrides;
        case ContextKind::DocumentEvent: return kDocumentEventOverrides;
        case ContextKind::DeviceModeApi: return kApiOverrides;
        case ContextKind::ServiceDialog: return kServiceDialogOverrides;
        default: return kNoOverrides;
    }
}

}  // namespace vms
