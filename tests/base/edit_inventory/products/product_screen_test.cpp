#include "base/include/change_code.h"
#include "base/include/notes.h"
#include "base/include/product_screens.h"
#include "base/include/records/defaults.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/user_defined_data.h"
#include "messages/ledger.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"
#include "tests/base/edit_inventory/products/items_test.h"
#include "tests/support/other_station.h"

namespace {

using ProductScreenTest = ItemsTest;

TEST_F(ProductScreenTest, EveryPageIsSavedUnderTheCodeTypedLast) {
  OpenProduct("FIRST");
  user.Fill("Description:", "Stoneware mug");
  user.Fill("Recall by:", "Both");
  user.Fill("Minimum:", "144");
  user.Fill("Product#2", "th-77");
  user.Fill("Sales price:", "4.6");
  user.Enter("Weight:", "0.8");
  EXPECT_EQ(user.Read("Weight unit"), "lb");
  user.Enter("Weight unit", "KG");
  user.Fill("Taxable:", "No");
  user.Press(Key::kNextPage);
  ASSERT_EQ(user.Page(), "Custom");
  user.Type("Blue");
  user.Enter("Code:", "MUG");
  EXPECT_LE(user.Size().width, 1300);
  EXPECT_LE(user.Size().height, 700);
  user.Press(Key::kF10);

  const TagProduct mug = ProductOnFile("MUG");
  EXPECT_EQ(mug.description, "Stoneware mug");
  EXPECT_EQ(mug.tracking, InventoryTracking::kNormal);
  EXPECT_EQ(mug.recallBy, RecallBy::kBoth);
  EXPECT_EQ(*mug.minimumQuantity, 144);
  EXPECT_EQ(mug.alternativeVendorProducts[1], "TH-77");
  EXPECT_EQ(*mug.salesPrice, 4.6);
  EXPECT_EQ(mug.weightUnit, "kg");
  EXPECT_FALSE(mug.taxable);
  EXPECT_EQ(books.Get<TagUDFItem>(FileNo::kProductUserFields, "MUG").data.texts[0], "Blue");
  EXPECT_EQ(books.Count(FileNo::kProducts), 1);
}

// A converted product or service may have a code in lower or mixed case: typed in capitals, it
// opens the item, and saving adds none beside it.
TEST_F(ProductScreenTest, ACodeStoredInAnotherCaseOpensItsItem) {
  AddProduct({.code = "low Mug", .description = "Converted mug"});
  AddService({.code = "repair", .price = 45});
  OpenProduct("LOW MUG");
  EXPECT_EQ(user.Read("Description:"), "Converted mug");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  OpenService("REPAIR");
  EXPECT_EQ(user.Read("Description:"), "repair");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  EXPECT_EQ(books.Count(FileNo::kProducts), 1);
  EXPECT_EQ(books.Count(FileNo::kServices), 1);
}

TEST_F(ProductScreenTest, ARefusedSaveNamesItsFieldAndWritesNothing) {
  AddService({.code = "REPAIR"});
  OpenProduct("REPAIR");
  user.Dismiss(Msg::kItemCodeInUse);
  EXPECT_EQ(user.Read("Code:"), "");
  user.Enter("Code:", "MUG");

  const struct {
    std::string_view field, wrong, right;
    MessageId fault;
  } kCases[] = {{"Fraction#2", "0", "1", Msg::kFractionIsZero},
                {"Group F", "NONE", " ", Msg::kPriceBreakNotFound},
                {"Code 2", "NONE", " ", Msg::kProductNotFound},
                {"Weight", "-1", "0", Msg::kWeightIsNegative}};
  for (const auto& test : kCases) {
    user.Fill(test.field, test.wrong);
    user.Press(Key::kF10);
    user.Dismiss(test.fault);
    EXPECT_TRUE(test.field.starts_with(user.CursorField())) << test.field;
    user.Fill(test.field, test.right);
  }
  books.ChangeSettings<TagInterface>(
      [](auto& interface) { interface.departmentalization = Departmentalization::kByInventory; });
  user.Press(Key::kF10);
  user.Dismiss(Msg::kDepartmentIsBlank);
  EXPECT_EQ(books.Count(FileNo::kProducts), 0);
}

TEST_F(ProductScreenTest, TrackingChangesOnlyWhereTheStockAllows) {
  AddProduct({.code = "STOCKED", .units = 3, .cost = 1});
  AddProduct({.code = "KIT"});
  AddComponent("KIT", "STOCKED");
  AddProduct({.code = "SHORT", .units = -2, .tracking = InventoryTracking::kNegative});
  AddProduct({.code = "EMPTY", .cost = 7});

  const struct {
    std::string_view code, wanted, was;
    MessageId fault;
  } kCases[] = {{"STOCKED", "Non-Inventory", "Normal", Msg::kStockPreventsNonInventory},
                {"KIT", "Non-Inventory", "Normal", Msg::kComponentsPreventNonInventory},
                {"SHORT", "Normal", "Negative", Msg::kShortageNeedsNegativeTracking}};
  user.Pick("Edit", "Products");
  for (const auto& test : kCases) {
    user.Enter("Code:", test.code);
    user.Enter("Inventory tracking:", test.wanted);
    user.Dismiss(test.fault);
    user.Fill("Inventory tracking:", test.was);
  }

  user.Enter("Code:", "EMPTY");
  user.Enter("Inventory tracking:", "Non-Inventory");
  EXPECT_FALSE(user.CanChange("Standard:"));
  user.Press(Key::kF7);
  user.Dismiss(Msg::kProductIsNotStocked);
  user.Press(Key::kF10);
  EXPECT_EQ(*ProductOnFile("EMPTY").standardCost, 0);
  EXPECT_EQ(*ProductOnFile("EMPTY").averageCost, 0);
}

TEST_F(ProductScreenTest, AProductInUseCannotBeDeleted) {
  AddProduct({.code = "STOCKED", .units = 3, .cost = 1});
  for (const auto code : {"ORDERED", "KIT", "PART"}) AddProduct({.code = code});
  ChangeProduct("ORDERED", [](TagProduct& product) { product.onOrder = 1; });
  AddComponent("KIT", "PART");

  user.Pick("Edit", "Products");
  for (const auto& [code, fault] : {std::pair{"STOCKED", Msg::kProductHasStock},
                                    {"ORDERED", Msg::kProductHasStock},
                                    {"KIT", Msg::kProductUsedInAssembly},
                                    {"PART", Msg::kProductUsedInAssembly}}) {
    user.Enter("Code:", code);
    user.Press(Key::kF6);
    user.Dismiss(fault);
  }
  EXPECT_EQ(books.Count(FileNo::kProducts), 4);
}

TEST_F(ProductScreenTest, DeletingTakesOnlyTheProductsOwnLinesAndHistory) {
  for (const auto code : {"MUG", "MUGS"}) {
    AddProduct({.code = code, .units = 3});
    AddDescription(code, ItemDescrKind::kPopUp);
  }
  ChangeProduct("MUG", [](TagProduct& mug) {
    mug.onHand = 0;
    mug.salesUnits[HistorySlot::kLastYear] = 3;
  });
  OpenProduct("MUG");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteProductHistory, "Continue");
  user.Answer(Msg::kAskDeleteProduct, "Yes");
  user.Answer(Msg::kAskDeleteProductTransactions, "Yes");

