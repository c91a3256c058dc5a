/*
 * Offers the output trays of the model and answers other programs about them under three ids: the
 * tray, the trays with their names, and which of two stackers is filled first. The choices come
 * from OutputTraysOf when the item is initialised. The stacker order is no setting of its own but
 * one of two tray choices, so setting the order also changes the tray. Setting, resetting and
 * listing the order first pass RefuseStackerOrder.
 */
#include "pcitems/finishing/output_tray_item.h"

#include "context/user_data.h"
#include "pcitems/finishing/output_trays.h"
#include "pcitems/request_answers.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "resources/finishing/ids.h"
#include "vocabulary/output_tray.h"

namespace vms {
namespace {

/// The value of SdkId::PaperOutputVariant: which of two stackers is filled first.
struct SdkStackerOrder {
    // GetValue fills the pair with kSdkStackerA and kSdkStackerB, the stacker that is filled first
    // in front.
    std::uint32_t first;
    std::uint32_t second;
};

class OutputTrayItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        switch (id) {
            case SdkId::PaperOutput: return AnswerNumber(buffer, Sdk().size);
            case SdkId::PaperOutputNames: return AnswerNumber(buffer, sizeof(SdkNamedChoice));
            case SdkId::PaperOutputVariant: return AnswerNumber(buffer, sizeof(SdkStackerOrder));
            default: return AnswerNumber(buffer, 0);
        }
    }

    SdkResult GetChoiceCount(SdkId id, SdkBuffer buffer) override {
        if (id == SdkId::PaperOutput) return AnswerNumber(buffer, SettableTrays().size());
        if (id == SdkId::PaperOutputNames) return AnswerNumber(buffer, NamedTrays().size());
        if (const auto refusal = RefuseStackerOrder()) {
            // If the printer data has stacker orders but the two stackers are not installed, the
            // count is NotSupported while the list is Refused.
            return refusal == SdkResult::Refused ? SdkResult::NotSupported : *refusal;
        }
        // RefuseStackerOrder has already ruled out missing data, so it must run before this line.
        return AnswerNumber(buffer, User().GetPdlData()->parameters.stackerOrder.size());
    }

    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override {
        if (id == SdkId::PaperOutput) return AnswerList(buffer, SettableTrays());
        if (id == SdkId::PaperOutputNames) return ListNames(buffer);
        if (const auto refusal = RefuseStackerOrder()) return *refusal;
        return AnswerList(buffer, SdkValuesOf(*this, [](const CmSvChoice& tray) {
                              return tray.IsUsable() && IsOneOf(*tray.sdkValue, {kSdkStackerA, kSdkStackerB});
                          }));
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        if (id == SdkId::PaperOutput) return AnswerCurrent(buffer, *this);
        if (id == SdkId::PaperOutputNames) return SdkResult::NotSupported;
        // A job that goes to any other tray has no order, which is answered as 0 before the
        // installed finishers are looked at.
        if (!UsesBothStackers()) return AnswerNumber(buffer, 0);
        if (!Installed().Has(Finisher::TwoStackers)) return SdkResult::Refused;
        // Both orders share one number for other programs, so the tray value has to tell them
        // apart.
        return Is(OutputTray::StackerAThenB) ? AnswerNumbers(buffer, {kSdkStackerA, kSdkStackerB})
                                             : AnswerNumbers(buffer, {kSdkStackerB, kSdkStackerA});
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (id == SdkId::PaperOutputNames) return SdkResult::NotSupported;
        if (id == SdkId::PaperOutputVariant) return SetStackerOrder(buffer);
        if (const auto refusal = RefuseIfDisabled(*this, buffer)) return *refusal;
        const int wanted = ReadSdkNumber(buffer);
        // Some models give two trays the same number, for example 7 for finisher tray A and the
        // upper left tray. Visibility decides which of them is meant.
        const auto matches = [&](const CmSvChoice& tray) { return tray.visible && tray.sdkValue == wanted; };
        return StoreIfDone(*this, SelectUsable(*this, FindChoice(matches)));
    }

    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        if (id == SdkId::PaperOutput) return enabled ? SelectAnyway(*this, ChoiceAt(0)) : SdkResult::Refused;
        if (id == SdkId::PaperOutputNames) return SdkResult::NotSupported;
        if (const auto refusal = RefuseStackerOrder()) return *refusal;
        // Resets the order only if the job uses both stackers already. The two orders have the
        // same number, and the tray table lists A before B.
        return UsesBothStackers() ? SelectAnyway(*this, FindSdkValue(kSdkBothStackers)) : SdkResult::Refused;
    }

