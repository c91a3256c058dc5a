// The three pages inside the watermark dialog.
#pragma once

#include <optional>

#include "presets/watermarks/watermark_record.h"
#include "sheets/framework/proc.h"

namespace vms {

class WaterMarkProc;

/// Shows the dialog's current record and changes it at once. A page keeps no copy.
class WatermarkPage : public CmProc {
public:
    struct NumberEdit {
        int id;
        int min;
        int max;
        int length;
    };

    explicit WatermarkPage(const DialogInit& init);

    /// After the dialog has turned to another record.
    void RefreshAll();

protected:
    /// Null once the dialog is closing, and for a record that cannot be edited.
    WatermarkRecord* EditedRecord() const;
    void ShowNumber(const NumberEdit& edit, int value);
    /// The number that the user has typed, held within the range. Nothing while the text is none. An edit that loses
    /// the focus shows `stored` again.
    std::optional<int> ReadNumber(const NumberEdit& edit, const Command& command, int stored);

private:
    virtual void SetUpControls() {}
    /// All controls are enabled before this, and afterwards disabled for a record that cannot be edited.
    virtual void Show(const WatermarkRecord& record) = 0;
    virtual void Edit(const Command& command, WatermarkRecord& record) = 0;

    bool OnInitDialog() final;
    bool OnCommand(const Command& command) final;
    WaterMarkProc* Owner() const;

    HWND owner_;
    /// The controls report what the page itself puts into them, too.
    bool showing_ = true;
};

/// Text, font, style, size and colour.
class CmWatermarkAttributeProc : public WatermarkPage {
public:
    using WatermarkPage::WatermarkPage;

private:
    void SetUpControls() override;
    void Show(const WatermarkRecord& record) override;
    void Edit(const Command& command, WatermarkRecord& record) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnKillActive() override;
};

/// The distance from the centre of the page, and the angle.
class CmWatermarkPositionProc : public WatermarkPage {
public:
    using WatermarkPage::WatermarkPage;

private:
    void SetUpControls() override;
    void Show(const WatermarkRecord& record) override;
    void Edit(const Command& command, WatermarkRecord& record) override;
};

/// The frame, whether the watermark covers the document, and the pages that get it.
class CmWatermarkPrintStyleProc : public WatermarkPage {
public:
    using WatermarkPage::WatermarkPage;

private:
    void Show(const WatermarkRecord& record) override;
    void Edit(const Command& command, WatermarkRecord& record) override;
    void ShowIcon(int controlId, UINT iconId);
};

}  // namespace vms
