#include "entry/api/device_mode.h"

#include <algorithm>
#include <cstring>

#include "core/spooler/pseudo_printer.h"
#include "core/spooler/spooler.h"
#include "entry/entry_call.h"
#include "entry/sheets/devmode_output.h"
#include "vocabulary/item_id.h"
#include "vocabulary/private_blocks.h"

namespace vms {
namespace {

constexpr size_t kSmallestOwnDevmode = 328;

// The requests of the companion application that need the setting items: print style, stapling and output paper.
constexpr uint32_t kCompanionRequestsWithItems[] = {2050, 2051, 2070};

// The public fields that a connection can follow by setting one item. A change to any other rebuilds its context.
struct SettableField {
    size_t offset;
    ItemId item;
};
constexpr SettableField kSettableFields[] = {
    {offsetof(DEVMODEW, dmOrientation), ItemId::Orientation},
    {offsetof(DEVMODEW, dmPaperSize), ItemId::PageSize},
    {offsetof(DEVMODEW, dmCopies), ItemId::Copies},
    {offsetof(DEVMODEW, dmDefaultSource), ItemId::PaperSource},
};
constexpr size_t kSettableFieldSize = sizeof(short);
// Only the start of the device name counts; programs leave anything behind its terminator.
constexpr size_t kComparedNameBytes = 31;

bool IsOwnDevmode(const DEVMODEW* devmode) {
    return devmode && StatedBytes(*devmode).size() >= kSmallestOwnDevmode &&
           std::memcmp(devmode + 1, kPrivateSignature, sizeof kPrivateSignature) == 0;
}

Bytes CopyOf(const DEVMODEW& devmode) {
    const ByteView bytes = StatedBytes(devmode);
    return {bytes.begin(), bytes.end()};
}

// Brings a context from one DEVMODE to another by setting single items. False when it cannot be done that way.
bool ApplyPublicDifferences(EntryContext& context, ByteView known, ByteView wanted) {
    if (known.size() != wanted.size()) return false;
    Bytes reachable(known.begin(), known.end());
    const auto take = [&](size_t offset, size_t size) { std::memcpy(&reachable[offset], &wanted[offset], size); };
    take(kComparedNameBytes, sizeof(DEVMODEW::dmDeviceName) - kComparedNameBytes);
    for (const SettableField& field : kSettableFields) take(field.offset, kSettableFieldSize);
    if (!std::ranges::equal(reachable, wanted)) return false;

    return std::ranges::all_of(kSettableFields, [&](const SettableField& field) {
        if (std::memcmp(&known[field.offset], &wanted[field.offset], kSettableFieldSize) == 0) return true;
        uint64_t value = 0;
        std::memcpy(&value, &wanted[field.offset], kSettableFieldSize);
        return context.Overrides().sdkCommand(context, SdkOpCode::Set, SdkIdOf(field.item), &value) == SdkResult::Done;
    });
}

EntryContext* CreateContextFor(EntryCall& call, HANDLE printer, const std::wstring& printerName, bool connected,
                               uint32_t id, const DEVMODEW& devmode) {
    const bool companion = id < kFirstSdkId;
    const bool companionWithItems = std::ranges::count(kCompanionRequestsWithItems, id) != 0;
    ContextMode mode = ContextMode::ApiWithItems;
    if (companion && !companionWithItems) mode = ContextMode::ApiCompanion;
    if (!connected && IsOneOf(SdkId{id}, {SdkId::Version, SdkId::DeviceName, SdkId::SecondVersion})) {
        mode = ContextMode::ApiPlainRequest;
    }
    return call.CreateDriverContext({.printer = printer,
                                     .printerName = printerName,
                                     .kind = ContextKind::DeviceModeApi,
                                     .mode = mode,
                                     .inputDevmode = &devmode},
                                    companionWithItems);
}

SdkResult Dispatch(EntryContext& context, const DeviceModeRequest& request, DEVMODEW& devmode) {
    if (request.id == kAddinCommandItem) {
        context.addins.EnsureLoaded();
        const auto status =
            context.addins.DispatchDeviceMode(ToRaw(request.operation), request.id, &devmode, request.data);
        return status ? SdkResult{*status} : SdkResult::Failed;
    }
    const ContextOverrides& overrides = context.Overrides();
    if (request.id < kFirstSdkId) return overrides.fmixCommand(context, request.operation, request.id, request.data);
    return overrides.sdkCommand(context, request.operation, SdkId{request.id}, request.data);
}

SdkResult Answer(EntryContext& context, const DeviceModeRequest& request, DEVMODEW& devmode) {
    if (!request.ChangesDevmode()) return Dispatch(context, request, devmode);
    if (StatedBytes(devmode).size() < context.Core().GetPackedDevmodeSize()) return SdkResult::Failed;
    const SdkResult answer = Dispatch(context, request, devmode);
    if (answer != SdkResult::Done) return answer;
    return OverwriteWithWorkingDevmode(context, devmode) ? SdkResult::Done : SdkResult::Failed;
}

// The context belongs to the call meanwhile, so that a crash leaves the connection without one.
SdkResult RunConnected(EntryCall& call, const std::wstring& printerName, DeviceModeConnection& connection,
                       const DeviceModeRequest& request, DEVMODEW& devmode) {
    call.context = std::move(connection.context);
    // A size depends on no setting, so any context can answer it.
    const bool follows = request.operation != SdkOpCode::Size;
    if (call.context && follows && !ApplyPublicDifferences(*call.context, connection.devmode, StatedBytes(devmode))) {
        call.context.reset();
    }
    const bool fresh = !call.context;
    if (fresh && !CreateContextFor(call, connection.printer, printerName, true, request.id, devmode)) {
        return SdkResult::Failed;
    }

    const SdkResult answer = Answer(*call.context, request, devmode);
    if (fresh || follows) connection.devmode = CopyOf(devmode);
    // The sheet changes the working DEVMODE behind the items' backs, so the next request has to start afresh.
    if (follows && SdkId{request.id} == SdkId::DocumentPropertySheets) connection.devmode.clear();
    connection.context = std::move(call.context);
    return answer;
}

}  // namespace

std::unique_ptr<DeviceModeConnection> OpenDeviceModeConnection(EntryCall& call, const std::wstring& printerName,
                                                               void* devmodeOrPseudoPrinter) {
    PseudoPrinterBlock* pseudoPrinter = AsPseudoPrinter(devmodeOrPseudoPrinter);
    const auto* devmode = static_cast<const DEVMODEW*>(pseudoPrinter ? pseudoPrinter->devmode : devmodeOrPseudoPrinter);
    if (!pseudoPrinter) call.printer = OpenPrinterWithRetry(printerName);
    const HANDLE printer = pseudoPrinter ? pseudoPrinter : call.printer.Get();
    if (!printer || !call.CreateDriverContext({.printer = printer,
                                               .printerName = printerName,
                                               .kind = ContextKind::DeviceModeApi,
                                               .mode = ContextMode::ApiWithItems,
                                               .inputDevmode = devmode})) {
        return nullptr;
    }

    auto connection = std::make_unique<DeviceModeConnection>();
    if (devmode) connection->devmode = CopyOf(*devmode);
    connection->printer = printer;
    connection->opened = std::move(call.printer);
    connection->context = std::move(call.context);
    return connection;
}

SdkResult RunDeviceModeRequest(EntryCall& call, const std::wstring& printerName, DeviceModeConnection* connection,
                               const DeviceModeRequest& request, DEVMODEW* devmode) {
    if (!IsOwnDevmode(devmode)) return kForeignDevmode;
    call.context.reset();
    if (connection && request.id >= kFirstSdkId) return RunConnected(call, printerName, *connection, request, *devmode);

    // The page composer's numbers name their printer in every call and take nothing from a connection: a context of
    // their own reads the printer's configuration as it stands now.
    if (!call.printer) call.printer = OpenPrinterWithRetry(printerName);
    if (!call.printer) return SdkResult::Failed;
    EntryContext* context = CreateContextFor(call, call.printer.Get(), printerName, false, request.id, *devmode);
    return context ? Answer(*context, request, *devmode) : SdkResult::Failed;
}

}  // namespace vms
