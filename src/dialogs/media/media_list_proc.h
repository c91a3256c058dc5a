#pragma once

#include <vector>

#include "sheets/framework/proc.h"
#include "vocabulary/media_record.h"
#include "vocabulary/media_set.h"
#include "vocabulary/ps_model_part.h"

namespace vms {

/// What the two media library dialogs share: the list of media, the choice between the printer's standard media and
/// its own, and an OK that needs a selection.
class MediaListProc : public CmProc {
public:
    using CmProc::CmProc;

protected:
    /// The entries of the filter.
    enum class Filter { All, Standard, Brand };

    struct Look {
        bool alternativeForms = false;  ///< The title of the form column.
        bool alternativeSheet = false;  ///< What a plain sheet is called in it.
        UINT otherColorText = 0;        ///< For a colour that has no name.
    };

    bool OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(NMHDR& header) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    void ApplyDisabledControls() override;

    virtual Look GetLook() const = 0;
    /// In the order of the list.
    virtual std::vector<MediaRecord> ListMedia(Filter filter) const = 0;
    /// Stores the medium, or says why not.
    virtual bool CommitSelection(const MediaRecord* selected) = 0;
    virtual bool IsEditable() const = 0;

    /// Selects `current` when it is listed.
    void FillMediaList(std::optional<MediaSelection> current);
    /// Leaves the filter on the standard media for good.
    void LockFilter();

    bool DeviceKeepsBrandMedia() const;
    /// As the user last fetched them, or as the printer's options have them.
    MediaSet LoadStoredAvailability() const;
    /// Every standard medium without `available`. Both are empty without a device configuration.
    std::vector<MediaRecord> StandardMedia(std::optional<MediaSet> available) const;
    std::vector<MediaRecord> BrandMedia() const;

private:
    HWND List() const;
    void SetUpColumns() const;
    void AppendRow(const MediaRecord& media, const std::wstring& name) const;
    const MediaRecord* SelectedMedia() const;

    std::vector<MediaRecord> shown_;  ///< Copies, since an update from the printer replaces the library's.
    bool filterLocked_ = false;
};

}  // namespace vms
