// The pictures of the preview's status icons and buttons.
#pragma once

#include <initializer_list>
#include <string>

#include "preview/drawing/layout_metrics.h"
#include "preview/drawing/pixel_rect.h"
#include "vocabulary/setting_values.h"

namespace vms {

class DriverContext;
struct FullDevmode;

enum class ButtonState { Hidden, Normal, Pressed, Hot, Disabled };

/// The finishing, or the binding of a booklet.
UINT LayoutIconOf(const FullDevmode& settings);
UINT PaperSelectionIconOf(PaperSelection selection);

// The setting buttons are a face with a picture over it. Hidden buttons and unknown settings have the bitmap 0. Their
// places are those of a screen of 96 dots per inch, and their bitmaps are of that size.
inline constexpr PixelRect kPrintStyleButton = {9, 212, 81, 30};
inline constexpr PixelRect kColorButton = {93, 212, 81, 30};

UINT ButtonFaceOf(ButtonState state);
UINT PrintStyleImageOf(const FullDevmode& settings, bool throughBooklet, ButtonState state);
UINT ColorImageOf(ColourMode mode, ButtonState state);

/// Bitmaps of the size `drawn` laid over each other, with the key colour transparent, and stretched to fill `button`.
/// An id of 0 is left out.
void DrawButtonLayers(DriverContext& context, HDC dc, const PixelRect& button, SIZE drawn,
                      std::initializer_list<UINT> layers);

/// The button that chooses the paper source automatically.
PixelRect PreviewButtonRect(Flags<DrawingFlag> parts, const PreviewLayoutMetrics& metrics, DisplayScale scale);
/// In the font that is selected. `chosen` when the source is automatic already.
void DrawButtonFace(DriverContext& context, HDC dc, const PixelRect& button, const std::wstring& label, bool chosen,
                    ButtonState state);

enum class TextBoxStyle { Raised, Marked, Pressed };
/// A button that needs no bitmap, in the font that is selected.
void DrawTextBox(HDC dc, const PixelRect& box, const std::wstring& text, TextBoxStyle style);

}  // namespace vms
