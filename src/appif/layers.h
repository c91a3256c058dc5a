// The rows of each layer, and what the printer-class layer gives the others. A request passes the PostScript rows
// first, then the printer-class rows, then the common ones: where two layers list an id, the later layer's row never
// runs, and the first may call the other's handler by name.
#pragma once

#include "appif/request_row.h"

namespace vms {

struct RequestSupportTable;

/// The ids that the common layer answers for every printer.
RequestTable CommonRequests();
/// The printer-class layer's, the ids that it refuses by number among them.
RequestTable PrinterClassRequests();
/// The PostScript layer's.
RequestTable PostScriptRequests();

/// NotSupported when the printer does not answer the id, or when the id lies beyond the table. The table is built
/// first, with the object's ApplyRequestList, when it never was. Ids of another numbering answer Done.
SdkResult IsRequestSupported(CmNonSvSDK& sdk, SdkId id);

/// Writes the printer-class entries into the table and sets its count.
SdkResult BuildRequestList(CmNonSvSDK& sdk, RequestSupportTable& table);

/// BuildRequestList, and then what the PostScript layer answers besides or refuses. Answers what the size query of
/// SdkId::Resolution answered, or why the table could not be built.
SdkResult ApplyPostScriptRequestList(CmNonSvSDK& sdk);

}  // namespace vms
