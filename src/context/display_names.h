#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/description/device_description.h"
#include "platform/windows.h"

// What the user interface calls sources, media and the driver itself.

namespace vms {

class DriverContext;
struct MediaSelection;
struct PaperListRow;

/// The id of the string that names an inserter tray; 0 for any other source. With a perfect binder fitted the trays are
/// named differently unless the job binds.
UINT GetInserterNameId(const DriverContext& context, BinId source);

/// The description's media, in its order, with the names that the user sees.
std::vector<MediaEntry> GetMediaNameRecords(const DriverContext& context);

struct MediaTypeName {
    std::wstring name;
    bool isTab = false;
};

/// "Unknown" for a medium that the device configuration does not have, and for a caller without a configuration.
MediaTypeName GetMediaTypeName(DriverContext& context, MediaSelection selection);

/// The listed paper that the rules know by that keyword, such as "A4" or "USER301"; null when there is none.
const PaperListRow* FindPaperByChoiceKeyword(const DriverContext& context, std::string_view keyword);

/// What the rendering half carries when its file has no version of its own.
inline constexpr wchar_t kDefaultProductVersion[] = L"20.70";

/// The product version that the rendering half carries, such as "20.70". Nothing when the spooler does not know the
/// driver.
std::optional<std::wstring> GetDriverProductVersion(const DriverContext& context);

}  // namespace vms
