// The printer's configuration as the driver knows it: fetching it, the paper sources and what they hold, the device's
// media, and the papers with what each allows.

#include <algorithm>
#include <optional>
#include <vector>

#include "appif/printer_class/handlers.h"
#include "appif/printer_class/papers.h"
#include "appif/printer_class/records.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "core/lists/bin_list.h"
#include "core/lists/paper_list.h"
#include "device/configuration/configuration.h"
#include "pcitems/request_answers.h"
#include "pcitems/request_utility.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/media/media_texts.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/sources/paper_sources.h"
#include "psmodel/sources/source_lists.h"
#include "resources/media_library/ids.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::printer_class {
namespace {

using enum SdkOpCode;

// The argument of SdkId::GetConfiguration when the printer is being installed.
constexpr std::uint32_t kAtInstallation = 1;

}  // namespace

// Fetches the configuration from the device, marks the core data as fetched and saves it. The
// answer is Done only if both the fetch and the save succeed.
SdkResult GetConfiguration(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (operation != Execute) return SdkResult::NotSupported;
    // The buffer is optional: without one the request counts as an ordinary fetch, not one at
    // installation.
    const bool installing = buffer && buffer.Read<std::uint32_t>() == kAtInstallation;
    // This leaves before the status is written, so the pre-configuration status stays untouched
    // for such printers.
    if (installing && sdk.Has(Feature::NoConfigurationRequest)) return SdkResult::Failed;
    PCConfiguration* configuration = sdk.Configuration();
    CoreDataRecord* coreData = sdk.CoreData();
    SdkResult answer = SdkResult::Failed;
    // The tests run from left to right, so the device is not asked when there is no core data to
    // mark afterwards.
    if (configuration && coreData && configuration->GetConfigurationFromDevice(nullptr)) {
        // The flag has to be set before the save, or the stored record would not show that the
        // data came from the device.
        coreData->header.flags.Set(CoreDataFlag::FetchedFromDevice);
        answer = sdk.Context().Core().SaveCoreData(*coreData) ? SdkResult::Done : SdkResult::Failed;
    }
    // At installation a failure is recorded too, as 0, whether the fetch or the save went wrong.
    if (installing) sdk.Context().Core().SetPreConfigStatus(answer == SdkResult::Done ? 1 : 0);
    return answer;
}

namespace {

// Looks at the job's settings, not at the printer: it is true when the source is selected by media
// type. Without settings it is false.
bool HasDeviceMedia(const CmNonSvSDK& sdk) {
    return sdk.Settings() && sdk.Settings()->model.source.flags.Has(SourceFlag::SelectByType);
}

}  // namespace

// Fetches the media list rather than the whole configuration, and only for a job that selects its
// paper by type. The buffer is not used.
SdkResult ApplyConfiguration(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer) {
    if (operation != Execute) return SdkResult::NotSupported;
    if (!HasDeviceMedia(sdk)) return SdkResult::Refused;
    PCConfiguration* configuration = sdk.Configuration();
    return configuration && configuration->GetMediaListFromDevice(nullptr, MediaFetch::Silent) ? SdkResult::Done
                                                                                               : SdkResult::Failed;
}

namespace {

// A tray that holds one of the device's own media is the bin by which applications choose that medium.
constexpr std::uint32_t kFirstMediaTray = kUserMediaBinFlag;

// How the fill level reaches other programs.
constexpr std::uint16_t kLevelEmpty = 0xFFFE;
// Both -1 and -2 are reported as this value.
constexpr std::uint16_t kLevelUnknown = 0xFFFF;
constexpr std::uint16_t kLevelSome = 0xFFFD;

// Turns the driver's signed level into the number for other programs: 0 becomes 0xFFFE, -1 and -2
// become 0xFFFF, -3 and lower become 0xFFFD, and a positive level such as 50 stays 50.
std::uint16_t ReportedLevel(std::int16_t level) {
    if (level == 0) return kLevelEmpty;
    if (level == -1 || level == -2) return kLevelUnknown;
    if (level < -2) return kLevelSome;
    return static_cast<std::uint16_t>(level);
}

// The device's own media that count as paper sources. The span is empty, not an error, when the
// feature or the configuration is missing, so callers can add its size to the number of bins. It
// does not own the records.
std::span<const MediaRecord> DeviceMediaTrays(const CmNonSvSDK& sdk) {
    const PCConfiguration* configuration = sdk.Configuration();
    if (!sdk.Has(Feature::BrandMediaAsSources) || !configuration) return {};
    return configuration->GetMediaLibrary().GetBrandMedia();
}

// Gives the same medium to every kind of page, the interleaf included, and switches the job to
// selection by type. This is for choosing a media tray; ChooseMediumByName touches the ordinary
// pages alone.
void ChooseMedium(SourcePart& source, MediaSelection medium) {
    source.flags.Set(SourceFlag::SelectByType);
    source.otherPages = medium;
    source.firstPage = medium;
    source.secondPage = medium;
    source.lastPage = medium;
    source.interleaf = medium;
}

// A medium named for the job is the job's paper only: special pages keep the media the user gave them. The medium's
// tray would take the choice back the next time the DEVMODE is read.
void ChooseMediumByName(CmNonSvSDK& sdk, const MediaRecord& chosen) {
    // The settings are dereferenced unchecked; JobMedia tests them before it calls.
    FullDevmode& settings = *sdk.Settings();
    const MediaSelection medium{chosen.brandId, chosen.media};
    settings.model.source.otherPages = medium;
    // Where the media are not offered as sources, no bin stands for a medium, so the job's source
    // can stay.
    if (!sdk.Has(Feature::BrandMediaAsSources)) return;
    // The new source is worked out from the present one, the medium and the media trays, and goes
    // back into the DEVMODE so that it agrees with the choice just made.
    const BinId source =
        SourceForChosenMedium(static_cast<BinId>(settings.pub.dmDefaultSource), medium, DeviceMediaTrays(sdk));
    settings.pub.dmDefaultSource = static_cast<short>(ToRaw(source));
}

}  // namespace

