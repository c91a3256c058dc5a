#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "rules/store/atom_table.h"
#include "rules/store/functor.h"

namespace vms::rules {

inline constexpr size_t kMaxNameLength = 511;

/// Makes atoms, integers and functors unique, and owns every term that lives as long as the context.
class TermStore {
public:
    TermStore();

    ZULArena& Arena() { return arena_; }
    /// In order of creation.
    std::pmr::deque<ZULFunctor>& Functors() { return functors_; }

    Atom& Intern(std::string_view text);
    /// For a text from the host: one that is too long for a name counts as the empty name.
    Atom& InternName(std::string_view text) { return Intern(text.size() > kMaxNameLength ? "" : text); }
    /// "element@choice".
    Atom& ChoiceName(const Atom& element, const Atom& choice);
    const Atom* Find(std::string_view text) const { return atoms_.Find(text); }

    /// These find or create. More than 31 arguments are a load error.
    ZULFunctor& Functor(Atom& name, size_t arity);
    ZULFunctor& Functor(std::string_view name, size_t arity) { return Functor(Intern(name), arity); }
    ZULFunctor& Functor(Keyword keyword) const { return *keywords_[static_cast<size_t>(keyword)]; }
    ZULFunctor& ElementNamed(Atom& name) { return Functor(name, 1); }
    ZULFunctor& Property(ZULFunctor& base, Atom& name);

    Term Integer(int32_t value);
    Term AtomTerm(Atom& name);
    Term AtomTerm(Keyword keyword) { return AtomTerm(*Functor(keyword).name); }
    Term HostAtom(std::string_view text) { return AtomTerm(InternName(text)); }
    Term OnOff(bool on) { return AtomTerm(on ? Keyword::On : Keyword::Off); }
    Term Truth(bool holds) { return AtomTerm(holds ? Keyword::True : Keyword::Fail); }
    Term Compound(ZULFunctor& functor, std::initializer_list<Term> children) {
        return NewCompound(arena_, functor, children);
    }
    Term Compound(Keyword keyword, std::initializer_list<Term> children) {
        return Compound(Functor(keyword), children);
    }
    /// The variables `_X` in slot 0 and `_Y` in slot 1, for the clauses and goals that the engine writes itself.
    Term VariableX() const { return variableX_; }
    Term VariableY() const { return variableY_; }

private:
    ZULFunctor& NewFunctor(Atom& name, size_t arity, ZULFunctor* base);

    ZULArena arena_;
    AtomTable atoms_;
    std::pmr::unordered_map<int32_t, Term> integers_{arena_.Resource()};
    std::pmr::deque<ZULFunctor> functors_{arena_.Resource()};
    std::map<std::pair<uint32_t, uint32_t>, ZULFunctor*> properties_;  ///< by the serials of base and name
    std::array<ZULFunctor*, static_cast<size_t>(Keyword::Count)> keywords_{};
    std::string joinedName_;
    Term variableX_ = nullptr;
    Term variableY_ = nullptr;
};

}  // namespace vms::rules
