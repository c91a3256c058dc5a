#include "sheets/pages/box_rows.h"

#include <algorithm>
#include <climits>

#include "context/ui/dialog_controls.h"

namespace vms {
namespace {

RECT PlaceOf(HWND dialog, HWND control) {
    RECT place{};
    if (!control || !GetWindowRect(control, &place)) return place;
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

bool IsShown(HWND control) {
    return control && (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace

RECT ControlPlace(HWND dialog, int id) {
    return PlaceOf(dialog, DialogControl(dialog, id));
}

bool HasVisibleStyle(HWND dialog, int id) {
    return IsShown(DialogControl(dialog, id));
}

void BoxRows::Measure(HWND dialog) {
    places_.clear();
    rowTops_.clear();
    inside_.clear();
    for (size_t row = 0; row < rows_.size(); ++row) {
        int top = INT_MAX;
        for (const int id : rows_[row]) {
            if (!DialogControl(dialog, id)) continue;
            const RECT rect = ControlPlace(dialog, id);
            places_.push_back({id, row, rect});
            top = std::min(top, static_cast<int>(rect.top));
        }
        rowTops_.push_back(top);
    }

    frameRect_ = ControlPlace(dialog, frame_);
    const HWND frame = DialogControl(dialog, frame_);
    int lowest = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT rect = PlaceOf(dialog, child);
        if (child == frame || rect.left < frameRect_.left || rect.right > frameRect_.right ||
            rect.top < frameRect_.top || rect.bottom > frameRect_.bottom) {
            continue;
        }
        inside_.push_back(child);
        lowest = std::max(lowest, static_cast<int>(rect.bottom));
    }
    margin_ = lowest == 0 ? 0 : frameRect_.bottom - lowest;
}

void BoxRows::CloseUp(HWND dialog, bool fitFrame) const {
    if (rowTops_.empty()) return;

    // How far each row moves up, and how low the shown controls above it reach once moved.
    std::vector<int> lift(rows_.size(), 0);
    int closed = 0;
    int reach = INT_MIN;
    for (size_t row = 0; row < rows_.size(); ++row) {
        lift[row] = closed;
        bool shows = false;
        for (const Place& place : places_) {
            if (place.row != row || !HasVisibleStyle(dialog, place.id)) continue;
            shows = true;
            reach = std::max(reach, static_cast<int>(place.rect.bottom) - closed);
        }
        const bool last = row + 1 == rows_.size();
        if (shows || last || rowTops_[row] == INT_MAX || rowTops_[row + 1] == INT_MAX) continue;
        if (reach <= rowTops_[row] - closed) closed += rowTops_[row + 1] - rowTops_[row];
    }
    for (const Place& place : places_) {
        const int dy = place.rect.top - lift[place.row] - ControlPlace(dialog, place.id).top;
        if (dy != 0) MoveDlgItemBy(dialog, place.id, 0, dy);
    }

    HWND frame = DialogControl(dialog, frame_);
    if (!frame) return;
    int bottom = frameRect_.bottom;
    if (fitFrame) {
        int lowest = 0;
        for (HWND control : inside_) {
            if (IsShown(control)) lowest = std::max(lowest, static_cast<int>(PlaceOf(dialog, control).bottom));
        }
        if (lowest != 0) bottom = lowest + margin_;
    }
    const RECT now = PlaceOf(dialog, frame);
    if (now.bottom == bottom) return;
    SetWindowPos(frame, nullptr, 0, 0, now.right - now.left, bottom - now.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A box draws only its frame, so the page must paint over the line where its bottom was.
    RECT both = now;
    both.bottom = std::max(static_cast<int>(now.bottom), bottom);
    RedrawWindow(dialog, &both, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace vms
