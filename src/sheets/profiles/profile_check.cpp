/*
 * Tests a profile's settings against the printer and the current job, puts some of them right in
 * place, and returns the messages for the user. EvaluateSheetState makes sure that the device data
 * is there, then builds one ProfileCheck for a single call of Run. Run asks its questions, some of
 * which correct the profile as they answer, then turns the answers into messages and applies the
 * remaining corrections last. That order matters, because the questions must judge selection,
 * sides and media before those are changed.
 */
#include "sheets/profiles/profile_check.h"

#include <algorithm>
#include <span>

#include "base/lengths.h"
#include "context/checks/finishing_checks.h"
#include "context/checks/media_checks.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sizes/size_ranges.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

/// Each question is true when the profile passes. Those that are not const also correct the profile.
class ProfileCheck {
public:
    // The context, the description, the options and both settings are kept as references, so the
    // object must not outlive the call that builds it.
    ProfileCheck(DriverContext& context, const DeviceDescription& description, const CoreDataRecord& coreData,
                 FullDevmode& profile, const FullDevmode& working)
        : context_(context),
          description_(description),
          options_(coreData.options),
          profile_(profile),
          working_(working),
          output_(profile.model.output),
          finishing_(description, coreData, profile),
          model_(description.ModelNumber()),
          operation_(working.job.operation),
          spoolsInPrinter_(coreData.header.spoolMode == SpoolMode::Disabled) {}

    std::vector<MessageId> Run();

private:
    bool Has(Feature feature) const { return TestModelFeature(model_, feature); }
    bool Finishes(Flags<FinisherFlag> flags) const { return profile_.finisher.flags.Has(flags); }
    bool IsBooklet() const { return profile_.job.pageLayout == PageLayout::Booklet; }
    bool Selects(PaperSelection selection) const { return profile_.paperSource.selection == selection; }
    PaperId OutputPaper() const { return profile_.job.outputSize.code; }
    bool KeepsFormOnDevice() const;

    bool FinisherCan() const;
    bool FinishingFitsPaper() const;
    bool SidesArePossible() const;
    bool RepairCounts();
    bool TrimmerCan() const;
    bool SuitsSpooling();
    bool BannerIsPossible() const;
    bool InsertedSheetsArePossible() const;
    bool CoversArePossible() const;
    bool InserterIsFitted() const;
    bool SourcesAreFitted() const;
    bool SuitsJobOperation() const;
    bool RepairBookletProcess();
    bool ModelHasFunctions() const;
    bool SecureWatermarkIsPossible() const;

    void MarkMixedPaperSide();
    void MatchMediaToPaper();

    DriverContext& context_;
    const DeviceDescription& description_;
    const PsOptionBlock& options_;
    FullDevmode& profile_;
    const FullDevmode& working_;
    // An alias into profile_, so a write through it changes the caller's profile.
    OutputPart& output_;
    FinishingChecks finishing_;
    ModelNumber model_;
    Flags<JobOperation> operation_;
    bool spoolsInPrinter_;
};

