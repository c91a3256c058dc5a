/*
 * Answers three kinds of question through keyword tables and the device's capability query.
 * AnswerAvailableMedia starts from the media on offer, CheckMediaOfPage from the medium chosen for
 * one group of pages, and HasOnlyTabPaper compares the two. In the first two the verb of the call
 * selects what is looked at; CheckMediaOfPage takes the actual check from the next word. The
 * functions read the settings, except that the SHIFT check also stores its outcome there.
 */
#include "pcitems/background/media_check_items.h"

#include "context/checks/media_checks.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "core/keywords/keyword_table.h"
#include "device/configuration/configuration.h"
#include "psmodel/media/media_lists.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/media/media_usability.h"

namespace vms {
namespace {

using PageKind = MediaSelection SourcePart::*;

// Maps a verb to the member of SourcePart to read. Several verbs may share one member: PAPERTYPE,
// OTHER and ORIGINAL all read otherPages.
constexpr KeywordRow<PageKind> kPageKinds[] = {
    {"FIRST", &SourcePart::firstPage},  {"COVER", &SourcePart::firstPage},     {"SECOND", &SourcePart::secondPage},
    {"LAST", &SourcePart::lastPage},    {"INTERLEAF", &SourcePart::interleaf}, {"PAPERTYPE", &SourcePart::otherPages},
    {"OTHER", &SourcePart::otherPages}, {"ORIGINAL", &SourcePart::otherPages},
};

// Looked up by the verb of the call, unlike kPageQueries, which is looked up by the word after it.
// The same function can have different names in the two: CENTER here, CENTERFOLD there.
constexpr KeywordRow<MediaQuery> kAvailabilityQueries[] = {
    {"DUPLEX", MediaQuery::TwoSided},
    {"BOOKLET", MediaQuery::TwoSided},
    {"BINDING", MediaQuery::PerfectBinding},
    {"ROTATE", MediaQuery::Rotate},
    {"STAPLE", MediaQuery::Staple},
    {"STAPLEGROUP", MediaQuery::Staple},
    {"PUNCH", MediaQuery::Punch},
    {"GBCPUNCHER", MediaQuery::ProfessionalPunch},
    {"CENTER", MediaQuery::SaddleStitch},
    {"ZFOLD", MediaQuery::Fold},
};

constexpr KeywordRow<MediaQuery> kPageQueries[] = {
    {"TWOSIDED", MediaQuery::TwoSided},
    {"BOOKLET", MediaQuery::TwoSided},
    {"SHIFT", MediaQuery::Offset},
    {"ROTATE", MediaQuery::Rotate},
    {"STAPLE", MediaQuery::Staple},
    {"STAPLEGROUP", MediaQuery::Staple},
    {"PUNCH", MediaQuery::Punch},
    {"GBCPUNCHER", MediaQuery::ProfessionalPunch},
    {"CENTERFOLD", MediaQuery::SaddleStitch},
    {"CENTER_FOLDONLY", MediaQuery::SaddleStitch},
    {"INNER", MediaQuery::InnerTray},
    {"OUTER", MediaQuery::OuterTray},
    {"SAMPLE", MediaQuery::SampleTray},
    {"THIRD", MediaQuery::ThirdTray},
    {"COPYTRAY", MediaQuery::CopyTray},
    {"STACKTRAY", MediaQuery::StackTray},
    {"ZFOLD", MediaQuery::Fold},
    {"CFOLD", MediaQuery::Fold},
    {"SADDLEFOLD", MediaQuery::SaddleFold},
    {"PERFECTBINDING", MediaQuery::PerfectBinding},
};

/// The media of the job's pages. Of an interleaved job only the sheets between the transparencies count.
std::vector<MediaSelection> MediaOfPages(const FullDevmode& devmode) {
    const SourcePart& source = devmode.model.source;
    const PaperSelection selection = devmode.paperSource.selection;
    if (selection == PaperSelection::Transparency) return {source.interleaf};
    // Depends on the numeric order of PaperSelection: values after InsertSheet are judged by the
    // other pages alone. Transparency has been dealt with above and never gets here.
    if (selection > PaperSelection::InsertSheet) return {source.otherPages};
    return SelectionsInUse(source, selection);
}

bool HasMediaBesideTabs(MediaSet media) {
    // The set was passed by value, so clearing the tab bits does not touch the caller's. A tab
    // type without an index has no bit to clear.
    for (const MediaType tab : {MediaType::Tab1, MediaType::Tab2}) {
        if (const auto index = FindMediaIndex(tab)) media.SetMediaBit(*index, false);
    }
    return media.FindFirstMediaBit().has_value();
}

bool SuitsInterleaving(const MediaRecord& medium) {
    return !IsOneOf(medium.surface, {MediaSurface::Transparency, MediaSurface::Label, MediaSurface::Postcard}) &&
           !IsOneOf(medium.form, {MediaForm::Tab, MediaForm::Envelope});
}

bool CheckMedium(CmSv& item, const MediaRecord& medium, ActionCall& call) {
    const std::string_view check = call.Word(1);
    const bool isTab = medium.form == MediaForm::Tab;
    if (check == "CHK_REVERSE") {
        // The answer travels in call.result; the function returns true for either outcome.
        call.result = CmSvTypedValue::OnOff(IsUnturnableMedia(medium));
        return true;
    }
    // These words ask about the medium itself, so they are answered before the option block is
    // required.
    if (check == "INDEXTAB" || check == "INDEXTAB_2") return isTab;
    if (check == "TRANSPARENCY") return medium.surface == MediaSurface::Transparency;
    // STAPLE and STAPLEGROUP share one query, but only the latter turns tab paper down without
    // asking the device.
    if (check == "STAPLEGROUP" && isTab) return false;

    std::optional<MediaQuery> query = FindCode<MediaQuery>(kPageQueries, check);
    if (!query || !item.Options()) return false;
    // The table entry for CENTERFOLD is only a placeholder for the lookup; the query really used
    // depends on the model and on whether the verb is PAPERTYPE or OTHER.
    if (check == "CENTERFOLD") query = SaddleQuery(item.Model(), call.Is("PAPERTYPE") || call.Is("OTHER"));
    const bool allowed = QueryOptionCapability(item.Model(), *query, *item.Options(), medium);
    // Asking about SHIFT changes the settings: the flag is set when the medium forbids it and
    // cleared when it does not. Skipping or reordering the question would leave an older answer in
    // place.
    if (query == MediaQuery::Offset) item.Settings().model.source.flags.Set(SourceFlag::MediaForbidsShift, !allowed);
    return allowed;
}

/// The verb names the pages, and the next word what their medium must be or allow.
bool CheckMediaOfPage(CmSvPredicate& item, ActionCall& call) {
    const std::optional<PageKind> page = FindCode<PageKind>(kPageKinds, call.Verb());
    const MediaQuestions* library = GetMediaQuestions(item.Context());
    if (!page || !library) return false;
    const FullDevmode& settings = item.Settings();
    // The second asterisk unwraps the optional, and `.*` then applies the member pointer found in
    // it to the source settings.
    const auto [brandId, media] = settings.model.source.**page;

    // Tests the medium against the output size, but passes at once when the CreatedTabNotShifted
    // flag is set. The binding check below uses the size of the body paper and ignores that flag.
    if (call.Word(1) == "CHK_PAPERTYPE") {
        return settings.model.source.flags.Has(SourceFlag::CreatedTabNotShifted) ||
               library->IsMediaUsableInSource(brandId, media, settings.job.outputSize.code);
    }
    if (call.Word(1) == "CHK_PAPERTYPE_BIND") {
        return library->IsMediaUsableInSource(brandId, media, settings.model.output.bodyPaper);
    }
    const MediaRecord* medium = library->FindMedia(brandId, media);
    // A medium that the library does not know fails every remaining check, and call.result is then
    // left as it was.
    return medium && CheckMedium(item, *medium, call);
}

/// The job is on tab paper, and the printer has nothing else.
bool HasOnlyTabPaper(CmSvOnOff& item, ActionCall&) {
    const FullDevmode& settings = item.Settings();
    // Media numbers are compared only within the standard library; a page from another library is
    // never taken for a tab.
    const auto isTab = [](MediaSelection page) {
        return page.libraryId == kStandardMedia && IsOneOf(page.media, {MediaType::Tab1, MediaType::Tab2});
    };
    if (settings.paperSource.selection > PaperSelection::InsertSheet) return false;
    if (!std::ranges::all_of(MediaOfPages(settings), isTab)) return false;
    const MediaSet available = GetAvailableMedia(item.Context(), settings);
    // An empty set answers false. With only Tab1 available the answer is true, and with one more
    // non-tab medium it is false.
    return available.FindFirstMediaBit() && !HasMediaBesideTabs(available);
}

}  // namespace

bool AnswerAvailableMedia(CmSvOnOff& item, ActionCall& call) {
    const PCConfiguration* configuration = item.User().GetConfiguration();
    const PsOptionBlock* options = item.Options();
    if (!configuration || !options) return false;
    const MediaLibrary& library = configuration->GetMediaLibrary();
    const ModelNumber model = item.Model();

    MediaSet available = GetAvailableMedia(item.Context(), item.Settings());
    // Without this feature, the standard media that the job already uses count as available too.
    // Brand media need no such step, as they are taken from the library below.
    if (!item.Has(Feature::MediaInOptionBlock)) {
        for (const MediaSelection page : MediaOfPages(item.Settings())) {
            if (page.libraryId == kStandardMedia) AddMedia(available, page.media);
        }
    }
    const auto isAvailable = [&](MediaType media) { return IsMediaAllowed(available, media); };

    // Interleaving has no capability query and must be answered before the table lookup, which
    // would reject the verb. One available medium from the model's list is enough, or one brand
    // medium of a suitable kind.
    if (call.Is("INTERLEAF")) {
        return std::ranges::any_of(GetModelOptionTable(model, MediaListKind::Interleaf), isAvailable) ||
               std::ranges::any_of(library.GetBrandMedia(), SuitsInterleaving);
    }
    const std::optional<MediaQuery> query = FindCode<MediaQuery>(kAvailabilityQueries, call.Verb());
    // When nothing but tab paper is available, group stapling is denied here, before a tab medium
    // that permits stapling could make the answer true.
    if (!query || (call.Is("STAPLEGROUP") && !HasMediaBesideTabs(available))) return false;

    const auto allows = [&](const MediaRecord& medium) {
        return QueryOptionCapability(model, *query, *options, medium);
    };
    const auto isThereAndAllows = [&](const MediaRecord& medium) {
        return isAvailable(medium.media) && allows(medium);
    };
    // A standard medium must be both available and capable. Brand media are not looked up in the
    // available set: being in the library is enough.
    return std::ranges::any_of(library.GetStandardMedia(), isThereAndAllows) ||
           std::ranges::any_of(library.GetBrandMedia(), allows);
}

// These rows connect the rule keys with the functions above. The extern declarations in the header
// give them external linkage, which a constexpr variable would otherwise lack.
constexpr OnOffItem PCSvOnOff_AvailableMedia{
    .key = "Device$AvailableMedia",
    .id = ItemId::AvailableMedia,
    .action = AnswerAvailableMedia,
};

constexpr PredicateItem PCSv_NonGUICheckMediaLibrary{
    .key = "PaperSource$CheckMediaLibrary",
    .id = ItemId::CheckMediaLibrary,
    .action = CheckMediaOfPage,
};

constexpr OnOffItem PCSvOnOff_IndexTab{
    .key = "Device$IndexTab",
    .id = ItemId::IndexTab,
    .action = HasOnlyTabPaper,
};

}  // namespace vms
