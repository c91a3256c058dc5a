/*
 * Keeps the widths cut off booklets and perfect bindings, as four number boxes over two DEVMODE
 * fields. An item compares the PerfectBinding flag with its own trimmer to learn whether the field
 * is its own; if not, it shows a default and leaves the field alone. The booklet's items also
 * answer requests from other programs, converting SDK units to tenths of a millimetre. Such a
 * request can also change flags that belong to the items for the unit or for who sets the width,
 * and these are then loaded again.
 */
#include "pcitems/finishing/trim_width_items.h"

#include "items/item_manager.h"
#include "pcitems/finishing/number_controls.h"
#include "pcitems/request_answers.h"
#include "pcitems/request_utility.h"
#include "psmodel/sizes/size_ranges.h"

namespace vms {
namespace {

bool TrimsInInches(const CmSv& item) {
    return !item.Settings().model.output.flags.Has(OutputFlag::TrimInMillimetres);
}

/// Shows its default, and stores nothing, while the field belongs to the other trimmer.
class TrimWidthItem : public PCSvPubDigit {
public:
    using RangesOf = TrimRanges (*)(TrimmerKind, ModelNumber);

    TrimWidthItem(CmSvConflict& manager, const PubDigitItem& row, TrimmerKind trimmer, RangesOf rangesOf)
        : PCSvPubDigit(manager, row), trimmer_(trimmer) {
        // The limits and the default depend on the model, so they are looked up here. The range
        // against which requests are checked is the metric one.
        const auto [metric, inches] = rangesOf(trimmer, Model());
        range = {metric.min, metric.max};
        look.inchRange = {inches.min, inches.max};
        defaultWidth_ = metric.initial;
    }

    bool LoadValue(const FullDevmode& devmode) override {
        if (OwnsField(devmode)) return ReadStorage(devmode);
        SetNumber(defaultWidth_);
        return true;
    }

    // For an item that does not own the field this succeeds without writing, so its default cannot
    // replace the width of the other trimmer.
    bool StoreValue(FullDevmode& devmode) override { return !OwnsField(devmode) || WriteStorage(devmode); }

    /// Any verb has the width stored and shown again: after a change of unit, or when the field has changed owner.
    bool DoAction(ActionCall&) override {
        changedByRules = true;
        return true;
    }

protected:
    int defaultWidth_ = 0;

private:
    bool OwnsField(const FullDevmode& devmode) const {
        // Both sides must agree: with the flag set the perfect-binding items own the field (true
        // == true), with it clear the booklet's do (false == false). So one of the two trimmers
        // owns it at a time.
        return devmode.model.output.flags.Has(OutputFlag::PerfectBinding) == (trimmer_ == TrimmerKind::PerfectBinding);
    }

    TrimmerKind trimmer_;
};

class ForeEdgeWidthItem : public TrimWidthItem {
public:
    ForeEdgeWidthItem(CmSvConflict& manager, const PubDigitItem& row)
        : TrimWidthItem(manager, row, TrimmerKind::Booklet, GetTrimmerSizeRanges) {}

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        constexpr Range kReportedWidths = {20, 200};
        // The answer is held between 2 and 20 mm whatever the model's range: a width of 250 tenths
        // is told as 200. The item's own number does not change.
        return AnswerNumber(buffer, kReportedWidths.Clamp(Number()) * kSdkUnitsPerTenthMm);
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (!TakesWidth()) return SdkResult::Refused;
        if (!buffer) return SdkResult::Failed;
        const int width = ReadSdkNumber(buffer) / kSdkUnitsPerTenthMm;
        if (!range.Contains(width)) return SdkResult::NotSupported;
        SetNumber(width);
        // The width came in metric units, so the dialog goes over to millimetres. The flag is
        // written straight into the settings, and the unit's item has to read it again.
        Settings().model.output.flags.Set(OutputFlag::TrimInMillimetres);
        Manager().ReloadItems(Settings(), {ItemId::TrimmerUnit});
        return SdkResult::Done;
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (!TakesWidth()) return SdkResult::Refused;
        SetNumber(defaultWidth_);
        return SdkResult::Done;
    }

private:
    // The flag is the one that the TrimmerSelect item stores for a choice other than Device, so a
    // width is refused while the device decides.
    bool TakesWidth() const {
        return PCSDKUTL::HasTrimmer(Context()) && Settings().model.output.flags.Has(OutputFlag::ManualTrimWidth);
    }
};

/// Other programs give two widths, of which the device takes the top one for both edges.
struct SdkTopAndBottom {
    std::int32_t top;
    std::int32_t bottom;
};

class TopBottomWidthItem : public TrimWidthItem {
public:
    TopBottomWidthItem(CmSvConflict& manager, const PubDigitItem& row)
        : TrimWidthItem(manager, row, TrimmerKind::Booklet, GetBindTrimmerSizeRanges) {}

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        return AnswerNumber(buffer, sizeof(SdkTopAndBottom) * (id == SdkId::TrimmerSizeTopBottomRange ? 2 : 1));
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        const auto [least, most] = SdkRange();
        if (id == SdkId::TrimmerSizeTopBottomRange) return AnswerNumbers(buffer, {most, most, least, least});
        const int width = range.Clamp(Number()) * kSdkUnitsPerTenthMm;
        return AnswerNumbers(buffer, {width, width});
    }

