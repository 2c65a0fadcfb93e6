#include "menus/journals/cash/cash_journal.h"

#include "messages/reports.h"
#include "tests/base/business/cash/cash_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class CashJournalTest : public CashTest {
 protected:
  void SetUp() override {
    CashTest::SetUp();
    AddCustomer({.code = "ACME"});
    AddReceivable({.code = "ACME", .invoice = "101", .amount = 100});
    AddVendor({.code = "PAPER"});
    AddPayable({.code = "PAPER", .invoice = "A1", .amount = 300});
  }
  PrintedReport Print() {
    user.Start([] { CashJournal(); });
    user.Press(Key::kF10);
    return PreviewReport(user);
  }
  Date PrintedOn(std::string_view number) { return Cash(number).journalDate; }
};

TEST_F(CashJournalTest, PrintsMarksAndSumsUpThePeriod) {
  EnterCash({.code = "ACME",
             .check = "D1",
             .lines = {{.invoice = "101", .amount = 98, .discount = 2}},
             .printed = false});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kPayables,
             .code = "PAPER",
             .check = "501",
             .lines = {{.invoice = "A1", .amount = 300}},
             .printed = false});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .check = "502",
             .lines = {{.account = "6210", .amount = 40}},
             .printed = false});
  EnterCash({.type = CashType::kAdjustment,
             .code = "ACME",
             .lines = {{.invoice = "101", .amount = 0}},
             .printed = false});
  EnterCash({.code = "ACME",
             .lines = {{.invoice = "101", .amount = 1}},
             .printed = false,
             .name = "DELETED"});
  const PrintedReport report = Print();

  EXPECT_THAT(report.Line("00001"), StartsWith("00001 Dep D1 ACME Cust"));
  EXPECT_THAT(report.Line("00004"), StartsWith("00004 Adj"));
  EXPECT_THAT(report.Line("00004"), testing::Not(testing::HasSubstr("1110")));
  EXPECT_THAT(report.Line("00005"), testing::HasSubstr("** DELETED **"));
  EXPECT_THAT(report.Line("6210"), StartsWith("6210"));
  EXPECT_THAT(report.pages.back(), testing::Contains(testing::HasSubstr("General Ledger Summary")));
  PrintedReport summary;
  summary.pages = {report.pages.back()};
  EXPECT_THAT(
      summary.Lines("."),
      ElementsAre(StartsWith("Date :"), StartsWith("Acct. No."), "1110 Checking Account 242.00",
                  "1210 Accounts Receivable 100.00", "4300 Sales Discounts 2.00",
                  "2110 Accounts Payable 300.00", "6210 Rent 40.00", "342.00 342.00"));
  // Credits stand in the second column, which begins at 50.
  for (const std::string& line : report.pages.back()) {
    for (const char* credited : {"1110 ", "1210 "}) {
      if (line.starts_with(credited)) {
        EXPECT_GT(line.rfind(' '), 50u) << line;
      }
    }
    for (const char* debited : {"2110 ", "4300 ", "6210 "}) {
      if (line.starts_with(debited)) {
        EXPECT_LT(line.rfind(' '), 50u) << line;
      }
    }
  }
  for (const char* number : {"00001", "00002", "00003", "00004", "00005"}) {
    EXPECT_EQ(PrintedOn(number), kTestToday) << number;
  }
}

TEST_F(CashJournalTest, APayeeNameIsCutToNineteenCharacters) {
  EnterCash({.code = "ACME",
             .lines = {{.invoice = "101", .amount = 98}},
             .printed = false,
             .payee = "Abcdefghijklmnopqrstuvwxyz"});
  EXPECT_THAT(Print().Line("00001"), testing::HasSubstr(" Abcdefghijklmnopqrs "));
}

TEST_F(CashJournalTest, LinesThatDoNotAddUpAreReported) {
  const TagCashTranHdr receipt =
      EnterCash({.code = "ACME", .lines = {{.invoice = "101", .amount = 50}}});
  books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", receipt.number},
                               [](auto& header) { header.amount = 60; });
  user.Start([] { CashJournal(); });
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  PassOver("do not add up to its amount", receipt.number);
  EXPECT_THAT(ReadPreview(user).Line("00001"), StartsWith("00001 Dep"));
  CloseLog();
}

// The dialog comes for the transaction, then again with each line that prints the account.
TEST_F(CashJournalTest, AMissingControlAccountIsReportedForTheTransactionAndEachLine) {
  AddReceivable({.code = "ACME", .invoice = "102", .amount = 50});
  books.Change<TagCustVend>(FileNo::kCustomers, {"ACME"},
                            [](auto& customer) { customer.controlAccount = "1299"; });
  const TagCashTranHdr receipt =
      EnterCash({.code = "ACME",
                 .lines = {{.invoice = "101", .amount = 100}, {.invoice = "102", .amount = 50}}});
  user.Start([] { CashJournal(); });
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  for (int time = 0; time < 3; ++time) {
    SCOPED_TRACE(time);
    PassOver("not in the chart of accounts", receipt.number);
  }
  PassOver("not in the chart of accounts", "");
  const PrintedReport report = ReadPreview(user);
  EXPECT_EQ(report.Lines("1299").size(), 3u);
  CloseLog();
}

TEST_F(CashJournalTest, NothingToPrintIsSaid) {
  user.Start([] { CashJournal(); });
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kNothingToReport);
}

}  // namespace
