/*
 * Checks the model's section of the DEVMODE stream in both directions. ExportModelPart turns a
 * model part into tags and data, and ImportModelPart reads them back through a StreamReader, with
 * the driver version and the kind of device deciding what is added afterwards. Most tests build
 * small streams by hand and pass them to one of the Import helpers.
 */
#include "psmodel/devmode/model_section.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "core/devmode/stream/stream_reader.h"
#include "core/devmode/stream/stream_writer.h"
#include "support/core/stream_builder.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

// `tags` begin behind the section's own.
bool Import(ByteView tags, ByteView data, FullDevmode& devmode, WORD version = 5190, bool colourDevice = false) {
    StreamReader reader(tags, data, kPrivateVersion);
    // Set before the import, which takes the sender's version from this field.
    devmode.pub.dmDriverVersion = version;
    return ImportModelPart(reader, colourDevice, devmode);
}

bool Import(const StreamBuilder& groups, FullDevmode& devmode, WORD version = 5190, bool colourDevice = false) {
    // Works on a copy, because the section's opening tag and its end are added here. The groups
    // passed in may therefore stay const and leave both out.
    StreamBuilder section = groups;
    section.tags.insert(section.tags.begin(), 100);
    return Import(section.Close().tags, section.data.View(), devmode, version, colourDevice);
}

TEST(ModelSection, HasOneSizeAndCarriesEveryFieldInOrder) {
    FullDevmode source{};
    uint8_t next = 0;
    // The bytes run from 1 to 251 and start again at 1, since 251 % 251 + 1 is 1. None is ever
    // zero, so a zero after the import marks a byte that the stream did not carry.
    for (uint8_t& byte : WritableBytesOf(source.model)) byte = next = next % 251 + 1;
    StreamWriter writer;
    ExportModelPart(source.model, writer);
    EXPECT_EQ(writer.tags.size(), 8066U);
    ASSERT_EQ(writer.data.size(), 9376U);
    // The size worked out from the field description must agree with what was really written.
    const StreamSize measured = MeasureField(kModelSection);
    EXPECT_EQ(measured.tags, writer.tags.size());
    EXPECT_EQ(measured.data, writer.data.size());
    EXPECT_EQ(Bytes(writer.tags.begin(), writer.tags.begin() + 10), (Bytes{101, 100, 1, 100, 1, 100, 1, 3, 2, 2}));

    FullDevmode imported{};
    // The first tag is the section's own and is skipped, as Import expects.
    ASSERT_TRUE(Import(ByteView(writer.tags).subspan(1), writer.data, imported));
    Bytes carried;
    for (size_t i = 0; i < sizeof source.model; ++i) {
        const uint8_t byte = BytesOf(imported.model)[i];
        if (byte != 0) carried.push_back(byte);
        ASSERT_TRUE(byte == 0 || byte == BytesOf(source.model)[i]) << i;
    }
    // Collected in memory order, the imported bytes equal the whole data stream. This shows that
    // fields are written in the order of the structure and that none gets lost.
    EXPECT_EQ(carried, writer.data);
    // The width of this paper is one of the fields that are not carried.
    EXPECT_EQ(imported.model.paper.page.extent.width, 0);
}

TEST(ModelSection, TakesFieldsInAnyOrderAndOfAnyNumberType) {
    FullDevmode devmode{};
    CopyText(devmode.model.securedJob.userName, L"1234");
    StreamBuilder stream;
    // Numbers are converted to the field's type: of 0x10000 + 1200 the low half remains, and the
    // narrow -5 keeps its sign.
    stream.Open(2).Open(1).Dword(10, 0x10000 + 1200).Field(7, 4, int8_t{-5}).Close().Close();
    // Two characters without a terminator replace the first two of the text already there, so 1234
    // becomes ab34.
    stream.Open(1).Open(4).Text<char>(1, 2, "ab").Close();
    stream.Open(5).Open(5).Short(1, 9).Field(2, 100, PaperExtent{2100, 2970}).Close().Close().Close();
    // The 2 announces two records. The first is closed without fields, so the 77 belongs to
    // exceptions[1].
    stream.Open(4).Open(1).Tags({2}).Close().Dword(2, 77).Close().Close();
    ASSERT_TRUE(Import(stream, devmode));
    EXPECT_EQ(devmode.model.ps.resolution, 1200);
    EXPECT_EQ(devmode.model.ps.greyAdjustment, -5);
    EXPECT_EQ(FieldText(devmode.model.securedJob.userName), L"ab34");
    EXPECT_EQ(devmode.model.paper.output.extent.length, 2970);
    EXPECT_EQ(devmode.model.exceptions[1].lastPage, 77);
}

TEST(ModelSection, RefusesWhatItDoesNotKnow) {
    // Among these are an unknown group and field, a number type that does not fit, a text that is
    // too long and 102 exception records where 101 is the limit. In the last one the helper's
    // closing tag ends group 3, which leaves the section itself open.
    const StreamBuilder cases[] = {
        StreamBuilder().Open(5).Close(),
        StreamBuilder().Open(3).Byte(21, 1).Close(),
        StreamBuilder().Open(3).Field(1, 9, 1.0).Close(),
        StreamBuilder().Open(3).Text<wchar_t>(10, 8, std::wstring(265, L'x')).Close(),
        StreamBuilder().Open(3).Tags({1, 1}).Close(),
        StreamBuilder().Open(4).Open(1).Tags({102}).Close(),
        StreamBuilder().Open(3),
    };
    for (const StreamBuilder& stream : cases) {
        FullDevmode devmode{};
        EXPECT_FALSE(Import(stream, devmode)) << &stream - cases;
    }
}

// Additions for an older sender fill what its stream left out. The source profile that came with
// the stream stays, the page layout is reset to Normal, and the version is raised to 5190.
TEST(ModelSection, AddsWhatOlderDriversLacked) {
    FullDevmode colour{};
    colour.job.pageLayout = PageLayout::Catalog;
    colour.model.colour.rgbPureBlack = OffOnDefault::On;
    ASSERT_TRUE(Import(StreamBuilder().Open(3).Text<wchar_t>(10, 8, L"Mine").Close(), colour, 5159, true));
    EXPECT_EQ(colour.job.pageLayout, PageLayout::Normal);
    EXPECT_EQ(FieldText(colour.model.colour.sourceProfile), L"Mine");
    EXPECT_EQ(colour.model.colour.rgbPureBlack, OffOnDefault::On);
    EXPECT_EQ(FieldText(colour.model.colour.simulationProfile), L"Printer Default");
    EXPECT_EQ(colour.model.colour.cmykPureBlack, OffOnDefault::On);
    EXPECT_EQ(colour.model.application.securedJobKind, 2);
    EXPECT_EQ(colour.pub.dmDriverVersion, 5190);

    FullDevmode mono{};
    // An empty section is valid. Coming from version 5160 and for a device without colour, it gets
    // neither the profile name nor the secured job kind.
    ASSERT_TRUE(Import({}, mono, 5160));
    EXPECT_EQ(FieldText(mono.model.colour.simulationProfile), L"");
    EXPECT_EQ(mono.model.application.securedJobKind, 0);
}

}  // namespace
}  // namespace vms::test
