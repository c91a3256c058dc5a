#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "vocabulary/preview_click.h"

namespace vms {

/// How the driver's own controls and objects tell a dialog something. lParam is a PrivateNotifyRecord.
inline constexpr UINT kPrivateNotifyMessage = WM_USER + 2000;

enum class PrivateNotifyCode : std::uint32_t {
    PreviewAction = 0,
    PrivateRequest = 100,
    BeforeMessageBox = 200,
    ColorMap = 201,
};

/// A code that has more to say sends a record derived from this one.
struct PrivateNotifyRecord {
    PrivateNotifyCode code = PrivateNotifyCode::PreviewAction;
    PreviewArea area{};
    std::uint32_t subKind = 0;
    std::uint16_t value = 0;
};

inline void SendPrivateNotify(HWND dialog, HWND sender, const PrivateNotifyRecord& record) {
    SendMessageW(dialog, kPrivateNotifyMessage, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&record));
}

}  // namespace vms
