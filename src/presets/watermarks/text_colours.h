// The colours offered for a text that the driver prints, and their names.
#pragma once

#include "platform/windows.h"
#include "resources/watermarks/ids.h"

namespace vms {

// Pairs a colour with the resource identifier of its name.
struct TextColourRow {
    // The RGB macro puts red in the lowest byte, so RGB(255, 0, 0) is 0x000000FF.
    COLORREF colour;
    UINT name;
};

// Sixteen different colours. Lime is the full green of 255, while the row named green has 128.
inline constexpr TextColourRow kTextColours[] = {
    {RGB(0, 0, 0), IDS_INK_BLACK},       {RGB(128, 128, 128), IDS_INK_GRAY}, {RGB(192, 192, 192), IDS_INK_SILVER},
    {RGB(255, 255, 255), IDS_INK_WHITE}, {RGB(255, 0, 0), IDS_INK_RED},      {RGB(0, 255, 0), IDS_INK_LIME},
    {RGB(0, 0, 255), IDS_INK_BLUE},      {RGB(0, 255, 255), IDS_INK_CYAN},   {RGB(255, 0, 255), IDS_INK_MAGENTA},
    {RGB(255, 255, 0), IDS_INK_YELLOW},  {RGB(128, 0, 0), IDS_INK_MAROON},   {RGB(0, 128, 0), IDS_INK_GREEN},
    {RGB(0, 0, 128), IDS_INK_NAVY},      {RGB(0, 128, 128), IDS_INK_TEAL},   {RGB(128, 0, 128), IDS_INK_PURPLE},
    {RGB(128, 128, 0), IDS_INK_OLIVE},
};

}  // namespace vms
