/*
 * Checks the history of overlay forms kept in the registry and the reading of form files. The
 * fixture opens an Overlay store on a test printer and loads a sample form, which the tests store,
 * damage or describe. Histories make a round trip through one binary registry value, and both that
 * value and the form header are also fed in with random changes to show that reading stays within
 * bounds. The remaining tests cover which files and paths are accepted.
 */
#include "presets/overlays/overlay_store.h"

#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "base/file.h"
#include "support/context/test_context.h"
#include "support/mutator.h"
#include "support/presets/sample_files.h"
#include "support/sandbox.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class Overlays : public testing::Test {
protected:
    static std::vector<std::wstring> Paths(const Overlay& store, OverlayMode mode) {
        std::vector<std::wstring> paths;
        for (const OverlayEntry& entry : store.GetHistory(mode)) paths.emplace_back(entry.Path());
        return paths;
    }

    // The order of these members matters: the context is built on the printer and the store on the
    // context. Each test gets its own copy of the form and may change it.
    TestPrinter printer;
    TestContext sheet{printer};
    Overlay store{sheet.Context()};
    TempFolder folder;
    Bytes form = ReadWholeFile(SampleFile(L"Letterhead.vfm")).value();
};

TEST_F(Overlays, EachHistoryKeepsTheFiveNewestTitles) {
    // Nothing has been stored yet, so there is nothing to load.
    EXPECT_FALSE(store.LoadLists());
    // Entries count as the same when their titles match, whatever the folder. After C:\f the list
    // is f, e, d, c, b; D:\d then replaces C:\d and moves to the front, giving d, f, e, c, b.
    for (const wchar_t* path : {L"C:\\a", L"C:\\b", L"C:\\c", L"C:\\d", L"C:\\e", L"C:\\f", L"D:\\d"}) {
        store.AddForm(OverlayMode::UseForm, OverlayEntry::Of(path));
    }
    store.AddForm(OverlayMode::CreateForm, OverlayEntry::Of(L"C:\\new"));
    ASSERT_TRUE(store.SaveLists());

    const Bytes value = RegQueryJoinedKey(store.UserKey({}), L"OverlaySheetdata").value();
    // The stored value has a fixed size. The CreateForm history begins at byte 328 and the UseForm
    // history at 2898, 2570 bytes later, which is room for five entries of 514 bytes.
    EXPECT_EQ(value.size(), 6863U);
    EXPECT_EQ(ReadAt<OverlayEntry>(value, 328)->Title(), L"new");
    Overlay next(sheet.Context());
    ASSERT_TRUE(next.LoadLists());
    EXPECT_THAT(Paths(next, OverlayMode::UseForm), ElementsAre(L"D:\\d", L"C:\\f", L"C:\\e", L"C:\\c", L"C:\\b"));
    EXPECT_THAT(Paths(next, OverlayMode::CreateForm), ElementsAre(L"C:\\new"));
}

TEST_F(Overlays, AStoredHistoryEndsAtAnEmptyTitleAndItsTextsAreTerminated) {
    Bytes value(6863, 'x');
    // Clears the first wide character of the second UseForm title. The first entry is then the
    // only one left, and its path, which has no terminator in the data, is cut to 127 characters.
    value[2898 + 514] = value[2898 + 515] = 0;
    RegWriteJoinedKey(store.UserKey({}), L"OverlaySheetdata", REG_BINARY, value);
    ASSERT_TRUE(store.LoadLists());
    EXPECT_THAT(Paths(store, OverlayMode::UseForm), ElementsAre(testing::SizeIs(127)));

    // One byte more than the fixed size is refused, and the histories loaded before are dropped.
    value.push_back(0);
    RegWriteJoinedKey(store.UserKey({}), L"OverlaySheetdata", REG_BINARY, value);
    EXPECT_FALSE(store.LoadLists());
    EXPECT_TRUE(store.GetHistory(OverlayMode::CreateForm).empty());
}

TEST_F(Overlays, MutatedStoredHistoriesAreRefusedOrReadWithinBounds) {
    // Six additions to each list, one more than is kept, so that both histories are full.
    for (int i = 0; i < 6; ++i) {
        store.AddForm(OverlayMode::UseForm, OverlayEntry::Of(L"C:\\forms\\used" + std::to_wstring(i) + L".vfm"));
        store.AddForm(OverlayMode::CreateForm, OverlayEntry::Of(L"C:\\forms\\made" + std::to_wstring(i) + L".vfm"));
    }
    ASSERT_TRUE(store.SaveLists());
    const Bytes good = RegQueryJoinedKey(store.UserKey({}), L"OverlaySheetdata").value();

    Mutator mutator(MutationSeed(22));
    for (int i = 0; i < Mutations(10000); ++i) {
        const Bytes value = mutator.Mutate(good);
        RegWriteJoinedKey(store.UserKey({}), L"OverlaySheetdata", REG_BINARY, value);
        // A shorter value is still accepted; only one longer than the original is refused.
        ASSERT_EQ(store.LoadLists(), value.size() <= good.size());
        for (const OverlayMode mode : {OverlayMode::UseForm, OverlayMode::CreateForm}) {
            ASSERT_LE(store.GetHistory(mode).size(), kOverlayHistoryLength);
            for (const OverlayEntry& entry : store.GetHistory(mode)) {
                ASSERT_FALSE(entry.Title().empty());
                // The OR is 0 only if both last characters are terminators.
                ASSERT_EQ(entry.title[127] | entry.path[127], 0);
            }
        }
    }
}

