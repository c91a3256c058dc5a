#include "sheets/pages/binding_details.h"

#include <algorithm>
#include <cstdlib>

#include "base/lengths.h"
#include "base/text.h"
#include "context/display_names.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "psmodel/features/model_features.h"
#include "psmodel/sources/inserter_sources.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/main_pages/ids.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

std::wstring PaperName(DriverContext& context, PaperId id) {
    const auto papers = context.Core().GetPaperList();
    const PaperListRow* paper = FindPaper(papers, id);
    if (!paper && context.GetDeviceDescription())
        paper = FindPaper(papers, context.GetDeviceDescription()->features.defaultPaper);
    return std::wstring(paper ? FieldText(paper->displayName) : L"");
}

std::wstring PaperSourceName(DriverContext& context, BinId source) {
    if (IsInserterSource(source)) {
        const CoreDataRecord* coreData = GetWorkingCoreData(context);
        const bool fitted = TestModelFeature(context.GetModelNumber(), Feature::BinderInserter) ||
                            (coreData && coreData->options.finishers.HasAny(Finisher::AnyInserter));
        return fitted ? context.LoadResourceString(GetInserterNameId(context, source)) : L"";
    }
    const auto bins = context.Core().GetBinList();
    const auto bin = std::ranges::find(bins, source, &BinListRow::binId);
    return std::wstring(bin == bins.end() ? L"" : FieldText(bin->name));
}

std::wstring LengthText(UserData& user, int tenthsMm) {
    const bool inches = user.ShowsInches();
    const int shown = inches ? SignedTenthsMmToHundredthsInch(tenthsMm) : tenthsMm;
    const auto [whole, fraction] = std::div(std::abs(shown), inches ? 100 : 10);
    const auto format = [&](UINT inchFormat, UINT metricFormat) {
        return user.Context().LoadResourceString(inches ? inchFormat : metricFormat);
    };
    const std::wstring text =
        shown < 0
            ? FormatText(format(IDS_FORMAT_SIGNED_INCHES, IDS_FORMAT_SIGNED_MILLIMETERS).c_str(), L'-', whole, fraction)
            : FormatText(format(IDS_FORMAT_INCHES, IDS_FORMAT_MILLIMETERS).c_str(), whole, fraction);
    return user.GetUtility().localeText.LocalizeNumbers(text);
}

UINT OpeningText(const FullDevmode& settings) {
    const bool usual = settings.layout.bookletBinding == BookletBinding::LeftTop;
    if (settings.pub.dmOrientation == DMORIENT_PORTRAIT)
        return usual ? IDS_BOOKLET_BOUND_LEFT : IDS_BOOKLET_BOUND_RIGHT;
    return usual ? IDS_BOOKLET_BOUND_TOP : IDS_BOOKLET_BOUND_BOTTOM;
}

UINT SidesText(PrintedSides sides) {
    switch (sides) {
        case PrintedSides::Front: return IDS_COVER_FRONT_SIDE;
        case PrintedSides::Back: return IDS_COVER_BACK_SIDE;
        case PrintedSides::Both: return IDS_COVER_BOTH_SIDES;
        default: return IDS_COVER_NOT_PRINTED;
    }
}

}  // namespace

std::vector<BindingDetail> ListBindingDetails(UserData& user, const FullDevmode& settings) {
    DriverContext& context = user.Context();
    const ModelNumber model = context.GetModelNumber();
    const OutputPart& binding = settings.model.output;
    const JobOptionPart& options = settings.model.jobOptions;
    const bool byType = options.flags.Has(JobOptionFlag::BindingPaperByType);
    const bool byTrimming = options.flags.Has(JobOptionFlag::FinishByTrimming);

    std::vector<BindingDetail> rows;
    const auto text = [&](UINT id) { return context.LoadResourceString(id); };
    const auto row = [&](UINT caption, std::wstring value = {}) {
        const std::wstring label = text(caption);
        rows.push_back({label.substr(0, label.find(L':')), std::move(value)});
    };
    const auto subRow = [&](UINT caption, std::wstring value) {
        row(caption, std::move(value));
        rows.back().label.insert(0, L"  ");
    };

    if (!MatchesVariantString(context, Variant::International))
        row(IDS_CAPTION_BOOK_OPENING, text(OpeningText(settings)));
    row(IDS_CAPTION_BINDING_COVER);
    subRow(IDS_CAPTION_COVER_SIZE, PaperName(context, binding.coverPaper));
    if (!IsModel(model, "1036-1038"))
        subRow(IDS_CAPTION_SELECT_PAPER_BY, text(byType ? IDS_SELECT_BY_TYPE : IDS_SELECT_BY_SOURCE));
    if (byType) {
        subRow(IDS_CAPTION_PAPER_TYPE,
               GetMediaTypeName(context, {options.bindingMediaLibraryId, options.bindingMedia}).name);
    } else {
        subRow(IDS_CAPTION_PAPER_SOURCE, PaperSourceName(context, binding.coverSource));
    }
    subRow(IDS_CAPTION_COVER_PRINTING,
           text(binding.coverPrinting == CoverPrinting::CoverPage ? IDS_PRINT_ON_COVER : IDS_NONE_4));
    subRow(IDS_CAPTION_BINDING_FRONT_COVER, text(SidesText(binding.frontCoverSides)));
    subRow(IDS_CAPTION_BINDING_BACK_COVER, text(SidesText(binding.backCoverSides)));

    row(IDS_CAPTION_BODY_PAGE_SIZE, PaperName(context, binding.bodyPaper));
    if (!TestModelFeature(model, Feature::NoCustomUnitRow))
        row(IDS_CAPTION_FINISH_BY, text(byTrimming ? IDS_FINISH_BY_TRIM_WIDTH : IDS_FINISH_BY_SIZE));
    if (byTrimming) {
        row(IDS_CAPTION_FORE_EDGE_TRIM, LengthText(user, binding.foreEdgeTrim));
        row(IDS_CAPTION_TOP_BOTTOM_TRIM, LengthText(user, binding.topBottomTrim));
    } else {
        row(IDS_CAPTION_FINISHED_SIZE, PaperName(context, binding.finishedPaper));
    }

    row(IDS_CAPTION_BODY_POSITION);
    subRow(IDS_CAPTION_VERTICAL, LengthText(user, binding.contentPageVertical));
    row(IDS_CAPTION_COVER_POSITION);
    subRow(IDS_CAPTION_VERTICAL, LengthText(user, binding.coverPageVertical));
    subRow(IDS_CAPTION_HORIZONTAL, LengthText(user, binding.coverPageHorizontal));
    row(IDS_CAPTION_TRIM_ANGLE);
    subRow(IDS_CAPTION_TOP_EDGE, LengthText(user, binding.trimAngleTop));
    subRow(IDS_CAPTION_BOTTOM_EDGE, LengthText(user, binding.trimAngleBottom));
    subRow(IDS_CAPTION_FORE_EDGE, LengthText(user, binding.trimAngleFore));
    row(IDS_CAPTION_TRIM_POSITION);
    subRow(IDS_CAPTION_VERTICAL, LengthText(user, binding.trimLocationVertical));
    return rows;
}

}  // namespace vms
