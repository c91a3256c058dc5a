/*
 * Checks which source each setting of the driver default, printer default and current DEVMODE
 * comes from. A test fills some of the sources (configuration, printer data, the caller's DEVMODE)
 * with different numbers of copies and scale percentages and then asks for the result. The copies
 * sit in the public part and the scale in the private part, so a pair such as (3, 120) shows that
 * the caller's public part was taken but its private part was not. The last tests do the same for
 * conversions between DEVMODE layouts.
 */
#include "base/printer_data.h"
#include "core/devmode/devmode_fixture.h"
#include "support/core/config_image.h"
#include "support/guarded_buffer.h"

namespace vms::test {
namespace {

class WorkingDevmodes : public DevmodeTest {
protected:
    // Told apart by a public and a private setting.
    Bytes PackedWith(short copies, int16_t scale) {
        // Everything but the two marks stays at the defaults, so the conversion tests can also use
        // a pack as the expected bytes.
        FullDevmode devmode = Defaults();
        devmode.pub.dmCopies = copies;
        devmode.layout.scalePercent = scale;
        return Pack(devmode);
    }

    static std::pair<int, int> Marks(const FullDevmode& devmode) {
        return {devmode.pub.dmCopies, devmode.layout.scalePercent};
    }

    void StorePrinterDefault(const Bytes& packed) {
        Printer().StoreDevmode(*reinterpret_cast<const DEVMODEW*>(packed.data()));
    }

    void Configure(const ConfigImage& image) {
        // The new image replaces the earlier one whole, so a test that configures twice sees
        // nothing of its first image.
        Reinstall();
        options_.configuration = image.Build();
    }

    // The name starts at byte 2 of a zeroed head of 584 bytes, and the packed DEVMODE follows the
    // head. The zeros end the name, so it must stay shorter than 291 characters.
    static Bytes ProfileRecord(std::wstring_view name, ByteView packed) {
        Bytes record(584);
        std::ranges::copy(BytesOfElements(name), record.begin() + 2);
        record.insert(record.end(), packed.begin(), packed.end());
        return record;
    }

    // Stores the full size under one value and the bytes in pieces of at most 768 under numbered
    // ones. A record of 1600 bytes named Fixed becomes DATA-Fixed01 and DATA-Fixed02 with 768
    // bytes each and DATA-Fixed03 with 64. The 0 is a literal, so the number has two digits only
    // up to nine pieces.
    void StoreProfile(const std::wstring& name, ByteView record) {
        SetPrinterDataDword(Printer().Handle(), L"SIZE-" + name, static_cast<DWORD>(record.size()));
        for (size_t at = 0; at < record.size(); at += 768) {
            SetPrinterDataBinary(Printer().Handle(), L"DATA-" + name + L"0" + std::to_wstring(at / 768 + 1),
                                 record.subspan(at, std::min<size_t>(768, record.size() - at)));
        }
    }

