// A save that writes several values must leave the old ones as they were when any one of its writes fails: the first,
// the second, and so on until the save goes through.
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "base/text.h"
#include "core/fonts/font_subst_table.h"
#include "device/configuration/mailboxes.h"
#include "device/configuration/media_library.h"
#include "device/record/device_info_record.h"
#include "soak/soak.h"
#include "support/context/test_context.h"
#include "support/import_hook.h"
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

// Every value of the printer's data, with its type.
using PrinterValues = std::map<std::wstring, std::pair<DWORD, Bytes>>;

// Read from the registry where Wine's spooler keeps them: its EnumPrinterDataW lists nothing.
PrinterValues ValuesOf(const TestPrinter& printer) {
    PrinterValues values;
    UniqueKey key;
    const std::wstring path =
        L"System\\CurrentControlSet\\Control\\Print\\Printers\\" + printer.Name() + L"\\PrinterDriverData";
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, key.Put()) != ERROR_SUCCESS) return values;
    constexpr DWORD kLongestName = 256;
    constexpr size_t kLargestValue = 1 << 17;
    for (DWORD index = 0;; ++index) {
        std::wstring name(kLongestName, L'\0');
        Bytes data(kLargestValue);
        DWORD nameSize = kLongestName, type = 0, dataSize = static_cast<DWORD>(data.size());
        if (RegEnumValueW(key.Get(), index, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize) !=
            ERROR_SUCCESS) {
            break;
        }
        name.resize(nameSize);
        data.resize(dataSize);
        values[name] = {type, data};
    }
    return values;
}

struct Save {
    const char* what;
    std::function<bool(DriverContext& context)> old, next;
};

FontSubstTable Substitutions(int count) {
    FontSubstTable table;
    for (int entry = 0; entry < count; ++entry) {
        table.push_back({L"Face " + std::to_wstring(entry), L"Substitute font " + std::to_wstring(entry),
                         static_cast<uint16_t>(entry)});
    }
    return table;
}

bool StoreBoxes(DriverContext& context, int count, const std::string& name) {
    std::vector<MailboxRow> rows;
    for (int box = 0; box < count; ++box) {
        rows.push_back({.number = static_cast<std::uint32_t>(box),
                        .name = name + std::to_string(box),
                        .nameState = 3,
                        .purpose = static_cast<std::uint8_t>(box % 2 ? wire::kProofPrintBox : 0)});
    }
    return Mailboxes(context.GetPrinterHandle()).ApplyBoxNames(rows);
}

bool StoreBrandMedia(DriverContext& context, int count, std::uint16_t weight) {
    std::vector<MediaRecord> media;
    for (int medium = 0; medium < count; ++medium) {
        MediaRecord record{.brandId = static_cast<std::uint16_t>(medium + 1), .weight = weight};
        CopyText(record.name, "Brand medium " + std::to_string(medium));
        media.push_back(record);
    }
    return MediaLibrary(context).StoreMediaListToPrinter(std::move(media));
}

// Saves that write several values of the printer's data. The device configuration's own test fails its writes in turn.
const Save kSaves[] = {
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
        ASSERT_TRUE(save.old(TestContext(printer).Context()));
        const PrinterValues before = ValuesOf(printer);
        constexpr int kMostWrites = 200;
        int failing = 1;
        for (; failing <= kMostWrites; ++failing) {
            SCOPED_TRACE("write " + std::to_string(failing) + " fails");
            TestContext sheet(printer);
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
