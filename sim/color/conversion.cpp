// Stands in for the colour-conversion module. The steps are exaggerated so that each one shows in a small picture.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#include "vocabulary/color_modules.h"

namespace vms {

struct TnlSession {
    int towardsRed = 0;
    int towardsYellow = 0;
    int lightness = 0;
    int contrast = 0;
};

namespace {

constexpr int kMaxAdjustment = 10;
constexpr int kMidTone = 128;
constexpr int kLevelsPerTintStep = 2;
constexpr int kLevelsPerLightnessStep = 5;
constexpr int kPercentPerContrastStep = 5;

bool InRange(int first, int second) {
    return std::abs(first) <= kMaxAdjustment && std::abs(second) <= kMaxAdjustment;
}

uint8_t Adjust(const TnlSession& session, uint8_t level, int tint) {
    const int spread = (level - kMidTone) * (100 + kPercentPerContrastStep * session.contrast) / 100;
    const int shift = kLevelsPerLightnessStep * session.lightness + kLevelsPerTintStep * tint;
    return static_cast<uint8_t>(std::clamp(kMidTone + spread + shift, 0, 255));
}

}  // namespace

TnlSession* TNL_startExt(const char* modelName, uint16_t) {
    return modelName ? std::make_unique<TnlSession>().release() : nullptr;
}

int32_t TNL_endExt(TnlSession* session) {
    return std::unique_ptr<TnlSession>(session) != nullptr;
}

int32_t TNL_SetDefaultForDisplay(TnlSession* session) {
    if (!session) return false;
    *session = {};
    return true;
}

int32_t TNL_SetColor(TnlSession* session, int16_t horizontal, int16_t vertical) {
    if (!session || !InRange(horizontal, vertical)) return false;
    session->towardsRed = horizontal;
    session->towardsYellow = vertical;
    return true;
}

int32_t TNL_SetLC(TnlSession* session, int16_t lightness, int16_t contrast) {
    if (!session || !InRange(lightness, contrast)) return false;
    session->lightness = lightness;
    session->contrast = contrast;
    return true;
}

int32_t TNL_1Line_RGB_S2S(TnlSession* session, uint8_t* pixels, uint32_t count) {
    if (!session || !pixels) return false;
    const int red = session->towardsRed;
    const int yellow = session->towardsYellow;
    const int tints[] = {2 * red + yellow, yellow - red, -red - 2 * yellow};
    for (size_t i = 0; i < size_t{count} * 3; ++i) pixels[i] = Adjust(*session, pixels[i], tints[i % 3]);
    return true;
}

int32_t TNL_1Line_GRAY_S2S(TnlSession* session, uint8_t* pixels, uint32_t count) {
    if (!session || !pixels) return false;
    for (uint8_t& level : std::span(pixels, count)) level = Adjust(*session, level, 0);
    return true;
}

}  // namespace vms
