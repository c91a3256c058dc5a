#include "core/keywords/rule_keywords.h"

#include <gmock/gmock.h>

namespace vms {
namespace {

TEST(RuleKeywords, ACodeWithTwoKeywordsIsFoundByBothAndNamedByTheFirst) {
    EXPECT_EQ(FindCode(PaperSourceKeywordTable(), "ONLYONE"), BinId{1});
    EXPECT_EQ(KeywordOrUndefined(PaperSourceKeywordTable(), BinId{1}), "CASSETTE1");
    EXPECT_EQ(KeywordOrUndefined(PaperSourceKeywordTable(), BinId{400}), "ROLLONLYONE");
    EXPECT_EQ(FindPaperByKeyword("JENV_Y6"), PaperId{4462});
    EXPECT_EQ(PaperChoiceKeyword(PaperId{4462}), "JENV_YOU6");
    EXPECT_EQ(KeywordOrUndefined(MediaKeywordTable(), MediaType{108}), "ENVELOPE2");
}

TEST(RuleKeywords, FormsAndUnknownCodesAreNamedByNumber) {
    const std::pair<uint16_t, const char*> papers[] = {
        {256, "USER"}, {299, "UNDEFINED299"}, {300, "USER300"}, {3999, "USER3999"}, {4000, "UNDEFINED4000"}};
    for (const auto& [id, keyword] : papers) EXPECT_EQ(PaperChoiceKeyword(PaperId{id}), keyword);
    EXPECT_EQ(KeywordOrUndefined(PaperSourceKeywordTable(), BinId{260}), "UNDEFINED260");
    EXPECT_EQ(FindPaperByKeyword("USER301"), PaperId::Custom);
    EXPECT_EQ(FindPaperByKeyword("a4"), std::nullopt);
}

}  // namespace
}  // namespace vms
