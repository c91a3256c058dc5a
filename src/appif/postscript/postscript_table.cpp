/*
 * Binds the PostScript layer's item ids to their handlers and adjusts the support list that tells
 * which items the current device offers, and of which kind. ApplyPostScriptRequestList first has
 * the general list built into the PCPdlData object, then edits its attributes through Amendment,
 * using probes sent to the SDK object, device features, installed options and the device
 * description. The order matters: edits need the built list, and the entry count must be refreshed
 * after the last edit.
 */
#include <algorithm>

#include "appif/layers.h"
#include "appif/postscript/postscript_requests.h"
#include "appif/printer_class/device_tests.h"
#include "appif/printer_class/support_table.h"
#include "appif/sdk_object.h"
#include "core/description/device_description.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

using namespace postscript;

// The id and handler names do not always match: GraphicsProcessing is served by FontsAsGraphics,
// and ConstantAllBits by AllBits.
constexpr RequestRow kPostScriptRequests[] = {
    {SdkId::Reserved5, AnswerNotSupported},
    {SdkId::Reserved26, AnswerNotSupported},
    {SdkId::Reserved27, AnswerNotSupported},
    {SdkId::InterfaceLevel, InterfaceLevel},
    {SdkId::BitsPerPixel, BitsPerPixel},
    {SdkId::GraphicsProcessing, FontsAsGraphics},
    {SdkId::Smoothing, Smoothing},
    {SdkId::MetafileSpooling, MetafileSpooling},
    {SdkId::DocumentPropertySheets, DocumentSheets},
    {SdkId::JobDivideValue, JobDivideValue},
    {SdkId::TabPages, TabPages},
    {SdkId::ConstantAllBits, AllBits},
    {SdkId::TrimWidthByUser, TrimWidthByUser},
    {SdkId::ChapterPageSources, ChapterPageSources},
    {SdkId::InserterTrays, InserterTrays},
    {SdkId::MaxBindingTrim, MaxBindingTrim},
    {SdkId::MinBindingTrim, MinBindingTrim},
    {SdkId::MailBoxesPresent, MailBoxesPresent},
    {SdkId::InsertionCapabilities, InsertionCapabilities},
    {SdkId::OutputMethodVariant, OutputMethodVariant},
    {SdkId::OutputMethodVersion, OutputMethodVersion},
    {SdkId::SelectedMailBoxes, SelectedMailBoxes},
    {SdkId::OutputMethodMode, OutputMethodMode},
    {SdkId::HoldQueueName, HoldQueueName},
    {SdkId::JobStorageMode, JobStorageMode},
    {SdkId::OutputMethodSwitch, OutputMethodSwitch},
};

constexpr std::int8_t kFixedAnswer = ToRaw(RequestKind::Fixed);
constexpr std::int8_t kValue = ToRaw(RequestKind::Value);
constexpr std::int8_t kChoice = ToRaw(RequestKind::Choice);

// Edits a support table in place and holds only a reference, so the table must outlive it. Set and
// Drop leave the count stale until Recount runs.
class Amendment {
public:
    explicit Amendment(RequestSupportTable& table) : table_(table) {}

    bool IsSupported(SdkId id) const { return Entry(id) != RequestSupportTable::kNotSupported; }
    void Set(SdkId id, std::int8_t kind) { Entry(id) = kind; }
    // Alters the kind only of an item that is already listed. Unlike Set, it can never add an item
    // the general list left out.
    void Change(SdkId id, std::int8_t kind) {
        if (IsSupported(id)) Set(id, kind);
    }
    void Drop(SdkId id) { Set(id, RequestSupportTable::kNotSupported); }
    void Recount() {
        table_.count = static_cast<std::uint32_t>(std::ranges::count_if(
            table_.attributes, [](std::int8_t kind) { return kind != RequestSupportTable::kNotSupported; }));
    }

private:
    // The table starts at the first SDK id, so an id equal to kFirstSdkId lands in slot 0. No
    // range check is made; ids must lie within the table. The reference is writable even from a
    // const method, because constness does not reach through the table reference.
    std::int8_t& Entry(SdkId id) const { return table_.attributes[ToRaw(id) - kFirstSdkId]; }
    RequestSupportTable& table_;
};

// Only the result matters here; the size itself is dropped.
SdkResult SizeQuery(CmNonSvSDK& sdk, SdkId id) {
    std::uint32_t size = 0;
    return sdk.RequestItem(SdkOpCode::Size, id, &size);
}

/// An item answers for the id, though perhaps not now.
bool Answers(SdkResult sizeQuery) {
    return sizeQuery == SdkResult::Done || sizeQuery == SdkResult::Refused;
}

}  // namespace

RequestTable PostScriptRequests() {
    return kPostScriptRequests;
}

