#include "menus/transactions/inventory/backorder_fill.h"

#include <fmt/core.h>

#include <csignal>

#include "base/include/records/trans_info.h"
#include "base/include/system_preferences.h"
#include "menus/transactions/documents/rules/saving.h"
#include "menus/transactions/inventory/backorder_screens.h"
#include "messages/assembly.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "tests/support/document_fixture.h"
#include "tests/support/other_station.h"
#include "tests/support/progress_watch.h"

namespace {

using enum DocKind;
using testing::ElementsAre;

class BackorderFillTest : public DocumentTest {
 protected:
  struct Wanted {
    std::string_view customer;
    std::string_view product;
    double backOrdered = 0;
    double price = 0;
    float discountPercent = 0;
  };

  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(files.Open());
  }

  // Stored in this order, which is also that of the picks.
  void AddBackOrders(std::initializer_list<Wanted> wanted) {
    DataFile<TagBackOrder> file{FileNo::kBackOrders};
    ASSERT_TRUE(file.Open());
    int invoice = 900;
    for (const Wanted& one : wanted) {
      TagBackOrder backOrder;
      backOrder.invoice = fmt::format("{:010}", ++invoice);
      backOrder.customer = one.customer;
      backOrder.product = one.product;
      backOrder.salesperson = "DM";
      backOrder.salesFraction = backOrder.purchaseFraction = 1;
      backOrder.date = kTestToday;
      backOrder.ordered = one.backOrdered + 1;
      backOrder.shipped = 1;
      backOrder.backOrdered = one.backOrdered;
      backOrder.price = one.price;
      backOrder.discount.percent = one.discountPercent;
      ASSERT_TRUE(file.Insert(backOrder));
      positions.push_back(file.position());
    }
  }
  std::vector<double> Remaining() {
    std::vector<double> left;
    for (const auto& backOrder : books.All<TagBackOrder>(FileNo::kBackOrders)) {
      left.push_back(backOrder.backOrdered);
    }
    return left;
  }
  std::vector<TagDocKey> Fill(std::initializer_list<double> ship) {
    std::vector<BackorderPick> picks;
    size_t i = 0;
    for (const double units : ship) picks.push_back({positions.at(i++), units});
    return BackorderGenerate(files, {.date = kTestToday}, picks);
  }

  // The screen, with the lines of the code on show and the cursor on the first.
  void ShowLines(std::string_view by, std::string_view code) {
    user.Start(FillBackorders);
    user.Enter("Generate by:", by);
    user.Enter("Code:", code);
    user.Press(Key::kEnter);  // the date
  }

  BackorderBooks files;
  std::vector<Position> positions;
};

TEST_F(BackorderFillTest, EachCustomerGetsAnInvoiceAtTheBackOrdersPrices) {
  AddBackOrders({{"ACME", "MUG", 5, 6, 10}, {"ACME", "PIN", 3, 1}, {"BOLT", "MUG", 4, 7}});
  const ProgressWatch progress;
  const auto made = Fill({5, 2, 4});
  ASSERT_EQ(made.size(), 2u);
  EXPECT_THAT(progress.shown(), testing::Contains("RSMsgBackOrderGeneration"));

  const TagDocHdr acme = Header(kInvoice, 1);
  EXPECT_EQ(acme.party, "ACME");
  EXPECT_EQ(acme.yourReference, "BACK ORDER");
  EXPECT_EQ(acme.salesperson, "DM");
  EXPECT_EQ(*acme.subtotal, 27 + 2);  // 5 at 6.00 less 10%, and 2 pins at 1.00
  EXPECT_EQ(Header(kInvoice, 2).party, "BOLT");
  EXPECT_THAT(NumberedItems(kInvoice), ElementsAre("5 MUG", "10 PIN", "5 MUG"));
  EXPECT_THAT(Remaining(), ElementsAre(0, 1, 0));
  EXPECT_EQ(*ProductOnFile("MUG").committed, 9);
  EXPECT_EQ(Receivables().size(), 2u);
  ExpectBooksAgree();
}

TEST_F(BackorderFillTest, ANormalProductShipsOnlyWhatIsAvailable) {
  ChangeProduct("MUG", [](TagProduct& mug) { mug.committed = 36; });
  AddBackOrders({{"ACME", "MUG", 10, 6}});
  ASSERT_EQ(Fill({10}).size(), 1u);
  EXPECT_THAT(Remaining(), ElementsAre(6));
  EXPECT_EQ(*ProductOnFile("MUG").committed, 40);
}