private:
    Flags<Finisher> Installed() const { return Options() ? Options()->finishers : Flags<Finisher>(); }
    bool UsesBothStackers() const { return Current()->sdkValue == kSdkBothStackers; }

    std::vector<int> SettableTrays() const {
        // While disabled, the list shrinks to the first choice, the automatic one, so the count is
        // 1 and not 0.
        return enabled ? SdkValuesOf(*this, &CmSvChoice::IsUsable) : std::vector{ChoiceAt(0)->sdkValue.value_or(0)};
    }

    /// A finisher's trays are named even while the job cannot choose among them. A binder has none.
    std::vector<const CmSvChoice*> NamedTrays() const {
        if (!enabled && Installed().Without(Finisher::PerfectBinder).None()) return {ChoiceAt(0)};
        std::vector<const CmSvChoice*> trays;
        for (const CmSvChoice& tray : Choices()) {
            if (tray.visible) trays.push_back(&tray);
        }
        return trays;
    }

    SdkResult ListNames(SdkBuffer buffer) {
        if (!buffer) return SdkResult::Failed;
        size_t index = 0;
        bool anyWhole = false;
        for (const CmSvChoice* tray : NamedTrays()) {
            WriteNamedChoice(buffer, index++, tray->sdkValue.value_or(0), TextOf(*tray));
            // One name that fits whole is enough for Done. The loop goes on after a name that does
            // not fit, so the later trays are handed over too.
            anyWhole |= FitsNamedChoice(TextOf(*tray));
        }
        return anyWhole ? SdkResult::Done : SdkResult::Refused;
    }

    // The results differ by cause: Failed without printer data, NotSupported if the data has no
    // stacker orders, Refused if the two stackers are not installed. An empty result means that
    // the order can be used.
    std::optional<SdkResult> RefuseStackerOrder() const {
        const PCPdlData* data = User().GetPdlData();
        if (!data) return SdkResult::Failed;
        if (data->parameters.stackerOrder.empty()) return SdkResult::NotSupported;
        if (!Installed().Has(Finisher::TwoStackers)) return SdkResult::Refused;
        return std::nullopt;
    }

    SdkResult SetStackerOrder(SdkBuffer buffer) {
        if (const auto refusal = RefuseStackerOrder()) return *refusal;
        if (!buffer) return SdkResult::Failed;
        const auto [first, second] = buffer.Read<SdkStackerOrder>();
        if (first == second) return SdkResult::NotSupported;
        // Only the comparison counts: 47 and 48 select StackerAThenB, 48 and 47 select
        // StackerBThenA. Equal numbers give no order and were turned down above.
        return SelectAnyway(*this, FindValue(first < second ? OutputTray::StackerAThenB : OutputTray::StackerBThenA));
    }
};

}  // namespace

constexpr ComboItem PCSvCB_PaperOutput{
    .key = "Finishing$PaperOutput",
    .id = ItemId::PaperOutput,
    .control = IDC_PAPER_OUTPUT,
    .related = {IDC_PAPER_OUTPUT_LABEL},
    .storage = IN_DEVMODE(model.output.outputTray),
    .init = [](CmSvMulti& item, const FullDevmode&) { item.SetChoices(OutputTraysOf(item.Model())); },
    .sdk = {.ids = {SdkId::PaperOutput, SdkId::PaperOutputNames, SdkId::PaperOutputVariant}},
    .make = Make<OutputTrayItem>,
};

}  // namespace vms
