#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/item_manager.h"
#include "items/rows.h"
#include "support/context/test_context.h"
#include "support/core/test_printer.h"
#include "support/sandbox.h"

namespace vms::test {

/// All the settings of a printer under its own rules, without windows.
class RuleSheet : Immovable {
public:
    struct Setting {
        GroupId group;
        CmSv* item;
    };

    /// Of a SamplePrinter or a DeviceDescription.
    template <class Printer>
    explicit RuleSheet(const Printer& kind) : printer_(kind) {
        Open(nullptr);
    }

    /// Saves the device settings, and opens a new sheet on the job as it is.
    void Reopen();

    DriverContext& Context() { return sheet_->Context(); }
    UserData& User() { return sheet_->User(); }
    CmSvConflict& Manager() { return *sheet_->User().GetItemManager(); }
    FullDevmode& Job() { return sheet_->Settings(); }
    const std::vector<Setting>& Settings() const { return settings_; }
    /// Throws for an unknown key.
    CmSv& Item(std::string_view key);

    /// What validation makes of the job.
    FullDevmode Validated();

    /// Whether the item is visible on a page, or in a dialog that the user can open.
    bool IsShown(const Setting& setting);

    /// Takes "Key=VALUE" as the user would. Throws when the pages do not offer that.
    void Choose(std::string_view assignment);
    /// "VALUE", with " greyed" or " hidden" behind it, of "Key"; "free", "greyed" or "hidden" of "Key@CHOICE".
    std::string StateOf(std::string_view name);
    /// A line for each shown setting, with its value, its state and those of its choices.
    std::vector<std::string> Describe();

private:
    void Open(const DEVMODEW* job);

    PrivateUserRegistry registry_;
    TestPrinter printer_;
    std::unique_ptr<TestContext> sheet_;
    std::vector<Setting> settings_;
};

}  // namespace vms::test
