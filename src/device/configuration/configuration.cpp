/*
 * Puts questions to the device behind a printer and carries the answers into the user's options,
 * the media lists and the driver's caches. A configuration fetch runs the request, refreshes the
 * caches, applies the record and only then fetches brand media, each step depending on the success
 * of the one before. A media fetch stores the list first and then updates the sources and bins.
 * Most methods reach the shared option block through Options(), and the helpers behind the public
 * methods rely on their callers having tested it. The single queries at the end open their own
 * session or library and leave the options alone.
 */
#include "device/configuration/configuration.h"

#include <bit>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "device/configuration/calibration.h"
#include "device/configuration/configuration_request.h"
#include "device/configuration/installed_options.h"
#include "device/configuration/paper_sources.h"
#include "device/configuration/profile_lists.h"
#include "device/configuration/source_media.h"
#include "device/query/printer_port.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/features/option_defaults.h"
#include "psmodel/media/brand_media_store.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

/// The wait cursor, for a caller that has a window.
class WaitCursor : Immovable {
public:
    explicit WaitCursor(HWND window) {
        if (window) previous_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    }
    ~WaitCursor() {
        if (previous_) SetCursor(*previous_);
    }

private:
    // Empty means that no cursor was set. A plain handle could not tell this, because SetCursor
    // returns null when there was no cursor before, and that null must be restored too.
    std::optional<HCURSOR> previous_;
};

QueryTarget TargetOf(DriverContext& context) {
    return {context.GetModelNumber(), context.GetPrinterHandle(), context.GetPrinterName()};
}

/// The context must have a description.
ModelFacts FactsOf(DriverContext& context) {
    const ModelNumber model = context.GetModelNumber();
    return {.model = model,
            .description = *context.GetDeviceDescription(),
            .has = [model](Feature feature) { return TestModelFeature(model, feature); },
            .international = MatchesVariantStringHook(context.Core(), Variant::International),
            .japanesePapers = MatchesVariantStringHook(context.Core(), Variant::JapanesePapers),
            .singleCassette = MatchesVariantStringHook(context.Core(), Variant::SingleCassette)};
}

// Like FactsOf and FamilyOf, this dereferences the description unchecked. Callers must first have
// a non-null Options() or test the description themselves, as RequestDeviceInfo does.
std::string ProductNameOf(DriverContext& context) {
    return WideToAnsiACP(context.GetDeviceDescription()->identity.modelName);
}

PdlFamily FamilyOf(DriverContext& context) {
    return context.GetDeviceDescription()->identity.pageLanguage.family;
}

/// The first rebuild lists the bins of the new feeders, the second gives them what their rows say.
void SynchronizeBins(CoreInstance& core, PsOptionBlock& options) {
    NameSourceRows(core.GetBinList(true), options);
    core.GetBinList(true);
}

}  // namespace

// The query's own error decides first, and the device's code counts only when there is none. For
// example, QueryError::Failed gives DeviceCommunicationFailed for Torv4 and DeviceQueryFailed for
// any other family, whatever the detail says.
MessageId GetQueryResultMessage(const DeviceQueryStatus& status, PdlFamily family) {
    switch (status.status) {
        case QueryError::None: break;
        case QueryError::NotSupported: return MessageId::DeviceQueryUnsupported;
        case QueryError::OutOfMemory: return MessageId::DevicePortUnsupported;
        case QueryError::NoDriverDirectory:
        case QueryError::LibraryMissing:
        case QueryError::EntryPointMissing:
        case QueryError::NoInterface:
        case QueryError::InitializeFailed: return MessageId::DeviceConnectionFailed;
        default:
            return family == PdlFamily::Torv4 ? MessageId::DeviceCommunicationFailed : MessageId::DeviceQueryFailed;
    }
    switch (status.detail) {
        case DeviceCode::None: return MessageId::DeviceQuerySucceeded;
        case DeviceCode::DeviceBusy:
        case DeviceCode::TransportBusy:
        case DeviceCode::ServiceBusy:
        case DeviceCode::SessionsExhausted: return MessageId::DeviceBusy;
        case DeviceCode::TransportUnsupported:
        case DeviceCode::PortUnsupported: return MessageId::DevicePortUnsupported;
        case DeviceCode::AccessDenied:
        case DeviceCode::NoConnection: return MessageId::DeviceAccessDenied;
        case DeviceCode::NotSupported: return MessageId::DeviceQueryUnsupported;
        default: return MessageId::DeviceQueryFailed;
    }
}

