// Settings of every kind for the framework's tests. They borrow real fields and ids, but mean nothing.
#pragma once

#include "items/rows.h"
#include "resources/common/ids.h"

namespace vms::test {

enum SampleControl {
    kSwitchBox = 100,
    kSwitchLabel,
    kFrameCombo,
    kFrameLabel,
    kRatioEdit,
    kRatioSpin,
    kRatioLabel,
    kNameEdit,
    kLeftButton,
    kRightButton,
    kPushButton,
};

inline constexpr CheckItem kSwitch{
    .key = "Test$Switch",
    .id = ItemId::Scaling,
    .control = kSwitchBox,
    .related = {kSwitchLabel},
    .storage = IN_DEVMODE(job.printFlags).Bits(PrintFlag::PosterReverse),
    .sdk = {.ids = {SdkId::Scaling}, .reset = ResetTo(false)},
};

inline constexpr Choice kFrames[] = {
    {"NONE", Edging::None, IDS_NONE, 10},
    {"SOLID", Edging::SolidLine, IDS_ON, 11},
    {"DASH", Edging::DashLine, IDS_OFF, 12},
    {"DOT", Edging::DottedLine, IDS_AUTO, 13},
};

inline constexpr ComboItem kFrame{
    .key = "Test$Frame",
    .id = ItemId::Edging,
    .control = kFrameCombo,
    .related = {kFrameLabel},
    .storage = IN_DEVMODE(layout.edging),
    .choices = kFrames,
    .sdk = {.ids = {SdkId::Edging}, .reset = ResetTo(Edging::None), .listing = SdkListing::Usable},
    .preview = PreviewTarget::PageLayout,
    .onPreview = SelectClickedAction,
};

inline constexpr DigitItem kRatio{
    .key = "Test$Ratio",
    .id = ItemId::ScalingRatio,
    .control = kRatioEdit,
    .related = {kRatioLabel},
    .look = {.spin = kRatioSpin},
    .storage = IN_DEVMODE(layout.scalePercent),
    .range = {1, 200},
    .sdk = {.ids = {SdkId::ScalingRatio}, .reset = kResetToDriverDefault},
};

inline constexpr SdkId kNameRequest = SdkIdOf(ItemId::CustomPaperButton);

inline constexpr TextItem kName{
    .key = "Test$Name",
    .id = ItemId::CustomPaperButton,
    .control = kNameEdit,
    .load = [](CmSvString& item, const FullDevmode& devmode) { return item.SetText(devmode.profile.name), true; },
    .store = [](CmSvString& item,
                FullDevmode& devmode) { return wcscpy(devmode.profile.name, item.Text().c_str()), true; },
    .capacity = 6,
    .sdk = {.ids = {kNameRequest}, .size = 12},
};

inline constexpr Choice kSides[] = {
    {.keyword = "LEFT", .value = 0, .control = kLeftButton},
    {.keyword = "RIGHT", .value = 1, .control = kRightButton},
};

inline constexpr RadioItem kSide{
    .key = "Test$Side",
    .id = ItemId::BookletBindingLocation,
    .storage = IN_DEVMODE(layout.bookletBinding),
    .choices = kSides,
};

inline constexpr ButtonItem kButton{"Test$Button", ItemId::EditStampButton, kPushButton};

/// A row with a few changes.
template <class Row>
Row With(Row row, std::type_identity_t<void (*)(Row&)> change) {
    change(row);
    return row;
}

}  // namespace vms::test
