#include "pcitems/finishing/shift_items.h"

#include "items/item_manager.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

constexpr ItemId kShiftMarkers[] = {ItemId::ResetShift, ItemId::StackerShift};

bool TakeShiftCommand(CmSvOnOff& item, const PreviewClick& click) {
    using enum PreviewCommand;
    const bool on = IsOneOf(click.Command(), {ShiftSort, ShiftGroup, Shift});
    if (on || IsOneOf(click.Command(), {Sort, Group}))
        item.Settings().model.output.flags.Set(OutputFlag::ResetShift, !on);
    if (!item.SetOn(on)) return false;
    item.Manager().ReloadItems(item.Settings(), kShiftMarkers);
    return true;
}

/// The rules switch the shift by themselves unless the markers say that somebody chose it, so a request sets them too.
class ShiftItem : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    /// While the box is disabled, its value is the rules' and not the user's.
    bool StoreValue(FullDevmode& devmode) override {
        if (requested_ != IsOn()) requested_.reset();
        Flags<OutputFlag>& flags = devmode.model.output.flags;
        if (enabled && !requested_ && flags.Has(OutputFlag::ResetShift) == IsOn()) {
            flags.Set(OutputFlag::ResetShift, !IsOn());
            Manager().ReloadItems(devmode, {ItemId::ResetShift});
        }
        return CmSvCheckBox::StoreValue(devmode);
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (Settings().layout.bookletFlags.Has(BookletFlag::CentreFoldStaple)) return SdkResult::Refused;
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        auto* resetShift = Manager().Find<CmSvOnOff>(ItemId::ResetShift);
        auto* stackerShift = Manager().Find<CmSvOnOff>(ItemId::StackerShift);
        if (!resetShift || !stackerShift) return SdkResult::Failed;
        if (const SdkResult result = CmSvCheckBox::SetValue(id, buffer); result != SdkResult::Done) return result;

        if (HasStacker()) {
            stackerShift->SetOn(IsOn());
            stackerShift->StoreValue(Settings());
        }
        // The mark says that the shift was turned off, and validation takes it so: a shift turned on by request must
        // not carry it, with a stacker or without.
        resetShift->SetOn(!IsOn());
        resetShift->StoreValue(Settings());
        requested_ = IsOn();
        StoreValue(Settings());
        return SdkResult::Done;
    }

    /// The default is on.
    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        SetOn(true);
        requested_ = true;
        Flags<OutputFlag>& flags = Settings().model.output.flags;
        flags.Clear(OutputFlag::ResetShift);
        if (HasStacker()) flags.Set(OutputFlag::StackerShift);
        Manager().ReloadItems(Settings(), kShiftMarkers);
        return SdkResult::Done;
    }

private:
    bool HasStacker() const { return Options() && Options()->finishers.Has(Finisher::Stacker); }

    std::optional<bool> requested_;  ///< the value for which a request has set the markers
};

}  // namespace

constexpr CheckItem PCSvCK_Offset{
    .key = "Finishing$Shift",
    .id = ItemId::Shift,
    .control = IDC_SHIFT,
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::Shift),
    .sdk = {.ids = {SdkId::Shift}},
    .preview = PreviewTarget::Shift,
    .onPreview = TakeShiftCommand,
    .make = Make<ShiftItem>,
};

constexpr PubDigitItem PCSvDGT_ShiftUnit{
    .key = "Finishing$CopyForOffset",
    .id = ItemId::CopyForOffset,
    .control = IDC_COPY_FOR_OFFSET,
    .related = {IDC_COPY_FOR_OFFSET_LABEL, IDC_COPY_FOR_OFFSET_RANGE},
    .look = {.spin = IDC_COPY_FOR_OFFSET_SPIN,
             .rangeLabel = IDC_COPY_FOR_OFFSET_RANGE,
             .unit = {.maxDigits = 4, .rangeFormat = IDS_COPY_FOR_OFFSET_RANGE}},
    .storage = IN_DEVMODE(model.output.copiesPerShift),
    .range = {1, 9999},
    .initial = 1,
    .sdk = {.ids = {SdkId::CopyForOffset}, .reset = kResetToDriverDefault},
};

}  // namespace vms
