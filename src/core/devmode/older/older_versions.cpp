/*
 * Turns a DEVMODE of an earlier private version into today's full form. ConvertOldDevmode reads
 * the tagged stream into a zeroed OldSettings, which pairs a FullDevmode with the few words that
 * have no place in it now, while the field tables say where each value goes for the stream's
 * version. The model's import and then the extension module's continue on the same reader, so the
 * stream fixes their order. After that the old words are folded into today's flags, the result is
 * copied to the destination, and header, papers and a model part that was not read are completed
 * for this printer.
 */
#include "core/devmode/older/older_versions.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "core/description/device_description.h"
#include "core/devmode/block_table.h"
#include "core/devmode/devmode_defaults.h"
#include "core/devmode/paper_records.h"
#include "core/devmode/stored_headers.h"
#include "core/devmode/stream/stream_reader.h"
#include "core/extension/devmode_image.h"
#include "core/extension/extension.h"
#include "core/instance/core_instance.h"

namespace vms {
namespace {

constexpr uint16_t kVersion301 = 0x301;
constexpr uint16_t kVersion400 = 0x400;
constexpr uint8_t kMainRecordTag = 1;

// Where the drivers of those versions kept the model part, behind settings laid out their own way.
constexpr uint16_t kModelPartOffsetUntil301 = 1504;
// These offsets count from the start of the DEVMODE, public part included, which is why
// TakeOlderIdentity subtracts kPublicSize when it derives dmDriverExtra from them.
constexpr uint16_t kModelPartOffset400 = 1476;
constexpr uint16_t kModelPartOffset500 = 1292;

// Up to version 0x400 some of today's flag bits had words of their own.
enum class OldProfileFlag : uint32_t { KeepsPageSize = 0x1, KeepsOrientation = 0x2, KeepsCopies = 0x4 };
enum class OldJobFlag : uint32_t { OptionA = 0x1, OptionB = 0x2 };
enum class OldWatermarkFlag : uint32_t { FirstPageOnly = 0x1 };

// The devmode has to stay the first member, since Unchanged reuses block fields whose places count
// from the start of a FullDevmode. The members behind it take words that only streams up to 0x400
// carry; for a later stream they stay zero.
struct OldSettings {
    FullDevmode devmode;
    Flags<OldProfileFlag> profileFlags;
    Flags<OldJobFlag> jobFlags;
    Flags<OldWatermarkFlag> watermarkFlags;
    LOGFONTW watermarkFont;
};

#define VMS_NOW(member) VMS_PLACE(OldSettings, devmode.member)

// These streams are only ever read, and the reader takes the type of a number or a raw field from the stream.
constexpr StreamField Number(uint8_t id, FieldPlace place) {
    return NumberField(id, TypeCode::Long, place);
}
constexpr StreamField Raw(uint8_t id, FieldPlace place) {
    return RawField(id, TypeCode::Record, place);
}
constexpr StreamField WideText(uint8_t id, FieldPlace place) {
    return ArrayField(id, TypeCode::WideChar, place);
}
constexpr StreamField AnsiText(uint8_t id, FieldPlace place) {
    return ArrayField(id, TypeCode::Char, place);
}

// Places here count from the PaperRecord, not from OldSettings, so kPageFields can use one table
// for both the page and the output size. The stored name is read and dropped; UpgradePapers renews
// the name code from the paper list.
constexpr StreamField kPaperFields[] = {
    Number(1, VMS_PLACE(PaperRecord, code)),   Number(2, VMS_PLACE(PaperRecord, id)),
    WideText(3, Nowhere()).Until(kVersion400),  // its name
    Raw(4, VMS_PLACE(PaperRecord, extent)),    Raw(5, VMS_PLACE(PaperRecord, area)),
};

// A group, unlike a record, is given no place of its own, so the places in this table count from
// the start of OldSettings.
constexpr StreamField kBookletFields[] = {
    Number(1, VMS_NOW(layout.bookletFlags)),
    Number(2, VMS_NOW(layout.sheetsPerSet)),
    Number(3, VMS_NOW(layout.bookletBinding)),
    Number(4, VMS_NOW(layout.bookletMargin)),
};

constexpr StreamField kPageTextFields[] = {
    Number(1, VMS_NOW(layout.edging)),
    Number(2, VMS_NOW(layout.datePosition)),
    Number(3, VMS_NOW(layout.userNamePosition)),
    Number(4, VMS_NOW(layout.pageNumberPosition)),
};

constexpr StreamField kPageFields[] = {
    Number(1, VMS_NOW(job.printFlags)),
    RecordField(2, VMS_NOW(job.pageSize), kPaperFields),
    RecordField(3, VMS_NOW(job.outputSize), kPaperFields),
    Number(4, VMS_NOW(layout.customPaperUnit)),
    Number(5, VMS_NOW(layout.bindingLocation)),
    Number(6, VMS_NOW(layout.bindingMarginMm)),
    Number(7, VMS_NOW(job.deviceLayout)),
    Number(8, VMS_NOW(job.pageLayout)),
    Number(9, VMS_NOW(layout.scalePercent)),
    Number(10, VMS_NOW(layout.nupPages)),
    Number(11, VMS_NOW(layout.pageOrder)),
    Number(12, VMS_NOW(layout.posterSize)),
    GroupField(13, kBookletFields),
    GroupField(14, kPageTextFields),
    Number(15, VMS_NOW(layout.jobDivideCount)),
};

// Id 7 stands twice, for two version ranges that must not overlap. Up to 0x400 it is a whole
// LOGFONTW and goes to the side member for conversion; from kLastOlderVersion on it is read
// straight into the watermark's own font.
constexpr StreamField kWatermarkFields[] = {
    Number(1, VMS_NOW(watermark.flags)),
    Number(2, VMS_PLACE(OldSettings, watermarkFlags)).Until(kVersion400),
    Number(3, Nowhere()).Until(kVersion400),
    Number(4, Nowhere()).Until(kVersion400),
    WideText(5, VMS_NOW(watermark.name)),
    WideText(6, VMS_NOW(watermark.text)),
    Raw(7, VMS_PLACE(OldSettings, watermarkFont)).Until(kVersion400),
    Raw(7, VMS_NOW(watermark.font)).Since(kLastOlderVersion),
    Number(8, VMS_NOW(watermark.colour)),
    Raw(9, VMS_NOW(watermark.offset)),
    Number(10, VMS_NOW(watermark.angle)),
};

constexpr StreamField kFinisherFields[] = {
    Number(1, VMS_NOW(finisher.flags)),          Number(2, VMS_NOW(finisher.staplePosition)),
    Number(3, Nowhere()).Until(kVersion400),     Number(4, VMS_NOW(finisher.punchLocation)),
    Number(5, VMS_NOW(finisher.foldLocation)),   Number(6, Nowhere()).Until(kVersion301),
    Number(7, VMS_NOW(finisher.sorterBinCount)), Number(8, VMS_NOW(finisher.sorterBin)),
};

// Field 13 fills only the first kColourSettingsSize bytes of the colour block; the stream does not
// touch the rest. Field 14 has no target, but its size is still stated.
constexpr StreamField kQualityFields[] = {
    Number(1, VMS_NOW(job.renderFlags)),
    Number(2, VMS_NOW(quality.purpose)),
    Number(3, VMS_NOW(job.colourMode)),
    Number(4, VMS_NOW(job.resolutionX)),
    Number(5, VMS_NOW(job.resolutionY)),
    Number(6, VMS_NOW(job.graphicsMode)),
    Number(7, VMS_NOW(job.bitsPerPixel)),
    Number(8, VMS_NOW(job.surfaceBitsPerPixel)),
    Number(9, VMS_NOW(quality.tonerSave)),
    Number(10, VMS_NOW(quality.smoothing)),
    Number(11, VMS_NOW(quality.greyCompensation)),
    Number(12, VMS_NOW(quality.pixelDepth)),
    Raw(13, {offsetof(OldSettings, devmode.colour), kColourSettingsSize}),
    Raw(14, Nowhere(sizeof(IccRecord))).Until(kVersion301),
    Number(15, VMS_NOW(quality.screenMode)),
    Number(16, VMS_NOW(quality.jpegThrough)),
    Number(17, VMS_NOW(quality.imageDetail)),
};

constexpr StreamField kMailboxFields[] = {
    Number(1, VMS_PLACE(OldSettings, jobFlags)).Until(kVersion400),
    Number(2, VMS_NOW(mailbox.number)),
    AnsiText(3, VMS_NOW(mailbox.documentName)),
};
static_assert(WellFormed(kPageFields) && WellFormed(kWatermarkFields) && WellFormed(kFinisherFields) &&
              WellFormed(kQualityFields) && WellFormed(kMailboxFields));

// A record that has the same fields today.
StreamField Unchanged(uint8_t id, Block block) {
    // A block field's place counts from the start of FullDevmode, while the reader is handed the
    // bytes of OldSettings. Both agree only while devmode lies at offset 0. Just the id is
    // replaced: the overlay block, for instance, is field 4 of the main record here.
    static_assert(offsetof(OldSettings, devmode) == 0);
    StreamField field = BlockField(block);
    field.id = id;
    return field;
}

// Answers whether the model's section follows.
// The tables place fields in the plain members alone, never in the devmode's room.
ByteSpan SettingsBytes(OldSettings& settings) {
    return WritableBytesAt(&settings, sizeof settings);
}

bool ReadSettings(StreamReader& reader, OldSettings& settings) {
    const StreamField mainRecord[] = {
        Number(1, VMS_NOW(job.generalFlags)),
        Number(2, VMS_PLACE(OldSettings, profileFlags)).Until(kVersion400),
        GroupField(3, kPageFields),
        Unchanged(4, Block::Overlay),
        GroupField(5, kWatermarkFields),
        GroupField(6, kFinisherFields),
        Unchanged(7, Block::PaperSource),
        GroupField(8, kQualityFields),
        Unchanged(9, Block::Utility),
        GroupField(10, kMailboxFields),
        WideText(11, VMS_NOW(profile.name)),
        Number(12, VMS_NOW(job.operation)),
        Number(13, Nowhere()).Until(kVersion301),
    };
    // Stops right behind the model section's tag, where ReadModelSection takes the reader over, or
    // at the end mark. Other tags are stepped over, and a second main record would be read over
    // the first.
    for (uint8_t tag = reader.ReadTag(); tag != kEndTag; tag = reader.ReadTag()) {
        if (tag == kModelSectionTag) return true;
        if (tag == kMainRecordTag) {
            reader.ReadField(GroupField(tag, mainRecord), SettingsBytes(settings), Grammar::Older);
        }
    }
    return false;
}

#undef VMS_NOW

// Must run only for versions below kLastOlderVersion. For a later stream the old words are zero,
// and setting today's flags and the watermark font from them would wipe what was read directly.
void UpgradeToVersion500(OldSettings& old) {
    Flags<GeneralFlag>& flags = old.devmode.job.generalFlags;
    flags.Set(GeneralFlag::ProfileKeepsPageSize, old.profileFlags.Has(OldProfileFlag::KeepsPageSize));
    flags.Set(GeneralFlag::ProfileKeepsOrientation, old.profileFlags.Has(OldProfileFlag::KeepsOrientation));
    flags.Set(GeneralFlag::ProfileKeepsCopies, old.profileFlags.Has(OldProfileFlag::KeepsCopies));
    flags.Set(GeneralFlag::JobOptionA, old.jobFlags.Has(OldJobFlag::OptionA));
    flags.Set(GeneralFlag::JobOptionB, old.jobFlags.Has(OldJobFlag::OptionB));

    WatermarkBlock& watermark = old.devmode.watermark;
    watermark.flags.Set(WatermarkFlag::FirstPageOnly, old.watermarkFlags.Has(OldWatermarkFlag::FirstPageOnly));
    const LOGFONTW& font = old.watermarkFont;
    // The assignment replaces the whole font, face included, so the face name has to be copied
    // after it. Height, escapement, weight, italic and face are all that is kept of the LOGFONTW.
    watermark.font = {
        .size = font.lfHeight, .escapement = font.lfEscapement, .weight = font.lfWeight, .italic = font.lfItalic};
    CopyText(watermark.font.face, FieldText(font.lfFaceName));
}

// Older drivers numbered the papers by their place in the list; only the code has kept its meaning.
void UpgradePapers(CoreInstance& core, PaperId defaultPaper, FullDevmode& devmode) {
    PaperRecord& page = devmode.job.pageSize;
    PaperRecord& output = devmode.job.outputSize;
    // The public part follows only while it still names the same paper as the record. With code 9,
    // id 130 and a public paper of 130, both become 9; with a public paper of 1, the record and
    // the public part stay as they are. The comparison needs the old id, so it comes before the id
    // is changed.
    if (PaperOf(devmode.pub) == page.id && page.code != PaperId::Custom) {
        page.id = page.code;
        devmode.pub.dmPaperSize = static_cast<short>(page.code);
    }
    if (output.code != PaperId::Custom) output.id = output.code;

    const auto papers = core.GetPaperList();
    MatchCustomPaper(papers, defaultPaper, page, &devmode.pub);
    MatchCustomPaper(papers, defaultPaper, output, nullptr);
    // Comes last, because MatchCustomPaper may have put another paper into either record.
    RenewNameCode(papers, page);
    RenewNameCode(papers, output);
}

// Only 0x400 itself has the offset 1476. Everything up to 0x301 gets 1504 and all the rest 1292,
// so 0x302 would be treated like 0x500.
uint16_t OlderModelPartOffset(uint32_t version) {
    if (version <= kVersion301) return kModelPartOffsetUntil301;
    return version == kVersion400 ? kModelPartOffset400 : kModelPartOffset500;
}

// The imports of the model and of the extension module see the earlier driver's public part and identity, and the model
// part where that driver kept it, with this printer's model area behind it.
void TakeOlderIdentity(const DEVMODEW& pub, const StoredIdentity& identity, size_t modelArea, FullDevmode& work) {
    PrivateHeader& header = work.header;
    // Clearing first leaves modelPartSize and trailerSize at zero until an import states them.
    // TakeStoredIdentity carries neither the version nor the device code, so both are set
    // separately below.
    header = {};
    TakeStoredIdentity(identity, header);
    header.privateVersion = identity.privateVersion;
    header.modelPartOffset = static_cast<int16_t>(OlderModelPartOffset(identity.privateVersion));
    header.deviceCode = identity.deviceCode;
    work.pub = pub;
    // For version 0x400 and a model area of 1000 bytes this is 1476 + 1000 - kPublicSize, that is,
    // everything behind the public part.
    work.pub.dmDriverExtra = static_cast<WORD>(header.modelPartOffset + modelArea - kPublicSize);
}

// Answers the size of the module's area. Its import gets a DEVMODE of the earlier layout, so that it finds the model
// part where that driver kept it and puts its area behind it; both then move to the model part of `work`.
uint16_t ImportExtensionArea(Extension& extension, StreamReader& reader, size_t modelArea, FullDevmode& work) {
    const size_t offset = static_cast<uint16_t>(work.header.modelPartOffset);
    // The core's services read any DEVMODE they are handed as the full form up to its room, so the block has that.
    Bytes older(std::max<size_t>(kFullDevmodeBaseSize, offset + modelArea));
    // The public part and the header lie in front of the job block, and the module finds them at
    // the same place in the older layout, so they go over in one piece. The settings between them
    // and the older model offset are not filled in.
    const size_t headSize = offsetof(FullDevmode, job);
    std::copy_n(BytesOf(work).begin(), headSize, older.begin());
    // The size comes from the model's import and is signed: -5 counts as 0, and a value above
    // sizeof work.model is cut to it, so the copy stays within the model part.
    const auto modelSize =
        static_cast<size_t>(std::clamp<int16_t>(work.header.modelPartSize, 0, static_cast<int16_t>(sizeof work.model)));
    std::ranges::copy(BytesOf(work.model).first(modelSize), older.begin() + offset);

    DevmodeImage image(extension.Services(), std::move(older));
    const auto size =
        static_cast<uint16_t>(extension.Call(&ExtensionTable::importDevmode, 0U, image.Devmode(), &reader));
    const ByteSpan area = image.Bytes().subspan(offset, modelArea);
    // The model part is copied back as well, so changes that the module made to it are kept.
    std::ranges::copy(area.first(modelSize), WritableBytesOf(work.model).begin());
    // The module's own count is not taken beyond the room behind the model part. With a model area
    // of 1000, a model part of 600 and a reported size of 500, only 400 bytes are taken.
    const ByteView read = area.subspan(modelSize).first(std::min<size_t>(size, modelArea - modelSize));
    // In `work` the area lies behind the model part of the full form.
    const int16_t olderOffset = std::exchange(work.header.modelPartOffset, int16_t{offsetof(FullDevmode, model)});
    const bool put = PutExtensionArea(read, work);
    // The header describes the older layout again from here on; the offset of the full form was
    // needed for PutExtensionArea alone.
    work.header.modelPartOffset = olderOffset;
    return put ? static_cast<uint16_t>(read.size()) : 0;
}

// False when the model has taken nothing from the stream. The extension module's section follows the model's directly.
bool ReadModelSection(CoreInstance& core, StreamReader& reader, size_t modelArea, FullDevmode& work) {
    // The section's own tag has been read by now, so an unchanged position means that the import
    // took no tags. Such a section counts as unread even when the import reports success.
    const size_t start = reader.TagPosition();
    const bool read = core.GetHooks().ImportPrivateDevmode(core, reader, work) && reader.TagPosition() != start;
    // Has to happen before the module's import, which expects its area behind modelPartSize bytes.
    // With 0, ImportExtensionArea copies no model part and takes the area directly from the older
    // offset.
    if (!read) work.header.modelPartSize = 0;
    if (Extension* extension = core.GetExtension()) {
        work.header.trailerSize = ImportExtensionArea(*extension, reader, modelArea, work);
    }
    return read;
}

// A model section that gave nothing takes the default's model part. The area that the module has read is the job's,
// so it stays, moved behind that part.
void TakeDefaultModelPart(const FullDevmode& defaults, FullDevmode& devmode) {
    // ExtensionArea gives a view into the devmode, and TakeModelPart may change the length of the
    // part in front of it. So the bytes are copied out first and put back afterwards.
    const ByteView read = ExtensionArea(devmode);
    const Bytes area(read.begin(), read.end());
    TakeModelPart(defaults, devmode);
    PutExtensionArea(area, devmode);
}

// Searches only the first unbroken run of user-defined rows; one that follows a row of another
// kind is not seen. The exact pass over all of them comes first, so for 2100 x 2970 a form of just
// that size wins over an earlier one of 2130 x 2970, which is within 49. The pointer refers into
// `papers`, and an empty run gives null.
const PaperListRow* FindFormOfSize(std::span<const PaperListRow> papers, PaperExtent extent) {
    constexpr int64_t kNearTolerance = 49;
    const auto isUserDefined = [](const PaperListRow& paper) { return paper.kind == PaperId::Custom; };
    const auto first = std::ranges::find_if(papers, isUserDefined);
    const std::span forms(first, std::find_if_not(first, papers.end(), isUserDefined));

    for (const int64_t tolerance : {int64_t{0}, kNearTolerance}) {
        for (const PaperListRow& form : forms) {
            if (form.paperId != PaperId::Custom && HasSize(form, extent, tolerance)) return &form;
        }
    }
    return nullptr;
}

}  // namespace

void MatchCustomPaper(std::span<const PaperListRow> papers, PaperId defaultPaper, PaperRecord& paper, DEVMODEW* pub) {
    // When the public part names another paper, the record is not the one in force, so neither of
    // them is changed.
    if (pub && (pub->dmFields & DM_PAPERSIZE) && PaperOf(*pub) != paper.id) return;
    if (paper.code != PaperId::Custom || papers.empty()) return;

    if (const PaperListRow* form = FindFormOfSize(papers, paper.extent)) {
        paper = PaperRecordOf(*form);
    } else {
        const PaperListRow* fallback = FindPaper(papers, defaultPaper);
        if (fallback) paper = PaperRecordOf(*fallback);
        // Without a row for the default paper, the record takes its number but keeps its own
        // extent, and `pub` is left alone.
        paper.code = paper.id = defaultPaper;
        if (!fallback) return;
    }
    if (pub) {
        // In a DEVMODE the length and width override the paper size, so their bits must go or the
        // custom measures would still win over the form.
        pub->dmFields = (pub->dmFields & ~(DM_PAPERLENGTH | DM_PAPERWIDTH)) | DM_PAPERSIZE;
        pub->dmPaperSize = static_cast<short>(paper.id);
    }
}

// Fails only before the destination is touched. Once a reader exists the result is true, whatever
// the stream yields.
bool ConvertOldDevmode(CoreInstance& core, ByteView source, FullDevmode& destination) {
    const DeviceDescription* description = core.GetDeviceDescription();
    const FullDevmode* defaults = core.GetDevmode(DevmodeKind::DriverDefault);
    const auto pub = ReadAt<DEVMODEW>(source, 0);
    const auto header = ReadAt<OlderHeader>(source, kPublicSize);
    if (!description || !defaults || !pub || !header) return false;
    const uint32_t version = header->identity.privateVersion;
    auto reader = StreamReader::Behind(source, kOlderTagsOffset, header->tagSize, version);
    if (!reader) return false;

    // Value-initialised, so a field that the stream does not bring stays zero. `work` refers into
    // this object and lives no longer than it.
    const auto settings = std::make_unique<OldSettings>();
    FullDevmode& work = settings->devmode;
    const size_t modelArea = core.GetFullDevmodeSize() - offsetof(FullDevmode, model);
    // Identity and extension room have to be in place before any section is read, because the
    // imports look at the header and the module's area is put into that room.
    TakeOlderIdentity(*pub, header->identity, modelArea, work);
    work.extension.resize(core.GetFullDevmodeSize() - kFullDevmodeBaseSize);
    const bool modelFollows = ReadSettings(*reader, *settings);
    const bool modelRead = modelFollows && ReadModelSection(core, *reader, modelArea, work);
    // Runs after the model's and the module's imports, so these see the flags as the stream had
    // them.
    if (version < kLastOlderVersion) UpgradeToVersion500(*settings);

    destination = work;
    // FillPrivateHeader writes the header for this printer, so the two sizes found while reading
    // are saved here and put back after it. TakeDefaultModelPart relies on them to find the
    // module's area.
    const int16_t modelPartSize = work.header.modelPartSize;
    const uint16_t trailerSize = work.header.trailerSize;
    destination.pub.dmDriverExtra = static_cast<WORD>(core.GetFullDevmodeSize() - kPublicSize);

    // The older tables have no field for a saved colour matching method. With this flag set,
    // HideIcmMethod and RestoreIcmMethod leave dmICMMethod alone. It has to be set after reading,
    // since the quality group fills renderFlags.
    destination.job.renderFlags.Set(RenderFlag::KeepIcmMethod);
    destination.job.savedIcmMethod = DMICMMETHOD_NONE;
    // The page text group brings positions only, so colour and font would otherwise stay unset.
    destination.layout.textColour = defaults->layout.textColour;
    destination.layout.textFont = defaults->layout.textFont;
    LayoutPrivateBlocks(destination, core.GetDriverInfo().blockFlags);
    FillPrivateHeader(*description, core.GetFullDevmodeSize(), destination);
    destination.header.modelPartSize = modelPartSize;
    destination.header.trailerSize = trailerSize;
    UpgradePapers(core, description->features.defaultPaper, destination);

    if (!modelRead) {
        TakeDefaultModelPart(*defaults, destination);
        // The driver version goes with the model part, so both come from the default together.
        destination.pub.dmDriverVersion = defaults->pub.dmDriverVersion;
    }
    return true;
}

}  // namespace vms
