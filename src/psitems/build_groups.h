#pragma once

namespace vms {

class CmSvConflict;
class UserData;
struct PrinterFacts;

/// Gives the user data its item manager, with every setting of the printer loaded and evaluated.
/// Does nothing when the printer has no DEVMODE to work on.
void CreateItemManager(UserData& user);

/// Creates the groups and items that such a printer has, and closes the build.
void BuildGroups(CmSvConflict& manager, const PrinterFacts& printer);

}  // namespace vms
