/*
 * Keeps an edit's text within a number of ANSI bytes by checking typed characters and pastes
 * before the edit sees them. The subclass procedure asks LetsPass, which measures the new text
 * against Room and either lets the message through or swallows it. A paste that is too long is cut
 * and inserted here instead. FitUserName applies the same user name limits to a string without an
 * edit.
 */
#include "dialogs/controls/byte_limited_edit.h"

#include <windowsx.h>

#include <optional>

#include "base/flags.h"
#include "base/text.h"
#include "psmodel/features/model_features.h"

namespace vms {
namespace {

constexpr size_t kUserNameBytes = 32;
constexpr size_t kShortUserNameBytes = 15;

bool IsPasteKey(WPARAM key) {
    return (key == VK_INSERT && GetKeyState(VK_SHIFT) < 0) || (key == 'V' && GetKeyState(VK_CONTROL) < 0);
}

std::optional<std::wstring> ReadClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return std::nullopt;
    const ScopeExit close([] { CloseClipboard(); });
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    const auto* text = static_cast<const wchar_t*>(block ? GlobalLock(block) : nullptr);
    if (!text) return std::nullopt;
    // Destroyed before `close`, so the block is unlocked while the clipboard is still open. The
    // text has been copied by then.
    const ScopeExit unlock([block] { GlobalUnlock(block); });
    return std::wstring(FieldText(std::span(text, GlobalSize(block) / sizeof(wchar_t))));
}

bool Refuse() {
    MessageBeep(static_cast<UINT>(-1));
    return false;
}

}  // namespace

bool ByteLimitedEdit::Install(HWND edit, size_t limit, Characters characters) {
    Release();
    // The edit holds a raw pointer to this object, which must stay in place until Release. A
    // failed call leaves no edit attached.
    if (!edit || !SetWindowSubclass(edit, ByteLimitedEditProc, 0, reinterpret_cast<DWORD_PTR>(this))) return false;
    edit_ = edit;
    limit_ = limit;
    characters_ = characters;
    armed_ = true;
    return true;
}

bool ByteLimitedEdit::InstallForUserName(HWND edit, ModelNumber model) {
    return TestModelFeature(model, Feature::ShortUserName) ? Install(edit, kShortUserNameBytes, Characters::SingleByte)
                                                           : Install(edit, kUserNameBytes);
}

void ByteLimitedEdit::Release() {
    if (edit_) RemoveWindowSubclass(std::exchange(edit_, nullptr), ByteLimitedEditProc, 0);
}

LRESULT ByteLimitedEdit::ByteLimitedEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR self) {
    auto& limiter = *reinterpret_cast<ByteLimitedEdit*>(self);
    // Detaches while the window still exists; the message itself still goes on to the edit.
    if (message == WM_NCDESTROY) limiter.Release();
    try {
        // Exceptions must not leave a window procedure. When memory runs out, the message is
        // dropped with a beep.
        if (!limiter.LetsPass(message, wParam)) return 0;
    } catch (const std::bad_alloc&) {
        return Refuse();
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

bool ByteLimitedEdit::LetsPass(UINT message, WPARAM wParam) {
    if (message == WM_CHAR) return armed_ && LetsCharacterPass(static_cast<wchar_t>(wParam));
    if (message != WM_KEYDOWN && message != WM_PASTE) return true;

    const bool pastes = (message == WM_PASTE || IsPasteKey(wParam)) && !(GetWindowStyle(edit_) & ES_READONLY);
    // Ctrl+V also produces a WM_CHAR. If the paste was refused or already done here, armed_ stays
    // false and swallows that character; the next ordinary key press sets it again.
    armed_ = !pastes || LetsPastePass();
    return armed_;
}

bool ByteLimitedEdit::LetsCharacterPass(wchar_t character) const {
    // Backspace and the editing shortcuts add nothing, so a full edit takes them too.
    if (character < L' ' && !IsOneOf(character, {L'\r', L'\n', L'\t'})) return true;
    const std::wstring_view text(&character, 1);
    return (Admits(text) && AnsiByteLength(text, codePage_) <= Room()) || Refuse();
}

bool ByteLimitedEdit::LetsPastePass() const {
    const auto text = ReadClipboardText(edit_);
    if (!text) return false;
    const size_t room = Room();
    // Text with characters the edit does not admit is refused whole, not filtered.
    if (room == 0 || !Admits(*text)) return Refuse();
    if (AnsiByteLength(*text, codePage_) <= room) return true;
    const std::wstring part = TruncateToByteLength(*text, room, codePage_);
    // Replaces the selection, as a paste would, and can be undone. Returning false then keeps the
    // edit from pasting the full text as well.
    SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(part.c_str()));
    return false;
}

bool ByteLimitedEdit::Admits(std::wstring_view text) const {
    return characters_ == Characters::Any || !ContainsDbcsCharacters(text, codePage_);
}

size_t ByteLimitedEdit::Room() const {
    std::wstring text(GetWindowTextLengthW(edit_), L'\0');
    text.resize(GetWindowTextW(edit_, text.data(), static_cast<int>(text.size()) + 1));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // New text replaces the selection, so its bytes count as free: a full edit of 15 single-byte
    // characters with 4 selected has room for 4.
    if (start < end && start < text.size()) text.erase(start, end - start);
    // The min keeps the unsigned difference from wrapping when the text is already over the limit;
    // the room is then 0.
    return limit_ - std::min(limit_, AnsiByteLength(text, codePage_));
}

std::wstring FitUserName(std::wstring_view name, ModelNumber model) {
    if (!TestModelFeature(model, Feature::ShortUserName)) return TruncateToByteLength(name, kUserNameBytes);
    // A double-byte name gives an empty string under the short limit, whatever its length.
    return ContainsDbcsCharacters(name) ? L"" : TruncateToByteLength(name, kShortUserNameBytes);
}

}  // namespace vms
