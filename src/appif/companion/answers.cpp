// What the page composer reads: one row a request number, in the composer's codes. The answers about paper are in
// paper_answers.cpp.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "appif/companion/companion_records.h"
#include "appif/companion/companion_rows.h"
#include "appif/companion/fmix.h"
#include "appif/companion/query_answers.h"
#include "base/registry.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "psmodel/options/output_abilities.h"
#include "resources/companion/ids.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

using namespace companion;

std::uint32_t PageOrderCode(const FMIX& f) {
    return ToRaw(Layout(f).pageOrder);
}
bool Portrait(const FMIX& f) {
    return Public(f).dmOrientation == DMORIENT_PORTRAIT;
}
bool SheetsHave(const FMIX& f, SheetFlag flag) {
    return f.Model().source.sheets.Has(flag);
}

/// The booklet whose imposition the driver does, not the device or the application.
bool DriverImposesBooklet(const FMIX& f) {
    return IsLayout(f, PageLayout::Booklet) && !OutputHas(f, OutputFlag::BookletInDevice) &&
           !f.Model().output.finishing.Has(FinishingFlag::BookletInApplication);
}

/// A saddle fold without staples, in sets of so many sheets, which the composer reads as its booklet sets.
bool FoldsSaddleSets(const FMIX& f) {
    return f.Has(Feature::CenterFoldChoice) && IsLayout(f, PageLayout::Booklet) &&
           f.Model().output.finishing.Has(FinishingFlag::CentreFold) &&
           !Layout(f).bookletFlags.Has(BookletFlag::CentreFoldStaple);
}
bool PerfectBinding(const FMIX& f) {
    return OutputHas(f, OutputFlag::PerfectBinding);
}

/// Covers of a perfect binding printed on the outside.
bool PrintsBindingCover(const FMIX& f) {
    const OutputPart& output = f.Model().output;
    return PerfectBinding(f) && output.coverPrinting == CoverPrinting::CoverPage &&
           IsOneOf(static_cast<PrintedSides>(output.frontCoverSides), {PrintedSides::Front, PrintedSides::Back});
}

// ---- Layout

Answer ComposerSwitch(const FMIX& f) {
    return Switch(Job(f).generalFlags.Has(GeneralFlag::FoliamixerSwitch));
}
Answer CollatedByDriver(const FMIX& f) {
    return Switch(PrintsWith(f, PrintFlag::PcCollate));
}

// The low bits come from the reverse switch or, for a booklet the driver imposes, are fixed at 3;
// bit 0x4 depends on orientation and binding side.
Answer ReverseAndBookletBinding(const FMIX& f) {
    const LayoutBlock& layout = Layout(f);
    const auto binding = ToRaw(layout.bookletBinding);
    std::uint32_t answer = Switch(PrintsWith(f, PrintFlag::PcReverse));
    // This test takes binding 1 for portrait and 0 for landscape, the opposite of the test for
    // driver booklets below, so the two conditions cannot be merged.
    if (PrintsWith(f, PrintFlag::PcBooklet) &&
        layout.bookletFlags.Has({BookletFlag::CentreFoldStaple, BookletFlag::DivideIntoSets}) &&
        ((Portrait(f) && binding == 1) || (!Portrait(f) && binding == 0))) {
        answer |= 0x4;
    }
    // With a printer controller and no universal driver, the answer stops here and the booklet
    // rule below does not apply.
    if (f.Has(Feature::PrinterController) && !f.Has(Feature::UniversalDriver)) return answer;
    if (DriverImposesBooklet(f)) {
        // Replaces the earlier answer, including any 0x4 set above. A portrait booklet with
        // binding 0 gives 7, and with binding 1 gives 3.
        answer = 3;
        if ((Portrait(f) && binding == 0) || (!Portrait(f) && binding == 1)) answer |= 0x4;
    }
    return answer;
}

// A layout counts only when its print flag is set as well: a booklet also needs two-sided
// printing, and N-up without PcNup answers 0. Code 2 maps to 10, out of sequence with its
// neighbours, so the table cannot become a sum.
Answer LayoutKind(const FMIX& f) {
    switch (Job(f).pageLayout) {
        case PageLayout::Booklet: return Switch(Job(f).printFlags.Has({PrintFlag::PcBooklet, PrintFlag::TwoSided}));
        case PageLayout::Nup:
            if (!PrintsWith(f, PrintFlag::PcNup)) return 0;
            return Mapped<6>(NupCode(f), {{{0, 1}, {1, 2}, {2, 10}, {3, 3}, {4, 4}, {5, 5}}}, 0);
        case PageLayout::Catalog: return 4;
        default: return 0;
    }
}

