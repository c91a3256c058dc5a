/*
 * Carries a changed value from an item into the working DEVMODE, through the rules and back to the
 * controls. PropagateChange stores the item and has the engine check it; StoreRuleChanges then
 * empties changedItems_, storing the values that the rules altered. Side changes gather in
 * reloadedItems_ while a ChangeFrame is open. The reload methods go the other way, from the
 * DEVMODE into the items. Open checkpoints form a chain and note the items touched, so that
 * Restore can load them again.
 */
#include <vector>

#include "items/framework/value_item.h"
#include "items/manager/change_frame.h"

namespace vms {
namespace {

CmSvItem* WithValue(CmSv* item) {
    return dynamic_cast<CmSvItem*>(item);
}

}  // namespace

void ReloadItems(CmSvConflict& manager, const FullDevmode& devmode, std::span<const ItemId> ids) {
    manager.ReloadItems(devmode, ids);
}

void CmSvConflict::Store(CmSvItem& item) {
    // Each open checkpoint notes the item, not just the innermost, since an outer one may be
    // restored after the inner one is gone.
    for (Checkpoint* checkpoint = checkpoint_; checkpoint; checkpoint = checkpoint->outer_) {
        checkpoint->stored_.insert(&item);
    }
    item.SetBaseline(CmSvSource::Settings);
    item.StoreValue(Settings());
    // Comes after StoreValue because the twins load what was just written.
    ShowInTwins(item);
}

void CmSvConflict::ShowInTwins(const CmSvItem& item) {
    for (const auto& [groupId, group] : groups_) {
        const auto found = group->Items().find(item.Id());
        CmSvItem* twin = found == group->Items().end() || found->second == &item ? nullptr : WithValue(found->second);
        if (!twin) continue;
        // A twin is altered without passing through Store, so it is noted for the checkpoints
        // here.
        for (Checkpoint* open = checkpoint_; open; open = open->outer_) open->stored_.insert(twin);
        if (twin->LoadValue(Settings())) MarkForRefresh(*twin);
    }
}

void CmSvConflict::StoreRuleChanges() {
    // A store may propagate in turn, so the set is not walked but emptied.
    while (!changedItems_.empty()) {
        // The entry is taken out before the item is stored, and the flags are cleared before they
        // are acted on. A change that the store causes can thus enter the same item again and be
        // handled in a later round.
        CmSv& item = *changedItems_.extract(changedItems_.begin()).mapped();
        CmSvItem* valueItem = WithValue(&item);
        if (valueItem && std::exchange(item.changedByRules, false)) {
            Store(*valueItem);
            MarkForRefresh(item);
        }
        if (item.Control() && std::exchange(item.Control()->stateChanged, false)) MarkForRefresh(item);
    }
}

void CmSvConflict::PropagateChange(CmSv& item) {
    // An item without a value, such as a push button, skips the store but still has its rules run.
    if (CmSvItem* valueItem = WithValue(&item)) Store(*valueItem);
    if (auto* engine = UsableEngine()) rules::ZUL_check_conflict(*engine, ToRaw(item.Id()));
    StoreRuleChanges();
}

void CmSvConflict::ApplyChange(CmSv& item) {
    // The frame lasts until the end of this statement. If side changes 10 and 30 are waiting and
    // propagating 10 adds 5 and 20, the walk goes on to 20 and 30 but not back to 5.
    ChangeFrame(*this).Propagate(item);
}

void CmSvConflict::Evaluate(std::uint32_t elementId) {
    // Uses the engine unchecked, so the caller must have made sure that there is one.
    rules::ZUL_initial_conflict(*engine_, elementId);
    StoreRuleChanges();
}

void CmSvConflict::EvaluateAll() {
    if (!UsableEngine()) return;
    rules::ZUL_begin_propagation(*engine_);
    const ScopeExit endBatch([this] { rules::ZUL_end_propagation(*engine_); });
    for (const auto& [groupId, group] : groups_) {
        for (const auto& [id, item] : group->Items()) Evaluate(ToRaw(id));
        // NOLINTNEXTLINE(modernize-loop-convert): the rules may add elements while they are walked.
        for (size_t i = 0; i < group->choiceElements_.size(); ++i) Evaluate(group->choiceElements_[i]);
    }
}

void CmSvConflict::NoteSideChange(CmSv& item) {
    // The set is keyed by id, so an item noted twice is propagated once. Outside a change the item
    // is only marked.
    if (reloadedItems_) reloadedItems_->emplace(item.Id(), &item);
    MarkForRefresh(item);
}

void CmSvConflict::ReloadItems(const FullDevmode& devmode, std::span<const ItemId> ids) {
    for (const ItemId id : ids) {
        CmSvItem* item = Find<CmSvItem>(id);
        if (!item) continue;
        // Not every reloaded item is stored afterwards, but each has to be taken back.
        for (Checkpoint* open = checkpoint_; open; open = open->outer_) open->stored_.insert(item);
        item->SetBaseline(CmSvSource::DriverDefaults);
        if (item->LoadValue(devmode) && reloadedItems_) reloadedItems_->emplace(id, item);
        if (item->IsValueChanged()) MarkForRefresh(*item);
    }
}

void CmSvConflict::ReloadChangedItems() {
    ReloadDifferingItems();
    EvaluateAll();
}

void CmSvConflict::ReloadDifferingItems() {
    for (const auto& [groupId, group] : groups_) {
        for (const auto& [id, item] : group->Items()) {
            CmSvItem* valueItem = WithValue(item);
            // Items that already agree with the DEVMODE keep their baseline and are not marked.
            if (!valueItem || valueItem->MatchesSource(CmSvSource::Settings)) continue;
            valueItem->SetBaseline(CmSvSource::DriverDefaults);
            valueItem->LoadValue(Settings());
            MarkForRefresh(*item);
        }
    }
}

void CmSvConflict::FollowWrittenSettings() {
    // The list is fixed before anything is loaded, and all of it is loaded before the first check,
    // so the rules do not judge a mix of old and new values.
    std::vector<CmSvItem*> differing;
    for (const auto& [groupId, group] : groups_) {
        for (const auto& [id, item] : group->Items()) {
            CmSvItem* valueItem = WithValue(item);
            if (valueItem && !valueItem->MatchesSource(CmSvSource::Settings)) differing.push_back(valueItem);
        }
    }
    // Loaded as when the items are built, so that only what the rules change is stored.
    for (CmSvItem* item : differing) {
        item->LoadValue(Settings());
        item->SetBaseline(CmSvSource::DriverDefaults);
        MarkForRefresh(*item);
    }
    auto* engine = UsableEngine();
    if (!engine) return;
    for (CmSvItem* item : differing) {
        rules::ZUL_check_conflict(*engine, ToRaw(item->Id()));
        StoreRuleChanges();
    }
}

void CmSvConflict::ReinitializeItems(CmSvGroup& group, bool markControls) {
    for (const auto& [id, item] : group.Items()) {
        // On a true answer the choices are registered again: known keywords keep their element ids
        // and new ones get theirs. Such an item is marked whatever markControls says.
        if (item->Init(Settings()) && item->Type() == CmSvValueType::Choice) {
            RegisterChoiceElements(group, *item);
            MarkForRefresh(*item);
        }
        CmSvItem* valueItem = WithValue(item);
        if (!valueItem || valueItem->MatchesSource(CmSvSource::Kept)) continue;
        valueItem->SetBaseline(CmSvSource::Kept);
        valueItem->LoadValue(Settings());
        if (markControls) MarkForRefresh(*item);
    }
}

void CmSvConflict::ReinitializeAll() {
    for (const auto& [id, group] : groups_) ReinitializeItems(*group, false);
    EvaluateAll();
}

void CmSvConflict::ReloadAllItems(HWND dialog) {
    const RaisedFlag reloading(reloading_);
    currentDialog_ = dialog;
    for (const auto& [id, group] : groups_) ReinitializeItems(*group, true);
    EvaluateAll();
}

bool CmSvConflict::ReloadAll(HWND dialog, GroupId shown) {
    // ReloadAllItems raises the flag too, but puts back the value it found. Raised here first, it
    // stays up during the refresh as well.
    const RaisedFlag reloading(reloading_);
    ReloadAllItems(dialog);
    return RefreshGroupControls(dialog, shown, RefreshMode::Marked);
}

bool CmSvConflict::ReinitializeGroup(HWND dialog, GroupId shown) {
    if (CmSvGroup* group = FindGroup(shown)) ReinitializeItems(*group, true);
    EvaluateAll();
    return RefreshGroupControls(dialog, shown, RefreshMode::Marked);
}

CmSvConflict::Checkpoint::Checkpoint(CmSvConflict& manager)
    : manager_(manager), outer_(manager.checkpoint_), settings_(std::make_unique<FullDevmode>(manager.Settings())) {
    // Checkpoints nest like a stack and must end in reverse order, since each destructor makes its
    // outer one current again. Ending one without Restore keeps the changes.
    manager_.checkpoint_ = this;
}

CmSvConflict::Checkpoint::~Checkpoint() {
    manager_.checkpoint_ = outer_;
}

void CmSvConflict::Checkpoint::Restore() {
    manager_.Settings() = *settings_;
    if (stored_.empty()) return;
    const auto reload = [&] {
        for (CmSvItem* item : std::set(stored_)) {
            item->LoadValue(manager_.Settings());
            item->SetBaseline(CmSvSource::DriverDefaults);
            MarkForRefresh(*item);
        }
    };
    reload();
    manager_.EvaluateAll();
    // The rules have now put back the lists that they had rebuilt, and stored items on the way.
    manager_.Settings() = *settings_;
    // This checkpoint is still linked during EvaluateAll, so Store has added what the rules
    // touched. If only X was noted and the rules then stored Y, this pass reloads both.
    reload();
    stored_.clear();
}

}  // namespace vms
