/*
 * Lets one job mix two paper sizes and finishes them together: a switch, the pair of sizes, the
 * pattern in which small sheets lie on large ones, and the binding margin. Storing the switch or
 * the pair leads to MarkOutputSide, which keeps two output flags in step with the output size.
 * Pair and pattern both load through LoadOrFirst, so a field that was not set yet starts with a
 * first choice. Other programs can set or reset a pair or a pattern only while the stored switch
 * is on, but the pairs of the model can be listed at any time.
 */
#include "pcitems/finishing/mixed_paper_items.h"

#include "base/lengths.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "core/keywords/rule_keywords.h"
#include "items/item_manager.h"
#include "pcitems/finishing/binding_edge_item.h"
#include "pcitems/finishing/first_choice.h"
#include "pcitems/finishing/typed_margin.h"
#include "pcitems/request_answers.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

// Looks at the stored flag, not at the check box item. CheckSwitch answers the other question,
// whether the switch could be turned on.
bool IsMixing(const FullDevmode& devmode) {
    return devmode.model.output.mixedPaper.Has(MixedPaperFlag::On);
}

/// Tells the device which size of the pair the output size is.
void MarkOutputSide(FullDevmode& devmode) {
    using enum PaperId;
    const PaperId output = devmode.job.outputSize.id;
    Flags<OutputFlag>& flags = devmode.model.output.flags;
    // Both flags are written on each call, so going from A4 to A3 drops the long-edge flag and
    // raises the short-edge one. No size is in both lists; a size in neither leaves both flags
    // off.
    flags.Set(OutputFlag::MixedLongEdgeOutput, IsOneOf(output, {Letter, A4, JisB5}));
    flags.Set(OutputFlag::MixedShortEdgeOutput, IsOneOf(output, {Tabloid, Legal, A3, A5, JisB4, Size11x17}));
}

// Runs after the bit of the switch has been stored, so item.IsOn() is the new state. Switching off
// has to undo what the mixed job needed: the side flags and the binding location.
void AfterStoringSwitch(CmSvOnOff& item, FullDevmode& devmode) {
    if (item.IsOn()) {
        MarkOutputSide(devmode);
    } else {
        devmode.model.output.flags.Clear(kMixedSideFlags);
        devmode.layout.bindingLocation = BindingLocation::LongLeftTop;
    }
    // With this feature the switch alone decides the stored pair: Any while it is on and None
    // while it is off, whatever was stored before.
    if (item.Has(Feature::FreeMixedPaper)) {
        devmode.model.output.mixedPaperSize = item.IsOn() ? MixedPaperSize::Any : MixedPaperSize::None;
    }
}

/// A stored 0 means that nothing was chosen yet.
bool LoadOrFirst(CmSvMulti& item, const FullDevmode& devmode) {
    // The pattern values run from 1 to 4, so a stored 0 cannot be mistaken for a real pattern.
    return item.GetStorage().Read(item, devmode) == 0 ? LoadFirstChoice(item, devmode) : item.ReadStorage(devmode);
}

// ---- The pair of sizes.

struct SizePair {
    Choice choice;
    // A size with two ids needs both here: the Letter and 11x17 pair lists Tabloid as well as
    // Size11x17.
    ShortList<PaperId, 3> papers;
    /// Without it the model lacks the pair, which is then listed only for a paper that has no other.
    std::optional<Feature> feature;
};

// The order counts, because ListPairsOf lets in the first match even when the model lacks it. The
// pairs that need a feature therefore stand behind the one that A4 or Letter has on every model.
// Each row needs an sdkValue, its last number, since SetValue reads it without a test.
constexpr SizePair kSizePairs[] = {
    {{"MIXEDPAPER_A3A4", MixedPaperSize::A3A4, IDS_MIXED_A3_A4, 0}, {PaperId::A3, PaperId::A4}},
    {{"MIXEDPAPER_A4A5", MixedPaperSize::A4A5, IDS_MIXED_A4_A5, 1}, {PaperId::A4, PaperId::A5}, Feature::MixedA4A5},
    {{"MIXEDPAPER_B4B5", MixedPaperSize::B4B5, IDS_MIXED_B4_B5, 2}, {PaperId::JisB4, PaperId::JisB5}},
    {{"MIXEDPAPER_LTR11X17", MixedPaperSize::Letter11x17, IDS_MIXED_LETTER_11X17, 3},
     {PaperId::Letter, PaperId::Tabloid, PaperId::Size11x17}},
    {{"MIXEDPAPER_LTRLGL", MixedPaperSize::LetterLegal, IDS_MIXED_LETTER_LEGAL, 4},
     {PaperId::Letter, PaperId::Legal},
     Feature::MixedLetterLegal},
};

