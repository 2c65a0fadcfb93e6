#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>

#include "base/include/records/vendor_1099.h"
#include "messages/posting_errors.h"
#include "messages/reports.h"
#include "platform/framework/events.h"
#include "platform/values/numbers.h"
#include "tests/base/business/cash/cash_test.h"
#include "tests/support/progress_watch.h"

namespace {

using testing::UnorderedElementsAre;

class CashPostingTest : public CashTest {};

TEST_F(CashPostingTest, AReceiptWithADiscountPaysItsInvoiceAndTheCustomer) {
  AddCustomer({.code = "ACME", .balance = 1000});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 1000, .discountAvailable = 20});
  EnterCash({.code = "ACME",
             .check = "D-7",
             .lines = {{.invoice = "100", .amount = 980, .discount = 20}}});
  Post();

  EXPECT_THAT(Lines("00001"),
              UnorderedElementsAre("1 4300 D 20", "10 1110 D 980", "10000 1210 C 1000"));
  EXPECT_EQ(books.Balance("1110"), 980);
  EXPECT_EQ(books.Balance("1210"), -1000);
  EXPECT_EQ(TrialBalance(), 0);
  const TagCustVend acme = Customer("ACME");
  EXPECT_EQ(*acme.currentBalance, 0);
  EXPECT_EQ(*acme.periodCredits, 1000);
  EXPECT_EQ(*acme.payments[HistorySlot::kThisYear], 980);
  EXPECT_EQ(*acme.lastPaymentAmount, 980);
  EXPECT_EQ(*Receivable("ACME", "100").netBalance, 0);
  EXPECT_TRUE(Cash("00001").posted);

  const auto checks = books.All<TagCheckRegister>(FileNo::kCheckRegister);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].checkNumber, "D-7");
  EXPECT_EQ(checks[0].kindCode, CheckKindCode::kDeposit);
  EXPECT_EQ(*checks[0].amount, 980);

  StartPosting();
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_EQ(books.Balance("1110"), 980);
}

TEST_F(CashPostingTest, PaymentsReduceWhatIsOwedAndCountFor1099) {
  AddVendor({.code = "PAPER", .balance = 300, .gets1099 = true});
  AddPayable({.code = "PAPER", .invoice = "A1", .amount = 100});
  AddPayable({.code = "PAPER", .invoice = "A2", .amount = 200});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kComputerCheck,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kPayables,
             .code = "PAPER",
             .lines = {{.invoice = "A1", .amount = 98, .discount = 2}}});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kPayables,
             .code = "PAPER",
             .lines = {{.invoice = "A2", .amount = 150}}});
  Post();

  EXPECT_THAT(Lines("00001"),
              UnorderedElementsAre("1 2110 D 250", "10000 5200 C 2", "10001 1110 C 248"));
  const TagCustVend paper = Vendor("PAPER");
  EXPECT_EQ(*paper.currentBalance, 50);
  EXPECT_EQ(*paper.periodDebits, 250);
  EXPECT_EQ(*paper.payments[HistorySlot::kThisYear], 248);
  EXPECT_EQ(*Payable("PAPER", "A1").netBalance, 0);
  EXPECT_EQ(*Payable("PAPER", "A2").balance, 50);
  EXPECT_EQ(*books.Get<TagVendor1099>(FileNo::kVendor1099Payments, {"PAPER", 2026}).amount, 248);
  EXPECT_EQ(books.Count(FileNo::kCheckRegister), 2);
  EXPECT_EQ(TrialBalance(), 0);
}

