#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/flags.h"
#include "entry/addins/addin_interfaces.h"
#include "entry/context_overrides.h"
#include "platform/com_ptr.h"
#include "platform/handles.h"

namespace vms {

struct AddinLink;

using UniqueTaskMemory = UniqueHandle<void*, CoTaskMemFree>;

/// The add-ins of one context, in call order. Every operation leaves the thread's last error as it found it, and does
/// nothing before EnsureLoaded has found an add-in.
class AddinList : Immovable {
public:
    explicit AddinList(EntryContext& context);
    ~AddinList();

    /// Whether there is any. An add-in that cannot be loaded is skipped.
    bool EnsureLoaded();
    bool IsLoaded() const { return !entries_.empty(); }
    void ReleaseAll();

    void DispatchDevMode(DEVMODEW* devmode);
    /// An AddinPageArray from each add-in that has pages.
    std::vector<UniqueTaskMemory> DispatchDocumentPages(const AddinDocumentPagesRequest& request);
    std::vector<UniqueTaskMemory> DispatchDevicePages(const AddinDevicePagesRequest& request);
    void DispatchPrinterEvent(const PrinterEvent& event);
    /// False when an add-in refuses the document that is starting.
    bool DispatchDocumentEvent(const DocumentEvent& event, bool jobCancelled);
    /// The document events that any of them wants to see.
    std::vector<DWORD> DispatchQueryFilter();
    void DispatchUpgrade(DWORD level, BYTE* information);
    /// The status of the last add-in that took the command.
    std::optional<uint32_t> DispatchDeviceMode(uint32_t command, uint32_t item, DEVMODEW* devmode, void* data);

private:
    struct Entry {
        UniqueModule module;
        HRESULT(STDAPICALLTYPE* canUnloadNow)() = nullptr;
        ComPtr<IPrinterUIAddin> addin;
        Flags<AddinCapability> capabilities;
    };

    void Load(const std::wstring& moduleName);
    template <typename Call>
    void ForEach(AddinCapability capability, Call call);
    template <typename Block, typename Call>
    std::vector<UniqueTaskMemory> Collect(AddinCapability capability, Call call);

    EntryContext& context_;
    std::vector<Entry> entries_;
    std::shared_ptr<AddinLink> link_;
    ComPtr<IPrinterUIAddinHost> host_;
};

}  // namespace vms