// Shows the driver's bins and then the device's media as one list of trays. Set takes one such
// record: a media tray changes the job, an ordinary bin changes the driver's own bin list.
SdkResult PaperSources(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(TrayRecord));
    if (!IsOneOf(operation, {Count, Set, List})) return SdkResult::NotSupported;
    if (!buffer || !sdk.Settings()) return SdkResult::Failed;
    // The rows are not const because Set writes the paper, medium and level straight into them.
    std::span<BinListRow> bins = sdk.Context().Core().GetBinList();
    const std::span<const MediaRecord> mediaTrays = DeviceMediaTrays(sdk);
    // List must write exactly this many records, bins first and media trays after them.
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(bins.size() + mediaTrays.size()));

    if (operation == List) {
        const PsOptionBlock* options = sdk.Options();
        // Says whether tab paper can be used at all. It also includes the test of the options
        // pointer, on which the loop below relies when it dereferences it.
        const bool tabs =
            sdk.Description() && HasTabMedia(*sdk.Description()) && options && CanOutputTabs(sdk.Model(), *options);
        const bool international = MatchesVariantString(sdk.Context(), Variant::International);
        // One running index serves both loops, so the media trays follow the last bin without a
        // gap.
        std::size_t index = 0;
        for (const BinListRow& bin : bins) {
            Flags<TrayFlag> flags;
            // With tabs false the rest is not evaluated, so a missing options block is not
            // touched.
            flags.Set(TrayFlag::TakesTabPaper, tabs && HasPaperSource(sdk.Model(), bin.binId) &&
                                                   CanFeedTabsFrom(sdk.Model(), *options, bin.binId, international));
            // The level is read as a signed number, because ReportedLevel tells the special levels
            // by their being negative.
            buffer.Write<TrayRecord>(
                {ToRaw(bin.binId), ToRaw(bin.paperId), ReportedLevel(static_cast<std::int16_t>(bin.paperLevel)),
                 ToRaw(bin.mediaType), flags.Raw()},
                index++);
        }
        for (std::size_t tray = 0; tray < mediaTrays.size(); ++tray) {
            // The bin number carries the medium's position: the third medium is kFirstMediaTray +
            // 2. Set subtracts the base again to find it, so both must use the same order.
            buffer.Write<TrayRecord>(
                {static_cast<std::uint16_t>(kFirstMediaTray + tray), 0, 0, 0, ToRaw(TrayFlag::DeviceMedium)}, index++);
        }
        return SdkResult::Done;
    }

    const auto record = buffer.Read<TrayRecord>();
    // The flag in the record, not the bin number, decides that a media tray is meant.
    if (sdk.Has(Feature::BrandMediaAsSources) && (record.flags & ToRaw(TrayFlag::DeviceMedium)) != 0) {
        const std::size_t tray = record.bin - kFirstMediaTray;
        // The subtraction above is unsigned, so a bin below the base wraps to a huge tray number.
        // The bin is tested as well as the upper end, and both must hold before the medium is
        // read.
        if (record.bin < kFirstMediaTray || tray >= mediaTrays.size()) return SdkResult::NotSupported;
        ChooseMedium(sdk.Settings()->model.source, {mediaTrays[tray].brandId, mediaTrays[tray].media});
        // The medium's bin becomes the job's source too, which is what keeps the choice when the DEVMODE is read again.
        sdk.Settings()->pub.dmDefaultSource = static_cast<short>(record.bin);
        return SdkResult::Done;
    }
    // An ordinary bin has to be in the list already; Set does not add one.
    const auto bin = std::ranges::find(bins, static_cast<BinId>(record.bin), &BinListRow::binId);
    if (bin == bins.end()) return SdkResult::NotSupported;
    // Only a record whose sole flag is TakesTabPaper is tested here; other flags in a record for
    // an ordinary bin are ignored.
    if (record.flags == ToRaw(TrayFlag::TakesTabPaper) && !HasPaperSource(sdk.Model(), bin->binId)) {
        return SdkResult::NotSupported;
    }
    bin->paperId = static_cast<PaperId>(record.paper);
    bin->mediaType = static_cast<MediaType>(record.media);
    // Only the empty level needs turning back: 0xFFFE stored as it is would read as -2 and be
    // listed as unknown. 0xFFFF reads as -1 and 0xFFFD as -3, which give the same reports again.
    bin->paperLevel = record.level == kLevelEmpty ? 0 : record.level;
    return SdkResult::Done;
}

