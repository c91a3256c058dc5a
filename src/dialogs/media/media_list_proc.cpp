/*
 * Runs a report list of media behind a filter combo box, for dialogs that supply the candidates
 * and store the choice. FillMediaList asks ListMedia for the records of the selected filter, shows
 * those that have a name and keeps copies in shown_, where the index equals the row. SelectedMedia
 * maps the selected row back through shown_, which decides both whether OK is enabled and what
 * CommitSelection receives. OnInitDialog must run before the first fill and before LockFilter,
 * because it creates the filter's entries and the list's columns.
 */
#include "dialogs/media/media_list_proc.h"

#include <windowsx.h>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "device/configuration/configuration.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/media/media_texts.h"
#include "resources/media_library/ids.h"
#include "resources/paper_source/ids.h"
#include "sheets/framework/report_list.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

constexpr MediaColor kOtherColor{99};
/// Beside the name: the details share the rest of the width by this many, with or without the colour.
constexpr int kMostDetailColumns = 5;

}  // namespace

HWND MediaListProc::List() const {
    return Control(IDC_MEDIA_LIST);
}

bool MediaListProc::OnInitDialog() {
    CmProc::OnInitDialog();
    HWND filter = Control(IDC_MEDIA_FILTER);
    // The order must match the Filter enumeration, since FillMediaList casts the combo box index
    // to it: index 1 is Filter::Standard.
    for (const UINT text : {IDS_MEDIA_ALL, IDS_MEDIA_STANDARD, IDS_MEDIA_BRAND}) {
        ComboBox_AddString(filter, Context().LoadResourceString(text).c_str());
    }
    ComboBox_SetCurSel(filter, ToRaw(Filter::All));
    SetUpColumns();
    return true;
}

void MediaListProc::SetUpColumns() const {
    const int nameWidth = 2 * User().GetDisplayScaleX();
    RECT bounds{};
    GetClientRect(List(), &bounds);
    std::vector<UINT> titles{
        IDS_MEDIA_COLUMN_LIST, IDS_MEDIA_COLUMN_WEIGHT,
        static_cast<UINT>(GetLook().alternativeForms ? IDS_MEDIA_COLUMN_FEATURE : IDS_MEDIA_COLUMN_FORM),
        IDS_MEDIA_COLUMN_SURFACE};
    if (Has(Feature::MediaColorColumn)) titles.push_back(IDS_MEDIA_COLUMN_COLOR);
    // Room for a scroll bar is set aside so that a long list does not need a horizontal one too.
    // With 717 pixels, a scroll bar of 17 and a name of 200, each detail gets 500 / 5 = 100.
    // Without the colour column one such share stays free.
    const int width = (bounds.right - GetSystemMetrics(SM_CXVSCROLL) - nameWidth) / kMostDetailColumns;

    ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);
    AppendListColumn(List(), Context().LoadResourceString(IDS_MEDIA_COLUMN_NAME), nameWidth);
    for (const UINT title : titles) AppendListColumn(List(), Context().LoadResourceString(title), width);
}

void MediaListProc::FillMediaList(std::optional<MediaSelection> current) {
    // Rows and copies are cleared together, even if there is no configuration, so that a row can
    // never refer to an old record.
    ListView_DeleteAllItems(List());
    shown_.clear();
    const PCConfiguration* configuration = User().GetConfiguration();
    if (!configuration) return;

    std::optional<int> currentRow;
    for (const MediaRecord& media : ListMedia(Filter{ComboBox_GetCurSel(Control(IDC_MEDIA_FILTER))})) {
        const std::wstring name = configuration->GetMediaLibrary().GetName(media);
        // A medium without a name gets neither a row nor a copy, which keeps row numbers and
        // indexes of shown_ equal.
        if (name.empty()) continue;
        // Before the push, the size of shown_ is the row about to be added. The first match wins,
        // and an empty `current` matches nothing.
        if (!currentRow && current == MediaSelection{media.brandId, media.media}) currentRow = shown_.size();
        shown_.push_back(media);
        AppendRow(media, name);
    }
    if (currentRow) SelectListRow(List(), *currentRow);
}

