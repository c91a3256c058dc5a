// A save that writes several values must leave the old ones as they were when any one of its writes fails: the first,
// the second, and so on until the save goes through.
#include <gmock/gmock.h>

#include <functional>

#include "soak/printer_values.h"
#include "soak/soak.h"
#include "support/import_hook.h"
#include "support/presets/profile_bench.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

// The writes that the count covers, and the failure that the Nth of them meets.
int writesToFailAt = 0;
int writes = 0;
bool FailsNow() {
    return ++writes == writesToFailAt;
}

decltype(&SetPrinterDataW) setPrinterData = nullptr;
decltype(&DeletePrinterDataW) deletePrinterData = nullptr;
decltype(&RegDeleteValueW) deleteRegistryValue = nullptr;

DWORD WINAPI FailingSetPrinterData(HANDLE printer, LPWSTR name, DWORD type, LPBYTE data, DWORD size) {
    return FailsNow() ? ERROR_DISK_FULL : setPrinterData(printer, name, type, data, size);
}
DWORD WINAPI FailingDeletePrinterData(HANDLE printer, LPWSTR name) {
    return FailsNow() ? ERROR_ACCESS_DENIED : deletePrinterData(printer, name);
}
// Wine deletes a printer's value in the registry below the spooler.
LSTATUS WINAPI FailingDeleteRegistryValue(HKEY key, LPCWSTR name) {
    return FailsNow() ? ERROR_ACCESS_DENIED : deleteRegistryValue(key, name);
}

// While it lives, the Nth write fails.
class FailingWrite : Immovable {
public:
    explicit FailingWrite(int n) {
        writesToFailAt = n;
        writes = 0;
        setPrinterData = set_.Original<decltype(SetPrinterDataW)>();
        deletePrinterData = deletePrinterData_.Original<decltype(DeletePrinterDataW)>();
        deleteRegistryValue = deleteValue_.Original<decltype(RegDeleteValueW)>();
    }
    ~FailingWrite() { writesToFailAt = 0; }

    /// Whether the save reached the write that was to fail.
    bool Reached() const { return writes >= writesToFailAt; }

private:
    ImportHook set_{nullptr, "SetPrinterDataW", FailingSetPrinterData};
    ImportHook deletePrinterData_{nullptr, "DeletePrinterDataW", FailingDeletePrinterData};
    ImportHook deleteValue_{nullptr, "RegDeleteValueW", FailingDeleteRegistryValue};
};

struct Save {
    const char* what;
    std::function<bool(DriverContext& context)> old, next;
};

// Saves that write several values of the printer's data. The device configuration's own test fails its writes in turn.
const Save kSaves[] = {
    {"the colour profiles", [](DriverContext& context) { return StoreColorProfiles(context, 2); },
     [](DriverContext& context) { return StoreColorProfiles(context, 30); }},
    {"the custom paper rows", [](DriverContext& context) { return StoreCustomPaperRows(context, 1000); },
     [](DriverContext& context) { return StoreCustomPaperRows(context, 2000); }},
    {"the user-defined paper", [](DriverContext& context) { return context.Core().SetUserDefinedPaper(1000, 2000); },
     [](DriverContext& context) { return context.Core().SetUserDefinedPaper(1500, 2500); }},
    {"the permissions",
     [](DriverContext& context) { return context.GetUserData()->WritePermission(Permission::SelectAndEdit); },
     [](DriverContext& context) { return context.GetUserData()->WritePermission(Permission::Neither); }},
    {"the printer's current profile",
     [](DriverContext& context) {
         return ApplyPrinterProfile(context, L"Before", Permission::SelectAndEdit) &&
                ApplyPrinterProfile(context, L"After", Permission::SelectAndEdit) &&
                ApplyPrinterProfile(context, L"Before", Permission::SelectAndEdit);
     },
     [](DriverContext& context) { return ApplyPrinterProfile(context, L"After", Permission::SelectOnly); }},
    {"the font substitution table",
     [](DriverContext& context) { return WritePrinterFontSubstTable(context.GetPrinterHandle(), Substitutions(3)); },
     [](DriverContext& context) { return WritePrinterFontSubstTable(context.GetPrinterHandle(), Substitutions(90)); }},
    {"the mailboxes' names", [](DriverContext& context) { return StoreBoxes(context, 3, "Old box "); },
     [](DriverContext& context) { return StoreBoxes(context, 60, "A new and longer name for box "); }},
    {"the brand media", [](DriverContext& context) { return StoreBrandMedia(context, 2, 80); },
     [](DriverContext& context) { return StoreBrandMedia(context, 40, 120); }},
};

TEST(FailingSaves, EachWriteFailingInTurnLeavesTheOldValues) {
    const PrivateUserRegistry userRegistry;
    const TestPrinter printer;
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.what);
        ASSERT_TRUE(save.old(ProfileBench(printer, kDeviceSheet).Context()));
        const PrinterValues before = ValuesOf(printer);
        constexpr int kMostWrites = 200;
        int failing = 1;
        for (; failing <= kMostWrites; ++failing) {
            SCOPED_TRACE("write " + std::to_string(failing) + " fails");
            ProfileBench sheet(printer, kDeviceSheet);
            const FailingWrite failure(failing);
            const bool saved = save.next(sheet.Context());
            if (!failure.Reached()) {
                EXPECT_TRUE(saved);
                break;
            }
            EXPECT_FALSE(saved);
            ASSERT_EQ(ValuesOf(printer), before);
        }
        EXPECT_GT(failing, 2) << "the save makes more than one write";
        EXPECT_NE(ValuesOf(printer), before);
    }
}

}  // namespace
}  // namespace vms::test
