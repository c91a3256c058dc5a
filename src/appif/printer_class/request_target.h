// What a printer-class request works on: the working DEVMODE of the attached context, its printer, its items and the
// way back into the request path.
#pragma once

#include <functional>

#include "appif/printer_class/device_tests.h"
#include "items/framework/sdk_buffer.h"
#include "vocabulary/feature.h"
#include "vocabulary/model_number.h"
#include "vocabulary/sdk_id.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class CmSvConflict;
class DriverContext;
class PCConfiguration;
struct CoreDataRecord;
struct DeviceDescription;
struct FullDevmode;
struct PCPdlData;
struct PsOptionBlock;

/// A request through the object's own entry, so that the layer that answers the id and the items behind it see it.
using NestedRequest = std::function<SdkResult(SdkOpCode, SdkId, SdkBuffer)>;

struct PrinterClassTarget {
    DriverContext& context;
    FullDevmode& devmode;
    const FullDevmode* defaults = nullptr;  ///< the driver's default DEVMODE
    CoreDataRecord* coreData = nullptr;     ///< the installed options as the user data keeps them; may be null
    const DeviceDescription* description = nullptr;
    ModelNumber model = 0;
    NestedRequest request;

    /// Over the context's user data, which must be attached.
    static PrinterClassTarget Of(DriverContext& context, NestedRequest request);

    bool Has(Feature feature) const;
    /// Null when the caller has none.
    PsOptionBlock* Options() const;
    CmSvConflict* Items() const;
    PCPdlData* PdlData() const;
    PCConfiguration* Configuration() const;
    DeviceTestInput Tests() const { return {context, devmode, description, coreData}; }

    /// Through `request`; NotSupported without one.
    SdkResult Request(SdkOpCode operation, SdkId id, SdkBuffer buffer = {}) const;
};

}  // namespace vms
