#include "entry/api/device_mode.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "core/spooler/spooler.h"
#include "entry/entry_call.h"
#include "entry/sheets/devmode_output.h"
#include "items/item_manager.h"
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

bool CompanionNeedsItems(uint32_t id) {
    return std::ranges::count(kCompanionRequestsWithItems, id) != 0;
}

EntryContext* CreateContextFor(EntryCall& call, HANDLE printer, const std::wstring& printerName, bool connected,
                               uint32_t id, const DEVMODEW& devmode) {
    const bool companion = id < kFirstSdkId;
    const bool companionWithItems = CompanionNeedsItems(id);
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

// After a set, brings the context to what one created from the caller's DEVMODE would be, without building its items
// again. False when the context has to be dropped instead: the items follow a set that was given back, but the rules
// cannot take back what a refused one made them change.
bool FollowCallersDevmode(EntryContext& context, SdkResult answer, const DEVMODEW& devmode) {
    const UserData* user = context.GetUserData();
    CmSvConflict* items = user ? user->GetItemManager() : nullptr;
    if (items && answer != SdkResult::Done) return false;
    if (!context.Core().RetakeCallersDevmode(StatedBytes(devmode))) return false;
    if (!items) return true;
    // As when the context was created, the items cannot change the composer's own flags.
    FullDevmode& current = *context.GetDevmode();
    const Flags<GeneralFlag> before = current.job.generalFlags;
    items->FollowWrittenSettings();
    current.job.generalFlags.CopyFrom(before, kFoliamixerFlags);
    return true;
}

// The composer names its printer in every call, which is opened for the call unless the connection opened it by that
// name. A context on a PseudoPrinterBlock would read and write the block's printer data instead.
bool KeepsCompanionContext(const DeviceModeConnection& connection, const std::wstring& printerName) {
    return connection.opened && EqualsIgnoringCase(connection.openedName, printerName);
}

SdkResult RunCompanionConnected(EntryCall& call, const std::wstring& printerName, DeviceModeConnection& connection,
                                const DeviceModeRequest& request, DEVMODEW& devmode) {
    const bool withItems = CompanionNeedsItems(request.id);
    call.context = std::move(connection.companionContext);
    if (call.context && connection.companionWithItems != withItems) call.context.reset();
    // A DEVMODE that somebody else changed is read afresh where no items have to follow it.
    if (call.context && !std::ranges::equal(connection.companionDevmode, StatedBytes(devmode)) &&
        (withItems || !call.context->Core().RetakeCallersDevmode(StatedBytes(devmode)))) {
        call.context.reset();
    }
    if (!call.context && !CreateContextFor(call, connection.printer, printerName, true, request.id, devmode)) {
        return SdkResult::Failed;
    }
    const SdkResult answer = Answer(*call.context, request, devmode);
    if (request.ChangesDevmode() && !FollowCallersDevmode(*call.context, answer, devmode)) {
        call.context.reset();
        connection.companionDevmode.clear();
        return answer;
    }
    connection.companionDevmode = CopyOf(devmode);
    connection.companionWithItems = withItems;
    connection.companionContext = std::move(call.context);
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
    if (connection->opened) connection->openedName = printerName;
    connection->context = std::move(call.context);
    return connection;
}

SdkResult RunDeviceModeRequest(EntryCall& call, const std::wstring& printerName, DeviceModeConnection* connection,
                               const DeviceModeRequest& request, DEVMODEW* devmode) {
    if (!IsOwnDevmode(devmode)) return kForeignDevmode;
    call.context.reset();
    if (connection && request.id >= kFirstSdkId) return RunConnected(call, printerName, *connection, request, *devmode);
    if (connection && KeepsCompanionContext(*connection, printerName)) {
        return RunCompanionConnected(call, printerName, *connection, request, *devmode);
    }

    if (!call.printer) call.printer = OpenPrinterWithRetry(printerName);
    if (!call.printer) return SdkResult::Failed;
    EntryContext* context = CreateContextFor(call, call.printer.Get(), printerName, false, request.id, *devmode);
    return context ? Answer(*context, request, *devmode) : SdkResult::Failed;
}

}  // namespace vms
