// What the page composer reads of the paper: the output paper and its binding shift, the sources and media types of the
// parts of the job, and the papers that it may offer. The query table of answers.cpp names these answers.

#include <cstring>
#include <cwchar>
#include <vector>

#include "appif/companion/companion_records.h"
#include "appif/companion/query_answers.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"

namespace vms::companion {
namespace {

std::uint32_t PaperSelectionCode(const FMIX& f) {
    return ToRaw(f.Devmode().paperSource.selection);
}
bool UsesSourcePerPart(const FMIX& f) {
    return PrintsWith(f, PrintFlag::PcPaperSelection);
}
bool DeviceBooklet(const FMIX& f) {
    return IsLayout(f, PageLayout::Booklet) && OutputHas(f, OutputFlag::BookletInDevice);
}

/// The source of a part of the job: `bin` where the paper selection gives that part its own, else the job's.
std::uint32_t SourceOfPart(const FMIX& f, std::initializer_list<PaperSelection> selections, BinId bin) {
    if (!f.Model().source.flags.Has(SourceFlag::SelectByType) && UsesSourcePerPart(f) &&
        PaperSelectionIs(f, selections)) {
        return BinCode(bin);
    }
    return static_cast<std::uint32_t>(Public(f).dmDefaultSource);
}
std::uint32_t MediaTypeCode(const FMIX& f) {
    return ToRaw(static_cast<MediaType>(Sources(f).mediaType));
}
bool PartsHaveSources(const FMIX& f) {
    return PaperSelectionIs(f, {PaperSelection::FirstLast, PaperSelection::FirstSecondLast}) && UsesSourcePerPart(f);
}
std::uint32_t MediaCode(const MediaSelection& selection) {
    return Signed16(static_cast<std::int16_t>(ToRaw(selection.media)));
}
/// The job's own media type where paper is chosen by source.
Answer MediaOfSourceModel(const FMIX& f) {
    return f.Has(Feature::SelectByPaperType) ? MediaTypeCode(f) : 0;
}
/// The papers that the composer may offer: all but those that are only page sizes.
std::vector<const PaperListRow*> ComposerPapers(const FMIX& f) {
    std::vector<const PaperListRow*> papers;
    for (const PaperListRow& row : f.Context().Core().GetPaperList()) {
        if (!row.flags.Has(PaperRowFlag::PageSizeOnly)) papers.push_back(&row);
    }
    return papers;
}

}  // namespace

// ---- The output paper

SdkResult OutputPaper(FMIX& f, SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    const JobBlock& job = Job(f);
    std::int16_t flags = 0;
    auto paper = static_cast<std::int16_t>(ToRaw(job.outputSize.id));
    std::int16_t value = 100;
    std::int16_t scale = 100;
    if (PrintsWith(f, PrintFlag::PcStretch)) {
        if (IsLayout(f, PageLayout::Scaling)) {
            flags |= 0x2;
            value = Layout(f).scalePercent;
        }
        if (PrintsWith(f, PrintFlag::OutputSizeDiffers) || job.pageSize.id != job.outputSize.id) {
            flags |= 0x1;
            scale = static_cast<std::int16_t>(f.GetScaling());
        }
    }
    if (DeviceBooklet(f)) {
        const Answer mapped =
            Mapped<6>(ToRaw(job.outputSize.id), {{{1, 6}, {3, 1}, {8, 9}, {9, 11}, {13, 13}, {18, 1}}}, std::nullopt);
        if (mapped) {
            paper = static_cast<std::int16_t>(*mapped);
            flags |= 0x1;
        }
    }
    const std::int16_t record[4] = {flags, paper, value, scale};
    std::memcpy(data.Data(), record, sizeof record);
    return SdkResult::Done;
}

SdkResult BindingShift(FMIX& f, SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    std::int32_t x = 0;
    std::int32_t y = 0;
    const std::int32_t margin = Layout(f).bindingMarginMm;
    const std::int32_t dpi = Job(f).resolutionX;
    if (!PrintsWith(f, PrintFlag::PcBind)) return WriteTwoWords(data, 0, 0);
    if (!f.Model().output.mixedPaper.Has(MixedPaperFlag::On)) {
        const std::int32_t d = dpi * margin * 10 / 254;
        const bool wide = IsLayout(f, PageLayout::Nup) && TurnsSheet(Layout(f).nupPages) &&
                          Public(f).dmPaperLength <= 2 * Public(f).dmPaperWidth;
        const short across = wide ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
        const bool turned = Public(f).dmOrientation != across;
        switch (Layout(f).bindingLocation) {
            case BindingLocation::LongLeftTop: (turned ? x : y) = d; break;
            case BindingLocation::LongRightBottom: (turned ? x : y) = -d; break;
            case BindingLocation::ShortTopRight: turned ? (y = d) : (x = -d); break;
            case BindingLocation::ShortBottomLeft: !turned ? (x = d) : (y = -d); break;
            default: break;
        }
    } else if (margin >= 1 && !IsLayout(f, PageLayout::Booklet)) {
        x = dpi * margin * 5 / 254;
    }
    return WriteTwoWords(data, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
}

Answer MixedBinding(const FMIX& f) {
    return Switch(PrintsWith(f, PrintFlag::PcBind) && f.Model().output.mixedPaper.Has(MixedPaperFlag::On) &&
                  Layout(f).bindingMarginMm >= 1 && !IsLayout(f, PageLayout::Booklet));
}

Answer OutputWidth(const FMIX& f) {
    return static_cast<std::uint32_t>(Job(f).outputSize.extent.width);
}
Answer OutputLength(const FMIX& f) {
    return static_cast<std::uint32_t>(Job(f).outputSize.extent.length);
}
Answer BookletMarginOn(const FMIX& f) {
    return Switch(Layout(f).bookletFlags.Has(BookletFlag::UseMargin));
}
Answer NotUnitedNup(const FMIX& f) {
    return Switch(!IsLayout(f, PageLayout::Nup) || PrintsWith(f, PrintFlag::PcNup));
}
Answer FitNupPattern(const FMIX& f) {
    if (!Job(f).printFlags.Has({PrintFlag::PcNup, PrintFlag::NupPattern1})) return 0;
    return Mapped<2>(NupCode(f), {{{0, 1}, {1, 2}}}, 0);
}

// ---- Paper sources

Answer FirstPageSourceKind(const FMIX& f) {
    if (f.Model().source.flags.Has(SourceFlag::SelectByType) || !UsesSourcePerPart(f)) return 0;
    return Mapped<3>(PaperSelectionCode(f), {{{1, 13}, {2, 15}, {3, 20}}}, 0);
}

Answer FirstPageSource(const FMIX& f) {
    if (!f.Model().source.flags.Has(SourceFlag::SelectByType) && UsesSourcePerPart(f) &&
        PaperSelectionIs(f, {PaperSelection::Transparency})) {
        return BinCode(Sources(f).interleafBin);
    }
    return SourceOfPart(f, {PaperSelection::FirstLast, PaperSelection::FirstSecondLast}, Sources(f).firstPageBin);
}
Answer SecondPageSource(const FMIX& f) {
    return SourceOfPart(f, {PaperSelection::FirstLast, PaperSelection::FirstSecondLast}, Sources(f).secondPageBin);
}
Answer TransparencySource(const FMIX& f) {
    return SourceOfPart(f, {PaperSelection::Transparency}, Sources(f).transparencyBin);
}
Answer LastPageSource(const FMIX& f) {
    return SourceOfPart(f, {PaperSelection::FirstLast, PaperSelection::FirstSecondLast}, Sources(f).lastPageBin);
}
Answer DefaultSource(const FMIX& f) {
    return static_cast<std::uint32_t>(Public(f).dmDefaultSource);
}

Answer CoverSourceKind(const FMIX& f) {
    if (f.Model().source.flags.Has(SourceFlag::SelectByType)) return 0;
    return Switch(IsLayout(f, PageLayout::Booklet) && PaperSelectionIs(f, {PaperSelection::AddCover}));
}
Answer CoverSource(const FMIX& f) {
    if (f.Model().source.flags.Has(SourceFlag::SelectByType)) return DefaultSource(f);
    return BinCode(Sources(f).firstPageBin);
}

Answer InterleafAndFinisher(const FMIX& f) {
    std::uint32_t answer = Sources(f).flags.Has(PaperSourceFlag::PrintOnInterleaf) ? 0x1 : 0;
    const bool faceUpReverse =
        f.Devmode().finisher.flags.Has(FinisherFlag::FaceUp) && PrintsWith(f, PrintFlag::PcReverse);
    return answer | (faceUpReverse ? 0x2U : 0x4U);
}

Answer TransparencyInterleaf(const FMIX& f) {
    return Switch(PaperSelectionIs(f, {PaperSelection::Transparency}) && !UsesSourcePerPart(f));
}

// ---- Media types

Answer MediaTypeKind(const FMIX& f) {
    if (f.ChoosesByMediaType()) {
        if (!UsesSourcePerPart(f)) return 0;
        return Mapped<3>(PaperSelectionCode(f), {{{1, 13}, {2, 15}, {3, 20}}}, 4);
    }
    const DeviceDescription* description = f.Description();
    const bool transparencies = !f.Has(Feature::TransparencyWhenSpooled) && UsesSourcePerPart(f) &&
                                PaperSelectionIs(f, {PaperSelection::Transparency}) && description &&
                                IsSet(description->features.mediaSupported);
    return transparencies ? 20 : 0;
}

Answer FirstPageMedia(const FMIX& f) {
    const SourcePart& source = f.Model().source;
    if (!f.ChoosesByMediaType()) return f.Has(Feature::SelectByPaperType) ? MediaTypeCode(f) : 2;
    if (PartsHaveSources(f)) return f.Pair(source.firstPage);
    if (UsesSourcePerPart(f) && PaperSelectionIs(f, {PaperSelection::Transparency})) return MediaCode(source.interleaf);
    return f.Pair(source.otherPages);
}
Answer SecondPageMedia(const FMIX& f) {
    const SourcePart& source = f.Model().source;
    if (!f.ChoosesByMediaType()) return MediaOfSourceModel(f);
    return f.Pair(PartsHaveSources(f) ? source.secondPage : source.otherPages);
}
Answer TransparencyMedia(const FMIX& f) {
    const SourcePart& source = f.Model().source;
    const bool transparencies = PaperSelectionIs(f, {PaperSelection::Transparency});
    if (!f.ChoosesByMediaType()) return transparencies ? MediaCode(source.transparency) : MediaTypeCode(f);
    if (UsesSourcePerPart(f) && transparencies) return MediaCode(source.transparency);
    return f.Pair(source.otherPages);
}
Answer LastPageMedia(const FMIX& f) {
    const SourcePart& source = f.Model().source;
    if (!f.ChoosesByMediaType()) return MediaOfSourceModel(f);
    return f.Pair(PartsHaveSources(f) ? source.lastPage : source.otherPages);
}
Answer CoverMediaKind(const FMIX& f) {
    return Switch(f.ChoosesByMediaType() && IsLayout(f, PageLayout::Booklet) &&
                  PaperSelectionIs(f, {PaperSelection::AddCover}));
}
Answer CoverMedia(const FMIX& f) {
    return f.ChoosesByMediaType() ? f.Pair(f.Model().source.firstPage) : MediaOfSourceModel(f);
}
Answer JobMedia(const FMIX& f) {
    return f.ChoosesByMediaType() ? f.Pair(f.Model().source.otherPages) : MediaOfSourceModel(f);
}

// ---- The papers on offer

Answer ChoosablePaperCount(const FMIX& f) {
    return Signed16(static_cast<std::int16_t>(ComposerPapers(f).size()));
}

SdkResult ChoosablePaperRows(FMIX& f, SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    const DeviceDescription* description = f.Description();
    const PaperId defaultPaper = description ? description->features.defaultPaper : PaperId::None;
    std::size_t index = 0;
    for (const PaperListRow* paper : ComposerPapers(f)) {
        FmixPaperRow row{};
        row.id = ToRaw(paper->paperId);
        const std::size_t length = wcsnlen(paper->displayName, std::size(paper->displayName));
        if (length >= std::size(row.name)) return SdkResult::Failed;
        std::wmemcpy(row.name, paper->displayName, length);
        if (paper->paperId == defaultPaper) row.flags |= 0x1;
        if (paper->flags.Has(PaperRowFlag::Duplex)) row.flags |= 0x2;
        if (paper->flags.Has(PaperRowFlag::Staple)) row.flags |= 0x4;
        if (!paper->flags.Has(PaperRowFlag::ZFold)) row.flags |= 0x8;
        std::memcpy(static_cast<std::byte*>(data.Data()) + index++ * sizeof row, &row, sizeof row);
    }
    return SdkResult::Done;
}

}  // namespace vms::companion
