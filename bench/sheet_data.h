#pragma once

#include "context/user_data.h"

namespace vms::bench {

// Runs a measurement on the user data of a document sheet of the bench's printer. It has no item manager yet.
void WithSheetData(void (*measure)(UserData&));

}  // namespace vms::bench
