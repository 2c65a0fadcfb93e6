#include "base/include/records/assembly.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/user.h"
#include "base/include/router.h"
#include "base/include/users.h"
#include "messages/assembly.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "messages/ledger.h"
#include "tests/support/document_fixture.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

// KIT is built from two mugs and a fitting, and sold as those parts; 25 of them are in stock at
// 3.00.
class FlyScreenTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    AddProduct({.code = "KIT", .price = 20, .units = 25, .cost = 3});
    ChangeProduct("KIT", [](TagProduct& kit) { kit.hasComponents = kit.assembledKit = true; });
    books.Add(FileNo::kAssemblyComponents,
              TagAssemblyComponent{Text<15>("KIT"), 1, Text<15>("MUG"), 2.0});
    books.Add(FileNo::kAssemblyComponents,
              TagAssemblyComponent{Text<15>("KIT"), 2, Text<15>("FIX"), 1.0});
    user.Start([] { MenuDispatchCommand(CommandId::kInvoices); });
    Keys({"", "", "ACME"});
    user.Press(Key::kF10);
    Keys({"KIT"});  // the cursor is on the description
  }
  void Keys(std::initializer_list<std::string_view> texts) {
    for (const auto text : texts) {
      user.Type(text);
      user.Press(Key::kEnter);
    }
  }
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (const auto& row : user.Rows()) items.push_back(row.at(0));
    return items;
  }
};

TEST_F(FlyScreenTest, AKitIsBuiltAndPostedFromTheInvoiceLine) {
  user.Press(Key::kShiftF5);
  EXPECT_EQ(user.Read("Product code:"), "KIT");
  user.Enter("Reference:", "fly");
  user.Enter("Quantity:", "3");
  EXPECT_EQ(user.Rows().size(), 2u);
  EXPECT_EQ(user.Rows()[0].at(0), "MUG");
  user.Press(Key::kF10);
  user.Answer("Continue");  // the posting's result

  EXPECT_EQ(*ProductOnFile("KIT").onHand, 25 + 3);
  EXPECT_EQ(*ProductOnFile("MUG").onHand, 40 - 6);
  const auto assemblies = books.All<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders);
  ASSERT_EQ(assemblies.size(), 1u);
  EXPECT_TRUE(assemblies[0].posted);
  EXPECT_TRUE(books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {"AS", "00001"}).posted);
  // The line may still change; its components follow when it is left.
  EXPECT_THAT(Items(), ElementsAre("KIT"));
  user.Press(Key::kDown);
  EXPECT_THAT(Items(), ElementsAre("KIT", "D", "D"));
}

// The kit may be sold from TOP, but its mugs are kept in RIV, where the clerk may not go.
TEST_F(FlyScreenTest, AKitTakesNoComponentFromAWarehouseTheUserMayNotUse) {
  ChangeProduct("KIT", [](TagProduct& kit) { kit.warehouse = "TOP"; });
  ChangeProduct("MUG", [](TagProduct& mug) { mug.warehouse = "RIV"; });
  books.Add(FileNo::kWarehouseRights, TagWarehouseRight{Text<15>("CLERK"), Text<4>("TOP")});
  LimitUserToGrantedWarehouses();
  books.Change<TagUserRecord>(FileNo::kUsers, "CLERK",
                              [](TagUserRecord& clerk) { UserSetAllRights(clerk, true); });
  user.Press(Key::kShiftF5);
  user.Enter("Reference:", "fly");
  user.Enter("Quantity:", "3");
  user.Dismiss(Msg::kLineWarehouseDenied);
  EXPECT_EQ(*ProductOnFile("MUG").committed, 0);
  EXPECT_EQ(*ProductOnFile("MUG").onHand, 40);
  EXPECT_TRUE(books.All<TagAsmTranLine>(FileNo::kAssemblyTranLines).empty());
}

// The mark of a deleted assembly is no reference for a new one.
TEST_F(FlyScreenTest, TheReferenceMayNotReadAsDeleted) {
  user.Press(Key::kShiftF5);
  user.Enter("Reference:", "DELETED");
  user.Dismiss(Msg::kReferenceIsReserved);
  EXPECT_EQ(user.CursorField(), "Reference");
  user.Enter("Reference:", "fly");
  user.Enter("Quantity:", "1");
  user.Press(Key::kF10);
  user.Answer("Continue");
  EXPECT_EQ(books.All<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders).at(0).reference, "fly");
}

// The line keeps what it ships; it is costed as the kit now stands, and its components are
// described for that quantity.
TEST_F(FlyScreenTest, TheBuiltKitsAreDescribedUnderTheLineForWhatItShips) {
  Keys({"", "30"});
  EXPECT_EQ(user.Read("Shipped"), "25");
  user.Press(Key::kShiftF5);
  user.Press(Key::kEnter);
  user.Enter("Quantity:", "5");
  user.Press(Key::kF10);
  user.Answer("Continue");  // the posting's result

  user.Press(Key::kDown);

  EXPECT_EQ(*ProductOnFile("KIT").onHand, 30);
  // 25 at 3.00, and 5 of two mugs at 2.25 and a fitting at 45.00.
  EXPECT_EQ(*ProductOnFile("KIT").averageCost, 10.75);
  const TagDocLine sold = books.All<TagDocLine>(DocKindOf(DocKind::kInvoice).lines).at(0);
  EXPECT_EQ(*sold.unitCost, 10.75);
  EXPECT_EQ(*sold.extendedCost, 25 * 10.75);
  const auto rows = user.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at(3), "25");  // shipped
  EXPECT_EQ(rows[0].at(4), "5");   // back-ordered
  EXPECT_THAT(rows[1].at(1), testing::EndsWith("Qty           50"));
  EXPECT_THAT(rows[2].at(1), testing::EndsWith("Qty           25"));
}

