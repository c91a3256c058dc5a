/*
 * Lists the installed add-ins by product name and shows the details of the selected one. The
 * records are fetched once when the dialog opens, and the selected index of the list box is used
 * directly as an index into them, so both must keep the same order.
 */
#include <windowsx.h>

#include "dialogs/controls/sub_dialog.h"
#include "dialogs/device/device_dialogs.h"
#include "resources/device_dialogs/ids.h"

namespace vms {
namespace {

class AddinInfoProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        addins_ = User().GetUtility().addinInfo.GetInfoRecords();
        for (const AddinInfoRecord& addin : addins_)
            ListBox_AddString(Control(IDC_ADDIN_LIST), addin.productName.c_str());
        ListBox_SetCurSel(Control(IDC_ADDIN_LIST), 0);
        // Called directly because LB_SETCURSEL sends no LBN_SELCHANGE to the parent.
        ShowAddinDetails();
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (command.id != IDC_ADDIN_LIST) return SubDialogProc::OnCommand(command);
        ShowAddinDetails();
        return true;
    }

    void ShowAddinDetails() const {
        const int selected = ListBox_GetCurSel(Control(IDC_ADDIN_LIST));
        // An empty list box reports LB_ERR, which is -1, and the detail fields then stay as they
        // are.
        if (selected < 0 || selected >= std::ssize(addins_)) return;
        const AddinInfoRecord& addin = addins_[selected];
        SetText(IDC_ADDIN_VERSION, addin.version);
        SetText(IDC_ADDIN_NOTICE, addin.copyright);
        SetText(IDC_ADDIN_SIGNATURE, String(addin.signatureValid ? IDS_ADDIN_VERIFIED : IDS_ADDIN_NOT_VERIFIED));
        SetText(IDC_ADDIN_DATE, addin.date);
        SetText(IDC_ADDIN_FILES, addin.files);
        SetText(IDC_ADDIN_DESCRIPTION, addin.description);
    }

    std::vector<AddinInfoRecord> addins_;
};

}  // namespace

std::unique_ptr<CmProc> MakeAddinInfoDialog(const DialogInit& init) {
    return MakeDialog<AddinInfoProc>(init);
}

}  // namespace vms
