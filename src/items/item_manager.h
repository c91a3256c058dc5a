#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "items/controls/control.h"
#include "items/framework/item.h"
#include "items/manager/group.h"
#include "platform/handles.h"
#include "rules/engine.h"

namespace vms {

class CmSvCnfRuleMng;
class CmSvMulti;
class HostPredicates;

/// One choice of an item as the rules address it: "Key@KEYWORD". It outlives any rebuilding of the list.
struct CmSvGUI {
    CmSvMulti* owner = nullptr;
    std::string keyword;
    size_t lastIndex = 0;  ///< where the choice was last found
};

/// The items that answer one request id, by item id.
using SdkItems = std::map<ItemId, CmSv*>;

/// The item manager: owns the settings of one sheet or call and the rule engine that keeps them consistent.
///
/// Every change takes the same road. The item takes its new value and stores it into the working DEVMODE, the rules
/// check it, what they changed in turn is stored, and the controls concerned are marked for the page's next refresh.
/// One thread uses a manager.
class CmSvConflict : public PoolObject, Immovable {
public:
    enum class Mode {
        Pages,
        Api,  ///< serves requests alone, so controls and preview targets are not indexed
    };
    /// The rules are written for one platform, whatever the driver runs on.
    static constexpr std::uint32_t kEngineOptions = rules::option::kUnboundMode | rules::option::kWindows2000;

    /// Starts the engine and reads the device's rules. Without either, items still load, show and store.
    /// The context must have its user data, and that a working DEVMODE.
    CmSvConflict(DriverContext& context, Mode mode);
    ~CmSvConflict();

    DriverContext& Context() const { return context_; }
    UserData& User() const;
    FullDevmode& Settings() const;
    const FullDevmode& DriverDefaults() const;

    bool IsApiMode() const { return mode_ == Mode::Api; }
    /// During the first evaluation of all items.
    bool IsBuilding() const { return building_; }
    std::uint32_t GetCommonRuleVersion() const;
    std::uint32_t GetPdlRuleVersion() const;

    // ---- Building: register each group, add its items, then close the build.

    /// Answers the existing group when there is one of that id.
    CmSvGroup& RegisterGroup(GroupId id);
    /// Initialises the item, loads it and makes it and its choices known to the rules.
    CmSv& AddItem(CmSvGroup& group, std::unique_ptr<CmSv> item);
    /// Has the rules treat the item as one that this printer lacks.
    void AddUnsupportedItem(const CmSv& item);
    /// Hands the rule texts to the engine and evaluates every item.
    void CloseBuild();

    // ---- Finding. Where two items share an id or a key, the first registered is found.

    CmSvGroup* FindGroup(GroupId id) const;
    CmSv* FindItemById(ItemId id) const { return FindIn(itemsById_, id); }
    CmSv* FindItemByKey(std::string_view key) const { return FindIn(itemsByKey_, key); }
    /// Null also when the item is of another class.
    template <class Item>
    Item* Find(ItemId id) const {
        return dynamic_cast<Item*>(FindItemById(id));
    }
    /// False without the item or its control.
    bool IsControlVisible(ItemId id) const;
    bool IsControlEnabled(ItemId id) const;

    // ---- Changing.

