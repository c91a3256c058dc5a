#pragma once

namespace vms {

class CoreInstance;
struct FullDevmode;

/// Takes the public fields that the source names in dmFields, as far as the device can do them: the core's default of
/// MergePublicPart. The source's paper is completed on the way. False without a description or a paper list.
bool MergePublicDevmode(CoreInstance& core, FullDevmode& source, FullDevmode& destination);

}  // namespace vms
