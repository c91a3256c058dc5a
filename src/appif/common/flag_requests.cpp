// Requests that read and write single flags of the job, which no item shows.
#include <bit>

#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

/// SdkId::LayoutVariant numbers the six page flags from 1; 0 is none.
constexpr Flags<PrintFlag> kLayoutVariants = {PrintFlag::AppLayout1, PrintFlag::AppLayout2, PrintFlag::AppLayout3,
                                              PrintFlag::AppLayout4, PrintFlag::AppLayout5, PrintFlag::AppLayout6};
constexpr std::uint32_t kLastLayoutVariant = 6;
constexpr int kFirstLayoutBit = std::countr_zero(static_cast<std::uint32_t>(PrintFlag::AppLayout1));

}  // namespace

SdkResult AnswerLayoutVariant(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Settings()) return SdkResult::NotSupported;
    Flags<PrintFlag>& flags = sdk.Settings()->job.printFlags;
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t));
        case SdkOpCode::Get: {
            const std::uint32_t bits = (flags & kLayoutVariants).Raw() >> kFirstLayoutBit;
            return AnswerU32(buffer, bits == 0 ? 0 : std::countr_zero(bits) + 1);
        }
        case SdkOpCode::Set: {
            const auto value = ReadU32(buffer);
            if (!value) return SdkResult::Failed;
            if (*value > kLastLayoutVariant) return SdkResult::Failed;
            flags.Clear(kLayoutVariants);
            if (*value != 0) flags.Set(PrintFlag{1u << (kFirstLayoutBit + *value - 1)});
            return SdkResult::Done;
        }
        case SdkOpCode::Reset: flags.Clear(kLayoutVariants); return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

SdkResult AnswerDespoolPrint(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Settings()) return SdkResult::NotSupported;
    return AnswerSwitch<GeneralFlag>(operation, buffer, sdk.Settings()->job.generalFlags, GeneralFlag::DespoolPrint,
                                     false);
}

SdkResult AnswerAppBooklet(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Settings()) return SdkResult::NotSupported;
    return AnswerSwitch<PrintFlag>(operation, buffer, sdk.Settings()->job.printFlags, PrintFlag::AppBooklet);
}

SdkResult AnswerIsProofJob(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Settings()) return SdkResult::NotSupported;
    return AnswerFixed(operation, buffer, sdk.Settings()->job.operation == JobOperation::Proof);
}

SdkResult AnswerHidesPreview(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Settings()) return SdkResult::NotSupported;
    return AnswerFixed(operation, buffer, sdk.Settings()->job.generalFlags.Has(GeneralFlag::NoPreview));
}

}  // namespace vms
