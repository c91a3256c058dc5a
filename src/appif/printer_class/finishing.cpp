// Folding, punching, and the switches that other programs keep in the model part.

#include "appif/common/common_requests.h"
#include "appif/printer_class/handlers.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "items/framework/choice_item.h"
#include "items/framework/on_off_item.h"
#include "items/item_manager.h"
#include "items/sdk_requests.h"
#include "pcitems/request_answers.h"
#include "pcitems/request_utility.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::printer_class {
namespace {

using enum SdkOpCode;

/// The value that other programs know a choice by.
int ReportedValue(const CmSvChoice& choice) {
    return choice.sdkValue.value_or(choice.value);
}

/// Gets, sets and resets the item's value under the request's id; the item's answer is the answer.
SdkResult AskItem(CmSv& item, SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    switch (operation) {
        case Size: return AnswerNumber(buffer, 4);
        case Get: return item.GetValue(id, buffer);
        case Set: return item.SetValue(id, buffer);
        case Reset: return item.ResetValue(id, buffer);
        default: return SdkResult::NotSupported;
    }
}

SdkResult AskCenterFoldItem(CmNonSvSDK& sdk, SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    CmSvConflict* items = sdk.Items();
    CmSvMulti* item = items ? items->Find<CmSvMulti>(ItemId::CenterFold) : nullptr;
    return item ? AskItem(*item, operation, id, buffer) : SdkResult::Failed;
}

/// The route of the setting items, past this layer.
SdkResult AskItems(CmNonSvSDK& sdk, SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    CmSvConflict* items = sdk.Items();
    return items ? CmSvSDK(*items).Request(operation, id, buffer) : SdkResult::NotSupported;
}

}  // namespace

SdkResult CenterFoldStaple(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Has(Feature::SdkCenterFoldChoice)) return AskItems(sdk, operation, SdkId::CenterFoldStaple, buffer);
    return AskCenterFoldItem(sdk, operation, SdkId::CenterFoldStaple, buffer);
}

SdkResult CenterFold(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AskCenterFoldItem(sdk, operation, SdkId::CenterFold, buffer);
}

SdkResult BookletFold(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    CmSvConflict* items = sdk.Items();
    auto* appBooklet = items ? items->Find<CmSvOnOff>(ItemId::AppBooklet) : nullptr;
    if (operation == Set && (!appBooklet || !buffer || !sdk.Settings())) return SdkResult::Failed;
    const SdkResult answer = sdk.Has(Feature::SdkCenterFoldChoice)
                                 ? AskCenterFoldItem(sdk, operation, SdkId::BookletFold, buffer)
                                 : AskItems(sdk, operation, SdkId::BookletFold, buffer);
    if (operation != Set || answer != SdkResult::Done) return answer;

    // The program imposes the booklet; the device only folds and stitches it.
    FullDevmode& settings = *sdk.Settings();
    const bool stitched = buffer.Read<std::uint32_t>() == 1;
    if (stitched) settings.model.output.flags.Clear(OutputFlag::BookletInDevice);
    settings.layout.bookletFlags.Set(BookletFlag::CentreFoldStaple, stitched);
    settings.job.printFlags.Set(PrintFlag::AppBooklet, stitched);
    items->ReloadItems(settings, {ItemId::AppBooklet});
    items->PropagateChange(*appBooklet);
    return SdkResult::Done;
}

SdkResult AppBooklet(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    const SdkResult answer = AnswerAppBooklet(sdk, operation, buffer);
    if (operation == Set && answer == SdkResult::Done && buffer.Read<std::uint32_t>() == 1) {
        sdk.Settings()->model.output.flags.Clear(OutputFlag::BookletInDevice);
    }
    return answer;
}

