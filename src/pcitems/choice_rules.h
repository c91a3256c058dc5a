// Ways of loading, storing and answering that several lists of choices share.
#pragma once

#include "items/rows.h"

namespace vms {

// For a row's `load` and `store`, where a switch is shown as the two choices 0 and 1.
inline bool LoadSwitchChoice(CmSvMulti& item, const FullDevmode& devmode) {
    const std::optional<bool> on = item.GetStorage().ReadSwitch(item, devmode);
    return on && item.SelectValue(*on);
}

inline bool StoreSwitchChoice(CmSvMulti& item, FullDevmode& devmode) {
    return item.GetStorage().WriteSwitch(item, devmode, item.CurrentValue() != 0);
}

/// For a row's `action`: whatever the verb, the item is stored and shown again.
template <class Kind>
bool MarkChanged(Kind& item, ActionCall&) {
    item.changedByRules = true;
    return true;
}

inline const CmSvChoice* FindVisibleSdkValue(const CmSvMulti& item, int sdkValue) {
    return item.FindChoice([&](const CmSvChoice& choice) { return choice.visible && choice.sdkValue == sdkValue; });
}

/// For a reset: Failed without such a choice, Refused when it is hidden or greyed.
inline SdkResult SelectUsableValue(CmSvMulti& item, ItemValue value) {
    const CmSvChoice* choice = item.FindValue(value);
    if (!choice) return SdkResult::Failed;
    if (!choice->IsUsable()) return SdkResult::Refused;
    item.Select(choice);
    return SdkResult::Done;
}

/// A list that other programs can read even where the rules have declared that the printer lacks it.
template <class List>
class AlwaysReadable : public List {
public:
    using List::List;

    SdkResult GetValueSize(SdkId, SdkBuffer buffer) override { return Answer(buffer, this->Sdk().size); }
    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        const CmSvChoice* current = this->Current();
        return current ? Answer(buffer, current->sdkValue.value_or(0)) : SdkResult::NotSupported;
    }

private:
    static SdkResult Answer(SdkBuffer buffer, std::uint32_t number) {
        if (!buffer) return SdkResult::Failed;
        buffer.Write<std::uint32_t>(number);
        return SdkResult::Done;
    }
};

}  // namespace vms