PCConfiguration::PCConfiguration(DriverContext& context)
    : context_(context), mailboxes_(context.GetPrinterHandle()), media_(context) {}

// Null unless user data, core data and a device description are all there. A non-null result
// therefore also vouches for the pointers that other methods dereference without a test.
PsOptionBlock* PCConfiguration::Options() const {
    const UserData* userData = context_.GetUserData();
    CoreDataRecord* coreData = userData ? userData->GetCoreData() : nullptr;
    return coreData && context_.GetDeviceDescription() ? &coreData->options : nullptr;
}

int PCConfiguration::ShowMessage(HWND window, MessageId id) const {
    const UserData* userData = context_.GetUserData();
    CmMessage* messages = userData ? userData->GetMessageHelper() : nullptr;
    return messages ? messages->ShowMessage(window, id) : IDCANCEL;
}

bool PCConfiguration::Confirm(HWND window) const {
    if (window) MessageBeep(MB_ICONASTERISK);
    // Only IDNO declines. Without a message helper ShowMessage returns IDCANCEL, so the query goes
    // ahead.
    return ShowMessage(window, MessageId::ConfirmGetDeviceStatus) != IDNO;
}

bool PCConfiguration::ReportQueryResult(HWND window, const DeviceQueryStatus& status) const {
    ShowMessage(window, GetQueryResultMessage(status, FamilyOf(context_)));
    return status.Ok();
}

// Installed options.

bool PCConfiguration::GetConfigurationFromDevice(HWND window) {
    // The options are tested before the question, so that the user isn't asked about a fetch that
    // could not be applied.
    if (!Options() || !Confirm(window)) return false;
    const WaitCursor cursor(window);
    const ConfigurationRequest request = BuildConfigurationRequest(FactsOf(context_));
    // When there is nothing to query, the result is false and no message appears.
    return request.query && QueryAndApplyConfiguration(window, request);
}

bool PCConfiguration::QueryAndApplyConfiguration(HWND window, const ConfigurationRequest& request) {
    auto [status, record] = RunConfigurationRequest(TargetOf(context_), ProductNameOf(context_), request);
    // The status carries the first failure through to the end: each later step is skipped, and one
    // result message covers the whole chain.
    if (status.Ok()) status = RefreshCaches(window, request);
    if (status.Ok() && !ApplyDeviceConfiguration(record)) status = {QueryError::Failed};
    // This must follow ApplyDeviceConfiguration, since it tests the functions in the option block
    // after the device's answers have gone in. The result of the silent fetch is ignored and
    // doesn't change the outcome reported.
    if (status.Ok() && TestModelFeature(context_.GetModelNumber(), Feature::MediaLibrary) &&
        Options()->functions.Has(DeviceFunction::BrandMedia)) {
        GetMediaListFromDevice(nullptr, MediaFetch::Silent);
    }
    return ReportQueryResult(window, status);
}

