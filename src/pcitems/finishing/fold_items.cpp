#include "pcitems/finishing/fold_items.h"

#include "items/item_manager.h"
#include "pcitems/request_answers.h"
#include "pcitems/request_utility.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

using enum SheetFold;

constexpr Choice kFolds[] = {
    {"OFF", Off, IDS_OFF, 0},
    {"CFOLD", CFold, IDS_C_FOLD, 2},
    {"ZFOLD", ZFold, IDS_Z_FOLD, 1},
    {"MIDDLE", Middle, IDS_HALF_FOLD, 4},
    {"ACCORDION", Accordion, IDS_ACCORDION_FOLD, 5},
    {"FOUR", FourPanel, IDS_FOUR_PANEL_FOLD, 6},
};
constexpr size_t kBasicFolds = 3;

void ListFolds(CmSvMulti& item, const FullDevmode&) {
    const std::span<const Choice> all = kFolds;
    item.SetChoices(item.Has(Feature::PunchChoice) ? all : all.first(kBasicFolds));
}

SheetFold FoldOf(const FullDevmode& devmode) {
    const OutputPart& output = devmode.model.output;
    if (devmode.finisher.flags.Has(FinisherFlag::ZFold)) return ZFold;
    if (output.flags.Has(OutputFlag::CFold)) return CFold;
    if (output.finishing.Has(FinishingFlag::MiddleFold)) return Middle;
    if (output.finishing.Has(FinishingFlag::AccordionFold)) return Accordion;
    return output.finishing.Has(FinishingFlag::FourPanelFold) ? FourPanel : Off;
}

bool StoreFold(CmSvMulti& item, FullDevmode& devmode) {
    OutputPart& output = devmode.model.output;
    devmode.finisher.flags.Set(FinisherFlag::ZFold, item.Is(ZFold));
    output.flags.Set(OutputFlag::CFold, item.Is(CFold));
    output.finishing.Set(FinishingFlag::MiddleFold, item.Is(Middle));
    output.finishing.Set(FinishingFlag::AccordionFold, item.Is(Accordion));
    output.finishing.Set(FinishingFlag::FourPanelFold, item.Is(FourPanel));
    output.finishing.Clear(FinishingFlag::CentreFold);
    if (item.Has(Feature::PunchChoice)) {
        // Each fold has patterns of its own.
        output.foldPattern = 0;
        item.Manager().ReloadItems(devmode, {ItemId::FoldDetailsPattern});
    }
    return true;
}

/// Its request is older than the other folds, and only switches the Z-fold.
class FoldItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        return available ? AnswerNumber(buffer, Is(ZFold)) : SdkResult::NotSupported;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        return SelectAnyway(*this, FindValue(ReadSdkNumber(buffer) == 1 ? ZFold : Off));
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        return available ? SelectAnyway(*this, FindValue(Off)) : SdkResult::NotSupported;
    }
};

constexpr Choice kPatterns[] = {
    {.keyword = "FOLDDETAILS_PATTERN1", .value = 0, .sdkValue = 1, .control = IDC_FOLD_PATTERN_1},
    {.keyword = "FOLDDETAILS_PATTERN2", .value = 1, .sdkValue = 2, .control = IDC_FOLD_PATTERN_2},
    {.keyword = "FOLDDETAILS_PATTERN3", .value = 2, .sdkValue = 3, .control = IDC_FOLD_PATTERN_3},
    {.keyword = "FOLDDETAILS_PATTERN4", .value = 3, .sdkValue = 4, .control = IDC_FOLD_PATTERN_4},
};

class FoldPatternItem : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    SdkResult GetValueSize(SdkId, SdkBuffer buffer) override {
        return buffer ? AnswerNumber(buffer, Sdk().size) : SdkResult::Refused;
    }

    SdkResult GetChoiceCount(SdkId, SdkBuffer buffer) override {
        return DeviceHasPatterns() ? AnswerNumber(buffer, AvailableFoldPatternCount(Settings()))
                                   : SdkResult::NotSupported;
    }

    SdkResult GetChoiceList(SdkId, SdkBuffer buffer) override {
        if (!DeviceHasPatterns()) return SdkResult::NotSupported;
        return AnswerList(buffer, SdkValuesOf(*this, [&](const CmSvChoice& pattern) {
                              return pattern.visible && SuitsFold(pattern);
                          }));
    }

    SdkResult GetValue(SdkId, SdkBuffer buffer) override { return AnswerCurrent(buffer, *this); }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        const CmSvChoice* pattern = FindSdkValue(ReadSdkNumber(buffer));
        return StoreIfDone(*this, SelectForRequest(pattern && SuitsFold(*pattern) ? pattern : nullptr));
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override { return StoreIfDone(*this, SelectAnyway(*this, ChoiceAt(0))); }

private:
    bool SuitsFold(const CmSvChoice& pattern) const { return IndexOf(pattern) < AvailableFoldPatternCount(Settings()); }

    bool DeviceHasPatterns() const {
        return Options() && Options()->functions.Has(DeviceFunction::FoldPatterns) &&
               PCSDKUTL::HasFoldingUnit(Context());
    }
};

}  // namespace

std::uint32_t AvailableFoldPatternCount(const FullDevmode& devmode) {
    const OutputPart& output = devmode.model.output;
    if (output.flags.Has(OutputFlag::CFold) || output.finishing.Has(FinishingFlag::FourPanelFold)) return 4;
    return output.finishing.HasAny({FinishingFlag::MiddleFold, FinishingFlag::AccordionFold}) ? 2 : 0;
}

constexpr ComboItem PCSvCB_Fold{
    .key = "Finishing$Fold",
    .id = ItemId::Fold,
    .control = IDC_FOLD,
    .related = {IDC_FOLD_LABEL},
    .load = [](CmSvMulti& item, const FullDevmode& devmode) { return item.SelectValue(FoldOf(devmode)); },
    .store = StoreFold,
    .init = ListFolds,
    .sdk = {.ids = {SdkId::ZFold}},
    .make = Make<FoldItem>,
};

constexpr RadioItem PCSvRB_FoldDetailsPattern{
    .key = "Finishing$FoldDetailsPattern",
    .id = ItemId::FoldDetailsPattern,
    .related = {IDC_FOLD_PATTERN_LABEL, IDC_FOLD_PATTERN_1_PICTURE, IDC_FOLD_PATTERN_2_PICTURE,
                IDC_FOLD_PATTERN_3_PICTURE, IDC_FOLD_PATTERN_4_PICTURE},
    .storage = IN_DEVMODE(model.output.foldPattern),
    .choices = kPatterns,
    .sdk = {.ids = {SdkId::FoldDetailsPattern}},
    .make = Make<FoldPatternItem>,
};

constexpr ButtonItem PCSvPB_Misc_FoldDetails{"Misc$FoldDetails", ItemId::FoldDetailsButton, IDC_FOLD_DETAILS};
constexpr ButtonItem PCSvPB_FoldDetails_Default{"FoldDetails$Default", ItemId::FoldDetailsDefault, IDC_DEFAULTS};
constexpr ButtonItem PCSvPB_FoldDetails_OK{"FoldDetails$OK", ItemId::FoldDetailsOk, IDOK};
constexpr ButtonItem PCSvPB_FoldDetails_Cancel{"FoldDetails$Cancel", ItemId::FoldDetailsCancel, IDCANCEL};

}  // namespace vms