namespace {

/// An element of SdkId::TrayMedia.
struct TrayMediaRecord {
    wchar_t name[256];
    // 932 for a Japanese description, 1252 for any other or none.
    std::uint32_t codePage;
    // The medium's own number for the device's media, a code from kMediaCodes or SourceCodeOf's
    // special case for the standard ones.
    std::uint32_t sourceCode;
    std::uint32_t brandId;
    std::uint32_t weight;
    std::uint32_t surface;
    wchar_t surfaceName[32];
    std::uint32_t form;
    wchar_t formName[32];
    std::uint32_t color;
    wchar_t colorName[32];
    // Filled for the device's own media; it stays 0 for standard media.
    std::uint32_t attribute;
};
// Other programs read the fields by position. The first 512 bytes are the name and five numbers
// follow, which puts surfaceName at 532; a wchar_t of another size or a new field would move
// everything after it.
static_assert(sizeof(TrayMediaRecord) == 736 && offsetof(TrayMediaRecord, surfaceName) == 532 &&
              offsetof(TrayMediaRecord, formName) == 600 && offsetof(TrayMediaRecord, colorName) == 668 &&
              offsetof(TrayMediaRecord, attribute) == 732);

// The highest colour number passed on as it is.
constexpr std::uint32_t kLastColor = 8;
// Reported for a colour of 0 or above kLastColor.
constexpr std::uint32_t kOtherColor = 99;

// What the device calls the standard media, by their type.
struct MediaCode {
    std::uint16_t media;
    std::uint16_t code;
};
// Searched from the front by media type, so a new row may go anywhere. Type 10 has no row because
// its code is worked out in SourceCodeOf.
constexpr MediaCode kMediaCodes[] = {
    {2, 3},   {4, 4},    {8, 10},   {9, 11},   {12, 7},   {14, 20},  {15, 6},   {16, 25}, {17, 12}, {18, 33},
    {19, 26}, {21, 18},  {22, 34},  {23, 39},  {25, 43},  {34, 8},   {35, 47},  {36, 42}, {37, 54}, {38, 53},
    {43, 49}, {47, 16},  {64, 94},  {66, 55},  {69, 56},  {71, 57},  {72, 67},  {73, 68}, {74, 69}, {75, 70},
    {76, 71}, {77, 72},  {78, 73},  {79, 74},  {80, 75},  {81, 76},  {82, 77},  {83, 78}, {84, 79}, {85, 80},
    {86, 81}, {87, 82},  {88, 90},  {89, 83},  {90, 84},  {91, 85},  {92, 86},  {93, 87}, {94, 88}, {95, 89},
    {96, 91}, {100, 93}, {102, 96}, {103, 99}, {104, 95}, {105, 98}, {108, 92},
};
// The media of custom-size paper that the description lists.
std::size_t CountCustomSizeMedia(const DeviceDescription& description) {
    return static_cast<std::size_t>(std::ranges::count_if(description.features.mediaTypes, [](const MediaEntry& entry) {
        const auto raw = ToRaw(entry.id);
        // Counts type 10 itself and the types 47 to 50, both ends included.
        return raw == 10 || (raw >= 47 && raw <= 50);
    }));
}

// Medium 10 is the plain paper of custom sizes, whose code depends on how many such papers the model lists.
constexpr std::uint16_t kCustomSizeMedium = 10;

// Gives the device's code for a standard medium, or 0 when there is none.
std::uint32_t SourceCodeOf(const CmNonSvSDK& sdk, MediaType media) {
    const auto raw = ToRaw(media);
    if (raw == kCustomSizeMedium) {
        const std::size_t papers = sdk.Description() ? CountCustomSizeMedia(*sdk.Description()) : 0;
        // A description that lists just type 10 gives 16; one that lists 10 and 47 counts two and
        // gives 48. Without a description the count is 0, and so is the code.
        return papers == 1 ? 16 : papers >= 2 ? 48 : 0;
    }
    const auto found = std::ranges::find(kMediaCodes, raw, &MediaCode::media);
    return found == std::end(kMediaCodes) ? 0 : found->code;
}

/// The media that a job can be given: the available standard media, then the device's own.
std::vector<const MediaRecord*> UsableMedia(const CmNonSvSDK& sdk) {
    // Holds pointers into the media library and copies nothing, so the result is for use within
    // one request and must not outlast the library's records.
    std::vector<const MediaRecord*> media;
    const PCConfiguration* configuration = sdk.Configuration();
    const PsOptionBlock* options = sdk.Options();
    // A missing part gives an empty list, which the callers answer as having no media. A list that
    // is not empty therefore proves that the configuration exists.
    if (!configuration || !options || !sdk.Settings()) return media;
    const MediaLibrary& library = configuration->GetMediaLibrary();
    // The availability comes from the option block or from the store, depending on the model. If
    // the store has none, the set is empty: no standard medium is offered, but the device's own
    // still are.
    const MediaSet available = sdk.Has(Feature::MediaInOptionBlock)
                                   ? options->availableMedia
                                   : BrandMediaStore(sdk.Context().Core())
                                         .LoadMediaAvailability(*options, *sdk.Settings())
                                         .value_or(MediaSet{});
    const std::span<const MediaRecord> standard = library.GetStandardMedia();
    for (std::size_t index = 0; index < standard.size(); ++index) {
        // The bit number is the position in the library's standard list, not the media type.
        if (available.TestMediaBit(index)) media.push_back(&standard[index]);
    }
    // The device's own media are added without an availability test.
    for (const MediaRecord& medium : library.GetBrandMedia()) media.push_back(&medium);
    return media;
}

// Fills one record of TrayMedia. Standard media and the device's own take different ways for the
// code, the brand number, the colour and the attribute.
TrayMediaRecord DescribeMedium(const CmNonSvSDK& sdk, const MediaLibrary& library, const MediaRecord& medium) {
    DriverContext& context = sdk.Context();
    const bool brand = medium.brandId != kStandardMedia;
    // Zeroed at the start, so that fields not set below, such as a standard medium's attribute, go
    // out as 0.
    TrayMediaRecord record{};
    CopyText(record.name, library.GetName(medium));
    record.codePage = sdk.Description() && sdk.Description()->identity.language == Language::Japanese ? 932 : 1252;
    // One of the device's own media goes by the number it already has; a standard type has to be
    // translated first.
    record.sourceCode = brand ? ToRaw(medium.media) : SourceCodeOf(sdk, medium.media);
    record.brandId = brand ? medium.brandId : 0;
    record.weight = medium.weight;
    record.surface = ToRaw(medium.surface);
    CopyText(record.surfaceName, context.LoadResourceString(MediaSurfaceText(medium.surface, IDS_MEDIA_UNKNOWN)));
    record.form = ToRaw(medium.form);
    CopyText(record.formName, context.LoadResourceString(MediaFormText(medium.form, IDS_MEDIA_UNKNOWN)));
    if (brand) {
        const std::uint32_t color = ToRaw(medium.color);
        // Colour 3 stays 3, while 0 and 9 both become 99.
        record.color = color == 0 || color > kLastColor ? kOtherColor : color;
        // A whole-number division, so an attribute of 12 gives 2.
        record.attribute = medium.deviceAttribute / 5u;
    } else {
        // Standard media take their colour from the surface: 12 for transparencies, 1 for the
        // rest.
        record.color = medium.surface == MediaSurface::Transparency ? 12 : 1;
    }
    // Standard media, transparencies included, are named white, and so are the device's own media
    // whose colour became 99. The others have their colour looked up.
    const UINT colorName =
        brand && record.color != kOtherColor ? MediaColorText(medium.color, IDS_MEDIA_UNKNOWN) : IDS_MEDIA_COLOR_WHITE;
    CopyText(record.colorName, context.LoadResourceString(colorName));
    return record;
}

}  // namespace

