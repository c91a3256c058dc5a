#include "pcitems/device/unit_items.h"

#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "pcitems/choice_rules.h"
#include "pcitems/device/option_item.h"
#include "pcitems/device/unit_tables.h"
#include "resources/device/ids.h"

namespace vms {
namespace {

template <auto GetUnits>
void ListUnits(CmSvMulti& item, const FullDevmode&) {
    item.SetChoices(GetUnits(item.Model(), MatchesVariantString(item.Context(), Variant::Japan)));
}

const CmSvChoice* FindInstalled(const CmSvMulti& item, int installed) {
    return item.FindChoice([&](const CmSvChoice& unit) { return (unit.value & installed) != 0; });
}

/// Loads nothing when only units of other models are installed; a model without the list loads "none installed".
bool LoadKnownUnit(CmSvMulti& item, const FullDevmode& devmode) {
    const std::optional<int> installed = item.GetStorage().Read(item, devmode);
    if (!installed) return false;
    if (*installed == 0) return item.Choices().empty() || item.Select(item.ChoiceAt(0));
    return item.Select(FindInstalled(item, *installed));
}

/// For the lists that share one word, in which the bits of the others mean "none".
bool LoadUnitOrNone(CmSvMulti& item, const FullDevmode& devmode) {
    const std::optional<int> installed = item.GetStorage().Read(item, devmode);
    return installed && (item.Select(FindInstalled(item, *installed)) || item.Select(item.ChoiceAt(0)));
}

bool StoreUnit(CmSvMulti& item, FullDevmode& devmode) {
    int listed = 0;
    for (const CmSvChoice& unit : item.Choices()) listed |= unit.value;
    return item.Current() && item.GetStorage().Bits(listed).Write(item, devmode, item.CurrentValue());
}

// The top-and-bottom trimmer is an addition to the fore-edge one.
bool LoadTrimmer(CmSvMulti& item, const FullDevmode& devmode) {
    if (!LoadUnitOrNone(item, devmode)) return false;
    return !item.Options()->finishers.Has(Finisher::TopBottomTrimmer) || item.SelectValue(Finisher::TopBottomTrimmer);
}

void AddForeEdgeTrimmer(CmSvMulti& item, FullDevmode&) {
    if (item.Is(Finisher::TopBottomTrimmer)) item.Options()->finishers.Set(Finisher::Trimmer);
}

void StoreInserterFeed(CmSvMulti& item, FullDevmode&) {
    if (item.Has(Feature::InserterAlwaysFeeds)) item.Options()->inserterFeeds = item.CurrentValue() != 0;
}

/// A list that an administrator's program can change. Its reset selects the choice that the row names.
class RequestedList : public OptionList {
public:
    using OptionList::OptionList;

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseNonAdministrator(*this)) return *refusal;
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        return SetAndSave(ReadSdkNumber(buffer));
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        if (const auto refusal = RefuseNonAdministrator(*this)) return *refusal;
        return ResetAndSave(Sdk().reset.value);
    }

protected:
    SdkResult SetAndSave(int sdkValue) {
        return AssignAndSave([&] { return SelectForRequest(FindVisibleSdkValue(*this, sdkValue)); },
                             SdkResult::Refused);
    }

    SdkResult ResetAndSave(int sdkValue) {
        const auto select = [&] { return Select(FindSdkValue(sdkValue)) ? SdkResult::Done : SdkResult::NotSupported; };
        return AssignAndSave(select, SdkResult::Refused);
    }
};

/// SdkId::PuncherType has a code for each puncher; the older SdkId::PuncherInstalled knows four kinds of them.
class PuncherItem : public RequestedList {
public:
    using RequestedList::RequestedList;

    bool DoAction(ActionCall& call) override {
        if (call.Is("RESETPUNCHER")) {
            Init(Settings());
            LoadValue(Settings());
            if (const HWND list = GetDlgItem(Page(), controlId)) FillList(list);
        }
        return false;
    }

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        return Serves(id) ? RequestedList::GetValueSize(id, buffer) : SdkResult::NotSupported;
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        const SdkResult result = Serves(id) ? RequestedList::GetValue(id, buffer) : SdkResult::NotSupported;
        if (result == SdkResult::Done && TranslatesCodes(id))
            WriteSdkNumber(buffer, GetPuncherKind(ReadSdkNumber(buffer)));
        return result;
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (!Description() || !buffer) return SdkResult::Failed;
        if (!Has(Feature::SdkDeviceOptions)) return SdkResult::NotSupported;
        if (const auto refusal = RefuseChange(id)) return *refusal;
        if (const auto refusal = RefuseReset()) return *refusal;
        return SetAndSave(TranslatesCodes(id) ? FindPuncherCode(Choices(), ReadSdkNumber(buffer))
                                              : ReadSdkNumber(buffer));
    }

    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        constexpr int kTwoAndThreeHolesCode = 2;
        if (!Description()) return SdkResult::Failed;
        if (!Has(Feature::SdkDeviceOptions)) return SdkResult::NotSupported;
        if (const auto refusal = RefuseReset()) return *refusal;
        if (const auto refusal = RefuseChange(id)) return *refusal;
        return ResetAndSave(Has(Feature::SdkPuncherCodes) ? 0 : kTwoAndThreeHolesCode);
    }

