// What the items of the installed options share. They belong to the printer: a store changes the working core data, and
// a request of another program saves those at once.
#pragma once

#include "items/rows.h"

namespace vms {

/// The code of the WM_COMMAND, from control 0, that tells a page that an installed option has changed.
inline constexpr WORD kDeviceOptionChangedNotification = 2034;

enum class OptionEffect {
    None,
    TellsPage,
    ChangesBins,  ///< and tells the page
};

/// Runs what follows from a store. The page may be null.
void ApplyOptionEffect(const CmSv& item, OptionEffect effect, HWND page);

/// Whether the caller can open the printer with full access.
bool MayAdminister(const DriverContext& context);
bool MayAdminister(const CmSv& item);
/// Failed without a printer handle, Refused for a caller who may not administer the printer.
std::optional<SdkResult> RefuseNonAdministrator(const CmSv& item);

/// Saves the working core data, which must exist. When that fails, the installed options become `before` again.
bool SaveOrRestoreOptions(const CmSv& item, const PsOptionBlock& before);
bool SaveOrRestoreOptions(const DriverContext& context, CoreDataRecord& coreData, const PsOptionBlock& before);

template <class Shown>
class OptionItem : public Shown {
public:
    template <class Row>
    OptionItem(CmSvConflict& manager, const Row& row, OptionEffect effect = OptionEffect::None)
        : Shown(manager, row), effect_(effect) {}

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        page_ = dialog;
        return Shown::UpdateControl(dialog, mode);
    }

    bool StoreValue(FullDevmode& devmode) override {
        if (!Shown::StoreValue(devmode)) return false;
        ApplyOptionEffect(*this, effect_, page_);
        return true;
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        return this->Options() ? Shown::GetValue(id, buffer) : SdkResult::Failed;
    }

protected:
    /// The dialog that showed the item last, or null.
    HWND Page() const { return page_; }

    /// Stores the value that `assign` gives the item, and saves. Nothing changes unless the answer is Done.
    SdkResult AssignAndSave(auto assign, SdkResult whenNotSaved) {
        if (!this->Options()) return SdkResult::Failed;
        const auto before = this->current_;
        if (const SdkResult result = assign(); result != SdkResult::Done) return result;
        const PsOptionBlock optionsBefore = *this->Options();
        StoreValue(this->Settings());
        if (SaveOrRestoreOptions(*this, optionsBefore)) return SdkResult::Done;
        this->current_ = before;
        ApplyOptionEffect(*this, effect_, page_);
        return whenNotSaved;
    }

private:
    OptionEffect effect_;
    HWND page_ = nullptr;
};

/// An option that other programs reach only on the models that allow it.
template <class Option>
class OnAllowingModels : public Option {
public:
    using Option::Option;

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        return IsAllowed() ? Option::GetValueSize(id, buffer) : SdkResult::NotSupported;
    }
    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        return IsAllowed() ? Option::GetValue(id, buffer) : SdkResult::NotSupported;
    }
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        return IsAllowed() ? Option::SetValue(id, buffer) : SdkResult::NotSupported;
    }
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override {
        return IsAllowed() ? Option::ResetValue(id, buffer) : SdkResult::NotSupported;
    }

private:
    bool IsAllowed() const { return this->available && this->Has(Feature::SdkDeviceOptions); }
};

using OptionSwitch = OptionItem<CmSvCheckBox>;
using OptionList = OptionItem<CmSvComboBox>;

}  // namespace vms