// Eight orders fold into six answers: 0 and 4 both give 0, and 2 and 6 both give 2. PageOrder maps
// the same codes through a different table for another request number, so a change here does not
// carry over.
Answer NupOrder(const FMIX& f) {
    if (!IsLayout(f, PageLayout::Nup)) return 0;
    return Mapped<8>(PageOrderCode(f), {{{0, 0}, {1, 5}, {2, 2}, {3, 7}, {4, 0}, {5, 1}, {6, 2}, {7, 3}}}, 0);
}

// The catalog layout overrides the chosen edging. Otherwise 1 to 11 shift down to 0 to 10, so 7
// also answers 6, and both 0 and 1 answer 0.
Answer EdgingCode(const FMIX& f) {
    if (IsLayout(f, PageLayout::Catalog)) return 6;
    const auto edging = ToRaw(Layout(f).edging);
    return edging >= 1 && edging <= 11 ? edging - 1 : 0;
}

Answer AutoColour(const FMIX& f) {
    return Switch(PrintsWith(f, PrintFlag::PcAutoColour) && Job(f).colourMode == ColourMode::Auto);
}

Answer Zero(const FMIX&) {
    return 0;
}
Answer One(const FMIX&) {
    return 1;
}

// Gives the real copy count only when the driver collates and the job is not divided; otherwise 1.
// Copies, by contrast, reports dmCopies whatever the flags say.
Answer CopiesOfDriver(const FMIX& f) {
    if (PrintsWith(f, PrintFlag::JobDivide) || !PrintsWith(f, PrintFlag::PcCollate)) return 1;
    return static_cast<std::uint32_t>(Public(f).dmCopies);
}

Answer CatalogPages(const FMIX& f) {
    return IsLayout(f, PageLayout::Catalog) ? 9 : 1;
}

// Answers 0 when there is no two-sided driver booklet, 0xFFFFFFFF for a booklet not divided into
// sets, and otherwise the number of sheets in a set.
Answer BookletSheetsPerSet(const FMIX& f) {
    std::uint32_t answer = 0;
    const LayoutBlock& layout = Layout(f);
    if (IsLayout(f, PageLayout::Booklet) && Job(f).printFlags.Has({PrintFlag::PcBooklet, PrintFlag::TwoSided})) {
        answer = layout.bookletFlags.Has(BookletFlag::DivideIntoSets) ? layout.sheetsPerSet : 0xFFFFFFFF;
    }
    // The signed comparison matters: 0xFFFFFFFF reads as -1 and fails the test, so the saddle
    // count replaces only a real set size and never the mark of an undivided booklet.
    if (static_cast<std::int32_t>(answer) >= 1 && FoldsSaddleSets(f)) answer = f.Model().output.saddleSheetsPerSet;
    return answer;
}

Answer BookletBindingSide(const FMIX& f) {
    return Switch(ToRaw(Layout(f).bookletBinding) == 1);
}

// The margin is in tenths of a millimetre, of which an inch has 254. A margin of 100 at a
// resolution of 600 gives 60000 / 254, or 236 dots after the fraction is dropped.
Answer BookletMarginDots(const FMIX& f) {
    if (!Layout(f).bookletFlags.Has(BookletFlag::UseMargin)) return 0;
    return static_cast<std::uint32_t>(Layout(f).bookletMargin * Job(f).resolutionX / 254);
}

// A saddle fold in sets answers 1 even though its staple flag is off, since FoldsSaddleSets
// requires that. StapledBooklet reports the plain flag, so the two can differ for the same job.
Answer CentreFoldStaple(const FMIX& f) {
    if (FoldsSaddleSets(f)) return 1;
    return Switch(Layout(f).bookletFlags.Has(BookletFlag::CentreFoldStaple));
}

Answer BookletSets(const FMIX& f) {
    return Switch(IsLayout(f, PageLayout::Booklet) && Layout(f).bookletFlags.Has(BookletFlag::DivideIntoSets));
}

// Falls back to 15 when there is no division. The layout is checked only for saddle sets, so other
// jobs get a number as well, and BookletSets is what tells whether sets are in use.
Answer SheetsPerBookletSet(const FMIX& f) {
    if (FoldsSaddleSets(f)) return f.Model().output.saddleSheetsPerSet;
    return Layout(f).bookletFlags.Has(BookletFlag::DivideIntoSets) ? Layout(f).sheetsPerSet : 15;
}

