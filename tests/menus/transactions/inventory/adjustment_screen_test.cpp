#include "base/include/records/product_transaction.h"
#include "messages/assembly.h"
#include "messages/documents.h"
#include "messages/ledger.h"
#include "tests/base/edit_inventory/products/items_test.h"

namespace {

class AdjustmentScreenTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    AddProduct({.code = "MUG", .description = "Stoneware mug", .units = 10, .cost = 4});
    AddProduct({.code = "CUP", .units = 2, .cost = 3});
    AddProduct(
        {.code = "EGG", .units = 24, .cost = 6, .purchaseFraction = 12, .salesFraction = 12});
    user.Pick("Transactions", "Inventory Adjustments");
  }
  void Begin(std::string_view type, std::string_view item) {
    user.Enter("Number:", "");
    user.Press(Key::kEnter);  // the date
    user.Enter("Type:", type);
    user.Enter(type == "Transfer Quantity" ? "From Item:" : "Item:", item);
  }
  std::vector<TagProdTran> Adjustments() {
    std::vector<TagProdTran> found;
    for (const auto& movement : Movements()) {
      if (movement.source == ProdTranSource::kAdjustment) found.push_back(movement);
    }
    return found;
  }
};

TEST_F(AdjustmentScreenTest, AnIncreaseIsSavedAndPostedAndTheScreenStartsAgain) {
  Begin("Increase Quantity", "MUG");
  EXPECT_EQ(user.Read("Description:"), "Stoneware mug");
  user.Press(Key::kEnter);
  user.Enter("Reference:", "count");
  user.Enter("Quantity:", "10");
  user.Enter("Unit cost:", "5");
  EXPECT_EQ(user.Read("Extended:"), "50.00");
  user.Enter("Account number:", "6220");
  EXPECT_EQ(user.Read("Account name"), "Utilities");
  user.Press(Key::kF10);

  EXPECT_EQ(user.Read("Number:"), "");
  EXPECT_EQ(*ProductOnFile("MUG").onHand, 20);
  const auto saved = Adjustments();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].reference, "count");

  user.Enter("Number:", saved[0].number.view());
  EXPECT_EQ(user.Read("Status"), "Posted");
  EXPECT_FALSE(user.CanChange("Quantity:"));
  EXPECT_FALSE(user.CanPress(Key::kF10));
}

// Earlier books left the posted byte of an adjustment empty, which they had posted when it was
// saved: it opens read only, and F10 cannot post it a second time.
TEST_F(AdjustmentScreenTest, AnAdjustmentOfEarlierBooksOpensAsPosted) {
  TagProdTran earlier{.product = Text<15>("MUG"), .number = Text<11>("0000000099")};
  earlier.source = ProdTranSource::kAdjustment;
  earlier.status = ProdTranStatus::kAdjustment;
  earlier.kind = ProdTranKind::kIncreaseQuantity;
  earlier.quantity = 10;
  books.Add(FileNo::kProductActivity, earlier);

  user.Enter("Number:", "99");
  EXPECT_EQ(user.Read("Status"), "Posted");
  EXPECT_FALSE(user.CanChange("Quantity:"));
  EXPECT_FALSE(user.CanPress(Key::kF10));
}

// An increase is valued at the average cost until another is typed; each item brings its own
// description, but passing the item unchanged keeps what was typed.
TEST_F(AdjustmentScreenTest, AnItemBringsItsDescriptionAndAverageCost) {
  Begin("Increase Quantity", "MUG");
  EXPECT_EQ(user.Read("Unit cost:"), "4.0000");
  user.Enter("Item:", "CUP");
  EXPECT_EQ(user.Read("Description:"), "CUP");
  EXPECT_EQ(user.Read("Unit cost:"), "3.0000");
  user.Enter("Description:", "Cups from the back room");
  user.Press(Key::kEnter);
  user.Enter("Quantity:", "2");
  EXPECT_EQ(user.Read("Extended:"), "6.00");
  user.Enter("Unit cost:", "3.5");
  user.Enter("Item:", "CUP");
  EXPECT_EQ(user.Read("Description:"), "Cups from the back room");
  EXPECT_EQ(user.Read("Unit cost:"), "3.5000");
  user.Enter("Account number:", "6220");
  user.Press(Key::kF10);

  EXPECT_EQ(*ProductOnFile("CUP").onHand, 4);
  EXPECT_EQ(*ProductOnFile("CUP").valueOnHand, 2 * 3 + 2 * 3.5);
}