// Fails only when the port's name can't be found. The steps themselves at most show a message, so
// a calibration that can't be read doesn't keep the configuration from being applied.
DeviceQueryStatus PCConfiguration::RefreshCaches(HWND window, const ConfigurationRequest& request) const {
    const QueryTarget target = TargetOf(context_);
    const bool calibrationByPort =
        request.readCalibration && TestModelFeature(target.model, Feature::CalibrationByPort);
    const bool identityCache = TestModelFeature(target.model, Feature::DeviceIdentityCache);
    bool usb = false;
    // The port is looked up only for the features that choose their path by it; other models can't
    // fail here.
    if (calibrationByPort || identityCache) {
        const std::optional<std::wstring> port = GetPrinterPortName(target.printer);
        if (!port) {
            // Clearing the mark makes TestFetchedConfiguration return true from now on. The error
            // returned below reaches the user as DevicePortUnsupported.
            Options()->configurationFetched = 0;
            return {QueryError::OutOfMemory};
        }
        usb = IsUsbPortName(*port);
    }

    // Each step that leaves something unread tells so; the command goes on.
    const auto tellIf = [&](bool incomplete) {
        if (incomplete) ShowMessage(window, MessageId::DeviceDetailsIncomplete);
    };
    if (request.readCalibration) {
        // Only a model that calibrates by port, on a USB port, takes the USB reader; every other
        // combination goes through the library.
        const auto read = calibrationByPort && usb ? ReadCalibrationViaUsb : ReadCalibrationViaLibrary;
        // Unreachable stays silent. The library reader returns it when its session doesn't open,
        // whereas the USB reader returns Failed in that case and so is told.
        tellIf(read(target) == StepResult::Failed);
    }
    // Here Unreachable is told as well as Failed, but over USB neither is.
    if (identityCache) tellIf(RefreshDeviceIdentityCache(target, usb) != StepResult::Done && !usb);
    if (TestModelFeature(target.model, Feature::CalibrationTables)) {
        // The result is dropped: tables that could not be updated are not reported.
        UpdateCalibrationTables(target, context_.GetDeviceDescription()->IsColor());
    }
    return {};
}

bool PCConfiguration::ApplyDeviceConfiguration(const DeviceInfoRecord& record) {
    const ModelFacts facts = FactsOf(context_);
    // What can fail comes first, so that a failure leaves the options as they are.
    const auto applyProfiles =
        facts.Family() == PdlFamily::PostScript3 ? ApplyIccProfileList : ApplyDownloadedProfileNames;
    // The profiles are not tried when the box names fail.
    if (!mailboxes_.ApplyBoxNames(record.mailboxes) || !applyProfiles(context_.GetPrinterHandle(), record.profiles)) {
        return false;
    }

    PsOptionBlock& options = *Options();
    ApplyInstalledEquipment(facts, record, options);
    // A universal driver takes over the source units and needs one rebuild of the bins. Other
    // models that report their sources also have the rows named, which takes the two rebuilds in
    // SynchronizeBins. A model without QueryPaperSources keeps its sources and bins.
    if (facts.has(Feature::QueryPaperSources) && facts.has(Feature::UniversalDriver)) {
        ApplyPaperSourceUnits(record, options);
        context_.Core().GetBinList(true);
    } else if (facts.has(Feature::QueryPaperSources)) {
        ApplyPaperSources(facts, record, options);
        SynchronizeBins(context_.Core(), options);
    }
    // Set last, when everything is applied. TestFetchedConfiguration looks for exactly this 1.
    options.configurationFetched = 1;
    return true;
}

void PCConfiguration::ApplyDeviceOptionDefaults() {
    if (PsOptionBlock* options = Options()) {
        SetModelOptionDefaults(context_.GetModelNumber(), *options,
                               MatchesVariantStringHook(context_.Core(), Variant::International));
    }
}

// True means that the options are not known to be the device's: there are none, the mark isn't 1,
// or the core data lacks the FetchedFromDevice flag. The order matters, because a non-null options
// pointer is what makes the chain to the header valid.
bool PCConfiguration::TestFetchedConfiguration() const {
    const PsOptionBlock* options = Options();
    return !options || options->configurationFetched != 1 ||
           !context_.GetUserData()->GetCoreData()->header.flags.Has(CoreDataFlag::FetchedFromDevice);
}

// Media.

