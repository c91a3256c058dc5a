/*
 * Keeps the text of one part within its capacity and remembers in full_ that it was cut.
 */
#include "summary/report/report_text.h"

namespace vms {

bool ReportText::Append(std::wstring_view text) {
    if (full_) return false;
    if (capacity_ != kUnboundedReport) {
        // At a capacity of 6084 an empty text has room for 6083; an exact fit does not set full_
        // yet.
        const std::size_t room = capacity_ - 1 - text_.size();
        if (text.size() > room) {
            text_.append(text.substr(0, room));
            full_ = true;
            return false;
        }
    }
    text_.append(text);
    return true;
}

bool ReportText::AppendCaption(std::wstring_view caption) {
    return Append(caption) && Append(L"\t");
}

bool ReportText::AppendValue(std::wstring_view value) {
    return Append(value) && Append(L"\r\n");
}

}  // namespace vms
