/*
 * Maps a dialog kind to the function that creates the object handling that dialog. The table is
 * constant data, and the lookup at the end is the only way into it from outside. A row names
 * either a factory declared in the header of its dialog group, or MakeDialog with a handler class
 * used directly. Several kinds may share one factory: the four FineAdjust kinds use that of
 * TonerDensityCmyk, and the thirteen summary kinds, seven for the job and six for a profile, all
 * use MakeSummaryPage. A kind that needs a handler of its own must get a row here, with a factory
 * that takes a DialogInit and returns a CmProc.
 */
#include "dialogs/dialog_classes.h"

#include "dialogs/color/color_dialogs.h"
#include "dialogs/color_adjustment/adjustment_page.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/details/detail_dialogs.h"
#include "dialogs/device/device_dialogs.h"
#include "dialogs/exceptions/exception_dialogs.h"
#include "dialogs/finishing/finisher_dialogs.h"
#include "dialogs/finishing/finishing_dialogs.h"
#include "dialogs/job_output/confirmation_dialogs.h"
#include "dialogs/job_output/job_dialogs.h"
#include "dialogs/media/media_dialogs.h"
#include "dialogs/overlay/overlay_page.h"
#include "dialogs/page_setup/format_dialog.h"
#include "dialogs/page_setup/page_setup_dialogs.h"
#include "dialogs/paper/paper_dialogs.h"
#include "dialogs/popup_device_preview.h"
#include "dialogs/profiles/profile_dialogs.h"
#include "dialogs/quality/quality_dialogs.h"
#include "dialogs/summary/summary_dialogs.h"
#include "dialogs/watermark/watermark_dialog.h"
#include "sheets/framework/dialog_proc.h"

