/*
 * Checks how the binary form of a device description is parsed: which values land in which field,
 * and which images are refused. The tests write an image as text, where a number with braces is a
 * section and a number with an equals sign is a value, and helpers turn that text into bytes, a
 * parsed description or its features. In the image the texts lie one after another in a pool and
 * are used up in the order of their tags, so skipped content has to consume its texts too. The
 * later tests damage good images instead of writing new ones.
 */
#include "core/description/description_file.h"

#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "core/description/description_keywords.h"
#include "support/core/sample_printers.h"
#include "support/guarded_buffer.h"
#include "support/mutator.h"
#include "support/sandbox.h"
#include "tag_notation.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using testing::Field;

// Wraps one value in the given number of unknown sections. A depth of 2 gives "900{ 900{ 1=inside
// } } ".
std::string Nest(int depth) {
    std::string opening, closing;
    for (int i = 0; i < depth; ++i) {
        opening += "900{ ";
        closing += "} ";
    }
    return opening + "1=inside " + closing;
}

TEST(DescriptionFile, UnknownContentIsSkippedWithItsTexts) {
    // Known section numbers appear here in places where they do not belong, such as 260 inside the
    // unknown 900. Only the path 259, 260, 1 sets the model number, so 5 and 9 are ignored. The
    // name comes out right only if the texts of the skipped values were passed over as well.
    const DeviceDescription description = DescriptionOfTags(
        "9=stray 900{ 1=a 260{ 1=5 } 2=b } 259{ 262{ 1=ignored } 260{ 7=x 1=1017 901{ 1=9 } } 264{ 1=Name } }");
    EXPECT_EQ(description.ModelNumber(), 1017);
    EXPECT_EQ(description.identity.modelName, L"Name");

    EXPECT_TRUE(ParseDeviceDescription(ImageOfTags("258{ " + Nest(50) + "}")));
    // Fifty unknown levels inside section 258 are still read and one more is refused, which bounds
    // how deep a file can take the parser.
    EXPECT_FALSE(ParseDeviceDescription(ImageOfTags("258{ " + Nest(51) + "}")));
}

TEST(DescriptionFile, NumbersVersionsAndCodesConvert) {
    // Reading stops at the first character that is no digit, so 7x9 gives 7 and a text without
    // leading digits gives 0. Values wrap at 32 bits: 4294967298 is 2 more than 4294967296 and
    // becomes 2.
    const std::pair<const char*, uint32_t> decimals[] = {{"+12", 12}, {"-1", 0xFFFFFFFF}, {"7x9", 7}, {"x", 0},
                                                         {"", 0},     {"4294967298", 2}};
    for (const auto& [text, value] : decimals) EXPECT_EQ(ParseDescriptionDecimal(text), value) << text;
    // The field keeps the low 16 bits: 65541 is 0x10005, which leaves 5.
    EXPECT_EQ(FeaturesOfTags("286{ 3=65541 }").pagesPerMinute, 5);

    // The whole number goes into the upper 16 bits and the fraction, filled up to three digits,
    // into the lower ones: 1.5 gives 500 and 10.04 gives 40. A longer fraction is taken as it
    // stands, so 1.1234 gives 1234.
    const std::pair<std::string, uint32_t> versions[] = {{"1.5", 0x10000 + 500},     {"2.125", 0x20000 + 125},
                                                         {"10.04", 0xA0000 + 40},    {"3", 0},
                                                         {"1.1234", 0x10000 + 1234}, {"1.0000000000000001", 0x90000}};
    for (const auto& [text, value] : versions) {
        // A version of 9.0 goes first, so that a value that is ignored can be told from one that
        // is read as 0. The text 3 has no dot and sets 0, while the overlong last one leaves
        // 0x90000 in place.
        EXPECT_EQ(DescriptionOfTags("259{ 261{ 1=9.0 1=" + text + " } }").identity.descriptionVersion, value) << text;
    }

    // A code packs the first four characters with the first one in the lowest byte. ABCDE becomes
    // 0x44434241 without its E, and the shorter AB becomes 0x4241.
    EXPECT_THAT(DescriptionOfTags("408{ 418{ 2=ABCDE } 419{ 2=AB } }").product.codes, ElementsAre(0x44434241, 0x4241));
}

