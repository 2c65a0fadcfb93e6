#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <random>

#include "base/include/records/assembly.h"
#include "base/include/records/item_description.h"
#include "base/include/records/periods.h"
#include "base/include/records/physical_count.h"
#include "base/include/records/serial_number.h"
#include "base/include/records/substitute_product.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/records/warehouse.h"
#include "base/include/router.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "messages/ledger.h"
#include "messages/parties.h"
#include "messages/periods.h"
#include "platform/framework/help.h"
#include "tests/support/document_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/parties.h"
#include "tests/support/pdf_text.h"

namespace {

using enum DocKind;
using testing::ElementsAre;
using Row = ScriptedUser::Row;

class DocScreenTest : public DocumentTest {
 protected:
  void Run(DocKind kind, const std::string& arguments = {}) {
    user.Start([=] { MenuDispatchCommand(DocKindOf(kind).entryCommand, arguments); });
  }

  // Each text is typed over the field under the cursor, and followed by Enter.
  void Keys(std::initializer_list<std::string_view> texts) {
    for (const auto text : texts) {
      user.Type(text);
      user.Press(Key::kEnter);
    }
  }

  void StartLines(DocKind kind) {
    Run(kind);
    Keys({"", "", IsBilling(kind) ? "ACME" : "MILL"});
    user.Press(Key::kF10);
  }

  void OpenLines(DocKind kind) {
    Run(kind);
    Keys({"1"});
    user.Press(Key::kF10);
  }

  void Save() { user.Press(Key::kF10, 2); }

  std::vector<std::string> Column(size_t column) {
    std::vector<std::string> cells;
    for (const Row& row : user.Rows()) cells.push_back(row[column]);
    return cells;
  }

  void ExpectTheInvoice() {
    const TagDocHdr invoice = Header(kInvoice);
    EXPECT_EQ(invoice.yourReference, "PO 77");
    EXPECT_EQ(invoice.billTo.cityLine, "Millhaven OH");
    EXPECT_EQ(*invoice.dueDate, Date(2026, 4, 14));
    EXPECT_EQ(invoice.total, 120.01);
    EXPECT_EQ(invoice.netToPay, 100.01);
    ASSERT_EQ(Receivables().size(), 2u);
    EXPECT_EQ(Receivables()[0].discountAvailable, 2.07);
    EXPECT_EQ(SalesOf("DM"), 103.5);
    EXPECT_TRUE(invoice.printed);
    const std::string pdf = PdfText(folder + "/invoice.pdf");
    for (const auto* text : {"PO 77", "Stoneware mug", "58.50", "45.00", "13.00", "100.01"}) {
      EXPECT_THAT(pdf, testing::HasSubstr(text));
    }
    ExpectBooksAgree();
  }
};

TEST_F(DocScreenTest, AnInvoiceByKeyboard) {
  user.Pick("Transactions", "Billing Entry", "Invoices");
  Keys({"", "", "ACME"});
  EXPECT_EQ(user.Read("Invoice number"), "0000000001");
  user.Enter("Your", "PO 77");
  Keys({"", "", "", ""});
  Keys({"MUG", "", "10", "", "", "10"});
  Keys({"FIX", "", "1", "", "", ""});
  EXPECT_THAT(user.Rows(),
              ElementsAre(Row{"MUG", "Stoneware mug", "10", "10", "0", "6.5000", "10.000", "58.50"},
                          Row{"FIX", "FIX", "1", "1", "0", "45.0000", "0.000", "45.00"}));
  user.Press(Key::kEsc);
  user.Dismiss(Msg::kFinishEntryFirst);
  user.Press(Key::kF10);
  Keys({"13", "", "20"});
  EXPECT_EQ(user.Read("Net to pay"), "100.01");
  EXPECT_LE(user.Size().width, 1300);
  EXPECT_LE(user.Size().height, 700);
  user.Press(Key::kF7);
  user.Fill("Print to", "Printer");
  user.Fill("Printer", "PDF");
  user.Press(Key::kF10);
  user.Enter("File name", folder + "/invoice.pdf");

  EXPECT_EQ(user.Read("Invoice number"), "");
  EXPECT_TRUE(user.Rows().empty());
  ExpectTheInvoice();
}

TEST_F(DocScreenTest, AnInvoiceByMouse) {
  Run(kInvoice);
  const auto click = [this](std::string_view field, std::string_view text) {
    user.Click(field);
    user.Type(text);
  };
  const auto cell = [this](int row, std::string_view column, std::string_view text) {
    user.ClickCell(row, column);
    user.Type(text);
  };
  click("Customer code", "ACME");
  user.Click("Name");
  EXPECT_EQ(user.CursorField(), "Name");
  cell(4, "Price", "MUG");
  cell(0, "Ordered", "10");
  cell(1, "Item Number", "FIX");
  cell(1, "Ordered", "1");
  click("Payment", "20");
  click("Your", "PO 77");
  cell(0, "Discount", "10");
  click("Freight", "13");
  user.Click("Print");
  user.Fill("Print to", "Printer");
  user.Fill("Printer", "PDF");
  user.Click("Print");
  user.Type(folder + "/invoice.pdf");
  user.Click("Save");
  ExpectTheInvoice();
}

// A counter set back, as Forms Setup allows after a warning, passes over the documents on file:
// both the number shown for a new one and the number it is saved under.
TEST_F(DocScreenTest, ACounterSetBackPassesOverTheDocumentsOnFile) {
  Enter(kInvoice, {{"MUG", 1}});
  Enter(kInvoice, {{"MUG", 2}});
  const double first = Header(kInvoice, 1).total;
  books.ChangeSettings<TagTransInfo>([](auto& info) { info.lastNumber[TransKind::kInvoice] = 0; });
  Run(kInvoice);
  Keys({""});
  EXPECT_EQ(user.Read("Invoice number"), "0000000003");
  EXPECT_EQ(user.Read("Customer code"), "");
  user.Press(Key::kEsc);

  StartLines(kInvoice);
  Keys({"MUG", "", "4"});
  Save();
  EXPECT_EQ(Header(kInvoice, 3).total, 4 * first);
  EXPECT_EQ(Header(kInvoice, 1).total, first);
  EXPECT_EQ(books.Settings<TagTransInfo>().lastNumber[TransKind::kInvoice], 3u);
}

TEST_F(DocScreenTest, NumbersAreDrawnLookedUpAndRefused) {
  Enter(kInvoice, {{"MUG", 1}});
  Run(kInvoice);
  Keys({"7"});
  user.Dismiss(Msg::kDocumentNotFound);
  user.Press(Key::kF5);
  user.Choose("0000000001");
  EXPECT_EQ(user.Read("Total"), "6.89");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteTransaction, "Yes");
  Keys({"1"});
  user.Dismiss(Msg::kDocumentNotFound);

