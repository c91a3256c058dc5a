#pragma once

#include <cstdint>

#include "vocabulary/dialog_kind.h"

namespace vms {

/// Names a group of setting items. A group that has a dialog has the number of that dialog's kind.
enum class GroupId : std::uint32_t {
    Common = 0,  ///< the band of controls that the main pages share
    PageSetup = 1,
    Finishing = 2,
    PaperSource = 3,
    Quality = 4,
    DeviceSettings = 5,
    MailBoxSettings = 12,
    LayoutOptions = 21,
    BookletOptions = 30,
    Gutter = 31,
    Staple = 34,
    MixPaperSetting = 37,
    InsertingSheet = 41,
    FrontAndBackCover = 42,
    TabPaperDetails = 44,
    FinishingBinding = 45,
    FinishingBanner = 46,
    FinishingNumbering = 47,
    FinishingDrawingShift = 48,
    QualityDetailsSet = 55,
    TrappingSet = 56,
    FinishingDetailsSet = 59,
    DeviceFunction = 67,
    NonGui = 81,        ///< settings without a control
    Capabilities = 82,  ///< the capability predicates
    SubsetStaple = 99,
    FineAdjustBlack = 110,
    PaperType = 111,
    TonerDensityCmyk = 114,
    FineAdjustCyan = 115,
    FineAdjustMagenta = 116,
    FineAdjustYellow = 117,
    ColorDetailsVelutone = 202,
    FoldDetails = 203,
    ClearToner = 204,
    Color = 205,
    ColorDetails = 207,
    ExceptionColor = 209,
    ExceptionColorDetails = 210,
    ExceptionFinishingAdvanced = 211,
    ExceptionHalftoneCustom = 212,
    ExceptionMediaLibrary = 213,  ///< named as a child group, but holds no items
    ExceptionOnOff = 214,
    ExceptionPage = 215,
    ExceptionQuality = 216,
    ExceptionSettings = 217,
    FinishingAdjust = 218,
    HalftoneCustom = 221,
    JobOwnerFixedName = 222,
    ColorProfileSettings = 226,
    TabPosition = 228,
    ColorDetailsAdjustment = 229,
    TrueTypeSettings = 235,
};

/// The group that a dialog of this kind shows. Not every kind has one, so looking it up may find nothing.
constexpr GroupId GroupOf(DialogKind kind) {
    return static_cast<GroupId>(kind);
}

}  // namespace vms
