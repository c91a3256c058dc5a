/*
 * Defines the items for storing a job in a mailbox: the document name and where it comes from, the
 * list of boxes with its buttons, and the fixed user name. The constexpr rows at the end bind each
 * item to its key, control and storage; two of them create a class of their own through make.
 * HeadingsFor supplies both the choices of the list item and the columns that FillMailboxList
 * builds, so the two agree. The box numbers are known without the printer, but names and proof
 * print marks appear only once its configuration holds them.
 */
#include "psitems/job_output/mailbox_items.h"

#include <algorithm>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "device/configuration/configuration.h"
#include "psmodel/features/model_features.h"
#include "resources/job_output/ids.h"
#include "resources/postscript/ids.h"

namespace vms {
namespace {

constexpr size_t kMaxDocumentNameBytes = 24;

// With the bit clear the choice is DATANAME, and with UseDataName set it is USEFILENAME.
constexpr Choice kNameSources[] = {
    {.keyword = "DATANAME", .value = 0, .control = IDC_MAILBOX_ENTER_NAME},
    {.keyword = "USEFILENAME", .value = GeneralFlag::UseDataName, .control = IDC_MAILBOX_USE_FILE_NAME},
};

class DocumentNameItem : public CmSvText {
public:
    using CmSvText::CmSvText;

    bool LoadValue(const FullDevmode& devmode) override {
        SetText(AnsiToWideACP(FieldText(devmode.mailbox.documentName)));
        return true;
    }

    bool StoreValue(FullDevmode& devmode) override {
        // A name that is too long is refused before the copy, so the DEVMODE keeps its old one.
        return Fits() && CopyText(devmode.mailbox.documentName, WideToAnsiACP(Text()));
    }

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        SendDlgItemMessageW(dialog, controlId, EM_LIMITTEXT, kMaxDocumentNameBytes, 0);
        // Takes the name from the settings first, so that the base class works with the current
        // one.
        LoadValue(Settings());
        return CmSvText::UpdateControl(dialog, mode);
    }

    // The edit control counts characters, so double-byte ones can still make the name too long.
    bool ReadControl(HWND dialog, int sender) override {
        if (!CmSvText::ReadControl(dialog, sender)) return false;
        if (!Fits()) {
            // Drops the overlong entry for the name in the settings and shows that again. The
            // result is still true.
            LoadValue(Settings());
            SetDlgItemTextW(dialog, controlId, std::wstring(Text()).c_str());
        }
        return true;
    }

private:
    // Counts bytes in the ANSI code page: 13 double-byte characters pass the edit limit of 24 but
    // need 26 bytes.
    bool Fits() const { return AnsiByteLength(Text()) <= kMaxDocumentNameBytes; }
};

/// A heading's value says what its column shows.
enum Column { Number = IDS_BOX_NUMBER, Name = IDS_BOX_NAME, ProofPrint = IDS_PROOF_PRINT_HEADING };

constexpr Choice kBoxHeadings[] = {{"BOXNO", Number, IDS_BOX_NUMBER}, {"BOXNAME", Name, IDS_BOX_NAME}};

constexpr Choice kStoredJobHeadings[] = {
    {"BOXNO", Number, IDS_STORED_JOB_BOX_NUMBER},
    {"BOXNAME", Name, IDS_STORED_JOB_BOX_NAME},
};

constexpr Choice kProofBoxHeadings[] = {
    {"BOXNO", Number, IDS_BOX_NUMBER},
    {"PROOFPRINT", ProofPrint, IDS_PROOF_PRINT_HEADING},
    {"BOXNAME", Name, IDS_BOX_NAME},
};

constexpr Choice kProofFolderHeadings[] = {
    {"BOXNO", Number, IDS_FOLDER_NUMBER},
    {"PROOFPRINT", ProofPrint, IDS_PROOF_PRINT_HEADING},
    {"BOXNAME", Name, IDS_FOLDER_NAME},
};

std::span<const Choice> HeadingsFor(const UserData& user) {
    const ModelNumber model = user.Context().GetModelNumber();
    // Tested first, so the proof print column wins when a model has both features.
    if (TestModelFeature(model, Feature::ProofPrintColumn)) {
        return user.UsesStandardTexts() ? kProofBoxHeadings : kProofFolderHeadings;
    }
    return TestModelFeature(model, Feature::StoredJobBoxTexts) ? kStoredJobHeadings : kBoxHeadings;
}

void InsertColumns(DriverContext& context, HWND list, std::span<const Choice> headings) {
    constexpr int kColumnWidth = 100;
    RECT client{};
    GetClientRect(list, &client);
    const int last = static_cast<int>(headings.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        std::wstring text = context.LoadResourceString(headings[index].text);
        // The last column fills what is left beside a vertical scroll bar. With three columns, a
        // client width of 400 and a bar of 17, it gets 400 - 17 - 200 = 183.
        const int width =
            index < last ? kColumnWidth : client.right - GetSystemMetrics(SM_CXVSCROLL) - last * kColumnWidth;
        const LVCOLUMNW column{
            .mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT, .fmt = LVCFMT_LEFT, .cx = width, .pszText = text.data()};
        ListView_InsertColumn(list, index, &column);
    }
}

/// Null until the printer has told them.
const Mailboxes* FindBoxNames(const UserData& user) {
    const PCConfiguration* device = user.GetConfiguration();
    return device && (device->HasStoredBoxNames() || device->WereBoxNamesFetched()) ? &device->GetMailboxes() : nullptr;
}

/// Its choices are the column headings. The chosen box goes straight into the DEVMODE, past the rules.
class MailboxListItem : public CmSvListView {
public:
    using CmSvListView::CmSvListView;

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        const HWND list = GetDlgItem(dialog, controlId);
        if (!list) return false;
        ShowControls(dialog, mode);
        ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
        const int count = CountMailboxes(Context());
        // Rows are rebuilt only when their number is wrong, so an ordinary refresh does not clear
        // the list.
        if (ListView_GetItemCount(list) != count) FillMailboxList(User(), list);
        // Row index and box number are the same, as the rows are inserted in order from 0. A
        // stored number beyond the last box selects nothing.
        if (const int box = Settings().mailbox.number; box < count && !Has(Feature::MultipleMailboxes)) {
            ListView_SetItemState(list, box, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ListView_EnsureVisible(list, box, FALSE);
        }
        EnableControls(dialog);
        return true;
    }