TEST_F(BackorderFillTest, MoreThanIsBackOrderedShipsAsTyped) {
  AddBackOrders({{"ACME", "MUG", 5, 6}});
  ShowLines("Customer", "ACME");
  user.Enter("Quantity Shipped", "8");
  EXPECT_THAT(user.Rows().at(0), ElementsAre("0000000901", "MUG", "ACME", "0", "8"));
  user.Press(Key::kF10);

  EXPECT_THAT(Remaining(), ElementsAre(0));
  EXPECT_EQ(*ProductOnFile("MUG").committed, 8);
  EXPECT_EQ(*Header(kInvoice, 1).subtotal, 48);
}

TEST_F(BackorderFillTest, ANegativeQuantityShipsNothingAndNothingToShipIsAsked) {
  AddBackOrders({{"ACME", "MUG", 5, 6}});
  ShowLines("Customer", "ACME");
  user.Enter("Quantity Shipped", "3");
  user.Enter("Quantity Shipped", "-2");
  user.Dismiss(Msg::kNegativeNotAllowed);
  EXPECT_THAT(user.Rows().at(0), ElementsAre("0000000901", "MUG", "ACME", "5", "0"));

  user.Press(Key::kF10);
  user.Answer(Msg::kNothingToShip, "Cancel");  // back to the lines
  EXPECT_EQ(user.Rows().size(), 1u);
  user.Press(Key::kF10);
  user.Answer(Msg::kNothingToShip, "Continue");  // the form starts over
  EXPECT_EQ(user.Read("Code:"), "");
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 0);
  EXPECT_THAT(Remaining(), ElementsAre(5));
}

TEST_F(BackorderFillTest, EscLeavesTheHeaderAtOnceAndAsksInTheLines) {
  AddBackOrders({{"ACME", "MUG", 5, 6}});
  user.Start(FillBackorders);
  user.Enter("Generate by:", "Customer");
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());

  ShowLines("Customer", "ACME");
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "No");
  EXPECT_FALSE(user.Finished());
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  EXPECT_TRUE(user.Finished());
}

TEST_F(BackorderFillTest, F10BelongsToTheLines) {
  AddBackOrders({{"ACME", "MUG", 5, 6}});
  user.Start(FillBackorders);
  user.Enter("Generate by:", "Customer");
  user.Fill("Code:", "ACME");
  EXPECT_FALSE(user.CanPress(Key::kF10));
  user.Press(Key::kEnter);
  user.Press(Key::kEnter);  // the date
  EXPECT_TRUE(user.CanPress(Key::kF10));
  user.Fill("Quantity Shipped", "2");
  user.Fill("Code:", "ACME");
  const int beeps = user.Beeps();
  user.Press(Key::kF10);  // from the code, it only beeps
  EXPECT_EQ(user.Beeps(), beeps + 1);
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 0);
  user.Fill("Quantity Shipped", "2");
  user.Press(Key::kF10);
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 1);
  EXPECT_FALSE(user.CanPress(Key::kF10));  // the form has started over
}

TEST_F(BackorderFillTest, F5AwayFromTheCodeLooksUpTheCodeOfTheMode) {
  AddBackOrders({{"ACME", "MUG", 5, 6}, {"BOLT", "PIN", 2, 1}});
  user.Start(FillBackorders);
  user.Enter("Generate by:", "Product");
  user.Enter("Code:", "MUG");
  user.Fill("Date:", "03/15/26");
  user.Press(Key::kF5);
  user.Choose("PIN");
  EXPECT_EQ(user.Read("Code:"), "PIN");
  EXPECT_EQ(user.Read("Name/Description:"), ProductOnFile("PIN").description.str());
  ASSERT_EQ(user.Rows().size(), 1u);
  EXPECT_EQ(user.Rows()[0].at(2), "BOLT");

  user.Press(Key::kEnter);  // the date, and on to the lines
  user.Press(Key::kF5);
  user.Choose("MUG");
  EXPECT_EQ(user.Read("Code:"), "MUG");
  ASSERT_EQ(user.Rows().size(), 1u);
  EXPECT_EQ(user.Rows()[0].at(2), "ACME");
  user.Enter("Quantity Shipped", "2");
  EXPECT_THAT(user.Rows().at(0), ElementsAre("0000000901", "MUG", "ACME", "3", "2"));
}