  Keys({""});
  EXPECT_EQ(user.Read("Invoice number"), "0000000002");
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(books.Settings<TagTransInfo>().lastNumber[TransKind::kInvoice], 1u);
}

TEST_F(DocScreenTest, ADocumentOrProductHeldByAnotherStationIsRefused) {
  const TagDocKey key = Enter(kInvoice, {{"MUG", 1}});
  const pid_t other = StartStation([&] {
    Clerk clerk(kInvoice);
    LineEdit edit(clerk.state, 5);
    if (clerk.Open(key) && clerk.SetItem(edit, "EGG")) raise(SIGSTOP);
  });
  ASSERT_TRUE(WIFSTOPPED(EndOf(other)));
  const std::shared_ptr<void> killer(nullptr, [other](void*) { kill(other, SIGKILL); });

  Run(kInvoice);
  Keys({"1"});
  user.Dismiss("84");
  Keys({"", "", "ACME"});
  user.Press(Key::kF10);
  Keys({"EGG"});
  user.Dismiss("84");
  Keys({"MUG"});
  Save();
  ExpectBooksAgree();
}

TEST_F(DocScreenTest, TypedNumbersAndALinkFromTheCustomer) {
  books.ChangeSettings<TagTransInfo>(
      [](TagTransInfo& info) { info.forms[TransKind::kInvoice].assignOwnNumber = true; });
  Run(kInvoice, "cvno='BOLT'");
  Keys({""});
  user.Dismiss(Msg::kDocumentNumberIsBlank);
  Keys({"A12"});
  EXPECT_FALSE(user.CanChange("Customer code"));
  user.Press(Key::kF10);
  Keys({"FIX", "", "2"});
  Save();
  EXPECT_TRUE(user.Finished());

  Run(kInvoice, "tranno='A12' cvno='BOLT'");
  user.Dismiss(Msg::kNewDocumentsOnly);
  user.Press(Key::kEsc);
  Run(kInvoice, "tranno='A12'");
  EXPECT_EQ(user.Read("Total"), "90.00");
}

TEST_F(DocScreenTest, TheHeaderRefusesWhatCannotBeBilled) {
  AddCustomer({.code = "TILL", .accountType = CustVendAccountType::kCash});
  AddCustomer({.code = "ODD"});
  books.Change<TagCustVend>(FileNo::kCustomers, "ODD",
                            [](TagCustVend& odd) { odd.controlAccount = "1000"; });
  Run(kInvoice);
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCustomerIsBlank);
  for (const auto& [code, message] : {std::pair{"NOBODY", Msg::kCustomerNotFound},
                                      {"TILL", Msg::kCustomerIsCashOnly},
                                      {"ODD", Msg::kReceivablesAccountIsGeneral}}) {
    Keys({code});
    user.Dismiss(message);
    EXPECT_EQ(user.Read("Customer code"), "");
  }
  Keys({"ACME"});
  user.Enter("Date", "04/01/26");
  EXPECT_EQ(user.Read("Disc. date"), "04/11/26");
  user.Enter("Terms", "N45");
  EXPECT_EQ(user.Read("Due date"), "05/16/26");
  user.Press(Key::kF10, 2);
  user.Dismiss(Msg::kDocumentHasNoLines);
}

TEST_F(DocScreenTest, StockDoesNotMoveDuringACount) {
  books.Add(FileNo::kPhysicalCounts, TagPhysicalCount{.product = Text<15>("MUG")});
  Run(kInvoice);
  user.Dismiss(Msg::kPhysicalCountPending);
  EXPECT_TRUE(user.Finished());
  Run(kPurchaseOrder);
  EXPECT_EQ(user.Title(), "Purchase Order");
}

TEST_F(DocScreenTest, LinesAreChecked) {
  StartLines(kInvoice);
  Keys({"NOSUCH"});
  user.Dismiss(Msg::kProductNotFound);
  Keys({"EGG", "", "3.12"});
  user.Dismiss(Msg::kQuantityIsInvalid);
  Keys({"12.06", "11"});
  user.Dismiss(Msg::kShippedCutToAvailable);
  Keys({"", "150"});
  EXPECT_EQ(user.CursorField(), "Discount");
  Keys({""});
  EXPECT_EQ(user.Rows()[0],
            (Row{"EGG", "EGG", "12.06", "10.00", "2.06", "3.0000", "100.000", "0.00"}));

  Keys({"C NSF", "", "30", "M LATE"});
  EXPECT_THAT(Column(1), ElementsAre("EGG", "Returned check fee", "Overdue balances are subject to",
                                     "a monthly finance charge."));
  Save();
  EXPECT_EQ(Header(kInvoice).total, 30);
  ExpectBooksAgree();
}

