/*
 * Works out which request ids the current printer supports and edits the lists that report them.
 * BuildRequestList marks ids in a RequestSupportTable from three row tables: unconditional rows,
 * rows a setting item must answer for, and rows behind a condition on model, description, options
 * or job. IsRequestSupported reads the table in the PDL data, has it filled on first need, and
 * takes a nonzero count as the sign that it is built. Building asks the setting items, so a flag
 * in the job's settings lets requests that arrive meanwhile pass unjudged. ListSupportedRequests
 * and RemoveExcludedIds work on finished data and ask the printer nothing.
 */
#include "appif/printer_class/support_table.h"

#include <algorithm>
#include <cstring>

#include "appif/layers.h"
#include "appif/printer_class/device_tests.h"
#include "appif/sdk_object.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "items/item_manager.h"
#include "pcitems/request_utility.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using enum RequestKind;

// Pairs an id with the byte stored for it. Fixed is 0, so a stored kind has to be compared with
// kNotSupported; a plain test for nonzero would lose ids such as SdkId::Version.
struct SupportRow {
    SdkId id;
    RequestKind kind;
};

// Every printer answers these.
constexpr SupportRow kAlwaysSupported[] = {
    {SdkId::Version, Fixed},
    {SdkId::WholeDevmode, Fixed},
    {SdkId::JobOperation, Value},
    {SdkId::ScalingRatio, Value},
    {SdkId::PageLayout, Choice},
    {SdkId::PageOrder, Choice},
    {SdkId::Scaling, Value},
    {SdkId::OutputSize, Value},
    {SdkId::Stamp, Value},
    {SdkId::StampSelect, Value},
    {SdkId::WatermarkRecord, Value},
    {SdkId::JobIsProof, Fixed},
    {SdkId::CurrentProfile, Value},
    {SdkId::AddProfile, Value},
    {SdkId::DeleteProfile, Value},
    {SdkId::ImportProfile, Value},
    {SdkId::PaperList, Fixed},
    {SdkId::DeviceName, Fixed},
    {SdkId::PaperSources, Fixed},
    {SdkId::InterfaceLevel, Fixed},
    {SdkId::DocumentPropertySheets, Fixed},
    {SdkId::Collate, Value},
    {SdkId::SettingForApps, Value},
    {SdkId::DontDisplayUi, Value},
    {SdkId::DespoolPrint, Fixed},
    {SdkId::MaxCustomPaperSize, Fixed},
    {SdkId::MinCustomPaperSize, Fixed},
    {SdkId::SecondVersion, Fixed},
    {SdkId::Batch, Fixed},
    {SdkId::SupportedIds, Fixed},
    {SdkId::Reserved63, Fixed},
    {SdkId::EmfSpool, Value},
    {SdkId::GetConfiguration, Fixed},
    {SdkId::LayoutVariant, Choice},
    {SdkId::MultiBinderLimit, Fixed},
    {SdkId::ColorMatching, Value},
    {SdkId::RenderingIntents, Value},
    {SdkId::RepealLockButtonSetting, Value},
    {SdkId::DocPropSpoolSetting, Fixed},
    {SdkId::FoliamixerSwitch, Fixed},
    {SdkId::ModelFlagSwitch, Choice},
    {SdkId::ConstantOneB, Fixed},
    {SdkId::ConfigurationSwitch, Fixed},
    {SdkId::ConfiguredRecords, Fixed},
    {SdkId::Constant255, Fixed},
    {SdkId::AppBooklet, Choice},
    {SdkId::ConstantZeroD, Fixed},
    {SdkId::OptionBitsA, Fixed},
    {SdkId::SecuredJobLevel, Fixed},
    {SdkId::SecuredJobKinds, Fixed},
    {SdkId::SecuredJobTextLimits, Fixed},
    {SdkId::AddinCount, Fixed},
    {SdkId::AddinNames, Fixed},
    {SdkId::OptionSwitch, Fixed},
    {SdkId::DeviceVersion, Fixed},
    {SdkId::PrinterClassVersion, Fixed},
    {SdkId::JobUserName, Value},
    {SdkId::OptionBitsB, Fixed},
    {SdkId::FinishingClasses, Fixed},
    {SdkId::OverlayChoice, Value},
};

