/*
 * Defines the table rows and item classes for a booklet's sheets per set, printing method,
 * imposer, creep and saddle press. A row's init function fits the range to the device and its
 * finishers, and its make function picks the class that serves the dialog and requests from other
 * programs. Loading takes a value from the settings into an item and storing writes it back, so
 * the imposer's requests store once a selection has succeeded. Limits have to be worked out before
 * a number is compared with them or a control receives them.
 */
#include "pcitems/finishing/booklet_option_items.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "core/keywords/rule_keywords.h"
#include "items/finishing/booklet_items.h"
#include "items/item_manager.h"
#include "pcitems/request_answers.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/sizes/paper_classes.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

// Replaces the device's own saddle limit when the options are known and list no finisher.
constexpr int kUsualSheetsPerSet = 15;
// Serves as both the upper limit and the starting number of the folded sets, unless
// LimitFoldedSheets brings the limit down to 1 or 3.
constexpr int kUsualFoldedSheets = 5;

// Holds a declared limit to what an unsigned byte can carry: 20 stays 20, while 300 becomes 255.
int SheetLimit(const FoldEntry& fold) {
    return Range{0, UINT8_MAX}.Clamp(fold.maxSheets);
}

/// The device's own limit, unless an installed finisher names another. Without a finisher the sheets are folded by
/// hand, and validation holds the job to that usual limit.
void FindSheetsPerSetLimit(CmSvNumeric& item) {
    // Without a description, or without a fold feature, the range stays as the row declared it.
    if (!item.Description()) return;
    const DeviceFeatures& device = item.Description()->features;
    if (!IsPresent(device.finishing.fold)) return;
    // This is a reference into the item, so each assignment below takes effect at once and the
    // last one made is the limit that counts.
    int& maximum = item.range.maximum;
    if (const FoldEntry* saddle = FindById(device.finishing.folds, FoldKind::Saddle)) maximum = SheetLimit(*saddle);

    const PsOptionBlock* options = item.Options();
    // When the options are unknown, the device's saddle limit stands. That differs from known
    // options without a finisher, which bring the usual 15.
    if (!options) return;
    if (!options->finishers.HasAny(Finisher::Any)) {
        maximum = kUsualSheetsPerSet;
        return;
    }
    // The break below leaves just the inner loop, so when several installed units declare a
    // fitting fold, the one listed last sets the limit.
    for (const OutputUnitEntry& unit : device.options.outputUnits.units) {
        const std::optional<std::uint32_t> bit = ParseUnitBit(unit.name);
        // A unit counts when its name yields a bit and that bit is set among the installed
        // finishers; the others are passed over.
        if (!bit || !TestFlagMask(*bit, options->finishers.Raw())) continue;
        for (const FoldEntry& fold : unit.finishing.folds) {
            // A None entry sets the limit for the time being and a Saddle entry settles it. With
            // None at 10 followed by Saddle at 20 the result is 20, and the break keeps it at 20
            // when None comes after Saddle.
            if (IsOneOf(fold.id, {FoldKind::None, FoldKind::Saddle})) maximum = SheetLimit(fold);
            if (fold.id == FoldKind::Saddle) break;
        }
    }
}

/// A finisher taken away lowers the limit, and validation lowers the job's number with it.
void LimitSheetsPerSet(CmSvNumeric& item, const FullDevmode&) {
    // Has to run first, because the comparison below uses the maximum it sets.
    FindSheetsPerSetLimit(item);
    // With a limit of 15, a job asking for 20 sheets is set to 15 and one asking for 12 is left
    // alone. If SetNumber returns false, nothing is stored.
    if (item.Number() <= item.range.maximum || !item.SetNumber(item.range.maximum)) return;
    // The devmode passed to an init function is const, so the lowered number is written through
    // the item's own settings.
    item.StoreValue(item.Settings());
}

void LimitFoldedSheets(CmSvNumeric& item, const FullDevmode&) {
    // Without a description or a fold feature the row's range of 1 to 5 remains.
    if (!item.Description() || !IsPresent(item.Description()->features.finishing.fold)) return;
    // Tested before the three-sheet feature, so a device with both is held to a single sheet.
    if (item.Has(Feature::SingleSheetFold)) {
        item.range.maximum = 1;
    } else if (item.Has(Feature::ThreeSheetFold)) {
        item.range.maximum = 3;
    }
}

/// Shows its limit beside the number.
class LimitedSheetsItem : public SheetsPerSetItem {
public:
    // rangeLabel is the control id that a row hands over as the extra argument of Make. It lets
    // two rows share this class while each writes to its own label.
    LimitedSheetsItem(CmSvConflict& manager, const DigitItem& row, int rangeLabel)
        : SheetsPerSetItem(manager, row), rangeLabel_(rangeLabel) {}

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        const std::wstring format = Context().LoadResourceString(IDS_RANGE_SHEETS_UP_TO);
        SetDlgItemTextW(dialog, rangeLabel_, FormatText(format.c_str(), range.maximum).c_str());
        // In every mode, since the finisher may have changed and reading takes the limits from the control.
        SetLimits(dialog, range);
        return SheetsPerSetItem::UpdateControl(dialog, mode);
    }

