// The pages on which a range of exception pages gets its settings. Their items work on S3Exception's current record.
#include <windowsx.h>

#include "context/driver_context.h"
#include "context/exception_texts.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "device/configuration/configuration.h"
#include "dialogs/exceptions/exception_dialogs.h"
#include "dialogs/exceptions/exception_origin.h"
#include "items/item_manager.h"
#include "psmodel/exceptions/exception_editor.h"
#include "resources/common/ids.h"
#include "resources/exceptions/ids.h"
#include "resources/postscript/ids.h"
#include "sheets/band/page_preview.h"
#include "sheets/framework/modal_dialogs.h"
#include "sheets/framework/setting_proc.h"
#include "sheets/framework/tooltip.h"
#include "sheets/pages/color_boxes.h"

namespace vms {
namespace {

/// Among the pages of the summary, of which those that the printer lacks are counted too.
constexpr int kExceptionSummaryPage = 5;

// What the pages of the sheet have in common: they show the range, open the summary and commit the
// record. The record belongs to S3Exception and not to a page, so changes made on one page are
// there when another is shown.
class ExceptionSheetProc : public PDLSvProc {
public:
    /// `rangeLabel` shows the pages that the settings are for.
    ExceptionSheetProc(const DialogInit& init, int rangeLabel, SubDialogButton details)
        : PDLSvProc(init), rangeLabel_(rangeLabel), details_(details) {}

protected:
    // Null if the user data has no exception object. The pages then still open, but show no range
    // and commit nothing.
    S3Exception* Editor() const { return User().GetException(); }

    bool OnSetActive() override {
        PDLSvProc::OnSetActive();
        // Set on each activation and not once at the start, because the range may have been typed
        // on another page in the meantime. A page with a label of 0 shows the range by itself.
        if (Editor() && rangeLabel_ != 0) SetDlgItemTextW(Dialog(), rangeLabel_, Editor()->RangeText().c_str());
        return true;
    }

    bool OnCommand(const Command& command) override {
        // The summary only displays settings, so it reports no change; other commands go to the
        // framework.
        if (command.id != IDC_VIEW_SETTINGS) return PDLSvProc::OnCommand(command);
        ShowPageGroupSheet(Context(), Dialog(), PageGroup::Summary, kExceptionSummaryPage);
        return false;
    }

    // Every page that was shown is applied; the first one commits.
    bool OnApply() override {
        const FullDevmode* defaults = Context().GetDevmode(DevmodeKind::DriverDefault);
        // Committing needs the driver's defaults as well as the record. If either is missing, the
        // DEVMODE stays as it was and the page still counts as applied.
        if (Editor() && defaults) Editor()->Commit(Settings(), *defaults);
        return true;
    }

    // The span points into this object, so details_ has to be a member and not a temporary.
    std::span<const SubDialogButton> GetSubDialogButtons() override { return {&details_, 1}; }

private:
    int rangeLabel_;
    SubDialogButton details_;
};

// The page on which the range itself is typed. It keeps the user from leaving until the text can
// be parsed, so the other pages can rely on a range that was accepted.
class S3ExceptionPageProc : public ExceptionSheetProc {
public:
    explicit S3ExceptionPageProc(const DialogInit& init)
        : ExceptionSheetProc(init, 0, {IDC_EX_SHIFT_SETTINGS, DialogKind::ExceptionFinishingAdvanced}),
          tooltip_(Context(), Dialog()) {}

private:
    bool OnInitDialog() override {
        // The limit holds for typing and pasting only. Text that the program sets is not cut by
        // it.
        Edit_LimitText(Control(IDC_EX_RANGE), S3Exception::kMaxRangeTextLength);
        ExceptionSheetProc::OnInitDialog();
        preview_.Create(Control(IDC_EX_PREVIEW), Context(), Settings(), Kind());
        // When an existing range is edited, its pages are fixed and only shown. The text still
        // goes through CheckRangeText when the page is left, just like a typed one.
        if (Editor() && Editor()->EditMode() == ExceptionEditMode::Edit) {
            Edit_SetReadOnly(Control(IDC_EX_RANGE), TRUE);
            SetDlgItemTextW(Dialog(), IDC_EX_RANGE, Editor()->RangeText().c_str());
        }
        SetDlgItemTextW(Dialog(), IDC_EX_JOB_SUMMARY, BuildJobSummary(Context(), Settings()).c_str());
        if (Has(Feature::MediaLibrary)) {
            // A callback and not a fixed text, so that the tooltip follows the medium now in the
            // record. It captures this, which holds because tooltip_ is a member of the page.
            tooltip_.AddEntry({TooltipKind::Hover, IDC_EX_MEDIA_NAME, 0, [this](int) { return GetMediaName(); }});
        }
        return true;
    }

