/*
 * Offers folding, stapling and trimming of a booklet as one list, although the job keeps them as
 * three separate flags. Loading combines the flags into one choice and storing spreads it out
 * again. Requests pass through the same choice: a number is first turned into a fold, then
 * selected if usable, then stored. Requests for a booklet imposed by the program take their own
 * path, which also updates the application booklet item and renews the covers.
 */
#include "pcitems/finishing/center_fold_items.h"

#include "context/printer_traits.h"
#include "context/user_data/member_services.h"
#include "items/controls/unnumbered_combo_box.h"
#include "items/item_manager.h"
#include "pcitems/request_answers.h"
#include "pcitems/request_utility.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

using enum CenterFold;

constexpr Choice kCenterFolds[] = {
    {"OFF", Off, IDS_NONE_2},
    {"FOLD", Fold, IDS_CENTER_FOLD_ONLY},
    {"STPL", Staple, IDS_CENTER_FOLD_STAPLE},
    {"TRM", Trim, IDS_CENTER_FOLD_TRIM},
};

/// The values of SdkId::CenterFold.
enum class SdkFoldOnly : std::uint32_t { No = 1, Yes = 2 };

// A missing fold flag means Off, whatever the other two flags say. Fold with staple gives Staple,
// and Trim if the trim flag is set too.
bool LoadCenterFold(CmSvMulti& item, const FullDevmode& devmode) {
    const OutputPart& output = devmode.model.output;
    const bool trimmed = output.flags.Has(OutputFlag::Trim);
    if (!output.finishing.Has(FinishingFlag::CentreFold)) return item.SelectValue(Off);
    if (devmode.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple))
        return item.SelectValue(trimmed ? Trim : Staple);
    // No choice stands for trimming a fold without staples, so that combination loads as Off.
    return item.SelectValue(trimmed ? Off : Fold);
}

bool StoreCenterFold(CmSvMulti& item, FullDevmode& devmode) {
    const auto fold = item.CurrentValue<CenterFold>();
    // These comparisons rely on the order of the enum. Trim sets all three flags, Staple the first
    // two, Fold the first alone and Off none; a value inserted out of order would store the wrong
    // flags.
    devmode.model.output.finishing.Set(FinishingFlag::CentreFold, fold >= Fold);
    devmode.layout.bookletFlags.Set(BookletFlag::CentreFoldStaple, fold >= Staple);
    devmode.model.output.flags.Set(OutputFlag::Trim, fold >= Trim);
    return true;
}

/// Action 0 switches the stitching off and 1 on; either counts as a change.
bool SelectClickedFold(CmSvMulti& item, const PreviewClick& click) {
    // An action above 1 returns false before the selection is touched.
    return click.action <= 1 && item.SelectValue(click.action == 1 ? Staple : Off);
}

/// SdkId::CenterFoldStaple and SdkId::CenterFold are for the driver's own booklets. SdkId::BookletFold is for one that
/// the program has imposed, and works whatever the state of the list.
class CenterFoldListItem : public UnnumberedComboBox {
public:
    using UnnumberedComboBox::UnnumberedComboBox;

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        // Yes means folding and nothing more, so a stapled or trimmed booklet answers No here. For
        // the other ids Staple and Trim answer 1, while Off and Fold answer 0.
        if (id == SdkId::CenterFold) return AnswerNumber(buffer, Is(Fold) ? SdkFoldOnly::Yes : SdkFoldOnly::No);
        return AnswerNumber(buffer, CurrentValue<CenterFold>() >= Staple);
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        // The selected media is checked before the id is looked at, so this condition binds the
        // imposed booklet as well.
        if (!PCSDKUTL::CheckSelectedMedia(Context(), SaddleQuery())) return SdkResult::Refused;
        // Has to branch off before the two checks below, since an imposed booklet depends neither
        // on the state of this list nor on the booklet layout.
        if (id == SdkId::BookletFold) return FoldImposedBooklet(buffer);
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        if (Settings().job.pageLayout != PageLayout::Booklet) return SdkResult::Refused;
        return Take(RequestedFold(id, buffer));
    }

    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        // An imposed booklet may be reset in another page layout; the other ids need the booklet
        // layout.
        if (id != SdkId::BookletFold && Settings().job.pageLayout != PageLayout::Booklet) return SdkResult::Refused;
        SelectValue(Off);
        StoreValue(Settings());
        // Comes after the store, so that the cover items are set up again from the settings as
        // they now are.
        if (id == SdkId::BookletFold) RenewCovers();
        return SdkResult::Done;
    }

    // The list is greyed when stapling is not usable, even if another choice still is.
    bool IsControlEnabled(SdkId) const override { return enabled && FindValue(Staple)->IsUsable(); }

