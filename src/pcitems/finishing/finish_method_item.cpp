#include "pcitems/finishing/finish_method_item.h"

#include "core/description/device_description.h"
#include "items/finishing/finishing_items.h"
#include "items/item_manager.h"
#include "pcitems/finishing/punch_items.h"
#include "pcitems/request_answers.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

using enum FinishMethod;

constexpr std::uint32_t kSdkMethodBits = 0xFFFF;

void ListMethods(CmSvMulti& item, const FullDevmode&) {
    std::vector<Choice> methods = {
        {"OFF", Off, IDS_METHOD_OFF, 0},
        {"SORT", Sort, IDS_METHOD_COLLATE, 1},
        {"GROUP", Group, IDS_METHOD_GROUP, 2},
        {"STAPLE", Staple, IDS_METHOD_STAPLE, 3},
    };
    const bool otherTexts = item.Has(Feature::EcoStapleTexts);
    if (item.Has(Feature::StapleGroup)) {
        methods.back().text = otherTexts ? IDS_METHOD_STAPLE_PLUS_COLLATE : IDS_METHOD_STAPLE_COLLATED;
        const unsigned text = otherTexts ? IDS_METHOD_STAPLE_PLUS_GROUP : IDS_METHOD_STAPLE_GROUPED;
        methods.push_back({"STAPLEGROUP", StapleGroup, text, 6});
    } else if (otherTexts) {
        methods.back().text = IDS_METHOD_STAPLE_2;
    }
    item.SetChoices(methods);
}

bool LoadMethod(CmSvMulti& item, const FullDevmode& devmode) {
    const Flags<FinisherFlag> flags = devmode.finisher.flags;
    if (flags.Has(FinisherFlag::Sort)) return item.SelectValue(Sort);
    if (!flags.Has(FinisherFlag::Staple)) return item.SelectValue(flags.Has(FinisherFlag::Group) ? Group : Off);
    return (flags.Has(FinisherFlag::Group) && item.SelectValue(StapleGroup)) || item.SelectValue(Staple);
}

bool StoreMethod(CmSvMulti& item, FullDevmode& devmode) {
    const auto method = item.CurrentValue<FinishMethod>();
    Flags<FinisherFlag>& flags = devmode.finisher.flags;
    flags.Clear({FinisherFlag::FaceUp, FinisherFlag::Offset});
    flags.Set(FinisherFlag::Sort, method == Sort);
    flags.Set(FinisherFlag::Staple, IsOneOf(method, {Staple, StapleGroup}));
    flags.Set(FinisherFlag::Group, IsOneOf(method, {Group, StapleGroup}));

    DEVMODEW& pub = devmode.pub;
    pub.dmFields = method == Off ? pub.dmFields & ~DM_COLLATE : pub.dmFields | DM_COLLATE;
    pub.dmCollate = IsOneOf(method, {Sort, Staple}) ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    return true;
}

std::optional<FinishMethod> MethodOf(PreviewCommand command) {
    switch (command) {
        case PreviewCommand::FinishingOff:
        case PreviewCommand::Rotate:
        case PreviewCommand::Shift: return Off;
        case PreviewCommand::Sort:
        case PreviewCommand::RotateSort:
        case PreviewCommand::ShiftSort: return Sort;
        case PreviewCommand::Group:
        case PreviewCommand::RotateGroup:
        case PreviewCommand::ShiftGroup: return Group;
        case PreviewCommand::Staple: return Staple;
        case PreviewCommand::StapleGroup: return StapleGroup;
        default: return std::nullopt;
    }
}

bool PassClickTo(CmSvConflict& manager, ItemId id, const PreviewClick& click) {
    CmSv* item = manager.FindItemById(id);
    if (!item || !item->UpdatePreview(click)) return false;
    manager.NoteSideChange(*item);
    return true;
}

/// One command of the preview's menu names a method together with rotation or shift.
bool TakeFinishingCommand(CmSvMulti& item, const PreviewClick& click) {
    bool changed = false;
    if (const DeviceDescription* description = item.Description()) {
        const FinishingGroup& device = description->features.finishing;
        if (IsPresent(device.rotate)) changed |= PassClickTo(item.Manager(), ItemId::Rotate, click);
        if (IsPresent(device.offset)) changed |= PassClickTo(item.Manager(), ItemId::Shift, click);
    }
    const std::optional<FinishMethod> method = MethodOf(click.Command());
    return (method && item.SelectForClick(item.FindValue(*method))) || changed;
}

bool TakeRotateCommand(CmSvOnOff& item, const PreviewClick& click) {
    return item.SetOn(
        IsOneOf(click.Command(), {PreviewCommand::Rotate, PreviewCommand::RotateSort, PreviewCommand::RotateGroup}));
}

