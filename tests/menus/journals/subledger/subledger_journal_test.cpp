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

}  // namespace
