#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/store/functor.h"

namespace vms::rules {

/// Finds atoms by their text. The lexer asks for every name that it reads, so this is an open-addressed table: a
/// look-up touches one slot and one atom, where a chained one wanders through memory.
class AtomTable {
public:
    size_t Count() const { return count_; }

    Atom* Find(std::string_view text) const {
        const size_t hash = Hash(text);
        for (size_t i = hash; At(i).atom; ++i) {
            if (At(i).hash == hash && At(i).atom->text == text) return At(i).atom;
        }
        return nullptr;
    }

    /// The atom's text must be new.
    void Add(Atom& atom) {
        if (count_ >= slots_.size() / 4 * 3) {
            for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(slots_.size() * 2))) {
                if (slot.atom) Place(slot);
            }
        }
        Place({Hash(atom.text), &atom});
        ++count_;
    }

private:
    struct Slot {
        size_t hash = 0;
        Atom* atom = nullptr;
    };
    static constexpr size_t kFirstSize = 4096;  ///< a power of two; enough for a printer's settings and choices

    static size_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }
    const Slot& At(size_t index) const { return slots_[index & (slots_.size() - 1)]; }

    void Place(const Slot& slot) {
        size_t index = slot.hash;
        while (At(index).atom) ++index;
        slots_[index & (slots_.size() - 1)] = slot;
    }

    std::vector<Slot> slots_ = std::vector<Slot>(kFirstSize);
    size_t count_ = 0;
};

}  // namespace vms::rules
