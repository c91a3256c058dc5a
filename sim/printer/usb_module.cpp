// Stands in for the USB device module. It reaches a simulated printer that has a "usb" line.

#include <memory>

#include "sim/printer/simulated_device.h"

namespace vms::sim {
namespace {

struct OwnedAnswer : wire::AnswerList {
    wire::Memory memory;
};

}  // namespace

extern "C" std::int32_t LM_OpenPrinter(const wchar_t* printerName, void** handle) {
    auto equipment = LoadEquipment(printerName);
    if (!equipment) return 0;
    auto device = std::make_unique<SimulatedDevice>(std::move(*equipment));
    if (device->Setting("usb").keyword.empty()) return 0;
    *handle = device.release();
    return 1;
}

extern "C" std::int32_t LM_ClosePrinter(void* handle) {
    const std::unique_ptr<SimulatedDevice> closed(static_cast<SimulatedDevice*>(handle));
    return 1;
}

extern "C" const wire::AnswerList* LM_Get2(void* handle, std::uint64_t*, const wire::ObjectAttributesRequest* request) {
    SimulatedDevice& device = *static_cast<SimulatedDevice*>(handle);
    if (device.Setting("usb").Number("failing")) return nullptr;
    Reply reply = device.Answer(*request);
    OwnedAnswer answer{*static_cast<const wire::AnswerList*>(reply.answer), std::move(reply.memory)};
    return std::make_unique<OwnedAnswer>(std::move(answer)).release();
}

extern "C" void LM_Free_Get2(const wire::AnswerList* answer) {
    const std::unique_ptr<const OwnedAnswer> freed(static_cast<const OwnedAnswer*>(answer));
}

extern "C" std::int32_t LM_GetCalibrationData(void* handle, std::uint32_t id, void* buffer, std::uint32_t size,
                                              std::uint32_t* filled) {
    *filled = size;
    return static_cast<SimulatedDevice*>(handle)->ReadCalibration(id, WritableBytesAt(buffer, size));
}

}  // namespace vms::sim
