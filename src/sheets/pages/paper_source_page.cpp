/*
 * Runs the page on which each kind of page gets its paper, either by source or by paper type. The
 * table kRows ties a paper selection and a kind of page to their controls; commands, tooltips,
 * preview and focus are all resolved through it. OnCommand prepares some settings, lets
 * PDLSvBsProc store the change, and only then repairs what the new values upset. With the media
 * library, RefreshMediaGroups afterwards shows the rows of the current selection, and ChooseMedia
 * lets the user pick a medium for one of them.
 */
#include "sheets/pages/paper_source_page.h"

#include <algorithm>

#include "context/checks/media_checks.h"
#include "context/display_names.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "device/configuration/configuration.h"
#include "items/item_manager.h"
#include "pcitems/inserts/cover_items.h"
#include "preview/main_pages/sheet_view.h"
#include "psmodel/media/media_lists.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/profiles/pdl_data.h"
#include "psmodel/sizes/paper_classes.h"
#include "resources/common/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/paper_source/ids.h"
#include "sheets/framework/modal_dialogs.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {

/// One kind of page under one way of selecting paper, with its controls.
struct MediaRow {
    // The row is in use only while this is the selection in the settings.
    PaperSelection selection;
    // Tells the preview what to show and PlaceOf where the medium is stored.
    ViewMode pages;
    // List of sources; when it gets the focus, the preview turns to these pages.
    int source;
    int label;
    // Shows the name of the chosen medium, and is also the area and the text of its tooltip.
    int name;
    // Opens the media library for this row through ChooseMedia.
    int button;
};

namespace {

using enum PaperSelection;
using enum ViewMode;

constexpr SubDialogButton kSubDialogs[] = {
    {IDC_INSERTING_SHEET, DialogKind::InsertingSheet},         {IDC_TAB_POSITION, DialogKind::TabPosition},
    {IDC_FRONT_AND_BACK_COVER, DialogKind::FrontAndBackCover}, {IDC_PAPER_TYPE_BUTTON, DialogKind::PaperType},
    {IDC_POPUP_PREVIEW, DialogKind::PopupDevicePreview},
};

// Expands to the last three ids of a row in the order of its fields: IDC_COVER_PAGE_TYPE gives
// IDC_COVER_PAGE_TYPE_LABEL, IDC_COVER_PAGE_TYPE_NAME and IDC_COVER_PAGE_TYPE_BUTTON.
#define MEDIA_CONTROLS(type) type##_LABEL, type##_NAME, type##_BUTTON
// Of each selection, the row that stands for any other pages comes first.
constexpr MediaRow kRows[] = {
    {AllPages, OtherPagesSource, IDC_PAPER_SOURCE, MEDIA_CONTROLS(IDC_PAPER_SOURCE_TYPE)},
    {FirstLast, OtherPagesSource, IDC_OTHER_PAGE, MEDIA_CONTROLS(IDC_OTHER_PAGE_TYPE)},
    {FirstLast, FirstPageSource, IDC_FIRST_PAGE, MEDIA_CONTROLS(IDC_FIRST_PAGE_TYPE)},
    {FirstLast, LastPageSource, IDC_LAST_PAGE, MEDIA_CONTROLS(IDC_LAST_PAGE_TYPE)},
    {FirstSecondLast, OtherPagesSource, IDC_OTHER_PAGE_2ND, MEDIA_CONTROLS(IDC_OTHER_PAGE_2ND_TYPE)},
    {FirstSecondLast, FirstPageSource, IDC_FIRST_PAGE_2ND, MEDIA_CONTROLS(IDC_FIRST_PAGE_2ND_TYPE)},
    {FirstSecondLast, SecondPageSource, IDC_SECOND_PAGE_2ND, MEDIA_CONTROLS(IDC_SECOND_PAGE_2ND_TYPE)},
    {FirstSecondLast, LastPageSource, IDC_LAST_PAGE_2ND, MEDIA_CONTROLS(IDC_LAST_PAGE_2ND_TYPE)},
    {Transparency, InterleafSource, IDC_INTERLEAF, MEDIA_CONTROLS(IDC_INTERLEAF_TYPE)},
    {Transparency, TransparencySource, IDC_TRANSPARENCY, MEDIA_CONTROLS(IDC_TRANSPARENCY_TYPE)},
    {AddCover, OtherPagesSource, IDC_OTHER_PAGE_COVER, MEDIA_CONTROLS(IDC_OTHER_PAGE_COVER_TYPE)},
    {AddCover, CoverSource, IDC_COVER_PAGE, MEDIA_CONTROLS(IDC_COVER_PAGE_TYPE)},
    {InsertSheet, TextPagesSource, IDC_TEXT_PAPER_SOURCE, MEDIA_CONTROLS(IDC_TEXT_PAPER_TYPE)},
};
#undef MEDIA_CONTROLS

// The member pointer chooses the column to search, so one function serves source lists and buttons
// alike. Null means that the id belongs to no row, which is how callers tell these controls from
// the others.
const MediaRow* FindRow(int MediaRow::* control, int id) {
    const auto* found = std::ranges::find(kRows, id, control);
    return found == std::end(kRows) ? nullptr : found;
}

// The same pages named twice: for the library dialog, and as the member of SourcePart that holds
// their medium.
struct MediaPlace {
    MediaTarget target;
    MediaSelection SourcePart::* media;
};

// A cover shares the place of the first page. Other pages and text pages both end in the default
// case and so share one medium.
MediaPlace PlaceOf(ViewMode pages) {
    switch (pages) {
        case FirstPageSource:
        case CoverSource: return {MediaTarget::FirstPage, &SourcePart::firstPage};
        case SecondPageSource: return {MediaTarget::SecondPage, &SourcePart::secondPage};
        case LastPageSource: return {MediaTarget::LastPage, &SourcePart::lastPage};
        case InterleafSource: return {MediaTarget::Interleaf, &SourcePart::interleaf};
        case TransparencySource: return {MediaTarget::Transparency, &SourcePart::transparency};
        default: return {MediaTarget::AllPages, &SourcePart::otherPages};
    }
}

}  // namespace

