/*
 * Switches the trimming of a booklet, chooses who sets the widths and picks the unit in which they
 * are shown. The choice between Device, Manual and ForeEdgeOnly has no field of its own but lives
 * in two flags, which TrimmerSelectItem reads and writes together. Whether the booklet is trimmed
 * is kept elsewhere: in the centre-fold list on models with Feature::SdkCenterFoldChoice, else in
 * the check box. A request to trim therefore stores the choice first and then switches whichever
 * of the two the model has.
 */
#include "pcitems/finishing/trimmer_items.h"

#include "core/description/device_description.h"
#include "items/item_manager.h"
#include "pcitems/finishing/center_fold_items.h"
#include "pcitems/request_answers.h"
#include "pcitems/request_utility.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

/// Who decides how much is cut off. The values are those of SdkId::TrimmerSelect, where Off stands for no trimming.
enum class TrimWidthBy : std::uint32_t { Off = 0, Device = 1, Manual = 2, ForeEdgeOnly = 3 };
using enum TrimWidthBy;

// Off has no button and so no entry here; Offered adds it for other programs.
constexpr Choice kTrimWidthChoices[] = {
    {.keyword = "DEVICE", .value = Device, .sdkValue = Device, .control = IDC_TRIMMER_BY_DEVICE},
    {.keyword = "MANUAL", .value = Manual, .sdkValue = Manual, .control = IDC_TRIMMER_MANUAL},
    {.keyword = "FOREONLY", .value = ForeEdgeOnly, .sdkValue = ForeEdgeOnly, .control = IDC_TRIMMER_FORE_EDGE_ONLY},
};

/// Its requests also switch the trimming itself, which is a check box on some models and a centre fold on others.
class TrimmerSelectItem : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    bool LoadValue(const FullDevmode& devmode) override {
        const OutputPart& output = devmode.model.output;
        // TrimForeEdgeOnly counts only together with ManualTrimWidth. StoreValue writes the
        // reverse: Device clears both flags, Manual sets the first, ForeEdgeOnly sets both.
        if (!output.flags.Has(OutputFlag::ManualTrimWidth)) return SelectValue(Device);
        return SelectValue(output.finishing.Has(FinishingFlag::TrimForeEdgeOnly) ? ForeEdgeOnly : Manual);
    }

    bool StoreValue(FullDevmode& devmode) override {
        devmode.model.output.flags.Set(OutputFlag::ManualTrimWidth, !Is(Device));
        devmode.model.output.finishing.Set(FinishingFlag::TrimForeEdgeOnly, Is(ForeEdgeOnly));
        return true;
    }

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (!CanTrim()) return AnswerNumber(buffer, Off);
        // Checked before IsTrimming, which would otherwise look for the check box on a model that
        // should have the list.
        if (LacksCenterFold()) return SdkResult::Failed;
        if (!IsTrimming()) return AnswerNumber(buffer, Off);
        const bool toldAsManual =
            Is(ForeEdgeOnly) && Settings().model.application.flags.Has(ApplicationFlag::CustomBindingSizes);
        return toldAsManual ? AnswerNumber(buffer, Manual) : AnswerCurrent(buffer, *this);
    }

    SdkResult GetChoiceCount(SdkId, SdkBuffer buffer) override {
        return PCSDKUTL::HasTrimmer(Context()) ? AnswerNumber(buffer, Offered().size()) : SdkResult::NotSupported;
    }

    SdkResult GetChoiceList(SdkId, SdkBuffer buffer) override {
        return PCSDKUTL::HasTrimmer(Context()) ? AnswerList(buffer, Offered()) : SdkResult::NotSupported;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (!CanTrim()) return SdkResult::Refused;
        if (!buffer || LacksCenterFold()) return SdkResult::Failed;
        auto wanted = buffer.Read<TrimWidthBy>();
        if (wanted == Off) {
            // Manual is the resting choice with a top-and-bottom trimmer, because Device is not
            // accepted there. The answer is Done whatever comes of that selection.
            if (Installed(Finisher::TopBottomTrimmer)) StoreIfDone(*this, SelectAnyway(*this, FindValue(Manual)));
            SwitchTrimming(false);
            return SdkResult::Done;
        }
        // The top-and-bottom trimmer has no widths of its own, and the plain one can only cut the fore edge.
        if (wanted == Device && Installed(Finisher::TopBottomTrimmer)) return SdkResult::NotSupported;
        if (wanted == Manual && !FindValue(Manual)->selectable && Installed(Finisher::Trimmer)) wanted = ForeEdgeOnly;
        const SdkResult result = StoreIfDone(*this, SelectForRequest(FindValue(wanted)));
        // Trimming is switched on after the choice has been accepted, so a refused request leaves
        // it as it was.
        if (result == SdkResult::Done) SwitchTrimming(true);
        return result;
    }

    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        TrimWidthBy off = Off;
        // The answer is dropped, so the choice goes back to its default even where trimming cannot
        // be switched.
        SetValue(id, &off);
        return SelectAnyway(*this, FindValue(Installed(Finisher::TopBottomTrimmer) ? Manual : Device));
    }

    SdkChoiceAnswer IsChoiceSelectable(SdkId, ItemValue) const override { return SdkChoiceAnswer::HasNoChoices; }
    SdkChoiceAnswer IsChoiceVisible(SdkId, ItemValue) const override { return SdkChoiceAnswer::HasNoChoices; }

