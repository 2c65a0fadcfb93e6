#include "base/include/code_screens.h"
#include "base/include/records/price_break.h"
#include "base/include/records/product.h"
#include "base/include/records/warehouse.h"
#include "base/include/records/weight_unit.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "tests/base/core/security/secured_company_test.h"
#include "tests/support/other_station.h"

namespace {

class InventoryCodesTest : public CompanyTest {
 protected:
  void OpenOn(std::string_view table, std::string_view code) {
    user.Pick("Edit", "Tables", table);
    user.Enter("Code:", code);
  }
  void AddProduct(std::string_view warehouse, std::string_view unit) {
    TagProduct product;
    product.code = "PAN";
    product.warehouse = warehouse;
    product.weightUnit = unit;
    books.Add(FileNo::kProducts, product);
  }
};

TEST_F(InventoryCodesTest, TheStepsOfAPriceBreakMustRise) {
  OpenOn("Price Breaks", "VOL");
  EXPECT_FALSE(user.CanChange("Amount:"));
  user.Enter("Minimum 1", "10");
  user.Enter("Discount 1", "2.5");
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kMustBeAboveZero);
  user.Enter("Minimum 2", "10");
  user.Dismiss(Msg::kPriceBreaksOutOfOrder);
  user.Enter("Minimum 2", "20");
  user.Press(Key::kF10);

  const auto table = books.Get<TagPriceBreak>(FileNo::kPriceBreaks, "VOL");
  EXPECT_EQ(table.rounding, PriceRounding::kPenny);
  EXPECT_EQ(*table.steps[0].discountPercent, 2.5f);
  EXPECT_EQ(*table.steps[1].minimum, 20);
}

TEST_F(InventoryCodesTest, AnotherKindOfPriceBreakStartsWithoutAnAmount) {
  OpenOn("Price Breaks", "ONE");
  user.Enter("Type:", "Percentage");
  user.Enter("Amount:", "100.5");
  user.Dismiss(Msg::kPercentageTooLarge);
  user.Fill("Amount:", "100");
  user.Enter("Type:", "Flat Price");
  EXPECT_EQ(user.CursorField(), "Amount");
  EXPECT_EQ(user.Read("Amount:"), "0.0000");
  user.Fill("Amount:", "120.1234");
  user.Press(Key::kUp);
  EXPECT_EQ(user.CursorField(), "Type");
  user.Press(Key::kF10);

  const auto table = books.Get<TagPriceBreak>(FileNo::kPriceBreaks, "ONE");
  EXPECT_EQ(table.kind, PriceBreakKind::kFlatPrice);
  EXPECT_EQ(table.rounding, PriceRounding::kNone);
  EXPECT_EQ(*table.amount, 120.1234);
}

TEST_F(InventoryCodesTest, ACallersNewCodeStartsFromTheDefaults) {
  EditCaller<TagPriceBreak> caller;
  caller.record.code = "NEW";
  user.Start([&] { EditPriceBreaks(caller); });
  user.Press(Key::kF10);

  EXPECT_EQ(caller.record.code, "NEW");
  EXPECT_EQ(caller.record.rounding, PriceRounding::kPenny);
}

TEST_F(InventoryCodesTest, AWarehouseIsDeletedOnlyOnceNoProductNamesIt) {
  AddProduct("W1", "");
  OpenOn("Warehouses", "W1");
  user.Fill("Zone:", "North");
  user.Press(Key::kF10);
  EXPECT_EQ(books.Get<TagWarehouse>(FileNo::kWarehouses, "W1").address.zone, "North");

  user.Enter("Code:", "W1");
  user.Press(Key::kF6);
  user.Dismiss(Msg::kWarehouseInUse);
  books.Change<TagProduct>(FileNo::kProducts, "PAN", [](auto& pan) { pan.warehouse = "W12"; });
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteWarehouse, "Yes");
  EXPECT_EQ(books.Count(FileNo::kWarehouses), 0);
}

TEST_F(InventoryCodesTest, AWarehouseStaysWhenTheProductsCannotBeSearched) {
  books.Add(FileNo::kWarehouses, TagWarehouse{.code = Text<4>("W1")});
  const HeldByOtherStation<TagProduct> held(FileNo::kProducts);
  OpenOn("Warehouses", "W1");
  user.Press(Key::kF6);
  user.Dismiss("ZQAPROD");
  EXPECT_FALSE(user.SeesBox());
  EXPECT_EQ(books.Count(FileNo::kWarehouses), 1);
}

TEST_F(InventoryCodesTest, ANewWeightUnitNeedsAWeightAndIsNoSecondDefault) {
  OpenOn("Weight Units", "STONE");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kGramEquivalentIsInvalid);
  user.Enter("Gram equivalent:", "6350.2932");
  user.Fill("Default:", "Yes");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kDefaultWeightUnitExists);
  user.Fill("Default:", "No");
  user.Press(Key::kF10);
  EXPECT_EQ(*books.Get<TagWeightUnit>(FileNo::kWeightUnits, "stone").grams, 6350.2932);

  user.Enter("Code:", "lb");
  user.Press(Key::kF10);
  EXPECT_FALSE(user.SeesBox());
}

TEST_F(InventoryCodesTest, GramsAndUnitsInUseStay) {
  AddProduct("", "oz");
  OpenOn("Weight Units", "GM");
  EXPECT_FALSE(user.CanChange("Gram equivalent:"));
  EXPECT_FALSE(user.CanPress(Key::kF6));
  user.Enter("Code:", "oz");
  user.Press(Key::kF6);
  user.Dismiss(Msg::kWeightUnitUsedByProduct);
}

using WeightUnitRightTest = SecuredCompanyTest;

TEST_F(WeightUnitRightTest, ACallerCannotBypassIt) {
  EditCaller<TagWeightUnit> caller{EditAction::kAdd};
  user.Start([&] { EditWUCode(caller); });
  ASSERT_TRUE(user.SeesBox());
  user.Answer("OK");
  EXPECT_TRUE(user.Finished());

  Grant(CommandId::kWeightUnits);
  user.Start([&] { EditWUCode(caller); });
  EXPECT_EQ(user.Title(), "Edit Weight Unit");
}

}  // namespace
