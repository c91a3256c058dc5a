#pragma once

#include <cstdint>

namespace vms {

/// What went wrong on this side of the device-information library.
enum class QueryError : std::int32_t {
    None = 0,
    Failed = -1,  ///< a bad argument, or an answer that cannot be used
    NotRun = -2,
    OutOfMemory = -11,
    NameTooLong = -12,
    TimedOut = -13,
    TooManyParts = -14,
    NoDriverDirectory = -21,
    LibraryMissing = -23,
    EntryPointMissing = -24,
    NoInterface = -25,
    InitializeFailed = -26,
    WrongDevice = -27,  ///< another product answers; also connection parameters without an address
    NotSupported = -28,
    NoSystemDirectory = -31,
    SystemLibraryMissing = -33,
    OptionalLibraryMissing = -43,
};

/// The codes of the library and the device that somebody tells apart. Failures have the top bit set.
enum class DeviceCode : std::uint32_t {
    None = 0,
    DeviceBusy = 0xC021000F,
    TransportUnsupported = 0xC031000C,
    TransportBusy = 0xC0310017,
    ServiceBusy = 0xC052000C,
    ServiceFailed = 0xC0520010,
    NoNameLookup = 0xC0528002,  ///< the device knows its departments by number only
    SessionsExhausted = 0xC0528004,
    UnknownDepartment = 0xC0528009,
    DepartmentLocked = 0xC052800E,
    PortUnsupported = 0xC098800E,
    AccessDenied = 0xC0988036,
    BufferTooSmall = 0xC098807A,
    NoConnection = 0xC09884C9,
    NotSupported = 0xC098B001,
    UsbFailed = 0xFFFFFFFE,
};

constexpr bool IsFailure(DeviceCode code) {
    return static_cast<std::int32_t>(code) < 0;
}

/// The outcome of a device query.
struct DeviceQueryStatus {
    QueryError status = QueryError::None;
    DeviceCode detail = DeviceCode::None;
    std::int32_t value = 0;  ///< the status of the last answer; above 1 the device declined

    constexpr bool Ok() const { return status == QueryError::None && detail == DeviceCode::None; }
    /// Not quite the opposite of Ok: a library may refuse to open with a code that is no failure code.
    constexpr bool Failed() const { return status != QueryError::None || IsFailure(detail); }

    bool operator==(const DeviceQueryStatus&) const = default;
};

/// The verdict of a device that accepts a department's PIN.
inline constexpr std::int32_t kDepartmentAccepted = 1;

/// What a query found, which counts only as far as its status says.
template <typename T>
struct Queried {
    DeviceQueryStatus status;
    T value{};
};

}  // namespace vms