private:
    bool Installed(Finisher unit) const { return Options() && Options()->finishers.Has(unit); }

    bool CanTrim() const {
        return Settings().layout.bookletFlags.Has(BookletFlag::CentreFoldStaple) && PCSDKUTL::HasTrimmer(Context());
    }

    std::vector<int> Offered() const {
        std::vector<int> values = SdkValuesOf(*this, &CmSvChoice::IsUsable);
        // If Device and Manual are usable, the list is 1, 2, 0 and the count 3. Without a usable
        // choice it stays empty, and Off is not offered alone.
        if (!values.empty()) values.push_back(ItemValue(Off));
        return values;
    }

    /// Null on the models with a check box.
    CmSvMulti* CenterFoldList() const {
        return Has(Feature::SdkCenterFoldChoice) ? Manager().Find<CmSvMulti>(ItemId::CenterFold) : nullptr;
    }
    // CenterFoldList gives null both for a check-box model and for a missing list; this tells the
    // second case from the first.
    bool LacksCenterFold() const { return Has(Feature::SdkCenterFoldChoice) && !CenterFoldList(); }

    bool IsTrimming() const {
        if (const CmSvMulti* centerFold = CenterFoldList()) return centerFold->Is(CenterFold::Trim);
        const auto* trimmer = Manager().Find<CmSvOnOff>(ItemId::Trimmer);
        return trimmer && trimmer->IsOn();
    }

    void SwitchTrimming(bool on) {
        // Leaves early so that switching off does not turn some other fold into Staple: a value
        // other than Trim already counts as off.
        if (IsTrimming() == on) return;
        if (CmSvMulti* centerFold = CenterFoldList()) {
            centerFold->SelectValue(on ? CenterFold::Trim : CenterFold::Staple);
            centerFold->StoreValue(Settings());
        } else if (auto* trimmer = Manager().Find<CmSvOnOff>(ItemId::Trimmer)) {
            trimmer->SetOn(on);
            Manager().NoteSideChange(*trimmer);
        }
    }
};

constexpr Choice kTrimUnits[] = {
    {.keyword = "MM", .value = OutputFlag::TrimInMillimetres, .control = IDC_TRIMMER_UNIT_MM},
    {.keyword = "INCH", .value = 0, .control = IDC_TRIMMER_UNIT_INCH},
};

/// Any verb goes back to the unit of the printer's language.
bool TakeUnitOfLanguage(CmSvMulti& item, ActionCall& call) {
    if (!item.Description()) return false;
    const bool metric = item.Description()->identity.language != Language::EnglishUs;
    item.Settings().model.output.flags.Set(OutputFlag::TrimInMillimetres, metric);
    // The flag is changed in the settings first; the item has to load it before it can answer with
    // its current value.
    item.LoadValue(item.Settings());
    return item.AnswerWithCurrent(call);
}

}  // namespace

// This bit is apart from ManualTrimWidth, so clearing the box keeps the choice of who sets the
// width.
constexpr CheckItem PCSvCK_FinishingTrimmer{
    .key = "Finishing$Trimmer",
    .id = ItemId::Trimmer,
    .control = IDC_TRIMMER,
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::Trim),
};

// No storage is given, because the value is spread over two fields and the class loads and stores
// it itself.
constexpr RadioItem PCSvRB_TrimmerSelect{
    .key = "Finishing$TrimmerSelect",
    .id = ItemId::TrimmerSelect,
    .related = {IDC_TRIMMER_SELECT_GROUP, IDC_TRIMMER_SELECT_LABEL},
    .choices = kTrimWidthChoices,
    .sdk = {.ids = {SdkId::TrimmerSelect}},
    .make = Make<TrimmerSelectItem>,
};

constexpr RadioItem PCSvRB_TrimmerUnit{
    .key = "Finishing$TrimmerUnit",
    .id = ItemId::TrimmerUnit,
    .related = {IDC_TRIMMER_UNIT_GROUP, IDC_TRIMMER_UNIT_LABEL},
    .storage = IN_DEVMODE(model.output.flags).Bits(OutputFlag::TrimInMillimetres),
    .choices = kTrimUnits,
    .action = TakeUnitOfLanguage,
};

}  // namespace vms
