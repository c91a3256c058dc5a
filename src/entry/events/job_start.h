// The start of a job: the renderer says what it still needs, the user is asked, and each answer goes back by an escape.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "platform/windows.h"
#include "vocabulary/dialog_kind.h"
#include "vocabulary/job_prompts.h"
#include "vocabulary/job_start_record.h"

namespace vms {

class DriverContext;
class EntryContext;

/// Runs the prompt of a kind on the user data's prompt records and answers IDOK, IDCANCEL or, on failure, anything
/// else. A department prompt that is given an account checks that one in place of the stored one.
using JobPromptRunner = std::function<INT_PTR(DriverContext&, DialogKind, const AccountPrompt* account)>;

/// The runner that shows the prompt's dialog over the active window.
INT_PTR ShowJobPrompt(DriverContext& context, DialogKind kind, const AccountPrompt* account);

/// A refused prompt cancels the job through the renderer's flag.
void RunJobStartExchange(EntryContext& context, HDC dc, std::wstring_view documentName, const JobPromptRunner& prompt);

/// Replaces the renderer's job flags. Answers those that it had; nothing on failure.
std::optional<Flags<JobFlag>> SetJobEscapeFlags(EntryContext& context, HDC dc, Flags<JobFlag> flags);

bool SendEscape(HDC dc, PrivateEscape escape, ByteView input, ByteSpan output = {});

}  // namespace vms
