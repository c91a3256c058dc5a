/*
 * Describes the settings for black and gray as constant rows that tie a key and an item id to a
 * dialog control and a field of model.colour. The combo boxes draw on the three-way choice tables
 * at the top. Three of these settings appear again as check boxes with the same key, id and field,
 * but the box can store only two of the three values.
 */
#include "psitems/color/black_items.h"

#include "resources/color/ids.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

// These choices store DefaultOnOff values and spell the first keyword PRINTDEFAULT. The two tables
// below store OffOnDefault values and spell it PRINTERDEFAULT, so the tables are not
// interchangeable.
constexpr Choice kDefaultOffOn[] = {
    {"PRINTDEFAULT", DefaultOnOff::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", DefaultOnOff::Off, IDS_OFF},
    {"ON", DefaultOnOff::On, IDS_ON},
};

constexpr Choice kPureBlackProcesses[] = {
    {"PRINTERDEFAULT", OffOnDefault::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", OffOnDefault::Off, IDS_OFF},
    {"ON", OffOnDefault::On, IDS_ON},
};

// Has the same keywords and values as kPureBlackProcesses; only the display texts for off and on
// differ.
constexpr Choice kGrayscaleProfileUses[] = {
    {"PRINTERDEFAULT", OffOnDefault::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", OffOnDefault::Off, IDS_OFF_2},
    {"ON", OffOnDefault::On, IDS_ON_3},
};

}  // namespace

constexpr ComboItem PDLSvCB_PureBlack{
    .key = "PSColor$PBTextGraphics",
    .id = ItemId::PureBlack,
    .control = IDC_PURE_BLACK,
    .related = {IDC_PURE_BLACK_LABEL},
    .storage = IN_DEVMODE(model.colour.pureBlackText),
    .choices = kDefaultOffOn,
};

constexpr ComboItem PDLSvCB_BlackOverprint{
    .key = "PSColor$BlackOverprint",
    .id = ItemId::BlackOverprint,
    .control = IDC_BLACK_OVERPRINT,
    .related = {IDC_BLACK_OVERPRINT_LABEL},
    .storage = IN_DEVMODE(model.colour.blackOverprint),
    .choices = kDefaultOffOn,
};

constexpr ComboItem PDLSvCB_RGBPureBlackProcess{
    .key = "PSColor$RGBCMSMethod",
    .id = ItemId::RgbPureBlackProcess,
    .control = IDC_RGB_PURE_BLACK,
    .related = {IDC_RGB_PURE_BLACK_LABEL},
    .storage = IN_DEVMODE(model.colour.rgbPureBlack),
    .choices = kPureBlackProcesses,
};

constexpr ComboItem PDLSvCB_CMYKPureBlackProcess{
    .key = "PSColor$CMYKCMSMethod",
    .id = ItemId::CmykPureBlackProcess,
    .control = IDC_CMYK_PURE_BLACK,
    .related = {IDC_CMYK_PURE_BLACK_LABEL},
    .storage = IN_DEVMODE(model.colour.cmykPureBlack),
    .choices = kPureBlackProcesses,
};

constexpr ComboItem PDLSvCB_UseGrayscaleProfile{
    .key = "PSColor$UseGrayscaleProfile",
    .id = ItemId::UseGrayscaleProfile,
    .control = IDC_USE_GRAYSCALE_PROFILE,
    .related = {IDC_USE_GRAYSCALE_PROFILE_LABEL},
    .storage = IN_DEVMODE(model.colour.useGreyProfile),
    .choices = kGrayscaleProfileUses,
};

// Shares the greyCompensation field with PDLSvCK_GrayCompensation under another key, id and
// control, so storing one changes what the other loads.
constexpr CheckItem PDLSvCK_100GCRProfile{
    .key = "Quality$100GCRProfile",
    .id = ItemId::FullGcrProfile,
    .control = IDC_FULL_GCR_PROFILE,
    .storage = IN_DEVMODE(model.colour.greyCompensation),
};

// A checked box stores On and a cleared one Off, so this box never writes PrinterDefault; only the
// combo box of the same setting offers it.
constexpr CheckItem PDLSvCK_RGBPureBlackProcess{
    .key = "PSColor$RGBCMSMethod",
    .id = ItemId::RgbPureBlackProcess,
    .control = IDC_RGB_PURE_BLACK_CHECK,
    .storage = IN_DEVMODE(model.colour.rgbPureBlack).OnOff(OffOnDefault::On, OffOnDefault::Off),
};

constexpr CheckItem PDLSvCK_CMYKPureBlackProcess{
    .key = "PSColor$CMYKCMSMethod",
    .id = ItemId::CmykPureBlackProcess,
    .control = IDC_CMYK_PURE_BLACK_CHECK,
    .storage = IN_DEVMODE(model.colour.cmykPureBlack).OnOff(OffOnDefault::On, OffOnDefault::Off),
};

// A cleared box leaves the matter to the printer.
constexpr CheckItem PDLSvCK_UseGrayscaleProfile{
    .key = "PSColor$UseGrayscaleProfile",
    .id = ItemId::UseGrayscaleProfile,
    .control = IDC_USE_GRAYSCALE_PROFILE_CHECK,
    .storage = IN_DEVMODE(model.colour.useGreyProfile).OnOff(OffOnDefault::On, OffOnDefault::PrinterDefault),
};

constexpr CheckItem PDLSvCK_GrayCompensation{
    .key = "Quality$GrayCompensation",
    .id = ItemId::GrayCompensation,
    .control = IDC_GRAY_COMPENSATION,
    .storage = IN_DEVMODE(model.colour.greyCompensation),
};

}  // namespace vms
