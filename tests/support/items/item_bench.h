#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "items/item_manager.h"
#include "items/rows.h"
#include "items/sdk_requests.h"
#include "support/core/test_printer.h"
#include "support/sandbox.h"

namespace vms::test {

struct BenchOptions {
    SamplePrinter sample = SamplePrinter::Colour;
    /// Another model number for the sample's description.
    std::optional<ModelNumber> model;
    /// In place of the sample's own. They count as version 110, so no initial facts are loaded.
    std::string rules;
    /// Any further changes to the description.
    std::function<void(DeviceDescription&)> describe;
    /// Runs before the item manager is made: for driver files, printer data and members of the user data.
    std::function<void(TestPrinter&, UserData&)> prepare;
    CmSvConflict::Mode mode = CmSvConflict::Mode::Pages;
};

/// A printer, its context and an item manager that holds only the items that a test adds. No window is needed.
/// Settings and options that are changed before an item is added are what it loads.
class ItemBench : Immovable {
public:
    /// Where items go unless told otherwise.
    static constexpr GroupId kGroup = GroupId::PageSetup;

    explicit ItemBench(const BenchOptions& options = {});
    ~ItemBench();

    template <class Row>
    auto& Add(const Row& row, GroupId group = kGroup) {
        auto item = row.Create(Manager());
        auto& added = *item;
        Manager().AddItem(Manager().RegisterGroup(group), std::move(item));
        return added;
    }
    /// Loads the rules and evaluates the items. Tests without rules can do without.
    void Start() { Manager().CloseBuild(); }

    TestPrinter& Printer() { return printer_; }
    DriverContext& Context() { return *context_; }
    UserData& User() { return *user_; }
    CmSvConflict& Manager() { return *user_->GetItemManager(); }
    FullDevmode& Settings() { return *user_->GetDevmode(); }
    FullDevmode& Defaults() { return *context_->GetDevmode(DevmodeKind::DriverDefault); }
    PsOptionBlock& Options() { return user_->GetCoreData()->options; }

    // As the user: the item takes the value, and it is stored and checked. An unknown keyword throws.
    void Change(CmSvOnOff& item, bool on);
    void Change(CmSvMulti& item, std::string_view keyword);
    void Change(CmSvNumeric& item, int number);
    void Change(CmSvString& item, std::wstring_view text);

    /// As a rule's `action` goal, but nothing is stored. Nothing when the goal fails.
    static std::optional<CmSvTypedValue> Act(CmSv& item, std::initializer_list<std::string_view> words);

    // As another program.
    SdkResult Request(SdkOpCode operation, SdkId id, SdkBuffer buffer);
    std::optional<std::uint32_t> Get(SdkId id) { return Manager().GetSdkNumber(id); }
    SdkResult Set(SdkId id, ItemValue value);
    SdkResult Reset(SdkId id);
    /// The count request, then the list request for 32-bit values. Nothing unless both are Done.
    std::optional<std::vector<std::uint32_t>> List(SdkId id);

private:
    PrivateUserRegistry registry_;
    TempFolder folder_;
    TestPrinter printer_;
    std::unique_ptr<DriverContext> context_;
    std::unique_ptr<UserData> user_;
};

/// Empty for an empty list.
std::string CurrentKeyword(const CmSvMulti& item);
std::vector<std::string> Keywords(const CmSvMulti& item);

/// Whether no byte differs.
bool SameBytes(const FullDevmode& a, const FullDevmode& b);

/// Match an answer of Act, or of any question that the rules ask, by its text or its number.
inline auto HasText(const std::string& text) {
    return testing::Optional(testing::Field(&CmSvTypedValue::text, text));
}
inline auto HasNumber(std::int32_t number) {
    return testing::Optional(testing::Field(&CmSvTypedValue::number, number));
}

}  // namespace vms::test