std::vector<MessageId> ProfileCheck::Run() {
    // Asked ahead of the list because the answer is needed again below, where a failure turns
    // two-sided printing off.
    const bool sidesArePossible = SidesArePossible();
    // A list is evaluated in order and in full, which the questions that correct something need.
    const bool answers[] = {
        sidesArePossible,
        FinisherCan(),
        FinishingFitsPaper(),
        RepairCounts(),
        TrimmerCan(),
        SuitsSpooling(),
        BannerIsPossible(),
        InsertedSheetsArePossible(),
        CoversArePossible(),
        InserterIsFitted(),
        IsOutputTrayPossible(model_, options_, profile_),
    };
    // Without a printer handle no message is given and the rest of the work is skipped, but counts
    // and a watermark corrected by the list above stay corrected.
    if (!context_.GetPrinterHandle()) return {};

    const SourcePart& source = profile_.model.source;
    // RepairBookletProcess has to come before SecureWatermarkIsPossible: it may set
    // BookletInDevice, and a secure watermark on such a booklet then fails.
    const bool printerAnswers[] = {
        SourcesAreFitted(),
        SuitsJobOperation(),
        IsPerfectBindingPossible(context_, profile_, working_),
        RepairBookletProcess(),
        !source.flags.Has(SourceFlag::SelectByType) || CheckMediaAvailability(context_, profile_, working_),
        !IsStandardTabMedia(model_, source.otherPages.media, source.otherPages.libraryId) ||
            CanOutputTabs(model_, options_),
        ModelHasFunctions(),
        SecureWatermarkIsPossible(),
    };

    std::vector<MessageId> messages;
    const bool held = operation_.Has(JobOperation::Hold);
    // Only a secure watermark that passes its own test gets here, so this message can stand
    // without ProfileSettingsCorrected beside it.
    if (output_.flags.Has(OutputFlag::SecureWatermark) && held && Has(Feature::SecureWatermarkAltText) &&
        SecureWatermarkIsPossible()) {
        messages.push_back(MessageId::ProfileHoldUnavailable);
    }
    // Any number of failures gives this one message, so the user is not told which question
    // failed.
    if (!std::ranges::all_of(answers, std::identity()) || !std::ranges::all_of(printerAnswers, std::identity())) {
        messages.push_back(MessageId::ProfileSettingsCorrected);
    }
    if (held && KeepsFormOnDevice()) messages.push_back(MessageId::ProfileOverlayUnavailable);

    // SuitsSpooling has already counted these selections as a failure. Changing them earlier would
    // hide that, and would make SourcesAreFitted test the main source in place of the first and
    // last bins.
    if (spoolsInPrinter_ && (Selects(PaperSelection::FirstLast) || Selects(PaperSelection::FirstSecondLast))) {
        profile_.paperSource.selection = PaperSelection::AllPages;
    }
    // Two-sided printing is recorded in two places, which are reset together so that they cannot
    // disagree.
    if (!sidesArePossible) {
        profile_.pub.dmDuplex = DMDUP_SIMPLEX;
        profile_.job.printFlags.Clear(PrintFlag::TwoSided);
    }
    MarkMixedPaperSide();
    MatchMediaToPaper();
    return messages;
}

bool ProfileCheck::KeepsFormOnDevice() const {
    const FormPart& form = profile_.model.form;
    return (profile_.overlay.mode == OverlayMode::UseForm && form.useLocation == FormLocation::Device) ||
           (profile_.overlay.mode == OverlayMode::CreateForm && form.createLocation == FormLocation::Device);
}

bool ProfileCheck::FinisherCan() const {
    using enum FinisherFlag;
    if (Finishes(Sort)) {
        // A booklet collates by itself.
        const Flags<Obstacle> obstacles = finishing_.CollateObstacles();
        // Any obstacle blocks sorting unless Booklet is among them; then the other obstacles are
        // passed over as well.
        if (obstacles.Any() && !obstacles.Has(Obstacle::Booklet)) return false;
    }
    const bool folds = Finishes(ZFold) || output_.finishing.HasAny(kSheetFoldFlags);
    // The built-in profiles ask for a shift whether or not there is a finisher.
    const bool shifts =
        output_.flags.Has(OutputFlag::Shift) && !profile_.job.generalFlags.Has(GeneralFlag::BuiltInProfile);
    return (!Finishes(Group) || finishing_.CanGroup()) && (!Finishes(Rotate) || finishing_.CanRotate()) &&
           (!Finishes(Punch) || finishing_.CanPunch()) && (!Finishes(Staple) || finishing_.CanStaple()) &&
           (!folds || finishing_.CanZFold()) && (!output_.flags.Has(OutputFlag::CFold) || finishing_.CanCFold()) &&
           (!shifts || options_.finishers.Any()) &&
           (!profile_.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple) || finishing_.CanSaddleStitch());
}

