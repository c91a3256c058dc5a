/*
 * Makes a driver context for a test printer and gives it user data, which is attached before its
 * Initialize runs; a context that cannot be made raises an exception.
 */
#include "support/context/test_context.h"

#include <stdexcept>

namespace vms::test {

TestContext::TestContext(const TestPrinter& printer, ContextCreateRecord record, const MemberFactory& createMembers) {
    if (!record.printer) record.printer = printer.Handle();
    record.printerName = printer.Name();
    context_ = DriverContext::Create(record);
    if (!context_) throw std::runtime_error("Cannot make the test's context");
    user_ = std::make_unique<UserData>(*context_);
    context_->SetUserData(user_.get());
    user_->Initialize(createMembers);
}

}  // namespace vms::test
