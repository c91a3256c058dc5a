/*
 * Checks how rule text is read and rewritten into clauses. The Reader tests cover tokens,
 * operators, limits and the code, message and line of an error. The Rewrites tests compare the
 * clauses that loading leaves behind: state words aimed at the head, known goals folded away and a
 * separate clause for each controlled choice. Listings show the rewritten form, while goals put
 * through Holds test the structure of a term or whether the engine still answers after an error.
 */
#include "listing.h"

namespace vms::rules {
namespace {

// Builds input long enough to pass a limit of the reader; a count of zero gives an empty text.
std::string Repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

TEST(Reader, ReadsTokensAndTerms) {
    // In the second text the byte 0x82 starts a two-byte character and takes the line break along,
    // so the comment runs on over the next line. The third has an explicit length because a null
    // inside it ends the text before b. Sizes are counted in KB, so 12MB becomes 12 * 1024 =
    // 12288. In the last text the query takes effect at once: the clause behind it already uses
    // the new abbreviation and operator.
    ExpectRewrites({
        {"", ""},
        {"# one\n% two \x82\n.not a clause\n# ends in half a character \x82", ""},
        {std::string_view("a.\0b.", 5), "a."},
        {"f(12MB, 12KB, 2147483647, 'x y', X, $s, _X, _).", "f(12288,12,2147483647,x y,X,$s,_X,_)."},
        {"f{?d, ?is, ?rre, ?}.\x1a", "f(disable,init_status,rreason_element,?)."},
        {"f([], [a,b|_T], [(a,b)], [a|b|c], [a-b]).", "f([],[a,b|_T],[a,b],[a|b | c],[a - b])."},
        {"f(- , a). f(-a). f(- (1,2)). f(^a).", "f(-,a). f(- a). f(1 - 2). f(^a)."},
        {"p :- (a | b), c, not d.", "p :- (a | b), c, not d."},
        {"?- abbrev(long, l), op(200, xf, later). f(?l later).", "f(long later)."},
    });
}

TEST(Reader, GroupsOperatorsByPriorityAndSide) {
    FakeHost host;
    // The words `both` and `late` are each declared as infix and as postfix, so the reader must
    // decide by what follows: `a both b` has a right operand, `a late` has none.
    ASSERT_EQ(host.Load(R"(?- op(700, xfx, ===), op(200, xfy, **), op(100, xfy, both), op(100, xf, both).
                           ?- op(300, xfx, late), op(600, xf, late).)"),
              0);
    // As == binds nothing, a goal holds only if the infix text was read as the very term written
    // out beside it. Thus a-b-c must group from the left, and a**b**c, declared xfy, from the
    // right.
    for (const char* goal : {
             "a-b-c == '-'('-'(a,b),c)",
             "a+b*c mod d == '+'(a,'*'(b,'mod'(c,d)))",
             "a**b**c == **(a, **(b,c))",
             "(a,b,c) == (a,(b,c))",
             "(a:-b,c;d) == (a:-((b,c);d))",
             "f((a,b)) == f(a,b)",
             "f((a,b),c) \\== f(a,b,c)",
             "f(a,b|c) == f(((a,b)|c))",
             "(a === b) == ===(a,b)",
             "-1 == -(1)",
             "(a both b) == both(a,b)",
             "(a late) == late(a)",
         }) {
        EXPECT_TRUE(host.Holds(goal)) << goal;
    }
}

TEST(Reader, ReportsBrokenTextWithItsMessage) {
    // A case without a message has an empty view here, and then only its code is compared.
    struct Case {
        std::string text;
        int code;
        std::string_view message;
    };
    // Several cases sit right at a limit. 2147483648 is one more than the greatest integer, and
    // 2097152MB reaches the same number when multiplied by 1024. A name of 512 characters is
    // refused while one of 511 is read, and a term with 32 arguments is refused. The texts of
    // 100000 repeats must end in an error code and not exhaust the stack.
    const Case cases[] = {
        {"eq(1,2).", 257, "System functor 'eq' can't redefined.\n"},
        {"x + y :- true.", 257},
        {"^(a).", 257},
        {"?- assert(true).", 257},
        {"k(a)::$$(b).", 258},
        {"$$(a,b).", 259},
        {"f(2147483648).", 262},
        {"f(2097152MB).", 262},
        {"f(99999999999999999999999).", 262},
        {"a :- ().", 263},
        {"f(a.", 264},
        {"a :- (b", 264},
        {"f([a).", 265},
        {"f().", 269, "Functor 'f' has no parameter.\n"},
        {"k(_) :- wait([a, f(b)]).", 271},
        {"k(_) :- wait([]).", 272},
        {"k(_) :- wait([1]).", 272},
        {"k(_) :- sreason(f(x)).", 273, "sreason/1 have either integer or atom.\n"},
        {"k(1) :- constant.", 274},
        {"$k(f(1)) :- constant.", 275},
        {"k(a)::p(_) :- disable.", 276, "Property cannot use 'disable/0'.\n"},
        {"$k(3) :- constant. $k(4) :- constant.", 277},
        {"k(_) :- enable(other, 1, ON).", 278, "Different target 'enable/3'.\n"},
        {"k(_) :- rreason(other, k).", 278},
        {"k(_) :- hide_element(k, [1]).", 279},
        {"k(_) :- hide_element(k, a).", 280, "Illegal 'hide_element/2' operand(arg 2)\n."},
        {"k(_) :- sreason_element(_K, a, 1).", 280},
        {"k(_X) :- _X is 10 mod 0.", 281},
        {"$k(3) :- constant, 1 < _X.", 282},
        {"a b.", 283},
        {"a).", 283},
        {"a. b :- c", 283},
        {"a :- 1 =< 2.", 283},
        {"[a].", 284},
        {"_X.", 284},
        {"1 :- a.", 284},
        {std::string(512, 'n') + ".", 285},
        {"?zz.", 286, "Abbrev 'zz' not defined.\n"},
        {"a :- \x01.", 287, "Illegal character '0x01'.\n"},
        {"\"a\".", 287},
        {"\xE9.", 287, "Illegal character '0xe9'.\n"},
        {"f(" + Repeated("a,", 31) + "a).", 289},
        {"a :- .", 4098, "[operator_to_functor] plt_code [19] is unsupported.\n"},
        {"f([a,]).", 4098},
        {"f(" + Repeated("(", 100000), 4102},
        {"f(" + Repeated("1+", 100000) + "1).", 4102},
        {"p :- " + Repeated("a,", 100000) + "a.", 4102},
        {"?- op(1, xfx, ',').", 4104, "[plop_put] Put to read-only operator.\n"},
        {"f('open).", 4109, "[pattern_length] Matching pattern not found 20.\n"},
        {"?- 1.", 4112, "[pl_execute_main] Must be call functor.\n"},
        {"?- _X, true.", 4112, "[pl_call_logical_and] Must be call functor.\n"},
        {"k(a)::p([x]). ?- apply k(a)::p(_V).", 4118},
        {"k(a)::p(f(x)). ?- apply k(a)::p(_V).", 4119},
        {"k(a)::p(_V) :- _V = k(b)::q(c). ?- apply k(a)::p(_V).", 4120},
        {"k(1)::p(_). ?- apply k(1)::p(_).", 4121},
    };
    for (const Case& broken : cases) {
        FakeHost host;
        // Some texts run to hundreds of thousands of characters, so only the beginning goes into
        // the failure output.
        SCOPED_TRACE(broken.text.substr(0, 60));
        EXPECT_EQ(host.Load(broken.text), broken.code);
        if (!broken.message.empty()) EXPECT_EQ(LastError(*host.engine).text, broken.message);
        // After any of these errors the engine must still be able to read and run a goal.
        EXPECT_TRUE(host.Holds("true"));
    }
}

TEST(Reader, ReportsTheLineAndKeepsWhatCameBefore) {
    FakeHost host;
    EXPECT_EQ(host.Load("a.\r\nb('two\nlines').\rc.\f# comment\nd e."), 283);
    EXPECT_EQ(LastError(*host.engine).line, 4u);

    // An error of the later rewrites names its clause, and only once. The rules behind it are rewritten with the next
    // text.
    EXPECT_EQ(host.Load("\nk(_) :-\n wait(x).\nK(_) :- hide_element(K, [a]).\n\n"), 272);
    EXPECT_EQ(LastError(*host.engine).line, 3u);
    const std::string listing = Listing(host, "z.");
    EXPECT_TRUE(listing.starts_with("a. b(two")) << listing;
    // The clause K@a stands behind z, so the rule for K was rewritten only when z was loaded. The
    // `true` before z is what remains of that rule once its choice has been moved out.
    EXPECT_NE(listing.find("k(_) :- wait(x). true. z. K@a(_) :- K(_), show(K@a,1,OFF)."), std::string::npos) << listing;
}

TEST(Reader, TakesLongNamesListsAndBodies) {
    FakeHost host;
    // The longest name that is accepted; one more character is an error in the test above.
    EXPECT_EQ(host.Load(std::string(511, 'n') + "."), 0);
    // Only the last element is z, so member/2 has to walk past 5000 others, and unification and
    // comparison go over the whole list as well.
    EXPECT_TRUE(host.Holds("_L = [" + Repeated("a,", 5000) + "z], member(z, _L), _L = _L, _L == _L"));
    EXPECT_TRUE(host.Holds(Repeated("true,", 240) + "true"));
    EXPECT_TRUE(host.Holds(Repeated("fail|", 240) + "true"));
}

TEST(Rewrites, AimStateWordsAndReasonsAtTheHead) {
    // A state word takes the name and the number of arguments from its head: under K(a), `disable`
    // becomes enable(K,1,OFF), and under p(a,b) the reason is asked of p with 2. Clauses with the
    // head `$$` are numbered to keep them apart, and a rule that can only fail is dropped.
    ExpectRewrites({
        {"K(a) :- disable, enable, hide, show.",
         "K(a) :- enable(K,1,OFF), enable(K,1,ON), show(K,1,OFF), show(K,1,ON)."},
        {"K(a) :- readonly | writable | unsupported.",
         "K(a) :- readonly(K,1,ON) | readonly(K,1,OFF) | unsupported(K,1,ON)."},
        {"K(a) :- sreason(3), rreason(J), reason(_R).", "K(a) :- sreason(K,1,3), rreason(K,J), reason(K,1,_R)."},
        {"p(a,b) :- reason(_R).", "p(a,b) :- reason(p,2,_R)."},
        {"$$(_) :- a. $$(_) :- b. p :- fail.", "$$@0(_) :- a. $$@1(_) :- b."},
    });
}

TEST(Rewrites, FoldWhatIsKnownWhileLoading) {
    // Division rounds towards zero, so 7 / -2 is -3 with remainder 1. Results wrap at 32 bits:
    // 2147483647+1 gives -2147483648, and dividing that by -1 gives it again. Platform atoms are
    // decided here as on NT, so winNT vanishes from a body while win9X turns into fail.
    ExpectRewrites({
        {"p :- 2+3 =:= 5. q :- 1 > 2.", "p :- true."},
        {R"(p :- f(7 / -2, 7 mod -2, 6 /\ 3, 6 \/ 3, ~(0), +4, _X + 2*3).)", "p :- f(-3,1,2,7,-1,4,_X + 6)."},
        {"p :- f((0-2147483647-1) / -1, (0-2147483647-1) mod -1, 2147483647+1).", "p :- f(-2147483648,0,-2147483648)."},
        {"p :- winNT, a, (win2k | b), not SDK, wait([x]).", "p :- a, b."},
        {"p :- win9X ; a.", "p :- fail ; a."},
        {"$c(3) :- constant. p :- $c(3), $c(_X), e(_). q :- $c(4), a.", "p :- _X = 3. q :- fail."},
    });
    // With raw rules nothing is folded and no clause is made for a choice; only the spacing of the
    // dump differs from the text.
    ExpectRewrites({{"K(_) :- winNT, wait([a]), hide_element(K, _).", "K(_) :- winNT, wait([a]), hide_element(K,_)."}},
                   option::kRawRules);
}

TEST(Rewrites, GiveEachControlledChoiceAClause) {
    // A choice's clause first reads the setting and then repeats the conditions of the rule, but
    // not its state words. With select_enable each choice is disabled and the listed b is enabled
    // afterwards, so the last goal decides. From [_V|a] only a is known while loading, so only a
    // gets a clause. A body that is known to fail gives none.
    ExpectRewrites({
        {"K(_) :- hide_element(K, _).", "true. K@a(_) :- K(_), show(K@a,1,OFF). K@b(_) :- K(_), show(K@b,1,OFF)."},
        {"K(_) :- c(1), disable, select_enable(K, [b]).",
         "K(_) :- c(1), enable(K,1,OFF). K@a(_) :- K(_), c(1), enable(K@a,1,OFF). "
         "K@b(_) :- K(_), c(1), enable(K@b,1,OFF), enable(K@b,1,ON)."},
        {"K(_) :- c(_V), show_element(K, [_V|a]), rreason_element(J, x, K).",
         "K(_) :- c(_V). K@a(_) :- K(_), c(_V), show(K@a,1,ON). J@x(_) :- J(_), c(_V), rreason(J@x,K)."},
        {"K(_) :- win95, hide_element(K, [a]).", "K(_) :- fail."},
    });
}

TEST(Rewrites, CutChoicesFromABodySimplifiedOnlyWhenItsGoalsLeaveTruthBehind) {
    // Simplifying (true | goal) leaves just true, and a choice named in that goal is then gone. So
    // the listing tells which came first: K@a appears if choices were collected before the
    // simplification, and is absent if they were collected after it.
    ExpectRewrites({
        // A state word asks for no simplification, so the choice's goal is found in the disjunction.
        {"E(ON) :- disable, (true | disable_element(K, [a])).", "E(ON) :- enable(E,1,OFF). K@a(_) :- K(_)."},
        // enable/3, show/3, readonly/3 and wait/1 leave truth behind, so the disjunction is gone before choices are
        // looked for.
        {"E(ON) :- enable(E, 1, OFF), (true | disable_element(K, [a])).", "E(ON) :- enable(E,1,OFF)."},
        {"E(ON) :- show(E, 1, ON), (true | disable_element(K, [a])).", "E(ON) :- show(E,1,ON)."},
        {"E(ON) :- readonly(E, 1, ON), (true | disable_element(K, [a])).", "E(ON) :- readonly(E,1,ON)."},
        {"E(ON) :- wait([A]), (true | disable_element(K, [a])).", "true."},
        // A platform atom simplifies the stored rule only; the choices come from the body as the atom left it.
        {"E(ON) :- (winNT | disable_element(K, [a])).", "true. K@a(_) :- K(_)."},
        {"E(ON) :- (winNT | select_enable(K, [a])).", "true. K@a(_) :- K(_). K@b(_) :- K(_)."},
    });
}

}  // namespace
}  // namespace vms::rules
