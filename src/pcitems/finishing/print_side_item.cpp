/*
 * Turns a print style into the devmode fields that hold it (dmDuplex, the TwoSided flag, the page
 * layout and the PerfectBinding flag) and back again. ListPrintSides fills the combo box,
 * LoadPrintSide selects from the devmode and StorePrintSide writes the selection back.
 * PrintSideItem splits the same style into separate switches for other programs, and its setters
 * change it by picking a choice with Take. GetPrintSideState reads the style straight from a
 * devmode, so it needs no item.
 */
#include "pcitems/finishing/print_side_item.h"

#include "items/controls/unnumbered_combo_box.h"
#include "items/item_manager.h"
#include "pcitems/request_answers.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

using enum PrintSide;

constexpr ChoiceImages kBindingPictures = {IDB_SIDES_PERFECT_BINDING, IDB_SIDES_PERFECT_BINDING_MASK,
                                           IDB_SIDES_PERFECT_BINDING_GREYED, IDB_SIDES_PERFECT_BINDING_GREYED_MASK};

// The order matters: the styles that need no binder come first, because ListPrintSides cuts the
// list after them.
constexpr Choice kPrintSides[] = {
    {.keyword = "ONESIDED",
     .value = OneSided,
     .text = IDS_ONE_SIDED,
     .images = {IDB_SIDES_ONE_SIDED, IDB_SIDES_ONE_SIDED_MASK, IDB_SIDES_ONE_SIDED_GREYED,
                IDB_SIDES_ONE_SIDED_GREYED_MASK}},
    {.keyword = "TWOSIDED",
     .value = TwoSided,
     .text = IDS_TWO_SIDED,
     .images = {IDB_SIDES_TWO_SIDED, IDB_SIDES_TWO_SIDED_MASK, IDB_SIDES_TWO_SIDED_GREYED,
                IDB_SIDES_TWO_SIDED_GREYED_MASK}},
    {.keyword = "BOOKLET",
     .value = Booklet,
     .text = IDS_BOOKLET_PRINTING,
     .images = {IDB_SIDES_BOOKLET, IDB_SIDES_BOOKLET_MASK, IDB_SIDES_BOOKLET_GREYED, IDB_SIDES_BOOKLET_GREYED_MASK}},
    {.keyword = "BINDINGONE", .value = BindingOneSided, .text = IDS_BINDING_ONE_SIDED, .images = kBindingPictures},
    {.keyword = "BINDING", .value = BindingTwoSided, .text = IDS_BINDING_TWO_SIDED, .images = kBindingPictures},
};
// Both the length of the list without a binder and the upper bound for the value of a click.
constexpr size_t kSidesWithoutBinder = 3;

/// The values of SdkId::PerfectBinding.
enum class SdkBinding : std::uint32_t { Off = 0, LeftTop = 1, RightBottom = 2 };

/// The value of ApplicationPart::imposition that a perfect binding replaces.
constexpr std::uint8_t kImpositionWithoutBinding = 2;

// Covers the four styles other than Booklet, which callers must handle before they come here.
constexpr PrintSide SideOf(bool twoSided, bool bound) {
    if (bound) return twoSided ? BindingTwoSided : BindingOneSided;
    return twoSided ? TwoSided : OneSided;
}

// Leaves out Booklet on purpose: StorePrintSide adds it by hand, and GetValue thereby answers 0
// for two-sided while a booklet is set.
constexpr bool PrintsBothSides(PrintSide side) {
    return IsOneOf(side, {TwoSided, BindingTwoSided});
}

constexpr bool IsBound(PrintSide side) {
    return IsOneOf(side, {BindingOneSided, BindingTwoSided});
}

bool IsBound(const FullDevmode& devmode) {
    return devmode.model.output.flags.Has(OutputFlag::PerfectBinding);
}

/// Nothing when dmDuplex and the driver's own flag contradict each other.
std::optional<bool> IsTwoSided(const FullDevmode& devmode) {
    const bool flagged = devmode.job.printFlags.Has(PrintFlag::TwoSided);
    // Any dmDuplex but DMDUP_SIMPLEX counts as two-sided, whichever edge the pages turn on. With
    // the flag set and DMDUP_SIMPLEX the two disagree, and the result is empty.
    return flagged == (devmode.pub.dmDuplex != DMDUP_SIMPLEX) ? std::optional(flagged) : std::nullopt;
}

