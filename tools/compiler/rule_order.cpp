/*
 * Works out which rule heads need an extra `wait` clause, and writes those clauses.
 * OrderingClauses cuts the tokens at the full stops and hands each piece to a RuleGraph, which
 * notes under each head the names that its clauses mention. When all pieces are in, Clauses has
 * Resolve walk the graph depth first and prints the heads that some ancestor reaches by two ways.
 * Resolve keeps its result in the head, so a clause added after that would not be counted.
 */
#include "tools/compiler/rule_order.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "tools/compiler/source.h"

namespace vms {
namespace {

using Names = std::set<std::string>;
using Tokens = std::span<const std::string>;

/// Names and single signs, without the comments.
std::vector<std::string> Tokenize(std::string_view text) {
    const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$'; };
    std::vector<std::string> tokens;
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next++;
        if (*start == '#' || *start == '%') {
            next = std::find(next, text.end(), '\n');
        } else if (!std::isspace(static_cast<unsigned char>(*start))) {
            if (inName(*start)) next = std::find_if_not(next, text.end(), inName);
            tokens.emplace_back(start, next);
        }
    }
    return tokens;
}

/// The names of the first list among the tokens.
Names ListIn(Tokens tokens) {
    Names names(std::ranges::find(tokens, "["), std::ranges::find(tokens, "]"));
    std::erase_if(names, [](const std::string& token) { return token == "[" || token == ","; });
    return names;
}

class RuleGraph {
public:
    void AddClause(Tokens clause) {
        // The shortest head with a value takes four tokens, as in `a(ON)`.
        if (clause.size() < 4) return;
        const std::string& head = clause[0];
        Names goals;
        std::vector<std::pair<std::string, Names>> choices;
        // A call is a name with a parenthesis behind it. Stopping two tokens early keeps clause[i
        // + 2], its first argument, in range.
        for (std::size_t i = 1; i + 2 < clause.size(); ++i) {
            if (clause[i + 1] != "(") continue;
            if (clause[i].find('$') != std::string::npos) goals.insert(clause[i]);
            if (clause[i] == "wait") goals.merge(ListIn(clause.subspan(i)));
            if (clause[i].ends_with("able_element") || clause[i] == "hide_element") {
                choices.emplace_back(clause[i + 2], ListIn(clause.subspan(i)));
            }
        }
        // Done after the loop because goals behind the call count as well. `disable_element(K, [A,
        // B])` gives the goals of its clause to the heads K@A and K@B.
        for (const auto& [key, keywords] : choices) {
            for (const std::string& keyword : keywords) {
                Head& choice = heads_[key + '@' + keyword];
                choice.owner = key;
                choice.goals.insert(goals.begin(), goals.end());
            }
        }
        if (head == "$$") return;
        // A clause that mentions its own head would otherwise look like a circle to Resolve.
        goals.erase(head);
        heads_[head].goals.merge(goals);
        // Any other value would cost a variable its implied opposite.
        if (clause[2] == "ON" || clause[2] == "OFF") heads_[head].value = clause[2];
    }

    std::string Clauses() {
        std::string text;
        for (auto& [name, head] : heads_) {
            if (!Resolve(name).waits) continue;
            // Heads that do not wait are evaluated first anyway.
            std::string list;
            for (const std::string& ancestor : head.ancestors) {
                if (head.goals.contains(ancestor) || Resolve(ancestor).waits)
                    list += (list.empty() ? "" : ",") + ancestor;
            }
            // The last goal fails, but unlike `fail` it does not have the clause dropped while loading.
            text += '\'' + name + "'(" + head.value + ") :- wait([" + list + "]), var(never).\n";
        }
        return text;
    }

private:
    struct Head {
        Names goals;
        std::string owner;  ///< of a choice: its setting, whose change has it evaluated too
        std::string value = "_";
        Names ancestors;
        bool waits = false;
        enum { New, Open, Resolved } state = New;
    };

    // Fills in ancestors and waits on the first call and answers from the stored result
    // afterwards. A name without clauses gets an empty head, so it adds only itself to a way.
    // Meeting a head that is still Open means that the walk has come back to it.
    const Head& Resolve(const std::string& name) {
        static const Head kWithoutRules;
        const auto found = heads_.find(name);
        if (found == heads_.end()) return kWithoutRules;
        Head& head = found->second;
        if (head.state == Head::Open) throw SourceError("the rules of " + name + " depend on themselves");
        if (head.state == Head::Resolved) return head;

        head.state = Head::Open;
        // A choice with a goal that its setting does not already depend on gets the setting as a
        // further goal.
        if (!head.owner.empty() && !std::ranges::includes(Resolve(head.owner).ancestors, head.goals)) {
            head.goals.insert(head.owner);
        }
        // If A has the goals B and C, and B has C, then B brings {B, C} and C brings {C} again.
        // That C stays behind in `way`, so A waits for [B,C]. The copy is needed because merging
        // takes the names out of their set.
        for (const std::string& goal : head.goals) {
            Names way = Resolve(goal).ancestors;
            way.insert(goal);
            head.ancestors.merge(way);
            head.waits |= !way.empty();  // what merging leaves behind is reached by two ways
        }
        head.state = Head::Resolved;
        return head;
    }

    std::map<std::string, Head> heads_;
};

}  // namespace

std::string OrderingClauses(std::string_view rules) {
    RuleGraph graph;
    const std::vector<std::string> tokens = Tokenize(rules);
    for (auto start = tokens.begin(); start != tokens.end();) {
        const auto end = std::find(start, tokens.end(), ".");
        graph.AddClause({start, end});
        start = end == tokens.end() ? end : end + 1;
    }
    const std::string clauses = graph.Clauses();
    return clauses.empty() ? clauses : "# The order of evaluation, worked out from the rules above.\n" + clauses;
}

}  // namespace vms