// Chooses among the pairs that fit one paper. Init and DoAction rebuild the list, and the requests
// then search that list, so a pair of another paper is not found even if the model has it.
class SizePairItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool Init(const FullDevmode& devmode) override {
        // The result is ignored on purpose: a paper outside all pairs still gets a full list, so
        // the item stays usable.
        ListPairsOf(devmode.job.outputSize.id);
        return true;
    }

    /// The verb is the keyword of the output size. A stored pair stays if that size belongs to it.
    bool DoAction(ActionCall& call) override {
        // A verb that is no paper keyword becomes PaperId::None, which belongs to no pair, so it
        // is handled like any other unknown paper.
        const bool known = ListPairsOf(FindCode(PaperKeywordTable(), call.Verb()).value_or(PaperId::None));
        // For an unknown paper the list holds all pairs and starts with A3 and A4, which is then
        // selected whatever was stored.
        if (!known || !SelectValue(Settings().model.output.mixedPaperSize)) Select(ChoiceAt(0));
        // AnswerWithCurrent stands first so that it also runs for an unknown paper; with the
        // operands swapped it would be skipped.
        return AnswerWithCurrent(call) && known;
    }

    SdkResult GetChoiceCount(SdkId id, SdkBuffer buffer) override {
        if (id == SdkId::MixedPaperSizesOfModel) return AnswerNumber(buffer, PairsOfModel().size());
        const SdkResult state = CheckSwitch();
        // Without a switch the count is NotSupported. A switch that is merely disabled gives a
        // count of 0, where GetChoiceList answers Refused.
        if (state == SdkResult::NotSupported) return state;
        return AnswerNumber(buffer, state == SdkResult::Done ? Choices().size() : 0);
    }

    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override {
        if (id == SdkId::MixedPaperSizesOfModel) return AnswerList(buffer, PairsOfModel());
        if (const SdkResult state = CheckSwitch(); state != SdkResult::Done) return state;
        // The filter lets every choice through, because the list was already narrowed to the paper
        // when it was built.
        return AnswerList(buffer, SdkValuesOf(*this, [](const CmSvChoice&) { return true; }));
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        if (id != SdkId::MixedPaperSize) return SdkResult::NotSupported;
        const SdkResult state = CheckSwitch();
        return state == SdkResult::Done ? CmSvComboBox::GetValue(id, buffer) : state;
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (id != SdkId::MixedPaperSize) return SdkResult::NotSupported;
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        if (!IsMixing(Settings())) return SdkResult::Refused;
        const int wanted = ReadSdkNumber(buffer);
        if (const CmSvChoice* choice = FindSdkValue(wanted)) return SelectForRequest(choice);
        // Tells a pair that the model lacks from one that only the paper rules out. With A3 as
        // output size, number 1 (A4 and A5) is not in the list: a model without MixedA4A5 answers
        // NotSupported, one that has it answers Refused. A number that no row has is Refused too.
        const auto lacked = [&](const SizePair& pair) { return *pair.choice.sdkValue == wanted && !ModelHas(pair); };
        return std::ranges::any_of(kSizePairs, lacked) ? SdkResult::NotSupported : SdkResult::Refused;
    }

    /// While the list is disabled, a caller that brought a buffer is told the pair that stays.
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override {
        if (!available) return SdkResult::NotSupported;
        if (!IsMixing(Settings())) return SdkResult::Refused;
        if (id != SdkId::MixedPaperSize) return SdkResult::NotSupported;
        // A caller without a buffer resets to the first pair even while the list is disabled.
        if (enabled || !buffer) return SelectAnyway(*this, ChoiceAt(0));
        AnswerCurrent(buffer, *this);
        return SdkResult::Refused;
    }

