// The profiles that come with the driver.
#pragma once

#include <optional>
#include <string>

#include "presets/profiles/profile_record.h"

namespace vms {

class DriverContext;
struct FullDevmode;

/// Those that the printer offers. Empty when the language DLL lacks one of their names.
ProfileTable BuildBuiltInTable(DriverContext& context);

/// With settings that suit the printer; also for one that it does not offer. Nothing for an unknown name.
std::optional<ProfileRecord> BuildBuiltInRecord(DriverContext& context, const FullDevmode& factoryDefaults,
                                                const std::wstring& name);

/// Two built-in profiles had other names in earlier versions, whose tables printers still hold.
void RenameOldBuiltInEntries(DriverContext& context, ProfileTable& table);

}  // namespace vms
