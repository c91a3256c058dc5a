#include "listing.h"

namespace vms::rules {
namespace {

TEST(Engine, ReportsOnlySixOptions) {
    const Engine engine = prolog_init(0xFFFFFFFF);
    EXPECT_EQ(ZUL_get_options(*engine), 0x802Fu);
    ZUL_set_options(*engine, 0x58);
    EXPECT_EQ(ZUL_get_options(*engine), 0x8u);
}

TEST(Engine, PlatformAtomsFollowTheOptionsThenTheSystemThenTheHost) {
    using enum SystemVersion::Platform;
    struct Case {
        uint32_t options;
        SystemVersion system;
        bool foliamixer;
        Strings holding;
    };
    const Case cases[] = {
        {option::kWindows9x, {WindowsNt, 5, 0}, true, {"win95", "win98", "win9X"}},
        {option::kWindowsNt4, {}, true, {"winNT"}},
        {option::kWindows2000, {}, false, {"win2k"}},
        {0, {Windows9x, 4, 0}, false, {"win95", "win9X"}},
        {0, {Windows9x, 4, 90}, false, {"win98", "win9X"}},
        {0, {WindowsNt, 5, 1}, true, {"win2k"}},
        {0, {WindowsNt, 10, 0}, false, {"winNT"}},
        {0, {WindowsNt, 10, 0}, true, {"Foliamixer"}},
    };
    for (const Case& platform : cases) {
        FakeHost host(platform.options, platform.system);
        host.foliamixer = platform.foliamixer;
        Strings holding;
        for (const std::string atom : {"win95", "win98", "win9X", "winNT", "win2k", "Foliamixer", "SDK"}) {
            ASSERT_EQ(host.Load("on" + atom + " :- " + atom + "."), 0);
            if (host.Holds("on" + atom)) holding.push_back(atom);
        }
        EXPECT_EQ(holding, platform.holding);
    }
}

TEST(Engine, DefinesConstants) {
    FakeHost host;
    const auto define = [&](std::string_view name, const TypedValue& value) {
        return ZUL_define_constant(*host.engine, name, value);
    };
    EXPECT_EQ(define("User$Admin", TypedValue::OnOff(true)), ConstantResult::Defined);
    EXPECT_EQ(define("Max_Copies", TypedValue::Number(9)), ConstantResult::Defined);
    EXPECT_EQ(define("Mode", TypedValue::Text("PLAIN")), ConstantResult::Defined);
    EXPECT_EQ(define("Mode", TypedValue::Number(1)), ConstantResult::AlreadyDefined);
    for (const char* name : {"$local", "_x", "Tray2"})
        EXPECT_EQ(define(name, TypedValue::Number(1)), ConstantResult::BadName);
    for (const TypedValue& value : {TypedValue::Choice("A"), TypedValue::Text("2UP")}) {
        EXPECT_EQ(define("Other", value), ConstantResult::BadValue);
    }

    EXPECT_EQ(Listing(host, "Mode(FANCY). p :- User$Admin(ON), not Mode(FANCY), Max_Copies(_N)."), "p :- _N = 9.");
    EXPECT_EQ(host.Load("Mode(FANCY) :- true."), 277);
}

TEST(Engine, AddressesAnElementByIdOnlyWhenItHasOne) {
    FakeHost host;
    host.AddSwitches({"WithId", "WithoutId"});
    ZUL_register_element(*host.engine, "WithoutId", 0);
    ZULHostCallbacks refusing;
    ZUL_set_id_callbacks(*host.engine, refusing);
    EXPECT_TRUE(host.Holds("status(WithoutId, OFF)"));
    EXPECT_FALSE(host.Holds("status(WithId, _)"));
}

TEST(Engine, KeepsTheFirstElementOfAnIdAndWorksWithoutAHost) {
    const Engine engine = prolog_init(option::kUnboundMode | option::kTrace);
    ZUL_register_element(*engine, "First", 1);
    ZUL_register_element(*engine, "Second", 1);
    ZUL_register_element(*engine, std::string(600, 'n'), 2);
    ASSERT_EQ(ZUL_main(*engine, "First(ON) :- disable. Second(ON) :- message(1). ''(ON)."), LoadResult::Loaded);

    EXPECT_EQ(ZUL_check_conflict(*engine, 1), CheckResult::Passed);
    EXPECT_EQ(ZUL_check_conflict(*engine, 2), CheckResult::Passed);
    EXPECT_EQ(ZUL_check_conflict(*engine, 3), CheckResult::UnknownElement);
    EXPECT_EQ(ZUL_initial_conflict(*engine, 3), CheckResult::Failed);
}

TEST(Engine, ReportsRunningOutOfMemory) {
    FakeHost host;
    host.onMessage = [] { throw std::bad_alloc(); };
    EXPECT_EQ(host.Load("?- message(1)."), 4097);
    EXPECT_EQ(LastError(*host.engine).text, "[xmalloc] Not enough memory.\n");
    host.onMessage = {};
    EXPECT_TRUE(host.Holds("true"));
}

TEST(Tracing, ShowsACheckStepByStep) {
    FakeHost host;
    host.AddSwitches({"A", "B"});
    ASSERT_EQ(host.Load("A(ON).\nB(ON) :- A(ON)."), 0);
    ZUL_set_options(*host.engine, option::kUnboundMode | option::kTrace);
    host.Change("A", "OFF");
    EXPECT_EQ(LinesOf(host.trace),
              (Strings{"<< check conflict A/1 >>", "CALL: [  1] A(_)", "TRUE: [  1] A(ON)", "?- A(_X).\t=>yes.",
                       "\t_X:=ON ", "\tA/1[ON]", "<< [ B ] >>", "<< propagate from A/1>>", "CALL:       ?- B(_)",
                       "CALL: [  2] B(ON)", "TRUE: [  2] B(ON)", "TRUE:       ?- B(ON)", "\tB/1[ON]"}));
}

TEST(Tracing, NumbersClausesByPositionOnceTheDatabaseHasChanged) {
    FakeHost host;
    ASSERT_EQ(host.Load("\n\n\n\n\np. ?- asserta(q)."), 0);
    ZUL_set_options(*host.engine, option::kTrace);
    host.Load("?- p.");
    EXPECT_EQ(LinesOf(host.trace).at(0), "CALL: [  2] p");
}

TEST(Tracing, DumpsTheProgramAndItsFunctors) {
    FakeHost host(option::kTrace | option::kDumpFunctors | option::kDumpReferences);
    ASSERT_EQ(host.Load("$v(ON) :- e(1)."), 0);
    const Strings lines = LinesOf(host.trace);
    EXPECT_EQ(Strings(lines.begin(), lines.begin() + 8),
              (Strings{"<< ZUL(ver 1.76) [Apr 27 2010] >>", "<< USER PREDICATES >>", " 1: $v(ON) :- e(1).",
                       "<< COMPLETE PREDICATES >>", " 2: $v(OFF) :- true.", " 3: $v(_X) :- !, status($v,_X).",
                       " 4: e(_X) :- !, status(e,_X).", "<<Functor Dump>>"}));
    for (const char* line : {"  e/1", "<<Functor Reference Dump>>", "e/1 :  $v/1", "$v/1 : "}) {
        EXPECT_EQ(std::ranges::count(lines, line), 1) << line;
    }
    EXPECT_EQ(std::ranges::count(lines, "  status/2"), 0);
}

TEST(Tracing, ListsEachReferrerOnceAndInOrderOfCreation) {
    FakeHost host(option::kTrace | option::kDumpReferences);
    host.AddSwitches({"A", "B", "C"});
    ASSERT_EQ(host.Load("C(ON) :- A(ON).  B(ON) :- A(ON), A(_).  C(OFF) :- A(OFF)."), 0);
    EXPECT_EQ(std::ranges::count(LinesOf(host.trace), "A/1 :  B/1 C/1"), 1) << host.trace;
}

TEST(Tracing, LeavesAWithdrawnFallbackOutOfTheDump) {
    FakeHost host(option::kTrace);
    ASSERT_EQ(host.Load("$v(ON). $v(OFF). $w(OFF)."), 0);
    EXPECT_EQ(LinesOf(host.trace).at(6), " 4: $w(ON) :- true.");
}

TEST(Tracing, ShowsSetsAndTheStateOfSharedConditions) {
    FakeHost host(option::kLogicalTree);
    ASSERT_EQ(host.Load("p :- not c(1), !, d(1), e(_X), member(_X, [a, b]). p :- not c(1), x, d(1). d(1)."), 0);
    ZUL_set_options(*host.engine, option::kTrace);
    host.Load("?- p.");
    for (const char* piece : {"#(undecided){not c(1)} , !", "#(true){not c(1)} , !", "e({{a, b}})", "?- p.\t=>no.\n"}) {
        EXPECT_NE(host.trace.find(piece), std::string::npos) << piece << " in\n" << host.trace;
    }
}

TEST(Tracing, DumpsKindsAndAddressesOnRequestAndCutsLongPieces) {
    ExpectRewrites({{"f([1], _X, _).", "(FUNCTOR: f/3 [0] (LIST (INT: 1) . (NIL)) [1] (VAR: _X) [2] (ANONYMOUS))."},
                    {"k(a)::p(b).", "k/1((ATOM: a))::(FUNCTOR: p/1 [0] (ATOM: b))."}},
                   option::kDumpKinds);

    FakeHost host;
    std::string listing = Listing(host, "f(1, 2).", option::kDumpAddresses);
    for (size_t at = 0; (at = listing.find('{', at)) != std::string::npos;) listing.erase(++at, 8);
    EXPECT_EQ(listing, "{}({}FUNCTOR: {} f/2{}(INT: 1),{}(INT: 2)).");

    FakeHost other;
    EXPECT_EQ(Listing(other, "'" + std::string(600, 'n') + "'."), std::string(511, 'n') + ".");
}

}  // namespace
}  // namespace vms::rules
