#include "dialogs/color_adjustment/adjustment.h"

#include <algorithm>

#include "resources/color_adjustment/ids.h"

namespace vms {
namespace {

struct ObjectKind {
    int slot;
    std::uint8_t ColourMatching::* adjusted;
};
constexpr ObjectKind kObjectKinds[] = {{kImageSlot, &ColourMatching::adjustImages},
                                       {kGraphicsSlot, &ColourMatching::adjustGraphics},
                                       {kTextSlot, &ColourMatching::adjustText}};

struct Sample {
    SampleBitmaps colour;
    SampleBitmaps grey;
};
#define VMS_SAMPLE(name)                                      \
    Sample {                                                  \
        {IDB_SAMPLE_##name, IDB_THUMB_##name}, {              \
            IDB_SAMPLE_##name##_GRAY, IDB_THUMB_##name##_GRAY \
        }                                                     \
    }

/// By whether text, graphics and images are adjusted.
constexpr Sample kDocuments[2][2][2] = {
    {{VMS_SAMPLE(DOCUMENT), VMS_SAMPLE(IMAGE)}, {VMS_SAMPLE(GRAPHICS), VMS_SAMPLE(IMAGE_GRAPHICS)}},
    {{VMS_SAMPLE(TEXT), VMS_SAMPLE(IMAGE_TEXT)}, {VMS_SAMPLE(GRAPHICS_TEXT), VMS_SAMPLE(DOCUMENT)}},
};

Sample SampleOf(SampleChoice choice, const ColourMatching& colour) {
    switch (choice) {
        case SampleChoice::None:
        case SampleChoice::Document:
            if (!IsAdjustable(colour)) return VMS_SAMPLE(DOCUMENT);
            return kDocuments[colour.adjustText != 0][colour.adjustGraphics != 0][colour.adjustImages != 0];
        case SampleChoice::Landscape: return VMS_SAMPLE(LANDSCAPE);
        case SampleChoice::Portrait: return VMS_SAMPLE(PORTRAIT);
        case SampleChoice::StillLife: return VMS_SAMPLE(STILL_LIFE);
    }
    return {};
}
#undef VMS_SAMPLE

int WithinRange(int value) {
    return std::clamp(value, -kMaxAdjustment, kMaxAdjustment);
}

}  // namespace

bool IsAdjustable(const ColourMatching& colour) {
    return std::ranges::none_of(colour.slots,
                                [](const ProfileSlot& slot) { return slot.icc.mode == MatchingMode::Profile; });
}

AdjustmentValues ReadAdjustment(const ColourMatching& colour) {
    const auto steps = [](std::int8_t stored) { return WithinRange(stored / ScaleAdjustment(1)); };
    for (const ObjectKind& kind : kObjectKinds) {
        if (colour.*kind.adjusted == 0) continue;
        const IccRecord& icc = colour.slots[kind.slot].icc;
        return {steps(icc.balanceX), steps(icc.balanceY), steps(icc.brightness), steps(icc.contrast)};
    }
    return {};
}

void WriteAdjustment(ColourMatching& colour, AdjustmentValues values) {
    const bool adjustable = IsAdjustable(colour);
    for (const ObjectKind& kind : kObjectKinds) {
        if (!adjustable) colour.*kind.adjusted = 1;
        const AdjustmentValues own = adjustable && colour.*kind.adjusted != 0 ? values : AdjustmentValues{};
        IccRecord& icc = colour.slots[kind.slot].icc;
        icc.balanceX = ScaleAdjustment(own.horizontal);
        icc.balanceY = ScaleAdjustment(own.vertical);
        icc.brightness = ScaleAdjustment(own.brightness);
        icc.contrast = ScaleAdjustment(own.contrast);
    }
}

AdjustmentValues StepPoint(AdjustmentValues values, int horizontal, int vertical) {
    values.horizontal = WithinRange(values.horizontal + horizontal);
    values.vertical = WithinRange(values.vertical + vertical);
    return values;
}

SampleBitmaps GetSampleBitmaps(SampleChoice choice, const ColourMatching& colour, bool inColour) {
    const Sample sample = SampleOf(choice, colour);
    return inColour ? sample.colour : sample.grey;
}

}  // namespace vms
