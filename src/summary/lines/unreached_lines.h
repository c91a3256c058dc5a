// Setting lines that no section of the report writes: the forms that the PostScript sections replaced, and lines of
// settings that the device's pages no longer offer. They stay complete, so that a section can take them up again.
#pragma once

#include "summary/lines/section_lines.h"

namespace vms {

// Page setup and finishing.
void AppendUserNamePositionLine(SummaryWriter& writer);
/// The output method of the printer-class form, with its staple position.
void AppendPlainStapleLines(SummaryWriter& writer);
void AppendCoverBinLines(SummaryWriter& writer);
/// The banner sheet's source or type.
void AppendBannerPaperLines(SummaryWriter& writer);
void AppendSpecialPaperMode(SummaryWriter& writer);
void AppendQuietOutput(SummaryWriter& writer);
/// The inserted sheets of the printer-class form.
void AppendPrinterClassInsertedSheets(SummaryWriter& writer);

// Quality and colour.
void AppendSmoothingSwitch(SummaryWriter& writer);
void AppendLineRefineSwitch(SummaryWriter& writer);
void AppendSharpnessLevel(SummaryWriter& writer);
/// Mode details, resolution, toner save and the PostScript switches of a black-and-white job.
void AppendPostScriptQualityDetails(SummaryWriter& writer);
/// The profiles of RGB and CMYK data under headings of their own.
void AppendColorMatchingDetails(SummaryWriter& writer);
/// The colour switches of the printer, the adjustment or the halftones, and the image switches.
void AppendColorDetails(SummaryWriter& writer);
void AppendRasterGraphicsMode(SummaryWriter& writer);
void AppendFontsAsGraphics(SummaryWriter& writer);
/// The vivid tones with every switch in the words On and Off.
void AppendVividToneSwitches(SummaryWriter& writer);
/// The quality lines of the printer-class form that no model of this driver reaches.
void AppendPrinterClassImageLines(SummaryWriter& writer);

// Device.
void AppendPaperFeedersHeading(SummaryWriter& writer);
void AppendOptionsCaption(SummaryWriter& writer);
void AppendResolutionOption(SummaryWriter& writer);
void AppendHardDiskOption(SummaryWriter& writer);
/// The paper deck of one of the four older families of models.
enum class DeckFamily { First, Second, Third, Fourth };
void AppendPaperDeckOption(SummaryWriter& writer, DeckFamily family);
void AppendPuncherOption(SummaryWriter& writer);

}  // namespace vms
