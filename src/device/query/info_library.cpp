#include "device/query/info_library.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/text.h"

namespace vms {
namespace {

template <typename Interface>
Queried<std::wstring> ReadInfoString(const Interface& library, std::wstring_view name) {
    constexpr std::uint32_t kTextClass = 10;
    constexpr std::uint32_t kMaxLength = 0x10000;

    void* handle = nullptr;
    auto code = static_cast<DeviceCode>(library.openInfo(WideToAnsiACP(name).c_str(), &handle));
    Bytes text;
    if (code == DeviceCode::None) {
        const ScopeExit close([&] { library.closeInfo(handle); });
        std::uint32_t length = 0;
        code = static_cast<DeviceCode>(library.getInfo(handle, kTextClass, nullptr, 0, &length));
        if (code == DeviceCode::BufferTooSmall) {
            if (length > kMaxLength) return {{QueryError::OutOfMemory}};
            text.resize(length * sizeof(wchar_t));
            const auto size = static_cast<std::uint32_t>(text.size());
            code = static_cast<DeviceCode>(library.getInfo(handle, kTextClass, text.data(), size, &length));
        }
    }
    if (code == DeviceCode::None) return {{}, TextFromBytes(text)};
    return {{code == DeviceCode::NotSupported ? QueryError::NotSupported : QueryError::None, code}};
}

}  // namespace

Queried<std::optional<std::array<std::uint8_t, 4>>> QueryDeviceVersion(const wire::DeviceInfoInterface& library,
                                                                       const std::wstring& printerName) {
    // The library reports what it needs, and may need more by the time it is asked again.
    constexpr std::uint32_t kMaxAnswer = 0x10000;
    void* handle = nullptr;
    auto code = static_cast<DeviceCode>(library.openInfo(WideToAnsiACP(printerName).c_str(), &handle));
    if (code != DeviceCode::None) return {{QueryError::Failed, code}};
    const ScopeExit close([&] { library.closeInfo(handle); });

    std::uint32_t needed = 0;
    code = static_cast<DeviceCode>(library.getInfo(handle, wire::kVersionInfoClass, nullptr, 0, &needed));
    if (code != DeviceCode::BufferTooSmall) return {{QueryError::NotSupported, code}};
    if (needed > kMaxAnswer / 2) return {{QueryError::OutOfMemory}};
    std::vector<std::byte> answer(std::max<std::size_t>(2 * std::size_t{needed}, sizeof(wire::InfoList)));
    const auto size = static_cast<std::uint32_t>(answer.size());
    code = static_cast<DeviceCode>(library.getInfo(handle, wire::kVersionInfoClass, answer.data(), size, &needed));
    if (code != DeviceCode::None) return {{QueryError::Failed, code}};

    // The element must lie inside the answer; a library of another version may point anywhere.
    wire::InfoList list;
    std::memcpy(&list, answer.data(), sizeof list);
    const auto* begin = reinterpret_cast<const std::byte*>(list.elements);
    if (list.count == 0 || begin < answer.data() + sizeof list ||
        begin + sizeof(wire::InfoElement) > answer.data() + answer.size()) {
        return {{}, std::nullopt};
    }
    wire::InfoElement element;
    std::memcpy(&element, begin, sizeof element);
    if (element.type != wire::kFirmwareInfo && element.type != wire::kControllerInfo) return {{}, std::nullopt};
    return {{}, std::array{element.version[0], element.version[1], element.version[2], element.version[3]}};
}

QueryError DeviceInfoLibrary::Load(const std::wstring& printerName) {
    if (const QueryError error = library_.Load({L"VmxHEXO2.dll", L"VmxHEXO.dll"}, printerName);
        error != QueryError::None) {
        return error;
    }
    auto* getInterface = library_.GetProc<wire::GetInterface>("HEXO_GetInterface");
    interface_ = getInterface ? getInterface(wire::kInterfaceVersion) : nullptr;
    if (interface_) return QueryError::None;
    Unload();
    return getInterface ? QueryError::NoInterface : QueryError::EntryPointMissing;
}

QueryError DeviceInfoLibrary::Initialize(const std::wstring& printerName) {
    if (const QueryError error = Load(printerName); error != QueryError::None) return error;
    initialized_ = interface_->initialize() == 0;
    if (initialized_) return QueryError::None;
    Unload();
    return QueryError::InitializeFailed;
}

void DeviceInfoLibrary::Unload() {
    if (std::exchange(initialized_, false) && interface_) interface_->terminate();
    interface_ = nullptr;
    library_.Unload();
}

Queried<std::wstring> QueryInfoString(const wire::DeviceInfoInterface& library, std::wstring_view name) {
    return ReadInfoString(library, name);
}

Queried<std::wstring> QueryInfoString(const wire::SecondInfoInterface& library, std::wstring_view name) {
    return ReadInfoString(library, name);
}

}  // namespace vms
