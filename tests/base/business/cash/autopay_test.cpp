#include <filesystem>

#include "base/business/autopay/autopay_files.h"
#include "base/include/autopay.h"
#include "base/include/records/system_preferences.h"
#include "base/include/system_preferences.h"
#include "messages/common.h"
#include "tests/base/business/cash/cash_test.h"
#include "tests/support/ledger_entry.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class AutoPayTest : public CashTest {
 protected:
  void TearDown() override {
    AutoPayFinalize(run);
    CashTest::TearDown();
  }

  void Start(std::string_view arguments = {}) {
    ASSERT_EQ(AutoPayInitialize(run, AutoPayFileMode::kKeepOpen, arguments), Status::kOk);
  }

  // "vendor invoice payment discount" of every selected record, in vendor order.
  std::vector<std::string> Selection() {
    std::vector<std::string> rows;
    EXPECT_EQ(AutoPaySortInvoices(run, 0), Status::kOk);
    TagAutoPayInvoice record;
    for (Status status = AutoPayGetFirstInvoice(run, record); status == Status::kOk;
         status = AutoPayGetNextInvoice(run, record)) {
      rows.push_back(fmt::format("{} {} {} {}{}", record.vendor.view(), record.invoice.view(),
                                 *record.payment, *record.discountTaken,
                                 record.selected ? "" : " unpaid"));
    }
    return rows;
  }

  // "vendor amount discount invoices" of each check.
  std::vector<std::string> Payments() {
    std::vector<std::string> checks;
    TagAutoPayment payment;
    for (Status status = AutoPayGetFirstPayment(run, payment); status == Status::kOk;
         status = AutoPayGetNextPayment(run, payment)) {
      checks.push_back(fmt::format("{} {} {} {}", payment.vendor, payment.checkAmount,
                                   payment.discountTotal, payment.invoices.size()));
    }
    return checks;
  }

  TagAutoPay run;
};

TEST_F(AutoPayTest, TheMoneyAvailableGoesToTheInvoicesDueFirst) {
  const Date payday = kTestToday;
  const Date dayAfter{2026, 3, 16};
  const struct {
    const char* story;
    Date paymentDate;
    double limit;
    bool partial;
    bool credits;
    std::vector<std::string> selection;
  } cases[] = {
      {"discount still open",
       payday,
       5000,
       false,
       false,
       {"V1 A 980 20", "V1 B 400 0", "V1 CR 0 0 unpaid"}},
      {"discount gone",
       dayAfter,
       5000,
       false,
       false,
       {"V1 A 1000 0", "V1 B 400 0", "V1 CR 0 0 unpaid"}},
      {"not enough, no part payment",
       payday,
       1100,
       false,
       false,
       {"V1 A 980 20", "V1 B 0 0 unpaid", "V1 CR 0 0 unpaid"}},
      {"not enough, part payment",
       payday,
       1100,
       true,
       false,
       {"V1 A 980 20", "V1 B 120 0", "V1 CR 0 0 unpaid"}},
      {"credits used", payday, 1100, true, true, {"V1 A 980 20", "V1 B 220 0", "V1 CR -100 0"}},
      {"part of a discounted invoice earns part of its discount",
       payday,
       300,
       true,
       false,
       {"V1 A 300 6.12", "V1 B 0 0 unpaid", "V1 CR 0 0 unpaid"}},
  };
  AddVendor({.code = "V1", .balance = 1300});
  AddPayable({.code = "V1",
              .invoice = "A",
              .amount = 1000,
              .due = {2026, 3, 10},
              .discountDate = payday,
              .discountAvailable = 20});
  AddPayable({.code = "V1", .invoice = "B", .amount = 400, .due = {2026, 3, 12}});
  AddPayable({.code = "V1",
              .invoice = "CR",
              .amount = 100,
              .type = OpenInvoiceType::kDebitMemo,
              .due = {2026, 3, 1}});
  AddPayable({.code = "V1", .invoice = "LATER", .amount = 50, .due = {2026, 3, 20}});
  for (const auto& example : cases) {
    SCOPED_TRACE(example.story);
    Start();
    run.paymentDate = example.paymentDate;
    run.limit = AutoPayLimit::kFixedLimit;
    run.maximumPayment = example.limit;
    run.partial = example.partial;
    run.applyCredits = example.credits;
    ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
    ASSERT_EQ(AutoPayApplyPayments(run), Status::kOk);
    EXPECT_THAT(Selection(), UnorderedElementsAre(example.selection[0], example.selection[1],
                                                  example.selection[2]));
    AutoPayFinalize(run);
  }
}

