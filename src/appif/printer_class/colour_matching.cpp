// Who matches the colours of a job, and with which rendering intents.

#include <algorithm>
#include <array>

#include "appif/common/common_requests.h"
#include "appif/printer_class/handlers.h"
#include "core/description/device_description.h"
#include "items/item_manager.h"
#include "pcitems/request_answers.h"
#include "psmodel/quality/setting_record.h"
#include "vocabulary/full_devmode.h"

namespace vms::printer_class {
namespace {

using enum SdkOpCode;

/// The values of SdkId::ColorMatching.
enum class SdkMatching : std::uint32_t {
    // With every switch off and the device flags clear, this is the answer that Get gives.
    Off = 0,
    Driver = 1,
    Device = 2,      ///< the printer matches; Japanese descriptions only
    Windows = 3,     ///< the system or an application matches
    DeviceLink = 6,  ///< the printer matches with its own intents
    DeviceUnadjusted = 7,
};

// The purpose whose settings a reset goes back to.
constexpr std::int16_t kColourMatchingPurpose = 7;

// The buffer of SdkId::RenderingIntents, and the matching switches, go by these slots in this order.
constexpr std::array kRequestSlots = {kImageSlot, kGraphicsSlot, kTextSlot};

// Returns a reference into the settings, so a write through it changes the job. The slot number
// indexes the array unchecked; the callers here take it from kRequestSlots.
IccRecord& Slot(FullDevmode& settings, int slot) {
    return settings.colour.slots[slot].icc;
}

const IccRecord& Slot(const FullDevmode& settings, int slot) {
    return settings.colour.slots[slot].icc;
}

// True only when the image, graphics and text slots agree. A job with two slots on Driver and one
// on Off gives false for both modes.
bool AllSwitches(const FullDevmode& settings, MatchingMode mode) {
    return std::ranges::all_of(kRequestSlots, [&](int slot) { return Slot(settings, slot).mode == mode; });
}

void SetSwitches(FullDevmode& settings, MatchingMode mode) {
    for (const int slot : kRequestSlots) Slot(settings, slot).mode = mode;
}

/// An intent that the device does not take in that mode becomes the one that it does: the text's is the third.
void ReplaceIntent(FullDevmode& settings, MatchingIntent from) {
    // Image and graphics fall back to Perceptual, text to Saturation. If all three slots hold the
    // intent to be replaced, the result is Perceptual, Perceptual, Saturation in request order.
    for (const int slot : kRequestSlots) {
        MatchingIntent& intent = Slot(settings, slot).intent;
        if (intent == from) intent = slot == kTextSlot ? MatchingIntent::Saturation : MatchingIntent::Perceptual;
    }
}

// Without a description the device counts as not being a colour one, so the callers may
// dereference the description once this has returned true.
bool IsColourDevice(const CmNonSvSDK& sdk) {
    return sdk.Description() && IsPresent(sdk.Description()->features.color);
}

bool IsJapanese(const CmNonSvSDK& sdk) {
    return sdk.Description() && sdk.Description()->identity.language == Language::Japanese;
}

// Tests a value without changing anything. NotSupported means that this printer or description
// lacks the mode, Refused that the present settings rule it out. The settings must exist, because
// the device modes read the graphics mode from them.
SdkResult CheckMatching(const CmNonSvSDK& sdk, SdkMatching value) {
    switch (value) {
        case SdkMatching::Off:
        case SdkMatching::Driver: return SdkResult::Done;
        case SdkMatching::Device:
        case SdkMatching::DeviceUnadjusted:
            if (!sdk.Has(Feature::DeviceColorMatching) || !IsJapanese(sdk)) return SdkResult::NotSupported;
            // The same printer accepts this mode again as soon as the job leaves raster graphics,
            // hence Refused and not NotSupported.
            return sdk.Settings()->job.graphicsMode == GraphicsMode::Raster ? SdkResult::Refused : SdkResult::Done;
        case SdkMatching::Windows: return IsColourDevice(sdk) ? SdkResult::Done : SdkResult::NotSupported;
        case SdkMatching::DeviceLink:
            // The language test is the reverse of the one above: a Japanese description may have
            // Device and DeviceUnadjusted, another one DeviceLink.
            return sdk.Has(Feature::DeviceCmsMatching) && !IsJapanese(sdk) ? SdkResult::Done : SdkResult::NotSupported;
    }
    // The value comes straight out of the caller's buffer, so numbers without an enumerator, such
    // as 4 or 5, fall out of the switch and end here.
    return SdkResult::NotSupported;
}

// Spreads one value over the slot switches, the two device flags and dmICMMethod, from which
// ColorMatching's Get puts it together again. A change to one side needs the same change to the
// other. The value must have passed CheckMatching.
void ApplyMatching(const CmNonSvSDK& sdk, FullDevmode& settings, SdkMatching value) {
    Flags<QualityFlag>& flags = settings.model.quality.flags;
    DWORD method = DMICMMETHOD_NONE;
    switch (value) {
        case SdkMatching::Off:
        case SdkMatching::Driver:
            SetSwitches(settings, value == SdkMatching::Off ? MatchingMode::Off : MatchingMode::Driver);
            flags.Clear(kDeviceMatchingFlags);
            break;
        case SdkMatching::Device:
            SetSwitches(settings, MatchingMode::Driver);
            // Setting one device flag goes with clearing the other, so that Device and DeviceLink
            // cannot both be in force.
            flags.Clear(QualityFlag::DeviceLinkMatching);
            flags.Set(QualityFlag::DeviceMatching);
            ReplaceIntent(settings, MatchingIntent::AbsoluteColorimetric);
            break;
        case SdkMatching::Windows:
            // The slot switches keep their old modes here. That does not disturb Get, which looks
            // at dmICMMethod before it looks at the switches.
            flags.Clear(kDeviceMatchingFlags);
            method = DMICMMETHOD_DRIVER;
            // CheckIntents refuses Photo while the system or an application matches, so a Photo
            // intent left from before has to be replaced at this point.
            if (sdk.Has(Feature::VividPhoto)) ReplaceIntent(settings, MatchingIntent::Photo);
            break;
        case SdkMatching::DeviceLink:
            SetSwitches(settings, MatchingMode::Driver);
            flags.Clear(QualityFlag::DeviceMatching);
            flags.Set(QualityFlag::DeviceLinkMatching);
            break;
        case SdkMatching::DeviceUnadjusted:
            // Switches off together with the DeviceMatching flag is what tells this mode from
            // Device, which has the switches on Driver.
            SetSwitches(settings, MatchingMode::Off);
            flags.Clear(QualityFlag::DeviceLinkMatching);
            flags.Set(QualityFlag::DeviceMatching);
            break;
    }
    // Every mode but Windows writes DMICMMETHOD_NONE, which takes back an earlier choice of
    // Windows.
    settings.pub.dmICMMethod = method;
    settings.job.renderFlags.Set(RenderFlag::ManualColour);
}

SdkMatching DefaultMatching(const CmNonSvSDK& sdk, const FullDevmode& settings) {
    // This test has to come first: it also covers a missing description, which the next statement
    // dereferences.
    if (!IsColourDevice(sdk)) return SdkMatching::Off;
    const ModelSettingRecord record =
        GetModelSettingRecord(sdk.Model(), kColourMatchingPurpose, sdk.Description()->identity.language);
    if (record.deviceMatching.For(true) != 1) return SdkMatching::Driver;
    // CheckMatching refuses Device for raster graphics, so the default for such a job is Driver.
    return settings.job.graphicsMode == GraphicsMode::Raster ? SdkMatching::Driver : SdkMatching::Device;
}

}  // namespace

// Get decodes the settings; Set and Reset share one path that finds a value, checks it and applies
// it. Size is answered before the settings or the buffer are looked at.
SdkResult ColorMatching(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    if (!sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    FullDevmode& settings = *sdk.Settings();
    const Flags<QualityFlag> flags = settings.model.quality.flags;

    if (operation == Get) {
        const DWORD method = settings.pub.dmICMMethod;
        // Set writes DMICMMETHOD_DRIVER alone, but a DEVMODE that holds the system's method reads
        // as Windows as well.
        if (method == DMICMMETHOD_SYSTEM || method == DMICMMETHOD_DRIVER)
            return AnswerNumber(buffer, SdkMatching::Windows);
        if (method != DMICMMETHOD_NONE) return SdkResult::NotSupported;
        // DeviceLinkMatching is asked first, so it wins should both flags be set.
        if (AllSwitches(settings, MatchingMode::Driver)) {
            return AnswerNumber(buffer, flags.Has(QualityFlag::DeviceLinkMatching) ? SdkMatching::DeviceLink
                                        : flags.Has(QualityFlag::DeviceMatching)   ? SdkMatching::Device
                                                                                   : SdkMatching::Driver);
        }
        // Slots that disagree also end here: image on Driver and text on Off, with no device flag,
        // reads as Off.
        return AnswerNumber(buffer,
                            flags.Has(QualityFlag::DeviceMatching) ? SdkMatching::DeviceUnadjusted : SdkMatching::Off);
    }
    if (operation == Set) {
        const CmSvConflict* items = sdk.Items();
        if (!items) return SdkResult::Failed;
        // A set depends on the control being enabled; a reset goes through without this test.
        if (!items->IsControlEnabled(ItemId::RgbColorAdjustment)) return SdkResult::Refused;
    }
    // The model's default for the description's language can be one that the description does not allow, which a reset
    // refuses as a set would.
    const SdkMatching value = operation == Reset ? DefaultMatching(sdk, settings) : buffer.Read<SdkMatching>();
    // The check comes before the first write, so a value that is turned away leaves the settings
    // as they were.
    if (const SdkResult check = CheckMatching(sdk, value); check != SdkResult::Done) return check;
    ApplyMatching(sdk, settings, value);
    return SdkResult::Done;
}

namespace {

// dmICMIntent by the first intent of the request.
constexpr DWORD kIcmIntents[] = {DMICM_CONTRAST, DMICM_COLORIMETRIC, DMICM_SATURATE, DMICM_ABS_COLORIMETRIC,
                                 DMICM_CONTRAST};

// Judges the three intents against the matching now in force and changes nothing. The intents are
// still raw numbers here, which is why they are compared through ToRaw.
SdkResult CheckIntents(const CmNonSvSDK& sdk, const FullDevmode& settings,
                       const std::array<std::uint32_t, 3>& intents) {
    const DWORD method = settings.pub.dmICMMethod;
    const Flags<QualityFlag> flags = settings.model.quality.flags;
    const auto any = [&](MatchingIntent wanted) {
        return std::ranges::any_of(intents, [&](std::uint32_t intent) { return intent == ToRaw(wanted); });
    };
    // Intents are refused while the driver's matching is off in all three slots or device link
    // matching is on. Slots that disagree pass this test.
    if (method == DMICMMETHOD_NONE &&
        (AllSwitches(settings, MatchingMode::Off) || flags.Has(QualityFlag::DeviceLinkMatching))) {
        return SdkResult::Refused;
    }
    // RenderingIntents later uses the first intent as an index into kIcmIntents, so nothing above
    // Photo may get past this line.
    if (std::ranges::any_of(intents, [](std::uint32_t intent) { return intent > ToRaw(MatchingIntent::Photo); })) {
        return SdkResult::NotSupported;
    }
    if (!IsColourDevice(sdk) && any(MatchingIntent::AbsoluteColorimetric)) return SdkResult::NotSupported;
    // This is the intent that ApplyMatching replaces when it turns Device on; a later request must
    // not bring it back.
    if (sdk.Has(Feature::DeviceColorMatching) && method == DMICMMETHOD_NONE && flags.Has(QualityFlag::DeviceMatching) &&
        any(MatchingIntent::AbsoluteColorimetric)) {
        return SdkResult::Refused;
    }
    if (any(MatchingIntent::Photo)) {
        if (!sdk.Has(Feature::VividPhoto)) return SdkResult::NotSupported;
        if (method == DMICMMETHOD_SYSTEM || method == DMICMMETHOD_DRIVER) return SdkResult::Refused;
    }
    return SdkResult::Done;
}

}  // namespace

// Handles Set and Reset here and hands the other operations to AnswerRenderingIntents.
SdkResult RenderingIntents(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!IsOneOf(operation, {Set, Reset})) return AnswerRenderingIntents(sdk, operation, buffer);
    if (!sdk.Settings() || (operation == Set && !buffer)) return SdkResult::Failed;
    FullDevmode& settings = *sdk.Settings();
    if (operation == Reset) {
        if (settings.model.quality.flags.Has(QualityFlag::DeviceLinkMatching)) return SdkResult::Refused;
        const SdkResult answer = AnswerRenderingIntents(sdk, operation, buffer);
        // The shared answer comes first, and dmICMIntent follows only when it succeeded. Without a
        // default DEVMODE the old dmICMIntent stays.
        if (answer == SdkResult::Done && sdk.DefaultDevmode()) {
            settings.pub.dmICMIntent = sdk.DefaultDevmode()->pub.dmICMIntent;
        }
        return answer;
    }
    const auto intents = buffer.Read<std::array<std::uint32_t, 3>>();
    if (const SdkResult check = CheckIntents(sdk, settings, intents); check != SdkResult::Done) return check;
    settings.job.renderFlags.Set(RenderFlag::ManualColour);
    // The DEVMODE has room for one intent, and the image's decides: a request of 2, 0, 1 stores
    // DMICM_SATURATE, while the slots below keep all three.
    settings.pub.dmICMIntent = kIcmIntents[intents[0]];
    for (std::size_t index = 0; index < kRequestSlots.size(); ++index) {
        Slot(settings, kRequestSlots[index]).intent = static_cast<MatchingIntent>(intents[index]);
    }
    return SdkResult::Done;
}

}  // namespace vms::printer_class