// Whatever codes are on file, the letters of the lines are the program's; such an item comes from
// its list.
TEST_F(DocScreenTest, TheLineLettersStayThoseOfTheProgram) {
  AddProduct({.code = "D", .price = 2, .units = 5});
  AddProduct({.code = "C NSF", .price = 3, .units = 5});
  AddProduct({.code = "M LATE", .price = 4, .units = 5});
  AddService({.code = "H", .price = 10});
  ChangeProduct("PIN", [](TagProduct& pin) { pin.vendorProduct = "D"; });
  StartLines(kInvoice);
  Keys({"D", "Thank you", "H", "Pack with care", "C NSF", "", "30", "M LATE"});
  for (const auto* choice : {"Product", "Service"}) {
    user.Press(Key::kEnd);
    user.Press(Key::kF5);
    user.Answer(Msg::kAskBillingLookup, choice);
    user.Choose(choice == std::string_view("Product") ? "D" : "H");
    Keys({"", "", "2"});
  }
  Save();
  std::vector<std::string> lines;
  for (const TagDocLine& line : books.All<TagDocLine>(FileNo::kBillingLines)) {
    lines.push_back(fmt::format("{} {}", line.item.view(), static_cast<int>(line.kind)));
  }
  EXPECT_THAT(lines, ElementsAre("D 5", "H 8", "C NSF 4", "D 5", "D 5", "D 1", "H 6"));
  ExpectBooksAgree();
}

// What the grid's keys do is on offer where the user looks for it: on the bar or under F2.
TEST_F(DocScreenTest, EveryKeyOfTheLinesIsShown) {
  StartLines(kInvoice);
  Keys({"MUG", "", "4"});
  for (const Key key : {Key::kShiftF6, Key::kShiftF7, Key::kF5, Key::kF8, AltKey('P')}) {
    EXPECT_TRUE(user.CanPress(key)) << KeyName(key);
  }
  user.Press(Key::kDown);
  for (const Key key : {Key::kShiftF6, Key::kShiftF7, Key::kF5, Key::kF8, AltKey('P')}) {
    EXPECT_TRUE(user.CanPress(key)) << "blank line " << KeyName(key);
  }
  Keys({"D"});
  for (const Key key : {Key::kShiftF6, Key::kShiftF7, Key::kF5, Key::kF8, AltKey('P')}) {
    EXPECT_TRUE(user.CanPress(key)) << "comment " << KeyName(key);
  }
}

TEST_F(DocScreenTest, ALongDocumentPagesAndEveryMoveStoresTheRow) {
  Clerk clerk(kInvoice);
  clerk.Start("ACME");
  for (int units = 1; units <= 30; ++units) clerk.AddLine("PIN", units);
  clerk.Save();

  OpenLines(kInvoice);
  user.Press(Key::kUp);
  user.Fill("Ordered", "300");
  user.Press(Key::kTab);
  user.Press(Key::kHome);
  EXPECT_EQ(ProductOnFile("PIN").committed, 735);
  EXPECT_EQ(Column(2).front(), "1");
  user.Press(Key::kShiftF7);
  Keys({""});
  user.Dismiss(Msg::kFieldIsBlank);
  Keys({"MUG", "", "4"});
  user.Press(Key::kDown);
  user.Press(Key::kShiftF6);
  EXPECT_EQ(Column(2)[0], "4");
  EXPECT_EQ(Column(2)[1], "2");

  user.Press(Key::kEnd);
  user.ClickCell(1, "Price");
  EXPECT_EQ(user.CurrentRow(), 1);
  user.Click("Due date");
  EXPECT_EQ(user.CursorField(), "Due date");
  user.Press(Key::kF10);
  Save();
  ExpectBooksAgree();
}

TEST_F(DocScreenTest, AKitBringsItsComponentsAndDescriptionsAndTakesThemAway) {
  ChangeProduct("MUG", [](TagProduct& mug) { mug.assembledKit = true; });
  books.Add(FileNo::kAssemblyComponents,
            TagAssemblyComponent{Text<15>("MUG"), 1, Text<15>("PIN"), 2.0});
  books.Add(
      FileNo::kItemDescriptions,
      TagItemDescr{Text<15>("MUG"), 0, ItemDescrKind::kHidden, {}, Text<41>("Pack with care")});
  StartLines(kInvoice);
  Keys({"FIX"});
  user.Press(Key::kShiftF7);
  Keys({"MUG", "", "4", "", "", ""});
  EXPECT_EQ(user.CurrentRow(), 3);
  EXPECT_THAT(Column(0), ElementsAre("MUG", "H", "D", "FIX"));
  EXPECT_EQ(Column(1)[2], "PIN                     Qty            8");

  user.Press(Key::kEnd);
  Keys({"D", "Thank you"});
  user.Press(Key::kHome);
  user.Press(Key::kShiftF6);
  EXPECT_THAT(Column(0), ElementsAre("FIX", "D"));
}

TEST_F(DocScreenTest, ItemsComeFromListsSubstitutesAndEarlierInvoices) {
  Enter(kInvoice, {{"MUG", 3}});
  ChangeProduct("MUG", [](TagProduct& mug) { mug.salesPrice = 7; });
  ChangeProduct("PIN", [](TagProduct& pin) {
    pin.recallBy = RecallBy::kVendorCode;
    pin.vendorProduct = "V-9";
  });
  books.Add(FileNo::kSubstitutes, TagAltProduct{Text<15>("PIN"), 0, Text<15>("EGG")});
  StartLines(kInvoice);
  Keys({"PIN"});
  user.Dismiss(Msg::kProductNotFound);
  user.Press(Key::kF5);
  user.Answer(Msg::kAskBillingLookup, "Product");
  user.Choose("PIN");
  EXPECT_EQ(Column(0)[0], "PIN");
  user.Press(AltKey('P'));
  user.Choose("EGG");

  user.Press(AltKey('H'));
  user.Choose("MUG");
  user.Answer("Apply Previous Price");
  Save();
  EXPECT_THAT(NumberedItems(kInvoice), ElementsAre("5 MUG", "2 MUG", "5 EGG"));
  EXPECT_EQ(Header(kInvoice, 2).subtotal, 19.5);
  ExpectBooksAgree();
}