Answer Copies(const FMIX& f) {
    return static_cast<std::uint32_t>(Public(f).dmCopies);
}
Answer JobDivide(const FMIX& f) {
    return PrintsWith(f, PrintFlag::JobDivide) ? Layout(f).jobDivideCount : 0;
}
Answer Poster600(const FMIX& f) {
    return Switch(IsLayout(f, PageLayout::Poster) && Job(f).resolutionX <= 600);
}
// Sizes 0, 1 and 2 become 2, 3 and 4, and anything else 1. Two request numbers share this answer,
// so changing it affects both.
Answer PosterTiles(const FMIX& f) {
    return Mapped<3>(ToRaw(Layout(f).posterSize), {{{0, 2}, {1, 3}, {2, 4}}}, 1);
}
Answer PosterReverse(const FMIX& f) {
    return Switch(PrintsWith(f, PrintFlag::PosterReverse));
}

// ---- Colour matching

const ColourMatching& Colour(const FMIX& f) {
    return f.Devmode().colour;
}

// Zero stands for a layout other than catalog, which is why colour and monochrome are 1 and 2
// rather than 0 and 1.
Answer MonochromeCatalog(const FMIX& f) {
    if (!IsLayout(f, PageLayout::Catalog)) return 0;
    return Colour(f).monochrome != 0 ? 2 : 1;
}

// One bit for each kind of object: text 1, images 2, graphics 4. Text and graphics together give
// 5.
Answer AdjustedObjects(const FMIX& f) {
    const ColourMatching& colour = Colour(f);
    return (colour.adjustText ? 0x1U : 0) | (colour.adjustImages ? 0x2U : 0) | (colour.adjustGraphics ? 0x4U : 0);
}

/// The slot whose adjustment the composer sees: images before graphics before text.
const IccRecord& AdjustedSlot(const FMIX& f) {
    const ColourMatching& colour = Colour(f);
    if (colour.adjustImages) return colour.slots[kImageSlot].icc;
    if (colour.adjustGraphics) return colour.slots[kGraphicsSlot].icc;
    // Also reached when no kind of object is adjusted, so callers get the text slot then instead
    // of nothing.
    return colour.slots[kTextSlot].icc;
}

// Widening through a signed 32-bit value keeps the sign: -5 becomes 0xFFFFFFFB, not 0xFB.
std::uint32_t Widened(std::int8_t value) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

// The colour record holds each byte of a slot's settings as a signed one, widened to 32 bits.
std::int32_t SignedByte(std::uint8_t byte) {
    return static_cast<std::int32_t>(static_cast<std::int8_t>(byte));
}

SdkResult ColourBalance(FMIX& f, SdkBuffer data) {
    const IccRecord& slot = AdjustedSlot(f);
    return WriteTwoWords(data, Widened(slot.balanceX), Widened(slot.balanceY));
}

SdkResult ColourBrightness(FMIX& f, SdkBuffer data) {
    const IccRecord& slot = AdjustedSlot(f);
    return WriteTwoWords(data, Widened(slot.brightness), Widened(slot.contrast));
}

// The second level belongs to monochrome printing and the first to colour.
Answer ColourLevel(const FMIX& f) {
    return Colour(f).levels[Colour(f).monochrome ? 1 : 0];
}

// Builds the record in zeroed local memory and writes it out whole, even when the result is
// Failed. The caller's buffer must have room for a full FmixColourRecord.
SdkResult ColourRecord(FMIX& f, SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    FmixColourRecord record{};
    record.deviceWord = ToRaw(f.Devmode().header.deviceCode);
    const DeviceDescription* description = f.Description();
    if (description && description->features.engineType == EngineType::InkJet) record.deviceWord += 0x8;
    SdkResult answer = SdkResult::Done;
    for (int slot = 0; slot < 3; ++slot) {
        const IccRecord& icc = Colour(f).slots[slot].icc;
        FmixColourEntry& entry = record.entries[slot];
        entry.values[0] = SignedByte(ToRaw(icc.mode));
        entry.values[1] = SignedByte(ToRaw(icc.intent));
        entry.values[2] = SignedByte(icc.gamma);
        // A length equal to the field size means that no terminator was found. That makes the
        // answer Failed, but the loop goes on and fills the remaining slots.
        const std::size_t length = strnlen(icc.profileFile, sizeof icc.profileFile);
        if (length == sizeof icc.profileFile) answer = SdkResult::Failed;
        // Copies at most one byte less than the target holds; as the record started zeroed, the
        // name stays terminated even when it is cut.
        std::memcpy(entry.profileFile, icc.profileFile, std::min(length, sizeof entry.profileFile - 1));
    }
    record.coatedPaper = Switch(static_cast<MediaType>(f.Devmode().paperSource.mediaType) == MediaType::Coated);
    std::memcpy(data.Data(), &record, sizeof record);
    return answer;
}