void MediaListProc::AppendRow(const MediaRecord& media, const std::wstring& name) const {
    const auto text = [this](UINT id) { return Context().LoadResourceString(id); };
    const Look look = GetLook();
    const UINT form = look.alternativeSheet && media.form == MediaForm::Sheet
                          ? IDS_MEDIA_FORM_NO_FEATURE
                          : MediaFormText(media.form, IDS_MEDIA_UNKNOWN);
    // This colour is tested ahead of the name table, so it reads the same in both dialogs whatever
    // their fallback text is.
    const UINT color =
        media.color == kOtherColor ? IDS_MEDIA_COLOR_OTHER : MediaColorText(media.color, look.otherColorText);
    // The last cell is dropped where the list has no column for it.
    AppendListRow(List(), {name, text(media.brandId == kStandardMedia ? IDS_MEDIA_STANDARD : IDS_MEDIA_BRAND),
                           FormatText(L"%d%s", media.weight, text(IDS_MEDIA_WEIGHT_UNIT).c_str()), text(form),
                           text(MediaSurfaceText(media.surface, IDS_MEDIA_UNKNOWN)), text(color)});
}

const MediaRecord* MediaListProc::SelectedMedia() const {
    // The search starts before the first row and gives -1 if nothing is selected. The returned
    // pointer leads into shown_ and holds only until the next fill.
    const int row = ListView_GetNextItem(List(), -1, LVNI_SELECTED);
    return row >= 0 && row < std::ssize(shown_) ? &shown_[row] : nullptr;
}

bool MediaListProc::OnCommand(const Command& command) {
    // A refused commit ends the evaluation, so CmProc never sees that OK. Other commands go
    // straight through.
    return (command.id != IDOK || CommitSelection(SelectedMedia())) && CmProc::OnCommand(command);
}

bool MediaListProc::OnNotify(NMHDR& header) {
    // The notification also arrives when a row loses its selection, so the list itself is asked
    // what is selected now.
    if (header.code == LVN_ITEMCHANGED) EnableDlgItem(Dialog(), IDOK, SelectedMedia() != nullptr);
    return CmProc::OnNotify(header);
}

bool MediaListProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlID == IDC_MEDIA_LIST) DrawListViewRow(item);
    return true;
}

void MediaListProc::ApplyDisabledControls() {
    EnableDlgItem(Dialog(), IDOK, SelectedMedia() != nullptr);
    if (!IsEditable()) DisableControls(Dialog(), false, {IDC_MEDIA_LIST_LABEL, IDC_MEDIA_LIST, IDC_MEDIA_UPDATE});
    // A locked filter is disabled even where the rest of the dialog can be edited.
    if (!IsEditable() || filterLocked_) DisableControls(Dialog(), false, {IDC_MEDIA_FILTER_LABEL, IDC_MEDIA_FILTER});
    CmProc::ApplyDisabledControls();
}

void MediaListProc::LockFilter() {
    // Setting the selection by code sends no CBN_SELCHANGE, so the caller has to fill the list
    // afterwards.
    ComboBox_SetCurSel(Control(IDC_MEDIA_FILTER), ToRaw(Filter::Standard));
    filterLocked_ = true;
}

bool MediaListProc::DeviceKeepsBrandMedia() const {
    return CoreData() && CoreData()->options.functions.Has(DeviceFunction::BrandMedia);
}

MediaSet MediaListProc::LoadStoredAvailability() const {
    // Missing core data and a missing stored set both give a default-made MediaSet, not the absent
    // value that would lift the restriction.
    if (!CoreData()) return {};
    return BrandMediaStore(Context().Core())
        .LoadMediaAvailability(CoreData()->options, Settings())
        .value_or(MediaSet{});
}

std::vector<MediaRecord> MediaListProc::StandardMedia(std::optional<MediaSet> available) const {
    std::vector<MediaRecord> media;
    if (!User().GetConfiguration()) return media;
    // The position in the library is the bit number, so it advances for media left out as well.
    // With bits 0 and 2 set, the first and third media are returned.
    for (size_t row = 0; const MediaRecord& medium : User().GetConfiguration()->GetMediaLibrary().GetStandardMedia()) {
        if (!available || available->TestMediaBit(row)) media.push_back(medium);
        ++row;
    }
    return media;
}

std::vector<MediaRecord> MediaListProc::BrandMedia() const {
    if (!User().GetConfiguration()) return {};
    constexpr std::uint16_t kEndOfList = 0xFFFF;
    const std::span<const MediaRecord> media = User().GetConfiguration()->GetMediaLibrary().GetBrandMedia();
    // A record with this weight ends the list and is not copied. If there is none, the search
    // stops at the end and the whole span is taken.
    return {media.begin(), std::ranges::find(media, kEndOfList, &MediaRecord::weight)};
}

}  // namespace vms