// These are supported where a setting item answers for them.
struct ItemRow {
    SdkId id;
    RequestKind kind;
    // Null means that the item alone decides. When the test is present and false, the row is
    // skipped without asking the item.
    bool (*applies)(const CmNonSvSDK&) = nullptr;  ///< asked before the items
    SdkId askedAs = SdkId::None;                   ///< the id whose items count, when not its own
};

// A plain function because the four mixed-paper rows share it; the other tests in the table are
// used once and written in place.
bool IsNotUniversal(const CmNonSvSDK& t) {
    return !t.Has(Feature::UniversalDriver);
}

// A row is marked when its own test, if it has one, passes and the item is available.
// MixedPaperSizesOfModel is the one row with askedAs: it is marked when the item of MixedPaperSize
// is available, and as both rows have the same test, the two ids appear or disappear together.
constexpr ItemRow kItemRows[] = {
    {SdkId::InterleafPrint, Value},
    {SdkId::BindingLocation, Value},
    {SdkId::GutterMargin, Value},
    {SdkId::BindMarginInch, Value},
    {SdkId::PaperSelection, Value},
    {SdkId::FinishMethod, Value},
    {SdkId::TonerSave, Value},
    {SdkId::Edging, Value},
    {SdkId::PrintDatePosition, Value},
    {SdkId::PrintUserPosition, Value},
    {SdkId::PrintPagePosition, Value},
    {SdkId::MixedPaperPrint, Value, IsNotUniversal},
    {SdkId::MixedPaperSize, Value, IsNotUniversal},
    {SdkId::MixedPaperSizesOfModel, Fixed, IsNotUniversal, SdkId::MixedPaperSize},
    {SdkId::MixedPaperPattern, Value, IsNotUniversal},
    {SdkId::Reserved111, Value, [](const CmNonSvSDK& t) { return t.Has(Feature::SdkMixedPaperList); }},
    {SdkId::Reserved133, Value},
    {SdkId::PedestalUnit, Value, [](const CmNonSvSDK& t) { return t.Has(Feature::SdkDeviceOptions); }},
    {SdkId::SpoolSetting, Value},
    {SdkId::SkipWhitePage, Value},
    {SdkId::EmbedDocument, Value},
    {SdkId::EmbedDocumentNumber, Value},
    {SdkId::TonerDensityAdjust, Value, [](const CmNonSvSDK& t) { return !IsModel(t.Model(), "1051, 1060"); }},
    {SdkId::Reserved87, Value},
    {SdkId::Resolution, Value},
    {SdkId::ResolutionText, Value},
};

// Rows written when their condition holds, in this order.
struct ConditionalRows {
    // Must not be null, unlike the test of an ItemRow: the build loop calls it unchecked. A group
    // without a condition uses a lambda that returns true, as InserterSource does.
    bool (*applies)(const CmNonSvSDK&);
    // Refers to an array and does not own it. The arrays of kConditionalRows live as long as that
    // table, but a ConditionalRows built inside a function and returned from it would be left
    // pointing at a dead array.
    std::initializer_list<SupportRow> rows;
};

// A disabled item still counts: GetItemState answers Refused for it, and only NotSupported means
// no. So the table does not depend on whether the current settings happen to grey an item out.
// Without an item manager the answer is false.
bool ItemAnswers(const CmNonSvSDK& t, SdkId id) {
    return t.GetItemState(id) != SdkResult::NotSupported;
}

// Reads the option record that the sdk object currently sees, so it follows the configured device,
// whereas Has(Feature) goes by the model number alone. Without a record the function counts as
// absent.
bool OptionFunction(const CmNonSvSDK& t, DeviceFunction function) {
    const PsOptionBlock* options = t.Options();
    return options && options->functions.Has(function);
}

bool OptionFinisher(const CmNonSvSDK& t, std::uint32_t mask) {
    const PsOptionBlock* options = t.Options();
    return options && TestFlagMask(options->finishers.Raw(), mask);
}

// Looks at the core data directly. Options() falls back to the option words of the context when
// there is no core data; this test answers false in that case.
bool HasPerfectBinder(const CmNonSvSDK& t) {
    return t.CoreData() && t.CoreData()->options.finishers.Has(Finisher::PerfectBinder);
}

