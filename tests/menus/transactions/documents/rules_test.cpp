// The rules on real files, without the screen.
#include <gmock/gmock.h>

#include "base/include/account_table.h"
#include "base/include/periods.h"
#include "base/include/records/assembly.h"
#include "base/include/records/cust_vend_history.h"
#include "base/include/records/service.h"
#include "base/include/records/user.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/following_lines.h"
#include "menus/transactions/documents/rules/generation.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/rules/saving.h"
#include "messages/codes.h"
#include "messages/document_entry.h"
#include "messages/documents.h"
#include "platform/framework/events.h"
#include "platform/values/numbers.h"
#include "tests/support/document_fixture.h"

namespace {

using enum DocKind;
using testing::ElementsAre;
using testing::EndsWith;
using DocRulesTest = DocumentTest;

// As the code screens do it, while documents still name the code.
template <class Record>
void DeleteCode(FileNo file, std::string_view code) {
  DataFile<Record> records{file};
  ASSERT_TRUE(records.Open());
  ASSERT_TRUE(records.Find(code));
  ASSERT_TRUE(records.Delete());
  ASSERT_TRUE(ZqFxCommit());
}

TEST_F(DocRulesTest, DocumentsKeepTheTermsThatTheyStoredOnceTheCodeIsGone) {
  const TagDocKey invoice = Enter(kInvoice, {{"MUG", 10}});
  Enter(kPurchaseOrder, {{"MUG", 5}});
  const TagDocHdr order = Header(kPurchaseOrder);
  ASSERT_EQ(Receivables().at(0).discountAvailable, 1.3);
  DeleteCode<TagTerms>(FileNo::kTerms, "2-10");
  DeleteCode<TagTerms>(FileNo::kTerms, "N30");

  Clerk clerk(kInvoice);
  for (const double added : {0, 5}) {
    user.Start([&] { EXPECT_TRUE(clerk.Open(invoice)); });
    user.Dismiss(Msg::kTermsNotFound);
    if (added != 0) clerk.AddLine("MUG", added);
    clerk.Save();
    const TagOpenInvoice item = Receivables().at(0);
    EXPECT_EQ(item.discountPercent, 2);
    EXPECT_EQ(item.discountAvailable, added == 0 ? 1.3 : 1.95);
    EXPECT_EQ(Header(kInvoice).termsCode, "2-10");
  }

  Clerk receiving(kMerchandiseReceived);
  user.Start([&] { EXPECT_TRUE(DocOpenNewReceipt(receiving.state, order)); });
  user.Dismiss(Msg::kTermsNotFound);
  EXPECT_EQ(*receiving.header.dueDate, *order.dueDate);
  EXPECT_EQ(*receiving.header.discountDate, *order.discountDate);
  EXPECT_EQ(receiving.header.termsDescription, order.termsDescription);
}

TEST_F(DocRulesTest, ItemsAndSalespeopleDeletedSinceStandInTheWayOfNoRemoval) {
  const TagDocKey invoice = Enter(kInvoice, {{"FIX", 1}, {"BAG", 2}, {"MUG", 1}});
  DeleteCode<TagService>(FileNo::kServices, "FIX");
  DeleteCode<TagProduct>(FileNo::kProducts, "BAG");
  DeleteCode<TagSalesperson>(FileNo::kSalespeople, "DM");

  Clerk clerk(kInvoice);
  ASSERT_TRUE(clerk.Open(invoice));
  {
    LineEdit fix(clerk.state, clerk.Lines().at(0));
    EXPECT_TRUE(fix.Delete());
  }
  EXPECT_THAT(NumberedItems(kInvoice), ElementsAre("10 BAG", "15 MUG"));
  ASSERT_TRUE(DocDelete(clerk.state));
  EXPECT_TRUE(Header(kInvoice).deleted);
  EXPECT_TRUE(NumberedItems(kInvoice).empty());
  EXPECT_EQ(books.Get<TagProduct>(FileNo::kProducts, "MUG").committed, 0);
  EXPECT_FALSE(books.Find<TagSalesperson>(FileNo::kSalespeople, "DM"));

  // A return takes sales off the salesperson, so it makes none either.
  Enter(kSalesReturn, {{"MUG", 1}});
  EXPECT_FALSE(books.Find<TagSalesperson>(FileNo::kSalespeople, "DM"));
}

TEST_F(DocRulesTest, InsertedLinesHalveTheGapAndThenRenumber) {
  Clerk clerk(kInvoice);
  clerk.Start("ACME");
  for (const auto* item : {"MUG", "EGG", "PIN"}) clerk.AddLine(item, 1);
  const auto insert = [&](int above, std::string_view item) {
    LineEdit edit(clerk.state, above);
    EXPECT_TRUE(clerk.SetItem(edit, item) && edit.Accept());
  };
  for (const auto* item : {"D", "H", "FIX", "BAG"}) insert(10, item);
  EXPECT_THAT(NumberedItems(kInvoice),
              ElementsAre("5 MUG", "10 EGG", "11 BAG", "16 FIX", "17 H", "18 D", "20 PIN"));
  for (const auto* item : {"D", "H", "FIX"}) insert(kNoLineAbove, item);
  EXPECT_THAT(NumberedItems(kInvoice), testing::IsSupersetOf({"1 FIX", "6 H", "7 D", "10 MUG"}));
}

// A line put in between others leaves them unevenly spaced, and the components must still fit.
TEST_F(DocRulesTest, AKitMakesRoomAmongUnevenlyNumberedLines) {
  ChangeProduct("MUG", [](TagProduct& mug) { mug.assembledKit = true; });
  for (const int16_t part : {1, 2, 3}) {
    books.Add(FileNo::kAssemblyComponents,
              TagAssemblyComponent{Text<15>("MUG"), part, Text<15>("PIN"), 1.0 * part});
  }
  Clerk clerk(kInvoice);
  clerk.Start("ACME");
  for (const auto* item : {"EGG", "FIX"}) clerk.AddLine(item, 1);
  {
    LineEdit between(clerk.state, 5);
    ASSERT_TRUE(clerk.SetItem(between, "BAG") && between.Accept());
  }
  LineEdit kit(clerk.state, clerk.Lines()[0]);
  ASSERT_TRUE(clerk.SetItem(kit, "MUG") && clerk.SetQuantity(kit, 2) && kit.Accept());
  EXPECT_THAT(NumberedItems(kInvoice),
              ElementsAre("5 MUG", "10 D", "15 D", "20 D", "23 BAG", "25 FIX"));
  EXPECT_THAT(clerk.Lines()[3].description.str(), EndsWith(" 6"));
  clerk.Save();
  ExpectBooksAgree();
}

TEST_F(DocRulesTest, APriceBreakFollowsTheQuantityOnInvoicesOnly) {
  GiveAcmeAQuantityBreakOnEggs();
  Enter(kInvoice, {{"EGG", 23}, {"EGG", 24}});
  Enter(kInvoice, {{"EGG", 24}}, "BOLT");
  Enter(kSalesReturn, {{"EGG", 24}});

  std::vector<double> prices;
  for (const auto& line : books.All<TagDocLine>(FileNo::kBillingLines))
    prices.push_back(line.price);
  EXPECT_THAT(prices, ElementsAre(3, 2.7, 3, 3));
}

TEST_F(DocRulesTest, ChangingTheCustomerMovesOpenItemsHistoryAndSalesperson) {
  Clerk clerk(kInvoice);
  clerk.Start("ACME");
  clerk.AddLine("MUG", 10);
  clerk.header.payment = 20;
  ASSERT_TRUE(clerk.Open(clerk.Save()));
  EXPECT_EQ(SalesOf("DM"), 65);

  clerk.AddLine("FIX", 1);
  ASSERT_TRUE(DocHdrDefaults(clerk.state, *DocHdrCustomerCheck(clerk.state, "BOLT")));
  ASSERT_TRUE(clerk.WriteHeader());
  clerk.header.payment = 0;
  clerk.Save();

  EXPECT_EQ(SalesOf("DM"), 0);
  EXPECT_EQ(SalesOf("LO"), 110);
  EXPECT_EQ(Header(kInvoice).total, 110);
  const auto history = books.All<TagHistDetail>(FileNo::kCustomerHistoryDetail);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].line.code, "BOLT");
  EXPECT_EQ(history[0].line.amount, 110);
  ExpectBooksAgree();
}

