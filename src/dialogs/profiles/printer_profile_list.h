// What the administrator's page of profiles decides, apart from its window.
#pragma once

#include <optional>
#include <vector>

#include "context/user_data.h"
#include "dialogs/profiles/profile_edit_target.h"

namespace vms {

struct PrinterProfileCommands {
    bool add = false;   ///< and import
    bool edit = false;  ///< and export
    bool remove = false;
    bool moveUp = false;
    bool moveDown = false;
};

/// The printer-wide profiles together with the built-in and configured ones.
class PrinterProfileList {
public:
    /// The user data must have its profiles.
    explicit PrinterProfileList(UserData& user);

    const std::vector<PrinterProfileItem>& Items() const { return items_; }
    bool IsPseudoPrinter() const { return pseudoPrinter_; }
    std::optional<size_t> FindItemByName(std::wstring_view name) const;
    /// The profile that the printer's users start from.
    std::optional<size_t> FindCurrent() const;
    PrinterProfileCommands GetCommands(size_t selected) const;

    /// Takes over what changed in the store. The entries that were there keep their order.
    void Refresh();
    /// A pseudo printer's list starts again from the driver's or its configuration's profiles.
    void Reset();
    /// Counts from Apply on.
    void Swap(size_t first, size_t second) { std::swap(items_.at(first), items_.at(second)); }
    /// Stores the profile as a printer-wide one: in the place of the entry of its new name, else of the entry called
    /// `oldName`, else at the end.
    bool Store(const std::wstring& oldName, ProfileRecord record);

    /// Makes the entry the current profile, and writes the permission and a pseudo printer's order.
    bool Apply(std::optional<size_t> selected, Permission permission);

private:
    std::optional<PrinterProfileItem> MakeConfiguredItem() const;
    bool IsConfiguredFirst(size_t index) const { return configuredFirst_ && index == 0; }
    std::wstring GetDefaultName() const;
    bool StoreCopyForCore(const PrinterProfileItem& item);
    bool SaveOrder();

    UserData& user_;
    Profile& store_;
    bool pseudoPrinter_;
    bool configuredFirst_ = false;  ///< The first entry is a pseudo printer's configured profile, and stays first.
    std::vector<PrinterProfileItem> items_;
};

}  // namespace vms
