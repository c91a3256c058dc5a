// A job on two paper sizes is shown as a small stack of sheets.
#pragma once

#include <vector>

#include "preview/drawing/paper_description.h"
#include "vocabulary/model_number.h"

namespace vms {

struct FullDevmode;

bool IsMixedPaper(const FullDevmode& settings);

/// How the larger paper of the stack lies.
enum class SheetRotation { Unknown, Upright, Turned };

SheetRotation GetSheetRotation(const FullDevmode& settings, ModelNumber model);

/// From the bottom of the stack to its top: two sheets of the larger paper and two of the smaller, or just two sheets
/// on a model that mixes any papers. `top` is how far the tabs push the picture down.
std::vector<PaperDescription> DescribeMixedSheets(const FullDevmode& settings, ModelNumber model, int top,
                                                  HoleCount holes);

}  // namespace vms
