#pragma once

#include <functional>

#include "support/context/test_context.h"
#include "support/sandbox.h"
#include "tools/desktop/drive.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {

/// A sheet with its real pages, items, rules and stores.
///
///     PageBench bench(printer);
///     bench.Open(DialogKind::Quality, [&](const desktop::Window& sheet) { sheet.Control(IDC_MIRROR_PRINT).Click(); });
class PageBench : PrivateUserRegistry, public TestContext {
public:
    explicit PageBench(const TestPrinter& printer,
                       const ContextCreateRecord& record = {.mode = ContextMode::DocumentSheetInit});

    PsOptionBlock& Options() { return User().GetCoreData()->options; }

    /// Shows the main pages with that one in front, for the settings as they are now. While they show, Settings() is
    /// the copy that they edit. They are cancelled unless the script closes them.
    void Open(DialogKind first, const std::function<void(const desktop::Window& sheet)>& script);

    /// Chooses the entry of an item's list that has the value.
    void Choose(const desktop::Window& sheet, int control, int value);

    std::wstring TextOf(MessageId message);
    /// Fails the test unless that message is on top.
    void Dismiss(MessageId message, int button = IDOK);
};

}  // namespace vms::test
