// SdkId::DeviceVersion: the firmware version that the printer itself reports.
#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/sdk_object.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "device/query/info_library.h"

namespace vms {
namespace {

constexpr std::size_t kVersionCharacters = 64;

}  // namespace

SdkResult AnswerDeviceVersion(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, kVersionCharacters * sizeof(wchar_t));
    if (operation != SdkOpCode::Get) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;

    // The library is the driver directory's, by its full path; a printer without one has no version to tell.
    const std::wstring& printer = sdk.Context().GetPrinterName();
    DeviceInfoLibrary library;
    const QueryError loaded = library.Initialize(printer);
    if (IsOneOf(loaded, {QueryError::NoDriverDirectory, QueryError::LibraryMissing, QueryError::NotRun})) {
        return SdkResult::NotSupported;
    }
    if (loaded != QueryError::None) return SdkResult::Failed;

    const auto version = QueryDeviceVersion(*library.Interface(), printer);
    if (version.status.status != QueryError::None) return SdkResult::Failed;
    std::wstring text;
    if (const auto& numbers = version.value) {
        text = FormatText(L"%d.%d.%d.%d", (*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
    }
    return WriteFieldText(buffer, 0, kVersionCharacters, text) ? SdkResult::Done : SdkResult::Failed;
}

}  // namespace vms
