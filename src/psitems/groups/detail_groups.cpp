/*
 * Lists the items of the exception pages and of the detail dialogs, one constant list for each
 * group. An entry names a row and, where the printer matters, the conditions for it; an entry
 * without conditions leaves them empty. The conditions take a feature, a member of PrinterFacts or
 * the negation of either. The lists are only data, and constinit makes the compiler reject one
 * that would need code to run at start-up. The array behind each list lives as long as the list,
 * because the list is itself a namespace-scope variable initialized with braces.
 */
#include "pcitems/device/function_items.h"
#include "pcitems/finishing/banner_items.h"
#include "pcitems/finishing/cover_feed_item.h"
#include "pcitems/finishing/details_items.h"
#include "pcitems/finishing/drawing_shift_items.h"
#include "pcitems/finishing/numbering_items.h"
#include "pcitems/finishing/perfect_binding_items.h"
#include "pcitems/finishing/trim_width_items.h"
#include "pcitems/quality/density_items.h"
#include "pcitems/quality/quality_items.h"
#include "psitems/exceptions/exception_color_items.h"
#include "psitems/exceptions/exception_halftone_items.h"
#include "psitems/exceptions/exception_page_items.h"
#include "psitems/exceptions/exception_quality_items.h"
#include "psitems/exceptions/exception_shift_items.h"
#include "psitems/finishing/binding_dialog_items.h"
#include "psitems/finishing/job_note_item.h"
#include "psitems/groups/group_items.h"
#include "psitems/quality/quality_detail_items.h"
#include "psitems/quality/truetype_items.h"

