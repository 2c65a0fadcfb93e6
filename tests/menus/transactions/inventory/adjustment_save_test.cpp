#include "menus/transactions/inventory/adjustment_save.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <set>

#include "base/include/account_screens.h"
#include "base/include/numbering.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "messages/ledger.h"
#include "tests/base/edit_inventory/products/items_test.h"

namespace {

using testing::ElementsAre;

constexpr std::string_view kShrinkage = "6220";

class AdjustmentSaveTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    books.ChangeSettings<TagSystemPref>([](auto& system) { system.updatePriceAtTransfer = true; });
    SettingsSystemSet(&TagSystemPref::updatePriceAtTransfer, true);
    AddProduct({.code = "MUG", .units = 10, .cost = 4});
    AddProduct({.code = "CUP", .units = 2, .cost = 3});
    ASSERT_EQ(files.Open(), Status::kOk);
  }

  static Adjustment Of(ProdTranKind kind, double quantity, double unitCost, double amount,
                       std::string_view product = "MUG") {
    Adjustment adjustment;
    TagProdTran& record = adjustment.record;
    record.product = product;
    record.origin = ProdTranOrigin::kAdjustmentScreen;
    record.date = kTestToday;
    record.kind = kind;
    record.reference = "count";
    record.description = "Found in the back room behind the shelves";
    record.quantity = quantity;
    record.unitCost = unitCost;
    record.amount = amount;
    record.purchaseFraction = 1;
    record.account = kShrinkage;
    return adjustment;
  }
  std::vector<TagProdTran> Adjustments() {
    std::vector<TagProdTran> found;
    for (const auto& movement : Movements()) {
      if (movement.source == ProdTranSource::kAdjustment) found.push_back(movement);
    }
    return found;
  }
  std::vector<std::string> EntryLines() {
    std::vector<std::string> texts;
    for (const auto& line : books.All<TagGLTranLine>(FileNo::kGLTranLines)) {
      if (line.journal != "IA") continue;
      texts.push_back(fmt::format("{} {} {} {} {}", *line.line, line.account.view(),
                                  static_cast<char>(line.side), *line.amount,
                                  line.description.view()));
    }
    return texts;
  }

  AdjustmentBooks files;
};

TEST_F(AdjustmentSaveTest, AnIncreaseReachesTheProductTheLedgerAndTheHistory) {
  Adjustment adjustment = Of(ProdTranKind::kIncreaseQuantity, 10, 5, 50);
  ASSERT_TRUE(InvAdjSave(files, adjustment));

  const TagProduct mug = ProductOnFile("MUG");
  EXPECT_EQ(*mug.onHand, 20);
  EXPECT_EQ(*mug.valueOnHand, 90);
  EXPECT_EQ(*mug.averageCost, 4.5);
  EXPECT_EQ(*mug.lastPurchasePrice, 5);
  EXPECT_THAT(EntryLines(), ElementsAre("1 1310 D 50 Found in the back room b",
                                        "10000 6220 C 50 Found in the back room b"));
  EXPECT_EQ(books.Balance(kInventoryAccount), 40 + 6 + 50);

  const auto stored = Adjustments();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].kind, ProdTranKind::kIncreaseQuantity);
  EXPECT_TRUE(stored[0].posted && stored[0].madeLedgerEntry);
  EXPECT_EQ(*stored[0].quantity, 10);
}

TEST_F(AdjustmentSaveTest, ADecreaseOfValueCreditsInventoryAndStoresNegativeFigures) {
  Adjustment adjustment = Of(ProdTranKind::kDecreaseValue, 0, 0, 8);
  ASSERT_TRUE(InvAdjSave(files, adjustment));

  EXPECT_EQ(*ProductOnFile("MUG").valueOnHand, 32);
  EXPECT_EQ(*ProductOnFile("MUG").averageCost, 3.2);
  EXPECT_THAT(EntryLines(), ElementsAre("1 6220 D 8 Found in the back room b",
                                        "10000 1310 C 8 Found in the back room b"));
  EXPECT_EQ(*Adjustments().at(0).amount, -8);
}

