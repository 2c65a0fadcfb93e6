#include <gmock/gmock.h>

#include "base/include/document_queries.h"
#include "base/include/document_totals.h"
#include "base/include/purchase_orders.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/periods.h"
#include "base/include/salesperson_totals.h"
#include "base/include/system_preferences.h"
#include "messages/reports.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"

namespace {

TagDocLine Line(double ordered, double shipped, double price, int16_t fraction = 1) {
  TagDocLine line;
  line.kind = DocLineKind::kProduct;
  line.item = "MUG";
  line.ordered = ordered;
  line.shipped = shipped;
  line.price = price;
  line.salesFraction = fraction;
  line.purchaseFraction = 1;
  return line;
}

TagDocHdr Header(DocClass docClass, std::string_view number, Date date) {
  TagDocHdr header;
  header.key.docClass = docClass;
  header.key.number = number;
  header.date = date;
  header.posted = false;
  header.printed = false;
  return header;
}

class DocumentServicesTest : public CompanyTest {};

TEST_F(DocumentServicesTest, EachKindExtendsItsOwnQuantityAndMeasure) {
  const struct {
    DocKind kind;
    double amount, backOrdered;
  } cases[] = {{DocKind::kInvoice, 21.60, 12},
               {DocKind::kSalesReturn, 32.40, 12},
               {DocKind::kPurchaseOrder, 388.80, 12},
               {DocKind::kMerchandiseReceived, 259.20, 0}};
  for (const auto& expected : cases) {
    TagDocLine line = Line(36, 24, 12, 12);
    line.discount.applies = true;
    line.discount.percent = 10;
    ASSERT_TRUE(DocLineCompute(expected.kind, line));
    EXPECT_EQ(line.extendedAmount, expected.amount);
    EXPECT_EQ(line.backOrdered, expected.backOrdered);
  }
}

TEST_F(DocumentServicesTest, TotalsFollowALineInAndOut) {
  AddProduct({.code = "MUG"});
  books.Change<TagProduct>(FileNo::kProducts, "MUG", [](TagProduct& product) {
    product.weightUnit = "kg";
    product.weight = 0.5;
  });
  EXPECT_EQ(DocLineUnitWeight("MU"), 0);

  TagDocHdr header;
  header.taxes[0].rate = 8.1f;
  header.freight = 4;
  header.payment = 10;
  TagDocLine line = Line(5, 5, 1);
  line.taxes[0].applies = true;
  DocLineCompute(DocKind::kInvoice, line);
  DocTotalsReplaceLine(header, line, {});
  EXPECT_EQ(header.taxes[0].amount, 0.41);  // of 0.405
  EXPECT_EQ(header.total, 9.41);
  EXPECT_EQ(header.netToPay, -0.59);
  EXPECT_EQ(header.totalWeight, 2500);

  DocTotalsReplaceLine(header, {}, line);
  EXPECT_EQ(header.total, 4);
  EXPECT_EQ(header.totalWeight, 0);
}

TEST_F(DocumentServicesTest, AJournalWaitsForTheFormsOfItsOwnDates) {
  books.Add(FileNo::kBillingHeaders, Header(DocClass::kOrder, "1", {2026, 1, 5}));
  books.Add(FileNo::kBillingHeaders, Header(DocClass::kInvoice, "2", {2026, 2, 28}));
  SettingsSystemCache().posting[PostingLedger::kBilling].requireForm = true;
  DataFile<TagDocHdr> headers{FileNo::kBillingHeaders};
  Books::Require(headers.Open());

  EXPECT_FALSE(DocHasUnpostedInRange(headers, kNoDate, {2026, 2, 27}));
  EXPECT_TRUE(DocHasUnpostedInRange(headers, {2026, 2, 28}, kNoDate));
  EXPECT_FALSE(DocUnpostedThroughPeriod(FileNo::kBillingHeaders, {2026, 1, 1}));
  EXPECT_TRUE(DocUnpostedThroughPeriod(FileNo::kBillingHeaders, {2026, 2, 1}));

  DocPrintCheck check;
  user.Start([&] {
    check = DocCheckPrintedInRange(headers, PostingLedger::kBilling, {2026, 2, 1}, {2026, 2, 28});
  });
  user.Dismiss(Msg::kBillingFormsNotPrinted);
  EXPECT_TRUE(check.foundUnposted && !check.mayGoOn);
}

TEST_F(DocumentServicesTest, AnOrderIsReceivedInPartsAndAllOrNothing) {
  TagDocHdr order = Header(DocClass::kOrder, "7", {2026, 1, 5});
  TagDocLine line = Line(10, 4, 3);
  line.key = order.key;
  DocLineCompute(DocKind::kPurchaseOrder, line);
  DocTotalsReplaceLine(order, line, {});
  books.Add(FileNo::kPurchaseOrderHeaders, order);
  books.Add(FileNo::kPurchaseOrderLines, line);

  DataFile<TagDocHdr> headers{FileNo::kPurchasingHeaders};
  DataFile<TagDocLine> lines{FileNo::kPurchasingLines};
  DataFile<TagCustVend> vendors{FileNo::kVendors};
  ASSERT_EQ(FileOpenList(headers, lines, vendors), Status::kOk);
  const auto receive = [&] {
    return PurchReceiveOrder(headers, lines, vendors, books.Settings<TagPeriods>(), order);
  };
  ASSERT_TRUE(receive());
  TagDocHdr receipt = *DocPickPurchasingDoc(headers, {DocClass::kInvoice, order.key.number}, {});
  EXPECT_EQ(receipt.key.sequence, 1);
  EXPECT_EQ(*receipt.date, kTestToday);
  EXPECT_EQ(receipt.total, 0);
  EXPECT_EQ(lines.First()->backOrdered, 6);

  receipt.key.sequence = 2;
  books.Add(FileNo::kPurchasingHeaders, receipt);
  user.Start([&] { EXPECT_EQ(receive().status(), Status::kDuplicateKey); });
  user.Dismiss("5");
  EXPECT_EQ(books.Count(FileNo::kPurchasingLines), 1);
  EXPECT_EQ(PurchReadOrder(order.key)->receiptCount, 1);

  user.Start([&] {
    const TagDocKey key{DocClass::kInvoice, order.key.number};
    EXPECT_EQ(DocPickPurchasingDoc(headers, key, OfferNew::kYes).status(), Status::kKeyNotFound);
    EXPECT_EQ(DocPickPurchasingDoc(headers, key, OfferNew::kNo)->key.sequence, 2);
  });
  EXPECT_EQ(user.Rows().size(), 3);
  user.Press(Key::kEnter);
  user.Choose("2");
  EXPECT_TRUE(user.Finished());
}

TEST_F(DocumentServicesTest, SalespeopleGainAndLoseTheirDocuments) {
  SettingsSystemSet(&TagSystemPref::trackSalespeople, true);
  DataFile<TagSalesperson> people{FileNo::kSalespeople};
  Books::Require(people.Open());
  for (const std::string_view code : {"ANN", "BOB"}) ASSERT_TRUE(SalespCreate(people, code));
  const auto periods = books.Settings<TagPeriods>();
  TagDocHdr header = Header(DocClass::kReturn, "1", {2027, 3, 9});
  header.salesperson = "ann";
  header.subtotal = 80;
  TagOpenInvoice item;
  item.salesperson = "ann";
  item.date = header.date;
  item.commissionable = 50;
  constexpr int kNextMarch = kMaxPeriods + 2;

  EXPECT_EQ(SalespPostDocument(people, SalespAction::kAdd, periods, item, header), Status::kOk);
  EXPECT_EQ(people.Find("ANN")->sales[kNextMarch], -80);
  EXPECT_EQ(SalespMoveDocument(people, "BOB", periods, item, header), Status::kOk);
  EXPECT_EQ(people.Find("ANN")->sales[kNextMarch], 0);
  EXPECT_EQ(people.Find("BOB")->commissionable[kNextMarch], -50);

  header.date = Date(2028, 1, 1);
  EXPECT_EQ(SalespPostDocument(people, SalespAction::kAdd, periods, item, header),
            Status::kEndOfFile);

  // Only sales make a salesperson who is not on file; a return's take nothing off anyone.
  header.date = Date(2027, 3, 9);
  header.salesperson = "cy";
  EXPECT_EQ(SalespPostDocument(people, SalespAction::kAdd, periods, item, header), Status::kOk);
  EXPECT_TRUE(people.Find("CY").missing());
  header.key.docClass = DocClass::kInvoice;
  EXPECT_EQ(SalespPostDocument(people, SalespAction::kAdd, periods, item, header), Status::kOk);
  EXPECT_EQ(people.Find("CY")->sales[kNextMarch], 80);
}

}  // namespace