namespace {

/// The values of SdkId::AppBookletFoldKind.
enum class AppBookletFold : std::uint32_t { Stitched = 1, FoldOnly = 2 };

void SetAppBookletFold(FullDevmode& settings, AppBookletFold fold) {
    OutputPart& output = settings.model.output;
    output.flags.Clear(OutputFlag::Trim);
    settings.layout.bookletFlags.Clear(BookletFlag::CentreFoldStaple);
    if (fold == AppBookletFold::FoldOnly) {
        output.flags.Clear(OutputFlag::BookletInDevice);
        output.finishing.Set({FinishingFlag::BookletInApplication, FinishingFlag::CentreFold});
    } else {
        output.finishing.Clear(FinishingFlag::CentreFold);
    }
}

}  // namespace

SdkResult AppBookletFoldKind(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    if (!sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    FullDevmode& settings = *sdk.Settings();
    switch (operation) {
        case Get:
            return AnswerNumber(buffer,
                                IsFoldOnlyBooklet(settings) ? AppBookletFold::FoldOnly : AppBookletFold::Stitched);
        case Set: {
            std::uint32_t imposed = 0;
            if (sdk.RequestItem(Get, SdkId::AppBooklet, &imposed) != SdkResult::Done || imposed != 1) {
                return SdkResult::Refused;
            }
            SetAppBookletFold(settings, buffer.Read<AppBookletFold>());
            return SdkResult::Done;
        }
        default: SetAppBookletFold(settings, AppBookletFold::Stitched); return SdkResult::Done;
    }
}

namespace {

/// What SdkId::PunchKind reports.
enum class SdkPunchKind : std::uint32_t { None = 0, TwoHoles = 2, ThreeHoles = 3, FourHoles = 4, MultiHole = 47 };

// The holes that the installed puncher makes in the job's paper, on a model that offers no choice of them.
SdkPunchKind InstalledPunchKind(const CmNonSvSDK& sdk, const FullDevmode& settings) {
    const Flags<Puncher> punchers = sdk.Options()->punchers;
    const PunchKind chosen = settings.model.output.punch;
    SdkPunchKind kind =
        sdk.Description()->identity.language == Language::EnglishUs ? SdkPunchKind::ThreeHoles : SdkPunchKind::TwoHoles;
    if (punchers.Has(Puncher::TwoHoles)) {
        kind = SdkPunchKind::TwoHoles;
    } else if (punchers.Has(Puncher::TwoAndThreeHoles)) {
        // Letter, Legal and custom paper punched on the short edge take two holes.
        const bool shortEdge = IsOneOf(settings.finisher.punchLocation,
                                       {BindingLocation::ShortTopRight, BindingLocation::ShortBottomLeft});
        const bool twoHolePaper = IsOneOf(ToRaw(settings.job.outputSize.code), {1, 5, 256});
        kind = twoHolePaper && shortEdge ? SdkPunchKind::TwoHoles : SdkPunchKind::ThreeHoles;
    } else if (punchers.Has(Puncher::FourHolesFrance)) {
        kind = chosen == PunchKind::TwoHoles ? SdkPunchKind::TwoHoles : SdkPunchKind::FourHoles;
    } else if (punchers.Has(Puncher::FourHolesSweden)) {
        kind = SdkPunchKind::FourHoles;
    }
    if (punchers.Has(Puncher::Professional) && chosen == PunchKind::MultiHole) kind = SdkPunchKind::MultiHole;
    return kind;
}

}  // namespace

SdkResult PunchHoles(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (operation != Get) return SdkResult::NotSupported;
    CmSvConflict* items = sdk.Items();
    if (!items || !buffer || !sdk.Settings() || !sdk.Options() || !sdk.Description()) return SdkResult::Failed;

    if (sdk.Has(Feature::PunchChoice)) {
        CmSv* punch = items->FindItemById(ItemId::PunchCombo);
        if (!punch) return SdkResult::Failed;
        std::uint32_t chosen = 0;
        if (const SdkResult answer = punch->GetValue(SdkId::Punch, &chosen); answer != SdkResult::Done) return answer;
        switch (chosen) {
            case 0: return AnswerNumber(buffer, SdkPunchKind::None);
            case 2: return AnswerNumber(buffer, SdkPunchKind::TwoHoles);
            case 3: return AnswerNumber(buffer, SdkPunchKind::FourHoles);
            case 5: return AnswerNumber(buffer, SdkPunchKind::MultiHole);
            case 1: break;
            default: return AnswerNumber(buffer, SdkPunchKind::None);
        }
    } else {
        const auto* punch = items->Find<CmSvOnOff>(ItemId::Punch);
        if (!punch) return SdkResult::Failed;
        if (!punch->IsOn()) return AnswerNumber(buffer, SdkPunchKind::None);
    }
    if (!MatchesVariantString(sdk.Context(), Variant::International))
        return AnswerNumber(buffer, SdkPunchKind::TwoHoles);
    return AnswerNumber(buffer, InstalledPunchKind(sdk, *sdk.Settings()));
}

SdkResult PunchList(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(SdkNamedChoice));
    if (!IsOneOf(operation, {Count, List})) return SdkResult::NotSupported;
    CmSvConflict* items = sdk.Items();
    CmSv* punch =
        items ? items->FindItemById(sdk.Has(Feature::PunchChoice) ? ItemId::PunchCombo : ItemId::Punch) : nullptr;
    if (!punch) return SdkResult::Failed;
    return operation == Count ? punch->GetChoiceCount(SdkId::PunchList, buffer)
                              : punch->GetChoiceList(SdkId::PunchList, buffer);
}

