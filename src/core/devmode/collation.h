#pragma once

// dmCollate and the output method of the finisher block say the same thing twice. The renderer goes by the method, and
// applications know only dmCollate.

#include "platform/windows.h"
#include "vocabulary/setting_values.h"

namespace vms {

struct FullDevmode;

/// Makes dmCollate tell the output method. Whoever changes the method must, or the difference passes for an
/// application's wish the next time that the DEVMODE comes in.
void PublishCollate(Flags<FinisherFlag> method, DEVMODEW& pub);

/// Changes the output method where an application's dmCollate differs from it. Many applications clear the field
/// unasked, so a job that is stapled, bound or given covers stays collated.
void FollowPublicCollate(const DEVMODEW& asked, FullDevmode& devmode);

}  // namespace vms