Answer ColourModeSwitch(const FMIX& f) {
    return Public(f).dmColor == DMCOLOR_COLOR ? Switch(Job(f).renderFlags.Has(RenderFlag::VeluTone)) : 0;
}
Answer VividColour(const FMIX& f) {
    return Job(f).renderFlags.Has(RenderFlag::VeluToneAll) ? 2 : 1;
}
Answer VividLevel(const FMIX&) {
    return 10;
}
Answer VividStrength(const FMIX& f) {
    return Job(f).renderFlags.Has(RenderFlag::VeluToneVivid) ? 100 : 0;
}

Answer ColourDevice(const FMIX& f) {
    const DeviceDescription* description = f.Description();
    return Switch(description && IsPresent(description->features.color) && Public(f).dmColor == DMCOLOR_COLOR);
}

// The answer follows dmICMMethod, and only DMICMMETHOD_NONE looks further. There, one slot not
// matched by the driver, or device link matching, gives 255; otherwise device matching gives 2 and
// the rest 1.
Answer ComposerColourCode(const FMIX& f) {
    const auto& slots = Colour(f).slots;
    const auto byDriver = [&](int slot) { return slots[slot].icc.mode == MatchingMode::Driver; };
    switch (Public(f).dmICMMethod) {
        case DMICMMETHOD_NONE:
            if (!byDriver(kTextSlot) || !byDriver(kGraphicsSlot) || !byDriver(kImageSlot)) return 255;
            if (f.Model().quality.flags.Has(QualityFlag::DeviceLinkMatching)) return 255;
            return f.Model().quality.flags.Has(QualityFlag::DeviceMatching) ? 2 : 1;
        case DMICMMETHOD_SYSTEM: return 4;
        case DMICMMETHOD_DRIVER: return 3;
        case DMICMMETHOD_DEVICE: return 2;
        default: return 0;
    }
}

// Values 0 and 4 are handled before the table because they share answer 6 with value 1. A value in
// neither place, such as 3, answers 0.
Answer GreyCompensationCode(const FMIX& f) {
    const auto grey = ToRaw(static_cast<GrayCompensation>(f.Devmode().quality.greyCompensation));
    if (grey == 0 || grey == 4) return 6;
    return Mapped<7>(grey, {{{1, 6}, {2, 4}, {5, 2}, {6, 1}, {7, 5}, {8, 3}, {9, 7}}}, 0);
}

// ---- The job and the device
Answer Resolution(const FMIX& f) {
    return static_cast<std::uint32_t>(Job(f).resolutionX);
}
// The surface depth takes the upper 16 bits and the job's depth the lower: 24 and 8 give
// 0x00180008.
Answer BitDepths(const FMIX& f) {
    return static_cast<std::uint32_t>(Job(f).surfaceBitsPerPixel) << 16 | Job(f).bitsPerPixel;
}
Answer Raster(const FMIX& f) {
    return Switch(Job(f).graphicsMode == GraphicsMode::Raster);
}
// Compares the whole operation value, so a proof combined with another operation answers 0,
// whereas ComposerJob below tests a single flag.
Answer ProofJob(const FMIX& f) {
    return Switch(Job(f).operation.Raw() == ToRaw(JobOperation::Proof));
}
Answer ComposerJob(const FMIX& f) {
    return Switch(Job(f).operation.Has(JobOperation::Foliamixer));
}
Answer DescriptionLanguage(const FMIX& f) {
    return ToRaw(f.Devmode().header.descriptionLanguage);
}
Answer ModelNumberAnswer(const FMIX& f) {
    return f.ModelNo();
}

// ---- Banner, covers and inserted sheets

bool ChoosesBannerByMedia(const FMIX& f) {
    return f.Model().output.bannerPaperFlags.Has(BannerPaperFlag::SelectByType);
}
Answer BannerByMedia(const FMIX& f) {
    return Switch(ChoosesBannerByMedia(f));
}
// Choosing by media switches off both source answers, so this and BannerByMedia are not 1 at the
// same time. An automatic source also counts as no source.
Answer BannerFromSource(const FMIX& f) {
    if (ChoosesBannerByMedia(f)) return 0;
    return Switch(f.Model().output.bannerSource != BinId::Auto);
}
Answer BannerSource(const FMIX& f) {
    if (ChoosesBannerByMedia(f) || f.Model().output.bannerSource == BinId::Auto) return 0;
    return Signed16(static_cast<std::int16_t>(BinCode(f.Model().output.bannerSource)));
}
Answer BannerMedia(const FMIX& f) {
    return ChoosesBannerByMedia(f) ? Signed16(static_cast<std::int16_t>(ToRaw(f.Model().output.bannerMedia))) : 0;
}