namespace {

bool HasFoldUnit(const CmNonSvSDK& sdk) {
    return sdk.Has(Feature::FinishingDialog) || sdk.Has(Feature::SdkFold);
}

/// The folds that a program may ask for, by their reported values.
constexpr int kNoFold = 0;
constexpr int kZFold = 1;
constexpr int kLastFold = 6;

void CopyBindingToFold(FullDevmode& settings) {
    settings.finisher.foldLocation = settings.layout.bindingLocation;
}

SdkResult SelectFold(CmNonSvSDK& sdk, CmSvMulti& fold, const CmSvChoice* choice) {
    if (!choice) return SdkResult::NotSupported;
    if (!choice->selectable) return SdkResult::Refused;
    fold.Select(choice);
    if (!fold.StoreValue(*sdk.Settings())) return SdkResult::Refused;
    sdk.Items()->PropagateChange(fold);
    return SdkResult::Done;
}

// The older switch of printers without a fold unit: the Z-fold alone.
SdkResult ZFoldOnly(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    switch (operation) {
        case Count: return AnswerNumber(buffer, 2);
        case List: return AnswerNumbers(buffer, {kNoFold, kZFold});
        case Get: return sdk.RequestItem(Get, SdkId::ZFold, buffer);
        case Set: {
            if (!buffer) return SdkResult::Failed;
            const SdkResult answer = sdk.RequestItem(Set, SdkId::ZFold, buffer);
            if (answer == SdkResult::Done && buffer.Read<std::uint32_t>() == kZFold) CopyBindingToFold(*sdk.Settings());
            return answer;
        }
        case Reset: {
            const SdkResult answer = sdk.RequestItem(Reset, SdkId::ZFold);
            if (answer == SdkResult::Done) sdk.Items()->ReinitializeAll();
            return answer;
        }
        default: return SdkResult::NotSupported;
    }
}

}  // namespace

SdkResult Fold(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Count, Get, Set, List, Reset})) return SdkResult::NotSupported;
    CmSvConflict* items = sdk.Items();
    if (!items || !sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    if (!HasFoldUnit(sdk)) return ZFoldOnly(sdk, operation, buffer);
    auto* fold = items->Find<CmSvMulti>(ItemId::Fold);
    if (!fold) return SdkResult::Failed;

    std::vector<int> visible;
    for (const CmSvChoice& choice : fold->Choices()) {
        if (choice.visible) visible.push_back(ReportedValue(choice));
    }
    switch (operation) {
        case Count: return AnswerNumber(buffer, static_cast<int>(visible.size()));
        case List: return AnswerList(buffer, visible);
        case Get:
            return fold->Current() ? AnswerNumber(buffer, ReportedValue(*fold->Current())) : SdkResult::NotSupported;
        case Reset: return SelectFold(sdk, *fold, fold->ChoiceAt(0));
        default: break;
    }
    const auto wanted = buffer.Read<std::int32_t>();
    if (wanted > kNoFold && wanted <= kLastFold && !PCSDKUTL::CheckSelectedMedia(sdk.Context(), MediaQuery::Fold)) {
        return SdkResult::Refused;
    }
    const SdkResult answer =
        SelectFold(sdk, *fold, fold->FindChoice([&](const CmSvChoice& c) { return ReportedValue(c) == wanted; }));
    if (answer == SdkResult::Done && wanted == kZFold) CopyBindingToFold(*sdk.Settings());
    return answer;
}

