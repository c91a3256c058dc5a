// The Windows headers, in the order they need. The build defines UNICODE and NOMINMAX.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <winspool.h>
