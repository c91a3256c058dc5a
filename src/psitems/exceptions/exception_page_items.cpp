#include "psitems/exceptions/exception_page_items.h"

#include "base/text.h"
#include "context/display_names.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/keywords/rule_keywords.h"
#include "items/paper_source/source_items.h"
#include "pcitems/page_setup/paper_size_lists.h"
#include "psitems/exceptions/exception_item.h"
#include "psmodel/exceptions/exception_records.h"
#include "psmodel/exceptions/exception_rows.h"
#include "resources/common/ids.h"
#include "resources/exceptions/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

/// Always of the working DEVMODE, so that Defaults do not take the pages for gone.
bool LoadHasExceptions(CmSvOnOff& item, const FullDevmode&) {
    item.SetOn(CountExceptionPages(item.Settings()) > 0);
    return true;
}

void BuildExceptionPaperSizeList(CmSvMulti& item, const FullDevmode&) {
    std::vector<CmSvChoice> papers;
    for (const PaperListRow& paper : item.Context().Core().GetPaperList()) {
        if (!FieldText(paper.displayName).empty()) papers.push_back(PaperChoice(item, paper));
    }
    item.SetChoices(AfterSameAsJob(PaperId::None, std::move(papers)));
}

void BuildExceptionBinList(CmSvMulti& item, const FullDevmode&) {
    constexpr std::pair<BinId, unsigned> kDecks[] = {{BinId::Cassette5, IDS_DRAWER_5_DECK},
                                                     {BinId::Cassette6, IDS_DRAWER_6_DECK}};
    std::vector<CmSvChoice> bins = BuildBinChoices(item);
    std::erase_if(bins, [](const CmSvChoice& bin) { return bin.value == ToRaw(BinId::ByMediaType); });
    for (CmSvChoice& bin : bins) {
        for (const auto& [deck, longName] : kDecks) {
            if (bin.value != ToRaw(deck) || bin.text != item.Context().LoadResourceString(longName)) continue;
            bin.text = item.Context().LoadResourceString(IDS_PAPER_DECK);
        }
    }
    item.SetChoices(AfterSameAsJob(BinId::None, std::move(bins)));
}

void BuildExceptionMediaList(CmSvMulti& item, const FullDevmode&) {
    std::vector<CmSvChoice> media;
    for (const MediaEntry& medium : GetMediaNameRecords(item.Context())) {
        if (medium.name.empty()) continue;
        media.push_back({.keyword = KeywordOrUndefined(MediaKeywordTable(), medium.id),
                         .value = ToRaw(medium.id),
                         .text = medium.name});
    }
    item.SetChoices(AfterSameAsJob(kMediaSameAsJob, std::move(media)));
}

constexpr Choice kSelections[] = {
    SameAsJob(ExceptionSelectBy::SameAsJob),
    {"PAPERSELECTION", ExceptionSelectBy::PaperSource, IDS_SELECT_BY_SOURCE},
    {"PAPERTYPE", ExceptionSelectBy::PaperType, IDS_SELECT_BY_TYPE},
};

constexpr ChoiceImages kOneSided{IDB_SIDES_ONE_SIDED, IDB_SIDES_ONE_SIDED_MASK, IDB_SIDES_ONE_SIDED_GREYED,
                                 IDB_SIDES_ONE_SIDED_GREYED_MASK};
constexpr ChoiceImages kTwoSided{IDB_SIDES_TWO_SIDED, IDB_SIDES_TWO_SIDED_MASK, IDB_SIDES_TWO_SIDED_GREYED,
                                 IDB_SIDES_TWO_SIDED_GREYED_MASK};

/// "SAMEJOB" shows the picture of what the job does.
void ListSides(CmSvMulti& item, const FullDevmode& devmode) {
    const bool twoSided = devmode.pub.dmDuplex != DMDUP_SIMPLEX && devmode.job.printFlags.Has(PrintFlag::TwoSided) &&
                          devmode.job.pageLayout != PageLayout::Booklet &&
                          !devmode.model.output.flags.Has(OutputFlag::PerfectBinding);
    const Choice sides[] = {
        SameAsJob(ExceptionPrinting::SameAsJob, twoSided ? kTwoSided : kOneSided),
        {.keyword = "ONESIDED", .value = ExceptionPrinting::OneSided, .text = IDS_ONE_SIDED, .images = kOneSided},
        {.keyword = "TWOSIDED", .value = ExceptionPrinting::TwoSided, .text = IDS_TWO_SIDED, .images = kTwoSided},
    };
    item.SetChoices(sides);
}

