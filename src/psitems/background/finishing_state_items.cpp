/*
 * Declares finishing settings that are kept without a control. The plain switches each own one bit
 * in the finisher or the output flags of the DEVMODE, so storing one leaves its neighbours alone.
 * The others add behaviour: a margin unit that resets by language, a staple state that starts
 * afresh with each load, and a switch that answers verbs about subset staples.
 */
#include "psitems/background/finishing_state_items.h"

#include "core/description/device_description.h"
#include "psitems/finishing/subset_staples.h"

namespace vms {
namespace {

constexpr Storage kFinisherFlags = IN_DEVMODE(finisher.flags);
constexpr Storage kOutputFlags = IN_DEVMODE(model.output.flags);

/// Only the rules choose another than the first.
constexpr Choice kCustomStapleStates[] = {{"OFF", 0}, {"CUSTOM", 1}, {"OFICIO", 2}};

// Its default depends on the device description: inches for US English, otherwise off. Without a
// description the reset fails and the current value stays.
class MarginUnitItem : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (!Description()) return SdkResult::Failed;
        SetOn(Description()->identity.language == Language::EnglishUs);
        return SdkResult::Done;
    }
};

bool AnswerSubsetVerb(CmSvOnOff& item, ActionCall& call) {
    // True as soon as the settings hold one subset staple entry.
    if (call.Is("CHECKMULTISTAPLE")) return !SubsetStaplesOf(item.Settings()).empty();
    if (!call.Is("RESTOREDEFAULTS")) return false;
    // Clears the entries in the DEVMODE itself; the verb then succeeds even if there were none. An
    // unknown verb has already returned false and changed nothing.
    ClearSubsetStaples(item.Settings());
    return true;
}

}  // namespace

constexpr OnOffItem PDLSvbOnOff_BinStack{
    .key = "Finishing$BinStack",
    .id = ItemId::BinStack,
    .storage = kFinisherFlags.Bits(FinisherFlag::BinStack),
};

constexpr OnOffItem PDLSvbOnOff_BinUserSeparate{
    .key = "Finishing$BinUserSeparate",
    .id = ItemId::BinUserSeparate,
    .storage = kFinisherFlags.Bits(FinisherFlag::BinUserSeparate),
};

constexpr OnOffItem PDLSvOnOff_Reverse{
    .key = "Finishing$Reverse",
    .id = ItemId::Reverse,
    .storage = kFinisherFlags.Bits(FinisherFlag::Reverse),
};

constexpr OnOffItem PDLSvOnOff_ResetShift{
    .key = "Finishing$ResetShift",
    .id = ItemId::ResetShift,
    .storage = kOutputFlags.Bits(OutputFlag::ResetShift),
};

constexpr OnOffItem PDLSvOnOff_StackerShift{
    .key = "Finishing$StackerShift",
    .id = ItemId::StackerShift,
    .storage = kOutputFlags.Bits(OutputFlag::StackerShift),
};

constexpr OnOffItem PDLSvOnOff_BindMarginInch{
    .key = "Finishing$BindMarginInch",
    .id = ItemId::BindMarginInch,
    .storage = kOutputFlags.Bits(OutputFlag::BindMarginInch),
    .sdk = {.ids = {SdkId::BindMarginInch}},
    .make = Make<MarginUnitItem>,
};

// Has no storage: a load ignores the DEVMODE and goes back to OFF, so a state chosen by the rules
// does not outlast the next load. Without device options the load returns false before it selects
// anything.
constexpr ChoiceItem PDLSvMulti_CustomStaplePos{
    .key = "Dev$IsCustomStaplePosPossible",
    .id = ItemId::CustomStaplePosition,
    .load = [](CmSvMulti& item, const FullDevmode&) { return item.Options() && item.Select(item.ChoiceAt(0)); },
    .choices = kCustomStapleStates,
};

// Names no storage either; what it reports and clears are the subset staples in the settings,
// reached through its verbs.
constexpr OnOffItem PDLSvOnOff_MultiStaple{
    .key = "Finishing$MultiStaple",
    .id = ItemId::MultiStaple,
    .action = AnswerSubsetVerb,
};

}  // namespace vms