TEST_F(AutoPayTest, SelectionTakesWhatIsDueWithinTheRank) {
  for (const char* code : {"A9", "C100", "D", "D1"}) {
    AddVendor({.code = code});
    AddPayable({.code = code, .invoice = "1", .amount = 10, .due = {2026, 3, 15}});
    AddPayable({.code = code,
                .invoice = "2",
                .amount = 10,
                .due = {2026, 3, 16},
                .discountDate = {2026, 3, 1}});
  }
  // Opened for each call alone, the files give the same selection, and are closed again after it.
  ASSERT_EQ(AutoPayInitialize(run, AutoPayFileMode::kPerCall,
                              "rankbeg='B' rankend='D' throughdate='03/15/26'"),
            Status::kOk);
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  EXPECT_FALSE(run.files->vendors.isOpen() || run.files->headers.isOpen());
  EXPECT_THAT(Selection(), ElementsAre("C100 1 0 0 unpaid", "D 1 0 0 unpaid"));
  AutoPayFinalize(run);

  Start("rankbeg='B' rankend='D' throughdate='03/15/26'");
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  EXPECT_THAT(Selection(), ElementsAre("C100 1 0 0 unpaid", "D 1 0 0 unpaid"));

  run.selectBy = AutoPaySelectBy::kDiscountDate;
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  EXPECT_EQ(AutoPayCountInvoices(run), 4);
  EXPECT_EQ(AutoPaySortInvoices(run, 3), Status::kInvalidKeyNumber);
}

// Two receipts of one order share its number; the one not yet due waits, with its discount.
TEST_F(AutoPayTest, OnlyWhatIsDueOfAnInvoiceNumberIsPaid) {
  AddVendor({.code = "V2", .balance = 1000});
  AddPayable({.code = "V2",
              .invoice = "PO7",
              .amount = 200,
              .due = {2026, 3, 10},
              .discountDate = {2026, 3, 20},
              .discountAvailable = 4});
  AddPayable({.code = "V2",
              .invoice = "PO7",
              .amount = 400,
              .due = {2026, 4, 30},
              .discountDate = {2026, 4, 20},
              .discountAvailable = 8});
  AddPayable({.code = "V2", .invoice = "PO8", .amount = 300, .due = {2026, 5, 30}});
  AddPayable({.code = "V2", .invoice = "PO8", .amount = 100, .due = {2026, 3, 1}});
  AddPayable({.code = "V2", .invoice = "PO8", .amount = 100, .type = OpenInvoiceType::kPayment});
  Start("throughdate='03/15/26'");
  run.limit = AutoPayLimit::kNoLimit;
  run.paymentDate = kTestToday;
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  ASSERT_EQ(AutoPayApplyPayments(run), Status::kOk);
  EXPECT_THAT(Selection(), ElementsAre("V2 PO7 196 4"));
}

// A through date that is no real day is refused, as every date of a command line is.
TEST_F(AutoPayTest, AThroughDateThatIsNoDayIsRefused) {
  for (const char* arguments : {"throughdate='02/30/26'", "throughdate='13/45/26'"}) {
    SCOPED_TRACE(arguments);
    user.Start([this, arguments] {
      EXPECT_EQ(AutoPayInitialize(run, AutoPayFileMode::kKeepOpen, arguments),
                Status::kInvalidOperation);
    });
    user.Dismiss(Msg::kDateIsInvalid);
    EXPECT_TRUE(user.Finished());
  }
}

