/*
 * Opens the bench's printer, builds a document sheet's context and user data on it and lends them
 * to the measurement, after which they are destroyed in reverse order.
 */
#include "bench/sheet_data.h"

#include <stdexcept>

#include "bench/bench.h"
#include "context/driver_context.h"

namespace vms::bench {

void WithSheetData(void (*measure)(UserData&)) {
    const std::wstring name = BenchPrinter();
    UniquePrinter printer;
    OpenPrinterW(const_cast<wchar_t*>(name.c_str()), printer.Put(), nullptr);
    const auto context =
        DriverContext::Create({.printer = printer.Get(), .printerName = name, .mode = ContextMode::DocumentSheetInit});
    if (!printer || !context) throw std::runtime_error("Cannot open the printer");
    const auto user = std::make_unique<UserData>(*context);
    // The context gets a plain pointer; the ownership stays with user.
    context->SetUserData(user.get());
    user->Initialize();
    measure(*user);
}

}  // namespace vms::bench
