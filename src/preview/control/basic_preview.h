#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "preview/control/bitmap_list.h"
#include "preview/control/click_choices.h"
#include "preview/control/hot_spot.h"
#include "preview/control/item_states.h"
#include "preview/control/preview.h"
#include "preview/control/preview_tip.h"
#include "preview/drawing/paper_description.h"
#include "preview/sheet/paper_size.h"
#include "vocabulary/paper_id.h"

namespace vms {

class TooltipWindow;
enum class ButtonState;

/// The whole control: picture, tabs, buttons, caption, hot spots, tips and menu. A subclass sets the four protected
/// fields in its constructor and overrides what differs. Every paint starts afresh from the DEVMODE.
///
/// Positions are in the pixels of the picture, before it is zoomed to fit a small window.
class CmBasicPreview : public CmPreview {
public:
    CmBasicPreview(HWND window, DriverContext& context, FullDevmode& settings, DialogKind kind);
    ~CmBasicPreview() override;

    void UpdateView() override;
    void CancelTracking() override;
    void SetDisplayMode(DisplayMode mode) override;
    void SetViewMode(ViewMode mode) override;
    DisplayMode GetDisplayMode() const override { return displayMode_; }
    ViewMode GetViewMode() const override { return viewMode_; }
    bool OnQueryNewPalette() override;
    bool OnPaletteChanged(HWND changer) override;

    /// As of the last paint or UpdateView.
    const HotSpots& GetHotSpots() const { return hotSpots_; }
    /// The sheet's place in the picture.
    RECT GetPaperRect() const;

protected:
    // The picture.

    virtual void DrawPaperImage(HDC dc);
    virtual void DrawQualitySample(HDC /*dc*/) {}
    /// The device picture.
    virtual void AddBitmaps(BitmapList& /*list*/) {}
    virtual SIZE ComputePaperPixelSize(PaperLengthRange range) const;
    virtual void FillPaperDescription(PaperDescription& description) const;
    /// Whether the sheet is drawn as the spread of a bound book, with a cover behind it, which needs room around it.
    virtual TwoSidedDisplay GetTwoSidedDisplay() const { return TwoSidedDisplay::None; }
    virtual HoleCount GetPunchKind() const { return HoleCount::TwoHoles; }

    // Around the picture.

    /// Two at most are drawn; an id of 0 leaves its place empty.
    virtual std::vector<UINT> GetStatusIcons() const;
    virtual UINT GetLayoutIcon() const;
    virtual UINT GetPaperSelectionIcon() const;
    virtual bool IsPrintStyleButtonEnabled() const;
    /// The button that chooses the paper source automatically.
    virtual bool HasPreviewButton() const { return false; }
    /// Empty for none.
    virtual std::wstring BuildCaptionText() const;
    /// The paper on which the page makes a booklet.
    virtual PaperId ReadPaperSize() const;
    virtual bool IsInchDisplay() const;

    // Hot spots. The builders append to `spots`.

    /// Nothing to keep the view mode; otherwise the one to take its place.
    virtual std::optional<ViewMode> ValidateViewMode(ViewMode mode);
    /// A tab was clicked. False lets the view mode fall back to None.
    virtual bool OnDisplayModeSelected() { return false; }
    virtual void AddPageHotSpot(HotSpots& spots);
    /// The same with that layout in its cursor.
    void AddPageHotSpotFor(HotSpots& spots, LayoutChoice next) const;
    virtual void AddFinishingHotSpots(HotSpots& spots);
    void AddFinishingStrips(HotSpots& spots) const;
    virtual void AddPaperSourceHotSpots(HotSpots& /*spots*/) {}
    /// Adds the lines of a HotSpotFlag::Tip spot. Without any there is no tip.
    virtual void FillHotSpotTip(PreviewTipBuffer& /*tip*/, const PreviewHotSpot& /*spot*/) {}

    // Clicks. They answer whether something was sent, and the view is then updated.

    virtual bool CyclePageLayout();
    virtual bool SendStripSelection(const PreviewHotSpot& spot);
    virtual void OnPaperSourceClicked() {}
    /// Sends nothing unless the choice is selectable.
    bool SendPageLayout(LayoutChoice choice);
    void SendToPage(PreviewArea area, std::uint32_t subKind, std::uint16_t value = 0);

    // The context menu. The commands are in a menu's first sub-menu.

