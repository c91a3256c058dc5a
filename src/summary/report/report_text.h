// The text of one report part: lines of caption, tab, value and CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vms {

/// The room of a part that the dialog shows, terminator included. The clipboard joins parts of this size, and
/// programs that read the copied text expect them cut there.
inline constexpr std::size_t kReportPartCapacity = 6084;
/// For the exception pages, which are listed whole however long they are.
inline constexpr std::size_t kUnboundedReport = 0;

/// The width of the lines that part the copied report and rule off its groups of lines.
inline constexpr std::size_t kReportRuleWidth = 72;

/// A line of 72 equal signs between CR LF pairs, which stands between the parts of the copied report.
inline constexpr std::wstring_view kReportSeparatorLine =
    L"\r\n========================================================================\r\n";

/// Appends within a capacity. A text that does not fit is cut where the room ends, and from then on every append
/// fails, so the part ends cut rather than with later lines in the middle.
class ReportText {
public:
    /// `capacity` counts the terminator, as the room of a buffer does; kUnboundedReport has no limit.
    explicit ReportText(std::size_t capacity = kReportPartCapacity) : capacity_(capacity) {}

    bool Append(std::wstring_view text);
    /// The caption and the tab that leads to the value column.
    bool AppendCaption(std::wstring_view caption);
    /// The value and the line end.
    bool AppendValue(std::wstring_view value);

    const std::wstring& Text() const { return text_; }
    std::wstring Take() { return std::move(text_); }
    bool IsFull() const { return full_; }

private:
    std::size_t capacity_;
    std::wstring text_;
    bool full_ = false;
};

}  // namespace vms