TEST(DescriptionFile, KeywordsAreExactAndTheFirstRowWins) {
    // Case counts, and neither a near match nor an empty text falls back to a default. Both give
    // kUnknownKeyword, which callers can tell from a real value.
    EXPECT_EQ(LookupKeyword<FeatureSwitch>("on"), FeatureSwitch{kUnknownKeyword});
    EXPECT_EQ(LookupKeyword<PaperId>(""), PaperId{kUnknownKeyword});
    EXPECT_EQ(LookupKeyword<BinId>("DMBIN_CASSETTE2"), BinId{3});
    EXPECT_EQ(LookupKeyword<BinId>("DMBIN_CASSETTE3"), BinId{2});
    EXPECT_EQ(LookupKeyword<PaperId>("DMPAPER_11X17"), PaperId{DMPAPER_11X17});
    EXPECT_EQ(LookupKeyword<PaperId>("DMPAPER_PENV_10_ROTATED"), PaperId{DMPAPER_PENV_10_ROTATED});
    EXPECT_EQ(LookupKeyword<PaperId>("DMPAPER_JAPANESE_ENV_YN3"), PaperId{4620});
    EXPECT_EQ(LookupKeyword<MediaType>("PlainPaper2"), MediaType{19});
    EXPECT_EQ(LookupKeyword<MediaType>("Envelope2"), MediaType{108});
    EXPECT_EQ(LookupKeyword<Language>("Andorra"), Language{0x0403});
}

TEST(DescriptionFile, AnOverlongTextLeavesItsField) {
    // These fields have room for 64 characters including the terminator, so 63 is the longest text
    // that fits and 64 is one too many.
    const std::string fits(63, 'a'), tooLong(64, 'b');
    const DeviceDescription description = DescriptionOfTags(
        "259{ 263{ 1=" + fits + " 1=" + tooLong + " } 264{ 1=" + tooLong + " } 266{ 267{ 1=" + tooLong + fits +
        " } 268{ 1=" + tooLong + tooLong + " } } } 408{ 410{ 1=" + fits + " 1=" + tooLong + " } }");
    // The overlong second value is dropped whole. It neither replaces nor shortens the one that
    // was read before it.
    EXPECT_EQ(description.identity.makerName, std::wstring(63, L'a'));
    EXPECT_EQ(description.identity.modelName, L"");
    // The notes are twice as large: 64 and 63 characters make 127, which fits, and 128 leaves the
    // second note empty.
    EXPECT_EQ(description.identity.notes[0].size(), 127U);
    EXPECT_EQ(description.identity.notes[1], L"");
    EXPECT_EQ(description.product.personality, fits);
}

// The language follows the name in the stream, so the bytes cannot be converted as they are met.
// They have to be kept until the code page is known.
TEST(DescriptionFile, TextsUseTheCodePageOfALanguageThatComesAfterThem) {
    const auto nameIn = [](const std::string& language) {
        return DescriptionOfTags("259{ 264{ 1=\xC6\xE0 } 273{ 2=" + language + " } }").identity.modelName;
    };
    // The same two bytes are two Cyrillic letters in the Russian code page and two accented or
    // joined Latin ones in the French.
    EXPECT_EQ(nameIn("Russian"), L"\u0416\u0430");
    EXPECT_EQ(nameIn("French"), L"\u00C6\u00E0");
    EXPECT_EQ(CodePageOfLanguage(Language::Japanese), 932U);
    // Without a usable language the system's own code page is taken.
    EXPECT_EQ(CodePageOfLanguage(Language::None), GetACP());
    EXPECT_EQ(CodePageOfLanguage(Language{kUnknownKeyword}), GetACP());
}

