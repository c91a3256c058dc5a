/*
 * Derives two rows from the shared items by naming a base row and a function that edits it, and
 * defines two plain buttons. The included header declares them extern, which gives these constexpr
 * objects external linkage.
 */
#include "psitems/main_page_items.h"

#include "items/device/device_items.h"
#include "items/page_setup/page_setup_items.h"
#include "pcitems/page_setup/scaling_ratio_item.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/paper_source/ids.h"

namespace vms {
namespace {

// Worded as whether the printer does the processing.
constexpr Choice kSpoolModes[] = {
    {"AUTO", SpoolMode::Auto, IDS_SPOOLING_AUTO, SpoolMode::Auto},
    {"DISABLE", SpoolMode::Disabled, IDS_ON, SpoolMode::Disabled},
    {"HOST", SpoolMode::Host, IDS_OFF, SpoolMode::Host},
};

}  // namespace

// The variant differs from its base in its limits, 25 to 400.
constexpr VariantOf<DigitItem> PDLSvDGT_ScalingRatio{CmSvDGT_ScalingRatio,
                                                     [](DigitItem& row) { LimitScalingRatio(row, {25, 400}); }};

constexpr ButtonItem PDLSvPB_PaperType{"Pape$PaperType", ItemId::PaperTypeButton, IDC_PAPER_TYPE_BUTTON};
constexpr ButtonItem PDLSvPB_PaperTypeDefault{"PaperType$Default", ItemId::PaperTypeDefault, IDC_DEFAULTS};

// Swaps in this layer's wording of the choices; the edit touches nothing else in the row.
constexpr VariantOf<ComboItem> PDLSvCB_SpoolSetting{CmSvCB_SpoolSetting,
                                                    [](ComboItem& row) { row.choices = kSpoolModes; }};

}  // namespace vms
