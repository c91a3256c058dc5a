// How large a sheet is drawn. Its length is not to scale: all papers of a device come out at a similar size.
#pragma once

#include <optional>

#include "preview/drawing/layout_metrics.h"
#include "vocabulary/paper_geometry.h"

namespace vms {

struct DeviceDescription;
struct FullDevmode;

/// In tenths of a millimetre.
struct PaperLengthRange {
    int shortest = 0;
    int longest = 0;
};

/// Over the device's papers and custom sizes. Zero without a description.
PaperLengthRange GetPaperLengthRange(const DeviceDescription* device);

/// For a sheet whose size cannot be worked out, on a screen of 96 dots per inch. It is never turned.
inline constexpr SIZE kDefaultSheetSize = {88, 115};
/// The same, grown with the metrics.
SIZE DefaultSheetSize(const PreviewLayoutMetrics& metrics);

/// Upright. Nothing for an empty size, or a range that is too narrow to scale by.
std::optional<SIZE> ScalePaper(PaperExtent paper, PaperLengthRange range, const PreviewLayoutMetrics& metrics);

/// The job's output paper, lying as its pages are read.
SIZE ComputeSheetSize(const FullDevmode& settings, PaperLengthRange range, const PreviewLayoutMetrics& metrics);

/// Centred in the paper area, below the tabs; made smaller, as it lies, only where it would not fit there.
RECT CentreSheet(SIZE size, Flags<DrawingFlag> parts, const PreviewLayoutMetrics& metrics);

}  // namespace vms
