/*
 * Builds configuration images in memory and checks how they are parsed, chosen for a printer,
 * cached and named. ConfigRecordFile either accepts an image whole or refuses it, and its readers
 * then answer by record id. CoreInstance picks the printer's file or a replacement and applies its
 * bin map to a DEVMODE. The file cache shares parsed files through shared pointers, so a holder
 * keeps its version when the file changes or its entry is replaced. The last tests cover the
 * checksum used in derived file names and the text decoder.
 */
#include <gmock/gmock.h>

#include "base/byte_writer.h"
#include "base/path.h"
#include "base/printer_data.h"
#include "base/text.h"
#include "core/config/config_file_cache.h"
#include "core/config/name_code.h"
#include "core/config/text_decoder.h"
#include "support/core/config_image.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/core/test_model.h"
#include "support/core/test_printer.h"
#include "support/mutator.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

using enum ConfigRecordId;
using testing::ElementsAre;
using testing::Optional;

// Mixes real records with tags that the parser has to step over, so that a value is found only if
// everything before it was measured correctly. ProfileCount and PreConfigured stand here as bare
// tags and read as absent, whereas a bare CustomCode makes the file unreadable in the test of
// damaged images.
ConfigImage EveryKindOfTag() {
    return ConfigImage("Dealer")
        .Tag(257)
        .Tag(1, BytesOf("belongs to no record"))
        .Text(CustomComment, L"wide")
        .Number(CustomCode, 1234)
        .Tag(2090)
        .Tag(ToRaw(ProfileCount))
        .Tag(ToRaw(PreConfigured))
        .Tag(7777)
        .Text(RuleText, "ab")
        .Block(Watermarks, {})
        .Block(Profiles, Bytes{1, 2, 3})
        .Tag(0);
}

TEST(ConfigRecordFile, FindsEachValueBehindTheOthers) {
    const auto file = ConfigRecordFile::FromImage(EveryKindOfTag().Build());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetHeaderName(), "Dealer");
    EXPECT_EQ(file->ReadText(CustomComment), L"wide");
    // Sizes are in bytes and include the terminator: five wide characters make 10, and the narrow
    // RuleText makes 3.
    EXPECT_EQ(file->GetRecordSize(CustomComment), 10u);
    EXPECT_THAT(file->ReadNumber(CustomCode), Optional(1234u));
    EXPECT_THAT(file->GetRecord(RuleText), ElementsAre('a', 'b', 0));
    EXPECT_EQ(file->ReadText(RuleText), L"ab");
    EXPECT_EQ(file->GetRecordType(Profiles), ConfigRecordType::Block);
    EXPECT_FALSE(file->ReadNumber(Profiles));

    // Two bytes are too few for the three-byte block, so the read fails instead of cutting it. A
    // larger buffer is fine, and the byte past the record keeps its 9.
    Bytes buffer(4, 9);
    EXPECT_FALSE(file->ReadRecord(Profiles, ByteSpan(buffer).first(2)));
    EXPECT_TRUE(file->ReadRecord(Profiles, buffer));
    EXPECT_THAT(buffer, ElementsAre(1, 2, 3, 9));
    for (const ConfigRecordId absent :
         {ProfileCount, PreConfigured, Watermarks, ConfigRecordId{2055}, ConfigRecordId{2090}}) {
        EXPECT_EQ(file->GetRecordType(absent), ConfigRecordType::None);
        EXPECT_FALSE(file->ReadRecord(absent, buffer));
    }
}