TEST_F(DocScreenTest, AProductFromTheMasterItemsScreenReachesTheRow) {
  {
    DataFile<TagWarehouse> warehouses{FileNo::kWarehouses};
    ASSERT_TRUE(warehouses.Open());
    for (const char* code : {"E", "W"}) ASSERT_TRUE(warehouses.Insert({.code = Text<4>(code)}));
  }
  const auto addFromMasterItem = [this](std::string_view master, std::string_view product,
                                        std::string_view warehouse) {
    user.Press(Key::kF8);
    user.Answer(Msg::kAskBillingAdd, "Master Item");
    user.Enter("Code", master);
    user.Enter("Description", master);
    user.Press(Key::kPageDown);
    user.Enter("Item Number", product);
    user.Fill("Warehouse", warehouse);
    user.Press(Key::kDown);
    user.Press(Key::kUp, 2);
    user.Press(Key::kEsc);
    user.Answer(Msg::kAskLeaveScreen, "Yes");
  };
  StartLines(kInvoice);
  addFromMasterItem("SHIRT", "SHIRT-E", "E");
  EXPECT_EQ(user.Read("Item Number"), "SHIRT-E");
  Keys({"", "", "2", "", "", ""});
  Keys({"FIX", "", "1"});
  addFromMasterItem("CAP", "CAP-W", "W");
  user.Dismiss(Msg::kProductServiceMismatch);
  Save();
  EXPECT_THAT(NumberedItems(kInvoice), ElementsAre("5 SHIRT-E", "10 FIX"));
  EXPECT_EQ(ProductOnFile("CAP-W").masterItem.str(), "CAP");
}

TEST_F(DocScreenTest, AnOrderIsReceivedInTwoParts) {
  StartLines(kPurchaseOrder);
  Keys({"FIX"});
  user.Dismiss(Msg::kServiceCannotBePurchased);
  Keys({"MUG", "", "10", "3"});
  Save();
  user.Press(Key::kEsc);
  EXPECT_EQ(ProductOnFile("MUG").onOrder, 10);

  Run(kMerchandiseReceived);
  Keys({"1"});
  user.Answer(Msg::kAskReceiveOrder, "Yes");
  user.Press(Key::kEsc);
  user.Dismiss(Msg::kFinishReceiptFirst);
  user.Press(Key::kF10);
  Keys({"", "", "4", "", "", "12.50"});
  Save();
  EXPECT_NEAR(ProductOnFile("MUG").averageCost, 102.5 / 44, 0.0001);

  Keys({"1"});
  user.Choose("Add New");
  user.Answer(Msg::kAskReceiveOrder, "Yes");
  EXPECT_EQ(user.Read("MR #"), "002");
  EXPECT_EQ(Column(4)[0], "6");
  user.Press(Key::kF10);
  Keys({"", "", "6"});
  Save();
  user.Press(Key::kEsc);

  Run(kMerchandiseReceived, "tranno='1' mrno='1'");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Rows()[0],
            (Row{"MUG", "Stoneware mug", "10", "4", "0", "3.0000", "0.000", "12.50"}));
  Save();
  EXPECT_EQ(ProductOnFile("MUG").onHand, 50);
  ExpectBooksAgree();
}

TEST_F(DocScreenTest, SerialNumbersFollowTheirLine) {
  const auto details = [this] { return books.All<TagSerialDetail>(FileNo::kSerialTranLines); };
  ChangeProduct("PIN", [](TagProduct& pin) { pin.serialNumbers = true; });
  StartLines(kMerchandiseReceived);
  Keys({"PIN", "", "1"});
  user.Type("S-100");
  user.Press(Key::kF10);
  user.Press(Key::kUp);
  user.Enter("Date", "03/20/26");
  user.Press(Key::kF10);
  ASSERT_EQ(details().size(), 1u);
  EXPECT_EQ(*details()[0].date, Date(2026, 3, 20));

  user.Press(Key::kHome);
  user.Press(Key::kF9);
  EXPECT_TRUE(user.Sees("S-100"));
  user.Press(Key::kF10);
  user.Press(Key::kShiftF6);
  EXPECT_TRUE(details().empty());

  // Left with Esc, the numbers of a line that had none go again, as nothing would lead to them.
  Keys({"PIN", "", "1"});
  user.Type("S-200");
  user.Press(Key::kDown);
  ASSERT_EQ(details().size(), 1u);
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  EXPECT_TRUE(details().empty());
  for (const auto& number : books.All<TagSerialNumber>(FileNo::kSerialNumbers)) {
    EXPECT_FALSE(number.serial == "S-200" && number.available) << number.serial.view();
  }
  user.Press(Key::kDown);
  ASSERT_EQ(books.Count(FileNo::kPurchasingLines), 1);
  EXPECT_EQ(books.All<TagDocLine>(FileNo::kPurchasingLines)[0].serialLinkId, 0);
}

TEST_F(DocScreenTest, AnInvoiceSellsASerialNumberUntilItIsDeleted) {
  const auto available = [this] {
    return static_cast<bool>(books.All<TagSerialNumber>(FileNo::kSerialNumbers).at(0).available);
  };
  ChangeProduct("PIN", [](TagProduct& pin) { pin.serialNumbers = true; });
  StartLines(kMerchandiseReceived);
  Keys({"PIN", "", "1", "S-100"});
  user.Press(Key::kF10);
  Save();
  user.Press(Key::kEsc);
  ASSERT_TRUE(available());

  StartLines(kInvoice);
  Keys({"PIN", "", "1"});
  user.Press(Key::kF5);
  user.Choose("S-100");
  user.Press(Key::kF10);
  Save();
  EXPECT_FALSE(available());
  EXPECT_NE(books.All<TagDocLine>(FileNo::kBillingLines).at(0).serialLinkId, 0);

  Keys({"1"});
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteTransaction, "Yes");
  EXPECT_TRUE(available());
  EXPECT_EQ(books.Count(FileNo::kSerialTranLines), 1);
  ExpectBooksAgree();
}

