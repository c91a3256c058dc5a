#pragma once

#include "dialogs/controls/sub_dialog.h"
#include "resources/job_output/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {

/// What the mailbox settings and the mailbox prompt share: a list that is worded, and takes one mailbox or several,
/// as the model has it.
class MailboxListProc : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

protected:
    bool OnInitDialog() override {
        if (!Has(Feature::MultipleMailboxes)) {
            SetWindowLongW(List(), GWL_STYLE, GetWindowLongW(List(), GWL_STYLE) | LVS_SINGLESEL);
        }
        SubDialogProc::OnInitDialog();
        if (Has(Feature::StoredJobBoxTexts)) {
            SetText(IDC_MAILBOX_LIST_LABEL, String(IDS_STORED_JOB_BOXES_LABEL));
        } else if (!User().UsesStandardTexts()) {
            SetText(IDC_MAILBOX_LIST_LABEL, String(IDS_FOLDERS_LABEL));
        }
        return true;
    }

    HWND List() const { return Control(IDC_MAILBOX_LIST); }
};

}  // namespace vms