// The banner is dropped when one of these settings applies, even if its own flag is on: a stapled
// centre fold, a stored, secured or held job, form creation, the fixed landscape staple position
// or a C-fold.
Answer BannerSheet(const FMIX& f) {
    const JobBlock& job = Job(f);
    if (!f.Model().output.bannerFlags.Has(BannerFlag::On) ||
        Layout(f).bookletFlags.Has(BookletFlag::CentreFoldStaple) ||
        job.operation.HasAny({JobOperation::Store, JobOperation::Secured, JobOperation::Hold}) ||
        f.Devmode().overlay.mode == OverlayMode::CreateForm || StaplesLandscapeAtFixedPosition(f.Context()) ||
        OutputHas(f, OutputFlag::CFold)) {
        return 0;
    }
    // The hard disk is asked for only where the feature requires it, and missing option data
    // counts as having one, so the banner stays on.
    const PsOptionBlock* options = f.Options();
    return Switch(!f.Has(Feature::OffsetNeedsHardDisk) || !options || options->options.Has(DeviceOption::HardDisk));
}

std::uint32_t Sides(PrintedSides sides) {
    return ToRaw(sides);
}

// Sides 1 to 3 answer 256 times their number, and 0 answers 1024. The back cover uses the same
// codes plus 4096, so one side gives 256 here and 4352 there. Only the front cover is withheld for
// a booklet with PcBooklet.
Answer FrontCover(const FMIX& f) {
    if (!SheetsHave(f, SheetFlag::FrontCover) || PerfectBinding(f) ||
        (IsLayout(f, PageLayout::Booklet) && PrintsWith(f, PrintFlag::PcBooklet))) {
        return 0;
    }
    return Mapped<4>(Sides(f.Model().source.frontCoverSides), {{{0, 1024}, {1, 256}, {2, 512}, {3, 768}}}, 1024);
}

Answer BackCover(const FMIX& f) {
    if (!SheetsHave(f, SheetFlag::BackCover) || PerfectBinding(f)) return 0;
    return Mapped<4>(Sides(f.Model().source.backCoverSides), {{{0, 5120}, {1, 4352}, {2, 4608}, {3, 4864}}}, 5120);
}

// Looks at the first insertion alone and keeps the low four bits of its sides, so later insertions
// with other sides do not affect InsertedSheets.
std::uint32_t InsertedSides(const FMIX& f) {
    return ToRaw(f.Model().source.insertions[0].Sides()) & 0xF;
}

// The first kind found wins, in the order insertion, chapter, index. Sides 1 to 3 answer as they
// are and 0 becomes 4. Chapter paper is always 17, and index paper is 33 for side 1 and 36 for
// every other value.
Answer InsertedSheets(const FMIX& f) {
    if (!PaperSelectionIs(f, {PaperSelection::InsertSheet}) || PerfectBinding(f)) return 0;
    if (SheetsHave(f, SheetFlag::InsertionPaper))
        return Mapped<4>(InsertedSides(f), {{{0, 4}, {1, 1}, {2, 2}, {3, 3}}}, 4);
    if (SheetsHave(f, SheetFlag::ChapterPaper)) return 17;
    if (SheetsHave(f, SheetFlag::IndexPaper)) return InsertedSides(f) == 1 ? 33 : 36;
    return 0;
}

bool HasInsertedPages(const FMIX& f) {
    return f.Model().source.sheets.HasAny({SheetFlag::InsertionPaper, SheetFlag::ChapterPaper, SheetFlag::IndexPaper});
}

SdkResult InsertedPages(FMIX& f, SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    // The list's count bounds the loop below and also indexes the model's insertions, so it must
    // not exceed the number of those.
    const InsertedPageList list = InsertedPageListAt(data);
    if (!HasInsertedPages(f)) {
        // Only the first entry is zeroed; the others keep what the caller had there, so a leading
        // 0 has to be read as the end of the list.
        list.pages.Write<std::uint16_t>(0);
        return SdkResult::Done;
    }
    for (int index = 0; index < list.count; ++index) {
        list.pages.Write<std::uint16_t>(f.Model().source.insertions[index].page, index);
    }
    return SdkResult::Done;
}

Answer BindingCoverPrinted(const FMIX& f) {
    return Switch(PrintsBindingCover(f));
}
// A printed binding cover with no booklet in the device gives no value at all: Query then returns
// Done and leaves the caller's word unchanged. In the other cases the answer is 0 for a booklet in
// the device and 1 otherwise.
Answer BindingInDevice(const FMIX& f) {
    const bool bookletInDevice = IsLayout(f, PageLayout::Booklet) && OutputHas(f, OutputFlag::BookletInDevice);
    if (PrintsBindingCover(f)) return bookletInDevice ? Answer{0} : std::nullopt;
    return bookletInDevice ? 0 : 1;
}

