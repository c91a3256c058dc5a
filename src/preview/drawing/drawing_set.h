#pragma once

#include <optional>
#include <vector>

#include "preview/drawing/layout_metrics.h"
#include "preview/drawing/paper_description.h"
#include "preview/drawing/paper_tools.h"

namespace vms {

class DriverContext;

/// Draws the picture of a sheet. It needs no preview: fill in `description` and call Draw, as often as needed.
class CmPvPaperDrawingSet {
public:
    /// Page numbers take the font of the owner's parent. The palette serves screens of 256 colours.
    explicit CmPvPaperDrawingSet(HWND owner, const PreviewLayoutMetrics& metrics = {}, HPALETTE palette = nullptr)
        : owner_(owner), metrics_(metrics), palette_(palette) {}
    virtual ~CmPvPaperDrawingSet() = default;

    virtual void Draw(DriverContext& context, HDC dc) const;

    struct TurnFlap {
        PixelRect sheet;  ///< what the strip leaves of it
        TurnGeometry geometry;
    };
    /// Nothing when no edge is turned back.
    std::optional<TurnFlap> ComputeTurnFlap(DriverContext& context) const;

    PaperDescription description;

protected:
    enum class PagePart { Content = 0x1, Watermark = 0x2, Border = 0x4, Number = 0x8 };
    static constexpr Flags<PagePart> kAllParts = {PagePart::Content, PagePart::Watermark, PagePart::Border,
                                                  PagePart::Number};

    /// The pages of one side. The clip keeps them off the sheet's edges.
    virtual void DrawPages(DriverContext& context, HDC dc, const PixelRect& sheet, Flags<PagePart> parts) const;
    void DrawClippedPages(DriverContext& context, HDC dc, const PixelRect& sheet, Flags<PagePart> parts) const;
    void DrawWatermarkUnder(HDC dc, const PixelRect& page, const PixelRect& sheet, int number,
                            PageRotation rotation) const;
    void DrawWatermarkOver(HDC dc, const PixelRect& page, const PixelRect& sheet, int number,
                           PageRotation rotation) const;
    int GetLineSpacing() const;

private:
    void DrawFront(DriverContext& context, HDC dc, const PixelRect& sheet) const;
    void RenderPages(DriverContext& context, HDC dc, const PixelRect& sheet, Flags<PagePart> parts) const;
    void DrawContent(DriverContext& context, HDC dc, const PixelRect& page, int index) const;

    HWND owner_;
    PreviewLayoutMetrics metrics_;
    HPALETTE palette_;
};

/// Only the watermark, on a sheet with guide lines.
class CmWtmkPvPaperDrawingSet : public CmPvPaperDrawingSet {
public:
    using CmPvPaperDrawingSet::CmPvPaperDrawingSet;

    void Draw(DriverContext& context, HDC dc) const override;

private:
    void DrawPages(DriverContext& context, HDC dc, const PixelRect& sheet, Flags<PagePart> parts) const override;
};

/// One sheet of a stack of mixed papers: pages without watermark, border or number.
class PCPvMixedPaperDrawingSet : public CmPvPaperDrawingSet {
public:
    using CmPvPaperDrawingSet::CmPvPaperDrawingSet;

private:
    void DrawPages(DriverContext& context, HDC dc, const PixelRect& sheet, Flags<PagePart> parts) const override;
};

/// Exception pages are drawn like any other sheet.
using S3PVExceptionPaperDrawingSet = CmPvPaperDrawingSet;

}  // namespace vms
