// The dialog kinds and their templates.
#pragma once

#include <optional>
#include <span>

#include "platform/windows.h"
#include "vocabulary/dialog_kind.h"
#include "vocabulary/model_number.h"

namespace vms {

inline constexpr UINT kNoTemplate = 0;
inline constexpr size_t kDialogKindCount = 97;

struct DialogKindRow {
    DialogKind kind;
    UINT templateId;  ///< For the models that ModelTemplateTable does not list.
    UINT helpKeywordId;
    UINT titleId = 0;                           ///< Without one, a page shows its template's caption.
    std::optional<DialogKind> objectKind = {};  ///< The kind that the dialog's object is told, where it is another.
};

struct ModelTemplateRow {
    DialogKind kind;
    UINT templateId;
    ModelSet models;
};

std::span<const DialogKindRow, kDialogKindCount> DialogKindTable();
std::span<const ModelTemplateRow> ModelTemplateTable();

/// Null for an unknown kind.
const DialogKindRow* FindDialogKind(DialogKind kind);

}  // namespace vms
