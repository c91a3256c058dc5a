#pragma once

#include <span>
#include <vector>

#include <windows.h>

namespace vms {

/// The two boxes of colour settings, RGB and CMYK, side by side. The rows that the printer has move up into the places
/// of those it lacks, and the boxes, of one height, end below the last row of the fuller one.
class ColorBoxes {
public:
    struct Row {
        int label;
        int list;
    };
    struct Box {
        int frame;
        /// Top to bottom, as the template stands them.
        std::span<const Row> rows;
    };

    explicit ColorBoxes(std::span<const Box> boxes) : boxes_(boxes) {}

    /// Takes the places from the template, before anything has moved.
    void Measure(HWND dialog);
    /// Once in place, a row stays there each time that this runs again.
    void CloseUp(HWND dialog) const;

private:
    std::span<const Box> boxes_;
    /// The tops of the rows of each box as the template has them, in pixels.
    std::vector<std::vector<int>> rowTops_;
    /// What the template leaves below the last row of the fuller box.
    int boxMargin_ = 0;
};

}  // namespace vms