  EXPECT_EQ(books.Count(FileNo::kProducts), 1);
  ASSERT_EQ(books.Count(FileNo::kItemDescriptions), 1);
  ASSERT_EQ(Movements().size(), 1u);
  EXPECT_EQ(Movements()[0].product, "MUGS");
}

// Codes too long for a note's name begin alike; a name that one record keeps, with or without a
// note written, is no other's, and a code renamed away leaves its note with its record.
TEST_F(ProductScreenTest, ProductsWhoseCodesBeginAlikeNeverShareANote) {
  for (const auto code : {"CASTIRONPAN-10", "CASTIRONPAN-12"}) AddProduct({.code = code});
  OpenProduct("CASTIRONPAN-10");
  user.Press(Key::kF3);
  user.Press(Key::kEsc);
  user.Enter("Code:", "CASTIRONPAN-12");
  user.Press(Key::kF3);
  user.Type("Seasoned");
  user.Press(Key::kF10);
  const std::string note = ProductOnFile("CASTIRONPAN-12").noteFile.str();
  EXPECT_NE(note, ProductOnFile("CASTIRONPAN-10").noteFile.str());

  user.Enter("Code:", "CASTIRONPAN-10");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteProduct, "Yes");
  EXPECT_TRUE(ReadWholeFile(folder + "/" + note)->starts_with("Seasoned"));

  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kProducts, "CASTIRONPAN-12", "SKILLET"}));
  AddProduct({.code = "CASTIRONPAN-12"});
  user.Enter("Code:", "CASTIRONPAN-12");
  user.Press(Key::kF3);
  EXPECT_FALSE(user.Sees("Seasoned"));
  user.Press(Key::kEsc);
  user.Enter("Code:", "SKILLET");
  user.Press(Key::kF3);
  EXPECT_TRUE(user.Sees("Seasoned"));
  user.Press(Key::kEsc);
}