    void OnDestroy() override {
        ExceptionSheetProc::OnDestroy();
        preview_.Destroy();
    }

    // Windows asks this when another page is chosen and also on OK and Apply, so a range that
    // fails the check stops the sheet before OnApply can commit it. A message result of TRUE keeps
    // this page active.
    bool OnKillActive() override {
        tooltip_.Hide();
        if (!CheckRangeText()) {
            SetMessageResult(TRUE);
            return true;
        }
        preview_.CancelTracking();
        return ExceptionSheetProc::OnKillActive();
    }

    bool OnCommand(const Command& command) override {
        tooltip_.Hide();
        if (command.id == IDOK) return false;  // the sheet's, not this page's
        if (command.id == IDC_VIEW_SETTINGS) {
            // The summary runs modally inside the call below, so the mark covers just the time it
            // is open.
            const OpenedFromExceptions origin(User());
            return ExceptionSheetProc::OnCommand(command);
        }
        // The detail dialogs change the record and not the DEVMODE, so the framework sees no change.
        const bool recordChanged =
            command.id == IDC_EX_MEDIA_LIBRARY ? ChooseMedia() : command.id == IDC_EX_SHIFT_SETTINGS;
        // The base class has to stand first: if recordChanged did, a true value would end the
        // evaluation and the dialog of IDC_EX_SHIFT_SETTINGS would not open. That button counts as
        // a change even if its dialog is cancelled, which costs no more than a redraw of the
        // preview and a needless change notice.
        const bool changed = ExceptionSheetProc::OnCommand(command) || recordChanged || command.id == IDC_DEFAULTS;
        if (changed) preview_.UpdateView();
        return changed;
    }

    bool OnPreviewAction(const PrivateNotifyRecord& record) override {
        const bool changed = ExceptionSheetProc::OnPreviewAction(record);
        if (changed) preview_.UpdateView();
        return changed;
    }

    // The medium's name is no item's value, so it has to be written again by hand whenever
    // settings change.
    void OnSettingsChanged() override { SetDlgItemTextW(Dialog(), IDC_EX_MEDIA_NAME, GetMediaName().c_str()); }
    bool OnMouseMove(POINT point) override { return tooltip_.TrackPoint(point); }

    bool CheckRangeText() {
        if (!Editor()) return true;
        // The settings are passed along with the text, because the number of rows that still fit
        // depends on what the job already holds. Each kind of refusal has its own message and
        // points to the edit control; without an editor there is nothing to check.
        switch (Editor()->ParseRangeText(DlgItemText(Dialog(), IDC_EX_RANGE), Settings())) {
            case RangeTextCheck::Accepted: return true;
            case RangeTextCheck::Empty: RejectEntry(IDC_EX_RANGE, MessageId::PageRangeEmpty); break;
            case RangeTextCheck::Invalid: RejectEntry(IDC_EX_RANGE, MessageId::PageRangeInvalid); break;
            case RangeTextCheck::TooManyRows: RejectEntry(IDC_EX_RANGE, MessageId::TooManyExceptionRanges); break;
        }
        return false;
    }

    bool ChooseMedia() {
        if (!RunDialogByKind(Context(), Dialog(), DialogKind::ExceptionMediaLibrary).confirmed) return false;
        // Runs only after the dialog was confirmed: the new medium is already in the record, and
        // the page's items have to be brought into line with it.
        if (CmSvConflict* manager = GetItemManager()) manager->ReinitializeGroup(Dialog(), Group());
        return true;
    }

    // Gives the text for the same medium as the job whenever no name can be found: without an
    // editor or a configuration, or if the library has no medium with the record's id and paper
    // type.
    std::wstring GetMediaName() const {
        const PCConfiguration* configuration = User().GetConfiguration();
        if (Editor() && configuration) {
            const ExceptionRecord& record = Editor()->current;
            const MediaLibrary& library = configuration->GetMediaLibrary();
            // Both values have to match, so an id whose paper type has since changed in the record
            // does not bring up the old name.
            if (const MediaRecord* media = library.Find(record.mediaLibraryId, record.paperType)) {
                return library.GetName(*media);
            }
        }
        return Context().LoadResourceString(IDS_SAME_AS_JOB);
    }