/// SdkId::FinishMethod carries the method and its companions; the other two ids each switch one method on or off.
class FinishMethodItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        return Supports(id) ? CmSvComboBox::GetValueSize(id, buffer) : SdkResult::NotSupported;
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        if (!available || !Supports(id)) return SdkResult::NotSupported;
        if (id != SdkId::FinishMethod) return AnswerNumber(buffer, Is(SwitchedMethod(id)));
        const CmSvChoice* current = Current();
        if (!current) return SdkResult::NotSupported;
        return AnswerNumber(buffer, current->sdkValue.value_or(0) | ActiveCompanions().Raw());
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (id == SdkId::FinishMethod) return SetMethod(buffer);
        if (!Supports(id)) return SdkResult::NotSupported;
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        switch (ReadSdkNumber(buffer)) {
            case 0: return SelectOrRefuse(*this, FindNeutralMethod());
            case 1: return SelectShown(*this, FindValue(SwitchedMethod(id)));
            default: return SdkResult::NotSupported;
        }
    }

    SdkResult GetChoiceCount(SdkId id, SdkBuffer buffer) override {
        if (id != SdkId::FinishMethod || !Description()) return SdkResult::NotSupported;
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        if (!IsBooklet()) return AnswerNumber(buffer, SettableValues().size());
        AnswerNumber(buffer, 0);
        return SdkResult::NotSupported;
    }

    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override {
        if (id != SdkId::FinishMethod || !available || IsBooklet()) return SdkResult::Refused;
        return AnswerList(buffer, SettableValues());
    }

    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        if (!available || !Supports(id) || !Description()) return SdkResult::NotSupported;
        if (id == SdkId::FinishMethod && IsBooklet()) return SdkResult::Refused;
        return SelectForRequest(FindValue(IsPresent(Description()->features.finishing.collate) ? Sort : Off));
    }

private:
    static FinishMethod SwitchedMethod(SdkId id) { return id == SdkId::Staple ? Staple : StapleGroup; }

    bool Supports(SdkId id) const {
        return id != SdkId::Staple || (Description() && IsPresent(Description()->features.finishing.staple));
    }

    std::uint32_t Ask(SdkId id) const { return Manager().GetSdkNumber(id).value_or(0); }
    bool IsBooklet() const { return Ask(SdkId::Booklet) != 0; }

    Flags<FinishingCompanion> ActiveCompanions() const {
        Flags<FinishingCompanion> active;
        active.Set(FinishingCompanion::Rotate, Ask(SdkId::Rotate) == 1);
        active.Set(FinishingCompanion::Punch,
                   IsOneOf(SdkPunch{Ask(SdkId::Punch)},
                           {SdkPunch::On, SdkPunch::TwoHoles, SdkPunch::FourHoles, SdkPunch::MultiHole}));
        active.Set(FinishingCompanion::Fold, Ask(SdkId::ZFold) == 1 || Ask(SdkId::Fold) == 1);
        return active;
    }

    const CmSvChoice* FindNeutralMethod() const {
        for (const FinishMethod method : {Sort, Off, Group}) {
            if (const CmSvChoice* choice = FindValue(method); choice && choice->IsUsable()) return choice;
        }
        return nullptr;
    }

    /// The companions are only checked here; CmSvSDK switches them afterwards.
    SdkResult SetMethod(SdkBuffer buffer) {
        if (!buffer) return SdkResult::Failed;
        if (IsBooklet()) return SdkResult::Refused;
        const SdkResult result = CheckFinishingCompanionItems(*this, buffer.Read<Flags<FinishingCompanion>>());
        if (result != SdkResult::Done) return result;
        return SelectShown(*this, FindSdkValue(buffer.Read<std::uint32_t>() & kSdkMethodBits));
    }

    std::vector<int> SettableValues() {
        std::vector<int> values = SdkValuesOf(*this, &CmSvChoice::IsUsable);
        // Other items answer for the companions, and only trying tells whether they accept.
        for (const auto& [bit, id] : kFinishingCompanions) {
            CmSvConflict::Checkpoint before(Manager());
            if (Manager().SetSdkNumber(id, 1) == SdkResult::Done) values.push_back(static_cast<int>(bit));
            before.Restore();
        }
        return values;
    }
};

}  // namespace

SdkResult CheckFinishingCompanionItems(const CmSv& method, Flags<FinishingCompanion> companions) {
    const bool hasLists = method.Has(Feature::PunchChoice);
    const std::pair<FinishingCompanion, ItemId> controls[] = {
        {FinishingCompanion::Punch, hasLists ? ItemId::PunchCombo : ItemId::Punch},
        {FinishingCompanion::Fold, hasLists ? ItemId::Fold : ItemId::ZFoldCheck},
        {FinishingCompanion::Rotate, ItemId::Rotate},
    };
    SdkResult failure = SdkResult::NotSupported;
    bool lastAllows = true;
    for (const auto& [companion, id] : controls) {
        if (!companions.Has(companion)) continue;
        const bool shown = method.Manager().IsControlVisible(id);
        if (!shown && companion == FinishingCompanion::Punch) return SdkResult::NotSupported;
        lastAllows = shown && method.Manager().IsControlEnabled(id);
        if (shown && !lastAllows) failure = SdkResult::Refused;
    }
    return lastAllows ? SdkResult::Done : failure;
}

constexpr ComboItem PCSvCB_FinishMethod{
    .key = "Finishing$Method",
    .id = ItemId::FinishMethod,
    .control = IDC_FINISH_METHOD,
    .related = {IDC_FINISH_METHOD_LABEL},
    .load = LoadMethod,
    .store = StoreMethod,
    .init = ListMethods,
    .sdk = {.ids = {SdkId::FinishMethod, SdkId::Staple, SdkId::StapleGroup}},
    .preview = PreviewTarget::FinishingMethod,
    .onPreview = TakeFinishingCommand,
    .make = Make<FinishMethodItem>,
};

constexpr VariantOf<CheckItem> PCSvCK_Rotate{CmSvCK_Rotate, [](CheckItem& row) { row.onPreview = TakeRotateCommand; }};

}  // namespace vms
