#include "items/rule_texts/initial_facts.h"

namespace vms {

std::string BuildInitialFacts(const DeviceDescription&) {
    return "# Initial Rule >\n# > Initial Rule\n";
}

}  // namespace vms