TEST_F(Overlays, OnlyAWholeHeaderOfThisMakerIsAForm) {
    // Writes the form with a single byte changed. Byte 0 does not matter to the check, byte 13
    // decides whether the form is foreign, and byte 61 whether it is a form at all.
    const auto check = [&](size_t offset, std::uint8_t byte) {
        Bytes changed = form;
        changed[offset] = byte;
        return CheckFormFile(folder.Write(L"form", changed));
    };
    EXPECT_EQ(check(0, 1), FormFileCheck::Valid);
    EXPECT_EQ(check(13, 'x'), FormFileCheck::Foreign);
    EXPECT_EQ(check(61, 'f'), FormFileCheck::NotAForm);
    // The first 386 bytes do not make a whole header, which gives the same answer as a missing
    // file.
    EXPECT_EQ(CheckFormFile(folder.Write(L"short", ByteView(form).first(386))), FormFileCheck::Unreadable);
    EXPECT_EQ(CheckFormFile(folder.Path() + L"\\missing"), FormFileCheck::Unreadable);
}

TEST_F(Overlays, AFormIsDescribedInTheUsersUnit) {
    EXPECT_FALSE(store.BuildFormInfoText(sheet.Settings()));
    // The setting holds the path in the ANSI code page, hence the conversion.
    CopyText(sheet.Settings().overlay.path, WideToAnsiACP(folder.Write(L"form", form)));
    EXPECT_EQ(store.BuildFormInfoText(sheet.Settings()),
              L"Title:\tLetterhead\r\nComment:\tHead office\r\nPage size:\tA4\r\nOrientation:\tPortrait\r\n"
              L"Resolution:\t600dpi\r\nColor mode:\tColor\r\n");

    // Sizes are in tenths of a millimetre, and landscape swaps them: the length of 2540 is shown
    // as a width of 254.0 mm or 10.0 in, and 2100 as a height of 210.0 mm or 8.27 in.
    FormFileHeader custom{.paper = kLastFormPaper, .landscape = 1, .customWidth = 2100, .customLength = 2540};
    EXPECT_THAT(DescribeForm(sheet.Context(), custom, true), EndsWith(L"Width:\t10.0 in\r\nHeight:\t8.27 in\r\n"));
    EXPECT_THAT(DescribeForm(sheet.Context(), custom, false), EndsWith(L"Width:\t254.0 mm\r\nHeight:\t210.0 mm\r\n"));
    // A paper number without a name is described as unknown, and the custom size is then not
    // shown.
    custom.paper = PaperId{299};
    EXPECT_THAT(DescribeForm(sheet.Context(), custom, false),
                AllOf(HasSubstr(L"Unknown\r\n"), Not(HasSubstr(L"Width"))));

    TestPrinter mono(SamplePrinter::Mono);
    EXPECT_THAT(DescribeForm(TestContext(mono).Context(), custom, false), Not(HasSubstr(L"Color")));
}

TEST_F(Overlays, MutatedHeadersAreDescribedWithinBounds) {
    Mutator mutator(MutationSeed(21));
    // Leaves 128 bytes of the header without a terminator, so a reader that looks for one could
    // run on past them.
    std::fill_n(&form[111], 128, 'x');
    for (int i = 0; i < Mutations(10000); ++i) {
        const Bytes bytes = mutator.Mutate(form);
        const auto header = ReadAt<FormFileHeader>(bytes, 0);
        // A mutation may leave too few bytes for a header, and there is then nothing to describe.
        // The odd and even rounds switch between the two units.
        if (header) ASSERT_LT(DescribeForm(sheet.Context(), *header, i % 2).size(), 500U);
    }
}

TEST_F(Overlays, TestingWhereAFormCanBeCreatedLeavesNoFile) {
    const std::wstring path = folder.Path() + L"\\new.vfm";
    // The check must answer whether the file could be created and leave nothing behind; a folder
    // that does not exist makes it fail.
    EXPECT_TRUE(store.ValidateFileByKind(nullptr, path, OverlayMode::CreateForm));
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(store.ValidateFileByKind(nullptr, folder.Path() + L"\\no\\new.vfm", OverlayMode::CreateForm));
}

TEST_F(Overlays, AFormThatItsHistoryBarsIsRefused) {
    OverlayEntry entry = OverlayEntry::Of(folder.Write(L"form", form));
    EXPECT_TRUE(store.ValidateFileByKind(nullptr, entry.path, OverlayMode::UseForm));
    // The file itself does not change: the same path passes before its entry is marked and fails
    // once the marked entry is in the history.
    entry.barred = 1;
    store.AddForm(OverlayMode::UseForm, entry);
    EXPECT_FALSE(store.ValidateFileByKind(nullptr, entry.path, OverlayMode::UseForm));
}

TEST(FormPaths, MustFitTheSettingInTheAnsiCodePage) {
    // 127 characters are the most that fit, and no fault is reported as an empty result; one more
    // is too long.
    EXPECT_FALSE(FindFormPathFault(std::wstring(127, L'a')));
    EXPECT_EQ(FindFormPathFault(std::wstring(128, L'a')), MessageId::FormPathTooLong);
    // The two letters, one Latin and one Thai, do not occur together in a single-byte ANSI code
    // page, so at least one cannot be converted.
    EXPECT_EQ(FindFormPathFault(L"C:\\\u0100\u0E01.vfm"), MessageId::FormFileNameInvalid);
    EXPECT_TRUE(IsNetworkPath(L"\\\\server\\forms\\a.vfm"));
    EXPECT_FALSE(IsNetworkPath(L"C:\\a.vfm"));
}

}  // namespace
}  // namespace vms::test