TEST_F(AdjustmentSaveTest, NothingMayTakeWhatIsCommitted) {
  ChangeProduct("MUG", [](TagProduct& mug) { mug.committed = 8; });
  const struct {
    Adjustment adjustment;
    const char* name;
  } cases[] = {
      {Of(ProdTranKind::kDecreaseQuantity, 3, 4, 12), "decrease"},
      {[] {
         Adjustment transfer = Of(ProdTranKind::kTransfer, 3, 4, 12);
         transfer.toItem = "CUP";
         return transfer;
       }(),
       "transfer"},
  };
  for (auto [adjustment, name] : cases) {
    SCOPED_TRACE(name);
    user.Start([&, &adjustment = adjustment] { EXPECT_FALSE(InvAdjSave(files, adjustment)); });
    user.Dismiss(Msg::kStockBelowCommitted);
    EXPECT_EQ(*ProductOnFile("MUG").onHand, 10);
    EXPECT_TRUE(Adjustments().empty());
  }
}

TEST_F(AdjustmentSaveTest, ADecreaseOfValueNeverLeavesTheStockWorthLessThanNothing) {
  for (const double amount : {100.0, 40.01}) {
    SCOPED_TRACE(amount);
    Adjustment adjustment = Of(ProdTranKind::kDecreaseValue, 0, 0, amount);
    user.Start([&] { EXPECT_FALSE(InvAdjSave(files, adjustment)); });
    user.Dismiss(Msg::kStockWorthLessThanNothing);
    EXPECT_EQ(*ProductOnFile("MUG").valueOnHand, 40);
    EXPECT_EQ(*ProductOnFile("MUG").averageCost, 4);
    EXPECT_TRUE(Adjustments().empty());
    EXPECT_TRUE(EntryLines().empty());
  }

  Adjustment all = Of(ProdTranKind::kDecreaseValue, 0, 0, 40);
  ASSERT_TRUE(InvAdjSave(files, all));
  EXPECT_EQ(*ProductOnFile("MUG").valueOnHand, 0);
  EXPECT_EQ(*ProductOnFile("MUG").averageCost, 0);
}

// 7000 units worth 100.00 stand at 0.0143 each, so that their rounded worth is 100.10.
TEST_F(AdjustmentSaveTest, UnitsTakenOutCarryNoMoreThanTheStockIsWorth) {
  const struct {
    double units, taken, left;
  } cases[] = {{7000, 100, 0}, {6999, 100, 0}, {10, 0.14, 99.86}};
  const auto stockOf7000 = [](TagProduct& mug) {
    mug.onHand = 7000;
    mug.valueOnHand = 100;
    mug.averageCost = 0.0143;
  };
  for (const auto& [units, taken, left] : cases) {
    SCOPED_TRACE(units);
    ChangeProduct("MUG", stockOf7000);
    Adjustment adjustment =
        Of(ProdTranKind::kDecreaseQuantity, units, 0.0143, InvAdjExtended(units, 0.0143, 1));
    ASSERT_TRUE(InvAdjSave(files, adjustment));
    EXPECT_EQ(*ProductOnFile("MUG").onHand, 7000 - units);
    EXPECT_EQ(*ProductOnFile("MUG").valueOnHand, left);
    EXPECT_EQ(*Adjustments().back().amount, -taken);
    EXPECT_EQ(EntryLines().back(), fmt::format("10000 1310 C {} Found in the back room b", taken));
  }

  // A transfer of all of it moves what it was worth.
  ChangeProduct("MUG", stockOf7000);
  Adjustment transfer = Of(ProdTranKind::kTransfer, 7000, 0.0143, 100.10);
  transfer.toItem = "CUP";
  ASSERT_TRUE(InvAdjSave(files, transfer));
  EXPECT_EQ(*ProductOnFile("MUG").valueOnHand, 0);
  EXPECT_EQ(*ProductOnFile("CUP").valueOnHand, 106);
  for (const TagProdTran& record : Movements()) {
    if (record.kind == ProdTranKind::kTransferOut || record.kind == ProdTranKind::kTransferIn) {
      EXPECT_EQ(std::fabs(*record.amount), 100);
    }
  }
}

TEST_F(AdjustmentSaveTest, AnOpenedChangeThatWouldLeaveTheStockWorthLessThanNothingIsRefused) {
  Adjustment increase = Of(ProdTranKind::kIncreaseValue, 0, 0, 50);
  ASSERT_TRUE(InvAdjSave(files, increase));
  Adjustment decrease = Of(ProdTranKind::kDecreaseValue, 0, 0, 60);
  ASSERT_TRUE(InvAdjSave(files, decrease));

  Adjustment edit{.record = increase.record, .opened = increase.record};
  edit.record.amount = 10;
  user.Start([&] { EXPECT_FALSE(InvAdjSave(files, edit)); });
  user.Dismiss(Msg::kStockWorthLessThanNothing);
  EXPECT_EQ(*ProductOnFile("MUG").valueOnHand, 30);
  EXPECT_EQ(*Adjustments().at(0).amount, 50);
}

