/*
 * Answers the document and device property-sheet calls, with or without a sheet on screen. With a
 * sheet, the host calls once per reason, and RunSheetReason carries one EntryContext from the
 * first reason to the last in the UserData of the host's block. The override table's handler does
 * the work of each reason; the two Default functions here are such handlers, which build the
 * pages, name the sheet, take its result and drop the pages. Without a sheet, a document call
 * either reports the size of the DEVMODE or writes it straight into the caller's buffer.
 */
#include "entry/sheets/property_sheets.h"

#include "base/path.h"
#include "base/text.h"
#include "core/spooler/spooler.h"
#include "core/spooler/user_printer_key.h"
#include "entry/entry_call.h"
#include "entry/sheets/devmode_output.h"
#include "entry/sheets/sheet_pages.h"
#include "platform/library.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

constexpr LONG kSucceeded = 1;
constexpr LONG kFailed = -1;

// Either sign is enough: no mode bits, or no buffer to write to.
bool IsSizeQuery(const DOCUMENTPROPERTYHEADER& header) {
    return header.fMode == 0 || !header.pdmOut;
}

// Serves both document routes. The mode is the one for calls without a sheet, and
// DocumentPropertySheets replaces it when there is one.
ContextCreateRecord RecordFor(const DOCUMENTPROPERTYHEADER& header) {
    return {.printer = header.hPrinter,
            .printerName = std::wstring(TextOrEmpty(header.pszPrinterName)),
            .kind = ContextKind::DocumentSheets,
            .mode = ContextMode::DocumentWithoutSheet,
            .inputDevmode = header.pdmIn,
            .mayChange = (header.fMode & DM_NOPERMISSION) == 0};
}

// Finds or makes the sheet's context and runs the handler with it. The call owns the context at the first reason until
// the handler has put it into the block, and again at the last.
template <typename MakeRecord, typename Handler>
LONG RunSheetReason(EntryCall& call, PROPSHEETUI_INFO& info, MakeRecord makeRecord, Handler handler) {
    InitDriverControls();
    // The field may hold anything before the first reason, and a leftover value would be taken for
    // a context below.
    if (info.Reason == PROPSHEETUI_REASON_INIT) info.UserData = 0;
    auto* context = reinterpret_cast<EntryContext*>(info.UserData);
    if (!context) {
        // Besides the first reason, this covers a later one that finds no context in the block.
        // Such a context stays with the call and ends with it, unless the handler puts it into the
        // block.
        context = call.CreateDriverContext(makeRecord());
        if (!context) return kFailed;
    } else if (info.Reason == PROPSHEETUI_REASON_DESTROY) {
        // From here the call owns the context again and destroys it on its way out, after the
        // handler has still been able to use it. Clearing UserData keeps the comparison below from
        // handing it back to the block.
        call.context.reset(context);
        info.UserData = 0;
    }

    const LONG answer = handler(*context);
    // The block owns the context that the handler has put into it.
    if (info.UserData == reinterpret_cast<ULONG_PTR>(call.context.get())) {
        info.UserData = reinterpret_cast<ULONG_PTR>(call.context.release());
    }
    // Every negative answer is turned into -1, after the last error has been kept.
    if (answer >= 0) return answer;
    call.KeepLastError();
    return kFailed;
}

LONG DocumentPropertiesWithoutSheet(EntryCall& call, DOCUMENTPROPERTYHEADER& header) {
    const ContextCreateRecord record = RecordFor(header);
    // A size query is first put to the table without making a context. If that gives 0, the full
    // route below answers it, through CopyDevmodeWithoutSheet in the default handler.
    if (const DWORD size = IsSizeQuery(header) ? call.OverridesFor(record.kind).sizeQuery(record) : 0) {
        return header.cbOut = size;
    }
    EntryContext* context = call.CreateDriverContext(record);
    if (!context) return kFailed;
    // The null info tells the handler that there is no sheet and that the parameter is the
    // document header itself.
    const LONG answer =
        context->Overrides().documentPropertySheets(*context, nullptr, reinterpret_cast<LPARAM>(&header));
    if (answer >= 0) return answer;
    call.KeepLastError();
    return kFailed;
}

LONG CopyDevmodeWithoutSheet(EntryContext& context, DOCUMENTPROPERTYHEADER& header) {
    const DWORD packedSize = context.Core().GetPackedDevmodeSize();
    if (packedSize == 0) return kFailed;
    // The size is both stored and returned, so a packed size of 1500 answers 1500, which the
    // caller sees as positive and thus as success.
    if (IsSizeQuery(header)) return header.cbOut = packedSize;
    return WriteOutputDevmode(context, header, MeasureOutputRoom(header, packedSize)) ? kSucceeded : kFailed;
}

