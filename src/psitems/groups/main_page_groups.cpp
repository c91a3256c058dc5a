/*
 * Tables that tie printer items to the groups they belong to and to the printers that get them.
 * Each entry gives an item and, where needed, one or two conditions on a model feature or on a
 * PrinterFacts member. AllHold accepts a condition list when every condition in it holds, so an
 * empty list fits every printer. Where two items are alternatives, their entries carry opposite
 * conditions, and a printer gets one of them. The tables are constinit, so they are ready before
 * any dynamic initialisation runs and may be read from other static initialisers. Some conditions
 * here are the reverse of those in sub_dialog_groups.cpp, so that an item moves from a page to a
 * dialog; change both sides together.
 */
#include "items/background/caller_items.h"
#include "items/background/document_items.h"
#include "items/background/rendering_items.h"
#include "items/band/band_items.h"
#include "items/capabilities/capability_items.h"
#include "items/device/device_items.h"
#include "items/finishing/booklet_items.h"
#include "items/finishing/finishing_items.h"
#include "items/page_setup/page_layout_items.h"
#include "items/page_setup/page_setup_items.h"
#include "items/page_setup/stamp_items.h"
#include "items/paper_source/source_items.h"
#include "items/quality/quality_items.h"
#include "pcitems/background/media_check_items.h"
#include "pcitems/background/source_table_item.h"
#include "pcitems/band/job_operation_items.h"
#include "pcitems/device/option_switches.h"
#include "pcitems/device/unit_items.h"
#include "pcitems/device/user_name_items.h"
#include "pcitems/finishing/center_fold_items.h"
#include "pcitems/finishing/finish_method_item.h"
#include "pcitems/finishing/finishing_page_items.h"
#include "pcitems/finishing/fold_items.h"
#include "pcitems/finishing/mixed_paper_items.h"
#include "pcitems/finishing/output_tray_item.h"
#include "pcitems/finishing/print_side_item.h"
#include "pcitems/finishing/punch_items.h"
#include "pcitems/finishing/shift_items.h"
#include "pcitems/finishing/stacking_items.h"
#include "pcitems/finishing/trim_width_items.h"
#include "pcitems/finishing/trimmer_items.h"
#include "pcitems/page_setup/paper_size_lists.h"
#include "pcitems/page_setup/stamp_list.h"
#include "pcitems/paper_source/page_source_items.h"
#include "pcitems/paper_source/paper_type_items.h"
#include "pcitems/paper_source/plan_item.h"
#include "pcitems/quality/halftone_item.h"
#include "pcitems/quality/quality_items.h"
#include "psitems/background/application_setting_item.h"
#include "psitems/background/available_media_item.h"
#include "psitems/background/document_state_items.h"
#include "psitems/background/finishing_state_items.h"
#include "psitems/background/overlay_items.h"
#include "psitems/finishing/binding_location_items.h"
#include "psitems/finishing/mixed_paper_dialog_items.h"
#include "psitems/groups/group_items.h"
#include "psitems/main_page_items.h"
#include "psitems/quality/halftone_items.h"
#include "psitems/quality/quality_page_items.h"
#include "psitems/quality/resolution_item.h"

