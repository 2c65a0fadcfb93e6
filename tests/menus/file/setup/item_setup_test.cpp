#include "base/include/records/setup_checklist.h"
#include "messages/company.h"
#include "messages/documents.h"
#include "tests/base/edit_inventory/products/items_test.h"

namespace {

class ItemSetupTest : public ItemsTest {
 protected:
  void Pick(std::string_view step) {
    user.Pick("File", "Easy Setup");
    user.Click(step);
  }
  void StartProduct(std::string_view code) {
    Pick("Enter your product information");
    user.Press(Key::kF10);
    user.Enter("Code:", code);
  }
};

TEST_F(ItemSetupTest, OpeningStockIsPostedAlsoAfterARefusal) {
  StartProduct("MUG");
  user.Enter("Measure:", "each");
  user.Enter("Units on hand:", "1000000");
  user.Dismiss(Msg::kTooManyPurchaseUnits);
  user.Enter("Units on hand:", "10");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskStockWithoutValue, "Cancel");
  user.Enter("Average cost:", "2.50");
  EXPECT_EQ(user.Read("Dollars on hand:"), "25.0000");
  user.Press(Key::kF10);

  const TagProduct mug = ProductOnFile("MUG");
  EXPECT_EQ(*mug.valueOnHand, 25);
  EXPECT_EQ(*mug.averageCost, 2.5);
  EXPECT_EQ(mug.purchaseMeasure, "each");
  EXPECT_EQ(books.Balance(kInventoryAccount), 25);
  ASSERT_EQ(Movements().size(), 1u);
  EXPECT_EQ(Movements()[0].reference, "Easy Setup");
  EXPECT_EQ(*Movements()[0].quantity, 10);

  user.Press(Key::kEsc);
  user.Answer(Msg::kAskProductsStepDone, "Yes");
  EXPECT_EQ(*books.Settings<TagSetupChecklist>().done[SetupStep::kProducts], 1);
}

TEST_F(ItemSetupTest, AProductThatFailsToSaveLeavesNoEntry) {
  StartProduct("MUG");
  user.Enter("Units on hand:", "10");
  user.Fill("Average cost:", "2.50");
  AddProduct({.code = "MUG"});
  user.Press(Key::kF10);
  user.Answer("OK");

  EXPECT_EQ(books.Balance(kInventoryAccount), 0);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
  EXPECT_TRUE(Movements().empty());
}

// The clerk may use warehouse E only, and the mugs are kept in W.
TEST_F(ItemSetupTest, OpeningStockGoesOnlyIntoTheUsersOwnWarehouses) {
  AddProduct({.code = "MUG"});
  ChangeProduct("MUG", [](TagProduct& mug) { mug.warehouse = "W"; });
  LimitClerkTo("E");
  StartProduct("MUG");
  user.Enter("Units on hand:", "10");
  user.Fill("Average cost:", "2.50");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kLineWarehouseDenied);

  EXPECT_EQ(*ProductOnFile("MUG").onHand, 0);
  EXPECT_EQ(books.Balance(kInventoryAccount), 0);
  EXPECT_TRUE(Movements().empty());
}

TEST_F(ItemSetupTest, AStockedProductKeepsItsStockCostsAndPurchaseMeasure) {
  AddProduct({.code = "MUG", .units = 10, .cost = 2});
  ChangeProduct("MUG", [](TagProduct& mug) {
    mug.lastPurchasePrice = 2.4;
    mug.purchaseMeasure = "Case";
  });
  StartProduct("MUG");
  EXPECT_FALSE(user.CanChange("Units on hand:"));
  user.Fill("Price:", "5");
  user.Press(Key::kF10);

  const TagProduct mug = ProductOnFile("MUG");
  EXPECT_EQ(*mug.salesPrice, 5);
  EXPECT_EQ(*mug.lastPurchasePrice, 2.4);
  EXPECT_EQ(mug.purchaseMeasure, "Case");
  EXPECT_EQ(books.Balance(kInventoryAccount), 20);
}

TEST_F(ItemSetupTest, AServiceCannotTakeAProductsCode) {
  AddProduct({.code = "MUG"});
  Pick("Enter your service information");
  user.Enter("Code:", "MUG");
  user.Dismiss(Msg::kItemCodeInUse);
  user.Enter("Code:", "REPAIR");
  user.Fill("Price:", "45");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskServicesStepDone, "No");

  EXPECT_EQ(*ServiceOnFile("REPAIR").price, 45);
}

}  // namespace