    CmTooltip tooltip_;
    PagePreview preview_;
};

class S3ExceptionQualityProc : public ExceptionSheetProc {
public:
    explicit S3ExceptionQualityProc(const DialogInit& init)
        : ExceptionSheetProc(init, IDC_EX_QUALITY_RANGE,
                             {IDC_EX_HALFTONE_SETTINGS, DialogKind::ExceptionHalftoneCustom}) {}

private:
    void OnSettingsChanged() override {
        const CmSvConflict* manager = GetItemManager();
        // The icons are in colour only if the range has a sharpness of its own and the rules leave
        // the control enabled. Either one alone is not enough.
        const bool own = Editor() && Editor()->current.sharpness == ExceptionSwitch::On && manager &&
                         manager->IsControlEnabled(ItemId::ExceptionSharpness);
        ShowIcon(IDC_EX_SOFT_ICON, own ? IDI_EX_SOFT : IDI_EX_SOFT_GREYED);
        ShowIcon(IDC_EX_SHARP_ICON, own ? IDI_EX_SHARP : IDI_EX_SHARP_GREYED);

        // A feature that the printer lacks loses its frame and labels along with its controls, so
        // that no empty box is left on the page.
        if (!Has(Feature::Sharpness)) {
            HideControls(Dialog(), false,
                         {IDC_FRAME_3, IDC_EX_SHARPNESS_LABEL, IDC_EX_SHARPNESS, IDC_EX_SHARPNESS_VALUE,
                          IDC_EX_SHARPNESS_MIN_LABEL, IDC_EX_SHARPNESS_MAX_LABEL, IDC_EX_SOFT_ICON, IDC_EX_SHARP_ICON,
                          IDC_EX_SHARPNESS_SLIDER});
        }
        // Tested apart from sharpness, as a printer may have one and not the other.
        if (!Has(Feature::DensityFineAdjustment)) {
            HideControls(Dialog(), false,
                         {IDC_FRAME_4, IDC_EX_DENSITY_FINE_LABEL, IDC_EX_DENSITY_FINE, IDC_EX_DENSITY_FINE_VALUE,
                          IDC_EX_DENSITY_FINE_MIN_LABEL, IDC_EX_DENSITY_FINE_MAX_LABEL, IDC_EX_DENSITY_FINE_SLIDER});
        }
    }

    void ShowIcon(int control, UINT icon) const {
        SetStaticIcon(Dialog(), control, Context().Resources().LoadResourceIcon(icon));
    }
};

constexpr ColorBoxes::Row kRgbRows[] = {
    {IDC_EX_RGB_MATCHING_LABEL, IDC_EX_RGB_MATCHING},
    {IDC_EX_SOURCE_PROFILE_LABEL, IDC_EX_SOURCE_PROFILE},
    {IDC_EX_RGB_INPUT_LABEL, IDC_EX_RGB_INPUT},
    {IDC_EX_RGB_PURE_BLACK_LABEL, IDC_EX_RGB_PURE_BLACK},
    {IDC_EX_MATCHING_METHOD_LABEL, IDC_EX_MATCHING_METHOD},
};
constexpr ColorBoxes::Row kCmykRows[] = {
    {IDC_EX_CMYK_MATCHING_LABEL, IDC_EX_CMYK_MATCHING},
    {IDC_EX_SIMULATION_PROFILE_LABEL, IDC_EX_SIMULATION_PROFILE},
    {IDC_EX_CMYK_INPUT_LABEL, IDC_EX_CMYK_INPUT},
    {IDC_EX_CMYK_PURE_BLACK_LABEL, IDC_EX_CMYK_PURE_BLACK},
};
// The RGB box has five rows and the CMYK box four, because the matching method is listed under RGB
// only.
constexpr ColorBoxes::Box kColorBoxes[] = {{IDC_EX_RGB_DATA_GROUP, kRgbRows}, {IDC_EX_CMYK_DATA_GROUP, kCmykRows}};

/// The rows of the job's Color page, of which the printer may lack some as the job does.
class S3ExceptionColorProc : public ExceptionSheetProc {
public:
    explicit S3ExceptionColorProc(const DialogInit& init)
        : ExceptionSheetProc(init, IDC_EX_COLOR_RANGE, {IDC_EX_COLOR_DETAILS, DialogKind::ExceptionColorDetails}),
          boxes_(kColorBoxes) {}

private:
    bool OnInitDialog() override {
        const bool result = ExceptionSheetProc::OnInitDialog();
        // Measuring has to come before the first CloseUp, while the controls are still where the
        // dialog template put them. Positions taken afterwards would already include the shifts.
        boxes_.Measure(Dialog());
        boxes_.CloseUp(Dialog());
        return result;
    }

    // Works from the positions measured at the start, so it can be repeated after each change.
    void OnSettingsChanged() override { boxes_.CloseUp(Dialog()); }

    ColorBoxes boxes_;
};

}  // namespace

std::unique_ptr<CmProc> MakeExceptionRangePage(const DialogInit& init) {
    return std::make_unique<S3ExceptionPageProc>(init);
}

std::unique_ptr<CmProc> MakeExceptionQualityPage(const DialogInit& init) {
    return std::make_unique<S3ExceptionQualityProc>(init);
}

std::unique_ptr<CmProc> MakeExceptionColorPage(const DialogInit& init) {
    return std::make_unique<S3ExceptionColorProc>(init);
}

}  // namespace vms