TEST(ConfigRecordFile, RefusesWhatItCannotWalkToTheEnd) {
    // Each tag 300 opens a level inside the one before it; 50 levels are accepted and 51 are not.
    const auto nested = [](int depth) {
        ConfigImage image;
        for (int i = 0; i < depth; ++i) image.Tag(300);
        return image.Build();
    };
    // Overwrites four bytes of a sound image with a one-byte block, so each such case has a single
    // fault. A block length of 0xFFFFFFFF would pass a check that adds it to an offset and
    // overflows.
    const auto patched = [](size_t offset, uint32_t value) {
        Bytes image = ConfigImage().Block(Profiles, Bytes{1}).Build();
        WriteAt(image, offset, value);
        return image;
    };
    EXPECT_TRUE(ConfigRecordFile::FromImage(nested(50)));
    const std::pair<const char*, Bytes> damaged[] = {
        {"nested too deeply", nested(51)},
        {"no end", patched(0, 0)},
        {"tags outside", patched(4, 0x10050)},
        {"data outside", patched(8, 0x10054)},
        {"no marker", patched(76, 0)},
        {"block too long", patched(84, 2)},
        {"block wraps round", patched(84, 0xFFFFFFFF)},
        {"record twice", ConfigImage().Number(CustomCode, 1).Number(CustomCode, 1).Build()},
        {"record without a type", ConfigImage().Tag(ToRaw(CustomCode)).Build()},
        {"type without a length",
         ConfigImage().Tag(ToRaw(CustomCode)).Tag(ToRaw(ConfigRecordType::Unsupported)).Build()},
    };
    for (const auto& [why, image] : damaged) EXPECT_FALSE(ConfigRecordFile::FromImage(image)) << why;

    // Cuts the image at every length from nothing to one byte short. No prefix may pass, even when
    // the missing part holds no record that anyone asks for.
    const Bytes whole = EveryKindOfTag().Build();
    for (auto end = whole.begin(); end != whole.end(); ++end)
        EXPECT_FALSE(ConfigRecordFile::FromImage({whole.begin(), end}));
}

TEST(ConfigRecordFile, MutatedFilesAreRefusedOrReadWithinTheirBytes) {
    const Bytes sound = EveryKindOfTag().Block(BinMap, Bytes(8, 1)).Build();
    Mutator mutator(MutationSeed(1));
    const int rounds = Mutations(10'000);
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        const Bytes image = mutator.Mutate(sound);
        const auto file = ConfigRecordFile::FromImage(image);
        if (!file) continue;
        ++accepted;
        // Records that overlapped or reached outside the image could add up to more than its size.
        // ReadText is called only for the reading it does.
        size_t total = 0;
        for (uint16_t id = kFirstConfigRecord; id <= kLastConfigRecord; ++id) {
            total += file->GetRecord(ConfigRecordId{id}).size();
            file->ReadText(ConfigRecordId{id});
        }
        ASSERT_LE(total, image.size());
        // A bin map entry takes four bytes, a pair of 16-bit numbers.
        ASSERT_EQ(file->ReadBinMap().size(), file->GetRecordSize(BinMap) / 4);
    }
    // If nearly every mutant were refused, the checks above would hardly run; at least a tenth has
    // to get through.
    EXPECT_GT(accepted, rounds / 10);
}

// Gives a new instance on each call, so a test can compare one that has already read its file with
// one that has not.
std::unique_ptr<CoreInstance> CoreOf(const TestPrinter& printer) {
    return CreateCoreInstance(printer.CoreRecord(), std::make_unique<TestModel>());
}

TEST(PrinterConfiguration, AReplacementFileCountsWhenItIsInTheDriverDirectoryAndNotOlder) {
    const auto image = [](uint32_t version, uint32_t code) {
        return ConfigImage().Number(PdlRuleVersion, version).Number(CustomCode, code).Build();
    };
    TestPrinter printer(SamplePrinter::Mono, {.configuration = image(5, 1)});
    printer.AddDriverFile(L"older.cfg", image(4, 2));
    printer.AddDriverFile(L"same.cfg", image(5, 3));
    printer.AddDriverFile(L"damaged.cfg", Bytes(100));
    // One instance serves all the cases, so the replacement name has to be looked up again on each
    // call.
    const auto core = CoreOf(printer);
    // The printer's own file has version 5 and code 1. Version 4 loses to it and an equal 5 wins,
    // giving code 3. A name that is missing, damaged or contains a path falls back to code 1.
    const std::pair<const wchar_t*, uint32_t> cases[] = {
        {L"", 1},
        {L"older.cfg", 1},
        {L"same.cfg", 3},
        {L"missing.cfg", 1},
        {L"damaged.cfg", 1},
        {L"..\\3\\same.cfg", 1},
    };
    for (const auto& [name, code] : cases) {
        SetPrinterDataString(printer.Handle(), L"RenameConfigFile", name);
        ASSERT_TRUE(core->GetConfigRecords()) << name;
        EXPECT_THAT(core->GetConfigRecords()->ReadNumber(CustomCode), Optional(code)) << name;
    }
}

