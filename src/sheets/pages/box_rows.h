#pragma once

#include <span>
#include <vector>

#include "platform/windows.h"

namespace vms {

/// Where a control stands in the dialog, in pixels; empty when the dialog lacks it.
RECT ControlPlace(HWND dialog, int id);
/// By its own style, since a page that is not in front hides all of its controls.
bool HasVisibleStyle(HWND dialog, int id);

/// The rows of a box, which close up over those that show nothing. One page serves the templates of many models, and
/// the controls of other print styles share the box, so the box keeps the template's height unless it is told that
/// nothing stands below it.
class BoxRows {
public:
    /// The controls that stand side by side.
    using Row = std::span<const int>;

    /// `rows` top to bottom, as the template stands them.
    BoxRows(int frame, std::span<const Row> rows) : frame_(frame), rows_(rows) {}

    /// Takes the places from the template, before anything has moved.
    void Measure(HWND dialog);
    /// A row that shows nothing gives up its band, down to the next row, unless a shown control above reaches into it.
    /// With `fitFrame`, the box then ends below the lowest control that it shows, by the template's margin.
    /// Each time that this runs, the rows start again from the template's places.
    void CloseUp(HWND dialog, bool fitFrame) const;

private:
    struct Place {
        int id;
        size_t row;
        RECT rect;
    };
    int frame_;
    std::span<const Row> rows_;
    /// Every control of the rows that the dialog has, in pixels as the template has them.
    std::vector<Place> places_;
    /// INT_MAX for a row that the template lacks, which closes nothing.
    std::vector<int> rowTops_;
    /// Every control within the box, whether it belongs to a row or not.
    std::vector<HWND> inside_;
    RECT frameRect_{};
    /// What the template leaves below the lowest control of the box.
    int margin_ = 0;
};

}  // namespace vms