TEST_F(DocRulesTest, DeletingUndoesEverythingAndFreesThePeriodWithItsLastDocument) {
  const auto march = [this] { return books.Settings<TagPeriods>().entries[2].invoicing; };
  const TagDocKey first = Enter(kInvoice, {{"MUG", 10}});
  const TagDocKey second = Enter(kInvoice, {{"MUG", 2}});
  Clerk clerk(kInvoice);
  ASSERT_TRUE(clerk.Open(first) && clerk.AddLine("FIX", 1) && clerk.WriteHeader());
  ASSERT_TRUE(DocDelete(clerk.state));
  EXPECT_EQ(SalesOf("DM"), 13);
  EXPECT_EQ(Header(kInvoice).billTo.name, "DELETED");
  EXPECT_EQ(march(), InvoicingMark::kActive);

  ASSERT_TRUE(DocDelete(clerk.state, second));
  EXPECT_EQ(march(), InvoicingMark::kInactive);
  EXPECT_EQ(books.Count(FileNo::kCustomerHistoryDetail), 0);
  ExpectBooksAgree();
}

TEST_F(DocRulesTest, ADeletionThatStockForbidsChangesNothing) {
  const TagDocKey receipt = Enter(kMerchandiseReceived, {{"MUG", 10}, {"MUG", 10}});
  Enter(kInvoice, {{"MUG", 45}});
  Clerk clerk(kMerchandiseReceived);
  ASSERT_TRUE(clerk.Open(receipt));
  user.Start([&] { EXPECT_FALSE(DocDelete(clerk.state)); });
  user.Dismiss(Msg::kStockBelowCommitted);

  EXPECT_EQ(clerk.Lines().size(), 2u);
  EXPECT_FALSE(Header(kMerchandiseReceived, 1, 1).deleted);
  ExpectBooksAgree();
}

