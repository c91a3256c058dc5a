#pragma once

#include <concepts>
#include <initializer_list>
#include <type_traits>

namespace vms {

// A word of flag bits named by an enum. It has the enum's size, so stored layouts can hold it.
//     word.Has(Finishing::Punch)      word.HasAny({Finishing::Punch, Finishing::Fold})
template <typename Enum>
class Flags {
public:
    using Word = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    constexpr Flags(Enum bit) : word_(static_cast<Word>(bit)) {}
    constexpr Flags(std::initializer_list<Enum> bits) {
        for (Enum bit : bits) word_ |= static_cast<Word>(bit);
    }
    static constexpr Flags FromRaw(Word word) { return static_cast<Enum>(word); }

    constexpr Word Raw() const { return word_; }
    constexpr bool Any() const { return word_ != 0; }
    constexpr bool None() const { return word_ == 0; }

    // All of the bits; at least one of them.
    constexpr bool Has(Flags bits) const { return (word_ & bits.word_) == bits.word_; }
    constexpr bool HasAny(Flags bits) const { return (word_ & bits.word_) != 0; }

    constexpr void Set(Flags bits, bool on = true) { *this = on ? *this | bits : Without(bits); }
    constexpr void Clear(Flags bits) { Set(bits, false); }
    constexpr void Toggle(Flags bits) { word_ ^= bits.word_; }
    // Takes the given bits as they are in `source`.
    constexpr void CopyFrom(Flags source, Flags bits) { *this = Without(bits) | (source & bits); }

    constexpr Flags Without(Flags bits) const { return FromRaw(static_cast<Word>(word_ & ~bits.word_)); }
    friend constexpr Flags operator|(Flags a, Flags b) { return FromRaw(static_cast<Word>(a.word_ | b.word_)); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromRaw(static_cast<Word>(a.word_ & b.word_)); }
    constexpr Flags& operator|=(Flags bits) { return *this = *this | bits; }
    constexpr Flags& operator&=(Flags bits) { return *this = *this & bits; }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Word word_ = 0;
};

// The number behind an enumerator.
template <typename Enum>
    requires std::is_enum_v<Enum>
constexpr std::underlying_type_t<Enum> ToRaw(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

// IsOneOf(paper, {Paper::A4, Paper::Letter})
template <typename T>
constexpr bool IsOneOf(const T& value, std::initializer_list<std::type_identity_t<T>> candidates) {
    for (const T& candidate : candidates) {
        if (candidate == value) return true;
    }
    return false;
}

}  // namespace vms
