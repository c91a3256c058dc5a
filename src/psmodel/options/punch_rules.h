#pragma once

#include "vocabulary/paper_id.h"
#include "vocabulary/ps_model_values.h"
#include "vocabulary/ps_option_block.h"
#include "vocabulary/setting_values.h"

// Which edges of which papers are long enough, and short enough, for the puncher.

namespace vms {

/// How much of an edge the holes take. Two holes, which set none of these, fit any edge that can be punched.
struct HolePattern {
    bool fourHoles = false;
    bool threeOrFourHoles = false;
    bool multiHole = false;
};

/// The holes that the user chose, on a model that offers a choice.
HolePattern ChosenHoles(PunchKind kind, Flags<Puncher> punchers);
/// The most that the installed punchers may make, on a model that offers none.
HolePattern InstalledHoles(Flags<Puncher> punchers);

/// In a job of mixed paper, the large sheet's short edge is the small sheet's long one.
bool HolesFitPaper(HolePattern holes, PaperId paper, BindingLocation edge, bool mixedPaper);

}  // namespace vms
