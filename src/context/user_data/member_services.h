// What the dialog framework needs of members of the user data that are built on top of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/job_prompts.h"
#include "vocabulary/media_target.h"
#include "vocabulary/media_type.h"
#include "vocabulary/paper_id.h"

namespace vms {

struct MediaRecord;

/// The department account that the user has stored for the printer.
class AccountCheck {
public:
    virtual void Reload() = 0;
    /// The user wants to be asked at every job; also true when nothing is stored.
    virtual bool ConfirmsAtPrint() const = 0;
    /// Replaces the id and the PIN in memory.
    virtual void SetEntry(std::wstring_view departmentId, std::wstring_view pin) = 0;
    /// The id and PIN as a job carries them, when they are well-formed and the printer accepts them.
    virtual std::optional<AccountPrompt> VerifyEntry() = 0;

protected:
    ~AccountCheck() = default;
};

/// Saves the settings of a pseudo printer as a profile.
class ProfileCapture {
public:
    /// False for profile formats older than version 3.
    virtual bool CanCapture() const = 0;
    /// Under the name and comment that the pseudo printer carries. False when the profiles could not be written.
    virtual bool CaptureCurrentSettings() = 0;

protected:
    ~ProfileCapture() = default;
};

class IdentityQuery {
public:
    /// Whether the printer has an identity to show. Asks the printer unless the answer is known.
    virtual bool HasDeviceIdentity() = 0;

protected:
    ~IdentityQuery() = default;
};

/// What the checks of a job's media need of the device configuration.
class MediaQuestions {
public:
    /// Whether the medium comes in that paper size. One that its list does not have comes in all.
    virtual bool IsMediaUsableInSource(std::uint16_t brandId, MediaType media, PaperId paper) const = 0;
    /// A standard medium or one of the device's own; null when its list does not have it.
    virtual const MediaRecord* FindMedia(std::uint16_t brandId, MediaType media) const = 0;
    virtual std::wstring GetMediaName(std::uint16_t brandId, MediaType media) const = 0;
    /// What the media library dialog picks a medium for; its opener says so first.
    virtual MediaTarget GetMediaTarget() const = 0;

protected:
    ~MediaQuestions() = default;
};

}  // namespace vms
