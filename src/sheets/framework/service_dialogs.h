// The prompts at the start of a job, and the dialogs that other programs ask for. The prompts show and answer the user
// data's prompt records.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "vocabulary/dialog_kind.h"
#include "vocabulary/job_prompts.h"

namespace vms {

class DriverContext;

/// IDOK, IDCANCEL, or 0 when the dialog cannot be shown. The department prompt is answered without a dialog when the
/// stored account may be used unasked and the printer accepts it.
int RunJobPromptDialog(DriverContext& context, HWND parent, DialogKind kind);

/// The department prompt for an id and PIN that the caller has: it is shown only when the printer refuses them.
/// IDCANCEL for an id that is too long.
int RunAccountPromptDialog(DriverContext& context, HWND parent, const AccountPrompt& given);

/// Serves a context of kind ServiceDialog. By the context's mode, `subject` is a DialogKind, a PageGroup or a
/// MessageId; `texts` and `numbers` go into the message. `record` is null or the prompt record of the dialog kind.
int RunServiceDialog(DriverContext& context, HWND parent, std::uint32_t subject, const wchar_t* texts,
                     const std::int32_t* numbers, void* record);

}  // namespace vms
