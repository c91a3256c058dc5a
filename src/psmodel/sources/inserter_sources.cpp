/*
 * Decides whether an inserter tray can be used and which papers are listed for it. The option
 * block and the model's features are first reduced to one kind of inserter, and both tray checks
 * build on that result. The paper lists are a separate question: they depend on model, tray and
 * binding alone, so a listed paper does not mean that the tray is installed.
 */
#include "psmodel/sources/inserter_sources.h"

#include <algorithm>
#include <initializer_list>

#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

enum class InserterKind { None, OneTray, TwoTrays, ThreeTrays };

// The three-tray feature is tested first, so it wins on a model with both features; a model with
// neither counts as having one tray.
InserterKind InstalledInserter(ModelNumber model, const PsOptionBlock& options) {
    if (!options.finishers.HasAny(Finisher::AnyInserter)) return InserterKind::None;
    if (TestModelFeature(model, Feature::ThreeTrayInserter)) return InserterKind::ThreeTrays;
    return TestModelFeature(model, Feature::TwoTrayInserter) ? InserterKind::TwoTrays : InserterKind::OneTray;
}

using enum PaperId;

struct TrayPapers {
    ModelSet models;  // empty: every model that no earlier row of the tray names
    std::initializer_list<BinId> trays;
    std::initializer_list<PaperId> papers;
};

// Order matters: the 1036-1038 row must stand before the general InserterLower row, or these
// models would gain Legal and lose Sra3.
constexpr TrayPapers kBinderTrayPapers[] = {
    {{}, {BinId::InserterUpper}, {Letter, A4, JisB5, Executive, Custom}},
    {"1036-1038",
     {BinId::InserterLower},
     {Size11x17, Tabloid, Letter, A4, A3, JisB5, JisB4, Executive, Sra3, ArchB, ArchBExtra, Custom}},
    {{}, {BinId::InserterLower}, {Size11x17, Tabloid, Letter, Legal, A4, A3, JisB5, JisB4, Executive, Custom}},
};

// No row has an empty model set, so a model that is not named here has no listed papers.
constexpr TrayPapers kInserterTrayPapers[] = {
    {"1001, 1006-1007, 1021-1023",
     {BinId::InserterUpper, BinId::InserterLower, BinId::InserterThird},
     {Ledger, Letter, Legal, A4, A3, JisB5, JisB4, Sra3, ArchB, ArchBExtra, Size11x17, Executive, Tabloid, Custom}},
    {"1036-1038", {BinId::InserterUpper}, {Letter, A4, JisB5, Executive, Custom}},
    {"1036-1038",
     {BinId::InserterLower},
     {Size11x17, Tabloid, Letter, Legal, A4, A3, JisB5, JisB4, Executive, Sra3, ArchB, ArchBExtra, Custom}},
    {"1008",
     {BinId::Inserter},
     {Ledger, Letter, Legal, A4, A3, JisB5, JisB4, Sra3, ArchB, ArchBExtra, Size11x17, Executive, Tabloid}},
    {"1024-1026, 1030",
     {BinId::Inserter},
     {Ledger, Letter, Legal, A4, A3, JisB5, JisB4, Size11x17, Executive, Tabloid}},
};

template <std::size_t N>
bool ListsPaper(const TrayPapers (&rows)[N], ModelNumber model, BinId source, PaperId paper) {
    const TrayPapers* row = std::ranges::find_if(rows, [&](const TrayPapers& candidate) {
        return (candidate.models.Empty() || candidate.models.Has(model)) &&
               std::ranges::count(candidate.trays, source) != 0;
    });
    return row != std::end(rows) && std::ranges::count(row->papers, paper) != 0;
}

}  // namespace

bool IsInserterSourceUsable(const DeviceDescription& description, const PsOptionBlock& options, BinId source,
                            InserterUse use, bool perfectBinding) {
    if (description.features.options.inserters.supported != DeviceFlag::True || !IsInserterSource(source)) return false;
    // The binder's trays pass before the use and the fitted inserter are looked at.
    // BinId::Inserter is not one of them and goes on to the checks below.
    if (source != BinId::Inserter && perfectBinding) return true;
    // Relies on the enumerators running from 1 to 3, and turns away any other number held in the
    // enum.
    if (use < InserterUse::InsertedSheet || use > InserterUse::BackCover) return false;

    const InserterKind kind = InstalledInserter(description.ModelNumber(), options);
    // With inserterFeeds at 0, a two-tray inserter supplies a FrontCover but not a BackCover,
    // while a three-tray one supplies both.
    const bool feeds = use == InserterUse::FrontCover || options.inserterFeeds == 1;
    if (source == BinId::Inserter) return kind == InserterKind::OneTray && feeds;
    return kind == InserterKind::ThreeTrays || (kind == InserterKind::TwoTrays && feeds);
}

bool IsInserterSourceAllowed(ModelNumber model, const PsOptionBlock& options, BinId source) {
    const bool upperOrLower = source == BinId::InserterUpper || source == BinId::InserterLower;
    switch (InstalledInserter(model, options)) {
        case InserterKind::None: return upperOrLower && TestModelFeature(model, Feature::BinderInserter);
        case InserterKind::OneTray: return source == BinId::Inserter;
        case InserterKind::TwoTrays: return upperOrLower;
        case InserterKind::ThreeTrays: return upperOrLower || source == BinId::InserterThird;
    }
    return false;
}

bool InserterListsPaper(ModelNumber model, BinId source, PaperId paper, bool perfectBinding) {
    return perfectBinding ? ListsPaper(kBinderTrayPapers, model, source, paper)
                          : ListsPaper(kInserterTrayPapers, model, source, paper);
}

}  // namespace vms