namespace vms {

// One entry a line.
// clang-format off
constinit const GroupItems kCapabilitiesItems = {
    {CmSvCap_Header},
    {CmSvCap_Engine},
    {CmSvCap_RAM},
    {CmSvCap_ROM},
    {CmSvCap_Inserter},
    {CmSvCap_Storage},
    {CmSvCap_Fax},
    {CmSvCap_PageProtect},
    {CmSvCap_Font},
    {CmSvCap_ColorSpace},
    {CmSvCap_PixelDepth},
    {CmSvCap_Layout},
    {CmSvCap_MailBox},
    {CmSvCap_Staple},
    {CmSvCap_Fold},
    {CmSvCap_Form},
    {CmSvCap_Paper},
    {CmSvCap_UDP},
    {CmSvCap_Paperource},
    {CmSvCap_PaperDestination},
    {CmSvCap_Media},
    {CmSvCap_TonerSave},
    {CmSvCap_SmoothingMode},
    {CmSvCap_DitherSmoothing},
    {CmSvCap_Halftone},
    {CmSvCap_HalftoneObj},
    {CmSvCap_Grayout},
    {CmSvCap_VarFuncFlg},
    {CmSvCap_ExpRAM},
    {CmSvCap_ExpFontCard},
    {CmSvCap_ExpDuplex},
    {CmSvCap_ExpPaperSource},
    {CmSvCap_ExpPaperDestination},
    {CmSvCap_ExpInserter},
    {CmSvCap_ExpStorage},
    {CmSvCap_ExpFax},
};

// No entry has a condition, so nothing about the model or the device description can drop an item
// from this group. An item that only some printers should have needs a condition in braces after
// its name, as in the page setup group below. The conditions of one entry are joined by "and";
// alternatives joined by "or" would need a feature or fact of their own.
constinit const GroupItems kCommonItems = {
    {PCSvCB_JobOperation},
    {PCSvPB_StatusMonitor},
    {PCSvOnOff_CheckStatusMonitor},
    {PCSvPB_JobOperationsDetailSetting},
    {CmSvPB_AddProfile2},
    {CmSvPB_EditProfile2},
    {CmSvPB_ViewSettings2},
    {CmSvCK_FoliamixerLock2},
};

// This group too is the same for every printer: its entries carry no conditions, even where the
// name of an item suggests an ability that not every model has. The table therefore cannot be used
// to tell whether a model supports something. Several rows have a relative with a similar name in
// another group, such as the overlay, staple and booklet ones. They are separate items, so a
// change to one row does not carry over to its relative.
constinit const GroupItems kNonGuiItems = {
    {PDLSvMulti_CustomStaplePos},
    {PDLSvMulti_BitMapPattern},
    {PDLSvbOnOff_BinStack},
    {PDLSvbOnOff_BinUserSeparate},
    {PCSvMulti_PaperSourceTable},
    {PDLSvMulti_FormTable},
    {PCSvOnOff_IndexTab},
    {PDLSvOnOff_BindMarginInch},
    {PDLSvOnOff_ResetShift},
    {PDLSvOnOff_MultiBinder},
    {CmSvOnOff_DocPropFoliamixerSW},
    {PDLSvMulti_OverlayChoice},
    {PDLSvOnOff_StackerShift},
    {PDLSvOnOff_AvailableMedia},
    {PCSv_NonGUICheckMediaLibrary},
    {PDLSv_NonGUICheckAvailablePaperType},
    {PDLSvOnOff_Reverse},
    {PDLSvCB_OverlayStyle},
    {PDLSvOnOff_MultiStaple},
    {CmSvOnOff_AutoColor},
    {CmSvMulti_GrphBitsPixel},
    {CmSvMulti_GrphSurfaceBitsPixel},
    {CmSvMulti_GrphPixelDepth},
    {CmSvOnOff_JobDivide},
    {CmSvMulti_DevCategory},
    {CmSvOnOff_PcAutoColor},
    {CmSvOnOff_PcPoster},
    {CmSvOnOff_PcCatalog},
    {CmSvOnOff_DeviceBind},
    {CmSvOnOff_PcPaperSelection},
    {CmSvOnOff_PosterReverse},
    {CmSvOnOff_PcNup},
    {CmSvOnOff_NupPattern1},
    {CmSvOnOff_PcCollate},
    {CmSvOnOff_PcReverse},
    {CmSvOnOff_PcBooklet},
    {CmSvOnOff_PcStretch},
    {CmSvOnOff_PcBind},
    {CmSvOnOff_PcStamp},
    {CmSvOnOff_MechanicalBin},
    {CmSvOnOff_Mechanical},
    {CmSvOnOff_AppBooklet},
    {CmSvNumeric_SDKVersion},
    {CmSvOnOff_AppInfoEMF},
    {CmSvOnOff_AppInfoDevMode},
    {CmSvOnOff_AppInfoJob},
    {CmSvOnOff_AppInfoForceColor},
    {CmSvOnOff_AppInfoPrintQuality},
    {CmSvOnOff_AppInfoForceRaster},
    {CmSvOnOff_AppInfoNumColors},
    {CmSvOnOff_DocPropFoliamixer},
    {CmSvOnOff_DocPropPresetPP},
    {CmSvOnOff_DocPropPresetOnEdit},
    {CmSvOnOff_DocPropPresetAdd},
    {CmSvOnOff_DocPropFmixUIDisUnion},
    {CmSvOnOff_DocPropFmixUIUnion},
    {CmSvOnOff_DocPropFmixJobStore},
    {CmSvOnOff_DocPropDontDisplayUI},
    {CmSvOnOff_DocPropRepealLockButtonSetting},
    {CmSvOnOff_DocPropJobCopies},
    {CmSvOnOff_DocPropDespoolPrint},
    {PDLSvMulti_SettingForApps},
    {PDLSvOnOff_EMFSpool},
    {CmSvOnOff_OnEdit},
    {CmSvOnOff_kWIPPrint},
    {CmSvMulti_DocPropSpoolSetting},
    {CmSvMulti_DispMode2},
    {CmSvMulti_Permission2},
    {CmSvOnOff_PermitSelect2},
    {CmSvOnOff_PermitEdit2},
    {CmSvNumeric_SecurityLevel2},
    {CmSvString_loginname2},
    {CmSvMulti_SheetType2},
};

// The two stamp lists exclude each other through the international fact, which comes from the
// language variant and not from the model or the description. With international true, the plain
// condition gives true != false and holds, while the one under Not gives true != true and fails,
// so PCSvCB_StampSelect is taken and CmSvCB_StampSelect is left out. With international false it
// is the other way round. Keep the two conditions exact opposites, or a printer would end up with
// both lists or with none. The remaining entries apply to every printer.
constinit const GroupItems kPageSetupItems = {
    {PDLSvDGT_ScalingRatio},
    {CmSvCB_Layout},
    {CmSvCK_Scaling},
    {PCSvCB_PageSize},
    {PCSvCB_OutPutSize},
    {PCSvCB_StampSelect, {&PrinterFacts::international}},
    {CmSvCB_StampSelect, {Not(&PrinterFacts::international)}},
    {CmSvPB_PageOptions},
    {CmSvPB_EditStamp},
    {CmSvPB_CustomPaper},
    {CmSvCK_Stamp},
    {CmSvRB_Orientation},
    {CmSvCB_PageOrder},
    {CmSvDGT_Copy},
    {CmSvPB_PageDefault},
};

// Seven entries require that the model lacks FinishingDialog, so on a model with that feature
// offset, shift unit, rotate, fold, fold details and both punch items leave this group.
// PCSvCK_Offset also needs the jobOffset fact, which stays false without a device description.
// PunchChoice then picks the kind of punch item: a model with neither feature gets PCSvCK_Punch,
// one with PunchChoice alone gets PCSvCB_Punch, and one with FinishingDialog gets neither. The
// BindDirect pair splits on the language variant, and the centre fold pair on CenterFoldChoice.
// Entries of a pair may stand far apart, so look for the opposite condition before changing one.
constinit const GroupItems kFinishingItems = {
    {PDLSvCB_BindDirectUS, {&PrinterFacts::international}},
    {PCSvCK_Offset, {Not(Feature::FinishingDialog), &PrinterFacts::jobOffset}},
    {PCSvDGT_ShiftUnit, {Not(Feature::FinishingDialog), Feature::CopiesPerOffset}},
    {PCSvCK_Rotate, {Not(Feature::FinishingDialog)}},
    {PCSvCB_Fold, {Not(Feature::FinishingDialog)}},
    {PCSvPB_Misc_FoldDetails, {Not(Feature::FinishingDialog)}},
    {PCSvCB_Punch, {Not(Feature::FinishingDialog), Feature::PunchChoice}},
    {PCSvCK_Punch, {Not(Feature::FinishingDialog), Not(Feature::PunchChoice)}},
    {PCSvPB_MixedPaperDetails},
    {PCSvCK_MixedPaperPrint},
    {PCSvCB_PaperOutput},
    {PCSvCB_FinishMethod},
    {PCSvCB_Printing},
    {PCSvCK_FinishingTrimmer, {Feature::Trimmer}},
    {PCSvRB_TrimmerSelect, {Feature::Trimmer}},
    {PCSvRB_TrimmerUnit, {Feature::Trimmer}},
    {PCSvDGT_TrimmerSize, {Feature::Trimmer}},
    {PCSvPB_PopupPreview2},
    {CmSvCK_JobSpooling},
    {CmSvPB_Staple},
    {CmSvPB_DeviceSetting},
    {CmSvPB_Margin},
    {CmSvPB_BookletOptions},
    {CmSvPB_FinishDefault},
    {PDLSvCB_BindDirectJP, {Not(&PrinterFacts::international)}},
    {PCSvDGT_TrimmerSizeTopBtm},
    {PCSvPB_FinishingBinding},
    {PCSvLV_FinishingSetting},
    {PCSvCB_CenterFold, {Feature::CenterFoldChoice}},
    {CmSvCK_CenterFoldStaple, {Not(Feature::CenterFoldChoice)}},
    {PCSvCK_UseCopyForStack, {Feature::CopiesPerStack}},
    {PCSvDGT_StackUnit, {Feature::CopiesPerStack}},
};

// Twelve paper type items need both PaperTypePerPage and MediaLibrary to be absent. When
// PaperTypePerPage is present, ten of them appear in kPaperTypeItems instead, while
// PCSvCB_TextPaperType and PCSvLB_PaperSourceType have no entry there. A model with MediaLibrary
// but without PaperTypePerPage gets the twelve in neither group. PaperTypePerPage also brings in
// PCSvCB_PaperType and decides which of the two PaperDefault buttons is used. SelectByPaperType
// swaps PCSvRB_PaperMethod for PCSvCK_Manual2Sided. These conditions are all model features, so
// the choice does not depend on whether a device description was found.
constinit const GroupItems kPaperSourceItems = {
    {PCSvCB_Transparency},
    {PCSvCB_PaperSelection},
    {PCSvRB_PaperMethod, {Feature::SelectByPaperType}},
    {PCSvCK_PaperInserter, {Feature::InserterCover}},
    {CmSvPB_PaperDefault, {Feature::PaperTypePerPage}},
    {PCSvPB_PaperDefault, {Not(Feature::PaperTypePerPage)}},
    {PCSvPB_FrontAndBackCover},
    {PCSvPB_ChapterAndInsertionPaper},
    {PCSvPB_IndexPosition},
    {PCSvCB_TextPaperSource},
    {PCSvLB_PaperSource},
    {CmSvCB_FirstPage},
    {PCSvCB_OtherPage},
    {CmSvCB_LastPage},
    {CmSvCB_FirstPage2nd},
    {CmSvCB_2ndPage2nd},
    {PCSvCB_OtherPage2nd},
    {CmSvCB_LastPage2nd},
    {CmSvCB_CoverPage},
    {PCSvCB_OtherPageCover},
    {PCSvCB_Interleaf},
    {PDLSvPB_PaperType},
    {CmSvCK_InterLeafPrint},
    {PCSvCB_TextPaperType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvLB_PaperSourceType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_FirstPageType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_OtherPageType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_LastPageType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_FirstPage2ndType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_2ndPage2ndType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_OtherPage2ndType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_LastPage2ndType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_CoverPageType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_OtherPageCoverType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_InterleafType, {Not(Feature::PaperTypePerPage), Not(Feature::MediaLibrary)}},
    {PCSvCB_PaperType, {Feature::PaperTypePerPage}},
    {PCSvPB_PopupPreview},
    {PCSvCK_Manual2Sided, {Not(Feature::SelectByPaperType)}},
};

// Nothing in this group depends on the printer. Models that differ in resolution, toner saving or
// halftoning still get the same rows, so the table says nothing about which values an item offers.
// Compare the density, brightness and profile items in sub_dialog_groups.cpp, where features do
// decide which row is taken.
constinit const GroupItems kQualityItems = {
    {PDLSvCK_PSGrayMode},
    {PDLSvPB_PSSettings},
    {PCSvCB_TonerSave},
    {PCSvCB_AdvancedSmooth},
    {PDLSvCB_Resolution},
    {PDLSvCK_PrintNegative},
    {PDLSvCK_PrintMirror},
    {PDLSvPB_HalftoneSettings},
    {PDLSvPB_QualityOK},
    {PCSvCB_ColorHalfToningObj},
    {PDLSvCB_BwHalfToningObj},
    {PDLSvPB_ProfileSettings},
    {CmSvPB_DetailSetting},
    {PDLSvPB_QualityDefault},
    {CmSvPB_Version},
    {PCSvCK_Sharpness},
    {PCSvTB_Sharpness},
    {PCSvCB_ModeDetail},
};

// Most optional units have a feature of their own, so a model shows only the units it can be
// fitted with. The trimmer rows test four different features, and a model may have several of them
// at once because none excludes another. Two features bring in a pair of rows that belong
// together: ProPuncher adds the puncher and its die name, and DepartmentManagement adds the check
// box and its settings button. Conditions here are features only, never facts, so the model number
// alone settles the group, even when there is no device description to read.
constinit const GroupItems kDeviceSettingsItems = {
    {PCSvCK_OptOneCassette},
    {PCSvCB_FinisherName, {Feature::FinisherChoice}},
    {PCSvCB_TrimmerName, {Feature::TrimmerChoice}},
    {PCSvCK_DeviceTrimmer, {Feature::TrimmerOption}},
    {PCSvCK_DeviceTBTrimmer, {Feature::TopBottomTrimmer}},
    {PCSvCK_DeviceIBTrimmer, {Feature::InnerBookletTrimmer}},
    {PCSvCB_PuncherType, {Feature::PuncherChoice}},
    {PCSvCB_StackerName, {Feature::StackerChoice}},
    {PCSvCK_Binder, {Feature::PerfectBinder}},
    {PCSvCB_InsertionName, {Feature::InserterChoice}},
    {PCSvCB_Pedistalunit, {Feature::PaperDeckChoice}},
    {PCSvCK_SecureWatermark_QTD, {Feature::SecureWatermarkOption}},
    {PCSvCK_BoxNumber},
    {PCSvCK_OptCass, {Feature::OptionalCassette}},
    {PCSvCK_PedistalSideDeck, {Feature::SideDeck}},
    {PCSvCK_EnvelopeUnit, {Feature::EnvelopeCassette}},
    {PCSvCK_OptionTray, {Feature::OptionTray}},
    {PCSvCK_CopyTray, {Feature::CopyTray}},
    {PCSvCK_PaperFoldUnit, {Feature::FoldingUnit}},
    {PCSvCK_DocInsertFoldUnit, {Feature::InsertionFoldingUnit}},
    {PCSvCK_ProPuncher, {Feature::ProPuncher}},
    {PCSvTXT_DieName, {Feature::ProPuncher}},
    {PCSvCK_Insertion, {Feature::InsertionUnit}},
    {PDLSvCB_SpoolSetting},
    {PCSvPB_AccountManagementSettings, {Feature::DepartmentManagement}},
    {PCSvCK_Department, {Feature::DepartmentManagement}},
    {PCSvPB_GetDeviceStatus},
    {PCSvPB_FunctionSetting, {Feature::FunctionSettings}},
    {PCSvCK_HardDisk, {Feature::HardDisk}},
    {PCSvCK_ZVUSecurePrint, {Feature::SecuredPrintOption}},
    {PCSvCK_SetUsername},
    {PCSvPB_UserNameSettings},
    {CmSvPB_PaperSourceSettings},
    {CmSvPB_About},
};
// clang-format on

}  // namespace vms
