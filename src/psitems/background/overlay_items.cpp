/*
 * Presents the overlay as one choice, though the DEVMODE spreads it over a mode and two locations,
 * one for using a form and one for creating it. OverlayUseOf turns those fields into a choice and
 * StoreValue turns the choice back, so the two must be changed together. The overlay style is a
 * separate setting with its own field.
 */
#include "psitems/background/overlay_items.h"

#include "resources/page_setup/ids.h"
#include "resources/postscript/ids.h"

namespace vms {
namespace {

// The order matters: GetValue hands out the raw number, so Use must stay 1 and Create 2. The later
// values are folded into these or withheld.
enum class OverlayUse { None, Use, Create, UseOnDevice, CreateOnDevice, UseInPageDescription };

constexpr Choice kOverlayUses[] = {
    {"NONE", OverlayUse::None},
    {"USEOVERLAY", OverlayUse::Use},
    {"CREATEFORMFILE", OverlayUse::Create},
    {"USEOVERLAYDEV", OverlayUse::UseOnDevice},
    {"CREATEFORMFILEDEV", OverlayUse::CreateOnDevice},
    {"USEOVERLAYPDL", OverlayUse::UseInPageDescription},
};

// Only the location that belongs to the mode counts. With CreateForm and a createLocation of
// Device the result is CreateOnDevice, whatever useLocation holds; any other createLocation gives
// Create.
OverlayUse OverlayUseOf(const FullDevmode& devmode) {
    const FormPart& form = devmode.model.form;
    switch (devmode.overlay.mode) {
        case OverlayMode::CreateForm:
            return form.createLocation == FormLocation::Device ? OverlayUse::CreateOnDevice : OverlayUse::Create;
        case OverlayMode::UseForm:
            if (form.useLocation == FormLocation::PageDescription) return OverlayUse::UseInPageDescription;
            return form.useLocation == FormLocation::Device ? OverlayUse::UseOnDevice : OverlayUse::Use;
        default: return OverlayUse::None;
    }
}

class OverlayChoiceItem : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    bool LoadValue(const FullDevmode& devmode) override { return SelectValue(OverlayUseOf(devmode)); }

    bool StoreValue(FullDevmode& devmode) override {
        FormPart& form = devmode.model.form;
        // Writes the mode and one location, and leaves the other location as it was. Going from
        // CreateOnDevice to Use, for example, keeps createLocation at Device, which OverlayUseOf
        // ignores while the mode is UseForm.
        const auto store = [&](OverlayMode mode, FormLocation& field, FormLocation location) {
            devmode.overlay.mode = mode;
            field = location;
            return true;
        };
        switch (CurrentValue<OverlayUse>()) {
            case OverlayUse::Use: return store(OverlayMode::UseForm, form.useLocation, FormLocation::Host);
            case OverlayUse::UseOnDevice: return store(OverlayMode::UseForm, form.useLocation, FormLocation::Device);
            case OverlayUse::UseInPageDescription:
                return store(OverlayMode::UseForm, form.useLocation, FormLocation::PageDescription);
            case OverlayUse::Create: return store(OverlayMode::CreateForm, form.createLocation, FormLocation::Host);
            case OverlayUse::CreateOnDevice:
                return store(OverlayMode::CreateForm, form.createLocation, FormLocation::Device);
            case OverlayUse::None: break;
        }
        // None puts both locations back to the host: this line resets the one for use, the call
        // below the one for creation.
        form.useLocation = FormLocation::Host;
        return store(OverlayMode::Off, form.createLocation, FormLocation::Host);
    }

    /// The overlay dialog writes the DEVMODE itself. "CHECKVALUE" catches up with it, and fails when there was no need.
    bool DoAction(ActionCall& call) override {
        // The order of the tests carries the meaning: an item that already matches the DEVMODE
        // stops at the second and returns false; otherwise the new choice is loaded first, so that
        // the answer gives the value after the change.
        return call.Is("CHECKVALUE") && !Is(OverlayUseOf(Settings())) && LoadValue(Settings()) &&
               AnswerWithCurrent(call);
    }

    /// Other programs learn whether a form is used (1) or made (2), but not where it is.
    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        // Use in the page description has no number for other programs, so the call fails instead
        // of passing it off as plain use.
        if (!buffer || Is(OverlayUse::UseInPageDescription)) return SdkResult::Failed;
        auto use = CurrentValue<OverlayUse>();
        // Works on a copy, so the item keeps its choice: UseOnDevice, raw 3, goes out as 1, and
        // CreateOnDevice, raw 4, as 2.
        if (use == OverlayUse::UseOnDevice) use = OverlayUse::Use;
        if (use == OverlayUse::CreateOnDevice) use = OverlayUse::Create;
        WriteSdkNumber(buffer, ToRaw(use));
        return SdkResult::Done;
    }
};

constexpr Choice kOverlayStyles[] = {
    {"ALL", OverlayStyle::AllPages, IDS_OVERLAY_ALL_PAGES},
    {"FACEONLY", OverlayStyle::FrontOnly, IDS_OVERLAY_FRONT_ONLY},
    {"BACKONLY", OverlayStyle::BackOnly, IDS_OVERLAY_BACK_ONLY},
};

}  // namespace

constexpr ChoiceItem PDLSvMulti_OverlayChoice{
    .key = "Overlay$Choice",
    .id = ItemId::OverlayChoice,
    .choices = kOverlayUses,
    .sdk = {.ids = {SdkId::OverlayChoice}},
    .make = Make<OverlayChoiceItem>,
};

// Stored directly in its own field, which OverlayChoiceItem never writes; the style therefore
// survives a switch of the overlay to NONE and back.
constexpr ComboItem PDLSvCB_OverlayStyle{
    .key = "Overlay$Style",
    .id = ItemId::OverlayStyle,
    .control = IDC_OVERLAY_STYLE,
    .related = {IDC_OVERLAY_STYLE_LABEL},
    .storage = IN_DEVMODE(model.form.style),
    .choices = kOverlayStyles,
};

}  // namespace vms