namespace vms {
namespace {

// A kind that is not listed only shows the items of its group.
constexpr std::initializer_list<DialogClass> kDialogClasses = {
    {DialogKind::ExceptionSettings, MakeExceptionSettingsPage},
    {DialogKind::ExceptionPage, MakeExceptionRangePage},
    {DialogKind::ExceptionQuality, MakeExceptionQualityPage},
    {DialogKind::ExceptionColor, MakeExceptionColorPage},
    {DialogKind::ExceptionFinishingAdvanced, MakeExceptionShiftDialog},
    {DialogKind::ExceptionHalftoneCustom, MakeExceptionHalftoneDialog},
    {DialogKind::ExceptionMediaLibrary, MakeExceptionMediaLibraryDialog},
    {DialogKind::MediaLibrarySettings, MakeMediaLibraryDialog},
    {DialogKind::PaperType, MakePaperTypeDialog},
    {DialogKind::SubsetStaple, MakeSubsetStapleDialog},
    {DialogKind::FinishingOptions, MakeFinishingOptionsDialog},
    {DialogKind::FoldDetails, MakeFoldDetailsDialog},
    {DialogKind::FinishingAdjust, MakeFinishingAdjustDialog},
    {DialogKind::FinishingDetailsSet, MakeFinishingDetailsList},
    {DialogKind::QualityDetailsSet, MakeQualityDetailsList},
    {DialogKind::QualityDetails, MakeQualityDetailsDialog},
    {DialogKind::TrueTypeSettings, MakeTrueTypeSettingsDialog},
    {DialogKind::ColorProfileSettings, MakeProfileSettingsDialog},
    {DialogKind::TonerDensityCmyk, MakeTonerDensityDialog},
    {DialogKind::FineAdjustCyan, MakeTonerDensityDialog},
    {DialogKind::FineAdjustMagenta, MakeTonerDensityDialog},
    {DialogKind::FineAdjustYellow, MakeTonerDensityDialog},
    {DialogKind::FineAdjustBlack, MakeTonerDensityDialog},
    {DialogKind::FormatSettings, MakeFormatSettingsDialog},
    {DialogKind::MailBoxPrompt, MakeMailboxPrompt},
    {DialogKind::SecuredPrintConfirm, MakeSecuredPrintConfirmDialog},
    {DialogKind::UserNamePrompt, MakeUserNamePrompt},
    {DialogKind::DeviceFunction, MakeDeviceFunctionDialog},
    {DialogKind::DeviceDetailSettings, MakeDeviceDetailsDialog},
    {DialogKind::FontSubstitutions, MakeFontSubstitutionPage},
    {DialogKind::AddinInfo, MakeAddinInfoDialog},
    {DialogKind::SecuredPrintPrompt, MakeSecuredPrintPrompt},
    {DialogKind::SecuredPrint, MakeSecuredPrintDialog},
    {DialogKind::HoldQueue, MakeHoldQueueDialog},
    {DialogKind::HoldQueuePrompt, MakeHoldQueueDialog},
    {DialogKind::AccountPrompt, MakeAccountPrompt},
    {DialogKind::AccountManagement, MakeAccountDialog},
    {DialogKind::JobOwnerName, MakeJobOwnerDialog},
    {DialogKind::MailBoxSettings, MakeMailboxDialog},
    {DialogKind::LayoutOptions, MakeLayoutOptionsDialog},
    {DialogKind::UserDefinedPaper, MakeCustomPaperDialog},
    {DialogKind::ClearToner, MakeClearTonerDialog},
    {DialogKind::BookletOptions, MakeBookletDialog},
    {DialogKind::Gutter, MakeGutterDialog},
    {DialogKind::Staple, MakeStapleDialog},
    {DialogKind::MixPaperSetting, MakeMixedPaperDialog},
    {DialogKind::FinishingBinding, MakeBindingDialog},
    {DialogKind::FinishingAdvanced, MakeFinishingAdvancedDialog},
    {DialogKind::FinishingDetails, MakeImageShiftDialog},
    {DialogKind::FinishingBanner, MakeDialog<SubDialogProc>},
    {DialogKind::FinishingNumbering, MakeNumberingDialog},
    {DialogKind::FinishingDrawingShift, MakeDrawingShiftDialog},
    {DialogKind::FinishingJobNote, MakeJobNoteDialog},
    {DialogKind::BookCoverWarning, MakeDialog<CmProc>},
    {DialogKind::InsertingSheet, MakeInsertedSheetsDialog},
    {DialogKind::TabPaperDetails, MakeTabPaperDialog},
    {DialogKind::TabPosition, MakeTabPositionDialog},
    {DialogKind::FrontAndBackCover, MakeCoverDialog},
    {DialogKind::PaperSourceSettings, MakePaperSourcesDialog},
    {DialogKind::ColorDetails, MakeColorDetailsDialog},
    {DialogKind::ColorDetailsVelutone, MakeVelutoneDialog},
    {DialogKind::ColorDetailsAdjustment, MakeTonerAdjustmentDialog},
    {DialogKind::GrayscaleSettings, MakeGrayscaleDialog},
    {DialogKind::HalftoneCustom, MakeHalftoneDialog},
    {DialogKind::PsOptions, MakePsOptionsDialog},
    {DialogKind::AddProfile, MakeAddProfileDialog},
    {DialogKind::EditProfile, MakeEditProfileDialog},
    {DialogKind::PopupDevicePreview, MakeDialog<PopupDevPrevProc>},
    {DialogKind::PrinterProfiles, MakePrinterProfilesPage},
    {DialogKind::ProfileAttributes, MakeProfileAttributesPage},
    {DialogKind::WaterMark, MakeDialog<WaterMarkProc>},
    {DialogKind::Overlay, MakeDialog<OverlayProc>},
    {DialogKind::ColorAdjustment, MakeDialog<ColorAdjustmentProc>},
    {DialogKind::SummaryPageSetup, MakeSummaryPage},
    {DialogKind::SummaryFinishing, MakeSummaryPage},
    {DialogKind::SummaryPaperSource, MakeSummaryPage},
    {DialogKind::SummaryQuality, MakeSummaryPage},
    {DialogKind::SummaryDeviceSettings, MakeSummaryPage},
    {DialogKind::SummaryException, MakeSummaryPage},
    {DialogKind::SummaryColor, MakeSummaryPage},
    {DialogKind::ProfileSummaryPageSetup, MakeSummaryPage},
    {DialogKind::ProfileSummaryFinishing, MakeSummaryPage},
    {DialogKind::ProfileSummaryPaperSource, MakeSummaryPage},
    {DialogKind::ProfileSummaryQuality, MakeSummaryPage},
    {DialogKind::ProfileSummaryException, MakeSummaryPage},
    {DialogKind::ProfileSummaryColor, MakeSummaryPage},
    {DialogKind::About, MakeAboutDialog},
    {DialogKind::AboutWithDeviceId, MakeAboutDialog},
};

}  // namespace

// Callers must be ready for null, because a kind without a row is an ordinary case and not an
// error. Each kind has a single row, so the order of the table does not decide which factory is
// found, and new rows can go next to related ones. For example, HoldQueue and HoldQueuePrompt are
// two rows with the same factory, so either kind leads to MakeHoldQueueDialog.
const DialogClass* FindDialogClass(DialogKind kind) {
    // The search itself is left to FindClassIn, which gets the table and the kind. The table is a
    // constexpr list at namespace scope, so its entries live as long as the program; a pointer to
    // one can be kept and must not be deleted.
    return FindClassIn(kDialogClasses, kind);
}

}  // namespace vms