// ---- Finishing

Answer DuplexCode(const FMIX& f) {
    if (IsLayout(f, PageLayout::Booklet)) return 2;
    return Switch(Public(f).dmDuplex != DMDUP_SIMPLEX);
}
Answer Stapled(const FMIX& f) {
    return Switch(f.Devmode().finisher.flags.Has(FinisherFlag::Staple));
}

// Fills four bytes, a pair from the table and two zeros: location 14 gives 4, 2, 0, 0. A location
// outside the table, such as 13, leaves the buffer as it was and still returns Done, so the caller
// should set its own default first.
SdkResult StaplePosition(FMIX& f, SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    struct Place {
        std::uint32_t location;
        std::uint8_t first, second;
    };
    constexpr Place kPlaces[] = {{9, 1, 1},  {10, 2, 1}, {11, 4, 1}, {12, 1, 2},
                                 {14, 4, 2}, {15, 1, 4}, {16, 2, 4}, {17, 4, 4}};
    const auto location = ToRaw(static_cast<StapleLocation>(f.Devmode().finisher.staplePosition));
    for (const Place& place : kPlaces) {
        if (place.location != location) continue;
        const std::uint8_t bytes[4] = {place.first, place.second, 0, 0};
        std::memcpy(data.Data(), bytes, sizeof bytes);
    }
    return SdkResult::Done;
}

Answer StapledBooklet(const FMIX& f) {
    return Switch(Layout(f).bookletFlags.Has(BookletFlag::CentreFoldStaple));
}

// N-up codes shift up by one, so code 2 answers 3, where LayoutKind gives 10. Poster sizes answer
// in steps of 16. An unlisted code has an empty answer and leaves the caller's word alone, unlike
// other layouts, which write 0.
Answer PagesPerSheet(const FMIX& f) {
    if (IsLayout(f, PageLayout::Nup))
        return Mapped<6>(NupCode(f), {{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}}, {});
    if (IsLayout(f, PageLayout::Poster))
        return Mapped<3>(ToRaw(Layout(f).posterSize), {{{0, 16}, {1, 32}, {2, 48}}}, {});
    return 0;
}

Answer PageOrder(const FMIX& f) {
    return Mapped<8>(PageOrderCode(f), {{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 2}, {5, 4}, {6, 3}, {7, 5}}}, {});
}

Answer BookletByDriver(const FMIX& f) {
    return Switch(IsLayout(f, PageLayout::Booklet) && !PrintsWith(f, PrintFlag::PcBooklet));
}
Answer FirstSourceOnInterleaf(const FMIX& f) {
    return Switch(Sources(f).flags.Has(PaperSourceFlag::Inserter));
}
Answer JobManagement(const FMIX& f) {
    const DeviceDescription* description = f.Description();
    return description ? ToRaw(description->features.jobManagementState) : 0;
}

// Answers false when the description, the options or the derived abilities are missing, so unknown
// equipment is reported as unable.
bool HasAbility(const FMIX& f, OutputAbility ability) {
    const DeviceDescription* description = f.Description();
    if (!description || !f.Options()) return false;
    const auto abilities = GetOutputAbilities(*description, *f.Options());
    return abilities && abilities->Has(ability);
}
Answer CanStaple(const FMIX& f) {
    return Switch(HasAbility(f, OutputAbility::Staple));
}
Answer CanSaddleFold(const FMIX& f) {
    return Switch(HasAbility(f, OutputAbility::SaddleFold));
}

// A description that has duplex switched on is enough by itself, even without options; otherwise
// the duplex unit must be among the installed options.
Answer CanPrintTwoSided(const FMIX& f) {
    const DeviceDescription* description = f.Description();
    if (description && description->features.finishing.duplex == FeatureSwitch::On) return 1;
    return Switch(f.Options() && f.Options()->options.Has(DeviceOption::DuplexUnit));
}