// Books of earlier versions can hold tracking bytes that no choice names; the product screen shows
// them as Normal, and so they sell.
TEST_F(DocRulesTest, AProductWhoseTrackingNoChoiceNamesSellsAsANormalOne) {
  for (const uint8_t byte : {0, 4}) {
    SCOPED_TRACE(byte);
    ChangeProduct("MUG", [byte](TagProduct& mug) {
      mug.tracking = InventoryTracking{byte};
      mug.onHand = 2;
      mug.committed = 0;
    });
    const TagDocKey invoice = Enter(kInvoice, {{"MUG", 10}});
    Clerk clerk(kInvoice);
    ASSERT_TRUE(clerk.Open(invoice));
    const TagDocLine line = clerk.Lines().at(0);
    EXPECT_EQ(line.kind, DocLineKind::kProduct);
    EXPECT_EQ(line.shipped, 2);
    EXPECT_EQ(line.backOrdered, 8);
    ASSERT_TRUE(DocDelete(clerk.state));
  }
}

// The inventory account with all that is unposted, less what the products are worth.
double InventoryApartFromStock() {
  DocBooks files(kInvoice);
  AcctTable table;
  EXPECT_TRUE(files.Open() && AcctTableBuild(table, files.accounts, files.periods,
                                             2 * files.periods.periodsPerYear, files.interface));
  auto inventory = files.accounts.Find(files.interface.accounts[InterfaceAccount::kInventory]);
  EXPECT_TRUE(inventory && AcctTableRead(table, *inventory));
  double worth = 0;
  for (const TagProduct& product : files.products.All()) worth += product.valueOnHand;
  return ZqFxNumRound(inventory->currentBalance - worth);
}

TagDocKey ReturnMugs(double units, double price) {
  Clerk clerk(kPurchaseReturn);
  clerk.Start("MILL");
  LineEdit edit(clerk.state, kNoLineAbove);
  EXPECT_TRUE(clerk.SetItem(edit, "MUG") && clerk.SetQuantity(edit, units) &&
              edit.SetPrice(price, 0) && edit.Accept() && ZqFxCommit());
  return clerk.Save();
}

// 40 mugs worth 90.00 go back at more or less than they stood at, in whole or in part; whatever
// the stock's worth cannot take goes to cost of goods, and a return deleted, even after more came
// in, gives the stock back what it took.
TEST_F(DocRulesTest, AReturnKeepsTheStockAndTheInventoryAccountTogether) {
  const double apart = InventoryApartFromStock();
  for (const auto& [units, price] :
       {std::pair{40.0, 3.0}, {40.0, 2.0}, {35.0, 3.0}, {20.0, 5.0}, {20.0, 2.5}}) {
    SCOPED_TRACE(testing::Message() << units << " at " << price);
    const TagDocKey returned = ReturnMugs(units, price);
    EXPECT_EQ(InventoryApartFromStock(), apart);
    const TagDocKey received = Enter(kMerchandiseReceived, {{"MUG", 10}});
    EXPECT_EQ(InventoryApartFromStock(), apart);

    Clerk returns(kPurchaseReturn), receipts(kMerchandiseReceived);
    ASSERT_TRUE(DocDelete(returns.state, returned) && ZqFxCommit());
    EXPECT_EQ(InventoryApartFromStock(), apart);
    const TagProduct mugs = ProductOnFile("MUG");
    EXPECT_EQ(mugs.onHand, 50);
    EXPECT_NEAR(mugs.valueOnHand, 110, 0.005);  // the 90.00 they stood at and the 20.00 received

    ASSERT_TRUE(DocDelete(receipts.state, received) && ZqFxCommit());
    ExpectBooksAgree();
  }
}

