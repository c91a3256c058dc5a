/*
 * Tables for the smaller groups behind the main pages: mailboxes, colour details, staples,
 * booklets, covers, inserted sheets and the like. They work as the page tables do: an entry
 * applies when all its conditions hold, and an entry without conditions applies to every printer.
 * An item may stand in two groups, here or in main_page_groups.cpp. Often the two entries then
 * carry opposite conditions, so that a model gets the item in one place only. Before changing a
 * condition, search for the other entries of the same item.
 */
#include "items/finishing/booklet_items.h"
#include "items/finishing/gutter_items.h"
#include "items/finishing/staple_position_items.h"
#include "items/page_setup/layout_option_items.h"
#include "pcitems/finishing/adjustment_items.h"
#include "pcitems/finishing/binding_margin_items.h"
#include "pcitems/finishing/booklet_option_items.h"
#include "pcitems/finishing/fold_items.h"
#include "pcitems/finishing/mixed_paper_items.h"
#include "pcitems/finishing/staple_position_item.h"
#include "pcitems/inserts/cover_items.h"
#include "pcitems/inserts/insert_position_items.h"
#include "pcitems/inserts/inserted_sheet_items.h"
#include "pcitems/inserts/tab_items.h"
#include "pcitems/paper_source/paper_type_items.h"
#include "pcitems/quality/color_mode_item.h"
#include "pcitems/quality/density_items.h"
#include "psitems/color/black_items.h"
#include "psitems/color/brightness_items.h"
#include "psitems/color/color_detail_items.h"
#include "psitems/color/matching_items.h"
#include "psitems/color/profile_items.h"
#include "psitems/color/velutone_items.h"
#include "psitems/finishing/mixed_paper_dialog_items.h"
#include "psitems/finishing/subset_position_item.h"
#include "psitems/groups/group_items.h"
#include "psitems/job_output/mailbox_items.h"
#include "psitems/main_page_items.h"
#include "psitems/quality/halftone_items.h"

