/*
 * Lets a medium be chosen for each kind of page and keeps the controls that show the same choice
 * in step. A TypeField ties one medium in the DEVMODE to the items that display it. PageTypeItem
 * builds its list in Init, selects the stored medium in LoadValue, and in StoreValue writes a new
 * one and passes it to the other views. The job's single paper type is a separate field:
 * JobTypeItem copies it to the other pages, and the items on kMainType copy theirs back where the
 * model lacks Feature::SelectByPaperType. Init has to come before LoadValue, which picks from the
 * list that Init built.
 */
#include "pcitems/paper_source/paper_type_items.h"

#include "context/checks/media_checks.h"
#include "items/item_manager.h"
#include "pcitems/choice_rules.h"
#include "pcitems/paper_source/media_choices.h"
#include "pcitems/paper_source/plan_item.h"
#include "psmodel/media/media_lists.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/sizes/paper_classes.h"
#include "resources/paper_source/ids.h"

namespace vms {
namespace {

/// A paper type of the DEVMODE, and the items that show it.
struct TypeField {
    MediaSelection SourcePart::* selection;
    // Left empty for a type that a single control shows, so that ShowInViews has nothing to do.
    ItemIds views;
};

constexpr TypeField kFirstType{&SourcePart::firstPage,
                               {ItemId::FirstPageType, ItemId::FirstPage2ndType, ItemId::CoverPageType}};
constexpr TypeField kSecondType{&SourcePart::secondPage};
constexpr TypeField kLastType{&SourcePart::lastPage, {ItemId::LastPageType, ItemId::LastPage2ndType}};
constexpr TypeField kInterleafType{&SourcePart::interleaf};
// StoreValue recognises this object by its address, so an item for the other pages must be given
// this very object, not a copy with equal members.
constexpr TypeField kMainType{&SourcePart::otherPages,
                              {ItemId::PaperSourceType, ItemId::OtherPageType, ItemId::OtherPage2ndType,
                               ItemId::OtherPageCoverType, ItemId::TextPaperType}};

/// A view whose list lacks the medium stays as it is: loading would make it overwrite what was just chosen.
void ShowInViews(const CmSv& item, const TypeField& field, MediaType media) {
    for (const ItemId id : field.views) {
        auto* view = item.Manager().Find<CmSvChoiceList>(id);
        // The item that was just changed already holds the medium, so the first test passes over
        // it and only the other views are marked for a refresh.
        if (view && !view->Is(media) && view->SelectValue(media)) view->needsRefresh = true;
    }
}

template <class List>
class PageTypeItem : public List {
public:
    template <class Row>
    PageTypeItem(CmSvConflict& manager, const Row& row, const TypeField* field, MediaUse use)
        : List(manager, row), field_(*field), use_(use) {}

    // The filter is kept in the item because a later REFRESH adjusts these flags and rebuilds the
    // list from them instead of computing them anew.
    bool Init(const FullDevmode& devmode) override {
        filter_ = ComputeMediaFilterFlags(devmode);
        this->SetChoices(BuildMediaChoices(*this, devmode, use_, filter_));
        return true;
    }

    /// A medium that is no longer listed gives way to the first, in the working DEVMODE too.
    bool LoadValue(const FullDevmode& devmode) override {
        if (this->SelectValue(Selection(devmode).media)) return true;
        if (!this->Select(this->ChoiceAt(0))) return false;
        // The address tells the working DEVMODE from any other. Another one is left as it is, even
        // though the item then shows a medium that differs from the stored one.
        if (&devmode == &this->Settings()) Selection(this->Settings()).media = Medium();
        return true;
    }

