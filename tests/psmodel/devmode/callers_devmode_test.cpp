// What becomes of the DEVMODEs that applications hand to a PostScript printer.

#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "base/text.h"
#include "core/devmode/devmode_checks.h"
#include "core/devmode/incoming_conversion.h"
#include "support/core/stream_builder.h"
#include "support/guarded_buffer.h"
#include "support/mutator.h"
#include "support/psmodel/ps_core.h"

namespace vms::test {
namespace {

// Returns a copy, so callers may pass an instance that lives only for the one expression, as in
// Current(*OpenPsCore(printer)).
FullDevmode Current(CoreInstance& core) {
    return *core.GetDevmode(DevmodeKind::Current);
}

// The changes are spread over the parts of the record: copies in the public part, the watermark in
// a private block, the note and the halftone angle in the model's part. The tests tell from them
// which parts survived. An angle of 150 means that the model's part was read, 450 that the default
// took its place.
FullDevmode Edited(CoreInstance& core) {
    FullDevmode devmode = Current(core);
    devmode.pub.dmCopies = 4;
    CopyText(devmode.watermark.text, L"Draft");
    CopyText(devmode.model.jobOptions.noteText, L"For the board");
    devmode.model.ps.halftoneAngle = 150;
    return devmode;
}

// The tags start at 338 and their total size stands at 332, the size of the model's section at
// 334. The section lies last but for one byte, the tag that closes the group around it, hence the
// 1 taken off.
ByteView ModelTags(ByteView packed) {
    const size_t size = *ReadAt<uint16_t>(packed, 334);
    return packed.subspan(338 + *ReadAt<uint16_t>(packed, 332) - 1 - size, size);
}

// The data follows the tags, first that of the common blocks, whose size stands at 248, then the
// model's, whose size stands at 250.
ByteView ModelData(ByteView packed) {
    return packed.subspan(338 + *ReadAt<uint16_t>(packed, 332) + *ReadAt<uint16_t>(packed, 248),
                          *ReadAt<uint16_t>(packed, 250));
}

// A few settings in the stream of an older version, and the model's section of a current DEVMODE.
Bytes AsOlderVersion(ByteView packed, uint32_t version) {
    StreamBuilder stream;
    stream.Open(1).Dword(1, 0x40).Open(3).Open(2).Short(1, 256).Field(4, 100, PaperExtent{1000, 2000}).Close().Close();
    stream.Open(5).Text<wchar_t>(6, 8, L"Old").Close().Close();
    // The model's tags and data go in last, behind those of the common groups. Both streams must
    // keep the same order, since the data carries no marks of its own.
    std::ranges::copy(ModelTags(packed), std::back_inserter(stream.tags));
    stream.data.WriteBytes(ModelData(packed));

    Bytes head(packed.begin(), packed.begin() + 324);
    WriteAt(head, 244, version);
    // The size of the tags can be written only now that the model's are included.
    WriteAt(head, 322, static_cast<uint16_t>(stream.tags.size()));
    // In a DEVMODEW dmSize lies at 68, and the public part takes 220 bytes.
    return stream.Behind(head, 68, 220);
}

// The same with the header and the narrow values of an ANSI driver.
Bytes AsAnsi(ByteView packed) {
    StreamBuilder stream;
    stream.Open(1).Open(6).Field(3, 15, uint32_t{}).Close().Close().Field(12, 13, std::array<uint8_t, 130>{});
    stream.Open(15).Text<char>(3, 8, std::string_view("Old\0", 4)).Close();
    for (const uint8_t block : {10, 11, 13, 14, 16, 17, 18, 19}) stream.Open(block).Close();
    // Measured before the model's data is added, because the header gives the two sizes
    // separately.
    const auto blockData = static_cast<uint16_t>(stream.data.Size());
    std::ranges::copy(ModelTags(packed), std::back_inserter(stream.tags));
    // The group opened first is closed only here, so the model's section ends up inside it, as it
    // does in a packed DEVMODE.
    stream.Close().data.WriteBytes(ModelData(packed));

    Bytes head(230);
    WriteAt(head, offsetof(DEVMODEA, dmDriverVersion), uint16_t{5190});
    WriteAt(head, 148, "Vemra");
    WriteAt(head, 168, std::array<uint16_t, 6>{1, 0x603, 0, blockData, *ReadAt<uint16_t>(packed, 250), 8192});
    WriteAt(head, 218, std::array<uint16_t, 4>{0x11, 0, 0, static_cast<uint16_t>(stream.tags.size())});
    // In a DEVMODEA dmSize lies at 36, half as far into the device name's width as in the wide
    // form, and the public part used here is 148 bytes long.
    return stream.Behind(head, 36, 148);
}

TEST(CallersDevmode, KeepsItsSettingsThroughPackingAndANewInstance) {
    for (const SamplePrinter sample : kSamplePrinters) {
        SCOPED_TRACE(ToRaw(sample));
        const TestPrinter printer(sample);
        const auto first = OpenPsCore(printer);
        FullDevmode edited = Edited(*first);
        const Bytes packed = first->PackDevmode(edited);
        // The model's tags take the same room for each sample printer.
        EXPECT_EQ(ReadAt<uint16_t>(packed, 334), 8066);

        const auto second = OpenPsCore(printer, packed.data());
        FullDevmode current = Current(*second);
        EXPECT_EQ(current.pub.dmCopies, 4);
        EXPECT_EQ(FieldText(current.watermark.text), L"Draft");
        EXPECT_EQ(FieldText(current.model.jobOptions.noteText), L"For the board");
        EXPECT_EQ(current.model.ps.halftoneAngle, 150);
    }
}

// The public dmCollate overrides the private output method only if dmFields has DM_COLLATE. It
// then turns Sort into Group or back, but stapling and booklets need complete sets and ignore a
// request for no collation.
TEST(CallersDevmode, DecidesCollationUnlessTheJobNeedsWholeSets) {
    using enum FinisherFlag;
    const struct {
        Flags<FinisherFlag> method;
        PageLayout layout;
        DWORD fields;
        short collate;
        Flags<FinisherFlag> expected;
    } cases[] = {
        {Sort, PageLayout::Normal, DM_COLLATE, DMCOLLATE_FALSE, Group},
        {Sort, PageLayout::Normal, 0, DMCOLLATE_FALSE, Sort},
        {Group, PageLayout::Normal, DM_COLLATE, DMCOLLATE_TRUE, Sort},
        {{Staple, Group}, PageLayout::Normal, DM_COLLATE, DMCOLLATE_TRUE, Staple},
        {Staple, PageLayout::Normal, DM_COLLATE, DMCOLLATE_FALSE, Staple},
        {Sort, PageLayout::Booklet, DM_COLLATE, DMCOLLATE_FALSE, Sort},
    };
    const TestPrinter printer(SamplePrinter::Production);
    const auto core = OpenPsCore(printer);
    for (const auto& row : cases) {
        FullDevmode devmode = Current(*core);
        devmode.finisher.flags = row.method;
        devmode.job.pageLayout = row.layout;
        // The bit is cleared first, since the current DEVMODE may already have it and the second
        // row needs it absent.
        devmode.pub.dmFields = (devmode.pub.dmFields & ~DM_COLLATE) | row.fields;
        devmode.pub.dmCollate = row.collate;
        const FullDevmode current = Current(*OpenPsCore(printer, core->PackDevmode(devmode).data()));
        EXPECT_EQ(current.finisher.flags & kOutputMethodFlags, row.expected) << &row - cases;
        // The public field is brought into line with the method that won. Stapling with
        // DMCOLLATE_FALSE therefore comes back with dmCollate set to 1.
        EXPECT_EQ(current.pub.dmCollate, row.expected != Group) << &row - cases;
    }
}

TEST(CallersDevmode, DecidesCollationWithoutAPrivatePartAndAsThePrintersDefault) {
    TestPrinter printer(SamplePrinter::Production);
    const auto core = OpenPsCore(printer);
    FullDevmode devmode = Current(*core);
    // The change below would prove nothing if the default were already uncollated.
    ASSERT_EQ(devmode.pub.dmCollate, DMCOLLATE_TRUE);
    devmode.pub.dmCollate = DMCOLLATE_FALSE;

    DEVMODEW bare = devmode.pub;
    // With no private bytes announced, the public field is the only source for the collation.
    bare.dmDriverExtra = 0;
    EXPECT_EQ(Current(*OpenPsCore(printer, &bare)).pub.dmCollate, DMCOLLATE_FALSE);

    // This time the settings are stored with the printer and no caller's DEVMODE is passed. A new
    // instance is opened because the first one was created before the change.
    printer.StoreDevmode(*reinterpret_cast<const DEVMODEW*>(core->PackDevmode(devmode).data()));
    EXPECT_EQ(Current(*OpenPsCore(printer)).pub.dmCollate, DMCOLLATE_FALSE);
}

// One bad value in the model's part costs the whole private part. The copies come through, but the
// watermark falls back from Draft to CONFIDENTIAL although nothing was wrong with it.
TEST(CallersDevmode, WithAnImpossibleModelValueGivesOnlyItsPublicPart) {
    const TestPrinter printer;
    const auto core = OpenPsCore(printer);
    // Each entry spoils a single value. The names filled to the end lack a terminator, and the two
    // exception entries reach the middle and the last of the 101 records, so a check that stops
    // early would be noticed.
    void (*const faults[])(PsModelPart&) = {
        [](PsModelPart& part) { part.quality.trappingDensity = 30; },
        [](PsModelPart& part) { std::ranges::fill(part.output.jobName, 'x'); },
        [](PsModelPart& part) { part.source.insertionCount = 101; },
        [](PsModelPart& part) { part.ps.resolution = 300; },
        [](PsModelPart& part) { part.jobOptions.subsetStaples[44] = StapleLocation{100}; },
        [](PsModelPart& part) { std::ranges::fill(part.colour.outputProfile, L'x'); },
        [](PsModelPart& part) { part.exceptions[50].firstPage = -1; },
        [](PsModelPart& part) { part.exceptions[100].halftoning = 3; },
    };
    for (const auto& fault : faults) {
        FullDevmode devmode = Edited(*core);
        fault(devmode.model);
        const FullDevmode current = Current(*OpenPsCore(printer, core->PackDevmode(devmode).data()));
        EXPECT_EQ(current.pub.dmCopies, 4) << &fault - faults;
        EXPECT_EQ(FieldText(current.watermark.text), L"CONFIDENTIAL") << &fault - faults;
    }
}

TEST(CallersDevmode, OfAnotherFormKeepsItsModelPartOrGetsTheDefaultOne) {
    const TestPrinter printer;
    const auto core = OpenPsCore(printer);
    FullDevmode devmode = Edited(*core);
    const Bytes packed = core->PackDevmode(devmode);
    // The model part has its full size after every conversion, whether it was read or defaulted,
    // and the angle tells which of the two happened.
    const auto angleOf = [&](ByteView stored) {
        EXPECT_TRUE(ConvertIncomingDevmode(*core, stored, devmode));
        EXPECT_EQ(devmode.header.modelPartSize, 9836);
        return devmode.model.ps.halftoneAngle;
    };
    EXPECT_EQ(angleOf(AsAnsi(packed)), 150);

    Bytes older = AsOlderVersion(packed, 0x400);
    EXPECT_EQ(angleOf(older), 150);
    Bytes tooOld = older;
    WriteAt(tooOld, offsetof(DEVMODEW, dmDriverVersion), uint16_t{1000});
    EXPECT_EQ(angleOf(tooOld), 450);
    // The last tag closes the model's section. With 99 in its place the section cannot be read and
    // the default model part is used, while the watermark text from the groups before it still
    // arrives.
    older[324 + *ReadAt<uint16_t>(older, 322) - 1] = 99;
    EXPECT_EQ(angleOf(older), 450);
    // The default's model part comes with the driver version that wrote it, which tells the next import how to read it.
    WriteAt(older, offsetof(DEVMODEW, dmDriverVersion), uint16_t{5000});
    EXPECT_EQ(angleOf(older), 450);
    EXPECT_EQ(devmode.pub.dmDriverVersion, core->GetDevmode(DevmodeKind::DriverDefault)->pub.dmDriverVersion);
    EXPECT_EQ(FieldText(devmode.watermark.text), L"Old");

    Bytes otherDevice = packed;
    // The model's part is only taken over from a device of the same family. The common blocks are
    // kept all the same, as the watermark shows.
    WriteAt(otherDevice, 252, PdlFamily::Pcl6);
    EXPECT_EQ(angleOf(otherDevice), 450);
    EXPECT_EQ(FieldText(devmode.watermark.text), L"Draft");
    // This device's stream may also end before the model's section.
    Bytes withoutModel = packed;
    // The section's own first tag is overwritten, and the sizes in the header still count the
    // section.
    withoutModel[ModelTags(packed).data() - packed.data()] = 0;
    EXPECT_EQ(angleOf(withoutModel), 450);
    EXPECT_EQ(FieldText(devmode.watermark.text), L"Draft");
}

// A sound stream with two exception records in place of 101, so that mutations spread over all kinds of field.
Bytes WithFewExceptions(Bytes packed) {
    // An exception record takes 74 bytes of tags and 61 of data, and 99 of the 101 are dropped.
    constexpr size_t kDroppedTags = 99 * 74;
    constexpr size_t kDroppedData = 99 * 61;
    // The last two tags of the section close the groups around the records and are kept.
    const size_t tagsEnd = ModelTags(packed).data() + ModelTags(packed).size() - packed.data() - 2;
    const size_t dataEnd = ModelData(packed).data() + ModelData(packed).size() - packed.data();
    // The byte in front of the first record holds their number, which has to match what is left.
    packed[tagsEnd - 101 * 74 - 1] = 2;
    // The data lies behind the tags, so it is cut first. Cutting the tags first would shift
    // everything that dataEnd points to.
    packed.erase(packed.begin() + dataEnd - kDroppedData, packed.begin() + dataEnd);
    packed.erase(packed.begin() + tagsEnd - kDroppedTags, packed.begin() + tagsEnd);
    // Each size that covers a removed piece shrinks with it: dmDriverExtra at 70 by both pieces,
    // the others by one. The size at 334 goes from 8066 to 740.
    for (const auto& [offset, less] :
         {std::pair{70, kDroppedTags + kDroppedData}, {250, kDroppedData}, {332, kDroppedTags}, {334, kDroppedTags}}) {
        WriteAt(packed, offset, static_cast<uint16_t>(*ReadAt<uint16_t>(packed, offset) - less));
    }
    return packed;
}

// Feeds damaged DEVMODEs to one instance. StartFrom must fill originals_ before Next draws from
// it, and the test parameter seeds the mutator so that a failure can be repeated.
class MutatedDevmodes : public testing::TestWithParam<uint32_t> {
protected:
    Bytes Packed() { return core_->PackDevmode(*std::make_unique<FullDevmode>(Edited(*core_))); }