bool ProfileCheck::FinishingFitsPaper() const {
    using enum FinisherFlag;
    const bool bindsFoldedSheets = Finishes(ZFold) && (Finishes(Staple) || Finishes(Punch));
    // On models 1001 and 1002 with a first-family finisher, a Z-folded A4 sheet that is stapled or
    // punched fails. It passes this test once mixed paper is on, and A3 passes either way.
    if (bindsFoldedSheets && IsModel(model_, "1001-1002") && options_.finishers.HasAny(Finisher::AnyFirstFamily) &&
        !output_.mixedPaper.Has(MixedPaperFlag::On) &&
        IsOneOf(OutputPaper(), {PaperId::Letter, PaperId::Legal, PaperId::A4})) {
        return false;
    }
    return !(Has(Feature::NoStaplePunchOnExecutive) && OutputPaper() == PaperId::Executive &&
             Finishes({Staple, Punch}) && IsShortEdge(profile_.layout.bindingLocation));
}

bool ProfileCheck::SidesArePossible() const {
    if (IsBooklet()) {
        // A booklet needs a way to be made, either the finishing in the description or spooling on
        // the computer, and finishing_ must see no objection either. The TwoSided flag is not
        // consulted for it.
        return (IsPresent(description_.features.finishing.booklet) || !spoolsInPrinter_) && finishing_.CanMakeBooklet();
    }
    return !profile_.job.printFlags.Has(PrintFlag::TwoSided) || finishing_.TwoSidedObstacles().None();
}

bool ProfileCheck::RepairCounts() {
    // The 64-bit parameter takes counts of different types without narrowing them, so a negative
    // dmCopies stays negative and fails.
    const auto inRange = [&](std::int64_t count) { return count >= 1 && count <= description_.features.maxCopies; };
    // Both answers are kept before anything is corrected, since a repaired value would pass. With
    // copiesPerShift 0 and documentNumber 5, the first becomes 1, the second stays if maxCopies
    // allows it, and the result is false.
    const bool shiftInRange = inRange(output_.copiesPerShift);
    const bool numberInRange = inRange(output_.documentNumber);
    if (!shiftInRange) output_.copiesPerShift = 1;
    if (!numberInRange) output_.documentNumber = 1;
    // The job's own copy count is judged but not corrected, as working_ is const.
    return shiftInRange && numberInRange && inRange(working_.pub.dmCopies);
}

bool ProfileCheck::TrimmerCan() const {
    const bool trims = output_.flags.Has(OutputFlag::Trim);
    if (!Has(Feature::Trimmer)) return !trims;
    // A job that is perfect bound may trim without either of these trimmers fitted.
    if (trims && !options_.finishers.HasAny({Finisher::Trimmer, Finisher::InnerBookletTrimmer}) &&
        !output_.flags.Has(OutputFlag::PerfectBinding)) {
        return false;
    }
    if (!IsBooklet()) return true;

    const TrimRanges ranges = GetTrimmerSizeRanges(TrimmerKind::Booklet, model_);
    const bool metric = output_.flags.Has(OutputFlag::TrimInMillimetres);
    const TrimRange range = metric ? ranges.tenthsMm : ranges.hundredthsInch;
    // foreEdgeTrim is held in tenths of a millimetre whichever unit is flagged, so the inch range
    // needs a conversion: 254 is 25.4 mm and becomes 100 hundredths of an inch.
    const int width = metric ? output_.foreEdgeTrim : SignedTenthsMmToHundredthsInch(output_.foreEdgeTrim);
    return width >= range.min && width <= range.max;
}

