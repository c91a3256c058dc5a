// The driver carries on with as much of a rule text as it can read, so a slip must show here.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "entry/rules/rule_sheet.h"
#include "items/rule_texts/rule_manager.h"
#include "rules/engine.h"

namespace vms::test {
namespace {

/// Settings that only models without a sample printer have.
constexpr std::string_view kKeysOfOtherModels[] = {"Devmode$PaperSelectionType", "PaperSource$TextPaperType",
                                                   "PaperSource$Inserter"};
/// Choices that need another region or other equipment than a sample printer starts with.
constexpr std::string_view kOtherChoices[] = {"INTRPT", "CASSETTE8", "CASSETTE10", "INSERTIONUNIT"};

std::vector<std::smatch> Matches(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_iterator(text.begin(), text.end(), expression), std::sregex_iterator()};
}

TEST(RuleTexts, LoadWholeAndNameOnlyWhatExists) {
    std::map<std::string, std::set<std::string>> values;  // of each key and each variable
    std::set<std::string> clauses;
    for (const SamplePrinter printer : kSamplePrinters) {
        RuleSheet sheet(printer);
        EXPECT_EQ(sheet.Manager().GetCommonRuleVersion(), 110u);
        const CmSvCnfRuleMng texts(sheet.Context());
        const rules::Engine engine = rules::prolog_init(rules::option::kUnboundMode);
        EXPECT_EQ(rules::ZUL_main(*engine, texts.GetMainRules()), rules::LoadResult::Loaded)
            << ToRaw(printer) << ", line " << rules::LastError(*engine).line << ": " << rules::LastError(*engine).text;

        for (const auto& [group, item] : sheet.Settings()) {
            std::set<std::string>& known = values[std::string(item->Key())];
            if (item->Type() == CmSvValueType::OnOff) known.insert({"ON", "OFF"});
            if (const auto* list = dynamic_cast<const CmSvMulti*>(item)) {
                for (const CmSvChoice& choice : list->Choices()) known.insert(choice.keyword);
                known.insert(std::begin(kOtherChoices), std::end(kOtherChoices));
            }
        }

        std::string clause;
        std::istringstream lines{std::string(texts.GetMainRules())};
        for (std::string line; std::getline(lines, line);) {
            // The clauses with a quoted head are the compiler's.
            if (line.starts_with('#') || line.starts_with('\'')) continue;
            clause += line;
            if (clause.ends_with('.')) clauses.insert(std::exchange(clause, {}));
        }
    }
    for (const std::string_view key : kKeysOfOtherModels) values[std::string(key)];

    // A variable has the values of its heads; one that is handed on may be any choice.
    std::set<std::string> anyChoice;
    for (const auto& [key, known] : values) anyChoice.insert(known.begin(), known.end());
    for (const std::string& clause : clauses) {
        for (const std::smatch& head : Matches(clause, R"(^(\$[\w$]+)\((\w+)\))")) {
            std::set<std::string>& known = values[head[1]];
            known.insert({head[2], "OFF"});
            if (head.str(2).starts_with('_')) known.insert(anyChoice.begin(), anyChoice.end());
        }
    }

    for (const std::string& clause : clauses) {
        const auto expectValues = [&](const std::set<std::string>& known, const std::string& words) {
            for (const std::smatch& word : Matches(words, R"(\b[A-Z]\w*)")) {
                EXPECT_TRUE(known.contains(word.str())) << word.str() << " in " << clause;
            }
        };
        for (const std::smatch& name : Matches(clause, R"(\w*\$[\w$]+)")) {
            ASSERT_TRUE(values.contains(name.str())) << name.str() << " in " << clause;
        }
        for (const char* pattern :
             {R"((\w*\$\w+)\((\w+)\))", R"(status\((\w+\$\w+), (\w+)\))", R"(_element\((\w+\$\w+),\s*\[([^\]]*))"}) {
            for (const std::smatch& use : Matches(clause, pattern)) expectValues(values[use[1]], use[2]);
        }
        for (const std::smatch& list : Matches(clause, R"(member\(\w+,\s*\[([^\]]*))"))
            expectValues(anyChoice, list[1]);
    }
}

}  // namespace
}  // namespace vms::test
