#pragma once

#include "dialogs/controls/byte_limited_edit.h"
#include "dialogs/overlay/device_form_list.h"
#include "presets/overlays/overlay_store.h"
#include "sheets/framework/proc.h"
#include "vocabulary/core_data.h"

namespace vms {

/// Prints the job over a form, or saves it as one. The form is a file or, on some models, stored in the printer.
/// The page writes the settings at once; the histories of files are stored when it is applied.
class OverlayProc : public CmProc {
public:
    explicit OverlayProc(const DialogInit& init);

private:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(NMHDR& header) override;

    void OnModeClicked(OverlayMode mode);
    void OnFileSelected();
    void BrowseForFile();
    void OnMethodClicked(bool wholeSheet);
    void OnLocationChanged(int comboId);
    void StoreText(int editId, std::span<char> field);
    void RestoreDefaults();

    OverlayMode CurrentMode() const;
    SpoolMode GetSpoolMode() const;
    std::wstring FormPath() const;
    /// The history entry that the file list shows; null for its row that stands for no file.
    const OverlayEntry* SelectedFile() const;
    void SelectFileRow(int row);
    void ShowRowOfPath();
    void FillFileCombo();
    void SelectCurrentFile();
    void TakeNewestFile();
    void FillDeviceCombos();
    void ShowDeviceName();
    void ShowFormInfo();
    void ShowNameAndComment();
    void RefreshControls();

    Overlay store_;
    DeviceFormList useList_;
    DeviceFormList createList_;
    ByteLimitedEdit deviceName_;
    bool hasDeviceList_ = false;
    /// The row that the user last picked or browsed in each history, which becomes its first when the page is
    /// applied. Until then the first row, which leaves the order as it is.
    size_t usedRow_ = 0;
    size_t createdRow_ = 0;
};

}  // namespace vms
