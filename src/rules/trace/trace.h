#pragma once

#include <string>
#include <string_view>

#include "rules/host_banks.h"
#include "rules/store/message_text.h"

namespace vms::rules {

/// Collects trace text and hands it to the host line by line. It writes whether or not tracing is on.
class Trace {
public:
    explicit Trace(const HostBanks& host) : host_(host) {}

    /// Adds one piece, cut at 511 characters.
    void Print(std::string_view format, FormatArguments arguments = {}) {
        MessageText piece;
        piece.Format(format, arguments);
        pending_ += piece.View();
        if (pending_.size() >= kMaxPending) Flush();
    }

    void PrintAndFlush(std::string_view format, FormatArguments arguments = {}) {
        Print(format, arguments);
        Flush();
    }

private:
    // With tracing off nothing else would ever flush the propagation's complaint about a circle of waits.
    static constexpr size_t kMaxPending = 0x200000;

    void Flush() { host_.ByName().TraceLine(std::exchange(pending_, {})); }

    const HostBanks& host_;
    std::string pending_;
};

}  // namespace vms::rules
