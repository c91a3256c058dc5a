#include <gmock/gmock.h>

#include <cstdio>

#include "base/private_heap.h"

int main(int argc, char** argv) {
    // What a test printed before it crashed must not be lost.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleMock(&argc, argv);
    vms::CreatePrivateHeap();
    return RUN_ALL_TESTS();
}