PaperSourceProc::PaperSourceProc(const DialogInit& init) : PDLSvBsProc(init, IDC_PAPER_SOURCE_PREVIEW) {}

std::span<const SubDialogButton> PaperSourceProc::GetSubDialogButtons() {
    return kSubDialogs;
}

bool PaperSourceProc::OnInitDialog() {
    PDLSvBsProc::OnInitDialog();
    if (Has(Feature::MediaLibrary)) {
        mediaTooltip_.emplace(Context(), Dialog());
        for (const MediaRow& row : kRows) {
            // Holding a reference to the row is sound because kRows lives as long as the program.
            // The text is read from the control when the callback runs, so it follows later
            // changes of the medium.
            mediaTooltip_->AddEntry(
                {TooltipKind::Plain, row.name, 0, [this, &row](int) { return DlgItemText(Dialog(), row.name); }});
        }
        RefreshMediaGroups();
    }
    if (!User().UsesStandardTexts()) {
        SetDlgItemTextW(Dialog(), IDC_INTERLEAF_PRINT,
                        Context().LoadResourceString(IDS_INTERLEAF_PRINT_LABEL_2).c_str());
        for (const int label : {IDC_INTERLEAF_LABEL, IDC_INTERLEAF_TYPE_LABEL}) {
            SetDlgItemTextW(Dialog(), label, Context().LoadResourceString(IDS_INTERLEAF_LABEL_2).c_str());
        }
    }
    return true;
}

bool PaperSourceProc::OnSetActive() {
    if (!PDLSvBsProc::OnSetActive()) return false;
    ReloadAll();
    if (Has(Feature::MediaLibrary)) {
        // Clears a mark left from before this visit, so that ChooseMedia answers only to a choice
        // made from here on.
        if (PdlData* data = User().GetPdlDataList()) data->customMediaChosen = false;
        RefreshMediaGroups();
    }
    return true;
}

