/*
 * Builds the list of sources for the cover of a perfect binding and answers requests about it. The
 * list is put together at init from the printer's bins and, after them, the inserter trays that
 * the features and installed finishers call for. Requests then see those choices through a second
 * condition: unless the job is being perfect bound, the offered list is empty and setting a source
 * is refused.
 */
#include "pcitems/finishing/cover_feed_item.h"

#include "items/paper_source/source_items.h"
#include "pcitems/finishing/first_choice.h"
#include "pcitems/finishing/print_side_item.h"
#include "pcitems/request_answers.h"
#include "resources/finishing/ids.h"
#include "resources/sources/ids.h"

namespace vms {
namespace {

// Other programs know a bin by its id, and an inserter's trays by numbers beyond those.
constexpr Choice kInserterTrays[] = {
    {"INSERTIONUNIT1", BinId::InserterUpper, IDS_INSERTER_TRAY_1, kFirstSdkTray},
    {"INSERTIONUNIT2", BinId::InserterLower, IDS_INSERTER_TRAY_2, kFirstSdkTray + 1},
    {"INSERTIONUNIT3", BinId::InserterThird, IDS_INSERTER_TRAY_3, kFirstSdkTray + 2},
};
// This single tray takes its request number from the older series, so the same bin has a different
// number here than in the table above.
constexpr Choice kBinderInserterTray[] = {
    {"INSERTIONUNIT2", BinId::InserterLower, IDS_INSERTER_TRAY_2, kFirstOlderSdkTray + 1}};

// The full table needs both features; lacking either, the list holds the one binder tray without
// asking which finisher is installed.
std::span<const Choice> InserterTraysOf(const CmSv& item) {
    if (!item.Has(Feature::SdkInserterTrays) || !item.Has(Feature::ThreeTrayInserter)) return kBinderInserterTray;
    // Unknown options count as no finisher, which leads to an empty span below.
    const Flags<Finisher> installed = item.Options() ? item.Options()->finishers : Flags<Finisher>();
    if (installed.Has(Finisher::MultiInsertionUnit)) return kInserterTrays;
    // The multi insertion unit gives all three trays, the plain insertion unit the first two, and
    // neither gives none.
    return std::span(kInserterTrays).first(installed.Has(Finisher::InsertionUnit) ? 2 : 0);
}

// The two automatic sources are ruled out on all models, and three cassettes on the listed ones
// alone.
bool FeedsCovers(ModelNumber model, BinId bin) {
    if (IsOneOf(bin, {BinId::ByMediaType, BinId::Auto})) return false;
    return !IsModel(model, "30-31, 95") || !IsOneOf(bin, {BinId::Cassette1, BinId::Cassette2, BinId::Cassette5});
}

class CoverFeedItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult GetChoiceCount(SdkId, SdkBuffer buffer) override {
        // An unavailable item answers NotSupported to the count but Refused to the list. While it
        // is available but the job is not bound, the count is 0 and the list is empty.
        return available ? AnswerNumber(buffer, Offered().size()) : SdkResult::NotSupported;
    }

    SdkResult GetChoiceList(SdkId, SdkBuffer buffer) override {
        return available ? AnswerList(buffer, Offered()) : SdkResult::Refused;
    }

    SdkResult GetValue(SdkId, SdkBuffer buffer) override { return AnswerCurrent(buffer, *this); }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseIfDisabled(*this, buffer)) return *refusal;
        // The binding is checked at the time of the request, so the same number can be refused now
        // and accepted once binding is chosen.
        return IsBinding() ? SelectAnyway(*this, FindSdkValue(ReadSdkNumber(buffer))) : SdkResult::Refused;
    }

    // Unlike a load, a reset takes no other source in place of a default that is not listed.
    SdkResult ResetValue(SdkId, SdkBuffer) override {
        // With no readable default, or one that is not in the list, a null choice is handed on.
        const auto source = GetStorage().Read(*this, DriverDefaults());
        return SelectAnyway(*this, source ? FindValue(*source) : nullptr);
    }

private:
    bool IsBinding() const { return CheckPerfectBinding(*this) == SdkResult::Done; }
    std::vector<int> Offered() const {
        // Only choices marked selectable are offered, so the count can be smaller than the full
        // list. Count and list both come from here and therefore agree.
        return IsBinding() ? SdkValuesOf(*this, &CmSvChoice::selectable) : std::vector<int>();
    }
};

}  // namespace

std::vector<CmSvChoice> BuildFeedBindingPaperChoices(const CmSv& item) {
    std::vector<CmSvChoice> choices = BuildBinChoices(item);
    std::erase_if(choices,
                  [&](const CmSvChoice& bin) { return !FeedsCovers(item.Model(), static_cast<BinId>(bin.value)); });
    // Has to run before the trays are added. Bins are known to programs by their id, but trays
    // bring their own numbers, which this loop would overwrite.
    for (CmSvChoice& bin : choices) bin.sdkValue = bin.value;
    for (const Choice& tray : InserterTraysOf(item)) choices.push_back(CmSvChoice::From(tray));
    return choices;
}

// The list is built in init from the current bins and finishers. Load then tries the stored source
// first and falls back to another choice just when that read fails.
constexpr ComboItem PCSvCB_FeedBindingPaper{
    .key = "Finishing$FeedBindingPaper",
    .id = ItemId::FeedBindingPaper,
    .control = IDC_FEED_BINDING_PAPER,
    .related = {IDC_FEED_BINDING_PAPER_LABEL},
    .storage = IN_DEVMODE(model.output.coverSource),
    // A source that the list no longer has, since a drawer was taken away, gives way to the first cassette.
    .load =
        [](CmSvMulti& item, const FullDevmode& devmode) {
            return item.ReadStorage(devmode) || LoadFallbackChoice(item, devmode, BinId::Cassette1);
        },
    .init = [](CmSvMulti& item, const FullDevmode&) { item.SetChoices(BuildFeedBindingPaperChoices(item)); },
    .sdk = {.ids = {SdkId::FeedBindingPaper}},
    .make = Make<CoverFeedItem>,
};

}  // namespace vms
