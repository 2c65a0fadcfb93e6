#include "base/include/product_services.h"
#include "base/include/records/trans_info.h"

#include "tests/base/edit_inventory/products/items_test.h"

namespace {

using ProductServicesTest = ItemsTest;

TEST_F(ProductServicesTest, OnlyARealMovementInACompanyWithHistoryTakesANumber) {
  TagProduct mug;
  mug.department = "01";
  mug.warehouse = "RIV";
  const auto add = [&](double quantity) {
    TagProdTran movement{.quantity = quantity};
    movement.product = "MUG";
    EXPECT_EQ(ProdAddTranHistory(mug, movement), Status::kOk);
  };
  add(1);
  add(0);
  SettingsSystemSet(&TagSystemPref::trackProductHistory, false);
  add(2);
  SettingsSystemSet(&TagSystemPref::trackProductHistory, true);
  add(3);

  const auto movements = Movements();
  ASSERT_EQ(movements.size(), 2u);
  EXPECT_EQ(std::stoi(movements[1].number.str()), std::stoi(movements[0].number.str()) + 1);
  EXPECT_EQ(movements[1].warehouse, "RIV");
  EXPECT_EQ(movements[1].department, "01");
  EXPECT_TRUE(movements[1].posted);
  EXPECT_FALSE(ProdHasTranHistory("MU"));
}

// The inventory counter, set back by a user, passes over the movements on file.
TEST_F(ProductServicesTest, ACounterSetBackPassesOverTheMovementsOnFile) {
  const TagProduct mug;
  const struct {
    uint32_t counter;
    std::string_view number;
  } kCases[] = {{0, "0000000001"}, {0, "0000000002"}, {4294967294, "4294967295"}};
  for (const auto& [counter, number] : kCases) {
    books.ChangeSettings<TagTransInfo>(
        [last = counter](auto& info) { info.lastNumber[TransKind::kInventoryAdjustment] = last; });
    TagProdTran movement{.quantity = 1};
    movement.product = "MUG";
    ASSERT_EQ(ProdAddTranHistory(mug, movement), Status::kOk);
    EXPECT_EQ(movement.number, number);
  }
  EXPECT_EQ(Movements().size(), 3u);
}

TEST_F(ProductServicesTest, TheHistoryListGivesTheMovementChosen) {
  for (const auto code : {"PLATE", "MUG"}) AddProduct({.code = code, .units = 2, .cost = 1});
  std::optional<TagProdTran> chosen;
  user.Start([&] {
    DataFile<TagProdTran> history{FileNo::kProductActivity};
    Books::Require(history.Open());
    chosen = LookupProdTranHistory("", history);
  });
  EXPECT_EQ(user.Title(), "Look Up Product Transactions");
  user.Choose("MUG");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->product, "MUG");
}

TEST_F(ProductServicesTest, APopUpIsAMessageButNoDescriptionLine) {
  AddDescription("MUG", ItemDescrKind::kPopUp);
  AddDescription("MUGS", ItemDescrKind::kHidden);
  EXPECT_TRUE(ItemHasMessages("MUG"));
  EXPECT_FALSE(ItemHasDescLines("MUG"));
  EXPECT_TRUE(ItemHasDescLines("MUGS"));
  EXPECT_FALSE(ItemHasMessages("MU"));
}

TEST(ProdNormalizeFlagsTest, OnlyNoAndZeroAreNo) {
  TagProduct product{.hasComponents{'n'}, .taxable{' '}, .commissionable{0}, .serialNumbers{1}};
  ProdNormalizeFlags(product);
  EXPECT_EQ(std::string({product.hasComponents.letter, product.taxable.letter,
                         product.commissionable.letter, product.serialNumbers.letter}),
            "NYNY");
}

}  // namespace