TEST(DescriptionFile, TheCountDecidesWhichRowsAreKept) {
    // The count makes that many empty rows, and a row without a place is dropped. In the fourth
    // case the repeated count empties the list but the position moves on, so b lands in the second
    // row. In the fifth the section is opened again: the position starts over, the rows stay, and
    // c replaces a.
    const std::pair<std::string, std::vector<std::wstring>> cases[] = {
        {"3=2 296{ 1=a } 296{ 1=b } 296{ 1=c }", {L"a", L"b"}},
        {"3=2 296{ 1=a }", {L"a", L""}},
        {"296{ 1=a } 3=1", {L""}},
        {"3=2 296{ 1=a } 3=2 296{ 1=b }", {L"", L"b"}},
        {"3=2 296{ 1=a } 296{ 1=b } } 295{ 296{ 1=c }", {L"c", L"b"}},
        {"3=1 296{ 1=a } 3=0", {}},
    };
    for (const auto& [content, expected] : cases) {
        std::vector<std::wstring> names;
        for (const InserterEntry& row : FeaturesOfTags("295{ " + content + " }").inserters) names.push_back(row.name);
        EXPECT_EQ(names, expected) << content;
    }

    // The count limits the papers and not the sections that carry them. The first section brings
    // two, the empty one none, and the third still has room for A5, while B4 would be the fourth
    // and is dropped. The bin's own keyword is found although it comes after the list.
    const BinEntry bin = FeaturesOfTags(
                             "363{ 2=1 365{ 345{ 2=3 347{ 2=DMPAPER_A4 2=DMPAPER_A3 } 347{ } "
                             "347{ 2=DMPAPER_A5 2=DMPAPER_B4 } } 2=DMBIN_MANUAL } }")
                             .bins.at(0);
    EXPECT_THAT(bin.papers, ElementsAre(PaperId::A4, PaperId::A3, PaperId::A5));
    EXPECT_EQ(bin.id, BinId::Manual);
}

TEST(DescriptionFile, APaperHasItsMeasuresFlagsFinishingAndMedia) {
    // The measures are numbered from 1 to 16 without repeats, so two swapped fields cannot go
    // unnoticed.
    const DeviceFeatures features = FeaturesOfTags(
        "345{ 2=1 347{ 1=Sheet 2=DMPAPER_SRA3 348{ 349{ 64=1 65=2 } 350{ 66=3 67=4 68=5 69=6 } 351{ 64=7 65=8 } "
        "352{ 64=9 65=10 } 353{ 64=11 65=12 } 354{ 66=13 67=14 68=15 69=16 } } 355{ 2=TRUE 4=TRUE 7=TRUE } "
        "356{ 322{ 2=OFF 323{ 2=ON } 341{ 2=OFF 342{ 49=3 } } } } 421{ 369{ 2=TRUE 3=1 370{ 1=Tab 2=IndexTab } } } } } "
        "357{ 3=1 358{ 359{ 64=1 65=2 } 360{ 66=3 69=4 } 361{ 64=5 65=6 } 362{ 64=7 65=8 } } }");
    const PaperEntry& paper = features.papers.at(0);
    // The matcher names each field of the row in the order of its declaration. A field added or
    // moved in the structure has to be added or moved here as well.
    EXPECT_THAT(paper, testing::FieldsAre(PaperId::Sra3, L"Sheet", DeviceSize{1, 2}, DeviceMargins{3, 4, 5, 6},
                                          DeviceSize{7, 8}, DeviceSize{9, 10}, DeviceSize{11, 12},
                                          DeviceMargins{13, 14, 15, 16}, testing::_, FeatureSwitch::Off, testing::_,
                                          DeviceFlag::True, ElementsAre(testing::FieldsAre(L"Tab", MediaType::Tab1))));
    using enum DeviceFlag;
    // The six flags belong to the values 2 to 7. Those that the file leaves out, here 3, 5 and 6,
    // are false.
    EXPECT_THAT(paper.layout, testing::FieldsAre(True, False, True, False, False, True));
    // A part of the finishing group keeps its own state: duplex is on although the group around it
    // is off.
    EXPECT_EQ(paper.finishing.duplex, FeatureSwitch::On);
    EXPECT_EQ(paper.finishing.punch, FeatureSwitch::Off);
    // Just the first and the last margin are given, and the two between them stay 0.
    EXPECT_THAT(features.customSizes, ElementsAre(testing::FieldsAre(DeviceSize{1, 2}, DeviceMargins{3, 0, 0, 4},
                                                                     DeviceSize{5, 6}, DeviceSize{7, 8})));
}