TEST_F(DocScreenTest, ADeletionThatStockForbidsKeepsTheRowItStartedOn) {
  // Either line alone could go, but not both.
  Enter(kMerchandiseReceived, {{"MUG", 5}, {"MUG", 5}});
  Enter(kInvoice, {{"MUG", 42}});
  OpenLines(kMerchandiseReceived);
  ASSERT_EQ(user.CurrentRow(), 0);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteTransaction, "Yes");
  user.Dismiss(Msg::kStockBelowCommitted);
  EXPECT_THAT(Column(0), ElementsAre("MUG", "MUG"));
  EXPECT_EQ(books.Count(FileNo::kPurchasingLines), 2);
  EXPECT_EQ(ProductOnFile("MUG").onHand, 50);
  ExpectBooksAgree();
}

TEST_F(DocScreenTest, AnOrderIsReceivedOnlyIntoTheUsersOwnWarehouse) {
  Enter(kPurchaseOrder, {{"MUG", 10}, {"PIN", 10}});
  ChangeProduct("MUG", [](TagProduct& mug) { mug.warehouse = "RIV"; });
  ChangeProduct("PIN", [](TagProduct& pin) { pin.warehouse = "TOP"; });
  books.Add(FileNo::kWarehouseRights, TagWarehouseRight{Text<15>("CLERK"), Text<4>("TOP")});
  Run(kMerchandiseReceived);
  LimitUserToGrantedWarehouses();
  Keys({"1"});
  user.Answer(Msg::kAskReceiveOrder, "Yes");
  user.Press(Key::kF10);

  for (const Key key : {Key::kEnter, Key::kShiftF6, Key::kF9}) {
    user.Press(key);
    user.Dismiss(Msg::kLineWarehouseDenied);
  }
  user.ClickCell(0, "Received");
  user.Dismiss(Msg::kLineWarehouseDenied);
  EXPECT_EQ(user.CursorField(), "Item Number");
  user.Press(Key::kDown);
  Keys({"", "", "10"});
  Save();
  EXPECT_EQ(ProductOnFile("MUG").onOrder, 10);
  EXPECT_EQ(ProductOnFile("PIN").onOrder, 0);
  ExpectBooksAgree();
}

TEST_F(DocScreenTest, ATaxCodeAddedDuringTheEntryGivesItsRate) {
  books.Change<TagCustVend>(FileNo::kCustomers, "ACME",
                            [](TagCustVend& acme) { acme.taxCode = "CITY"; });
  Run(kInvoice);
  Keys({"", "", "ACME"});
  user.Dismiss("tax code");
  auto city = books.Get<TagTaxTable>(FileNo::kTaxCodes, "STATE");
  city.code = "CITY";
  books.Add(FileNo::kTaxCodes, city);
  user.Press(Key::kF10);
  Keys({"MUG", "", "10"});
  Save();
  EXPECT_EQ(Header(kInvoice).total, 68.9);
}

// After the invoice is saved ACME's 6% becomes 8%, and taxes freight; the invoice stays at the 6%
// of its lines, on them alone.
TEST_F(DocScreenTest, AStoredDocumentKeepsTheTaxItsLinesWereTaxedBy) {
  Clerk clerk(kInvoice);
  clerk.Start("ACME");
  ASSERT_TRUE(clerk.AddLine("MUG", 10));
  DocSetFreight(clerk.state.document, 10);
  clerk.Save();
  books.Change<TagTaxTable>(FileNo::kTaxCodes, "STATE", [](TagTaxTable& state) {
    state.salesRate = 8;
    state.taxFreight = true;
  });
  OpenLines(kInvoice);
  Save();
  EXPECT_EQ(Header(kInvoice).taxes[0].rate, 6);
  EXPECT_EQ(Header(kInvoice).taxes[0].amount, 3.9);

  Keys({"1"});
  EXPECT_EQ(user.Read("Tax rate"), "6.000");
  user.Press(Key::kF10);
  Keys({"PIN", "", "10"});
  Save();
  EXPECT_EQ(Header(kInvoice).taxes[0].rate, 6);
  EXPECT_EQ(Header(kInvoice).taxes[0].amount, 4.56);
  ExpectBooksAgree();
}

// The lines were stored as they were entered; the save of the totals and the open item is lost, at
// its commit, before anything of it stands.
TEST_F(DocScreenTest, ASaveThatTheDiskCannotHoldNamesTheDocumentItLeavesUnfinished) {
  constexpr rlim_t kRoomForTheJournalsOnly = rlim_t{23} * 1024;
  StartLines(kInvoice);
  Keys({"MUG", "", "10"});
  user.Press(Key::kF10);  // the footer
  {
    const FullDisk full(kRoomForTheJournalsOnly);
    user.Press(Key::kF10);  // saved, and committed as the screen waits again
  }
  user.Dismiss("Invoice 0000000001 is on file");
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(Receivables().empty());

  OpenLines(kInvoice);
  Save();
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 1);
  EXPECT_EQ(Header(kInvoice).subtotal, 65);
  EXPECT_EQ(Receivables().size(), 1u);
  ExpectBooksAgree();
}

