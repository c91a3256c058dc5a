#include "appif/printer_class/device_tests.h"

#include <optional>

#include "appif/sdk_object.h"
#include "base/numbers.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "items/framework/choice_item.h"
#include "items/item_manager.h"
#include "pcitems/band/job_operation_items.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/sources/paper_sources.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

bool IsComplete(const DeviceTestInput& input) {
    return input.devmode && input.description && input.coreData;
}

const FinishingGroup& Finishing(const DeviceTestInput& input) {
    return input.description->features.finishing;
}

bool SpoolsInPrinter(const DeviceTestInput& input) {
    return input.coreData->header.spoolMode == SpoolMode::Disabled;
}

bool HasDuplexUnit(const DeviceTestInput& input) {
    return input.coreData->options.options.Has(DeviceOption::DuplexUnit);
}

bool HasAbility(const DeviceTestInput& input, OutputAbility ability) {
    if (!IsComplete(input)) return false;
    const auto abilities = GetOutputAbilities(*input.description, input.coreData->options);
    return abilities && abilities->Has(ability);
}

// Bit 17 of the fold-unit word: the folding unit that comes with an inserter.
constexpr std::uint32_t kInserterFoldUnit = 0x20000;

// Output sizes that a printer without its own spooling cannot make a booklet of.
bool IsBookletLimitedSize(PaperId size) {
    return IsOneOf(ToRaw(size), {3, 4, 5, 7, 8, 12, 17});
}

}  // namespace

DeviceTestInput TestInput(const CmNonSvSDK& sdk) {
    return {sdk.Context(), sdk.Settings(), sdk.Description(), sdk.CoreData()};
}

bool CanPrintTwoSided(const DeviceTestInput& input, DeviceTestReasons& reasons) {
    if (!IsComplete(input)) return false;
    const FeatureSwitch duplex = Finishing(input).duplex;
    if (duplex == FeatureSwitch::Disabled || (duplex == FeatureSwitch::Off && !HasDuplexUnit(input))) {
        reasons.Set(DeviceTestReason::NotFitted);
        return false;
    }
    bool possible = true;
    const PaperSelection selection = input.devmode->paperSource.selection;
    if (selection == PaperSelection::Transparency) {
        reasons.Set(DeviceTestReason::Transparencies);
        possible = false;
    } else if (selection == PaperSelection::AddCover) {
        reasons.Set(DeviceTestReason::AddedCover);
        possible = false;
    }
    if (input.devmode->job.pageLayout == PageLayout::Poster) {
        reasons.Set(DeviceTestReason::Poster);
        possible = false;
    }
    return possible;
}

bool CanMakeBooklet(const DeviceTestInput& input, DeviceTestReasons& reasons) {
    if (!IsComplete(input)) return false;
    const bool twoSided = CanPrintTwoSided(input, reasons);
    const FeatureSwitch booklet = Finishing(input).booklet;
    if (booklet == FeatureSwitch::Disabled && SpoolsInPrinter(input)) {
        reasons.Set(DeviceTestReason::NotFitted);
        return false;
    }
    if (booklet != FeatureSwitch::On && Finishing(input).duplex != FeatureSwitch::On && !HasDuplexUnit(input)) {
        reasons.Set(DeviceTestReason::NotFitted);
        return false;
    }
    if (!twoSided) return false;
    bool possible = true;
    if (input.devmode->job.printFlags.Has(PrintFlag::OutputSizeDiffers) && SpoolsInPrinter(input)) {
        reasons.Set(DeviceTestReason::OutputSizeDiffers);
        possible = false;
    }
    const PaperSelection selection = input.devmode->paperSource.selection;
    if (selection == PaperSelection::FirstLast || selection == PaperSelection::FirstSecondLast) {
        reasons.Set(DeviceTestReason::FirstOrLastPages);
        possible = false;
    }
    if (!possible) return false;
    if (input.devmode->model.output.mixedPaper.Has(MixedPaperFlag::On)) return false;
    if (IsBookletLimitedSize(input.devmode->job.outputSize.code) && SpoolsInPrinter(input)) {
        reasons.Set(DeviceTestReason::OutputSizeOrSpooling);
        return false;
    }
    return true;
}

bool CanCollate(const DeviceTestInput& input, DeviceTestReasons& reasons) {
    if (!IsComplete(input)) return false;
    const FeatureSwitch collate = Finishing(input).collate;
    const bool staplesWhenSpooled = TestModelFeature(input.context.GetModelNumber(), Feature::StapleWhenSpooled);
    const bool limited = collate == FeatureSwitch::Disabled ||
                         (collate == FeatureSwitch::Off && Finishing(input).staple == FeatureSwitch::Disabled);
    if (SpoolsInPrinter(input) && ((limited && !staplesWhenSpooled) || collate == FeatureSwitch::Disabled)) {
        reasons.Set(DeviceTestReason::NoSpooledCollation);
        return false;
    }
    if (input.devmode->job.pageLayout == PageLayout::Booklet) {
        reasons.Set(DeviceTestReason::OutputSizeOrSpooling);
        return false;
    }
    return !input.devmode->finisher.flags.Has(FinisherFlag::Mechanical);
}

bool CanStaple(const DeviceTestInput& input) {
    return HasAbility(input, OutputAbility::Staple);
}

