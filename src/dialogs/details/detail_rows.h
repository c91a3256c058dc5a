// Which settings the lists of details show for a printer.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "items/framework/item_value.h"
#include "vocabulary/dialog_kind.h"
#include "vocabulary/item_id.h"
#include "vocabulary/model_number.h"

namespace vms {

struct PsOptionBlock;

/// What the button of a row's sub-dialog does.
enum class DetailButton : std::uint8_t { Enabled = 1, Disabled = 2, Hidden = 3 };

struct DetailButtonState {
    ItemValue choice;
    DetailButton state;
};

struct DetailSettingsRow {
    unsigned nameId;
    ItemId item;
    DialogKind subDialog = DialogKind::None;
    /// By the item's choice, for a sub-dialog that only one choice needs. A choice that is not listed hides it.
    std::span<const DetailButtonState> buttons = {};
};

/// Without a table, a row with a sub-dialog always offers it.
DetailButton ButtonStateOf(const DetailSettingsRow& row, std::optional<ItemValue> choice);

// Both are empty for a model that has no such list.
std::vector<DetailSettingsRow> GetFinishingDetailRows(ModelNumber model, const PsOptionBlock& options,
                                                      bool internationalVariant);
std::vector<DetailSettingsRow> GetQualityDetailRows(ModelNumber model);

}  // namespace vms
