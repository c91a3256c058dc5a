/*
 * Checks how the list of media fetched from a printer is stored, which of its two copies counts,
 * and what the media then allow a job to do. One copy lies in the printer's data and one in the
 * user's registry, each with a fetch count that settles which is read. The fixture writes either
 * copy directly, and the store under test reads them back. The later tests build on that: they
 * change the DEVMODE and the device options step by step and ask which media stay usable or which
 * finishing a medium rules out.
 */
#include <gtest/gtest.h>

#include "base/printer_data.h"
#include "base/registry.h"
#include "base/text.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_usability.h"
#include "support/import_hook.h"
#include "support/sandbox.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

constexpr ModelNumber kModel = 1001;

// The position in the list becomes the media number, so a list of 20 ends with MediaType{19}.
// Lists made with another brand, length or form compare unequal, which is how the tests tell the
// two copies apart.
std::vector<MediaRecord> BrandMedia(uint16_t brandId, size_t count, MediaForm form = MediaForm::Sheet) {
    std::vector<MediaRecord> records;
    for (size_t i = 0; i < count; ++i) {
        records.push_back({.brandId = brandId,
                           .media = MediaType(i),
                           .weight = 160,
                           .surface = MediaSurface::Uncoated,
                           .form = form});
    }
    return records;
}

MediaSet SetOf(std::initializer_list<MediaType> media) {
    MediaSet set;
    for (const MediaType member : media) AddMedia(set, member);
    return set;
}

class StoredMedia : public testing::Test {
protected:
    StoredMedia() { devmode_.header.modelNumber = kModel; }

    // The number of records is a value of its own beside the records, which are split into chunks.
    // Writing a shorter list does not remove the chunks of a longer one, so a reader has to go by
    // the count.
    void StoreInPrinter(DWORD fetches, const std::vector<MediaRecord>& records) {
        SetPrinterDataDword(printer_.Handle(), kMediaFetchCountValue, fetches);
        SetPrinterDataDword(printer_.Handle(), kMediaCountValue, static_cast<DWORD>(records.size()));
        WritePrinterDataChunks(printer_.Handle(), kMediaRecordsValue, BytesOfElements(records));
    }

    void StoreForUser(DWORD fetches, const std::vector<MediaRecord>& records) {
        RegWriteDword(HKEY_CURRENT_USER, key_, kMediaFetchCountValue, fetches);
        RegWriteDword(HKEY_CURRENT_USER, key_, kMediaCountValue, static_cast<DWORD>(records.size()));
        RegWriteBinary(HKEY_CURRENT_USER, key_, kMediaRecordsValue, BytesOfElements(records));
    }

    // Keep this order: members are initialised as they are declared, and both key_ and store_ need
    // the name or handle of printer_.
    test::PrivatePrinter printer_;
    test::PrivateUserRegistry registry_;
    const std::wstring key_ = L"Software\\Vemra\\ZO3\\" + printer_.Name() + L"\\PDLBrandMedia";
    const BrandMediaStore store_{printer_.Handle(), PdlFamily::PostScript3, printer_.Name()};
    FullDevmode devmode_{};
    PsOptionBlock options_;
};

TEST(BrandMediaKey, DependsOnTheLanguageAndTheName) {
    EXPECT_EQ(BuildBrandMediaKeyPath(PdlFamily::TorvLx, L"A MELDO2"),
              L"Software\\Vemra\\TORVLX\\A MELDO2\\PDLBrandMedia");
    // The same language leads to another branch when the printer's name differs, so the name is
    // more than the last part of the path.
    EXPECT_EQ(BuildBrandMediaKeyPath(PdlFamily::TorvLx, L"A"), L"Software\\Vemra\\KEZ II\\A\\PDLBrandMedia");
    EXPECT_FALSE(BuildBrandMediaKeyPath(PdlFamily::Gdi, L"A"));
    // With the fixed parts, 19 characters before the name and 14 after it, this path would have
    // 263 characters; the result is empty instead of a shortened path.
    EXPECT_FALSE(BuildBrandMediaKeyPath(PdlFamily::PostScript3, std::wstring(230, L'A')));
}

