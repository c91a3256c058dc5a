#pragma once

#include <string>

#include "presets/profiles/profile.h"
#include "sheets/framework/proc.h"
#include "sheets/framework/tooltip.h"

namespace vms {

/// What the user enters about a profile.
struct ProfileAttributes {
    std::wstring name;
    std::wstring comment;
    std::uint16_t icon = 0;

    bool operator==(const ProfileAttributes&) const = default;
};

inline ProfileAttributes AttributesOf(const ProfileRecord& record) {
    return {record.name, record.comment, record.icon};
}

/// Why no profile can have that name; nothing when one can.
std::optional<MessageId> FindNameFault(const std::wstring& name);

/// The base of the four profile dialogs. Each has some of: a list of profiles with two buttons that move an entry, and
/// the name, the row of icons and the comment of one profile.
class ProfileProc : public CmProc {
public:
    using CmProc::CmProc;

protected:
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMouseMove(POINT point) override;
    bool OnActivate(bool active) override;
    bool OnBeforeMessageBox() override;

    /// Null for a caller without profiles; the dialog then stays empty.
    Profile* Store() const;

    void InitAttributeControls();
    void ShowAttributes(const ProfileAttributes& attributes);
    ProfileAttributes ReadAttributes() const;

    void InitProfileList(int listId);
    void AddMoveButtonTips();
    /// Selects the nearest entry when the index is past the end.
    void FillProfileList(int listId, const ProfileTable& entries, size_t selected);
    std::optional<size_t> GetSelection(int listId) const;
    /// Where an entry's icon stands in its list, in pixels.
    static constexpr int kIconLeft = 8;
    /// `configuredIcon` draws the configured profile's bitmap, at `configuredIconLeft`, in place of the icon.
    void DrawListEntry(const DRAWITEMSTRUCT& item, const ProfileEntry& entry, bool fixed, bool configuredIcon,
                       int configuredIconLeft = kIconLeft) const;

    /// Lets the user choose a file, and reads it.
    std::optional<ProfileRecord> ImportProfileFile();
    /// Lets the user choose a file, and writes it.
    /// Whether a file was chosen: a write that then fails has been told of, and still counts.
    bool ExportProfileFile(const ProfileRecord& record);
    /// Opens the summary of the profile's settings.
    void ShowSettingsOf(const ProfileRecord& record);
    void ReportNotSaved();

private:
    void DrawIconEntry(const DRAWITEMSTRUCT& item) const;
    void DrawMoveButton(const DRAWITEMSTRUCT& item) const;
    void Warn(UINT textId);

    std::optional<CmTooltip> tooltip_;
};

}  // namespace vms
