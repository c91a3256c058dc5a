#include "entry/addins/addin_host.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "base/text.h"
#include "core/spooler/spooler.h"
#include "entry/addins/property_bag.h"
#include "entry/api/device_mode.h"
#include "entry/entry_call.h"
#include "entry/sheets/devmode_output.h"

namespace vms {
namespace {

HRESULT CopyValue(ByteView value, void* buffer, uint32_t size, uint32_t* needed) {
    if (needed && *needed != 0) *needed = value.size();
    if (!buffer || size < value.size()) return E_OUTOFMEMORY;
    std::ranges::copy(value, static_cast<uint8_t*>(buffer));
    return S_OK;
}

HRESULT CopyHostValueString(const wchar_t* text, void* buffer, uint32_t size, uint32_t* needed) {
    const size_t length = TextOrEmpty(text).size();
    if (length == 0 || length >= MAX_PATH) return E_FAIL;
    return CopyValue(BytesAt(text, (length + 1) * sizeof(wchar_t)), buffer, size, needed);
}

// The two operations that both host objects offer.
class SiteServices {
public:
    explicit SiteServices(std::shared_ptr<const AddinLink> link) : link_(std::move(link)) {}

    bool IsAttached() const { return link_->context != nullptr; }

    HRESULT GetValue(std::wstring_view name, void* buffer, uint32_t size, uint32_t* needed) const {
        if (!IsAttached()) return E_FAIL;
        const HANDLE printer = link_->context->GetPrinterHandle();
        if (name == L"FriendlyName") {
            return CopyHostValueString(link_->context->GetPrinterName().c_str(), buffer, size, needed);
        }
        if (name == L"ModelName") {
            const auto info = GetPrinterInfo2(printer);
            return info ? CopyHostValueString(info->pDriverName, buffer, size, needed) : E_FAIL;
        }
        if (name == L"LastError") return CopyValue(BytesOf(link_->lastError), buffer, size, needed);
        if (name == L"PrinterHandle" && printer)
            return CopyValue(BytesAt(&printer, sizeof printer), buffer, size, needed);
        return E_FAIL;
    }

    HRESULT DeviceMode(const DeviceModeRequest& request, DEVMODEW* devmode, uint32_t* result) {
        SdkResult answer = SdkResult::Failed;
        if (IsAttached()) {
            EntryCall call(L"IPrinterUIAddinSite::DeviceMode", link_->context->GetCustomizer());
            answer = call.Run(SdkResult::Failed, [&] {
                return devmode ? RunOnCopy(call, request, *devmode) : RunOnWorkingDevmode(request);
            });
        }
        if (result) *result = ToRaw(answer);
        return IsAttached() ? S_OK : E_FAIL;
    }

private:
    SdkResult RunOnWorkingDevmode(const DeviceModeRequest& request) {
        const auto sdkCommand = link_->context->Overrides().sdkCommand;
        // Only the sheets and the settings API have a working DEVMODE that takes requests.
        if (sdkCommand == DefaultSdkCommand) return kForeignDevmode;
        return sdkCommand(*link_->context, request.operation, SdkId{request.id}, request.data);
    }

    SdkResult RunOnCopy(EntryCall& call, const DeviceModeRequest& request, DEVMODEW& devmode) {
        Bytes copy(link_->context->Core().GetPackedDevmodeSize());
        if (copy.size() < sizeof devmode) return SdkResult::Failed;
        const ByteSpan shared = StatedBytes(devmode).first(std::min(StatedBytes(devmode).size(), copy.size()));
        std::ranges::copy(shared, copy.begin());
        // The copy must not claim more than it holds.
        auto* own = reinterpret_cast<DEVMODEW*>(copy.data());
        if (own->dmSize > shared.size()) return kForeignDevmode;
        const WORD statedExtra = std::exchange(own->dmDriverExtra, shared.size() - own->dmSize);

        const std::wstring& name = link_->context->GetPrinterName();
        if (!connection_) connection_ = OpenDeviceModeConnection(call, name, own);
        const SdkResult answer = RunDeviceModeRequest(call, name, connection_.get(), request, own);
        own->dmDriverExtra = statedExtra;
        std::copy_n(copy.begin(), shared.size(), shared.begin());
        return answer;
    }

    std::shared_ptr<const AddinLink> link_;
    std::unique_ptr<DeviceModeConnection> connection_;
};

// Reference counting, and the site's operations under either interface.
template <typename Interface, const IID& kInterfaceId>
class HostObject : public Interface, public PoolObject {
public:
    explicit HostObject(std::shared_ptr<const AddinLink> link) : services_(std::move(link)) {}
    virtual ~HostObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (id != kInterfaceId && id != IID_IUnknown) return E_NOINTERFACE;
        if (id == kInterfaceId) asked_ = true;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetValue(const wchar_t* name, void* buffer, uint32_t size, uint32_t* needed) override {
        return Guarded([&] { return services_.GetValue(TextOrEmpty(name), buffer, size, needed); });
    }

    HRESULT STDMETHODCALLTYPE DeviceMode(uint32_t command, uint32_t item, DEVMODEW* devmode, void* data,
                                         uint32_t* result) override {
        return IsReady() ? services_.DeviceMode({SdkOpCode{command}, item, data}, devmode, result) : E_FAIL;
    }

protected:
    virtual bool IsReady() const { return true; }
    bool WasAskedForItsInterface() const { return asked_; }

    // No exception may reach an add-in, which need not be written in C++.
    template <typename Operation>
    HRESULT Guarded(Operation operation) {
        HRESULT answer = E_FAIL;
        if (IsReady() && services_.IsAttached()) RunGuarded(L"IPrinterUIAddinHost", [&] { answer = operation(); });
        return answer;
    }

private:
    std::atomic<ULONG> references_ = 1;
    bool asked_ = false;
    SiteServices services_;
};

using AddinHostSite = HostObject<IPrinterUIAddinSite, IID_IPrinterUIAddinSite>;

class AddinHost final : public HostObject<IPrinterUIAddinHost, IID_IPrinterUIAddinHost> {
public:
    using HostObject::HostObject;

    HRESULT STDMETHODCALLTYPE GetProperty(const wchar_t* name, VARIANT* value) override {
        return Guarded([&] { return bag_.Get(name, value); });
    }
    HRESULT STDMETHODCALLTYPE SetProperty(const wchar_t* name, const VARIANT* value) override {
        return Guarded([&] { return bag_.Set(name, value); });
    }
    HRESULT STDMETHODCALLTYPE RemoveProperty(const wchar_t* name) override {
        return Guarded([&] { return bag_.Remove(name); });
    }

private:
    bool IsReady() const override { return WasAskedForItsInterface(); }

    AddinPropertyBag bag_;
};

}  // namespace

ComPtr<IPrinterUIAddinHost> CreateAddinHost(std::shared_ptr<const AddinLink> link) {
    return ComPtr<IPrinterUIAddinHost>(std::make_unique<AddinHost>(std::move(link)).release());
}

ComPtr<IPrinterUIAddinSite> CreateAddinHostSite(std::shared_ptr<const AddinLink> link) {
    return ComPtr<IPrinterUIAddinSite>(std::make_unique<AddinHostSite>(std::move(link)).release());
}

}  // namespace vms