// Every model has the items of these buttons.
void PaperSourceProc::ApplyHiddenControls() {
    const DeviceDescription* description = Context().GetDeviceDescription();
    // Without a device description the inserter and the tab button are hidden too, as if the
    // printer lacked them.
    if (!description || !IsPresent(description->features.inserterState))
        HideControls(Dialog(), false, {IDC_PAPER_INSERTER, IDC_PAPER_INSERTER_ICON});
    if (!description || !HasTabMedia(*description)) ShowDlgItem(Dialog(), IDC_TAB_POSITION, false);
    if (!Has(Feature::Covers)) ShowDlgItem(Dialog(), IDC_FRONT_AND_BACK_COVER, false);
    PDLSvBsProc::ApplyHiddenControls();
}

bool PaperSourceProc::OnMouseMove(POINT point) {
    // Kept in a variable because || would skip TrackPoint whenever the base class had already
    // returned true.
    const bool onMediaName = mediaTooltip_ && mediaTooltip_->TrackPoint(point);
    return PDLSvBsProc::OnMouseMove(point) || onMediaName;
}

void PaperSourceProc::HideTooltips() {
    if (mediaTooltip_) mediaTooltip_->Hide();
    PDLSvBsProc::HideTooltips();
}

// ---- Commands

bool PaperSourceProc::FilterCommand(const Command& command) {
    // IDC_PAPER_SOURCE is left out: its selection, AllPages, has a single row, so there are no
    // other pages for the preview to turn to.
    return (command.code == CBN_SETFOCUS && command.id != IDC_PAPER_SOURCE && FindRow(&MediaRow::source, command.id)) ||
           PDLSvBsProc::FilterCommand(command);
}

bool PaperSourceProc::OnCommand(const Command& command) {
    if (const MediaRow* row = FindRow(&MediaRow::source, command.id); row && command.code == CBN_SETFOCUS) {
        Preview().ShowSourceOf(row->pages);
        // Gaining the focus changes no setting, so nothing further is done.
        return false;
    }
    if (mediaTooltip_) mediaTooltip_->Hide();
    // Comes before the base class handles the button, so the paper types are up to date when the
    // method changes.
    if (IsOneOf(command.id, {IDC_PAPER_METHOD_SOURCE, IDC_PAPER_METHOD_TYPE})) PreparePaperMethod(command.id);
    if (command.id == IDC_PROFILE) Preview().ShowSourceOf(OtherPagesSource);
    if (PdlData* data = User().GetPdlDataList();
        data && IsOneOf(command.id, {IDC_TAB_POSITION, IDC_INSERTING_SHEET, IDC_FRONT_AND_BACK_COVER})) {
        data->openedFromExceptions = false;
    }

    bool changed = command.id == IDC_DEFAULTS ? OnDefaults(command) : PDLSvBsProc::OnCommand(command);
    // Reads the selection that the base class has just stored, so it must follow that call.
    if (command.id == IDC_PAPER_SELECTION && Settings().paperSource.selection == InsertSheet) ResolveInsertionOnCover();
    if (IsOneOf(command.id, {IDC_COVER_PAGE, IDC_OTHER_PAGE_COVER}) && command.code == CBN_SELCHANGE) ReloadAll();
    if (Has(Feature::MediaLibrary)) {
        // The outcome of the library dialog replaces that of the base class for a row's button.
        if (const MediaRow* row = FindRow(&MediaRow::button, command.id)) changed = ChooseMedia(*row);
        RefreshMediaGroups();
        Preview().UpdateView();
    }
    FollowPopupPreview();
    return changed;
}

