#include <gtest/gtest.h>

#include "items/rule_texts/rule_version.h"
#include "items/rule_texts/tagged_rules.h"

namespace vms {
namespace {

TEST(RuleVersion, ComesFromTheFirstCompleteVersionClause) {
    const std::string longWord(32, 't');
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"", 100},
        {"CommonRuleVersion(110) :- true.", 110},
        {"CommonRuleVersion ( 120 ) :-\v true .", 120},
        {"CommonRuleVersion(120).", 120},
        {"CommonRuleVersion(120) :- false. CommonRuleVersion(130).", 100},
        {"# CommonRuleVersion(150).\nA$B(ON) :- c. d. CommonRuleVersion(111).", 111},
        {"Cap$CommonRuleVersion(120).", 100},
        {"CommonRuleVersion(1 2). CommonRuleVersion(x). CommonRuleVersion(112).", 112},
        {"CommonRuleVersion(113) :- a b. CommonRuleVersion(114).", 114},
        {"CommonRuleVersion(115) :- " + longWord + ". other.", 115},
        {"CommonRuleVersion(116) :- tr", 116},
        {"CommonRuleVersion(" + std::string(32, '1') + ").", 100},
        {"CommonRuleVersion(4294967297).", UINT32_MAX},
        {std::string("a.\0CommonRuleVersion(120).", 26), 100},
    };
    for (const auto& [rules, version] : cases) EXPECT_EQ(ParseRuleVersion(rules), version) << rules;
    EXPECT_EQ(ParseRuleVersion("CommonRuleVersion(110). PDLRuleVersion(7).", RuleVersionKind::Pdl), 7u);
}

TEST(TaggedRules, YieldTheLastRuleElementOrNothing) {
    const std::string longName(32, 'n');
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"<?xml version='1.0'?>\r\n<all a='1'><size> 4 </size><rule>a&b.</rule ></all>", "a&b."},
        {"\xEF\xBB\xBF<!DOCTYPE x><!-- <rule>no - ne</rule> --><rule>\xC3\xA9"
         "a\xC3\xA9.</rule>",
         "a\xC3\xA9."},
        {"<size>2</size><rule>longer than announced.</rule>", "longer than announced."},
        {"<rule>first.</rule><rule>second.", "second."},
        {"<rule>a\vb</rule><![CDATA[<rule>x</rule> ]> ]]>", "a\vb"},
        {"<rule>kept.</rule><![CD", "kept."},
        {"<rule>kept.</rule><" + longName + "><rule>unread.</rule>", "kept."},
        {"<rule>kept.</rule><size>" + std::string(32, '1') + "x</size>", "kept."},
        {"<RULE>a.</RULE>", std::nullopt},
        {"<rule>a.</rule>\v<b>", std::nullopt},
        {"<rule>a.</rule attribute>", std::nullopt},
        {"<rule>a.</rule>< b>", std::nullopt},
        {"<rule>a.</rule></1>", std::nullopt},
        {"<rule>a.</rule><?a?b?>", std::nullopt},
        {"<rule>a.</rule><!-- a -- b -->", std::nullopt},
        {"<size>1x</size><rule>a.</rule>", std::nullopt},
    };
    for (const auto& [file, text] : cases) EXPECT_EQ(ParseTaggedRules(file).text, text) << file;
}

TEST(TaggedRules, PassOverBytesBeyondAsciiInTheMarkup) {
    const std::string e = "\xC3\xA9";
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"<?xml version=\"1.0\"?><" + e + "t" + e + "><rule>a.</rule></" + e + "t" + e + ">", "a."},
        {"<r" + e + "gles a='" + e + "'><rule>a.</rule></r" + e + "gles>", "a."},
        {"<" + e + "?x?" + e + "><!" + e + "-" + e + "- b -" + e + "-" + e + "><rule>a.</rule>", "a."},
        {"<" + e + "![CDATA[<rule>x</rule>]" + e + "]><rule>a.</rule>", "a."},
        {"<rule>a.</rule><" + e + "/" + e + "b>", "a."},
        // Nothing beyond ASCII makes a tag's name.
        {"<rule>a.</rule><" + e + e + ">", std::nullopt},
        {"<rule>a.</rule></" + e + " >", std::nullopt},
    };
    for (const auto& [file, text] : cases) EXPECT_EQ(ParseTaggedRules(file).text, text) << file;
}

TEST(TaggedRules, KeepTheVersionWhenTheFileTurnsOutDamaged) {
    const MainRules rules = ParseTaggedRules("<rule>CommonRuleVersion(110) :- true.</rule>< ");
    EXPECT_FALSE(rules.text);
    EXPECT_EQ(rules.commonVersion, 110u);
}

}  // namespace
}  // namespace vms
