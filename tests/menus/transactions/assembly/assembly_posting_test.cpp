#include <fmt/core.h>

#include "base/include/assembly_posting.h"
#include "base/include/error_dialogs.h"
#include "base/include/records/gl_transaction.h"
#include "keys/ledger.h"
#include "menus/transactions/assembly/assembly_build.h"
#include "menus/transactions/assembly/immediate_posting.h"
#include "messages/assembly.h"
#include "messages/reports.h"
#include "tests/menus/transactions/assembly/assembly_test.h"

namespace {

using testing::ElementsAre;

class AssemblyPostingTest : public AssemblyTest {
 protected:
  FlyAssembly Build(double quantity, std::string_view product = "KIT") {
    FlyAssembly assembly = AsmFlyPrepare(ProductOnFile(product), kTestToday);
    assembly.header.quantity = quantity;
    assembly.header.reference = "run 1";
    EXPECT_TRUE(AsmFlyBuild(files, assembly, CostingMethod::kAverage));
    return assembly;
  }
  std::vector<std::string> EntryLines() {
    std::vector<std::string> texts;
    for (const auto& line : books.All<TagGLTranLine>(FileNo::kGLTranLines)) {
      if (line.journal != kAssemblyJournal) continue;
      texts.push_back(fmt::format("{} {} {} {} {}", line.journal.view(), *line.line,
                                  line.account.view(), static_cast<char>(line.side), *line.amount));
    }
    return texts;
  }
  std::vector<TagProdTran> AssemblyMovements() {
    std::vector<TagProdTran> movements;
    for (const auto& movement : Movements()) {
      if (movement.source == ProdTranSource::kAssembly) movements.push_back(movement);
    }
    return movements;
  }
};

TEST_F(AssemblyPostingTest, ABuildCommitsTheComponentsAndCostsWhatItTakes) {
  const FlyAssembly assembly = Build(2);

  EXPECT_EQ(assembly.header.number, "00001");
  EXPECT_EQ(*Assembly("00001").totalCost, 22);
  const auto lines = AssemblyLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].component, "PAN");
  EXPECT_EQ(*lines[0].needed, 4);
  EXPECT_EQ(*lines[0].cost, 12);
  EXPECT_EQ(*lines[0].newOnHand, 6);
  EXPECT_EQ(*lines[1].cost, 10);
  EXPECT_EQ(*ProductOnFile("PAN").committed, 4);
}

TEST_F(AssemblyPostingTest, PostingMovesStockAndValueAndWritesTheAssemblyJournal) {
  const FlyAssembly assembly = Build(2);
  ASSERT_TRUE(AssemblyPostImmediate(files, assembly.header.number));

  const TagProduct pan = ProductOnFile("PAN");
  EXPECT_EQ(*pan.onHand, 6);
  EXPECT_EQ(*pan.committed, 0);
  EXPECT_EQ(*pan.valueOnHand, 18);
  const TagProduct kit = ProductOnFile("KIT");
  EXPECT_EQ(*kit.onHand, 24);  // two dozen
  EXPECT_EQ(*kit.valueOnHand, 22);
  EXPECT_EQ(*kit.averageCost, 11);
  EXPECT_EQ(*kit.lastPurchasePrice, 11);
  EXPECT_TRUE(Assembly("00001").posted);

  EXPECT_THAT(EntryLines(),
              ElementsAre("AS 1 1310 D 22", "AS 1000 5400 C 10", "AS 1001 1310 C 12"));
  EXPECT_TRUE(books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {"AS", "00001"}).posted);
  EXPECT_EQ(books.Balance(kInventoryAccount), 30 + 10);
  EXPECT_EQ(books.Balance(kLaborAccount), -10);

  const auto movements = AssemblyMovements();  // by product
  ASSERT_EQ(movements.size(), 2u);
  EXPECT_EQ(movements[0].product, "KIT");
  EXPECT_EQ(movements[0].document, "00001");
  EXPECT_EQ(*movements[0].quantity, 24);
  EXPECT_EQ(*movements[0].unitCost, 11);  // the cost of a dozen, as for the components
  EXPECT_EQ(*movements[0].decimalQuantity, 2);
  EXPECT_EQ(movements[1].product, "PAN");
  EXPECT_EQ(movements[1].kind, ProdTranKind::kDecreaseQuantity);
  EXPECT_EQ(*movements[1].quantity, -4);
  EXPECT_EQ(*movements[1].amount, -12);
  EXPECT_EQ(*movements[1].unitCost, 3);
}