// A customer added from the header of a stored invoice is lost to the disk: the customer is to be
// entered again, and the invoice stays on file as it was.
TEST_F(DocScreenTest, ARecordLostInAScreenOpenedFromADocumentIsToBeEnteredAgain) {
  Enter(kInvoice, {{"MUG", 10}});
  Run(kInvoice);
  Keys({"1", ""});
  user.Press(Key::kF8);
  user.Enter("Code", "ZED");
  user.Enter("Name", "Zed Supply");
  user.Enter("Tax table", "NONE");
  user.Enter("Terms table", "N30");
  {
    const FullDisk full;
    user.Press(Key::kF10);
  }
  const std::string box = user.Screen();
  EXPECT_THAT(box, testing::HasSubstr("then enter them again."));
  user.Dismiss("Invoice 0000000001 is on file");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(books.Count(FileNo::kCustomers), 2);
  EXPECT_EQ(Header(kInvoice).subtotal, 65);
}

// Damaged periods that leave March 1 to 19 out: a date there is refused as it is typed.
TEST_F(DocScreenTest, ADateBetweenTwoPeriodsIsRefusedWhereItIsTyped) {
  books.ChangeSettings<TagPeriods>(
      [](TagPeriods& periods) { periods.entries[2].firstDay = Date(2026, 3, 20); });
  Run(kInvoice);
  Keys({"", "03/15/26"});
  user.Dismiss(Msg::kDateBetweenPeriods);
  Keys({"03/25/26", "ACME"});
  user.Press(Key::kF10);
  Keys({"MUG", "", "10"});
  Save();
  EXPECT_EQ(Header(kInvoice).subtotal, 65);
  EXPECT_EQ(*Header(kInvoice).date, Date(2026, 3, 25));
}

TEST_F(DocScreenTest, ReturnsGoAgainstTheirInvoice) {
  Enter(kInvoice, {{"MUG", 35}});
  StartLines(kPurchaseReturn);
  Keys({"MUG", "", "6"});
  user.Dismiss(Msg::kStockBelowCommitted);
  Keys({"5", "", "", "9.99"});
  Save();
  user.Press(Key::kEsc);

  Run(kSalesReturn);
  Keys({"", "", "ACME"});
  user.Fill("Our", "");
  user.Press(Key::kF5);
  user.Choose("0000000001");
  user.Press(Key::kF10);
  Keys({"MUG", "", "2"});
  Save();
  EXPECT_NEAR(books.All<TagOpenInvoiceHdr>(FileNo::kReceivablesOpenHeaders).at(0).balance,
              33 * 6.89, 0.004);
  EXPECT_EQ(books.All<TagOpenInvoice>(FileNo::kPayablesOpenInvoices).at(0).type,
            OpenInvoiceType::kDebitMemo);
  ExpectBooksAgree();
}

// Typed "1", the reference names invoice 0000000001, whose balance the credit then lowers.
TEST_F(DocScreenTest, AReturnCreditsTheInvoiceThatItsReferenceNumbers) {
  Enter(kInvoice, {{"MUG", 10}});
  Run(kSalesReturn);
  Keys({"", "", "ACME"});
  user.Fill("Our", "1");
  user.Press(Key::kF10);
  Keys({"MUG", "", "2"});
  Save();
  EXPECT_EQ(Header(kSalesReturn).ourReference, "0000000001");
  const auto open = books.All<TagOpenInvoiceHdr>(FileNo::kReceivablesOpenHeaders);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_NEAR(open[0].balance, 8 * 6.89, 0.004);
  ExpectBooksAgree();
}

TEST_F(DocScreenTest, ARecurringInvoiceHasNoFooterAndMovesNothing) {
  Run(kRecurringInvoice);
  Keys({"", "ACME"});
  user.Press(Key::kF10);
  Keys({"MUG", "", "100"});
  user.Press(Key::kF10);
  EXPECT_EQ(Header(kRecurringInvoice).netToPay, 650);
  ExpectBooksAgree();

  Keys({"", "ACME"});
  user.Dismiss(Msg::kRecurringInvoiceExists);
  user.Enter("Number", "1");
  user.Press(Key::kF10);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteTransaction, "Yes");
  EXPECT_EQ(books.Count(FileNo::kRecurringInvoiceHeaders), 0);
  EXPECT_EQ(books.Count(FileNo::kRecurringInvoiceLines), 0);
}

TEST_F(DocScreenTest, AServiceInvoiceBillsWithoutOrderingOrFreight) {
  books.ChangeSettings<TagSystemPref>([](TagSystemPref& all) { all.serviceInvoiceEntry = true; });
  StartLines(kInvoice);
  Keys({"FIX", "", "3"});
  user.Press(Key::kF10);
  EXPECT_FALSE(user.SeesField("Via") || user.SeesField("Freight"));
  user.Press(Key::kUp);
  Save();
  EXPECT_EQ(Header(kInvoice).total, 135);
}

TEST_F(DocScreenTest, APostedInvoiceCanOnlyBeLookedAt) {
  const TagDocKey key = Enter(kInvoice, {{"MUG", 10}});
  books.Change<TagDocHdr>(FileNo::kBillingHeaders, DocKeyValue(key),
                          [](TagDocHdr& invoice) { invoice.posted = true; });
  Run(kInvoice);
  Keys({"1"});
  EXPECT_EQ(user.Read("Status"), "Posted");
  EXPECT_FALSE(user.CanPress(Key::kF6) || user.CanPress(Key::kShiftF6) || user.CanChange("Name"));
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kCannotAddToPosted);
  user.Press(Key::kUp, 3);
  user.Press(Key::kF10);
  Keys({"99", "1"});
  user.Dismiss(Msg::kPostedCannotChange);
  user.Press(Key::kEnter);
  EXPECT_EQ(user.CursorField(), "Tax amount");
  user.Press(Key::kF10);
  EXPECT_EQ(Header(kInvoice).total, 68.9);
  EXPECT_TRUE(user.CanChange("Name") && user.CanChange("Payment"));
}

