/*
 * Offers hole punching either as an on/off switch or as a list of punch kinds, and answers other
 * programs for both. Each item has a plain value list and a PunchList of named choices, which
 * differ in what they show while the item is disabled. A successful SetValue on either item also
 * copies the binding location into the finisher's punch location, through PunchAtBindingIfDone.
 * ListPunches decides how many kinds the list holds and what plain "on" is called there.
 */
#include "pcitems/finishing/punch_items.h"

#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "items/finishing/finishing_items.h"
#include "pcitems/request_answers.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

// Off and on must stay in the first two places, since kOffAndOn is cut from the front.
constexpr Choice kPunches[] = {
    {"NONE", PunchKind::None, IDS_OFF_3, SdkPunch::Off},
    {"ON", PunchKind::On, IDS_ON_4, SdkPunch::On},
    {"HOLE2", PunchKind::TwoHoles, IDS_PUNCH_TWO_HOLES, SdkPunch::TwoHoles},
    {"HOLE4", PunchKind::FourHoles, IDS_PUNCH_FOUR_HOLES, SdkPunch::FourHoles},
    {"HOLEM", PunchKind::MultiHole, IDS_PUNCH_MULTI_HOLE, SdkPunch::MultiHole},
};
constexpr std::span<const Choice> kOffAndOn = std::span(kPunches).first(2);

/// What plain "on" is called, after the puncher.
unsigned TextOfOn(Flags<Puncher> installed) {
    // The order of the tests decides the name when several punchers are reported: two holes win
    // over two or three, and those over the Swedish four.
    if (installed.Has(Puncher::TwoHoles)) return IDS_PUNCH_TWO_HOLES_ONLY;
    if (installed.Has(Puncher::TwoAndThreeHoles)) return IDS_PUNCH_TWO_OR_THREE_HOLES;
    return installed.Has(Puncher::FourHolesSweden) ? IDS_PUNCH_FOUR_HOLES_SWEDISH : IDS_ON_4;
}

void ListPunches(CmSvMulti& item, const FullDevmode&) {
    // Outside the international variant, or with the short list, there is just off and on, and
    // "on" keeps its general name.
    if (!MatchesVariantString(item.Context(), Variant::International) || item.Has(Feature::ShortPunchList)) {
        item.SetChoices(kOffAndOn);
        return;
    }
    item.SetChoices(kPunches);
    // Indexes the choices by the raw value of On, so that value must equal its place in kPunches.
    // Without printer options the general name stays.
    if (item.Options()) item.Choices()[ToRaw(PunchKind::On)].textId = TextOfOn(item.Options()->punchers);
}

// Takes the result of a finished request and passes it on unchanged. The location is copied on
// Done even when the request turned punching off.
SdkResult PunchAtBindingIfDone(CmSv& item, SdkResult result) {
    FullDevmode& settings = item.Settings();
    if (result == SdkResult::Done) settings.finisher.punchLocation = settings.layout.bindingLocation;
    return result;
}

class PunchSwitchItem : public FinisherSwitchItem {
public:
    using FinisherSwitchItem::FinisherSwitchItem;

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        return id == SdkId::PunchList ? AnswerNumber(buffer, sizeof(SdkNamedChoice))
                                      : FinisherSwitchItem::GetValueSize(id, buffer);
    }

    SdkResult GetChoiceCount(SdkId id, SdkBuffer buffer) override {
        // The named list has two entries even while the switch is disabled; the plain list then
        // counts none, in line with GetChoiceList, which refuses it.
        return AnswerNumber(buffer, enabled || id == SdkId::PunchList ? kOffAndOn.size() : 0);
    }

    /// "On" comes first.
    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override {
        if (id != SdkId::PunchList) return enabled ? AnswerNumbers(buffer, {Sdk().on, Sdk().off}) : SdkResult::Refused;
        if (!buffer) return SdkResult::Failed;
        WriteNamedChoice(buffer, 0, Sdk().on, Context().LoadResourceString(IDS_ON_4));
        WriteNamedChoice(buffer, 1, Sdk().off, Context().LoadResourceString(IDS_OFF_3));
        return SdkResult::Done;
    }

    // The base class carries out the request first, because the punch location may follow only if
    // it succeeded.
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        return PunchAtBindingIfDone(*this, FinisherSwitchItem::SetValue(id, buffer));
    }
};

class PunchListItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        return AnswerNumber(buffer, id == SdkId::PunchList ? sizeof(SdkNamedChoice) : Sdk().size);
    }

    SdkResult GetChoiceCount(SdkId id, SdkBuffer buffer) override {
        // The named list counts what is visible, including choices that cannot be set now. The
        // plain list below counts just what SetValue could take.
        if (id == SdkId::PunchList) return AnswerNumber(buffer, std::ranges::count_if(Choices(), &CmSvChoice::visible));
        return AnswerNumber(buffer, SettablePunches().size());
    }

    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override {
        return id == SdkId::PunchList ? ListNames(buffer) : AnswerList(buffer, SettablePunches());
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        return id == SdkId::Punch ? AnswerCurrent(buffer, *this) : SdkResult::NotSupported;
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (id != SdkId::Punch) return SdkResult::NotSupported;
        if (const auto refusal = RefuseIfDisabled(*this, buffer)) return *refusal;
        // SelectPunch reads the punchers from the options, so it must not be reached without them.
        if (!Options()) return SdkResult::NotSupported;
        // Works from the inside out: select the kind, store it if that succeeded, then move the
        // punch location to the binding. A failure at one step is passed outwards.
        return PunchAtBindingIfDone(*this, StoreIfDone(*this, SelectPunch(buffer.Read<SdkPunch>())));
    }

    // Resetting means setting Off through SetValue, so the same ids and refusals apply.
    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        SdkPunch off = SdkPunch::Off;
        return SetValue(id, &off);
    }

private:
    // Empty while the item is disabled, which also makes the plain count 0.
    std::vector<int> SettablePunches() const {
        return SdkValuesOf(*this, [&](const CmSvChoice& punch) { return enabled && punch.IsUsable(); });
    }

    // Requests other than On look up the wanted value directly. On with the French four-hole
    // puncher tries FourHoles and, if that is not Done, TwoHoles, whose result is then the answer.
    SdkResult SelectPunch(SdkPunch wanted) {
        if (wanted != SdkPunch::On || !Options()->punchers.Has(Puncher::FourHolesFrance)) {
            return SelectShown(*this, FindSdkValue(wanted));
        }
        // This puncher must be told how many holes.
        const SdkResult four = SelectOrRefuse(*this, FindValue(PunchKind::FourHoles));
        return four == SdkResult::Done ? four : SelectOrRefuse(*this, FindValue(PunchKind::TwoHoles));
    }

    SdkResult ListNames(SdkBuffer buffer) {
        if (!buffer) return SdkResult::Failed;
        size_t written = 0;
        for (const CmSvChoice& punch : Choices()) {
            if (!punch.visible) continue;
            // A name too long for the fixed-size entry ends the list at that point.
            if (!FitsNamedChoice(TextOf(punch))) break;
            WriteNamedChoice(buffer, written++, punch.sdkValue.value_or(0), TextOf(punch));
        }
        // An empty list counts as a refusal, not as success.
        return written != 0 ? SdkResult::Done : SdkResult::Refused;
    }
};

}  // namespace

// Takes over the shared row and replaces just the class that is created, so its storage and
// control stay the same.
constexpr VariantOf<CheckItem> PCSvCK_Punch{CmSvCK_Punch, [](CheckItem& row) { row.make = Make<PunchSwitchItem>; }};

constexpr ComboItem PCSvCB_Punch{
    .key = "Adva$PunchCB",
    .id = ItemId::PunchCombo,
    .control = IDC_PUNCH_COMBO,
    .related = {IDC_PUNCH_COMBO_LABEL},
    .storage = IN_DEVMODE(model.output.punch),
    .afterStore =
        [](CmSvMulti& item, FullDevmode& devmode) {
            // The kind and the finisher's switch are separate fields. Setting the flag after every
            // store keeps them in step: None clears it, any other kind sets it.
            devmode.finisher.flags.Set(FinisherFlag::Punch, !item.Is(PunchKind::None));
        },
    .init = ListPunches,
    .sdk = {.ids = {SdkId::Punch}},
    .make = Make<PunchListItem>,
};

}  // namespace vms