    void StartFrom(const Bytes& packed) {
        // The current form is listed twice and so takes two of the six places that Next chooses
        // from.
        originals_ = {packed, packed, AsOlderVersion(packed, 0x300), AsOlderVersion(packed, 0x500), AsAnsi(packed)};
        for (const Bytes& original : originals_) {
            FullDevmode devmode;
            // Each form must convert with its model part intact before it is damaged. Otherwise
            // the mutations would only exercise the early refusals.
            ASSERT_TRUE(ConvertIncomingDevmode(*core_, original, devmode));
            ASSERT_EQ(devmode.model.ps.halftoneAngle, 150);
        }
        // And another driver's: the same public part with a private part of its own.
        constexpr uint16_t kForeignExtra = 512;
        Bytes foreign(packed.begin(), packed.begin() + sizeof(DEVMODEW));
        WriteAt(foreign, offsetof(DEVMODEW, dmDriverVersion), uint16_t{0x0101});
        WriteAt(foreign, offsetof(DEVMODEW, dmDriverExtra), kForeignExtra);
        // The filler keeps the low byte of at * 7, so it runs 0, 7, 14 up to 252 and goes on with
        // 3.
        for (uint16_t at = 0; at < kForeignExtra; ++at) foreign.push_back(static_cast<uint8_t>(at * 7));
        originals_.push_back(std::move(foreign));
    }