// Earlier books stored the kind of some product lines as 0 or a blank: such a line shows its
// amounts and takes a new quantity, and is saved as the product line it is. A date before 1900
// is the date the calendar gives, and is not taken for one of two digits of the year.
TEST_F(DocScreenTest, WhatEarlierBooksStoredOpensAsItWasEntered) {
  const TagDocKey key = Enter(kInvoice, {{"MUG", 10}, {"PIN", 5}});
  const DocLineKind earlier[] = {DocLineKind::kEmpty, static_cast<DocLineKind>(' ')};
  const std::vector<TagDocLine> entered = books.All<TagDocLine>(FileNo::kBillingLines);
  ASSERT_EQ(entered.size(), 2u);
  for (size_t line = 0; line < entered.size(); ++line) {
    books.Change<TagDocLine>(FileNo::kBillingLines,
                             {key.docClass, key.number, key.sequence, entered[line].line},
                             [&](TagDocLine& stored) { stored.kind = earlier[line]; });
  }
  Run(kInvoice);
  Keys({"1"});
  user.Press(Key::kF10);
  EXPECT_THAT(Column(2), ElementsAre("10", "5"));
  EXPECT_EQ(user.Rows()[0][7], "65.00");
  user.Press(Key::kHome);
  user.Fill("Ordered", "12");
  user.Press(Key::kTab);
  Save();
  const std::vector<TagDocLine> saved = books.All<TagDocLine>(FileNo::kBillingLines);
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved.front().kind, DocLineKind::kProduct);
  EXPECT_EQ(saved.front().ordered, 12);

  books.Change<TagDocHdr>(FileNo::kBillingHeaders, DocKeyValue(key),
                          [](TagDocHdr& invoice) { invoice.date = Date(1899, 6, 15); });
  Keys({"1"});
  EXPECT_EQ(user.Read("Date"), "06/15/1899");
}

// Earlier books stored some codes in lower or mixed case, which the code fields type in capitals:
// the customer and the items typed on an invoice are those they name, kept as they are stored.
TEST_F(DocScreenTest, CodesStoredInAnotherCaseAreBilled) {
  for (TagCustVend customer : books.All<TagCustVend>(FileNo::kCustomers)) {
    if (customer.code != "ACME") continue;
    customer.code = "low cust";
    books.Add(FileNo::kCustomers, customer);
  }
  AddProduct({.code = "Low Mug", .price = 2, .units = 5});
  AddService({.code = "repair", .price = 45});
  Run(kInvoice);
  Keys({"", "", "low cust"});
  user.Press(Key::kF10);
  Keys({"low mug", "", "3", "", "", ""});
  Keys({"REPAIR", "", "1", "", "", ""});
  Save();

  const TagDocHdr invoice = Header(kInvoice);
  EXPECT_EQ(invoice.party, "low cust");
  EXPECT_EQ(NumberedItems(kInvoice), (std::vector<std::string>{"5 Low Mug", "10 repair"}));
  EXPECT_EQ(ProductOnFile("Low Mug").committed, 3);
}

// Only what would change the document is grey: its lines' serial numbers can still be seen.
TEST_F(DocScreenTest, APostedInvoiceShowsTheSerialNumbersOfItsLines) {
  ChangeProduct("PIN", [](TagProduct& pin) { pin.serialNumbers = true; });
  StartLines(kInvoice);
  Keys({"PIN", "", "1", "S-100"});
  user.Press(Key::kF10);
  Keys({"", "", ""});
  Keys({"PIN", "", "1"});
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  Save();
  user.Press(Key::kEsc);
  books.Change<TagDocHdr>(FileNo::kBillingHeaders, DocKeyValue(Header(kInvoice).key),
                          [](TagDocHdr& invoice) { invoice.posted = true; });

  Run(kInvoice);
  Keys({"1"});
  for (const Key key : {Key::kF6, Key::kF8, Key::kShiftF6, Key::kShiftF7, AltKey('H')}) {
    EXPECT_FALSE(user.CanPress(key)) << KeyName(key);
  }
  ASSERT_TRUE(user.CanPress(Key::kF9));
  user.Press(Key::kUp);
  user.Press(Key::kF9);
  user.Dismiss(Msg::kPostedLineHasNoSerials);
  user.Press(Key::kUp);
  const auto onFile = [this] {
    std::vector<std::string> serials;
    for (const auto& detail : books.All<TagSerialDetail>(FileNo::kSerialTranLines)) {
      serials.push_back("line " + detail.serial.str());
    }
    for (const auto& number : books.All<TagSerialNumber>(FileNo::kSerialNumbers)) {
      serials.push_back(number.serial.str() + (number.available ? " in" : " out"));
    }
    return serials;
  };
  ASSERT_THAT(onFile(), ElementsAre("line S-100", "S-100 out"));
  user.Press(Key::kF9);
  EXPECT_TRUE(user.Sees("S-100"));

  // The sold unit stays sold: its row can be neither deleted nor changed, and none is added.
  for (const Key key : {Key::kF3, Key::kF6}) EXPECT_FALSE(user.CanPress(key)) << KeyName(key);
  EXPECT_FALSE(user.CanChange("Serial Number"));
  user.Press(Key::kDown);
  user.Type("S-200");
  user.Press(Key::kEnter);
  user.Press(Key::kCtrlHome);
  user.Press(Key::kF6);
  user.Press(Key::kF10);
  EXPECT_THAT(onFile(), ElementsAre("line S-100", "S-100 out"));
}

