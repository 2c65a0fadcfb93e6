#include "base/include/open_invoices.h"
#include "base/include/open_item_history.h"
#include "base/include/open_item_lookups.h"
#include "base/include/open_item_posting.h"
#include "base/include/system_preferences.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"

namespace {

using enum OpenInvoiceType;
constexpr FileNo kReceivables = FileNo::kReceivablesOpenInvoices;

class HistoryTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    SettingsSystemSet(&TagSystemPref::trackCustomerHistory, true);
    SettingsSystemSet(&TagSystemPref::trackVendorHistory, true);
    customer = AddCustomer({.code = "A"});
    ASSERT_EQ(history.HistOpen(HistKind::kReceivables), Status::kOk);
    Books::Require(lines.Open());
  }

  TagOpenInvoice Enter(const TestOpenItem& item, const HistSource& source = {}) {
    const TagOpenInvoice line = AddReceivable(item);
    Write(Operation::kInsert, line, source);
    return line;
  }
  void Write(Operation operation, const TagOpenInvoice& line, const HistSource& source = {}) {
    Books::Require(history.HistWriteOpenInvoice(operation, line, customer, source));
  }
  std::optional<TagHistSummary> Summary(std::string_view invoice) {
    return books.Find<TagHistSummary>(FileNo::kCustomerHistorySummary, {"A", invoice});
  }

  TagCustVend customer;
  OpenItemHistory history;
  DataFile<TagOpenInvoice> lines{kReceivables};
};

TEST_F(HistoryTest, SummaryFollowsTheLinesOfAnInvoice) {
  const auto early =
      Enter({.code = "A", .invoice = "1", .amount = 40, .type = kPayment, .discountTaken = 2});
  auto invoice = Enter({.code = "A", .invoice = "1", .amount = 90});
  const auto late =
      Enter({.code = "A", .invoice = "1", .amount = 8, .type = kPayment, .date = kTestToday});
  invoice.amount = 100;
  Write(Operation::kUpdate, invoice);
  EXPECT_EQ(*Summary("1")->balance, 50);
  EXPECT_EQ(Summary("1")->type, kInvoice);
  EXPECT_EQ(*Summary("1")->lastPaymentDate, kTestToday);

  Write(Operation::kDelete, late);
  Write(Operation::kDelete, late);
  Write(Operation::kDelete, invoice);
  EXPECT_EQ(*Summary("1")->balance, -42);
  EXPECT_EQ(*Summary("1")->mainLineId, *early.lineId);
  EXPECT_EQ(*Summary("1")->lastPaymentLineId, *early.lineId);
  Write(Operation::kDelete, early);
  EXPECT_FALSE(Summary("1"));
}

TEST_F(HistoryTest, ARenumberedLineTakesOnlyItsOwnAmountsAlong) {
  auto moved = Enter({.code = "A", .invoice = "1", .amount = 100});
  Enter({.code = "A", .invoice = "1", .amount = 30, .type = kPayment});
  Enter({.code = "A", .invoice = "2", .amount = 5, .type = kCreditMemo});
  moved.invoice = "2";
  Write(Operation::kUpdate, moved);
  EXPECT_EQ(*Summary("1")->balance, -30);
  EXPECT_EQ(*Summary("2")->balance, 95);
}

TEST_F(HistoryTest, GoesToTheSideOfItsSourceAndOnlyForOpenItemAccounts) {
  ASSERT_EQ(history.HistOpen(HistKind::kCash), Status::kOk);
  const TestOpenItem memo{.code = "A", .invoice = "1", .amount = 5, .type = kCreditMemo};
  // Whichever way the money went, the side is the ledger that the cash applies to.
  Enter(memo, TagCashTranHdr{.number = Text<6>("00007"),
                             .type = CashType::kReceipt,
                             .application = CashApplication::kPayables});
  Enter(memo,
        TagCashTranHdr{.type = CashType::kPayment, .application = CashApplication::kGeneralLedger});
  Enter(memo, TagCashTranLine{.number = Text<6>("00008"),
                              .type = CashType::kPayment,
                              .application = CashApplication::kReceivables});
  customer.accountType = CustVendAccountType::kBalanceForward;
  Enter(memo,
        TagCashTranHdr{.type = CashType::kReceipt, .application = CashApplication::kReceivables});

  EXPECT_EQ(*books.Get<TagHistSummary>(FileNo::kVendorHistorySummary, {"A", "1"}).charges, 5);
  const auto vendorDetail = books.All<TagHistDetail>(FileNo::kVendorHistoryDetail).at(0);
  EXPECT_EQ(vendorDetail.journal.str() + vendorDetail.sourceNumber.str(), "CH00007");
  ASSERT_EQ(books.Count(FileNo::kCustomerHistoryDetail), 1);
  EXPECT_EQ(books.All<TagHistDetail>(FileNo::kCustomerHistoryDetail).at(0).sourceNumber, "00008");
  EXPECT_EQ(*Summary("1")->balance, -5);
}