void ListPrintSides(CmSvMulti& item, const FullDevmode&) {
    const std::span<const Choice> all = kPrintSides;
    item.SetChoices(item.Has(Feature::PerfectBinder) ? all : all.first(kSidesWithoutBinder));
}

// Fails when the duplex fields contradict each other. Otherwise it tries the booklet, then the
// bound style, then the plain one.
bool LoadPrintSide(CmSvMulti& item, const FullDevmode& devmode) {
    const std::optional<bool> twoSided = IsTwoSided(devmode);
    if (!twoSided) return false;
    if (*twoSided && devmode.job.pageLayout == PageLayout::Booklet) return item.SelectValue(Booklet);
    // Without a binder the bound styles are not in the list, so a devmode that still carries the
    // PerfectBinding flag falls through to the plain style with the same number of sides.
    if (IsBound(devmode) && item.SelectValue(SideOf(*twoSided, true))) return true;
    const CmSvChoice* plain = item.FindValue(SideOf(*twoSided, false));
    // With a printer controller, a two-sided choice that cannot be selected counts as loaded, and
    // the item keeps the selection it had. The pointer is not null here, since the plain styles
    // are listed with or without a binder.
    if (*twoSided && item.Has(Feature::PrinterController) && !plain->selectable) return true;
    return item.Select(plain);
}

// Binding on the long edge turns pages vertically, on the short edge horizontally. If the location
// is neither, dmDuplex stays as it was.
void TurnPagesAtBinding(FullDevmode& devmode) {
    if (IsLongEdge(devmode.layout.bindingLocation)) devmode.pub.dmDuplex = DMDUP_VERTICAL;
    if (IsShortEdge(devmode.layout.bindingLocation)) devmode.pub.dmDuplex = DMDUP_HORIZONTAL;
}

// Writes the style into its separate fields. Going from OneSided to TwoSided with a long-edge
// binding, for example, finds the TwoSided flag clear, sets dmDuplex to DMDUP_VERTICAL, and then
// sets the flag.
bool StorePrintSide(CmSvMulti& item, FullDevmode& devmode) {
    const auto side = item.CurrentValue<PrintSide>();
    JobBlock& job = devmode.job;
    const bool twoSided = side == Booklet || PrintsBothSides(side);
    const PageLayout layout = side == Booklet ? PageLayout::Booklet : PageLayout::Normal;
    if (!twoSided) {
        devmode.pub.dmDuplex = DMDUP_SIMPLEX;
    } else if (!job.printFlags.Has(PrintFlag::TwoSided) || job.pageLayout != layout) {
        // A job that is in this style already keeps the direction that its application gave it.
        TurnPagesAtBinding(devmode);
    }
    // Must come after the duplex step, which compares the new style with the old flag and page
    // layout to see whether the job changes its style.
    job.printFlags.Set(PrintFlag::TwoSided, twoSided);
    // Written only when a booklet is entered or left, so that any other page layout survives a
    // change between the remaining styles.
    if (side == Booklet || job.pageLayout == PageLayout::Booklet) job.pageLayout = layout;
    devmode.model.output.flags.Set(OutputFlag::PerfectBinding, IsBound(side));
    return true;
}

/// The commands follow each other in the order of the first three styles, which a click names by value.
bool SelectClickedSide(CmSvMulti& item, const PreviewClick& click) {
    // A menu click carries a command, a click on the picture the style itself. The subtraction is
    // unsigned, so a command below OneSided wraps to a huge number and fails the bound check
    // below.
    const std::uint32_t side = click.fromMenu ? click.action - ToRaw(PreviewCommand::OneSided) : click.action;
    return side < kSidesWithoutBinder && item.SelectForClick(item.FindValue(side));
}

/// Other programs see three switches: two-sided, booklet and perfect binding.
class PrintSideItem : public UnnumberedComboBox {
public:
    using UnnumberedComboBox::UnnumberedComboBox;

