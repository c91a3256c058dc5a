// The object that answers one request of another program, and the order in which the driver's layers see it.
#pragma once

#include <cstdint>
#include <optional>

#include "appif/request_row.h"
#include "base/memory_pool.h"
#include "items/framework/sdk_buffer.h"
#include "platform/windows.h"
#include "vocabulary/feature.h"
#include "vocabulary/group_id.h"
#include "vocabulary/item_id.h"
#include "vocabulary/model_number.h"
#include "vocabulary/sdk_id.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class CmSvConflict;
class DriverContext;
class PCConfiguration;
class UserData;
struct CoreDataRecord;
struct DeviceDescription;
struct FullDevmode;
struct PCPdlData;
struct PsOptionBlock;

/// What GetItemLockState says of an item found by its item id.
enum class ItemLockState : std::uint32_t {
    Open = 0,         ///< its control is shown and enabled
    NoControl = 1,    ///< there is no such item, or it has no control
    Unavailable = 2,  ///< the printer lacks it
    Locked = 3,       ///< its control is hidden or disabled
};

/// What every request works on. It is bound to the context of its first request for good, and owns nothing: the
/// DEVMODEs, the installed options and the description are the context's.
class CmNonSvSDK : public PoolObject, Immovable {
public:
    virtual ~CmNonSvSDK() = default;

    /// The entry of a request: attaches to the context, then hands the id to the layers of the object's class in
    /// their order. A request that changes anything and does not answer Done leaves the working DEVMODE, and the items
    /// that reflect it, as they were.
    SdkResult Request(DriverContext& context, SdkOpCode operation, SdkId id, SdkBuffer buffer);

    /// Binds the object, unless it is bound already. The context should have its user data.
    virtual void Attach(DriverContext& context);
    /// Clears every field; the next request binds again.
    void Detach();
    bool IsAttached() const { return context_ != nullptr; }

    // What a handler works on. The context is there once attached; the pointers may be null.

    DriverContext& Context() const { return *context_; }
    /// The working DEVMODE: the user data's, which is the context's current one.
    FullDevmode* Settings() const { return settings_; }
    /// The driver's defaults, which a reset goes back to.
    FullDevmode* DefaultDevmode() const { return defaultDevmode_; }
    /// The installed options as the user data keeps them.
    CoreDataRecord* CoreData() const { return coreData_; }
    HANDLE PrinterHandle() const { return printer_; }
    /// 0 without a description.
    ModelNumber Model() const { return model_; }
    const DeviceDescription* Description() const { return description_; }

    bool Has(Feature feature) const;
    /// Null before the object is attached, or for a caller without it.
    UserData* User() const;
    CmSvConflict* Items() const;
    /// The installed options of CoreData(), or else the context's.
    PsOptionBlock* Options() const;
    PCPdlData* PdlData() const;
    PCConfiguration* Configuration() const;

    // The item states and the way back into the request path.

    /// Through the object's own entry and context, so that the layer that answers the id, and the items behind it,
    /// see the request as an outside caller's. NotSupported before the object is attached.
    SdkResult RequestItem(SdkOpCode operation, SdkId id, SdkBuffer buffer = {});
    /// Done when an item answers for the id and its control is enabled, Refused when it is disabled, NotSupported
    /// when no item answers or the printer lacks it.
    SdkResult GetItemState(SdkId id) const;
    ItemLockState GetItemLockState(ItemId id) const;
    /// The items take the values of the working DEVMODE where they differ from it, and the rules run again.
    void ReloadItems() const;
    /// The group's items build their choices again and reload their values; false without the group.
    bool RefreshItems(GroupId group) const;

    /// Whether the object answers as the PostScript layer does, which lets some printer-class handlers allow more.
    virtual bool HasPostScriptLayer() const { return false; }

    /// The printer-class rows, then the common ones, for the public ids. Nothing when neither layer has the id.
    std::optional<SdkResult> DispatchRequest(SdkOpCode operation, SdkId id, SdkBuffer buffer);

    /// Writes the table of supported requests: the printer-class rows and, for an object with a PostScript layer, its
    /// amendments. NotSupported where the object's layers cannot build it.
    virtual SdkResult ApplyRequestList();

protected:
    CmNonSvSDK() = default;

    /// The layers of the object's class, after it is attached.
    virtual SdkResult PassLayers(SdkOpCode operation, SdkId id, SdkBuffer buffer) = 0;
    /// Runs a layer's handler, after which the items follow what it changed.
    SdkResult RunRow(const RequestRow& row, SdkOpCode operation, SdkBuffer buffer);
    /// What the setting items registered under the id answer; NotSupported without items.
    SdkResult RequestOfItems(SdkOpCode operation, SdkId id, SdkBuffer buffer);

private:
    FullDevmode* settings_ = nullptr;
    FullDevmode* defaultDevmode_ = nullptr;
    CoreDataRecord* coreData_ = nullptr;
    DriverContext* context_ = nullptr;
    HANDLE printer_ = nullptr;
    ModelNumber model_ = 0;
    const DeviceDescription* description_ = nullptr;
};

/// The object of outside requests: the support test, the PostScript layer, the printer-class and common layers, and
/// then the setting items.
class SDK final : public CmNonSvSDK {
public:
    /// Also clears the mark that a sheet was opened for another program, which only the sheet itself sets.
    void Attach(DriverContext& context) override;
    SdkResult ApplyRequestList() override;
    bool HasPostScriptLayer() const override { return true; }

private:
    SdkResult PassLayers(SdkOpCode operation, SdkId id, SdkBuffer buffer) override;
};

/// The object through which printer-class items and handlers ask for values: the printer-class and common layers,
/// then the setting items, without the support test.
class PCSDK final : public CmNonSvSDK {
private:
    SdkResult PassLayers(SdkOpCode operation, SdkId id, SdkBuffer buffer) override;
};

}  // namespace vms