private:
    int rangeLabel_;
};

/// Also refuses while its own buttons are disabled, and resets the sheets per set with the method.
class PCPrintingMethodItem : public PrintingMethodItem {
public:
    using PrintingMethodItem::PrintingMethodItem;

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        // An item that is not available goes on to the base class, which gives its own answer;
        // just the available but disabled state is refused here.
        return available && !enabled ? SdkResult::Refused : PrintingMethodItem::SetValue(id, buffer);
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        if (!enabled) return SdkResult::Refused;
        // Looked up before the method is touched, so that a missing item fails the request with
        // the method unchanged.
        auto* sheets = Manager().Find<CmSvNumeric>(ItemId::BookletSheetPerSets);
        if (!sheets) return SdkResult::Failed;
        const SdkResult result = SelectForRequest(FindSdkValue(SdkBookletMethod::AllPagesAtOnce));
        // A selection that did not succeed ends the request here, and the number of sheets keeps
        // its value.
        if (result != SdkResult::Done) return result;
        sheets->LoadValue(DriverDefaults());
        // The request was for the method, so the manager has to be told that a second item changed
        // along with it.
        Manager().NoteSideChange(*sheets);
        return result;
    }
};

// These values are internal. The numbers used in requests are in the table below and run in
// another order: 1 is Application, 2 is Host and 3 is Device.
enum class Imposer { Host, Device, Application };

constexpr Choice kImposers[] = {
    {.keyword = "INHOST", .value = Imposer::Host, .sdkValue = 2, .control = IDC_BOOKLET_IN_HOST},
    {.keyword = "INDEVICE", .value = Imposer::Device, .sdkValue = 3, .control = IDC_BOOKLET_IN_DEVICE},
    {.keyword = "INAPP", .value = Imposer::Application, .sdkValue = 1, .control = IDC_BOOKLET_IN_APPLICATION},
};

class PrintingProcessItem : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    bool LoadValue(const FullDevmode& devmode) override {
        const OutputPart& output = devmode.model.output;
        // The application flag is tested first, so settings that carry both flags load as
        // Application. With neither flag the host imposes.
        if (output.finishing.Has(FinishingFlag::BookletInApplication)) return SelectValue(Imposer::Application);
        return SelectValue(output.flags.Has(OutputFlag::BookletInDevice) ? Imposer::Device : Imposer::Host);
    }

    bool StoreValue(FullDevmode& devmode) override {
        // Both flags are written on each store, which clears the one left by an earlier choice:
        // going from Device to Application clears the first and sets the second, and Host clears
        // both.
        devmode.model.output.flags.Set(OutputFlag::BookletInDevice, Is(Imposer::Device));
        devmode.model.output.finishing.Set(FinishingFlag::BookletInApplication, Is(Imposer::Application));
        return true;
    }

    /// "CHKDEVBOOKLET2X" with a paper: whether the device can impose such pages on sheets of twice the size.
    bool DoAction(ActionCall& call) override {
        // A missing or unknown paper keyword gives no page, and the action then answers false,
        // just as it does for another action's name.
        const std::optional<PaperId> page = FindCode(PaperKeywordTable(), call.Word(1));
        if (!call.Is("CHKDEVBOOKLET2X") || !page) return false;
        const PaperId sheet = FindDoubledPaper(*page, MatchesVariantString(Context(), Variant::International));
        return sheet != PaperId::None && IsDeviceBookletPaper(Context(), sheet);
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        // The settings are written if the selection reports Done, so a number that fits no usable
        // choice leaves the job as it was.
        return StoreIfDone(*this, SelectUsable(*this, FindSdkValue(ReadSdkNumber(buffer))));
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        // Goes to Host by name instead of reading the driver defaults, and is still subject to the
        // choice being usable.
        return StoreIfDone(*this, SelectUsable(*this, FindValue(Imposer::Host)));
    }
};

constexpr Choice kCreepSettings[] = {
    {.keyword = "DEVICE", .value = CreepSetting::Device, .control = IDC_CREEP_BY_DEVICE},
    {.keyword = "ENTIRECOPY", .value = CreepSetting::EntireCopy, .control = IDC_CREEP_ENTIRE_COPY},
    {.keyword = "PERPAGE", .value = CreepSetting::PerPage, .control = IDC_CREEP_PER_PAGE},
};

}  // namespace

// Starts from the shared row and replaces two entries, so its key, storage and other fields follow
// CmSvDGT_SheetPerSets.
constexpr VariantOf<DigitItem> PCSvDGT_SheetPerSets{CmSvDGT_SheetPerSets, [](DigitItem& row) {
                                                        row.init = LimitSheetsPerSet;
                                                        row.make =
                                                            Make<LimitedSheetsItem, IDC_BOOKLET_SHEETS_PER_SET_RANGE>;
                                                    }};