// The base class restores the defaults first; the paper type is then fitted to the output paper.
// With an envelope as output size the type becomes Envelope whatever the driver default says,
// while for ordinary paper the default stands, unless it is PrinterDefault, which gives way to the
// model's fallback.
bool PaperSourceProc::OnDefaults(const Command& command) {
    const bool changed = PDLSvBsProc::OnCommand(command);
    if (const FullDevmode* defaults = Context().GetDevmode(DevmodeKind::DriverDefault);
        defaults && !Has(Feature::SelectByPaperType)) {
        const PaperId paper = Settings().job.outputSize.code;
        MediaType media = defaults->paperSource.mediaType;
        if (IsPostcardPaper(paper)) {
            media = MediaType::Postcard;
        } else if (IsEnvelopePaper(paper)) {
            media = MediaType::Envelope;
        } else if (media == MediaType::PrinterDefault) {
            media = GetFallbackMedia(Context().GetModelNumber());
        }
        Settings().paperSource.mediaType = media;
        // The type was written straight into the settings, so the items have to be set up again to
        // show it.
        ReinitializeGroup();
    }
    if (!Has(Feature::MediaInOptionBlock)) CheckPaperSourceDevmode(Context());
    return changed;
}

void PaperSourceProc::ResolveInsertionOnCover() {
    SourcePart& source = Settings().model.source;
    const auto conflict = FindSheetOnCover(source, source.frontCoverSides);
    if (!conflict) return;
    // The sheet stays inserted and only loses its printing. The item is reloaded before the
    // message, so the page already shows the new state while the user reads.
    source.insertions[conflict->sheet].SetSides(PrintedSides::None);
    ReloadItems({ItemId::InsertPrintSide});
    ShowMessage(conflict->message);
}

// The paper types have not been kept up while the paper was selected by its source.
void PaperSourceProc::PreparePaperMethod(int button) {
    const bool byType = button == IDC_PAPER_METHOD_TYPE;
    if (byType && !Has(Feature::MediaInOptionBlock)) CheckPaperSourceDevmode(Context());
    CheckRadioButton(Dialog(), IDC_PAPER_METHOD_SOURCE, IDC_PAPER_METHOD_TYPE, button);
    // A mismatch is only reported; the chosen method stays.
    if (byType && !CheckPaperSourcePageSettings(Context(), Settings()))
        ShowMessage(MessageId::MediaUnavailableForPaper);
}

// The focus goes to the source that the user last looked at in the pop-up preview.
void PaperSourceProc::FollowPopupPreview() {
    PCPdlData* data = User().GetPdlData();
    const PaperSelection selection = Settings().paperSource.selection;
    // The confirmation mark is tested last on purpose: it is used up only when all the other
    // conditions hold, and otherwise remains set for a later command.
    if (!data || selection == AllPages || !Preview().ShowsDevice() || !Has(Feature::RememberSheetView) ||
        !std::exchange(data->popupConfirmed, false)) {
        return;
    }
    const ViewMode shown = ViewModeOfSheetView(data->rememberedSheetView).value_or(OtherPagesSource);
    const MediaRow* focused = nullptr;
    // The first row of the selection serves as fallback until one matches. Under AddCover,
    // CoverSource leads to IDC_COVER_PAGE, whereas LastPageSource has no row there and leaves the
    // focus on IDC_OTHER_PAGE_COVER.
    for (const MediaRow& row : kRows) {
        if (row.selection == selection && (!focused || row.pages == shown)) focused = &row;
    }
    if (focused) SetFocus(Control(focused->source));
}

// ---- The media library