bool PCConfiguration::GetMediaListFromDevice(HWND window, MediaFetch mode, std::wstring_view port) {
    const bool interactive = mode == MediaFetch::Interactive;
    if (!Options() || (interactive && !Confirm(window))) return false;
    // A port is refused together with a window, and so is one that isn't a local parallel port. No
    // query has been sent by then.
    if (!port.empty() && (window || !IsLocalParallelPort(port))) return false;

    const WaitCursor cursor(window);
    const DeviceQueryStatus status = FetchMedia(mode, port);
    // After a failure this would make an empty copy of the user's count in place of the printer's list.
    if (status.Ok() && !TestModelFeature(context_.GetModelNumber(), Feature::MediaInOptionBlock)) {
        BrandMediaStore(context_.Core())
            .RefreshMediaLists(*Options(), interactive ? MediaRefresh::AfterUserFetch : MediaRefresh::None);
        if (FullDevmode* devmode = context_.GetUserData()->GetDevmode()) {
            // The flag follows the mode: set after an interactive fetch, which filled the user's
            // copy, and unset after a silent one, which filled the printer's data.
            devmode->model.source.flags.Set(SourceFlag::UseStoredMediaSet, interactive);
        }
    }
    return interactive ? ReportQueryResult(window, status) : status.Ok();
}

// A model answers in form A or form B. The one feature test picks both the list types to request
// and the fields to read, and these must stay in step, or the lists read would be ones that were
// never asked for.
DeviceQueryStatus PCConfiguration::FetchMedia(MediaFetch mode, std::wstring_view port) {
    using enum wire::ListType;
    const ModelFacts facts = FactsOf(context_);
    const bool formB = facts.has(Feature::MediaAnswerFormB);
    const wire::ListType types[] = {formB ? MediaFormB : MediaFormA, formB ? SourceMediaFormB : SourceMediaFormA};
    QueryTarget target = TargetOf(context_);
    // Only the name is replaced; the model number and the printer handle still come from the
    // context.
    if (!port.empty()) target.printerName = port;

    const auto [status, lists] = RunCodedRequests(target, ProductNameOf(context_), types);
    if (!status.Ok()) return status;

    std::vector<MediaRecord> media;
    for (const MediaListEntry& entry : formB ? lists.mediaFormB : lists.mediaFormA)
        media.push_back(ToMediaRecord(entry));
    const bool stored = mode == MediaFetch::Interactive ? media_.StoreMediaListToUser(std::move(media))
                                                        : media_.StoreMediaListToPrinter(std::move(media));
    // Leaving here keeps the sources as they were, so they are never changed after a list that
    // could not be stored.
    if (!stored) return {QueryError::OutOfMemory};

    // An empty source list leaves the present source media and bins untouched.
    if (const auto& sources = formB ? lists.sourcesFormB : lists.sourcesFormA; !sources.empty()) {
        ApplySourceMedia(facts, sources, *Options());
        SynchronizeBins(context_.Core(), *Options());
    }
    return status;
}

std::wstring PCConfiguration::GetMediaName(std::uint16_t brandId, MediaType media) const {
    const MediaRecord* medium = media_.Find(brandId, media);
    return medium ? media_.GetName(*medium) : context_.LoadResourceString(IDS_UNKNOWN);
}

bool PCConfiguration::IsMediaUsableInSource(std::uint16_t brandId, MediaType media, PaperId paper) const {
    const PsOptionBlock* options = Options();
    // With no list of the medium's kind the answer is no. With a list that merely lacks this
    // medium the answer below is yes, as nothing is known against it.
    if (!options || (brandId == kStandardMedia ? media_.GetStandardMedia() : media_.GetBrandMedia()).empty())
        return false;
    const MediaRecord* medium = media_.Find(brandId, media);
    return !medium || IsMediaUsableWithPaper(context_.GetModelNumber(), *options, *medium, paper);
}

// Single queries.