SdkResult ApplyPostScriptRequestList(CmNonSvSDK& sdk) {
    PCPdlData* pdlData = sdk.PdlData();
    if (!pdlData) return SdkResult::Failed;
    // A failed build ends here, before any amendment is made.
    if (const SdkResult built = BuildRequestList(sdk, pdlData->requests); built != SdkResult::Done) return built;

    Amendment table(pdlData->requests);
    const PsOptionBlock* options = sdk.Options();
    const auto hasFunction = [&](DeviceFunction function) { return options && options->functions.Has(function); };
    const DeviceDescription* description = sdk.Description();

    // Probed once and used three times: to list Resolution, to drop it further down, and as this
    // function's return value.
    const SdkResult resolution = SizeQuery(sdk, SdkId::Resolution);
    const bool resolutionAnswers = Answers(resolution);
    if (resolutionAnswers) table.Set(SdkId::Resolution, kValue);

    table.Change(SdkId::PaperMethod, kChoice);
    // With the feature set, a missing option block counts the same as a missing duplex unit, and
    // TwoSided then becomes a plain value instead of a choice.
    const bool duplexNeedsUnit =
        sdk.Has(Feature::SdkDuplexNeedsUnit) && !(options && options->options.Has(DeviceOption::DuplexUnit));
    table.Change(SdkId::TwoSided, duplexNeedsUnit ? kValue : kChoice);
    const std::int8_t stapleKind = sdk.Has(Feature::MultiBinder) ? kChoice : kValue;
    table.Change(SdkId::Staple, stapleKind);
    table.Change(SdkId::StaplePosition, stapleKind);
    table.Change(SdkId::ColorMode, kChoice);

    // The PostScript layer answers these itself, or not at all.
    for (const SdkId id : {SdkId::Reserved206, SdkId::SkipWhitePage, SdkId::ResolutionText}) table.Drop(id);
    if (!resolutionAnswers) table.Drop(SdkId::Resolution);

    table.Set(SdkId::ConstantAllBits, kFixedAnswer);
    table.Set(SdkId::JobDivideValue, kFixedAnswer);
    table.Set(SdkId::OutputMethodVariant, kValue);
    table.Set(SdkId::OutputMethodSwitch, kValue);
    // Listed when the probe is refused too, since a refusal shows that something answers for the
    // id. If the probe fails otherwise, the entry from the general list stays.
    if (Answers(SizeQuery(sdk, SdkId::Reserved222))) table.Set(SdkId::Reserved222, kValue);

    // Without a device description neither this item nor smoothing is added, though an entry the
    // general list already made is not removed.
    if (description && description->features.engineType != EngineType::Laser) table.Set(SdkId::BitsPerPixel, kValue);
    if (description && IsSet(description->features.smoothingSupported)) table.Set(SdkId::Smoothing, kValue);
    if (sdk.Has(Feature::PerfectBinder)) {
        table.Set(SdkId::MaxBindingTrim, kFixedAnswer);
        table.Set(SdkId::MinBindingTrim, kFixedAnswer);
    }
    // Any state other than Disabled is enough to list the mailbox query; selecting several also
    // needs the feature below.
    if (description && description->features.finishing.mailbox != FeatureSwitch::Disabled) {
        table.Set(SdkId::MailBoxesPresent, kFixedAnswer);
        if (sdk.Has(Feature::MultipleMailboxes)) table.Set(SdkId::SelectedMailBoxes, kValue);
    }
    // Both items hang on the one HoldQueue function, and a missing option block counts as not
    // having it.
    if (hasFunction(DeviceFunction::HoldQueue)) {
        table.Set(SdkId::OutputMethodMode, kValue);
        table.Set(SdkId::HoldQueueName, kValue);
    }
    table.Set(SdkId::MetafileSpooling, kValue);
    if (sdk.Has(Feature::SdkImposition)) table.Set(SdkId::JobStorageMode, kChoice);
    if (sdk.Has(Feature::BookletProcess)) {
        DeviceTestReasons reasons;
        // The test also fills in the reasons for a refusal. Booklets stay listed if they fail for
        // something other than a missing fitting, such as a conflict with other settings, and are
        // skipped when NotFitted is among the reasons.
        const bool booklet = CanMakeBooklet(TestInput(sdk), reasons);
        if (booklet || !reasons.Has(DeviceTestReason::NotFitted)) table.Set(SdkId::BookletPrintingProcess, kValue);
    }
    if (sdk.Has(Feature::SdkDirectPrint)) {
        if (hasFunction(DeviceFunction::DirectPdf)) table.Set(SdkId::OutputMethodVersion, kFixedAnswer);
        if (hasFunction(DeviceFunction::DirectPrintMode)) table.Set(SdkId::ModelByteMode, kValue);
    }
    // Must follow the last Set or Drop, or the count would disagree with the attributes.
    table.Recount();
    // This is the outcome of the Resolution probe, not a verdict on the list. Refused, for
    // instance, can be returned with the table completely amended and Resolution listed.
    return resolution;
}

}  // namespace vms