    bool StoreValue(FullDevmode& devmode) override {
        if (!this->Current()) return false;
        // The exchange writes the new medium before comparing, so AfterChange and the code below
        // can read it from the DEVMODE. Storing the same medium again ends here and leaves the
        // sheet flags and the other items alone.
        if (std::exchange(Selection(devmode).media, Medium()) == Medium()) return true;
        AfterChange(devmode);
        if (&field_ == &kMainType && !this->Has(Feature::SelectByPaperType)) {
            // Validation copies the job's one paper type over that of the other pages.
            devmode.paperSource.mediaType = Medium();
            this->Manager().ReloadItems(devmode, {ItemId::PaperType});
        }
        ShowInViews(*this, field_, Medium());
        return true;
    }

    // REFRESH rebuilds the list under a changed filter and INDEXSTORE moves the selection off tab
    // paper. NONELIST is a question: only an interleaf item can answer true, when none of its
    // suitable media is installed.
    bool DoAction(ActionCall& call) override {
        if (call.Is("REFRESH")) return Refresh(call);
        if (call.Is("INDEXSTORE")) return LeavesTabs() && LeaveTabPaper();
        return call.Is("NONELIST") && use_ == MediaUse::Interleaf && LacksInterleafMedia();
    }

protected:
    // Runs only when the stored medium has really changed, and after it was written.
    virtual void AfterChange(FullDevmode&) {}

private:
    // The reference is const when the DEVMODE passed in is const, so one body serves both reading
    // and writing.
    auto& Selection(auto& devmode) const { return devmode.model.source.*field_.selection; }
    MediaType Medium() const { return this->template CurrentValue<MediaType>(); }

    bool Refresh(ActionCall& call) {
        ApplyMediaFilterArgument(call.Word(1), call.Word(2), filter_);
        this->SetChoices(BuildMediaChoices(*this, this->Settings(), use_, filter_));
        // A REFRESH can change the job, not just the list: loading from the working DEVMODE
        // replaces a medium that the new filter drops with the first one listed.
        return LoadValue(this->Settings()) && this->AnswerWithCurrent(call);
    }

    bool LeavesTabs() const {
        return !IsOneOf(this->Id(), {ItemId::CoverPageType, ItemId::OtherPageCoverType, ItemId::InterleafType,
                                     ItemId::TextPaperType});
    }

    // Takes the first choice, or the second when the first is tab paper, so it relies on the list
    // not opening with two tab media. The medium is written directly, without the follow-up work
    // of StoreValue.
    bool LeaveTabPaper() {
        if (!this->Select(this->ChoiceAt(0))) return false;
        MediaSelection& selection = Selection(this->Settings());
        if (IsStandardTabMedia(this->Model(), Medium(), selection.libraryId)) this->Select(this->ChoiceAt(1));
        selection.media = Medium();
        return true;
    }

    // A model with no table of suitable media answers false, since nothing can be missing there.
    // Otherwise one suitable medium that is allowed is enough for false.
    bool LacksInterleafMedia() const {
        const std::span<const MediaType> suitable = GetModelOptionTable(this->Model(), MediaListKind::Interleaf);
        const MediaSet installed = GetAvailableMedia(this->Context(), this->Settings());
        return !suitable.empty() &&
               std::ranges::none_of(suitable, [&](MediaType media) { return IsMediaAllowed(installed, media); });
    }

