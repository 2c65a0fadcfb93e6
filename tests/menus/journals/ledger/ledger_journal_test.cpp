#include "menus/journals/ledger/ledger_journal.h"

#include <fmt/core.h>

#include "messages/common.h"
#include "messages/reports.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/printed_report.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class LedgerJournalTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    PostEntry({2026, 3, 1}, Sale(10));
    EnterEntry({2026, 2, 28}, Sale(20));
    EnterEntry({2026, 3, 31}, Sale(40), {.reference = "A long reference"});
    EnterEntry({2026, 3, 1}, Sale(80), {.journal = "SU"});
  }

  static std::vector<TagGLTranLine> Sale(double amount) {
    return {Debit("1110", amount, "Paid"), Credit("4101", amount, "Sold")};
  }
  Date PrintedOn(std::string_view journal, std::string_view entry) {
    return books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {journal, entry}).journalDate;
  }
  void Start(const std::string& arguments) {
    user.Start([=] { GeneralLedgerJournal("input='default' output='view' " + arguments); });
  }
};

TEST_F(LedgerJournalTest, PrintsAndMarksTheUnpostedTransactionsOfThePeriod) {
  EnterEntry({2026, 3, 2}, {}, {.reference = "DELETED"});
  EnterEntry({2026, 3, 3}, {});
  user.Pick("Journals", "General Ledger");
  EXPECT_FALSE(user.CanChange("Ending date:"));
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);

  EXPECT_EQ(report.Line("From"), "From : 03/01/26 To : 03/31/26");
  EXPECT_THAT(report.Lines("GJ"),
              ElementsAre(AllOf(StartsWith("GJ 00003 A long reference 03/31/26 1110"),
                                EndsWith("Paid 40.00 No")),
                          "GJ 00004 DELETED"));
  EXPECT_THAT(report.Line("Sold"), StartsWith("4101"));
  EXPECT_THAT(report.Lines("TOTALS"),
              ElementsAre("TRANSACTION TOTALS 40.00 40.00", "TRANSACTION TOTALS 0.00 0.00",
                          "TRANSACTION TOTALS 80.00 80.00", "GRAND TOTALS 120.00 120.00"));
  EXPECT_EQ(PrintedOn("GJ", "00001"), kNoDate);
  EXPECT_EQ(PrintedOn("GJ", "00002"), kNoDate);
  EXPECT_EQ(PrintedOn("GJ", "00003"), kTestToday);
  EXPECT_EQ(PrintedOn("GJ", "00004"), kTestToday);
}

// Each row of headings has columns of its own, and the second is ruled with its widths. A long
// reference is neither cut nor covered: the date and the account move on past it.
TEST_F(LedgerJournalTest, HeadingsLinesAndTotalsStandInTheirColumns) {
  Start("");
  const std::vector<std::string> page = ReadPreview(user).pages.at(0);
  const auto headings =
      std::ranges::find(page, GridLine({{1, "Journal"}, {12, "Tran"}, {40, "Account"}}));
  ASSERT_TRUE(headings != page.begin() && page.end() - headings > 7)
      << testing::PrintToString(page);
  EXPECT_THAT(
      std::vector(headings - 1, headings + 8),
      ElementsAre(
          "", GridLine({{1, "Journal"}, {12, "Tran"}, {40, "Account"}}),
          GridLine({{1, "Code"},
                    {11, "No."},
                    {18, "Refer."},
                    {29, "Date"},
                    {40, "Number"},
                    {51, "Account Name"},
                    {77, "Description"},
                    {102, "Debits"},
                    {115, "Credits"},
                    {128, "Posted"}}),
          GridLine({{1, Dashes(8)},
                    {11, Dashes(5)},
                    {18, Dashes(10)},
                    {29, Dashes(10)},
                    {40, Dashes(10)},
                    {51, Dashes(25)},
                    {77, Dashes(24)},
                    {102, Dashes(12)},
                    {115, Dashes(12)},
                    {128, Dashes(7)}}),
          GridLine({{1, "GJ"},
                    {11, "00003"},
                    {18, "A long reference"},
                    {35, "03/31/26"},
                    {44, "1110"},
                    {51, "Checking Account"},
                    {77, "Paid"},
                    {109, "40.00"},
                    {132, "No"}}),
          GridLine(
              {{40, "4101"}, {51, "Sales - General"}, {77, "Sold"}, {122, "40.00"}, {132, "No"}}),
          "", GridLine({{77, "TRANSACTION TOTALS"}, {109, "40.00"}, {122, "40.00"}}), ""));
}