bool PCConfiguration::QueryDeviceIdentity() {
    constexpr std::size_t kMaxIdentityLength = 19;
    // Set before anything can fail, so that every early return leaves Unanswered. The text of an
    // earlier successful query stays in identity_.
    identityState_ = IdentityState::Unanswered;

    DeviceInfoLibrary library;
    if (library.Initialize(context_.GetPrinterName()) != QueryError::None) return false;
    const auto address =
        GetDeviceAddress(context_.GetModelNumber(), context_.GetPrinterHandle(), context_.GetPrinterName());
    wire::IdentityAnswer answer{};
    // A negative result is a failure. The address is tested first because the call dereferences
    // it.
    if (!address ||
        library.Interface()->getDeviceIdentity(address->text.c_str(), 1, address->withIpAddress, &answer) < 0) {
        return false;
    }

    identityState_ = IdentityState::Answered;
    const std::wstring format = context_.LoadResourceString(IDS_FORMAT_DEVICE_VERSION);
    const std::wstring text = FormatText(format.c_str(), answer.majorVersion, answer.minorVersion);
    // A longer text is cut and the method returns false: of 20 characters the first 19 are kept,
    // and the comparison below fails.
    identity_ = text.substr(0, kMaxIdentityLength);
    return identity_ == text;
}

bool PCConfiguration::HasDeviceIdentity() {
    // The device is asked at most once from here. After a failure the answer stays false, without
    // another blocking query, until QueryDeviceIdentity is called directly.
    if (identityState_ == IdentityState::NotAsked) return QueryDeviceIdentity();
    return identityState_ == IdentityState::Answered;
}

bool PCConfiguration::CheckDeviceInfoLibrary() const {
    DeviceInfoLibrary library;
    // The interface is used only after a successful load, which the order of the two tests
    // ensures.
    return library.Load(context_.GetPrinterName()) == QueryError::None &&
           library.Interface()->probeDevice(WideToAnsiACP(context_.GetPrinterName()).c_str(), 0) >= 0;
}

Queried<std::optional<std::uint32_t>> PCConfiguration::QueryDeviceValueByNameSession(
    std::wstring_view departmentId) const {
    DeviceQueryClient client;
    if (const DeviceQueryStatus opened = client.Open(TargetOf(context_)); !opened.Ok()) return {opened};
    auto [status, byName] = client.QueryEntryFlag();
    if (status.Ok() && !byName) status.detail = DeviceCode::NoNameLookup;

    const std::string name = PadDepartmentName(WideToAnsiACP(departmentId));
    // The length is checked after conversion to the ANSI code page, where a character may take two
    // bytes and then counts twice. A name that is too long isn't sent; the status goes back
    // without a number.
    if (!status.Ok() || name.size() > kDepartmentNameLength) return {status};
    return client.QueryDeviceValueByName(name);
}

Queried<std::int32_t> PCConfiguration::QueryDeviceStatusValue(std::uint32_t department, std::uint32_t pin) const {
    DeviceQueryClient client;
    if (const DeviceQueryStatus opened = client.Open(TargetOf(context_)); !opened.Ok()) return {opened};
    return client.QueryDeviceValue(department, pin);
}

std::optional<std::vector<DeviceForm>> PCConfiguration::RequestDeviceInfo(HWND window) {
    // Needed before ProductNameOf here and FamilyOf in the failure branch, both of which
    // dereference the description.
    if (!context_.GetDeviceDescription()) return std::nullopt;
    const auto [status, rows] = RunDeviceInfoRequest(TargetOf(context_), ProductNameOf(context_));
    if (status.Ok()) {
        std::vector<DeviceForm> forms;
        forms.reserve(rows.size());
        for (const FormRow& row : rows) {
            forms.push_back({row.object, std::bit_cast<SYSTEMTIME>(row.stamp), AnsiToWideACP(row.name)});
        }
        // A device without forms gives an empty vector, which callers can tell from the nullopt of
        // a failure.
        return forms;
    }

    // The exchange sets the flag and returns its old value, so only the first failure gets
    // through. A later success doesn't reset it.
    if (!std::exchange(infoFailureShown_, true)) {
        using enum PdlFamily;
        const bool standardLanguage = IsOneOf(FamilyOf(context_), {Pcl5e, Pcl5c, Pcl6, PostScript3});
        ShowMessage(window, standardLanguage ? MessageId::DeviceInfoRequestFailed : MessageId::DeviceInfoUnavailable);
    }
    return std::nullopt;
}

}  // namespace vms