TEST_F(StoredMedia, UsersCopyCountsUntilThePrinterIsFetchedAgain) {
    EXPECT_TRUE(store_.ReadBrandMediaRecords().empty());
    StoreForUser(1, BrandMedia(2, 3));
    EXPECT_EQ(store_.ReadBrandMediaRecords(), BrandMedia(2, 3)) << "a printer that was never fetched counts as 0";

    StoreInPrinter(4, BrandMedia(1, 20, MediaForm::Tab));
    EXPECT_EQ(store_.ReadBrandMediaRecords(), BrandMedia(1, 20, MediaForm::Tab));
    EXPECT_TRUE(store_.IsTabMedia(kModel, MediaType{19}, 1));
    // The user's copy counts only while its fetch count is higher: 5 beats the printer's 4 here,
    // whereas 1 lost to 4 above.
    StoreForUser(5, BrandMedia(2, 3));
    EXPECT_EQ(store_.ReadBrandMediaRecords(), BrandMedia(2, 3));
    EXPECT_FALSE(store_.IsTabMedia(kModel, MediaType{19}, 1));

    // Equal counts, 5 and 5, go to the printer.
    StoreInPrinter(5, BrandMedia(3, 2));
    EXPECT_EQ(store_.ReadBrandMediaRecords(), BrandMedia(3, 2)) << "parts of the longer list stay behind";
}

TEST_F(StoredMedia, DamagedListsAreShortOrEmpty) {
    std::vector<MediaRecord> records = BrandMedia(1, 10);
    // Filling the whole field leaves the name without a terminator, so reading it must stop at the
    // end of the field.
    records[0].name.fill('x');
    StoreInPrinter(1, records);
    // A count above what is stored yields the ten records that exist, while an absurdly large one
    // yields an empty list.
    for (const auto& [count, expected] : {std::pair{3U, 3U}, {10U, 10U}, {500U, 10U}, {0x7FFFFFFFU, 0U}}) {
        SetPrinterDataDword(printer_.Handle(), kMediaCountValue, count);
        EXPECT_EQ(store_.ReadBrandMediaRecords().size(), expected) << count;
    }

    StoreForUser(2, records);
    // 300 bytes hold two whole records and a piece of a third, and the piece is dropped although
    // the count still says ten.
    RegWriteBinary(HKEY_CURRENT_USER, key_, kMediaRecordsValue, BytesOfElements(records).first(300));
    const std::vector<MediaRecord> read = store_.ReadBrandMediaRecords();
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(FieldText(read[0].name).size(), 127U);
}

TEST_F(StoredMedia, AvailabilityFollowsTheCopyThatCounts) {
    const MediaSet fetched = SetOf({MediaType::Heavy1});
    // Refreshing the availability alone does not make the fetched set count, so the set in the
    // options still wins below.
    ASSERT_TRUE(store_.RefreshMediaLists({.availableMedia = fetched}, MediaRefresh::Availability));
    options_.availableMedia = SetOf({MediaType::Plain});
    EXPECT_EQ(store_.ReloadMediaAvailability(options_, devmode_), options_.availableMedia);

    ASSERT_TRUE(store_.RefreshMediaLists({.availableMedia = fetched}, MediaRefresh::AfterUserFetch));
    // Loading goes by what the DEVMODE already records, and reloading compares the copies afresh.
    // The order of the two calls matters, because the reload changes what a later load returns.
    EXPECT_EQ(store_.LoadMediaAvailability(options_, devmode_), options_.availableMedia);
    EXPECT_EQ(store_.ReloadMediaAvailability(options_, devmode_), fetched);

    StoreInPrinter(1, {});
    EXPECT_EQ(store_.LoadMediaAvailability(options_, devmode_), fetched) << "the DEVMODE remembers";
    EXPECT_EQ(store_.ReloadMediaAvailability(options_, devmode_), options_.availableMedia);
}

TEST_F(StoredMedia, UsableMediaShrinkWithTheJobsFinishing) {
    using enum MediaType;
    options_.availableMedia = SetOf({Plain, Prepunched, Tab1, Transparency});
    // Bit 99 is set by number and not through a medium; it must be gone from the result, as the
    // first expectation shows.
    options_.availableMedia.SetMediaBit(99);
    const auto usable = [&] { return BuildUsableMediaBits(store_, devmode_, options_, devmode_, false); };
    EXPECT_EQ(usable(), SetOf({Plain, Prepunched, Tab1, Transparency}));
    // From here on the settings add up, except that assigning the finisher flags replaces the
    // earlier ones. Stapling removes the transparency, several pages per sheet the tabs, punching
    // the prepunched paper, and the multi-hole punch thin paper.
    devmode_.finisher.flags = FinisherFlag::Staple;
    EXPECT_EQ(usable(), SetOf({Plain, Prepunched, Tab1}));
    devmode_.job.pageLayout = PageLayout::Nup;
    EXPECT_EQ(usable(), SetOf({Plain, Prepunched}));
    devmode_.finisher.flags = FinisherFlag::Punch;
    EXPECT_EQ(usable(), SetOf({Plain}));
    devmode_.model.output.punch = PunchKind::MultiHole;
    options_.availableMedia = SetOf({Plain, Thin});
    EXPECT_EQ(usable(), SetOf({Plain}));
}

