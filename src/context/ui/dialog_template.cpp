/*
 * Reads and rewrites binary dialog templates in place of parsing them into structures. A cursor
 * picks the plain or the extended layout when it is made, and then moves one offset through
 * header, font and items, which must be passed in that order. Reads beyond the end give 0 while
 * the offset still advances, so callers that know the size walk first and check once afterwards
 * whether the offset stayed inside. Setting a font rebuilds the template, because a face of
 * another length moves the items behind it.
 */
#include "context/ui/dialog_template.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/resources/resource_chooser.h"
#include "platform/library.h"
#include "platform/windows.h"

namespace vms {
namespace {

// Where the two forms differ. The extended one begins with a version, 0xFFFF and a help id.
struct TemplateForm {
    size_t styleOffset;
    size_t itemCountOffset;
    size_t headerSize;
    size_t fontFieldsSize;  // before the face
    size_t itemHeaderSize;
    // In the plain form an item's data size includes its own two bytes; in the extended form it
    // does not.
    bool dataSizeCountsItself;
};
// The plain form keeps only a point size before the face, 2 bytes. The extended one adds a weight
// and a word for slant and character set, 6 bytes.
constexpr TemplateForm kPlainForm = {0, 8, 18, 2, 18, true};
constexpr TemplateForm kExtendedForm = {12, 16, 26, 6, 24, false};

constexpr uint16_t kOrdinalMark = 0xFFFF;
constexpr UINT kSheetFrameTemplate = 1006;  // in the common controls

// Offsets count from the start of the template: 18 becomes 20, and 20 stays 20.
constexpr size_t AlignToDword(size_t offset) {
    return (offset + 3) & ~size_t{3};
}

// Walks the 16-bit words of a template. Beyond its end every word reads as 0.
class TemplateCursor {
public:
    // The second word tells the forms apart. Choosing the form already calls WordAt, so bytes_ and
    // size_ must stay declared before form_.
    TemplateCursor(const void* dialog, size_t size)
        : bytes_(static_cast<const uint8_t*>(dialog)),
          size_(size),
          form_(WordAt(sizeof(uint16_t)) == kOrdinalMark ? kExtendedForm : kPlainForm) {}

    const TemplateForm& Form() const { return form_; }
    size_t Offset() const { return offset_; }
    // An offset equal to the size still counts as inside, as for a template that ends right after
    // its last field.
    bool IsInside() const { return offset_ <= size_; }
    // DS_SETFONT lies in the low half of the style, so one 16-bit word is enough.
    bool HasFont() const { return (WordAt(form_.styleOffset) & DS_SETFONT) != 0; }

    void SkipHeader() {
        offset_ = form_.headerSize;
        SkipNameOrOrdinal();  // menu
        SkipNameOrOrdinal();  // class
        ReadText();           // title
    }

    // Valid only after SkipHeader and when HasFont is true; otherwise these words belong to the
    // first item.
    DialogFont ReadFont() {
        const uint16_t pointSize = WordAt(offset_);
        offset_ += form_.fontFieldsSize;
        return {ReadText(), pointSize};
    }

    void SkipItems() {
        for (uint16_t left = WordAt(form_.itemCountOffset); left > 0; --left) {
            // Each item starts on a multiple of 4, whatever the length of the text or data before
            // it.
            offset_ = AlignToDword(offset_) + form_.itemHeaderSize;
            SkipNameOrOrdinal();  // class
            SkipNameOrOrdinal();  // title
            const size_t dataSize = WordAt(offset_);
            // A plain item without data may hold 0 here, yet the word itself takes 2 bytes. A
            // stored 6 advances by 6 in the plain form and by 8 in the extended one.
            offset_ += form_.dataSizeCountsItself ? std::max(dataSize, sizeof(uint16_t)) : dataSize + sizeof(uint16_t);
        }
    }

private:
    // Copying bytes allows odd offsets, which an item's data of odd length can produce.
    uint16_t WordAt(size_t offset) const {
        uint16_t word = 0;
        if (offset + sizeof word <= size_) std::memcpy(&word, bytes_ + offset, sizeof word);
        return word;
    }

    std::wstring ReadText() {
        std::wstring text;
        for (; WordAt(offset_) != 0; offset_ += sizeof(wchar_t)) text += static_cast<wchar_t>(WordAt(offset_));
        // Stepping over the terminator even when the data ran out puts the offset beyond the size,
        // so IsInside reports an unterminated text.
        offset_ += sizeof(wchar_t);
        return text;
    }

    // An ordinal is the mark and one more word, 4 bytes. An absent name is a single 0 word, which
    // ReadText consumes as an empty text.
    void SkipNameOrOrdinal() {
        if (WordAt(offset_) == kOrdinalMark) {
            offset_ += 2 * sizeof(uint16_t);
        } else {
            ReadText();
        }
    }