TEST(PrinterConfiguration, NeedsADescriptionThatNamesASoundFile) {
    const auto opens = [](const Bytes& image) {
        // The printer and the instance are temporaries, so the pointer is compared before the
        // statement ends and they are gone.
        return CoreOf(TestPrinter(SamplePrinter::Mono, {.configuration = image}))->GetConfigRecords() != nullptr;
    };
    // The length of the FileInfo block decides here: 320 bytes are accepted, 300 are not.
    EXPECT_TRUE(opens(ConfigImage().Block(FileInfo, Bytes(320)).Build()));
    EXPECT_FALSE(opens(ConfigImage().Block(FileInfo, Bytes(300)).Build()));
    EXPECT_FALSE(opens(Bytes(79)));

    // Without a configuration file there are neither records nor a path record, and both calls
    // answer with null or an empty result.
    const TestPrinter withEmbeddedRules(SamplePrinter::Mono);
    EXPECT_FALSE(CoreOf(withEmbeddedRules)->GetConfigRecords());
    EXPECT_FALSE(CoreOf(withEmbeddedRules)->BuildPathRecord());
}

TEST(PrinterConfiguration, DerivesAFileNameFromTheHeadersName) {
    const TestPrinter printer(SamplePrinter::Mono, {.configuration = ConfigImage("123456789").Build()});
    const auto path = CoreOf(printer)->BuildPathRecord();
    ASSERT_TRUE(path);
    EXPECT_TRUE(ConfigRecordFile::Open(JoinPath(path->directory, path->fileName)));
    // The derived name drops the four characters of the extension and adds _D, the checksum of the
    // header's name as four hexadecimal digits, and .CFG. An empty header name gives no path
    // record.
    EXPECT_EQ(path->derivedName,
              path->fileName.substr(0, path->fileName.size() - 4) + FormatText(L"_D%04X.CFG", NameCode("123456789")));
    EXPECT_FALSE(
        CoreOf(TestPrinter(SamplePrinter::Mono, {.configuration = ConfigImage("").Build()}))->BuildPathRecord());
}

TEST(PrinterConfiguration, MapsBinsBothWaysExceptForAPseudoPrinter) {
    // Each pair is an internal bin and its external number. Going out, 1 matches the first pair
    // and becomes 257, not 300; coming in, 1 matches the second pair and becomes 3. A bin without
    // a pair, such as 7, stays as it is.
    const uint16_t pairs[] = {1, 257, 3, 1, 1, 300};
    const TestPrinter printer(SamplePrinter::Mono,
                              {.configuration = ConfigImage().Block(BinMap, BytesOf(pairs)).Build()});
    const auto map = [](CoreInstance& core, short bin, BinMapping direction) {
        DEVMODEW devmode{};
        devmode.dmDefaultSource = bin;
        core.ApplyConfigRecordDefaults(devmode, direction);
        return devmode.dmDefaultSource;
    };
    const auto core = CoreOf(printer);
    EXPECT_EQ(map(*core, 1, BinMapping::ToExternal), 257);
    EXPECT_EQ(map(*core, 1, BinMapping::ToInternal), 3);
    EXPECT_EQ(map(*core, 7, BinMapping::ToInternal), 7);

    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::None);
    const auto pseudoCore = CreateCoreInstance({pseudo.Handle()}, std::make_unique<TestModel>());
    // The pseudo printer does have the records, so the unchanged bin below is not due to a missing
    // map.
    EXPECT_TRUE(pseudoCore->GetConfigRecords());
    EXPECT_EQ(map(*pseudoCore, 1, BinMapping::ToExternal), 1);
}