// Only the reason mask is read: whether the device can have the function at all.
bool TwoSidedFitted(const CmNonSvSDK& t) {
    // The return value of CanPrintTwoSided is dropped on purpose: a job that cannot be printed
    // two-sided for some other reason must not make the id vanish from the table. The call is
    // needed only because it fills in the reasons.
    DeviceTestReasons reasons;
    CanPrintTwoSided(TestInput(t), reasons);
    return !reasons.Has(DeviceTestReason::NotFitted);
}

// False only when the booklet is refused and NotFitted is among the reasons. A refusal for other
// reasons alone still leaves the booklet ids supported, so that a program can ask for them and
// change the job.
bool BookletPossible(const CmNonSvSDK& t) {
    DeviceTestReasons reasons;
    return CanMakeBooklet(TestInput(t), reasons) || !reasons.Has(DeviceTestReason::NotFitted);
}

// The member pointer picks which finishing switch to read. The result points into the device
// description and is null when there is none, so a caller has to test it before reading the
// switch.
const FeatureSwitch* FinishingSwitch(const CmNonSvSDK& t, FeatureSwitch FinishingSwitches::* field) {
    return t.Description() ? &(t.Description()->features.finishing.*field) : nullptr;
}

// Only Disabled rules the fold out; a switch that is Off still passes. The device must also be
// able to saddle fold, and without a description the answer is false.
bool CentreFoldDescribed(const CmNonSvSDK& t) {
    const FeatureSwitch* fold = FinishingSwitch(t, &FinishingSwitches::fold);
    return CanSaddleFold(TestInput(t)) && fold && *fold != FeatureSwitch::Disabled;
}

// Compares the version in the option record, not an amount of memory. Without a record the answer
// is false, as if the version were too low.
bool MemoryAtLeast(const CmNonSvSDK& t, FunctionVersion version) {
    const PsOptionBlock* options = t.Options();
    return options && options->version >= version;
}

