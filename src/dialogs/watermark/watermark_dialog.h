#pragma once

#include <optional>
#include <string>

#include "dialogs/watermark/embedded_sheet.h"
#include "dialogs/watermark/watermark_rules.h"
#include "presets/profiles/profile_images.h"
#include "sheets/framework/proc.h"

namespace vms {

class PDLWaterMark;

/// A DEVMODE holds one character less of a name and a text than a record does.
inline constexpr int kMaxTypedWatermarkLength = std::size(WatermarkBlock{}.text) - 1;

/// Chooses the job's watermark and edits the user's own. The list shows the store's edit list, row for row, and three
/// pages edit the selected record in place. Only OK stores anything.
class WaterMarkProc : public CmProc {
public:
    explicit WaterMarkProc(const DialogInit& init);

    // For the pages.

    /// Null when the list is empty.
    WatermarkRecord* Current() const;
    bool IsCurrentEditable() const;
    void RedrawPreview() const;

private:
    bool OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

    void OnListSelChange();
    void OnNewClicked();
    void OnDeleteClicked();
    void OnNameChanged();
    void OnResetPresets();
    /// False keeps the dialog open.
    bool OnOk();
    /// Says what is wrong with the current record, and puts the focus there.
    bool ValidateCurrent();

    void SelectJobsWatermark();
    void FillWatermarkList();
    void RefreshAfterChange();
    bool MayDeleteCurrent() const;
    /// The dialog handles its commands only while its pages are there, and refreshes them only then.
    EmbeddedSheet& Sheet() { return *sheet_; }  // NOLINT(bugprone-unchecked-optional-access): see above
    void DrawPreview(const DRAWITEMSTRUCT& item);
    void DrawListItem(const DRAWITEMSTRUCT& item);

    PDLWaterMark* store_;
    ReservedWatermarkNames reserved_;
    ProfileImages marks_;
    std::optional<EmbeddedSheet> sheet_;
    size_t current_ = 0;
    /// The job's watermark when the dialog opened, which must still be there after Cancel or OK.
    std::wstring openingName_;
};

}  // namespace vms
