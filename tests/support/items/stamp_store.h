#pragma once

#include "context/user_data/stamp_list.h"

namespace vms::test {

/// Stands in for the watermark store: `bench.User().Members().stamps = &store`.
struct StampStore final : StampList {
    std::vector<Stamp> stamps;

    std::vector<Stamp> ListStamps() const override { return stamps; }
};

}  // namespace vms::test
