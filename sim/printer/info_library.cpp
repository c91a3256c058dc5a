// Stands in for the device-information library. Each session answers from a thread of its own.

#include <atomic>
#include <memory>

#include "base/text.h"
#include "device/query/query_status.h"
#include "platform/handles.h"
#include "sim/printer/simulated_device.h"

namespace vms::sim {
namespace {

constexpr auto kNoConnection = static_cast<std::int32_t>(DeviceCode::NoConnection);

/// The request as the device takes it: after `fault list=TYPE` a list of that type comes in place of the one asked.
template <typename Record>
Record AsTaken(Record record, const EquipmentLine& fault) {
    if constexpr (std::is_same_v<Record, wire::TypedListsRequest>) {
        record.type = static_cast<std::uint16_t>(fault.Number("list", record.type));
    }
    return record;
}

class Connection : Immovable {
public:
    explicit Connection(Equipment equipment) : device(std::move(equipment)) {}
    ~Connection() {
        SetEvent(closing_.Get());
        if (thread_) WaitForSingleObject(thread_.Get(), INFINITE);
    }

    template <typename Record>
    std::int32_t Start(wire::Callback* callback, const Record& record, void* context) {
        ++requests_;
        EquipmentLine fault = device.Setting("fault");
        if (fault.Number("request", requests_) != requests_) fault = {};
        if (const std::uint32_t code = fault.Number("refuse")) return static_cast<std::int32_t>(code);
        if (fault.Number("silent")) return 0;

        if (!thread_) thread_.Reset(CreateThread(nullptr, 0, Deliver, this, 0, nullptr));
        if (!thread_ || busy_) return static_cast<std::int32_t>(DeviceCode::DeviceBusy);
        const std::uint32_t status = fault.Number("status");
        Reply reply = status ? Reply{static_cast<std::int32_t>(status)} : device.Answer(AsTaken(record, fault));
        due_ = {std::move(reply), callback, context, fault.Number("late")};
        busy_ = true;
        SetEvent(asked_.Get());
        return 0;
    }

    SimulatedDevice device;

private:
    struct Delivery {
        Reply reply;
        wire::Callback* callback = nullptr;
        void* context = nullptr;
        DWORD delayMs = 0;
    };

    // An answer that is still due when the connection closes comes then.
    static DWORD WINAPI Deliver(void* parameter) {
        Connection& self = *static_cast<Connection*>(parameter);
        const HANDLE events[] = {self.asked_.Get(), self.closing_.Get()};
        while (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0) {
            const Delivery due = std::move(self.due_);
            if (due.delayMs != 0) WaitForSingleObject(self.closing_.Get(), due.delayMs);
            self.busy_ = false;
            due.callback(due.context, 0, 0, due.reply.status, due.reply.answer);
        }
        return 0;
    }