// Describes the media that the job can use, one record each. Count and List build the same list,
// so their numbers agree while the settings stay the same.
SdkResult TrayMedia(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(TrayMediaRecord));
    if (!IsOneOf(operation, {Count, List})) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    // A job that does not select by type has an empty list: Count answers 0 and List is refused.
    const std::vector<const MediaRecord*> media =
        HasDeviceMedia(sdk) ? UsableMedia(sdk) : std::vector<const MediaRecord*>{};
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(media.size()));
    if (media.empty()) return SdkResult::Refused;
    // The configuration needs no test here, because UsableMedia returns an empty list without one
    // and that case has already left.
    const MediaLibrary& library = sdk.Configuration()->GetMediaLibrary();
    for (std::size_t index = 0; index < media.size(); ++index) {
        buffer.Write<TrayMediaRecord>(DescribeMedium(sdk, library, *media[index]), index);
    }
    return SdkResult::Done;
}

namespace {

/// A medium's name as SdkId::JobMedia and SdkId::TabMedia exchange it.
struct MediaName {
    // Its size is what JobMedia and TabMedia answer to Size, so changing the length changes what
    // other programs exchange.
    wchar_t text[128];
};

// Without a configuration the name is the fixed text Unknown, so a caller gets a filled record and
// not an error.
MediaName NameOf(const CmNonSvSDK& sdk, std::uint16_t brandId, MediaType media) {
    MediaName name{};
    const PCConfiguration* configuration = sdk.Configuration();
    CopyText(name.text, configuration ? configuration->GetMediaName(brandId, media) : L"Unknown");
    return name;
}

// Treats every operation other than Count as a list, so callers may pass Count and List alone. An
// empty list counts as 0 but cannot be listed.
SdkResult AnswerNames(SdkOpCode operation, SdkBuffer buffer, const std::vector<MediaName>& names) {
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(names.size()));
    if (names.empty()) return SdkResult::Refused;
    for (std::size_t index = 0; index < names.size(); ++index) buffer.Write<MediaName>(names[index], index);
    return SdkResult::Done;
}