/// How paper is selected, and the source, stay.
void ResetPage(ExceptionRecord& record, const ExceptionRecord&) {
    record.outputSize = kDefaultExceptionRecord.outputSize;
    record.printing = kDefaultExceptionRecord.printing;
    record.paperType = kDefaultExceptionRecord.paperType;
}

/// The page writes the name itself, so a refresh must leave the text alone.
class MediaNameItem : public CmSvText {
public:
    using CmSvText::CmSvText;

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        if (!GetDlgItem(dialog, controlId)) return false;
        ShowControls(dialog, mode);
        SendDlgItemMessageW(dialog, controlId, EM_SETREADONLY, TRUE, 0);
        EnableControls(dialog);
        return true;
    }
};

}  // namespace

constexpr OnOffItem S3SvOnOff_ExceptionSetting{
    .key = "Exception$ExceptionSetting",
    .id = ItemId::ExceptionSetting,
    .load = LoadHasExceptions,
};

constexpr ComboItem S3SvCB_ExOutPutSize{
    .key = "Exception$OutPutSize",
    .id = ItemId::ExceptionOutputSize,
    .control = IDC_EX_OUTPUT_SIZE,
    .related = {IDC_EX_OUTPUT_SIZE_LABEL},
    .storage = IN_EXCEPTION(outputSize),
    .init = BuildExceptionPaperSizeList,
};

constexpr ComboItem S3SvCB_ExSelectBy{
    .key = "Exception$SelectBy",
    .id = ItemId::ExceptionSelectBy,
    .control = IDC_EX_SELECT_BY,
    .related = {IDC_EX_SELECT_BY_LABEL},
    .look = kTallEntries,
    .storage = IN_EXCEPTION(selectBy),
    .choices = kSelections,
};

constexpr ComboItem S3SvCB_ExPaperSource{
    .key = "Exception$PaperSource",
    .id = ItemId::ExceptionPaperSource,
    .control = IDC_EX_PAPER_SOURCE,
    .related = {IDC_EX_PAPER_SOURCE_LABEL},
    .storage = IN_EXCEPTION(paperSource),
    .init = BuildExceptionBinList,
};

constexpr ComboItem S3SvCB_ExPaperType{
    .key = "Exception$PaperType",
    .id = ItemId::ExceptionPaperType,
    .control = IDC_EX_PAPER_TYPE,
    .related = {IDC_EX_PAPER_TYPE_LABEL},
    .storage = IN_EXCEPTION(paperType),
    .init = BuildExceptionMediaList,
};

constexpr ComboItem S3SvCB_ExPrinting{
    .key = "Exception$Printing",
    .id = ItemId::ExceptionPrinting,
    .control = IDC_EX_PRINTING,
    .related = {IDC_EX_PRINTING_LABEL},
    .look = kLargeBitmaps,
    .storage = IN_EXCEPTION(printing),
    .init = ListSides,
};

constexpr ButtonItem S3SvPB_Ex_Pg_Default = ExceptionButton<ResetPage, ExceptionTarget::Current>(
    "Exception$PGDefault", ItemId::ExceptionPageDefault, IDC_DEFAULTS);
constexpr ButtonItem S3SvPB_Ex_Pg_Media{"Exception$MediaLibrary", ItemId::ExceptionMediaLibraryButton,
                                        IDC_EX_MEDIA_LIBRARY};

constexpr TextItem S3SvTXT_Ex_MediaName{
    .key = "Exception$MediaName",
    .id = ItemId::ExceptionMediaName,
    .control = IDC_EX_MEDIA_NAME,
    .related = {IDC_EX_PAPER_TYPE_LABEL},
    .look = {.readOnly = true},
    .capacity = 256,
    .make = Make<MediaNameItem>,
};

}  // namespace vms
