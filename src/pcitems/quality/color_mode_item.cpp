/*
 * Keeps the rest of the colour settings in step with the chosen colour mode, on three paths.
 * Storing the mode applies the colour part of the print purpose, a click in the preview can drop
 * profile matching, and a successful request from another program sets the matching mode of the
 * profile slots. The requests and the preview change the item's own settings through Settings(),
 * while StoreValue works on the devmode it is given.
 */
#include "pcitems/quality/color_mode_item.h"

#include "context/user_data.h"
#include "core/description/device_description.h"
#include "items/quality/quality_items.h"
#include "pcitems/request_answers.h"
#include "presets/purposes/objective.h"
#include "psmodel/quality/setting_record.h"

namespace vms {
namespace {

class ColorModeItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool StoreValue(FullDevmode& devmode) override {
        CmSvComboBox::StoreValue(devmode);
        const Objective* purposes = User().GetObjective();
        // The base class has stored the mode by now, so the purpose is applied to a devmode that
        // already holds it. With ManualColour set, the purpose is not applied at all.
        if (purposes && !devmode.job.renderFlags.Has(RenderFlag::ManualColour)) {
            purposes->ApplyPurpose(devmode, devmode.quality.purpose, PurposeScope::ColourOnly);
        }
        return true;
    }

    bool UpdatePreview(const PreviewClick& click) override {
        if (!CmSvComboBox::UpdatePreview(click)) return false;
        // Tested after the base class has taken the click, so that Is() sees the new choice.
        if (Is(ColourMode::Mono) && Has(Feature::ResetMatchingWhenSpooled)) DropProfileMatching();
        return true;
    }

    SdkResult GetChoiceCount(SdkId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        if (!available) return SdkResult::NotSupported;
        return AnswerNumber(buffer, std::ranges::count_if(Choices(), &CmSvChoice::selectable));
    }

    SdkResult GetChoiceList(SdkId, SdkBuffer buffer) override {
        if (!available) return SdkResult::NotSupported;
        // A disabled item answers Done without writing to the buffer, unlike an unavailable one.
        return enabled ? AnswerNumbers(buffer, SdkValuesOf(*this, &CmSvChoice::selectable)) : SdkResult::Done;
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        return buffer ? MatchInDriver(CmSvComboBox::SetValue(id, buffer)) : SdkResult::Failed;
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        return MatchInDriver(SelectForRequest(FindValue(DriverDefaults().job.colourMode)));
    }

private:
    /// After a request that is Done, the driver matches the colours, or nobody does for black and white.
    SdkResult MatchInDriver(SdkResult result) {
        if (result != SdkResult::Done) return result;
        // Tells Windows that ICM is disabled, which leaves the matching to the modes of the slots
        // below.
        Settings().pub.dmICMMethod = DMICMMETHOD_NONE;
        for (ProfileSlot& slot : Settings().colour.slots) {
            slot.icc.mode = Is(ColourMode::Mono) ? MatchingMode::Off : MatchingMode::Driver;
        }
        return result;
    }

    /// Colour profiles do not serve black and white, so the intents go back to those of the print purpose.
    void DropProfileMatching() {
        auto& slots = Settings().colour.slots;
        // The image slot speaks for all of them: if it does not match by profile, no slot is
        // touched.
        if (slots[kImageSlot].icc.mode != MatchingMode::Profile || !Description()) return;
        const ModelSettingRecord purpose =
            GetModelSettingRecord(Model(), Settings().quality.PurposeValue(), Description()->identity.language);
        for (ProfileSlot& slot : slots) slot.icc.mode = MatchingMode::Off;
        slots[kTextSlot].icc.intent = purpose.textIntent.mono;
        slots[kGraphicsSlot].icc.intent = purpose.graphicsIntent.mono;
        slots[kImageSlot].icc.intent = purpose.imageIntent.mono;
    }
};

}  // namespace

constexpr VariantOf<ComboItem> PCSvCB_Color{CmSvCB_Color, [](ComboItem& row) { row.make = Make<ColorModeItem>; }};

}  // namespace vms