TEST_F(StoredMedia, TabsNeedACollatedOneSidedJobAndAWayOut) {
    devmode_.header.modelNumber = 1003;
    const auto usable = [&] {
        return IsMediaUsableForSettings(devmode_, options_, *FindStandardMedia(1003, MediaType::Tab1), devmode_, true);
    };
    EXPECT_FALSE(usable());
    devmode_.finisher.flags = {FinisherFlag::Staple, FinisherFlag::Group};
    EXPECT_FALSE(usable());
    devmode_.finisher.flags = FinisherFlag::Sort;
    EXPECT_TRUE(usable());
    // The inner finisher alone gives tabs no way out. Adding the copy tray beside it, with Set
    // instead of an assignment, makes them usable again.
    options_.finishers = Finisher::InnerFinisher;
    EXPECT_FALSE(usable());
    options_.finishers.Set(Finisher::CopyTray);
    EXPECT_TRUE(usable());
    devmode_.job.printFlags = PrintFlag::TwoSided;
    EXPECT_FALSE(usable());
}

TEST_F(StoredMedia, OnlyPagesInUseRuleOutFinishing) {
    SourcePart& source = devmode_.model.source;
    source.firstPage = source.lastPage = source.otherPages = {kStandardMedia, MediaType::Plain};
    // Only the second page is on the brand's tab medium, so the answer depends on whether the
    // selection uses that page.
    source.secondPage = {1, MediaType{0}};
    const std::vector<MediaRecord> tabs = BrandMedia(1, 1, MediaForm::Tab);
    const auto rulesOut = [&](PaperSelection selection, MediaFinishing finishing) {
        return MediaRulesOutFinishingInRecords(kModel, selection, finishing, options_, devmode_, tabs);
    };
    EXPECT_FALSE(rulesOut(PaperSelection::FirstLast, MediaFinishing::TwoSided));
    for (const int finishing : {1, 2, 3, 6, 9, 10, 21, 22}) {
        EXPECT_EQ(rulesOut(PaperSelection::FirstSecondLast, MediaFinishing(finishing)), !IsOneOf(finishing, {3, 9, 21}))
            << finishing;
    }

    // With this option the brand's record no longer rules anything out, although the second page
    // still names it.
    options_.options = DeviceOption::SkipBrandMediaCheck;
    EXPECT_FALSE(rulesOut(PaperSelection::FirstSecondLast, MediaFinishing::TwoSided));
    const auto storedRulesOut = [&] {
        return MediaRulesOutFinishing(kModel, PaperSelection::FirstSecondLast, MediaFinishing::TwoSided, options_,
                                      devmode_, store_);
    };
    // Pages are looked at in order. Once the second page is known and harmless, the search gets as
    // far as the transparency on the last page, which cannot be printed on both sides.
    source.lastPage.media = MediaType::Transparency;
    EXPECT_FALSE(storedRulesOut()) << "the unknown second page ends the search";
    StoreInPrinter(1, BrandMedia(1, 1));
    EXPECT_TRUE(storedRulesOut());
}

TEST_F(StoredMedia, FunctionsThatNoMediumRulesOutReadNoMedia) {
    StoreInPrinter(1, BrandMedia(1, 1, MediaForm::Tab));
    devmode_.model.source.otherPages = {1, MediaType{0}};
    // Static, because the hook is a plain function pointer and its lambda cannot capture a local
    // variable.
    static int reads;
    const test::ImportHook counting(
        nullptr, "GetPrinterDataW", +[](HANDLE, LPWSTR, LPDWORD, LPBYTE, DWORD, LPDWORD) -> DWORD {
            ++reads;
            return ERROR_FILE_NOT_FOUND;
        });
    // Without the hook the counter would stay at 0, and the rows that expect no read would pass
    // without proving anything.
    ASSERT_TRUE(counting);
    const struct {
        ModelNumber model;
        MediaFinishing finishing;
        bool read;
    } cases[] = {
        {1001, MediaFinishing::ZFold, false},     {95, MediaFinishing::ZFold, false},
        {1006, MediaFinishing::ZFold, true},      {1006, MediaFinishing::InnerTray, false},
        {1006, MediaFinishing::UpperTray, false}, {1006, MediaFinishing::Group, true},
    };
    for (const auto& c : cases) {
        reads = 0;
        EXPECT_FALSE(
            MediaRulesOutFinishing(c.model, PaperSelection::AllPages, c.finishing, options_, devmode_, store_));
        EXPECT_EQ(reads != 0, c.read) << c.model << " " << static_cast<int>(c.finishing);
    }
}

}  // namespace
}  // namespace vms
