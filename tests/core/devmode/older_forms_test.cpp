/*
 * Builds DEVMODEs of earlier forms by hand and checks what ConvertIncomingDevmode makes of them.
 * OlderVersions puts a stream of records behind a shortened head and converts it, so its tests
 * give just the records and the fields they expect. AnsiForm does the same with a DEVMODEA in
 * front, and also passes the result through Open and ClassifyDevmode. MatchCustomPaper is called
 * directly, with a small paper list. A stream's tags and data are kept apart until Behind joins
 * them, so both must be added in the same order.
 */
#include "core/devmode/devmode_fixture.h"
#include "core/devmode/incoming_conversion.h"
#include "core/devmode/older/older_versions.h"
#include "support/core/stream_builder.h"

namespace vms::test {
namespace {

class OlderVersions : public DevmodeTest {
protected:
    // Takes the contents of the main record without its end: the two Close calls end that record
    // and then the stream, so callers close just the records they opened inside it. A failed
    // conversion is reported and devmode still returned, because ASSERT_TRUE cannot stand in a
    // function that returns a value.
    FullDevmode Convert(uint32_t version, const StreamBuilder& mainRecord, short paperSize = DMPAPER_A4) {
        StreamBuilder stream = mainRecord;
        // Tags alone are inserted and no data is written for them, so the values stay in step only
        // if the reader passes over 77 without taking any bytes.
        stream.tags.insert(stream.tags.begin(), {77, 1, 100});  // an unknown byte, then the main record
        stream.Close().Close();

        // The head of the current packed form, cut to 324 bytes. The tag count fills its last two
        // bytes, at 322, where the packed form has it at 332. It is written after the prefix and
        // both end marks are in, or it would come out too small.
        Bytes head = Pack(Defaults());
        head.resize(324);
        WriteAt(head, offsetof(DEVMODEW, dmPaperSize), paperSize);
        WriteAt(head, 244, version);
        WriteAt(head, 322, static_cast<uint16_t>(stream.tags.size()));
        // 68 is the offset of dmSize in a DEVMODEW, and 220 is the size of that structure.
        const Bytes old = stream.Behind(head, 68, 220);
        FullDevmode devmode;
        EXPECT_TRUE(ConvertIncomingDevmode(Core(), old, devmode));
        return devmode;
    }
};

TEST_F(OlderVersions, SpreadTheirRecordsOverTheBlocks) {
    for (const uint32_t version : {0x100, 0x200, 0x300, 0x301, 0x400, 0x500}) {
        SCOPED_TRACE(version);
        StreamBuilder stream;
        stream.Open(3).Dword(1, 0x2).Byte(5, 3).Short(8, 3).Short(9, 150).Open(13).Byte(2, 12).Close();
        stream.Open(14).Short(3, 0x1004).Close().Close();
        stream.Open(4).Byte(2, 2).Text<char>(6, 4, "C:\\form").Close();
        stream.Open(6).Dword(1, 0x10);
        // Versions up to 0x400 get one more field here, and those up to 0x301 two. No expectation
        // below mentions their 99: they have to be read and dropped, or the fields behind them
        // would take their bytes.
        if (version <= 0x400) stream.Dword(3, 99);
        if (version <= 0x301) stream.Dword(6, 99);
        stream.Byte(4, 1).Field(8, 4, int8_t{-3}).Close();
        stream.Open(7).Short(6, 264).Short(7, 265).Close();
        // Field writes just the first byte, 5, of a 180-byte record. The 179 zeros complete it;
        // without them the following fields would be read as its remainder.
        stream.Open(8).Dword(1, 0x4).Short(4, 1200).Byte(9, 2).Field(13, 100, Bytes::value_type{5});
        stream.data.WriteZeros(179);
        if (version <= 0x301) stream.Field(14, 100, IccRecord{});
        stream.Byte(17, 150).Close();
        // The single 99 is a tag with neither type nor data. Reading has to go on behind it, since
        // the operation expected below comes from field 12.
        stream.Open(9).Short(1, 4).Close().Open(10).Byte(2, 42).Close().Tags({99}).Short(12, 16);

        const FullDevmode devmode = Convert(version, stream);
        EXPECT_EQ(devmode.job.printFlags, PrintFlag::OutputSizeDiffers);
        EXPECT_EQ(devmode.layout.bindingLocation, BindingLocation::ShortBottomLeft);
        EXPECT_EQ(devmode.job.pageLayout, PageLayout::Nup);
        EXPECT_EQ(devmode.layout.scalePercent, 150);
        EXPECT_EQ(devmode.layout.sheetsPerSet, 12);
        EXPECT_EQ(devmode.layout.userNamePosition.Raw(), 0x1004);
        EXPECT_EQ(FieldText(devmode.overlay.path), "C:\\form");
        EXPECT_EQ(devmode.finisher.punchLocation, BindingLocation::LongRightBottom);
        EXPECT_EQ(devmode.finisher.sorterBin, -3);
        EXPECT_EQ(devmode.paperSource.transparencyBin, BinId::Cassette4);
        EXPECT_EQ(devmode.paperSource.interleafBin, BinId::Cassette5);
        // The stream gives 0x4. The conversion adds the bit 0x800000, as it also does for the
        // packed version 0x600.
        EXPECT_EQ(devmode.job.renderFlags.Raw(), 0x800004U);
        EXPECT_EQ(devmode.job.resolutionX, 1200);
        EXPECT_EQ(devmode.quality.tonerSave, DeviceChoice::On);
        EXPECT_EQ(BytesOf(devmode.colour)[0], 5);
        EXPECT_EQ(devmode.quality.imageDetail, 150);
        EXPECT_EQ(devmode.utility.action, 4);
        EXPECT_EQ(devmode.mailbox.number, 42);
        EXPECT_EQ(devmode.job.operation, JobOperation::Secured);
        // No record above holds a text font, so this size is filled in by the conversion.
        EXPECT_EQ(devmode.layout.textFont.size, 11);
        EXPECT_EQ(devmode.header.privateVersion, 0x603U);
    }
}

TEST_F(OlderVersions, GatherTheFlagsAndTheFontThatWereKeptApart) {
    StreamBuilder stream;
    stream.Dword(1, 0xFFFFFFFF).Dword(2, 0x5).Open(10).Dword(1, 0x2).Close();
    const LOGFONTW font = {.lfHeight = 48, .lfEscapement = 450, .lfWeight = 700, .lfItalic = 1, .lfFaceName = L"Serif"};
    stream.Open(5).Dword(1, 0x401).Dword(2, 0).Dword(3, 9).Field(7, 100, font).Short(10, 450).Close();
    const FullDevmode old = Convert(0x300, stream);
    // Of a first word with all bits set, version 0x300 keeps everything but 0x40000000 and 0x1000.
    // The words 0x5 and 0x2 do not have these bits either. At 0x500, below, the same first word
    // comes through whole.
    EXPECT_EQ(old.job.generalFlags.Raw(), 0xBFFFEFFFU);
    EXPECT_EQ(old.watermark.flags, WatermarkFlag::On);
    const FontRecord expected = {.size = 48, .escapement = 450, .weight = 700, .italic = 1, .face = L"Serif"};
    // Version 0x300 brings the font as a LOGFONTW and 0x500 as a FontRecord. Whole records are
    // compared, so the characters behind the end of the face name must be zero too.
    EXPECT_TRUE(SameBytes(BytesOf(old.watermark.font), BytesOf(expected)));
    EXPECT_EQ(old.watermark.angle, 450);

    const FullDevmode newer =
        Convert(0x500, StreamBuilder().Dword(1, 0xFFFFFFFF).Open(5).Field(7, 100, expected).Close());
    EXPECT_EQ(newer.job.generalFlags.Raw(), 0xFFFFFFFFU);
    EXPECT_TRUE(SameBytes(BytesOf(newer.watermark.font), BytesOf(expected)));
}

TEST_F(OlderVersions, DropTheExcessOfATextAndReadOn) {
    for (const uint32_t version : {0x400, 0x500}) {
        // Of the 513 characters 31 are kept, plus an end. All 1026 bytes must still be consumed,
        // or the number behind the text would be read from inside it and the operation would not
        // be Store.
        const FullDevmode devmode =
            Convert(version, StreamBuilder().Text<wchar_t>(11, 8, std::wstring(513, L'n')).Short(12, 4));
        EXPECT_EQ(FieldText(devmode.profile.name), std::wstring(31, L'n'));
        EXPECT_EQ(devmode.mailbox.number, 0);
        EXPECT_EQ(devmode.job.operation, JobOperation::Store);
    }
}

TEST_F(OlderVersions, NumberAPaperByItsCode) {
    StreamBuilder stream;
    stream.Open(3).Open(2).Short(1, 9).Short(2, 70).Text<wchar_t>(3, 8, L"A4").Close();
    stream.Open(3).Short(1, 8).Short(2, 71).Close().Close();
    // The record holds code 9 and number 70. As dmPaperSize is 70 too, the paper takes its id from
    // the code, and both become A4, which is 9. With 5 in dmPaperSize, as in the last check, the
    // two numbers differ and the id stays 70.
    const FullDevmode devmode = Convert(0x400, stream, 70);
    EXPECT_EQ(devmode.job.pageSize.id, PaperId::A4);
    EXPECT_EQ(devmode.pub.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(devmode.job.pageSize.nameCode, Defaults().job.pageSize.nameCode);
    EXPECT_EQ(devmode.job.outputSize.id, PaperId::A3);
    EXPECT_EQ(ToRaw(Convert(0x400, stream, 5).job.pageSize.id), 70);
}

TEST(MatchCustomPaper, PrefersTheExactFormThenANearOneThenTheDefault) {
    const auto form = [](int id, int width) {
        return PaperListRow{
            .kind = PaperId::Custom, .paperId = static_cast<PaperId>(id), .width = width, .length = 2970};
    };
    const PaperList papers = {{.kind = PaperId::A5, .paperId = PaperId::A5, .width = 1480, .length = 2100},
                              form(256, 2100),
                              form(300, 2090),
                              form(301, 2100)};
    // Row 256 has the exact size and comes before 301, yet is not chosen. For 2110 both 300 (20
    // off) and 301 (10 off) are near, and the earlier row wins, not the nearer. 2149 is 59 from
    // 300 but 49 from 301, which still matches; 2150 is 50 off, so the default A5, number 11, is
    // taken.
    for (const auto& [width, id] : {std::pair{2100, 301}, {2110, 300}, {2149, 301}, {2150, 11}}) {
        PaperRecord paper = {PaperId::Custom, PaperId::Custom, {width, 2970}};
        DEVMODEW pub = BarePublicPart(DM_PAPERWIDTH | DM_PAPERLENGTH);
        MatchCustomPaper(papers, PaperId::A5, paper, &pub);
        EXPECT_EQ(ToRaw(paper.id), id) << width;
        EXPECT_EQ(paper.extent.width, FindPaper(papers, paper.id)->width);
        EXPECT_EQ(pub.dmPaperSize, id);
        EXPECT_EQ(pub.dmFields, DWORD{DM_PAPERSIZE});
    }

    // A public part that already names its paper through DM_PAPERSIZE leaves the custom paper
    // untouched, although row 301 would fit exactly.
    PaperRecord paper = {PaperId::Custom, PaperId::Custom, {2100, 2970}};
    DEVMODEW pub = BarePublicPart(DM_PAPERSIZE);
    pub.dmPaperSize = DMPAPER_A4;
    MatchCustomPaper(papers, PaperId::A5, paper, &pub);
    EXPECT_EQ(paper.id, PaperId::Custom);
}

class AnsiForm : public DevmodeTest {
protected:
    void SetUp() override { Open(nullptr, Model()); }

    // Makes a new object for every call, since Open takes it as a unique_ptr.
    static std::unique_ptr<ModelHooks> Model() {
        auto model = std::make_unique<BlockModel>();
        model->info.blockFlags = BlockFlag(Block::Colour) | BlockFlag(Block::Profile);
        return model;
    }

    // Unlike the streams given to Convert, this one already has its final end mark, so Ansi can
    // use its sizes as they are. Paper extents and areas are written as 16-bit numbers.
    static StreamBuilder Stream() {
        StreamBuilder stream;
        stream.Open(1).Field(1, 5, uint16_t{0x8040}).Short(2, 4);
        for (const uint8_t id : {6, 7}) {
            stream.Open(id).Short(1, 8).Short(2, 8).Field(3, 15, std::array<int16_t, 2>{2970, 4200});
            stream.Field(4, 16, std::array<int16_t, 4>{50, 50, 2920, 4150}).Close();
        }
        stream.Short(9, 600).Short(10, 600).Byte(13, 8).Dword(15, 1).Close();

        std::array<uint8_t, 130> colour{0, 2};
        colour[2] = 6;   // the first entry is that of the images
        colour[66] = 4;  // the last that of the text
        colour[101] = 1;
        colour[102] = colour[103] = 2;
        stream.Field(12, 13, colour);
        // The length of 8 is passed because the literal has a NUL inside. The profile name must
        // end there and lose the xxx.
        return stream.Open(18).Text<char>(1, 8, std::string_view("Memo\0xxx", 8)).Close().Close();
    }

    Bytes Ansi(const StreamBuilder& stream, uint16_t formWord = 0x11) {
        DEVMODEA pub{};
        std::memcpy(pub.dmFormName, "A3", sizeof "A3");
        pub.dmFields = DM_PAPERSIZE | DM_COPIES | DM_DITHERTYPE;
        pub.dmPaperSize = DMPAPER_A3;
        pub.dmCopies = 7;
        pub.dmDitherType = DMDITHER_FINE;
        Bytes head(230);
        // 148 bytes are a DEVMODEA without its last two members, dmPanningWidth and
        // dmPanningHeight. The private part starts right behind them.
        std::ranges::copy(BytesOf(pub).first(148), head.begin());
        WriteAt(head, 148, "Vemra");
        WriteAt(head, 168, uint16_t{1});
        WriteAt(head, 170, uint32_t{0x603});
        WriteAt(head, 174, static_cast<uint16_t>(stream.data.Size()));
        WriteAt(head, 178, PdlFamily::PostScript3);
        std::ranges::copy(WideToAnsiACP(description_.identity.modelName), head.begin() + 184);
        WriteAt(head, 218, formWord);
        WriteAt(head, 224, static_cast<uint16_t>(stream.tags.size()));
        // dmSize is at 36 here, since the device name takes one byte per character: 32 + 2 + 2.
        return stream.Behind(head, 36, 148);
    }
};

TEST_F(AnsiForm, BecomesTheCurrentDevmode) {
    const Bytes ansi = Ansi(Stream());
    // Open gets a pointer and no length, so the extent has to come from the sizes that Ansi wrote
    // into the head.
    const FullDevmode devmode = *Open(ansi.data(), Model()).GetDevmode(DevmodeKind::Current);
    EXPECT_EQ(devmode.pub.dmCopies, 7);
    EXPECT_EQ(devmode.pub.dmDitherType, DWORD{DMDITHER_FINE});
    EXPECT_EQ(devmode.job.generalFlags.Raw(), 0x8040U);
    EXPECT_EQ(devmode.job.operation, JobOperation::Store);
    EXPECT_EQ(devmode.job.pageSize.area, (PaperArea{50, 50, 2920, 4150}));
    // The stream has an 8 in field 13 and no 24 anywhere; the conversion raises the depth.
    EXPECT_EQ(devmode.job.bitsPerPixel, 24);
    EXPECT_EQ(devmode.job.surfaceBitsPerPixel, 24);
    EXPECT_EQ(devmode.colour.slots[kImageSlot].icc.balanceX, 6);
    EXPECT_EQ(devmode.colour.slots[kTextSlot].icc.balanceX, 4);
    EXPECT_EQ(devmode.colour.monochrome, 1);
    EXPECT_EQ(FieldText(devmode.profile.name), L"Memo");
}

TEST_F(AnsiForm, NeedsItsMarkThisDeviceAndAStreamThatFits) {
    FullDevmode devmode;
    // 0x1 lacks the bit 0x10 of the usual 0x11. Such a form is refused unless the caller passes
    // Widening::Always, which in turn does not help against another PdlFamily.
    const Bytes unmarked = Ansi(Stream(), 0x1);
    EXPECT_EQ(ClassifyDevmode(Core(), unmarked).kind, IncomingKind::Refused);
    EXPECT_TRUE(ConvertIncomingDevmode(Core(), unmarked, devmode, Widening::Always));

    Bytes otherDevice = Ansi(Stream());
    WriteAt(otherDevice, 178, PdlFamily::Pcl6);
    EXPECT_EQ(ClassifyDevmode(Core(), otherDevice, Widening::Always).kind, IncomingKind::Refused);

    Bytes withExtension = Ansi(Stream());
    WriteAt(withExtension, 216, uint16_t{4});
    EXPECT_FALSE(ConvertIncomingDevmode(Core(), withExtension, devmode));

    StreamBuilder large = Stream();
    // Takes off the final end mark so that one more block can follow; the last Close puts it back.
    large.tags.pop_back();
    large.Open(15).Text<char>(2, 8, std::string(200, 'a')).Text<char>(3, 8, std::string(200, 'a')).Close().Close();
    EXPECT_FALSE(ConvertIncomingDevmode(Core(), Ansi(large), devmode));
}

}  // namespace
}  // namespace vms::test