TEST_F(BackorderFillTest, F5OnTheInvoiceNumberShowsTheInvoicesOnFile) {
  const TagDocKey made = Enter(kInvoice, {{"MUG", 1}}, "ACME");
  books.ChangeSettings<TagTransInfo>(
      [](TagTransInfo& info) { info.forms[TransKind::kInvoice].assignOwnNumber = true; });
  AddBackOrders({{"ACME", "MUG", 5, 6}});
  user.Start(FillBackorders);
  user.Enter("Generate by:", "Customer");
  user.Enter("Code:", "ACME");
  user.Fill("Invoice number:", "A77");
  ASSERT_FALSE(made.number.blank());
  ASSERT_THAT(user.Screen(), testing::Not(testing::HasSubstr(made.number.str())));
  user.Press(Key::kF5);
  EXPECT_THAT(user.Screen(), testing::HasSubstr(made.number.str()));
  user.Press(Key::kEsc);
  EXPECT_EQ(user.Read("Invoice number:"), "A77");  // to look at only
}

TEST_F(BackorderFillTest, AnInvoiceThatFailsLeavesItsBackOrdersAsTheyWere) {
  AddBackOrders({{"BOLT", "MUG", 2, 6}, {"ACME", "MUG", 5, 6}, {"ACME", "GONE", 3, 1}});
  std::vector<TagDocKey> made;
  user.Start([&] { made = Fill({2, 5, 3}); });
  user.Dismiss(Msg::kProductNotFound);
  ASSERT_TRUE(user.Finished());

  ASSERT_EQ(made.size(), 1u);  // BOLT's, finished before
  EXPECT_EQ(Header(kInvoice, 1).party, "BOLT");
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 1);
  EXPECT_THAT(Remaining(), ElementsAre(5, 3, 0));  // by customer
  EXPECT_EQ(*ProductOnFile("MUG").committed, 2);
  ExpectBooksAgree();
}

TEST_F(BackorderFillTest, WhatAnInvoiceCannotShipIsBackOrderedUntilFilled) {
  books.ChangeSettings<TagSystemPref>([](auto& system) { system.trackBackOrders = true; });
  SettingsSystemSet(&TagSystemPref::trackBackOrders, true);
  BackorderBooks tracking;  // reads the preference when it opens
  ASSERT_TRUE(tracking.Open());
  const TagDocKey ordered = Enter(kInvoice, {{"MUG", 50}, {"PIN", 5}});
  const auto backOrders = [&] { return books.All<TagBackOrder>(FileNo::kBackOrders); };
  ASSERT_EQ(backOrders().size(), 1u);
  EXPECT_EQ(backOrders()[0].invoice, ordered.number);
  EXPECT_EQ(*backOrders()[0].ordered, 50);
  EXPECT_EQ(*backOrders()[0].backOrdered, 10);

  Enter(kMerchandiseReceived, {{"MUG", 4}});
  DataFile<TagBackOrder> file{FileNo::kBackOrders};
  ASSERT_TRUE(file.Open());
  ASSERT_TRUE(file.First());
  EXPECT_EQ(BackorderGenerate(tracking, {.date = kTestToday}, {{{file.position(), 4}}}).size(), 1u);
  EXPECT_THAT(Remaining(), ElementsAre(6));

  Clerk again(kInvoice);  // saved once more, it asks for what is still open
  ASSERT_TRUE(again.Open(ordered));
  again.Save();
  EXPECT_THAT(Remaining(), ElementsAre(6));

  Clerk removing(kInvoice);
  ASSERT_TRUE(removing.Open(ordered));
  ASSERT_TRUE(DocDelete(removing.state));
  EXPECT_THAT(Remaining(), ElementsAre(0));  // kept for the purge, since part was shipped
  ExpectBooksAgree();
}