TEST_F(ProductScreenTest, AProductPickedFromTheListSavesButNeverOverAnotherStationsStock) {
  AddProduct({.code = "MUG", .units = 10, .cost = 2});
  user.Pick("Edit", "Products");
  for (const bool soldMeanwhile : {false, true}) {
    user.Press(Key::kF5);
    user.Choose("MUG");
    user.Fill("Bin:", soldMeanwhile ? "B-2" : "B-1");
    if (soldMeanwhile) ChangeProduct("MUG", [](TagProduct& mug) { mug.onHand = 4; });
    user.Press(Key::kF10);
  }
  user.Answer("OK");
  EXPECT_EQ(user.Read("Sales units:"), "4");
  EXPECT_EQ(ProductOnFile("MUG").bin, "B-1");
}

TEST_F(ProductScreenTest, ACallerGetsOneNewProductAndNoExtraKeys) {
  EditCaller<TagProduct> caller{EditAction::kAdd};
  EditResult result{};
  user.Start([&] { result = EditProduct(caller); });
  user.Enter("Code:", "MUG");
  for (const Key key : {Key::kF6, Key::kF8, Key::kShiftF3, AltKey('P')}) {
    EXPECT_FALSE(user.CanPress(key));
  }
  user.Press(Key::kF10);
  EXPECT_EQ(result, EditResult::kSaved);
  EXPECT_EQ(caller.record.code, "MUG");

  user.Start([] { EditProductFromArgs("cdno='MUG'"); });
  EXPECT_EQ(user.Read("Code:"), "MUG");
}

TEST_F(ProductScreenTest, ChangedDefaultsStartTheNextProduct) {
  user.Pick("Edit", "Products");
  user.Press(Key::kShiftF9);
  user.Fill("Taxable:", "No");
  user.Fill("Fraction#2", "0");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kFractionIsZero);
  user.Fill("Fraction#2", "6");
  books.ChangeSettings<TagDefaults>([](auto& defaults) { defaults.vendor.code = "KEPT"; });
  user.Press(Key::kF10);
  user.Enter("Code:", "MUG");
  user.Press(Key::kF10);

  EXPECT_FALSE(ProductOnFile("MUG").taxable);
  EXPECT_EQ(*ProductOnFile("MUG").salesFraction, 6);
  EXPECT_EQ(books.Settings<TagDefaults>().vendor.code, "KEPT");
}

TEST_F(ProductScreenTest, DefaultsThatCannotBeSavedAreNotDroppedInSilence) {
  user.Start(ProductDefaults);
  user.Fill("Taxable:", "No");
  SettingsFile general;
  ASSERT_TRUE(general.Open() && general.Read<TagDefaults>() && general.Delete());
  user.Press(Key::kF10);
  user.Dismiss("ZQAGNRL");
  // Starting over puts the built-in defaults on file.
  EXPECT_EQ(user.Read("Taxable:"), "Yes");
  EXPECT_EQ(*books.Settings<TagDefaults>().product.salesFraction, 1);
}

