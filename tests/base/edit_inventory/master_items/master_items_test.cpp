#include "base/include/master_items.h"

#include <gmock/gmock.h>

#include "base/include/master_item.h"
#include "base/include/records/product_mask.h"
#include "base/include/records/warehouse.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/other_station.h"
#include "tests/support/printed_report.h"

namespace {

class MasterItemsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    DataFile<TagWarehouse> warehouses{FileNo::kWarehouses};
    ASSERT_TRUE(warehouses.Open());
    for (const char* code : {"E", "W"}) ASSERT_TRUE(warehouses.Insert({.code = Text<4>(code)}));
    ASSERT_TRUE(products_.Open());
  }

  void StartShirt() {
    user.Start(EditMasterItems);
    user.Enter("Code", "SHIRT");
    user.Enter("Description", "Shirt");
  }

  void Attach(std::string_view product, std::string_view warehouse) {
    user.Enter("Item Number", product);
    user.Fill("Warehouse", warehouse);
    user.Press(Key::kDown);
  }

  DataFile<TagProduct> products_{FileNo::kProducts};
};

TEST_F(MasterItemsTest, CreatesTheMissingProductsFromTheItemAsItIsOnShow) {
  AddService({.code = "E/SHIRT"});
  StartShirt();
  user.Fill("Sales fraction", "0");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kFractionIsZero);
  user.Fill("Sales fraction", "1");
  user.Press(Key::kF10);

  user.Press(Key::kShiftF7);
  EXPECT_EQ(user.Read("Separator"), "-");
  user.Enter("Item code", "Warehouse-Master");
  user.Fill("Separator", "/");
  user.Press(Key::kF10);

  user.Enter("Code", "SHIRT");
  user.Fill("Sales price", "12.50");
  user.Press(Key::kF7);
  user.Answer(Msg::kAskCreateWarehouseProducts, "Create");
  SendReportToFile(user, "Text file", "created.txt");
  user.Dismiss("E/SHIRT");

  const TagProduct created = ProductOnFile("W/SHIRT");
  EXPECT_EQ(created.description.str(), "Shirt-W");
  EXPECT_EQ(created.masterItem.str(), "SHIRT");
  EXPECT_EQ(created.warehouse.str(), "W");
  EXPECT_EQ(*created.salesPrice, 12.50);
  EXPECT_TRUE(products_.Peek("E/SHIRT").missing());
}

TEST_F(MasterItemsTest, AttachedProductsAddUpAndKeepWhatOthersWroteMeanwhile) {
  AddProduct({.code = "RED", .units = 10, .cost = 10});
  AddProduct({.code = "TAN", .units = 20, .cost = 15});
  AddProduct({.code = "DOZEN", .salesFraction = 12});
  StartShirt();
  user.Click("Detail Items");
  user.Enter("Item Number", "DOZEN");
  user.Dismiss(Msg::kFractionsDifferFromMaster);
  Attach("RED", "E");
  Attach("TAN", "W");
  user.Enter("Item Number", "RED");
  user.Dismiss(Msg::kProductAlreadyInMaster);
  user.Fill("Item Number", "");

  user.Press(Key::kUp);
  user.Fill("Price", "9");
  auto tan = products_.Find("TAN");
  tan->committed = 4;
  ASSERT_TRUE(products_.Update(*tan));
  user.Press(Key::kF10);
  EXPECT_EQ(*ProductOnFile("TAN").salesPrice, 9);

  CMasterItem master;
  ASSERT_TRUE(master.QueryMasterItems({}, "SHIRT", "SHIRT"));
  EXPECT_EQ(master.ConsolidateSubitems(), 2);
  EXPECT_EQ(*master.pProd()->available, 26);
  EXPECT_EQ(master.GetProductCurBal(), 400);
  EXPECT_EQ(master.GetProductAvg(), 13.3333);
  master.SetWhFrom("W");
  ASSERT_TRUE(master.QueryMasterItems());
  EXPECT_EQ(master.GetFirstProd()->code.str(), "TAN");
  EXPECT_EQ(master.GetNextProd(), nullptr);
}

// The item-code defaults are saved over what was read only: another station's change meanwhile is
// said and shown.
TEST_F(MasterItemsTest, TheItemCodeDefaultsNeverGoOverAnotherStationsChange) {
  user.Start(EditMasterItems);
  user.Press(Key::kShiftF7);
  user.Fill("Separator:", "/");
  books.ChangeSettings<TagProductMask>([](auto& mask) { mask.separator = '.'; });
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  EXPECT_EQ(user.Read("Separator:"), ".");
  EXPECT_EQ(books.Settings<TagProductMask>().separator, '.');
  user.Press(Key::kF10);
  EXPECT_EQ(books.Settings<TagProductMask>().separator, '.');
  user.Press(Key::kEsc);
  while (!user.Finished() && user.SeesBox()) user.Answer("Yes");
}

TEST_F(MasterItemsTest, IsDeletedOnlyAfterItsProductsHaveLeft) {
  AddProduct({.code = "RED", .units = 10, .cost = 10});
  StartShirt();
  user.Press(Key::kPageDown);
  Attach("RED", "E");
  user.Press(Key::kF5);
  user.Answer(Msg::kAskWarehouseOrProduct, "Warehouse");
  user.Choose("W");
  user.Press(Key::kUp);
  EXPECT_EQ(ProductOnFile("SHIRT-W").description.str(), "Shirt-W");
  EXPECT_FALSE(user.CanChange("Sales fraction"));
  user.Press(Key::kF6);
  user.Dismiss(Msg::kMasterItemHasProducts);

  user.Press(Key::kShiftF6);
  user.Answer(Msg::kAskDetachOrDeleteProduct, "Delete");
  user.Dismiss(Msg::kProductHasStock);
  for (const char* answer : {"Detach", "Delete"}) {
    user.Press(Key::kShiftF6);
    user.Answer(Msg::kAskDetachOrDeleteProduct, answer);
  }
  EXPECT_TRUE(ProductOnFile("RED").masterItem.blank());
  EXPECT_TRUE(products_.Peek("SHIRT-W").missing());

  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteMasterItem, "Yes");
  CMasterItem master;
  ASSERT_TRUE(master.TableOpen());
  EXPECT_TRUE(master.ReadItem("SHIRT").missing());
}

TEST_F(MasterItemsTest, ALineStaysWhenItsProductCannotLeave) {
  const TagMasterItem shirt{.code = Text<11>("SHIRT"), .purchaseFraction = 1, .salesFraction = 1};
  books.Add(FileNo::kMasterItems, shirt);
  books.Add(FileNo::kProducts, CMasterItem(shirt).ProductFor("RED", "E"));
  products_.Close();
  const HeldByOtherStation<TagProduct> held(FileNo::kProducts, "RED");
  StartShirt();
  user.Press(Key::kPageDown);
  for (const char* answer : {"Detach", "Delete"}) {
    user.Press(Key::kShiftF6);
    user.Answer(Msg::kAskDetachOrDeleteProduct, answer);
    user.Dismiss("ZQAPROD");
    EXPECT_EQ(user.Read("Item Number"), "RED");
  }
  EXPECT_EQ(ProductOnFile("RED").masterItem, "SHIRT");
}

}  // namespace