TEST_F(AssemblyPostingTest, ProductsOnlyMakeNoLaborLine) {
  AddProduct({.code = "POT", .units = 5, .cost = 4});
  AddComponent("TWIN", "POT", 1, 2);
  AddProduct({.code = "TWIN"});
  ChangeProduct("TWIN", [](TagProduct& twin) { twin.hasComponents = true; });

  ASSERT_TRUE(AssemblyPostImmediate(files, Build(1, "TWIN").header.number));
  EXPECT_THAT(EntryLines(), ElementsAre("AS 1 1310 D 8", "AS 1000 1310 C 8"));
}

TEST_F(AssemblyPostingTest, AShortageMustBeAcceptedAndThenTakesWhatThereIs) {
  const FlyAssembly assembly = Build(6);  // 12 pans needed, 10 on hand
  user.Start([&] { EXPECT_FALSE(AssemblyPostImmediate(files, assembly.header.number)); });
  EXPECT_EQ(user.Read("Component"), "PAN");
  user.Press(Key::kEnter);
  user.Press(Key::kEsc);  // the log
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(Assembly("00001").posted);

  books.Change<TagAsmTranLine>(FileNo::kAssemblyTranLines, {"00001", 0},
                               [](auto& line) { line.overridden = true; });
  ASSERT_TRUE(AssemblyPostImmediate(files, assembly.header.number));
  const TagProduct pan = ProductOnFile("PAN");
  EXPECT_EQ(*pan.onHand, 0);
  EXPECT_EQ(*pan.committed, 0);  // all that the line committed is released
  EXPECT_EQ(*pan.valueOnHand, 0);
}

TEST_F(AssemblyPostingTest, AFailureAfterTheEntryIsMadeLeavesNothingPosted) {
  const FlyAssembly assembly = Build(2);
  books.Change<TagProduct>(FileNo::kProducts, "KIT", [](auto& kit) { kit.code = "GONE"; });

  user.Start([&] { EXPECT_FALSE(AssemblyPostImmediate(files, assembly.header.number)); });
  EXPECT_EQ(user.Read("Item"), "KIT");
  user.Press(Key::kEnter);
  EXPECT_EQ(user.Title(), "Preview: Message Log");
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());

  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 1);
  EXPECT_TRUE(AssemblyMovements().empty());
  EXPECT_EQ(*ProductOnFile("PAN").onHand, 10);
  EXPECT_EQ(*ProductOnFile("PAN").committed, 4);
  EXPECT_FALSE(Assembly("00001").posted);
}

TEST_F(AssemblyPostingTest, ATransactionIsPostedOnce) {
  const FlyAssembly assembly = Build(1);
  ASSERT_TRUE(AssemblyPostImmediate(files, assembly.header.number));
  user.Start([&] { EXPECT_FALSE(AssemblyPostImmediate(files, assembly.header.number)); });
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_EQ(*ProductOnFile("KIT").onHand, 12);
}

TEST_F(AssemblyPostingTest, ABuildThatStopsLeavesNothing) {
  AddComponent("KIT", "NOSUCH", 3, 1);
  FlyAssembly assembly = AsmFlyPrepare(ProductOnFile("KIT"), kTestToday);
  assembly.header.quantity = 1;
  user.Start([&] { EXPECT_FALSE(AsmFlyBuild(files, assembly, CostingMethod::kAverage)); });
  user.Dismiss(Msg::kComponentNotOnFile);

  EXPECT_EQ(books.Count(FileNo::kAssemblyTranHeaders), 0);
  EXPECT_EQ(books.Count(FileNo::kAssemblyTranLines), 0);
  EXPECT_EQ(*ProductOnFile("PAN").committed, 0);
  EXPECT_TRUE(assembly.rows.empty());
}

TEST_F(AssemblyPostingTest, DeletingReleasesTheComponentsAndKeepsTheNumber) {
  const FlyAssembly assembly = Build(2);
  ASSERT_TRUE(AsmFlyDeleteTransaction(files, Assembly("00001")));

  const TagAsmTranHdr deleted = Assembly("00001");
  EXPECT_EQ(deleted.reference, "DELETED");
  EXPECT_TRUE(deleted.deleted);
  EXPECT_EQ(*deleted.totalCost, 0);
  EXPECT_TRUE(AssemblyLines().empty());
  EXPECT_EQ(*ProductOnFile("PAN").committed, 0);
}

