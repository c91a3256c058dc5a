#include "dialogs/media/media_choice.h"

#include "context/checks/media_checks.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "psmodel/media/media_capabilities.h"
#include "psmodel/media/media_lists.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/media/media_usability.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

constexpr MediaType kStoredFirstTab{1};
constexpr MediaType kStoredSecondTab{2};

/// Null for the two targets that are stored differently, and for an unknown one.
MediaSelection SourcePart::* FieldOf(MediaTarget target) {
    switch (target) {
        case MediaTarget::AllPages: return &SourcePart::otherPages;
        case MediaTarget::FirstPage: return &SourcePart::firstPage;
        case MediaTarget::SecondPage: return &SourcePart::secondPage;
        case MediaTarget::LastPage: return &SourcePart::lastPage;
        case MediaTarget::Interleaf: return &SourcePart::interleaf;
        case MediaTarget::Transparency: return &SourcePart::transparency;
        default: return nullptr;
    }
}

void FitSheetsToSelection(SourcePart& source, PaperSelection selection) {
    Flags<SheetFlag>& sheets = source.sheets;
    switch (selection) {
        case PaperSelection::AllPages:
            sheets.Clear(kInsertedSheetFlags);
            sheets.Set(SheetFlag::PrintOnTabPaper,
                       source.flags.Has(SourceFlag::SelectByType) &&
                           IsOneOf(source.otherPages.media, {MediaType::Tab1, MediaType::Tab2}));
            break;
        case PaperSelection::AddCover: sheets.Clear(SheetFlag::BackCover); [[fallthrough]];
        case PaperSelection::FirstLast:
        case PaperSelection::FirstSecondLast: sheets.Clear(kInsertedSheetFlags); [[fallthrough]];
        case PaperSelection::InsertSheet: sheets.Clear(SheetFlag::PrintOnTabPaper); break;
        default: sheets = {};
    }
}

}  // namespace

MediaSelection TabPaperOf(const SourcePart& source) {
    if (source.tabPaper.libraryId != kStandardMedia) return source.tabPaper;
    return {kStandardMedia, source.tabPaper.media == kStoredSecondTab ? MediaType::Tab2 : MediaType::Tab1};
}

MediaSelection GetTargetMedia(const FullDevmode& devmode, MediaTarget target) {
    const JobOptionPart& job = devmode.model.jobOptions;
    if (target == MediaTarget::BindingCover) return {job.bindingMediaLibraryId, job.bindingMedia};
    if (target == MediaTarget::InsertedSheet) return TabPaperOf(devmode.model.source);
    return FieldOf(target) ? devmode.model.source.*FieldOf(target) : MediaSelection{};
}

void SetTargetMedia(FullDevmode& devmode, MediaTarget target, MediaSelection media) {
    SourcePart& source = devmode.model.source;
    if (target == MediaTarget::BindingCover) {
        devmode.model.jobOptions.bindingMediaLibraryId = media.libraryId;
        devmode.model.jobOptions.bindingMedia = media.media;
    } else if (target == MediaTarget::InsertedSheet) {
        if (media.libraryId == kStandardMedia) {
            media.media = media.media == MediaType::Tab2 ? kStoredSecondTab : kStoredFirstTab;
        }
        source.tabPaper = media;
    } else if (FieldOf(target)) {
        source.*FieldOf(target) = media;
    }
    if (target == MediaTarget::AllPages) FitSheetsToSelection(source, devmode.paperSource.selection);
}

bool IsMediaOfferedFor(MediaTarget target, const MediaRecord& media, ModelNumber model, const PsOptionBlock& options) {
    switch (target) {
        case MediaTarget::InsertedSheet: return media.form == MediaForm::Tab;
        case MediaTarget::Interleaf:
            if (media.brandId == kStandardMedia) {
                return IsInModelOptionTable(model, MediaListKind::Interleaf, media.media);
            }
            return !IsOneOf(media.surface, {MediaSurface::Transparency, MediaSurface::Label, MediaSurface::Postcard}) &&
                   !IsOneOf(media.form, {MediaForm::Tab, MediaForm::Envelope});
        case MediaTarget::Transparency: return media.surface == MediaSurface::Transparency;
        case MediaTarget::BindingCover:
            return QueryOptionCapability(model, MediaQuery::PerfectBindingCover, options, media);
        default: return true;
    }
}

bool DoesMediaSuitJob(const DriverContext& context, const MediaRecord& media) {
    // Saddle finishing is judged here, where only a folded and stitched booklet has a body of its own.
    if (!CheckPaperSelection(context, media, true)) return false;
    const FullDevmode& devmode = *GetWorkingDevmode(context);
    const MediaTarget target = GetMediaQuestions(context)->GetMediaTarget();
    if (IsOneOf(target, {MediaTarget::InsertedSheet, MediaTarget::BindingCover}) || !FoldsAtCentre(devmode))
        return true;

    const PaperSelection selection = devmode.paperSource.selection;
    const bool bodyPages = devmode.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple) &&
                           devmode.model.output.finishing.Has(FinishingFlag::CentreFold) &&
                           (selection == PaperSelection::AllPages ||
                            (selection == PaperSelection::AddCover && target == MediaTarget::AllPages));
    const ModelNumber model = context.GetModelNumber();
    return QueryOptionCapability(model, SaddleQuery(model, bodyPages), GetWorkingCoreData(context)->options, media);
}

bool NeedsHeavyMediaNotice(ModelNumber model, const MediaRecord& media) {
    return IsModel(model, "1006-1010") && IsUnturnableMedia(media);
}

}  // namespace vms