    // With this value at 0 the favourite that is named as current overrides the caller's private
    // settings; without it the caller's DEVMODE wins.
    void ForbidSelection() { SetPrinterDataDword(Printer().Handle(), L"PermitSelect", 0); }
};

using Marked = std::pair<int, int>;

TEST_F(WorkingDevmodes, BuildOnEachOther) {
    StorePrinterDefault(PackedWith(2, 120));
    const Bytes callers = PackedWith(3, 130);
    CoreInstance& core = Open(callers.data());
    // Neither the stored nor the caller's DEVMODE may leak down into the driver's own defaults.
    EXPECT_EQ(Marks(*core.GetDevmode(DevmodeKind::DriverDefault)), Marked(1, 100));
    EXPECT_EQ(Marks(*core.GetDevmode(DevmodeKind::PrinterDefault)), Marked(2, 120));
    EXPECT_EQ(Marks(*core.GetDevmode(DevmodeKind::Current)), Marked(3, 130));
    EXPECT_EQ(Marks(CurrentFor(nullptr)), Marked(2, 120));
}

TEST_F(WorkingDevmodes, TakeOnlyThePublicPartOfWhatIsNotASoundDevmodeOfThisModel) {
    StorePrinterDefault(PackedWith(2, 120));
    const Bytes sound = PackedWith(3, 130);
    const struct {
        const char* what;
        size_t offset;
        uint16_t value;
    } cases[] = {
        {"no private part", 70, 0},       {"another driver", 220, 'X'},
        {"another device", 252, 256},     {"another model", 258, 'X'},
        {"an older version", 244, 0x500}, {"an old public part", 68, 188},
        {"a damaged stream", 338, 99},    {"a bad public field", offsetof(DEVMODEW, dmTTOption), 9},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so exactly one field is wrong at a time. The scale
        // then falls back to the printer default's 120, not to the driver's 100.
        Bytes callers = sound;
        WriteAt(callers, c.offset, c.value);
        EXPECT_EQ(Marks(CurrentFor(callers.data())), Marked(3, 120)) << c.what;
    }

    const GuardedBuffer guarded(sound.size());
    // 400 bytes hold the whole public part but cut the private one, so the copies of 3 still
    // count. 100 bytes do not even hold a DEVMODEW, so nothing of the caller's is taken.
    EXPECT_EQ(Marks(CurrentFor(guarded.Place(ByteView(sound).first(400)).data())), Marked(3, 120));
    EXPECT_EQ(Marks(CurrentFor(guarded.Place(ByteView(sound).first(100)).data())), Marked(2, 120));
}

TEST_F(WorkingDevmodes, CheckTheCallersValuesButNotThoseOfTheStores) {
    FullDevmode devmode = Defaults();
    devmode.layout.scalePercent = 130;
    devmode.utility.action = 9;
    std::ranges::fill(devmode.watermark.text, L'w');
    const Bytes packed = Pack(devmode);
    // The scale of 130 is valid in itself; its loss shows that a bad private value costs the
    // caller the private settings around it too.
    EXPECT_EQ(CurrentFor(packed.data()).layout.scalePercent, 100);

    StorePrinterDefault(packed);
    const FullDevmode stored = CurrentFor(nullptr);
    EXPECT_EQ(stored.utility.action, 9);
    // The field was filled to its last place without a NUL, and the text still comes back ended
    // after 31 characters.
    EXPECT_EQ(FieldText(stored.watermark.text), std::wstring(31, L'w'));
}

TEST_F(WorkingDevmodes, IgnoreAStoredDevmodeOfAnotherDevice) {
    Bytes packed = PackedWith(2, 120);
    WriteAt(packed, 252, PdlFamily::Pcl6);
    StorePrinterDefault(packed);
    // Not even the 2 copies survive: unlike a caller's DEVMODE, a stored one of another device
    // does not lend its public part.
    EXPECT_EQ(Marks(CurrentFor(nullptr)), Marked(1, 100));

    FullDevmode expanded;
    // Expanding the same bytes directly keeps both marks and puts this printer's device code in
    // place of the foreign one.
    ASSERT_TRUE(Core().ExpandDevmode(packed, expanded));
    EXPECT_EQ(Marks(expanded), Marked(2, 120));
    EXPECT_EQ(expanded.header.deviceCode, PdlFamily::PostScript3);
}

TEST_F(WorkingDevmodes, OfferTheCallersCustomSize) {
    DEVMODEW callers = BarePublicPart(DM_PAPERSIZE);
    callers.dmPaperSize = DMPAPER_USER;
    callers.dmPaperWidth = 1800;
    callers.dmPaperLength = 2500;
    const FullDevmode devmode = CurrentFor(&callers);
    EXPECT_EQ(devmode.job.outputSize.id, PaperId::Custom);
    EXPECT_EQ(devmode.job.outputSize.extent, (PaperExtent{1800, 2500}));
    // The size must also reach the custom row of the instance's paper list, not just the DEVMODE.
    EXPECT_EQ(FindPaper(Core().GetPaperList(), PaperId::Custom)->width, 1800);
}

TEST_F(WorkingDevmodes, StartFromTheConfiguredDefaultsAndMapTheCallersBin) {
    const Bytes configured = PackedWith(4, 140);
    // The pair is applied from its second member to its first: the caller's Tractor below becomes
    // Cassette2.
    const BinIdPair map[] = {{BinId::Cassette2, BinId::Tractor}};
    Configure(ConfigImage()
                  .Block(ConfigRecordId::DefaultDevmode, configured)
                  .Text(ConfigRecordId::DefaultProfileName, L"Office")
                  .Block(ConfigRecordId::BinMap, BytesOf(map)));
    const FullDevmode defaults = Defaults();
    EXPECT_EQ(Marks(defaults), Marked(4, 140));
    EXPECT_EQ(defaults.job.generalFlags, GeneralFlag::ConfiguredProfile);
    EXPECT_EQ(FieldText(defaults.profile.name), L"Office");
    EXPECT_EQ(FieldText(defaults.pub.dmDeviceName), Printer().Name().substr(0, 31));

    DEVMODEW callers = BarePublicPart(DM_DEFAULTSOURCE);
    callers.dmDefaultSource = DMBIN_TRACTOR;
    EXPECT_EQ(CurrentFor(&callers).pub.dmDefaultSource, ToRaw(BinId::Cassette2));

    // The first 1000 bytes still contain the whole public part with its 4 copies, yet a cut block
    // is dropped altogether.
    Configure(ConfigImage().Block(ConfigRecordId::DefaultDevmode, ByteView(configured).first(1000)));
    EXPECT_EQ(Marks(Defaults()), Marked(1, 100));
}

TEST_F(WorkingDevmodes, TheFixedFavouriteWinsExceptForTheUsersOwnChoices) {
    FullDevmode favourite = Defaults();
    favourite.layout.scalePercent = 150;
    favourite.pub.dmCopies = 9;
    favourite.job.generalFlags = {GeneralFlag::PrinterProfile, GeneralFlag::UseDataName};
    StoreProfile(L"Fixed", ProfileRecord(L"Fixed", Pack(favourite)));
    SetPrinterDataString(Printer().Handle(), L"PPCurPName", L"Fixed");

    FullDevmode user = Defaults();
    user.layout.scalePercent = 130;
    user.pub.dmCopies = 3;
    user.pub.dmPaperSize = DMPAPER_USER;
    user.pub.dmPaperWidth = 1800;
    user.job.operation = JobOperation::Store;
    user.job.generalFlags = GeneralFlag::LayoutUnited;
    user.mailbox.number = 7;
    Bytes callers = Pack(user);
    // The favourite is already stored and named here, but has no effect while selection is
    // permitted.
    EXPECT_EQ(Marks(CurrentFor(callers.data())), Marked(3, 130));

    ForbidSelection();
    const FullDevmode fixed = CurrentFor(callers.data());
    EXPECT_EQ(Marks(fixed), Marked(3, 150));
    EXPECT_EQ(FieldText(fixed.profile.name), L"Fixed");
    // The user changed only the width, so the length of 2970 is the one from the defaults that
    // both DEVMODEs started from.
    EXPECT_EQ(fixed.job.pageSize.extent, (PaperExtent{1800, 2970}));
    EXPECT_EQ(fixed.job.operation, JobOperation::Store);
    // Of the flags, PrinterProfile comes from the favourite and LayoutUnited from the user, while
    // the favourite's UseDataName is dropped.
    EXPECT_EQ(fixed.job.generalFlags, (Flags{GeneralFlag::PrinterProfile, GeneralFlag::LayoutUnited}));
    EXPECT_EQ(fixed.mailbox.number, 7);

    // Nor does a DEVMODE of another model get round it.
    WriteAt(callers, 258, L'X');
    EXPECT_EQ(Marks(CurrentFor(callers.data())), Marked(3, 150));
}

TEST_F(WorkingDevmodes, TheFixedFavouriteMayComeFromTheConfigurationAndIsIgnoredWhenCut) {
    const Bytes callers = PackedWith(3, 130);
    const Bytes stored = ProfileRecord(L"Stored", PackedWith(1, 170));
    Bytes records = ProfileRecord(L"First", PackedWith(1, 150));
    // The records lie back to back, so the second is reached only by stepping over the first one's
    // head and DEVMODE. The count of 1000 below is far above the two that exist, so the search
    // cannot rely on it.
    std::ranges::copy(ProfileRecord(L"Second", PackedWith(1, 160)), std::back_inserter(records));
    Configure(ConfigImage()
                  .Block(ConfigRecordId::Profiles, records)
                  .Number(ConfigRecordId::ProfileCount, 1000)
                  .Text(ConfigRecordId::CurrentProfileName, L"Second"));
    ForbidSelection();
    EXPECT_EQ(Marks(CurrentFor(callers.data())), Marked(3, 160));

    SetPrinterDataString(Printer().Handle(), L"PPCurPName", L"Stored");
    // The stored size matches the cut record, so only its DEVMODE is incomplete. The name in the
    // printer data takes precedence over the configured one, and the result is the caller's 130,
    // not the 160 of Second.
    StoreProfile(L"Stored", ByteView(stored).first(stored.size() - 100));
    EXPECT_EQ(Marks(CurrentFor(callers.data())), Marked(3, 130));
}

TEST_F(WorkingDevmodes, OfAPrinterWithoutPapersStartFromTheDescriptionsDefaultPaper) {
    description_.features.papers.clear();
    description_.features.customSizesSupported = DeviceFlag::False;
    CoreInstance& core = Open();
    ASSERT_TRUE(core.GetPaperList().empty());
    const FullDevmode* defaults = core.GetDevmode(DevmodeKind::DriverDefault);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->job.pageSize.id, description_.features.defaultPaper);
    EXPECT_EQ(defaults->pub.dmPaperSize, static_cast<short>(description_.features.defaultPaper));
    EXPECT_GT(Pack(*defaults).size(), sizeof(DEVMODEW));
    DEVMODEW callers = BarePublicPart(DM_COPIES);
    callers.dmCopies = 3;
    EXPECT_EQ(CurrentFor(&callers).pub.dmCopies, 3);

