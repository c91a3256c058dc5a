/*
 * Checks the packed form of a DEVMODE in both directions: Pack writes a head of 338 bytes, then
 * the tags, then the data, and ConvertIncomingDevmode reads them back. Streams written by hand go
 * through Packed, which sets such a head before them, and then through Expand, which turns a
 * failure into an empty optional. UseBlocks has to come first where a test needs certain blocks,
 * because it opens the printer with the set that Pack writes and the reader requires. The last
 * test alters words of the head instead, to see how ClassifyDevmode sorts the result.
 */
#include "core/devmode/packed_form.h"

#include <algorithm>

#include "core/devmode/block_table.h"
#include "core/devmode/devmode_checks.h"
#include "core/devmode/devmode_fixture.h"
#include "core/devmode/incoming_conversion.h"
#include "support/core/stream_builder.h"

namespace vms::test {
namespace {

class PackedForm : public DevmodeTest {
protected:
    // Opens the printer anew, so Defaults and Core() are to be called after it, not before.
    void UseBlocks(uint32_t flags) {
        OpenWithInfo([&](DriverInfoBlock& info) { info.blockFlags = flags; });
    }

    // The printer's own header before another stream.
    Bytes Packed(StreamBuilder stream, uint32_t version = 0x603) {
        // Adds the end mark of the whole stream, the one thing callers leave out. The stream is a
        // copy, so a test can pack the same one for several versions.
        stream.Close();
        Bytes head = Pack(Defaults());
        // Cuts off the printer's own tags and data. The two sizes below describe the new stream
        // and are taken with its end mark included.
        head.resize(338);
        WriteAt(head, 244, version);
        WriteAt(head, 248, static_cast<uint16_t>(stream.data.Size()));
        WriteAt(head, 332, static_cast<uint16_t>(stream.tags.size()));
        return stream.Behind(head, 68, 220);
    }