TEST(DescriptionFile, AnOutputUnitHasItsTraysAndAWholeFinishingGroup) {
    // Section 322 occurs twice, once under a paper of the tray and once under the unit itself. The
    // two must be filled independently of each other.
    const OutputUnitEntry unit =
        FeaturesOfTags(
            "393{ 403{ 3=1 404{ 1=8 366{ 2=1 368{ 1=Top 2=DEST_TRAY12 345{ 2=1 347{ 2=DMPAPER_A4 "
            "356{ 322{ 2=ON 334{ 2=OFF } } } } } } } "
            "322{ 2=ON 328{ 329{ 2=Hardware } } 331{ 332{ 48=1 49=99 } 333{ 2=TRUE } } "
            "334{ 335{ 49=50 } 336{ 2=1 337{ 1=Left 2=ML2 } } } 338{ 3=1 339{ 340{ 2=Saddle 3=25 } } } "
            "341{ 342{ 49=7 } } } } } }")
            .options.outputUnits.units.at(0);
    EXPECT_EQ(unit.name, L"8");
    EXPECT_EQ(unit.destinations.at(0).id, DestinationId{272});
    EXPECT_EQ(unit.destinations.at(0).papers.at(0).id, PaperId::A4);
    // Comes from the group under the paper. The unit's own group has staple data too, which must
    // not leak in here.
    EXPECT_EQ(unit.destinations.at(0).papers.at(0).finishing.staple, FeatureSwitch::Off);
    EXPECT_EQ(unit.finishingState, FeatureSwitch::On);

    const FinishingGroup& group = unit.finishing;
    // Compares the single values of the group in one step. The limits 1, 99, 50 and 7 differ, so a
    // limit stored in its neighbour's field shows.
    EXPECT_EQ(std::tie(group.collateMethod, group.firstMailbox, group.lastMailbox, group.proofSupported,
                       group.maxStapleSheets, group.maxPunchSheets),
              std::tuple(CollateMethod::Hardware, 1U, 99U, DeviceFlag::True, 50U, 7U));
    EXPECT_THAT(group.stapleLocations, ElementsAre(testing::FieldsAre(L"Left", StapleLocation{21})));
    EXPECT_THAT(group.folds, ElementsAre(testing::FieldsAre(FoldKind::Saddle, 25U)));
}

