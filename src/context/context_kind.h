#pragma once

#include <cstdint>

namespace vms {

/// The entry point that a context works for.
enum class ContextKind : uint32_t {
    DocumentSheets = 1,
    DeviceSheets = 2,
    Upgrade = 3,
    PrinterEvent = 4,
    DocumentEvent = 5,
    QueryPrint = 7,
    StandAloneSheet = 20,
    DeviceModeApi = 30,
    ServiceDialog = 40,  ///< NTSpotwiseUIOpen.
};

/// Why that entry point was called. The sheets and the events each have a range, in which Windows' reason, level or
/// event number is added to the base; only the modes that somebody tests for are named.
enum class ContextMode : uint32_t {
    None = 0,
    DocumentSheetInit = 1,  ///< Base of the document sheets' reasons.
    DocumentWithoutSheet = 6,
    DeviceSheetInit = 11,  ///< Base of the device sheets' reasons.
    UpgradeBase = 20,
    PrinterEventBase = 30,
    DocumentEventBase = 40,
    StartDocument = 45,
    QueryPrint = 61,
    ApiWithItems = 80,     ///< A request that needs the setting items and the conflict rules.
    ApiPlainRequest = 84,  ///< One of the few public requests that need neither.
    ApiCompanion = 86,     ///< A request of the companion application that needs neither.
    ServiceJobDialog = 91,
    ServicePageGroup = 92,
    ServiceMessage = 93,
    ServiceMainPages = 94,
    ServiceWatermark = 95,
};

constexpr ContextMode operator+(ContextMode base, uint32_t reason) {
    return static_cast<ContextMode>(static_cast<uint32_t>(base) + reason);
}

/// Which pages a sheet shows. A context of kind ServiceDialog carries its dialog kind here instead.
enum class PageSet : uint16_t {
    Document = 0,
    UserDefault = 1,  ///< The document pages, opened from the printer folder to edit the user's default.
    Device = 2,
};

}  // namespace vms