// The groups are tested independently, so several may hold at once, and a broad condition is often
// followed by a narrower one that adds ids. The perfect binding limits, for example, need only the
// device function, while PerfectBinding and its companions also need the binder in the core data.
// The SecuredJob and MailBox tests dereference Settings() without a check, which is allowed only
// because BuildRequestList returns early when there are no settings.
const ConditionalRows kConditionalRows[] = {
    {TwoSidedFitted, {{SdkId::TwoSided, Choice}}},
    {BookletPossible,
     {{SdkId::Booklet, Value},
      {SdkId::BookletMargin, Value},
      {SdkId::BookletPrintingMethod, Value},
      {SdkId::MinBookletMargin, Fixed}}},
    {[](const auto& t) { return BookletPossible(t) && !MatchesVariantString(t.Context(), Variant::International); },
     {{SdkId::BookletBindingLocation, Value}}},
    {[](const auto& t) {
         return t.Description() && IsSet(t.Description()->features.pixelDepthsSupported) &&
                ItemAnswers(t, SdkId::Reserved4);
     },
     {{SdkId::Reserved4, Value}}},
    {[](const auto& t) {
         // The universal driver offers the id whatever the description says, and even when there
         // is no description; for other drivers the description must have the flag set to True.
         return (t.Description() && t.Description()->features.paperNamesSupported == DeviceFlag::True) ||
                t.Has(Feature::UniversalDriver);
     },
     {{SdkId::Reserved206, Choice}}},
    {[](const auto& t) { return t.Has(Feature::SdkJobText); }, {{SdkId::UseUserName, Value}, {SdkId::UserName, Value}}},
    {[](const auto& t) { return CanSaddleFold(TestInput(t)); }, {{SdkId::BookletFold, Value}}},
    {CentreFoldDescribed,
     {{SdkId::CenterFoldStaple, Value}, {SdkId::MaxSheetsPerSet, Fixed}, {SdkId::ConstantZeroA, Fixed}}},
    {[](const auto& t) { return CanSaddleFold(TestInput(t)) && OptionFunction(t, DeviceFunction::FoldWithoutStaple); },
     {{SdkId::AppBookletFoldKind, Value}, {SdkId::CenterFold, Value}}},
    {[](const auto& t) { return t.Has(Feature::MultiBinder); },
     {{SdkId::MultiBinder, Choice}, {SdkId::JobCopies, Value}}},
    {[](const auto& t) { return CanStaple(TestInput(t)); }, {{SdkId::Staple, Choice}, {SdkId::StaplePosition, Choice}}},
    {[](const auto& t) { return CanStaple(TestInput(t)) && t.Has(Feature::StapleGroup); },
     {{SdkId::StapleGroup, Value}}},
    {[](const auto& t) { return HasPuncher(TestInput(t)); }, {{SdkId::Punch, Value}, {SdkId::PunchList, Fixed}}},
    {[](const auto& t) { return HasPuncher(TestInput(t)) && !IsModel(t.Model(), "5001"); },
     {{SdkId::PunchKind, Fixed}}},
    {[](const auto& t) {
         // These two device-option ids go by CanPunch, while Punch, PunchList and PunchKind above
         // go by HasPuncher. PuncherType needs the puncher code feature as well, so
         // PuncherInstalled can be supported without it.
         return t.Has(Feature::SdkDeviceOptions) && t.Has(Feature::SdkPuncherCodes) && CanPunch(TestInput(t));
     },
     {{SdkId::PuncherType, Value}}},
    {[](const auto& t) { return t.Has(Feature::SdkDeviceOptions) && CanPunch(TestInput(t)); },
     {{SdkId::PuncherInstalled, Value}}},
    {[](const auto& t) { return CanRotate(TestInput(t)); }, {{SdkId::Rotate, Value}}},
    {[](const auto& t) { return CanOffset(TestInput(t)); }, {{SdkId::Shift, Value}}},
    {[](const auto& t) { return HasDepartmentManagement(TestInput(t)); },
     {{SdkId::JobAccount, Value},
      {SdkId::AccountVerify, Value},
      {SdkId::AccountManagement, Value},
      {SdkId::AccountPinRequired, Fixed}}},
    {[](const auto& t) { return t.Has(Feature::SdkDeviceOptions) && t.Has(Feature::SdkMemoryOption); },
     {{SdkId::Reserved207, Fixed}}},
    {[](const auto& t) {
         // The value must be exactly Off. A missing description or another state of the duplex
         // switch leaves the id out. HardDisk below follows the same pattern with storageState.
         return t.Has(Feature::SdkDeviceOptions) && t.Description() &&
                t.Description()->features.finishing.duplex == FeatureSwitch::Off;
     },
     {{SdkId::Reserved209, Fixed}}},
    {[](const auto& t) {
         return t.Has(Feature::SdkDeviceOptions) && t.Has(Feature::FinisherChoice) &&
                ItemAnswers(t, SdkId::FinisherName);
     },
     {{SdkId::FinisherName, Fixed}}},
    {[](const auto& t) {
         // DeviceInsertionUnit needs the device options feature on top of the unit; FrontCover in
         // the next group needs only the unit and its feature.
         return t.Has(Feature::SdkInsertionUnit) && HasInsertionUnit(TestInput(t)) && t.Has(Feature::SdkDeviceOptions);
     },
     {{SdkId::DeviceInsertionUnit, Value}}},
    {[](const auto& t) { return t.Has(Feature::SdkInsertionUnit) && HasInsertionUnit(TestInput(t)); },
     {{SdkId::FrontCover, Value}, {SdkId::ConstantZeroC, Fixed}}},
    {[](const auto& t) {
         return t.Has(Feature::SdkFoldingUnit) && CanZFold(TestInput(t)) && t.Has(Feature::SdkDeviceOptions);
     },
     {{SdkId::DeviceFoldingUnit, Value}}},
    {[](const auto& t) {
         // ZFold depends on the fold unit set in the option record, which DeviceFoldingUnit above
         // does not look at. A program can therefore be offered the unit's id while the fold
         // itself is still unsupported.
         return t.Has(Feature::SdkFoldingUnit) && CanZFold(TestInput(t)) && t.Options() &&
                TestFlagMask(t.Options()->foldUnit.Raw(), ToRaw(FoldUnit::ZFold));
     },
     {{SdkId::ZFold, Value}}},
    {[](const auto& t) {
         // Either trimmer feature is enough, but a saddle finisher is required in both trimmer
         // groups. This one concerns the device option; the next group offers the trimming values
         // and asks PCSDKUTL::HasTrimmer instead of the device options feature.
         return (t.Has(Feature::SdkTrimmer) || t.Has(Feature::Trimmer)) && HasSaddleFinisher(TestInput(t)) &&
                t.Has(Feature::SdkDeviceOptions);
     },
     {{SdkId::DeviceTrimmer, Value}}},
    {[](const auto& t) {
         return (t.Has(Feature::SdkTrimmer) || t.Has(Feature::Trimmer)) && HasSaddleFinisher(TestInput(t)) &&
                PCSDKUTL::HasTrimmer(t.Context());
     },
     {{SdkId::TrimmerSelect, Value},
      {SdkId::TrimmerSize, Value},
      {SdkId::TrimmerRanges, Value},
      {SdkId::TrimmerFixedWidth, Value}}},
    {[](const auto& t) { return t.Has(Feature::LineRefine) && ItemAnswers(t, SdkId::LineRefine); },
     {{SdkId::LineRefine, Value}}},
    {[](const auto& t) { return HasMailboxes(TestInput(t)); }, {{SdkId::FeatureMask, Fixed}}},
    {[](const auto& t) { return t.Has(Feature::FunctionSettings); }, {{SdkId::SpecVersion, Fixed}}},
    {[](const auto& t) { return !t.Has(Feature::SelectByPaperType) && ItemAnswers(t, SdkId::PaperType); },
     {{SdkId::PaperType, Choice}}},
    {[](const auto& t) { return t.Has(Feature::InsertSheets) || t.Has(Feature::ChapterPages); },
     {{SdkId::InsertionCapabilities, Fixed}}},
    {[](const auto& t) { return CanInsertTabSheets(TestInput(t)); },
     {{SdkId::ConstantZeroB, Value},
      {SdkId::TabPages, Value},
      {SdkId::InsertShiftWidth, Value},
      {SdkId::InsertPaperSource, Value}}},
    {[](const auto& t) { return OffersJobOperation(t.Context(), *t.Settings(), JobOperation::Secured); },
     {{SdkId::SecuredJob, Value}}},
    {[](const auto& t) { return OffersJobOperation(t.Context(), *t.Settings(), JobOperation::Store); },
     {{SdkId::MailBox, Value}, {SdkId::MailBoxNames, Fixed}, {SdkId::MailBoxCount, Fixed}}},
    {[](const auto& t) { return t.Description() && IsPresent(t.Description()->features.color); },
     {{SdkId::ColorMode, Choice}}},
    {[](const auto& t) {
         return t.Description() && IsPresent(t.Description()->features.color) && ItemAnswers(t, SdkId::ColorHalftoning);
     },
     {{SdkId::ColorHalftoning, Value}}},
    {[](const auto& t) {
         return t.Has(Feature::SdkDeviceOptions) && t.Description() &&
                t.Description()->features.storageState == FeatureSwitch::Off;
     },
     {{SdkId::HardDisk, Fixed}}},
    {[](const auto& t) { return t.Has(Feature::SdkJobMode); }, {{SdkId::HostFlagMode, Value}}},
    {[](const auto& t) { return t.Has(Feature::EmbedDocument); }, {{SdkId::MaxDocumentNumber, Fixed}}},
    {[](const auto& t) { return t.Has(Feature::CopiesPerOffset); },
     {{SdkId::CopyForOffset, Value}, {SdkId::MaxCopyForOffset, Fixed}}},
    {[](const auto& t) { return t.Has(Feature::SdkChapterPages); },
     {{SdkId::FrontCoverSource, Value},
      {SdkId::BackCoverSource, Value},
      {SdkId::ChapterPageSources, Value},
      {SdkId::InserterTrays, Fixed},
      {SdkId::InsertionPaperFlags, Fixed}}},
    {[](const auto& t) { return !t.Has(Feature::SdkChapterPages) && t.Has(Feature::InsertSheets); },
     {{SdkId::ChapterPages, Value}}},
    {[](const auto& t) { return OptionFunction(t, DeviceFunction::PerfectBinding); },
     {{SdkId::BindingSheetLimits, Fixed}, {SdkId::BindingMaxPaperSizes, Fixed}, {SdkId::BindingMinPaperSizes, Fixed}}},
    {[](const auto& t) { return OptionFunction(t, DeviceFunction::PerfectBinding) && HasPerfectBinder(t); },
     {{SdkId::PerfectBinding, Value},
      {SdkId::BindingPaper, Value},
      {SdkId::FeedBindingPaper, Value},
      {SdkId::BindingPrint, Value},
      {SdkId::BodyPageSize, Value},
      {SdkId::FinishingPaperSize, Value},
      {SdkId::BindingPaperCustomSize, Value},
      {SdkId::BodyPageCustomSize, Value},
      {SdkId::FinishingPaperCustomSize, Value},
      {SdkId::PerfectBindingLevel, Fixed}}},
    {[](const auto& t) {
         // Narrows the group above: the trays are listed here only for models without
         // SdkInserterTrays.
         return OptionFunction(t, DeviceFunction::PerfectBinding) && HasPerfectBinder(t) &&
                !t.Has(Feature::SdkInserterTrays);
     },
     {{SdkId::BindingInserterTrays, Fixed}}},
    {[](const auto& t) { return OptionFunction(t, DeviceFunction::FinishingAdjustment); },
     {{SdkId::AdjustContentPageRange, Fixed},
      {SdkId::AdjustCoverPageRange, Fixed},
      {SdkId::AdjustTrimAngleRange, Fixed},
      {SdkId::AdjustTrimLocationRange, Fixed}}},
    {[](const auto& t) { return OptionFunction(t, DeviceFunction::FinishingAdjustment) && HasPerfectBinder(t); },
     {{SdkId::AdjustContentPage, Value},
      {SdkId::AdjustCoverPage, Value},
      {SdkId::AdjustTrimAngle, Value},
      {SdkId::AdjustTrimLocation, Value}}},
    {[](const auto& t) { return t.Has(Feature::SdkOutputTrayQuery); }, {{SdkId::ConstantOneA, Fixed}}},
    {[](const auto& t) { return t.Has(Feature::SdkOutputTray) || t.Has(Feature::OutputTraySelection); },
     {{SdkId::PaperOutput, Value}, {SdkId::PaperOutputNames, Value}}},
    {[](const auto& t) {
         // Repeats the condition of the group above and adds the stacker order, so
         // PaperOutputVariant is never supported without PaperOutput.
         return (t.Has(Feature::SdkOutputTray) || t.Has(Feature::OutputTraySelection)) &&
                t.Has(Feature::SdkStackerOrder);
     },
     {{SdkId::PaperOutputVariant, Value}}},
    {[](const auto& t) { return OptionFunction(t, DeviceFunction::BrandMedia); },
     {{SdkId::ApplyConfiguration, Fixed}, {SdkId::TrayMedia, Fixed}, {SdkId::JobMedia, Value}}},
    {[](const auto& t) { return t.Has(Feature::SelectByPaperType); }, {{SdkId::PaperMethod, Value}}},
    {[](const auto& t) { return t.Has(Feature::OutputFace); }, {{SdkId::FaceOfOutputCopies, Value}}},
    {[](const auto& t) { return !t.Has(Feature::HostRendering); }, {{SdkId::UserNameSettings, Value}}},
    {[](const auto& t) { return OptionFunction(t, DeviceFunction::SecureWatermark); },
     {{SdkId::SecureWatermark, Value}}},
    {[](const auto& t) { return t.Has(Feature::DepartmentBlackAndWhite); }, {{SdkId::AccountOptionOff, Value}}},
    {[](const auto& t) {
         // Models matched by "30, 31" need option version V5 or higher; others with the feature
         // need nothing more. A model 30 below V5, or without an option record, gives !true ||
         // false, so the id is left out. For a model outside the list the first half is already
         // true and the version is not read.
         return t.Has(Feature::SdkModelClass) &&
                (!IsModel(t.Model(), "30, 31") || MemoryAtLeast(t, FunctionVersion::V5));
     },
     {{SdkId::ModelClass, Fixed}}},
    {[](const auto& t) { return t.Description() && CountTabMedia(*t.Description()) >= 2; },
     {{SdkId::IndexPaperType, Value}, {SdkId::IndexPaperTypeNames, Value}}},
    {[](const auto& t) { return PCSDKUTL::HasFoldingUnit(t.Context()); },
     {{SdkId::Fold, Value}, {SdkId::FoldNames, Fixed}}},
    {[](const auto& t) {
         return OptionFunction(t, DeviceFunction::FoldPatterns) && HasFoldingUnitOption(TestInput(t));
     },
     {{SdkId::FoldDetailsPattern, Value}}},
    {[](const auto& t) { return t.Has(Feature::SdkCenterFoldChoice); }, {{SdkId::MaxSaddleSheetsPerSet, Fixed}}},
    {[](const auto& t) { return OptionFunction(t, DeviceFunction::TopBottomTrim); },
     {{SdkId::TrimmerSizeTopBottomRange, Fixed}, {SdkId::Constant19000, Fixed}}},
    {[](const auto& t) {
         // The ranges above need only the device function. Setting a top and bottom trim also
         // needs the trimmer among the finishers of the option record.
         return OptionFunction(t, DeviceFunction::TopBottomTrim) &&
                OptionFinisher(t, ToRaw(Finisher::TopBottomTrimmer));
     },
     {{SdkId::TrimmerSizeTopBottom, Value}}},
    {[](const auto& t) {
         // TabShift is tested twice because the sources differ: the Feature comes from the model
         // number and the DeviceFunction from the option record. Both must agree. The two-color
         // group below does the same.
         return t.Has(Feature::ChapterPages) && t.Has(Feature::TabShift) && OptionFunction(t, DeviceFunction::TabShift);
     },
     {{SdkId::TabInsertShift, Value}, {SdkId::TabInsertPaper, Value}}},
    {[](const auto& t) { return OptionFunction(t, DeviceFunction::HoldQueue); }, {{SdkId::OptionLimit, Fixed}}},
    {[](const auto& t) {
         return t.Has(Feature::TwoColorPrinting) && OptionFunction(t, DeviceFunction::TwoColorPrinting);
     },
     {{SdkId::Reserved421, Value}, {SdkId::Reserved422, Value}}},
    {[](const auto& t) { return t.Has(Feature::SdkJobSwitch); }, {{SdkId::HostFlagSwitch, Value}}},
    {[](const auto&) { return true; }, {{SdkId::InserterSource, Choice}}},
    {[](const auto& t) { return OptionFunction(t, DeviceFunction::BrandMedia); }, {{SdkId::TabMedia, Choice}}},
};