    // Held by reference, so the TypeField must outlive the item. The constants above do, as they
    // have static storage.
    const TypeField& field_;
    const MediaUse use_;
    MediaFilterFlags filter_;
};

/// The paper of all pages, which decides whether the job prints on tabs.
class AllPagesTypeItem : public PageTypeItem<CmSvListBox> {
public:
    AllPagesTypeItem(CmSvConflict& manager, const ListBoxItem& row)
        : PageTypeItem(manager, row, &kMainType, MediaUse::BookletBody) {}

private:
    // SetSheetFlagsOfOnePaper reads the medium of the other pages, which StoreValue has already
    // replaced at this point. With inserted sheets only the tab flag goes and the sheets stay;
    // under the remaining plans every sheet flag is cleared.
    void AfterChange(FullDevmode& devmode) override {
        SourcePart& source = devmode.model.source;
        switch (devmode.paperSource.selection) {
            case PaperSelection::AllPages: SetSheetFlagsOfOnePaper(Model(), source); break;
            case PaperSelection::InsertSheet: source.sheets.Clear(SheetFlag::PrintOnTabPaper); break;
            default: source.sheets = {};
        }
    }
};

// Field is a reference parameter so that &Field is the address of the constant itself, on which
// the comparison with kMainType in StoreValue depends.
template <const TypeField& Field, MediaUse Use = MediaUse::AnyPage>
constexpr ComboItem PageType(std::string_view key, ItemId id, int control, int label) {
    return {.key = key,
            .id = id,
            .control = control,
            .related = {label},
            .make = Make<PageTypeItem<CmSvComboBox>, &Field, Use>};
}

/// The medium that a paper size implies on a model, if any.
std::optional<MediaType> ImpliedMedium(ModelNumber model, PaperId paper) {
    using enum PaperId;
    const bool isPostcard = IsOneOf(paper, {JapanesePostcard, DoubleJapanesePostcardRotated});
    const bool isJapaneseEnvelope = IsOneOf(paper, {EnvelopeC6, JapaneseEnvelopeKaku2, JapaneseEnvelopeYou4});
    // Papers that are neither envelopes nor postcards fall through and end without an implied
    // medium, because 13 is not in this list.
    if (IsModel(model, "4, 32, 34, 43-44, 49, 54-55, 70, 75, 78, 85")) {
        if (isJapaneseEnvelope || IsEnvelopeFeederPaper(paper)) return MediaType::Envelope;
        if (isPostcard || paper == QuadrupleJapanesePostcard) return MediaType::Postcard;
    }
    // Stands before the test for model 13, so that this size gives Heavy1 there too and not Plain.
    if (paper == QuadrupleJapanesePostcard) return MediaType::Heavy1;
    if (!IsModel(model, "13")) return std::nullopt;
    if (isJapaneseEnvelope) return MediaType::Envelope;
    // Model 13 gets a medium for every size. JapanesePostcard, for example, gives Postcard on
    // models 13 and 32 but nothing on model 20.
    return isPostcard ? MediaType::Postcard : MediaType::Plain;
}

/// The one list of the models that keep the others in a dialog of their own. It ignores the finishing.
class JobTypeItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool Init(const FullDevmode& devmode) override {
        SetChoices(BuildMediaChoices(*this, devmode, MediaUse::AnyPage, {}));
        return true;
    }

    bool StoreValue(FullDevmode& devmode) override {
        // Fills paperSource.mediaType through the row's storage. If that fails, the other pages
        // keep their medium and no view changes.
        if (!WriteStorage(devmode)) return false;
        devmode.model.source.otherPages.media = CurrentValue<MediaType>();
        ShowInViews(*this, kMainType, CurrentValue<MediaType>());
        return true;
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        // Loading first makes the answer follow the working DEVMODE and not an older selection.
        return LoadValue(Settings()) ? CmSvComboBox::GetValue(id, buffer) : SdkResult::NotSupported;
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (Choices().empty()) return SdkResult::NotSupported;
        const CmSvChoice* printers = FindValue(MediaType::PrinterDefault);
        const MediaType usual = printers && printers->IsUsable() ? MediaType::PrinterDefault : MediaType::Plain;
        // The paper size outweighs the usual medium: a quadruple postcard on model 20 asks for
        // Heavy1 even where PrinterDefault is usable. A size that implies nothing asks for
        // PrinterDefault, or for Plain when that is not listed or not usable.
        return SelectUsableValue(*this, ImpliedMedium(Model(), Settings().job.outputSize.code).value_or(usual));
    }
};

}  // namespace

// The extern declarations in the header give these constants external linkage. Without them a
// constexpr at namespace scope would be visible in this file only.
constexpr ListBoxItem PCSvLB_PaperSourceType{
    .key = "Devmode$PaperSelectionType",
    .id = ItemId::PaperSourceType,
    .control = IDC_PAPER_SOURCE_TYPE,
    .related = {IDC_PAPER_SOURCE_TYPE_LABEL},
    .make = Make<AllPagesTypeItem>,
};

