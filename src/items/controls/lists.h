#pragma once

#include <functional>

#include "items/controls/control.h"
#include "items/framework/choice_item.h"
#include "vocabulary/group_id.h"

namespace vms {

enum class ListImages : std::uint8_t { None, Icons, Bitmaps };

/// How the entries of an owner-drawn combo box or list box look.
struct ListLook {
    std::uint16_t height = 15;  ///< pixels at 96 dpi
    ListImages images = ListImages::None;
    bool largeImages = false;       ///< up to 40 pixels wide, not 22
    std::uint16_t fieldHeight = 0;  ///< of the closed combo box, pixels at 96 dpi; 0 is that of the entries
};

inline constexpr ListLook kLargeIcons{33, ListImages::Icons, true};
/// Small pictures in a closed box only as tall as they are, so that it lines up with the plain lists beside it.
inline constexpr ListLook kSmallBitmapsInLine{20, ListImages::Bitmaps, false, 16};
inline constexpr ListLook kLargeBitmaps{33, ListImages::Bitmaps, true};

/// Decides which entries may be chosen, for a dialog that knows better than the rules.
using ChoiceFilter = std::function<bool(const CmSvChoice&)>;

/// What a combo box and a list box share. They list the visible choices and grey those that may not be chosen.
class CmSvChoiceList : public WithControl<CmSvMulti> {
public:
    using Look = ListLook;

    bool UpdateControl(HWND dialog, RefreshMode mode) override;
    /// A greyed entry passes the selection on, first in the direction in which the user moved.
    bool ReadControl(HWND dialog, int sender) override;
    bool DrawItem(const DRAWITEMSTRUCT& draw) override;
    bool MeasureItem(MEASUREITEMSTRUCT& measure) override;

    /// Lists the visible choices, except in a combo box that is dropped down.
    void FillList(HWND list);
    /// The choice behind an entry of the control, or null.
    const CmSvChoice* EntryChoice(HWND list, int entry) const;

    ListLook look;

protected:
    struct Messages;

    template <class Row>
    CmSvChoiceList(CmSvConflict& manager, const Row& row, const Messages& messages)
        : WithControl(manager, row), look(row.look), messages_(messages) {}

    static const Messages kComboBoxMessages;
    static const Messages kListBoxMessages;

    bool DrawEntry(const DRAWITEMSTRUCT& draw, const ChoiceFilter& accepts);
    int SelectedEntry(HWND list) const;
    void SelectEntry(HWND list, int entry) const;
    /// The number of entries when none has the current value.
    int CurrentEntry(HWND list) const;
    std::optional<int> NearestAcceptedEntry(HWND list, const ChoiceFilter& accepts) const;

private:
    int EntryCount(HWND list) const;
    const CmSvChoice* ChoiceOfEntryData(ULONG_PTR data) const;
    void SetEntryHeight(HWND list) const;
    /// Answers how far in the text starts.
    int DrawPicture(const DRAWITEMSTRUCT& draw, const ChoiceImages& images, bool greyed) const;

    const Messages& messages_;
};

class CmSvComboBox : public CmSvChoiceList {
public:
    template <class Row>
    CmSvComboBox(CmSvConflict& manager, const Row& row) : CmSvChoiceList(manager, row, kComboBoxMessages) {}

    /// Draws an entry of a group's combo box, greyed when `accepts` refuses it.
    static bool DrawEntryFiltered(CmSvConflict& manager, GroupId group, const DRAWITEMSTRUCT& draw,
                                  const ChoiceFilter& accepts);
    /// Moves the selection off an entry that `accepts` refuses. True when no entry is accepted, so that the selection
    /// went back to the item's value.
    static bool SkipRefusedEntry(CmSvConflict& manager, HWND dialog, GroupId group, int control,
                                 const ChoiceFilter& accepts);
};

class CmSvListBox : public CmSvChoiceList {
public:
    template <class Row>
    CmSvListBox(CmSvConflict& manager, const Row& row) : CmSvChoiceList(manager, row, kListBoxMessages) {}
};

/// A base only: what a list view shows is up to each setting.
class CmSvListView : public WithControl<CmSvMulti> {
public:
    using WithControl::WithControl;

    bool UpdateControl(HWND, RefreshMode) override { return false; }
    virtual bool OnItemChanging(HWND /*dialog*/, const NMLISTVIEW& /*change*/) { return false; }
    virtual bool OnItemChanged(HWND /*dialog*/, const NMLISTVIEW& /*change*/) { return false; }
    virtual bool OnColumnClick(HWND /*dialog*/, const NMLISTVIEW& /*click*/) { return false; }
};

}  // namespace vms