    bool OnCommand(UINT id) override;
    /// Null for none.
    virtual UniqueMenu LoadContextMenu();
    /// Loads a menu and passes it to PrepareMenuById.
    UniqueMenu LoadPreparedMenu(UINT id);
    virtual void PrepareMenuById(HMENU menu, UINT id);
    /// Beside the device picture with its button row, appends the sheet's menu as a pop-up.
    void InsertMenuItems(HMENU menu);

    // The surroundings.

    /// False when the sheet only shows its settings.
    bool IsEditable() const { return editable_; }
    /// Null when the caller has none.
    CmSvConflict* GetItemManager() const { return states_.Manager(); }
    const ItemStates& States() const { return states_; }
    /// Null unless the screen has 256 colours.
    HPALETTE GetPalette() const { return palette_.Get(); }
    /// For a window that was resized from outside: the next UpdateView fits the picture to it again.
    void MeasureWindow();
    /// How much the parts grow on this screen. Metrics of a subclass grow by it too.
    DisplayScale Scale() const { return scale_; }
    /// For a window on a screen of another density than the one it was made on: lays the standard parts out again.
    void SetDisplayScale(DisplayScale scale);

    DisplayMode displayMode_ = DisplayMode::Sheet;
    ViewMode viewMode_ = ViewMode::None;
    Flags<DrawingFlag> drawingFlags_;
    PreviewLayoutMetrics metrics_;

private:
    // basic_preview.cpp
    void OnPaint(HDC dc) override;
    void RenderBackBuffer(HDC dc);
    void DrawContent(HDC dc);
    void MoveToParentRect();
    void ComputeZoom();
    int Zoomed(int length) const { return length * zoom_ / 100; }
    bool StepsThroughBooklet() const;

    // decorations.cpp
    void DrawIconSized(HDC dc, POINT at, UINT id, int size) const;
    void DrawIcons(HDC dc) const;
    void DrawButtonRow(HDC dc) const;
    void DrawCaption(HDC dc) const;
    void DrawPreviewButton(HDC dc) const;
    void FrameHotSpot(HDC dc) const;
    bool HasSettingButtons() const;
    ButtonState GetPrintStyleButtonState() const;
    ButtonState GetColorButtonState() const;
    ButtonState GetSettingButtonState(SdkId setting, HotSpotFlag button) const;

    // hot_spot_table.cpp
    void RefreshHotSpots();
    void AddFrameHotSpots(HotSpots& spots) const;
    void AddViewHotSpots(HotSpots& spots);
    void AddCenterFoldHotSpot(HotSpots& spots) const;
    bool IsPageControlEnabled(int id) const;

    // mouse_tracking.cpp
    bool OnMouse(UINT message, POINT point) override;
    void OnCaptureLost() override;
    void TrackCapture(POINT point);
    void EnterHotSpot(std::optional<size_t> index);
    std::optional<size_t> HitTest(POINT point) const;
    const PreviewHotSpot* CurrentHotSpot() const;
    void SetHotSpotCursor(std::optional<size_t> index) const;
    void RepaintHotSpot(const PreviewHotSpot& spot) const;
    void HighlightHotSpot();
    bool OnButtonUp();
    void ReleaseMouse();
    void BeginTooltipTracking(const PreviewHotSpot& spot);
    void OpenTip();
    void CloseTip();

    // clicks.cpp
    bool Click(const PreviewHotSpot& spot);
    void SelectDisplayMode(DisplayMode mode);
    bool OnStripClick(const PreviewHotSpot& spot);
    bool ToggleCenterFold();
    bool ToggleColorMode();
    bool ChoosePaperSource(const PreviewHotSpot& spot);
    bool ToggleInserter(const PreviewHotSpot& spot);
    void PostCommand(int control);
    bool ShowContextMenu(POINT point);

    struct AppliedShape {
        DisplayMode mode;
        Flags<DrawingFlag> parts;

        bool operator==(const AppliedShape&) const = default;
    };

    ManagerStates states_;
    DisplayScale scale_;
    bool editable_;
    UniquePalette palette_;
    mutable std::map<UINT, UniqueIcon> icons_;  ///< loading one costs more than all the rest of a paint

    std::optional<AppliedShape> applied_;
    SIZE room_ = {};  ///< what the template gave the window
    SIZE logicalSize_ = {};
    int zoom_ = 100;  ///< percent; it never rises again

    HotSpots hotSpots_;
    std::optional<size_t> current_;
    bool captured_ = false;
    bool pressed_ = false;
    std::optional<PreviewTipRequest> tipRequest_;  ///< outlives the window during a click
    std::unique_ptr<TooltipWindow> tip_;
};

}  // namespace vms
