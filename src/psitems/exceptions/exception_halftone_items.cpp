#include "psitems/exceptions/exception_halftone_items.h"

#include "psitems/controls/tenths_digit.h"
#include "psitems/exceptions/exception_item.h"
#include "psitems/quality/halftone_items.h"
#include "resources/exceptions/ids.h"

namespace vms {
namespace {

constexpr Choice kScreenSettings[] = {
    SameAsJob(ExceptionScreenSetting::SameAsJob),
    {"SPECIFY", ExceptionScreenSetting::Specified, IDS_SPECIFY},
};

void CopyScreen(ExceptionRecord& target, const ExceptionRecord& source) {
    target.halftoneFrequency = source.halftoneFrequency;
    target.halftoneAngle = source.halftoneAngle;
    target.halftoneFrequencySetting = source.halftoneFrequencySetting;
    target.halftoneAngleSetting = source.halftoneAngleSetting;
}

}  // namespace

constexpr ComboItem S3SvCB_ExHalfToneFreqSettings{
    .key = "Exception$HToneFreqSettings",
    .id = ItemId::ExceptionHalftoneFreqSettings,
    .control = IDC_EX_HALFTONE_FREQ_MODE,
    .related = {IDC_EX_HALFTONE_FREQ_MODE_LABEL},
    .storage = IN_EXCEPTION_COPY(halftoneFrequencySetting),
    .choices = kScreenSettings,
};

constexpr ComboItem S3SvCB_ExHalfToneAngleSettings{
    .key = "Exception$HToneAngleSettings",
    .id = ItemId::ExceptionHalftoneAngleSettings,
    .control = IDC_EX_HALFTONE_ANGLE_MODE,
    .related = {IDC_EX_HALFTONE_ANGLE_MODE_LABEL},
    .storage = IN_EXCEPTION_COPY(halftoneAngleSetting),
    .choices = kScreenSettings,
};

constexpr DigitItem PDLSvDGT_Ex_HalfToneFreq{
    .key = "Exception$HToneFrequency",
    .id = ItemId::ExceptionHalftoneFrequency,
    .control = IDC_EX_HALFTONE_FREQ,
    .related = {IDC_EX_HALFTONE_FREQ_LABEL, IDC_EX_HALFTONE_FREQ_RANGE},
    .look = {.spin = IDC_EX_HALFTONE_FREQ_SPIN, .maxDigits = 5},
    .storage = IN_EXCEPTION_COPY(halftoneFrequency),
    .range = kHalftoneFrequencyRange,
    .make = Make<TenthsDigit>,
};

constexpr DigitItem PDLSvDGT_Ex_HalfToneAngle{
    .key = "Exception$HToneAngle",
    .id = ItemId::ExceptionHalftoneAngle,
    .control = IDC_EX_HALFTONE_ANGLE,
    .related = {IDC_EX_HALFTONE_ANGLE_LABEL, IDC_EX_HALFTONE_ANGLE_RANGE},
    .look = {.spin = IDC_EX_HALFTONE_ANGLE_SPIN, .maxDigits = 4},
    .storage = IN_EXCEPTION_COPY(halftoneAngle),
    .range = kHalftoneAngleRange,
    .make = Make<TenthsDigit>,
};

constexpr ButtonItem PDLSvPB_Ex_HTone_OK = ExceptionOk<CopyScreen>("Exception$HToneOK", ItemId::ExceptionHalftoneOk);
constexpr ButtonItem PDLSvPB_Ex_HTone_Cancel =
    ExceptionCancel<CopyScreen>("Exception$HToneCancel", ItemId::ExceptionHalftoneCancel,
                                {ItemId::ExceptionHalftoneFreqSettings, ItemId::ExceptionHalftoneAngleSettings,
                                 ItemId::ExceptionHalftoneFrequency, ItemId::ExceptionHalftoneAngle});

}  // namespace vms