private:
    bool ModelHas(const SizePair& pair) const { return !pair.feature || Has(*pair.feature); }

    /// False for a paper that belongs to no pair, which gets them all.
    bool ListPairsOf(PaperId paper) {
        std::vector<Choice> pairs;
        for (const SizePair& pair : kSizePairs) {
            // A5 matches only the A4 and A5 pair and gets it on every model, as the list is still
            // empty then. A4 has matched A3 and A4 before, so it gets the second pair only with
            // MixedA4A5.
            if (std::ranges::count(pair.papers, paper) != 0 && (pairs.empty() || ModelHas(pair)))
                pairs.push_back(pair.choice);
        }
        const bool known = !pairs.empty();
        if (!known) std::ranges::transform(kSizePairs, std::back_inserter(pairs), &SizePair::choice);
        SetChoices(pairs);
        return known;
    }

    // Depends on neither the output size nor the current list. A model with none of the optional
    // features gives 0, 2 and 3.
    std::vector<int> PairsOfModel() const {
        std::vector<int> sdkValues;
        for (const SizePair& pair : kSizePairs) {
            if (const auto sdkValue = pair.choice.sdkValue; sdkValue && ModelHas(pair)) sdkValues.push_back(*sdkValue);
        }
        return sdkValues;
    }

    /// Whether mixed paper could be switched on.
    SdkResult CheckSwitch() const {
        // Done means only that the switch is there and enabled, not that it is on, which is why
        // SetValue and ResetValue test IsMixing instead.
        const CmSv* mixing = Manager().FindItemById(ItemId::MixedPaperPrint);
        if (!mixing) return SdkResult::NotSupported;
        return mixing->IsDisabled() ? SdkResult::Refused : SdkResult::Done;
    }
};

// ---- How the smaller sheets lie on the larger.

constexpr Choice kPatterns[] = {
    {.keyword = "MIXEDPAPER_PATTERN1", .value = 1, .sdkValue = 0, .control = IDC_MIXED_PATTERN_1},
    {.keyword = "MIXEDPAPER_PATTERN2", .value = 2, .sdkValue = 2, .control = IDC_MIXED_PATTERN_2},
    {.keyword = "MIXEDPAPER_PATTERN3", .value = 3, .sdkValue = 3, .control = IDC_MIXED_PATTERN_3},
    {.keyword = "MIXEDPAPER_PATTERN4", .value = 4, .sdkValue = 4, .control = IDC_MIXED_PATTERN_4},
};
// Compared with the value of a pattern, not with its sdkValue. The International variant has
// patterns 1 and 2; the others have 3 and 4 as well.
constexpr int kLastInternationalPattern = 2;

// Setting and resetting both end in Take, so the region and the switch are checked in one place.
class PatternItem : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    // Count and list both come from Offered(), so the two agree.
    SdkResult GetChoiceCount(SdkId, SdkBuffer buffer) override { return AnswerNumber(buffer, Offered().size()); }

    SdkResult GetChoiceList(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        return AnswerList(buffer, Offered());
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        return Take(FindSdkValue(ReadSdkNumber(buffer)));
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        return Take(ChoiceAt(0));
    }

private:
    bool IsOfRegion(const CmSvChoice& pattern) const {
        return pattern.value <= kLastInternationalPattern || !MatchesVariantString(Context(), Variant::International);
    }

    std::vector<int> Offered() const {
        return SdkValuesOf(*this, [&](const CmSvChoice& pattern) { return pattern.IsUsable() && IsOfRegion(pattern); });
    }

    SdkResult Take(const CmSvChoice* pattern) {
        // A number that matches no pattern arrives here as null. It skips the region test and is
        // left to SelectForRequest, unless mixing is off, which is refused first.
        if (pattern && !IsOfRegion(*pattern)) return SdkResult::NotSupported;
        if (!IsMixing(Settings())) return SdkResult::Refused;
        const SdkResult result = SelectForRequest(pattern);
        // Punching and folding are touched only once the pattern has been taken; a refused request
        // does not get this far.
        if (result == SdkResult::Done) PunchAndFoldAtBinding(Settings());
        return result;
    }
};

/// The gutter, as this dialog shows it.
class MixedMarginItem : public PCSvPubDigit {
public:
    using PCSvPubDigit::PCSvPubDigit;

    bool Init(const FullDevmode&) override {
        // The limit of the model is held within one byte, 0 to 255 mm. Without a description the
        // range stays as it was.
        if (Description()) range.maximum = Range{0, UINT8_MAX}.Clamp(Description()->features.maxBindMarginMm);
        // Must follow the line above, from which it takes its number. The conversion fits whole
        // millimetres too: 254 mm are 100 tenths of an inch, just as 254 tenths of a millimetre
        // are 100 hundredths.
        look.inchRange.maximum = TenthMmToHundredthInch(range.maximum);
        return true;
    }

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        // The gutter dialog shows the same field, so the value is read from the settings again
        // before it is drawn.
        Manager().ReloadItems(Settings(), {Id()});
        return PCSvPubDigit::UpdateControl(dialog, mode);
    }

    bool ReadControl(HWND dialog, int sender) override {
        if (!IsInInches() || !HasControls(dialog)) return PCSvPubDigit::ReadControl(dialog, sender);
        const int typed = ShownRange().Clamp(TypedNumber(dialog).value_or(0));
        // Compared in the shown unit, before converting. One tenth of an inch is 2.54 mm, so
        // several margins look alike, and converting an untouched number back could change the
        // stored one. The second clamp holds the converted result within the millimetre range.
        return typed != ShownNumber() && SetNumber(range.Clamp(TypedMarginToMillimetres(typed)));
    }
};

}  // namespace

