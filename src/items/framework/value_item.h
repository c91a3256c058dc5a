/*
 * Runs the life of a value that is held in current_ and compared with baseline_. Loading fills
 * current_ from a DEVMODE, storing writes it back and may make dependent items reload, and the
 * baseline shows what has changed since it was taken. A row can put its own function in place of
 * the plain storage step, and the concrete kind supplies the storage, typing and reset details.
 */
#pragma once

#include <span>
#include <utility>

#include "items/framework/item.h"

namespace vms {

using ItemIds = ShortList<ItemId, 8>;

/// Makes the items take their values from `devmode` again; see CmSvConflict::ReloadItems.
void ReloadItems(CmSvConflict& manager, const FullDevmode& devmode, std::span<const ItemId> ids);

/// What the four kinds of value share: the value and its baseline, and the functions that a row names.
template <class KindOfItem, class Value>
class CmSvValue : public CmSvItem {
public:
    using Kind = KindOfItem;
    using Look = NoLook;

    bool LoadValue(const FullDevmode& devmode) override {
        return load_ ? load_(Self(), devmode) : ReadStorage(devmode);
    }

    bool StoreValue(FullDevmode& devmode) override {
        // Read before the store overwrites the field. Skipped when no items depend on this one,
        // since nothing would use it.
        const auto before = reloads_.empty() ? std::nullopt : storage_.Read(*this, devmode);
        if (!(store_ ? store_(Self(), devmode) : WriteStorage(devmode))) return false;
        if (afterStore_) afterStore_(Self(), devmode);
        // Compares the stored field, after afterStore_ has had its turn, so storing 7 over 7
        // reloads nothing. If the field could not be read beforehand, the dependent items are
        // reloaded after each successful store.
        if (!reloads_.empty() && (!before || before != storage_.Read(*this, devmode))) {
            ReloadItems(Manager(), devmode, reloads_);
        }
        return true;
    }

    /// Move the value through the row's `storage` alone, for functions that add to that.
    virtual bool ReadStorage(const FullDevmode& devmode) = 0;
    virtual bool WriteStorage(FullDevmode& devmode) = 0;
    const Storage& GetStorage() const { return storage_; }

    // An empty result from Peek equals no value, so a failed load counts as a mismatch.
    bool MatchesSource(CmSvSource source) override { return Peek(DevmodeOf(source)) == current_; }

    void SetBaseline(CmSvSource source) override {
        // When the working DEVMODE yields nothing, the held value becomes the baseline and the
        // item counts as unchanged.
        baseline_ = source == CmSvSource::Settings ? Peek(Settings()).value_or(current_) : current_;
    }

    bool IsValueChanged() const override { return current_ != baseline_; }

    std::optional<CmSvTypedValue> GetTypedValue() const override { return Typed(current_); }
    std::optional<CmSvTypedValue> GetTypedBaseline() const override { return Typed(baseline_); }
    std::optional<CmSvTypedValue> GetTypedDefault() override {
        return Typed(Peek(DriverDefaults()).value_or(current_));
    }

    bool Init(const FullDevmode& devmode) override {
        // The result tells whether the row names an init function, not how that function fared.
        if (init_) init_(Self(), devmode);
        return init_ != nullptr;
    }

    bool DoAction(ActionCall& call) override { return action_ && action_(Self(), call); }

    bool UpdatePreview(const PreviewClick& click) override {
        // The order matters: the row's function, which may change the value, runs just when the
        // control accepts clicks.
        return onPreview_ && AcceptsPreviewClicks() && onPreview_(Self(), click);
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        const SdkReset& reset = Sdk().reset;
        if (reset.kind == SdkReset::Kind::Unsupported) return SdkResult::NotSupported;
        if (const auto refusal = RefuseReset()) return *refusal;
        // The driver default has no value in the row, so it is loaded like any DEVMODE, through
        // the row's load function if there is one.
        if (reset.kind != SdkReset::Kind::DriverDefault) return ApplyReset(reset);
        return LoadValue(DriverDefaults()) ? SdkResult::Done : SdkResult::NotSupported;
    }

protected:
    template <class Row>
    CmSvValue(CmSvConflict& manager, const Row& row, CmSvValueType type, Value initial)
        : CmSvItem(manager, row, type),
          current_(std::move(initial)),
          storage_(row.storage),
          reloads_(row.reloads),
          load_(row.load),
          store_(row.store),
          afterStore_(row.afterStore),
          init_(row.init),
          action_(row.action),
          onPreview_(row.onPreview) {}

    virtual std::optional<CmSvTypedValue> Typed(const Value& value) const = 0;
    virtual SdkResult ApplyReset(const SdkReset& reset) = 0;

    /// What loading would give, without taking it.
    std::optional<Value> Peek(const FullDevmode& devmode) {
        // LoadValue can write only into current_, so the held value is set aside and swapped back:
        // holding 5 with 7 stored, this returns 7 and still holds 5. Other effects of a row's load
        // function are not undone.
        Value kept = current_;
        const bool loaded = LoadValue(devmode);
        std::swap(kept, current_);
        return loaded ? std::optional(std::move(kept)) : std::nullopt;
    }

    Value current_;
    // Starts empty rather than at the initial value, so SetBaseline must run before IsValueChanged
    // tells anything useful.
    Value baseline_{};

private:
    // Valid because the concrete class passes itself as KindOfItem; it lets row functions take the
    // concrete type.
    Kind& Self() { return static_cast<Kind&>(*this); }

    Storage storage_;
    ItemIds reloads_;
    // Each of these may be null, and is tested before it is called.
    bool (*load_)(Kind&, const FullDevmode&);
    bool (*store_)(Kind&, FullDevmode&);
    void (*afterStore_)(Kind&, FullDevmode&);
    void (*init_)(Kind&, const FullDevmode&);
    bool (*action_)(Kind&, ActionCall&);
    bool (*onPreview_)(Kind&, const PreviewClick&);
};

}  // namespace vms
