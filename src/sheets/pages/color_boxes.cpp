#include "sheets/pages/color_boxes.h"

#include <algorithm>

#include "context/ui/dialog_controls.h"
#include "sheets/pages/box_rows.h"

namespace vms {
namespace {

int TopOf(HWND dialog, int id) {
    return ControlPlace(dialog, id).top;
}

}  // namespace

void ColorBoxes::Measure(HWND dialog) {
    rowTops_.clear();
    int fullest = 0;
    for (const Box& box : boxes_) {
        std::vector<int>& tops = rowTops_.emplace_back();
        for (const Row& row : box.rows) tops.push_back(TopOf(dialog, row.label));
        if (!box.rows.empty())
            fullest = std::max(fullest, static_cast<int>(ControlPlace(dialog, box.rows.back().list).bottom));
    }
    boxMargin_ = boxes_.empty() ? 0 : ControlPlace(dialog, boxes_.front().frame).bottom - fullest;
}

void ColorBoxes::CloseUp(HWND dialog) const {
    int lowest = 0;
    for (size_t box = 0; box < boxes_.size() && box < rowTops_.size(); ++box) {
        size_t place = 0;
        for (const Row& row : boxes_[box].rows) {
            if (!HasVisibleStyle(dialog, row.list) || place >= rowTops_[box].size()) continue;
            if (const int dy = rowTops_[box][place++] - TopOf(dialog, row.label); dy != 0) {
                MoveDlgItemBy(dialog, row.label, 0, dy);
                MoveDlgItemBy(dialog, row.list, 0, dy);
            }
            lowest = std::max(lowest, static_cast<int>(ControlPlace(dialog, row.list).bottom));
        }
    }
    if (lowest == 0) return;
    for (const Box& box : boxes_) {
        const RECT place = ControlPlace(dialog, box.frame);
        if (place.bottom == lowest + boxMargin_) continue;
        SetWindowPos(GetDlgItem(dialog, box.frame), nullptr, 0, 0, place.right - place.left,
                     lowest + boxMargin_ - place.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace vms