// Takes the first medium whose library name equals the text exactly, case included, or returns
// null. The configuration is dereferenced unchecked, so it must exist.
const MediaRecord* FindByName(const CmNonSvSDK& sdk, const std::vector<const MediaRecord*>& media,
                              std::wstring_view name) {
    const MediaLibrary& library = sdk.Configuration()->GetMediaLibrary();
    const auto found = std::ranges::find_if(media, [&](const MediaRecord* m) { return library.GetName(*m) == name; });
    return found == media.end() ? nullptr : *found;
}

}  // namespace

// Reads, lists or chooses the medium of the job's ordinary pages by name. Set looks for the name
// it was given and Reset for the first suitable standard medium; from there both share the same
// check and the same write.
SdkResult JobMedia(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(MediaName));
    if (!IsOneOf(operation, {Count, Get, Set, List, Reset})) return SdkResult::NotSupported;
    if (!sdk.Settings() || !sdk.Configuration() || (operation != Reset && !buffer)) return SdkResult::Failed;
    SourcePart& source = sdk.Settings()->model.source;
    // Answered before the selection by type is tested, so the stored medium can be read even when
    // the job is not using it.
    if (operation == Get) {
        buffer.Write<MediaName>(NameOf(sdk, source.otherPages.libraryId, source.otherPages.media));
        return SdkResult::Done;
    }
    const bool hasMedia = HasDeviceMedia(sdk);
    if (operation == Count && !hasMedia) return AnswerNumber(buffer, 0);
    // The answers differ by operation: Count has given 0 above, Set says NotSupported, List and
    // Reset say Refused.
    if (!hasMedia) return operation == Set ? SdkResult::NotSupported : SdkResult::Refused;
    const std::vector<const MediaRecord*> media = UsableMedia(sdk);

    if (operation == Count || operation == List) {
        std::vector<MediaName> names;
        names.reserve(media.size());
        for (const MediaRecord* medium : media) names.push_back(NameOf(sdk, medium->brandId, medium->media));
        return AnswerNames(operation, buffer, names);
    }
    const MediaRecord* chosen = nullptr;
    if (operation == Set) {
        // The record read here is a temporary that lasts until FindByName returns, so the text
        // taken from it must not be kept any longer.
        chosen = FindByName(sdk, media, FieldText(buffer.Read<MediaName>().text));
        // A name that is not in the list is NotSupported; one that is listed but does not suit the
        // present settings is Refused further down.
        if (!chosen) return SdkResult::NotSupported;
    } else {
        // A reset passes over the device's own media and takes the first standard one that the
        // settings allow.
        const auto usable = std::ranges::find_if(media, [&](const MediaRecord* m) {
            return m->brandId == kStandardMedia &&
                   PCSDKUTL::Evaluate(sdk.Context(), *m, *sdk.Settings(), SdkId::JobMedia);
        });
        if (usable == media.end()) return SdkResult::Refused;
        chosen = *usable;
    }
    // Set has so far compared only the name, so this is where its medium is tested against the
    // job's other settings. It has to come before the write.
    if (!PCSDKUTL::Evaluate(sdk.Context(), *chosen, *sdk.Settings(), SdkId::JobMedia)) return SdkResult::Refused;
    ChooseMediumByName(sdk, *chosen);
    return SdkResult::Done;
}

namespace {

// The tab media that a standard tab paper stands for, by its place among the two.
constexpr MediaType kTabMedia[] = {MediaType{22}, MediaType{43}};

// Lists the tab media, standard ones first. If the caller asks for the selections, they are filled
// in step with the names, so that the same index fits both lists; anything that skips a medium
// must skip it in both.
std::vector<MediaName> TabNames(const CmNonSvSDK& sdk, std::vector<MediaSelection>* selections = nullptr) {
    std::vector<MediaName> names;
    const PCConfiguration* configuration = sdk.Configuration();
    if (!configuration) return names;
    const MediaLibrary& library = configuration->GetMediaLibrary();
    for (const MediaRecord& medium : library.GetStandardMedia()) {
        // Standard media are picked by their form alone; availability is not asked, unlike in
        // UsableMedia.
        if (medium.form != MediaForm::Tab) continue;
        names.push_back(NameOf(sdk, medium.brandId, medium.media));
        if (selections) selections->push_back({medium.brandId, medium.media});
    }
    for (const MediaRecord& medium : library.GetBrandMedia()) {
        // A medium without a name could not be chosen by name, so it is left out.
        if (medium.form != MediaForm::Tab || medium.name[0] == '\0') continue;
        names.push_back(NameOf(sdk, medium.brandId, medium.media));
        if (selections) selections->push_back({medium.brandId, medium.media});
    }
    return names;
}

}  // namespace

