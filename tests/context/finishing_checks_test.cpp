/*
 * Tests which finishing functions a job may use, given the device's description, the fitted units
 * and the job's own settings. Most cases are rows of a table: a row changes a fresh copy of the
 * three inputs, and the checks built on that copy are asked one question. Because the copies are
 * separate, rows can be added or moved freely, but within a row the order of changes matters,
 * since the helpers overwrite each other's settings and act on the paper chosen at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "context/checks/finishing_checks.h"
#include "support/context/test_context.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using enum FeatureSwitch;
using F = FinishingChecks;

/// What the checks judge, copied for one case to change: the production press with an A4 job.
struct Situation {
    // Baseline fills these three members by position, so their order must match the order there.
    DeviceDescription description;
    CoreDataRecord data;
    FullDevmode job;

    /// The entry of the job's paper, made from A4's where the description lists none.
    PaperEntry& Paper() {
        // The reference returned points into this vector, and adding an entry for another paper
        // may move its elements. Use it at once rather than keeping it across calls.
        std::vector<PaperEntry>& papers = description.features.papers;
        const PaperId id = job.job.outputSize.code;
        if (auto found = std::ranges::find(papers, id, &PaperEntry::id); found != papers.end()) return *found;
        // This is a copy, so it stays valid while the vector grows. A4 must be listed, because the
        // search result is not tested.
        PaperEntry entry = *std::ranges::find(papers, PaperId::A4, &PaperEntry::id);
        entry.id = id;
        return papers.emplace_back(entry);
    }
    // Only the job's code changes. Call it before Paper(), which looks up whatever paper the job
    // has at that time.
    void Use(PaperId paper) { job.job.outputSize.code = paper; }
    FinishingGroup& Device() { return description.features.finishing; }
    Flags<FinisherFlag>& Finishes() { return job.finisher.flags; }
    void Lay(PageLayout layout) { job.job.pageLayout = layout; }
    void Select(PaperSelection selection) { job.paperSource.selection = selection; }
    // The unit is fitted in either case; the argument only says whether the description lists it.
    // A case without an inserter has to clear the unit after this call.
    void FitInserter(DeviceFlag described) {
        data.options.finishers.Set(Finisher::InsertionUnit);
        description.features.options.inserters.supported = described;
    }
    // With the computer's spooling disabled, the printer does the spooling.
    void SpoolInPrinter(bool inPrinter) { data.header.spoolMode = inPrinter ? SpoolMode::Disabled : SpoolMode::Host; }
};

class FinishingQuestions : public testing::Test {
protected:
    FinishingQuestions() {
        // A paper that is surely listed and an automatic source, so that neither stands in the way
        // unless a case changes it.
        sheet.Settings().job.outputSize.code = PaperId::A4;
        sheet.Settings().pub.dmDefaultSource = DMBIN_AUTO;
    }

    Situation Baseline() {
        // The members are copied, so a case cannot alter the sheet or affect the next case.
        return {*sheet.Context().GetDeviceDescription(), *sheet.Context().GetCoreData(), sheet.Settings()};
    }

    TestPrinter printer{SamplePrinter::Production};
    TestContext sheet{printer};
};

using Change = void (*)(Situation&);

TEST(MediaCapability, TheFirstEntryInForceAnswersAndOnlyOffsetKnowsPostcards) {
    PaperEntry allOn{.finishingState = On};
    for (FeatureSwitch* column : {&allOn.finishing.duplex, &allOn.finishing.offset, &allOn.finishing.group,
                                  &allOn.finishing.staple, &allOn.finishing.fold}) {
        *column = On;
    }
    // Its switches are still on, so a lookup that ignored the entry's state would be caught by the
    // wrong answer.
    PaperEntry notInForce = allOn;
    notInForce.finishingState = Disabled;
    PaperEntry stapleOff = allOn;
    stapleOff.finishing.staple = Off;

    DeviceDescription description;
    // These entries claim to allow offset. The lookup must overrule that for the postcards and the
    // custom size, yet leave their other switches as listed.
    for (const PaperId id : {PaperId::A4, PaperId::JapanesePostcard, PaperId::DoubleJapanesePostcardRotated,
                             PaperId::QuadrupleJapanesePostcard, PaperId::Custom}) {
        PaperEntry& entry = description.features.papers.emplace_back(allOn);
        entry.id = id;
    }
    // Both entries describe A3 and the one not in force comes first. A lookup that stopped at the
    // first match would miss that stapling is off.
    notInForce.id = stapleOff.id = PaperId::A3;
    description.features.papers.push_back(notInForce);
    description.features.papers.push_back(stapleOff);
    // The A3 entry was copied into the list, so the variable can be reused. A5 now has only an
    // entry that is not in force and must look like Letter, which has none.
    notInForce.id = PaperId::A5;
    description.features.papers.push_back(notInForce);

    EXPECT_EQ(LookupMediaCapability(description, PaperId::A4).offset, On);
    for (const PaperId id : {PaperId::JapanesePostcard, PaperId::DoubleJapanesePostcardRotated,
                             PaperId::QuadrupleJapanesePostcard, PaperId::Custom}) {
        const FinishingSwitches switches = LookupMediaCapability(description, id);
        EXPECT_EQ(switches.offset, Disabled) << static_cast<int>(id);
        EXPECT_EQ(switches.staple, On) << static_cast<int>(id);
    }
    // The entry that is not in force is passed over, not taken as the answer.
    EXPECT_EQ(LookupMediaCapability(description, PaperId::A3).staple, Off);
    for (const PaperId missing : {PaperId::A5, PaperId::Letter}) {
        const FinishingSwitches switches = LookupMediaCapability(description, missing);
        EXPECT_EQ(switches.duplex, Disabled);
        EXPECT_EQ(switches.staple, Disabled);
        EXPECT_EQ(switches.fold, Disabled);
    }
    // A description without papers gives the same answer as a paper that is missing.
    EXPECT_EQ(LookupMediaCapability(DeviceDescription{}, PaperId::A4).duplex, Disabled);
}

TEST_F(FinishingQuestions, ObstaclesNameEveryReasonButAPaperBehindAnother) {
    // The expected numbers are sets of reason bits, and 0 means that nothing stands in the way.
    // They are compared whole, so a reason too many fails as surely as one too few.
    const struct {
        const char* name;
        Change change;
        std::uint32_t twoSided;
        std::uint32_t collate;
    } cases[] = {
        {"as delivered", [](Situation&) {}, 0, 0},
        {"no duplex on the device", [](Situation& s) { s.Device().duplex = Disabled; }, 0x10, 0},
        {"a duplex unit that is not fitted",
         [](Situation& s) {
             // Off, unlike Disabled, leaves the answer to the duplex unit. The baseline has that
             // unit, so it must be removed here; the next case keeps it and meets no obstacle.
             s.Device().duplex = Off;
             s.data.options.options.Clear(DeviceOption::DuplexUnit);
         },
         0x10, 0},
        {"a duplex unit that is fitted", [](Situation& s) { s.Device().duplex = Off; }, 0, 0},
        {"the device's reason hides the others",
         [](Situation& s) {
             // The booklet alone would give 0x100, but the device's reason is reported by itself,
             // as 0x10 and not 0x110. For collating the booklet still counts.
             s.Device().duplex = Disabled;
             s.Lay(PageLayout::Booklet);
         },
         0x10, 0x100},
        {"transparencies", [](Situation& s) { s.Select(PaperSelection::Transparency); }, 0x40, 0},
        {"an added cover", [](Situation& s) { s.Select(PaperSelection::AddCover); }, 0x80000, 0},
        {"a booklet", [](Situation& s) { s.Lay(PageLayout::Booklet); }, 0x100, 0x100},
        {"a poster", [](Situation& s) { s.Lay(PageLayout::Poster); }, 0x400, 0},
        {"one-sided paper", [](Situation& s) { s.Paper().finishing.duplex = Disabled; }, 0x20, 0},
        {"one-sided paper behind a cover",
         [](Situation& s) {
             // The paper alone would give 0x20. Behind an added cover that reason is dropped and
             // only the cover's 0x80000 remains.
             s.Paper().finishing.duplex = Disabled;
             s.Select(PaperSelection::AddCover);
         },
         0x80000, 0},
        {"paper whose finishing is not in force", [](Situation& s) { s.Paper().finishingState = Disabled; }, 0x20, 0},
        {"no collator, spooled in the printer",
         [](Situation& s) {
             // A missing collator is an obstacle only while the printer spools; the next case
             // differs in nothing but the spooling and expects none.
             s.Device().collate = Disabled;
             s.SpoolInPrinter(true);
         },
         0, 0x40000},
        {"no collator, spooled on the computer",
         [](Situation& s) {
             s.Device().collate = Disabled;
             s.SpoolInPrinter(false);
         },
         0, 0},
    };
    for (const auto& [name, change, twoSided, collate] : cases) {
        Situation s = Baseline();
        change(s);
        // Built after the change, so the checks see the situation as the case left it.
        const F checks = {s.description, s.data, s.job};
        EXPECT_EQ(checks.TwoSidedObstacles().Raw(), twoSided) << name;
        EXPECT_EQ(checks.CollateObstacles().Raw(), collate) << name;
    }
}

// Turns on the device's own booklet function as well as the layout. Cases that want the driver to
// make the booklet, or nobody, must change the device's switch afterwards.
void Booklet(Situation& s) {
    s.Lay(PageLayout::Booklet);
    s.Device().booklet = On;
}

// Meets the conditions for rotating together, so that a case can break just one and be sure that
// it caused the answer. The output units are switched on as a group, so it does not matter which
// one the job uses.
void ReadyToRotate(Situation& s) {
    for (OutputUnitEntry& unit : s.description.features.options.outputUnits.units) unit.finishing.rotate = On;
    s.Paper().finishing.rotate = On;
    s.Select(PaperSelection::AllPages);
    s.job.model.output.flags.Clear(OutputFlag::Shift);
}

// Prepares the layout and the fold of the current paper but leaves the device's booklet switch as
// it was. A case for another paper must call Use first, or the fold would be set on A4.
void ReadyToSaddleStitch(Situation& s) {
    s.Lay(PageLayout::Booklet);
    s.Paper().finishing.fold = On;
}

TEST_F(FinishingQuestions, EachFunctionNeedsItsUnitItsPaperAndCompatibleSettings) {
    // The member pointer picks the question. Most negative cases differ in one setting from a case
    // that succeeds, which is what ties the answer to that setting.
    const struct {
        const char* name;
        bool (F::*can)() const;
        Change change;
        bool expected;
    } cases[] = {
        {"offset", &F::CanOffset, [](Situation&) {}, true},
        {"offset paper that is only off by default", &F::CanOffset,
         [](Situation& s) { s.Paper().finishing.offset = Off; }, true},
        {"offset paper that cannot be", &F::CanOffset, [](Situation& s) { s.Paper().finishing.offset = Disabled; },
         false},
        {"offset double postcards", &F::CanOffset,
         [](Situation& s) {
             // The entry says that offset is on and the answer is still no, because postcards are
             // excluded whatever their entry says.
             s.Use(PaperId::DoubleJapanesePostcardRotated);
             s.Paper().finishing.offset = On;
         },
         false},
        {"offset transparencies", &F::CanOffset, [](Situation& s) { s.Select(PaperSelection::Transparency); }, false},
        {"offset stapled sets", &F::CanOffset, [](Situation& s) { s.Finishes().Set(FinisherFlag::Staple); }, false},
        {"offset with the top finishing bit", &F::CanOffset,
         [](Situation& s) { s.Finishes() = Flags<FinisherFlag>::FromRaw(0x80000000); }, false},
        {"offset an interrupting job", &F::CanOffset,
         [](Situation& s) { s.job.job.operation.Set(JobOperation::Interrupt); }, false},
        {"offset a booklet", &F::CanOffset, Booklet, false},
        {"offset without a finisher", &F::CanOffset, [](Situation& s) { s.data.options.finishers = {}; }, false},

        {"group", &F::CanGroup, [](Situation&) {}, true},
        {"group a booklet", &F::CanGroup, Booklet, false},
        {"group paper that cannot be", &F::CanGroup, [](Situation& s) { s.Paper().finishing.group = Disabled; }, false},

        {"staple", &F::CanStaple, [](Situation&) {}, true},
        {"staple transparencies", &F::CanStaple, [](Situation& s) { s.Select(PaperSelection::Transparency); }, false},
        {"staple a booklet", &F::CanStaple, Booklet, false},
        {"staple a poster", &F::CanStaple, [](Situation& s) { s.Lay(PageLayout::Poster); }, false},
        {"staple an interrupting job", &F::CanStaple,
         [](Situation& s) { s.job.job.operation.Set(JobOperation::Interrupt); }, false},
        {"staple without a finisher", &F::CanStaple, [](Situation& s) { s.data.options.finishers = {}; }, false},
        {"staple paper that cannot be", &F::CanStaple, [](Situation& s) { s.Paper().finishing.staple = Disabled; },
         false},
        {"staple mixed A4 and A5", &F::CanStaple,
         [](Situation& s) {
             // Mixed sizes do not rule out stapling as such: this pair is refused, while A3 with
             // A4 in the next case is accepted.
             s.job.model.output.mixedPaper.Set(MixedPaperFlag::On);
             s.job.model.output.mixedPaperSize = MixedPaperSize::A4A5;
         },
         false},
        {"staple mixed A3 and A4", &F::CanStaple,
         [](Situation& s) {
             s.job.model.output.mixedPaper.Set(MixedPaperFlag::On);
             s.job.model.output.mixedPaperSize = MixedPaperSize::A3A4;
         },
         true},
        {"staple punched B5 bound at a short edge", &F::CanStaple,
         [](Situation& s) {
             // Punched B5 can be stapled at a long edge but not at a short one. The two cases
             // differ only in the binding location.
             s.Use(PaperId::JisB5);
             s.Finishes().Set(FinisherFlag::Punch);
             s.job.layout.bindingLocation = BindingLocation::ShortBottomLeft;
         },
         false},
        {"staple punched B5 bound at a long edge", &F::CanStaple,
         [](Situation& s) {
             s.Use(PaperId::JisB5);
             s.Finishes().Set(FinisherFlag::Punch);
             s.job.layout.bindingLocation = BindingLocation::LongRightBottom;
         },
         true},

        {"saddle-stitch a booklet", &F::CanSaddleStitch, ReadyToSaddleStitch, true},
        {"saddle-stitch pages that are no booklet", &F::CanSaddleStitch,
         [](Situation& s) { s.Paper().finishing.fold = On; }, false},
        {"saddle-stitch without the finisher", &F::CanSaddleStitch,
         [](Situation& s) {
             ReadyToSaddleStitch(s);
             s.data.options.finishers = {};
         },
         false},
        {"saddle-stitch on a one-sided device", &F::CanSaddleStitch,
         [](Situation& s) {
             // The device has to print both sides for a saddle-stitched booklet.
             ReadyToSaddleStitch(s);
             s.Device().duplex = Disabled;
         },
         false},
        {"saddle-stitch a booklet of one-sided paper", &F::CanSaddleStitch,
         [](Situation& s) {
             // Paper marked as one-sided does not prevent it, although the same mark is an
             // obstacle to two-sided printing.
             ReadyToSaddleStitch(s);
             s.Paper().finishing.duplex = Disabled;
         },
         true},
        {"saddle-stitch A5 that the printer doubles", &F::CanSaddleStitch,
         [](Situation& s) {
             // A5 is chosen first, so both changes to the fold reach its entry. The helper
             // switches the fold on and the case takes it away again, so the yes can only come
             // from the printer's spooling.
             s.Use(PaperId::A5);
             ReadyToSaddleStitch(s);
             s.Paper().finishing.fold = Disabled;
             s.SpoolInPrinter(true);
         },
         true},
        {"saddle-stitch A5 spooled on the computer", &F::CanSaddleStitch,
         [](Situation& s) {
             // The same job spooled on the computer gets no such help, and the fold that A5 lacks
             // decides.
             s.Use(PaperId::A5);
             ReadyToSaddleStitch(s);
             s.Paper().finishing.fold = Disabled;
             s.SpoolInPrinter(false);
         },
         false},

        {"Z-fold", &F::CanZFold, [](Situation&) {}, true},
        {"Z-fold without the unit", &F::CanZFold, [](Situation& s) { s.data.options.foldUnit = {}; }, false},
        {"Z-fold transparencies", &F::CanZFold, [](Situation& s) { s.Select(PaperSelection::Transparency); }, false},
        {"Z-fold a booklet", &F::CanZFold, Booklet, false},
        {"Z-fold a poster", &F::CanZFold, [](Situation& s) { s.Lay(PageLayout::Poster); }, false},

        {"C-fold", &F::CanCFold, [](Situation&) {}, true},
        {"C-fold rotated sets", &F::CanCFold, [](Situation& s) { s.Finishes().Set(FinisherFlag::Rotate); }, true},
        {"C-fold stapled sets", &F::CanCFold, [](Situation& s) { s.Finishes().Set(FinisherFlag::Staple); }, false},
        {"C-fold punched sheets", &F::CanCFold, [](Situation& s) { s.Finishes().Set(FinisherFlag::Punch); }, false},
        {"C-fold offset sets", &F::CanCFold, [](Situation& s) { s.Finishes().Set(FinisherFlag::Offset); }, false},
        {"C-fold a booklet", &F::CanCFold, Booklet, false},
        {"C-fold a poster", &F::CanCFold, [](Situation& s) { s.Lay(PageLayout::Poster); }, false},
        {"C-fold mixed paper", &F::CanCFold,
         [](Situation& s) { s.job.model.output.mixedPaper.Set(MixedPaperFlag::On); }, false},

        {"a booklet by the device", &F::CanMakeBooklet, Booklet, true},
        {"a booklet from several sources", &F::CanMakeBooklet,
         [](Situation& s) {
             // A booklet cannot take its first and last pages from sources of their own.
             Booklet(s);
             s.Select(PaperSelection::FirstLast);
         },
         false},
        {"a booklet of one-sided paper", &F::CanMakeBooklet,
         [](Situation& s) {
             Booklet(s);
             s.Paper().finishing.duplex = Disabled;
         },
         true},
        {"pages of one-sided paper behind a cover", &F::CanMakeBooklet,
         [](Situation& s) {
             // No booklet layout is chosen here. One-sided paper, which a booklet tolerates, now
             // rules the function out even though the cover hides that reason among the two-sided
             // obstacles.
             s.Select(PaperSelection::AddCover);
             s.Paper().finishing.duplex = Disabled;
         },
         false},
        {"scaled pages", &F::CanMakeBooklet, [](Situation& s) { s.Lay(PageLayout::Scaling); }, false},
        {"a booklet of executive paper by the device", &F::CanMakeBooklet,
         [](Situation& s) {
             // Executive paper is refused when the device makes the booklet but accepted in the
             // next case, where the driver does.
             Booklet(s);
             s.Use(PaperId::Executive);
         },
         false},
        {"a booklet of executive paper by the driver", &F::CanMakeBooklet,
         [](Situation& s) {
             Booklet(s);
             // With the device's function off and spooling on the computer, the driver makes the
             // booklet. Both lines must follow Booklet, which switches the device's function on.
             s.Device().booklet = Off;
             s.SpoolInPrinter(false);
             s.Use(PaperId::Executive);
         },
         true},
        {"a booklet spooled in a printer that makes none", &F::CanMakeBooklet,
         [](Situation& s) {
             // Nobody is left to make the booklet: the device has no such function, and the driver
             // cannot step in while the printer spools.
             Booklet(s);
             s.Device().booklet = Disabled;
             s.SpoolInPrinter(true);
         },
         false},
        {"a booklet that needs the duplex unit", &F::CanMakeBooklet,
         [](Situation& s) {
             // Duplex that is Off depends on the unit, which the baseline has, so the booklet is
             // possible. Disabled, in the next case, rules it out regardless of the unit.
             Booklet(s);
             s.Device().booklet = Off;
             s.Device().duplex = Off;
         },
         true},
        {"a booklet on a device that cannot print both sides", &F::CanMakeBooklet,
         [](Situation& s) {
             Booklet(s);
             s.Device().duplex = Disabled;
         },
         false},

        {"rotate", &F::CanRotate, ReadyToRotate, true},
        {"rotate paper that is only off by default", &F::CanRotate,
         [](Situation& s) {
             // Rotation asks for a paper whose switch is on. Offset is more lenient and refuses
             // only a disabled one.
             ReadyToRotate(s);
             s.Paper().finishing.rotate = Off;
         },
         false},
        {"rotate punched sets", &F::CanRotate,
         [](Situation& s) {
             ReadyToRotate(s);
             s.Finishes().Set(FinisherFlag::Punch);
         },
         false},
        {"rotate a booklet", &F::CanRotate,
         [](Situation& s) {
             ReadyToRotate(s);
             Booklet(s);
         },
         false},
        {"rotate shifted sets", &F::CanRotate,
         [](Situation& s) {
             // Rotating and shifting exclude each other, which is why ReadyToRotate clears the
             // shift.
             ReadyToRotate(s);
             s.job.model.output.flags.Set(OutputFlag::Shift);
         },
         false},
        {"rotate sets that the paper cannot shift", &F::CanRotate,
         [](Situation& s) {
             // The shift is requested, but this paper cannot be offset, so the request does not
             // count and rotation stays possible.
             ReadyToRotate(s);
             s.job.model.output.flags.Set(OutputFlag::Shift);
             s.Paper().finishing.offset = Disabled;
         },
         true},
        {"rotate from a chosen tray", &F::CanRotate,
         [](Situation& s) {
             // A fixed tray rules out rotation, so the fixture's automatic source is part of what
             // makes the basic case succeed.
             ReadyToRotate(s);
             s.job.pub.dmDefaultSource = DMBIN_CASSETTE;
         },
         false},
        {"rotate from a tray that the printer picks by medium", &F::CanRotate,
         [](Situation& s) {
             // When the printer selects by type, the tray named in the job no longer binds it, and
             // rotation is possible again.
             ReadyToRotate(s);
             s.job.pub.dmDefaultSource = DMBIN_CASSETTE;
             s.job.model.source.flags.Set(SourceFlag::SelectByType);
         },
         true},
        {"rotate with first and last pages", &F::CanRotate,
         [](Situation& s) {
             // ReadyToRotate chose one source for the whole job; separate first and last pages
             // undo that.
             ReadyToRotate(s);
             s.Select(PaperSelection::FirstLast);
         },
         false},

        {"the inserter without sorting", &F::CanTakeCoverFromInserter,
         [](Situation& s) {
             // A cover from the inserter needs sets that are sorted or stapled, so a job with no
             // finishing is refused even though the unit is fitted. The next two cases add one of
             // the two flags each.
             s.FitInserter(DeviceFlag::True);
             s.Finishes() = {};
         },
         false},
        {"the inserter for sorted sets", &F::CanTakeCoverFromInserter,
         [](Situation& s) {
             s.FitInserter(DeviceFlag::True);
             s.Finishes() = FinisherFlag::Sort;
         },
         true},
        {"the inserter for stapled sets", &F::CanTakeCoverFromInserter,
         [](Situation& s) {
             s.FitInserter(DeviceFlag::True);
             s.Finishes() = FinisherFlag::Staple;
         },
         true},
        {"an inserter that the description does not list", &F::CanTakeCoverFromInserter,
         [](Situation& s) { s.FitInserter(DeviceFlag::False); }, true},
        {"no inserter", &F::CanTakeCoverFromInserter,
         [](Situation& s) {
             // FitInserter always fits the unit, so it has to be removed afterwards. With neither
             // the unit nor an entry in the description, the answer is no.
             s.FitInserter(DeviceFlag::False);
             s.data.options.finishers.Clear(Finisher::InsertionUnit);
         },
         false},
        {"the inserter for a booklet", &F::CanTakeCoverFromInserter,
         [](Situation& s) {
             // Sorting is not enough for a booklet.
             s.FitInserter(DeviceFlag::False);
             Booklet(s);
             s.Finishes().Set(FinisherFlag::Sort);
         },
         false},
        {"the inserter for a booklet stapled at the centre", &F::CanTakeCoverFromInserter,
         [](Situation& s) {
             // Stapling at the centre is what lets a booklet take its cover from the inserter.
             s.FitInserter(DeviceFlag::True);
             Booklet(s);
             s.job.layout.bookletFlags.Set(BookletFlag::CentreFoldStaple);
         },
         true},

        {"punch without a puncher", &F::CanPunch,
         [](Situation& s) {
             // Asking for punching does not help when no puncher is fitted.
             s.Finishes().Set(FinisherFlag::Punch);
             s.data.options.punchers = {};
         },
         false},
        {"punch A3 along its length", &F::CanPunch,
         [](Situation& s) {
             // Only the paper and the punch flag change here, so the binding edge is the one the
             // job came with.
             s.Finishes().Set(FinisherFlag::Punch);
             s.Use(PaperId::A3);
         },
         false},
    };
    for (const auto& [name, can, change, expected] : cases) {
        // A new copy for each row keeps changes from piling up through the table.
        Situation s = Baseline();
        change(s);
        // The member pointer is called on a temporary that lasts until the comparison is done; `s`
        // outlives it in any case.
        EXPECT_EQ((F{s.description, s.data, s.job}.*can)(), expected) << name;
    }
}

}  // namespace
}  // namespace vms::test
