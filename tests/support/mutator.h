#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>
#include <vector>

namespace vms::test {

// Damages good data the way disks, networks and other programs do. The same seed gives the same damage.
// Standard C++ only, so that native tests can use it.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    size_t Below(size_t limit) { return limit ? random_() % limit : 0; }

    // One to four changes. Half of them fall in the first bytes, where sizes and offsets are.
    std::vector<uint8_t> Mutate(std::span<const uint8_t> original) {
        std::vector<uint8_t> bytes(original.begin(), original.end());
        for (size_t changes = 1 + Below(4); changes > 0 && !bytes.empty(); --changes) Change(bytes);
        return bytes;
    }

private:
    void Change(std::vector<uint8_t>& bytes) {
        constexpr size_t kHead = 512;
        constexpr uint32_t kAwkward[] = {0, 1, 0x7F, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

        const size_t at = Below(Below(2) ? bytes.size() : std::min(bytes.size(), kHead));
        const size_t run = std::min(1 + Below(64), bytes.size() - at);
        const auto first = bytes.begin() + static_cast<ptrdiff_t>(at);
        switch (Below(8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(first, first + static_cast<ptrdiff_t>(run)); break;
            case 2: std::fill_n(first, run, static_cast<uint8_t>(random_())); break;
            case 3: bytes[at] ^= static_cast<uint8_t>(1 << Below(8)); break;
            case 4: bytes[at] = static_cast<uint8_t>(random_()); break;
            case 5: bytes.insert(first, run, static_cast<uint8_t>(random_())); break;
            default: std::memcpy(&*first, &kAwkward[Below(std::size(kAwkward))], std::min(run, Below(2) * 2 + 2));
        }
    }

    std::mt19937 random_;
};

}  // namespace vms::test