SdkResult FoldNames(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(SdkNamedChoice));
    if (!IsOneOf(operation, {Count, List})) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    struct Named {
        int value;
        std::wstring name;
    };
    std::vector<Named> names;
    if (HasFoldUnit(sdk)) {
        CmSvConflict* items = sdk.Items();
        auto* fold = items ? items->Find<CmSvMulti>(ItemId::Fold) : nullptr;
        if (!fold) return SdkResult::Failed;
        for (const CmSvChoice& choice : fold->Choices()) {
            if (choice.visible) names.push_back({ReportedValue(choice), fold->TextOf(choice)});
        }
    } else {
        names = {{kNoFold, sdk.Context().LoadResourceString(IDS_OFF)},
                 {kZFold, sdk.Context().LoadResourceString(IDS_Z_FOLD)}};
    }
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(names.size()));
    if (names.empty()) return SdkResult::NotSupported;
    for (const auto& named : names) {
        if (named.name.empty() || !FitsNamedChoice(named.name)) return SdkResult::Failed;
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        WriteNamedChoice(buffer, index, names[index].value, names[index].name);
    }
    return SdkResult::Done;
}

namespace {

/// Get, set and reset of one bit that only other programs use.
template <class Flag>
SdkResult AnswerSwitch(SdkOpCode operation, SdkBuffer buffer, Flags<Flag>* flags, Flag bit) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    if (!flags || (operation != Reset && !buffer)) return SdkResult::Failed;
    if (operation == Get) return AnswerNumber(buffer, flags->Has(bit));
    const std::uint32_t value = operation == Reset ? 0 : buffer.Read<std::uint32_t>();
    if (value > 1) return SdkResult::NotSupported;
    flags->Set(bit, value == 1);
    return SdkResult::Done;
}

}  // namespace

SdkResult ModelFlagSwitch(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerSwitch(operation, buffer, sdk.Settings() ? &sdk.Settings()->model.output.flags : nullptr,
                        OutputFlag::ApplicationSwitch);
}

SdkResult HostFlagSwitch(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerSwitch(operation, buffer, sdk.Settings() ? &sdk.Settings()->model.application.flags : nullptr,
                        ApplicationFlag::ApplicationSwitch);
}

SdkResult HostFlagMode(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    if (!sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    Flags<ApplicationFlag>& flags = sdk.Settings()->model.application.flags;
    if (operation == Get) {
        return AnswerNumber(buffer, flags.Has(ApplicationFlag::ChoiceOne)   ? 1
                                    : flags.Has(ApplicationFlag::ChoiceTwo) ? 2
                                                                            : 0);
    }
    const std::uint32_t mode = operation == Reset ? 2 : buffer.Read<std::uint32_t>();
    if (mode > 2) return SdkResult::NotSupported;
    flags.Set(ApplicationFlag::ChoiceOne, mode == 1);
    flags.Set(ApplicationFlag::ChoiceTwo, mode == 2);
    return SdkResult::Done;
}

SdkResult FinishingVariant(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    if (!sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    std::uint8_t& variant = sdk.Settings()->model.application.finishingVariant;
    if (operation == Get) return variant >= 1 && variant <= 3 ? AnswerNumber(buffer, variant) : SdkResult::NotSupported;
    const std::uint32_t value = operation == Reset ? 1 : buffer.Read<std::uint32_t>();
    if (value < 1 || value > 3) return SdkResult::NotSupported;
    variant = static_cast<std::uint8_t>(value);
    return SdkResult::Done;
}

}  // namespace vms::printer_class
