/*
 * Feeds rules to a fake host and checks what one changed setting does to the others: their values,
 * states, reasons and messages, and the order of these. The fixture supplies the settings, Start
 * loads the rules and evaluates everything once, and Change then sets off the propagation under
 * test. The log and the state log start afresh with a Change, so an expected list covers the last
 * change alone. Tests that write to host.settings directly do so to alter a value without any
 * propagation.
 */
#include <gtest/gtest.h>

#include "fake_host.h"

namespace vms::rules {
namespace {

class Propagation : public testing::Test {
protected:
    // Switches start OFF and Tray starts at AUTO, its first choice. Many rules below hold or fail
    // because of these starting values.
    Propagation() {
        host.AddSwitches({"A", "B", "C", "D"});
        host.AddChoice("Tray", {"AUTO", "UPPER", "MANUAL"});
    }

    void Start(std::string_view rules) {
        // A failed load leaves Start here, before anything is evaluated, but the body of the test
        // still goes on.
        ASSERT_EQ(host.Load(rules), 0) << LastError(*host.engine).text;
        host.EvaluateAll();
    }

    FakeHost host;
};

TEST_F(Propagation, ForcesAlongAChainAndRestoresTheStates) {
    Start(R"(
        C(ON) :- B(ON), hide, readonly.
        B(ON) :- A(ON), disable, sreason(12).
        D(_)  :- C(ON), disable.)");

    EXPECT_EQ(host.Change("A", "ON"), CheckResult::Passed);
    // D is evaluated too, but its head `_` names no value, so only its state changes and the log
    // has no entry for it.
    EXPECT_EQ(host.log, (Strings{"B=ON", "C=ON"}));
    EXPECT_EQ(host.Describe("B"), "ON disabled");
    EXPECT_EQ(host.Describe("C"), "ON hidden readonly");
    EXPECT_EQ(host.Describe("D"), "OFF disabled");
    EXPECT_EQ(host.Reason("B"), 12);

    host.Change("A", "OFF");
    // B's rule no longer holds, so its states and reason are lifted, but no clause gives B another
    // value and it stays ON. C therefore keeps its states until B itself is switched off below.
    EXPECT_EQ(host.stateLog,
              (Strings{"A -hidden", "A -disabled", "A -readonly", "B -hidden", "B -disabled", "B -readonly"}));
    EXPECT_EQ(host.Reason("B"), std::nullopt);
    host.Change("B", "OFF");
    EXPECT_EQ(host.Describe("C"), "ON");
}

TEST_F(Propagation, ControlsSingleChoices) {
    Start(R"(
        Tray(AUTO) :- A(ON), Tray(MANUAL).
        Tray(_) :- A(ON), disable_element(Tray, [MANUAL]), sreason_element(Tray, MANUAL, 7).
        Tray(_) :- B(ON), select_show(Tray, [AUTO]), readonly.)");
    // The first rule needs Tray at MANUAL to hold, so that turning A on has something to move to
    // AUTO.
    host.Change("Tray", "MANUAL");

    host.Change("A", "ON");
    EXPECT_EQ(host.Describe("Tray"), "AUTO");
    EXPECT_EQ(host.Describe("Tray@MANUAL"), "disabled");
    EXPECT_EQ(host.Describe("Tray@UPPER"), "");
    EXPECT_EQ(host.Reason("Tray@MANUAL"), 7);

    // With A off, the disabled state and reason 7 of MANUAL go away. B then brings in select_show,
    // which hides the choices outside its list and leaves AUTO visible.
    host.Change("A", "OFF");
    host.Change("B", "ON");
    EXPECT_EQ(host.Describe("Tray"), "AUTO readonly");
    EXPECT_EQ(host.Describe("Tray@AUTO"), "");
    EXPECT_EQ(host.Describe("Tray@UPPER"), "hidden");
    EXPECT_EQ(host.Describe("Tray@MANUAL"), "hidden");
    EXPECT_EQ(host.Reason("Tray@MANUAL"), std::nullopt);
}

TEST_F(Propagation, ARuleThatOnlyControlsChoicesLeavesTheSettingToItsOtherRules) {
    // The first rule has no condition and would hold every time. If it counted as a clause for
    // Tray's value, the search would end there and A could not bring in MANUAL.
    Start("Tray(_) :- unsupported_element(Tray, [UPPER]).  Tray(MANUAL) :- A(ON).");
    EXPECT_EQ(host.Describe("Tray@UPPER"), "unsupported");
    host.Change("A", "ON");
    EXPECT_EQ(host.Describe("Tray"), "MANUAL");
}

TEST_F(Propagation, ChoicesCanBeControlledFromARuleOfNoSetting) {
    // Both rules have the same head `$$`, yet both take effect on one change, because each such
    // rule is evaluated on its own instead of as an alternative to the other.
    Start("$$(_) :- A(ON), hide_element(Tray, _).  $$(_) :- ^A, A(ON), message(5).");
    host.Change("A", "ON");
    EXPECT_EQ(host.Describe("Tray@UPPER"), "hidden");
    EXPECT_EQ(host.log, Strings{"message 5"});
}

TEST_F(Propagation, EvaluatesEachSettingOnceAndAfterThoseItRefersTo) {
    // B is created, and so collected, first, although it depends on C, and C on D.
    Start(R"(
        B(ON) :- message(2), A(ON), C(ON).
        C(ON) :- message(3), A(ON), D(ON).
        D(ON) :- message(4), A(ON).)");
    host.Change("A", "ON");
    // Each message stands at the front of its rule, so a second evaluation of a setting would show
    // up as a repeated message. D comes first because C needs it, and B last because it needs C.
    EXPECT_EQ(host.log, (Strings{"message 4", "D=ON", "message 3", "C=ON", "message 2", "B=ON"}));
}

TEST_F(Propagation, WaitsForWhatARuleReadsWithoutNamingItAsAGoal) {
    // C is not even queued until D has changed.
    Start("B(_V) :- wait([C]), A(_), status(C, _V).  C(ON) :- D(ON).  D(ON) :- A(ON).");
    host.Change("A", "ON");
    EXPECT_EQ(host.log, (Strings{"D=ON", "C=ON", "B=ON"}));
}

TEST_F(Propagation, CirclesEnd) {
    // B and C wait for each other, A and B refer to each other, and D waits for Tray, which has no
    // rules. The check must still pass and set each setting once. A's own rule would give it B's
    // value, ON, which it already has.
    Start(R"(
        B(ON) :- wait([C]), A(ON).
        C(ON) :- wait([B]), A(ON).
        A(_V) :- ^B, B(_V).
        D(ON) :- wait([Tray]), A(ON).)");
    EXPECT_EQ(host.Change("A", "ON"), CheckResult::Passed);
    EXPECT_EQ(host.log, (Strings{"D=ON", "C=ON", "B=ON"}));

    EXPECT_EQ(host.trace, "");
    // Tracing was off until now, so the trace begins with what the change of D writes, and the
    // test can look at its very start.
    ZUL_set_options(*host.engine, option::kUnboundMode | option::kTrace);
    host.Change("D", "ON");
    EXPECT_TRUE(host.trace.starts_with("<<ERROR: fetch_candidate/waiting list illegal status.>>\n")) << host.trace;
}

TEST_F(Propagation, TellsARuleWhichSettingCausedIt) {
    // `^B` holds only when B is the cause of the evaluation. Turning B on thus switches A off, and
    // turning A on switches B off, so the setting changed last wins and the other gives way.
    Start("A(OFF) :- ^B, B(ON).  B(OFF) :- ^A, A(ON).");
    host.Change("A", "ON");
    host.Change("B", "ON");
    EXPECT_EQ(host.log, Strings{"A=OFF"});
    host.Change("A", "ON");
    EXPECT_EQ(host.log, Strings{"B=OFF"});
}

TEST_F(Propagation, ASettingWithoutRulesPassesAChangeOnLateAndOneStepOnly) {
    // B has only a clause that was taken away, so it refers to A and has no rules.
    Start("B(ON) :- A(ON).  C(ON) :- B(_), message(3).  D(ON) :- C(ON), message(4).  Tray(_) :- A(ON), message(9).");
    // This removes B's only clause, but the reference from B to A that was noted while loading
    // stays.
    ASSERT_TRUE(host.Holds("abolish(B, 1)"));
    // C's rule holds for any value of B, so Start has already set C to ON. Putting it back makes
    // the handover visible in the log again.
    host.settings["C"].value = "OFF";
    host.settings["B"].forced = true;
    host.Change("A", "ON");
    // Tray is evaluated first, and only then does A's change reach C by way of B. D refers to C,
    // but message 4 is absent, so the change goes no further than that one step.
    EXPECT_EQ(host.log, (Strings{"message 9", "message 3", "C=ON"}));
}

TEST_F(Propagation, AFailedCheckHandsNothingOver) {
    // The cut keeps the engine from trying another clause, and `fail` then refuses the change. The
    // OFF in the head and the disabled state asked for before the cut must not reach the host, and
    // C must not be evaluated.
    Start("A(OFF) :- B(ON), disable, !, fail.  C(ON) :- A(ON).");
    host.settings["B"].value = "ON";
    EXPECT_EQ(host.Change("A", "ON"), CheckResult::Failed);
    EXPECT_EQ(host.log, Strings{});
    EXPECT_EQ(host.stateLog, Strings{});

    // Now the rule fails at B(ON), before it gets to the cut, so the change is accepted.
    host.settings["B"].value = "OFF";
    host.Change("A", "ON");
    EXPECT_EQ(host.Describe("A"), "ON");
}

TEST_F(Propagation, AValueThatTheHostRefusesGoesNoFurther) {
    // Tray has no choice of this name, so it does not change. B refers to Tray and would log
    // message 1 if the refused value still counted as a change.
    Start("Tray(NO_SUCH_TRAY) :- A(ON).  B(_) :- Tray(_), message(1).");
    host.Change("A", "ON");
    EXPECT_EQ(host.log, Strings{});
}

TEST_F(Propagation, HandsEachValueOverOnceInABatch) {
    ASSERT_EQ(host.Load("B(ON) :- A(ON), disable.  B(OFF) :- A(OFF)."), 0);
    ZUL_begin_propagation(*host.engine);
    host.Change("A", "ON");
    EXPECT_EQ(host.Describe("B"), "ON disabled");
    EXPECT_EQ(ZUL_initial_conflict(*host.engine, host.settings["B"].id), CheckResult::Failed);
    // B was already handed over in this batch, so its value and state stay as they are, although
    // its second rule now asks for OFF.
    host.Change("A", "OFF");
    EXPECT_EQ(host.Describe("B"), "ON disabled");

    ZUL_end_propagation(*host.engine);
    // The same change outside the batch goes through, and B gets both its new value and its freed
    // state.
    host.Change("A", "OFF");
    EXPECT_EQ(host.Describe("B"), "OFF");
}

TEST_F(Propagation, StatusVariablesFollowTheSettingsAndFallBackToTheOppositeValue) {
    // The clauses of $either name only ON. When neither holds, the variable reads as OFF, which is
    // what C's rule waits for.
    Start("$either(ON) :- A(ON).  $either(ON) :- B(ON).  C(_) :- $either(OFF), disable.");
    EXPECT_EQ(host.Describe("C"), "OFF disabled");
    host.Change("B", "ON");
    EXPECT_EQ(host.Describe("C"), "OFF");
    host.Change("B", "OFF");
    EXPECT_EQ(host.Describe("C"), "OFF disabled");
}

TEST_F(Propagation, AValueReadByAFailedRuleIsNotHandedBackLater) {
    Start("A(ON) :- B(ON).  C(_) :- B(_).  D(_) :- Tray(_V) = Tray(MANUAL).  Tray(UPPER) :- D(ON).");
    host.Change("A", "OFF");
    // A's failed rule has just read B as OFF. When C's rule reads B next, that old value must not
    // be written over the ON set here.
    host.settings["B"].value = "ON";
    host.Change("C", "ON");
    EXPECT_EQ(host.Describe("B"), "ON");

    // Tray is only data in D's unification, not read, so it is still evaluated after D.
    host.Change("D", "ON");
    EXPECT_EQ(host.Describe("Tray"), "UPPER");
}

TEST_F(Propagation, AStatusVariableBeingWorkedOutReadsAnotherByItsValue) {
    // apply/1, which works a `$` variable out, clears the mode of evaluating one for the rules that it runs, so that
    // the goals of another `$` variable in them still take the shortcut to its value.
    const auto holds = [](std::string_view rules, const std::string& goal) {
        FakeHost host;
        host.AddSwitches({"Sw"});
        EXPECT_EQ(host.Load(rules), 0) << LastError(*host.engine).text;
        return host.Holds(goal);
    };
    // Sw is OFF, so the clause of $b cannot give ON; only the value stored by sstatus/2 can.
    // Reading that value makes $a, and so r, ON.
    EXPECT_TRUE(holds("$b(ON) :- Sw(ON).  $a(_X) :- $b(_X).  r(_V) :- $a(_V).  ?- sstatus($b, ON).", "r(ON)"));
    // Here the stored ON makes $b(OFF) fail, so the only clause of $a fails and $a falls back to
    // OFF. Working $b out from its clause would give OFF instead, and $a would be ON.
    EXPECT_TRUE(holds("$b(ON) :- Sw(ON).  $a(ON) :- $b(OFF).  r(_V) :- $a(_V).  ?- sstatus($b, ON).", "r(OFF)"));
}

TEST_F(Propagation, WhatAFailedRuleReadIsEvaluatedAgainWhenItsCauseChanges) {
    // $c is worked out, to OFF, inside K's first rule, which fails. K's second rule puts K back to a, and that makes
    // $c ON, and so Out.
    host.AddChoice("K", {"a", "b"});
    host.AddSwitches({"Other", "Out"});
    // Other stays OFF, so K's first rule still fails once $c has become ON, and K does not swing
    // back to b.
    ASSERT_EQ(host.Load("K(b) :- $c(ON), Other(ON).  K(a) :- true.  $c(ON) :- K(a).  Out(ON) :- $c(ON)."), 0);
    EXPECT_EQ(host.Change("K", "b"), CheckResult::Passed);
    EXPECT_EQ(host.Describe("K"), "a");
    EXPECT_EQ(host.Describe("Out"), "ON");
}

TEST_F(Propagation, AChoiceKeepsTheFirstClauseThatHoldsAlthoughAPlatformAtomEmptiedIt) {
    // On NT the first rule gives Tray@MANUAL a clause that holds and says nothing.
    Start("E(ON) :- (winNT | disable_element(Tray, [MANUAL])).  B(ON) :- A(ON), disable_element(Tray, [MANUAL]).");
    host.Change("A", "ON");
    EXPECT_EQ(host.Describe("B"), "ON");
    // The clause from the first rule has no condition left apart from reading Tray, so it holds
    // and ends the search. The clause from B's rule, which would disable MANUAL, is not reached,
    // although B itself still becomes ON.
    EXPECT_EQ(host.Describe("Tray@MANUAL"), "");
}

TEST_F(Propagation, AnActionsEffectIsNotUndoneByAnEarlierRead) {
    // Tray's head names no value, so UPPER comes from the action alone. The AUTO that a rule read
    // beforehand must not be put back over it.
    Start("B(_) :- A(ON), Tray(_).  Tray(_) :- A(ON), B(_), action(Tray, [SET, UPPER]).");
    host.Change("A", "ON");
    EXPECT_EQ(host.Describe("Tray"), "UPPER");
}

TEST_F(Propagation, KeywordsThatBeginWithADigitReadAsNumbersAndSurviveBeingRead) {
    host.AddChoice("Layout", {"2UP", "4UP", "POSTER"});
    host.AddChoice("Memory", {"8MB", "600"});
    // The keyword 2UP matches the number 2, and 8MB matches 8 * 1024 = 8192. Both hold in Start,
    // so A is ON before anything changes.
    Start("A(ON) :- Layout(2), Memory(8192).  Memory(600) :- B(ON).");
    EXPECT_EQ(host.Describe("A"), "ON");
    // Comparing Layout with 2 must not replace its keyword by the plain number.
    EXPECT_EQ(host.Describe("Layout"), "2UP");
    host.Change("B", "ON");
    EXPECT_EQ(host.Describe("Memory"), "600");
}

TEST_F(Propagation, NumbersAreComparedAndLimited) {
    host.AddNumber("Copies", 1);
    // _Limit becomes 10. With Copies at 40 the test 40 > 10 holds and the head hands over 10; at
    // 10 the test fails, so the rule does not fire again.
    Start("Copies(_Limit) :- A(ON), Copies(_N), _Limit is 2 * 5, _N > _Limit.");
    host.Change("Copies", "40");
    host.Change("A", "ON");
    EXPECT_EQ(host.log, Strings{"Copies=10"});
}

TEST_F(Propagation, PropertiesAreReadForTheRowThatTheRuleNames) {
    auto& properties = host.settings["Tray"].properties;
    // Properties are keyed by row and property name. AUTO is the current row, so the 0 given to it
    // would expose a rule that reads the current row where it names UPPER.
    properties["AUTO.Sheets"] = TypedValue::Number(0);
    properties["UPPER.Sheets"] = TypedValue::Number(250);
    Start(R"(
        B(_) :- A(ON), Tray(UPPER)::Sheets(250), disable_element(Tray, [MANUAL]).
        A(_) :- Tray(AUTO)::Sheets(_), _Row = UPPER, Tray(_Row)::Sheets(_N), _N > 0, Tray(_Row)::Sheets(_N).)");
    host.Change("A", "ON");
    EXPECT_EQ(host.Describe("Tray@MANUAL"), "disabled");

    // Now Sheets(250) no longer matches in B's rule and the state of MANUAL is lifted. Both heads
    // use `_`, so neither run logs a value.
    properties["UPPER.Sheets"] = TypedValue::Number(0);
    host.Change("A", "ON");
    EXPECT_EQ(host.Describe("Tray@MANUAL"), "");
    EXPECT_EQ(host.log, Strings{});
}

TEST_F(Propagation, PropertiesThatRulesEstablishAreHandedOver) {
    auto& properties = host.settings["Tray"].properties;
    properties = {{"UPPER.Sheets", TypedValue::Number(1)},
                  {"UPPER.Open", TypedValue::OnOff(false)},
                  {"UPPER.Media", TypedValue::Text("PLAIN")}};
    // In these goals `apply` runs the property's clauses instead of reading the host's value. The
    // results 500, ON and HEAVY then go to the host as a number, a switch and a text, the types
    // that the properties had before.
    Start(R"(
        Tray(UPPER)::Sheets(500).  Tray(UPPER)::Open(ON).  Tray(UPPER)::Media(HEAVY).
        A(ON) :- A(ON), apply Tray(UPPER)::Sheets(_S), apply Tray(UPPER)::Open(_O), apply Tray(UPPER)::Media(_M).)");
    host.Change("A", "ON");
    EXPECT_EQ(properties["UPPER.Sheets"], TypedValue::Number(500));
    EXPECT_EQ(properties["UPPER.Open"], TypedValue::OnOff(true));
    EXPECT_EQ(properties["UPPER.Media"], TypedValue::Text("HEAVY"));
}

TEST_F(Propagation, AnErrorLeavesNoMarksBehind) {
    // The goal `_X` is bound to 1, and a number cannot be called. D decides whether the first rule
    // gets that far, so the same rules can break once and then run normally.
    Start("B(ON) :- A(ON), D(ON), disable, _X = 1, _X.  B(ON) :- A(ON).  C(ON) :- A(ON).");
    host.settings["D"].value = "ON";
    EXPECT_EQ(host.Change("A", "ON"), CheckResult::Error);
    EXPECT_EQ(LastError(*host.engine).text, "[pl_call] Must be call functor.\n");
    EXPECT_EQ(host.stateLog, Strings{});

    // The first rule now fails at D(ON) and the second sets B. B must not show the disabled state
    // from the broken run, and C, which that run did not finish, must be evaluated as usual.
    host.settings["D"].value = "OFF";
    EXPECT_EQ(host.Change("A", "ON"), CheckResult::Passed);
    EXPECT_EQ(host.Describe("B"), "ON");
    EXPECT_EQ(host.Describe("C"), "ON");
}

TEST_F(Propagation, AnErrorLendsNoCauseOrReasonToALaterRun) {
    // C is still waiting when B's rule breaks. Later it is reached by way of Tray, which names no cause.
    Start(R"(
        B(_) :- A(ON), sreason(3), _X = 1, _X.
        C(_) :- A(_), Tray(_), ^A, message(1).
        Tray(_) :- D(_).
        ?- abolish(Tray, 1).)");
    ASSERT_EQ(host.Change("A", "ON"), CheckResult::Error);

    host.settings["A"].value = "OFF";
    // Tray has lost its clause but still refers to D, so D's change reaches C through it. C's `^A`
    // must fail here; a cause left over from the broken run would let message 1 through.
    host.settings["Tray"].forced = true;
    host.Change("D", "ON");
    EXPECT_EQ(host.log, Strings{});
    // A is OFF now, so B's rule stops before sreason/2 is reached. A reason 3 at this point could
    // only come from the broken run.
    host.Change("B", "ON");
    EXPECT_EQ(host.Reason("B"), std::nullopt);
}

TEST_F(Propagation, ASettingThatJumpsTheQueueTakesAlongThoseItRefersTo) {
    // B and C are queued first; D must precede B, and so C must too.
    Start("B(_) :- A(ON), D(_), message(2).  C(_) :- A(ON), message(3).  D(_) :- A(ON), C(_), message(4).");
    host.Change("A", "ON");
    EXPECT_EQ(host.log, (Strings{"message 3", "message 4", "message 2"}));
}

TEST_F(Propagation, ADecidedPropertyAnswersForTheNamedOrTheCurrentRow) {
    host.settings["Tray"].properties = {{"AUTO.Sheets", TypedValue::Number(1)},
                                        {"UPPER.Sheets", TypedValue::Number(2)}};
    // A is ON already, so its rule adds nothing to the log. B's rule holds because `_` stands for
    // the current row AUTO with 1 sheet, and UPPER has 2. C's rule fails because AUTO does not
    // have 2.
    Start(R"(
        A(ON) :- A(ON), Tray(UPPER)::Sheets(2).
        B(ON) :- A(ON), Tray(_)::Sheets(1), Tray(UPPER)::Sheets(2).
        C(ON) :- A(ON), Tray(AUTO)::Sheets(2).)");
    host.Change("A", "ON");
    EXPECT_EQ(host.log, Strings{"B=ON"});
}

TEST_F(Propagation, AStatusVariablesPropertyIsKeptAndWakesItsReferrersOnce) {
    // Loaded without Start, so that the first change is what works the property out. The 7 is then
    // kept, and since it does not change again, turning A off must not wake B a second time.
    ASSERT_EQ(host.Load("$t(a)::p(7).  A(_) :- apply $t(a)::p(_N).  B(_) :- $t(a)::p(_N), message(_N)."), 0);
    host.Change("A", "ON");
    EXPECT_EQ(host.log, Strings{"message 7"});
    host.Change("A", "OFF");
    EXPECT_EQ(host.log, Strings{});
}

TEST_F(Propagation, RefusesACheckFromInsideACallback) {
    Start("B(ON) :- A(ON), message(1).");
    // Begins as Passed, so the Error expected below can only come from the call inside the
    // callback.
    CheckResult nested = CheckResult::Passed;
    host.onMessage = [&] { nested = ZUL_check_conflict(*host.engine, host.settings["A"].id); };
    EXPECT_EQ(host.Change("A", "ON"), CheckResult::Passed);
    EXPECT_EQ(nested, CheckResult::Error);
    EXPECT_EQ(host.Describe("B"), "ON");
}

}  // namespace
}  // namespace vms::rules