private:
    /// Some finishers take heavier paper for a booklet's cover than for its pages.
    MediaQuery SaddleQuery() const {
        // The query for body pages applies when the paper plan covers all pages, or when a cover
        // is added and the media questions concern all pages. Without media questions the second
        // case is false.
        const PaperSelection plan = Settings().paperSource.selection;
        const MediaQuestions* media = GetMediaQuestions(Context());
        const bool forPages = plan == PaperSelection::AllPages || (plan == PaperSelection::AddCover && media &&
                                                                   media->GetMediaTarget() == MediaTarget::AllPages);
        return forPages && Has(Feature::SaddleCoverMedia) ? MediaQuery::SaddleStitchBody : MediaQuery::SaddleStitch;
    }

    /// Switching the stitching keeps as much of the present choice as it can. Nothing for a value without a meaning.
    std::optional<CenterFold> RequestedFold(SdkId id, SdkBuffer buffer) const {
        if (id == SdkId::CenterFold) {
            const auto foldOnly = buffer.Read<SdkFoldOnly>();
            if (!IsOneOf(foldOnly, {SdkFoldOnly::No, SdkFoldOnly::Yes})) return std::nullopt;
            return foldOnly == SdkFoldOnly::Yes ? Fold : Off;
        }
        // Switching off keeps Fold but turns Staple and Trim into Off. Switching on keeps Trim but
        // turns Off and Fold into Staple.
        switch (buffer.Read<std::uint32_t>()) {
            case 0: return Is(Fold) ? Fold : Off;
            case 1: return Is(Trim) ? Trim : Staple;
            default: return std::nullopt;
        }
    }

    // An empty fold, from a number without a meaning, answers NotSupported and changes nothing.
    SdkResult Take(std::optional<CenterFold> fold) {
        return fold ? StoreIfDone(*this, SelectUsable(*this, FindValue(*fold))) : SdkResult::NotSupported;
    }

    SdkResult FoldImposedBooklet(SdkBuffer buffer) {
        auto* appBooklet = Manager().Find<CmSvOnOff>(ItemId::AppBooklet);
        if (!appBooklet) return SdkResult::NotSupported;
        // RequestedFold reads from the buffer, so an empty one has to be turned away first.
        if (!buffer) return SdkResult::Failed;
        const std::optional<CenterFold> fold = RequestedFold(SdkId::BookletFold, buffer);
        if (!fold) return SdkResult::NotSupported;
        // The fold is settled before the application booklet item is touched; if it cannot be
        // selected, that item keeps its state.
        if (const SdkResult result = Take(fold); result != SdkResult::Done) return result;
        const bool stitched = *fold >= Staple;
        // A stitched booklet is stored even when SetOn returns false. An unstitched one is stored
        // just when SetOn returns true.
        if (appBooklet->SetOn(stitched) || stitched) appBooklet->StoreValue(Settings());
        RenewCovers();
        return SdkResult::Done;
    }

    void RenewCovers() { Manager().ReinitializeGroup(nullptr, GroupId::FrontAndBackCover); }
};

}  // namespace

// Uses its own load and store because the choice is spread over three flag words, which a single
// storage entry does not describe.
constexpr ComboItem PCSvCB_CenterFold{
    .key = "Adva$CenterFold",
    .id = ItemId::CenterFold,
    .control = IDC_CENTER_FOLD,
    .related = {IDC_CENTER_FOLD_LABEL},
    .load = LoadCenterFold,
    .store = StoreCenterFold,
    .choices = kCenterFolds,
    .sdk = {.ids = {SdkId::CenterFoldStaple, SdkId::BookletFold}},
    .preview = PreviewTarget::CenterFold,
    .onPreview = SelectClickedFold,
    .make = Make<CenterFoldListItem>,
};

}  // namespace vms
