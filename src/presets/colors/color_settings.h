#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/memory_pool.h"
#include "device/stores/profile_names.h"
#include "platform/handles.h"
#include "vocabulary/colour_matching.h"

namespace vms {

class DriverContext;
struct ColorProfileLibrary;

/// A scanner's or a monitor's profile in the system's colour folder.
struct IcmProfileEntry {
    std::wstring description;
    std::string fileName;  ///< ANSI: a backslash and the file's short name, as IccRecord::profileFile wants it.
};

struct MatchingChoice {
    UINT textId;
    MatchingIntent value;
};

/// The profiles and matching methods that a printer's colour settings can choose from. Each list is made when it is
/// first asked for, since opening every profile of the system would delay every sheet, and then stays as it is.
class ColorSettings : public PoolObject, Immovable {
public:
    explicit ColorSettings(DriverContext& context) : context_(context) {}

    /// Empty without the colour-profile module.
    std::span<const IcmProfileEntry> GetIcmProfiles();
    std::span<const MatchingChoice> GetMatchingChoices();
    /// Those on the device, then the built-in ones. Empty for a model that does not match colours itself.
    std::span<const DownloadedProfileName> GetDownloadedProfiles();

    /// ANSI, with a final backslash; empty when there is none. A pseudo printer's profiles lie beside its driver.
    std::string GetColorFolder(const ColorProfileLibrary& library) const;

private:
    std::vector<IcmProfileEntry> BuildIcmProfileList() const;
    std::vector<MatchingChoice> BuildMatchingChoices() const;
    std::vector<DownloadedProfileName> BuildDownloadedProfileList() const;

    DriverContext& context_;
    std::optional<std::vector<IcmProfileEntry>> icmProfiles_;
    std::optional<std::vector<MatchingChoice>> matchingChoices_;
    std::optional<std::vector<DownloadedProfileName>> downloadedProfiles_;
};

}  // namespace vms
