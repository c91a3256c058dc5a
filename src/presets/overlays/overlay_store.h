#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "presets/overlays/form_file.h"
#include "presets/preset.h"
#include "vocabulary/setting_values.h"

namespace vms {

struct FullDevmode;

/// A form file in a history, as it is stored.
struct OverlayEntry {
    wchar_t title[128] = {};  ///< Empty: the history ends here.
    wchar_t path[128] = {};
    std::uint16_t barred = 0;  ///< Not 0: the file may not be printed with. This driver never sets it.

    /// Titled as the shell shows the file.
    static OverlayEntry Of(const std::wstring& path);
    std::wstring_view Title() const { return FieldText(title); }
    std::wstring_view Path() const { return FieldText(path); }
};
static_assert(sizeof(OverlayEntry) == 514);

inline constexpr size_t kOverlayHistoryLength = 5;

/// Why a DEVMODE, which holds the path as 127 ANSI bytes, cannot name that file; nothing when it can.
std::optional<MessageId> FindFormPathFault(std::wstring_view path);
/// Whether the path is on a mapped network drive or names a server.
bool IsNetworkPath(std::wstring_view path);

/// The form files that the user last printed with and last created on this printer, and the checks of a new one.
/// Where a mode is asked for, UseForm means the first history and every other mode the second.
class Overlay final : public CmPreset {
public:
    /// With empty histories.
    explicit Overlay(DriverContext& context);

    /// False, leaving the histories empty, when none are stored.
    bool LoadLists();
    bool SaveLists() const;

    /// The newest first.
    std::span<const OverlayEntry> GetHistory(OverlayMode mode) const;
    /// Puts the entry first, in place of any with its title. In memory only.
    void AddForm(OverlayMode mode, OverlayEntry entry);

    /// Asks for a form to print with or to create, until the user cancels or names one that a DEVMODE can hold.
    std::optional<std::wstring> ChooseFormFile(HWND owner, OverlayMode mode, std::wstring folder) const;
    /// Whether the file can be printed with, or be created. If not, the user is told why.
    bool ValidateFileByKind(HWND owner, const std::wstring& path, OverlayMode mode) const;

    /// Of the form file that the DEVMODE names; nothing when it cannot be read.
    static std::optional<FormFileHeader> ReadCurrentFormHeader(const FullDevmode& devmode);
    /// The same file as DescribeForm tells it, in the user's unit of length.
    std::optional<std::wstring> BuildFormInfoText(const FullDevmode& devmode) const;

private:
    std::optional<MessageId> FindFaultOfForm(const std::wstring& path) const;

    std::vector<OverlayEntry> used_;
    std::vector<OverlayEntry> created_;
};

}  // namespace vms
