/*
 * Provides the neutral exception record and the copy functions for single records and whole
 * tables. The record is a compile-time constant, and InitExceptionPageRecords writes it to every
 * slot of a part.
 */
#pragma once

#include "vocabulary/exception_record.h"

namespace vms {

struct PsModelPart;

/// An empty row whose every setting is the job's.
inline constexpr ExceptionRecord kDefaultExceptionRecord = [] {
    // The plain byte is for fields that are not of an enum type, such as `drawingShift` and
    // `pureBlack`.
    constexpr auto kSameAsJob = static_cast<std::uint8_t>(ExceptionSwitch::SameAsJob);
    ExceptionRecord record{};
    record.paperType = kMediaSameAsJob;
    record.mediaLibraryId = kMediaLibraryIdSameAsJob;
    record.drawingShift = kSameAsJob;
    record.colourMode = ExceptionColourMode::SameAsJob;
    record.halftoning = kHalftoningSameAsJob;
    record.useGreyProfile = ExceptionGreyProfile::SameAsJob;
    record.matchingMethod = kMatchingMethodSameAsJob;
    // Two switches share this field, the second one shifted up by kCmykPureBlackShift. Both must
    // be set, or one of them would no longer follow the job.
    record.pureBlack = kSameAsJob | kSameAsJob << kCmykPureBlackShift;
    record.outputProfileUcr = ExceptionSwitch::SameAsJob;
    record.sharpness = ExceptionSwitch::SameAsJob;
    // The levels, the frequency and the angle hold ordinary numbers; it is the switch or setting
    // field beside each that says the job's value applies.
    record.sharpnessLevel = 3;
    record.densityFine = ExceptionSwitch::SameAsJob;
    record.densityFineLevel = 2;
    record.halftoneFrequency = 710;
    record.halftoneAngle = 450;
    record.halftoneFrequencySetting = ExceptionScreenSetting::SameAsJob;
    record.halftoneAngleSetting = ExceptionScreenSetting::SameAsJob;
    record.rgbMatching = ExceptionMatching::SameAsJob;
    record.cmykMatching = ExceptionMatching::SameAsJob;
    return record;
}();

// None of these touches the target's reserved bytes.
void CopyExceptionRecord(ExceptionRecord& target, const ExceptionRecord& source);
void InitExceptionPageRecords(PsModelPart& part);
void CopyExceptionPageRecords(PsModelPart& target, const PsModelPart& source);

}  // namespace vms