TEST_F(CashPostingTest, ADepositToAnotherBankIsATransferInBothRegisters) {
  EnterCash({.payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .lines = {{.account = "4410", .amount = 300}, {.account = "1130", .amount = 200}}});
  Post({.detail = true});

  EXPECT_EQ(books.Balance("1110"), 500);
  EXPECT_EQ(books.Balance("1130"), -200);
  EXPECT_EQ(books.Balance("4410"), 300);
  std::vector<std::string> entries;
  for (const auto& entry : books.All<TagCheckRegister>(FileNo::kCheckRegister)) {
    entries.push_back(fmt::format("{} {} {}", entry.bankAccount.view(),
                                  static_cast<char>(entry.method), *entry.amount));
  }
  EXPECT_THAT(entries, UnorderedElementsAre("1110 D 500", "1130 M 200"));
  EXPECT_THAT(Lines("00001"),
              UnorderedElementsAre("10 1110 D 500", "10000 4410 C 300", "10001 1130 C 200"));
}

TEST_F(CashPostingTest, AdjustmentsAndVoidsPostNoTransaction) {
  AddCustomer({.code = "ACME", .balance = 100});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 100});
  EnterCash({.type = CashType::kAdjustment,
             .code = "ACME",
             .lines = {{.invoice = "100", .amount = 100}}});
  TestCash voided = CheckToAccount("", "6210", 40, PayeeKind::kGeneral, "555");
  voided.name = "DELETED";
  EnterCash(voided);
  user.Start([this] {
    result = CashPostRun(files, {.date = kTestToday, .purge = true});
    CashPostShowResult(result);
  });
  ASSERT_TRUE(user.Finished());

  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
  EXPECT_EQ(books.Count(FileNo::kCashTranHeaders), 0);
  EXPECT_EQ(*Receivable("ACME", "100").netBalance, 0);
  const auto checks = books.All<TagCheckRegister>(FileNo::kCheckRegister);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].method, CashMethod::kVoid);
  EXPECT_EQ(checks[0].kindCode, CheckKindCode::kVoid);
}

// The walk through the period's transactions, past the posted ones too, keeps a progress window.
TEST_F(CashPostingTest, TheWalkThroughTheTransactionsShowsItsProgress) {
  AddCustomer({.code = "ACME", .balance = 100});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 100});
  EnterCash({.code = "ACME", .check = "D1", .lines = {{.invoice = "100", .amount = 100}}});
  const ProgressWatch progress;
  Post();
  EXPECT_THAT(progress.shown(), testing::Contains(kCashWalkProgress));
}

TEST_F(CashPostingTest, ASkippedTransactionWaitsAndAnAbortKeepsWhatWasDone) {
  AddCustomer({.code = "ACME", .balance = 300});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 300});
  EnterCash({.code = "ACME", .date = {2026, 3, 2}, .lines = {{.invoice = "100", .amount = 100}}});
  EnterCash({.code = "ACME",
             .date = {2026, 3, 3},
             .lines = {{.invoice = "100", .amount = 50}},
             .printed = false});
  const TagCashTranHdr broken = EnterCash(
      {.code = "ACME", .date = {2026, 3, 4}, .lines = {{.invoice = "100", .amount = 70}}});
  books.Change<TagCashTranLine>(FileNo::kCashTranLines, {"", broken.number, 10},
                                [](auto& line) { line.openInvoiceId = 999; });

  StartPosting({.requireJournal = true});
  PassOver("not been printed in the cash journal", "00002");
  EXPECT_EQ(user.Read("Type:"), "Receipt");
  Stop("not among the customer's open invoices", "00003");
  CloseLog();

  EXPECT_TRUE(result.aborted);
  EXPECT_TRUE(Cash("00001").posted);
  EXPECT_FALSE(Cash("00002").posted || Cash("00003").posted);
  EXPECT_EQ(books.Balance("1110"), 100);
  EXPECT_EQ(*Customer("ACME").currentBalance, 200);
  EXPECT_EQ(books.Count(FileNo::kCheckRegister), 1);
  EXPECT_EQ(TrialBalance(), 0);
}

