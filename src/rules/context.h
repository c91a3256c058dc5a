#pragma once

#include <cstdint>
#include <unordered_map>

#include "rules/engine.h"
#include "rules/host_banks.h"
#include "rules/store/program.h"
#include "rules/store/term_store.h"
#include "rules/trace/trace.h"

namespace vms::rules {

/// What the atoms win95, win98, win9X, winNT, win2k, Foliamixer and SDK stand for.
struct Environment {
    bool win95 = false;
    bool win98 = false;
    bool winNt = false;
    bool win2k = false;
    bool foliamixer = false;
    bool sdk = false;
};

/// Everything that one engine knows. Private to this folder; hosts see engine.h.
struct ZULContext {
    bool HasOption(uint32_t bit) const { return (options & bit) != 0; }

    uint32_t options = 0;
    Environment environment;
    HostBanks host;
    Trace trace{host};

    TermStore terms;
    Program program{terms};
    std::pmr::unordered_map<uint32_t, ZULFunctor*> elementsById{terms.Arena().Resource()};
    /// Compound values that goals established; a `$` variable may hold one until the next batch begins.
    ZULArena valueArena;

    bool constantsDefined = false;
    uint32_t noPropagateCount = 0;
    uint32_t line = 0;  ///< where loading stands, or last stood

    bool busy = false;  ///< loading or checking
    bool inBatch = false;
    uint32_t callCount = 0;

    int32_t errorCode = 0;
    uint32_t errorLine = 0;
    MessageText errorText;
};

}  // namespace vms::rules