    // Any id other than TwoSided and Booklet is answered as the perfect binding, with its edge
    // taken from the booklet binding setting.
    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        if (!available) return SdkResult::NotSupported;
        if (id == SdkId::TwoSided) return AnswerNumber(buffer, PrintsBothSides(GetPrintSideState(Settings())));
        if (id == SdkId::Booklet) return AnswerNumber(buffer, Is(Booklet));
        if (!IsBound(Settings())) return AnswerNumber(buffer, SdkBinding::Off);
        const bool atLeft = Settings().layout.bookletBinding == BookletBinding::LeftTop;
        return AnswerNumber(buffer, atLeft ? SdkBinding::LeftTop : SdkBinding::RightBottom);
    }

    // The perfect binding is handled first because its values go up to 2, while the other switches
    // accept just 0 and 1. Turning the booklet off selects OneSided.
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        if (id == SdkId::PerfectBinding) return SetBinding(buffer.Read<SdkBinding>());
        const auto on = buffer.Read<std::uint32_t>();
        if (on > 1) return SdkResult::NotSupported;
        if (id == SdkId::Booklet) return Take(on ? Booklet : OneSided);
        const PrintSide now = GetPrintSideState(Settings());
        // A booklet accepts either two-sided value without changing, and a style that already
        // matches is left alone. Otherwise the binding is kept: 1 sent to BindingOneSided gives
        // BindingTwoSided.
        if (now == Booklet || PrintsBothSides(now) == (on == 1)) return SdkResult::Done;
        return Take(SideOf(on == 1, IsBound(now)));
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        return Take(OneSided);
    }

    bool IsControlEnabled(SdkId id) const override { return ChoiceOf(id).IsUsable(); }
    bool IsControlVisible(SdkId id) const override { return ChoiceOf(id).visible; }

private:
    // Picks the choice whose state stands for a switch. Two-sided and booklet use their own; any
    // other id uses OneSided. These are listed even without a binder, so the lookup finds them.
    const CmSvChoice& ChoiceOf(SdkId id) const {
        return *FindValue(id == SdkId::Booklet ? Booklet : SideOf(id == SdkId::TwoSided, false));
    }

    SdkResult Take(PrintSide side) { return SelectOrRefuse(*this, FindValue(side)); }

    // Off removes the binding but keeps the number of sides, and changes nothing if there is no
    // binding, so a booklet stays a booklet. Turning it on from a booklet gives BindingOneSided,
    // because PrintsBothSides is false for Booklet.
    SdkResult SetBinding(SdkBinding binding) {
        if (binding > SdkBinding::RightBottom) return SdkResult::NotSupported;
        FullDevmode& settings = Settings();
        const PrintSide now = GetPrintSideState(settings);
        if (binding == SdkBinding::Off)
            return IsBound(now) ? Take(SideOf(PrintsBothSides(now), false)) : SdkResult::Done;

        // The style is changed before the edge and the imposition, so a refused request leaves
        // those two as they were.
        const SdkResult result = Take(SideOf(PrintsBothSides(now), true));
        if (result != SdkResult::Done) return result;
        settings.layout.bookletBinding =
            binding == SdkBinding::LeftTop ? BookletBinding::LeftTop : BookletBinding::RightBottom;
        // The edge was written straight into the settings, so the items that show it have to load
        // it again.
        Manager().ReloadItems(settings, {ItemId::BookletBindingLocation, ItemId::PerfectBindingLocation});
        std::uint8_t& imposition = settings.model.application.imposition;
        if (imposition == kImpositionWithoutBinding) imposition = 0;
        return result;
    }
};

}  // namespace

PrintSide GetPrintSideState(const FullDevmode& devmode) {
    if (devmode.job.pageLayout == PageLayout::Booklet) return Booklet;
    const std::optional<bool> twoSided = IsTwoSided(devmode);
    return twoSided ? SideOf(*twoSided, IsBound(devmode)) : OneSided;
}

// Asks the item and not the devmode, so an unavailable print style passes on NotSupported instead
// of Refused.
SdkResult CheckPerfectBinding(const CmSv& asker) {
    CmSv* printing = asker.Manager().FindItemById(ItemId::Printing);
    if (!printing) return SdkResult::Failed;
    SdkBinding binding = SdkBinding::Off;
    const SdkResult result = printing->GetValue(SdkId::PerfectBinding, &binding);
    return result == SdkResult::Done && binding == SdkBinding::Off ? SdkResult::Refused : result;
}

// Names no storage, because the style is spread over several fields that the load and store
// functions handle together.
constexpr ComboItem PCSvCB_Printing{
    .key = "Layout$Printing",
    .id = ItemId::Printing,
    .control = IDC_PRINTING,
    .related = {IDC_PRINTING_LABEL},
    .look = kLargeBitmaps,
    .load = LoadPrintSide,
    .store = StorePrintSide,
    .init = ListPrintSides,
    .sdk = {.ids = {SdkId::TwoSided, SdkId::Booklet, SdkId::PerfectBinding}},
    .preview = PreviewTarget::PrintSide,
    .onPreview = SelectClickedSide,
    .make = Make<PrintSideItem>,
};

}  // namespace vms
