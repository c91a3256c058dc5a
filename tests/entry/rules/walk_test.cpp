// A long random walk through what the pages offer, on each sample printer: after every change the rules have settled
// and validation leaves every shown setting as it is, and no choice that the printer can make is lost for good.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "core/instance/core_instance.h"
#include "entry/rules/rule_sheet.h"
#include "items/controls/buttons.h"
#include "psitems/controls/direct_slider.h"

namespace vms::test {
namespace {

constexpr int kSteps = 10'000;
/// A full evaluation costs as much as a dozen changes, so the walk asks for one this often.
constexpr int kStepsBetweenFullEvaluations = 50;
/// Counting what the lists offer costs more than a change; what is offered for good shows in a sample too.
constexpr int kStepsBetweenReachCounts = 5;

/// The walk's seed is the model number, so that each printer walks its own path and a fault shows again at its step.
/// VMS_WALK_SEED_OFFSET moves every printer to another path, to look for faults that this one does not meet.
unsigned WalkSeed(SamplePrinter printer) {
    const char* offset = std::getenv("VMS_WALK_SEED_OFFSET");
    return static_cast<unsigned>(ToRaw(printer)) +
           (offset ? static_cast<unsigned>(std::strtoul(offset, nullptr, 10)) : 0);
}

/// Where the pages by design show what validation then drops.
constexpr std::string_view kPagesAndValidationDiffer[] = {
    // The fields of the inserted sheet dialog describe the next sheet to add to the list. Validation keeps only the
    // sheets of the list, so while it is empty they open as "none" and the first drawer again.
    "Chapter$PrintSide",
    "Chapter$PaperSource",
};

/// A change that the pages offer: a usable choice, the other state of a switch, or a number in the range.
struct Move {
    CmSv* item;
    GroupId group;
    const CmSvChoice* choice = nullptr;
    std::optional<int> number = {};
};

/// Push buttons open, close or reset dialogs, whose own tests cover them; a slider of the colour dialogs writes its
/// field from the control alone.
bool IsWalkable(const CmSv& item) {
    return !dynamic_cast<const CmSvPushButton*>(&item) && !dynamic_cast<const DirectSlider*>(&item);
}

/// A choice that has neither a text nor a button of its own is one that only a stored job or a program can give.
bool IsListed(const CmSvChoice& choice) {
    return choice.visible && (choice.textId != 0 || !choice.text.empty() || choice.controlId != 0);
}

bool IsOffered(const CmSvChoice& choice) {
    return IsListed(choice) && choice.selectable;
}

/// Which of the sheet's settings are shown, in the order of RuleSheet::Settings.
/// A setting that two dialogs show has an item in each; the walk takes the one that the rules know by its key.
std::vector<bool> ShownSettings(RuleSheet& sheet) {
    std::vector<bool> shown;
    for (const RuleSheet::Setting& setting : sheet.Settings()) {
        const bool known = sheet.Manager().FindItemByKey(setting.item->Key()) == setting.item;
        shown.push_back(known && sheet.IsShown(setting));
    }
    return shown;
}

/// The settings that the user can change now.
std::vector<size_t> ChangeableSettings(RuleSheet& sheet, const std::vector<bool>& shown) {
    std::vector<size_t> changeable;
    for (size_t index = 0; index < sheet.Settings().size(); ++index) {
        const CmSv& item = *sheet.Settings()[index].item;
        const CmSvControl* control = item.Control();
        if (shown[index] && control && !item.IsDisabled() && !control->readOnly && IsWalkable(item)) {
            changeable.push_back(index);
        }
    }
    return changeable;
}

/// What the page offers to change in one setting.
std::vector<Move> OfferedMoves(const RuleSheet::Setting& setting, std::mt19937& random) {
    CmSv* item = setting.item;
    std::vector<Move> moves;
    if (auto* list = dynamic_cast<CmSvMulti*>(item)) {
        const std::string current = list->GetValueAtom();
        for (const CmSvChoice& choice : list->Choices()) {
            if (IsOffered(choice) && choice.keyword != current) moves.push_back({item, setting.group, &choice});
        }
    } else if (auto* number = dynamic_cast<CmSvNumeric*>(item)) {
        const Range range = number->range;
        const int any = std::uniform_int_distribution<int>(range.minimum, range.maximum)(random);
        for (const int value : {range.minimum, range.maximum, any}) {
            if (value != number->Number()) moves.push_back({item, setting.group, nullptr, value});
        }
    } else if (dynamic_cast<CmSvOnOff*>(item)) {
        moves.push_back({item, setting.group});
    }
    return moves;
}

std::string Describe(const Move& move) {
    const std::string key(move.item->Key());
    if (move.choice) return key + '=' + move.choice->keyword;
    if (move.number) return key + '=' + std::to_string(*move.number);
    return key + (dynamic_cast<const CmSvOnOff&>(*move.item).IsOn() ? "=OFF" : "=ON");
}

std::vector<BinId> ListedBins(RuleSheet& sheet) {
    std::vector<BinId> bins;
    for (const BinListRow& row : sheet.Context().Core().GetBinList()) bins.push_back(row.binId);
    return bins;
}

void Make(RuleSheet& sheet, const Move& move) {
    const std::vector<BinId> binsBefore = ListedBins(sheet);
    if (move.choice) {
        dynamic_cast<CmSvMulti&>(*move.item).Select(move.choice);
    } else if (move.number) {
        dynamic_cast<CmSvNumeric&>(*move.item).SetNumber(*move.number);
    } else {
        auto& on = dynamic_cast<CmSvOnOff&>(*move.item);
        on.SetOn(!on.IsOn());
    }
    sheet.Manager().ApplyChange(*move.item);
    // The installed options have a page of their own. The page that the user turns to next evaluates its rules
    // again, and the paper source page also builds the lists of sources afresh, which a drawer that comes or goes
    // changes.
    if (ListedBins(sheet) != binsBefore) {
        sheet.Manager().ReinitializeAll();
    } else if (IsOneOf(move.group, {GroupId::DeviceSettings, GroupId::DeviceFunction})) {
        sheet.Manager().EvaluateAll();
    }
}

/// Gives the item the value that it showed before a comparison loaded another. Loading cannot serve: an item that
/// finds nothing it knows in the DEVMODE keeps what it has.
void Restore(CmSvItem& item, const std::string& atom) {
    if (auto* list = dynamic_cast<CmSvMulti*>(&item)) {
        list->Select(list->FindKeyword(atom));
    } else if (auto* number = dynamic_cast<CmSvNumeric*>(&item)) {
        number->SetNumber(std::stoi(atom));
    } else if (auto* on = dynamic_cast<CmSvOnOff*>(&item)) {
        on->SetOn(atom == "ON");
    }
}

/// The shown settings that do not hold what the DEVMODE holds, or that validation would change.
std::vector<std::string> Disagreements(RuleSheet& sheet, const std::vector<bool>& shown) {
    const FullDevmode validated = sheet.Validated();
    const FullDevmode& job = sheet.Job();
    std::vector<std::string> found;
    for (size_t index = 0; index < sheet.Settings().size(); ++index) {
        auto* item = dynamic_cast<CmSvItem*>(sheet.Settings()[index].item);
        if (!shown[index] || !item || !IsWalkable(*item) || std::ranges::count(kPagesAndValidationDiffer, item->Key()))
            continue;
        const std::string value = item->GetValueAtom();
        if (!item->LoadValue(validated) || item->GetValueAtom() == value) continue;
        const std::string kept = item->GetValueAtom();
        const std::string stored = item->LoadValue(job) ? item->GetValueAtom() : value;
        Restore(*item, value);
        if (stored != value) {
            found.push_back(std::string(item->Key()) + " shows " + value + " but stores " + stored);
        } else if (kept != value) {
            found.push_back(std::string(item->Key()) + " is " + value + ", validated " + kept);
        }
    }
    return found;
}

/// A line for each setting that the walk changes, with its value, its state and those of its choices.
std::vector<std::string> Describe(RuleSheet& sheet) {
    std::vector<std::string> lines = sheet.Describe();
    std::erase_if(lines,
                  [&](const std::string& line) { return !IsWalkable(sheet.Item(line.substr(0, line.find(' ')))); });
    return lines;
}

/// What running every rule once more would change.
std::vector<std::string> Unsettled(RuleSheet& sheet) {
    std::vector<std::string> before = Describe(sheet);
    sheet.Manager().EvaluateAll();
    std::vector<std::string> after = Describe(sheet);
    std::ranges::sort(before), std::ranges::sort(after);
    std::vector<std::string> changed;
    std::ranges::set_difference(after, before, std::back_inserter(changed));
    return changed;
}

/// Whether the choice is free in its list, and the list can be changed.
bool IsFree(RuleSheet& sheet, std::string_view key, std::string_view keyword) {
    const auto* list = dynamic_cast<const CmSvMulti*>(sheet.Manager().FindItemByKey(key));
    const CmSvChoice* choice = list ? list->FindKeyword(keyword) : nullptr;
    return choice && IsOffered(*choice) && !list->IsDisabled() && !list->Control()->readOnly;
}

bool IsEquipment(const RuleSheet::Setting& setting) {
    return IsOneOf(setting.group, {GroupId::DeviceSettings, GroupId::DeviceFunction});
}

/// 0 while the list is not shown, 1 while it is shown but cannot be changed, 2 once the user can change it.
int Openness(RuleSheet& sheet, std::string_view key) {
    const CmSv* list = sheet.Manager().FindItemByKey(key);
    const auto setting = std::ranges::find(sheet.Settings(), list, &RuleSheet::Setting::item);
    if (!list || setting == sheet.Settings().end() || !sheet.IsShown(*setting)) return 0;
    return list->IsDisabled() || list->Control()->readOnly ? 1 : 2;
}

/// Whether changes of the pages free the choice, each of them but the last opening its list further: shown where it
/// was hidden, changeable where it was greyed. Every change is taken back.
bool ChangesFree(RuleSheet& sheet, std::string_view key, std::string_view keyword, int changes) {
    constexpr int kPathOfAFreeChoice = 1;
    const int openness = Openness(sheet, key);
    std::mt19937 random(0);
    const std::vector<bool> shown = ShownSettings(sheet);
    for (const size_t index : ChangeableSettings(sheet, shown)) {
        const RuleSheet::Setting& setting = sheet.Settings()[index];
        if (IsEquipment(setting)) continue;
        for (size_t made = 0;; ++made) {
            // Taking a change back may rebuild lists, so the moves are found afresh each time.
            const std::vector<Move> moves = OfferedMoves(setting, random);
            if (made >= moves.size()) break;
            CmSvConflict::Checkpoint before(sheet.Manager());
            Make(sheet, moves[made]);
            const bool free =
                IsFree(sheet, key, keyword) || (changes > kPathOfAFreeChoice && Openness(sheet, key) > openness &&
                                                ChangesFree(sheet, key, keyword, changes - 1));
            before.Restore();
            if (free) return true;
        }
    }
    return false;
}

/// Some choices take a path longer than a random walk finds in good time, such as a trim that needs a booklet that is
/// trimmed. Those that a few changes from the defaults free, with the printer's equipment as it is, are within reach.
bool IsWithinReach(SamplePrinter printer, std::string_view key, std::string_view keyword) {
    constexpr int kChanges = 3;
    RuleSheet sheet(printer);
    return ChangesFree(sheet, key, keyword, kChanges);
}

class Walk : public testing::TestWithParam<SamplePrinter> {};

TEST_P(Walk, KeepsThePagesAndValidationAgreed) {
    const SamplePrinter printer = GetParam();
    RuleSheet sheet(printer);
    const unsigned seed = WalkSeed(printer);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::map<std::string, std::set<std::string>> listed, usable;  // the choices ever shown, and ever offered
    std::set<std::string> reported;
    const auto report = [&](int step, const std::string& made, const std::string& fault) {
        // A fault stays until a later change happens to mend it; the first time says where it came from.
        if (reported.insert(fault.substr(0, fault.find(' '))).second) {
            ADD_FAILURE() << "step " << step << ", " << made << ": " << fault;
        }
    };
    std::vector<bool> shown = ShownSettings(sheet);
    for (int step = 0; step < kSteps; ++step) {
        const std::vector<size_t> changeable = ChangeableSettings(sheet, shown);
        ASSERT_FALSE(changeable.empty()) << "step " << step;
        const auto pick = [&](const auto& list) {
            return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random)];
        };
        std::vector<Move> moves;
        while (moves.empty()) moves = OfferedMoves(sheet.Settings()[pick(changeable)], random);
        const Move move = pick(moves);
        const std::string made = Describe(move);  // before the change, which may rebuild the list of choices
        Make(sheet, move);
        shown = ShownSettings(sheet);
        for (const std::string& fault : Disagreements(sheet, shown)) report(step, made, fault);
        if (step % kStepsBetweenFullEvaluations == 0) {
            for (const std::string& change : Unsettled(sheet)) report(step, made, change + " only on a second run");
        }
        if (step % kStepsBetweenReachCounts != 0) continue;
        for (size_t index = 0; index < sheet.Settings().size(); ++index) {
            const auto* list = dynamic_cast<const CmSvMulti*>(sheet.Settings()[index].item);
            if (!shown[index] || !list || !IsWalkable(*list)) continue;
            const std::string key(list->Key());
            // A choice in a greyed list waits for the list; one that is greyed in a list that the user can change
            // must become free some time.
            if (list->IsDisabled() || list->Control()->readOnly) continue;
            for (const CmSvChoice& choice : list->Choices()) {
                if (IsListed(choice)) listed[key].insert(choice.keyword);
                if (IsOffered(choice)) usable[key].insert(choice.keyword);
            }
            usable[key].insert(list->GetValueAtom());
        }
    }
    for (const auto& [key, choices] : listed) {
        std::vector<std::string> unreached;
        std::ranges::set_difference(choices, usable[key], std::back_inserter(unreached));
        for (const std::string& choice : unreached) {
            if (!IsWithinReach(printer, key, choice)) ADD_FAILURE() << key << '@' << choice << " is never offered";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SamplePrinters, Walk, testing::ValuesIn(kSamplePrinters),
                         [](const auto& test) { return std::to_string(ToRaw(test.param)); });

}  // namespace
}  // namespace vms::test
