#include "device/query/info_library.h"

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
    if (std::exchange(initialized_, false)) interface_->terminate();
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
