#include "menus/journals/cash/check_register.h"

#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "tests/base/business/cash/cash_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class CheckRegisterTest : public CashTest {
 protected:
  void AddEntry(std::string_view bank, std::string_view check, CashMethod method, Date date,
                double amount) {
    TagCheckRegister entry{
        .status = CheckStatus::kOutstanding, .method = method, .date = date, .amount = amount};
    entry.bankAccount = bank;
    entry.checkNumber = check;
    entry.transactionNumber = "00001";
    entry.payeeCode = "PAPER";
    entry.payeeName = "Paper Mill";
    books.Add(FileNo::kCheckRegister, entry);
  }
  PrintedReport PrintRegister(Date from, Date to) {
    user.Start([=] { CheckRegisterPrint({"1110", from, to}, {.output = "view"}); });
    return ReadPreview(user);
  }
};

TEST_F(CheckRegisterTest, ChecksComeFirstAndDepositsOnAPageOfTheirOwn) {
  AddEntry("1110", "101", CashMethod::kManualCheck, {2026, 3, 1}, 40);
  AddEntry("1110", "102", CashMethod::kVoid, {2026, 3, 31}, 0);
  AddEntry("1110", "103", CashMethod::kComputerCheck, {2026, 4, 1}, 99);
  AddEntry("1110", "D1", CashMethod::kDeposit, {2026, 3, 10}, 500);
  AddEntry("1130", "104", CashMethod::kManualCheck, {2026, 3, 10}, 7);
  const PrintedReport report = PrintRegister({2026, 3, 1}, {2026, 3, 31});

  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_THAT(report.Lines("PAPER"),
              ElementsAre("1110 101 PAPER Paper Mill 00001 03/01/26 40.00 O",
                          "1110 102 PAPER ** VOID ** 00001 03/31/26 0.00 O",
                          "1110 D1 PAPER Paper Mill 00001 03/10/26 500.00 O"));
  EXPECT_THAT(report.Lines("Total number"),
              ElementsAre("Total number of register entries : 2 Total amount : 40.00",
                          "Total number of register entries : 1 Total amount : 500.00"));
}

// The page breaks before the deposits whether or not checks came first.
TEST_F(CheckRegisterTest, DepositsAloneStillStartOnTheSecondPage) {
  AddEntry("1110", "D1", CashMethod::kDeposit, {2026, 3, 10}, 500);
  const PrintedReport report = PrintRegister({2026, 3, 1}, {2026, 3, 31});
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_THAT(report.pages[0], Each(IsEmpty()));
  EXPECT_THAT(report.pages[1], Contains(HasSubstr("Check Register - Deposits")));
  EXPECT_THAT(report.Lines("Register"), ElementsAre(StartsWith("Check Register - Deposits")));

  user.Start([] { CheckRegisterPrint({"1110", {2026, 4, 1}, {2026, 4, 30}}, {.output = "view"}); });
  user.Dismiss(Msg::kNothingToReport);
}

// Each section ends at the damaged entry, and says so; what was read before it still prints.
TEST_F(CheckRegisterTest, ADamagedRecordIsShownAndNothingIsPrinted) {
  AddEntry("1110", "101", CashMethod::kManualCheck, {2026, 3, 1}, 40);
  AddEntry("1110", "102", CashMethod::kManualCheck, {2026, 3, 2}, 50);
  books.Damage<TagCheckRegister>(FileNo::kCheckRegister, {"1110", "102"});
  user.Start([] { CheckRegisterPrint({"1110", {2026, 3, 1}, {2026, 3, 31}}, {.output = "view"}); });
  user.Dismiss("damaged record");
  while (user.SeesBox()) user.Dismiss("Btrieve Error");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(PreviewedPages(), nullptr) << "a total without the damaged record";
}

TEST_F(CheckRegisterTest, ChecksToPrintAreThoseNotPrintedYet) {
  AddVendor({.code = "PAPER"});
  for (const char* invoice : {"A1", "A2", "A3"}) {
    AddPayable({.code = "PAPER", .invoice = invoice, .amount = 100});
  }
  const TestCash check{.type = CashType::kPayment,
                       .method = CashMethod::kComputerCheck,
                       .payeeKind = PayeeKind::kVendor,
                       .application = CashApplication::kPayables,
                       .code = "PAPER",
                       .lines = {{.invoice = "A1", .amount = 10},
                                 {.invoice = "A2", .amount = 20},
                                 {.invoice = "A3", .amount = 30, .discount = 1}},
                       .printed = false};
  EnterCash(check);
  TestCash printed = check;
  printed.printed = true;
  EnterCash(printed);
  TestCash manual = check;
  manual.method = CashMethod::kManualCheck;
  EnterCash(manual);
  TestCash savings = check;
  savings.bank = "1130";
  savings.lines = {{.invoice = "A1", .amount = 5}};
  EnterCash(savings);

  user.Start([] { ChecksToPrintPrint({.output = "view"}); });
  const PrintedReport report = ReadPreview(user);
  EXPECT_THAT(report.Lines("PAPER"),
              ElementsAre("1110 00001 PAPER PAPER A1 0.00 0.00 10.00", "PAPER A2 0.00 0.00 20.00",
                          "PAPER A3 0.00 1.00 30.00", "1130 00004 PAPER PAPER A1 0.00 0.00 5.00"));
  EXPECT_THAT(report.Lines("Total(s) for Check"),
              ElementsAre("Number of Check Transaction(s): 3 Total(s) for Check : 0.00 1.00 60.00",
                          "Number of Check Transaction(s): 1 Total(s) for Check : 0.00 0.00 5.00"));
  EXPECT_THAT(report.Lines("Bank Acct. :"), ElementsAre("Total for Bank Acct. : 0.00 1.00 60.00",
                                                        "Total for Bank Acct. : 0.00 0.00 5.00"));
  EXPECT_EQ(report.Line("Grand"),
            "Total Number of Transaction(s) : 4 Grand Total(s) : 0.00 1.00 65.00");
}

}  // namespace
