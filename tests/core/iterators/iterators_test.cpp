#include <gmock/gmock.h>

#include "core/iterators/bin_iterator.h"
#include "core/iterators/font_subst_iterator.h"
#include "core/iterators/paper_iterator.h"

namespace vms {
namespace {

constexpr PaperId kForm{300};

PaperList Papers() {
    return {{.kind = PaperId::A4, .paperId = PaperId::A4, .displayName = L"A4", .width = 2100},
            {.kind = PaperId::Custom, .paperId = PaperId::Custom, .displayName = L"Custom"},
            {.kind = PaperId::Custom, .paperId = kForm, .displayName = L"Form", .flags = PaperRowFlag::Staple},
            {},
            {.kind = PaperId::A3, .paperId = PaperId::A3}};
}

TEST(PaperIterator, WalksUpToTheEndRow) {
    PaperList list = Papers();
    PaperIterator papers(list);
    std::vector<std::wstring_view> names;
    for (bool more = papers.First(); more; more = papers.Next()) names.push_back(papers.GetName());
    EXPECT_THAT(names, testing::ElementsAre(L"A4", L"Custom", L"Form"));
    EXPECT_FALSE(papers.Next());
    EXPECT_EQ(papers.Index(), 3);
    EXPECT_EQ(papers.Current().paperId, PaperId::None);

    papers.Select(2);
    for (int outside : {-1, 3}) papers.Select(outside);
    EXPECT_EQ(papers.Current().paperId, kForm);
    EXPECT_TRUE(papers.TestFlag(PaperRowFlag::Staple));
    EXPECT_FALSE(PaperIterator({}).First());
}

TEST(PaperIterator, ASearchPrefersTheCurrentRowAndFallsBackToTheFirst) {
    PaperList list = Papers();
    PaperIterator papers(list);
    EXPECT_TRUE(papers.FindByKind(PaperId::Custom));
    EXPECT_EQ(papers.Index(), 1);
    EXPECT_TRUE(papers.FindByName(L"Form"));
    EXPECT_TRUE(papers.FindByKind(PaperId::Custom));
    EXPECT_EQ(papers.Index(), 2);

    EXPECT_FALSE(papers.FindByPaperId(PaperId::A3));
    EXPECT_EQ(papers.Current().width, 2100);
    EXPECT_EQ(papers.Index(), 3);
}

TEST(PaperIterator, OnlyTheCustomSizeCanBeResized) {
    PaperList list = Papers();
    PaperIterator papers(list);
    for (const PaperId id : {PaperId::A4, kForm, PaperId::Custom}) {
        papers.FindByPaperId(id);
        EXPECT_EQ(papers.SetSizeAndArea(1000, 2000, {1, 2, 3, 4}), id == PaperId::Custom);
    }
    EXPECT_EQ(std::tie(list[1].width, list[1].length, list[1].area.bottom), std::tuple(1000, 2000, 4));
    EXPECT_EQ(list[0].width, 2100);
    EXPECT_EQ(list[2].width, 0);
}

TEST(BinIterator, WalksSearchesAndEditsTheList) {
    BinList list = {{.binId = BinId::Auto}, {.binId = BinId::Manual}, {}, {.binId = BinId::Cassette1}};
    EXPECT_FALSE(BinIterator::Create(std::span(list).subspan(2)));
    BinIterator bins = BinIterator::Create(list).value();

    EXPECT_TRUE(bins.FindByBinId(BinId::Manual));
    EXPECT_FALSE(bins.FindByBinId(BinId::Cassette1));
    bins.SetName(std::wstring(40, L'n'));
    bins.SetPaperName(std::wstring(30, L'p'));
    EXPECT_EQ(list[1].name, std::wstring(33, L'n'));
    EXPECT_EQ(bins.GetPaperName(), std::wstring(17, L'p'));

    EXPECT_FALSE(bins.Next());
    bins.SetName(L"lost");
    EXPECT_EQ(bins.GetName(), L"");
    bins.First();
    EXPECT_EQ(bins.Current().binId, BinId::Auto);
    EXPECT_TRUE(bins.Next());
}

TEST(FontSubstIterator, FindsTheFirstEntryOfExactlyThatFace) {
    const FontSubstTable table = {{L"ab", L"One", 1}, {L"ba", L"Two", 2}, {L"ab", L"Three", 3}, {}, {L"late", L"", 4}};
    FontSubstIterator fonts(&table);
    ASSERT_TRUE(fonts.Find(L"ba"));
    EXPECT_EQ(fonts.Current()->substitute, L"Two");
    ASSERT_TRUE(fonts.Find(L"ab"));
    EXPECT_EQ(fonts.Current()->fontNumber, 1);
    for (const wchar_t* absent : {L"AB", L"late", L""}) EXPECT_FALSE(fonts.Find(absent));
    EXPECT_EQ(fonts.Current(), nullptr);

    std::vector<int> numbers;
    for (bool more = fonts.First(); more; more = fonts.Next()) numbers.push_back(fonts.Current()->fontNumber);
    EXPECT_THAT(numbers, testing::ElementsAre(1, 2, 3));

    FontSubstIterator missing(nullptr);
    EXPECT_FALSE(missing.First() || missing.Next() || missing.Find(L"ab"));
}

}  // namespace
}  // namespace vms
