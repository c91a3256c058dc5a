#pragma once

#include <cstddef>
#include <cstdint>

#include "core/lists/bin_list.h"
#include "core/lists/paper_list.h"
#include "platform/windows.h"

namespace vms {

enum class HookHandle : uint32_t {
    Printer = 1,
    DriverModule = 2,
    ResourceModule = 3,
    Instance = 4,
    LanguageModule = 5
};

/// The kinds marked * look into the object that is passed along, or without one into the instance's own.
enum class HookDataBlock : uint32_t {
    Devmode = 2,  ///< *
    CurrentDevmode = 3,
    CoreData = 4,
    PaperList = 5,
    Description = 6,    ///< in the layout of core/description/stored_description.h
    ModelPart = 10,     ///< *
    ModelPartEnd = 11,  ///< *
    OptionBlock = 12,   ///< * of a record in any stored form
    OptionBlockEnd = 13,
};

/// The values of the model's section in a packed DEVMODE.
struct ModelSection {
    void* data;
    int16_t size;
};

/// The core as an extension module sees it; the model, which is linked in, calls the CoreInstance itself. For a
/// setting or an item, a null DEVMODE or record means the instance's own. A list ends with a row of zeros, and is good
/// until a list of that kind is asked for again.
struct HookServiceTable {
    using Self = HookServiceTable;

    uint64_t selfOffset;  ///< From the start of the object that the table is part of.

    uint16_t (*getModelNumber)(Self*);
    LCID (*getUserLocale)(Self*);
    const wchar_t* (*getPrinterName)(Self*);
    uint64_t (*getDeviceAttribute)(Self*, uint32_t id);
    HANDLE (*getHandle)(Self*, HookHandle kind);
    const void* (*getDataBlock)(Self*, HookDataBlock kind, const void* object);
    uint16_t (*getPaperCodeByName)(Self*, const PaperListRow* paper);
    BOOL (*getSetting)(Self*, DEVMODEW* devmode, uint32_t id, void* buffer, uint16_t size);
    BOOL (*setSetting)(Self*, DEVMODEW* devmode, uint32_t id, const void* data, uint16_t size);
    BOOL (*getCoreDataItem)(Self*, const void* record, uint32_t item, void* buffer, uint16_t size);
    BOOL (*setCoreDataItem)(Self*, void* record, uint32_t item, const void* data, uint16_t size);
    BOOL (*testAppCompatFlag)(Self*, uint32_t mask);
    int (*loadString)(Self*, UINT id, wchar_t* buffer, int characters);
    const void* (*loadResourceData)(Self*, UINT id, const wchar_t* type, DWORD* size);
    void (*reserved)(Self*);
    DWORD (*getLastError)(Self*);
    void (*setLastError)(Self*, DWORD error);

    // What the core does where a model does nothing of its own.
    const PaperListRow* (*defaultPaperList)(Self*, DWORD* size);
    const BinListRow* (*defaultBinList)(Self*, DWORD* size);
    BOOL (*defaultFontSubstTable)(Self*, void* buffer, DWORD* size, DWORD* count, BOOL variant);
    BOOL (*widenModelSection)(Self*, const ModelSection* source, ModelSection* destination);
    BOOL (*repairWidenedDevmode)(Self*, DEVMODEW* devmode);
    BOOL (*dropHostProcessing)(Self*, DEVMODEW* devmode);
    BOOL (*setPublicDevmodeDefaults)(Self*, DEVMODEW* devmode);
    BOOL (*mergePublicDevmode)(Self*, DEVMODEW* source, DEVMODEW* destination);
    DWORD (*defaultDeviceCapabilities)(Self*, HANDLE printer, const wchar_t* printerName, void* unused, WORD capability,
                                       void* output, const DEVMODEW* devmode);

    // The spooler, also for a pseudo printer.
    const FORM_INFO_1W* (*getFormsList)(Self*, DWORD* size, DWORD* count);
    BOOL (*openPrinter)(Self*, const wchar_t* name, HANDLE* printer, PRINTER_DEFAULTSW* defaults);
    BOOL (*closePrinter)(Self*, HANDLE printer);
    BOOL (*setPrinter)(Self*, HANDLE printer, DWORD level, void* info, DWORD command);
    BOOL (*getPrinter)(Self*, HANDLE printer, DWORD level, void* buffer, DWORD size, DWORD* needed);
    BOOL (*getPrinterDriver)(Self*, HANDLE printer, const wchar_t* environment, DWORD level, void* buffer, DWORD size,
                             DWORD* needed);
    DWORD (*setPrinterData)(Self*, HANDLE printer, const wchar_t* name, DWORD type, const void* data, DWORD size);
    DWORD (*getPrinterData)(Self*, HANDLE printer, const wchar_t* name, DWORD* type, void* buffer, DWORD size,
                            DWORD* needed);
    DWORD (*deletePrinterData)(Self*, HANDLE printer, const wchar_t* name);
    BOOL (*writePrinterDataChunks)(Self*, HANDLE printer, const wchar_t* name, const void* data, DWORD size,
                                   uint32_t pseudoSlot);
    BOOL (*readPrinterDataChunks)(Self*, HANDLE printer, const wchar_t* name, void* buffer, DWORD size,
                                  uint32_t pseudoSlot);
    BOOL (*getVersionEx)(Self*, OSVERSIONINFOW* version);
};
static_assert(offsetof(HookServiceTable, defaultPaperList) == 18 * sizeof(void*));
static_assert(offsetof(HookServiceTable, getFormsList) == 27 * sizeof(void*));
static_assert(sizeof(HookServiceTable) == 39 * sizeof(void*));

}  // namespace vms
