#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory_pool.h"
#include "context/user_data/member_services.h"
#include "device/configuration/mailboxes.h"
#include "device/configuration/media_library.h"
#include "device/query/query_status.h"
#include "platform/windows.h"
#include "vocabulary/message_id.h"

namespace vms {

class DeviceQueryClient;
class DriverContext;
struct ConfigurationRequest;
struct DeviceInfoRecord;
struct PsOptionBlock;

/// A form (an overlay) that is stored on the device.
struct DeviceForm {
    std::uint32_t id = 0;
    SYSTEMTIME stamp{};
    std::wstring name;  ///< may be empty
};

/// Who fetches the device's media, and so where they are kept.
enum class MediaFetch {
    Silent = 0,       ///< into the printer's data, without a message
    Interactive = 1,  ///< into the user's own copy, after a confirmation and with a result message
};

enum class IdentityState : std::uint16_t { NotAsked = 0, Unanswered = 1, Answered = 3 };

/// What is known about the device behind a printer, and the questions that can be put to it. Every query blocks the
/// calling thread. Fetched options go into the user data's core data; saving those is the caller's business.
class PCConfiguration final : public PoolObject, public IdentityQuery, public MediaQuestions, Immovable {
public:
    explicit PCConfiguration(DriverContext& context);

    /// Whether the fill levels of the paper sources can be shown.
    bool IsAvailable() const { return true; }

    // Installed options.

    /// Asks the user (only with a window), then the device, reports the outcome and applies the answers.
    bool GetConfigurationFromDevice(HWND window);
    /// Derives the device's functions from its function version.
    void ApplyDeviceOptionDefaults();
    /// False while the options are as the device reported them.
    bool TestFetchedConfiguration() const;

    // Mailboxes.

    const Mailboxes& GetMailboxes() const { return mailboxes_; }
    bool HasStoredBoxNames() const { return mailboxes_.WereStored(); }
    bool WereBoxNamesFetched() const { return mailboxes_.WereFetched(); }

    // Media.

    const MediaLibrary& GetMediaLibrary() const { return media_; }
    /// Fetches the device's own media and what each source holds. A port, given only without a window, takes the place
    /// of the printer and must be "LPT1:" to "LPT3:".
    bool GetMediaListFromDevice(HWND window, MediaFetch mode, std::wstring_view port = {});
    /// "Unknown" for a medium that neither list has.
    std::wstring GetMediaName(std::uint16_t brandId, MediaType media) const override;
    const MediaRecord* FindMedia(std::uint16_t brandId, MediaType media) const override {
        return media_.Find(brandId, media);
    }
    bool IsMediaUsableInSource(std::uint16_t brandId, MediaType media, PaperId paper) const override;
    MediaTarget GetMediaTarget() const override { return mediaTarget_; }
    void SetMediaTarget(MediaTarget target) { mediaTarget_ = target; }

    // Single queries, which show no message unless they say so.

    /// Asks for the device's version.
    bool QueryDeviceIdentity();
    bool HasDeviceIdentity() override;
    /// The version, as the last successful query found it.
    const std::wstring& GetDeviceIdentityString() const { return identity_; }
    IdentityState GetDeviceIdentityFlags() const { return identityState_; }

    /// Whether the device-information library can reach the printer.
    bool CheckDeviceInfoLibrary() const;

    /// The number of the department with an id of at most 8 characters; nothing when it was not found. The detail is
    /// NoNameLookup when the device expects the id itself as the number.
    Queried<std::optional<std::uint32_t>> QueryDeviceValueByNameSession(std::wstring_view departmentId) const;
    /// The device's verdict on a department's PIN: kDepartmentAccepted, or anything else.
    Queried<std::int32_t> QueryDeviceStatusValue(std::uint32_t department, std::uint32_t pin) const;

    /// The forms stored on the device. The first failure in the object's life is shown in a message.
    std::optional<std::vector<DeviceForm>> RequestDeviceInfo(HWND window);

private:
    PsOptionBlock* Options() const;
    bool Confirm(HWND window) const;
    int ShowMessage(HWND window, MessageId id) const;
    bool ReportQueryResult(HWND window, const DeviceQueryStatus& status) const;
    bool QueryAndApplyConfiguration(HWND window, const ConfigurationRequest& request);
    DeviceQueryStatus RefreshCaches(HWND window, const ConfigurationRequest& request) const;
    bool ApplyDeviceConfiguration(const DeviceInfoRecord& record);
    DeviceQueryStatus FetchMedia(MediaFetch mode, std::wstring_view port);

    DriverContext& context_;
    Mailboxes mailboxes_;
    MediaLibrary media_;
    MediaTarget mediaTarget_{};
    std::wstring identity_;
    IdentityState identityState_ = IdentityState::NotAsked;
    bool infoFailureShown_ = false;
};

/// The message that tells the outcome of fetching the configuration or the media.
MessageId GetQueryResultMessage(const DeviceQueryStatus& status, PdlFamily family);

}  // namespace vms
