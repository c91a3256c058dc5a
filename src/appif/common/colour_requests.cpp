// SdkId::ColorMatching and SdkId::RenderingIntents: the matching of the three kinds of objects, by the driver or not.
#include <array>

#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

/// What SdkId::ColorMatching reads and writes.
enum class MatchingState : std::uint32_t { Off = 0, On = 1, NotMatched = 2, ByDriver = 3 };

constexpr int kSlots[] = {kTextSlot, kGraphicsSlot, kImageSlot};
/// The order of SdkId::RenderingIntents' three numbers.
constexpr int kIntentOrder[] = {kImageSlot, kGraphicsSlot, kTextSlot};
constexpr std::uint32_t kLastIntent = static_cast<std::uint32_t>(MatchingIntent::Photo);

bool AnyMatched(const FullDevmode& devmode) {
    for (const int slot : kSlots) {
        if (devmode.colour.slots[slot].icc.mode == MatchingMode::Driver) return true;
    }
    return false;
}

void SetMatched(FullDevmode& devmode, bool matched) {
    for (const int slot : kSlots)
        devmode.colour.slots[slot].icc.mode = matched ? MatchingMode::Driver : MatchingMode::Off;
}

/// Else the next validation gives the matching back to the print purpose.
void KeepAsSet(FullDevmode& devmode) {
    devmode.job.renderFlags.Set(RenderFlag::ManualColour);
}

bool IsMatchingOff(const FullDevmode& devmode) {
    return devmode.pub.dmICMMethod == DMICMMETHOD_NONE && !AnyMatched(devmode);
}

}  // namespace

SdkResult AnswerColorMatching(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t));
        case SdkOpCode::Get: {
            MatchingState state = MatchingState::NotMatched;
            if (settings->pub.dmICMMethod == DMICMMETHOD_NONE) {
                state = AnyMatched(*settings) ? MatchingState::On : MatchingState::Off;
            } else if (settings->pub.dmICMMethod == DMICMMETHOD_DRIVER) {
                state = MatchingState::ByDriver;
            }
            return AnswerU32(buffer, ToRaw(state));
        }
        case SdkOpCode::Set: {
            const auto value = ReadU32(buffer);
            if (!value) return SdkResult::Failed;
            switch (MatchingState{*value}) {
                case MatchingState::Off:
                case MatchingState::On:
                    SetMatched(*settings, MatchingState{*value} == MatchingState::On);
                    settings->pub.dmICMMethod = DMICMMETHOD_NONE;
                    KeepAsSet(*settings);
                    return SdkResult::Done;
                case MatchingState::ByDriver: settings->pub.dmICMMethod = DMICMMETHOD_DRIVER; return SdkResult::Done;
                default: return SdkResult::NotSupported;
            }
        }
        case SdkOpCode::Reset: {
            const FullDevmode* defaults = sdk.DefaultDevmode();
            if (!defaults) return SdkResult::Failed;
            settings->pub.dmICMMethod = defaults->pub.dmICMMethod;
            for (const int slot : kSlots) settings->colour.slots[slot].icc.mode = defaults->colour.slots[slot].icc.mode;
            return SdkResult::Done;
        }
        default: return SdkResult::NotSupported;
    }
}

SdkResult AnswerRenderingIntents(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    auto& slots = settings->colour.slots;
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t) * std::size(kIntentOrder));
        case SdkOpCode::Get:
            if (!buffer) return SdkResult::Failed;
            for (const int slot : kIntentOrder) {
                if (static_cast<std::uint32_t>(slots[slot].icc.intent) > kLastIntent) return SdkResult::NotSupported;
            }
            for (size_t i = 0; i < std::size(kIntentOrder); ++i) {
                buffer.Write<std::uint32_t>(static_cast<std::uint32_t>(slots[kIntentOrder[i]].icc.intent), i);
            }
            return SdkResult::Done;
        case SdkOpCode::Set:
            if (IsMatchingOff(*settings)) return SdkResult::Refused;
            if (!buffer) return SdkResult::Failed;
            for (size_t i = 0; i < std::size(kIntentOrder); ++i) {
                if (buffer.Read<std::uint32_t>(i) > kLastIntent) return SdkResult::NotSupported;
            }
            for (size_t i = 0; i < std::size(kIntentOrder); ++i) {
                slots[kIntentOrder[i]].icc.intent = static_cast<MatchingIntent>(buffer.Read<std::uint32_t>(i));
            }
            KeepAsSet(*settings);
            return SdkResult::Done;
        case SdkOpCode::Reset:
            if (IsMatchingOff(*settings)) return SdkResult::Refused;
            if (!sdk.DefaultDevmode()) return SdkResult::Failed;
            for (const int slot : kSlots) slots[slot].icc.intent = sdk.DefaultDevmode()->colour.slots[slot].icc.intent;
            return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

}  // namespace vms