// Twenty mugs returned at 10.00 took all that the stock was worth, the receipt's 20.00 too, so the
// receipt cannot be taken back.
TEST_F(DocRulesTest, AReceiptWhoseWorthAReturnTookIsNotDeleted) {
  const TagDocKey receipt = Enter(kMerchandiseReceived, {{"EGG", 12}, {"MUG", 10}});
  ReturnMugs(20, 10);
  Clerk clerk(kMerchandiseReceived);
  ASSERT_TRUE(clerk.Open(receipt));
  user.Start([&] { EXPECT_FALSE(DocDelete(clerk.state)); });
  user.Dismiss(Msg::kReceiptWorthGoneSince);

  EXPECT_EQ(clerk.Lines().size(), 2u);
  EXPECT_EQ(ProductOnFile("MUG").onHand, 30);
  EXPECT_EQ(ProductOnFile("EGG").onHand, 132);
  ExpectBooksAgree();
}

TEST_F(DocRulesTest, ALineThatCannotBeUndoneOrWrittenLeavesStockAndTotalsAlone) {
  const TagDocKey receipt = Enter(kMerchandiseReceived, {{"MUG", 10}, {"D"}});
  Enter(kInvoice, {{"MUG", 45}});
  books.Change<TagDocLine>(FileNo::kPurchasingLines, {receipt.docClass, receipt.number, 1, 10},
                           [](TagDocLine& last) { last.line = 32765; });
  Clerk clerk(kMerchandiseReceived);
  ASSERT_TRUE(clerk.Open(receipt));
  user.Start([&] {
    LineEdit sold(clerk.state, clerk.Lines()[0]);
    EXPECT_FALSE(sold.Delete() || clerk.SetItem(sold, "PIN"));
    EXPECT_EQ(clerk.header.subtotal, 20);
    EXPECT_FALSE(clerk.AddLine("EGG", 12));
  });
  for (const MessageId message :
       {Msg::kStockBelowCommitted, Msg::kStockBelowCommitted, Msg::kDocumentIsFull}) {
    user.Dismiss(message);
  }
  ExpectBooksAgree();
}

TEST_F(DocRulesTest, AWarehouseWithoutTheRightBarsItsProductsAndTheirReceipts) {
  const TagDocKey receipt = Enter(kMerchandiseReceived, {{"MUG", 10}});
  ChangeProduct("MUG", [](TagProduct& mug) { mug.warehouse = "RIV"; });
  LimitUserToGrantedWarehouses();

  Clerk clerk(kMerchandiseReceived);
  user.Start([&] {
    EXPECT_FALSE(clerk.Open(receipt) || ItemResolve(clerk.state, "MUG", Recall::kEitherCode));
    books.Add(FileNo::kWarehouseRights, TagWarehouseRight{Text<15>("CLERK"), Text<4>("RIV")});
    EXPECT_TRUE(clerk.Open(receipt));
  });
  user.Dismiss(Msg::kDocumentWarehouseDenied);
  user.Dismiss(Msg::kLineWarehouseDenied);
}

TEST_F(DocRulesTest, AFailedSaveWritesNothingAndALostPaymentIsEnteredAnew) {
  Clerk clerk(kInvoice);
  clerk.Start("ACME");
  clerk.AddLine("MUG", 10);
  clerk.header.payment = 20;
  ASSERT_TRUE(clerk.Open(clerk.Save()));
  clerk.header.paymentOpenInvoiceId = 999;
  clerk.AddLine("FIX", 1);

  user.Start([&] { EXPECT_EQ(DocSave(clerk.state), SaveResult::kFailed); });
  user.Dismiss("ZQAAROP");
  EXPECT_EQ(SalesOf("DM"), 65);
  EXPECT_EQ(Header(kInvoice).subtotal, 65);
  EXPECT_EQ(Header(kInvoice).paymentOpenInvoiceId, 0);
  clerk.Save();
  EXPECT_EQ(SalesOf("DM"), 110);
}