    UniqueKernelHandle asked_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    UniqueKernelHandle closing_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    UniqueKernelHandle thread_;
    std::uint32_t requests_ = 0;
    std::atomic<bool> busy_ = false;
    Delivery due_;
};

/// Sets the connection only when it answers 0.
std::int32_t Connect(std::string_view address, bool withIpAddress, std::unique_ptr<Connection>& connection) {
    const std::size_t split = withIpAddress ? address.rfind("!!!") : address.size();
    auto equipment = split == address.npos ? std::nullopt : LoadEquipment(AnsiToWideACP(address.substr(0, split)));
    if (!equipment) return kNoConnection;

    auto opened = std::make_unique<Connection>(std::move(*equipment));
    if (withIpAddress && opened->device.Setting("address").name != address.substr(split + 3)) return kNoConnection;
    const auto code = static_cast<std::int32_t>(opened->device.Setting("fault").Number("open"));
    if (code == 0) connection = std::move(opened);
    return code;
}

std::int32_t Succeed() {
    return 0;
}

std::int32_t ProbeDevice(const char* address, std::uint32_t) {
    std::unique_ptr<Connection> connection;
    return Connect(address, false, connection);
}

std::int32_t OpenDevice(const char* address, std::uint32_t withIpAddress, wire::Session* session) {
    std::unique_ptr<Connection> connection;
    const std::int32_t code = Connect(address, withIpAddress, connection);
    *session = connection.release();
    return code;
}

std::int32_t CloseDevice(wire::Session session) {
    const std::unique_ptr<Connection> closed(static_cast<Connection*>(session));
    return 0;
}

std::int32_t GetDeviceIdentity(const char* address, std::uint32_t, std::uint32_t withIpAddress,
                               wire::IdentityAnswer* answer) {
    std::unique_ptr<Connection> connection;
    if (const std::int32_t code = Connect(address, withIpAddress, connection)) return code;
    const EquipmentLine version = connection->device.Setting("version");
    answer->majorVersion = static_cast<std::uint16_t>(version.Number("major"));
    answer->minorVersion = static_cast<std::uint16_t>(version.Number("minor"));
    return 0;
}

std::int32_t GetCalibrationData(wire::Session session, std::uint32_t, std::uint32_t id, std::uint32_t, void* buffer,
                                std::uint32_t size, std::uint32_t* filled) {
    *filled = size;
    return static_cast<Connection*>(session)->device.ReadCalibration(id, WritableBytesAt(buffer, size)) ? 0 : -1;
}

// A session by printer name answers the firmware version of the equipment's "version" line.
std::int32_t OpenInfo(const char* printerName, void** handle) {
    auto equipment = LoadEquipment(AnsiToWideACP(printerName));
    if (!equipment) return kNoConnection;
    *handle = new Connection(std::move(*equipment));
    return 0;
}

std::int32_t CloseInfo(void* handle) {
    const std::unique_ptr<Connection> closed(static_cast<Connection*>(handle));
    return 0;
}

std::int32_t GetInfo(void* handle, std::uint32_t infoClass, void* buffer, std::uint32_t size, std::uint32_t* needed) {
    struct Answer {
        wire::InfoList list;
        wire::InfoElement element;
    };
    if (infoClass != wire::kVersionInfoClass) return static_cast<std::int32_t>(DeviceCode::NotSupported);
    *needed = sizeof(Answer);
    if (!buffer || size < sizeof(Answer)) return static_cast<std::int32_t>(DeviceCode::BufferTooSmall);
    const std::vector<std::uint32_t> firmware =
        static_cast<Connection*>(handle)->device.Setting("version").List("firmware");
    Answer answer{};
    answer.element.type = wire::kFirmwareInfo;
    for (std::size_t i = 0; i < std::min<std::size_t>(firmware.size(), 4); ++i) {
        answer.element.version[i] = static_cast<std::uint8_t>(firmware[i]);
    }
    auto* answered = static_cast<Answer*>(buffer);
    answer.list.count = 1;
    answer.list.elements = &answered->element;
    std::memcpy(buffer, &answer, sizeof answer);
    return 0;
}

template <typename Record>
std::int32_t Request(wire::Session session, wire::Callback* callback, std::uint64_t*, const Record* record,
                     void* context) {
    return static_cast<Connection*>(session)->Start(callback, *record, context);
}

constexpr wire::DeviceInfoInterface kInterface{
    .initialize = Succeed,
    .terminate = Succeed,
    .probeDevice = ProbeDevice,
    .openInfo = OpenInfo,
    .closeInfo = CloseInfo,
    .getInfo = GetInfo,
    .closeDevice = CloseDevice,
    .getCalibrationData = GetCalibrationData,
    .getAttributes = Request,
    .exchangePacket = Request,
    .getAttributeTable = Request,
    .getIdList = Request,
    .getValue = Request,
    .getCounts = Request,
    .getObjectAttributes = Request,
    .getObjectIds = Request,
    .getTypedLists = Request,
    .openDevice = OpenDevice,
    .getDeviceIdentity = GetDeviceIdentity,
};

}  // namespace

extern "C" const wire::DeviceInfoInterface* HEXO_GetInterface(std::uint32_t version) {
    return version == wire::kInterfaceVersion ? &kInterface : nullptr;
}

}  // namespace vms::sim