    /// Stores an item whose value was changed, runs its rules and stores what they changed.
    void PropagateChange(CmSv& item);
    /// The same as a whole change, so that the side changes which it causes are propagated too.
    void ApplyChange(CmSv& item);
    /// For an item that the change now being applied has altered on the side: it is stored, checked and shown in turn.
    void NoteSideChange(CmSv& item);
    /// Makes the items take their values from `devmode`, after somebody wrote there. Unknown ids are skipped.
    /// During a change they count as side changes.
    void ReloadItems(const FullDevmode& devmode, std::span<const ItemId> ids);
    void ReloadItems(const FullDevmode& devmode, std::initializer_list<ItemId> ids) {
        ReloadItems(devmode, std::span(ids));
    }
    /// Runs the rules of every item and choice.
    void EvaluateAll();
    /// Reloads the items that differ from the working DEVMODE, and evaluates.
    void ReloadChangedItems();
    /// The same without evaluating, for a DEVMODE that somebody changed past the rules on purpose.
    void ReloadDifferingItems();
    /// Reloads the items that differ from the working DEVMODE and lets the rules judge each, as they would judge items
    /// built from it; only what the rules change is stored.
    void FollowWrittenSettings();
    /// The same after running every item's Init again.
    void ReinitializeAll();
    /// ReinitializeAll, marking the controls that it changes, for the dialog that shows them next.
    void ReloadAllItems(HWND dialog);
    /// ReloadAllItems, and a refresh of the dialog. False when there is no such group.
    bool ReloadAll(HWND dialog, GroupId group);
    /// The same with only that group's items initialised and reloaded. The dialog may be null.
    bool ReinitializeGroup(HWND dialog, GroupId group);

    /// Lets a request of several steps take all of them back.
    class Checkpoint : Immovable {
    public:
        explicit Checkpoint(CmSvConflict& manager);
        ~Checkpoint();
        /// Restores the working DEVMODE, the items stored since, and the states that the rules derive from them.
        void Restore();

    private:
        friend class CmSvConflict;
        CmSvConflict& manager_;
        Checkpoint* outer_;
        std::unique_ptr<FullDevmode> settings_;
        std::set<CmSvItem*> stored_;
    };

    // ---- Pages. Each operation takes the dialog's window and the group that it shows.

    /// Commands are ignored while everything is being reloaded and while a rule's message is on the screen.
    bool IsBusy() const { return reloading_ || messageOpen_; }
    /// The dialog last refreshed or commanded, and that of the group last reset.
    HWND CurrentDialog() const { return currentDialog_; }
    HWND ResetDialog() const { return resetDialog_; }

    CmSv* FindControlItem(GroupId group, int control) const;
    /// Applies what the user did to a control. True when that changed a setting; for a push button, when the DEVMODE or
    /// the core data differ afterwards.
    bool HandleControlCommand(HWND dialog, GroupId group, int control);
    /// False when there is no such group.
    bool RefreshGroupControls(HWND dialog, GroupId group, RefreshMode mode);
    bool RefreshGroupOnActivate(HWND dialog, GroupId group);
    /// Gives the items the driver's defaults, without the rules' messages. The tree includes the child groups.
    void ResetGroupTree(GroupId group);
    void ResetGroupItems(GroupId group);
    /// The reason that the rules gave for the state of the control's item, or 0.
    int QueryControlState(GroupId group, int control) const;

    // False when no item of the right kind has the control; otherwise the item's answer.
    bool ForwardDrawItem(GroupId group, int control, const DRAWITEMSTRUCT& draw);
    bool ForwardMeasureItem(GroupId group, int control, MEASUREITEMSTRUCT& measure);
    bool ForwardListItemChanging(HWND dialog, GroupId group, const NMLISTVIEW& change);
    bool ForwardListItemChanged(HWND dialog, GroupId group, const NMLISTVIEW& change);
    bool ForwardListColumnClick(HWND dialog, GroupId group, const NMLISTVIEW& click);
    bool ForwardSpinDelta(HWND dialog, GroupId group, const NMUPDOWN& step);
    bool ForwardHScroll(HWND dialog, GroupId group, int control);
    bool ForwardVScroll(HWND dialog, GroupId group, int control);
    bool HandlePreviewAction(PreviewTarget target, const PreviewClick& click);

    /// What the pages of a sheet pass on from one message to the next.
    struct PageState {
        bool lastReadResult = false;             ///< the last command read a new value, so marked controls are stale
        bool forceCommandResult = false;         ///< the command counts as a change whatever the item says
        bool reloadPending = false;              ///< a cancelled dialog left items that differ from the DEVMODE
        bool suppressActivationRefresh = false;  ///< the next RefreshGroupOnActivate does nothing but clear this
    };
    PageState pageState;