Bytes CodeImage(uint32_t code) {
    return ConfigImage().Number(CustomCode, code).Build();
}

// Tells apart what the cache can return: a null pointer for no file, a pointer to an empty
// optional for a file that cannot be parsed, and otherwise the parsed file.
std::optional<uint32_t> CodeIn(const std::shared_ptr<const std::optional<ConfigRecordFile>>& file) {
    return file && *file ? (*file)->ReadNumber(CustomCode) : std::nullopt;
}

// A rewrite of the same size may land within one tick of the file system's clock.
void MoveWriteTime(const std::wstring& path, int64_t seconds) {
    const UniqueKernelHandle file(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    FILETIME written{};
    ASSERT_TRUE(GetFileTime(file.Get(), nullptr, nullptr, &written));
    // FILETIME counts units of 100 nanoseconds, 10,000,000 to the second, split into two 32-bit
    // halves that have to be joined before adding.
    const uint64_t moved = (uint64_t{written.dwHighDateTime} << 32 | written.dwLowDateTime) + seconds * 10'000'000;
    written = {static_cast<DWORD>(moved), static_cast<DWORD>(moved >> 32)};
    ASSERT_TRUE(SetFileTime(file.Get(), nullptr, nullptr, &written));
}

TEST(ConfigFileCache, ReadsAFileAgainOnceItChangedAndKeepsWhatHoldersHave) {
    const TempFolder folder;
    const std::wstring path = folder.Write(L"cached.cfg", CodeImage(1));
    const auto first = GetCachedConfigFile(path);
    EXPECT_THAT(CodeIn(first), Optional(1u));
    // Compares pointers: an unchanged file must come back as the same object, not as an equal
    // copy.
    EXPECT_EQ(GetCachedConfigFile(path), first);

    folder.Write(L"cached.cfg", CodeImage(2));
    // Codes 1 and 2 give images of the same size, so only the write time can show the change. The
    // next rewrite has another size and needs no help.
    MoveWriteTime(path, 10);
    EXPECT_THAT(CodeIn(GetCachedConfigFile(path)), Optional(2u));
    folder.Write(L"cached.cfg", ConfigImage().Number(CustomCode, 3).Text(CustomComment, "longer").Build());
    EXPECT_THAT(CodeIn(GetCachedConfigFile(path)), Optional(3u));
    folder.Write(L"cached.cfg", Bytes(100));
    // A damaged file still gives a pointer, but to an empty optional; a deleted one gives null.
    const auto damaged = GetCachedConfigFile(path);
    ASSERT_TRUE(damaged);
    EXPECT_FALSE(*damaged);
    ASSERT_TRUE(DeleteFileW(path.c_str()));
    EXPECT_FALSE(GetCachedConfigFile(path));
    EXPECT_THAT(CodeIn(first), Optional(1u));
}

TEST(ConfigFileCache, ReplacesTheLeastRecentlyUsedFileThatNobodyHolds) {
    const TempFolder folder;
    std::vector<std::wstring> paths;
    std::vector<std::shared_ptr<const std::optional<ConfigRecordFile>>> held;
    // Nine files are read and held. The ninth finds every place taken by a file in use, so it is
    // handed out without being cached.
    for (uint32_t i = 0; i <= 8; ++i) {
        held.push_back(GetCachedConfigFile(paths.emplace_back(folder.Write(FormatText(L"%u.cfg", i), CodeImage(i)))));
    }
    // Weak pointers watch the files without holding them. They have to be made before the release
    // below.
    const std::vector<std::weak_ptr<const std::optional<ConfigRecordFile>>> files(held.begin(), held.end());
    for (const size_t i : {1, 2, 8}) held[i].reset();
    EXPECT_TRUE(files[8].expired());

    // Using file 1 again makes file 2 the older of the two that nobody holds, so file 8 takes the
    // place of file 2.
    EXPECT_EQ(GetCachedConfigFile(paths[1]), files[1].lock());
    // The returned shared pointer is gone after this statement, so only the cache can be keeping
    // the file alive.
    const std::weak_ptr newcomer = GetCachedConfigFile(paths[8]);
    EXPECT_FALSE(newcomer.expired());
    EXPECT_FALSE(files[1].expired());
    EXPECT_TRUE(files[2].expired());

    // Emptying the cache drops its own references only; file 5 stays readable through its holder.
    ReleaseConfigFileCache();
    EXPECT_TRUE(newcomer.expired());
    EXPECT_THAT(CodeIn(held[5]), Optional(5u));
}

TEST(PrinterConfiguration, AnInstanceKeepsTheFileItReadWhileANewOneReadsTheChangedFile) {
    TestPrinter printer(SamplePrinter::Mono, {.configuration = CodeImage(1)});
    const auto before = CoreOf(printer);
    // This call has to come before the change, because it makes the instance read the file.
    ASSERT_TRUE(before->GetConfigRecords());
    const auto path = before->BuildPathRecord();
    ASSERT_TRUE(path);
    const std::wstring file = JoinPath(path->directory, path->fileName);

    printer.AddDriverFile(path->fileName, CodeImage(2));
    MoveWriteTime(file, 10);
    EXPECT_THAT(before->GetConfigRecords()->ReadNumber(CustomCode), Optional(1u));
    EXPECT_THAT(CoreOf(printer)->GetConfigRecords()->ReadNumber(CustomCode), Optional(2u));
}

TEST(NameCode, IsTheStandardChecksumButForBytesFromF0) {
    EXPECT_EQ(NameCode(""), 0);
    // The code starts at 0, so a single byte yields its bare table entry. From 0xF0 up, the
    // entries differ from the standard ones by 0x0200.
    for (int byte = 1; byte < 256; ++byte) {
        int standard = byte;
        for (int bit = 0; bit < 8; ++bit) standard = standard >> 1 ^ (standard & 1 ? 0xA001 : 0);
        EXPECT_EQ(NameCode(std::string(1, static_cast<char>(byte))), byte < 0xF0 ? standard : standard ^ 0x0200);
    }
    // The difference also reaches plain text. After '1' the code is 0xD4C1; its low byte combined
    // with '2' selects entry 0xF3, so the result is 0x4794 where the standard checksum has 0x4594.
    EXPECT_EQ(NameCode("12"), 0x4794);
    // Wide text counts by the low byte of each character: 0x31 and 0x32.
    EXPECT_EQ(NameCode(L"\x3031\x0432"), NameCode("12"));
}

TEST(TextDecoder, DecodesShortGroupsAndNeedsRoomForItsTerminator) {
    EXPECT_EQ(DecodeText("VmVtcmEh"), "Vemra!");
    // A group of n leftover characters gives n bytes, the last filled up with zero bits: a lone
    // slash is six set bits and becomes 0xFC. Padding with an equals sign is refused.
    EXPECT_EQ(DecodeText("VmVt/"), "Vem\xFC");
    EXPECT_EQ(DecodeText("//"), "\xFF\xF0");
    EXPECT_EQ(DecodeText("///"), "\xFF\xFF\xC0");
    EXPECT_FALSE(DecodeText("VmV="));

    char output[] = "????";
    // Three bytes and a terminator need four places. With only three, the length is still returned
    // but nothing is written, so a caller must compare it with its buffer. A bad character returns
    // 0.
    EXPECT_EQ(DecodeBase64Variant("QUI", {output, 3}), 3u);
    EXPECT_STREQ(output, "????");
    EXPECT_EQ(DecodeBase64Variant("Q I", output), 0u);
    EXPECT_EQ(DecodeBase64Variant("QUJD", output), 3u);
    EXPECT_STREQ(output, "ABC");
}

}  // namespace
}  // namespace vms::test
