#include "sheets/framework/tooltip.h"

#include <windowsx.h>

#include <algorithm>

#include "base/flags.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

constexpr int kTextWidth = 250;
constexpr int kTextMargin = 2;
constexpr int kGapBelowControl = 2;
constexpr size_t kMaxTextLength = 287;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

/// The frame that lies inside the window's client area. The plain window's is outside it.
SIZE InnerBorder(TooltipKind kind) {
    if (kind == TooltipKind::Plain) return {};
    return {GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)};
}

}  // namespace

CmTooltip::CmTooltip(DriverContext& context, HWND dialog, std::initializer_list<TooltipEntrySpec> entries)
    : context_(context), dialog_(dialog) {
    entries_.reserve(kCapacity);
    for (const TooltipEntrySpec& spec : entries) AddEntry(spec);
}

CmTooltip::~CmTooltip() {
    Hide();
    for (const Entry& entry : entries_) {
        RemoveWindowSubclass(entry.control, SubclassProc, reinterpret_cast<UINT_PTR>(this));
    }
}

void CmTooltip::AddEntry(TooltipEntrySpec spec) {
    HWND control = DialogControl(dialog_, spec.controlId);
    if (!control || entries_.size() == kCapacity) return;
    const bool enabled = IsOneOf(spec.kind, {TooltipKind::Hover, TooltipKind::Plain});
    entries_.push_back({std::move(spec), control, enabled});
    SetWindowSubclass(control, SubclassProc, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this));
}

void CmTooltip::EnableEntry(int controlId, bool enable) {
    Entry* entry = FindEntry(DialogControl(dialog_, controlId));
    if (!entry) return;
    entry->enabled = enable;
    if (!enable && entry == current_) Hide();
}

void CmTooltip::SetEntryString(int controlId, UINT textId) {
    if (Entry* entry = FindEntry(DialogControl(dialog_, controlId))) entry->spec.textId = textId;
}

bool CmTooltip::TrackPoint(POINT point) {
    ClientToScreen(dialog_, &point);
    // Asking the dialog for the child at the point would find a group box before the controls in it.
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& each) {
        const RECT rect = ScreenRect(each.control);
        return each.spec.kind != TooltipKind::OpenList && IsWindowVisible(each.control) && PtInRect(&rect, point);
    });
    if (entry == entries_.end()) {
        Hide();
        return false;
    }
    Hover(*entry, true);
    return true;
}

void CmTooltip::Show(HWND control) {
    Entry* entry = FindEntry(control);
    if (!entry || !entry->enabled) return;
    if (!IsWindowVisible(control)) {
        entry->enabled = false;
        return;
    }
    std::wstring text = TextOf(*entry, 0);
    const RECT rect = ScreenRect(control);
    const SIZE size = Measure(*entry, text);
    if (!Open(*entry, {rect.left, rect.bottom + kGapBelowControl}, size, std::move(text))) return;

    // With the capture, leaving the control arrives as a move outside it. A disabled control gets no mouse messages.
    capture_ = IsWindowEnabled(control) ? control : dialog_;
    SetCapture(capture_);
}

void CmTooltip::Hide() {
    if (HWND capture = std::exchange(capture_, nullptr); capture && GetCapture() == capture) ReleaseCapture();
    window_.reset();
    if (const Entry* entry = std::exchange(current_, nullptr); entry && entry->spec.kind == TooltipKind::InfoIcon) {
        InvalidateRect(entry->control, nullptr, TRUE);
    }
}