    std::optional<FullDevmode> Expand(ByteView packed) {
        FullDevmode devmode;
        return ConvertIncomingDevmode(Core(), packed, devmode) ? std::optional(devmode) : std::nullopt;
    }
};

// Writes the fields in the order and under the codes that Pack uses, which the comparison in
// IsExactToTheByte depends on.
void AddPaper(StreamBuilder& stream, uint8_t id, const PaperRecord& paper) {
    stream.Open(id).Field(1, 1, paper.code).Field(2, 1, paper.id).Field(3, 15, paper.extent).Field(4, 16, paper.area);
    stream.Field(5, 6, paper.nameCode).Close();
}

TEST_F(PackedForm, IsExactToTheByte) {
    UseBlocks(0x81);
    const FullDevmode devmode = Defaults();
    StreamBuilder stream;
    stream.Open(1).Dword(1, 0x40).Short(2, 1).Dword(3, 0).Byte(4, 0).Byte(5, 0);
    AddPaper(stream, 6, devmode.job.pageSize);
    AddPaper(stream, 7, devmode.job.outputSize);
    stream.Dword(8, 0x818201).Short(9, 600).Short(10, 600).Field(11, 2, devmode.job.colourMode);
    stream.Byte(12, 0).Byte(13, 1).Byte(14, 1).Dword(15, 1).Close();
    stream.Open(16).Dword(1, 0).Byte(2, 0).Short(3, 7).Short(4, 7).Short(5, 7).Short(6, 4).Short(7, 7);
    // An empty text still travels at its full length, here 18 wide characters or 36 bytes.
    stream.Text<wchar_t>(8, 8, std::wstring(18, L'\0')).Byte(9, 0).Close().Close();

    const Bytes packed = Pack(devmode);
    const size_t tags = stream.tags.size();
    // Head, tags and data are rounded up to a multiple of 4; the 341 is 338 + 3. With 101 bytes of
    // tags and data, 439 bytes would become 440.
    ASSERT_EQ(packed.size(), (tags + stream.data.Size() + 341) & ~3U);
    EXPECT_TRUE(SameBytes(ByteView(packed).subspan(338, tags), stream.tags));
    EXPECT_TRUE(SameBytes(ByteView(packed).subspan(338 + tags, stream.data.Size()), stream.data.View()));
    EXPECT_TRUE(SameBytes(ByteView(packed).subspan(220, 8), BytesOf("Vemra\0\0")));
    // Offset 70 is dmDriverExtra, which counts all that lies behind the 220 bytes of the DEVMODEW,
    // padding included. The loop reads 16 bits at each offset, so of a wider number only the low
    // half is compared.
    const std::pair<size_t, size_t> words[] = {{70, packed.size() - 220},
                                               {236, 256},
                                               {240, 1},
                                               {244, 0x603},
                                               {248, stream.data.Size()},
                                               {252, 8192},
                                               {254, 1033},
                                               {256, 1017},
                                               {324, 2},
                                               {328, 0x81},
                                               {332, tags}};
    for (const auto& [offset, value] : words) EXPECT_EQ(ReadAt<uint16_t>(packed, offset), value) << offset;
}

TEST_F(PackedForm, CarriesEveryFieldOfEveryBlock) {
    FullDevmode devmode = Defaults();
    uint8_t next = 0;
    for (const Block block : kBlocks) {
        // Counts from 1 to 251 and starts again at 1, on across the borders of blocks. No byte is
        // 0, so a zero in the result where the original has none marks a byte that did not travel.
        // As 251 is prime, the pattern shifts against fields of 2, 4 or 8 bytes.
        for (uint8_t& byte : BlockBytes(devmode, block)) byte = next = next % 251 + 1;
    }
    // With this flag clear, packing puts the driver's ICM method into the public part. Setting it
    // keeps that exchange out of the comparison.
    devmode.job.renderFlags.Set(RenderFlag::KeepIcmMethod);

    // Fixed texts travel whole, so they come as full as they were; each comes back ended.
    const Bytes packed = Pack(devmode);
    // Done after packing, so that the texts are packed without an end and the reader has to supply
    // it.
    TerminateTexts(devmode);
    EXPECT_EQ(packed.size(), Core().GetPackedDevmodeSize());
    const auto expanded = Expand(packed);
    ASSERT_TRUE(expanded);

    // All that is lost is padding, the three colour paths and the 32 bytes behind the colour block's records.
    size_t lost = 0;
    for (size_t i = 0; i < kFullDevmodeBaseSize; ++i) {
        // Ends that were put into the texts are equal on both sides and do not count as lost.
        if (BytesOf(*expanded)[i] == BytesOf(devmode)[i]) continue;
        ASSERT_EQ(BytesOf(*expanded)[i], 0) << i;
        ++lost;
    }
    // 520 bytes are a path of 260 wide characters, so 35 + 1560 + 32 = 1627 bytes are lost. The
    // reader does accept such paths when a stream has them, as ReadsColourPathsUpToTheirField
    // shows.
    EXPECT_EQ(lost, 35U + 3 * 520 + 32);
}

TEST_F(PackedForm, KnowsItsSizeFromTheTablesWhicheverBlocksThePrinterUses) {
    for (const uint32_t flags : {0x81U, BlockFlag(Block::Layout), kAllBlocks}) {
        UseBlocks(flags);
        FullDevmode devmode = Defaults();
        const size_t packed = WritePackedDevmode(Core(), devmode).size();
        // MeasurePackedDevmode is given no DEVMODE, so the size may depend on the printer's blocks
        // but not on what the fields hold. Texts of full length make that possible.
        EXPECT_EQ(MeasurePackedDevmode(Core()), packed) << flags;
        EXPECT_EQ(Core().GetPackedDevmodeSize(), packed) << flags;
    }
}

TEST_F(PackedForm, ShowsGdiTheDriversIcmMethodAndRestoresTheTrueOne) {
    for (const DWORD method : {DMICMMETHOD_NONE, DMICMMETHOD_SYSTEM}) {
        FullDevmode devmode = Defaults();
        devmode.job.renderFlags.Clear(RenderFlag::KeepIcmMethod);
        devmode.pub.dmICMMethod = method;
        const Bytes packed = Pack(devmode);
        // GDI is shown DMICMMETHOD_DRIVER, while the true method travels in the private part and
        // is put back by the expansion.
        EXPECT_EQ(ReadAt<DEVMODEW>(packed, 0)->dmICMMethod, DWORD{DMICMMETHOD_DRIVER});
        const DEVMODEW back = Expand(packed)->pub;
        EXPECT_EQ(back.dmICMMethod, method);
        // DMICMMETHOD_NONE comes back with its bit in dmFields clear, DMICMMETHOD_SYSTEM with it
        // set.
        EXPECT_EQ((back.dmFields & DM_ICMMETHOD) != 0, method != DMICMMETHOD_NONE);
    }
}

TEST_F(PackedForm, TakesBlocksInAnyOrderAndDropsUnusedOnes) {
    UseBlocks(BlockFlag(Block::Utility));
    StreamBuilder stream;
    // The value is one byte, 0xFE, and must be extended with its sign: the action is to be -2, not
    // 254.
    stream.Open(17).Field(1, 4, int8_t{-2}).Close();
    // The printer does not use this block. Its 5 has to be read past to reach the job block behind
    // it, but must not arrive in the mailbox.
    stream.Open(19).Byte(1, 5).Close();
    stream.Open(1).Open(6).Short(2, 8).Close().Close();
    const auto devmode = Expand(Packed(stream));
    ASSERT_TRUE(devmode);
    EXPECT_EQ(devmode->utility.action, -2);
    EXPECT_FALSE(devmode->Has(Block::Mailbox));
    EXPECT_EQ(devmode->mailbox.number, 0);
    // The paper record gave nothing but the id 8, for A3, so the name code has to come from the
    // printer's paper list.
    EXPECT_EQ(devmode->job.pageSize.nameCode, GetPaperCodeByName(*FindPaper(Core().GetPaperList(), PaperId::A3)));
}

TEST_F(PackedForm, RefusesAnUnsoundStreamAndClearsTheDestination) {
    UseBlocks(BlockFlag(Block::Mailbox));
    const auto job = [] { return StreamBuilder().Open(1).Dword(1, 0x40).Close(); };
    // Leaves the mailbox record open, so that each case can add to it before closing it.
    const auto mailbox = [&] { return job().Open(19); };
    ASSERT_TRUE(Expand(Packed(mailbox().Close())));

    // Another device's sections are not read, but its blocks are, as soundly as this device's.
    const struct {
        const char* fault;
        StreamBuilder stream;
        bool inTheBlocks;
    } cases[] = {
        {"a missing block", job(), true},
        {"a block twice", mailbox().Close().Open(19).Close(), true},
        {"an unknown block", mailbox().Close().Open(21).Close(), true},
        {"an unknown field", mailbox().Byte(3, 1).Close(), true},
        {"no number type", mailbox().Field(1, 9, 1.0).Close(), true},
        {"a wide text for an ANSI one", mailbox().Text<wchar_t>(2, 8, L"a").Close(), true},
        {"a text beyond its field", mailbox().Text<char>(2, 4, std::string(35, 'a')).Close(), true},
        {"a text beyond the data", mailbox().Tags({2, 4, 34}).Close(), true},
        {"no final end mark", mailbox(), true},
        {"a section that the model lacks", mailbox().Close().Open(101).Close(), false},
        {"an extension's section", mailbox().Close().Open(201).Close(), false},
    };
    constexpr uint16_t kOtherDevice = 256;
    for (const auto& [fault, stream, inTheBlocks] : cases) {
        // Starts from the defaults rather than zeros, so that the zeros expected after a failure
        // show that the destination was cleared.
        FullDevmode devmode = Defaults();
        EXPECT_FALSE(ConvertIncomingDevmode(Core(), Packed(stream), devmode)) << fault;
        EXPECT_TRUE(SameBytes(BytesOf(devmode), Bytes(kFullDevmodeBaseSize)) && devmode.extension.empty()) << fault;
        Bytes foreign = Packed(stream);
        WriteAt(foreign, 252, kOtherDevice);
        // Success is the opposite of inTheBlocks, hence EXPECT_NE. Faults in the blocks fail for
        // another device too, while sections 101 and 201 are passed over and the conversion
        // succeeds.
        EXPECT_NE(ConvertIncomingDevmode(Core(), foreign, devmode), inTheBlocks) << fault << " of another device";
    }
}

// Where a number is expected, a record may carry the field's own type code or one of the four that readers take for
// any number; every other code fails the expansion.
TEST_F(PackedForm, TakesANumberUnderItsOwnTypeCodeOrAGeneralOne) {
    UseBlocks(BlockFlag(Block::Watermark) | BlockFlag(Block::Utility) | BlockFlag(Block::Mailbox));
    constexpr uint8_t kGeneralCodes[] = {4, 5, 8, 10};
    // Gives the 5 the width that goes with its code: one byte for 2 and 4, two for 1, 6 and 8, a
    // double for 9 and four bytes for the rest. Data of another width could make the expansion
    // fail for a reason other than the code.
    const auto withNumber = [](uint8_t id, uint8_t code) {
        StreamBuilder number;
        switch (code) {
            case 2:
            case 4: return number.Field(id, code, uint8_t{5});
            case 1:
            case 6:
            case 8: return number.Field(id, code, uint16_t{5});
            case 9: return number.Field(id, code, 5.0);
            default: return number.Field(id, code, uint32_t{5});
        }
    };
    // Each kind of number as a field of a block's record; the other blocks are empty.
    const struct {
        const char* kind;
        uint8_t ownCode;
        uint8_t blockTag;
        uint8_t id;
        uint32_t (*read)(const FullDevmode&);
    } kinds[] = {
        {"u8", 2, 19, 1, [](const FullDevmode& d) -> uint32_t { return d.mailbox.number; }},
        {"i16", 1, 17, 1, [](const FullDevmode& d) -> uint32_t { return static_cast<uint32_t>(d.utility.action); }},
        {"u32", 10, 15, 5, [](const FullDevmode& d) -> uint32_t { return d.watermark.colour; }},
        {"flag word", 3, 1, 1, [](const FullDevmode& d) -> uint32_t { return d.job.generalFlags.Raw(); }},
    };
    for (const auto& kind : kinds) {
        for (uint8_t code = 1; code <= 10; ++code) {
            StreamBuilder stream;
            // All the blocks in use are written, even if empty, because a missing one would fail
            // the stream by itself.
            for (const uint8_t tag : {1, 15, 17, 19}) {
                stream.Open(tag);
                if (tag == kind.blockTag) {
                    const StreamBuilder number = withNumber(kind.id, code);
                    // Tags go to the end of the tags and data to the end of the data, so that the
                    // two stay in step.
                    stream.tags.insert(stream.tags.end(), number.tags.begin(), number.tags.end());
                    stream.data.WriteBytes(number.data.View());
                }
                stream.Close();
            }
            // For the u8 the codes 2, 4, 5, 8 and 10 pass. The u32 has 10 as its own, which is
            // among the general ones, so just four pass.
            const bool accepted = code == kind.ownCode || std::ranges::count(kGeneralCodes, code) != 0;
            const auto devmode = Expand(Packed(stream));
            ASSERT_EQ(devmode.has_value(), accepted) << kind.kind << " with code " << int{code};
            if (devmode) EXPECT_EQ(kind.read(*devmode), 5U) << kind.kind << " with code " << int{code};
        }
    }
    // The name code of a paper record is a u16 of its own code.
    for (uint8_t code = 1; code <= 10; ++code) {
        const StreamBuilder number = withNumber(5, code);
        StreamBuilder stream;
        stream.Open(1).Open(6);
        stream.tags.insert(stream.tags.end(), number.tags.begin(), number.tags.end());
        stream.data.WriteBytes(number.data.View());
        stream.Close().Close();
        stream.Open(15).Close().Open(17).Close().Open(19).Close();
        const bool accepted = code == 6 || std::ranges::count(kGeneralCodes, code) != 0;
        const auto devmode = Expand(Packed(stream));
        ASSERT_EQ(devmode.has_value(), accepted) << "u16 with code " << int{code};
        if (devmode) EXPECT_EQ(devmode->job.pageSize.nameCode, 5) << "u16 with code " << int{code};
    }

    // What the driver packed itself, with the watermark colour's code (10) turned into a flag word's.
    Bytes packed = Pack(Defaults());
    const ByteView tags = ByteView(packed).subspan(338, *ReadAt<uint16_t>(packed, 332));
    // The neighbouring tags are part of the pattern, so that it finds the watermark colour and not
    // some other 5 followed by 10. The code is its third byte, hence the + 2 below.
    constexpr uint8_t kColourAndOffset[] = {0, 5, 10, 6, 14};
    const auto found = std::ranges::search(tags, BytesOf(kColourAndOffset));
    ASSERT_FALSE(found.empty());
    ASSERT_TRUE(Expand(packed));
    // Code 3 goes with four bytes as well, so the data still fits and the code alone causes the
    // failure.
    packed[338 + (found.begin() - tags.begin()) + 2] = 3;
    EXPECT_FALSE(Expand(packed));
}

TEST_F(PackedForm, ReadsColourPathsUpToTheirField) {
    UseBlocks(BlockFlag(Block::Colour));
    // The length stands behind the code, low byte first: 3 and 1 mean 3 + 256 = 259 characters,
    // which fit the field of 260 with their end. 4 and 1 mean 260, which leaves no room for the
    // end, and the stream is refused rather than the text cut.
    for (const uint8_t beyond256 : {3, 4}) {
        StreamBuilder stream;
        stream.Open(1).Close().Open(20).Tags({3, 8, beyond256, 1}).Close();
        stream.data.WriteBytes(BytesOfElements(std::wstring(256 + beyond256, L'p')));
        const auto devmode = Expand(Packed(stream));
        ASSERT_EQ(devmode.has_value(), beyond256 == 3);
        if (devmode) EXPECT_EQ(FieldText(devmode->colour.profilePaths[1]).size(), 259U);
    }
}

TEST_F(PackedForm, OfEarlierVersionsGetsWhatTheyLacked) {
    UseBlocks(BlockFlag(Block::Layout) | BlockFlag(Block::Colour));
    // The colour record comes as 180 raw bytes in field 12 instead of as block 20. Its byte 175 is
    // expected back as monochrome.
    std::array<uint8_t, 180> colour{};
    colour[175] = 1;
    StreamBuilder stream;
    stream.Open(1).Dword(8, 0x2).Close().Open(10).Open(10).Byte(1, 3).Close().Close().Field(12, 13, colour);

    const auto v600 = Expand(Packed(stream, 0x600));
    ASSERT_TRUE(v600);
    // Version 0x600 gains the bit 0x800000, a saved ICM method and a text font. At 0x601 the font
    // is no longer filled in, and at 0x602 the render flags stay as they came.
    EXPECT_EQ(v600->job.renderFlags.Raw(), 0x800002U);
    EXPECT_EQ(v600->job.savedIcmMethod, 1U);
    EXPECT_EQ(v600->layout.edging, Edging::DashLine);
    EXPECT_EQ(FieldText(v600->layout.textFont.face), L"Arial");
    EXPECT_EQ(v600->colour.monochrome, 1);
    EXPECT_EQ(v600->header.privateVersion, 0x603U);
    EXPECT_EQ(Expand(Packed(stream, 0x601))->layout.textFont.size, 0);
    EXPECT_EQ(Expand(Packed(stream, 0x602))->job.renderFlags.Raw(), 0x2U);

    // Job field 15 is known from 0x602 on: the same stream fails under 0x601.
    const auto withIcmMethod = StreamBuilder().Open(1).Dword(15, 2).Close().Open(10).Close().Open(20).Close();
    EXPECT_FALSE(Expand(Packed(withIcmMethod, 0x601)));
    EXPECT_TRUE(Expand(Packed(withIcmMethod, 0x602)));
}

TEST_F(PackedForm, IsClassifiedByItsHeaderAndTheBytesReallyThere) {
    using enum IncomingKind;
    const Bytes packed = Pack(Defaults());
    const uint16_t extra = *ReadAt<uint16_t>(packed, 70);
    // Each case changes one 16-bit word in a fresh copy, so the kind follows from that word. The
    // first writes the value that is already there. 224 hits the last letter of the signature at
    // 220. A dmSize of 212 or 188 is that of a DEVMODEW without its later members and still leaves
    // a usable public part, while 216 ends between two members and is refused.
    const struct {
        size_t offset;
        int value;
        IncomingKind kind;
    } cases[] = {
        {252, 8192, IncomingKind::Packed},
        {252, 256, PackedForOtherDevice},
        {244, 0x602, PackedEarlier},
        {244, 0x604, PublicOnly},
        {244, 0x500, Older},
        {244, 0x301, Oldest},
        {244, 0x302, PublicOnly},
        {240, 0, PublicOnly},
        {224, 'x', PublicOnly},
        {248, 0, PublicOnly},
        {250, -1, PublicOnly},
        {332, 0, PublicOnly},
        {70, 0, PublicOnly},
        {70, extra - 4, PublicOnly},
        {322, 4, IncomingKind::Packed},  // without tags of an extension section, only the size of an area
        {68, 212, PublicOnly},
        {68, 188, PublicOnly},
        {68, 216, Refused},
    };
    for (const auto& c : cases) {
        Bytes changed = packed;
        WriteAt(changed, c.offset, static_cast<int16_t>(c.value));
        EXPECT_EQ(ClassifyDevmode(Core(), changed).kind, c.kind) << c.offset << " = " << c.value;
    }
    // Neither word changes the kind by itself: 4 at 322 passed in the table, and 1 at 336 passes
    // here. Together they announce a section that the stream does not have.
    Bytes withSection = packed;
    WriteAt(withSection, 336, uint16_t{1});
    EXPECT_EQ(ClassifyDevmode(Core(), withSection).kind, IncomingKind::Packed);
    WriteAt(withSection, 322, int16_t{4});
    EXPECT_EQ(ClassifyDevmode(Core(), withSection).kind, PublicOnly);
    // The head is intact but the buffer ends 4 bytes early, so just the public part counts. With
    // 219 bytes even that, at 220, is incomplete.
    EXPECT_EQ(ClassifyDevmode(Core(), ByteView(packed).first(packed.size() - 4)).kind, PublicOnly);
    EXPECT_EQ(ClassifyDevmode(Core(), ByteView(packed).first(219)).kind, Refused);
}

}  // namespace
}  // namespace vms::test