TEST_F(AutoPayTest, ChecksHoldFourteenInvoicesUnlessWrittenByHand) {
  AddVendor({.code = "V1"});
  for (int invoice = 1; invoice <= 15; ++invoice) {
    AddPayable({.code = "V1", .invoice = fmt::format("{:02}", invoice), .amount = 10});
  }
  AddVendor({.code = "V2"});
  AddPayable({.code = "V2", .invoice = "X", .amount = 10});
  for (const auto kind : {AutoPayCheckKind::kComputer, AutoPayCheckKind::kManual}) {
    Start();
    run.limit = AutoPayLimit::kNoLimit;
    run.checkKind = kind;
    ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
    ASSERT_EQ(AutoPayApplyPayments(run), Status::kOk);
    // A vendor whose records are all unpaid gets no check.
    TagAutoPayInvoice record;
    ASSERT_EQ(AutoPaySortInvoices(run, 0), Status::kOk);
    for (Status status = AutoPayGetFirstInvoice(run, record); status == Status::kOk;
         status = AutoPayGetNextInvoice(run, record)) {
      if (record.vendor != "V2") continue;
      AutoPayClearPayment(record);
      ASSERT_EQ(AutoPayUpdateInvoice(run, record), Status::kOk);
    }
    if (kind == AutoPayCheckKind::kComputer) {
      EXPECT_THAT(Payments(), ElementsAre("V1 140 0 14", "V1 10 0 1"));
    } else {
      EXPECT_THAT(Payments(), ElementsAre("V1 150 0 15"));
    }
    AutoPayFinalize(run);
  }
}

TEST_F(AutoPayTest, CheckNumbersStayWithTheirPayments) {
  for (const char* code : {"V1", "V2"}) {
    AddVendor({.code = code});
    AddPayable({.code = code, .invoice = "1", .amount = 10});
  }
  Start();
  run.limit = AutoPayLimit::kNoLimit;
  run.paymentDate = kTestToday;
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  ASSERT_EQ(AutoPayApplyPayments(run), Status::kOk);
  TagAutoPayment payment;
  int check = 500;
  for (Status status = AutoPayGetFirstPayment(run, payment); status == Status::kOk;
       status = AutoPayGetNextPayment(run, payment)) {
    payment.checkNumber = std::to_string(check++);
    AutoPayUpdatePayment(run, payment);
  }
  std::vector<std::string> numbers;
  for (Status status = AutoPayGetFirstPayment(run, payment); status == Status::kOk;
       status = AutoPayGetNextPayment(run, payment)) {
    numbers.push_back(payment.vendor + " " + payment.checkNumber);
  }
  EXPECT_THAT(numbers, ElementsAre("V1 500", "V2 501"));
}

TEST_F(AutoPayTest, ACreditLargerThanTheInvoicesIsRefused) {
  AddVendor({.code = "V1"});
  AddPayable({.code = "V1", .invoice = "A", .amount = 100});
  AddPayable({.code = "V1", .invoice = "CR", .amount = 150, .type = OpenInvoiceType::kDebitMemo});
  Start();
  run.limit = AutoPayLimit::kNoLimit;
  run.applyCredits = true;
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  ASSERT_EQ(AutoPayApplyPayments(run), Status::kOk);
  int verified = 0;
  user.Start([&] { verified = AutoPayVerifyPayments(run); });
  user.Dismiss("Check Amount:\t\t-50.00");
  EXPECT_EQ(verified, -1);
}

TEST_F(AutoPayTest, GeneratedPaymentsPayTheirInvoicesWhenPosted) {
  AddVendor({.code = "V1", .balance = 1400, .gets1099 = true});
  AddPayable(
      {.code = "V1", .invoice = "A", .amount = 1000, .discountAvailable = 20, .reference = "PO 7"});
  AddPayable({.code = "V1", .invoice = "B", .amount = 400});
  AddVendor({.code = "V2", .balance = 75});
  AddPayable({.code = "V2", .invoice = "C", .amount = 75});
  Start();
  run.paymentDate = {2026, 1, 15};
  run.limit = AutoPayLimit::kNoLimit;
  run.checkKind = AutoPayCheckKind::kManual;
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  ASSERT_EQ(AutoPayApplyPayments(run), Status::kOk);
  ASSERT_EQ(AutoPayVerifyPayments(run), 0);
  ASSERT_EQ(AutoPayGeneratePayments(run), Status::kOk);

  std::vector<std::string> checks;
  for (const auto& header : books.All<TagCashTranHdr>(FileNo::kCashTranHeaders)) {
    checks.push_back(fmt::format("{} {} {} {}", header.payeeCode.view(), *header.amount,
                                 *header.discount, static_cast<char>(header.method)));
  }
  EXPECT_THAT(checks, UnorderedElementsAre("V1 1380 20 M", "V2 75 0 M"));
  std::vector<std::string> lines;
  for (const auto& line : books.All<TagCashTranLine>(FileNo::kCashTranLines)) {
    lines.push_back(fmt::format("{} {} {} {} {}", line.number.view(), line.invoice.view(),
                                line.description.view(), *line.amount, *line.discount));
  }
  EXPECT_THAT(lines,
              UnorderedElementsAre("00001 A PO 7 980 20", "00001 B  400 0", "00002 C  75 0"));
  EXPECT_EQ(*Payable("V1", "A").netBalance, 0);

  Post({.date = {2026, 1, 15}});
  EXPECT_EQ(*Vendor("V1").currentBalance, 0);
  EXPECT_EQ(*Vendor("V2").currentBalance, 0);
  EXPECT_EQ(books.Balance("1110"), -1455);
  EXPECT_EQ(TrialBalance(), 0);
}

