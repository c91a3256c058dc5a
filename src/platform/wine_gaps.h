// Spooler behaviour that differs under Wine. On Windows each of these is the plain system behaviour.
#pragma once

#include "platform/windows.h"

namespace vms {

// DeletePrinterDataW, which under Wine would abort the process. Answers a Windows error code.
DWORD DeletePrinterValue(HANDLE printer, const wchar_t* name);

// The room in the output buffer of a document-properties call, or 0 when the caller did not say. Wine passes the
// dmSize that it finds in the buffer, which says nothing about the room for the private part.
DWORD GetStatedOutputSize(const DEVMODEW* output, DWORD cbOut);

}  // namespace vms
