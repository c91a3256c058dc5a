#pragma once

#include <optional>

#include "preview/printer/pc_preview.h"
#include "preview/printer/special_paper.h"
#include "vocabulary/model_number.h"

namespace vms {

struct ExceptionRecord;

/// A page of the row, with the job's settings where the row has none.
PaperDescription DescribeExceptionPage(const ExceptionRecord& row, const FullDevmode& settings, const PixelRect& sheet);
SpecialSheet DescribeSpecialExceptionPage(const ExceptionRecord& row, const FullDevmode& settings, ModelNumber model,
                                          const PixelRect& sheet);

/// How the exception pages that are being edited will print.
class S3ExceptionPreview : public PCBasicPreview {
public:
    S3ExceptionPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);

private:
    void DrawPaperImage(HDC dc) override;
    /// Its pages are drawn one by one.
    TwoSidedDisplay GetTwoSidedDisplay() const override { return TwoSidedDisplay::None; }
    /// Nothing when the printer has neither the row's paper nor its own default one.
    std::optional<RECT> GetExceptionPaperRect(const ExceptionRecord& row) const;
};

}  // namespace vms