    // ---- Requests of other programs. Each goes to all items of the id; the last answer counts, NotSupported if none.

    const SdkItems& FindSdkItems(SdkId id) const;
    SdkResult GetSdkValueSize(SdkId id, SdkBuffer buffer);
    SdkResult GetSdkChoiceCount(SdkId id, SdkBuffer buffer);
    SdkResult GetSdkValue(SdkId id, SdkBuffer buffer);
    SdkResult GetSdkChoiceList(SdkId id, SdkBuffer buffer);
    SdkResult SetSdkValue(SdkId id, SdkBuffer buffer);
    SdkResult ResetSdkValue(SdkId id, SdkBuffer buffer = {});
    /// For an id whose value has at most four bytes. Nothing unless the request is Done.
    std::optional<std::uint32_t> GetSdkNumber(SdkId id);
    SdkResult SetSdkNumber(SdkId id, ItemValue value);

    // Of the last item.
    bool IsSdkItemAvailable(SdkId id) const;
    bool GetSdkControlEnabled(SdkId id) const;
    // Of any item.
    bool IsSdkItemEnabled(SdkId id) const;
    bool IsSdkItemVisible(SdkId id) const;
    bool IsSdkItemReadOnly(SdkId id) const;
    /// True also when the last item has no choices, which rules nothing out.
    bool IsSdkChoiceSelectable(SdkId id, ItemValue sdkValue) const;
    bool IsSdkChoiceVisible(SdkId id, ItemValue sdkValue) const;
    /// The reason that the rules gave for the state of the setting or of one choice, or 0.
    int QueryKeyState(SdkId id) const;
    int QueryChoiceState(SdkId id, ItemValue sdkValue) const;

private:
    friend class HostPredicates;
    class ChangeFrame;
    using ItemSet = std::map<ItemId, CmSv*>;

    static constexpr std::uint32_t kFirstChoiceElementId = 0x10000;

    /// Null without an engine, and while it waits for a message box to close.
    rules::ZULContext* UsableEngine() const { return messageOpen_ ? nullptr : engine_.get(); }
    /// Resets the states of the item's choices, and gives an element to each keyword that has none yet.
    void RegisterChoiceElements(CmSvGroup& group, CmSv& item);
    void LoadAtRegistration(CmSvItem& item);
    void Evaluate(std::uint32_t elementId);
    void Store(CmSvItem& item);
    /// A setting that two dialogs show has an item in each: the others show what this one stored.
    void ShowInTwins(const CmSvItem& item);
    void StoreRuleChanges();
    void ReinitializeItems(CmSvGroup& group, bool markControls);
    bool ApplyButtonPress(CmSv& button, ChangeFrame& frame);
    SdkResult ChangeSdkItems(SdkId id, SdkBuffer buffer, SdkResult (CmSv::*change)(SdkId, SdkBuffer));
    int ReasonOf(std::string_view element) const;

    DriverContext& context_;
    Mode mode_;
    std::map<GroupId, std::unique_ptr<CmSvGroup>> groups_;
    std::unordered_map<ItemId, CmSv*> itemsById_;
    std::unordered_map<std::string_view, CmSv*> itemsByKey_;
    std::vector<CmSvGUI> choiceElements_;  ///< by id, from kFirstChoiceElementId
    std::map<PreviewTarget, CmSv*> previewIndex_;
    std::map<SdkId, SdkItems> sdkIndex_;

    std::unique_ptr<CmSvCnfRuleMng> ruleManager_;
    std::unique_ptr<HostPredicates> hostPredicates_;
    rules::Engine engine_;

    ItemSet changedItems_;                  ///< by the rules, during the current evaluation
    std::optional<ItemSet> reloadedItems_;  ///< the side changes; there only while a change is applied
    Checkpoint* checkpoint_ = nullptr;
    HWND currentDialog_ = nullptr;
    HWND resetDialog_ = nullptr;
    bool building_ = false;
    bool reloading_ = false;
    bool resetting_ = false;
    bool messageOpen_ = false;
};

}  // namespace vms
