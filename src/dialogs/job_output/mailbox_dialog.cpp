#include <algorithm>

#include "dialogs/job_output/job_dialogs.h"
#include "dialogs/job_output/mailbox_list_proc.h"
#include "resources/job_output/ids.h"

namespace vms {
namespace {

/// The mailboxes that a stored job goes to. The list's item fills it, with a row for each box.
class MailBoxSettingsProc final : public MailboxListProc {
public:
    using MailboxListProc::MailboxListProc;

private:
    bool OnInitDialog() override {
        const bool several = Has(Feature::MultipleMailboxes);
        MailboxListProc::OnInitDialog();
        for (int box = BoxCount() - 1; several && box >= 0; --box) {
            if (!Settings().model.destination.mailboxes.TestMediaBit(box)) continue;
            ListView_SetItemState(List(), box, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ListView_EnsureVisible(List(), box, FALSE);
        }
        return true;
    }

    bool OnNotify(NMHDR& header) override {
        if (header.idFrom == IDC_MAILBOX_LIST && header.code == LVN_ITEMCHANGED) EnableOk();
        return MailboxListProc::OnNotify(header);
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

    int BoxCount() const { return std::min<int>(ListView_GetItemCount(List()), MediaSet::kCapacity); }
    void EnableOk() const { Enable({IDOK}, ListView_GetSelectedCount(List()) > 0); }
};

}  // namespace

std::unique_ptr<CmProc> MakeMailboxDialog(const DialogInit& init) {
    return MakeDialog<MailBoxSettingsProc>(init);
}

}  // namespace vms
