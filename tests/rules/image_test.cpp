// The three forms of a rule set (text, image, translated), and what damage does to the first two.

#include "image_builder.h"
#include "listing.h"
#include "support/mutator.h"

namespace vms::rules {
namespace {

// Codes of the terms in .user. As the images below write them, kElement and kAtom are followed by
// a two-byte index into .functor or .atom, kInteger by four bytes, and kNamed by a name offset and
// an argument count.
enum Code {
    kVariable = 0x00,
    kAny = 0x01,
    kInteger = 0x02,
    kElement = 0x03,
    kCell = 0x04,
    kNil = 0x05,
    kOtherElement = 0x06,
    kAtom = 0x07,
    kNamed = 0x08,
    kGroup = 0x09,
    kEnable = 0x0B,
    kNot = 0x13,
    kAnd = 0x14,
    kMessage = 0x19,
    kDisableElement = 0x1A,
    kWait = 0x35,
    kRule = 0x37,
    kNoPropagate = 0x38,
    // These atoms have codes of their own, so an image can use them without an .atom section.
    kOn = 0x64,
    kOff = 0x65,
    kTrue = 0x66,
    kTag = 0xFD,
    kSet = 0xFE,
    kEnd = 0xFF,
};

// Has to say the same as SampleImage, rule for rule; a change to one needs the matching change to
// the other.
constexpr std::string_view kText = R"(
    B(ON) :- not A(OFF), Tray(_T), member(_T, [UPPER, MANUAL]), disable.
    B(OFF) :- not A(OFF), Tray(AUTO).
    C(_V) :- B(_V).
    $$(_) :- C(ON), disable_element(Tray, [AUTO]).)";

/// The same rules as a compiler would leave them.
ImageBuilder SampleImage() {
    // The enumerators serve as indexes into .functor and .atom, so their order must be that of the
    // two loops below.
    enum { A, B, C, Tray };
    enum { Auto, Upper, Manual, NameB, NameTray };
    ImageBuilder image;
    for (const char* name : {"A", "B", "C", "Tray"}) image.sections[".functor"] += image.Name(name);
    for (const char* name : {"AUTO", "UPPER", "MANUAL", "B", "Tray"}) image.sections[".atom"] += image.Name(name);
    // Each entry is an element, a count and the elements whose rules read it: A leads to B, Tray
    // to B, and B to C.
    image.sections[".refer"] = Bytes({0, A, 0, 1, 0, B, 0, Tray, 0, 1, 0, B, 0, B, 0, 1, 0, C});
    image.sections[".tag"] = Bytes({0, 0, 0, 0});

    // Used in the head and in the body, so that both places name the same variable.
    const std::string v = Bytes({kVariable}) + image.Name("_V") + Bytes({0});
    // Terms stand in prefix order: kRule comes before its head and body, kGroup before a count of
    // goals, here 3, and kSet before a count of values, here 2 for UPPER and MANUAL. Tag 0 carries
    // the shared goal `not A(OFF)` at its first use and stands alone in the second rule.
    image.sections[".user"] =
        Bytes({kRule, kElement, 0, B, kOn, kGroup, 3, kTag, 0, 0, kNot, kElement, 0, A, kOff}) +
        Bytes({kElement, 0, Tray, kSet, 2, kAtom, 0, Upper, kAtom, 0, Manual}) +
        Bytes({kEnable, kAtom, 0, NameB, kInteger, 0, 0, 0, 1, kOff}) +
        Bytes({kRule, kElement, 0, B, kOff, kAnd, kTag, 0, 0, kOtherElement, 0, Tray, kAtom, 0, Auto}) +
        Bytes({kRule, kElement, 0, C}) + v + Bytes({kElement, 0, B}) + v + Bytes({kTrue}) +
        Bytes({kRule, kNoPropagate, kAnd, kElement, 0, C, kOn}) +
        Bytes({kDisableElement, kAtom, 0, NameTray, kCell, kAtom, 0, Auto, kNil, kEnd});
    return image;
}

// Covers the names that both sample texts use. D matters only to the sharing text.
void AddSettings(FakeHost& host) {
    host.AddSwitches({"A", "B", "C", "D"});
    host.AddChoice("Tray", {"AUTO", "UPPER", "MANUAL"});
}

/// Makes the same random changes under both rule sets.
void ExpectSameAnswers(std::string_view text, std::string_view other, uint32_t otherOptions) {
    FakeHost plain;
    // Both hosts run in unbound mode, so the rules and the extra options are the only differences.
    FakeHost compared(option::kUnboundMode | otherOptions);
    for (const auto& [host, rules] : {std::pair(&plain, text), std::pair(&compared, other)}) {
        AddSettings(*host);
        ASSERT_EQ(host->Load(rules), 0) << LastError(*host->engine).text;
        // Settles both hosts before the first change, so that the comparison starts from evaluated
        // settings.
        host->EvaluateAll();
    }

    const std::pair<const char*, const char*> changes[] = {
        {"A", "ON"}, {"A", "OFF"}, {"D", "ON"}, {"D", "OFF"}, {"Tray", "AUTO"}, {"Tray", "UPPER"}, {"Tray", "MANUAL"}};
    // The fixed seed repeats the same sequence in each run, so a reported step can be reproduced.
    test::Mutator random(1);
    std::set<std::map<std::string, std::string>> seen;
    for (int step = 0; step < 200; ++step) {
        const auto& [name, value] = changes[random.Below(std::size(changes))];
        // Compares the result of the check as well as the settings it leaves behind.
        ASSERT_EQ(compared.Change(name, value), plain.Change(name, value));
        ASSERT_EQ(compared.Snapshot(), plain.Snapshot()) << "step " << step;
        seen.insert(plain.Snapshot());
    }
    // Guards against a run that hardly moves anything. The changes span two values of A, two of D
    // and three of Tray, which makes 2 * 2 * 3 = 12 combinations.
    EXPECT_GE(seen.size(), 12u);
}

TEST(Image, AnswersAsTheTextDoes) {
    ExpectSameAnswers(kText, SampleImage().Build(), 0);

    // p :- wait([A]). A group whose goals all came true while loading holds, as that body does.
    ImageBuilder image;
    image.sections[".atom"] = image.Name("A");
    // p is named through .strtab with an argument count of 0 and needs no .functor entry. The
    // group holds one goal, whose list refers to atom 0, "A".
    image.sections[".user"] =
        Bytes({kRule, kNamed}) + image.Name("p") + Bytes({0, kGroup, 1, kWait, kCell, kAtom, 0, 0, kNil, kEnd});
    FakeHost host;
    ASSERT_EQ(host.Load(image.Build()), 0) << LastError(*host.engine).text;
    EXPECT_TRUE(host.Holds("p"));
}

TEST(Image, DecodesPropertiesNamedFunctorsAndSignedIntegers) {
    ImageBuilder image;
    // The flag 0x80 marks a property and is followed by the index of the element it belongs to,
    // here 1 for "paper". This entry refers to one that comes after it. Indexes count entries, not
    // bytes, so "weight" is 2 although the entries differ in length.
    image.sections[".functor"] += image.Name("size", 0x80) + Bytes({0, 1});
    image.sections[".functor"] += image.Name("paper");
    image.sections[".functor"] += image.Name("weight", 0x80) + Bytes({0, 1});
    // Four bytes of 0xFF must come out as -1, and code 0x50 as the operator \==, written inside f
    // without a functor entry.
    image.sections[".user"] = Bytes({kElement, 0, 2, kInteger, 0xFF, 0xFF, 0xFF, 0xFF, kElement, 0, 0, kOn, kNamed}) +
                              image.Name("f") + Bytes({1, 0x50, kAny, kNil});
    FakeHost host;
    EXPECT_EQ(Listing(host, image.Build(), option::kDumpKinds),
              "paper/1((ANONYMOUS))::(FUNCTOR: weight/1 [0] (INT: -1)). paper/1((ANONYMOUS))::(FUNCTOR: size/1 [0] "
              "(ATOM: ON)). "
              "(FUNCTOR: f/1 [0] (FUNCTOR: \\==/2 [0] (ANONYMOUS) [1] (NIL))).");
}

TEST(Image, DamageIsAnError) {
    struct Case {
        const char* section;
        // Without a value the section is left out altogether, which is not the same as an empty
        // section.
        std::optional<std::string> bytes;
        int code;
    };
    // Each case damages one section and leaves the others intact, so the code belongs to that
    // damage. The last one nests 100,000 negations, which has to end in an error and not exhaust
    // the stack.
    const Case cases[] = {
        {".user", {}, 293},
        {".functor", {}, 293},
        {".strtab", {}, 293},
        {".tag", {}, 294},
        {".functor", Bytes({0x7F, 0}), 293},
        {".functor", Bytes({0x80, 0, 0, 9, 0, 0}), 293},
        // A property of a property, behind the four functors that the clauses name.
        {".functor", Bytes({0, 0, 0, 2, 0, 4, 0, 6, 0x80, 0, 0, 1, 0x80, 2, 0, 4}), 293},
        {".atom", Bytes({0}), 293},
        {".refer", Bytes({0, 0, 0, 1, 0, 9}), 293},
        {".user", Bytes({kElement, 0, 9, kOn}), 293},
        {".user", Bytes({kElement, 0, 0}), 293},
        {".user", Bytes({0x30}), 294},
        {".user", Bytes({kElement, 0, 0, kEnd}), 294},
        {".user", Bytes({kElement, 0, 0, kVariable, 0, 0, 1}), 294},
        {".user", Bytes({kElement, 0, 0, kTag, 0, 1, kOn}), 294},
        {".user", Bytes({kNamed, 0, 0, 32}), 289},
        {".user", Bytes({kNil}), 284},
        {".user", Bytes({kMessage, kOn}), 257},
        {".user", std::string(100000, kNot), 4102},
    };
    for (const Case& damage : cases) {
        // Starts from a fresh image for each case, so that damage does not add up.
        ImageBuilder image = SampleImage();
        image.sections.erase(damage.section);
        if (damage.bytes) image.sections[damage.section] = *damage.bytes;
        FakeHost host;
        // The pointer difference is the index of the failing case.
        EXPECT_EQ(host.Load(image.Build()), damage.code) << "case " << &damage - cases;
    }

    const std::string whole = SampleImage().Build();
    FakeHost host;
    // Starts at 4 so that each piece keeps the whole ELF signature. Build puts the section table
    // last, so even the longest piece has lost part of it.
    for (size_t length = 4; length < whole.size(); ++length)
        EXPECT_EQ(host.Load(whole.substr(0, length)), 293) << length;
    // With one character ahead of the signature the load has to fail as well.
    EXPECT_EQ(ZUL_main(*host.engine, "#" + whole), LoadResult::Failed);
    // The same host has failed on every shorter piece, so this shows that failed loads do not keep
    // a good image from loading.
    EXPECT_EQ(host.Load(whole), 0);
}

TEST(LogicalTree, SharesConditionsMakesSetsAndFlattens) {
    // Each pair is a source and its expected listing, where {{ }} encloses a group of goals and #(
    // #) a shared condition. A member test on a variable used nowhere else becomes a set: [a, 1,
    // f(b)] turns into [[a, 1]], without the compound term. If the head or another goal needs the
    // variable, the test stays.
    ExpectRewrites(
        {
            {"p :- a, b, c. q :- a.", "p :- {{a, b, c}}. q :- a."},
            {"p :- not c(1), x. p :- not c(1), y.", "p :- {{not c(1), x}}. p :- {{not c(1), y}}."},
            {"p :- c(1), d(1), x. p :- y, c(1), d(1).", "p :- {{#(c(1), d(1)#), x}}. p :- {{y, #(c(1), d(1)#)}}."},
            {"p :- not c(1), d(1), x. p :- not c(1), d(1), y.",
             "p :- {{#(#(not c(1)#), d(1)#), x}}. p :- {{#(#(not c(1)#), d(1)#), y}}."},
            {"p :- c(1) | d(1) | x. p :- c(1), d(1), y.", "p :- c(1) | d(1) | x. p :- {{c(1), d(1), y}}."},
            {"p :- e(_X), member(_X, [a, 1, f(b)]).", "p :- e([[a, 1]])."},
            {"p :- e(_X), not member(_X, [a]), q.", "p :- {{not e([[a]]), q}}."},
            {"p(_X) :- e(_X), member(_X, [a]).", "p(_X) :- {{e(_X), member(_X,[a])}}."},
            // Each of these would answer differently.
            {"p :- a, !, b.", "p :- a, !, b."},
            {"p :- (e(_X) | f(_X)), _X = a.", "p :- (e(_X) | f(_X)), _X = a."},
            {"p :- e(_X), member(_X, [a]), action(k, [_X]).", "p :- {{e(_X), member(_X,[a]), action(k,[_X])}}."},
            {"p(_Y) :- e(_X), member(_X, [_Y]).", "p(_Y) :- {{e(_X), member(_X,[_Y])}}."},
        },
        option::kLogicalTree);
}

// Repeats conditions across rules, such as `not A(ON), D(ON)` and the start of the disjunctions,
// and mixes them with a cut, a negated member test, wait and arithmetic, where sharing could most
// easily alter an answer.
constexpr std::string_view kSharingText = R"(
    $both(ON) :- A(ON), D(ON).
    B(ON) :- not A(ON), D(ON), Tray(_T), member(_T, [UPPER]), hide.
    B(OFF) :- not A(ON), D(ON), Tray(_T), not member(_T, [AUTO]), !, sreason(4), disable.
    B(_) :- (A(ON) | D(OFF) | Tray(MANUAL)), Tray(AUTO), readonly.
    B(ON) :- (A(ON) | D(OFF) | Tray(UPPER)), $both(OFF), select_enable(Tray, [AUTO, UPPER]).
    C(_V) :- wait([B]), (B(_V) | D(_V)), _N is 2 * 3, _N > 5, prev_status(A, _).)";