// The reload is needed because AfterStoringSwitch writes the binding location straight into the
// layout when mixing goes off, past the item that shows it.
constexpr CheckItem PCSvCK_MixedPaperPrint{
    .key = "Finishing$MixedPaperPrint",
    .id = ItemId::MixedPaperPrint,
    .control = IDC_MIXED_PAPER_PRINT,
    .storage = IN_DEVMODE(model.output.mixedPaper).Bits(MixedPaperFlag::On),
    .afterStore = AfterStoringSwitch,
    .reloads = {ItemId::BindingLocation},
    .sdk = {.ids = {SdkId::MixedPaperPrint}, .reset = ResetTo(false)},
};

constexpr ButtonItem PCSvPB_MixedPaperDetails{
    .key = "Fini$MixedPaperDetails",
    .id = ItemId::MixedPaperDetailsButton,
    .control = IDC_MIXED_PAPER_DETAILS,
};

// No choices are given here, since SizePairItem sets them by paper. The second id can only be
// counted and listed: reading, setting and resetting it are turned down.
constexpr ComboItem PCSvCB_MixedPaperSize{
    .key = "Finishing$MixedPaperSize",
    .id = ItemId::MixedPaperSize,
    .control = IDC_MIXED_PAPER_SIZE,
    .related = {IDC_MIXED_PAPER_SIZE_LABEL},
    .storage = IN_DEVMODE(model.output.mixedPaperSize),
    .load = LoadOrFirst,
    .afterStore = [](CmSvMulti&, FullDevmode& devmode) { MarkOutputSide(devmode); },
    .sdk = {.ids = {SdkId::MixedPaperSize, SdkId::MixedPaperSizesOfModel}},
    .make = Make<SizePairItem>,
};

// The row has no control of its own; each pattern in kPatterns brings its button.
constexpr RadioItem PCSvRB_MixedPaperPattern{
    .key = "Finishing$MixedPaperPattern",
    .id = ItemId::MixedPaperPattern,
    .related = {IDC_MIXED_PATTERN_GROUP, IDC_MIXED_PATTERN_TEXT, IDC_MIXED_PATTERN_LABEL, IDC_MIXED_SMALL_PAPER_TEXT_1,
                IDC_MIXED_SMALL_PAPER_TEXT_2, IDC_MIXED_LARGE_PAPER_TEXT_1, IDC_MIXED_LARGE_PAPER_TEXT_2,
                IDC_MIXED_PATTERN_1_PICTURE, IDC_MIXED_PATTERN_2_PICTURE, IDC_MIXED_PATTERN_3_PICTURE,
                IDC_MIXED_PATTERN_4_PICTURE},
    .storage = IN_DEVMODE(model.output.mixedPaperPattern),
    .load = LoadOrFirst,
    .choices = kPatterns,
    .sdk = {.ids = {SdkId::MixedPaperPattern}},
    .make = Make<PatternItem>,
};

// No range is given here: MixedMarginItem::Init sets both maxima from the description of the
// model.
constexpr PubDigitItem PCSvDGT_MixedPaperMarginSettings{
    .key = "Layout$MixedPaperMarginSettings",
    .id = ItemId::MixedPaperMargin,
    .control = IDC_MIXED_PAPER_MARGIN,
    .related = {IDC_MIXED_PAPER_MARGIN_GROUP, IDC_MIXED_PAPER_MARGIN_LABEL, IDC_MIXED_PAPER_MARGIN_RANGE},
    .look = {.spin = IDC_MIXED_PAPER_MARGIN_SPIN,
             .rangeLabel = IDC_MIXED_PAPER_MARGIN_RANGE,
             .unit = {.maxDigits = 2, .rangeFormat = IDS_RANGE_MM},
             .showsInches = ResourcesUseInches,
             .inches = {.decimals = 1, .maxDigits = 3, .rangeFormat = IDS_RANGE_TENTHS_INCH}},
    .storage = IN_DEVMODE(layout.bindingMarginMm),
    .reloads = {ItemId::GutterMargin},  // the same margin, in the gutter dialog
    .make = Make<MixedMarginItem>,
};

}  // namespace vms
