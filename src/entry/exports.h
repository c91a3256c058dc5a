// The exports that are the driver's own, for the programs of its family. Those of the printer-driver interface are
// declared in platform/driver_interface.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/windows.h"
#include "vocabulary/sdk_result.h"

namespace vms {

struct DeviceModeConnection;

/// What VemraDeviceMode answers for a DEVMODE of another driver.
inline constexpr SdkResult kForeignDevmode{6};

enum class SpotwiseMode : uint32_t { JobDialog = 1, Message = 2, PageGroup = 3, MainPages = 4, Watermark = 5 };

/// The argument of NTSpotwiseUIOpen.
struct SpotwiseRequest {
    HWND parent;     ///< Null: the active window.
    HANDLE printer;  ///< Null: opened by name.
    const wchar_t* printerName;
    const DEVMODEW* devmode;
    SpotwiseMode mode;
    uint32_t subject;  ///< The dialog kind, page group or message id, as the mode says.
    const wchar_t* messageTexts;
    uint32_t reserved48;
    int32_t messageNumbers[3];
    void* record;  ///< What the dialog shows and answers (vocabulary/job_prompts.h), or null.
};
static_assert(offsetof(SpotwiseRequest, mode) == 32 && offsetof(SpotwiseRequest, messageTexts) == 40);
static_assert(offsetof(SpotwiseRequest, messageNumbers) == 52 && offsetof(SpotwiseRequest, record) == 64);

extern "C" {

/// Keeps the printer and its settings ready between requests. Takes a DEVMODE, a PseudoPrinterBlock or null.
DeviceModeConnection* WINAPI VemraDeviceModeInit(const wchar_t* printerName, void* devmodeOrPseudoPrinter);
uint32_t WINAPI VemraDeviceModeTerm(DeviceModeConnection* connection);

/// Gets, sets or lists one setting of a DEVMODE. VemraDeviceMode is another name of the wide form.
SdkResult WINAPI VemraDeviceModeW(void* reserved, const wchar_t* printerName, DeviceModeConnection** connection,
                                  SdkOpCode operation, uint32_t id, DEVMODEW* devmode, void* data);
SdkResult WINAPI VemraDeviceModeA(void* reserved, const char* printerName, DeviceModeConnection** connection,
                                  SdkOpCode operation, uint32_t id, DEVMODEA* devmode, void* data);

/// Shows one of the driver's dialogs without a property sheet. Answers the dialog's result, or 0.
INT_PTR WINAPI NTSpotwiseUIOpen(SpotwiseRequest* request);

}  // extern "C"

}  // namespace vms
