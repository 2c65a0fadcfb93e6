#include "menus/journals/subledger/subledger_journal.h"

#include "base/include/periods.h"
#include "base/include/records/arap_transaction.h"
#include "messages/reports.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SubledgerJournalTest : public CompanyTest {
 protected:
  void Enter(std::string_view number, std::string_view code, double amount, bool posted = false,
             Date date = kTestToday, std::string_view reference = {}) {
    TagARAPTranHdr header{
        .type = OpenInvoiceType::kInvoice, .date = date, .amount = amount, .total = amount};
    header.number = number;
    header.code = code;
    header.invoice = number;
    header.reference = reference;
    header.posted = posted;
    header.deleted = false;
    header.invoiceDate = header.dueDate = date;
    header.periodStamp = PeriodStampOfDate(date);
    books.Add(FileNo::kReceivablesTranHeaders, header);
    for (const auto& [account, side] :
         {std::pair{"1210", Side::kDebit}, std::pair{"4101", Side::kCredit}}) {
      TagGLTranLine line{.side = side, .amount = amount, .date = date};
      line.journal = "AR";
      line.entry = number;
      line.account = account;
      books.Add(FileNo::kReceivablesTranLines, line);
    }
  }
};

TEST_F(SubledgerJournalTest, PrintsMarksAndSumsTheUnpostedInvoices) {
  AddCustomer({.code = "ACME", .name = "Acme Supply"});
  Enter("00001", "ACME", 100);
  Enter("00002", "ACME", 40, true);
  Enter("00003", "GHOST", 25);
  Enter("00004", "ACME", 10, false, kTestToday, "DELETED");
  user.Start([] { CustVendJournal(CommandId::kReceivablesJournal); });
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  EXPECT_EQ(user.Read("Customer"), "GHOST");
  user.Press(Key::kEnter);
  const PrintedReport report = ReadPreview(user);
  EXPECT_EQ(user.Title(), "Preview: Message Log");
  user.Click("Close");

  EXPECT_THAT(report.Line("00001"), StartsWith("00001 ACME Acme Supply 00001 03/15/26"));
  EXPECT_THAT(report.Line("00003"), StartsWith("00003 GHOST ** Not on file **"));
  EXPECT_EQ(report.Line("00004"), "00004 DELETED");
  EXPECT_TRUE(report.Line("00002").empty());
  EXPECT_THAT(report.Lines("TOTALS"),
              ElementsAre("TRANSACTION TOTALS 100.00 100.00", "TRANSACTION TOTALS 25.00 25.00",
                          "REPORT TOTALS 125.00 125.00", "SUMMARY TOTALS 125.00 125.00"));
  EXPECT_THAT(report.Lines("distribution"),
              ElementsAre("1210 Accounts Receivable Receivables distribution 125.00 0.00",
                          "4101 Sales - General Receivables distribution 0.00 125.00"));
  EXPECT_EQ(*books.Get<TagARAPTranHdr>(FileNo::kReceivablesTranHeaders, "00001").journalDate,
            kTestToday);
}

