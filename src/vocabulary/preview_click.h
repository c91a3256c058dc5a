#pragma once

#include <cstdint>

namespace vms {

/// What the user clicked in a preview, as the preview reports it to its page.
enum class PreviewArea : std::uint32_t {
    PageLayout = 0,
    PrintSide = 1,
    BindingLocation = 2,
    StaplePosition = 3,
    PaperSource = 4,  ///< the sub-kind is a PreviewPageGroup, the value a bin
    Inserter = 5,
    MenuCommand = 6,  ///< the sub-kind is a PreviewCommand
    ColorMode = 8,
    CenterFold = 9,
};

/// The pages whose paper source a click chooses.
enum class PreviewPageGroup : std::uint32_t {
    Other = 0,
    First = 1,
    Second = 2,
    Last = 3,
    Cover = 4,
    Transparency = 5,
    Interleaf = 6,
};

/// The commands of a preview's menu that change a setting.
enum class PreviewCommand : std::uint32_t {
    OneSided = 25602,
    TwoSided = 25603,
    Booklet = 25604,
    FinishingOff = 25607,
    Rotate = 25608,
    Sort = 25609,
    Group = 25610,
    RotateSort = 25611,
    RotateGroup = 25612,
    Staple = 25613,
    OtherFinishing = 25619,  ///< in no menu; it leaves the method and turns rotation and shift off
    ShiftSort = 25620,
    ShiftGroup = 25621,
    Shift = 25622,
    StapleGroup = 25624,
};

/// The number under which a setting item takes clicks from the preview.
enum class PreviewTarget : std::uint32_t {
    PageLayout = 0,
    PrintSide = 1,
    FinishingMethod = 2,
    BindingLocation = 3,
    StaplePosition = 4,
    AllPagesSource = 5,
    FirstPageSource = 6,
    FirstPageSourceOfFour = 7,  ///< "of four": in the plan that also gives the second page a source
    SecondPageSource = 8,
    OtherPagesSource = 9,
    OtherPagesSourceOfFour = 10,
    OtherPagesSourceWithCover = 11,
    LastPageSource = 12,
    LastPageSourceOfFour = 13,
    CoverSource = 14,
    Inserter = 15,
    Rotate = 16,
    TransparencySource = 17,
    InterleafSource = 18,
    ColorMode = 19,
    CenterFold = 20,
    TextPagesSource = 50,
    Shift = 51,
};

/// A click as the item that it is meant for sees it.
struct PreviewClick {
    std::uint32_t action = 0;  ///< the area's sub-kind: which choice, position or command
    std::uint16_t value = 0;   ///< the bin, for a paper source
    bool fromMenu = false;     ///< `action` is a PreviewCommand

    constexpr PreviewCommand Command() const { return static_cast<PreviewCommand>(action); }
};

}  // namespace vms
