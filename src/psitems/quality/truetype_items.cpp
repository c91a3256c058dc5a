/*
 * Describes how TrueType fonts are sent: the download format, the size threshold, and the choice
 * between the substitution table and downloading. The first two are stored in model.ps, the last
 * as one bit of the job block's render flags.
 */
#include "psitems/quality/truetype_items.h"

#include "resources/common/ids.h"
#include "resources/postscript/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

constexpr Choice kDownloadTypes[] = {
    {"TYPE1", FontDownloadType::Type1, IDS_FONT_TYPE_1},
    {"TYPE32", FontDownloadType::Type32, IDS_FONT_TYPE_32},
    {"TYPE42", FontDownloadType::Type42, IDS_FONT_TYPE_42},
};

// Each choice is a radio button of its own, so it names a control instead of a text. The value 0
// means that the bit is clear.
constexpr Choice kSubstitutions[] = {
    {.keyword = "TABLE", .value = RenderFlag::SubstituteFonts, .control = IDC_TRUETYPE_USE_TABLE},
    {.keyword = "TTYPE", .value = 0, .control = IDC_TRUETYPE_DOWNLOAD},
};

}  // namespace

constexpr ComboItem PDLSvCB_SendTrueType{
    .key = "Quality$FontDLType",
    .id = ItemId::FontDownloadType,
    .control = IDC_FONT_DOWNLOAD_TYPE,
    .related = {IDC_FONT_DOWNLOAD_TYPE_LABEL},
    .storage = IN_DEVMODE(model.ps.fontDownload),
    .choices = kDownloadTypes,
};

// The check of PostScriptPart repeats the limits 0 and 3000. The default is 100, or 0 on the
// models that start at 1200 dpi.
constexpr DigitItem PDLSvDGT_Threshold{
    .key = "Quality$Threshold",
    .id = ItemId::Threshold,
    .control = IDC_THRESHOLD,
    .related = {IDC_THRESHOLD_LABEL, IDC_THRESHOLD_RANGE},
    .look = {.spin = IDC_THRESHOLD_SPIN, .maxDigits = 4},
    .storage = IN_DEVMODE(model.ps.outlineThreshold),
    .range = {0, 3000},
};

// The defaults set this bit last of the quality settings, so a new DEVMODE starts with the table.
constexpr RadioItem PDLSvRB_Substitution{
    .key = "Quality$TrueType",
    .id = ItemId::TrueTypeSubstitution,
    .related = {IDC_TRUETYPE_GROUP},
    .storage = IN_DEVMODE(job.renderFlags).Bits(RenderFlag::SubstituteFonts),
    .choices = kSubstitutions,
};

constexpr ButtonItem PCSvPB_Threshold_Default{"Threshold$Default", ItemId::TrueTypeSettingsDefault, IDC_DEFAULTS};

}  // namespace vms