    // The next one, with an unreadable page behind its last byte.
    const DEVMODEW* Next() {
        const Bytes bytes = mutator_.Mutate(originals_[mutator_.Below(originals_.size())]);
        return reinterpret_cast<const DEVMODEW*>(input_.Place(bytes).data());
    }

    TestPrinter printer_;
    // Built from printer_, which must therefore stay declared before it. It is also destroyed
    // first, while the printer still exists.
    std::unique_ptr<CoreInstance> core_ = OpenPsCore(printer_);

private:
    std::vector<Bytes> originals_;
    Mutator mutator_{MutationSeed(GetParam())};
    GuardedBuffer input_{UINT16_MAX};
};

TEST_P(MutatedDevmodes, ConvertToSoundPackedOnes) {
    StartFrom(WithFewExceptions(Packed()));
    const size_t size = core_->GetPackedDevmodeSize();
    const GuardedBuffer guarded(size);
    // The output ends at the guarded page and is exactly as large as GetPackedDevmodeSize says, so
    // writing one byte too many faults at once.
    const ByteSpan output = guarded.Last(size);
    for (int i = 0; i < Mutations(25'000); ++i) {
        if (i > 0 && i % 25'000 == 0) SayStillWorking("mutation " + std::to_string(i));
        const DEVMODEW* input = Next();
        // One input in 25 goes through the full conversion to the packed form, the others are only
        // expanded.
        if (i % 25 == 0) {
            auto room = static_cast<LONG>(size);
            // Without this the header of an earlier result could make a conversion that wrote
            // nothing look successful.
            std::ranges::fill(output.first(sizeof(DEVMODEW)), 0);
            ASSERT_TRUE(core_->ConvertDevmode(input, reinterpret_cast<DEVMODEW*>(output.data()), &room, 1)) << i;
            ASSERT_EQ(ClassifyDevmode(*core_, output).kind, IncomingKind::Packed) << i;
        } else {
            FullDevmode devmode;
            // Damaged input may lose settings but is never refused: each one has to give a usable
            // record with its texts terminated.
            ASSERT_TRUE(core_->ExpandDevmode(DevmodeBytes(input), devmode)) << i;
            ASSERT_TRUE(IsTerminated(devmode.watermark.text) && IsTerminated(devmode.model.jobOptions.noteText)) << i;
        }
    }
}

// Here a whole instance is opened for each input, so far fewer are tried. The merged result must
// pass the same checks that decide whether a DEVMODE is acceptable.
TEST_P(MutatedDevmodes, GiveACurrentDevmodeThatPassesTheChecks) {
    StartFrom(Packed());
    for (int i = 0; i < Mutations(100); ++i) {
        const auto core = OpenPsCore(printer_, Next());
        const FullDevmode* current = core->GetDevmode(DevmodeKind::Current);
        ASSERT_TRUE(current) << i;
        EXPECT_TRUE(CheckPublicPart(current->pub)) << i;
        EXPECT_TRUE(CheckPrivateDevmode(*core, *current)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutatedDevmodes, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace vms::test
