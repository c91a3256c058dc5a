// What the page composer changes: one row a request number. The passes that bring the settings that follow from the
// layout back into agreement after each set are in layout_passes.cpp.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "appif/companion/companion_rows.h"
#include "appif/companion/fmix.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "items/framework/on_off_item.h"
#include "items/item_manager.h"
#include "psmodel/exceptions/exception_rows.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/sources/source_lists.h"
#include "vocabulary/item_id.h"
#include "vocabulary/ps_option_block.h"
#include "vocabulary/sdk_id.h"

namespace vms {
namespace {

// The reset handlers act on this value and leave the settings alone for other values, still
// answering Done.
constexpr std::uint32_t kResetValue = 0;
// ResetAutoColour waits for this value instead of 0, so a 0 sent to request 27 changes nothing.
constexpr std::uint32_t kAutoColourReset = 0xFFFFFFFF;

// Returns a reference into the settings themselves, as Layout does, so what a handler assigns
// through it is stored at once and there is no later commit step.
JobBlock& Job(FMIX& f) {
    return f.Devmode().job;
}
LayoutBlock& Layout(FMIX& f) {
    return f.Devmode().layout;
}
// Reads the first 32 bits of the caller's buffer. There is no null test here; WriteSettings turns
// an empty buffer away before a handler runs, and a new way into the handlers would have to do the
// same.
std::uint32_t Value(SdkBuffer data) {
    return data.Read<std::uint32_t>();
}
// Turns the verdict of the rules into the answer and undoes nothing: what a handler has stored by
// then stays stored when the answer is WrittenButRuledOut.
SdkResult Written(bool allowed) {
    return allowed ? SdkResult::Done : SdkResult::WrittenButRuledOut;
}

/// Whether the rules leave the setting of that request enabled; so it is where nothing keeps rules.
bool RulesAllow(FMIX& f, SdkId id) {
    const CmSvConflict* items = f.Items();
    return !items || items->IsSdkItemEnabled(id);
}

/// The output paper follows the document's paper again.
void OutputFollowsPage(FMIX& f) {
    JobBlock& job = Job(f);
    job.printFlags.Clear(PrintFlag::OutputSizeDiffers);
    // Clearing the flag alone would leave the former paper's measures behind, so code, id, extent
    // and area are copied together and describe one and the same paper.
    job.outputSize.code = job.pageSize.code;
    job.outputSize.id = job.pageSize.id;
    job.outputSize.extent = job.pageSize.extent;
    job.outputSize.area = job.pageSize.area;
}

// Takes away the Printed bit and leaves the other bits of the three positions, so the place chosen
// for a text outlives its being switched off. ClearTexts and the poster layout both rely on this.
void ClearAnnotations(FMIX& f) {
    Layout(f).datePosition.Clear(TextPosition::Printed);
    Layout(f).userNamePosition.Clear(TextPosition::Printed);
    Layout(f).pageNumberPosition.Clear(TextPosition::Printed);
}

// Only 1 switches on; 0 and other values switch off, since the comparison itself is what is
// stored.
SdkResult ComposerSwitch(FMIX& f, SdkBuffer data) {
    Job(f).generalFlags.Set(GeneralFlag::FoliamixerSwitch, Value(data) == 1);
    return SdkResult::Done;
}

SdkResult ResetCollation(FMIX& f, SdkBuffer data) {
    // The whole flag set goes back to the printer's defaults, not just the collating bits, so
    // stapling and punching chosen earlier are replaced as well.
    if (Value(data) == kResetValue) f.Devmode().finisher.flags = f.PrinterDefaults().finisher.flags;
    return SdkResult::Done;
}

SdkResult ResetEdging(FMIX& f, SdkBuffer data) {
    if (Value(data) == kResetValue) Layout(f).edging = Edging::None;
    return SdkResult::Done;
}

// Puts the colour mode back to Auto whatever the device is, but lets the render flag follow the
// description: it is set when colour switching is Auto there, and cleared otherwise or when there
// is no description.
SdkResult ResetAutoColour(FMIX& f, SdkBuffer data) {
    if (Value(data) != kAutoColourReset) return SdkResult::Done;
    Job(f).colourMode = ColourMode::Auto;
    const DeviceDescription* description = f.Description();
    Job(f).renderFlags.Set(RenderFlag::AutoColour,
                           description && description->features.colorSwitching == ColorSwitching::Auto);
    return SdkResult::Done;
}

// Reads the value as two independent bits: 0x1 gives the output a size of its own, 0x2 asks for
// scaling. Value 2, for example, makes the output paper follow the page and turns a Normal layout
// into Scaling, while value 3 keeps a differing output size and scales as well.
SdkResult OutputPaper(FMIX& f, SdkBuffer data) {
    const std::uint32_t value = Value(data);
    JobBlock& job = Job(f);
    if (value == 0) job.printFlags.Clear(PrintFlag::PcStretch);
    if (value & 0x1) {
        // Raises the flag without choosing a paper; the size itself is stored by OutputPaperById,
        // which raises the same flag.
        job.printFlags.Set(PrintFlag::OutputSizeDiffers);
    } else {
        OutputFollowsPage(f);
    }
    // Normal and Scaling are exchanged for one another here, and the other layouts are left as
    // they are, so a booklet, poster or several pages a sheet survive this request.
    if ((value & 0x2) && job.pageLayout == PageLayout::Normal) job.pageLayout = PageLayout::Scaling;
    if (!(value & 0x2) && job.pageLayout == PageLayout::Scaling) job.pageLayout = PageLayout::Normal;
    return SdkResult::Done;
}

SdkResult ClearTexts(FMIX& f, SdkBuffer data) {
    if (Value(data) != kResetValue) return SdkResult::Done;
    // Only the On bit goes, so the other watermark flags are still there when it is switched on
    // again.
    f.Devmode().watermark.flags.Clear(WatermarkFlag::On);
    ClearAnnotations(f);
    return SdkResult::Done;
}

// The two directions are not mirror images: 1 sets VeluTone alone, while other values also remove
// VeluToneAll and VeluToneVivid, so that neither variant stays behind without the main flag.
SdkResult VividColour(FMIX& f, SdkBuffer data) {
    Flags<RenderFlag>& flags = Job(f).renderFlags;
    if (Value(data) == 1) {
        flags.Set(RenderFlag::VeluTone);
    } else {
        flags.Clear({RenderFlag::VeluTone, RenderFlag::VeluToneAll, RenderFlag::VeluToneVivid});
    }
    return SdkResult::Done;
}

// Serves two request numbers, 1090 and 1131. The default bin comes from the device description,
// the remaining sources from the printer's defaults.
SdkResult ResetSources(FMIX& f, SdkBuffer data) {
    if (Value(data) != kResetValue) return SdkResult::Done;
    const DeviceDescription* description = f.Description();
    // Without a description there is no default bin to take, and the source in the public part
    // stays as it is while the rest is still reset.
    if (description) f.Devmode().pub.dmDefaultSource = static_cast<short>(ToRaw(description->features.defaultBin));
    PaperSourceBlock& sources = f.Devmode().paperSource;
    const PaperSourceBlock& defaults = f.PrinterDefaults().paperSource;
    // This bit is cleared outright and not copied from the defaults; the other source flags,
    // Inserter among them, keep their state.
    sources.flags.Clear(PaperSourceFlag::PrintOnInterleaf);
    sources.selection = defaults.selection;
    sources.firstPageBin = defaults.firstPageBin;
    sources.secondPageBin = defaults.secondPageBin;
    sources.lastPageBin = defaults.lastPageBin;
    sources.transparencyBin = defaults.transparencyBin;
    sources.interleafBin = defaults.interleafBin;
    sources.mediaType = defaults.mediaType;
    std::memcpy(sources.paperName, defaults.paperName, sizeof sources.paperName);
    return SdkResult::Done;
}

// Unlike ResetSources this takes fixed values and not the printer's defaults. It has to reset the
// media twice, in the paper source block and in the model part, because JobMedia can write to
// both.
SdkResult ResetMedia(FMIX& f, SdkBuffer data) {
    if (Value(data) != kResetValue) return SdkResult::Done;
    f.Devmode().paperSource.selection = PaperSelection::AllPages;
    f.Devmode().paperSource.mediaType = MediaType{};
    SourcePart& source = f.Model().source;
    // The four selections get library number 0 along with Plain, so no library medium stays
    // attached to a page group.
    for (MediaSelection* part : {&source.firstPage, &source.secondPage, &source.lastPage, &source.otherPages}) {
        *part = {0, MediaType::Plain};
    }
    source.interleaf.media = MediaType::Plain;
    return SdkResult::Done;
}

// Stores the medium in up to three places. With the media library, 0x00120005 puts 5 into the
// paper source block and library number 0x12 with medium 5 into the model part; without the
// library the model part gets number 0 and medium 5.
SdkResult JobMedia(FMIX& f, SdkBuffer data) {
    const std::uint32_t value = Value(data);
    // This field takes the low byte alone, even when the media library reads the whole low word
    // below.
    f.Devmode().paperSource.mediaType = MediaType{static_cast<std::uint16_t>(value & 0xFF)};
    // Printers that do not choose by media type are finished here; the model part and the source
    // stay untouched.
    if (!f.ChoosesByMediaType()) return SdkResult::Done;
    MediaSelection& job = f.Model().source.otherPages;
    if (f.Has(Feature::MediaLibrary)) {
        job = {static_cast<std::uint16_t>(value >> 16), MediaType{static_cast<std::uint16_t>(value)}};
    } else {
        job = {0, MediaType{static_cast<std::uint16_t>(value & 0xFF)}};
    }
    // The tray of one of the brand media would take the medium back the next time the settings are read.
    if (f.Has(Feature::BrandMediaAsSources)) {
        short& source = f.Devmode().pub.dmDefaultSource;
        // The records are read from the store for each request and handed over with the current
        // source and the new medium. This has to come after the medium is stored, because the
        // choice depends on it.
        const auto brandMedia = BrandMediaStore(f.Context().Core()).ReadBrandMediaRecords();
        source = static_cast<short>(ToRaw(SourceForChosenMedium(static_cast<BinId>(source), job, brandMedia)));
    }
    return SdkResult::Done;
}

// Here 2 means off: 1 sets the flag, 2 clears it, and 0 or a larger value leaves it as it was.
SdkResult ComposerBanner(FMIX& f, SdkBuffer data) {
    const std::uint32_t value = Value(data);
    if (value == 1 || value == 2) f.Model().output.bannerFlags.Set(BannerFlag::PrintedByComposer, value == 1);
    return SdkResult::Done;
}

// While this holds, FrontCover, BackCover and InsertedSheetKind leave their sheets alone and still
// answer Done, so the caller cannot tell from the answer that nothing was stored.
bool PerfectBinding(FMIX& f) {
    return f.Model().output.flags.Has(OutputFlag::PerfectBinding);
}

SdkResult FrontCover(FMIX& f, SdkBuffer data) {
    const std::uint32_t value = Value(data);
    // A booklet counts here only when the printer has the booklet process and both the layout and
    // PcBooklet say booklet; one set through BookletByDriver with 1 has PcBooklet cleared and does
    // not block the cover.
    const bool deviceBooklet = f.Has(Feature::BookletProcess) && Job(f).pageLayout == PageLayout::Booklet &&
                               Job(f).printFlags.Has(PrintFlag::PcBooklet);
    if (PerfectBinding(f) || deviceBooklet) return SdkResult::Done;
    SourcePart& source = f.Model().source;
    if (value == 0) {
        source.frontCoverSides = PrintedSides::None;
        source.sheets.Clear(SheetFlag::FrontCover);
    } else if (value == 0x100 || value == 0x200 || value == 0x300 || value == 0x400) {
        source.sheets.Set(SheetFlag::FrontCover);
        // The second byte carries the sides: 0x200 gives 2. The code 0x400 stands apart and stores
        // 0, which keeps the cover sheet in place without a printed side.
        source.frontCoverSides = static_cast<PrintedSides>(value == 0x400 ? 0 : value >> 8);
    } else {
        source.frontCoverSides = PrintedSides::None;
    }
    return SdkResult::Done;
}

SdkResult BackCover(FMIX& f, SdkBuffer data) {
    const std::uint32_t value = Value(data);
    if (PerfectBinding(f)) return SdkResult::Done;
    SourcePart& source = f.Model().source;
    if (value == 0) {
        source.sheets.Clear(SheetFlag::BackCover);
        source.backCoverSides = PrintedSides::None;
    } else if (value >= 0x1100 && value <= 0x1400 && (value & 0xFF) == 0) {
        source.sheets.Set(SheetFlag::BackCover);
        source.backCoverSides = static_cast<PrintedSides>(value == 0x1400 ? 0 : (value >> 8) & 0xF);
    }
    return SdkResult::Done;
}

// Turns one code into a kind of sheet and its printed sides. Code 0x21, for example, removes the
// three kinds, sets IndexPaper and gives the insertions the side Front; 0 removes the kinds and
// sets the sides to None.
SdkResult InsertedSheetKind(FMIX& f, SdkBuffer data) {
    struct Kind {
        std::uint32_t value;
        SheetFlag flag;
        PrintedSides sides;
    };
    constexpr Kind kKinds[] = {
        {1, SheetFlag::InsertionPaper, PrintedSides::Front},  {2, SheetFlag::InsertionPaper, PrintedSides::Back},
        {3, SheetFlag::InsertionPaper, PrintedSides::Both},   {4, SheetFlag::InsertionPaper, PrintedSides::None},
        {0x11, SheetFlag::ChapterPaper, PrintedSides::Front}, {0x21, SheetFlag::IndexPaper, PrintedSides::Front},
        {0x24, SheetFlag::IndexPaper, PrintedSides::None},
    };
    if (PerfectBinding(f)) return SdkResult::Done;
    const std::uint32_t value = Value(data);
    const auto* kind = std::ranges::find(kKinds, value, &Kind::value);
    // Unknown codes leave before the clearing below, so they cannot wipe a kind chosen earlier.
    // Value 0 passes although it has no row, which is why the lines below must not use the row for
    // it.
    if (value != 0 && kind == std::end(kKinds)) return SdkResult::Done;
    SourcePart& source = f.Model().source;
    // At most one of the three kinds may be set, so they are removed together before the new one
    // goes in.
    source.sheets.Clear({SheetFlag::InsertionPaper, SheetFlag::ChapterPaper, SheetFlag::IndexPaper});
    const PrintedSides sides = value == 0 ? PrintedSides::None : kind->sides;
    if (value != 0) source.sheets.Set(kind->flag);
    // The sides go to the whole array and not just to the entries in use, so pages that
    // InsertedPages adds later already have them.
    for (Insertion& insertion : source.insertions) insertion.SetSides(sides);
    return SdkResult::Done;
}

SdkResult InsertedPages(FMIX& f, SdkBuffer data) {
    // Where insertions have a source of their own for each page, this request leaves the list
    // alone and answers Done.
    if (f.Has(Feature::InsertSourcePerPage)) return SdkResult::Done;
    SourcePart& source = f.Model().source;
    // A kind of sheet has to be chosen first, through InsertedSheetKind; page numbers sent before
    // it are dropped.
    if (!source.sheets.HasAny({SheetFlag::InsertionPaper, SheetFlag::ChapterPaper, SheetFlag::IndexPaper})) {
        return SdkResult::Done;
    }
    // The composer's numbers are read no further than their end, nor past the list's room.
    const InsertedPageList list = InsertedPageListAt(data);
    // Clears the pages beyond the new list too, so a shorter list leaves no old numbers behind.
    // Sides and sources of the entries are kept.
    for (Insertion& insertion : source.insertions) insertion.page = 0;
    std::int16_t count = 0;
    // A zero ends the list early, and the sign of a number is dropped: 3, -5, 0, 9 stores pages 3
    // and 5 with a count of 2, and the 9 is not reached.
    while (count < list.count) {
        const auto page = list.pages.Read<std::int16_t>(count);
        if (page == 0) break;
        source.insertions[count++].page = static_cast<std::uint16_t>(std::abs(page));
    }
    source.insertionCount = count;
    return SdkResult::Done;
}

SdkResult Copies(FMIX& f, SdkBuffer data) {
    // Keeps the low 16 bits, the width of the public field: 0x00010003 stores 3.
    f.Devmode().pub.dmCopies = static_cast<short>(Value(data) & 0xFFFF);
    return SdkResult::Done;
}

// Value 0 is one-sided, 1 two-sided and 2 a booklet, which is two-sided as well and so passes
// through both blocks below. The settings are stored in each case; the checks along the way only
// decide the answer.
SdkResult TwoSided(FMIX& f, SdkBuffer data) {
    const std::uint32_t value = Value(data);
    FullDevmode& devmode = f.Devmode();
    JobBlock& job = devmode.job;
    PaperSourceBlock& sources = devmode.paperSource;
    bool allowed = true;
    // Starts from neither mode, so that a change from booklet to plain two-sided leaves no
    // PcBooklet bit. Only a Booklet layout is reset with it; several pages a sheet remain.
    job.printFlags.Clear({PrintFlag::TwoSided, PrintFlag::PcBooklet});
    if (job.pageLayout == PageLayout::Booklet) job.pageLayout = PageLayout::Normal;
    if (value == 0) {
        devmode.pub.dmDuplex = DMDUP_SIMPLEX;
        // Printing a single side gives up the added cover, and the paper selection falls back to
        // one for the whole job.
        if (sources.selection == PaperSelection::AddCover) sources.selection = PaperSelection::AllPages;
    }
    if (value == 2) {
        // A booklet discards the finishing chosen so far: the flags return to the printer's
        // defaults and Sort is added. Sort has to come after this assignment, or it would be
        // overwritten.
        devmode.finisher.flags = f.PrinterDefaults().finisher.flags;
        job.pageLayout = PageLayout::Booklet;
        job.printFlags.Set(PrintFlag::PcBooklet);
        devmode.finisher.flags.Set(FinisherFlag::Sort);
        if (!RulesAllow(f, SdkId::Booklet) ||
            !IsOneOf(sources.selection, {PaperSelection::AllPages, PaperSelection::AddCover})) {
            allowed = false;
        }
        sources.flags.Clear(PaperSourceFlag::Inserter);
    }
    if (value == 1 || value == 2) {
        const auto binding = ToRaw(devmode.layout.bindingLocation);
        // The binding edge decides the turning of the sheet: locations 0 and 1 give
        // DMDUP_VERTICAL, 2 and 3 DMDUP_HORIZONTAL. A higher number leaves the duplex field as it
        // was.
        if (binding <= 1) devmode.pub.dmDuplex = DMDUP_VERTICAL;
        if (binding == 2 || binding == 3) devmode.pub.dmDuplex = DMDUP_HORIZONTAL;
        job.printFlags.Set(PrintFlag::TwoSided);
        // The booklet is left out of the source check because it has its own above, and the two
        // differ: AddCover is accepted for a booklet but rules out plain two-sided printing.
        if (!RulesAllow(f, SdkId::TwoSided) ||
            (job.pageLayout != PageLayout::Booklet &&
             IsOneOf(sources.selection, {PaperSelection::Transparency, PaperSelection::AddCover}))) {
            allowed = false;
        }
    }
    // Stapling in the fold makes sense for a booklet alone, so leaving the booklet takes it off.
    if (value != 2) devmode.layout.bookletFlags.Clear(BookletFlag::CentreFoldStaple);
    if (value == 2) {
        const CmSvConflict* items = f.Items();
        // Page exceptions that are switched on rule a booklet out. Where nothing keeps rules there
        // is no such item, and this check passes.
        const auto* exceptions = items ? items->Find<CmSvOnOff>(ItemId::ExceptionSetting) : nullptr;
        if ((exceptions && exceptions->IsOn()) || !RulesAllow(f, SdkId::Booklet)) allowed = false;
    }
    return Written(allowed);
}

SdkResult Staple(FMIX& f, SdkBuffer data) {
    Flags<FinisherFlag>& flags = f.Devmode().finisher.flags;
    if (Value(data) == 1) {
        flags.Set(FinisherFlag::Staple);
        // Stapling takes the place of Sort and Group, so the three are not set together by this
        // handler.
        flags.Clear({FinisherFlag::Sort, FinisherFlag::Group});
    } else {
        // Switching off does more than remove Staple: the other finishing flags return to the
        // printer's defaults too. Staple is taken out explicitly because the defaults may contain
        // it.
        flags = f.PrinterDefaults().finisher.flags.Without(FinisherFlag::Staple);
    }
    return SdkResult::Done;
}

// Looks the code up in a fixed list, for example 0x204 gives location 14. A code without an entry
// leaves the position as it was.
SdkResult StaplePosition(FMIX& f, SdkBuffer data) {
    constexpr std::pair<std::uint32_t, StapleLocation> kPlaces[] = {
        {0x101, StapleLocation{9}},  {0x102, StapleLocation{10}}, {0x104, StapleLocation{11}},
        {0x201, StapleLocation{12}}, {0x204, StapleLocation{14}}, {0x401, StapleLocation{15}},
        {0x402, StapleLocation{16}}, {0x404, StapleLocation{17}},
    };
    const std::uint32_t value = Value(data);
    for (const auto& [code, location] : kPlaces) {
        if (code == value) f.Devmode().finisher.staplePosition = location;
    }
    return SdkResult::Done;
}

SdkResult CentreFoldStaple(FMIX& f, SdkBuffer data) {
    const bool on = Value(data) == 1;
    Layout(f).bookletFlags.Set(BookletFlag::CentreFoldStaple, on);
    if (f.Has(Feature::CenterFoldChoice)) {
        // Where centre folding is a choice of its own, Trim is cleared whether the staple goes on
        // or off, and the fold follows the staple.
        f.Model().output.flags.Clear(OutputFlag::Trim);
        f.Model().output.finishing.Set(FinishingFlag::CentreFold, on);
    }
    return SdkResult::Done;
}

/// The order of the pages on a sheet stays one that the number of pages allows.
void KeepPageOrder(FMIX& f) {
    // The valid numbers depend on the page count and, for two pages, on the orientation: 0 and 1
    // in portrait, 2 and 3 in landscape, 4 to 7 for more pages. Order 5 kept from four pages
    // becomes 0 when two portrait pages are chosen, and 2 in landscape.
    LayoutBlock& layout = Layout(f);
    const auto order = ToRaw(layout.pageOrder);
    if (layout.nupPages == NupPages::Two) {
        const bool portrait = f.Devmode().pub.dmOrientation == DMORIENT_PORTRAIT;
        const std::uint8_t first = portrait ? 0 : 2;
        if (order != first && order != first + 1) layout.pageOrder = static_cast<PageOrder>(first);
    } else if (order < 4 || order > 7) {
        layout.pageOrder = PageOrder::AcrossFromLeft;
    }
}

/// Whether the model part's sheets or binding rule the layout out.
bool FinishingExcludes(FMIX& f, std::uint32_t value) {
    const PsModelPart& model = f.Model();
    const SourcePart& source = model.source;
    // The first entry can speak for the whole list, because InsertedSheetKind gives the entries
    // the same sides.
    const auto sides = ToRaw(source.insertions[0].Sides()) & 0xF;
    const auto selection = f.Devmode().paperSource.selection;
    // The poster values 16, 32 and 48 have a bit within 0x30, while 0 to 6 have none, so mixed
    // paper rules out posters and still permits several pages a sheet.
    if (model.output.mixedPaper.Has(MixedPaperFlag::On) && (value & 0x30) != 0) return true;
    const bool poster = value == 16 || value == 32 || value == 48;
    // A poster is stricter than the other layouts: a cover sheet rules it out even when it is not
    // printed on, and so do blank inserted sheets.
    if (poster &&
        (source.sheets.HasAny({SheetFlag::FrontCover, SheetFlag::BackCover}) ||
         (selection == PaperSelection::InsertSheet && source.sheets.Has(SheetFlag::InsertionPaper) && sides == 0))) {
        return true;
    }
    // For layouts other than 0, sheets that are printed on are the obstacle. A blank cover with
    // four pages a sheet passes here, whereas chapter and index paper are ruled out whatever their
    // sides are.
    if (value != 0 && ((source.sheets.Has(SheetFlag::FrontCover) && source.frontCoverSides != PrintedSides::None) ||
                       (source.sheets.Has(SheetFlag::BackCover) && source.backCoverSides != PrintedSides::None) ||
                       (source.sheets.Has(SheetFlag::InsertionPaper) && sides != 0) ||
                       source.sheets.HasAny({SheetFlag::ChapterPaper, SheetFlag::IndexPaper}))) {
        return true;
    }
    // The media matter only when sources are selected by type, and value 0 is not ruled out by
    // them.
    if (!source.flags.Has(SourceFlag::SelectByType) || value == 0) return false;
    std::initializer_list<const MediaSelection*> pairs = {&source.otherPages};
    if (selection == PaperSelection::FirstLast) pairs = {&source.firstPage, &source.otherPages, &source.lastPage};
    if (selection == PaperSelection::FirstSecondLast) {
        pairs = {&source.firstPage, &source.secondPage, &source.otherPages, &source.lastPage};
    }
    if (!IsOneOf(selection, {PaperSelection::AllPages, PaperSelection::InsertSheet, PaperSelection::FirstLast,
                             PaperSelection::FirstSecondLast})) {
        return false;
    }
    return std::ranges::any_of(pairs, [&](const MediaSelection* pair) {
        return IsStandardTabMedia(f.ModelNo(), pair->media, pair->libraryId);
    });
}

// Splits the value into ranges: 0 is one page a sheet, 1 to 6 several pages, 7 to 48 a poster.
// What the layout cannot live with is removed afterwards, and conflicts that remain are reported
// through the answer.
SdkResult PagesPerSheet(FMIX& f, SdkBuffer data) {
    const std::uint32_t value = Value(data);
    FullDevmode& devmode = f.Devmode();
    JobBlock& job = devmode.job;
    // Pages with exceptions stop the request before the layout is touched.
    if (CountExceptionPages(devmode) > 0) return SdkResult::WrittenButRuledOut;
    bool allowed = true;
    if (value == 0) {
        // Scaling also prints one page a sheet, so it is kept instead of being reset to Normal.
        if (job.pageLayout != PageLayout::Scaling) job.pageLayout = PageLayout::Normal;
    } else if (value <= 6) {
        job.pageLayout = PageLayout::Nup;
        Layout(f).nupPages = static_cast<NupPages>(value - 1);
        // Has to follow the new page count, because the orders allowed are judged by it.
        KeepPageOrder(f);
    } else if (value <= 48) {
        // A poster is accepted for one-sided jobs with one paper selection for the whole job;
        // otherwise the former layout stays and the answer says so.
        if (job.pageLayout != PageLayout::Booklet && !job.printFlags.Has(PrintFlag::TwoSided) &&
            devmode.paperSource.selection == PaperSelection::AllPages) {
            job.pageLayout = PageLayout::Poster;
            // Dividing by 16 turns 16, 32 and 48 into the poster sizes 0, 1 and 2.
            if (value == 16 || value == 32 || value == 48)
                Layout(f).posterSize = static_cast<PosterSize>(value / 16 - 1);
        } else {
            allowed = false;
        }
    }
    // Looks at the layout as it now stands and not at the value, so a poster set earlier is
    // brought into order as well when this request did not choose one.
    if (job.pageLayout == PageLayout::Poster) {
        Flags<FinisherFlag>& finisher = devmode.finisher.flags;
        // Staple must be read before the next line clears it: a stapled job turns into a sorted
        // one and does not lose its sets.
        if (finisher.Has(FinisherFlag::Staple)) finisher.Set(FinisherFlag::Sort);
        finisher.Clear({FinisherFlag::Staple, FinisherFlag::Punch, FinisherFlag::ZFold});
        job.printFlags.Clear({PrintFlag::TwoSided, PrintFlag::PcBooklet});
        devmode.pub.dmDuplex = DMDUP_SIMPLEX;
        Layout(f).edging = Edging::None;
        ClearAnnotations(f);
        devmode.watermark.flags.Clear(WatermarkFlag::On);
    }
    // Checked after storing, so a layout that the sheets or media exclude is kept and answered
    // with WrittenButRuledOut.
    if (FinishingExcludes(f, value)) allowed = false;
    if (devmode.paperSource.selection == PaperSelection::InsertSheet && value != 0) allowed = false;
    return Written(allowed);
}

// Maps the composer's order to the stored one: value 3 gives 6, and value 1 gives 1 in portrait
// but 3 in landscape.
SdkResult PageOrder(FMIX& f, SdkBuffer data) {
    const bool portrait = f.Devmode().pub.dmOrientation == DMORIENT_PORTRAIT;
    constexpr std::uint8_t kOrders[] = {0, 1, 4, 6, 5, 7};
    const std::uint32_t value = Value(data);
    // Protects the table of six entries from being read past its end.
    if (value > 5) return SdkResult::Done;
    std::uint8_t order = kOrders[value];
    // Just the two orders for two pages depend on the orientation; the other four are the same
    // both ways.
    if (value <= 1 && !portrait) order += 2;
    // The qualified name is needed, since the plain one finds this function and not the type.
    Layout(f).pageOrder = static_cast<vms::PageOrder>(order);
    return SdkResult::Done;
}

// PcBooklet tells the two kinds of booklet apart. Value 1 makes the job a booklet without that
// bit; other values set the bit on an existing booklet and do nothing to another layout.
SdkResult BookletByDriver(FMIX& f, SdkBuffer data) {
    JobBlock& job = Job(f);
    if (Value(data) == 1) {
        job.pageLayout = PageLayout::Booklet;
        job.printFlags.Clear(PrintFlag::PcBooklet);
    } else if (job.pageLayout == PageLayout::Booklet) {
        job.printFlags.Set(PrintFlag::PcBooklet);
    }
    return SdkResult::Done;
}

SdkResult Resolution(FMIX& f, SdkBuffer data) {
    Job(f).resolutionX = static_cast<std::int16_t>(Value(data) & 0xFFFF);
    return SdkResult::Done;
}

SdkResult FirstSourceOnInterleaf(FMIX& f, SdkBuffer data) {
    // TwoSided clears this same flag when it sets a booklet, so the order of the two requests
    // decides what remains.
    f.Devmode().paperSource.flags.Set(PaperSourceFlag::Inserter, Value(data) == 1);
    return SdkResult::Done;
}

SdkResult JobOperationCode(FMIX& f, SdkBuffer data) {
    constexpr std::pair<std::uint32_t, std::uint16_t> kOperations[] = {
        {1, 0x2}, {2, 0x4}, {3, 0x8}, {4, 0x10}, {5, 0x20}, {6, 0x5},
    };
    JobBlock& job = Job(f);
    const std::uint32_t value = Value(data);
    const auto* operation = std::ranges::find(kOperations, value, &std::pair<std::uint32_t, std::uint16_t>::first);
    if (operation == std::end(kOperations)) {
        // The old operation has to be tested before the next line overwrites it; the flag then
        // remembers that the job came from Foliamixer.
        if (job.operation.Has(JobOperation::Foliamixer)) job.generalFlags.Set(GeneralFlag::FoliamixerJobStore);
        job.operation = JobOperation::Print;
        return SdkResult::Done;
    }
    // Replaces the whole operation set instead of adding to it. Code 6 stores 0x5, which is two
    // bits at once.
    job.operation = Flags<JobOperation>::FromRaw(operation->second);
    if (value == 5) job.generalFlags.Set({GeneralFlag::Foliamixer, GeneralFlag::FoliamixerSwitch});
    return SdkResult::Done;
}

SdkResult OutputPaperById(FMIX& f, SdkBuffer data) {
    const std::uint32_t value = Value(data);
    JobBlock& job = Job(f);
    if (value == 0) {
        OutputFollowsPage(f);
        return SdkResult::Done;
    }
    const auto papers = f.Context().Core().GetPaperList();
    const auto paper = std::ranges::find(papers, PaperId{static_cast<std::uint16_t>(value)}, &PaperListRow::paperId);
    // The paper is looked up by the low 16 bits before anything is written, so an unknown id
    // leaves both the flag and the former output size intact.
    if (paper == papers.end()) return SdkResult::NotSupported;
    job.printFlags.Set(PrintFlag::OutputSizeDiffers);
    job.outputSize.id = paper->paperId;
    job.outputSize.code = paper->kind;
    job.outputSize.extent = {paper->width, paper->length};
    job.outputSize.area = {paper->area.left, paper->area.top, paper->area.right, paper->area.bottom};
    return SdkResult::Done;
}

// The two layout flags exclude each other: 0 clears both, 1 and 2 set one and clear the other, and
// larger values change nothing.
SdkResult FitToPaper(FMIX& f, SdkBuffer data) {
    Flags<GeneralFlag>& flags = Job(f).generalFlags;
    switch (Value(data)) {
        case 0: flags.Clear({GeneralFlag::LayoutNotUnited, GeneralFlag::LayoutUnited}); break;
        case 1:
            flags.Set(GeneralFlag::LayoutNotUnited);
            flags.Clear(GeneralFlag::LayoutUnited);
            // The layout that is not united gives up the watermark and the Scaling layout, and
            // keeps the scale as a percentage instead.
            f.Devmode().watermark.flags.Clear(WatermarkFlag::On);
            if (Job(f).pageLayout == PageLayout::Scaling) Job(f).pageLayout = PageLayout::Normal;
            Layout(f).scalePercent = static_cast<std::int16_t>(f.GetScaling());
            break;
        case 2:
            flags.Set(GeneralFlag::LayoutUnited);
            flags.Clear(GeneralFlag::LayoutNotUnited);
            break;
        default: break;
    }
    return SdkResult::Done;
}

// The composer expects these two answered as by the layers below, which do not know them, though they are written.
SdkResult Mirror(FMIX& f, SdkBuffer data) {
    f.Model().ps.flags.Set(PsFlag::Mirror, Value(data) == 1);
    return SdkResult::NotSupported;
}

SdkResult Negative(FMIX& f, SdkBuffer data) {
    f.Model().ps.flags.Set(PsFlag::Negative, Value(data) == 1);
    return SdkResult::NotSupported;
}

SdkResult MixedPaperOff(FMIX& f, SdkBuffer data) {
    // Works in one direction: 0 switches mixed paper off, but 1 does not switch it on.
    if (Value(data) == 0) f.Model().output.mixedPaper.Clear(MixedPaperFlag::On);
    return SdkResult::Done;
}

// Registered under both 2077 and 2083, which share one flag, so the later of the two requests
// wins.
SdkResult ApplicationSwitch(FMIX& f, SdkBuffer data) {
    f.Model().output.flags.Set(OutputFlag::ApplicationSwitch, Value(data) == 1);
    return SdkResult::Done;
}

SdkResult GreyCompensation(FMIX& f, SdkBuffer data) {
    // Bit 0x1 images, 0x2 graphics, 0x4 text.
    constexpr GrayCompensation kByBits[] = {
        GrayCompensation::Off,
        GrayCompensation::Images,
        GrayCompensation::Graphics,
        GrayCompensation::GraphicsAndImages,
        GrayCompensation::Text,
        GrayCompensation::TextAndImages,
        GrayCompensation::TextAndGraphics,
        GrayCompensation::All,
    };
    // The mask keeps the index within the eight entries. Value 5 is images and text and picks
    // TextAndImages; 8 has none of the three bits and picks Off.
    f.Devmode().quality.greyCompensation = kByBits[Value(data) & 0x7];
    return SdkResult::Done;
}

SdkResult ColourMatchingByDriver(FMIX& f, SdkBuffer data) {
    FullDevmode& devmode = f.Devmode();
    // Set before the value is looked at, so a request with another value than 1 also makes the
    // colour manual.
    devmode.job.renderFlags.Set(RenderFlag::ManualColour);
    if (Value(data) != 1) return SdkResult::Done;
    // Matching is moved to the driver in the profile slots, and the device's own matching and the
    // system's ICM are switched off with it, so that colours are not matched twice.
    for (ProfileSlot& slot : devmode.colour.slots) slot.icc.mode = MatchingMode::Driver;
    devmode.model.quality.flags.Clear({QualityFlag::DeviceMatching, QualityFlag::DeviceLinkMatching});
    devmode.pub.dmICMMethod = DMICMMETHOD_NONE;
    return SdkResult::Done;
}

SdkResult ComposerValues(FMIX& f, SdkBuffer data) {
    ApplicationPart& application = f.Model().application;
    application.flags.Set(ApplicationFlag::ComposerValues);
    // Reads three 32-bit values in a row, so this request needs a buffer of at least 12 bytes
    // where most others read 4.
    for (int index = 0; index < 3; ++index) application.composerValues[index] = data.Read<std::uint32_t>(index);
    return SdkResult::Done;
}

// The numbers that the composer may set. A value that a row does not list changes nothing and is answered Done.
constexpr CompanionWriteRow kWriteRows[] = {
    {19, ComposerSwitch},
    {20, ResetCollation},
    {25, ResetEdging},
    {27, ResetAutoColour},
    {1030, OutputPaper},
    {1056, ClearTexts},
    {1081, VividColour},
    {1090, ResetSources},
    {1131, ResetSources},
    {1134, ResetMedia},
    {1139, JobMedia},
    {1143, ResetMedia},
    {1161, ComposerBanner},
    {1166, FrontCover},
    {1167, BackCover},
    {1168, InsertedSheetKind},
    {1169, InsertedPages},
    {2049, Copies},
    {2050, TwoSided},
    {2051, Staple},
    {2052, StaplePosition},
    {2053, CentreFoldStaple},
    {2054, PagesPerSheet},
    {2055, PageOrder},
    {2056, BookletByDriver},
    {2060, Resolution},
    {2061, FirstSourceOnInterleaf},
    {2067, JobOperationCode},
    {2070, OutputPaperById},
    {2071, FitToPaper},
    {2072, Mirror},
    {2073, Negative},
    {2075, MixedPaperOff},
    {2077, ApplicationSwitch},
    {2079, GreyCompensation},
    {2080, ColourMatchingByDriver},
    {2082, ComposerValues},
    {2083, ApplicationSwitch},
};

}  // namespace

std::span<const CompanionWriteRow> CompanionWriteRows() {
    return kWriteRows;
}

// The order of the checks shapes the answers: an object without context or settings fails first,
// then an unknown number is NotSupported even without a buffer, and only a known number fails for
// a missing buffer. The handlers count on these checks and repeat none of them.
SdkResult FMIX::WriteSettings(std::uint32_t request, SdkBuffer data) {
    if (!context_ || !devmode_) return SdkResult::Failed;
    const CompanionWriteRow* row = FindCompanionRow(CompanionWriteRows(), request);
    if (!row) return SdkResult::NotSupported;
    if (!data) return SdkResult::Failed;
    return row->write(*this, data);
}

}  // namespace vms