TEST_F(AdjustmentSaveTest, ATransferMovesBothProductsWithoutALedgerEntry) {
  Adjustment transfer = Of(ProdTranKind::kTransfer, 4, 4, 16);
  transfer.toItem = "CUP";
  ASSERT_TRUE(InvAdjSave(files, transfer));

  EXPECT_EQ(*ProductOnFile("MUG").onHand, 6);
  EXPECT_EQ(*ProductOnFile("MUG").valueOnHand, 24);
  const TagProduct cup = ProductOnFile("CUP");
  EXPECT_EQ(*cup.onHand, 6);
  EXPECT_EQ(*cup.valueOnHand, 22);
  EXPECT_EQ(*cup.averageCost, 3.6667);
  EXPECT_TRUE(EntryLines().empty());

  const auto stored = Adjustments();  // by product
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].kind, ProdTranKind::kTransferIn);
  EXPECT_EQ(*stored[0].quantity, 4);
  EXPECT_EQ(stored[1].kind, ProdTranKind::kTransferOut);
  EXPECT_EQ(*stored[1].amount, -16);
  EXPECT_EQ(std::stoi(stored[0].number.str()), std::stoi(stored[1].number.str()) + 1);
  EXPECT_EQ(stored[0].account, kInventoryAccount);
  EXPECT_FALSE(stored[0].madeLedgerEntry);
}

// The clerk may use warehouse E only: no kind of adjustment moves stock kept in W, nor a transfer
// either way between the two.
TEST_F(AdjustmentSaveTest, OnlyTheStockOfTheUsersOwnWarehousesMoves) {
  ChangeProduct("MUG", [](TagProduct& mug) { mug.warehouse = "W"; });
  ChangeProduct("CUP", [](TagProduct& cup) { cup.warehouse = "E"; });
  LimitClerkTo("E");
  std::vector<Adjustment> refused;
  for (const ProdTranKind kind : {ProdTranKind::kIncreaseQuantity, ProdTranKind::kDecreaseQuantity,
                                  ProdTranKind::kIncreaseValue, ProdTranKind::kDecreaseValue}) {
    refused.push_back(Of(kind, 10, 4, 40));
  }
  for (const auto& [from, to] : {std::pair{"MUG", "CUP"}, std::pair{"CUP", "MUG"}}) {
    refused.push_back(Of(ProdTranKind::kTransfer, 2, 4, 8, from));
    refused.back().toItem = to;
  }
  for (Adjustment& adjustment : refused) {
    SCOPED_TRACE(static_cast<int>(adjustment.record.kind));
    user.Start([&] { EXPECT_FALSE(InvAdjSave(files, adjustment)); });
    user.Dismiss(Msg::kLineWarehouseDenied);
  }
  EXPECT_EQ(*ProductOnFile("MUG").onHand, 10);
  EXPECT_EQ(*ProductOnFile("CUP").onHand, 2);
  EXPECT_TRUE(Adjustments().empty());
  EXPECT_TRUE(EntryLines().empty());

  Adjustment own = Of(ProdTranKind::kDecreaseQuantity, 1, 3, 3, "CUP");
  ASSERT_TRUE(InvAdjSave(files, own));
  EXPECT_EQ(*ProductOnFile("CUP").onHand, 1);
}

// Only the kinds that move units ask which numbers moved.
TEST_F(AdjustmentSaveTest, SerialNumbersAreAskedOnlyOfUnitsThatMove) {
  AddProduct({.code = "SAW", .units = 5, .cost = 20, .serialNumbers = true});
  const struct {
    ProdTranKind kind;
    bool asks;
  } kKinds[] = {{ProdTranKind::kIncreaseQuantity, true},
                {ProdTranKind::kDecreaseQuantity, true},
                {ProdTranKind::kIncreaseValue, false},
                {ProdTranKind::kDecreaseValue, false}};
  for (const auto& [kind, asks] : kKinds) {
    SCOPED_TRACE(static_cast<char>(kind));
    Adjustment adjustment = Of(kind, 1, 20, 20, "SAW");
    user.Start([&] { EXPECT_TRUE(InvAdjSave(files, adjustment)); });
    EXPECT_EQ(user.Finished(), !asks);
    if (asks) {
      EXPECT_EQ(user.Title(), "Enter Serial Numbers");
      user.Press(Key::kF10);
    }
  }
}