Answer Mirror(const FMIX& f) {
    return Switch(f.Model().ps.flags.Has(PsFlag::Mirror));
}
Answer Negative(const FMIX& f) {
    return Switch(f.Model().ps.flags.Has(PsFlag::Negative));
}
Answer ApplicationSwitch(const FMIX& f) {
    return Switch(OutputHas(f, OutputFlag::ApplicationSwitch));
}
Answer DespoolPrint(const FMIX& f) {
    return Switch(Job(f).generalFlags.Has(GeneralFlag::DespoolPrint));
}
Answer NoUserInterface(const FMIX& f) {
    return Switch(Job(f).generalFlags.Has(GeneralFlag::DontDisplayUi));
}
// NoPreview contributes both low bits and so includes the one for DespoolPrint. The possible
// answers are 0, 1 and 3, never 2.
Answer PreviewFlags(const FMIX& f) {
    std::uint32_t answer = 0;
    if (Job(f).generalFlags.Has(GeneralFlag::DespoolPrint)) answer |= 0x1;
    if (Job(f).generalFlags.Has(GeneralFlag::NoPreview)) answer |= 0x3;
    return answer;
}
Answer ComposerHint(const FMIX& f) {
    return Job(f).generalFlags.Has(GeneralFlag::ComposerHint) ? 2 : 0;
}
// Answers 32 when device fonts are off, as DeviceFontsSize does; when they are on, this gives 1
// and the size gives 0.
Answer DeviceFontsSwitch(const FMIX& f) {
    return Job(f).renderFlags.Has(RenderFlag::DeviceFonts) ? 1 : 32;
}
Answer DeviceFontsSize(const FMIX& f) {
    return Job(f).renderFlags.Has(RenderFlag::DeviceFonts) ? 0 : 32;
}
// Zero means no automatic colour; with it, one-sided jobs answer 2 and two-sided ones 3. The
// colour condition is the one AutoColour uses, so keep the two in step.
Answer AutoColourTwoSided(const FMIX& f) {
    if (!PrintsWith(f, PrintFlag::PcAutoColour) || Job(f).colourMode != ColourMode::Auto) return 0;
    return PrintsWith(f, PrintFlag::TwoSided) ? 3 : 2;
}
Answer AlwaysOne(const FMIX&) {
    return 1;
}

// The caller's word is input as well as output: when the device collates, bit 0x1 is added and the
// other bits stay, and otherwise the whole word becomes 0. That is why it is a record row and not
// a value row.
SdkResult CollateInDevice(FMIX& f, SdkBuffer data) {
    const DeviceDescription* description = f.Description();
    if (!description || !data) return SdkResult::Failed;
    const bool marks = description->features.finishing.collateMethod == CollateMethod::Auto && !PerfectBinding(f);
    data.Write<std::uint32_t>(marks ? data.Read<std::uint32_t>() | 0x1 : 0);
    return SdkResult::Done;
}