TEST(DescriptionFile, TheRowsOfTheOtherListsFindTheirFields) {
    using testing::FieldsAre;
    // Gives nearly each list one row whose values differ from those of its neighbours, so that a
    // row filed under the wrong list or a value in the wrong field shows. Row sections are shared:
    // 298, for instance, describes a storage device both in the main list and among the options.
    // The section around a row decides where it goes.
    const DeviceDescription description = DescriptionOfTags(
        "285{ 297{ 3=1 298{ 1=Disk 2=HDD 3=80 } } 299{ 3=1 300{ 1=Fax 301{ 49=1 } 302{ 49=2 48=3 } } } "
        "304{ 3=1 305{ 1=P 2=Special } } 306{ 307{ 1=F 2=12 3=Bold 33=7 } 308{ 2=1 309{ 1=G 2=EUC 4=EXT 33=8 } } } "
        "310{ 311{ 3=2 312{ 32=CMY } 312{ } } 428{ 2=TRUE 3=1 429{ 2=Gray } 430{ 1=M 2=AUTO "
        "431{ 432{ 2=24 3=1 32=RGB } 433{ 2=8 3=4 32=CMYK } } } } } "
        "315{ 2=1 316{ 2=600 3=1 4=mm } 317{ 1=R 2=300 3=DMRES_LOW } } 318{ 3=1 319{ 1=Q 2=HIGH2 32=Gray } } "
        "320{ 3=1 321{ 1=L 2=Twice } } 371{ 3=1 372{ 1=T 2=ON } } 373{ 3=1 374{ 1=S 2=OFF } } "
        "375{ 3=1 376{ 1=D 2=ON } } 377{ 3=1 378{ 1=H 2=Tone 32=RGB } } 384{ 3=1 385{ 1=O 2=All } } "
        "379{ 3=1 380{ 2=Pattern1 32=CMYK 3=2 4=1 5=1 381{ 377{ 1=a } 377{ 1=b } 377{ 1=x } } 382{ 377{ 1=c } } "
        "383{ 377{ 1=d } } } } "
        "393{ 394{ 3=1 395{ 1=Ram 2=1 3=256 } } 396{ 3=1 397{ 1=Card 2=2 398{ 2=1 309{ 33=9 } } } } "
        "399{ 3=1 400{ 1=Duplex 345{ 2=1 347{ 2=DMPAPER_A5 } } } } "
        "401{ 3=1 402{ 1=4 363{ 2=1 365{ 1=Deck 2=DMBIN_CASSETTE10 } } } } 405{ 3=1 296{ 1=Inserter } } "
        "406{ 3=1 298{ 2=Flash } } 407{ 3=1 300{ 1=Line } } } } "
        "422{ 424{ 1=rule. } 427{ 1=A.CFG 2=BINFILE 3=5 } }");
    const DeviceFeatures& f = description.features;
    EXPECT_THAT(f.storages.at(0), FieldsAre(L"Disk", StorageKind::HardDisk, 80U));
    // The last two numbers come from tags 49 and 48 of one section and are matched by tag, not by
    // size.
    EXPECT_THAT(f.faxes.at(0), FieldsAre(L"Fax", 1U, 2U, 3U));
    EXPECT_THAT(f.pageProtections.at(0), FieldsAre(L"P", PageProtection::Special));
    EXPECT_THAT(f.defaultFont, FieldsAre(L"F", 12, L"Bold", 7));
    EXPECT_THAT(f.fonts.at(0), FieldsAre(L"G", FontEncoding::Euc, FontCharacterSet::Ext, 8));
    // The second row is empty but keeps its place, with None as its value.
    EXPECT_THAT(f.colorSpaces, ElementsAre(ColorSpace::Cmy, ColorSpace::None));
    EXPECT_EQ(std::tie(f.colorModesSupported, f.defaultColorMode), std::tuple(DeviceFlag::True, DeviceColorMode::Gray));
    EXPECT_THAT(f.colorModes.at(0), FieldsAre(L"M", DeviceColorMode::Auto, FieldsAre(24, 1, ColorSpace::Rgb),
                                              FieldsAre(8, 4, ColorSpace::Cmyk)));
    EXPECT_THAT(f.defaultResolution, FieldsAre(600, 1, ResolutionUnit::Millimeter));
    EXPECT_THAT(f.resolutions.at(0), FieldsAre(L"R", 300, ResolutionClass::Low));
    EXPECT_THAT(f.pixelDepths.at(0), FieldsAre(L"Q", PixelDepth::High2, ColorSpace::Gray));
    EXPECT_THAT(f.layouts.at(0), FieldsAre(L"L", DeviceLayout::Twice));
    EXPECT_THAT(f.tonerSaveChoices.at(0), FieldsAre(L"T", DeviceChoice::On));
    EXPECT_THAT(f.smoothingChoices.at(0), FieldsAre(L"S", DeviceChoice::Off));
    EXPECT_THAT(f.ditherSmoothingChoices.at(0), FieldsAre(L"D", DeviceChoice::On));
    EXPECT_THAT(f.halftones.at(0), FieldsAre(L"H", DeviceHalftone::Tone, ColorSpace::Rgb));
    EXPECT_THAT(f.grayCompensations.at(0), FieldsAre(L"O", GrayCompensation::All));
    // Looks at the name alone, because these rows give nothing else.
    const auto named = [](const wchar_t* name) { return Field(&HalftoneEntry::name, name); };
    // The set carries three counts, 2, 1 and 1, for its three lists. The first list offers a, b
    // and x, so x is beyond its count and is dropped.
    EXPECT_THAT(f.halftoneSets.at(0),
                FieldsAre(DeviceHalftone::Pattern1, ColorSpace::Cmyk, ElementsAre(named(L"a"), named(L"b")),
                          ElementsAre(named(L"c")), ElementsAre(named(L"d"))));

    const OptionSets& options = f.options;
    EXPECT_THAT(options.memory.units.at(0), FieldsAre(L"Ram", 1, 256U));
    // The card's font sets nothing but its identifier, so that one member is compared and not the
    // whole row.
    EXPECT_THAT(options.fontCards.units.at(0), FieldsAre(L"Card", 2, ElementsAre(Field(&FontEntry::id, 9))));
    EXPECT_THAT(options.duplexUnits.units.at(0),
                FieldsAre(L"Duplex", ElementsAre(Field(&DestinationPaper::id, PaperId::A5))));
    EXPECT_THAT(options.sourceUnits.units.at(0), FieldsAre(L"4", ElementsAre(Field(&BinEntry::id, BinId{271}))));
    EXPECT_EQ(options.inserters.units.at(0).name, L"Inserter");
    EXPECT_EQ(options.storage.units.at(0).id, StorageKind::Flash);
    EXPECT_EQ(options.faxes.units.at(0).name, L"Line");
    // The rule text and the file name come from two sections, 424 and 427, and meet in one
    // structure.
    EXPECT_THAT(description.ruleData, FieldsAre("rule.", RuleSource::RecordFile, 5U, "A.CFG"));
}