bool PaperSourceProc::ChooseMedia(const MediaRow& row) {
    PCConfiguration* configuration = User().GetConfiguration();
    PdlData* data = User().GetPdlDataList();
    if (!configuration || !data) return false;
    const MediaPlace place = PlaceOf(row.pages);
    // Set before the dialog runs, so that it is opened for the pages of this row.
    configuration->SetMediaTarget(place.target);
    const DialogOutcome outcome = RunDialogByKind(Context(), Dialog(), DialogKind::MediaLibrarySettings);
    if (!outcome.confirmed) return false;

    FullDevmode& settings = Settings();
    // Read only after the dialog was confirmed, when the settings hold the new medium.
    const MediaSelection chosen = settings.model.source.*place.media;
    const OutputPart& output = settings.model.output;
    // In a perfect-bound job the medium must suit the paper of the body, not the output size.
    const PaperId paper =
        output.flags.Has(OutputFlag::PerfectBinding) ? output.bodyPaper : settings.job.outputSize.code;
    // The user is told, but the medium remains chosen.
    if (!configuration->IsMediaUsableInSource(chosen.libraryId, chosen.media, paper))
        ShowMessage(MessageId::MediaUnavailableForPaper);
    // Reading the mark also clears it, so the message appears once for each time it was set.
    if (std::exchange(data->mediaChangedSettings, false)) ShowMessage(MessageId::MediaChangedSettings);
    // The exchange stands first so that the mark is cleared even for transparencies, which are
    // exempt from the layout reset.
    if (std::exchange(data->customMediaChosen, false) && row.selection != Transparency &&
        LooksLikeTabMedia(true, chosen.media, chosen.libraryId)) {
        ShowMessage(MessageId::TabPaperResetsLayout);
        settings.job.pageLayout = PageLayout::Normal;
    }
    ReloadAll();
    if (outcome.changed) NoteSettingChanged();
    // True for any confirmed dialog, even one that changed nothing; only NoteSettingChanged
    // depends on an actual change.
    return true;
}

// Brings the rows in line with the settings: the current selection's rows show name and button if
// paper is selected by type, and those of every other selection are hidden.
void PaperSourceProc::RefreshMediaGroups() {
    const SourcePart& source = Settings().model.source;
    const PaperSelection selection = Settings().paperSource.selection;
    const bool byType = source.flags.Has(SourceFlag::SelectByType);
    // Must precede the loop, which reads the interleaf medium to write its name.
    if (byType && selection == Transparency) RepairInterleafMedia();

    for (const MediaRow& row : kRows) {
        const bool shown = byType && row.selection == selection;
        if (shown)
            SetDlgItemTextW(Dialog(), row.name,
                            GetMediaTypeName(Context(), source.*PlaceOf(row.pages).media).name.c_str());
        for (const int id : {row.label, row.name, row.button}) ShowDlgItem(Dialog(), id, shown);
        // On a locked page the name stays readable but disabled, and the source list is taken
        // away. The rows for transparencies are exempt.
        if (shown && IsLocked() && selection != Transparency) {
            DisableControls(Dialog(), false, {row.label, row.name});
            ShowDlgItem(Dialog(), row.source, false);
        }
    }
}

// Only a few media will do between transparencies, and the printer may no longer have the one that was chosen.
void PaperSourceProc::RepairInterleafMedia() {
    MediaSelection& interleaf = Settings().model.source.interleaf;
    // A medium that is still allowed is left alone, and without core data nothing can be tested,
    // so the choice stands.
    if (!CoreData() || IsMediaAllowed(GetAvailableMedia(Context(), Settings()), interleaf.media, interleaf.libraryId))
        return;

    // The tray's type is tried first. If the model's interleaf list lacks it, the first listed
    // type that is available replaces it: with a list of A, B and C of which only B and C are
    // available, B is taken. If none is available, the tray's type remains.
    interleaf = LookupTrayMediaType(Context());
    const auto suitable = GetModelOptionTable(Context().GetModelNumber(), MediaListKind::Interleaf);
    if (std::ranges::count(suitable, interleaf.media) == 0) {
        const auto found = std::ranges::find_if(
            suitable, [&](MediaType media) { return IsMediaAllowed(CoreData()->options.availableMedia, media); });
        if (found != suitable.end()) interleaf = {kStandardMedia, *found};
    }
    // The medium was changed behind the items' backs, so the finishing group is set up again.
    if (CmSvConflict* manager = GetItemManager()) manager->ReinitializeGroup(nullptr, GroupId::Finishing);
}

}  // namespace vms