// The window has a row for each unit moved, from 2 to 10.
TEST_F(AdjustmentSaveTest, TheSerialWindowIsAsTallAsTheUnitsMovedWithinLimits) {
  AddProduct({.code = "SAW", .units = 100, .cost = 20, .serialNumbers = true});
  std::map<int, int> heights;
  for (const int units : {1, 2, 5, 10, 30}) {
    Adjustment adjustment = Of(ProdTranKind::kIncreaseQuantity, units, 20, 20.0 * units, "SAW");
    user.Start([&] { EXPECT_TRUE(InvAdjSave(files, adjustment)); });
    heights[units] = user.Size().height;
    user.Press(Key::kF10);
  }
  EXPECT_EQ(heights[1], heights[2]);
  EXPECT_LT(heights[2], heights[5]);
  EXPECT_LT(heights[5], heights[10]);
  EXPECT_EQ(heights[10], heights[30]);
}

TEST_F(AdjustmentSaveTest, ASaveThatFailsLateChangesNothing) {
  Adjustment toNowhere = Of(ProdTranKind::kTransfer, 4, 4, 16);
  toNowhere.toItem = "GONE";
  user.Start([&] { EXPECT_FALSE(InvAdjSave(files, toNowhere)); });
  user.Dismiss(Msg::kProductNotFound);

  Adjustment unknownAccount = Of(ProdTranKind::kIncreaseQuantity, 1, 4, 4);
  unknownAccount.record.account = "9999";
  user.Start([&] { EXPECT_FALSE(InvAdjSave(files, unknownAccount)); });
  while (!user.Finished()) user.Press(Key::kEsc);

  EXPECT_EQ(*ProductOnFile("MUG").onHand, 10);
  EXPECT_EQ(*ProductOnFile("MUG").valueOnHand, 40);
  EXPECT_TRUE(Adjustments().empty());
  EXPECT_TRUE(EntryLines().empty());
}

TEST_F(AdjustmentSaveTest, ANumberTakenMeanwhileGivesWayToTheNextFreeOne) {
  const auto next = DocNextNumberText(TransKind::kInventoryAdjustment, Numbering::kLook);
  ASSERT_TRUE(next);
  TagProdTran theirs = Of(ProdTranKind::kIncreaseQuantity, 1, 1, 1, "CUP").record;
  theirs.number = *next;
  theirs.source = ProdTranSource::kAdjustment;
  books.Add(FileNo::kProductActivity, theirs);

  Adjustment ours = Of(ProdTranKind::kIncreaseQuantity, 1, 4, 4);
  ASSERT_TRUE(InvAdjSave(files, ours));
  EXPECT_NE(ours.record.number, *next);
  EXPECT_EQ(Adjustments().size(), 2u);
}

// Whatever is done to the journal code on its screen, the next adjustment still gets an entry
// number that no entry on file holds.
TEST_F(AdjustmentSaveTest, TheNextEntryPassesOverTheNumbersOnFile) {
  const struct {
    const char* done;
    std::function<void()> onScreen;
  } cases[] = {
      {"code deleted",
       [&] {
         user.Press(Key::kF6);
         user.Answer(Msg::kAskDeleteJournalCode, "Yes");
       }},
      {"set back to 0",
       [&] {
         user.Fill("Last transaction:", "0");
         user.Press(Key::kF10);
       }},
      {"set to the last number",
       [&] {
         user.Fill("Last transaction:", "99999");
         user.Press(Key::kF10);
       }},
  };
  Adjustment first = Of(ProdTranKind::kIncreaseQuantity, 1, 4, 4);
  ASSERT_TRUE(InvAdjSave(files, first));
  size_t saved = 1;
  for (const auto& each : cases) {
    const char* const done = each.done;
    user.Start([] { EditJournalCodes(); });
    user.Enter("Journal code:", "IA");
    each.onScreen();
    user.Press(Key::kEsc);

    Adjustment next = Of(ProdTranKind::kIncreaseQuantity, 1, 4, 4);
    user.Start([&] { EXPECT_TRUE(InvAdjSave(files, next)) << done; });
    ASSERT_TRUE(user.Finished()) << done << ": " << user.Screen();
    std::set<std::string> entries;
    for (const auto& header : books.All<TagGLTranHdr>(FileNo::kGLTranHeaders)) {
      if (header.journal == "IA") entries.insert(std::string(header.entry.view()));
    }
    EXPECT_EQ(entries.size(), ++saved) << done;
  }
}

}  // namespace
