#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/memory_pool.h"
#include "items/framework/action_call.h"
#include "items/framework/sdk_buffer.h"
#include "items/framework/sdk_view.h"
#include "items/framework/storage.h"
#include "vocabulary/feature.h"
#include "vocabulary/model_number.h"
#include "vocabulary/preview_click.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class CmSvConflict;
class CmSvControl;
class DriverContext;
class UserData;
struct DeviceDescription;

/// Whether a choice that another program asks about is in some state.
enum class SdkChoiceAnswer : std::uint32_t { No = 0, Yes = 1, HasNoChoices = 2 };

/// Anything that the rules know by a key. Items are made from rows (items/rows.h) and owned by their group.
class CmSv : public PoolObject {
public:
    template <class Row>
    CmSv(CmSvConflict& manager, const Row& row, CmSvValueType type)
        : manager_(manager), key_(row.key), id_(row.id), type_(type), sdk_(row.sdk), preview_(row.preview) {}
    CmSv(const CmSv&) = delete;
    CmSv& operator=(const CmSv&) = delete;
    virtual ~CmSv() = default;

    std::string_view Key() const { return key_; }
    ItemId Id() const { return id_; }
    CmSvValueType Type() const { return type_; }
    const SdkView& Sdk() const { return sdk_; }
    std::optional<PreviewTarget> Preview() const { return preview_; }

    /// Null for an item that no dialog shows.
    virtual CmSvControl* Control() { return nullptr; }
    const CmSvControl* Control() const { return const_cast<CmSv*>(this)->Control(); }
    /// Has a control, and that is disabled.
    bool IsDisabled() const;

    // The item's surroundings.
    CmSvConflict& Manager() const { return manager_; }
    DriverContext& Context() const;
    UserData& User() const;
    /// The working DEVMODE. A sub-dialog swaps it for a copy, so the reference must not be kept.
    FullDevmode& Settings() const;
    const FullDevmode& DriverDefaults() const;
    /// The installed options of the working core data; null without them.
    PsOptionBlock* Options() const;
    const DeviceDescription* Description() const;
    ModelNumber Model() const;
    bool Has(Feature feature) const;

    /// The value as the rules write it, "_" when there is none.
    virtual std::string GetValueAtom() const { return "_"; }
    /// "OLD->NEW" while a change by the rules waits to be stored, else the value atom.
    virtual std::string GetChangeAtom() { return GetValueAtom(); }

    /// Sets up what depends on the printer or on other settings: choices, limits, pictures. Runs before the first load
    /// and at every reinitialisation. True when the item has such work; its choices are then offered to the rules anew.
    virtual bool Init(const FullDevmode& /*devmode*/) { return false; }

    /// Answers a rule's `action` goal. False fails the goal.
    virtual bool DoAction(ActionCall& /*call*/) { return false; }

    /// True when the click changed the value, which the manager then stores and checks.
    virtual bool UpdatePreview(const PreviewClick& /*click*/) { return false; }
    /// The control is neither disabled nor read-only.
    bool AcceptsPreviewClicks() const;

    // Requests of other programs. After a set or reset that is Done, the manager stores and checks the item.
    virtual SdkResult GetValueSize(SdkId id, SdkBuffer buffer);
    virtual SdkResult GetChoiceCount(SdkId, SdkBuffer) { return SdkResult::NotSupported; }
    virtual SdkResult GetValue(SdkId, SdkBuffer) { return SdkResult::NotSupported; }
    virtual SdkResult SetValue(SdkId, SdkBuffer) { return SdkResult::NotSupported; }
    virtual SdkResult GetChoiceList(SdkId, SdkBuffer) { return SdkResult::NotSupported; }
    virtual SdkResult ResetValue(SdkId, SdkBuffer) { return SdkResult::NotSupported; }
    virtual bool IsControlEnabled(SdkId id) const;
    virtual bool IsControlVisible(SdkId id) const;
    virtual SdkChoiceAnswer IsChoiceSelectable(SdkId, ItemValue) const { return SdkChoiceAnswer::HasNoChoices; }
    virtual SdkChoiceAnswer IsChoiceVisible(SdkId, ItemValue) const { return SdkChoiceAnswer::HasNoChoices; }

    // The usual first checks of a request: `if (const auto refusal = RefuseSet(buffer)) return *refusal;`
    /// NotSupported when unavailable, then Failed without a buffer.
    std::optional<SdkResult> RefuseGet(SdkBuffer buffer) const;
    /// NotSupported when unavailable, then Refused when disabled.
    std::optional<SdkResult> RefuseReset() const;
    /// As RefuseReset, then Failed without a buffer.
    std::optional<SdkResult> RefuseSet(SdkBuffer buffer) const;

    /// False once the rules have declared that this printer lacks the setting.
    bool available = true;
    /// A rule or an action changed the value, and the manager has yet to store it.
    bool changedByRules = false;

protected:
    /// A request's number, in as many bytes as the view's size says, four at most.
    int ReadSdkNumber(SdkBuffer buffer) const;
    void WriteSdkNumber(SdkBuffer buffer, int number, size_t index = 0) const;

private:
    CmSvConflict& manager_;
    std::string_view key_;
    ItemId id_;
    CmSvValueType type_;
    SdkView sdk_;
    std::optional<PreviewTarget> preview_;
};

/// What an item's value is compared with, or its baseline taken from.
enum class CmSvSource {
    DriverDefaults,  ///< as a baseline: the value that the item holds
    Settings,        ///< the working DEVMODE
    Kept,            ///< compares as Settings; as a baseline, the value held before that comparison
};

/// An item with a value, and with a baseline from which the rules see what changed.
class CmSvItem : public CmSv {
public:
    template <class Row>
    CmSvItem(CmSvConflict& manager, const Row& row, CmSvValueType type)
        : CmSv(manager, row, type), defineConstant_(row.constant) {}

    /// False when nothing was loaded; the value then stays. May be called with any DEVMODE, to compare.
    virtual bool LoadValue(const FullDevmode& devmode) = 0;
    virtual bool StoreValue(FullDevmode& devmode) = 0;

    /// Whether loading from the source would leave the value as it is. An item that loads nothing never matches.
    virtual bool MatchesSource(CmSvSource source) = 0;
    virtual void SetBaseline(CmSvSource source) = 0;
    virtual bool IsValueChanged() const = 0;

    /// The value, the baseline, and what the driver's default DEVMODE holds. Nothing for a list without choices.
    virtual std::optional<CmSvTypedValue> GetTypedValue() const = 0;
    virtual std::optional<CmSvTypedValue> GetTypedBaseline() const = 0;
    virtual std::optional<CmSvTypedValue> GetTypedDefault() = 0;

    std::string GetValueAtom() const override;
    std::string GetChangeAtom() override;

    /// The value found at registration is a fixed fact to the rules.
    bool DefinesConstant() const { return defineConstant_; }

protected:
    const FullDevmode& DevmodeOf(CmSvSource source) const;

private:
    bool defineConstant_;
};

/// The `look` of a row whose kind has none.
struct NoLook {};

/// An item that only answers actions.
class CmSvPredicate : public CmSv {
public:
    using Kind = CmSvPredicate;
    using Look = NoLook;

    template <class Row>
    CmSvPredicate(CmSvConflict& manager, const Row& row)
        : CmSv(manager, row, CmSvValueType::Predicate), action_(row.action) {}

    bool DoAction(ActionCall& call) override { return action_ && action_(*this, call); }

private:
    bool (*action_)(CmSvPredicate&, ActionCall&);
};

}  // namespace vms