    /// Only for a booklet that the program has imposed and has folded. Two widths of 0 leave these edges uncut.
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (id != SdkId::TrimmerSizeTopBottom) return SdkResult::NotSupported;
        if (!buffer) return SdkResult::Failed;
        const bool imposed = Settings().job.printFlags.Has(PrintFlag::AppBooklet);
        if (!imposed || Manager().GetSdkNumber(SdkId::BookletFold).value_or(0) == 0) return SdkResult::Refused;
        const auto [top, bottom] = buffer.Read<SdkTopAndBottom>();
        // The top width alone decides. When it lies in the range the bottom one is ignored; when
        // it does not, both must be 0, so a top width out of range with 5 below is refused.
        const bool cuts = SdkRange().Contains(top);
        const bool possible =
            cuts ? Options() && Options()->finishers.Has(Finisher::TopBottomTrimmer) : top == 0 && bottom == 0;
        if (!possible) return SdkResult::Refused;

        Settings().model.output.flags.Set(OutputFlag::ManualTrimWidth);
        Settings().model.output.finishing.Set(FinishingFlag::TrimForeEdgeOnly, !cuts);
        // The choice is read back from the two flags just written, giving Manual for a cut and
        // ForeEdgeOnly for none, before the change is passed on.
        if (auto* select = Manager().Find<CmSvItem>(ItemId::TrimmerSelect)) {
            select->LoadValue(Settings());
            Manager().PropagateChange(*select);
        }
        // Set after the propagation, so that nothing it does to this item can replace the
        // requested width.
        SetNumber(top / kSdkUnitsPerTenthMm);
        return StoreIfDone(*this, SdkResult::Done);
    }

    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        // The bottom width can stay 0, as SetValue looks at it only when the top one is out of
        // range.
        SdkTopAndBottom widths{defaultWidth_ * kSdkUnitsPerTenthMm, 0};
        return SetValue(id, &widths);
    }

private:
    Range SdkRange() const { return {range.minimum * kSdkUnitsPerTenthMm, range.maximum * kSdkUnitsPerTenthMm}; }
};

constexpr PubDigitItem TrimWidth(std::string_view key, ItemId id, const NumberControls& controls, Storage storage,
                                 decltype(PubDigitItem::make) make, SdkView sdk = {}) {
    return {
        .key = key,
        .id = id,
        .control = controls.edit,
        .related = {controls.label, controls.range},
        .look = FineLengthLook(controls, TrimsInInches),
        .storage = storage,
        .sdk = sdk,
        .make = make,
    };
}

constexpr Storage kForeEdge = IN_DEVMODE(model.output.foreEdgeTrim);
constexpr Storage kTopAndBottom = IN_DEVMODE(model.output.topBottomTrim);

}  // namespace

constexpr PubDigitItem PCSvDGT_TrimmerSize =
    TrimWidth("Finishing$TrimmerSize", ItemId::TrimmerSize, NUMBER_CONTROLS(IDC_TRIMMER_SIZE), kForeEdge,
              Make<ForeEdgeWidthItem>, {.ids = {SdkId::TrimmerSize}});

constexpr PubDigitItem PCSvDGT_TrimmerSizeTopBtm = TrimWidth(
    "Finishing$TrimmerSizeTopBtm", ItemId::TrimmerSizeTopBottom, NUMBER_CONTROLS(IDC_TRIMMER_SIZE_TOP_BOTTOM),
    kTopAndBottom, Make<TopBottomWidthItem>, {.ids = {SdkId::TrimmerSizeTopBottom, SdkId::TrimmerSizeTopBottomRange}});

constexpr PubDigitItem PCSvDGT_BindTrimmerSize =
    TrimWidth("Adva$BindTrimmerSize", ItemId::BindTrimmerSize, NUMBER_CONTROLS(IDC_BIND_TRIMMER_SIZE), kForeEdge,
              Make<TrimWidthItem, TrimmerKind::PerfectBinding, GetTrimmerSizeRanges>);

// The same function gives the top-and-bottom ranges of the booklet; the trimmer kind passed to it
// tells the two apart.
constexpr PubDigitItem PCSvDGT_BindTopbtmSize =
    TrimWidth("Adva$BindTopbtmSize", ItemId::BindTopBottomSize, NUMBER_CONTROLS(IDC_BIND_TOP_BOTTOM_SIZE),
              kTopAndBottom, Make<TrimWidthItem, TrimmerKind::PerfectBinding, GetBindTrimmerSizeRanges>);

}  // namespace vms
