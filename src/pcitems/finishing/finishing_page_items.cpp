#include "pcitems/finishing/finishing_page_items.h"

#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

constexpr Choice kHeadings[] = {
    {"NAME", IDS_COLUMN_NAME, IDS_COLUMN_NAME},
    {"SETTING", IDS_COLUMN_SETTING, IDS_COLUMN_SETTING},
};

class FinishingSettingList : public CmSvListView {
public:
    using CmSvListView::CmSvListView;

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        ShowControls(dialog, mode);
        return true;
    }
};

}  // namespace

constexpr ListViewItem PCSvLV_FinishingSetting{
    .key = "Finishing$FinishingSetting",
    .id = ItemId::FinishingSettingList,
    .control = IDC_FINISHING_SETTING_LIST,
    .related = {IDC_FINISHING_SETTING_LIST_LABEL},
    .choices = kHeadings,
    .make = Make<FinishingSettingList>,
};

constexpr ButtonItem PCSvPB_PopupPreview2{"Finishing$PopupPreview", ItemId::FinishingPopupPreview, IDC_POPUP_PREVIEW};
constexpr ButtonItem PCSvPB_FinishingBinding{"Fini$FinishingBinding", ItemId::FinishingBindingButton,
                                             IDC_FINISHING_BINDING};

}  // namespace vms
