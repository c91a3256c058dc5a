// The colours of the preview. The curls, folds and holes in resources/preview/ must match them.
#pragma once

#include "platform/windows.h"

namespace vms::colours {

inline constexpr COLORREF kWorkArea = RGB(214, 235, 255);  ///< behind the sheet or the device

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kNearWhite = RGB(240, 240, 240);
inline constexpr COLORREF kLightGrey = RGB(225, 225, 225);
inline constexpr COLORREF kSilver = RGB(192, 192, 192);
inline constexpr COLORREF kScreenGrey = RGB(191, 191, 191);  ///< of dot screens
inline constexpr COLORREF kGrey = RGB(144, 144, 144);
inline constexpr COLORREF kMidGrey = RGB(128, 128, 128);
inline constexpr COLORREF kDarkGrey = RGB(96, 96, 96);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kSlate = RGB(160, 175, 190);  ///< a sheet's shadow on the work area

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kDarkRed = RGB(128, 0, 0);
inline constexpr COLORREF kAmber = RGB(250, 214, 108);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kOlive = RGB(128, 128, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kDarkGreen = RGB(0, 128, 0);
inline constexpr COLORREF kCyan = RGB(0, 255, 255);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kNavy = RGB(0, 0, 128);
inline constexpr COLORREF kMagenta = RGB(255, 0, 255);

}  // namespace vms::colours
