/*
 * Shows which paper each source holds and which media are available, and lets the user change
 * both. Opening copies the reloaded bin list into sources_ and the media set into media_.
 * Selecting a row makes it the current source, and the controls below then read and write that
 * element. A change of paper goes back through the same refresh, because the rule for automatic
 * selection depends on the paper. Accepting writes the sources to the option block and the bin
 * list, and the media to the option block.
 */
#include <windowsx.h>
#include <algorithm>

#include "base/text.h"
#include "context/checks/media_checks.h"
#include "context/display_names.h"
#include "context/printer_traits.h"
#include "context/ui/bitmap_drawing.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/paper/paper_dialogs.h"
#include "dialogs/paper/source_papers.h"
#include "psmodel/media/feed_tables.h"
#include "psmodel/media/media_table.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/device_preview/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "sheets/framework/report_list.h"

namespace vms {
namespace {

constexpr int kSourcePictureWidth = 19;
/// Where the source list's image list holds its two pictures.
enum SourcePicture : int { kUsedForAutoSelection, kNotUsedForAutoSelection };

/// What each source of the printer holds, and which media it has. It works on copies of the sources until OK.
class PaperSourceSetProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        // Without a description there is nothing to check papers against, so the lists stay empty,
        // and Accept then writes nothing.
        if (!Context().GetDeviceDescription()) return true;
        LoadSources();
        FillSourceList();
        mediaTypes_ = GetMediaNameRecords(Context());
        media_ = GetAvailableMedia(Context(), Settings());
        FillMediaList();
        // Comes last because the selection sends LVN_ITEMCHANGED, which fills the controls below
        // from sources_.
        SelectListRow(List(), 0);
        return true;
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_SOURCE_PAPER: return command.code == CBN_SELCHANGE && TakePaper();
            case IDC_SOURCE_AUTO_SELECT: return TakeAutoSelection();
            case IDC_AVAILABLE_MEDIA: return TakeMedia();
            default: return SubDialogProc::OnCommand(command);
        }
    }

    bool OnNotify(NMHDR& header) override {
        if (header.idFrom != IDC_SOURCE_LIST) return SubDialogProc::OnNotify(header);
        if (header.code == LVN_ITEMCHANGED) {
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            // Passes only for a row that has just become selected: the bit is in the new state and
            // not in the old one. A row that loses the selection, or changes only its focus, is
            // ignored and current_ stays.
            if (!(change.uNewState & ~change.uOldState & LVIS_SELECTED)) return false;
            current_ = change.iItem;
            ShowCurrentSource();
            return true;
        }
        // A click beside the rows must not leave the controls below without a source.
        if (IsOneOf<UINT>(header.code, {NM_CLICK, NM_DBLCLK, NM_RCLICK, NM_KILLFOCUS}) &&
            ListView_GetSelectedCount(List()) == 0) {
            SelectListRow(List(), static_cast<int>(current_));
        }
        return false;
    }

    void ApplyDisabledControls() override {
        SubDialogProc::ApplyDisabledControls();
        if (!Context().GetMayChange()) DisableAllSettings();
    }

    bool Accept() override {
        if (!Context().GetDeviceDescription()) return true;
        // LoadSources takes no more sources than this array has elements, so the copy fits.
        std::ranges::copy(sources_, Options().sources);
        Options().availableMedia = media_;
        for (BinListRow& bin : Context().Core().GetBinList()) {
            const auto source = std::ranges::find(sources_, bin.binId, &SourceSetting::bin);
            // Bins that LoadSources left out, such as the automatic ones, keep their values.
            if (source == sources_.end()) continue;
            bin.paperId = source->paper;
            // The bin list carries the automatic selection in its feed direction; LoadSources
            // casts it the other way.
            bin.feedDirection = static_cast<std::int16_t>(source->autoSelection);
        }
        return true;
    }

    // ---- The sources.

    HWND List() const { return Control(IDC_SOURCE_LIST); }
    AutoSelectionRule RuleOf(const SourceSetting& source) {
        return GetAutoSelectionRule(Model(), Options(), source.bin, source.paper);
    }

    void LoadSources() {
        const std::span<const SourceSetting> stored = Options().sources;
        // A deck may have been fitted on the page since the list was made.
        for (const BinListRow& bin : Context().Core().GetBinList(/*reload=*/true)) {
            // Automatic bins get no row. The size limit is what lets Accept copy all of sources_
            // back.
            if (bin.automatic || sources_.size() == stored.size()) continue;
            const auto old = std::ranges::find(stored, bin.binId, &SourceSetting::bin);
            // Paper, level and media come from the bin list. The brand is taken over from the
            // stored setting of the same bin, but only while the media type is unchanged;
            // otherwise it would describe a medium that the source no longer holds.
            SourceSetting& source = sources_.emplace_back(SourceSetting{
                .bin = bin.binId,
                .paper = bin.paperId,
                .autoSelection = static_cast<AutoSelection>(bin.feedDirection),
                .level = static_cast<std::int16_t>(bin.paperLevel),
                .media = bin.mediaType,
                .brandId = old != stored.end() && old->media == bin.mediaType ? old->brandId : kStandardMedia,
            });
            CopyText(source.name, FieldText(bin.name));
            CopyText(source.paperName, FieldText(bin.paperName));
            // This can only switch the selection on. Any other source keeps the bin list's value
            // until its row is shown, when ShowCurrentSource applies the full rule.
            if (IsAutoSelectedFromStart(Model(), Options(), source.bin, source.paper))
                source.autoSelection = AutoSelection::On;
        }
    }

    void FillSourceList() {
        const ResourceChooser& resources = Context().Resources();
        // The order of loading sets the image numbers: this picture becomes 0 and the one added
        // below becomes 1, as in SourcePicture.
        pictures_.Reset(resources.LoadImageList(IDB_SOURCE_AUTO_SELECT, kSourcePictureWidth, 1, kTransparentColor));
        const UniqueBitmap notUsed(resources.LoadResourceBitmap(IDB_SOURCE_NOT_AUTO_SELECT));
        // The image list makes its own copy, so the bitmap can be freed at the end of this method.
        if (pictures_ && notUsed) ImageList_AddMasked(pictures_.Get(), notUsed.Get(), kTransparentColor);
        ListView_SetImageList(List(), pictures_.Get(), LVSIL_SMALL);
        ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);

        RECT client{};
        GetClientRect(List(), &client);
        // The width of a vertical scroll bar is left free, so that its appearance does not cover
        // the second column. A client width of 317 and a bar of 17 give two columns of 150.
        const int width = (client.right - GetSystemMetrics(SM_CXVSCROLL)) / 2;
        AppendListColumn(List(), String(IDS_COLUMN_SOURCE), width);
        AppendListColumn(List(), String(IDS_COLUMN_PAPER_SIZE), width);
        // Rows are added in the order of sources_, because OnNotify uses the row number as the
        // index into it. Sorting the list would break this.
        for (size_t row = 0; row < sources_.size(); ++row) {
            AppendListRow(List(), {std::wstring(FieldText(sources_[row].name))});
            ShowRow(row);
        }
    }

    // Redraws one row from sources_, so it has to follow each change of a source's paper or
    // automatic selection.
    void ShowRow(size_t row) {
        const SourceSetting& source = sources_[row];
        const LVITEMW picture{
            .mask = LVIF_IMAGE,
            .iItem = static_cast<int>(row),
            .iImage = source.autoSelection == AutoSelection::On ? kUsedForAutoSelection : kNotUsedForAutoSelection};
        ListView_SetItem(List(), &picture);
        // The list view macro wants a writable buffer, hence the local string.
        std::wstring paper = NameOf(source.paper);
        ListView_SetItemText(List(), picture.iItem, 1, paper.data());
    }

    // ---- The paper of the selected source.

    /// In this variant 8K and 16K are no ordinary papers: sources hold them only where the device's version knows them.
    bool IsLocalSize(PaperId paper) const {
        return IsOneOf(paper, {PaperId::Gbt8K, PaperId::Gbt16K}) &&
               MatchesVariantString(Context(), Variant::LetterPaper);
    }

    // The special sizes are settled before the paper list is searched. A local size reads as no
    // paper on a device that lacks the function, even if the paper list has a row for it.
    std::wstring NameOf(PaperId paper) {
        if (paper == kFreeSizePaper) return String(IDS_TRAY_TIP_FREE_SIZE);
        if (IsLocalSize(paper)) {
            if (!Options().functions.Has(DeviceFunction::LocalPaperSizes)) return String(IDS_SOURCE_NO_PAPER);
            return String(paper == PaperId::Gbt8K ? IDS_TRAY_TIP_8K : IDS_TRAY_TIP_16K);
        }
        const PaperListRow* row = FindPaper(Context().Core().GetPaperList(), paper);
        if (!row) return String(IDS_SOURCE_NO_PAPER);
        return std::wstring(FieldText(row->displayName)) + (IsFormPaper(paper) ? String(IDS_USER_FORM_SUFFIX) : L"");
    }

    // Missing data counts as no. The source that the envelope feeder occupies is excluded even
    // where the parameters would allow free sizes.
    bool TakesFreeSize(BinId bin) {
        const PCPdlData* data = User().GetPdlData();
        const bool holdsEnvelopes =
            Options().feeders.Has(Feeder::EnvelopeFeeder) && bin == GetEnvelopeFeederSource(Model());
        return data && data->parameters.TakesFreeSize(bin) && !holdsEnvelopes;
    }

    std::vector<PaperId> PapersFor(BinId bin) {
        std::vector<PaperId> papers;
        for (const PaperListRow& row : Context().Core().GetPaperList()) {
            // Local sizes are skipped here and added below under their own conditions, which also
            // keeps them from appearing twice.
            if (!IsLocalSize(row.paperId) &&
                IsPaperAllowedInSource(*Context().GetDeviceDescription(), Options(), bin, row.kind))
                papers.push_back(row.paperId);
        }
        // Puts the paper directly before Custom, or at the end if Custom is not listed. Repeated
        // calls therefore keep their order: A4, Custom can become A4, 8K, 16K, free size, Custom.
        const auto addSpecial = [&](PaperId paper) {
            papers.insert(std::ranges::find(papers, PaperId::Custom), paper);
        };
        // The manual source can get the local sizes even if it takes no free size.
        if (Options().functions.Has(DeviceFunction::LocalPaperSizes) && (TakesFreeSize(bin) || bin == BinId::Manual)) {
            for (const PaperId paper : {PaperId::Gbt8K, PaperId::Gbt16K}) {
                // 16K needs only the device function, while 8K also needs the model feature.
                const bool known = paper == PaperId::Gbt16K || Has(Feature::BothLocalSizes);
                if (IsLocalSize(paper) && known && GetFeedChoice(Model(), paper, bin) != FeedChoice::None)
                    addSpecial(paper);
            }
        }
        if (TakesFreeSize(bin) && !Has(Feature::NoFreeSizeSource)) addSpecial(kFreeSizePaper);
        return papers;
    }

    // Refreshes everything below the list for the current source, both when its row is selected
    // and after its paper has changed.
    void ShowCurrentSource() {
        if (current_ >= sources_.size()) return;
        SourceSetting& source = sources_[current_];
        SetText(IDC_SOURCE_NAME, FieldText(source.name));

        papers_ = PapersFor(source.bin);
        HWND combo = Control(IDC_SOURCE_PAPER);
        ComboBox_ResetContent(combo);
        for (const PaperId paper : papers_) ComboBox_AddString(combo, NameOf(paper).c_str());
        // If the held paper is not offered, this is the size of papers_, which is also the index
        // of the extra entry added below. With 5 papers, entry 5 is added and selected. The combo
        // box must not sort, or the indexes would no longer match.
        const size_t held = std::ranges::find(papers_, source.paper) - papers_.begin();
        const bool offered = held < papers_.size();
        if (!offered) ComboBox_AddString(combo, String(IDS_SOURCE_NO_PAPER).c_str());
        ComboBox_SetCurSel(combo, held);

        const AutoSelectionRule rule = RuleOf(source);
        // A forced value goes into the working copy and not just into the check box, so that OK
        // stores it as well.
        if (rule.forced != AutoSelection::Unset) source.autoSelection = rule.forced;
        SetChecked(IDC_SOURCE_AUTO_SELECT, offered && source.autoSelection == AutoSelection::On);
        Enable({IDC_SOURCE_AUTO_SELECT}, offered && rule.userMayChoose);
        ShowRow(current_);
    }

    bool TakePaper() {
        const size_t entry = ComboBox_GetCurSel(Control(IDC_SOURCE_PAPER));
        // With nothing selected the -1 turns into a huge unsigned number, so this refuses it
        // together with the extra entry for no paper. It also covers an empty source list, for
        // which papers_ is never filled.
        if (entry >= papers_.size()) return false;
        sources_[current_].paper = papers_[entry];
        ShowCurrentSource();
        return true;
    }

    bool TakeAutoSelection() {
        if (current_ >= sources_.size()) return false;
        sources_[current_].autoSelection = IsChecked(IDC_SOURCE_AUTO_SELECT) ? AutoSelection::On : AutoSelection::Off;
        ShowRow(current_);
        return true;
    }

    // ---- The available media. The device's own ones follow the standard ones as a single entry.

    HWND MediaList() const { return Control(IDC_AVAILABLE_MEDIA); }

    void FillMediaList() {
        for (const MediaEntry& type : mediaTypes_) ListBox_AddString(MediaList(), type.name.c_str());
        if (Options().options.Has(DeviceOption::BrandMediaLoaded))
            ListBox_AddString(MediaList(), String(IDS_SOURCE_OWN_MEDIA).c_str());
        SelectMedia();
        ListBox_SetTopIndex(MediaList(), 0);
    }

    void SelectMedia() {
        // Selecting an entry can scroll it into view, so the position is kept and put back at the
        // end.
        const int top = ListBox_GetTopIndex(MediaList());
        int entry = 0;
        for (const MediaEntry& type : mediaTypes_)
            ListBox_SetSel(MediaList(), IsMediaAllowed(media_, type.id), entry++);
        // The number of entries decides, not the option: TakeMedia may have cleared the option
        // since the list was filled, and the extra entry must then lose its mark.
        if (entry < ListBox_GetCount(MediaList()))
            ListBox_SetSel(MediaList(), Options().options.Has(DeviceOption::BrandMediaLoaded), entry);
        ListBox_SetTopIndex(MediaList(), top);
    }

    // Reads the whole list box anew. Unless the user agrees and at least one standard medium is
    // chosen, media_ stays as it was and SelectMedia puts the marks back to match it.
    bool TakeMedia() {
        MediaSet chosen;
        for (int entry = 0; const MediaEntry& type : mediaTypes_) {
            if (ListBox_GetSel(MediaList(), entry++) > 0) AddMedia(chosen, type.id);
        }
        // Asked only while mediaFromDevice is set. Agreeing clears it, so further changes go
        // through without the question.
        const bool agreed = Options().mediaFromDevice == 0 || ShowMessage(MessageId::ConfirmMediaChange) == IDYES;
        if (agreed) {
            Options().mediaFromDevice = 0;
            Options().options.Clear(DeviceOption::BrandMediaLoaded);
            // An empty set is not taken over; the user gets a message and the former media remain.
            if (chosen.FindFirstMediaBit()) {
                media_ = chosen;
            } else {
                ShowMessage(MessageId::NoMediaTypeSelected);
            }
        }
        SelectMedia();
        return agreed;
    }

    std::vector<SourceSetting> sources_;
    // Both the index into sources_ and the row in the list. It is 0 for an empty list too, hence
    // the range checks before it is used.
    size_t current_ = 0;
    std::vector<PaperId> papers_;  ///< of the combo box, whose last entry may be one more: that for no paper
    std::vector<MediaEntry> mediaTypes_;
    MediaSet media_;
    UniqueImageList pictures_;
};

}  // namespace

std::unique_ptr<CmProc> MakePaperSourcesDialog(const DialogInit& init) {
    return MakeDialog<PaperSourceSetProc>(init);
}

}  // namespace vms