    bool OnItemChanged(HWND, const NMLISTVIEW& change) override {
        // True only when the selected bit is newly set, so the notice for the row losing the
        // selection is ignored.
        const bool selected = (change.uNewState & ~change.uOldState & LVIS_SELECTED) != 0;
        if (selected && change.iItem >= 0) Settings().mailbox.number = static_cast<std::uint8_t>(change.iItem);
        return false;
    }
};

}  // namespace

// Rebuilds rows and columns from scratch; old columns must go, or each call would add another set.
void FillMailboxList(const UserData& user, HWND list, size_t longestText) {
    ListView_DeleteAllItems(list);
    while (ListView_DeleteColumn(list, 0)) continue;
    const std::span<const Choice> headings = HeadingsFor(user);
    InsertColumns(user.Context(), list, headings);

    const Mailboxes* names = FindBoxNames(user);
    const std::wstring proofMark = user.Context().LoadResourceString(IDS_PROOF_PRINT_MARK);
    const int count = CountMailboxes(user.Context());
    for (int box = 0; box < count; ++box) {
        std::wstring text = std::to_wstring(box);
        const LVITEMW row{.mask = LVIF_TEXT | LVIF_PARAM, .iItem = box, .pszText = text.data(), .lParam = box};
        ListView_InsertItem(list, &row);
        // Column 0 already holds the number, which comes first in every heading table. Without
        // names the other cells stay empty.
        for (size_t column = 1; names && column < headings.size(); ++column) {
            if (headings[column].value == Name) {
                text = names->GetName(box);
            } else {
                text = names->IsProofPrintBox(box) ? proofMark : L" ";
            }
            // Only shortens: min keeps a text that is within the limit as it is.
            text.resize(std::min(text.size(), longestText));
            ListView_SetItemText(list, box, static_cast<int>(column), text.data());
        }
    }
}

constexpr RadioItem PDLSvRB_DataName{
    .key = "DocProp$DataName",
    .id = ItemId::MailBoxDataName,
    .storage = IN_DEVMODE(job.generalFlags).Bits(GeneralFlag::UseDataName),
    .choices = kNameSources,
};

constexpr TextItem PDLSvTXT_DocumentName{
    .key = "DevMailBox$DocumentName",
    .id = ItemId::MailBoxDocumentName,
    .control = IDC_MAILBOX_DOCUMENT_NAME,
    .related = {IDC_MAILBOX_DOCUMENT_NAME_LABEL},
    .capacity = sizeof(MailboxBlock::documentName),
    .make = Make<DocumentNameItem>,
};

// The choices are set at run time because the headings depend on the model and the user's texts.
constexpr ListViewItem PDLSvLV_SelectMailBox{
    .key = "DevMailBox$SelectMailBox",
    .id = ItemId::SelectMailBox,
    .control = IDC_MAILBOX_LIST,
    .init = [](CmSvMulti& item, const FullDevmode&) { item.SetChoices(HeadingsFor(item.User())); },
    .make = Make<MailboxListItem>,
};

constexpr ButtonItem PDLSvPB_MailBoxOK{"MBox$OK", ItemId::MailBoxOk, IDOK};
constexpr ButtonItem PDLSvPB_MailBoxCancel{"MBox$Cancel", ItemId::MailBoxCancel, IDCANCEL};

constexpr CheckItem PDLSvCK_FixedUsername{
    .key = "JobOwnerName$FixedName",
    .id = ItemId::FixedUserName,
    .control = IDC_FIXED_USER_NAME,
    .storage = IN_OPTIONS(userNameFixed),
};

}  // namespace vms