namespace vms {

// One entry a line.
// clang-format off
constinit const GroupItems kExceptionPageItems = {
    {S3SvCB_ExOutPutSize},
    {S3SvCB_ExSelectBy},
    {S3SvCB_ExPaperSource},
    {S3SvCB_ExPaperType},
    {S3SvCB_ExPrinting},
    {S3SvPB_Ex_Pg_Default},
    {S3SvPB_Ex_Pg_Media},
    {S3SvTXT_Ex_MediaName},
};

// The first five are the items whose ids S3SvPB_Ex_Ad_Cancel carries, so a setting added here
// needs its id there as well.
constinit const GroupItems kExceptionFinishingAdvancedItems = {
    {S3SvCB_ExDrawingShift},
    {S3SvDGT_ExDrawShift_FrontTop},
    {S3SvDGT_ExDrawShift_FrontRight},
    {S3SvDGT_ExDrawShift_BackTop},
    {S3SvDGT_ExDrawShift_BackRight},
    {S3SvPB_Ex_Ad_Default},
    {S3SvPB_Ex_Ad_OK},
    {S3SvPB_Ex_Ad_Cancel},
};

// A combo and its slider repeat the same condition so that neither appears without the other. Of
// the two halftone combos exactly one applies, and the settings button goes with the
// black-and-white one.
constinit const GroupItems kExceptionQualityItems = {
    {S3SvCB_ExResolution},
    {S3SvCB_ExAdvancedSmoothing},
    {S3SvCB_ExSharpness, {Feature::Sharpness}},
    {S3SvTB_ExSharpnessSlider, {Feature::Sharpness}},
    {S3SvCB_ExDensityFine, {Feature::DensityFineAdjustment}},
    {S3SvTB_ExDensityFineSlider, {Feature::DensityFineAdjustment}},
    {S3SvCB_ExColorHalfToning, {Feature::ColorPage}},
    {S3SvCB_ExBWHalfToning, {Not(Feature::ColorPage)}},
    {S3SvPB_ExHalftoneSettings, {Not(Feature::ColorPage)}},
    {S3SvPB_Ex_Qu_Default},
};

// No entry has a condition, not even Feature::ColorPage, on which the quality list above splits
// its halftone rows. Whether a colour page makes sense has to be settled before this list is used.
constinit const GroupItems kExceptionColorItems = {
    {S3SvCB_ExColorMode},
    {S3SvCB_ExSourceProfile},
    {S3SvCB_ExMatchingMethod},
    {S3SvCB_ExRGBPureBlackProcess},
    {S3SvCB_ExSimulationProfile},
    {S3SvCB_ExCMYKPureBlackProcess},
    {S3SvCB_ExOutProfileUseUCR},
    {S3SvPB_Ex_CODefault},
    {S3SvCB_ExRGBMatching},
    {S3SvCB_ExRGBInput},
    {S3SvCB_ExCMYKMatching},
    {S3SvCB_ExCMYKInput},
};

constinit const GroupItems kExceptionColorDetailsItems = {
    {S3SvCB_ExUseGrayscaleProfile},
    {S3SvPB_Ex_Cd_OK},
    {S3SvPB_Ex_Cd_Cancel},
};

constinit const GroupItems kExceptionOnOffItems = {
    {S3SvOnOff_ExceptionSetting},
};

// Frequency and angle have a combo and a number each. The rows come from two families, S3Sv and
// PDLSv, which is no obstacle, since a list can mix them.
constinit const GroupItems kExceptionHalftoneCustomItems = {
    {S3SvCB_ExHalfToneFreqSettings},
    {S3SvCB_ExHalfToneAngleSettings},
    {PDLSvDGT_Ex_HalfToneFreq},
    {PDLSvDGT_Ex_HalfToneAngle},
    {PDLSvPB_Ex_HTone_OK},
    {PDLSvPB_Ex_HTone_Cancel},
};

// Some features report a lack: a printer with Feature::NoStartingPoint or Feature::NoShiftOrigin
// loses the row, so these two are negated where the others are not. Both duplex-check rows share
// one feature and must keep the same condition. The job note is the one row here from the PDLSv
// family and has no condition.
constinit const GroupItems kFinishingDetailsSetItems = {
    {PCSvCB_RotatePrint180},
    {PCSvCB_MetafileCB},
    {PCSvCB_StartingPoint, {Not(Feature::NoStartingPoint)}},
    {PCSvCB_Banner, {Feature::Banner}},
    {PCSvCB_SecureWatermarkCB, {Feature::SecureWatermark}},
    {PCSvCB_EmbedDocumentCB, {Feature::EmbedDocument}},
    {PCSvCB_ShiftOriginCB, {Not(Feature::NoShiftOrigin)}},
    {PCSvCB_PlainPaperMode, {Feature::PlainPaperMode}},
    {PDLSvCB_JobNote},
    {PCSvCB_TransparencyPrinting, {Feature::TransparencyPrinting}},
    {PCSvCB_FaceOfOutputCopies, {Feature::OutputFace}},
    {PCSvCB_SpecialService, {Feature::SpecialService}},
    {PCSvCB_SpecialServiceB, {Feature::SpecialServiceB}},
    {PCSvCB_SpImage, {Feature::SpecialImage}},
    {PCSvCB_WrinkleEscape, {Feature::WrinkleEscape}},
    {PCSvCB_CurlPaperAdjust, {Feature::CurlPaperAdjust}},
    {PCSvCB_SpecialServiceC, {Feature::SpecialServiceC}},
    {PCSvCB_SkipWhitePage, {Feature::SkipBlankPages}},
    {PCSvCB_TypeSizeCheck, {Feature::TraySizeCheck}},
    {PCSvCB_DuplexCheck, {Feature::DuplexCheck}},
    {PCSvOnOff_UserSetDuplexCheck, {Feature::DuplexCheck}},
    {PCSvCB_SpImgProcessing, {Feature::SpecialImageProcessing}},
    {PCSvCB_FullcolorFix, {Feature::FullColorFix}},
    {PCSvPB_Detl_OK},
    {PCSvPB_Detl_Cancel},
    {PCSvPB_Detl_Default},
};

// Feature::Banner is asked for at PCSvCB_Banner in the list above and not repeated here, so this
// list by itself yields its four items for any printer.
constinit const GroupItems kFinishingBannerItems = {
    {PCSvRB_BannerSelectBy},
    {PCSvCB_BannerSelectPaper},
    {PCSvCB_BannerSelectPaperType},
    {PCSvPB_BannerSelectDetl_Default},
};

constinit const GroupItems kFinishingNumberingItems = {
    {PCSvDGT_EmbedDocumentNumberSettings},
    {PCSvPB_EmbedDocumentDetl_Default},
};

// Four distances and a default button, without the switch that heads the exception's list;
// PCSvCB_ShiftOriginCB is in the finishing details and carries the condition.
constinit const GroupItems kFinishingDrawingShiftItems = {
    {PCSvDGT_FrontSide_Top},
    {PCSvDGT_FrontSide_Right},
    {PCSvDGT_BackSide_Top},
    {PCSvDGT_BackSide_Right},
    {PCSvPB_ShiftOriginDetl_Default},
};

// The PDLSv combos stand in place of the printer-class rows they are made from. Their changes
// leave id and control alone, so listing a base row beside its variant would put two items behind
// one id, and the order would decide which is found.
constinit const GroupItems kFinishingBindingItems = {
    {PCSvCB_BookletBindingLocation},
    {PDLSvCB_BindingPaper},
    {PCSvCB_FeedBindingPaper},
    {PCSvCB_BindPrintingMethod},
    {PCSvCB_BindFrontCover},
    {PCSvCB_BindBackCover},
    {PDLSvCB_BodyPageSize},
    {PDLSvCB_FinishingPaperSize},
    {PCSvPB_FinishingAdjustment},
    {PDLSvCB_SelectPaper},
    {PCSvTXT_SelectType},
    {PCSvPB_SelectType},
    {PDLSvCB_SelectFinishing},
    {PCSvDGT_BindTrimmerSize},
    {PCSvDGT_BindTopbtmSize},
    {PDLSvPB_FiniSet_Default},
    {PDLSvPB_FiniSet_OK},
    {PDLSvPB_FiniSet_Cancel},
};

// PCSvCB_ColorDepth depends on a plain fact of the printer, given as a pointer to a member of
// PrinterFacts. PCSvCB_TonerDensityAdjust names two conditions, its feature and the absence of
// colour.
constinit const GroupItems kQualityDetailsSetItems = {
    {PCSvCB_Smooth},
    {PCSvCB_LineRefine},
    {PDLSvCB_OutPutFormat},
    {PDLSvCB_Threshold},
    {PDLSvCB_Grayscale},
    {PDLSvCB_Dotgain},
    {PCSvCB_GradationSmoothing},
    {PDLSvCB_TonerVolumeAdjustment},
    {PCSvCB_ImageCompression},
    {PCSvCB_JpegThrough, {Feature::JpegThrough}},
    {PCSvCB_LineControl, {Feature::LineControl}},
    {PCSvCB_ImageCollectively, {Feature::ImageCollectively}},
    {PCSvCB_Trapping, {Feature::Trapping}},
    {PCSvCB_DensityAdjustment},
    {PCSvCB_Sharpness, {Feature::Sharpness}},
    {PCSvCB_ColorDepth, {&PrinterFacts::color}},
    {PCSvCB_TonerDensityAdjust, {Feature::TonerDensityAdjust, Not(&PrinterFacts::color)}},
    {PDLSvPB_Qual_Default},
};

// Feature::Trapping guards PCSvCB_Trapping in the list above; the entries here have no condition.
constinit const GroupItems kTrappingSetItems = {
    {PCSvCB_TrappingWidth},
    {PCSvCB_TrappingDensity},
    {PCSvPB_TrappingDetl_Default},
};

constinit const GroupItems kTrueTypeSettingsItems = {
    {PDLSvDGT_Threshold},
    {PDLSvRB_Substitution},
    {PDLSvCB_SendTrueType},
    {PCSvPB_Threshold_Default},
};

// For every ink a number is followed by its slider. The list does not ask whether the printer has
// colour, so all four inks are created together with the one default button.
constinit const GroupItems kTonerDensityCmykItems = {
    {PCSvDGT_DensityCyan},
    {PCSvTB_DensityCyan},
    {PCSvDGT_DensityMagenta},
    {PCSvTB_DensityMagenta},
    {PCSvDGT_DensityYellow},
    {PCSvTB_DensityYellow},
    {PCSvDGT_DensityBlack},
    {PCSvTB_DensityBlack},
    {PCSvPB_DensityCMYKDetl_Default},
};

// The lists for cyan, magenta, yellow and black have one shape: high, medium and low density, each
// as a number and a slider, then a default button for that ink alone. A change to one usually
// belongs in all four.
constinit const GroupItems kFineAdjustCyanItems = {
    {PCSvDGT_HighDensityCyan},
    {PCSvTB_HighDensityCyan},
    {PCSvDGT_MediumDensityCyan},
    {PCSvTB_MediumDensityCyan},
    {PCSvDGT_LowDensityCyan},
    {PCSvTB_LowDensityCyan},
    {PCSvPB_DensityAdjustDetlCyan_Default},
};

constinit const GroupItems kFineAdjustMagentaItems = {
    {PCSvDGT_HighDensityMagenta},
    {PCSvTB_HighDensityMagenta},
    {PCSvDGT_MediumDensityMagenta},
    {PCSvTB_MediumDensityMagenta},
    {PCSvDGT_LowDensityMagenta},
    {PCSvTB_LowDensityMagenta},
    {PCSvPB_DensityAdjustDetlMagenta_Default},
};

constinit const GroupItems kFineAdjustYellowItems = {
    {PCSvDGT_HighDensityYellow},
    {PCSvTB_HighDensityYellow},
    {PCSvDGT_MediumDensityYellow},
    {PCSvTB_MediumDensityYellow},
    {PCSvDGT_LowDensityYellow},
    {PCSvTB_LowDensityYellow},
    {PCSvPB_DensityAdjustDetlYellow_Default},
};

// Black uses the rows without an ink in their names, such as PCSvDGT_HighDensity, so a search for
// a black suffix will not find them.
constinit const GroupItems kFineAdjustBlackItems = {
    {PCSvDGT_HighDensity},
    {PCSvTB_HighDensity},
    {PCSvDGT_MediumDensity},
    {PCSvTB_MediumDensity},
    {PCSvDGT_LowDensity},
    {PCSvTB_LowDensity},
    {PCSvPB_DensityAdjustDetl_Default},
};

// The last row is for colour printers only. It stands after the buttons, which matters solely for
// lookups where items share an id or a control.
constinit const GroupItems kDeviceFunctionItems = {
    {PCSvCK_InsertionUnit},
    {PCSvCB_SpecVersion},
    {PCSvPB_DeviceFuncDefault},
    {PCSvPB_DeviceFuncOK},
    {PCSvPB_DeviceFuncCancel},
    {PCSvCK_BWProcessingPriority, {&PrinterFacts::color}},
};
// clang-format on

}  // namespace vms
