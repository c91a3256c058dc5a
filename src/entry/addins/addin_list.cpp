#include "entry/addins/addin_list.h"

#include <algorithm>

#include "context/addins/addin_discovery.h"
#include "entry/addins/addin_host.h"
#include "entry/entry_context.h"
#include "platform/library.h"

namespace vms {
namespace {

// Spans one visit to the add-ins. They can ask the host for the error, and cannot change it for our caller.
class [[nodiscard]] LastErrorScope : Immovable {
public:
    explicit LastErrorScope(AddinLink& link) : error_(GetLastError()) { link.lastError = error_; }
    ~LastErrorScope() { SetLastError(error_); }

private:
    DWORD error_;
};

ComPtr<IPrinterUIAddin> CreateAddin(LPFNGETCLASSOBJECT getClassObject) {
    ComPtr<IClassFactory> factory;
    ComPtr<IUnknown> object;
    ComPtr<IPrinterUIAddin> addin;
    if (FAILED(getClassObject(kUiAddinCategory, IID_IClassFactory, factory.PutVoid())) || !factory) return {};
    if (FAILED(factory->CreateInstance(nullptr, IID_IUnknown, object.PutVoid())) || !object) return {};
    if (FAILED(object->QueryInterface(IID_IPrinterUIAddin, addin.PutVoid()))) return {};
    return addin;
}

}  // namespace

AddinList::AddinList(EntryContext& context) : context_(context) {}

AddinList::~AddinList() {
    ReleaseAll();
}

void AddinList::Load(const std::wstring& moduleName) {
    Entry entry{context_.LoadDriverModule(moduleName)};
    const auto getClassObject = GetExport<decltype(DllGetClassObject)>(entry.module.Get(), "DllGetClassObject");
    entry.canUnloadNow = GetExport<decltype(DllCanUnloadNow)>(entry.module.Get(), "DllCanUnloadNow");
    if (!getClassObject || !entry.canUnloadNow) return;
    entry.addin = CreateAddin(getClassObject);
    if (entry.addin) entries_.push_back(std::move(entry));
}

bool AddinList::EnsureLoaded() {
    if (IsLoaded()) return true;
    link_ = std::make_shared<AddinLink>(AddinLink{&context_});
    const LastErrorScope lastError(*link_);
    for (const AddinCandidate& candidate : AddinDiscover(context_)) Load(candidate.moduleName);
    if (!IsLoaded()) return false;

    host_ = CreateAddinHost(link_);
    const ComPtr<IPrinterUIAddinSite> site = CreateAddinHostSite(link_);
    for (Entry& entry : entries_) {
        if (FAILED(entry.addin->Initialize(host_.Get()))) entry.addin->Initialize(site.Get());
        uint32_t capabilities = 0;
        if (SUCCEEDED(entry.addin->GetCapabilities(&capabilities))) {
            entry.capabilities = Flags<AddinCapability>::FromRaw(capabilities);
        }
    }
    return true;
}

void AddinList::ReleaseAll() {
    if (!IsLoaded()) return;
    const LastErrorScope lastError(*link_);
    for (Entry& entry : std::exchange(entries_, {})) {
        entry.addin.Reset();
        entry.canUnloadNow();
        entry.module.Reset();
    }
    link_->context = nullptr;
    host_.Reset();
}

template <typename Call>
void AddinList::ForEach(AddinCapability capability, Call call) {
    if (!IsLoaded()) return;
    const LastErrorScope lastError(*link_);
    for (const Entry& entry : entries_) {
        if (entry.capabilities.Has(capability)) call(*entry.addin.Get());
    }
}

template <typename Block, typename Call>
std::vector<UniqueTaskMemory> AddinList::Collect(AddinCapability capability, Call call) {
    std::vector<UniqueTaskMemory> blocks;
    ForEach(capability, [&](IPrinterUIAddin& addin) {
        Block* block = nullptr;
        call(addin, &block);
        if (block) blocks.emplace_back(block);
    });
    return blocks;
}

void AddinList::DispatchDevMode(DEVMODEW* devmode) {
    ForEach(AddinCapability::EditDevMode, [&](IPrinterUIAddin& addin) { addin.EditDevMode(devmode); });
}

std::vector<UniqueTaskMemory> AddinList::DispatchDocumentPages(const AddinDocumentPagesRequest& request) {
    return Collect<AddinPageArray>(AddinCapability::AddDocumentPages,
                                   [&](auto& addin, auto* pages) { addin.AddDocumentPages(&request, pages); });
}

std::vector<UniqueTaskMemory> AddinList::DispatchDevicePages(const AddinDevicePagesRequest& request) {
    return Collect<AddinPageArray>(AddinCapability::AddDevicePages,
                                   [&](auto& addin, auto* pages) { addin.AddDevicePages(&request, pages); });
}

void AddinList::DispatchPrinterEvent(const PrinterEvent& event) {
    ForEach(AddinCapability::PrinterEvent, [&](IPrinterUIAddin& addin) {
        addin.PrinterEvent(event.printerName, event.number, event.flags, event.parameter);
    });
}

bool AddinList::DispatchDocumentEvent(const DocumentEvent& event, bool jobCancelled) {
    const bool starting = event.number == DOCUMENTEVENT_STARTDOC;
    bool refused = false;
    ForEach(AddinCapability::DocumentEvent, [&](IPrinterUIAddin& addin) {
        if (starting && jobCancelled) {
            // This is how an add-in learns that the user has cancelled the job already.
            link_->lastError = ERROR_PRINT_CANCELLED;
            SetLastError(ERROR_PRINT_CANCELLED);
        }
        const HRESULT answer = addin.DocumentEvent(event.printer, event.dc, event.number, event.inputSize, event.input);
        refused |= starting && answer == kAddinRefusesJob;
    });
    return !refused;
}

std::vector<DWORD> AddinList::DispatchQueryFilter() {
    const auto lists = Collect<AddinEventList>(AddinCapability::QueryDocumentEventFilter,
                                               [](auto& addin, auto* list) { addin.QueryDocumentEventFilter(list); });
    std::vector<DWORD> events;
    for (const UniqueTaskMemory& block : lists) {
        const auto* list = static_cast<const AddinEventList*>(block.Get());
        const auto* first = reinterpret_cast<const DWORD*>(list + 1);
        events.insert(events.end(), first, std::find(first, first + list->count, 0U));
    }
    return events;
}

void AddinList::DispatchUpgrade(DWORD level, BYTE* information) {
    ForEach(AddinCapability::UpgradePrinter, [&](IPrinterUIAddin& addin) { addin.UpgradePrinter(level, information); });
}

std::optional<uint32_t> AddinList::DispatchDeviceMode(uint32_t command, uint32_t item, DEVMODEW* devmode, void* data) {
    std::optional<uint32_t> answer;
    ForEach(AddinCapability::DeviceModeCommand, [&](IPrinterUIAddin& addin) {
        uint32_t status = ToRaw(SdkResult::Failed);
        if (addin.DeviceModeCommand(command, item, devmode, data, &status) == S_OK) answer = status;
    });
    return answer;
}

}  // namespace vms
