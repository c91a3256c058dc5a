#include "base/text.h"
#include "dialogs/job_output/confirmation_dialogs.h"
#include "dialogs/job_output/mailbox_list_proc.h"
#include "psitems/job_output/mailbox_items.h"
#include "resources/job_output/ids.h"
#include "sheets/framework/report_list.h"

namespace vms {
namespace {

constexpr size_t kMaxNameLength = 24;
/// What the prompt shows of a mailbox's name; the settings show it whole.
constexpr size_t kLongestListText = 32;

bool IsMouseButtonDown() {
    return GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0;
}

/// Asks at the start of a job where it is stored and under which name. It edits the prompt's record, not the settings.
class MailBoxGDProc final : public MailboxListProc {
public:
    using MailboxListProc::MailboxListProc;

private:
    bool OnInitDialog() override {
        MailboxListProc::OnInitDialog();
        ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);
        FillMailboxList(User(), List(), kLongestListText);
        ShowSelection();

        SetText(IDC_MAILBOX_DOCUMENT_NAME, std::wstring(FieldText(record_.name)));
        LimitText(IDC_MAILBOX_DOCUMENT_NAME, kMaxNameLength);
        Show({IDC_MAILBOX_USE_DEFAULT_BOX, IDC_MAILBOX_CHOOSE_BOXES}, true);
        if (Settings().job.pageLayout == PageLayout::Booklet) {
            Enable({IDC_MAILBOX_USE_DEFAULT_BOX}, false);
            record_.destinationMode = 0;
        }
        return true;
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_MAILBOX_ENTER_NAME:
            case IDC_MAILBOX_USE_FILE_NAME: record_.nameMode = command.id == IDC_MAILBOX_USE_FILE_NAME; return true;
            case IDC_MAILBOX_USE_DEFAULT_BOX:
            case IDC_MAILBOX_CHOOSE_BOXES:
                record_.destinationMode = command.id == IDC_MAILBOX_USE_DEFAULT_BOX;
                return true;
            case IDC_MAILBOX_DOCUMENT_NAME:
                if (command.code == EN_CHANGE) CopyText(record_.name, Text(command.id).substr(0, kMaxNameLength));
                return false;
            default: return MailboxListProc::OnCommand(command);
        }
    }

    bool OnNotify(NMHDR& header) override {
        if (header.idFrom != IDC_MAILBOX_LIST) return MailboxListProc::OnNotify(header);
        if (header.code == LVN_ITEMCHANGED && !Has(Feature::MultipleMailboxes)) {
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            if (change.uNewState & LVIS_SELECTED) record_.singleMailbox = static_cast<std::uint8_t>(change.iItem);
        }
        // A click below the last mailbox would leave none selected.
        if (header.code != LVN_ITEMCHANGING || !IsMouseButtonDown() || IsCursorOnMailbox()) return false;
        SetMessageResult(TRUE);
        return true;
    }

    void OnSettingsChanged() override {
        const bool typed = record_.nameMode != 1;
        SetChecked(IDC_MAILBOX_ENTER_NAME, typed);
        SetChecked(IDC_MAILBOX_USE_FILE_NAME, !typed);
        Enable({IDC_MAILBOX_DOCUMENT_NAME_LABEL, IDC_MAILBOX_DOCUMENT_NAME}, typed);
        const bool chosen = record_.destinationMode != 1;
        SetChecked(IDC_MAILBOX_CHOOSE_BOXES, chosen);
        SetChecked(IDC_MAILBOX_USE_DEFAULT_BOX, !chosen);
        Enable({IDC_MAILBOX_LIST}, chosen);
    }

    bool Accept() override {
        record_.mailboxes = {};
        record_.mailboxCount = 0;
        for (int box = -1; (box = ListView_GetNextItem(List(), box, LVNI_SELECTED)) >= 0;) {
            if (record_.mailboxes.SetMediaBit(box)) ++record_.mailboxCount;
        }
        return true;
    }

    void ShowSelection() const {
        // Backwards, so that the first one ends up in view.
        for (int box = ListView_GetItemCount(List()) - 1; box >= 0; --box) {
            if (Has(Feature::MultipleMailboxes) ? record_.mailboxes.TestMediaBit(box) : box == record_.singleMailbox) {
                SelectListRow(List(), box);
            }
        }
    }

    bool IsCursorOnMailbox() const {
        LVHITTESTINFO hit{};
        GetCursorPos(&hit.pt);
        ScreenToClient(List(), &hit.pt);
        return ListView_HitTest(List(), &hit) >= 0;
    }

    MailboxPromptRecord& record_ = User().GetPrompts().mailbox;
};

}  // namespace

std::unique_ptr<CmProc> MakeMailboxPrompt(const DialogInit& init) {
    return MakeDialog<MailBoxGDProc>(init);
}

}  // namespace vms
