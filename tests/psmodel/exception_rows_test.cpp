/*
 * Types page ranges into an exception editor and reads back the rows that result, after checking
 * the range parser alone. The fixture keeps one default and one edited settings block, and its
 * editor carries state from call to call. A sheet is begun, a text is parsed, and the accepted
 * text is committed, in that order, because beginning a sheet drops what was accepted before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "psmodel/exceptions/exception_editor.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using Range = ExceptionRange;

TEST(ExceptionRanges, AreParsedInTheirOrder) {
    // A single page becomes a range with equal ends, and the ranges stay as typed, neither sorted
    // nor joined.
    EXPECT_THAT(ParseExceptionRanges(L"10-12, 7, 1 - 3 ,99999").value(),
                ElementsAre(Range{10, 12}, Range{7, 7}, Range{1, 3}, Range{99999, 99999}));
    // Pages run from 1 to 99999 in at most five digits, so 000001 is refused although its value is
    // 1.
    for (const auto text : {L"", L" ", L",5", L"5,", L"5,,6", L"5-", L"-5", L"5--6", L"1-2-3", L"1 2", L"100000",
                            L"000001", L"0", L"0-4", L"4-0", L"5-3", L"5a", L"+5"}) {
        EXPECT_FALSE(ParseExceptionRanges(text)) << text;
    }
}

class ExceptionEditor : public testing::Test {
protected:
    ExceptionEditor() {
        InitExceptionPageRecords(defaults_->model);
        InitExceptionPageRecords(settings_->model);
    }

    /// The paper source tells whose settings a row has.
    bool Add(std::wstring_view text, char tag) {
        editor_.BeginSheet(ExceptionEditMode::Add);
        editor_.current.paperSource = static_cast<BinId>(tag);
        // The result can be ignored here: a refused text leaves nothing to commit, so Commit
        // returns false.
        editor_.ParseRangeText(text, *settings_);
        return editor_.Commit(*settings_, *defaults_);
    }

    // Writes each row as first page, tag and last page, so pages 3 to 6 with the tag a read "3a6
    // ".
    std::string Rows() const {
        std::string text;
        for (const ExceptionRecord& row : ExceptionRowsOf(*settings_)) {
            text += std::to_string(row.firstPage) + static_cast<char>(row.paperSource) + std::to_string(row.lastPage);
            text += ' ';
        }
        return text;
    }

    std::unique_ptr<FullDevmode> defaults_ = std::make_unique<FullDevmode>();
    std::unique_ptr<FullDevmode> settings_ = std::make_unique<FullDevmode>();
    S3Exception editor_;
};

TEST_F(ExceptionEditor, GivesANewRangeThePagesThatItCovers) {
    // Between them, the cases meet a row in each of the ways that a new range can: after it, before it, over its
    // head, around it, over its tail, over all of it, and over all of it as a further row.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"1", "1n1 3a6 10b12 20c25 "},       {L"8", "3a6 8n8 10b12 20c25 "},
        {L"30-31", "3a6 10b12 20c25 30n31 "}, {L"4-5", "3a3 4n5 6a6 10b12 20c25 "},
        {L"5-6", "3a4 5n6 10b12 20c25 "},     {L"3-4", "3n4 5a6 10b12 20c25 "},
        {L"10-12", "3a6 10n12 20c25 "},       {L"9-10", "3a6 9n10 11b12 20c25 "},
        {L"5-22", "3a4 5n22 23c25 "},         {L"1-30", "1n30 "},
        {L"1-5,3-8", "1n2 3n8 10b12 20c25 "},
    };
    for (const auto& [text, rows] : cases) {
        *settings_ = *defaults_;
        // The three rows are added out of page order, yet the expected texts are sorted by page.
        // In 1-5,3-8 the later range wins as well: 1-5 shrinks to 1-2, and the old row 3-6
        // disappears.
        ASSERT_TRUE(Add(L"20-25", 'c') && Add(L"3-6", 'a') && Add(L"10-12", 'b') && Add(text, 'n'));
        EXPECT_EQ(Rows(), rows) << text;
    }
}

TEST_F(ExceptionEditor, RefusesWhatWouldMakeMoreThanAHundredRows) {
    std::wstring text = L"1000-1010";
    for (int page = 1; page < kMaxExceptionRows; ++page) text += L"," + std::to_wstring(page);
    ASSERT_TRUE(Add(text, 'a'));
    const std::string full = Rows();

    // One range and 99 single pages fill the table. Page 1005 would split 1000-1010 into three
    // rows, making 102.
    EXPECT_FALSE(Add(L"1005", 'n'));
    EXPECT_EQ(editor_.ParseRangeText(L"500", *settings_), RangeTextCheck::TooManyRows);
    EXPECT_EQ(Rows(), full);
    // Checked against a table with room, committed to a full one: the settings page must not take it for done.
    editor_.BeginSheet(ExceptionEditMode::Add);
    ASSERT_EQ(editor_.ParseRangeText(L"1005", *defaults_), RangeTextCheck::Accepted);
    EXPECT_FALSE(editor_.Commit(*settings_, *defaults_));
    EXPECT_FALSE(editor_.IsCommitted());
    EXPECT_EQ(Rows(), full);
    // Only the outcome counts.
    EXPECT_TRUE(Add(L"500,1-2", 'n'));
    // Page 500 adds a row while 1-2 replaces two rows with one, so 100 + 1 - 1 is 100 again.
    EXPECT_EQ(CountExceptionPages(*settings_), kMaxExceptionRows);
}

TEST_F(ExceptionEditor, CommitsOnlyTheLastAcceptedTextOfThisSheet) {
    ASSERT_EQ(editor_.ParseRangeText(L"1", *settings_), RangeTextCheck::Accepted);
    editor_.BeginSheet(ExceptionEditMode::Add);
    EXPECT_FALSE(editor_.Commit(*settings_, *defaults_));

    editor_.ParseRangeText(L"2", *settings_);
    EXPECT_EQ(editor_.ParseRangeText(L"", *settings_), RangeTextCheck::Empty);
    EXPECT_EQ(editor_.ParseRangeText(L"2-", *settings_), RangeTextCheck::Invalid);
    // The accepted 2 does not survive the refused texts that followed it.
    EXPECT_FALSE(editor_.Commit(*settings_, *defaults_));
    EXPECT_EQ(Rows(), "");
}

TEST_F(ExceptionEditor, MergesAndDeletesRows) {
    ASSERT_TRUE(Add(L"1-3,4-6", 'a') && Add(L"9", 'b'));
    const auto rows = ExceptionRowsOf(*settings_);
    EXPECT_TRUE(HaveSameSettings(rows[0], rows[1]));
    EXPECT_FALSE(HaveSameSettings(rows[1], rows[2]));

    EXPECT_FALSE(editor_.LoadEditRows(*settings_, 3));
    ASSERT_TRUE(editor_.LoadEditRows(*settings_, 1));
    EXPECT_TRUE(editor_.Merge({1, 6}, *settings_, *defaults_));
    EXPECT_EQ(Rows(), "1a6 9b9 ");

    // Index 7 is past the last row and is ignored, while row 0 is still deleted.
    DeleteExceptionRows(*settings_, std::array{0, 7}, *defaults_);
    EXPECT_EQ(Rows(), "9b9 ");
    DeleteExceptionRows(*settings_, std::array{0}, *defaults_);
    // Deleting the last row must restore the defaults byte for byte, leaving no trace of the old
    // settings.
    EXPECT_TRUE(HaveSameBytes(*settings_, *defaults_));
}

}  // namespace
}  // namespace vms::test
