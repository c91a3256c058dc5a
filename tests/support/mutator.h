#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace vms::test {

// `./test soak` runs the long form of the random runs (VMS_SOAK_FULL=1); `./test` runs each briefly and always alike.
inline bool IsFullSoak() {
    const char* full = std::getenv("VMS_SOAK_FULL");
    return full && *full == '1';
}

/// VMS_SOAK_SEED when it is set; else a new seed for each full run, and always the same for the short one.
inline uint32_t ChooseSoakSeed() {
    constexpr uint32_t kShortRunSeed = 1;
    if (const char* given = std::getenv("VMS_SOAK_SEED"); given && *given) {
        return static_cast<uint32_t>(std::strtoul(given, nullptr, 10));
    }
    if (!IsFullSoak()) return kShortRunSeed;
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

/// Tells the test runner that a long run has done another stretch of its work, so that it gets its time limit afresh.
inline void SayStillWorking(const std::string& stretch) {
    std::printf("Still working: %s\n", stretch.c_str());
    std::fflush(stdout);
}

/// How many mutations a run of `count` makes: in the long form, ten times as many.
inline int Mutations(int count) {
    constexpr int kLongFormFactor = 10;
    return IsFullSoak() ? count * kLongFormFactor : count;
}

/// The seed of a mutation run: its own in the short form, so that `./test` always tries the same damage; in the long
/// form the soak's seed too, so that each full run tries new damage and VMS_SOAK_SEED repeats it.
inline uint32_t MutationSeed(uint32_t own) {
    return IsFullSoak() ? own + ChooseSoakSeed() : own;
}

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
