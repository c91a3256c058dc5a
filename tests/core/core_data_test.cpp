/*
 * Checks how the core data record is read from a printer's stored chunks, converted from older
 * forms, replaced by defaults and saved again. The tests plant raw bytes with Store, open a new
 * instance with Read and recognise the path taken by the first option word that OptionModel leaves
 * behind. Further tests cover defaults from a configuration file, a save that fails midway, pseudo
 * printers, and the lock button taken from the calling user's registry. The last one checks the
 * item accessors on each form.
 */
#include "base/printer_data.h"
#include "core/core_data/core_data_items.h"
#include "core/core_data/core_data_store.h"
#include "core/devmode/devmode_fixture.h"
#include "core/spooler/user_printer_key.h"
#include "platform/handles.h"
#include "support/core/config_image.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/import_hook.h"

namespace vms::test {
namespace {

// With 7 stored, the first option word tells the paths apart: 7 means taken as it was, 0x107
// converted, and 1 replaced by the defaults.
constexpr uint32_t kTag = 0x1234;
constexpr uint32_t kDefault = 1;
constexpr uint32_t kConverted = 0x100;

// Leaves in the first option word how the block came about.
class OptionModel : public BlockModel {
    void InitOptionBlock(CoreInstance&, CoreDataRecord& record) override {
        record.header.optionBlockTag = kTag;
        record.header.optionBlockSize = sizeof record.options;
        record.options.feeders = Flags<Feeder>::FromRaw(kDefault);
    }
    // Looks at the tag alone; a mismatch sends the block to ConvertOptionBlock.
    bool IsOptionBlockValid(CoreInstance&, const StoredCoreData& stored) override {
        return stored.optionBlockTag == kTag;
    }
    void ConvertOptionBlock(CoreInstance&, const StoredCoreData& stored, CoreDataRecord& record) override {
        record.options.feeders = Flags<Feeder>::FromRaw(kConverted + stored.options[0]);
    }
};

// The thread impersonates its own process's user, as a server thread does its client, until the end of the scope.
class ActingForAClient : Immovable {
public:
    ActingForAClient() : acting_(ImpersonateSelf(SecurityImpersonation)) {}
    ~ActingForAClient() {
        // Reverts only what succeeded, so a failed impersonation leaves the thread's state alone.
        if (acting_) RevertToSelf();
    }
    explicit operator bool() const { return acting_; }

private:
    bool acting_;
};

class CoreData : public DevmodeTest {
protected:
    // Opens an instance anew for each reading and returns a copy, so the result reflects what is
    // stored now and not what an earlier instance remembers.
    CoreDataRecord Read() { return *Open(nullptr, std::make_unique<OptionModel>()).GetCoreData(); }

    // Starts from a valid record and sets a flag, a spool mode and an option word that the
    // defaults do not have, so a test can see whether header and block came through.
    Bytes Current() {
        CoreDataRecord record = Read();
        record.header.flags = CoreDataFlag::FetchedFromDevice;
        record.header.spoolMode = SpoolMode::Host;
        record.options.feeders = Flags<Feeder>::FromRaw(7);
        return {BytesOf(record).begin(), BytesOf(record).end()};
    }

    // The old chunks go first, or the tail of a longer record would remain behind a shorter one.
    // The size is reset to 0 so that StatedSize shows what the next reading writes.
    void Store(ByteView bytes) {
        DeletePrinterDataChunks(Printer().Handle(), L"DeviceOption");
        WritePrinterDataChunks(Printer().Handle(), L"DeviceOption", bytes);
        SetPrinterDataDword(Printer().Handle(), L"DeviceOptionSize", 0);
    }

