// The font of a dialog template, in its plain or its extended form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"

namespace vms {

struct DialogFont {
    std::wstring face;
    uint16_t pointSize = 0;

    bool operator==(const DialogFont&) const = default;
};

/// The offset behind the menu, class and title, where the font begins. Nothing for a template that ends before it.
std::optional<size_t> SkipDialogTemplateHeader(ByteView dialog);

/// The length of a template of which only the start is known, found by walking its items.
size_t MeasureDialogTemplate(const void* dialog);

void ReduceDialogTemplateHeight(ByteSpan dialog, int dialogUnits);

/// Nothing when the template names no font, or a face of 32 characters or more.
std::optional<DialogFont> GetDialogTemplateFont(ByteView dialog);

/// Resizes the template as needed. False, with nothing changed, for a face of 32 characters or more.
bool SetDialogTemplateFont(Bytes& dialog, const DialogFont& font);

/// Gives a page the font of the system's property sheet, so that the sheet does not scale it by another measure.
void ApplySheetFontToTemplate(Bytes& dialog);
Bytes CopyTemplateWithSheetFont(ByteView dialog);

}  // namespace vms
