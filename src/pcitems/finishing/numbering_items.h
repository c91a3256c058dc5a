// The number that the device embeds in each copy.
#pragma once

#include "pcitems/pub_digit.h"

namespace vms {

extern const PubDigitItem PCSvDGT_EmbedDocumentNumberSettings;
extern const ButtonItem PCSvPB_EmbedDocumentDetl_Default;

}  // namespace vms
