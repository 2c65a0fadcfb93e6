#include "base/include/aging.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/vendor_1099.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"

namespace {

using enum OpenInvoiceType;
constexpr FileNo kReceivables = FileNo::kReceivablesOpenInvoices;
constexpr auto kUnposted = OpenInvoiceStatus::kFromLedgerEntry;

class OpenInvoiceTotalsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    Books::Require(lines.Open());
  }

  DataFile<TagOpenInvoice> lines{kReceivables};
};

TEST_F(OpenInvoiceTotalsTest, SumsAnInvoiceAndItsDiscountAsOfADate) {
  AddReceivable({.code = "A",
                 .invoice = "1",
                 .amount = 100,
                 .discountDate = Date(2026, 1, 25),
                 .discountAvailable = 5});
  AddReceivable(
      {.code = "A", .invoice = "1", .amount = 10, .type = kCreditMemo, .discountAvailable = 1});
  AddReceivable({.code = "A",
                 .invoice = "1",
                 .amount = 40,
                 .type = kPayment,
                 .date = Date(2026, 1, 20),
                 .discountTaken = 2});
  AddReceivable({.code = "A", .invoice = "advance", .amount = 7, .type = kPayment});
  AddReceivable({.code = "A", .invoice = "advance", .amount = 8, .type = kPayment});

  const struct {
    decltype(OpenInvSumInvoice)* sum;
    Date date;
    double amount;
    double discount;
  } kCases[] = {{OpenInvSumInvoice, Date(2026, 1, 25), 48, 2},
                {OpenInvSumInvoice, Date(2026, 1, 26), 48, 0},
                {OpenInvSumInvoiceToDate, Date(2026, 1, 19), 90, 4}};
  for (const auto& expected : kCases) {
    TagOpenInvoice invoice = *lines.First();
    ASSERT_EQ(expected.sum(kReceivables, lines, expected.date, invoice), Status::kOk);
    EXPECT_EQ(*invoice.amount, expected.amount);
    EXPECT_EQ(*invoice.discountAvailable, expected.discount);

    TagOpenInvoice advance = *lines.Next();
    ASSERT_EQ(OpenInvSumInvoice(kReceivables, lines, expected.date, advance), Status::kOk);
    EXPECT_EQ(*advance.amount, -7);
  }
}

TEST_F(OpenInvoiceTotalsTest, AnInvoiceSettledWithADiscountIsNotOverdue) {
  TagCustVend customer = AddCustomer({.code = "A", .balance = 500});
  AddReceivable({.code = "A", .invoice = "1", .amount = 100});
  AddReceivable({.code = "A",
                 .invoice = "1",
                 .amount = 98,
                 .type = kPayment,
                 .discountTaken = 2,
                 .status = kUnposted});
  AddReceivable({.code = "A", .invoice = "2", .amount = 400});
  AddReceivable(
      {.code = "A", .invoice = "3", .amount = 60, .date = kTestToday, .status = kUnposted});
  AddReceivable({.code = "A", .invoice = "4", .amount = 5, .type = kCreditMemo});
  AddReceivable({.code = "AB", .invoice = "4", .amount = 1000});

  const OpenInvFigures figures = OpenInvSumCustomer(lines, customer, kTestToday);
  EXPECT_EQ(figures.overdue, 400);
  EXPECT_EQ(figures.notDue, 55);
  EXPECT_EQ(figures.lastInvoiceAmount, 60);
  EXPECT_EQ(*customer.currentBalance, 460);
}

TEST(Aging, PutsEachInvoiceIntoTheBucketOfItsOldestDueDate) {
  TagAging aging = AgingInit(Date(2026, 3, 31), 30, 12);
  EXPECT_EQ(aging.buckets[8].limit, 270);
  AgingStartCV(aging, {.creditLimit = 1000});
  const TestOpenItem kItems[] = {
      {.invoice = "1", .amount = 100, .due = Date(2026, 3, 1)},
      {.invoice = "1", .amount = 18, .type = kPayment, .discountTaken = 2},
      {.invoice = "1", .amount = 80, .type = kPayment, .date = Date(2026, 4, 1)},
      {.invoice = "2", .amount = 200, .due = Date(2026, 3, 20)},
      {.invoice = "2", .amount = 1, .type = kDebitMemo, .due = Date(2026, 2, 28)},
      {.invoice = "3", .amount = 50, .due = Date(2026, 3, 31)},
      {.invoice = "4", .amount = 9, .type = kCreditMemo},
      {.invoice = "5", .amount = 3, .type = kFinanceCharge, .due = Date(2020, 1, 1)}};
  for (const auto& item : kItems) AgingAddLine(aging, OpenItemLine(item), kReceivables);
  AgingFlushInvoice(aging);

  EXPECT_EQ(aging.buckets[0].amount, 80);
  EXPECT_EQ(aging.buckets[1].amount, 201);
  EXPECT_EQ(aging.buckets[9].amount, 3);
  EXPECT_EQ(aging.notAged, 41);
  EXPECT_EQ(aging.availableCredit, 675);
}

TEST(OpenInvoiceNumber, ComesFromTheReferencesExceptForInvoices) {
  TagDocHdr document;
  document.key.number = "7";
  EXPECT_EQ(OpenInvNumberOfDoc(TransKind::kPurchaseReturn, document), "7");
  document.yourReference = "YOURS";
  document.ourReference = "OURS";
  EXPECT_EQ(OpenInvNumberOfDoc(TransKind::kMerchandiseReceived, document), "YOURS");
  EXPECT_EQ(OpenInvNumberOfDoc(TransKind::kSalesReturn, document), "OURS");
  EXPECT_EQ(OpenInvNumberOfDoc(TransKind::kInvoice, document), "7");
}

using Vendor1099Test = CompanyTest;

TEST_F(Vendor1099Test, SumsPaymentsByVendorAndYearAndPurgesThem) {
  AddVendor({.code = "V1", .gets1099 = true});
  AddVendor({.code = "V2", .gets1099 = true});
  AddVendor({.code = "V3"});
  const auto pay = [](std::string_view code, int year, CashType type = CashType::kPayment,
                      PayeeKind kind = PayeeKind::kVendor) {
    return VendAdd1099Payment({.payeeCode = Text<11>(code),
                               .type = type,
                               .payeeKind = kind,
                               .date = Date(year, 6, 1),
                               .amount = 100});
  };
  const auto totals = [this] {
    std::string text;
    for (const auto& total : books.All<TagVendor1099>(FileNo::kVendor1099Payments)) {
      text += total.vendor.str() + "/" + std::to_string(total.year) + "=" +
              std::to_string(int(total.amount)) + " ";
    }
    return text;
  };
  for (const Status status : {pay("V1", 2023), pay("V1", 2023), pay("V1", 2024), pay("V2", 2023),
                              pay("V2", 2024), pay("V3", 2023), pay("V1", 2023, CashType::kReceipt),
                              pay("V1", 2023, CashType::kPayment, PayeeKind::kCustomer)}) {
    EXPECT_EQ(status, Status::kOk);
  }
  EXPECT_EQ(pay("V", 2023), Status::kKeyNotFound);
  EXPECT_EQ(totals(), "V1/2023=200 V1/2024=100 V2/2023=100 V2/2024=100 ");

  EXPECT_TRUE(VendPurge1099("", 2023));
  EXPECT_EQ(totals(), "V1/2024=100 V2/2024=100 ");
  EXPECT_TRUE(VendPurge1099("V1", std::nullopt));
  EXPECT_EQ(totals(), "V2/2024=100 ");
}

}  // namespace