TEST_F(CashPostingTest, ValidationSkipsWhatCannotBePosted) {
  AddCustomer({.code = "ACME"});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 300});
  EnterCash({.code = "GHOST", .lines = {{.invoice = "100", .amount = 100}}});
  const TagCashTranHdr uneven =
      EnterCash({.code = "ACME", .lines = {{.invoice = "100", .amount = 100}}});
  books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", uneven.number},
                               [](auto& header) { header.amount = 120; });
  EnterCash({.payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .lines = {{.account = "4999", .amount = 10}}});

  StartPosting({.validate = true});
  PassOver("neither a customer nor a vendor", "00001");
  // The dialog names its figures for what they are: the lines against the transaction.
  EXPECT_EQ(user.Read("Lines total:"), "100.00");
  EXPECT_EQ(user.Read("Amount:"), "120.00");
  PassOver("do not add up to its amount", "00002");
  PassOver("not in the chart of accounts", "00003");
  CloseLog();
  EXPECT_EQ(result.seen, 3);
  EXPECT_EQ(result.posted, 0);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
  EXPECT_EQ(books.Balance("1110"), 0);
}

// Only a transaction of no customer or vendor may leave its payee's code blank.
TEST_F(CashPostingTest, ACustomerOrVendorTransactionWithoutItsCodeStopsTheRun) {
  AddCustomer({.code = "ACME", .balance = 100});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 100});
  AddVendor({.code = "PAPER", .balance = 100});
  AddPayable({.code = "PAPER", .invoice = "A1", .amount = 100});
  EnterCash({.code = "ACME", .lines = {{.invoice = "100", .amount = 100}}});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kPayables,
             .code = "PAPER",
             .lines = {{.invoice = "A1", .amount = 100}}});
  const struct {
    std::string_view number;
    std::string_view text;
  } cases[] = {{"00001", "The customer of this transaction is not on file"},
               {"00002", "The vendor of this transaction is not on file"}};
  for (const auto& blanked : cases) {
    SCOPED_TRACE(blanked.number);
    books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", blanked.number},
                                 [](auto& header) { header.payeeCode = ""; });
    StartPosting();
    Stop(blanked.text, blanked.number);
    CloseLog();
    EXPECT_TRUE(result.aborted);
    EXPECT_EQ(result.posted, 0);
    EXPECT_FALSE(Cash(blanked.number).posted);
    EXPECT_EQ(books.Balance("1110"), 0);
    books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", blanked.number},
                                 [](auto& header) { header.posted = true; });  // out of the way
  }
}

// A refund from a 1099 vendor straight to an account takes back payments and purchases, and is no
// payment for 1099.
TEST_F(CashPostingTest, ARefundFromAVendorIsNo1099Payment) {
  AddVendor({.code = "PAPER", .gets1099 = true});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kDeposit,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kGeneralLedger,
             .code = "PAPER",
             .lines = {{.account = "6210", .amount = 40}}});
  Post();

  const TagCustVend paper = Vendor("PAPER");
  EXPECT_EQ(*paper.payments[HistorySlot::kThisYear], -40);
  EXPECT_EQ(*paper.sales[HistorySlot::kThisYear], -40);
  EXPECT_EQ(books.Count(FileNo::kVendor1099Payments), 0);
}

// Cash of a named customer or vendor that goes straight to ledger accounts pays no open item, so
// what they owe stays as their open items and the control accounts have it.
TEST_F(CashPostingTest, CashToLedgerAccountsLeavesWhatIsOwedAlone) {
  AddCustomer({.code = "ACME", .balance = 500});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 500});
  AddVendor({.code = "PAPER", .balance = 300});
  AddPayable({.code = "PAPER", .invoice = "A1", .amount = 300});
  EnterCash({.application = CashApplication::kGeneralLedger,
             .code = "ACME",
             .lines = {{.account = "4410", .amount = 60}}});
  EnterCash(CheckToAccount("PAPER", "6210", 75));
  Post();

  const TagCustVend acme = Customer("ACME");
  EXPECT_EQ(*acme.currentBalance, 500);
  EXPECT_EQ(*acme.periodCredits, 0);
  EXPECT_EQ(*acme.payments[HistorySlot::kThisYear], 60);
  EXPECT_EQ(*Receivable("ACME", "100").netBalance, 500);
  const TagCustVend paper = Vendor("PAPER");
  EXPECT_EQ(*paper.currentBalance, 300);
  EXPECT_EQ(*paper.periodDebits, 0);
  EXPECT_EQ(*paper.payments[HistorySlot::kThisYear], 75);
  EXPECT_EQ(books.Balance("1210"), 0);
  EXPECT_EQ(books.Balance("2110"), 0);
}

