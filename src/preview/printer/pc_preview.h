#pragma once

#include "preview/control/basic_preview.h"
#include "vocabulary/feature.h"

namespace vms {

struct PsOptionBlock;

/// A preview that knows the printer: its punchers, mixed papers, envelopes and bound books.
class PCBasicPreview : public CmBasicPreview {
public:
    using CmBasicPreview::CmBasicPreview;

protected:
    /// While holes are punched, this also moves them to the binding edge in the DEVMODE.
    void DrawPaperImage(HDC dc) override;
    SIZE ComputePaperPixelSize(PaperLengthRange range) const override;
    void FillPaperDescription(PaperDescription& description) const override;
    TwoSidedDisplay GetTwoSidedDisplay() const override;
    HoleCount GetPunchKind() const override;
    bool IsPrintStyleButtonEnabled() const override;
    std::wstring BuildCaptionText() const override;
    bool IsInchDisplay() const override;

    bool Has(Feature feature) const;
    bool CanPrintTwoSided() const;
    /// As they are being edited; null when the printer's cannot be had.
    const PsOptionBlock* Options() const;

private:
    void DrawMixedPaperImage(HDC dc) const;
};

/// The sheet in the layout options.
class PCLayoutOptionPreview : public PCBasicPreview {
public:
    PCLayoutOptionPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);
};

/// The sheet in the staple dialog, where an envelope looks like any other paper.
class PCStaplePreview : public PCBasicPreview {
public:
    PCStaplePreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);

    /// Where the binding is on a sheet that is not turned by its layout.
    SheetEdge GetBindingEdge() const;

private:
    void DrawPaperImage(HDC dc) override;
};

}  // namespace vms
