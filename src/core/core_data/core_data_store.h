#pragma once

#include <memory>

#include "base/bytes.h"
#include "platform/handles.h"
#include "vocabulary/core_data.h"

namespace vms {

class CoreInstance;

/// A stored record, as the model sees it when it is asked to judge or convert its option block.
struct StoredCoreData {
    CoreDataForm form;
    std::uint32_t optionBlockTag;  ///< 0 in the oldest form
    ByteView options;              ///< from the start of the option block to the end of what was stored
};

/// The printer's own record, else the one of the configuration file, else the defaults; brought into the current form
/// and given the user's lock button. Null only without a description.
std::unique_ptr<CoreDataRecord> ReadCoreData(CoreInstance& core);

/// A failure leaves the record that was stored before.
bool WriteCoreData(HANDLE printer, const CoreDataRecord& record);

/// Lends the printer another record. Afterwards its data are as they were, also when it had no record of its own.
class TemporaryCoreData : Immovable {
public:
    TemporaryCoreData(HANDLE printer, const CoreDataRecord& record);
    ~TemporaryCoreData();

private:
    HANDLE printer_;
    Bytes before_;
    std::uint32_t statedSize_ = 0;
    bool written_ = false;
};

}  // namespace vms