// Works like JobMedia, but for the paper of tab sheets, and it translates between the two stored
// tab papers and the media that carry their names.
SdkResult TabMedia(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(MediaName));
    if (!IsOneOf(operation, {Count, Get, Set, List, Reset})) return SdkResult::NotSupported;
    if (!sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    FullDevmode& settings = *sdk.Settings();
    SourcePart& source = settings.model.source;
    if (operation == Get || operation == Set) {
        // Reading or setting the tab medium needs a job that inserts sheets of index paper. Count,
        // List and Reset go ahead without that.
        if (settings.paperSource.selection != PaperSelection::InsertSheet ||
            !source.sheets.Has(SheetFlag::IndexPaper)) {
            return SdkResult::Refused;
        }
    }
    // Filled by TabNames alongside the names; the index found in one is used in the other.
    std::vector<MediaSelection> selections;
    const std::vector<MediaName> names = TabNames(sdk, &selections);
    if (operation == Count || operation == List) return AnswerNames(operation, buffer, names);
    if (operation == Get) {
        MediaSelection tab = source.tabPaper;
        // The settings store a standard tab as first or second tab paper, and the names belong to
        // the media types 22 and 43, so the number is exchanged before the name is looked up. The
        // local copy changes, not the settings.
        if (tab.libraryId == kStandardMedia && (tab.media == kFirstTabPaper || tab.media == kSecondTabPaper)) {
            tab.media = kTabMedia[tab.media == kFirstTabPaper ? 0 : 1];
        }
        buffer.Write<MediaName>(NameOf(sdk, tab.libraryId, tab.media));
        return SdkResult::Done;
    }
    // Reset keeps this 0 and so takes the first tab medium in the list.
    std::size_t index = 0;
    if (operation == Set) {
        const MediaName wanted = buffer.Read<MediaName>();
        // Both texts go through FieldText, so that two fixed-length fields are compared by their
        // text.
        const auto found = std::ranges::find_if(
            names, [&](const MediaName& name) { return FieldText(name.text) == FieldText(wanted.text); });
        if (found == names.end()) return SdkResult::Failed;
        index = static_cast<std::size_t>(found - names.begin());
    } else if (names.empty()) {
        // The list has to hold something before index 0 is used below. A set needs no such test,
        // since a name cannot be found in an empty list.
        return SdkResult::Refused;
    }
    MediaSelection tab = selections[index];
    // The reverse of the exchange in Get: type 22 is stored as the first tab paper and type 43 as
    // the second. The device's own media keep their numbers.
    if (tab.libraryId == kStandardMedia && tab.media == kTabMedia[0]) tab.media = kFirstTabPaper;
    if (tab.libraryId == kStandardMedia && tab.media == kTabMedia[1]) tab.media = kSecondTabPaper;
    source.tabPaper = tab;
    return SdkResult::Done;
}

