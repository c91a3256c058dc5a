// The settings API of the built VMS30MUI.DLL, as another program calls it.
#pragma once

#include <cstdint>
#include <functional>

#include "base/bytes.h"
#include "entry/exports.h"
#include "platform/handles.h"
#include "platform/windows.h"
#include "support/core/test_printer.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/sdk_id.h"

namespace vms::test {

class DriverApi : Immovable {
public:
    /// With a DEVMODE of the printer's defaults; `keep` opens a connection for all requests.
    explicit DriverApi(const TestPrinter& printer, bool keep = false,
                       const std::function<void(FullDevmode&)>& change = {});
    ~DriverApi();

    SdkResult Request(SdkOpCode operation, std::uint32_t id, void* data);
    SdkResult Request(SdkOpCode operation, SdkId id, void* data) { return Request(operation, ToRaw(id), data); }

    /// What the driver reads from the caller's DEVMODE, and a change to it.
    FullDevmode Expanded() const;
    void Change(const std::function<void(FullDevmode&)>& change);

    /// The caller's DEVMODE, which a request that is Done rewrites.
    Bytes devmode;

private:
    const TestPrinter& printer_;
    UniqueModule module_;
    decltype(&VemraDeviceModeW) request_ = nullptr;
    DeviceModeConnection* connection_ = nullptr;
};

}  // namespace vms::test
