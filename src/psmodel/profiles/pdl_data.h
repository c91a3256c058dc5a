#pragma once

#include <span>
#include <vector>

#include "base/memory_pool.h"
#include "psmodel/profiles/color_profile_names.h"

namespace vms {

/// What the pages of one sheet share beside the settings.
class PdlData : public PoolObject {
public:
    /// Reads the downloaded profiles of a colour model, once. The handle is not kept.
    PdlData(ModelNumber model, HANDLE printer);

    /// Empty when the printer's data have none, or are damaged.
    std::span<const DownloadedProfileRecord> DownloadedProfiles() const { return profiles_; }

    /// The checks on applying that have run since the user last changed something. None of them warns twice.
    struct WarningsGiven {
        bool overlayConflict = false;
        bool overlayForm = false;
        bool bookCover = false;
        bool largeScaling = false;
        bool spoolSetting = false;
    };
    WarningsGiven warningsGiven;

    /// The dialog now open was opened from the exception pages, and so has their help.
    bool openedFromExceptions = false;
    /// A medium from the media library has changed other settings; the paper source page says so and clears this.
    bool mediaChangedSettings = false;
    /// A medium from the media library may be tab paper, which ends the page layout; the same page checks and clears
    /// it.
    bool customMediaChosen = false;

private:
    std::vector<DownloadedProfileRecord> profiles_;
};

}  // namespace vms