namespace {

/// An element of SdkId::PaperList.
struct PaperRecord {
    // The number of the paper, the same one that the device code lists report.
    std::uint16_t paper;
    wchar_t name[32];
    // Spells out the gap that would be there anyway: 2 bytes of number and 64 of name end at 66,
    // and flags has to start at 68.
    std::uint16_t padding;
    std::uint32_t flags;
};
// Fixes the layout that other programs index by.
static_assert(sizeof(PaperRecord) == 72 && offsetof(PaperRecord, flags) == 68);

// Ties one of the model's paper lists to its bit through a pointer to the member, so that another
// function needs a row in the table and no new code.
struct PaperListFlag {
    PaperIds PdlParameterBlock::* list;
    std::uint32_t bit;
};

// The bits that a paper gets from the model's lists of papers for each function.
constexpr PaperListFlag kPaperListFlags[] = {
    {&PdlParameterBlock::saddlePapers, 0x100},
    {&PdlParameterBlock::trimmerPapers, 0x8},
    {&PdlParameterBlock::inserterPapers, 0x20},
    {&PdlParameterBlock::bindingCoverPapers, 0x200},
    {&PdlParameterBlock::bindingBodyPapers, 0x400},
    {&PdlParameterBlock::bindingFinishedPapers, 0x800},
    {&PdlParameterBlock::professionalPunchPapers, 0x4000},
};
// Indexed by tray, so the order here must follow the order of the inserter's lists.
constexpr std::uint32_t kInserterTrayBits[] = {0x8000, 0x80000, 0x100000};
// The same for the trays of the binder's inserter.
constexpr std::uint32_t kBinderTrayBits[] = {0x200000, 0x400000};
// Indexed like regionalPapers, one bit for each of its first three lists.
constexpr std::uint32_t kRegionalBits[] = {0x10000, 0x20000, 0x40000};

// Set for the paper that the description names as its default.
constexpr std::uint32_t kDefaultPaperBit = 0x1;
constexpr std::uint32_t kTrimmerCompanionBit = 0x40;  ///< with the trimmer bit on models with a trimmer
constexpr std::uint32_t kLargeSaddleBit = 0x80000;
// The abilities of the paper list that the answer shows.
constexpr struct {
    PaperRowFlag flag;
    std::uint32_t bit;
} kRowFlags[] = {{PaperRowFlag::Duplex, 0x2},
                 {PaperRowFlag::Staple, 0x4},
                 {PaperRowFlag::Punch, 0x10},
                 {PaperRowFlag::JobRotation, 0x80}};
// The Punch and JobRotation bits of the table above.
constexpr std::uint32_t kUniversalClearedBits = 0x10 | 0x80;

bool In(PaperIds list, PaperId paper) {
    return std::ranges::count(list, paper) != 0;
}

// Collects the bits that a paper gets from the model's lists. It asks by paper number alone and
// knows nothing of sizes, which is why custom papers go through CustomPaperFlags.
std::uint32_t ListFlags(const CmNonSvSDK& sdk, const PdlParameterBlock& parameters, PaperId paper) {
    std::uint32_t flags = 0;
    for (const PaperListFlag& row : kPaperListFlags) {
        if (In(parameters.*row.list, paper)) flags |= row.bit;
    }
    // Depends on the bit from the loop above, so it must come after it: 0x8 alone becomes 0x48 on
    // a model with a trimmer.
    if ((flags & 0x8) != 0 && sdk.Has(Feature::Trimmer)) flags |= kTrimmerCompanionBit;
    // Stops at the shorter of the two, so a model with fewer trays, or with more trays than there
    // are bits, stays within both arrays.
    for (std::size_t i = 0; i < parameters.inserterTrayPapers.size() && i < std::size(kInserterTrayBits); ++i) {
        if (In(parameters.inserterTrayPapers[i], paper)) flags |= kInserterTrayBits[i];
    }
    for (std::size_t i = 0; i < parameters.binderInserterTrayPapers.size() && i < std::size(kBinderTrayBits); ++i) {
        if (In(parameters.binderInserterTrayPapers[i], paper)) flags |= kBinderTrayBits[i];
    }
    // No size is tested here: regionalPapers must always have at least three lists.
    for (std::size_t i = 0; i < std::size(kRegionalBits); ++i) {
        if (In(parameters.regionalPapers[i], paper)) flags |= kRegionalBits[i];
    }
    return flags;
}

// Works out the bits of a custom paper mostly from its size. The ranges add bits to those it
// starts with and take none away.
std::uint32_t CustomPaperFlags(const CmNonSvSDK& sdk, const PdlParameterBlock& parameters, const PaperListRow& row) {
    const DeviceSize size{static_cast<std::uint32_t>(row.width), static_cast<std::uint32_t>(row.length)};
    // Where the sources take any size, a custom paper starts with whatever A4 gets from the
    // model's lists; otherwise, or without options, it starts with nothing.
    std::uint32_t flags =
        sdk.Options() && SourcesTakeAnySize(*sdk.Options()) ? ListFlags(sdk, parameters, PaperId::A4) : 0;
    // The same three bits that kPaperListFlags gives for the binding lists, here decided by range.
    if (sdk.Has(Feature::PerfectBinder)) {
        if (IsSizeInPaperKindRange(sdk.Model(), size, PaperKind::BindingCover)) flags |= 0x200;
        if (IsSizeInPaperKindRange(sdk.Model(), size, PaperKind::BindingBody)) flags |= 0x400;
        if (IsSizeInPaperKindRange(sdk.Model(), size, PaperKind::BindingFinished)) flags |= 0x800;
    }
    if (IsSizeInPaperKindRange(sdk.Model(), size, PaperKind::Trimmed)) {
        flags |= 0x8;
        // Keeps the pair together as ListFlags does: on a model with a trimmer, 0x8 does not go
        // out without 0x40.
        if (sdk.Has(Feature::Trimmer)) flags |= kTrimmerCompanionBit;
    }
    if (sdk.Has(Feature::SdkCenterFoldOnly) && IsCustomSizeInLargeRange(sdk.Model(), size)) flags |= kLargeSaddleBit;
    return flags;
}

}  // namespace