// The subtraction is unsigned, so an id below kFirstSdkId wraps to a huge index: one below gives
// 4294967295, while kFirstSdkId itself gives 0. A single comparison with kSize therefore rejects
// ids on both sides of the table.
constexpr std::uint32_t IndexOf(SdkId id) {
    return ToRaw(id) - kFirstSdkId;
}

}  // namespace

// Only adds marks. An entry that no row reaches keeps what it held, so the table has to arrive
// filled with kNotSupported. When it returns Failed it has written nothing, and a count of 0 stays
// 0, so the next support test tries again.
SdkResult BuildRequestList(CmNonSvSDK& sdk, RequestSupportTable& table) {
    // The device tests read the job.
    if (!sdk.Settings()) return SdkResult::Failed;
    // Ids outside the table are skipped silently. If two rows name the same id, the later one sets
    // the kind, which makes the order of the three loops below count.
    const auto write = [&](const SupportRow& row) {
        if (IndexOf(row.id) < RequestSupportTable::kSize) table.attributes[IndexOf(row.id)] = ToRaw(row.kind);
    };
    for (const SupportRow& row : kAlwaysSupported) write(row);
    for (const ItemRow& row : kItemRows) {
        if (row.applies && !row.applies(sdk)) continue;
        // The answer is taken from askedAs when the row has one, but the mark goes to the row's
        // own id.
        if (ItemAnswers(sdk, row.askedAs == SdkId::None ? row.id : row.askedAs)) write({row.id, row.kind});
    }
    for (const ConditionalRows& conditional : kConditionalRows) {
        if (!conditional.applies(sdk)) continue;
        for (const SupportRow& row : conditional.rows) write(row);
    }
    // Counted from the bytes, not from the writes, so an id written twice counts once. The count
    // is set last: until then it is still 0 on a first build, and a nested support test would take
    // the table for unbuilt were it not for the guard flag.
    table.count = static_cast<std::uint32_t>(std::ranges::count_if(
        table.attributes, [](std::int8_t kind) { return kind != RequestSupportTable::kNotSupported; }));
    return SdkResult::Done;
}

