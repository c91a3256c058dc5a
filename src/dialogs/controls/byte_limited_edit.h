#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/handles.h"
#include "vocabulary/model_number.h"

namespace vms {

/// Keeps what is typed or pasted into an edit within a length in bytes of the ANSI code page, which is how printers
/// limit names. The edit is released when this object or its window goes.
class ByteLimitedEdit : Immovable {
public:
    enum class Characters { Any, SingleByte };

    explicit ByteLimitedEdit(UINT codePage = CP_ACP) : codePage_(codePage) {}
    ~ByteLimitedEdit() { Release(); }

    /// False when the edit is missing.
    bool Install(HWND edit, std::size_t limit, Characters characters = Characters::Any);
    /// With the model's limit for user names.
    bool InstallForUserName(HWND edit, ModelNumber model);

private:
    static LRESULT CALLBACK ByteLimitedEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                                DWORD_PTR self);
    bool LetsPass(UINT message, WPARAM wParam);
    bool LetsCharacterPass(wchar_t character) const;
    bool LetsPastePass() const;
    bool Admits(std::wstring_view text) const;
    /// The bytes left once the selection is gone.
    std::size_t Room() const;
    void Release();

    UINT codePage_;
    HWND edit_ = nullptr;
    std::size_t limit_ = 0;
    Characters characters_ = Characters::Any;
    /// Cleared by a paste done here, so that the character of its key, which would paste again, is dropped.
    bool armed_ = true;
};

/// A user name as the model takes it: cut to its limit, or empty when it has characters that the model refuses.
std::wstring FitUserName(std::wstring_view name, ModelNumber model);

}  // namespace vms