    struct NoList : BlockModel {
        // No value means that the list could not be made, which differs from the empty list above:
        // that one still gives defaults.
        std::optional<PaperList> BuildPaperList(CoreInstance&) override { return std::nullopt; }
    };
    EXPECT_EQ(Open(nullptr, std::make_unique<NoList>()).GetDevmode(DevmodeKind::DriverDefault), nullptr)
        << "a model that cannot make the list has no defaults";
}

TEST_F(WorkingDevmodes, AreBuiltAgainAfterAFailure) {
    // As while the spooler cannot list its forms for a moment.
    struct ListFailingAWhile : BlockModel {
        std::optional<PaperList> BuildPaperList(CoreInstance& core) override {
            if (failing) return std::nullopt;
            return BlockModel::BuildPaperList(core);
        }
        bool failing = true;
    };
    auto failingModel = std::make_unique<ListFailingAWhile>();
    // The reference is taken before the model moves into the instance, so that the test can end
    // the failure later.
    ListFailingAWhile& model = *failingModel;
    CoreInstance& core = Open(nullptr, std::move(failingModel));
    // This request fails on purpose first; a remembered failure would make the loop below find
    // null.
    ASSERT_EQ(core.GetDevmode(DevmodeKind::Current), nullptr);
    model.failing = false;
    for (const DevmodeKind kind : {DevmodeKind::DriverDefault, DevmodeKind::PrinterDefault, DevmodeKind::Current}) {
        const FullDevmode* devmode = core.GetDevmode(kind);
        ASSERT_NE(devmode, nullptr) << ToRaw(kind);
        EXPECT_EQ(devmode->pub.dmSize, sizeof(DEVMODEW)) << ToRaw(kind);
    }
}

TEST_F(WorkingDevmodes, OnlyAPrinterWithoutPapersTakesBackAPageWithoutASize) {
    FullDevmode sizeless = Defaults();
    sizeless.pub.dmCopies = 3;
    sizeless.layout.scalePercent = 130;
    sizeless.job.pageSize.extent = {};
    sizeless.job.pageSize.area = {};
    EXPECT_EQ(Marks(CurrentFor(Pack(sizeless).data())), Marked(3, 100)) << "a printer with papers";

    Reinstall();
    description_.features.papers.clear();
    description_.features.customSizesSupported = DeviceFlag::False;
    // The default page of such a printer has no size either, so refusing it would reject the
    // driver's own DEVMODE.
    EXPECT_EQ(Marks(CurrentFor(PackedWith(3, 130).data())), Marked(3, 130)) << "its own defaults, handed back";

    FullDevmode other = Defaults();
    other.pub.dmCopies = 3;
    other.layout.scalePercent = 130;
    // The case proves something only if Letter is not already the default paper.
    ASSERT_NE(other.job.outputSize.id, PaperId::Letter);
    other.job.outputSize.id = other.job.outputSize.code = PaperId::Letter;
    EXPECT_EQ(Marks(CurrentFor(Pack(other).data())), Marked(3, 100)) << "a paper that is not its default";
}

TEST_F(WorkingDevmodes, ConversionsReportTheSizeThatTheyNeed) {
    const Bytes source = PackedWith(3, 130);
    const auto* input = reinterpret_cast<const DEVMODEW*>(source.data());
    const GuardedBuffer guarded(source.size());
    const auto packedSize = static_cast<LONG>(source.size());
    for (const auto& [mode, needed] : {std::pair<DWORD, LONG>{1, packedSize}, {2, 188}, {4, packedSize}}) {
        // No room, one byte too little and the exact size: each time the needed size is reported,
        // and only the last succeeds.
        for (const LONG room : {LONG{0}, needed - 1, needed}) {
            LONG size = room;
            Core().ClearLastError();
            const ByteSpan buffer = guarded.Last(room);
            std::ranges::fill(buffer, 0);
            const bool done = Core().ConvertDevmode(input, reinterpret_cast<DEVMODEW*>(buffer.data()), &size, mode);
            EXPECT_EQ(done, room == needed);
            EXPECT_EQ(size, needed);
            if (!done) EXPECT_EQ(Core().GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
        }
    }
    DEVMODEW output{};
    LONG size = sizeof output;
    EXPECT_FALSE(Core().ConvertDevmode(nullptr, &output, &size, 1));
    EXPECT_EQ(Core().GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
    EXPECT_FALSE(Core().ConvertDevmode(input, &output, &size, 3));
    // An unknown mode leaves the caller's size as it was.
    EXPECT_EQ(size, LONG{sizeof output});
}

TEST_F(WorkingDevmodes, ConversionsKeepWhatTheTargetVersionCanHold) {
    const Bytes sound = PackedWith(3, 130);
    const auto convert = [&](Bytes buffer, DWORD mode) {
        auto* devmode = reinterpret_cast<DEVMODEW*>(buffer.data());
        auto size = static_cast<LONG>(buffer.size());
        // Input and output are the same buffer, so the conversion must also work in place.
        EXPECT_TRUE(Core().ConvertDevmode(devmode, devmode, &size, mode));
        buffer.resize(size);
        return buffer;
    };
    EXPECT_TRUE(SameBytes(convert(sound, 1), sound));
    // This mode ignores the marks of its input and gives the defaults.
    EXPECT_TRUE(SameBytes(convert(sound, 4), PackedWith(1, 100)));

    Bytes foreign = sound;
    WriteAt(foreign, 252, PdlFamily::Pcl6);
    EXPECT_TRUE(SameBytes(convert(foreign, 1), PackedWith(3, 100)));

    const Bytes old = convert(sound, 2);
    ASSERT_EQ(old.size(), 188U);
    // From offset 64 a DEVMODEW holds its specification version, driver version, size and extra
    // size, so this one is 188 bytes with no private part.
    EXPECT_EQ((ReadAt<std::array<WORD, 4>>(old, 64)), (std::array<WORD, 4>{0x320, 0, 188, 0}));
    EXPECT_EQ(ReadAt<short>(old, offsetof(DEVMODEW, dmCopies)), 3);
    EXPECT_TRUE(SameBytes(convert(old, 1), old));
}

}  // namespace
}  // namespace vms::test