TEST_F(AdjustmentScreenTest, ATransferNamesBothItemsAndTakesNoAccount) {
  Begin("Transfer Quantity", "MUG");
  EXPECT_FALSE(user.CanChange("Account number:"));
  EXPECT_EQ(user.Read("Account number:"), kInventoryAccount);
  user.Enter("To Item:", "MUG");
  user.Dismiss(Msg::kTransferToSameItem);
  user.Fill("To Item:", "EGG");
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kTransferFractionsDiffer);
  user.Enter("To Item:", "CUP");
  user.Enter("Description:", "Moved to cups");
  user.Press(Key::kEnter);
  user.Enter("Quantity:", "4");
  EXPECT_EQ(user.Read("Unit cost:"), "4.0000");
  user.Press(Key::kF10);

  EXPECT_EQ(*ProductOnFile("MUG").onHand, 6);
  EXPECT_EQ(*ProductOnFile("CUP").onHand, 6);
  const auto saved = Adjustments();
  ASSERT_EQ(saved.size(), 2u);

  // Each side of it is shown on its own: the receiving one as an increase.
  for (const auto& [kind, type] : {std::pair(ProdTranKind::kTransferIn, "Increase Quantity"),
                                   std::pair(ProdTranKind::kTransferOut, "Transfer Quantity")}) {
    const auto side = std::ranges::find(saved, kind, &TagProdTran::kind);
    ASSERT_NE(side, saved.end());
    user.Enter("Number:", side->number.view());
    EXPECT_EQ(user.Read("Type:"), type);
  }
  // A new adjustment after the giving side is an increase, not a transfer with one item.
  user.Enter("Number:", "");
  EXPECT_EQ(user.Read("Type:"), "Increase Quantity");
  EXPECT_TRUE(user.CanChange("Unit cost:"));
}

TEST_F(AdjustmentScreenTest, AnItemComesFromTheProductList) {
  user.Enter("Number:", "");
  user.Press(Key::kEnter);
  user.Enter("Type:", "Increase Value");
  user.Press(Key::kF5);
  user.Answer(Msg::kAskProductOrMasterItem, "Product");
  user.Choose("CUP");
  EXPECT_EQ(user.Read("Item:"), "CUP");
  EXPECT_TRUE(user.CanChange("Adjust by:"));
  EXPECT_FALSE(user.CanChange("Quantity:"));
}

// As on a document, an item of a warehouse that the clerk may not use is refused as it is typed,
// on either side of a transfer.
TEST_F(AdjustmentScreenTest, AnItemOfAnotherWarehouseIsRefusedAsItIsTyped) {
  ChangeProduct("MUG", [](TagProduct& mug) { mug.warehouse = "W"; });
  ChangeProduct("CUP", [](TagProduct& cup) { cup.warehouse = "E"; });
  LimitClerkTo("E");
  Begin("Transfer Quantity", "MUG");
  user.Dismiss(Msg::kLineWarehouseDenied);
  EXPECT_EQ(user.CursorField(), "From Item");
  user.Enter("From Item:", "CUP");
  user.Enter("To Item:", "MUG");
  user.Dismiss(Msg::kLineWarehouseDenied);
  EXPECT_EQ(user.CursorField(), "To Item");
  EXPECT_EQ(*ProductOnFile("MUG").onHand, 10);
}

TEST_F(AdjustmentScreenTest, RefusesWhatWouldTakeTheCommittedStock) {
  ChangeProduct("MUG", [](TagProduct& mug) { mug.committed = 8; });
  Begin("Decrease Quantity", "MUG");
  user.Press(Key::kEnter, 2);
  user.Enter("Quantity:", "3");
  user.Enter("Account number:", "6220");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kStockBelowCommitted);
  EXPECT_EQ(*ProductOnFile("MUG").onHand, 10);
  EXPECT_TRUE(Adjustments().empty());

  user.Fill("Account number:", "");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kAccountIsBlank);
}

}  // namespace