// Each row of headings has columns of its own; a transaction is followed by an empty line, a
// deleted one by two, and the headings follow the selection at once.
TEST_F(SubledgerJournalTest, TheJournalAndItsSummaryStandInTheirColumns) {
  AddCustomer({.code = "ACME", .name = "Acme Supply"});
  Enter("00001", "ACME", 100);
  Enter("00002", "ACME", 10, false, kTestToday, "DELETED");
  user.Start([] { CustVendJournal(CommandId::kReceivablesJournal); });
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  ASSERT_EQ(report.pages.size(), 2u);

  const std::vector<std::string>& page = report.pages[0];
  const auto headings = std::ranges::find(page, GridLine({{0, "Tran"},
                                                          {6, "Customer"},
                                                          {61, "Trans."},
                                                          {71, "Invoice"},
                                                          {81, "Due"},
                                                          {90, "Disct."},
                                                          {99, "Tran"}}));
  ASSERT_GE(headings - page.begin(), 2) << testing::PrintToString(page);
  ASSERT_NE(headings, page.end());
  EXPECT_THAT(*(headings - 2), testing::HasSubstr("Select: Date From: 03/01/26"));
  EXPECT_THAT(
      std::vector(headings - 1, page.end()),
      ElementsAre(
          "", *headings,
          GridLine({{0, "No."},
                    {6, "Code"},
                    {17, "Customer Name"},
                    {48, "Invoice #"},
                    {61, "Date"},
                    {71, "Date"},
                    {81, "Date"},
                    {90, "Avail."},
                    {99, "Type"},
                    {110, "Debit"},
                    {121, "Credit"},
                    {128, "Posted"}}),
          GridLine({{0, Dashes(5)},
                    {6, Dashes(10)},
                    {17, Dashes(30)},
                    {48, Dashes(12)},
                    {61, Dashes(8)},
                    {71, Dashes(8)},
                    {81, Dashes(8)},
                    {90, Dashes(8)},
                    {99, Dashes(4)},
                    {104, Dashes(11)},
                    {116, Dashes(11)},
                    {128, Dashes(6)}}),
          GridLine({{0, "00001"},
                    {6, "ACME"},
                    {17, "Acme Supply"},
                    {48, "00001"},
                    {61, "03/15/26"},
                    {71, "03/15/26"},
                    {81, "03/15/26"},
                    {94, "0.00"},
                    {101, "I"}}),
          GridLine({{6, "1210"}, {17, "Accounts Receivable"}, {109, "100.00"}, {130, "No"}}),
          GridLine({{6, "4101"}, {17, "Sales - General"}, {121, "100.00"}, {130, "No"}}),
          GridLine({{73, "TRANSACTION TOTALS"}, {109, "100.00"}, {121, "100.00"}}), "",
          GridLine({{0, "00002"}, {6, "DELETED"}}), "", "",
          GridLine({{73, "REPORT TOTALS"}, {109, "100.00"}, {121, "100.00"}})));

  // The summary's totals follow its lines without a rule.
  const std::vector<std::string>& summary = report.pages[1];
  const auto summaryHeadings = std::ranges::find(summary, GridLine({{1, "Acct#"},
                                                                    {12, "Account Name"},
                                                                    {38, "Description"},
                                                                    {63, "Debit"},
                                                                    {77, "Credit"}}));
  ASSERT_NE(summaryHeadings, summary.end()) << testing::PrintToString(summary);
  EXPECT_THAT(std::vector(summaryHeadings + 1, summary.end()),
              ElementsAre(GridLine({{1, Dashes(10)},
                                    {12, Dashes(25)},
                                    {38, Dashes(24)},
                                    {63, Dashes(11)},
                                    {77, Dashes(11)}}),
                          GridLine({{1, "1210"},
                                    {12, "Accounts Receivable"},
                                    {38, "Receivables distribution"},
                                    {68, "100.00"},
                                    {84, "0.00"}}),
                          GridLine({{1, "4101"},
                                    {12, "Sales - General"},
                                    {38, "Receivables distribution"},
                                    {70, "0.00"},
                                    {82, "100.00"}}),
                          GridLine({{38, "SUMMARY TOTALS"}, {68, "100.00"}, {82, "100.00"}})));
}

// Headings printed in a block keep the body font in a file, so a delimited file has them.
TEST_F(SubledgerJournalTest, ADelimitedFileHasTheHeadings) {
  AddCustomer({.code = "ACME", .name = "Acme Supply"});
  Enter("00001", "ACME", 100);
  user.Start([] { CustVendJournal(CommandId::kReceivablesJournal); });
  user.Fill("Report type:", "Listing");
  user.Press(Key::kF10);
  EXPECT_THAT(
      ReportAsFile(user, "Delimited file"),
      StartsWith("\"Tran\",\"Customer\",\"Trans.\",\"Invoice\",\"Due\",\"Disct.\",\"Tran\"\r\n"
                 "\"No.\",\"Code\",\"Customer Name\",\"Invoice #\",\"Date\",\"Date\",\"Date\","
                 "\"Avail.\",\"Type\",\"      Debit\",\"     Credit\",\"Posted\"\r\n"
                 "\"00001\",\"ACME\""));
}

TEST_F(SubledgerJournalTest, NothingToPrintIsSaid) {
  user.Start([] { CustVendJournal(CommandId::kPayablesJournal); });
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
}

}  // namespace
