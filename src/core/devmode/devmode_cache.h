#pragma once

#include <memory>
#include <optional>

#include "base/bytes.h"
#include "platform/handles.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {

/// What a LazyDevmode does when it is asked again after a build that gave nothing.
enum class AfterFailure : std::uint8_t {
    BuildAgain,  ///< a failure may pass, as when the spooler cannot list its forms for a moment
    StayNull,    ///< the source does not change during the instance's life
};

/// A DEVMODE that is built when it is first asked for. Only a built one is kept. While it is being built, asking for
/// it gives null, which breaks the loops of builds that ask for each other.
class LazyDevmode {
public:
    explicit LazyDevmode(AfterFailure afterFailure = AfterFailure::BuildAgain) : afterFailure_(afterFailure) {}

    template <typename Build>
    FullDevmode* Get(Build build) {
        if (devmode_ || building_ || (tried_ && afterFailure_ == AfterFailure::StayNull)) return devmode_.get();
        building_ = tried_ = true;
        const ScopeExit built([this] { building_ = false; });
        devmode_ = build();
        return devmode_.get();
    }
    /// Null until it has been built.
    const FullDevmode* Kept() const { return devmode_.get(); }

private:
    AfterFailure afterFailure_;
    bool building_ = false;
    bool tried_ = false;
    std::unique_ptr<FullDevmode> devmode_;
};

/// The DEVMODEs and the core data that a CoreInstance keeps.
struct DevmodeCache {
    Bytes callers;  ///< a copy, since a property sheet outlives the call that brought it
    LazyDevmode builtIn;
    LazyDevmode configured{AfterFailure::StayNull};  ///< the configuration file is read once
    LazyDevmode printerDefault;
    LazyDevmode current;
    LazyDevmode defaultBlocks;
    uint32_t packedSize = 0;
    std::optional<PaperExtent> paperOverride;
    std::unique_ptr<CoreDataRecord> coreData;
};

}  // namespace vms
