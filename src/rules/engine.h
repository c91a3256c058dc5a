#pragma once

// The conflict-rule engine. A host creates a context, installs its callbacks, registers its settings, loads the rule
// texts, evaluates every setting once inside a batch, and from then on checks each setting that the user changes.
// docs/rule-language.md describes the texts. A context serves one thread at a time; contexts share nothing.

#include <cstdint>
#include <memory>
#include <string_view>

#include "rules/host.h"

namespace vms::rules {

struct ZULContext;

/// Option bits, to be combined with `|`. Bits not named here are ignored.
namespace option {
inline constexpr uint32_t kDumpKinds = 0x1;
/// Goals about other settings are answered from their current values instead of by their rules.
inline constexpr uint32_t kUnboundMode = 0x2;
inline constexpr uint32_t kTrace = 0x8;
inline constexpr uint32_t kDumpFunctors = 0x20;
/// Loads rules without the rewrites that follow reading.
inline constexpr uint32_t kRawRules = 0x40;
inline constexpr uint32_t kDumpReferences = 0x200;
// The platform that the rules see, in place of the running system's. Read at creation only.
inline constexpr uint32_t kWindows9x = 0x400;
inline constexpr uint32_t kWindowsNt4 = 0x800;
inline constexpr uint32_t kWindows2000 = 0x1000;
inline constexpr uint32_t kLogicalTree = 0x2000;
inline constexpr uint32_t kDumpAddresses = 0x8000;
// Accepted without effect. Only the first reads back.
inline constexpr uint32_t kReservedReported = 0x4;
inline constexpr uint32_t kReservedSilent = 0x80 | 0x100 | 0x4000;
}  // namespace option

/// The running system. Only Windows 9x, NT 4 and NT 5 mean anything to the rules.
struct SystemVersion {
    enum class Platform { Unknown, Windows9x, WindowsNt };
    Platform platform = Platform::Unknown;
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
};

enum class LoadResult { Loaded = 0, Failed = 1 };
enum class CheckResult { Error = -1, Passed = 0, Failed = 1, UnknownElement = 2 };
enum class ConstantResult { NoMemory = -4, BadValue = -3, AlreadyDefined = -2, BadName = -1, Defined = 0 };
enum class ReasonResult { NotAnInteger = -2, None = -1, Found = 0 };

/// The latest error or warning. The text lasts until the next one.
struct ErrorRecord {
    int32_t code = 0;  ///< 0 for a warning, or when nothing has gone wrong yet
    uint32_t line = 0;
    std::string_view text;
};

void prolog_term(ZULContext* context) noexcept;

struct ContextDeleter {
    void operator()(ZULContext* context) const noexcept { prolog_term(context); }
};
using Engine = std::unique_ptr<ZULContext, ContextDeleter>;

/// Null when memory runs out.
Engine prolog_init(uint32_t options, const SystemVersion& system = {});

void ZUL_set_options(ZULContext& context, uint32_t options);
/// Reports only kDumpKinds, kUnboundMode, kReservedReported, kTrace, kDumpFunctors and kDumpAddresses.
uint32_t ZUL_get_options(const ZULContext& context);

/// The callbacks for elements without an id, and for everything that is about no element. They must outlive the
/// context's last call. One object may serve both banks.
void ZUL_set_name_callbacks(ZULContext& context, ZULHostCallbacks& callbacks);
/// The callbacks for elements registered with an id other than 0.
void ZUL_set_id_callbacks(ZULContext& context, ZULHostCallbacks& callbacks);

/// Ties a setting's key, or "key@CHOICE", to the host's id. False when memory runs out.
bool ZUL_register_element(ZULContext& context, std::string_view name, uint32_t id);

/// Makes `name(X)` a fixed fact for the rules loaded afterwards. The value is OnOff, Number or Text; the name and a
/// text may hold only letters, `$` and, after the first character, `_`.
ConstantResult ZUL_define_constant(ZULContext& context, std::string_view name, const TypedValue& value);

/// Adds a rule text (which ends at its first NUL) or a compiled image to the rules. What was read before an error
/// stays. The bytes need not outlive the call.
LoadResult ZUL_main(ZULContext& context, std::string_view rules);

/// Between these two, each setting's value is handed to the host at most once. Beginning also forgets the values of
/// the `$` variables.
void ZUL_begin_propagation(ZULContext& context);
void ZUL_end_propagation(ZULContext& context);

/// Evaluates a setting for the first time. Failed also for an unknown id and for a setting already applied in this
/// batch.
CheckResult ZUL_initial_conflict(ZULContext& context, uint32_t id);

/// Evaluates a setting that has changed, then every setting that depends on it. The effects arrive through the
/// callbacks.
CheckResult ZUL_check_conflict(ZULContext& context, uint32_t id);

/// The reason that the rules last gave for a setting's, or a choice's, state.
ReasonResult ZUL_get_reason(const ZULContext& context, std::string_view name, int32_t& reason);

ErrorRecord LastError(const ZULContext& context);

}  // namespace vms::rules
