#include "base/include/records/document.h"
#include "base/include/records/physical_count.h"
#include "menus/transactions/assembly/assembly_entry_rules.h"
#include "messages/assembly.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "tests/menus/transactions/assembly/assembly_test.h"

namespace {

class AssemblyEntryTest : public AssemblyTest {
 protected:
  AsmEntry Entered(double quantity, AssemblyKind kind = AssemblyKind::kAssemble) {
    AsmEntry entry = AsmEntryStart(kTestToday);
    const auto kit = AsmEntryCheckProduct(files, "KIT");
    EXPECT_TRUE(kit);
    entry.header.product = "KIT";
    entry.header.purchaseFraction = kit->purchaseFraction;
    entry.header.kind = kind;
    entry.header.quantity = quantity;
    EXPECT_TRUE(AsmEntryBuildLines(files, entry, CostingMethod::kAverage));
    return entry;
  }
  AsmEntry Reopened(std::string_view number, double quantity) {
    auto entry = AsmEntryOpen(files, number);
    EXPECT_TRUE(entry);
    entry->header.quantity = quantity;
    EXPECT_TRUE(AsmEntryBuildLines(files, *entry, CostingMethod::kAverage));
    return *entry;
  }
  double Committed(std::string_view code) { return ProductOnFile(code).committed; }
};

TEST_F(AssemblyEntryTest, ASavedAssemblyCommitsWhatItTakesFromStock) {
  AsmEntry entry = Entered(2);
  ASSERT_TRUE(AsmEntrySave(files, entry));
  EXPECT_EQ(*Assembly("00001").totalCost, 22);
  EXPECT_EQ(Committed("PAN"), 4);
  EXPECT_FALSE(Assembly("00001").posted);

  AsmEntry shortOne = Entered(6);  // 12 pans needed, 6 left uncommitted
  const TagAsmTranLine& pans = shortOne.lines[0].line;
  EXPECT_EQ(*pans.available, 6);
  EXPECT_EQ(*pans.shortage, 6);
  EXPECT_EQ(*pans.newOnHand, 0);
  EXPECT_EQ(*pans.cost, 18);
  EXPECT_TRUE(shortOne.lines[0].isShort());
  AsmEntrySetOverride(shortOne.lines[0], true);
  EXPECT_FALSE(shortOne.lines[0].isShort());
  ASSERT_TRUE(AsmEntrySave(files, shortOne));
  EXPECT_EQ(Committed("PAN"), 10);
}

TEST_F(AssemblyEntryTest, SavingAgainMovesOnlyTheDifference) {
  AsmEntry entry = Entered(2);
  ASSERT_TRUE(AsmEntrySave(files, entry));

  AsmEntry same = Reopened("00001", 2);
  EXPECT_EQ(*same.lines[0].line.available, 10);  // its own four count as there
  ASSERT_TRUE(AsmEntrySave(files, same));
  EXPECT_EQ(Committed("PAN"), 4);

  AsmEntry more = Reopened("00001", 3);
  ASSERT_TRUE(AsmEntrySave(files, more));
  EXPECT_EQ(Committed("PAN"), 6);
  EXPECT_EQ(*Assembly("00001").totalCost, 18 + 15);
  EXPECT_EQ(AssemblyLines().size(), 2u);
}

TEST_F(AssemblyEntryTest, AComponentAddedSinceIsStoredAndDeletedWithTheRest) {
  AsmEntry entry = Entered(1);
  ASSERT_TRUE(AsmEntrySave(files, entry));
  AddProduct({.code = "LID", .units = 5, .cost = 1});
  AddComponent("KIT", "LID", 3, 1);

  AsmEntry grown = Reopened("00001", 1);
  ASSERT_TRUE(AsmEntrySave(files, grown));
  EXPECT_EQ(AssemblyLines().size(), 3u);
  EXPECT_EQ(Committed("LID"), 1);

  AddProduct({.code = "KNOB", .units = 5, .cost = 1});
  AddComponent("KIT", "KNOB", 4, 1);
  AsmEntry again = Reopened("00001", 1);
  ASSERT_TRUE(AsmEntryDelete(files, again));
  EXPECT_TRUE(AssemblyLines().empty());
  EXPECT_EQ(Assembly("00001").reference, "DELETED");
  for (const char* code : {"PAN", "LID", "KNOB"}) EXPECT_EQ(Committed(code), 0) << code;
}

TEST_F(AssemblyEntryTest, ASaveThatFailsWritesNothing) {
  AsmEntry entry = Entered(2);
  TagAsmTranHdr theirs;  // another station took the number meanwhile
  theirs.number = entry.header.number;
  theirs.reference = "theirs";
  books.Add(FileNo::kAssemblyTranHeaders, theirs);

  user.Start([&] { EXPECT_FALSE(AsmEntrySave(files, entry)); });
  user.Dismiss("Error #   5");
  EXPECT_TRUE(AssemblyLines().empty());
  EXPECT_EQ(Committed("PAN"), 0);
  EXPECT_EQ(Assembly(entry.header.number).reference, "theirs");
}

TEST_F(AssemblyEntryTest, TakingApartCommitsTheBuiltUnits) {
  ChangeProduct("KIT", [](TagProduct& kit) { kit.onHand = 30; });
  EXPECT_EQ(AsmEntryDisassemblyLimit(AsmEntryStart(kTestToday), ProductOnFile("KIT")), 2);

  AsmEntry entry = Entered(2, AssemblyKind::kDisassemble);
  EXPECT_EQ(*entry.lines[0].line.newOnHand, 10 + 4);
  ASSERT_TRUE(AsmEntrySave(files, entry));
  EXPECT_EQ(Committed("KIT"), 24);
  EXPECT_EQ(Committed("PAN"), 0);
  EXPECT_EQ(AsmEntryDisassemblyLimit(*AsmEntryOpen(files, "00001"), ProductOnFile("KIT")), 2);

  ChangeProduct("KIT", [](TagProduct& kit) { kit.tracking = InventoryTracking::kNegative; });
  EXPECT_FALSE(AsmEntryDisassemblyLimit(AsmEntryStart(kTestToday), ProductOnFile("KIT")));
}

TEST_F(AssemblyEntryTest, DeletingANewTransactionKeepsItsNumber) {
  AsmEntry entry = Entered(1);
  ASSERT_TRUE(AsmEntryDelete(files, entry));
  EXPECT_TRUE(Assembly("00001").deleted);
  EXPECT_TRUE(AssemblyLines().empty());
  EXPECT_EQ(Committed("PAN"), 0);
  EXPECT_EQ(AsmEntryStart(kTestToday).header.number, "00002");
}

TEST_F(AssemblyEntryTest, CountsAndUnpostedDocumentsKeepAssembliesOut) {
  EXPECT_TRUE(AsmEntryAllowed());
  TagDocHdr order;
  order.key = {.docClass = DocClass::kOrder, .number = Text<11>("0000000001")};
  books.Add(FileNo::kPurchasingHeaders, order);
  EXPECT_TRUE(AsmEntryAllowed());

  TagDocHdr receipt = order;
  receipt.key.docClass = DocClass::kInvoice;
  books.Add(FileNo::kPurchasingHeaders, receipt);
  user.Start([] { EXPECT_FALSE(AsmEntryAllowed()); });
  user.Dismiss(Msg::kDocumentsBlockAssembly);

  books.Add(FileNo::kPhysicalCounts, TagPhysicalCount{.product = Text<15>("PAN")});
  user.Start([] { EXPECT_FALSE(AsmEntryAllowed()); });
  user.Dismiss(Msg::kCountsBlockAssembly);
}

TEST_F(AssemblyEntryTest, TheScreenBuildsTheLinesAndSavesThemUnposted) {
  user.Pick("Transactions", "Assembly");
  user.Press(Key::kEnter);
  EXPECT_EQ(user.Read("Number:"), "00001");
  user.Enter("Reference:", "run 1");
  user.Press(Key::kEnter);
  user.Enter("Action:", "Assemble");
  user.Enter("Product code:", "KIT");
  user.Enter("Quantity:", "2");
  EXPECT_THAT(user.Rows(),
              testing::ElementsAre(testing::ElementsAre("PAN", "10", "4", "0", "6", "No"),
                                   testing::ElementsAre("LABOR", "2", "2", "0", "0", "No")));
  user.Press(Key::kEsc);
  user.Dismiss(Msg::kFinishEntryFirst);
  user.Press(Key::kF10);
  EXPECT_EQ(*Assembly("00001").totalCost, 22);
  EXPECT_EQ(Committed("PAN"), 4);

  user.Enter("Number:", "1");
  EXPECT_EQ(user.Read("Product code:"), "KIT");
  EXPECT_FALSE(user.CanChange("Product code:"));
  user.Enter("Quantity:", "3");
  user.Press(Key::kF10);
  EXPECT_EQ(Committed("PAN"), 6);

  user.Enter("Number:", "1");
  user.Enter("Quantity:", "3");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteAssembly, "Yes");
  EXPECT_EQ(Assembly("00001").reference, "DELETED");
  EXPECT_EQ(Committed("PAN"), 0);
}

}  // namespace