TEST_F(ProductScreenTest, DefaultsThatCannotBeReadShowAnEmptyRecord) {
  books.Damage<TagDefaults>(FileNo::kGeneral, "0Defaults");
  user.Start(ProductDefaults);
  user.Dismiss("ZQAGNRL");
  EXPECT_EQ(user.Read("Fraction#1"), "0");
  EXPECT_EQ(user.Read("Fraction#2"), "0");
  EXPECT_EQ(user.Read("Taxable:"), "No");
}

TEST_F(ProductScreenTest, TheDefaultsDoNotOpenWithoutTheProductsFile) {
  const std::string products = FileGetPath(FileNo::kProducts);
  ASSERT_TRUE(RecMgrReleaseFile(products).outcome);
  ASSERT_TRUE(ZqFxFileDelete(products));
  user.Start(ProductDefaults);
  user.Dismiss("ZQAPROD");
  EXPECT_TRUE(user.Finished());
}

TEST_F(ProductScreenTest, AProductThatAnotherStationHoldsCannotBeOpened) {
  AddProduct({.code = "MUG"});
  const HeldByOtherStation<TagProduct> held(FileNo::kProducts, "MUG");
  OpenProduct("MUG");
  user.Dismiss("ZQAPROD");
  EXPECT_EQ(user.Read("Code:"), "");
}

TEST_F(ProductScreenTest, OnlyAProductWithAComponentListIsAKit) {
  AddProduct({.code = "LID"});
  OpenProduct("KIT");
  EXPECT_FALSE(user.CanChange("Assembled kit:"));
  user.Press(Key::kShiftF5);
  user.Enter("Code", "LID");
  user.Enter("Units", "2");
  user.Press(Key::kF10);
  user.Fill("Assembled kit:", "Yes");
  user.Press(Key::kShiftF5);
  EXPECT_TRUE(ProductOnFile("KIT").assembledKit);

  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteWholeList, "Yes");
  EXPECT_EQ(user.CursorField(), "Commissionable");
  EXPECT_FALSE(ProductOnFile("KIT").assembledKit);
  user.Press(Key::kF10);
  EXPECT_FALSE(user.SeesBox());
}

using ServiceScreenTest = ItemsTest;

TEST_F(ServiceScreenTest, ANewServiceNeedsAFreeCodeAndAFractionThatThenStays) {
  AddProduct({.code = "MUG"});
  OpenService("MUG");
  user.Dismiss(Msg::kItemCodeInUse);
  user.Enter("Code:", "REPAIR");
  user.Fill("Price:", "45");
  user.Fill("Fraction:", "0");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kFractionIsZero);
  user.Fill("Fraction:", "60");
  user.Press(Key::kF10);

  EXPECT_EQ(*ServiceOnFile("REPAIR").price, 45);
  EXPECT_EQ(*ServiceOnFile("REPAIR").fraction, 60);
  user.Enter("Code:", "REPAIR");
  EXPECT_FALSE(user.CanChange("Fraction:"));
}

// F6 is live on the blank form and asks for the code; a code not on file greys it.
TEST_F(ServiceScreenTest, F6OnTheBlankFormAsksForTheCode) {
  user.Pick("Edit", "Services");
  ASSERT_TRUE(user.CanPress(Key::kF6));
  user.Press(Key::kF6);
  user.Dismiss(Msg::kServiceIsBlank);
  user.Enter("Code:", "REPAIR");
  EXPECT_FALSE(user.CanPress(Key::kF6));
}

TEST_F(ServiceScreenTest, AComponentStaysAndABudgetIsNoHistory) {
  AddService({.code = "LABOR"});
  AddComponent("KIT", "LABOR");
  AddService({.code = "REPAIR"});
  AddDescription("REPAIR", ItemDescrKind::kHidden);
  books.Change<TagService>(FileNo::kServices, "REPAIR",
                           [](auto& service) { service.salesDollars[HistorySlot::kBudget] = 900; });
  OpenService("LABOR");
  user.Press(Key::kF6);
  user.Dismiss(Msg::kServiceUsedInAssembly);
  user.Enter("Code:", "REPAIR");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteService, "Yes");

  EXPECT_EQ(books.Count(FileNo::kServices), 1);
  EXPECT_EQ(books.Count(FileNo::kItemDescriptions), 0);
}

}  // namespace
