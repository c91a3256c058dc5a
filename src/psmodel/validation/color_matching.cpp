// The colour-matching block: what the print purpose decides, and what the user's own choices may hold.

#include <algorithm>

#include "base/text.h"
#include "psmodel/devmode/model_defaults.h"
#include "psmodel/quality/setting_record.h"
#include "psmodel/validation/validation_context.h"

namespace vms {
namespace {

constexpr int kSlots[] = {kTextSlot, kGraphicsSlot, kImageSlot};

// The members are initialised in the order of declaration, and those below read v, so v must stay
// first. The constants are taken once, when the context is built, and do not follow later changes
// by the rules; colour is a reference, so writes through it reach the target directly.
struct MatchingContext {
    ValidationContext& v;

    ColourMatching& colour = v.target.colour;
    const bool colorDevice = v.description.IsColor();
    const bool inColor = v.pub.dmColor != DMCOLOR_MONOCHROME;
    const bool manual = v.job.renderFlags.Has(RenderFlag::ManualColour);
    const bool jpegThrough = v.target.quality.jpegThrough == JpegThrough::On;
    const ModelSettingRecord purpose = RecordOf(v.target.quality.PurposeValue());

    ModelSettingRecord RecordOf(std::int16_t printPurpose) const {
        return GetModelSettingRecord(v.model, printPurpose, v.description.identity.language);
    }
    IccRecord& Slot(int slot) { return colour.slots[slot].icc; }

