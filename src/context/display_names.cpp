/*
 * Turns ids and records into what the user interface shows: string ids for inserter trays, names
 * of media, the row of a paper and the version of the driver. The lookups read the working
 * DEVMODE, the core data, the description or the media library through the context. Where such a
 * source is missing they answer with 0, an empty list, null or the text for unknown, so callers
 * must expect those values.
 */
#include "context/display_names.h"

#include <algorithm>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "core/keywords/rule_keywords.h"
#include "core/spooler/spooler.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_predicates.h"
#include "resources/common/ids.h"
#include "resources/sources/ids.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/media_record.h"

namespace vms {
namespace {

constexpr UINT kProductVersionResource = 17411;

struct TrayName {
    BinId tray;
    UINT text;
};
using TrayNames = TrayName[3];

// There is no row for BinId::Inserter, so on models with this inserter GetInserterNameId answers 0
// for it.
constexpr TrayNames kThreeTrayNames = {{BinId::InserterUpper, IDS_INSERTER_TRAY_1},
                                       {BinId::InserterLower, IDS_INSERTER_TRAY_2},
                                       {BinId::InserterThird, IDS_INSERTER_TRAY_3}};
// The same tray changes its name with the table: InserterUpper is tray 3 here, but tray 1 in the
// other two.
constexpr TrayNames kNamesBesideBinder = {{BinId::Inserter, IDS_INSERTER},
                                          {BinId::InserterUpper, IDS_INSERTER_TRAY_3},
                                          {BinId::InserterLower, IDS_INSERTER_TRAY_4}};
constexpr TrayNames kUsualTrayNames = {{BinId::Inserter, IDS_INSERTER},
                                       {BinId::InserterUpper, IDS_INSERTER_TRAY_1},
                                       {BinId::InserterLower, IDS_INSERTER_TRAY_2}};

// The model is tested first, so a binder makes no difference to a three-tray inserter. The result
// is a reference to an array rather than a pointer, which keeps the length that the caller's
// search and std::end rely on.
const TrayNames& TrayNamesOf(ModelNumber model, const PsOptionBlock& options, const FullDevmode& devmode) {
    if (TestModelFeature(model, Feature::ThreeTrayInserter)) return kThreeTrayNames;
    // Both conditions count: with the binder fitted, InserterUpper is tray 3 for a job that does
    // not bind and tray 1 for one that does.
    const bool besideBinder =
        options.finishers.Has(Finisher::PerfectBinder) && !devmode.model.output.flags.Has(OutputFlag::PerfectBinding);
    return besideBinder ? kNamesBesideBinder : kUsualTrayNames;
}

// Empty when the path is empty or has MAX_PATH (260) characters or more, when the file cannot be
// opened, or when it lacks the resource. GetDriverProductVersion turns all of these into the
// default version.
std::wstring ReadProductVersion(std::wstring_view driverPath) {
    if (driverPath.empty() || driverPath.size() >= MAX_PATH) return {};
    // Only a resource is wanted, so none of the module's code runs.
    const UniqueModule module(LoadLibraryExW(std::wstring(driverPath).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const HRSRC resource =
        module ? FindResourceW(module.Get(), MAKEINTRESOURCEW(kProductVersionResource), RT_RCDATA) : nullptr;
    const void* data = resource ? LockResource(LoadResource(module.Get(), resource)) : nullptr;
    if (!data) return {};
    // The text has to be copied out here, because the resource's memory belongs to the module,
    // which is released on return.
    return TextFromBytes({static_cast<const ByteView::value_type*>(data), SizeofResource(module.Get(), resource)});
}

}  // namespace

UINT GetInserterNameId(const DriverContext& context, BinId source) {
    const FullDevmode* devmode = GetWorkingDevmode(context);
    const CoreDataRecord* coreData = GetWorkingCoreData(context);
    // The answer is the same 0 as for a source that is no inserter tray, so a caller cannot tell
    // the two apart.
    if (!devmode || !coreData) return 0;
    const TrayNames& names = TrayNamesOf(context.GetModelNumber(), coreData->options, *devmode);
    const TrayName* name = std::ranges::find(names, source, &TrayName::tray);
    return name != std::end(names) ? name->text : 0;
}

std::vector<MediaEntry> GetMediaNameRecords(const DriverContext& context) {
    const DeviceDescription* description = context.GetDeviceDescription();
    if (!description) return {};
    // A copy, so that the names replaced below do not change the description that the whole
    // context shares.
    std::vector<MediaEntry> media = description->features.mediaTypes;
    for (MediaEntry& entry : media) {
        // An entry keeps the description's own name when no string is found for it.
        entry.name = LoadStringByNumericName(context.Core(), entry.name).value_or(entry.name);
    }
    return media;
}

MediaTypeName GetMediaTypeName(DriverContext& context, MediaSelection selection) {
    const MediaQuestions* library = GetMediaQuestions(context);
    const MediaRecord* record = library ? library->FindMedia(selection.libraryId, selection.media) : nullptr;
    // Here isTab keeps its default, false.
    if (!record) return {context.LoadResourceString(IDS_UNKNOWN)};
    return {library->GetMediaName(selection.libraryId, selection.media), record->form == MediaForm::Tab};
}

const PaperListRow* FindPaperByChoiceKeyword(const DriverContext& context, std::string_view keyword) {
    const auto papers = context.Core().GetPaperList();
    // The keyword is not parsed. Each row's id is turned into its keyword and compared, so a match
    // follows the same naming as PaperChoiceKeyword, and the first matching row wins.
    const auto paper = std::ranges::find_if(
        papers, [&](const PaperListRow& row) { return PaperChoiceKeyword(row.paperId) == keyword; });
    return paper != papers.end() ? &*paper : nullptr;
}

std::optional<std::wstring> GetDriverProductVersion(const DriverContext& context) {
    const auto driver = GetDriverInfo3(context.GetPrinterHandle());
    if (!driver) return std::nullopt;
    const std::wstring version = ReadProductVersion(TextOrEmpty(driver->pDriverPath));
    // An unreadable version still gives a text, 20.70; only missing driver information gives
    // nothing.
    return version.empty() ? kDefaultProductVersion : version;
}

}  // namespace vms