LRESULT CALLBACK CmTooltip::SubclassProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self) {
    auto& tooltip = *reinterpret_cast<CmTooltip*>(self);
    try {
        if (Entry* entry = tooltip.FindEntry(control)) tooltip.Watch(*entry, message, wParam, lParam);
    } catch (const std::exception&) {
        tooltip.Hide();
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(control, SubclassProc, id);
    return DefSubclassProc(control, message, wParam, lParam);
}

CmTooltip::Entry* CmTooltip::FindEntry(HWND control) {
    const auto entry = std::ranges::find(entries_, control, &Entry::control);
    return entry == entries_.end() ? nullptr : &*entry;
}

void CmTooltip::Watch(Entry& entry, UINT message, WPARAM wParam, LPARAM lParam) {
    if (entry.spec.kind == TooltipKind::OpenList) {
        // The open list tells nobody when its highlight moves or it scrolls, but it has entries drawn again.
        if (message == WM_DRAWITEM) FollowList(entry);
        return;
    }

    const bool isIcon = entry.spec.kind == TooltipKind::InfoIcon;
    if (message == WM_MOUSEMOVE && (wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        const RECT rect = ScreenRect(entry.control);
        Hover(entry, LOWORD(lParam) < rect.right - rect.left && HIWORD(lParam) < rect.bottom - rect.top);
    } else if (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) {
        if (!isIcon) Hide();
    } else if (message == WM_PAINT && isIcon) {
        PaintIcon(entry);
    }
}

void CmTooltip::Hover(Entry& entry, bool inside) {
    if (inside && current_ == &entry) return;
    Hide();
    if (inside && (entry.spec.kind == TooltipKind::Plain || GetActiveWindow())) Show(entry.control);
}

void CmTooltip::FollowList(Entry& entry) {
    if (!entry.enabled || followingList_) return;
    followingList_ = true;
    const ScopeExit done([this] { followingList_ = false; });

    HWND combo = entry.control;
    const int selected = ComboBox_GetCurSel(combo);
    COMBOBOXINFO info{.cbSize = sizeof info};
    if (selected == CB_ERR || !ComboBox_GetDroppedState(combo) || !GetComboBoxInfo(combo, &info)) return;

    const RECT list = ScreenRect(info.hwndList);
    const int rowHeight = ComboBox_GetItemHeight(combo);
    const int row = selected - static_cast<int>(SendMessageW(combo, CB_GETTOPINDEX, 0, 0));
    POINT position{list.right, list.top + row * rowHeight};
    const bool scrolledAway = row < 0 || position.y >= list.bottom - rowHeight / 2;
    if (!scrolledAway && current_ == &entry && listPlace_ == std::pair(selected, row)) return;
    Hide();
    if (scrolledAway) return;

    std::wstring text = TextOf(entry, selected);
    const SIZE size = Measure(entry, text);
    if (position.x + size.cx > GetVirtualScreen().right) {
        const RECT box = ScreenRect(combo);
        position.x -= box.right - box.left + size.cx;
    }
    if (Open(entry, position, size, std::move(text))) listPlace_ = {selected, row};
}

void CmTooltip::PaintIcon(const Entry& entry) {
    HICON icon = context_.Resources().LoadResourceIcon(current_ == &entry ? IDI_INFO_TIP_OPEN : IDI_INFO_TIP);
    const ScopedPaint paint(entry.control);
    RECT area{};
    GetClientRect(entry.control, &area);
    const int side = std::min(area.right, area.bottom);
    DrawIconEx(paint.Dc(), 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
}

std::wstring CmTooltip::TextOf(const Entry& entry, int index) const {
    std::wstring text;
    if (entry.spec.textId != 0) {
        text = context_.LoadResourceString(entry.spec.textId);
    } else if (entry.spec.text) {
        text = entry.spec.text(index);
    }
    return text.substr(0, kMaxTextLength);
}

SIZE CmTooltip::Measure(const Entry& entry, const std::wstring& text) const {
    const WindowDc dc(entry.control);
    const ScopedSelect font(dc.Get(), GetWindowFont(dialog_));
    RECT rect{.right = kTextWidth};
    DrawTextW(dc.Get(), text.c_str(), -1, &rect, kTextFormat | DT_CALCRECT);
    const SIZE border = InnerBorder(entry.spec.kind);
    return {rect.right + 2 * (border.cx + kTextMargin) + 1, rect.bottom + 2 * (border.cy + kTextMargin) + 1};
}

bool CmTooltip::Open(Entry& entry, POINT position, SIZE size, std::wstring text) {
    Hide();
    if (text.empty()) return false;

    const TooltipKind kind = entry.spec.kind;
    auto paint = [this, kind, text = std::move(text)](HDC dc, RECT area) {
        const SIZE border = InnerBorder(kind);
        if (kind == TooltipKind::Plain) {
            OffsetRect(&area, kTextMargin, kTextMargin);
        } else {
            InflateRect(&area, -border.cx - kTextMargin, -border.cy - kTextMargin);
        }
        const ScopedSelect font(dc, GetWindowFont(dialog_));
        DrawTextW(dc, text.c_str(), -1, &area, kTextFormat);
    };
    const TooltipStyle style = kind == TooltipKind::Plain ? TooltipStyle::Plain : TooltipStyle::Themed;
    window_ = std::make_unique<TooltipWindow>(dialog_, style, position, size, std::move(paint));
    if (!window_->Handle()) {
        window_.reset();
        return false;
    }
    current_ = &entry;
    if (kind == TooltipKind::InfoIcon) InvalidateRect(entry.control, nullptr, TRUE);
    return true;
}

}  // namespace vms
