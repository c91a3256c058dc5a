#pragma once

#include <memory>
#include <optional>

#include "base/bytes.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {

/// A DEVMODE that is built when it is first asked for. While it is being built, asking for it gives null.
class LazyDevmode {
public:
    template <typename Build>
    FullDevmode* Get(Build build) {
        if (!asked_) {
            asked_ = true;
            devmode_ = build();
        }
        return devmode_.get();
    }
    /// Null until it has been built.
    const FullDevmode* Kept() const { return devmode_.get(); }

private:
    bool asked_ = false;
    std::unique_ptr<FullDevmode> devmode_;
};

/// The DEVMODEs and the core data that a CoreInstance keeps.
struct DevmodeCache {
    Bytes callers;  ///< a copy, since a property sheet outlives the call that brought it
    LazyDevmode builtIn;
    LazyDevmode configured;
    LazyDevmode printerDefault;
    LazyDevmode current;
    LazyDevmode defaultBlocks;
    uint32_t packedSize = 0;
    std::optional<PaperExtent> paperOverride;
    std::unique_ptr<CoreDataRecord> coreData;
};

}  // namespace vms