// A product built from parts but sold whole, and one sold in place of the kit built, bring no
// description of what was built.
TEST_F(FlyScreenTest, OnlyTheKitSoldInItsPartsIsDescribed) {
  AddProduct({.code = "BOX"});
  ChangeProduct("BOX", [](TagProduct& box) { box.hasComponents = true; });
  books.Add(FileNo::kAssemblyComponents,
            TagAssemblyComponent{Text<15>("BOX"), 1, Text<15>("FIX"), 3.0});
  user.Enter("Item Number", "BOX");
  user.Press(Key::kShiftF5);
  user.Press(Key::kEnter);
  user.Enter("Quantity:", "1");
  user.Press(Key::kF10);
  user.Answer("Continue");  // the posting's result
  user.Press(Key::kDown);
  EXPECT_THAT(Items(), ElementsAre("BOX"));

  ChangeProduct("BOX", [](TagProduct& box) { box.assembledKit = true; });
  Keys({"KIT"});
  user.Press(Key::kShiftF5);
  user.Press(Key::kEnter);
  user.Enter("Quantity:", "1");
  user.Press(Key::kF10);
  user.Answer("Continue");
  user.Enter("Item Number", "BOX");
  user.Press(Key::kDown);
  EXPECT_THAT(Items(), ElementsAre("BOX", "BOX", "D"));  // one fitting, from the list
}

TEST_F(FlyScreenTest, AComponentCanBeAddedChangedAndTakenOut) {
  user.Press(Key::kShiftF5);
  user.Press(Key::kEnter);
  user.Enter("Quantity:", "1");
  user.Press(Key::kDown, 2);  // to the blank row
  user.Press(Key::kF5);
  user.Answer(Msg::kAskProductOrService, "Product");
  user.Choose("PIN");
  EXPECT_EQ(user.Read("Component"), "PIN");
  user.Press(Key::kEnter);
  user.Enter("Needed", "3");
  user.Press(Key::kEnter);
  EXPECT_EQ(*ProductOnFile("PIN").committed, 3);

  user.Press(Key::kUp);
  user.Press(Key::kShiftF6);
  EXPECT_EQ(*ProductOnFile("PIN").committed, 0);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteAssembly, "Yes");
  EXPECT_EQ(*ProductOnFile("MUG").committed, 0);
  EXPECT_EQ(books.All<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders).at(0).reference, "DELETED");
}

TEST_F(FlyScreenTest, ABuildThatStopsLeavesNothingAndTheInvoiceGoesOn) {
  books.Add(FileNo::kAssemblyComponents,
            TagAssemblyComponent{Text<15>("KIT"), 3, Text<15>("NOSUCH"), 1.0});
  user.Press(Key::kShiftF5);
  user.Press(Key::kEnter);
  user.Enter("Quantity:", "1");
  user.Dismiss(Msg::kComponentNotOnFile);
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");

  EXPECT_EQ(books.Count(FileNo::kAssemblyTranHeaders), 0);
  EXPECT_EQ(*ProductOnFile("MUG").committed, 0);
  EXPECT_THAT(Items(), ElementsAre("KIT"));
}

TEST_F(FlyScreenTest, AnotherKitCanBeChosenAndItsBillOfMaterialsPrintsOnceItIsPosted) {
  AddProduct({.code = "BOX"});
  ChangeProduct("BOX", [](TagProduct& box) { box.hasComponents = true; });
  books.Add(FileNo::kAssemblyComponents,
            TagAssemblyComponent{Text<15>("BOX"), 1, Text<15>("FIX"), 3.0});
  AddProduct({.code = "LOOSE"});
  user.Press(Key::kShiftF5);
  user.Press(Key::kF5);
  user.Choose("LOOSE");
  user.Dismiss(Msg::kNoComponentList);
  EXPECT_EQ(user.Read("Product code:"), "KIT");
  user.Press(Key::kF5);
  user.Choose("BOX");
  EXPECT_EQ(user.Read("Product code:"), "BOX");
  user.Enter("Reference:", "fly");
  user.Enter("Quantity:", "2");
  EXPECT_THAT(Items(), ElementsAre("FIX"));

  user.Press(Key::kShiftF7);
  user.Answer("Continue");  // the posting's result
  // A service is never short.
  EXPECT_EQ(PreviewReport(user).Line("FIX").substr(0, 9), "FIX 6 6 0");
  EXPECT_EQ(*ProductOnFile("BOX").onHand, 2);
}

}  // namespace