TEST_F(AssemblyPostingTest, ChangingALineMovesItsCommitmentAndTheTotal) {
  FlyAssembly assembly = Build(2);
  TagAsmTranLine pans =
      AsmLineFor(ProductOnFile("PAN"), AssemblyKind::kAssemble, 6, CostingMethod::kAverage);
  ASSERT_TRUE(AsmFlyWriteLine(files, assembly, assembly.rows[0], pans));
  EXPECT_EQ(*ProductOnFile("PAN").committed, 6);
  EXPECT_EQ(*Assembly("00001").totalCost, 10 + 18);

  ASSERT_TRUE(AsmFlyDeleteLine(files, assembly, 0));
  EXPECT_EQ(*ProductOnFile("PAN").committed, 0);
  EXPECT_EQ(*Assembly("00001").totalCost, 10);
  EXPECT_EQ(assembly.rows.size(), 1u);
}

TEST_F(AssemblyPostingTest, TakingApartBringsTheComponentsBackOnTheOtherSide) {
  TagAsmTranHdr header;
  header.number = "00007";
  header.product = "KIT";
  header.date = kTestToday;
  header.kind = AssemblyKind::kDisassemble;
  header.quantity = 1;
  header.totalCost = 6;
  books.Add(FileNo::kAssemblyTranHeaders, header);
  TagAsmTranLine line =
      AsmLineFor(ProductOnFile("PAN"), AssemblyKind::kDisassemble, 2, CostingMethod::kAverage);
  line.number = "00007";
  books.Add(FileNo::kAssemblyTranLines, line);
  ChangeProduct("KIT", [](TagProduct& kit) {
    kit.onHand = 24;
    kit.committed = 12;
    kit.valueOnHand = 12;
  });

  const auto posted =
      AsmPostComponents(AsmPosting::kBatch, files.lines, files.products, files.services, header);
  EXPECT_EQ(posted.outcome, PostOutcome::kContinue);
  EXPECT_EQ(*ProductOnFile("PAN").onHand, 12);
  EXPECT_EQ(*ProductOnFile("PAN").valueOnHand, 36);
  const auto kit = files.products.Find("KIT");
  ASSERT_TRUE(AsmPostBuiltProduct(files.products, *kit, header));
  EXPECT_EQ(*ProductOnFile("KIT").onHand, 12);
  EXPECT_EQ(*ProductOnFile("KIT").committed, 0);
  EXPECT_EQ(*ProductOnFile("KIT").averageCost, 6);

  TagGLTranHdr entry = AsmPostGLHeader("apart", kTestToday);
  entry.entry = "00001";
  TagInterface interface;
  interface.accounts[InterfaceAccount::kInventory] = kInventoryAccount;
  interface.accounts[InterfaceAccount::kDirectLabor] = kLaborAccount;
  ASSERT_TRUE(AsmPostSummaryLines(files.ledger.lines, -2, -4, interface, entry));
  EXPECT_THAT(EntryLines(), ElementsAre("AS 1 5400 D 2", "AS 2 1310 D 4", "AS 1000 1310 C 6"));
}

TEST_F(AssemblyPostingTest, WithoutLinesThereIsNothingToPost) {
  TagAsmTranHdr header;
  header.number = "00009";
  header.kind = AssemblyKind::kAssemble;
  EXPECT_EQ(AsmPostCheckComponents(files.lines, files.ledger.accounts, files.products,
                                   files.services, TagInterface{}, "00009"),
            PostOutcome::kSkip);
  EXPECT_EQ(
      AsmPostComponents(AsmPosting::kBatch, files.lines, files.products, files.services, header)
          .outcome,
      PostOutcome::kSkip);
}

TEST_F(AssemblyPostingTest, AComponentThatCannotBeReadHoldsBackItsTransactionAndTheCheckGoesOn) {
  AddProduct({.code = "LID"});
  AddComponent("KIT", "LID", 3, 1);
  Build(1);  // short of a lid
  books.Damage<TagService>(FileNo::kServices, "LABOR");

  PostOutcome outcome = PostOutcome::kContinue;
  user.Start([&] {
    outcome = AsmPostCheckComponents(files.lines, files.ledger.accounts, files.products,
                                     files.services, books.Settings<TagInterface>(), "00001");
    MsgLogClose();
  });
  user.Dismiss("ZQASERV");
  EXPECT_EQ(user.Read("Component"), "LID");
  user.Press(Key::kEnter);
  user.Press(Key::kEsc);  // the log
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(outcome, PostOutcome::kSkip);
}

}  // namespace
