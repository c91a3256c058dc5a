// The previews that show a ready-made sample in place of the job's sheet.
#pragma once

#include "preview/printer/pc_preview.h"

namespace vms {

/// The bitmap of a page with the job's colour mode and its mirror and negative effects.
UINT GetQualitySampleId(const FullDevmode& settings);

/// The bitmaps of the print purpose, for PCQualityPreview; 0 where there is none.
struct PurposeSample {
    UINT page = 0;
    UINT pageMask = 0;
    UINT columnBadge = 0;
    UINT manualColourBadge = 0;
};
PurposeSample GetPurposeSample(const FullDevmode& settings, bool purposeSelectable);

/// The quality and colour pages of a PostScript printer.
class QualityPreview : public PCBasicPreview {
public:
    QualityPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);

protected:
    void DrawQualitySample(HDC dc) override;
    /// The mask may be 0.
    void DrawCentred(HDC dc, UINT bitmap, UINT mask) const;
};

/// The quality page of a printer that is set up by print purposes.
class PCQualityPreview : public QualityPreview {
public:
    using QualityPreview::QualityPreview;

private:
    void DrawQualitySample(HDC dc) override;
};

}  // namespace vms