TEST_F(BackorderFillTest, TheScreenShipsWhatIsTypedAndWhatIsThere) {
  ChangeProduct("MUG", [](TagProduct& mug) { mug.committed = 33; });  // 7 left to ship
  AddBackOrders({{"ACME", "MUG", 5, 6}, {"ACME", "PIN", 3, 1}, {"BOLT", "MUG", 4, 7}});
  user.Pick("Transactions", "Billing Entry", "Fill Backorders");
  user.Enter("Generate by:", "Product");
  user.Enter("Code:", "MUG");
  EXPECT_EQ(user.Read("Name/Description:"), "Stoneware mug");
  user.Press(Key::kEnter);  // the date
  user.Enter("Quantity Shipped", "5");
  user.Enter("Quantity Shipped", "4");  // two are left
  user.Answer(Msg::kAskShipAvailable, "Continue");
  EXPECT_THAT(user.Rows().at(1), ElementsAre("0000000903", "MUG", "BOLT", "2", "2"));
  user.Press(Key::kF10);

  EXPECT_THAT(Remaining(), ElementsAre(0, 3, 2));
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 2);
  EXPECT_EQ(user.Read("Code:"), "");
}

// This station lists the mugs; the other fills 3 of ACME's 5, and then all of BOLT's 4 after
// they were typed here. Nothing is shipped twice, and BOLT gets no empty invoice.
TEST_F(BackorderFillTest, WhatAnotherStationFillsMeanwhileIsNotShippedAgain) {
  AddBackOrders({{"ACME", "MUG", 5, 6}, {"BOLT", "MUG", 4, 7}});
  ShowLines("Product", "MUG");
  ASSERT_EQ(Fill({3, 0}).size(), 1u);
  user.Enter("Quantity Shipped", "5");
  user.Dismiss(Msg::kBackOrderFilledMeanwhile);
  EXPECT_THAT(user.Rows().at(0), ElementsAre("0000000901", "MUG", "ACME", "2", "0"));
  user.Enter("Quantity Shipped", "2");
  user.Enter("Quantity Shipped", "4");
  ASSERT_EQ(Fill({0, 4}).size(), 1u);
  user.Press(Key::kF10);
  user.Dismiss(Msg::kBackOrdersFilledMeanwhile);

  EXPECT_THAT(Remaining(), ElementsAre(0, 0));
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 3);
  EXPECT_EQ(*Header(kInvoice, 3).subtotal, 12);
  EXPECT_EQ(*ProductOnFile("MUG").committed, 9);
  ExpectBooksAgree();
}

TEST_F(BackorderFillTest, ACustomerWhoseBackOrdersAnotherStationWorksIsRefused) {
  AddBackOrders({{"ACME", "MUG", 5, 6}});
  const HeldByOtherStation<TagCustVend> other(FileNo::kCustomers, "ACME");
  user.Start(FillBackorders);
  user.Enter("Generate by:", "Customer");
  user.Enter("Code:", "ACME");
  user.Dismiss("84");
  EXPECT_TRUE(user.Rows().empty());
}

// The customer is held while its back orders are worked, and let go once they are not: when its
// code is refused, and when the back orders are chosen by product instead.
TEST_F(BackorderFillTest, ACustomerWhoseBackOrdersAreNotWorkedIsLetGo) {
  AddBackOrders({{"BOLT", "MUG", 4, 7}});
  const auto otherStationMayTake = [this](std::string_view code,
                                          const std::function<void()>& work) {
    const pid_t other = StartStation([code] {
      raise(SIGSTOP);
      DataFile<TagCustVend> customers{FileNo::kCustomers};
      ASSERT_TRUE(customers.Open());
      EXPECT_TRUE(customers.Find({code}, Lock::kSingle)) << code << " is still held";
    });
    ASSERT_TRUE(WIFSTOPPED(EndOf(other)));
    user.Start(FillBackorders);
    work();
    kill(other, SIGCONT);
    const int status = EndOf(other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    user.Press(Key::kEsc);
  };
  otherStationMayTake("ACME", [this] {
    user.Enter("Generate by:", "Customer");
    user.Enter("Code:", "ACME");
    user.Dismiss(Msg::kNoBackOrders);
  });
  otherStationMayTake("BOLT", [this] {
    user.Enter("Generate by:", "Customer");
    user.Enter("Code:", "BOLT");
    user.Press(Key::kUp, 2);
    user.Enter("Generate by:", "Product");
  });
}

TEST(BackorderNumbersTest, TypedNumbersCountOnAndStartAgainAtTheTop) {
  EXPECT_EQ(BackorderNextTypedNumber("100"), "101       ");
  EXPECT_EQ(BackorderNextTypedNumber("99999998"), "1         ");
  EXPECT_EQ(BackorderNextTypedNumber(""), "");
}

}  // namespace
