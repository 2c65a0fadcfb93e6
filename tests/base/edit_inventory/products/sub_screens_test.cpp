#include "base/include/product_screens.h"
#include "base/include/records/message_code.h"
#include "base/include/records/substitute_product.h"
#include "messages/codes.h"
#include "tests/base/edit_inventory/products/items_test.h"

namespace {

using enum HistorySlot;
using ItemHistoryTest = ItemsTest;

TEST_F(ItemHistoryTest, UntouchedFiguresKeepTheirCentsAndParts) {
  AddProduct({.code = "PLATE", .purchaseFraction = 12});
  ChangeProduct("PLATE", [](TagProduct& plate) {
    plate.purchaseUnits[kLastYear] = 31;
    plate.purchaseUnits[kThisYear] = 600;
    plate.salesDollars[kLastYear] = 1000.49;
  });
  OpenProduct("PLATE");
  user.Press(Key::kShiftF3);
  EXPECT_TRUE(user.Sees("Purchase Dollars"));
  EXPECT_TRUE(user.CanPress(Key::kF2));
  user.Enter("Cost LY", "400");
  user.Enter("Purchase Units Budget", "60");
  EXPECT_EQ(user.Read("Purchase Units Variance"), "10");
  EXPECT_EQ(user.Read("Purchase Units %"), "20.00");
  user.Press(Key::kF10);
  user.Press(Key::kF10);

  EXPECT_FALSE(user.SeesBox());
  const TagProduct plate = ProductOnFile("PLATE");
  EXPECT_EQ(*plate.purchaseUnits[kLastYear], 31);
  EXPECT_EQ(*plate.purchaseUnits[kBudget], 720);
  EXPECT_EQ(*plate.salesDollars[kLastYear], 1000.49);
  EXPECT_EQ(*plate.profit[kLastYear], 600.49);
}

TEST_F(ItemHistoryTest, AServiceCountsItsUnitsInParts) {
  AddService({.code = "REPAIR", .fraction = 60});
  OpenService("REPAIR");
  user.Press(Key::kShiftF3);
  EXPECT_FALSE(user.CanPress(Key::kF2));  // unlike the product's, its bar lists no options
  user.Enter("Sales Units 1st YR YTD", "2.30");
  user.Enter("Sales Dollars Budget", "500");
  EXPECT_EQ(user.Read("Sales Units %"), "-100.00");
  EXPECT_EQ(user.Read("Sales Dollars %"), "0.00");
  user.Press(Key::kF10);

  EXPECT_EQ(*ServiceOnFile("REPAIR").salesUnits[kThisYear], 150);
  EXPECT_EQ(*ServiceOnFile("REPAIR").salesDollars[kBudget], 500);
}

class SubstitutesTest : public ItemsTest {
 protected:
  std::string StoredList() {
    std::string list;
    for (const auto& line : books.All<TagAltProduct>(FileNo::kSubstitutes)) {
      list += std::to_string(*line.sequence) + line.substitute.str() + " ";
    }
    return list;
  }
};

TEST_F(SubstitutesTest, TheListIsCheckedReorderedAndDeleted) {
  for (const auto code : {"A", "B", "C"}) AddProduct({.code = code});
  AddProduct({.code = "FEE", .tracking = InventoryTracking::kNonInventory});
  OpenProduct("A");
  user.Press(AltKey('P'));
  user.Enter("Substitute Code", "B");
  for (const auto& [code, fault] : {std::pair{"A", Msg::kProductInOwnList},
                                    {"NONE", Msg::kProductNotFound},
                                    {"FEE", Msg::kProductMustBeStocked},
                                    {"B", Msg::kSubstituteAlreadyListed},
                                    {"", Msg::kProductIsBlank}}) {
    user.Type(code);
    user.Press(Key::kEnter);
    user.Dismiss(fault);
  }
  user.Type("C");
  user.Press(Key::kF10);
  EXPECT_EQ(StoredList(), "0B 1C ");

  user.Press(AltKey('P'));
  user.Press(Key::kShiftF6);
  user.Press(Key::kDown);
  user.Enter("Substitute Code", "B");
  user.Press(Key::kF10);
  EXPECT_EQ(StoredList(), "0C 1B ");

  user.Press(AltKey('P'));
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteWholeList, "Yes");
  EXPECT_EQ(StoredList(), "");
  EXPECT_EQ(user.Title(), "Edit Product");
}

using ItemDescriptionsTest = ItemsTest;

TEST_F(ItemDescriptionsTest, LinesAreSavedWithoutGapsAndAMessageBringsItsText) {
  TagMessageCode care;
  care.code = "CARE";
  care.lines[0] = "Wash by hand";
  books.Add(FileNo::kMessageCodes, care);
  OpenProduct("MUG");
  user.Press(AltKey('A'));
  user.Fill("Description 1", "Dropped");
  user.Fill("Description 2", "Blue glaze");
  user.Fill("Type 4", "Pop-up");
  user.Enter("Message 4", "NONE");
  user.Dismiss(Msg::kMessageCodeNotFound);
  user.Enter("Message 4", "CARE");
  user.Fill("Description 4", "Typed over");
  user.Fill("Description 10", "Last");
  user.Press(Key::kShiftF7);
  user.Dismiss(Msg::kDescriptionsAreFull);
  user.Click("Description 1");
  user.Press(Key::kShiftF6);
  user.Press(Key::kShiftF7);
  EXPECT_EQ(user.Read("Description 2"), "Blue glaze");
  user.Press(Key::kF10);

  const auto lines = books.All<TagItemDescr>(FileNo::kItemDescriptions);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "Blue glaze");
  EXPECT_EQ(lines[1].text, "Wash by hand");
  EXPECT_EQ(lines[1].kind, ItemDescrKind::kPopUp);
  EXPECT_EQ(lines[2].sequence, 2);

  user.Press(AltKey('A'));
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteDescriptions, "Yes");
  EXPECT_EQ(user.Read("Description 1"), "");
  EXPECT_EQ(books.Count(FileNo::kItemDescriptions), 0);
}

TEST_F(ItemDescriptionsTest, AServiceIsNoProduct) {
  AddService({.code = "REPAIR"});
  user.Start([] { EditItemDescr("REPAIR", FileNo::kProducts); });
  user.Dismiss(Msg::kItemNotFound);
  EXPECT_TRUE(user.Finished());
}

}  // namespace