// F1 in each field of a line gives the topic of that field on that kind of document.
TEST_F(DocScreenTest, EachKindHasHelpForTheFieldsOfItsLinesAndFooter) {
  const EmbeddedText file{"area",
                          "= Order item | 862\n= Receipt item | 868\n= Purchase return item | 874\n"
                          "= Invoice item | 880\n= Sales return item | 886\n"
                          "= Order tax | 995\n= Receipt tax | 996\n= Purchase return tax | 997\n"
                          "= Invoice tax | 994\n= Sales return tax | 998\n"
                          "= Invoice freight | 1229\n= Sales return freight | 1230\n"};
  ZqFxHelpSwitchFile({&file, 1});
  const auto topic = [this] {
    user.Press(Key::kF1);
    const std::string title = user.Title();
    user.Press(Key::kEsc);
    return title;
  };
  const struct {
    DocKind kind;
    std::string_view item, freight, tax;
  } kCases[] = {{kPurchaseOrder, "Help: Order item", "", "Help: Order tax"},
                {kMerchandiseReceived, "Help: Receipt item", "", "Help: Receipt tax"},
                {kPurchaseReturn, "Help: Purchase return item", "", "Help: Purchase return tax"},
                {kInvoice, "Help: Invoice item", "Help: Invoice freight", "Help: Invoice tax"},
                {kSalesReturn, "Help: Sales return item", "Help: Sales return freight",
                 "Help: Sales return tax"}};
  for (const auto& [kind, item, freight, tax] : kCases) {
    StartLines(kind);
    EXPECT_EQ(topic(), item);
    Keys({"MUG", "", "1"});
    user.Press(Key::kF10);  // the footer
    if (!freight.empty()) {
      EXPECT_EQ(topic(), freight);
      user.Press(Key::kEnter);
    }
    EXPECT_EQ(topic(), tax);
    user.Press(Key::kF6);
    user.Answer(Msg::kAskDeleteTransaction, "Yes");
    user.Press(Key::kEsc);
    ASSERT_TRUE(user.Finished()) << user.Screen();
  }
}

TEST_F(DocScreenTest, ThePopUpsFillTheRestOfTheHeader) {
  TagAltAddress dock{.owner = Text<11>("ACME"), .isDefault = {'Y'}, .shipVia = Text<16>("TRUCK")};
  dock.address.name = "Acme dock";
  books.Add(FileNo::kCustomerAddresses, dock);
  Run(kInvoice);
  Keys({"", "", "ACME"});
  EXPECT_EQ(user.CursorField(), "Tax");
  EXPECT_EQ(user.Read("Via"), "TRUCK");
  user.Click("Date");
  user.Click("Tax");
  user.Enter("Shipping", "Remarks");
  EXPECT_EQ(user.Read("Remarks"), "");
  user.Press(Key::kF10);
  user.Enter("Shipping", "Ship To");
  user.Fill("Contact", "Gate 4");
  user.Press(Key::kF10, 2);

  Keys({"FIX", "", "1"});
  user.Press(Key::kF10);
  Keys({"-5"});
  user.Dismiss(Msg::kFreightIsNegative);
  user.Type("0");
  user.Press(Key::kF9);
  Keys({"1210"});
  user.Dismiss(Msg::kAccountIsNotBank);
  Keys({"1110", "123"});
  user.Press(Key::kShiftF9);
  user.Press(Key::kF5);
  user.Choose("REMIT");
  user.Press(Key::kF10, 2);

  const TagDocHdr invoice = Header(kInvoice);
  EXPECT_EQ(invoice.shipTo.name, "Acme dock");
  EXPECT_EQ(invoice.shipTo.contact, "Gate 4");
  EXPECT_EQ(invoice.depositNumber, "00000123");
  EXPECT_EQ(invoice.footerLines[1], "with your payment.");
}

TEST_F(DocScreenTest, CreditIsCheckedAgainWhenTheInvoiceHasGrown) {
  books.ChangeSettings<TagSystemPref>(
      [](TagSystemPref& all) { all.verifyAvailableCredit = CreditVerification::kWarn; });
  StartLines(kInvoice);
  Keys({"FIX", "", "3"});
  Save();
  EXPECT_TRUE(user.Sees("credit"));
  user.Press(Key::kEsc);
  EXPECT_TRUE(Receivables().empty());
  user.Enter("Payment", "35");
  user.Press(Key::kF10);
  EXPECT_EQ(Receivables().size(), 2u);
}

TEST_F(DocScreenTest, RandomKeysAndClicksLeaveTheBooksInOrder) {
  constexpr Key kKeys[] = {Key::kEnter, Key::kEnter, Key::kTab,     Key::kShiftTab,
                           Key::kUp,    Key::kDown,  Key::kPageUp,  Key::kEnd,
                           Key::kHome,  Key::kF10,   Key::kShiftF6, Key::kShiftF7};
  constexpr std::string_view kItems[] = {"MUG", "EGG", "PIN", "FIX", "C MISC", "M LATE", "D"};
  std::mt19937 random(1);
  for (const DocKind kind : {kPurchaseOrder, kMerchandiseReceived, kInvoice, kPurchaseReturn}) {
    StartLines(kind);
    for (int step = 0; step < 250; ++step) {
      const std::string field = user.CursorField();
      if (user.CurrentRow() < 0 || random() % 10 == 0) {
        user.ClickCell(random() % 5, random() % 2 ? "Price" : "Item Number");
      } else {
        const bool types = random() % 2 || (field == "Item Number" && user.Read(field).empty());
        if (types && field == "Item Number") user.Type(kItems[random() % std::size(kItems)]);
        if (types && field != "Item Number") user.Type(std::to_string(random() % 20));
        user.Press(kKeys[random() % std::size(kKeys)]);
      }
      while (user.SeesBox()) user.Dismiss("");
    }
    user.Click("Tax amount");
    ASSERT_EQ(user.CursorField(), "Tax amount") << user.Screen();
    user.Press(Key::kF10);
    user.Press(Key::kEsc);
    ExpectBooksAgree();
  }
}

}  // namespace
