// The names under which a job reaches the printer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vms {

class DriverContext;
struct PsOptionBlock;

struct JobUser {
    std::wstring name;
    std::wstring pin;        ///< the user's stored one, when the printer is set up to name its users
    bool nameFixed = false;  ///< the administrator's choice, which the user may not change
    bool complete = false;   ///< false when there is no name to be had, or it had to be cut
};

/// The name that the printer's device settings pick; empty when there is none to be had.
std::wstring GetConfiguredOwnerName(const PsOptionBlock& options);

/// The name that a job prompt starts with, of at most `maxLength` characters. The computer's job-owner policy comes
/// first, then the user's stored secured-print name, then what the printer's device settings pick.
JobUser GetJobUserName(const DriverContext& context, std::size_t maxLength = 32);

/// The job's user name that other programs ask for, of at most `maxLength` characters: the computer's job-owner
/// policy; without named users the person at the computer; otherwise the source that the device settings pick (any
/// source but the computer's or the typed name is the person), which the user's stored secured-print name replaces
/// unless the printer leaves it out.
std::wstring GetRequestedJobUserName(const DriverContext& context, std::size_t maxLength = 63);

/// The owner that the settings summary and other programs are told. Unlike the former it ignores the policy. Nothing
/// when there is none, or it is longer than `maxLength`.
std::optional<std::wstring> GetJobOwnerName(const DriverContext& context, std::size_t maxLength = 63);

}  // namespace vms