// askAddins is a callable because document and device sheets ask with different arguments. It runs
// only once the add-ins are loaded.
template <typename AskAddins>
LONG InitPages(EntryContext& context, PROPSHEETUI_INFO& info, AskAddins askAddins) {
    context.sheet = BuildDriverPages(context);
    if (!context.sheet) return kFailed;
    if (context.addins.EnsureLoaded()) AppendAddinPages(*context.sheet, askAddins());
    AddPagesToHost(*context.sheet, info);
    // Counts as cancelled until a SET_RESULT reason says otherwise.
    info.Result = CPSUI_CANCEL;
    // This is what makes RunSheetReason give the context to the block. It comes last, so after a
    // failure above the call still owns the context and destroys it.
    info.UserData = reinterpret_cast<ULONG_PTR>(&context);
    return kSucceeded;
}

LONG InitDocumentPages(EntryContext& context, PROPSHEETUI_INFO& info, const DOCUMENTPROPERTYHEADER& header) {
    const LONG answer = InitPages(context, info, [&] {
        auto* working = reinterpret_cast<DEVMODEW*>(context.GetDevmode());
        return context.addins.DispatchDocumentPages({header.hPrinter, header.pszPrinterName, working, header.fMode});
    });
    // Measured now and kept for the sheet's whole life. A write changes cbOut and perhaps the
    // input's own sizes, so measuring at the time of the result could go by figures that the
    // driver has written itself.
    if (context.sheet) context.sheet->outputRoom = MeasureOutputRoom(header, context.Core().GetPackedDevmodeSize());
    return answer;
}

LONG DescribeSheet(LPARAM parameter, wchar_t* printerName) {
    auto& title = *reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(parameter);
    title.Flags = PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE;
    // Only the pointer is stored, so the name in the caller's header has to outlive this call.
    title.pTitle = printerName;
    title.hInst = GetDriverModule();
    return kSucceeded;
}

LONG DestroySheetPages(EntryContext& context) {
    context.sheet.reset();
    return kSucceeded;
}

void StoreLockButton(DriverContext& context) {
    const CoreDataRecord* coreData = context.GetCoreData();
    // Without core data nothing is written, and a value stored earlier stays.
    if (!coreData) return;
    // The reader takes 1 as locked and any other value as open.
    const DWORD status = coreData->header.flags.Has(CoreDataFlag::LockButton) ? 1 : 0;
    WriteUserPrinterValue({context.GetProductString(), context.GetPrinterName(), kUserCoreDataKey}, kLockButtonValue,
                          REG_DWORD, BytesOf(status));
}

LONG SetDocumentSheetResult(EntryContext& context, PROPSHEETUI_INFO& info, DOCUMENTPROPERTYHEADER& header,
                            const SETRESULT_INFO& result) {
    // The DEVMODE goes out only on OK and with a buffer to take it. If writing fails, info.Result
    // keeps its former value, which is CPSUI_CANCEL after InitPages.
    if (result.Result == CPSUI_OK && header.pdmOut) {
        if (!context.sheet || !WriteOutputDevmode(context, header, context.sheet->outputRoom)) return kFailed;
        // Locking is a preference of the user, so editing the settings of a single document does
        // not store it.
        if (context.GetPageSet() == PageSet::UserDefault) StoreLockButton(context);
    }
    info.Result = result.Result;
    return kSucceeded;
}

LONG SetDeviceSheetResult(EntryContext& context, PROPSHEETUI_INFO& info, const SETRESULT_INFO& result) {
    info.Result = result.Result;
    // This sheet hands out no DEVMODE. The add-ins are shown one because that is their signal to save.
    Bytes packed = context.addins.IsLoaded() ? PackedDevmode(context, context.GetDevmode()) : Bytes();
    // The add-ins work on a packed copy that is dropped on return, so what they change in it does
    // not reach the working DEVMODE.
    if (!packed.empty()) context.addins.DispatchDevMode(reinterpret_cast<DEVMODEW*>(packed.data()));
    return kSucceeded;
}

}  // namespace