SdkResult RegistryPath(FMIX& f, SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    std::wstring path(kMakerKey);
    path.append(f.Context().GetProductString()).append(L"\\").append(f.Context().GetPrinterName());
    constexpr std::size_t kCapacity = 256;
    const bool fits = path.size() < kCapacity;
    // The limit of 256 characters includes the terminator, so 255 remain. A longer path is cut and
    // still written, but the answer is Failed, because a shortened key would name another place.
    if (!fits) path.resize(kCapacity - 1);
    std::memcpy(data.Data(), path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    return fits ? SdkResult::Done : SdkResult::Failed;
}

SdkResult DriverText(FMIX& f, SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    std::wstring text = f.Context().LoadResourceString(IDS_COMPANION_DRIVER_TEXT);
    // The same 255 characters as the registry path, but a cut text still counts as Done, since it
    // is not used as a key here.
    if (text.size() > 255) text.resize(255);
    std::memcpy(data.Data(), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    return SdkResult::Done;
}

Answer TextRecordCount(const FMIX& f) {
    return CountTextRecords(f);
}

// The composer's numbers, each with what it reads. Numbers that read nothing of this driver answer fixed values.
constexpr CompanionQueryRow kQueryRows[] = {
    {19, ComposerSwitch},
    {20, CollatedByDriver},
    {21, ReverseAndBookletBinding},
    {23, LayoutKind},
    {24, NupOrder},
    {25, EdgingCode},
    {27, AutoColour},
    {1025, Zero},
    {1026, CopiesOfDriver},
    {1027, Zero},
    {1028, CatalogPages},
    {1029, Zero},
    {1030, nullptr, OutputPaper},
    {1031, nullptr, BindingShift},
    {1032, BookletSheetsPerSet},
    {1033, BookletBindingSide},
    {1034, BookletMarginDots},
    {1035, One},
    {1036, MonochromeCatalog},
    {1037, AdjustedObjects},
    {1038, nullptr, ColourBalance},
    {1039, nullptr, ColourBrightness},
    {1040, ColourLevel},
    {1042, Raster},
    {1043, ModelNumberAnswer},
    {1044, Zero},
    {1045, Zero},
    {1046, Poster600},
    {1047, PosterTiles},
    {1048, PosterTiles},
    {1049, Zero},
    {1050, PosterReverse},
    {1051, Zero},
    {1052, Zero},
    {1053, Zero},
    {1054, Zero},
    {1055, Zero},
    {1056, TextRecordCount},
    {1077, DeviceFontsSwitch},
    {1081, ColourModeSwitch},
    {1082, VividColour},
    {1083, VividLevel},
    {1084, VividStrength},
    {1085, CentreFoldStaple},
    {1086, BookletSets},
    {1087, SheetsPerBookletSet},
    {1088, Copies},
    {1089, JobDivide},
    {1090, FirstPageSourceKind},
    {1091, FirstPageSource},
    {1092, SecondPageSource},
    {1093, TransparencySource},
    {1094, LastPageSource},
    {1095, InterleafAndFinisher},
    {1096, ProofJob},
    {1097, DescriptionLanguage},
    {1120, OutputWidth},
    {1121, OutputLength},
    {1122, BookletMarginOn},
    {1123, Zero},
    {1124, Zero},
    {1125, Zero},
    {1131, CoverSourceKind},
    {1132, CoverSource},
    {1133, DefaultSource},
    {1134, MediaTypeKind},
    {1135, FirstPageMedia},
    {1136, SecondPageMedia},
    {1137, TransparencyMedia},
    {1138, LastPageMedia},
    {1140, ComposerJob},
    {1141, nullptr, CollateInDevice},
    {1142, NotUnitedNup},
    {1143, CoverMediaKind},
    {1144, CoverMedia},
    {1145, JobMedia},
    {1146, DeviceFontsSize},
    {1147, ColourDevice},
    {1148, nullptr, ColourRecord},
    {1149, FitNupPattern},
    {1150, Zero},
    {1151, nullptr, RegistryPath},
    {1152, Zero},
    {1157, Zero},
    {1158, Zero},
    {1159, BannerSheet},
    {1160, nullptr, AnswerAnnotationDefaults},
    {1162, BannerFromSource},
    {1163, BannerSource},
    {1164, BannerByMedia},
    {1165, BannerMedia},
    {1166, FrontCover},
    {1167, BackCover},
    {1168, InsertedSheets},
    {1169, nullptr, InsertedPages},
    {1170, MixedBinding},
    {1171, NoUserInterface},
    {1172, PreviewFlags},
    {1173, Raster},
    {1174, ComposerHint},
    {1176, AutoColourTwoSided},
    {1177, Zero},
    {1178, BindingInDevice},
    {1179, BindingCoverPrinted},
    {2049, Copies},
    {2050, DuplexCode},
    {2051, Stapled},
    {2052, nullptr, StaplePosition},
    {2053, StapledBooklet},
    {2054, PagesPerSheet},
    {2055, PageOrder},
    {2056, BookletByDriver},
    {2058, nullptr, DriverText},
    {2059, BitDepths},
    {2060, Resolution},
    {2061, FirstSourceOnInterleaf},
    {2062, JobManagement},
    {2063, CanStaple},
    {2064, CanSaddleFold},
    {2065, CanPrintTwoSided},
    {2066, Raster},
    {2068, ChoosablePaperCount},
    {2069, nullptr, ChoosablePaperRows},
    {2072, Mirror},
    {2073, Negative},
    {2074, TransparencyInterleaf},
    {2077, ApplicationSwitch},
    {2078, DespoolPrint},
    {2079, GreyCompensationCode},
    {2080, ComposerColourCode},
    {2081, AlwaysOne},
    {2083, ApplicationSwitch},
    {2084, AlwaysOne},
};

}  // namespace

// Each row fills either the value function or the record function. Both kinds go through this one
// table, so a new request number needs a row here to be answered by Query.
std::span<const CompanionQueryRow> CompanionQueryRows() {
    return kQueryRows;
}

SdkResult FMIX::Query(std::uint32_t request, SdkBuffer data) {
    // The row functions take the context and the devmode for granted, so this check has to come
    // before any of them runs.
    if (!context_ || !devmode_) return SdkResult::Failed;
    const CompanionQueryRow* row = FindCompanionRow(CompanionQueryRows(), request);
    if (!row) return SdkResult::NotSupported;
    // Record rows receive the buffer unchecked and test for null themselves where they use it
    // directly; value rows rely on the check that follows.
    if (row->record) return row->record(*this, data);
    if (!data) return SdkResult::Failed;
    // An empty answer writes nothing and still returns Done, so the caller cannot tell it from an
    // answer except by the value it put there beforehand.
    if (const Answer answer = row->value(*this)) data.Write<std::uint32_t>(*answer);
    return SdkResult::Done;
}

}  // namespace vms
