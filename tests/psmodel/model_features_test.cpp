/*
 * Compares what the program answers about each printer model with tables written out by hand:
 * feature bits, default option flags by version, and default exception records. The family's
 * feature answers stand apart from the patched ones, so tests that need the latter install the
 * patches first. Several tests fill memory with a marker beforehand, to show which bits and bytes
 * a call leaves alone. The remainder covers small helpers for strings, printer data and text
 * checks.
 */
#include "psmodel/features/model_features.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/bytes.h"
#include "core/description/device_description.h"
#include "psmodel/exceptions/exception_records.h"
#include "psmodel/features/model_predicates.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/features/option_defaults.h"
#include "support/sandbox.h"
#include "vocabulary/ps_model_part.h"

namespace vms {
namespace {

using Words = std::array<uint32_t, 19>;

// Asks for one bit at a time and collects the answers. A feature code has the word index in its
// top byte and one of 24 bits below, so a yes to 0x02000004 sets bit 0x4 in words[2]. Taking the
// question as a function pointer lets any function of this signature be mapped.
Words WordsOf(bool (*has)(ModelNumber, Feature), ModelNumber model) {
    Words words{};
    for (uint32_t word = 0; word < words.size(); ++word) {
        for (uint32_t bit = 1; bit < 1U << 24; bit <<= 1) {
            if (has(model, Feature{word << 24 | bit})) words[word] |= bit;
        }
    }
    return words;
}

TEST(ModelSet, HoldsExactlyTheListedModels) {
    constexpr ModelSet set = "95, 1003-1005, 5002";
    for (const ModelNumber model : {95, 1003, 1004, 1005, 5002}) EXPECT_TRUE(set.Has(model)) << model;
    // These are mostly neighbours of the listed numbers. The last one equals 95 in its low 16
    // bits, so a set that cut the number short would wrongly accept it.
    for (const ModelNumber model : {-1, 0, 96, 103, 1002, 1006, 1082, 5001, 65536 + 95}) {
        EXPECT_FALSE(set.Has(model)) << model;
    }
}

TEST(ModelFeatures, BitmapsAreThoseOfTheFamily) {
    EXPECT_EQ(WordsOf(HasFamilyFeature, 1001),
              (Words{0x081205, 0x1, 0x09043F, 0xFE0EF7, 0x00811C, 0x0CE4A5, 0xB398C1, 0x03ACE3, 0x00080D, 0xF14921,
                     0x007C7F, 0x37B074, 0x002080, 0x00010F, 0x0004C7, 0x000110, 0, 0, 0x1}));
    // Only 13 words are given; the remaining six are zero by aggregate initialization and are
    // compared too.
    EXPECT_EQ(WordsOf(HasFamilyFeature, 5002), (Words{0x0090AA, 0x2, 0x4, 0x004000, 0x00058B, 0x400A21, 0xC, 0x006202,
                                                      0x100001, 0x20, 0x400000, 0x124, 0x80}));
    EXPECT_EQ(WordsOf(HasFamilyFeature, 96), WordsOf(HasFamilyFeature, 1041));

    // A number outside the known models does not get an empty bitmap but this fixed one, and the
    // numbers right beside the known ranges are tested for it.
    const Words unknown{0x0010A0, 0, 0x000AC0, 0x010000, 0x018400, 0x10, 0x080024, 0x002022, 0x004210};
    for (const ModelNumber model : {-1, 0, 94, 98, 1000, 1064, 5000, 5003}) {
        EXPECT_EQ(WordsOf(HasFamilyFeature, model), unknown) << model;
    }
}

TEST(ModelFeatures, PatchAmendsTheFamilysAnswers) {
    // This must come before the first TestModelFeature call, since the last column holds the
    // patched answers.
    InstallModelPatches();
    const struct {
        ModelNumber model;
        Feature feature;
        bool before;
        bool after;
    } cases[] = {
        {1001, Feature::JpegThrough, true, false},      {1001, Feature::TonerAdjustment, false, false},
        {1003, Feature::TonerAdjustment, false, true},  {1039, Feature::TonerAdjustment, true, false},
        {1061, Feature::ColorPage, false, true},        {1063, Feature::ColorPage, false, false},
        {1017, Feature::FunctionSettings, true, false}, {1057, Feature::FunctionSettings, false, true},
        {1016, Feature::PaperTypePerPage, false, true}, {7, Feature::SkipBlankPages, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << ' ' << std::hex << ToRaw(c.feature));
        // Asked after the patches are installed, so this also shows that patching leaves the
        // family's own answer unchanged.
        EXPECT_EQ(HasFamilyFeature(c.model, c.feature), c.before);
        EXPECT_EQ(TestModelFeature(c.model, c.feature), c.after);
    }
}

TEST(ModelFeatures, OddCodes) {
    // The first and third codes differ in their fault from the second: words 0 and 3 come without
    // a bit, while 0x13 is word 19, one past the last index 18. 0x20 and 0xFF lie further out.
    for (const uint32_t code : {0x00000000U, 0x03000000U, 0x13FFFFFFU, 0x20000001U, 0xFF000001U}) {
        EXPECT_FALSE(TestModelFeature(1001, Feature{code})) << std::hex << code;
    }
    // A code may also carry two features ORed together.
    EXPECT_TRUE(TestModelFeature(1017, Feature{ToRaw(Feature::Mailbox) | ToRaw(Feature::MultipleMailboxes)}));
}

TEST(OptionDefaults, FunctionsGrowWithTheVersion) {
    using enum FunctionVersion;
    // Going from V2 to V3, 1001 gains 0x000C0000. The pin need not last: 1011 has it at V3 but not
    // at V4.
    const struct {
        ModelNumber model;
        FunctionVersion version;
        bool international;
        uint32_t functions;
        bool securedPin;
    } cases[] = {
        {1001, V2, false, 0x0811FFD6, false}, {1001, V3, false, 0x081DFFD6, false},
        {1001, V4, false, 0x183DFFD6, false}, {1008, V1, true, 0x009127C6, false},
        {1008, V2, false, 0x3B9127C6, false}, {1008, V2, true, 0x3BB927C6, false},
        {1011, V1, false, 0x00000004, false}, {1011, V3, false, 0x00400004, true},
        {1011, V4, false, 0x00400004, false}, {1017, V3, false, 0x02400546, false},
        {1048, V2, false, 0x00000004, true},  {1055, None, false, 0x00000004, true},
        {1028, V4, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " version " << ToRaw(c.version));
        PsOptionBlock options;
        // Starting with all bits set shows that the defaults replace the old flags rather than
        // being added to them.
        options.functions = Flags<DeviceFunction>::FromRaw(0xFFFFFFFF);
        options.extensions = Flags<FunctionExtension>::FromRaw(0xFFFFFFFF);
        options.version = c.version;
        SetModelOptionDefaults(c.model, options, c.international);
        // Preserved is the one function flag that survives the call, so even 1028, whose defaults
        // are 0, keeps it.
        EXPECT_EQ(options.functions.Raw(), c.functions | ToRaw(DeviceFunction::Preserved));
        EXPECT_EQ(options.extensions.Raw(), c.securedPin ? 1U : 0U);
    }
}

// The function flags and the word after them, row by row: a row gives the flags below version 512 and those from each
// version on where they change, and those of the international variant where it differs.
struct OptionDefaultsRow {
    ModelSet models;
    uint32_t flags;
    uint32_t from512 = 0;  // 0: as below 512
    // Zero in this field and the next means no change from the lower threshold, so a row cannot
    // say that its flags drop to zero there.
    uint32_t from768 = 0;
    uint32_t from1024 = 0;
    uint32_t international512 = 0;
    enum class Pin { Never, Always, At768, From512 } securedPin = Pin::Never;
};

// Goes from the highest threshold down and takes the first nonzero entry. For 1017 at version 1024
// there is no from1024, so from768 gives 0x02400546. The international entry is tried before
// from512, or it would never be used.
uint32_t ExpectedFlags(const OptionDefaultsRow& row, uint32_t version, bool international) {
    if (version >= 1024 && row.from1024) return row.from1024;
    if (version >= 768 && row.from768) return row.from768;
    if (version >= 512 && international && row.international512) return row.international512;
    if (version >= 512 && row.from512) return row.from512;
    return row.flags;
}

bool ExpectedPin(const OptionDefaultsRow& row, uint32_t version) {
    using enum OptionDefaultsRow::Pin;
    switch (row.securedPin) {
        case Never: return false;
        case Always: return true;
        // This is an equality and not a threshold: 768 has the pin, 769 and 1024 do not.
        case At768: return version == 768;
        case From512: return version >= 512;
    }
    return false;
}

TEST(OptionDefaults, EveryModelAtEveryThreshold) {
    using enum OptionDefaultsRow::Pin;
    // The last row names no model and expects no flags. It serves the models that match nothing
    // else, so it must stay last.
    const OptionDefaultsRow rows[] = {
        {"95, 1001-1002", 0x0811FFD6, 0, 0x081DFFD6, 0x183DFFD6},
        {"96-97, 1014-1016, 1027, 1032-1035, 1039-1041, 1051-1054, 1056-1057, 1060", 0x00000004},
        {"1003-1004", 0x000005C6, 0x0B8005C6},
        {"1005", 0x000005C6, 0x038005C6},
        {"1006-1007", 0x089167C6, 0x3BB967C6},
        {"1008", 0x009127C6, 0x3B9127C6, 0, 0, 0x3BB927C6},
        {"1009", 0x089167C6, 0x3B9167C6},
        {"1010", 0x009127C6, 0x339127C6},
        {"1011-1013, 1029", 0x00000004, 0x00400004, 0, 0, 0, At768},
        {"1017-1020", 0x00000506, 0x00400546, 0x02400546},
        {"1021-1023", 0x081167C6, 0x383967C6},
        {"1024-1026, 1030", 0x001127C6, 0x081127C6},
        {"1036-1038", 0x0919FDD6},
        {"1042-1043", 0x08000146},
        {"1044-1047, 1055", 0x00000004, 0, 0, 0, 0, Always},
        {"1048", 0x00000004, 0, 0, 0, 0, From512},
        {"1049-1050", 0x00000400},
        {"1058-1059", 0x00400000},
        {"1061-1063", 0x0B8005C6},
        {"", 0},
    };
    // These numbers lie at or beyond the edges of the known ranges. With the two loops below they
    // make 76 models, each tried in 40 combinations.
    std::vector<ModelNumber> models = {-1, 0, 94, 98, 5000, 5001, 5002, 5003};
    for (ModelNumber model = 95; model <= 97; ++model) models.push_back(model);
    for (ModelNumber model = 1000; model <= 1064; ++model) models.push_back(model);

    for (const ModelNumber model : models) {
        const auto row = std::ranges::find_if(rows, [&](const auto& r) { return r.models.Has(model); });
        const OptionDefaultsRow& expected = row != std::end(rows) ? *row : rows[std::size(rows) - 1];
        // Each threshold is tested from both sides, as with 511 and 512, so an off-by-one
        // comparison is caught.
        for (const uint32_t version : {0U, 256U, 511U, 512U, 767U, 768U, 769U, 1023U, 1024U, 2048U}) {
            for (const bool international : {false, true}) {
                // Starting once from all zeros and once from all ones shows that the call both
                // sets and clears bits, whatever was there before.
                for (const uint32_t before : {0U, 0xFFFFFFFFU}) {
                    SCOPED_TRACE(testing::Message() << model << " at " << version << (international ? " intl" : ""));
                    PsOptionBlock options;
                    options.functions = Flags<DeviceFunction>::FromRaw(before);
                    options.extensions = Flags<FunctionExtension>::FromRaw(before);
                    options.version = FunctionVersion{version};
                    SetModelOptionDefaults(model, options, international);
                    // The lowest bit is carried over from before: 0 stays 0 and 1 stays 1.
                    EXPECT_EQ(options.functions.Raw(), ExpectedFlags(expected, version, international) | (before & 1));
                    EXPECT_EQ(options.extensions.Raw(), ExpectedPin(expected, version) ? 1U : 0U);
                    EXPECT_EQ(options.version, FunctionVersion{version});
                }
            }
        }
    }
}

TEST(OptionDefaults, SlotCountsAndExceptionPagesByModel) {
    InstallModelPatches();
    // Gives the highest version expected for a model. For 1017 to 1020 it depends on a feature,
    // which is why the patches are installed first.
    const auto slots = [](ModelNumber model) -> uint32_t {
        if (model == 1001) return 1024;
        if (IsModel(model, "1002, 1011-1013, 1029")) return 768;
        if (IsModel(model, "1017-1020")) return TestModelFeature(model, Feature::TwoColorPrinting) ? 768 : 512;
        if (IsModel(model, "1003-1004, 1006-1008, 1021-1026, 1030, 1048")) return 512;
        return 256;
    };
    EXPECT_EQ(GetLowestSpecVersion(), FunctionVersion{256});
    // Numbers outside 1001 to 1063 get the lowest version and do have exception pages, even -1.
    for (ModelNumber model : {-1, 0, 95, 96, 97, 1000, 1064, 5001, 5002}) {
        EXPECT_EQ(GetHighestSpecVersion(model), FunctionVersion{256}) << model;
        EXPECT_TRUE(HasExceptionPages(model)) << model;
    }
    constexpr ModelSet kWithoutExceptionPages = "1011-1013, 1016, 1032, 1039-1040, 1045-1050, 1056-1057";
    int without = 0;
    for (ModelNumber model = 1001; model <= 1063; ++model) {
        EXPECT_EQ(GetHighestSpecVersion(model), FunctionVersion{slots(model)}) << model;
        EXPECT_EQ(HasExceptionPages(model), !kWithoutExceptionPages.Has(model)) << model;
        without += HasExceptionPages(model) ? 0 : 1;
    }
    // The count guards the list itself: 3 + 1 + 1 + 2 + 6 + 2 is 15, so an edit that changes its
    // size is noticed here.
    EXPECT_EQ(without, 15);
}

TEST(OptionDefaults, OnlyCompactModelsAreLimitedByTheirVersion) {
    const PsOptionBlock none;
    // The same empty option block is no reason to refuse long paper on 1001, but it is on 1017.
    EXPECT_TRUE(IsOptionBitForModel(1001, none, DeviceFunction::LongPaper));
    EXPECT_FALSE(IsOptionBitForModel(1017, none, DeviceFunction::LongPaper));
    EXPECT_EQ(GetHighestSpecVersion(1001), FunctionVersion::V4);
    EXPECT_EQ(GetHighestSpecVersion(1017), FunctionVersion::V2);
    EXPECT_EQ(GetHighestSpecVersion(1005), FunctionVersion::V1);
}

TEST(ExceptionRecords, ReservedBytesAreNeitherDefaultedNorCopied) {
    PsModelPart defaults;
    // The marker 0xEE differs from the defaults, so bytes that the call skips stand out at offsets
    // 11, 43 and 47.
    std::memset(static_cast<void*>(&defaults), 0xEE, sizeof defaults);
    InitExceptionPageRecords(defaults);
    // Numbers are stored low byte first: 0xC6, 2 at offset 50 is 0x02C6 = 710, the halftone
    // frequency checked below.
    const Bytes expected = {0,    0,    0,    0,  0,    0, 0, 0, 0, 0, 0,  0xEE, 0,  0,  0xFF, 0x7F,
                            0xFF, 0x7F, 0,    1,  0,    0, 0, 0, 0, 0, 0,  0,    10, 50, 0,    0,
                            0,    0,    10,   10, 17,   1, 0, 0, 0, 0, 1,  0xEE, 3,  0,  1,    0xEE,
                            2,    0,    0xC6, 2,  0xC2, 1, 1, 0, 1, 0, 10, 10,   0,  0,  0,    0};
    // The array has one record more than kMaxExceptionRows, so this index is its last element, and
    // a loop that stopped one short would leave it all 0xEE.
    EXPECT_TRUE(std::ranges::equal(BytesOf(defaults.exceptions[kMaxExceptionRows]), expected));

    // A value other than the default shows that the copy takes the source's data instead of
    // defaulting again.
    defaults.exceptions[kMaxExceptionRows].lastPage = 7;
    PsModelPart copy{};
    CopyExceptionPageRecords(copy, defaults);
    const ExceptionRecord& last = copy.exceptions[kMaxExceptionRows];
    EXPECT_EQ(last.lastPage, 7);
    EXPECT_EQ(last.halftoneFrequency, 710);
    // The copy started as zeros and the source holds 0xEE in these bytes, so a zero here means
    // that they were not copied.
    EXPECT_EQ(last.reserved11 | last.reserved43 | last.reserved47, 0);
}

TEST(ExceptionRecords, EveryRecordIsDefaultedAndCopiedWholeApartFromItsReservedBytes) {
    constexpr size_t kReserved[] = {11, 43, 47};
    const auto isReserved = [&](size_t offset) {
        // A record is 64 bytes long, so the remainder turns an offset into the whole array into
        // one within its record.
        return std::ranges::find(kReserved, offset % 64) != std::end(kReserved);
    };
    static_assert(std::size(PsModelPart{}.exceptions) == 101);

    PsModelPart source;
    const ByteSpan sourceBytes = WritableBytesOf(source.exceptions);
    // The pattern repeats only after 256 bytes, or four records. A byte copied from a neighbouring
    // record differs by 7 * 64 modulo 256, which is 192, and is noticed.
    for (size_t i = 0; i < sourceBytes.size(); ++i) sourceBytes[i] = static_cast<uint8_t>(i * 7 + 1);
    PsModelPart target;
    std::memset(static_cast<void*>(&target), 0xEE, sizeof target);
    CopyExceptionPageRecords(target, source);
    const ByteView copied = BytesOf(target.exceptions);
    for (size_t i = 0; i < copied.size(); ++i) {
        ASSERT_EQ(copied[i], isReserved(i) ? 0xEE : sourceBytes[i]) << "byte " << i % 64 << " of record " << i / 64;
    }

    InitExceptionPageRecords(source);
    for (const ExceptionRecord& record : source.exceptions) {
        const ByteView bytes = BytesOf(record);
        const ByteView expected = BytesOf(kDefaultExceptionRecord);
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Reserved bytes must still hold the pattern from above, so it is recomputed from the
            // offset in the whole array. Byte 11 of record 2 is at 139, and 139 * 7 + 1 = 974
            // leaves 206 in a byte.
            ASSERT_EQ(bytes[i], isReserved(i) ? static_cast<uint8_t>(((&record - source.exceptions) * 64 + i) * 7 + 1)
                                              : expected[i])
                << "byte " << i << " of record " << &record - source.exceptions;
        }
    }
}

TEST(ModelTraits, VariantStringsAndDigits) {
    EXPECT_TRUE(IsSameVariantString(L"", L""));  // neither could be loaded
    EXPECT_FALSE(IsSameVariantString(L"", L"Intl"));
    const std::wstring thirtyOne(31, L'v');
    EXPECT_TRUE(IsSameVariantString(thirtyOne + L"a", thirtyOne + L"b"));  // read into 32 characters with the NUL
    // With 30 common characters the difference falls on the 31st, which still fits before the
    // terminator, so the strings count as different.
    EXPECT_FALSE(IsSameVariantString(thirtyOne.substr(1) + L"a", thirtyOne.substr(1) + L"b"));

    // The empty text passes because it has no character that fails.
    for (const auto& [text, digits] : {std::pair<const wchar_t*, bool>{L"", true},
                                       {L"0123456789", true},
                                       {L"12a", false},
                                       {L" 1", false},
                                       {L"-1", false}}) {
        EXPECT_EQ(AreAllDigits(text), digits) << text;
    }
}

TEST(ModelTraits, IrregularPaperIsKeptInThePrinter) {
    const test::PrivatePrinter printer;
    EXPECT_EQ(GetIrregularPaperFlag(printer.Handle()), 0U);
    SetIrregularPaperFlag(printer.Handle(), 1);
    EXPECT_EQ(GetIrregularPaperFlag(printer.Handle()), 1U);
    // Without a printer the write has no effect, and reading gives 0, the same as for a flag that
    // was never set.
    SetIrregularPaperFlag(nullptr, 1);
    EXPECT_EQ(GetIrregularPaperFlag(nullptr), 0U);
}

TEST(ModelPredicates, AnsiTextKinds) {
    using enum AnsiTextKind;
    // Bytes are judged in pairs where they form one: 0xE0 before 0x40 is not printable, but it is
    // before 0x3F, and so is 0xDF before 0x40. Unquoted refuses more than quotation marks, namely
    // the tab and 0xFF too.
    const struct {
        const char* text;
        bool printable, unquoted, ascii;
    } cases[] = {
        {"", true, true, true},          {"Report 7", true, true, true},   {"say \"a\"", true, false, true},
        {"a\tb", false, false, false},   {"\xA0", true, true, false},      {"\x85", false, true, false},
        {"\xFF", false, false, false},   {"\xE0\x40", false, true, false}, {"\xE0\x3F", true, true, false},
        {"\xDF\x40", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidAnsiText(c.text, Printable), c.printable);
        EXPECT_EQ(IsValidAnsiText(c.text, Unquoted), c.unquoted);
        EXPECT_EQ(IsValidAnsiText(c.text, PrintableUnquoted), c.printable && c.unquoted);
        EXPECT_EQ(IsValidAnsiText(c.text, Ascii), c.ascii);
    }
}

TEST(ModelPredicates, WindowsVersionIsRead) {
    const std::optional<WindowsVersion> version = GetWindowsVersion();
    // The fatal form is needed, since the next line dereferences the optional.
    ASSERT_TRUE(version);
    EXPECT_GE(version->major, 5U);
}

TEST(ModelPredicates, AnEmptyListAcceptsEveryValue) {
    DeviceDescription description;
    // A description that lists no depths sets no limit. Once one depth is listed, the others are
    // refused.
    EXPECT_TRUE(HasPixelDepth(description, PixelDepth::High2));
    description.features.pixelDepths = {{.id = PixelDepth::High}};
    EXPECT_TRUE(HasPixelDepth(description, PixelDepth::High));
    EXPECT_FALSE(HasPixelDepth(description, PixelDepth::High2));
}

}  // namespace
}  // namespace vms