TEST_F(DocRulesTest, ADocumentThatWasCutOffGetsItsTotalsFromItsLines) {
  books.Change<TagTaxTable>(FileNo::kTaxCodes, "STATE",
                            [](TagTaxTable& tax) { tax.taxFreight = true; });
  Clerk clerk(kInvoice);
  clerk.Start("ACME");
  clerk.AddLine("MUG", 10);
  DocSetFreight(clerk.state.document, 35);
  clerk.header.taxes[0].amount = 5.55;
  const TagDocKey key = clerk.Save();
  ASSERT_TRUE(clerk.Open(key));
  EXPECT_EQ(clerk.header.taxes[0].amount, 5.55);

  {
    LineEdit edit(clerk.state, clerk.Lines()[0]);
    ASSERT_TRUE(clerk.SetItem(edit, "EGG"));
  }
  clerk.AddLine("PIN", 100);
  ASSERT_TRUE(clerk.Open(key));
  EXPECT_EQ(clerk.header.subtotal, 110);
  EXPECT_EQ(clerk.header.taxes[0].amount, 8.70);
  clerk.Save();
  EXPECT_EQ(SalesOf("DM"), 110);
  ExpectBooksAgree();
}

TEST_F(DocRulesTest, AReceiptMovedIntoNextYearTakesItsPurchasesAlong) {
  Clerk clerk(kMerchandiseReceived);
  ASSERT_TRUE(clerk.Open(Enter(kMerchandiseReceived, {{"PIN", 10}})));
  ASSERT_TRUE(DocHdrSetDate(clerk.state, Date(2027, 1, 20)) && clerk.WriteHeader());

  const TagProduct pin = ProductOnFile("PIN");
  EXPECT_EQ(pin.purchaseUnits[HistorySlot::kThisYear], 0);
  EXPECT_EQ(pin.purchaseDollars[HistorySlot::kNextYear], 20);
  EXPECT_EQ(clerk.Lines()[0].periodStamp, PeriodStampOfDate(Date(2027, 1, 20)));
  EXPECT_EQ(*clerk.header.dueDate, Date(2027, 2, 19));
  const auto periods = books.Settings<TagPeriods>();
  EXPECT_EQ(periods.entries[2].invoicing, InvoicingMark::kInactive);
  EXPECT_EQ(periods.entries[kMaxPeriods].invoicing, InvoicingMark::kActive);
}

TEST_F(DocRulesTest, AReceiptThatBypassesPayablesLosesItsOpenItem) {
  Clerk clerk(kMerchandiseReceived);
  ASSERT_TRUE(clerk.Open(Enter(kMerchandiseReceived, {{"PIN", 10}})));
  clerk.header.updatePayables = false;
  ASSERT_TRUE(clerk.WriteHeader());
  clerk.Save();
  EXPECT_EQ(Header(kMerchandiseReceived, 1, 1).purchasesAccount, "2120");
  EXPECT_EQ(books.Count(FileNo::kPayablesOpenInvoices), 0);
  EXPECT_EQ(books.Count(FileNo::kVendorHistoryDetail), 0);
}

TEST_F(DocRulesTest, AnAssemblyGivesTheComponentsThatItUsed) {
  books.Add(FileNo::kAssemblyTranHeaders,
            TagAsmTranHdr{.number = Text<6>("00001"), .quantity = 5, .purchaseFraction = 1});
  books.Add(FileNo::kAssemblyTranLines,
            TagAsmTranLine{.number = Text<6>("00001"), .component = Text<15>("EGG"), .needed = 35});
  Clerk clerk(kInvoice);
  clerk.Start("ACME");
  clerk.AddLine("MUG", 2);
  EXPECT_EQ(DocInsertAssemblyLines(clerk.state, "00001", clerk.Lines()[0]), 1);
  EXPECT_THAT(clerk.Lines()[1].description.str(), EndsWith(" 1.02"));
}