// Lists the choosable papers with their names and a set of bits for what each allows. The bits
// come from the description's default, the paper row, the model's lists or the size ranges, and
// last a mask for the universal driver.
SdkResult PaperList(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(PaperRecord));
    if (!IsOneOf(operation, {Count, List})) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    const std::vector<const PaperListRow*> papers = ChoosablePapers(sdk);
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(papers.size()));
    if (papers.empty()) return SdkResult::Refused;
    const PCPdlData* pdlData = sdk.PdlData();
    // Stands in when there is no PDL data, so papers are still listed, just without bits from the
    // lists. It has to live as long as the reference below, hence a local variable and not a
    // temporary.
    const PdlParameterBlock empty{};
    const PdlParameterBlock& parameters = pdlData ? pdlData->parameters : empty;
    for (std::size_t index = 0; index < papers.size(); ++index) {
        const PaperListRow& row = *papers[index];
        PaperRecord record{.paper = ToRaw(row.paperId)};
        CopyText(record.name, FieldText(row.displayName));
        if (sdk.Description() && row.paperId == sdk.Description()->features.defaultPaper)
            record.flags |= kDefaultPaperBit;
        // These abilities come from the row of the paper list, so they hold for custom papers too.
        for (const auto& [flag, bit] : kRowFlags) {
            if (row.flags.Has(flag)) record.flags |= bit;
        }
        // One way or the other, not both: a custom paper gets the list bits only through the A4
        // rule of CustomPaperFlags.
        record.flags |= IsCustomPaper(row.paperId) ? CustomPaperFlags(sdk, parameters, row)
                                                   : ListFlags(sdk, parameters, row.paperId);
        // The mask has to come last, or a bit cleared here could be set again. Flags of 0x96
        // become 0x16 on model 5002, which loses 0x80 alone, and 0x06 on the others, which lose
        // 0x10 as well.
        if (sdk.Has(Feature::UniversalDriver))
            record.flags &= IsModel(sdk.Model(), "5002") ? ~0x80U : ~kUniversalClearedBits;
        buffer.Write<PaperRecord>(record, index);
    }
    return SdkResult::Done;
}

namespace {

/// An element of SdkId::TrimmerRanges: how far the fore edge may be trimmed on that paper, in tenths of a millimetre.
struct TrimRangeRecord {
    std::uint16_t paper;
    // Goes below zero for the papers in kTrimRows.
    std::int16_t low;
    std::int16_t high;
};
// Three 16-bit fields without padding; other programs step through the array by this size.
static_assert(sizeof(TrimRangeRecord) == 6);

// One range that several papers share.
struct TrimRow {
    std::initializer_list<std::uint16_t> papers;
    std::int16_t low;
    std::int16_t high;
};
// No paper number is in two rows, so a paper of the description gives at most one record. Adding a
// number to a second row would list that paper twice.
const TrimRow kTrimRows[] = {
    {{1}, -1030, 730},
    {{3}, -340, 1020},
    {{8}, -950, 1020},
    {{5, 9, 12, 17}, -1030, 1020},
};
// In the units of the record, 200 to 2000 is 20 to 200 millimetres, the same for every paper that
// qualifies.
constexpr std::int16_t kPerPaperLow = 200;
constexpr std::int16_t kPerPaperHigh = 2000;

}  // namespace

// Collects the ranges in one of two ways, depending on the feature, and then answers Count or List
// from the same records.
SdkResult TrimmerRanges(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(TrimRangeRecord));
    if (!IsOneOf(operation, {Count, List})) return SdkResult::NotSupported;
    // Description and options are required for either way, though each way reads only part of what
    // is tested here.
    if (!buffer || !sdk.Description() || !sdk.Options()) return SdkResult::Failed;
    std::vector<TrimRangeRecord> records;
    if (sdk.Has(Feature::SdkTrimRangePerPaper)) {
        const PCPdlData* pdlData = sdk.PdlData();
        // Goes through the driver's whole paper list and not the choosable papers, so the records
        // need not match those of PaperList.
        for (const PaperListRow& row : sdk.Context().Core().GetPaperList()) {
            const DeviceSize size{static_cast<std::uint32_t>(row.width), static_cast<std::uint32_t>(row.length)};
            // Without PDL data no paper counts as listed, and custom papers of a fitting size are
            // the only ones left.
            const bool listed = pdlData && In(pdlData->parameters.trimmerPapers, row.paperId);
            const bool custom =
                IsCustomPaper(row.paperId) && IsSizeInPaperKindRange(sdk.Model(), size, PaperKind::Trimmed);
            // One record even if both tests hold.
            if (listed || custom) records.push_back({ToRaw(row.paperId), kPerPaperLow, kPerPaperHigh});
        }
    } else {
        // Here the papers come from the description and the ranges from the table. Paper 9 gives
        // -1030 to 1020; a paper that is in no row, such as 70, gives no record.
        for (const PaperEntry& paper : sdk.Description()->features.papers) {
            for (const TrimRow& row : kTrimRows) {
                if (std::ranges::count(row.papers, ToRaw(paper.id)) != 0) {
                    records.push_back({ToRaw(paper.id), row.low, row.high});
                }
            }
        }
    }
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(records.size()));
    // Count has already answered, with 0 if need be; a list without records is refused, as in the
    // other requests.
    if (records.empty()) return SdkResult::Refused;
    for (std::size_t index = 0; index < records.size(); ++index) buffer.Write<TrimRangeRecord>(records[index], index);
    return SdkResult::Done;
}

}  // namespace vms::printer_class