namespace vms {

// One entry a line.
// clang-format off
constinit const GroupItems kMailBoxSettingsItems = {
    {PDLSvTXT_DocumentName},
    {PDLSvPB_MailBoxOK},
    {PDLSvPB_MailBoxCancel},
    {PDLSvLV_SelectMailBox},
    {PDLSvRB_DataName},
};

// The single item is defined in mailbox_items.cpp and is kept in the options, not in the DEVMODE.
constinit const GroupItems kJobOwnerFixedNameItems = {
    {PDLSvCK_FixedUsername},
};

constinit const GroupItems kMixPaperSettingItems = {
    {PCSvCB_MixedPaperSize},
    {PCSvRB_MixedPaperPattern},
    {PCSvDGT_MixedPaperMarginSettings},
    {PDLSvPB_MixedPaperOK},
    {PDLSvPB_MixedPaperCancel},
};

constinit const GroupItems kColorDetailsVelutoneItems = {
    {PDLSvCK_VeluToneAll},
    {PDLSvCK_VeluToneVivid},
    {PDLSvPB_DetlVelutone_OK},
    {PDLSvPB_DetlVelutone_Cancel},
    {PDLSvPB_DetlVelutone_Default},
};

// Source profile, matching method, simulation profile and output profile also stand in
// kColorProfileSettingsItems, but there only for models without ColorPage. The entries here carry
// no such condition themselves.
constinit const GroupItems kColorItems = {
    {PCSvCB_Color},
    {PDLSvCB_SourceProfile},
    {PDLSvCB_MatchingMethod},
    {PDLSvCB_RGBPureBlackProcess},
    {PDLSvCB_SimulationProfile},
    {PDLSvCB_CMYKPureBlackProcess},
    {PDLSvCK_100GCRProfile},
    {PDLSvCB_OutputProfile},
    {PDLSvPB_ColorDefault},
    {S3SvPB_ColorSettings},
    {PDLSvCB_RGBMatching},
    {PDLSvCB_RGBInput},
    {PDLSvCB_CMYKMatching},
    {PDLSvCB_CMYKInput},
};

// TonerDensityAdjust chooses between two different items for toner density; a model gets one of
// them. The two brightness items are listed without a condition here, while
// kColorProfileSettingsItems takes them only if the model lacks BrightnessInColorDetails.
constinit const GroupItems kColorDetailsItems = {
    {PDLSvCB_PureBlack},
    {PDLSvCB_BlackOverprint},
    {PDLSvCB_ColorCombine},
    {PDLSvCB_SpotColorMatching},
    {PDLSvCB_CompositeOverPrint},
    {PDLSvCB_UseGrayscaleProfile},
    {PDLSvCK_RGBColorAdjustment},
    {PDLSvPB_RGBColorSetting},
    {PDLSvCK_VeluTone},
    {PDLSvCK_DetectColor},
    {PDLSvPB_CDetl_Default},
    {PDLSvPB_CDetl_OK},
    {PDLSvPB_CDetl_Cancel},
    {S3SvPB_VelutoneSettings},
    {PCSvCB_TonerDensityAdjust, {Feature::TonerDensityAdjust}},
    {PDLSvCB_TonerDensityAdjustment, {Not(Feature::TonerDensityAdjust)}},
    {S3SvPB_TonerAdjustment},
    {PDLSvCK_Brightness},
    {PDLSvTB_BrightnessSlider},
    {PDLSvCK_PrintHighSpeed},
};

constinit const GroupItems kColorDetailsAdjustmentItems = {
    {PDLSvPB_DetlAdjustment_OK},
    {PDLSvPB_DetlAdjustment_Cancel},
    {PCSvTB_TonerDensityCyan},
    {PCSvTB_TonerDensityMagenta},
    {PCSvTB_TonerDensityYellow},
    {PCSvTB_TonerDensityBlack},
    {PDLSvPB_DetlAdjustment_Default},
};

constinit const GroupItems kLayoutOptionsItems = {
    {CmSvCB_Edging},
    {CmSvCB_PrintDatePosition},
    {CmSvCB_PrintUserPosition},
    {CmSvCB_PrintPagePosition},
    {CmSvPB_LayoutDefault},
    {CmSvPB_FormatSettings},
};

constinit const GroupItems kGutterItems = {
    {PCSvDGT_MarginSet},
    {CmSvPB_MarginOK},
    {CmSvPB_MarginCancel},
};

// Every entry needs SubsetStaple to be absent, so the group has no item left on a model with that
// feature; kSubsetStapleItems then takes its place.
constinit const GroupItems kStapleItems = {
    {PCSvRB_Position, {Not(Feature::SubsetStaple)}},
    {CmSvPB_StapleOK, {Not(Feature::SubsetStaple)}},
    {CmSvPB_StapleCancel, {Not(Feature::SubsetStaple)}},
};

// The counterpart of kStapleItems. Both groups use the same OK and Cancel items, and the opposite
// conditions keep each button in one group per model. Dropping the condition from a button would
// put it in both.
constinit const GroupItems kSubsetStapleItems = {
    {PDLSvRB_Position, {Feature::SubsetStaple}},
    {CmSvPB_StapleOK, {Feature::SubsetStaple}},
    {CmSvPB_StapleCancel, {Feature::SubsetStaple}},
};

// BookletProcess adds the printing process, and the three displacement items also need
// NoCreepCorrection to be absent. A model with both features thus gets the process choice without
// the correction, and a model without BookletProcess gets none of the four, whatever
// NoCreepCorrection says. SaddlePress adds its check box and its number together.
constinit const GroupItems kBookletOptionsItems = {
    {PCSvDGT_SheetPerSets},
    {PCSvRB_PrintingMethod},
    {PCSvDGT_SheetPerSetsVFLD},
    {PCSvDGT_BookletMargin},
    {CmSvCK_UseMargin},
    {PCSvCK_UseFlatten, {Feature::SaddlePress}},
    {PCSvDGT_SaddlePress, {Feature::SaddlePress}},
    {CmSvPB_BookletOK},
    {CmSvPB_BookletCancel},
    {PCSvCB_BookletBindingLocationDT},
    {PCSvRB_BookletPrintingProcess, {Feature::BookletProcess}},
    {PCSvCK_UseDisplacementCorrection, {Feature::BookletProcess, Not(Feature::NoCreepCorrection)}},
    {PCSvRB_DisplacementWidthAdjustment, {Feature::BookletProcess, Not(Feature::NoCreepCorrection)}},
    {PCSvDGT_DeviceBookletCorrectionWidth, {Feature::BookletProcess, Not(Feature::NoCreepCorrection)}},
};

constinit const GroupItems kFoldDetailsItems = {
    {PCSvRB_FoldDetailsPattern},
    {PCSvPB_FoldDetails_Cancel},
    {PCSvPB_FoldDetails_OK},
    {PCSvPB_FoldDetails_Default},
};

// Without ChapterPages nothing remains here. With it the shift width is present, and TabShift adds
// the shift and paper choices. PCSvDGT_ShiftWidth is also in kInsertingSheetItems under the
// opposite condition, so it belongs to one of the two groups.
constinit const GroupItems kTabPaperDetailsItems = {
    {PCSvDGT_ShiftWidth, {Feature::ChapterPages}},
    {PCSvRB_TabInsertShift, {Feature::ChapterPages, Feature::TabShift}},
    {PCSvCB_TabInsertPaper, {Feature::ChapterPages, Feature::TabShift}},
};

// CoverChoice replaces the separate front and back check boxes with one list. The sides, sources
// and buttons are common to both forms.
constinit const GroupItems kFrontAndBackCoverItems = {
    {PCSvCB_CoverSettings, {Feature::CoverChoice}},
    {PCSvCK_FrontCover, {Not(Feature::CoverChoice)}},
    {PCSvCK_BackCover, {Not(Feature::CoverChoice)}},
    {PCSvCB_FrontPrintSide},
    {PCSvCB_BackPrintSide},
    {PCSvCB_FrontCoverSource},
    {PCSvCB_BackCoverSource},
    {PCSvPB_FrontAndBackCoverOK},
    {PCSvPB_FrontAndBackCoverCancel},
};

// ChapterPages decides between two layouts of the same group: with it the sheet choice and the tab
// paper button, without it the position list, page location, shift items and PCSvPB_Done. The last
// three entries serve both. PCSvCB_IndexPaperType is the one entry that sets declaredUnsupported,
// and it names its fields to make that visible.
constinit const GroupItems kInsertingSheetItems = {
    {PCSvCB_InsertingSheet, {Feature::ChapterPages}},
    {PCSvPB_TabPaperDetails, {Feature::ChapterPages}},
    {PCSvLB_InsertPosition, {Not(Feature::ChapterPages)}},
    {PCSvDGT_InsertPageLocation, {Not(Feature::ChapterPages)}},
    {PCSvPB_Done, {Not(Feature::ChapterPages)}},
    {PCSvDGT_ShiftWidth, {Not(Feature::ChapterPages)}},
    {PCSvRB_ShiftUnit, {Not(Feature::ChapterPages)}},
    {.row = PCSvCB_IndexPaperType, .when = {Not(Feature::ChapterPages)}, .declaredUnsupported = true},
    {PCSvCB_PaperSource},
    {PCSvCB_PrintSide},
    {PCSvPB_ChapterOK},
};

constinit const GroupItems kHalftoneCustomItems = {
    {PDLSvDGT_HalfToneFreq},
    {PDLSvDGT_HalfToneAngle},
    {PDLSvPB_HTone_Default},
    {PDLSvPB_HTone_OK},
    {PDLSvPB_HTone_Cancel},
};

constinit const GroupItems kFinishingAdjustItems = {
    {PCSvDGT_ContentPageVertical},
    {PCSvDGT_CoverPageVertical},
    {PCSvDGT_CoverPageHorizontal},
    {PCSvDGT_TrimLocationVertical},
    {PCSvDGT_TrimAngleFore},
    {PCSvDGT_TrimAngleTop},
    {PCSvDGT_TrimAngleBottom},
    {PCSvPB_Ajst_Cancel},
    {PCSvPB_Ajst_OK},
    {PCSvPB_Ajst_Default},
};

// The tabMedia fact comes from the device description, so without a description the whole group is
// empty. With tab media, TabShift adds two items to the first three; without TabShift,
// PCSvRB_IndexPaperShiftUnit is added instead.
constinit const GroupItems kTabPositionItems = {
    {PCSvDGT_IndexPaperShiftWidth, {&PrinterFacts::tabMedia}},
    {PCSvPB_IndexPaperCreationOK, {&PrinterFacts::tabMedia}},
    {PCSvPB_IndexPaperCreationCancel, {&PrinterFacts::tabMedia}},
    {PCSvRB_TabCreateShift, {&PrinterFacts::tabMedia, Feature::TabShift}},
    {PCSvCB_TabCreatePaper, {&PrinterFacts::tabMedia, Feature::TabShift}},
    {PCSvRB_IndexPaperShiftUnit, {&PrinterFacts::tabMedia, Not(Feature::TabShift)}},
};

// The ten type items repeat those of kPaperSourceItems, which takes them only without
// PaperTypePerPage. No model therefore has the same item in both groups.
constinit const GroupItems kPaperTypeItems = {
    {PCSvCB_FirstPageType, {Feature::PaperTypePerPage}},
    {PCSvCB_OtherPageType, {Feature::PaperTypePerPage}},
    {PCSvCB_LastPageType, {Feature::PaperTypePerPage}},
    {PCSvCB_FirstPage2ndType, {Feature::PaperTypePerPage}},
    {PCSvCB_2ndPage2ndType, {Feature::PaperTypePerPage}},
    {PCSvCB_OtherPage2ndType, {Feature::PaperTypePerPage}},
    {PCSvCB_LastPage2ndType, {Feature::PaperTypePerPage}},
    {PCSvCB_CoverPageType, {Feature::PaperTypePerPage}},
    {PCSvCB_OtherPageCoverType, {Feature::PaperTypePerPage}},
    {PCSvCB_InterleafType, {Feature::PaperTypePerPage}},
    {PDLSvPB_PaperTypeDefault, {Feature::PaperTypePerPage}},
};

// Two features thin out this group independently: ColorPage removes the first ten entries, and
// BrightnessInColorDetails the two brightness ones. On a model with both, only the three buttons
// remain.
constinit const GroupItems kColorProfileSettingsItems = {
    {PDLSvCB_SourceProfile, {Not(Feature::ColorPage)}},
    {PDLSvCB_MatchingMethod, {Not(Feature::ColorPage)}},
    {PDLSvCK_RGBPureBlackProcess, {Not(Feature::ColorPage)}},
    {PDLSvCB_SimulationProfile, {Not(Feature::ColorPage)}},
    {PDLSvCK_CMYKPureBlackProcess, {Not(Feature::ColorPage)}},
    {PDLSvCB_PureBlack, {Not(Feature::ColorPage)}},
    {PDLSvCB_BlackOverprint, {Not(Feature::ColorPage)}},
    {PDLSvCK_GrayCompensation, {Not(Feature::ColorPage)}},
    {PDLSvCB_OutputProfile, {Not(Feature::ColorPage)}},
    {PDLSvCK_UseGrayscaleProfile, {Not(Feature::ColorPage)}},
    {PDLSvCK_Brightness, {Not(Feature::BrightnessInColorDetails)}},
    {PDLSvTB_BrightnessSlider, {Not(Feature::BrightnessInColorDetails)}},
    {PDLSvPB_Pset_Default},
    {PDLSvPB_Pset_OK},
    {PDLSvPB_Pset_Cancel},
};
// clang-format on

}  // namespace vms