// Without spooling on the computer, the driver cannot rework the pages.
bool ProfileCheck::SuitsSpooling() {
    if (!spoolsInPrinter_) return true;
    // The flag is remembered before it is cleared, or the watermark would vanish without the
    // profile being reported as corrected.
    const bool stamps = profile_.watermark.flags.Has(WatermarkFlag::On);
    profile_.watermark.flags.Clear(WatermarkFlag::On);
    return !stamps && profile_.job.pageLayout != PageLayout::Poster && !output_.flags.Has(OutputFlag::FixingBoost) &&
           !IsOneOf(profile_.paperSource.selection,
                    {PaperSelection::FirstLast, PaperSelection::FirstSecondLast, PaperSelection::InsertSheet}) &&
           !(Has(Feature::NoGutterWhenSpooled) && profile_.layout.bindingMarginMm != 0);
}

bool ProfileCheck::BannerIsPossible() const {
    if (!output_.bannerFlags.Has(BannerFlag::On)) return true;
    if (!Has(Feature::Banner) || !MatchesVariantString(context_, Variant::International)) return false;
    // Banner paper that is not selected by type passes without a look at the available media.
    return !output_.bannerPaperFlags.Has(BannerPaperFlag::SelectByType) ||
           IsMediaAllowed(GetAvailableMedia(context_, working_), output_.bannerMedia);
}

bool ProfileCheck::InsertedSheetsArePossible() const {
    if (!Selects(PaperSelection::InsertSheet)) return true;
    if (operation_ == JobOperation::Store && !Has(Feature::InsertSheetsInMailbox)) return false;

    const SourcePart& source = profile_.model.source;
    // An insertion at page 1000 therefore passes only on models with InsertSourcePerPage.
    const int lastPage = Has(Feature::InsertSourcePerPage) ? 9999 : 999;
    // The clamp keeps the span inside the array whatever count is stored: 0 gives an empty span,
    // which passes, and a count above kMaxInsertions is cut to it.
    const auto insertions =
        std::span(source.insertions).first(std::clamp<int>(source.insertionCount, 0, kMaxInsertions));
    return std::ranges::all_of(insertions, [&](const Insertion& insertion) { return insertion.page <= lastPage; });
}

bool ProfileCheck::CoversArePossible() const {
    if (!profile_.model.source.sheets.HasAny(kCoverFlags)) return true;
    return Has(Feature::Covers) &&
           (Has(Feature::CoversUnrestricted) || MatchesVariantString(context_, Variant::International)) &&
           CheckCoverSources(context_, profile_, working_);
}

bool ProfileCheck::InserterIsFitted() const {
    // The first inserters counted as the tenth cassette.
    const SourcePart& source = profile_.model.source;
    // The test is turned round: it asks whether either cover source is Cassette10.
    if (!options_.finishers.Has(Finisher::InsertionUnit) &&
        IsOneOf(BinId::Cassette10, {source.frontCoverSource, source.backCoverSource})) {
        return false;
    }
    return !profile_.paperSource.flags.Has(PaperSourceFlag::Inserter) || finishing_.CanTakeCoverFromInserter();
}

bool ProfileCheck::SourcesAreFitted() const {
    const auto feeds = [&](BinId source) { return CanFeedPaperFrom(context_, OutputPaper(), source); };
    const PaperSourceBlock& sources = profile_.paperSource;
    const BinId mainSource{static_cast<std::uint16_t>(profile_.pub.dmDefaultSource)};
    // Only the bins that a selection draws on are tested, so an unsuitable lastPageBin does no
    // harm under AllPages. Selections without a case, InsertSheet among them, pass.
    switch (sources.selection) {
        case PaperSelection::AllPages: return feeds(mainSource);
        case PaperSelection::FirstLast: return feeds(sources.firstPageBin) && feeds(sources.lastPageBin);
        case PaperSelection::FirstSecondLast:
            return feeds(sources.firstPageBin) && feeds(sources.secondPageBin) && feeds(sources.lastPageBin);
        case PaperSelection::Transparency:
            return profile_.model.source.flags.Has(SourceFlag::SelectByType) || feeds(sources.interleafBin);
        case PaperSelection::AddCover: return feeds(sources.firstPageBin) && feeds(mainSource);
        default: return true;
    }
}