TEST_F(AutoPayTest, APaymentThatFailsLeavesNothingAndTheOthersAreMade) {
  for (const char* code : {"V1", "V2"}) {
    AddVendor({.code = code, .balance = 10});
    AddPayable({.code = code, .invoice = "1", .amount = 10});
  }
  EnterCash({.payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .lines = {{.account = "4410", .amount = 5}}});
  Start();
  run.limit = AutoPayLimit::kNoLimit;
  run.paymentDate = kTestToday;
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  ASSERT_EQ(AutoPayApplyPayments(run), Status::kOk);
  Status generated = Status::kOk;
  user.Start([&] { generated = AutoPayGeneratePayments(run); });
  user.Dismiss("Btrieve Error #   5");
  EXPECT_EQ(generated, Status::kDuplicateKey);

  std::vector<std::string> payees;
  for (const auto& header : books.All<TagCashTranHdr>(FileNo::kCashTranHeaders)) {
    payees.push_back(fmt::format("{} {}", header.number.view(), header.payeeCode.view()));
  }
  EXPECT_THAT(payees, ElementsAre("00001 ", "00002 V2"));
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(*Payable("V1", "1").netBalance, 10);
  EXPECT_EQ(*Payable("V2", "1").netBalance, 0);
  EXPECT_EQ(books.Count(FileNo::kCashTranLines), 2);
}

TEST_F(AutoPayTest, OnlinePostingTakesOnlyHandWrittenChecks) {
  AddVendor({.code = "V1", .balance = 20});
  AddPayable({.code = "V1", .invoice = "1", .amount = 10});
  AddPayable({.code = "V1", .invoice = "2", .amount = 10});
  SettingsSystemSet(&TagSystemPref::postCashOnline, YesNo{'Y'});
  for (const auto kind : {AutoPayCheckKind::kComputer, AutoPayCheckKind::kManual}) {
    Start();
    run.limit = AutoPayLimit::kFixedLimit;
    run.maximumPayment = 10;
    run.checkKind = kind;
    ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
    ASSERT_EQ(AutoPayApplyPayments(run), Status::kOk);
    ASSERT_EQ(AutoPayGeneratePayments(run), Status::kOk);
    AutoPayFinalize(run);
  }
  EXPECT_FALSE(Cash("00001").posted);
  EXPECT_TRUE(Cash("00002").posted);
  EXPECT_EQ(*Vendor("V1").currentBalance, 10);
  EXPECT_EQ(books.Balance("1110"), -10);
}

TEST_F(AutoPayTest, AGoneInvoiceInThePreselectionIsPassedOver) {
  AddVendor({.code = "V1"});
  for (const char* invoice : {"A", "B", "C"}) {
    AddPayable({.code = "V1", .invoice = invoice, .amount = 10});
  }
  Start();
  run.limit = AutoPayLimit::kNoLimit;
  run.paymentDate = kTestToday;
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  ASSERT_EQ(AutoPayApplyPayments(run), Status::kOk);
  const std::string earlier = folder + "/earlier.sel";
  ASSERT_TRUE(RecMgrReleaseFile(AutoPayTablePath(run)).outcome);
  std::filesystem::copy_file(AutoPayTablePath(run), earlier);
  books.Change<TagOpenInvoiceHdr>(FileNo::kPayablesOpenHeaders, {"V1", "A"},
                                  [](auto& header) { header.invoice = "GONE"; });
  AutoPayFinalize(run);

  Start(fmt::format("preselect='{}'", earlier));
  ASSERT_EQ(AutoPaySelectInvoices(run), Status::kOk);
  EXPECT_EQ(AutoPayCountInvoices(run), 2);
}

}  // namespace