TEST(DescriptionFile, BadOffsetsAndStreamsThatEndEarlyAreRefused) {
    const Bytes good = ImageOfTags("257{ 259{ 260{ 1=1017 } 264{ 1=Name } } }");
    const DescriptionHeader header = *ReadAt<DescriptionHeader>(good, 0);
    // Changes one number in a fresh copy of the good image, so the damages do not add up from one
    // line to the next.
    const auto with = [&](size_t offset, uint32_t value) {
        Bytes image = good;
        WriteAt(image, offset, value);
        return ParseDeviceDescription(image);
    };

    EXPECT_FALSE(with(76, 0));
    EXPECT_FALSE(with(0, 0));
    // The number at offset 0 says where the pool ends. It may neither lie beyond the file nor
    // before the pool's start.
    EXPECT_FALSE(with(0, header.poolEnd + 1));
    EXPECT_FALSE(with(0, header.poolOffset - 1));
    EXPECT_FALSE(with(4, header.poolOffset + 2));
    // Ends the pool right behind "1017" and its terminator. The model number can still be read,
    // but the name that follows finds nothing.
    EXPECT_FALSE(with(0, header.poolOffset + sizeof "1017")) << "the name has no text left";
    EXPECT_FALSE(ParseDeviceDescription(ImageOfTags("257{ 259{ }")));
    // Cuts the good image at each possible length. No shortened image may be taken for a whole
    // one.
    for (size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(ParseDeviceDescription(ByteView(good).first(size)));

    // Takes just the final terminator away from the pool. The last text then ends where the pool
    // does and is still read in full.
    const auto unterminated = with(0, header.poolEnd - 1);
    ASSERT_TRUE(unterminated);
    EXPECT_EQ(unterminated->identity.modelName, L"Name");
}

// Damaged images may be refused or read; what counts is that the parser survives them and stays
// inside the buffer.
TEST(DescriptionFile, MutatedFilesAreRefusedOrRead) {
    // Every kind of section, but few rows of each, so that the damage reaches all of them.
    DeviceDescription small = SampleDescription(SamplePrinter::ColourProduction);
    DeviceFeatures& features = small.features;
    const auto shorten = [](auto&... lists) { (lists.resize(1), ...); };
    shorten(features.papers, features.fonts, features.bins, features.destinations, features.mediaTypes,
            features.options.sourceUnits.units, features.options.outputUnits.units, features.halftoneSets);
    // Taken after the lists above have been cut, since changing the size of a list can move its
    // rows. The lists inside rows follow in a second step because they are reached through the one
    // row that is left.
    OutputUnitEntry& unit = features.options.outputUnits.units[0];
    shorten(features.papers[0].mediaTypes, features.bins[0].papers, features.destinations[0].papers,
            features.options.sourceUnits.units[0].bins, unit.destinations, unit.destinations[0].papers);
    const Bytes good = DescriptionImage(small);

    // Has room for twice the good image, because a mutation can also make it longer.
    const GuardedBuffer guard(2 * good.size());
    Mutator mutator(MutationSeed(1));
    const int files = Mutations(10'000);
    int read = 0;
    for (int i = 0; i < files; ++i) read += ParseDeviceDescription(guard.Place(mutator.Mutate(good))) ? 1 : 0;
    // At least some damage has to be survivable and some fatal: with 10,000 files, more than 500
    // and fewer than 9,500 must be read. Outside that range the mutations would be too harsh or
    // too mild to test much.
    EXPECT_GT(read, files / 20);
    EXPECT_LT(read, files - files / 20);
    EXPECT_TRUE(ParseDeviceDescription(guard.Place(good)));
}

TEST(DescriptionFile, FilesAreFoundByTheirExtension) {
    const TempFolder folder;
    // A missing file and an empty one are both answered with nothing. The smallest file that is
    // read holds a single empty section.
    EXPECT_FALSE(LoadDeviceDescription(folder.Path() + L"\\missing.xpd"));
    EXPECT_FALSE(LoadDeviceDescription(folder.Write(L"empty.xpd", {})));
    EXPECT_TRUE(LoadDeviceDescription(folder.Write(L"bare.xpd", ImageOfTags("257{ }"))));

    // Only the last extension counts, in either case, and a name that consists of the letters
    // alone has no extension.
    EXPECT_TRUE(IsDescriptionFileName(L"a.b.xPd"));
    EXPECT_FALSE(IsDescriptionFileName(L"a.xpd.bak"));
    EXPECT_FALSE(IsDescriptionFileName(L"XPD"));
}

}  // namespace
}  // namespace vms::test