// Headings printed in a block keep the body font in a file, so a delimited file has them.
TEST_F(LedgerJournalTest, TheFilesHaveTheHeadingsAndTheWholeReference) {
  const auto linesOf = [&](std::string_view kind) {
    user.Pick("Journals", "General Ledger");
    user.Press(Key::kF10);
    const std::string file = ReportAsFile(user, kind);
    std::vector<std::string> lines;
    for (size_t start = 0; start < file.size();) {
      const size_t end = std::min(file.find("\r\n", start), file.size());
      lines.push_back(file.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  };
  const std::vector<std::string> delimited = linesOf("Delimited file");
  ASSERT_GE(delimited.size(), 4u);
  EXPECT_THAT(std::vector(delimited.begin(), delimited.begin() + 4),
              ElementsAre("", R"("Journal","Tran","Account")",
                          R"("Code","No.","Refer.","Date","Number","Account Name","Description",)"
                          R"("Debits","Credits","Posted")",
                          R"("GJ","00003","A long reference","03/31/26","1110","Checking Account",)"
                          R"("Paid",40.00,,"No")"));

  // In a text file every text stands at its column.
  const std::vector<std::string> text = linesOf("Text file");
  const auto sold = std::ranges::find_if(
      text, [](const std::string& line) { return line.find("Sold") != std::string::npos; });
  ASSERT_NE(sold, text.end());
  EXPECT_EQ(sold->find("No"), 128u) << *sold;
}

TEST_F(LedgerJournalTest, AListingKeepsToItsRangesAndMarksNothing) {
  PostEntry({2027, 1, 1}, Sale(160));
  const std::pair<std::string, int> kCases[] = {
      {"", 150},
      {"datebeg='' dateend=''", 310},
      {"datebeg='03/01/26' dateend='03/30/26'", 90},
      {"jrnlbeg='SU' jrnlend='SU'", 80},
      {"jrnlend='GJ'", 70},
      {"tran='00001'", 90},
  };
  for (const auto& [ranges, total] : kCases) {
    Start("type='1' " + ranges);
    EXPECT_EQ(ReadPreview(user).Line("GRAND"), fmt::format("GRAND TOTALS {0}.00 {0}.00", total))
        << ranges;
  }
  EXPECT_EQ(PrintedOn("GJ", "00003"), kNoDate);

  Start("type='1' jrnlbeg='T'");
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
}

TEST_F(LedgerJournalTest, TheScreenRefusesBadDatesAndReversedRanges) {
  user.Pick("Journals", "General Ledger");
  user.Enter("Date:", "01/01/25");
  user.Dismiss(Msg::kDateOutsideFiscalYears);
  user.Enter("Date:", "02/01/26");
  EXPECT_EQ(user.Read("Period:"), "2");

  user.Fill("Report type:", "Listing");
  const auto expectRefusedAt = [&](std::string_view field) {
    user.Press(Key::kF10);
    user.Press(Key::kEnter);
    user.Dismiss(Msg::kRangeIsReversed);
    EXPECT_EQ(user.CursorField(), field);
  };
  user.Fill("Beginning journal code:", "GJ");
  user.Fill("Ending journal code:", "AA");
  user.Fill("Beginning date:", "04/01/26");
  expectRefusedAt("Ending journal code");
  user.Fill("Ending journal code:", "");
  expectRefusedAt("Ending date");
  user.Fill("Beginning date:", "");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  EXPECT_THAT(report.Lines("From"),
              ElementsAre("From : FIRST To : 03/31/26", "From journal : GJ To journal : LAST"));
  EXPECT_THAT(report.Line("GJ 00001"), EndsWith("10.00 Yes"));
  EXPECT_EQ(report.Line("GRAND"), "GRAND TOTALS 150.00 150.00");
}

TEST_F(LedgerJournalTest, FaultsAreLoggedAndAChangedHeaderStaysUnmarked) {
  EnterEntry({2026, 3, 5}, {Debit("NOSUCH", 5), Credit("4101", 4)});
  Start("");
  EXPECT_TRUE(user.Sees("NOSUCH"));
  books.Change<TagGLTranHdr>(FileNo::kGLTranHeaders, {"GJ", "00004"},
                             [](TagGLTranHdr& header) { header.reference = "Elsewhere"; });
  user.Press(Key::kEnter);
  EXPECT_TRUE(user.Sees("5.00"));
  user.Press(Key::kEnter);

  const PrintedReport report = ReadPreview(user);
  EXPECT_THAT(report.Line("NOSUCH"), EndsWith("** Account not found ** 5.00 No"));
  EXPECT_EQ(report.Line("GRAND"), "GRAND TOTALS 125.00 124.00");
  user.Dismiss(Msg::kJournalMarksIncomplete);
  EXPECT_NE(ReadPreview(user).Line("NOSUCH"), "");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(PrintedOn("GJ", "00004"), kNoDate);
  EXPECT_EQ(PrintedOn("SU", "00001"), kTestToday);
}

TEST_F(LedgerJournalTest, ALongTransactionGoesOnUnderANewHeading) {
  EnterEntry({2026, 3, 5}, std::vector(100, Debit("1110", 1, "Again")), {.journal = "LONG"});
  Start("type='1' jrnlbeg='LONG' jrnlend='LONG'");
  const PrintedReport report = ReadPreview(user);
  EXPECT_GT(report.pages.size(), 1);
  EXPECT_EQ(report.Lines("General Ledger Listing").size(), report.pages.size());
  EXPECT_EQ(report.Lines("Again").size(), 100);

  // One that just fills a page has its totals on the next, not past the foot of this one.
  const std::vector<std::string>& full = report.pages[0];
  const auto lines = std::ranges::count_if(
      full, [](const std::string& line) { return line.find("Again") != std::string::npos; });
  EnterEntry({2026, 3, 6}, std::vector(lines, Debit("1110", 1, "Full")), {.journal = "FULL"});
  Start("type='1' jrnlbeg='FULL' jrnlend='FULL'");
  const PrintedReport filled = ReadPreview(user);
  ASSERT_EQ(filled.pages.size(), 2u);
  EXPECT_EQ(filled.pages[0].size(), full.size());
  EXPECT_THAT(filled.pages[0].back(), testing::HasSubstr("Full"));
  EXPECT_THAT(filled.pages[1], testing::Contains(testing::HasSubstr("TRANSACTION TOTALS")));
}

}  // namespace