LONG DocumentPropertySheets(EntryCall& call, PROPSHEETUI_INFO* info, LPARAM parameter) {
    // With a sheet, the header comes from lParamInit at every reason, and the parameter then
    // belongs to the reason. Without one, the parameter is the header.
    auto* header = reinterpret_cast<DOCUMENTPROPERTYHEADER*>(info ? info->lParamInit : parameter);
    if (!header) return kFailed;
    if (!info) return DocumentPropertiesWithoutSheet(call, *header);

    // RunSheetReason calls this only when the block holds no context, so most reasons never build
    // a record.
    const auto makeRecord = [&] {
        ContextCreateRecord record = RecordFor(*header);
        // PROPSHEETUI_REASON_INIT is 0 and gives DocumentSheetInit itself; GET_INFO_HEADER is 1
        // and gives the mode after it.
        record.mode = ContextMode::DocumentSheetInit + info->Reason;
        record.sheet = info;
        record.pageSet = IsUserDefaultEdit(header->hPrinter, header->fMode) ? PageSet::UserDefault : PageSet::Document;
        // The filter lies beyond the standard header and may be read only when cbSize announces
        // the longer structure.
        if (header->cbSize == sizeof(FilteredDocumentHeader)) {
            record.filter = reinterpret_cast<const FilteredDocumentHeader*>(header)->filter;
        }
        return record;
    };
    return RunSheetReason(call, *info, makeRecord, [&](EntryContext& context) {
        return context.Overrides().documentPropertySheets(context, info, parameter);
    });
}

LONG DevicePropertySheets(EntryCall& call, PROPSHEETUI_INFO* info, LPARAM parameter) {
    const auto* header = info ? reinterpret_cast<const DEVICEPROPERTYHEADER*>(info->lParamInit) : nullptr;
    if (!header) return kFailed;

    const auto makeRecord = [&] {
        return ContextCreateRecord{.printer = header->hPrinter,
                                   .printerName = std::wstring(TextOrEmpty(header->pszPrinterName)),
                                   .kind = ContextKind::DeviceSheets,
                                   .mode = ContextMode::DeviceSheetInit + info->Reason,
                                   .sheet = info,
                                   .mayChange = (header->Flags & DPS_NOPERMISSION) == 0,
                                   .pageSet = PageSet::Device};
    };
    return RunSheetReason(call, *info, makeRecord, [&](EntryContext& context) {
        return context.Overrides().devicePropertySheets(context, *info, parameter);
    });
}

LONG DefaultDocumentPropertySheets(EntryContext& context, PROPSHEETUI_INFO* info, LPARAM parameter) {
    auto& header = *reinterpret_cast<DOCUMENTPROPERTYHEADER*>(info ? info->lParamInit : parameter);
    if (!info) return CopyDevmodeWithoutSheet(context, header);
    // The parameter points to a different structure for each reason: a sheet header for
    // GET_INFO_HEADER, a SETRESULT_INFO for SET_RESULT. Casting it under the wrong reason would
    // read foreign memory.
    switch (info->Reason) {
        case PROPSHEETUI_REASON_INIT: return InitDocumentPages(context, *info, header);
        case PROPSHEETUI_REASON_GET_INFO_HEADER: return DescribeSheet(parameter, header.pszPrinterName);
        case PROPSHEETUI_REASON_SET_RESULT:
            return SetDocumentSheetResult(context, *info, header, *reinterpret_cast<const SETRESULT_INFO*>(parameter));
        case PROPSHEETUI_REASON_DESTROY: return DestroySheetPages(context);
        default: return kFailed;
    }
}

LONG DefaultDevicePropertySheets(EntryContext& context, PROPSHEETUI_INFO& info, LPARAM parameter) {
    const auto& header = *reinterpret_cast<const DEVICEPROPERTYHEADER*>(info.lParamInit);
    switch (info.Reason) {
        case PROPSHEETUI_REASON_INIT:
            return InitPages(context, info, [&] {
                return context.addins.DispatchDevicePages(
                    {header.Flags, context.GetPrinterHandle(), header.pszPrinterName});
            });
        case PROPSHEETUI_REASON_GET_INFO_HEADER: return DescribeSheet(parameter, header.pszPrinterName);
        case PROPSHEETUI_REASON_SET_RESULT:
            return SetDeviceSheetResult(context, info, *reinterpret_cast<const SETRESULT_INFO*>(parameter));
        // Only the pages go here. The context itself is destroyed when RunSheetReason's call ends.
        case PROPSHEETUI_REASON_DESTROY: return DestroySheetPages(context);
        default: return kFailed;
    }
}

bool IsUserDefaultEdit(HANDLE printer, DWORD mode) {
    // The extended size asks for the service pack as well, which the plain structure lacks.
    OSVERSIONINFOEXW version{.dwOSVersionInfoSize = sizeof version};
    if (!SpoolGetVersionEx(printer, reinterpret_cast<OSVERSIONINFOW&>(version))) return false;
    // Windows 2000 has the flag only from its fourth service pack on. Before that, the printer folder gives itself
    // away.
    if (version.dwMajorVersion == 5 && version.dwMinorVersion == 0 && version.wServicePackMajor < 4) {
        return EqualsIgnoringCase(FileNameOf(GetModulePath(nullptr)), L"explorer.exe");
    }
    return (mode & DM_USER_DEFAULT) != 0;
}

}  // namespace vms