bool CanSaddleFold(const DeviceTestInput& input) {
    return HasAbility(input, OutputAbility::SaddleFold);
}

bool CanRotate(const DeviceTestInput& input) {
    return IsComplete(input) && Finishing(input).rotate != FeatureSwitch::Disabled &&
           HasAbility(input, OutputAbility::Rotate);
}

bool CanOffset(const DeviceTestInput& input) {
    return HasAbility(input, OutputAbility::Offset);
}

bool CanPunch(const DeviceTestInput& input) {
    return HasAbility(input, OutputAbility::Punch);
}

bool CanZFold(const DeviceTestInput& input) {
    return HasAbility(input, OutputAbility::ZFold) || HasAbility(input, OutputAbility::ZFoldUnit);
}

bool HasPuncher(const DeviceTestInput& input) {
    if (!IsComplete(input)) return false;
    const FeatureSwitch punch = Finishing(input).punch;
    return punch == FeatureSwitch::On ||
           (punch == FeatureSwitch::Off && input.coreData->options.punchers.HasAny(Puncher::Any));
}

bool CanSetChapterPages(const DeviceTestInput& input) {
    return input.devmode && input.devmode->job.pageLayout != PageLayout::Booklet &&
           !input.devmode->finisher.flags.Has(FinisherFlag::Group);
}

bool CanSetInsertedSheets(const DeviceTestInput& input, int request) {
    return CanSetChapterPages(input) &&
           (request == kPostScriptInsertRequest || input.devmode->model.output.mixedPaper != MixedPaperFlag::On);
}

bool KeepsInsertedPages(const DeviceTestInput& input) {
    return !input.devmode || !input.description || !input.coreData ||
           KeepsInsertedSheets(input.description->ModelNumber(), input.coreData->header.spoolMode,
                               input.devmode->job.operation);
}

bool HasInsertionUnit(const DeviceTestInput& input) {
    if (!IsComplete(input)) return false;
    const std::uint32_t finishers = input.coreData->options.finishers.Raw();
    return TestFlagMask(finishers, ToRaw(Finisher::InsertionUnit)) ||
           TestFlagMask(finishers, ToRaw(Finisher::InsertionFoldingUnit));
}

bool HasFoldingUnitOption(const DeviceTestInput& input) {
    if (!IsComplete(input)) return false;
    const std::uint32_t fold = input.coreData->options.foldUnit.Raw();
    return TestFlagMask(fold, ToRaw(FoldUnit::ZFold)) || TestFlagMask(fold, kInserterFoldUnit);
}

bool HasSaddleFinisher(const DeviceTestInput& input) {
    if (!IsComplete(input)) return false;
    const std::uint32_t finishers = input.coreData->options.finishers.Raw();
    return TestFlagMask(finishers, ToRaw(Finisher::Saddle)) || TestFlagMask(finishers, ToRaw(Finisher::SaddleSecond));
}

bool HasMailboxes(const DeviceTestInput& input) {
    return IsComplete(input) && Finishing(input).mailbox != FeatureSwitch::Disabled;
}

bool CanInsertTabSheets(const DeviceTestInput& input) {
    return IsComplete(input) && TestModelFeature(input.context.GetModelNumber(), Feature::InsertSheets) &&
           HasTabMedia(*input.description);
}

bool OffersJobOperation(DriverContext& context, const FullDevmode& devmode, JobOperation operation) {
    const UserData* user = context.GetUserData();
    CmSvConflict* items = user ? user->GetItemManager() : nullptr;
    if (!items) return false;
    // A fresh item, since the page's own may have been narrowed by the rules.
    const auto item = PCSvCB_JobOperation.Create(*items);
    auto* choices = dynamic_cast<CmSvMulti*>(item.get());
    if (!choices) return false;
    choices->Init(devmode);
    return choices->FindValue(operation) != nullptr;
}

bool HasDepartmentManagement(const DeviceTestInput& input) {
    return IsComplete(input) && TestModelFeature(input.context.GetModelNumber(), Feature::DepartmentManagement);
}

bool CheckNameText(std::wstring_view name, std::wstring_view password) {
    if (name.empty() || name.size() > 63) return false;
    std::size_t bytes = 0;
    for (const wchar_t c : name) bytes += c > 0xFF ? 2 : 1;
    if (bytes > 32) return false;
    if (password.empty() || password.size() > 7) return false;
    return ParseDigitsOnly(password).has_value();
}

bool CheckAccountText(std::wstring_view text, AccountTextForm form, std::size_t maximum) {
    if (text.size() > maximum) return false;
    for (const wchar_t c : text) {
        const bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
        if (!IsAsciiDigit(c) && !(form == AccountTextForm::LettersAndDigits && letter)) return false;
    }
    return true;
}

bool CheckJobAccount(const DriverContext& context, std::wstring_view departmentId, std::wstring_view pin) {
    if (departmentId.empty()) return false;
    const bool international = MatchesVariantString(context, Variant::International);
    if (international && ParseDigitsOnly(departmentId) == 0U) return false;
    const bool idValid = international ? CheckAccountText(departmentId, AccountTextForm::Digits, 7)
                                       : CheckAccountText(departmentId, AccountTextForm::LettersAndDigits, 8);
    return idValid && CheckAccountText(pin, AccountTextForm::Digits, 7);
}

}  // namespace vms
