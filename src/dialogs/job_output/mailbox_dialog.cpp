#include <algorithm>

#include "dialogs/controls/sub_dialog.h"
#include "dialogs/job_output/job_dialogs.h"
#include "resources/job_output/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {
namespace {

/// The mailboxes that a stored job goes to. The list's item fills it, with a row for each box.
class MailBoxSettingsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        const bool several = Has(Feature::MultipleMailboxes);
        if (!several) SetWindowLongW(List(), GWL_STYLE, GetWindowLongW(List(), GWL_STYLE) | LVS_SINGLESEL);
        SubDialogProc::OnInitDialog();
        for (int box = BoxCount() - 1; several && box >= 0; --box) {
            if (!Settings().model.destination.mailboxes.TestMediaBit(box)) continue;
            ListView_SetItemState(List(), box, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ListView_EnsureVisible(List(), box, FALSE);
        }
        if (Has(Feature::StoredJobBoxTexts)) {
            SetText(IDC_MAILBOX_LIST_LABEL, String(IDS_STORED_JOB_BOXES_LABEL));
        } else if (!User().UsesStandardTexts()) {
            SetText(IDC_MAILBOX_LIST_LABEL, String(IDS_FOLDERS_LABEL));
        }
        return true;
    }

    bool OnNotify(NMHDR& header) override {
        if (header.idFrom == IDC_MAILBOX_LIST && header.code == LVN_ITEMCHANGED) EnableOk();
        return SubDialogProc::OnNotify(header);
    }

    bool Accept() override {
        DestinationPart& destination = Settings().model.destination;
        destination.mailboxes = {};
        destination.mailboxCount = 0;
        for (int box = 0; box < BoxCount(); ++box) {
            if (!ListView_GetItemState(List(), box, LVIS_SELECTED)) continue;
            destination.mailboxes.SetMediaBit(box);
            ++destination.mailboxCount;
        }
        return true;
    }

    void ApplyDisabledControls() override {
        DisableByFilterCode(FilterCode::MailBoxDialog);
        EnableOk();
    }

    HWND List() const { return Control(IDC_MAILBOX_LIST); }
    int BoxCount() const { return std::min<int>(ListView_GetItemCount(List()), MediaSet::kCapacity); }
    void EnableOk() const { Enable({IDOK}, ListView_GetSelectedCount(List()) > 0); }
};

}  // namespace

std::unique_ptr<CmProc> MakeMailboxDialog(const DialogInit& init) {
    return MakeDialog<MailBoxSettingsProc>(init);
}

}  // namespace vms
