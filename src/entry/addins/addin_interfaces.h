// The COM interfaces between the driver and its add-ins. docs/addins.md tells how to write one.
#pragma once

#include "platform/windows.h"

#include <oaidl.h>
#include <prsht.h>
#include <unknwn.h>

#include <cstdint>

namespace vms {

// Both the key under which a .CPI file names its module and the class id that the module is asked for.
inline constexpr CLSID kUiAddinCategory = {
    0xBB8A8CB7, 0x910C, 0x4996, {0x8B, 0x71, 0xD5, 0x2A, 0x4C, 0x81, 0x7B, 0xC0}};

inline constexpr IID IID_IPrinterUIAddin = {
    0xABEE0F68, 0x1348, 0x4F8A, {0xB9, 0x90, 0x0B, 0x6B, 0x52, 0xB3, 0xC9, 0x63}};
inline constexpr IID IID_IPrinterUIAddinSite = {
    0x1991DA0B, 0xEEC7, 0x496C, {0xB0, 0xAC, 0x8F, 0x20, 0x1E, 0xE2, 0x3B, 0x22}};
inline constexpr IID IID_IPrinterUIAddinHost = {
    0x5675F457, 0x0105, 0x4DFC, {0xAB, 0x9E, 0x44, 0x8A, 0x0D, 0x55, 0xAF, 0xF0}};

// An add-in is called only for the operations that it announces.
enum class AddinCapability : uint32_t {
    EditDevMode = 0x002,
    AddDocumentPages = 0x004,
    AddDevicePages = 0x008,
    PrinterEvent = 0x010,
    DocumentEvent = 0x020,
    QueryDocumentEventFilter = 0x040,
    UpgradePrinter = 0x080,
    DeviceModeCommand = 0x100,
};

// The item of the settings API whose requests go to the add-ins.
inline constexpr uint32_t kAddinCommandItem = 0x1997A0;

// What DocumentEvent answers at the start of a document to have the job cancelled.
inline constexpr HRESULT kAddinRefusesJob = 0x20080001;

struct AddinDocumentPagesRequest {
    HANDLE printer;
    const wchar_t* printerName;
    DEVMODEW* devmode;  // the sheet's working copy, valid while the sheet is open
    DWORD mode;         // the DM_ flags of DocumentProperties
};

struct AddinDevicePagesRequest {
    DWORD flags;  // DPS_NOPERMISSION or 0
    HANDLE printer;
    const wchar_t* printerName;
};

// The head of a block from CoTaskMemAlloc, which the driver frees when the sheet closes. `count` PROPSHEETPAGEW
// records follow, `pageSize` bytes each, so that add-ins built for any version of the common controls fit.
struct AddinPageArray {
    uint32_t count;
    uint32_t pageSize;
};

// The head of a block from CoTaskMemAlloc, which the driver frees. `count` DOCUMENTEVENT_ numbers follow as DWORDs.
struct AddinEventList {
    uint32_t count;
};

struct IPrinterUIAddin : IUnknown {
    // Called with an IPrinterUIAddinHost and, when that fails, again with an IPrinterUIAddinSite.
    virtual HRESULT STDMETHODCALLTYPE Initialize(IUnknown* host) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCapabilities(uint32_t* capabilities) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved() = 0;
    virtual HRESULT STDMETHODCALLTYPE EditDevMode(DEVMODEW* devmode) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddDocumentPages(const AddinDocumentPagesRequest* request,
                                                       AddinPageArray** pages) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddDevicePages(const AddinDevicePagesRequest* request,
                                                     AddinPageArray** pages) = 0;
    virtual HRESULT STDMETHODCALLTYPE PrinterEvent(const wchar_t* printerName, int event, DWORD flags,
                                                   LPARAM parameter) = 0;
    virtual HRESULT STDMETHODCALLTYPE DocumentEvent(HANDLE printer, HDC dc, int event, ULONG inputSize,
                                                    void* input) = 0;
    virtual HRESULT STDMETHODCALLTYPE QueryDocumentEventFilter(AddinEventList** events) = 0;
    virtual HRESULT STDMETHODCALLTYPE UpgradePrinter(DWORD level, BYTE* information) = 0;
    virtual HRESULT STDMETHODCALLTYPE DeviceModeCommand(uint32_t command, uint32_t item, DEVMODEW* devmode, void* data,
                                                        uint32_t* status) = 0;

protected:
    ~IPrinterUIAddin() = default;
};

struct IPrinterUIAddinSite : IUnknown {
    // Reads "FriendlyName", "ModelName", "PrinterHandle" or "LastError". `needed` receives the size in bytes only
    // when it is not 0 on entry. E_OUTOFMEMORY means that the buffer is too small.
    virtual HRESULT STDMETHODCALLTYPE GetValue(const wchar_t* name, void* buffer, uint32_t size, uint32_t* needed) = 0;
    // A request of the settings API, on the given DEVMODE or, without one, on that of the open sheet.
    virtual HRESULT STDMETHODCALLTYPE DeviceMode(uint32_t command, uint32_t item, DEVMODEW* devmode, void* data,
                                                 uint32_t* result) = 0;

protected:
    ~IPrinterUIAddinSite() = default;
};

// Has the site's operations in the same slots, and a bag of values that the add-ins of one printer share. None of
// them works until QueryInterface has been asked for this interface.
struct IPrinterUIAddinHost : IPrinterUIAddinSite {
    virtual HRESULT STDMETHODCALLTYPE GetProperty(const wchar_t* name, VARIANT* value) = 0;
    // Fails for a name that is taken.
    virtual HRESULT STDMETHODCALLTYPE SetProperty(const wchar_t* name, const VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveProperty(const wchar_t* name) = 0;

protected:
    ~IPrinterUIAddinHost() = default;
};

}  // namespace vms
