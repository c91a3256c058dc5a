// Printing a document on two paper sizes of one family, and finishing them together.
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

extern const CheckItem PCSvCK_MixedPaperPrint;
extern const ButtonItem PCSvPB_MixedPaperDetails;
extern const ComboItem PCSvCB_MixedPaperSize;
extern const RadioItem PCSvRB_MixedPaperPattern;
extern const PubDigitItem PCSvDGT_MixedPaperMarginSettings;

}  // namespace vms