// Receipts and payments at random against random open items; what the books say afterwards.
struct Expected {
  std::map<std::string, double> customers, vendors, invoices, bills;
  std::map<std::string, double> received, paid;  // this year's history, and the 1099 amount
  double bank = 0;
  int checks = 0;
};

Expected EnterRandomCash(std::mt19937& random, int count) {
  Expected expected;
  for (const char* code : {"C1", "C2", "C3"}) expected.customers[code] = 0;
  for (const char* code : {"V1", "V2"}) expected.vendors[code] = 0;
  for (auto& [code, balance] : expected.customers) {
    AddCustomer({.code = code, .balance = 5000});
    balance = 5000;
    for (const char* invoice : {"1", "2"}) {
      AddReceivable({.code = code, .invoice = invoice, .amount = 2500});
      expected.invoices[code + std::string(invoice)] = 2500;
    }
  }
  for (auto& [code, balance] : expected.vendors) {
    AddVendor({.code = code, .balance = 4000, .gets1099 = true});
    balance = 4000;
    for (const char* invoice : {"1", "2"}) {
      AddPayable({.code = code, .invoice = invoice, .amount = 2000});
      expected.bills[code + std::string(invoice)] = 2000;
    }
  }
  std::uniform_int_distribution<int> cents(100, 20000);
  for (int i = 0; i < count; ++i) {
    const bool receipt = random() % 2 == 0;
    const double amount = cents(random) / 100.0;
    const double discount = random() % 3 == 0 ? cents(random) / 10000.0 : 0;
    const std::string invoice = random() % 2 == 0 ? "1" : "2";
    const Date date{2026, 3, 1 + static_cast<int>(random() % 28)};
    const double paid = ZqFxNumRound(amount + ZqFxNumRound(discount));
    if (receipt) {
      const std::string code = fmt::format("C{}", 1 + random() % 3);
      EnterCash(
          {.code = code,
           .date = date,
           .lines = {{.invoice = invoice, .amount = amount, .discount = ZqFxNumRound(discount)}}});
      expected.customers[code] -= paid;
      expected.received[code] += amount;
      expected.invoices[code + invoice] -= paid;
      expected.bank += amount;
    } else {
      const std::string code = fmt::format("V{}", 1 + random() % 2);
      EnterCash(
          {.type = CashType::kPayment,
           .method = CashMethod::kManualCheck,
           .payeeKind = PayeeKind::kVendor,
           .application = CashApplication::kPayables,
           .code = code,
           .date = date,
           .lines = {{.invoice = invoice, .amount = amount, .discount = ZqFxNumRound(discount)}}});
      expected.vendors[code] -= paid;
      expected.paid[code] += amount;
      expected.bills[code + invoice] -= paid;
      expected.bank -= amount;
    }
    ++expected.checks;
  }
  return expected;
}