bool ProfileCheck::SuitsJobOperation() const {
    if (operation_.Has(JobOperation::Foliamixer) &&
        IsOneOf(profile_.overlay.mode, {OverlayMode::CreateForm, OverlayMode::UseForm})) {
        return false;
    }

    // Compared as a whole, so Store together with another operation flag does not count here,
    // unlike in the Has test at the end.
    const bool stored = operation_ == JobOperation::Store;
    if (stored && Finishes({FinisherFlag::Staple, FinisherFlag::Group})) return false;
    constexpr FunctionVersion kHoldsSubsets{0x301};
    // The constant is the first version that escapes this: on model 1001 a held job at version
    // 0x300 is heldWhole, and at 0x301 it is not.
    const bool heldWhole =
        operation_ == JobOperation::Hold && IsModel(model_, "1001") && options_.version < kHoldsSubsets;
    if ((stored || heldWhole) && Finishes(FinisherFlag::Staple) && profile_.model.jobOptions.subsetPages[0] != 0)
        return false;

    // PlainJobOnly fails once the job is accounted, held, secured, or stored on a printer that
    // asks for the box number. FromPrinter counts as accounted only while DepartmentManagement is
    // on.
    if (!profile_.layout.bookletFlags.Has(BookletFlag::PlainJobOnly)) return true;
    const JobAccountMode account = profile_.model.account.mode;
    const bool accounted =
        account == JobAccountMode::FromJob ||
        (account == JobAccountMode::FromPrinter && options_.options.Has(DeviceOption::DepartmentManagement));
    return !accounted && !operation_.HasAny({JobOperation::Hold, JobOperation::Secured}) &&
           !(operation_.Has(JobOperation::Store) && options_.options.Has(DeviceOption::AskBoxNumber));
}

bool ProfileCheck::RepairBookletProcess() {
    if (!IsBooklet()) return true;
    // With spooling disabled, one of the two flags must say where the booklet is made. If neither
    // is set, BookletInDevice is set and the answer is false, so that the change is reported; a
    // second call would pass this test.
    if (spoolsInPrinter_ && !output_.flags.Has(OutputFlag::BookletInDevice) &&
        !output_.finishing.Has(FinishingFlag::BookletInApplication)) {
        output_.flags.Set(OutputFlag::BookletInDevice);
        return false;
    }
    return operation_ != JobOperation::Foliamixer;
}

bool ProfileCheck::ModelHasFunctions() const {
    const auto isSet = [](DefaultOnOff value) { return value != DefaultOnOff::PrinterDefault; };
    const PsModelPart& part = profile_.model;
    const bool skipsPages = output_.skipWhitePage != SkipWhitePage::Panel;
    // For blank pages, Panel passes on every model, Auto on none, and other values only with
    // SkipBlankPages. Mind the opposite senses below: NoBlackOverprint and NoCompositeOverprint
    // fail a setting when present, ColorCombine when absent.
    return (!skipsPages || (Has(Feature::SkipBlankPages) && output_.skipWhitePage != SkipWhitePage::Auto)) &&
           !(isSet(part.colour.blackOverprint) && Has(Feature::NoBlackOverprint)) &&
           !(isSet(part.ps.colourCombine) && !Has(Feature::ColorCombine)) &&
           !(isSet(part.ps.compositeOverprint) && Has(Feature::NoCompositeOverprint));
}

// Run may ask this twice, so it must not change anything. BookletInDevice bars the watermark only
// while the layout is a booklet.
bool ProfileCheck::SecureWatermarkIsPossible() const {
    if (!output_.flags.Has(OutputFlag::SecureWatermark)) return true;
    const bool barredWhenHeld = Has(Feature::SecureWatermarkAltText) && Has(Feature::SecureWatermarkOnlyWhenHeld);
    return Has(Feature::SecureWatermark) && options_.options.Has(DeviceOption::SecureWatermark) &&
           !(IsBooklet() && output_.flags.Has(OutputFlag::BookletInDevice)) &&
           !output_.flags.Has(OutputFlag::PerfectBinding) && !(barredWhenHeld && operation_.Has(JobOperation::Hold));
}