// Loads the same text on both sides, so a difference can only come from the option.
TEST(LogicalTree, KeepsTheAnswers) {
    ExpectSameAnswers(kText, kText, option::kLogicalTree);
    ExpectSameAnswers(kSharingText, kSharingText, option::kLogicalTree);
}

TEST(LogicalTree, RunsASharedConditionOnceForEachCall) {
    FakeHost host(option::kLogicalTree);
    ASSERT_EQ(host.Load("c(1) :- message(1). d(1). p :- c(1), d(1), x. p :- c(1), d(1), true. ?- true."), 0);
    EXPECT_TRUE(host.Holds("p, p"));
    // Nothing defines x, so each call of p goes on to its second clause, which asks c(1) again.
    // Without sharing that would show four messages for "p, p"; a result kept for one call shows
    // two. A result kept longer would show one.
    EXPECT_EQ(host.log, (Strings{"message 1", "message 1"}));
}

// Each test has a time limit of its own, so the 10,000 mutations of each form come in rounds.
class Mutation : public testing::TestWithParam<uint32_t> {
protected:
    static void Run(std::string_view original) {
        // The round number selects the seed, so the rounds mutate differently.
        test::Mutator mutator(test::MutationSeed(GetParam()));
        const std::vector<uint8_t> bytes(original.begin(), original.end());
        int loaded = 0;
        for (int i = 0; i < kMutationsPerRound; ++i) {
            const std::vector<uint8_t> mutated = mutator.Mutate(bytes);
            // Varies the options with the index: odd ones use the logical tree, one in five goes
            // without unbound mode, and every 51st is traced, 20 of the 1000. As 51 is odd, traced
            // runs fall on both settings of the tree: 0 is without it, 51 with it.
            FakeHost host((i % 2 ? option::kLogicalTree : 0) | (i % 5 ? option::kUnboundMode : 0) |
                          (i % 51 ? 0 : option::kTrace));
            AddSettings(host);
            const int code = host.Load({reinterpret_cast<const char*>(mutated.data()), mutated.size()});
            loaded += code == 0;
            if (code != 0) {
                const bool known = (code >= kFirstLoadError && code <= kLastLoadError) ||
                                   (code >= kFirstRunError && code <= kLastRunError);
                // A mutation may be refused, but only with a known error number and a text to go
                // with it.
                ASSERT_TRUE(known && !LastError(*host.engine).text.empty()) << "mutation " << i << ": " << code;
            }
            // Goes on after a failed load too, since the engine has to stay usable either way.
            host.EvaluateAll();
            host.Change("A", "ON");
            host.Change("Tray", "UPPER");
            // The query does not depend on the mutated rules. Its message must be the last line of
            // the log, which proves that the engine still runs goals.
            ZUL_main(*host.engine, "?- message(1).");
            ASSERT_EQ(host.log.back(), "message 1") << "mutation " << i;
        }
        // At least one mutation must load and at least one must fail, or the round would have
        // tested one path only.
        EXPECT_GT(loaded, 0);
        EXPECT_LT(loaded, kMutationsPerRound);
    }

    static constexpr int kMutationsPerRound = 1000;
    // The numbers that the engine's errors can have.
    static constexpr int kFirstLoadError = 257;
    static constexpr int kLastLoadError = 294;
    static constexpr int kFirstRunError = 4097;
    static constexpr int kLastRunError = 4124;
};

TEST_P(Mutation, OfATextLeavesTheEngineWorking) {
    // The added clauses bring in a property, an operator definition and goals that add and remove
    // clauses, so that mutations reach those as well.
    Run(std::string(kSharingText) + "Tray(_K)::P([_K|_]). ?- op(200, xf, z), asserta((f(_X z) :- g)), retract(f(_)).");
}

TEST_P(Mutation, OfAnImageLeavesTheEngineWorking) {
    Run(SampleImage().Build());
}

#ifdef _WIN32
// Only the native build has the sanitizers that make a long run worth its time.
constexpr uint32_t kRounds = 1;
#else
constexpr uint32_t kRounds = 10;
#endif
// The upper end of the range is excluded, so a count of 10 gives the parameters 0 to 9.
INSTANTIATE_TEST_SUITE_P(Rounds, Mutation, testing::Range(0u, static_cast<uint32_t>(test::Mutations(kRounds))));

}  // namespace
}  // namespace vms::rules
