// The printer-class layer: the ids that it answers, and those that it refuses by number.
#include "appif/common/common_requests.h"
#include "appif/layers.h"
#include "appif/printer_class/handlers.h"
#include "pcitems/request_answers.h"

namespace vms {
namespace {

using namespace printer_class;

/// A value that never changes.
template <int Value>
SdkResult AnswerFixed(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size || operation == SdkOpCode::Get) {
        return AnswerNumber(buffer, operation == SdkOpCode::Size ? 4 : Value);
    }
    return SdkResult::NotSupported;
}

// The values that a set or reset of the profile left behind are the items' as well.
SdkResult CurrentProfile(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    const SdkResult answer = AnswerCurrentProfile(sdk, operation, buffer);
    if (answer == SdkResult::Done && IsOneOf(operation, {SdkOpCode::Set, SdkOpCode::Reset})) sdk.ReloadItems();
    return answer;
}

SdkResult DeviceVersion(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return buffer ? AnswerDeviceVersion(sdk, operation, buffer) : SdkResult::Failed;
}

constexpr RequestRow kPrinterClassRequests[] = {
    // Refused by number: these are the PostScript layer's, or nobody's.
    {SdkId::Reserved5, AnswerNotSupported},
    {SdkId::BitsPerPixel, AnswerNotSupported},
    {SdkId::Reserved23, AnswerNotSupported},
    {SdkId::Reserved24, AnswerNotSupported},
    {SdkId::GraphicsProcessing, AnswerNotSupported},
    {SdkId::Reserved26, AnswerNotSupported},
    {SdkId::Reserved27, AnswerNotSupported},
    {SdkId::Smoothing, AnswerNotSupported},
    {SdkId::Reserved29, AnswerNotSupported},
    {SdkId::MetafileSpooling, AnswerNotSupported},
    {SdkId::JobDivideValue, AnswerNotSupported},
    {SdkId::ConstantAllBits, AnswerNotSupported},
    {SdkId::Reserved88, AnswerNotSupported},
    {SdkId::Reserved90, AnswerNotSupported},
    {SdkId::Reserved91, AnswerNotSupported},
    {SdkId::Reserved92, AnswerNotSupported},
    {SdkId::Reserved129, AnswerNotSupported},
    {SdkId::Reserved134, AnswerNotSupported},
    {SdkId::TrimWidthByUser, AnswerNotSupported},
    {SdkId::Reserved208, AnswerNotSupported},
    {SdkId::Reserved214, AnswerNotSupported},
    {SdkId::Reserved217, AnswerNotSupported},
    {SdkId::Reserved218, AnswerNotSupported},
    {SdkId::Reserved221, AnswerNotSupported},
    {SdkId::Reserved222, AnswerNotSupported},

    // Fixed answers.
    {SdkId::InterfaceLevel, AnswerFixed<8>},
    {SdkId::ConstantZeroA, AnswerFixed<0>},
    {SdkId::ConstantZeroB, AnswerFixed<0>},
    {SdkId::ConstantZeroC, AnswerFixed<0>},
    {SdkId::ConstantZeroD, AnswerFixed<0>},
    {SdkId::ConstantOneA, AnswerFixed<1>},
    {SdkId::ConstantOneB, AnswerFixed<1>},
    {SdkId::Constant255, AnswerFixed<255>},
    {SdkId::MaxDocumentNumber, AnswerFixed<9999>},
    {SdkId::MaxCopyForOffset, AnswerFixed<9999>},
    {SdkId::PerfectBindingLevel, AnswerFixed<1>},
    {SdkId::MaxSaddleSheetsPerSet, AnswerFixed<5>},
    {SdkId::InsertionCapabilities, AnswerFixed<4>},
    {SdkId::Constant19000, AnswerFixed<19000>},
    {SdkId::PrinterClassVersion, AnswerFixed<0x3000A>},

    // From the model, its options and its description.
    {SdkId::SupportedIds, SupportedIds},
    {SdkId::MaxSheetsPerSet, MaxSheetsPerSet},
    {SdkId::FeatureMask, FeatureMask},
    {SdkId::MultiBinderLimit, MultiBinderLimit},
    {SdkId::TrimmerFixedWidth, TrimmerFixedWidth},
    {SdkId::OptionBitsA, JobCapabilities},
    {SdkId::SecuredJobLevel, SecuredJobLevel},
    {SdkId::SecuredJobKinds, SecuredJobKinds},
    {SdkId::SecuredJobTextLimits, SecuredJobTextLimits},
    {SdkId::OptionSwitch, VersionedSwitch},
    {SdkId::AccountOptionOff, AccountOptionOff},
    {SdkId::OptionLimit, HoldQueueFieldLimit},
    {SdkId::OptionBitsB, MoreJobCapabilities},
    {SdkId::FinishingClasses, FinishingClasses},
    {SdkId::ModelClass, ModelClass},
    {SdkId::OverlayChoice, OverlayChoice},
    {SdkId::MaxCustomPaperSize, MaxCustomPaperSize},
    {SdkId::BindingMaxPaperSizes, BindingMaxPaperSizes},
    {SdkId::BindingMinPaperSizes, BindingMinPaperSizes},
    {SdkId::BindingSheetLimits, BindingSheetLimits},
    {SdkId::CurrentProfile, CurrentProfile},
    {SdkId::DeviceVersion, DeviceVersion},
    {SdkId::ColorMatching, ColorMatching},
    {SdkId::RenderingIntents, RenderingIntents},

    // Who the job belongs to and where it goes.
    {SdkId::AccountManagement, AccountManagement},
    {SdkId::AccountPinRequired, AccountPinRequired},
    {SdkId::AccountVerify, AccountVerify},
    {SdkId::JobAccount, JobAccount},
    {SdkId::SecuredJob, SecuredJob},
    {SdkId::UseUserName, UseUserName},
    {SdkId::UserName, UserName},
    {SdkId::MailBox, MailBox},
    {SdkId::MailBoxNames, MailBoxNames},
    {SdkId::MailBoxCount, MailBoxCount},
    {SdkId::JobUserName, JobUserName},
    {SdkId::Collate, Collate},

    // Folding, punching and the model part's switches.
    {SdkId::CenterFoldStaple, CenterFoldStaple},
    {SdkId::CenterFold, CenterFold},
    {SdkId::BookletFold, BookletFold},
    {SdkId::AppBooklet, AppBooklet},
    {SdkId::AppBookletFoldKind, AppBookletFoldKind},
    {SdkId::PunchKind, PunchHoles},
    {SdkId::PunchList, PunchList},
    {SdkId::Fold, Fold},
    {SdkId::FoldNames, FoldNames},
    {SdkId::ModelFlagSwitch, ModelFlagSwitch},
    {SdkId::HostFlagMode, HostFlagMode},
    {SdkId::HostFlagSwitch, HostFlagSwitch},
    {SdkId::ModelByteMode, FinishingVariant},

    // Special pages, covers and device codes.
    {SdkId::ChapterPages, ChapterPages},
    {SdkId::TabPages, TabPages},
    {SdkId::ChapterPageSources, ChapterPageSources},
    {SdkId::BindingChapterPageSources, BindingChapterPageSources},
    {SdkId::FrontCover, FrontCover},
    {SdkId::FrontCoverSource, FrontCoverSource},
    {SdkId::BackCoverSource, BackCoverSource},
    {SdkId::InserterTrays, InserterTrays},
    {SdkId::BindingInserterTrays, BindingInserterTrays},
    {SdkId::InserterSource, InserterSource},
    {SdkId::IndexPaperType, IndexPaperType},
    {SdkId::IndexPaperTypeNames, IndexPaperTypeNames},
    {SdkId::SourceDeviceCodes, SourceDeviceCodes},
    {SdkId::PaperDeviceCodes, PaperDeviceCodes},
    {SdkId::InsertionPaperFlags, InsertionPaperFlags},

    // The device's configuration, trays and media.
    {SdkId::GetConfiguration, GetConfiguration},
    {SdkId::ApplyConfiguration, ApplyConfiguration},
    {SdkId::PaperSources, PaperSources},
    {SdkId::TrayMedia, TrayMedia},
    {SdkId::JobMedia, JobMedia},
    {SdkId::TabMedia, TabMedia},
    {SdkId::PaperList, PaperList},
    {SdkId::TrimmerRanges, TrimmerRanges},
};

}  // namespace

RequestTable PrinterClassRequests() {
    return kPrinterClassRequests;
}

}  // namespace vms
