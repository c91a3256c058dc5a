// SdkId::DocumentPropertySheets: the driver's own document sheets over another program's window, with some of their
// controls barred. Only the sheets' OK changes the working DEVMODE.
#include <memory>

#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "context/control_filter.h"
#include "context/driver_context.h"
#include "platform/activation_context.h"
#include "platform/library.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/sdk_records.h"

#include <compstui.h>

namespace vms {
namespace {

/// What the sheet function keeps from INIT to DESTROY.
struct SheetBlock {
    // A reference to the object that took the request; the block lives only inside
    // AnswerDocumentSheets, which returns after the sheets have closed.
    CmNonSvSDK& sdk;
    SdkBuffer request;
    Bytes packed;  ///< the sheets' pdmIn and pdmOut
    FilteredDocumentHeader header{};
};

// Reads the whole head and writes it back, so that only the state changes and fields such as owner
// keep the caller's values.
void WriteState(SdkBuffer request, std::uint32_t state) {
    auto head = request.Read<SdkSheetRequest>();
    head.state = state;
    request.Write<SdkSheetRequest>(head);
}

LONG Initialize(PROPSHEETUI_INFO& info, SheetBlock& block) {
    DriverContext& context = block.sdk.Context();
    // The sheets edit this packed copy and not the working settings, so closing them without a
    // result leaves those settings as they were.
    block.packed = context.Core().PackDevmode(*block.sdk.Settings());
    if (block.packed.empty()) return -1;
    auto* devmode = reinterpret_cast<DEVMODEW*>(block.packed.data());
    // Input and output point at the same bytes, and cbOut is their size. The header keeps a raw
    // pointer into packed, so packed must not be resized while the sheets are open.
    block.header.header = {.cbSize = sizeof(FilteredDocumentHeader),
                           .hPrinter = block.sdk.PrinterHandle(),
                           .pszPrinterName = const_cast<wchar_t*>(context.GetPrinterName().c_str()),
                           .pdmIn = devmode,
                           .pdmOut = devmode,
                           .cbOut = static_cast<DWORD>(block.packed.size()),
                           .fMode = DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER};
    // Points into the caller's own buffer instead of a copy, so that buffer has to stay valid
    // until the sheets are closed.
    block.header.filter = static_cast<const ControlFilterBlock*>(block.request.Data());
    // Written before the pages go in, so the caller finds this state after a failed insertion too;
    // only SET_RESULT moves it on.
    WriteState(block.request, kSheetsOpened);

    // With PSUIPAGEINSERT_DLL, compstui loads the named library, finds the named export and passes
    // it dwData3. The insert record is needed only during the call, but the header it points at is
    // used later and therefore lives in the block.
    INSERTPSUIPAGE_INFO insert{.cbSize = sizeof insert,
                               .Type = PSUIPAGEINSERT_DLL,
                               .Mode = INSPSUIPAGE_MODE_FIRST_CHILD,
                               .dwData1 = reinterpret_cast<ULONG_PTR>(L"WinSpool.Drv"),
                               .dwData2 = reinterpret_cast<ULONG_PTR>("DocumentPropertySheets"),
                               .dwData3 = reinterpret_cast<ULONG_PTR>(&block.header)};
    const LONG_PTR pages =
        info.pfnComPropSheet(info.hComPropSheet, CPSFUNC_INSERT_PSUIPAGEW, 0, reinterpret_cast<LPARAM>(&insert));
    // The insertion returns zero on failure, and a negative answer to INIT makes
    // CommonPropertySheetUIW fail as well.
    return pages ? 1 : -1;
}

// Only INIT receives the SheetBlock as its parameter. It is saved in UserData because later
// reasons use the parameter for something else, such as the header record to fill.
LONG CALLBACK SheetFunction(PROPSHEETUI_INFO* info, LPARAM parameter) {
    if (!info) return -1;
    switch (info->Reason) {
        case PROPSHEETUI_REASON_INIT: {
            info->UserData = parameter;
            return Initialize(*info, *reinterpret_cast<SheetBlock*>(parameter));
        }
        case PROPSHEETUI_REASON_GET_INFO_HEADER: {
            const auto& block = *reinterpret_cast<SheetBlock*>(info->UserData);
            auto& header = *reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(parameter);
            header.Flags = PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE;
            header.pTitle = const_cast<wchar_t*>(block.sdk.Context().GetPrinterName().c_str());
            header.hInst = GetDriverModule();
            header.IconID = IDI_CPSUI_PRINTER2;
            return 1;
        }
        case PROPSHEETUI_REASON_SET_RESULT: {
            auto& block = *reinterpret_cast<SheetBlock*>(info->UserData);
            WriteState(block.request, kSheetsApplied);
            // The sheets wrote their answer into the packed copy, which serves as their pdmOut.
            block.sdk.Context().Core().ExpandDevmode(block.packed, *block.sdk.Settings());
            info->Result = 0;
            return 1;
        }
        case PROPSHEETUI_REASON_DESTROY: info->Result = 0; return 1;
        default: return -1;
    }
}

}  // namespace

SdkResult AnswerDocumentSheets(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, kSmallestSheetRequest);
    if (operation != SdkOpCode::Execute) return SdkResult::NotSupported;
    if (!buffer || !sdk.Settings()) return SdkResult::Failed;

    // Declared before the call and released on return, so the library stays loaded for as long as
    // its sheets run.
    const UniqueModule library = LoadSystemLibrary(L"compstui.dll");
    const auto run = GetExport<decltype(CommonPropertySheetUIW)>(library.Get(), "CommonPropertySheetUIW");
    if (!run) return SdkResult::Failed;
    const auto block = std::make_unique<SheetBlock>(SheetBlock{.sdk = sdk, .request = buffer});
    DWORD result = 0;
    // The record holds the window handle as a plain number; zero becomes a null handle, which
    // leaves the sheets without an owner.
    const auto owner = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(buffer.Read<SdkSheetRequest>().owner));
    if (run(owner, SheetFunction, reinterpret_cast<LPARAM>(block.get()), &result) < 0) return SdkResult::Failed;
    return SdkResult{result};
}

}  // namespace vms
