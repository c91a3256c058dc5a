/*
 * Supplies what items share whatever value they hold: shortcuts to the surroundings that the
 * manager reaches, the first checks of requests from other programs, the copying of numbers to and
 * from their buffers, and the atoms that the rules read. A set request goes through RefuseSet,
 * which asks RefuseReset and then RefuseGet, before its buffer is read. The atoms are built from
 * the typed value and baseline that the derived classes give.
 */
#include "items/framework/item.h"

#include <algorithm>

#include "context/driver_context.h"
#include "context/user_data.h"
#include "items/controls/control.h"
#include "items/item_manager.h"
#include "psmodel/features/model_features.h"

namespace vms {
namespace {

constexpr size_t kMaxKeywordAtomLength = 31;
constexpr size_t kMaxNumberAtomLength = 7;

// Keywords are cut to the caller's limit and numbers to seven characters, sign included, so
// -1234567 becomes "-123456". Texts and missing values give "_".
std::string AtomOf(const std::optional<CmSvTypedValue>& value, size_t maxKeywordLength) {
    if (!value) return "_";
    switch (value->kind) {
        case CmSvValueType::OnOff: return value->number ? "ON" : "OFF";
        case CmSvValueType::Choice: return value->text.substr(0, maxKeywordLength);
        case CmSvValueType::Number: return std::to_string(value->number).substr(0, kMaxNumberAtomLength);
        default: return "_";
    }
}

// A view size of 0 counts as a full int here, 2 as two bytes, and 8 is held to four, so the copies
// below stay within the int.
size_t SdkNumberWidth(const SdkView& view) {
    return view.size == 0 ? sizeof(int) : std::min<size_t>(view.size, sizeof(int));
}

}  // namespace

DriverContext& CmSv::Context() const {
    return manager_.Context();
}

UserData& CmSv::User() const {
    return manager_.User();
}

FullDevmode& CmSv::Settings() const {
    return manager_.Settings();
}

const FullDevmode& CmSv::DriverDefaults() const {
    return manager_.DriverDefaults();
}

PsOptionBlock* CmSv::Options() const {
    CoreDataRecord* coreData = User().GetCoreData();
    return coreData ? &coreData->options : nullptr;
}

const DeviceDescription* CmSv::Description() const {
    return Context().GetDeviceDescription();
}

ModelNumber CmSv::Model() const {
    return Context().GetModelNumber();
}

bool CmSv::Has(Feature feature) const {
    return TestModelFeature(Model(), feature);
}

bool CmSv::IsDisabled() const {
    return Control() && !Control()->enabled;
}

bool CmSv::AcceptsPreviewClicks() const {
    return !Control() || (Control()->enabled && !Control()->readOnly);
}

SdkResult CmSv::GetValueSize(SdkId, SdkBuffer buffer) {
    if (sdk_.size == 0) return SdkResult::NotSupported;
    if (const auto refusal = RefuseGet(buffer)) return *refusal;
    buffer.Write<std::uint32_t>(sdk_.size);
    return SdkResult::Done;
}

bool CmSv::IsControlEnabled(SdkId) const {
    return Control() && Control()->enabled;
}

bool CmSv::IsControlVisible(SdkId) const {
    return Control() && Control()->visible;
}

std::optional<SdkResult> CmSv::RefuseGet(SdkBuffer buffer) const {
    if (!available) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    return std::nullopt;
}

std::optional<SdkResult> CmSv::RefuseReset() const {
    if (!available) return SdkResult::NotSupported;
    // With enabledWith set, another item's control decides, asked through the manager. Otherwise
    // an item without a control counts as not disabled, and that test refuses nothing.
    const bool disabled =
        sdk_.enabledWith == ItemId::None ? IsDisabled() : !manager_.IsControlEnabled(sdk_.enabledWith);
    if (disabled || sdk_.readOnly) return SdkResult::Refused;
    return std::nullopt;
}

std::optional<SdkResult> CmSv::RefuseSet(SdkBuffer buffer) const {
    if (const auto refusal = RefuseReset()) return refusal;
    return RefuseGet(buffer);
}

int CmSv::ReadSdkNumber(SdkBuffer buffer) const {
    // Starts at zero because a narrow view fills just part of the int: two bytes FF FF give 65535,
    // not -1.
    int number = 0;
    std::memcpy(&number, buffer.Data(), SdkNumberWidth(sdk_));
    return number;
}

void CmSv::WriteSdkNumber(SdkBuffer buffer, int number, size_t index) const {
    const size_t width = SdkNumberWidth(sdk_);
    std::memcpy(static_cast<std::byte*>(buffer.Data()) + index * width, &number, width);
}

const FullDevmode& CmSvItem::DevmodeOf(CmSvSource source) const {
    return source == CmSvSource::DriverDefaults ? DriverDefaults() : Settings();
}

std::string CmSvItem::GetValueAtom() const {
    return AtomOf(GetTypedValue(), kMaxKeywordAtomLength);
}

std::string CmSvItem::GetChangeAtom() {
    if (!changedByRules || Type() == CmSvValueType::Text || !GetTypedValue()) return GetValueAtom();
    // The baseline is taken anew from the working DEVMODE, so the left side of the arrow is what
    // is still stored there. The earlier baseline is lost. Keywords stay whole in this form, while
    // numbers keep their limit.
    SetBaseline(CmSvSource::Settings);
    return AtomOf(GetTypedBaseline(), std::string::npos) + "->" + AtomOf(GetTypedValue(), std::string::npos);
}

}  // namespace vms
