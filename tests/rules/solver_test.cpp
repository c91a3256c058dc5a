/*
 * Puts goals to the engine and checks whether they hold, fail or end in an error: arithmetic,
 * unification, cuts, edits of the database, and the built-ins that read settings or call the host.
 * The Solving fixture starts its host with no options, which lets a goal run the rules of its
 * predicate. Goals of one test share that host, so what one of them stores, asserts or retracts is
 * there for the next.
 */
#include "listing.h"

namespace vms::rules {
namespace {

using Goals = std::initializer_list<const char*>;

class Solving : public testing::Test {
protected:
    // Runs the holding goals in order and then the failing ones, so moving a goal can change the
    // result of those behind it. A goal that misses its expectation is reported by its text and
    // the rest still run.
    void Expect(Goals holding, Goals failing = {}) {
        for (const char* goal : holding) EXPECT_TRUE(host.Holds(goal)) << goal;
        for (const char* goal : failing) EXPECT_FALSE(host.Holds(goal)) << goal;
    }

    // Not in unbound mode, so that goals run their predicates' rules.
    FakeHost host{0};
};

TEST_F(Solving, Arithmetic) {
    // The least integer, kept from the preprocessor's folding.
    ASSERT_EQ(host.Load("least(_X) :- sum(2147483647, 1, _X)."), 0);
    // An unbound argument is worked out from the other two: sum(_X,2,5) gives 5 - 2 = 3, and
    // multiply(_X,3,7) gives 7 / 3 rounded down to 2. With two unknowns, as in sum(_X,_Y,3), the
    // goal fails. A shift by 33 acts as a shift by 1. The comparison 1+1 =:= 2 fails when put as a
    // goal, although the loader folds 2+3 =:= 5 inside a rule.
    Expect(
        {"sum(1,2,_X), _X == 3",
         "sum(_X,2,5), _X == 3",
         "sum(1,_X,5), _X == 4",
         "sum(_,2,4)",
         "sum(1,2,_)",
         "sub(5,2,3)",
         "sub(_X,2,3), _X == 5",
         "sub(5,_X,3), _X == 2",
         "multiply(_X,3,7), _X == 2",
         "multiply(3,_X,6), _X == 2",
         "quotient(_X,2,5), _X == 10",
         "quotient(9,_X,3), _X == 3",
         "quotient(_,0,5)",
         "_N is -7, quotient(_N,2,_Q), modulo(_N,2,_R), _Q is -3, _R is -1",
         "bitand(6,3,2)",
         "bitor(6,3,7)",
         "lshift(1,33,2)",
         "_N is -8, rshift(_N,1,_X), _X is -4",
         "bitcmp(_X,0), _X is -1",
         "bitcmp(1,_)",
         "least(_L), _M is -1, quotient(_L,_M,_L), modulo(_L,_M,0), multiply(_X,_M,_L), _X == _L",
         R"(_X is (1+2)*3 - 8/2 + 7 mod 4, _X == 8, 5 is 4 \/ 1, 4 is 6 /\ 5, 8 is 1 << 3, 1 is 8 >> 3, 0 is \ (0-1))",
         "less(2,10), leq(2,2), greater(3,2), geq(2,2), eq(2,2), ne(2,3)",
         R"(1 < 2, 2 <= 2, 3 > 2, 2 >= 2, 1 =\= 2, 2 =:= 2)",
         "_H is heapused, _H > 0",
         "version(1)"},
        {"sum(1,2,4)",      "sum(_X,_Y,3)",
         "sum(1,2,a)",      "multiply(_X,0,5)",
         "multiply(0,_,5)", "quotient(_X,0,5)",
         "quotient(1,0,_)", "quotient(1,_,0)",
         "modulo(7,0,_X)",  "modulo(_X,2,1)",
         "bitand(_,1,1)",   "bitcmp(_X,_Y)",
         "eq(_X,1)",        "2 < 2",
         "3 <= 2",          "2 > 2",
         "1 >= 2",          "1+1 =:= 2",
         "_X is a",         "_X is _Y",
         "_X is _Y + 1"});
}

TEST_F(Solving, UnificationAndTypeTests) {
    // Unlike =, the operators == and \== bind nothing. Here member/2 also accepts the tail of an
    // open list, so z is found in [a|z], but it stops at its first match, which is why member(_X,
    // [a,b]) does not go on to b. Unifying a built-in with itself runs it: true = true holds and
    // fail = fail does not.
    Expect(
        {"f(_X, [b|_T]) = f(a, [_Y, c]), _X == a, _Y == b, _T == [c]", "_X = _X, _X = 1", "true = true", "a = a",
         "_X = _Y, _Y = _X, _Y = 1, _X == 1", "_X = _Y, _X = 1, var(_Y)", "_X == _X", R"(_X \== _Y)", "teq([a], [a])",
         "atom(abc), term(f(a)), integer(3), var(_X)", "member(b, [a,b])", "member(f(_X,2), [f(1,1), f(3,2)]), _X == 3",
         "member(z, [a|z])", "(_X = 1, fail | _X = 2), _X == 2", "(_X = 1 ; _X = 2), _X == 2"},
        {"fail = fail", "f(a) = g(a)", "f(a) = f(a,b)", "[a] = [a,b]", "1 = a", "tne(f(1), f(1))", "var(_)",
         "atom(f(a))", "atom(1)", "term(a)", "member(x, [])", "member(_X, [a,b]), _X == b"});
}

TEST_F(Solving, CutAndBacktracking) {
    // A cut as the final goal makes `last` fail, while `inner` holds because a goal follows its
    // cut. `committed` binds _X to 1 and is held to that by the cut, so 1 > 1 fails and its second
    // clause is not tried. `count` adds on the way back, and 1 to 20 make 210.
    ASSERT_EQ(host.Load(R"(
        n(1, x). n(2, x). n(3, x).
        last :- true, !.  last.
        inner :- !, true.
        committed :- n(_X, x), !, _X > 1.  committed.
        declared :- fail.
        count(0, 0).  count(_N, _Sum) :- _M is _N - 1, count(_M, _Rest), _Sum is _Rest + _N.)"),
              0);
    // For a predicate with clauses `apply` holds even if none of them matches, as n(9, x) shows;
    // for a name without clauses it fails.
    Expect({"n(_X, x), _X > 2", "inner", "not fail", "not last", "apply n(9, x)", "apply n(_X, x), _X == 1",
            "count(20, 210)"},
           {"last", "committed", "declared", "unknown", "not true", "apply unknown", "halt",
            "unsupported_element(a, [b])"});
}

TEST_F(Solving, UnboundModeReadsValuesInsteadOfRunningRules) {
    host.AddSwitches({"A"});
    // In unbound mode A(OFF) in q reads the host's value, which is OFF, and does not run the
    // clause A(ON). For the same reason p cannot reach the clause of helper, whereas r can by way
    // of `apply`. A goal put directly still runs its clause.
    ASSERT_EQ(host.Load("A(ON). helper(1, 2). p :- helper(1, 2). q :- A(OFF). r :- apply helper(_X, 2), _X == 1."), 0);
    ZUL_set_options(*host.engine, option::kUnboundMode);
    Expect({"q", "r", "helper(1, 2)"}, {"p"});
}

TEST_F(Solving, EndlessRulesEndInAnError) {
    // The rule `deep` nests without end. By contrast wide(40, 0) goes only some 40 levels down but
    // tries both branches at each, about 2 to the power of 40 calls. `grow` adds a new clause for
    // itself each time one is tried. The other cases bind a variable to a term that contains it,
    // so a walk through the term never arrives at an end.
    ASSERT_EQ(host.Load(R"(
        deep :- deep.
        wide(0, 0).  wide(_N, 0) :- _N > 0, _M is _N - 1, (wide(_M, 0) | wide(_M, 0)), fail.
        grow(1, 1) :- assertz(grow(1, 1)), fail.  keep(_X, _X).)"),
              0);
    const std::pair<const char*, int> cases[] = {
        {"?- deep.", 4102},
        {"?- wide(40, 0).", 4122},
        {"?- grow(1, 1), assertz(grow(1, 1)), fail.", 4122},
        {"?- _X = f(_X), _Y = f(_Y), _X = _Y.", 4102},
        {"?- _X = [a|_X], _X == _X.", 4122},
        {"?- _X = f(_X), keep(_X, _).", 4102},
        {"?- _G = (true, _G), _G.", 4102},
    };
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(host.Load(text), code) << text;
        // The rules loaded before the error must still be there and run.
        EXPECT_TRUE(host.Holds("keep(1, 1)"));
    }
}

TEST(Solver, AGoalThatCannotRunNamesTheOperationThatMetIt) {
    // The translation makes the bodies groups, which clause/2 hands out like any term.
    FakeHost host(option::kLogicalTree);
    ASSERT_EQ(host.Load("g :- true, true. h(_X) :- true, _X."), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"?- apply _X.", "[pl_apply] Must be call functor.\n"},
        // Unifying two terms of a built-in runs the left one.
        {"?- true, (_X :- true) = (a :- b).", "[pl_call_definition] Must be call functor.\n"},
        {"?- h(1).", "[pl_call_and_group] Must be call functor.\n"},
        {"?- clause(g, _B), _B = x.", "[pl_unification_sub] term is not unifiable.\n"},
        {"?- clause(g, _B), _B == _B.", "[term_compare] plt_code [13] is unsupported.\n"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_NE(host.Load(text), 0) << text;
        EXPECT_EQ(LastError(*host.engine).text, message) << text;
    }
    // The same clause of h that broke with 1 runs when its variable is bound to a goal.
    EXPECT_TRUE(host.Holds("g, h(true)"));
}

TEST_F(Solving, EditsTheDatabase) {
    // After the first goal f holds (0,c), (1,a) and (2,b), as asserta puts its clause in front.
    // Later f(_X, _) offers 1, retract takes that clause away, _X == 2 fails, and the second round
    // takes away 2. Backtracking does not bring a retracted clause back, so f(_, _) finds nothing
    // in the end. Abolishing sum/3 leaves the built-in working.
    Expect({"assertz(f(1, a)), assert(f(2, b)), asserta(f(0, c)), f(_X, _), _X == 0",
            "assertz((g(_X, _Y) :- f(_X, _Y))), g(2, b)", "clause(f(1, _A), _B), _A == a, _B == true",
            "clause(g(2, _), _B), _B = f(2, b)", "retract(f(_X, c)), _X == 0, not f(0, c)",
            "f(_X, _), retract(f(_X, _)), _X == 2", "assert(h(1, 1)), abolish(h, 2), not h(1, 1)",
            "abolish(sum, 3), sum(1, 1, 2)", "op(200, xfy, '::')"},
           {"f(_, _)", "retract(f(9, _))", "retract(true)", "clause(g(_, _), foo)", "_T = f(1, 1), assert(_T)",
            "abolish(f, 32)", "op(700, zz, ===)", "abbrev(enable, d)"});
}

TEST_F(Solving, AStatusVariablesFallbackComesAndGoesWithItsClauses) {
    // With clauses for only one of ON and OFF, a variable falls back to the other: $v to OFF and
    // $w to ON. $both names both values, so nothing is left to fall back to and it fails.
    ASSERT_EQ(host.Load("$v(ON) :- a. $w(OFF) :- a. $both(ON) :- a. $both(OFF) :- a. $self(_X) :- status($self, _X)."),
              0);
    Expect({"status($v, OFF)", "status($w, ON)"}, {"status($both, _)", "status($self, 1), fail", "status($none, _)"});
    // Once its OFF clause is retracted, $both has a fallback. The 5 stored for $v takes the place
    // of the fallback and stays for the next goal.
    Expect({"retract($both(OFF)), status($both, OFF)", "sstatus($v, 5), status($v, 5)", "status($v, 5)"});

    // A new propagation forgets the stored 5, and $v is worked out from its clause again.
    ZUL_begin_propagation(*host.engine);
    Expect({"status($v, OFF)"});
}

TEST_F(Solving, ReadsAndWritesSettings) {
    host.AddChoice("K", {"a", "b", "c"}).properties = {
        {"a.on", TypedValue::OnOff(true)}, {"a.n", TypedValue::Number(3)}, {"a.word", TypedValue::Choice("x")}};
    host.AddNumber("N", 5);
    // Only b is both enabled and visible, which is the one that count_element(K, 1) counts. The
    // other counts choose by the enabled and then the shown state, so OFF, ON finds a alone.
    host.settings["K@a"].states = {"disabled"};
    host.settings["K@c"].states = {"disabled", "hidden"};
    ASSERT_EQ(host.Load("$t(a)::p(7)."), 0);
    // Asked from a or b, get_top_enable/3 gives b, and from c it finds nothing, so it looks
    // onwards from the choice it is given. Choices are numbered from 0: cstatus(K, 2) accepts c,
    // and 3 is out of range. The initial value of K is still a after b has been stored.
    Expect({"status(K, a), status(N, 5)", "sstatus(K, b), sstatus(N, 9), status(K, b), status(N, 9)",
            "init_status(K, a), init_status(N, 5), prev_status(K, EARLIER), prev_status(N, 77)",
            "cstatus(K, c), cstatus(K, 2), cstatus(N, 99)",
            "status(K, a, on, ON), status(K, a, n, 3), status(K, a, word, x)",
            "sstatus(K, a, on, OFF), status(K, a, on, OFF)", "status($t, a, p, 7)",
            "sstatus($t, b, p, x), status($t, b, p, x)", "get_top_enable(K, a, b), get_top_enable(K, b, b)",
            "count_element(K, 1), count_element(K, _, _, 3), count_element(K, OFF, ON, 1), count_element(K, _, OFF, 1)",
            "enable(K, 2, OFF), enable(nobody, 1, OFF)", "sreason(K, 1, busy), rreason(N, K), reason(N, 1, busy)",
            "sreason_element(K, a, 4), reason_element(K, a, 4)"},
           {"status(nobody, _)", "sstatus(K, z)", "sstatus(N, 100)", "sstatus(K, f(x))", "cstatus(K, z)",
            "cstatus(N, 100)", "cstatus(K, 3)", "status(K, b, on, _)", "sstatus(K, a, n, 4)", "status($t, c, p, _)",
            "get_top_enable(K, c, _)", "get_top_enable(N, a, _)", "count_element(K, x, _, _)", "enable(K, 1, maybe)",
            "show(K, 32, ON)", "unsupported(K, 2, ON)", "reason(other, 1, _)", "rreason(K, other)",
            "_E = K, reason(_E, 1, _)"});
    // The refused values among the failing goals have left the b stored earlier in place.
    EXPECT_EQ(host.Describe("K"), "b");

    int32_t reason = 0;
    // The reason of K is the atom busy, so asking for it as an integer gives a result of its own
    // kind.
    EXPECT_EQ(ZUL_get_reason(*host.engine, "K", reason), ReasonResult::NotAnInteger);
    EXPECT_EQ(host.Reason("K@a"), 4);
}

TEST_F(Solving, PassesWorkToTheHost) {
    host.AddChoice("K", {"a", "b"});
    Expect({"_V = 3, action(K, [speed, _V])", "action(K, [f(x)])", "show_element(K, _)", "hide_element(K, [a|b])",
            "enable_element(K, [a])"},
           {"disable_element(K, [z, a])", "action(K, [])", "action(K, [_X])", "action(nobody, [x])", "message(a)",
            "_E = K, show_element(_E, [a])"});
    // The refused z ends disable_element, so a is not tried. The action for nobody reaches the
    // host before it fails. The action with f(x) holds but leaves no entry.
    EXPECT_EQ(host.log, (Strings{"K speed 3", "show all", "hide a", "hide b", "enable a", "disable z", "nobody x"}));

    // The choices go from a, b to a, b, c, then d, a, b, c, and without b to d, a, c. So c is
    // found at 2 and a at 1, counted from 0. Adding a choice twice or deleting an unknown one
    // fails.
    Expect({"add_element(K, c, a), ins_element(K, 0, d, _), del_element(K, b, a), index_element(K, c, 2), "
            "index_element(K, 1)"},
           {"add_element(K, a, _)", "ins_element(K, 0, a, _)", "del_element(K, z, _)", "index_element(K, z, _)"});
    EXPECT_EQ(host.settings["K"].choices, (Strings{"d", "a", "c"}));
}

TEST_F(Solving, AnActionsResultBecomesATermOrAWarning) {
    // Without a result from the host, an action that asks for one fails.
    Expect({}, {"action(K, [x], _)"});
    const std::pair<TypedValue, const char*> results[] = {{TypedValue::OnOff(true), "action(K, [x], ON)"},
                                                          {TypedValue::Number(4), "action(K, [x], 4)"},
                                                          {TypedValue::Text("word"), "action(K, [x], word)"}};
    for (const auto& [result, goal] : results) {
        host.actionResult = result;
        Expect({goal}, {"action(K, [f(x)], _)"});
    }

    host.actionResult = TypedValue{};
    EXPECT_EQ(host.Load("\n\np :- action(K, [x], _).\n?- p."), 0);
    const ErrorRecord warning = LastError(*host.engine);
    EXPECT_EQ(warning.text, "K::bAction() don't set return value.\n");
    EXPECT_EQ(warning.code, 0);
    EXPECT_EQ(warning.line, 3u);
}

TEST_F(Solving, SomeBuiltinsRunOnlyOnceTheyHaveAClause) {
    const Goals goals = {
        "RegistoryCheck(Root, Key)",  "FindWindow(Open)", "cputime(_T), _T == 0", "Foliamixer(OFF)", "SDK",
        "$set_force_propagate(A, ON)"};
    // Even with the SDK flag set in the host, the goal SDK fails as long as it has no clause.
    host.sdk = true;
    Expect({}, goals);
    ASSERT_EQ(host.Load("RegistoryCheck(_,_). FindWindow(_). cputime(_). Foliamixer(_). Foliamixer. SDK. "
                        "$set_force_propagate(_,_)."),
              0);
    // The clauses accept any argument, yet Other, Shut and ON are refused. So a clause only
    // switches the built-in on, and the built-in itself gives the answer.
    Expect(goals, {"RegistoryCheck(Root, Other)", "FindWindow(Shut)", "cputime(0)", "Foliamixer(ON)", "Foliamixer"});

    // A forced setting counts as changed whenever a query reads it.
    host.AddSwitches({"A", "B"});
    // A was forced by the last goal of the list above. It keeps its value OFF, and merely reading
    // it in a query is enough to have B's rule evaluated.
    EXPECT_EQ(host.Load("B(ON) :- A(OFF). reads :- A(_). ?- reads."), 0);
    EXPECT_EQ(host.Describe("B"), "ON");
}

}  // namespace
}  // namespace vms::rules