    const uint8_t* bytes_;
    size_t size_;
    const TemplateForm& form_;
    size_t offset_ = 0;
};

std::optional<DialogFont> ReadSheetFont() {
    const UniqueModule controls = LoadSystemLibrary(L"COMCTL32.DLL");
    if (!controls) return std::nullopt;
    // The result owns its copy of the face, so it stays valid after the module is released.
    return GetDialogTemplateFont(LoadModuleData(controls.Get(), kSheetFrameTemplate, RT_DIALOG));
}

}  // namespace

std::optional<size_t> SkipDialogTemplateHeader(ByteView dialog) {
    TemplateCursor cursor(dialog.data(), dialog.size());
    cursor.SkipHeader();
    return cursor.IsInside() ? std::optional(cursor.Offset()) : std::nullopt;
}

size_t MeasureDialogTemplate(const void* dialog) {
    // With no real size the bounds check stops nothing, so the memory must hold a complete
    // template.
    TemplateCursor cursor(dialog, std::numeric_limits<size_t>::max());
    cursor.SkipHeader();
    if (cursor.HasFont()) cursor.ReadFont();
    cursor.SkipItems();
    return cursor.Offset();
}

void ReduceDialogTemplateHeight(ByteSpan dialog, int dialogUnits) {
    // In both forms the height is the header's last field.
    const size_t headerSize = TemplateCursor(dialog.data(), dialog.size()).Form().headerSize;
    if (dialog.size() < headerSize) return;
    int16_t height = 0;
    // The field lies at 16 in the plain form and at 24 in the extended one, and is copied as bytes
    // because the span promises no alignment.
    std::memcpy(&height, &dialog[headerSize - sizeof height], sizeof height);
    height = static_cast<int16_t>(height - dialogUnits);
    std::memcpy(&dialog[headerSize - sizeof height], &height, sizeof height);
}

std::optional<DialogFont> GetDialogTemplateFont(ByteView dialog) {
    TemplateCursor cursor(dialog.data(), dialog.size());
    if (!cursor.HasFont()) return std::nullopt;
    cursor.SkipHeader();
    DialogFont font = cursor.ReadFont();
    // LF_FACESIZE counts the terminator, so 31 characters is the longest face accepted.
    if (!cursor.IsInside() || font.face.size() >= LF_FACESIZE) return std::nullopt;
    return font;
}

bool SetDialogTemplateFont(Bytes& dialog, const DialogFont& font) {
    TemplateCursor cursor(dialog.data(), dialog.size());
    cursor.SkipHeader();
    const size_t fontOffset = cursor.Offset();
    if (cursor.HasFont()) cursor.ReadFont();
    // A template that ends too early is refused too, before anything is changed.
    if (!cursor.IsInside() || font.face.size() >= LF_FACESIZE) return false;

    // Weight, slant and character set of the extended form stay; a template that had no font gets zeros for them.
    const size_t faceOffset = fontOffset + cursor.Form().fontFieldsSize;
    Bytes changed(dialog.begin(), dialog.begin() + (cursor.HasFont() ? faceOffset : fontOffset));
    // The new bytes are zero and so supply the terminator and the padding. In a plain template
    // with the font at 24, "Arial" starts at 26, ends at 38 and is padded to 40.
    changed.resize(AlignToDword(faceOffset + (font.face.size() + 1) * sizeof(wchar_t)));
    changed[cursor.Form().styleOffset] |= DS_SETFONT;
    std::memcpy(&changed[fontOffset], &font.pointSize, sizeof font.pointSize);
    std::memcpy(&changed[faceOffset], font.face.data(), font.face.size() * sizeof(wchar_t));

    // The items start at the next multiple of 4 behind the old font. A template without items may
    // end unpadded, at 38 rather than 40, hence the limit.
    const size_t itemsOffset = std::min(AlignToDword(cursor.Offset()), dialog.size());
    changed.insert(changed.end(), dialog.begin() + itemsOffset, dialog.end());
    // The cursor still points at the old bytes and must not be used after this.
    dialog = std::move(changed);
    return true;
}

void ApplySheetFontToTemplate(Bytes& dialog) {
    const auto sheetFont = ReadSheetFont();
    const auto ownFont = GetDialogTemplateFont(dialog);
    if (!sheetFont || sheetFont->face.empty() || sheetFont->pointSize == 0) return;
    if (!ownFont || ownFont->face.empty() || *ownFont == *sheetFont) return;
    // The result needs no check: GetDialogTemplateFont has already refused a truncated template
    // and a face that is too long.
    SetDialogTemplateFont(dialog, *sheetFont);
}

Bytes CopyTemplateWithSheetFont(ByteView dialog) {
    Bytes copy(dialog.begin(), dialog.end());
    ApplySheetFontToTemplate(copy);
    return copy;
}

}  // namespace vms
