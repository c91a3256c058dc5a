#pragma once

// Settings are written as constant rows; docs/settings.md shows how.

#include <memory>
#include <type_traits>

#include "items/controls/buttons.h"
#include "items/controls/edits.h"
#include "items/controls/lists.h"

namespace vms {

/// Everything that tells one setting from another of its kind. A row names only the fields that it needs, in this
/// order; naming one that its kind lacks fails to compile.
template <class ItemClass>
struct RowOf {
    using Item = ItemClass;
    using Kind = typename Item::Kind;  ///< CmSvOnOff, CmSvMulti, CmSvNumeric, CmSvString or CmSvPredicate

    struct NotForThisKind {};
    template <class Base, class Field>
    using For = std::conditional_t<std::is_base_of_v<Base, Item>, Field, NotForThisKind>;

    std::string_view key;  ///< its name in the rules
    ItemId id{};

    For<CmSvControl, int> control{};
    For<CmSvControl, RelatedControls> related{};
    typename Item::Look look{};

    Storage storage;
    /// In place of `storage`, where the value is more than one field.
    bool (*load)(Kind&, const FullDevmode&) = nullptr;
    bool (*store)(Kind&, FullDevmode&) = nullptr;
    void (*afterStore)(Kind&, FullDevmode&) = nullptr;
    /// Other views of the same value, which load it again whenever a store has changed `storage`, or there is none.
    ItemIds reloads;

    For<CmSvMulti, std::span<const Choice>> choices{};
    For<CmSvMulti, std::span<const CmSvSecondKey>> secondKeys{};
    For<CmSvNumeric, Range> range{};
    For<CmSvString, size_t> capacity{};  ///< characters, with the terminator
    /// Until the first load: on or off, the number, or the index of the choice.
    ItemValue initial;

    /// See CmSv::Init and CmSv::DoAction.
    void (*init)(Kind&, const FullDevmode&) = nullptr;
    bool (*action)(Kind&, ActionCall&) = nullptr;

    SdkView sdk;

    std::optional<PreviewTarget> preview;
    /// Asked only while the control accepts clicks. True when the value changed.
    bool (*onPreview)(Kind&, const PreviewClick&) = nullptr;

    /// The value loaded at registration is a fixed fact to the rules.
    bool constant = false;

    /// A class of the setting's own: `.make = Make<Class>`.
    std::unique_ptr<Item> (*make)(CmSvConflict&, const RowOf&) = nullptr;

    std::unique_ptr<Item> Create(CmSvConflict& manager) const {
        return make ? make(manager, *this) : std::make_unique<Item>(manager, *this);
    }
};

// Without a control.
using PredicateItem = RowOf<CmSvPredicate>;
using OnOffItem = RowOf<CmSvOnOff>;
using ChoiceItem = RowOf<CmSvMulti>;
using NumberItem = RowOf<CmSvNumeric>;
using StringItem = RowOf<CmSvString>;
// With one.
using ButtonItem = RowOf<CmSvPushButton>;
using CheckItem = RowOf<CmSvCheckBox>;
using RadioItem = RowOf<CmSvRadioButton>;
using ComboItem = RowOf<CmSvComboBox>;
using ListBoxItem = RowOf<CmSvListBox>;
using ListViewItem = RowOf<CmSvListView>;
using SliderItem = RowOf<CmSvTrackBar>;
using DigitItem = RowOf<CmSvDigit>;
using TextItem = RowOf<CmSvText>;

/// Constructs `Class(manager, row, Extra...)`. An item copies what it needs and keeps no reference to its row.
template <class Class, auto... Extra, class Row>
std::unique_ptr<typename Row::Item> Make(CmSvConflict& manager, const Row& row) {
    return std::make_unique<Class>(manager, row, Extra...);
}

/// A setting that is a lower layer's row with a few changes.
template <class Row>
struct VariantOf {
    const Row& base;
    void (*change)(Row&);

    std::unique_ptr<typename Row::Item> Create(CmSvConflict& manager) const {
        Row row = base;
        change(row);
        return row.Create(manager);
    }
};

/// Refers to a row of any kind.
class AnyRow {
public:
    template <class Row>
    constexpr AnyRow(const Row& row)
        : row_(&row), create_([](const void* erased, CmSvConflict& manager) -> std::unique_ptr<CmSv> {
              return static_cast<const Row*>(erased)->Create(manager);
          }) {}

    std::unique_ptr<CmSv> Create(CmSvConflict& manager) const { return create_(row_, manager); }

private:
    const void* row_;
    std::unique_ptr<CmSv> (*create_)(const void*, CmSvConflict&);
};

}  // namespace vms