// Done means only that the id is not refused here; whether somebody answers it is left to the
// layers. When something needed for the judgement is missing, the id is let through as well.
SdkResult IsRequestSupported(CmNonSvSDK& sdk, SdkId id) {
    const std::uint32_t raw = ToRaw(id);
    // The per-item ids, and ids of another numbering that happen to have the public bit.
    constexpr std::uint32_t kUnjudgedBits = 0x400 | 0x100000;
    // Has to come before the range test, or an id with one of the unjudged bits could be refused
    // just for lying beyond the table.
    if ((raw & kFirstSdkId) == 0 || (raw & kUnjudgedBits) != 0) return SdkResult::Done;
    // A public id beyond the table is one that no printer answers.
    if (IndexOf(id) >= RequestSupportTable::kSize) return SdkResult::NotSupported;
    FullDevmode* settings = sdk.Settings();
    PCPdlData* pdlData = sdk.PdlData();
    if (!settings || !sdk.Items() || !pdlData) return SdkResult::Done;
    // The flag lives in the settings and not in the sdk object, so a nested request through
    // another object that shares the same DEVMODE sees it too.
    Flags<ApplicationFlag>& guard = settings->model.application.flags;
    if (guard.Has(ApplicationFlag::BuildingRequestList)) return SdkResult::Done;
    RequestSupportTable& table = pdlData->requests;
    // The table is built once and then reused. A later change of the device options shows in the
    // answers only after the count has gone back to 0 and the table has been built again.
    if (table.count == 0) {
        // Building asks the items, whose answers may come back through the request path.
        guard.Set(ApplicationFlag::BuildingRequestList);
        // The result is not looked at. If nothing was written, the count stays 0 and the lookup
        // below goes by the bytes as they are.
        sdk.ApplyRequestList();
        guard.Clear(ApplicationFlag::BuildingRequestList);
    }
    return table.attributes[IndexOf(id)] == RequestSupportTable::kNotSupported ? SdkResult::NotSupported
                                                                               : SdkResult::Done;
}