void ExpectBooksAsPosted(Books& books, const Expected& expected) {
  for (const auto& [code, balance] : expected.customers) {
    EXPECT_NEAR(books.Get<TagCustVend>(FileNo::kCustomers, code).currentBalance, balance, 0.001);
  }
  for (const auto& [code, balance] : expected.vendors) {
    EXPECT_NEAR(books.Get<TagCustVend>(FileNo::kVendors, code).currentBalance, balance, 0.001);
  }
  for (const auto& [key, balance] : expected.invoices) {
    const auto header = books.Get<TagOpenInvoiceHdr>(FileNo::kReceivablesOpenHeaders,
                                                     {key.substr(0, 2), key.substr(2)});
    EXPECT_NEAR(header.netBalance, balance, 0.001) << key;
  }
  for (const auto& [key, balance] : expected.bills) {
    const auto header = books.Get<TagOpenInvoiceHdr>(FileNo::kPayablesOpenHeaders,
                                                     {key.substr(0, 2), key.substr(2)});
    EXPECT_NEAR(header.netBalance, balance, 0.001) << key;
  }
  for (const auto& [code, amount] : expected.received) {
    const auto customer = books.Get<TagCustVend>(FileNo::kCustomers, code);
    EXPECT_NEAR(customer.payments[HistorySlot::kThisYear], amount, 0.001) << code;
  }
  for (const auto& [code, amount] : expected.paid) {
    const auto vendor = books.Get<TagCustVend>(FileNo::kVendors, code);
    EXPECT_NEAR(vendor.payments[HistorySlot::kThisYear], amount, 0.001) << code;
    EXPECT_NEAR(books.Get<TagVendor1099>(FileNo::kVendor1099Payments, {code, 2026}).amount, amount,
                0.001)
        << code;
  }
  EXPECT_NEAR(books.Balance("1110"), expected.bank, 0.001);
  EXPECT_EQ(books.Count(FileNo::kCheckRegister), expected.checks);
  for (const auto& header : books.All<TagCashTranHdr>(FileNo::kCashTranHeaders)) {
    EXPECT_TRUE(header.posted) << header.number.view();
  }
}

TEST_F(CashPostingTest, RandomCashPostsExactlyWhatWasEntered) {
  std::mt19937 random(1604);
  const Expected expected = EnterRandomCash(random, 60);
  Post();
  ExpectBooksAsPosted(books, expected);
  EXPECT_NEAR(TrialBalance(), 0, 0.001);

  StartPosting();
  user.Dismiss(Msg::kNothingToReport);
  ExpectBooksAsPosted(books, expected);
}

// The station is killed at random moments of a run; a second run finishes the books.
TEST_F(CashPostingTest, AKilledRunIsCompletedByTheNextOne) {
  const char* many = std::getenv("QUILLET_CASH_KILLS");
  const int kills = many != nullptr ? std::atoi(many) : 3;
  std::mt19937 random(77);
  const Expected expected = EnterRandomCash(random, 40);
  ASSERT_TRUE(ZqFxCommit());
  const auto Release = [this] {
    files = {};
    for (const FileNo file : FilesAll()) ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(file)).outcome);
  };
  Release();
  // Keeps the files as they are, or brings them back.
  const auto Copy = [](bool back) {
    for (const FileNo file : FilesAll()) {
      const std::string path = FileGetPath(file);
      const std::string kept = path + ".before";
      if (!std::filesystem::exists(back ? kept : path)) continue;
      std::filesystem::copy_file(back ? kept : path, back ? path : kept,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  };
  Copy(false);

  std::mt19937 moments(5);
  for (int kill = 0; kill < kills; ++kill) {
    Copy(true);
    const pid_t station = fork();
    if (station == 0) {
      CashFiles own;
      if (own.Open() != Status::kOk) _exit(1);
      ualarm(100 + moments() % 60'000, 0);
      const CashRunResult done = CashPostRun(own, {.date = kTestToday});
      if (done.aborted || !RecMgrCommit().outcome) _exit(1);
      pause();
    }
    moments();
    int end = 0;
    waitpid(station, &end, 0);
    ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGALRM);

    ASSERT_EQ(files.Open(), Status::kOk);
    result = CashPostRun(files, {.date = kTestToday});
    ASSERT_FALSE(result.aborted);
    ASSERT_TRUE(ZqFxCommit());
    ExpectBooksAsPosted(books, expected);
    ASSERT_NEAR(TrialBalance(), 0, 0.001);
    Release();
  }
}

}  // namespace