private:
    bool Serves(SdkId id) const {
        return Has(Feature::SdkDeviceOptions) && (id == SdkId::PuncherInstalled || Has(Feature::SdkPuncherCodes));
    }
    bool TranslatesCodes(SdkId id) const { return id == SdkId::PuncherInstalled && Has(Feature::SdkPuncherCodes); }

    std::optional<SdkResult> RefuseChange(SdkId id) const {
        if (const auto refusal = RefuseNonAdministrator(*this)) return refusal;
        if (!Serves(id)) return SdkResult::NotSupported;
        if (!Has(Feature::SdkPuncherCodes) && IsModel(Model(), "1041")) return SdkResult::Refused;
        return std::nullopt;
    }
};

}  // namespace

constexpr ComboItem PCSvCB_Pedistalunit{
    .key = "Device$Pedistalunit",
    .id = ItemId::DevicePedestalUnit,
    .control = IDC_PEDESTAL_UNIT,
    .related = {IDC_FEED_OPTIONS_LABEL},
    .storage = IN_OPTIONS(feeders),
    .load = LoadKnownUnit,
    .store = StoreUnit,
    .init = ListUnits<GetPaperDecks>,
    .sdk = {.ids = {SdkId::PedestalUnit}, .reset = ResetToSdkValue(0)},
    .make = Make<OnAllowingModels<RequestedList>, OptionEffect::ChangesBins>,
};

constexpr ComboItem PCSvCB_FinisherName{
    .key = "Device$FinisherName",
    .id = ItemId::DeviceFinisherName,
    .control = IDC_FINISHER_NAME,
    .related = {IDC_FINISHER_NAME_LABEL},
    .storage = IN_OPTIONS(finishers),
    .load = LoadUnitOrNone,
    .store = StoreUnit,
    .init = ListUnits<GetFinishers>,
    .sdk = {.ids = {SdkId::FinisherName}, .reset = ResetToSdkValue(1)},
    .make = Make<RequestedList, OptionEffect::TellsPage>,
};

constexpr ComboItem PCSvCB_PuncherType{
    .key = "Device$PuncherType",
    .id = ItemId::DevicePuncherType,
    .control = IDC_PUNCHER_TYPE,
    .related = {IDC_PUNCHER_TYPE_LABEL},
    .storage = IN_OPTIONS(punchers).Bits(~ToRaw(Puncher::Professional)),
    .load = LoadKnownUnit,
    .store = StoreUnit,
    .init = ListUnits<GetPunchers>,
    .sdk = {.ids = {SdkId::PuncherType, SdkId::PuncherInstalled}},
    .make = Make<PuncherItem, OptionEffect::TellsPage>,
};

constexpr ComboItem PCSvCB_TrimmerName{
    .key = "Device$TrimmerName",
    .id = ItemId::DeviceTrimmerName,
    .control = IDC_TRIMMER_NAME,
    .related = {IDC_TRIMMER_NAME_LABEL},
    .storage = IN_OPTIONS(finishers),
    .load = LoadTrimmer,
    .store = StoreUnit,
    .afterStore = AddForeEdgeTrimmer,
    .init = ListUnits<GetTrimmers>,
    .make = Make<OptionList, OptionEffect::TellsPage>,
};

constexpr ComboItem PCSvCB_StackerName{
    .key = "Device$StackerName",
    .id = ItemId::DeviceStackerName,
    .control = IDC_STACKER_NAME,
    .related = {IDC_STACKER_NAME_LABEL},
    .storage = IN_OPTIONS(finishers),
    .load = LoadUnitOrNone,
    .store = StoreUnit,
    .init = ListUnits<GetStackers>,
    .make = Make<OptionList, OptionEffect::TellsPage>,
};

constexpr ComboItem PCSvCB_InsertionName{
    .key = "Device$InsertionName",
    .id = ItemId::DeviceInsertionName,
    .control = IDC_INSERTION_NAME,
    .related = {IDC_INSERTION_NAME_LABEL},
    .storage = IN_OPTIONS(finishers),
    .load = LoadUnitOrNone,
    .store = StoreUnit,
    .afterStore = StoreInserterFeed,
    .reloads = {ItemId::DeviceFunctionInsertion},
    .init = ListUnits<GetInserters>,
    .make = Make<OptionList, OptionEffect::TellsPage>,
};

}  // namespace vms