    DWORD StatedSize() { return GetPrinterDataDword(Printer().Handle(), L"DeviceOptionSize", 99); }
};

// Writes 16 bits at a byte offset. In the current form the tests use 0 for the form, 2 for the
// device, 4 for the block's tag, 12 for its offset, 14 for its size and 20 for the flags.
Bytes Changed(Bytes bytes, size_t offset, int value) {
    WriteAt(bytes, offset, static_cast<int16_t>(value));
    return bytes;
}

Bytes Stored(std::initializer_list<uint16_t> words) {
    const ByteView bytes = BytesOfElements(words);
    return {bytes.begin(), bytes.end()};
}

// Word 0 gives the block's offset: byte 28 is word 14, which holds the 7. The older form puts four
// words in front, so the offset moves to word 4 and grows by 8 to 36.
const Bytes kOldest = Stored({28, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 7});
const Bytes kOlder = Stored({256, 8192, 0, 0, 36, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 7});

TEST_F(CoreData, IsTakenConvertedOrReplacedByWhatIsStored) {
    const Bytes current = Current();
    const Bytes cut(current.begin(), current.end() - 4);
    // keepsHeader tells whether the stored flag and spool mode survive. That is separate from the
    // block: an unknown form has its block converted but its header replaced.
    const struct {
        const char* what;
        Bytes stored;
        uint32_t options;
        bool keepsHeader;
    } cases[] = {
        {"current", current, 7, true},
        {"another model's block", Changed(current, 4, 0), kConverted + 7, true},
        {"oldest form", kOldest, kConverted + 7, true},
        {"older form", kOlder, kConverted + 7, true},
        {"unknown form", Changed(current, 0, 768), kConverted + 7, false},
        {"another device", Changed(current, 2, 256), kDefault, false},
        {"cut short", cut, kDefault, false},
        {"cut short, and saying so", Changed(cut, 14, 2536), kConverted + 7, true},
        {"block outside", Changed(current, 12, 3000), kDefault, false},
        {"block before the start", Changed(current, 12, -4), kDefault, false},
        {"one byte", {28}, kDefault, false},
    };
    for (const auto& c : cases) {
        Store(c.stored);
        const CoreDataRecord record = Read();
        EXPECT_EQ(record.options.feeders.Raw(), c.options) << c.what;
        EXPECT_EQ(record.header.spoolMode == SpoolMode::Host, c.keepsHeader) << c.what;
        EXPECT_EQ(record.header.flags.Has(CoreDataFlag::FetchedFromDevice), c.keepsHeader) << c.what;
        // Whatever was stored, the record handed out is in the current form: device 8192 in the
        // high word and form 512 in the low one.
        EXPECT_EQ(GetCoreDataValue(BytesOf(record), CoreDataItem::Tag), 8192U << 16 | 512) << c.what;
        EXPECT_EQ(record.header.optionBlockOffset, 36) << c.what;
        EXPECT_EQ(record.header.optionBlockSize, sizeof record.options) << c.what;
        // The size is stated only when the block was taken unchanged; a converted or default
        // record leaves it at 0.
        EXPECT_EQ(StatedSize(), c.options == 7 ? 2576U : 0U) << c.what;
    }
}

TEST_F(CoreData, OfTheConfigurationFileCountsUntilOneIsSaved) {
    options_.configuration = ConfigImage().Block(ConfigRecordId::DefaultCoreData, kOlder).Build();
    EXPECT_EQ(Read().options.feeders.Raw(), kConverted + 7);
    // Conversion does not set the block's tag, so it is written here; otherwise the saved record
    // would be converted once more instead of giving 7.
    Store(Changed(Current(), 4, kTag));
    EXPECT_EQ(Read().options.feeders.Raw(), 7U);
}

TEST_F(CoreData, SavingReplacesALongerRecordAndAFailureKeepsTheOldOne) {
    // Longer than the record, so a save that only overwrote the first chunks would leave a
    // remainder and the size check below would fail.
    Bytes longer = Current();
    longer.resize(5000);
    Store(longer);
    CoreDataRecord record = Read();
    record.options.feeders = Flags<Feeder>::FromRaw(8);
    ASSERT_TRUE(Core().SaveCoreData(record));
    EXPECT_EQ(StatedSize(), 0U);
    EXPECT_EQ(GetPrinterDataChunksSize(Printer().Handle(), L"DeviceOption"), sizeof record);

    // The replacement function has to be a plain function pointer and cannot capture, so its state
    // is static. The count is reset for repeated runs.
    static int writes;
    static decltype(&SetPrinterDataW) original;
    writes = 0;
    {
        const ImportHook hook(
            nullptr, "SetPrinterDataW", +[](HANDLE printer, LPWSTR name, DWORD type, LPBYTE data, DWORD size) {
                // The second write fails, when part of the new record may already be stored. The
                // old record, with 8, still has to be readable afterwards.
                return ++writes == 2 ? DWORD{ERROR_DISK_FULL} : original(printer, name, type, data, size);
            });
        // Has to be set before the save, since the hook forwards the other writes through it.
        original = hook.Original<decltype(SetPrinterDataW)>();
        record.options.feeders = Flags<Feeder>::FromRaw(9);
        EXPECT_FALSE(Core().SaveCoreData(record));
    }
    EXPECT_EQ(Read().options.feeders.Raw(), 8U);
}

TEST_F(CoreData, OfAPseudoPrinterLivesInItsBlock) {
    const PseudoPrinter pseudo(Printer().Handle(), PseudoPrinterMode::EditProfiles);
    // A new instance each time makes the change travel through the pseudo printer's block and not
    // through an instance's memory. The real printer keeps Auto.
    const auto open = [&] { return CreateCoreInstance({.printer = pseudo.Handle()}, std::make_unique<OptionModel>()); };
    CoreDataRecord record = *open()->GetCoreData();
    record.header.spoolMode = SpoolMode::Disabled;
    ASSERT_TRUE(open()->SaveCoreData(record));
    EXPECT_EQ(open()->GetCoreData()->header.spoolMode, SpoolMode::Disabled);
    EXPECT_EQ(Read().header.spoolMode, SpoolMode::Auto);
}

TEST_F(CoreData, TakesTheLockButtonFromTheCallingUsersOwnHive) {
    // A thread that acts for a client sees the process's user under the predefined key, and the client's own hive
    // only through RegOpenCurrentUser. One that acts for nobody is the process's user.
    const ImportHook client(
        nullptr, "RegOpenCurrentUser", +[](REGSAM access, HKEY* key) {
            return RegCreateKeyExW(HKEY_CURRENT_USER, L"Client hive", 0, nullptr, 0, access, nullptr, key, nullptr);
        });
    ASSERT_TRUE(client);
    const std::wstring key = L"Software\\Vemra\\ZO3\\" + Printer().Name() + L"\\CoreData";
    ASSERT_TRUE(RegWriteDword(HKEY_CURRENT_USER, key, L"LockButtonStatus", 0));

    // The stored record has the flag set, and the 0 under the process's user takes it away.
    Store(Changed(Current(), 20, ToRaw(CoreDataFlag::LockButton)));
    EXPECT_FALSE(Read().header.flags.Has(CoreDataFlag::LockButton)) << "acting for nobody";
    const ActingForAClient acting;
    ASSERT_TRUE(acting);
    // The process's user still has 0, but it no longer counts. With no value in the client's hive,
    // the stored flag stands.
    EXPECT_TRUE(Read().header.flags.Has(CoreDataFlag::LockButton)) << "without a value of the client's";
    // A value that exists replaces the stored flag, and only exactly 1 sets it; 5 counts as off.
    for (const DWORD status : {5, 1, 0}) {
        ASSERT_TRUE(RegWriteDword(HKEY_CURRENT_USER, L"Client hive\\" + key, L"LockButtonStatus", status));
        EXPECT_EQ(Read().header.flags.Has(CoreDataFlag::LockButton), status == 1) << status;
    }
}

TEST(CoreDataItems, DependOnTheForm) {
    using enum CoreDataItem;
    EXPECT_EQ(GetCoreDataValue(kOldest, OptionBlockOffset), 28U);
    // Asked for as a value, the missing extension size is 0; read into a buffer, as below, it
    // leaves the buffer alone.
    EXPECT_EQ(GetCoreDataValue(kOldest, ExtensionSize), 0U);
    EXPECT_EQ(GetCoreDataValue(kOldest, Tag), std::nullopt);
    EXPECT_EQ(GetCoreDataValue(kOlder, OptionBlockSize), 2U);
    EXPECT_EQ(GetCoreDataValue(kOlder, CoreDataMode), std::nullopt);

    // The older forms had no extension: its items succeed and leave whatever the caller's buffer held.
    constexpr uint32_t kUntouched = 0xA5A5A5A5;
    const struct {
        const char* what;
        const Bytes& record;
        CoreDataItem item;
        bool answer;
        uint32_t buffer;
    } reads[] = {
        {"oldest, block offset", kOldest, OptionBlockOffset, true, 28},
        {"oldest, extension tag", kOldest, ExtensionTag, true, kUntouched},
        {"oldest, extension size", kOldest, ExtensionSize, true, kUntouched},
        {"oldest, tag", kOldest, Tag, false, kUntouched},
        {"older, block tag", kOlder, OptionBlockTag, true, 0},
        {"older, extension tag", kOlder, ExtensionTag, true, kUntouched},
        {"older, extension size", kOlder, ExtensionSize, true, kUntouched},
        {"older, flags", kOlder, CoreDataItem::Flags, false, kUntouched},
    };
    for (const auto& r : reads) {
        uint32_t buffer = kUntouched;
        EXPECT_EQ(GetCoreDataItem(r.record, r.item, WritableBytesOf(buffer)), r.answer) << r.what;
        EXPECT_EQ(buffer, r.buffer) << r.what;
    }

    CoreDataRecord record{.header = {.form = CoreDataForm::Current}};
    EXPECT_TRUE(SetCoreDataValue(record, Spare5, 0xFFFE));
    // Four bytes do not fit this item: the call reports success, yet the value set before stays.
    EXPECT_TRUE(SetCoreDataItem(record, Spare5, BytesOf(uint32_t{1})));
    int32_t value = 0;
    EXPECT_TRUE(GetCoreDataItem(BytesOf(record), Spare5, WritableBytesOf(value)));
    // The item is a signed 16-bit number, so 0xFFFE is widened to -2 and not to 65534.
    EXPECT_EQ(value, -2);
    // The block's offset is part of the layout and cannot be set by a caller.
    EXPECT_FALSE(SetCoreDataValue(record, OptionBlockOffset, 40));
}

}  // namespace
}  // namespace vms::test
