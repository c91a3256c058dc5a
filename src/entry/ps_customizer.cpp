#include "entry/ps_customizer.h"

#include "appif/commands.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "entry/entry_context.h"
#include "entry/events/document_events.h"
#include "psmodel/features/model_traits.h"
#include "resources/common/ids.h"
#include "SHEETS_INCLUDES"

namespace vms {
namespace {

constexpr wchar_t kVersion[] = L"20.70";

constexpr PageRow kMainPages[] = {
    {DialogKind::PageSetup, IDS_PAGE_SETUP},
    {DialogKind::Finishing, IDS_FINISHING},
    {DialogKind::PaperSource, IDS_PAPER_SOURCE},
    {DialogKind::Quality, IDS_QUALITY},
};
constexpr PageRow kColorPage = {DialogKind::Color, IDS_COLOR};
constexpr PageRow kExceptionPage = {DialogKind::ExceptionSettings, IDS_EXCEPTION_SETTINGS};
constexpr PageRow kDevicePage = {DialogKind::DeviceSettings, IDS_DEVICE_SETTINGS};
constexpr ModelSet kModelsWithColorPage = "1003-1004, 1006-1008, 1017-1018, 1020, 1036-1040, 1049-1050, 1061-1062";

void OnCreate(EntryContext& context) {
    context.ownedUserData = std::make_unique<UserData>(context);
    context.SetUserData(context.ownedUserData.get());
    context.ownedUserData->Initialize(CreateUserDataMembers);
}

void OnDestroy(EntryContext& context) {
    if (context.ownedUserData) context.ownedUserData->Terminate();
    context.ownedUserData.reset();
    context.SetUserData(nullptr);
}

std::optional<std::vector<PageDefinition>> EnumPages(DriverContext& context, PageSet pageSet) {
    const FullDevmode* devmode = context.GetDevmode(DevmodeKind::PrinterDefault);
    if (!devmode) return std::nullopt;
    std::vector<PageDefinition> pages;
    const bool pseudoPrinter = IsPseudoPrinter(context.GetPrinterHandle());
    for (const PageRow& row : ListSheetPages(pageSet, context.GetModelNumber(), pseudoPrinter)) {
        const ByteView dialog = context.Core().LoadResourceData(GetDialogTemplateId(context, row.kind, devmode), RT_DIALOG);
        const DLGPROC procedure = GetDialogProc(row.kind);
        if (dialog.empty() || !procedure) return std::nullopt;
        pages.push_back({dialog, context.LoadResourceString(row.title), procedure});
    }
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
constexpr ContextOverrides kNoOverrides = {};

}  // namespace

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

std::vector<PageRow> ListSheetPages(PageSet pageSet, ModelNumber model, bool pseudoPrinter) {
    if (pageSet == PageSet::Device) return {kDevicePage};
    if (pageSet != PageSet::Document && pageSet != PageSet::UserDefault) return {};

    std::vector<PageRow> pages(std::begin(kMainPages), std::end(kMainPages));
    if (kModelsWithColorPage.Has(model)) pages.push_back(kColorPage);
    if (HasExceptionPages(model)) pages.push_back(kExceptionPage);
    if (pseudoPrinter) pages.push_back(kDevicePage);
    return pages;
}

}  // namespace vms
