#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/protocol/library_interface.h"
#include "device/query/query_library.h"

namespace vms {

/// The device-information library of a printer's driver directory.
class DeviceInfoLibrary : Immovable {
public:
    DeviceInfoLibrary() = default;
    ~DeviceInfoLibrary() { Unload(); }

    /// Enough for probing a device; everything else needs Initialize.
    QueryError Load(const std::wstring& printerName);
    /// Loads the library too.
    QueryError Initialize(const std::wstring& printerName);
    void Unload();

    /// Null unless the library is loaded.
    const wire::DeviceInfoInterface* Interface() const { return interface_; }

private:
    QueryLibrary library_;
    const wire::DeviceInfoInterface* interface_ = nullptr;
    bool initialized_ = false;
};

/// The four numbers of the device's firmware, as its session by printer name reports them; nothing when the first
/// element is of another kind. The session is opened and closed here.
Queried<std::optional<std::array<std::uint8_t, 4>>> QueryDeviceVersion(const wire::DeviceInfoInterface& library,
                                                                       const std::wstring& printerName);

/// One of the library's own information texts, through either layout of its interface.
Queried<std::wstring> QueryInfoString(const wire::DeviceInfoInterface& library, std::wstring_view name);
Queried<std::wstring> QueryInfoString(const wire::SecondInfoInterface& library, std::wstring_view name);

}  // namespace vms
