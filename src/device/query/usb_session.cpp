#include "device/query/usb_session.h"

namespace vms {

UsbSession::~UsbSession() {
    if (open_) functions_.closePrinter(handle_);
}

bool UsbSession::ResolveFunctions() {
    const auto resolve = [this]<typename Function>(Function*& function, const char* name) {
        function = library_.GetProc<Function>(name);
        return function != nullptr;
    };
    return resolve(functions_.openPrinter, "LM_OpenPrinter") && resolve(functions_.closePrinter, "LM_ClosePrinter") &&
           resolve(functions_.get, "LM_Get2") && resolve(functions_.freeAnswer, "LM_Free_Get2") &&
           resolve(functions_.getCalibrationData, "LM_GetCalibrationData");
}

DeviceQueryStatus UsbSession::Open(const QueryTarget& target) {
    if (const QueryError error = library_.Load({L"DAVI0RAD.DLL"}, target.printerName); error != QueryError::None) {
        return {error};
    }
    const bool resolved = ResolveFunctions();
    open_ = resolved && functions_.openPrinter(target.printerName.c_str(), &handle_) != 0;
    if (open_) return {};

    functions_ = {};
    library_.Unload();
    return resolved ? DeviceQueryStatus{.detail = DeviceCode::UsbFailed} : DeviceQueryStatus{QueryError::NotRun};
}

Queried<Answers<wire::AnswerList>> UsbSession::RequestAttributes(std::span<const AttributeRequest> requests) {
    if (!open_) return {{QueryError::NotRun}};
    Queried<Answers<wire::AnswerList>> result{{.value = wire::kComplete}};
    wire::Memory memory;
    std::uint64_t batchContext = 0;
    for (const AttributeRequest& request : requests) {
        const wire::ObjectAttributesRequest record = MakeWireRequest(memory, request);
        const wire::AnswerList* answer = functions_.get(handle_, &batchContext, &record);
        if (!answer) {
            result.status.detail = DeviceCode::UsbFailed;
            break;
        }
        const ScopeExit release([&] { functions_.freeAnswer(answer); });
        result.value.push_back(CopyAnswer(*answer));
    }
    return result;
}

bool UsbSession::GetCalibrationData(wire::ObjectId id, ByteSpan buffer) {
    std::uint32_t filled = 0;
    return open_ &&
           functions_.getCalibrationData(handle_, id, buffer.data(), static_cast<DWORD>(buffer.size()), &filled) != 0;
}

}  // namespace vms