constexpr ComboItem PCSvCB_FirstPageType = PageType<kFirstType>("PaperSource$FirstPageType", ItemId::FirstPageType,
                                                                IDC_FIRST_PAGE_TYPE, IDC_FIRST_PAGE_TYPE_LABEL);
constexpr ComboItem PCSvCB_OtherPageType =
    PageType<kMainType>("Devmode$OtherPageType", ItemId::OtherPageType, IDC_OTHER_PAGE_TYPE, IDC_OTHER_PAGE_TYPE_LABEL);
constexpr ComboItem PCSvCB_LastPageType =
    PageType<kLastType>("PaperSource$LastPageType", ItemId::LastPageType, IDC_LAST_PAGE_TYPE, IDC_LAST_PAGE_TYPE_LABEL);
constexpr ComboItem PCSvCB_FirstPage2ndType = PageType<kFirstType>(
    "PaperSource$FirstPage2ndType", ItemId::FirstPage2ndType, IDC_FIRST_PAGE_2ND_TYPE, IDC_FIRST_PAGE_2ND_TYPE_LABEL);
constexpr ComboItem PCSvCB_2ndPage2ndType = PageType<kSecondType>(
    "PaperSource$2ndPage2ndType", ItemId::SecondPage2ndType, IDC_SECOND_PAGE_2ND_TYPE, IDC_SECOND_PAGE_2ND_TYPE_LABEL);
constexpr ComboItem PCSvCB_OtherPage2ndType = PageType<kMainType>(
    "Devmode$OtherPage2ndType", ItemId::OtherPage2ndType, IDC_OTHER_PAGE_2ND_TYPE, IDC_OTHER_PAGE_2ND_TYPE_LABEL);
constexpr ComboItem PCSvCB_LastPage2ndType = PageType<kLastType>("PaperSource$LastPage2ndType", ItemId::LastPage2ndType,
                                                                 IDC_LAST_PAGE_2ND_TYPE, IDC_LAST_PAGE_2ND_TYPE_LABEL);
constexpr ComboItem PCSvCB_CoverPageType = PageType<kFirstType>("PaperSource$CoverPageType", ItemId::CoverPageType,
                                                                IDC_COVER_PAGE_TYPE, IDC_COVER_PAGE_TYPE_LABEL);
constexpr ComboItem PCSvCB_OtherPageCoverType =
    PageType<kMainType, MediaUse::BookletBody>("Devmode$OtherPageCoverType", ItemId::OtherPageCoverType,
                                               IDC_OTHER_PAGE_COVER_TYPE, IDC_OTHER_PAGE_COVER_TYPE_LABEL);
// MediaUse::Interleaf chooses the list and also enables the answer to NONELIST.
constexpr ComboItem PCSvCB_InterleafType = PageType<kInterleafType, MediaUse::Interleaf>(
    "PaperSource$InterleafType", ItemId::InterleafType, IDC_INTERLEAF_TYPE, IDC_INTERLEAF_TYPE_LABEL);
constexpr ComboItem PCSvCB_TextPaperType = PageType<kMainType>("PaperSource$TextPaperType", ItemId::TextPaperType,
                                                               IDC_TEXT_PAPER_TYPE, IDC_TEXT_PAPER_TYPE_LABEL);

// The only row here with storage of its own; the others reach their field through
// TypeField::selection.
constexpr ComboItem PCSvCB_PaperType{
    .key = "PaperSource$PaperType",
    .id = ItemId::PaperType,
    .control = IDC_PAPER_TYPE,
    .related = {IDC_PAPER_TYPE_LABEL},
    .storage = IN_DEVMODE(paperSource.mediaType),
    .sdk = {.ids = {SdkId::PaperType}},
    .make = Make<JobTypeItem>,
};

}  // namespace vms
