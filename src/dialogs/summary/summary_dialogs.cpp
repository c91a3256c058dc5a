#include "dialogs/summary/summary_dialogs.h"

#include <algorithm>

#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/profiles/pdl_data.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/dialogs/ids.h"
#include "resources/summary/ids.h"
#include "sheets/framework/dialog_proc.h"
#include "sheets/framework/report_list.h"
#include "summary/report/report_rows.h"
#include "summary/report/system_info.h"
#include "summary/view_settings.h"
#include "vocabulary/filter_code.h"

namespace vms {
namespace {

constexpr int kColumnWidth = 210;

class SummaryPageProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    bool OnInitDialog() override {
        const bool result = CmProc::OnInitDialog();
        if (const PdlData* data = User().GetPdlDataList(); data && data->openedFromExceptions) {
            SetHelpKeyword(IDS_HELP_EXCEPTION_SUMMARY);
        }
        FillList();
        PutOkInPlaceOfCancel();
        return result;
    }

    // Any notification of the Copy button copies, as a double click does on some systems.
    bool FilterCommand(const Command& command) override {
        return command.id == IDC_SUMMARY_COPY || CmProc::FilterCommand(command);
    }

    bool OnCommand(const Command& command) override {
        // The report is built again at each press, from the settings as they are then.
        if (command.id == IDC_SUMMARY_COPY) {
            if (const ViewSettings* report = User().GetViewSettings()) report->CopyReportToClipboard(Settings());
            return false;
        }
        return CmProc::OnCommand(command);
    }

    // The summary changes no setting, so it greys nothing unless the printer's list names its page.
    void ApplyDisabledControls() override {
        const ControlList& list = User().GetDisabledControls();
        const ControlFilterList* filter = Context().GetDisableFilter();
        if (list.ids.empty() || (filter && filter->Contains(ToRaw(FilterCode::ViewSettings)))) return;
        DisableControls(Dialog(), list.invert, list.ids);
    }

    void FillList() const {
        HWND list = Control(IDC_SUMMARY_LIST);
        if (!list) return;
        AppendListColumn(list, Context().LoadResourceString(IDS_COLUMN_NAME), kColumnWidth);
        AppendListColumn(list, Context().LoadResourceString(IDS_COLUMN_SETTING), kColumnWidth);
        const ViewSettings* report = User().GetViewSettings();
        const std::wstring text = report ? report->BuildReport(Settings(), ReportPartOfPage(Context(), Kind())) : L"";
        for (const ReportRow& row : SplitReportIntoRows(text)) AppendListRow(list, {row.caption, row.value});
        WidenToCaptions(list);
        ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
        SelectListRow(list, 0);
    }

    // A long caption widens its column rather than being cut, and the values take the rest of the list; the list
    // scrolls sideways only for a value that is longer still.
    static void WidenToCaptions(HWND list) {
        ListView_SetColumnWidth(list, 0, LVSCW_AUTOSIZE);
        const int captions = std::max(ListView_GetColumnWidth(list, 0), kColumnWidth);
        ListView_SetColumnWidth(list, 0, captions);
        ListView_SetColumnWidth(list, 1, LVSCW_AUTOSIZE);
        RECT client{};
        GetClientRect(list, &client);
        const int rest = client.right - captions;
        ListView_SetColumnWidth(list, 1, std::max({ListView_GetColumnWidth(list, 1), rest, 0}));
    }

    // The summary changes nothing that could be cancelled.
    void PutOkInPlaceOfCancel() const {
        HWND sheet = GetParent(Dialog());
        HWND ok = GetDlgItem(sheet, IDOK);
        HWND cancel = GetDlgItem(sheet, IDCANCEL);
        if (!ok || !cancel) return;
        RECT okBounds{};
        RECT cancelBounds{};
        GetWindowRect(ok, &okBounds);
        GetWindowRect(cancel, &cancelBounds);
        ShowWindow(cancel, SW_HIDE);
        MoveDlgItemBy(sheet, IDOK, cancelBounds.left - okBounds.left, 0);
    }
};

class AboutProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    bool OnInitDialog() override {
        const bool result = CmProc::OnInitDialog();
        SetText(IDC_ABOUT_PRODUCT, IDS_ABOUT_DRIVER);
        SetDlgItemTextW(Dialog(), IDC_ABOUT_VERSION, DriverVersionText(Context()).c_str());
        // Only the template for a printer that answered has these; one that does not answer keeps the template.
        if (GetDlgItem(Dialog(), IDC_ABOUT_DEVICE_ID)) {
            if (const std::optional<std::wstring> version = QueryPrinterVersion(Context());
                version && !version->empty()) {
                SetText(IDC_ABOUT_DEVICE_ID_LABEL, IDS_ABOUT_PRINTER_VERSION);
                SetDlgItemTextW(Dialog(), IDC_ABOUT_DEVICE_ID, version->c_str());
            }
        }
        SetText(IDC_ABOUT_COPYRIGHT, IDS_ABOUT_COPYRIGHT);
        SetText(IDC_ABOUT_NOTICE, IDS_ABOUT_NOTICE);
        return result;
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDOK || command.id == IDCANCEL) EndDialog(Dialog(), IDCANCEL);
        return false;
    }

    void SetText(int control, UINT text) const {
        if (HWND window = GetDlgItem(Dialog(), control)) {
            SetWindowTextW(window, Context().LoadResourceString(text).c_str());
        }
    }
};

}  // namespace

ReportPart ReportPartOfPage(const DriverContext& context, DialogKind kind) {
    switch (kind) {
        case DialogKind::SummaryFinishing: return ReportPart::Finishing;
        case DialogKind::SummaryPaperSource: return ReportPart::PaperSource;
        case DialogKind::SummaryQuality: return ReportPart::Quality;
        case DialogKind::SummaryDeviceSettings: return ReportPart::AddinsAndDevice;
        case DialogKind::SummaryException:
            return context.GetDeviceDescription() && HasExceptionPages(context.GetModelNumber())
                       ? ReportPart::Exceptions
                       : ReportPart::PageSetup;
        case DialogKind::SummaryColor:
            return TestModelFeature(context.GetModelNumber(), Feature::ColorPage) ? ReportPart::Color
                                                                                  : ReportPart::PageSetup;
        default: return ReportPart::PageSetup;
    }
}

std::unique_ptr<CmProc> MakeSummaryPage(const DialogInit& init) {
    return MakeDialog<SummaryPageProc>(init);
}

std::unique_ptr<CmProc> MakeAboutDialog(const DialogInit& init) {
    return MakeDialog<AboutProc>(init);
}

}  // namespace vms