    // Mode, intent and profile are steered separately, so matching can be off while the intents
    // and profile for colour are still filled in.
    void MatchAsPurposeSays(bool byDriver, bool colorIntents, bool colorProfile) {
        for (const int slot : kSlots) {
            IccRecord& record = Slot(slot);
            record.mode = byDriver ? MatchingMode::Driver : MatchingMode::Off;
            record.intent = purpose.IntentOf(slot, colorIntents);
            CopyText(record.profileFile, GetMatchingProfileFile(v.model, colorProfile));
        }
    }
    void AdjustAsPurposeSays(bool color) {
        const Flags<AdjustedObject> objects = purpose.adjustedObjects.For(color);
        colour.adjustImages = objects.Has(AdjustedObject::Images);
        colour.adjustGraphics = objects.Has(AdjustedObject::Graphics);
        colour.adjustText = objects.Has(AdjustedObject::Text);
        for (ProfileSlot& slot : colour.slots) {
            slot.icc.contrast = purpose.contrast.For(color);
            slot.icc.brightness = purpose.brightness.For(color);
        }
    }
    void ClearProfileOptions() {
        for (ProfileTail& tail : colour.tails) std::ranges::fill(tail.options, 0);
    }
};

void ProfilesNeedHost(MatchingContext& m) {
    ValidationContext& v = m.v;
    // Only the image slot decides whether a profile is in use, but all three slots are reset.
    if (!v.Has(Feature::ResetMatchingWhenSpooled) || !v.SpoolsInPrinter() ||
        m.Slot(kImageSlot).mode != MatchingMode::Profile) {
        return;
    }
    if (v.Has(Feature::PurposeMatchingMethod) && v.international) {
        v.part.quality.matchingFlags.Set(MatchingFlag::PurposeIntents);
    }
    m.ClearProfileOptions();
    // Moves the slots from profiles to matching by the driver, or to none for a monochrome job.
    // The colour profile file is entered either way.
    m.MatchAsPurposeSays(m.inColor, m.inColor, true);
}

void NoMatchingOnMonochromeDevice(MatchingContext& m) {
    if (m.colorDevice) return;
    m.v.pub.dmICMMethod = DMICMMETHOD_NONE;
    m.v.part.quality.flags.Clear(kDeviceMatchingFlags);
    for (ProfileSlot& slot : m.colour.slots) slot.icc.mode = MatchingMode::Off;
    // Manual settings lose only the matching itself; their adjustments and intents stay as the
    // user left them.
    if (m.manual) return;
    m.AdjustAsPurposeSays(false);
    m.MatchAsPurposeSays(false, false, false);
    m.v.job.renderFlags.Set(RenderFlag::KeepIcmMethod);
}

void FollowPrintPurpose(MatchingContext& m) {
    // Monochrome devices are dealt with by the rule before, and manual settings belong to the
    // user.
    if (!m.colorDevice || m.manual) return;
    const bool driverMatches = !m.v.Has(Feature::UniversalDriver);
    m.AdjustAsPurposeSays(m.v.job.colourMode != ColourMode::Mono);
    // The driver never sees the pixels of an image that it passes through.
    if (m.v.Has(Feature::JpegThrough) && m.jpegThrough) m.colour.adjustImages = 0;
    for (ProfileSlot& slot : m.colour.slots) slot.icc.balanceX = slot.icc.balanceY = 0;
    m.MatchAsPurposeSays(driverMatches && m.inColor, m.inColor, true);
    m.ClearProfileOptions();
    // The second argument sets or clears the flag, so a universal driver has it removed.
    m.v.job.renderFlags.Set(RenderFlag::KeepIcmMethod, driverMatches);
}

// The international pages have no choice of objects.
void AdjustAllObjects(MatchingContext& m) {
    if (!m.manual || !m.v.Has(Feature::JpegThrough) || !m.v.international || m.jpegThrough) return;
    m.colour.adjustImages = m.colour.adjustGraphics = m.colour.adjustText = 1;
    // Without this flag the user's own intents stand. With it, they come from the general purpose,
    // not from the purpose chosen for the job.
    if (!m.v.part.quality.matchingFlags.Has(MatchingFlag::PurposeIntents)) return;
    const ModelSettingRecord general = m.RecordOf(kGeneralPurpose);
    for (const int slot : kSlots) m.Slot(slot).intent = general.IntentOf(slot, m.inColor);
}

// Text becomes Saturation and graphics Perceptual. Images are Perceptual too, unless JPEG data is
// passed through, which makes them Colorimetric.
MatchingIntent NearestWindowsIntent(int slot, bool jpegThrough) {
    if (slot == kTextSlot) return MatchingIntent::Saturation;
    return slot == kImageSlot && jpegThrough ? MatchingIntent::Colorimetric : MatchingIntent::Perceptual;
}

// The driver has no absolute intent, and Windows none for photographs.
void UseIntentsThatTheMatcherKnows(MatchingContext& m) {
    const DWORD method = m.v.pub.dmICMMethod;
    for (const int slot : kSlots) {
        MatchingIntent& intent = m.Slot(slot).intent;
        // Runs before the test for Photo, because the purpose's own intent may turn out to be
        // Photo and then needs the step below as well.
        if (m.colorDevice && method == DMICMMETHOD_NONE && intent == MatchingIntent::AbsoluteColorimetric) {
            intent = m.purpose.IntentOf(slot, m.inColor);
        }
        if (intent != MatchingIntent::Photo) continue;
        if (m.colorDevice && IsOneOf(method, {DMICMMETHOD_SYSTEM, DMICMMETHOD_DRIVER})) {
            intent = NearestWindowsIntent(slot, m.jpegThrough);
        } else if (!m.v.Has(Feature::VividPhoto)) {
            intent = MatchingIntent::Perceptual;
        }
    }
}

// UseIntentsThatTheMatcherKnows stays last, since the rules before it write intents that it may
// have to replace.
constexpr Rule<MatchingContext> kRules[] = {
    ProfilesNeedHost, NoMatchingOnMonochromeDevice, FollowPrintPurpose, AdjustAllObjects, UseIntentsThatTheMatcherKnows,
};

}  // namespace

// The context is built anew for each call, so it sees the settings as they stand on entry.
void ValidateColorMatching(ValidationContext& v) {
    MatchingContext context{v};
    ApplyRules(context, kRules);
}

}  // namespace vms