// Walks the table by index, which is what puts the ids in ascending order. The table must have
// been built before; this does not trigger a build. The signed byte widens to 32 bits with its
// sign, so Value is reported as -1 and not as 255.
std::vector<SupportedRequest> ListSupportedRequests(const RequestSupportTable& table) {
    std::vector<SupportedRequest> list;
    for (std::uint32_t k = 0; k < RequestSupportTable::kSize; ++k) {
        if (table.attributes[k] != RequestSupportTable::kNotSupported)
            list.push_back({kFirstSdkId + k, table.attributes[k]});
    }
    return list;
}

// Closes each gap by moving the later entries down one place, so the order is kept. With pairs
// (A,0) (B,-1) (C,-2), a count of 3 and B excluded, the match is at index 1, C moves to words 2
// and 3, words 4 and 5 become 0, and the count drops to 2. An id that is not in the list changes
// nothing.
void RemoveExcludedIds(SdkOpCode operation, std::span<const std::uint32_t> excluded, std::uint32_t& count,
                       SdkBuffer list) {
    // Other operations do not carry a list in the buffer, and a size query may come without one.
    if (!list || (operation != SdkOpCode::List && operation != SdkOpCode::ListWithValues)) return;
    // Number of 32-bit words per entry. With pairs only word index * 2 is compared, so a kind is
    // never mistaken for an id.
    const std::size_t width = operation == SdkOpCode::List ? 1 : 2;
    for (const std::uint32_t id : excluded) {
        if (id == 0) break;
        for (std::uint32_t index = 0; index < count; ++index) {
            if (list.Read<std::uint32_t>(index * width) != id) continue;
            for (std::uint32_t later = index + 1; later < count; ++later) {
                for (std::size_t field = 0; field < width; ++field) {
                    list.Write<std::uint32_t>(list.Read<std::uint32_t>(later * width + field),
                                              (later - 1) * width + field);
                }
            }
            for (std::size_t field = 0; field < width; ++field)
                list.Write<std::uint32_t>(0, (count - 1) * width + field);
            // Must follow the clearing above, which uses the old count to find the last entry. The
            // search then stops, because the table gives an id at most once.
            --count;
            break;
        }
    }
}

}  // namespace vms