// Past the highest number, the first that no invoice has, whichever way the numbers were written.
TEST_F(DocRulesTest, ASuggestedInvoiceNumberIsNeverOnFile) {
  Clerk clerk(kInvoice);
  const struct {
    std::vector<std::string_view> added;
    std::string_view zeros, blanks;
  } kCases[] = {
      {{"0000000001", "9999999999"}, "0000000002", "2         "},
      {{"2", "0000000004"}, "0000000003", "3         "},
      {{"0000000003", "9999999998"}, "0000000005", "5         "},
  };
  for (const auto& step : kCases) {
    for (const auto number : step.added) {
      books.Add(FileNo::kBillingHeaders, TagDocHdr{.key = {DocClass::kInvoice, Text<11>(number)}});
    }
    SCOPED_TRACE(step.zeros);
    EXPECT_EQ(DocSuggestInvoiceNumber(clerk.state.headers, NumberPadding::kZeros), step.zeros);
    EXPECT_EQ(DocSuggestInvoiceNumber(clerk.state.headers, NumberPadding::kBlanks), step.blanks);
  }
}

// Typed numbers are blank-padded, so the file sorts "999" after "1000"; the next is taken by value.
TEST_F(DocRulesTest, ASuggestedInvoiceNumberFollowsTheHighestAsTheNumbersGrowADigit) {
  Clerk clerk(kInvoice);
  const struct {
    std::vector<std::string_view> added;
    std::string_view blanks;
  } kCases[] = {
      {{"8", "9"}, "10        "},
      {{"98", "99"}, "100       "},
      {{"998", "999", "1000"}, "1001      "},
      {{"9999"}, "10000     "},
  };
  for (const auto& step : kCases) {
    for (const auto number : step.added) {
      books.Add(FileNo::kBillingHeaders, TagDocHdr{.key = {DocClass::kInvoice, Text<11>(number)}});
    }
    SCOPED_TRACE(step.blanks);
    EXPECT_EQ(DocSuggestInvoiceNumber(clerk.state.headers, NumberPadding::kBlanks), step.blanks);
  }
}

// As the invoice number field writes a number, unless the company types its invoice numbers.
TEST_F(DocRulesTest, AReturnNamesItsInvoiceAsTheInvoiceNumberFieldWouldWriteIt) {
  Clerk clerk(kSalesReturn);
  for (const bool typed : {false, true}) {
    books.ChangeSettings<TagTransInfo>(
        [&](TagTransInfo& info) { info.forms[TransKind::kInvoice].assignOwnNumber = typed; });
    SCOPED_TRACE(typed);
    EXPECT_EQ(DocCreditedInvoiceNumber(clerk.state, "1"), typed ? "1" : "0000000001");
    EXPECT_EQ(DocCreditedInvoiceNumber(clerk.state, " 42 "), typed ? " 42 " : "0000000042");
    EXPECT_EQ(DocCreditedInvoiceNumber(clerk.state, "RMA 7"), "RMA 7");
    EXPECT_EQ(DocCreditedInvoiceNumber(clerk.state, ""), "");
  }
}

TEST_F(DocRulesTest, AGeneratedInvoiceGetsItsNumberDatesAndOpenItem) {
  Clerk clerk(kInvoice);
  EXPECT_EQ(DocSuggestInvoiceNumber(clerk.state.headers, NumberPadding::kBlanks), "1         ");
  for (const DocKind kind : {kInvoice, kSalesReturn, kSalesReturn})
    Enter(kind, {{"FIX", 1}}, "BOLT");
  TagDocHdr header{.date = kTestToday, .discountableTotal = 50, .netToPay = 53};
  header.key.number = DocSuggestInvoiceNumber(clerk.state.headers, NumberPadding::kZeros);

  const auto acme = books.Get<TagCustVend>(FileNo::kCustomers, "ACME");
  DocHdrFromCustomer(clerk.state.partyAddresses, acme, nullptr, header);
  DocHdrDueDates(books.Get<TagTerms>(FileNo::kTerms, header.termsCode), header);
  ASSERT_TRUE(DocOpenInvoiceAdd(clerk.state, header, 2));

  const TagOpenInvoice item = Receivables().front();
  EXPECT_EQ(item.invoice, "0000000002");
  EXPECT_EQ(item.lineId, header.openInvoiceId);
  EXPECT_EQ(*item.dueDate, Date(2026, 4, 14));
  EXPECT_EQ(*item.discountDate, Date(2026, 3, 25));
  EXPECT_EQ(item.amount, 53);
  EXPECT_EQ(item.discountAvailable, 1);
}

}  // namespace
