#include "psitems/color/black_items.h"

#include "resources/color/ids.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

constexpr Choice kDefaultOffOn[] = {
    {"PRINTDEFAULT", DefaultOnOff::PrinterDefault, IDS_PRINTER_DEFAULT},
    {"OFF", DefaultOnOff::Off, IDS_OFF},
    {"ON", DefaultOnOff::On, IDS_ON},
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

}  // namespace vms
