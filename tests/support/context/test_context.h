#pragma once

#include <memory>

#include "context/driver_context.h"
#include "context/user_data.h"
#include "support/core/test_printer.h"

namespace vms::test {

/// A context with its user data, but without the members that later folders add.
///
///     TestPrinter printer;
///     TestContext sheet(printer);
///     TestContext service(printer, {.kind = ContextKind::ServiceDialog, .mode = ContextMode::ServiceMessage});
class TestContext : Immovable {
public:
    /// The record's printer is this one unless it names another handle.
    explicit TestContext(const TestPrinter& printer,
                         ContextCreateRecord record = {.mode = ContextMode::DocumentSheetInit},
                         const MemberFactory& createMembers = {});

    DriverContext& Context() { return *context_; }
    UserData& User() { return *user_; }
    FullDevmode& Settings() { return *user_->GetDevmode(); }

private:
    std::unique_ptr<DriverContext> context_;
    std::unique_ptr<UserData> user_;
};

}  // namespace vms::test
