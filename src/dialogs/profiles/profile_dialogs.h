#pragma once

#include <memory>

namespace vms {

class CmProc;
struct DialogInit;

/// Saves the sheet's settings as a profile of the user's own.
std::unique_ptr<CmProc> MakeAddProfileDialog(const DialogInit& init);
/// Renames, orders, deletes, imports and exports the user's profiles.
std::unique_ptr<CmProc> MakeEditProfileDialog(const DialogInit& init);
/// The administrator's list of the printer's profiles.
std::unique_ptr<CmProc> MakePrinterProfilesPage(const DialogInit& init);
/// The first page of the sheet in which such a profile is made.
std::unique_ptr<CmProc> MakeProfileAttributesPage(const DialogInit& init);

}  // namespace vms