constexpr VariantOf<RadioItem> PCSvRB_PrintingMethod{CmSvRB_PrintingMethod,
                                                     [](RadioItem& row) { row.make = Make<PCPrintingMethodItem>; }};

// Shares its class with the sheets per set but has its own storage, so the two numbers are kept
// apart in the job.
constexpr DigitItem PCSvDGT_SheetPerSetsVFLD{
    .key = "Booklet$SheetPerSetsVFLD",
    .id = ItemId::BookletSheetPerSetsSaddle,
    .control = IDC_BOOKLET_SADDLE_SHEETS,
    .related = {IDC_BOOKLET_SADDLE_SHEETS_LABEL, IDC_BOOKLET_SADDLE_SHEETS_RANGE},
    .look = {.spin = IDC_BOOKLET_SADDLE_SHEETS_SPIN, .maxDigits = 2},
    .storage = IN_DEVMODE(model.output.saddleSheetsPerSet),
    .range = {1, kUsualFoldedSheets},
    .initial = kUsualFoldedSheets,
    .init = LimitFoldedSheets,
    .make = Make<LimitedSheetsItem, IDC_BOOKLET_SADDLE_SHEETS_RANGE>,
};

constexpr CheckItem PCSvCK_UseFlatten{
    .key = "Booklet$UseFlatten",
    .id = ItemId::BookletUseFlatten,
    .control = IDC_USE_FLATTEN,
    .storage = IN_DEVMODE(model.output.finishing).Bits(FinishingFlag::Flatten),
};

// The range runs below zero, so isSigned is needed for a negative number to be entered.
constexpr PubDigitItem PCSvDGT_SaddlePress{
    .key = "Booklet$SaddlePress",
    .id = ItemId::BookletSaddlePress,
    .control = IDC_SADDLE_PRESS,
    .related = {IDC_SADDLE_PRESS_LABEL, IDC_SADDLE_PRESS_RANGE},
    .look = {.spin = IDC_SADDLE_PRESS_SPIN,
             .rangeLabel = IDC_SADDLE_PRESS_RANGE,
             .isSigned = true,
             .unit = {.maxDigits = 3, .rangeFormat = IDS_RANGE_PLAIN}},
    .storage = IN_DEVMODE(model.output.saddlePress),
    .range = {-10, 10},
};

// Adds a reload of the perfect binding location to the shared row.
constexpr VariantOf<ComboItem> PCSvCB_BookletBindingLocationDT{
    CmSvCB_BookletBindingLocation, [](ComboItem& row) { row.reloads = {ItemId::PerfectBindingLocation}; }};

constexpr RadioItem PCSvRB_BookletPrintingProcess{
    .key = "Booklet$PrintingProcess",
    .id = ItemId::BookletPrintingProcess,
    .related = {IDC_BOOKLET_PROCESS_LABEL},
    .choices = kImposers,
    .sdk = {.ids = {SdkId::BookletPrintingProcess}},
    .make = Make<PrintingProcessItem>,
};

constexpr CheckItem PCSvCK_UseDisplacementCorrection{
    .key = "Booklet$CreepCorrection",
    .id = ItemId::BookletCreepCorrection,
    .control = IDC_CREEP_CORRECTION,
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::CreepCorrection),
};

constexpr RadioItem PCSvRB_DisplacementWidthAdjustment{
    .key = "Booklet$CreepSetting",
    .id = ItemId::BookletCreepSetting,
    .related = {IDC_CREEP_SETTING_LABEL},
    .storage = IN_DEVMODE(model.output.creepSetting),
    .choices = kCreepSettings,
};

constexpr PubDigitItem PCSvDGT_DeviceBookletCorrectionWidth{
    .key = "Booklet$CorrectionWidth",
    .id = ItemId::BookletCorrectionWidth,
    .control = IDC_CREEP_WIDTH,
    .related = {IDC_CREEP_WIDTH_LABEL, IDC_CREEP_WIDTH_RANGE},
    .look = {.spin = IDC_CREEP_WIDTH_SPIN,
             .rangeLabel = IDC_CREEP_WIDTH_RANGE,
             .unit = {.decimals = 2, .maxDigits = 5, .rangeFormat = IDS_RANGE_HUNDREDTHS_MM},
             .showsInches = ResourcesUseInches,
             .inches = {.decimals = 3,
                        .maxDigits = 5,
                        .rangeFormat = IDS_RANGE_THOUSANDTHS_INCH,
                        .positiveFormat = IDS_FORMAT_THOUSANDTHS,
                        .negativeFormat = IDS_FORMAT_NEGATIVE_THOUSANDTHS},
             .inchRange = {0, 400}},
    .storage = IN_DEVMODE(model.output.creepWidth),
    .range = {0, 1000},
};

}  // namespace vms
