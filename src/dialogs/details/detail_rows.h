// Which settings the lists of details show for a printer.
#pragma once

#include <vector>

#include "vocabulary/dialog_kind.h"
#include "vocabulary/item_id.h"
#include "vocabulary/model_number.h"

namespace vms {

struct PsOptionBlock;

struct DetailSettingsRow {
    unsigned nameId;
    ItemId item;
    DialogKind subDialog = DialogKind::None;
};

// Both are empty for a model that has no such list.
std::vector<DetailSettingsRow> GetFinishingDetailRows(ModelNumber model, const PsOptionBlock& options,
                                                      bool internationalVariant);
std::vector<DetailSettingsRow> GetQualityDetailRows(ModelNumber model);

}  // namespace vms