void ProfileCheck::MarkMixedPaperSide() {
    using enum PaperId;
    struct MixedPair {
        MixedPaperSize pair;
        PaperId longEdgeFirst;
        std::initializer_list<PaperId> shortEdgeFirst;
    };
    static constexpr MixedPair kPairs[] = {
        {MixedPaperSize::A3A4, A4, {A3}},
        {MixedPaperSize::A4A5, A4, {A5}},
        {MixedPaperSize::B4B5, JisB5, {JisB4}},
        {MixedPaperSize::Letter11x17, Letter, {Tabloid, Ledger, Size11x17}},
        {MixedPaperSize::LetterLegal, Letter, {Legal}},
    };
    const auto* row = std::ranges::find(kPairs, output_.mixedPaperSize, &MixedPair::pair);
    if (!output_.mixedPaper.Has(MixedPaperFlag::On) || row == std::end(kPairs)) return;
    // With A3A4, A4 output sets the long-edge flag and A3 the short-edge flag, and another paper
    // sets neither. Flags are only set here, so one that the profile already carries stays.
    if (OutputPaper() == row->longEdgeFirst) output_.flags.Set(OutputFlag::MixedLongEdgeOutput);
    if (IsOneOf(OutputPaper(), row->shortEdgeFirst)) output_.flags.Set(OutputFlag::MixedShortEdgeOutput);
}

// On the models that are told the paper type beside the source, some types come only in some sizes.
void ProfileCheck::MatchMediaToPaper() {
    if (Has(Feature::SelectByPaperType) || Has(Feature::SimplePaperSource)) return;
    SourcePart& source = profile_.model.source;
    // A lambda and not a copy, so that each test below sees the type left by the step before it.
    const auto media = [&]() -> MediaType { return profile_.paperSource.mediaType; };
    const auto use = [&](MediaType type) { profile_.paperSource.mediaType = source.otherPages.media = type; };
    const PaperId paper = OutputPaper();
    const bool commonSize = IsOneOf(paper, {PaperId::A4, PaperId::Letter});

    // A transparency on envelope paper becomes the fallback here and, unless that is Envelope2,
    // Envelope in the next step.
    if (!commonSize && media() == MediaType::Transparency) use(GetFallbackMedia(model_));
    if (IsEnvelopePaper(paper)) {
        if (media() != MediaType::Envelope2) {
            use(MediaType::Envelope);
            // The helper reaches only the main type and the other pages, so the first, second and
            // last pages are set here as well.
            source.firstPage.media = source.secondPage.media = source.lastPage.media = MediaType::Envelope;
        }
    } else if (!IsPostcardPaper(paper) && !IsIndexCardPaper(paper) && paper != PaperId::Statement &&
               IsOneOf(media(), {MediaType::Envelope, MediaType::Envelope2, MediaType::Postcard}) &&
               IsModel(model_, "1016, 1028, 1031-1032, 1056-1057") && profile_.pub.dmDefaultSource != DMBIN_MANUAL) {
        // An envelope or postcard type on ordinary paper is replaced only on the listed models,
        // and not when the default source is manual feed.
        use(GetFallbackMedia(model_));
    }
    if (!commonSize && media() == MediaType::CoatedOneSide4 && IsModel(model_, "1049-1050"))
        use(GetFallbackMedia(model_));
}

}  // namespace

std::vector<MessageId> EvaluateSheetState(DriverContext& context, FullDevmode& profile, const FullDevmode& working) {
    const DeviceDescription* description = context.GetDeviceDescription();
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    // The empty result equals that of a profile with nothing to report, so the caller cannot tell
    // from it that no check was made.
    if (!description || !coreData || !context.GetDevmode(DevmodeKind::PrinterDefault)) return {};
    return ProfileCheck(context, *description, *coreData, profile, working).Run();
}

}  // namespace vms
