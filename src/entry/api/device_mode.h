// The settings API: other programs get and set single settings of a DEVMODE without a property sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/memory_pool.h"
#include "entry/entry_context.h"
#include "entry/exports.h"

namespace vms {

class EntryCall;

/// Keeps a context between requests, since building its items and rules is most of a request's cost.
struct DeviceModeConnection : PoolObject {
    HANDLE printer = nullptr;  ///< `opened`, or the caller's PseudoPrinterBlock.
    UniquePrinter opened;
    Bytes devmode;  ///< The caller's DEVMODE that the context reflects; empty when that is not known.
    std::unique_ptr<EntryContext> context;
};

struct DeviceModeRequest {
    SdkOpCode operation;
    uint32_t id;
    void* data;

    bool ChangesDevmode() const { return IsOneOf(operation, {SdkOpCode::Set, SdkOpCode::Reset, SdkOpCode::Execute}); }
};

/// Null on failure.
std::unique_ptr<DeviceModeConnection> OpenDeviceModeConnection(EntryCall& call, const std::wstring& printerName,
                                                               void* devmodeOrPseudoPrinter);

/// The connection may be null. The DEVMODE is changed only by a request that succeeds.
SdkResult RunDeviceModeRequest(EntryCall& call, const std::wstring& printerName, DeviceModeConnection* connection,
                               const DeviceModeRequest& request, DEVMODEW* devmode);

/// The same for a caller whose DEVMODE and texts are in the ANSI code page.
SdkResult RunAnsiDeviceModeRequest(EntryCall& call, const char* printerName, DeviceModeConnection* connection,
                                   const DeviceModeRequest& request, DEVMODEA* devmode);

}  // namespace vms
