// A sample add-in. It counts the documents that a user prints on a printer and shows the number on a page of its own,
// where further documents can be refused.
#include <atomic>
#include <memory>
#include <string>

#include "base/flags.h"
#include "base/registry.h"
#include "entry/addins/addin_interfaces.h"
#include "platform/activation_context.h"
#include "platform/com_ptr.h"
#include "platform/driver_interface.h"
#include "sim/addin/ids.h"

namespace vms {
namespace {

constexpr wchar_t kCountValue[] = L"Count";
constexpr wchar_t kRefuseValue[] = L"Refuse";

std::atomic<int> liveObjects;

template <typename Interface, const IID& kInterfaceId>
class ComObject : public Interface {
public:
    ComObject() { ++liveObjects; }
    virtual ~ComObject() { --liveObjects; }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = id == kInterfaceId || id == IID_IUnknown ? static_cast<Interface*>(this) : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

private:
    std::atomic<ULONG> references_ = 1;
};

template <typename Object>
HRESULT CreateObject(REFIID id, void** object) {
    return ComPtr<Object>(std::make_unique<Object>().release())->QueryInterface(id, object);
}

// The driver frees the block.
template <typename Head, typename Block>
HRESULT HandOut(const Block& block, Head** cell) {
    void* memory = CoTaskMemAlloc(sizeof block);
    if (!memory) return E_OUTOFMEMORY;
    *cell = &std::construct_at(static_cast<Block*>(memory), block)->head;
    return S_OK;
}

class JobCounter : public ComObject<IPrinterUIAddin, IID_IPrinterUIAddin> {
public:
    STDMETHODIMP Initialize(IUnknown* unknown) override {
        ComPtr<IPrinterUIAddinHost> host;
        wchar_t printer[MAX_PATH];
        HRESULT result = unknown->QueryInterface(IID_IPrinterUIAddinHost, host.PutVoid());
        if (SUCCEEDED(result)) result = host->GetValue(L"FriendlyName", printer, sizeof printer, nullptr);
        if (SUCCEEDED(result)) key_ = std::wstring(L"Software\\Vemra\\Job Counter\\") + printer;
        return result;
    }

    STDMETHODIMP GetCapabilities(uint32_t* capabilities) override {
        using enum AddinCapability;
        *capabilities = Flags{AddDocumentPages, DocumentEvent, QueryDocumentEventFilter}.Raw();
        return key_.empty() ? E_FAIL : S_OK;
    }

    STDMETHODIMP AddDocumentPages(const AddinDocumentPagesRequest*, AddinPageArray** pages) override {
        struct {
            AddinPageArray head{1, sizeof(PROPSHEETPAGEW)};
            PROPSHEETPAGEW page{.dwSize = sizeof page, .hInstance = GetDriverModule()};
        } block;
        block.page.pszTemplate = MAKEINTRESOURCEW(IDD_JOB_COUNTER);
        block.page.pfnDlgProc = PageProcedure;
        block.page.lParam = reinterpret_cast<LPARAM>(this);
        return HandOut(block, pages);
    }

    STDMETHODIMP QueryDocumentEventFilter(AddinEventList** events) override {
        const struct {
            AddinEventList head{2};
            DWORD events[2] = {DOCUMENTEVENT_STARTDOC, DOCUMENTEVENT_ENDDOCPOST};
        } block;
        return HandOut(block, events);
    }

    STDMETHODIMP DocumentEvent(HANDLE, HDC, int event, ULONG, void*) override {
        if (event == DOCUMENTEVENT_STARTDOC && Read(kRefuseValue)) return kAddinRefusesJob;
        if (event == DOCUMENTEVENT_ENDDOCPOST) Write(kCountValue, Read(kCountValue) + 1);
        return S_OK;
    }

    STDMETHODIMP Reserved() override { return E_NOTIMPL; }
    STDMETHODIMP EditDevMode(DEVMODEW*) override { return E_NOTIMPL; }
    STDMETHODIMP AddDevicePages(const AddinDevicePagesRequest*, AddinPageArray**) override { return E_NOTIMPL; }
    STDMETHODIMP PrinterEvent(const wchar_t*, int, DWORD, LPARAM) override { return E_NOTIMPL; }
    STDMETHODIMP UpgradePrinter(DWORD, BYTE*) override { return E_NOTIMPL; }
    STDMETHODIMP DeviceModeCommand(uint32_t, uint32_t, DEVMODEW*, void*, uint32_t*) override { return E_NOTIMPL; }

private:
    DWORD Read(const wchar_t* value) const { return RegReadDword(HKEY_CURRENT_USER, key_, value, 0); }
    void Write(const wchar_t* value, DWORD number) const { RegWriteDword(HKEY_CURRENT_USER, key_, value, number); }

    static INT_PTR CALLBACK PageProcedure(HWND page, UINT message, WPARAM, LPARAM parameter) {
        if (message == WM_INITDIALOG)
            SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<PROPSHEETPAGEW*>(parameter)->lParam);
        const auto* self = reinterpret_cast<const JobCounter*>(GetWindowLongPtrW(page, DWLP_USER));
        if (message == WM_INITDIALOG) {
            SetDlgItemInt(page, IDC_JOB_COUNT, self->Read(kCountValue), FALSE);
            CheckDlgButton(page, IDC_REFUSE_JOBS, self->Read(kRefuseValue));
        } else if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(parameter)->code == static_cast<UINT>(PSN_APPLY)) {
            self->Write(kRefuseValue, IsDlgButtonChecked(page, IDC_REFUSE_JOBS));
        }
        return message == WM_INITDIALOG;
    }

    std::wstring key_;
};

class Factory : public ComObject<IClassFactory, IID_IClassFactory> {
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override {
        return outer ? CLASS_E_NOAGGREGATION : CreateObject<JobCounter>(id, object);
    }
    STDMETHODIMP LockServer(BOOL lock) override {
        liveObjects += lock ? 1 : -1;
        return S_OK;
    }
};

}  // namespace
}  // namespace vms

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** object) {
    return classId == vms::kUiAddinCategory ? vms::CreateObject<vms::Factory>(id, object) : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() {
    return vms::liveObjects == 0 ? S_OK : S_FALSE;
}
