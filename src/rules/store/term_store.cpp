/*
 * Builds and hands out the unique atoms, functors and basic terms that rule programs are made of,
 * so that equal names can be compared by address. The constructor enters the fixed vocabulary
 * first, through the same find-or-create path that later text takes: a text becomes an atom, an
 * atom with an arity becomes a functor, and a functor without arguments becomes a term. Names and
 * argument slots come from the arena, while functors sit in a deque in order of creation. Functors
 * that belong to a base functor are kept apart and are found by the serials of base and name.
 */
#include "rules/store/term_store.h"

#include <utility>

#include "rules/store/error.h"

namespace vms::rules {
namespace {

struct Spelling {
    Keyword keyword;
    std::string_view name;
    size_t arity;
};

// Name and arity together identify a row, so a name may appear twice: "+" with 2 arguments is Add
// and with 1 is Plus. Two rows equal in both would share one functor, which would keep the keyword
// of the later row.
constexpr Spelling kSpellings[] = {
    {Keyword::On, "ON", 0},
    {Keyword::Off, "OFF", 0},
    {Keyword::True, "true", 0},
    {Keyword::Fail, "fail", 0},
    {Keyword::Cut, "!", 0},
    {Keyword::Rule, ":-", 2},
    {Keyword::Query, "?-", 1},
    {Keyword::And, ",", 2},
    {Keyword::Bar, "|", 2},
    {Keyword::Semicolon, ";", 2},
    {Keyword::Not, "not", 1},
    {Keyword::Apply, "apply", 1},
    {Keyword::PropertyOf, "::", 2},
    {Keyword::Unify, "=", 2},
    {Keyword::Member, "member", 2},
    {Keyword::Status2, "status", 2},
    {Keyword::Status4, "status", 4},
    {Keyword::Disable, "disable", 0},
    {Keyword::Enable, "enable", 0},
    {Keyword::Show, "show", 0},
    {Keyword::Hide, "hide", 0},
    {Keyword::ReadOnly, "readonly", 0},
    {Keyword::Writable, "writable", 0},
    {Keyword::Unsupported, "unsupported", 0},
    {Keyword::Enable3, "enable", 3},
    {Keyword::Show3, "show", 3},
    {Keyword::ReadOnly3, "readonly", 3},
    {Keyword::Unsupported3, "unsupported", 3},
    {Keyword::Constant, "constant", 0},
    {Keyword::Wait, "wait", 1},
    {Keyword::Reason1, "reason", 1},
    {Keyword::SetReason1, "sreason", 1},
    {Keyword::CopyReason1, "rreason", 1},
    {Keyword::Reason3, "reason", 3},
    {Keyword::SetReason3, "sreason", 3},
    {Keyword::CopyReason2, "rreason", 2},
    {Keyword::SelectEnable, "select_enable", 2},
    {Keyword::SelectShow, "select_show", 2},
    {Keyword::DisableElement, "disable_element", 2},
    {Keyword::EnableElement, "enable_element", 2},
    {Keyword::ShowElement, "show_element", 2},
    {Keyword::HideElement, "hide_element", 2},
    {Keyword::UnsupportedElement, "unsupported_element", 2},
    {Keyword::ReasonElement, "reason_element", 3},
    {Keyword::SetReasonElement, "sreason_element", 3},
    {Keyword::CopyReasonElement, "rreason_element", 3},
    {Keyword::Win9x, "win9X", 0},
    {Keyword::Win95, "win95", 0},
    {Keyword::Win98, "win98", 0},
    {Keyword::WinNt, "winNT", 0},
    {Keyword::Win2k, "win2k", 0},
    {Keyword::Foliamixer, "Foliamixer", 0},
    {Keyword::Sdk, "SDK", 0},
    {Keyword::Add, "+", 2},
    {Keyword::Subtract, "-", 2},
    {Keyword::Multiply, "*", 2},
    {Keyword::Divide, "/", 2},
    {Keyword::Modulo, "mod", 2},
    {Keyword::BitAnd, "/\\", 2},
    {Keyword::BitOr, "\\/", 2},
    {Keyword::Plus, "+", 1},
    {Keyword::Minus, "-", 1},
    {Keyword::Complement, "~", 1},
    {Keyword::Is, "is", 2},
    {Keyword::Equal, "=:=", 2},
    {Keyword::NotEqual, "=\\=", 2},
    {Keyword::Less, "<", 2},
    {Keyword::Greater, ">", 2},
    {Keyword::LessOrEqual, "<=", 2},
    {Keyword::GreaterOrEqual, ">=", 2},
};
// One value below Count has no row; its slot in keywords_ stays null, so its functor must not be
// asked for.
static_assert(std::size(kSpellings) + 1 == static_cast<size_t>(Keyword::Count));

}  // namespace

TermStore::TermStore() {
    for (const Spelling& spelling : kSpellings) {
        ZULFunctor& functor = Functor(spelling.name, spelling.arity);
        functor.keyword = spelling.keyword;
        // The address stays valid, because a deque that grows only at its end does not move its
        // elements.
        keywords_[static_cast<size_t>(spelling.keyword)] = &functor;
    }
    variableX_ = NewVariable(arena_, Intern("_X"), 0);
    variableY_ = NewVariable(arena_, Intern("_Y"), 1);
}

Atom& TermStore::Intern(std::string_view text) {
    if (Atom* known = atoms_.Find(text)) return *known;

    // The text is copied because the caller's buffer may change, as joinedName_ does at the next
    // ChoiceName.
    const std::span<char> copy = arena_.NewArray<char>(text.size() + 1);
    text.copy(copy.data(), text.size());
    Atom& atom = arena_.New<Atom>();
    atom.text = {copy.data(), text.size()};
    atom.serial = static_cast<uint32_t>(atoms_.Count());
    atoms_.Add(atom);
    return atom;
}

Atom& TermStore::ChoiceName(const Atom& element, const Atom& choice) {
    return Intern(joinedName_.assign(element.text).append("@").append(choice.text));
}

ZULFunctor& TermStore::Functor(Atom& name, size_t arity) {
    // Small arities have a slot of their own in the atom and never enter the linked list searched
    // below.
    if (arity < name.atomAndElement.size()) {
        ZULFunctor*& known = name.atomAndElement[arity];
        if (!known) known = &NewFunctor(name, arity, nullptr);
        return *known;
    }
    for (ZULFunctor* functor = name.functors; functor; functor = functor->nextOfName) {
        if (functor->arity == arity) return *functor;
    }
    if (arity > kMaxArity) RaiseLoadError(ErrorCode::TooManyArguments);

    ZULFunctor& functor = NewFunctor(name, arity, nullptr);
    functor.nextOfName = std::exchange(name.functors, &functor);
    return functor;
}

ZULFunctor& TermStore::Property(ZULFunctor& base, Atom& name) {
    // An unknown pair yields a null entry that is filled at once. Property functors are not
    // entered in the atom, so Functor(name, 1) never returns one.
    ZULFunctor*& property = properties_[{base.serial, name.serial}];
    if (!property) property = &NewFunctor(name, 1, &base);
    return *property;
}

ZULFunctor& TermStore::NewFunctor(Atom& name, size_t arity, ZULFunctor* base) {
    // Both allocations come before the append, so if one throws, functors_ holds no half-filled
    // entry.
    auto rows = base ? std::make_unique<PropertyValues>() : nullptr;
    const std::span<Term> bound = arena_.NewArray<Term>(arity);
    ZULFunctor& functor = functors_.emplace_back(arena_, name, arity);
    functor.base = base;
    functor.serial = static_cast<uint32_t>(functors_.size() - 1);
    // A property is local when its base's name starts with '$'; its own name does not count.
    functor.local = (base ? base->Name() : name.text).starts_with('$');
    functor.bound = bound;
    functor.rows = std::move(rows);
    return functor;
}

Term TermStore::Integer(int32_t value) {
    Term& known = integers_[value];
    if (!known) {
        ZULTerm& integer = NewTerm(arena_, TermKind::Integer, {});
        integer.value = value;
        known = &integer;
    }
    return known;
}

Term TermStore::AtomTerm(Atom& name) {
    // The term is kept in the atom, so one name gives the same term each time.
    if (!name.term) name.term = Compound(Functor(name, 0), {});
    return name.term;
}

}  // namespace vms::rules