TEST_F(HistoryTest, RemovingATransactionTakesOnlyTheOpenInvoiceThatIsStillItsOwn) {
  DataFile<TagARAPTranHdr> headers{FileNo::kReceivablesTranHeaders};
  DataFile<TagARAPTranLine> tranLines{FileNo::kReceivablesTranLines};
  ASSERT_EQ(FileOpenList(headers, tranLines), Status::kOk);
  ZqOIHeader header(kReceivables, lines);
  ASSERT_TRUE(header.Init());
  for (const std::string_view number : {"1", "2"}) {
    auto line = Enter({.code = "A",
                       .invoice = number,
                       .amount = 9,
                       .status = OpenInvoiceStatus::kFromLedgerEntry});
    if (number == "2") {
      ASSERT_TRUE(PostReadOpenInvoice(lines, line.lineId, header));
      ASSERT_TRUE(PostMarkOpenInvoicePosted(lines, kReceivables, line, header));
    }
    TagARAPTranHdr transaction{.number = Text<6>(number), .openInvoiceId = line.lineId};
    ASSERT_TRUE(headers.Insert(transaction));
    ASSERT_TRUE(TranRecPayRemove(Removal::kMarkDeleted, headers, tranLines, {&lines, &header},
                                 FileNo::kReceivablesTranHeaders, transaction));
  }
  EXPECT_EQ(books.Count(kReceivables), 1);
  EXPECT_FALSE(header.HdrExists("A", "1"));
  EXPECT_FALSE(Summary("1"));
  EXPECT_TRUE(Summary("2"));
}

TEST_F(HistoryTest, RemovingAReceiptOrADocumentTakesItsPaymentsAndInvoice) {
  TagDocHdr document;
  constexpr auto kFromDocument = OpenInvoiceStatus::kFromDocument;
  document.openInvoiceId =
      Enter({.code = "A", .invoice = "1", .amount = 90, .status = kFromDocument}).lineId;
  document.paymentOpenInvoiceId =
      Enter({.code = "A", .invoice = "1", .amount = 10, .type = kPayment, .status = kFromDocument})
          .lineId;
  const auto paid = Enter({.code = "A",
                           .invoice = "1",
                           .amount = 30,
                           .type = kPayment,
                           .status = OpenInvoiceStatus::kFromCash});
  DataFile<TagCashTranLine> cashLines{FileNo::kCashTranLines};
  Books::Require(cashLines.Open());
  Books::Require(cashLines.Insert({.number = Text<6>("00001"),
                                   .type = CashType::kReceipt,
                                   .application = CashApplication::kReceivables,
                                   .openInvoiceId = paid.lineId}));

  ASSERT_TRUE(TranCashDeleteLines(cashLines, {&lines}, {}, "00001"));
  EXPECT_EQ(*Summary("1")->balance, 80);
  ASSERT_TRUE(TranBiPoRemoveOpenInvoices({&lines}, kReceivables, document));
  EXPECT_FALSE(Summary("1"));
  EXPECT_EQ(books.Count(FileNo::kReceivablesOpenHeaders), 0);
}

TEST_F(HistoryTest, ViewerShowsInvoicesTheirLinesAndOnlyDiscountsStillOpen) {
  Enter({.code = "A", .invoice = "1", .amount = 100, .discountAvailable = 2});
  Enter({.code = "A",
         .invoice = "2",
         .amount = 200,
         .discountDate = kTestToday,
         .discountAvailable = 4});
  Enter({.code = "A", .invoice = "2", .amount = 50, .type = kPayment});
  Enter({.code = "B", .invoice = "3", .amount = 300});
  DataFile<TagHistSummary> summaries{FileNo::kCustomerHistorySummary};
  DataFile<TagHistDetail> details{FileNo::kCustomerHistoryDetail};
  ASSERT_EQ(FileOpenList(summaries, details), Status::kOk);

  user.Start([&] { LookupCustomerHistory("A", summaries, details); });
  ASSERT_EQ(user.Rows().size(), 2);
  EXPECT_EQ(user.Rows()[0].back(), "0.00");
  EXPECT_EQ(user.Rows()[1].back(), "4.00");
  user.Choose("2");
  EXPECT_EQ(user.Title(), "Customer History Detail A");
  EXPECT_EQ(user.Rows().size(), 2);
  user.Press(Key::kEsc, 2);
  EXPECT_TRUE(user.Finished());
}

}  // namespace
