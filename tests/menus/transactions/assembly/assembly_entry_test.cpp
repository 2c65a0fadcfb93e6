#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "base/include/records/document.h"
#include "base/include/records/physical_count.h"
#include "base/include/records/trans_info.h"
#include "menus/transactions/assembly/assembly_build.h"
#include "menus/transactions/assembly/assembly_entry_rules.h"
#include "messages/assembly.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "platform/framework/events.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/recmgr.h"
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
  void RemoveComponent(int16_t place) {
    ASSERT_TRUE(files.components.Find({std::string_view("KIT"), place}));
    ASSERT_TRUE(files.components.Delete());
    ASSERT_TRUE(ZqFxCommit());
  }
  // The component and the place of each line on file.
  std::vector<std::pair<std::string, int>> StoredLines() {
    std::vector<std::pair<std::string, int>> lines;
    for (const auto& line : AssemblyLines()) lines.emplace_back(line.component.str(), *line.line);
    return lines;
  }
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

// A stored assembly is what its stored lines say, not what stands in its product's list today at
// their places: a pan moved in the list, or taken off it, moves or goes with its line.
TEST_F(AssemblyEntryTest, AStoredAssemblyFollowsItsLinesWhereverTheListHasMovedThem) {
  using Lines = std::vector<std::pair<std::string, int>>;
  AsmEntry entry = Entered(2);
  ASSERT_TRUE(AsmEntrySave(files, entry));
  ASSERT_EQ(Committed("PAN"), 4);

  RemoveComponent(1);
  AddComponent("KIT", "PAN", 5, 2);
  AsmEntry moved = Reopened("00001", 2);
  ASSERT_TRUE(AsmEntrySave(files, moved));
  EXPECT_EQ(Committed("PAN"), 4);
  EXPECT_EQ(StoredLines(), (Lines{{"LABOR", 2}, {"PAN", 5}}));

  RemoveComponent(5);
  AsmEntry without = Reopened("00001", 2);
  ASSERT_TRUE(AsmEntrySave(files, without));
  EXPECT_EQ(Committed("PAN"), 0);
  EXPECT_EQ(StoredLines(), (Lines{{"LABOR", 2}}));
  EXPECT_EQ(*Assembly("00001").totalCost, 10);

  AddComponent("KIT", "PAN", 1, 2);
  AsmEntry again = Reopened("00001", 2);
  ASSERT_TRUE(AsmEntrySave(files, again));
  ASSERT_EQ(Committed("PAN"), 4);
  RemoveComponent(1);
  AsmEntry deleted = Reopened("00001", 2);
  ASSERT_TRUE(AsmEntryDelete(files, deleted));
  EXPECT_EQ(Committed("PAN"), 0);
  EXPECT_TRUE(AssemblyLines().empty());
}

// Two stations opened the same assembly. The later save replaces what the other stored meanwhile,
// and commits what it shows; once the other has deleted or posted it, it is not saved again.
TEST_F(AssemblyEntryTest, ASaveReplacesWhatAnotherStationStoredMeanwhile) {
  AsmEntry first = Entered(2);
  ASSERT_TRUE(AsmEntrySave(files, first));
  AsmEntry here = Reopened("00001", 2);
  AsmEntry there = Reopened("00001", 3);
  ASSERT_TRUE(AsmEntrySave(files, there));
  ASSERT_EQ(Committed("PAN"), 6);
  ASSERT_TRUE(AsmEntrySave(files, here));
  EXPECT_EQ(Committed("PAN"), 4);
  EXPECT_EQ(*Assembly("00001").quantity, 2);

  AsmEntry late = Reopened("00001", 5);
  AsmEntry gone = Reopened("00001", 2);
  ASSERT_TRUE(AsmEntryDelete(files, gone));
  user.Start([&] { EXPECT_FALSE(AsmEntrySave(files, late)); });
  user.Dismiss(Msg::kTransactionDeleted);
  user.Start([&] { EXPECT_FALSE(AsmEntryDelete(files, late)); });
  user.Dismiss(Msg::kTransactionDeleted);
  EXPECT_EQ(Committed("PAN"), 0);
  EXPECT_TRUE(AssemblyLines().empty());

  AsmEntry second = Entered(1);
  ASSERT_TRUE(AsmEntrySave(files, second));
  const std::string number = second.header.number.str();
  AsmEntry stale = Reopened(number, 3);
  books.Change<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders, number,
                              [](TagAsmTranHdr& header) { header.posted = true; });
  user.Start([&] { EXPECT_FALSE(AsmEntrySave(files, stale)); });
  user.Dismiss(Msg::kPostedCannotChange);
  EXPECT_EQ(Committed("PAN"), 2);
  EXPECT_TRUE(Assembly(number).posted);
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

// The clerk may use TOP only: neither a kit kept in RIV nor one that takes RIV's pans is built.
TEST_F(AssemblyEntryTest, OnlyTheStockOfTheUsersOwnWarehousesIsCommitted) {
  const auto keep = [&](std::string_view code, std::string_view warehouse) {
    ChangeProduct(code, [&](TagProduct& product) { product.warehouse = warehouse; });
  };
  keep("KIT", "TOP");
  keep("PAN", "RIV");
  LimitClerkTo("TOP");
  AsmEntry entry = AsmEntryStart(kTestToday);
  entry.header.product = "KIT";
  entry.header.purchaseFraction = 12;
  entry.header.quantity = 2;
  user.Start([&] { EXPECT_FALSE(AsmEntryBuildLines(files, entry, CostingMethod::kAverage)); });
  user.Dismiss(Msg::kLineWarehouseDenied);
  EXPECT_EQ(Committed("PAN"), 0);

  keep("KIT", "RIV");
  user.Start([&] { EXPECT_FALSE(AsmEntryCheckProduct(files, "KIT")); });
  user.Dismiss(Msg::kLineWarehouseDenied);

  keep("KIT", "TOP");
  keep("PAN", "TOP");
  AsmEntry own = Entered(2);
  ASSERT_TRUE(AsmEntrySave(files, own));
  EXPECT_EQ(Committed("PAN"), 4);
}

// A kit that cannot be built for want of a component's warehouse keeps none of the others from
// another station: its pans are sold there while the clerk is still on the screen.
TEST_F(AssemblyEntryTest, ARefusedComponentLeavesTheOthersFreeForAnotherStation) {
  ChangeProduct("PAN", [](TagProduct& pan) { pan.warehouse = "TOP"; });
  AddProduct({.code = "KNOB", .units = 10, .cost = 1});
  ChangeProduct("KNOB", [](TagProduct& knob) { knob.warehouse = "RIV"; });
  AddComponent("KIT", "KNOB", 3, 1);
  LimitClerkTo("TOP");
  AsmEntry entry = AsmEntryStart(kTestToday);
  entry.header.product = "KIT";
  entry.header.purchaseFraction = 12;
  entry.header.quantity = 2;

  for (const FileNo file : FilesAll()) ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(file)).outcome);
  std::fflush(nullptr);
  const pid_t clerk = fork();
  ASSERT_GE(clerk, 0);
  if (clerk == 0) {
    AssemblyBooks own;
    if (own.Open() != Status::kOk) _exit(EXIT_FAILURE);
    user.Start([&] { (void)AsmEntryBuildLines(own, entry, CostingMethod::kAverage); });
    user.Dismiss(Msg::kLineWarehouseDenied);
    if (user.Finished() && RecMgrCommit().outcome) raise(SIGSTOP);
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  waitpid(clerk, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status)) << "the clerk's station did not reach its refusal";
  {
    DataFile<TagProduct> products{FileNo::kProducts};
    ASSERT_TRUE(products.Open());
    EXPECT_TRUE(products.Find("PAN", Lock::kSingle));
    products.Close();
  }
  kill(clerk, SIGKILL);
  waitpid(clerk, nullptr, 0);
}

TEST_F(AssemblyEntryTest, DeletingANewTransactionKeepsItsNumber) {
  AsmEntry entry = Entered(1);
  ASSERT_TRUE(AsmEntryDelete(files, entry));
  EXPECT_TRUE(Assembly("00001").deleted);
  EXPECT_TRUE(AssemblyLines().empty());
  EXPECT_EQ(Committed("PAN"), 0);
  EXPECT_EQ(AsmEntryStart(kTestToday).header.number, "00002");
}

// A counter that a user set back, or to its highest, passes over the numbers on file, on
// Transactions > Assembly and on the fly alike, and the number shown is the one stored.
TEST_F(AssemblyEntryTest, ACounterSetBackPassesOverTheNumbersOnFile) {
  ChangeProduct("PAN", [](TagProduct& pan) { pan.onHand = 100; });
  for (int saved = 0; saved < 2; ++saved) {
    AsmEntry entry = Entered(1);
    ASSERT_TRUE(AsmEntrySave(files, entry));
  }
  const struct {
    uint32_t counter;
    bool onTheFly;
    std::string_view number;
  } kCases[] = {{0, false, "00003"},
                {1, true, "00004"},
                {99999, false, "00005"},
                {2147483646, true, "00006"}};
  for (const auto& [counter, onTheFly, number] : kCases) {
    SCOPED_TRACE(counter);
    books.ChangeSettings<TagTransInfo>(
        [last = counter](auto& info) { info.lastNumber[TransKind::kAssembly] = last; });
    if (onTheFly) {
      FlyAssembly assembly = AsmFlyPrepare(ProductOnFile("KIT"), kTestToday);
      EXPECT_EQ(assembly.header.number, number);
      assembly.header.quantity = 1;
      ASSERT_TRUE(AsmFlyBuild(files, assembly, CostingMethod::kAverage));
    } else {
      EXPECT_EQ(AsmEntryStart(kTestToday).header.number, number);
      AsmEntry entry = Entered(1);
      ASSERT_TRUE(AsmEntrySave(files, entry));
    }
    EXPECT_EQ(*Assembly(number).quantity, 1);
    EXPECT_EQ(books.Settings<TagTransInfo>().lastNumber[TransKind::kAssembly],
              std::stoul(std::string(number)));
  }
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

// Four dozen kits on hand, of which two are to be taken apart; the screen is opened afresh.
class StoredDisassemblyTest : public AssemblyEntryTest {
 protected:
  void SetUp() override {
    AssemblyEntryTest::SetUp();
    ChangeProduct("KIT", [](TagProduct& kit) { kit.onHand = 48; });
    user.Pick("Transactions", "Assembly");
    user.Press(Key::kEnter);
    user.Enter("Action:", "Disassemble");
    user.Enter("Product code:", "KIT");
    user.Enter("Quantity:", "2");
    user.Press(Key::kF10);
    ASSERT_EQ(Committed("KIT"), 24);
    user.Press(Key::kEsc);
    user.Pick("Transactions", "Assembly");
  }
};

TEST_F(StoredDisassemblyTest, SavingItAgainUnchangedKeepsWhatItCommits) {
  user.Enter("Number:", "1");
  EXPECT_EQ(user.Read("Action:"), "Disassemble");
  user.Enter("Quantity:", "2");
  user.Press(Key::kF10);
  EXPECT_EQ(Committed("KIT"), 24);
  EXPECT_EQ(*Assembly("00001").purchaseFraction, 12);
  EXPECT_EQ(Assembly("00001").kind, AssemblyKind::kDisassemble);
  EXPECT_EQ(*ProductOnFile("KIT").onHand, 48);
  EXPECT_EQ(Committed("PAN"), 0);
  EXPECT_EQ(*ProductOnFile("PAN").onHand, 10);
}

TEST_F(StoredDisassemblyTest, ItMayTakeApartWhatIsFreeAndWhatItHoldsAlready) {
  user.Enter("Number:", "1");
  user.Enter("Quantity:", "5");  // two dozen free, and its own two
  user.Dismiss(Msg::kDisassembleTooMany);
  user.Enter("Quantity:", "4");
  user.Press(Key::kF10);
  EXPECT_EQ(Committed("KIT"), 48);
  EXPECT_EQ(*Assembly("00001").quantity, 4);
  EXPECT_EQ(*Assembly("00001").purchaseFraction, 12);
}

TEST_F(StoredDisassemblyTest, ItIsNotOpenedOnceItsProductCannotBeBuilt) {
  ChangeProduct("KIT", [](TagProduct& kit) { kit.hasComponents = false; });
  user.Enter("Number:", "1");
  user.Dismiss(Msg::kNoComponentList);
  EXPECT_EQ(user.Read("Number:"), "");
  EXPECT_EQ(user.CursorField(), "Number");
}

TEST_F(StoredDisassemblyTest, ABlankNumberAfterItStartsANewAssembly) {
  user.Enter("Number:", "1");
  EXPECT_FALSE(user.CanChange("Product code:"));
  user.Press(Key::kShiftTab);
  user.Enter("Number:", "");
  EXPECT_EQ(user.Read("Number:"), "00002");
  EXPECT_EQ(user.Read("Reference:"), "");
  EXPECT_EQ(user.Read("Action:"), "Assemble");
  EXPECT_EQ(user.Read("Product code:"), "");
  EXPECT_EQ(user.Read("Quantity:"), "");
  EXPECT_TRUE(user.CanChange("Product code:"));
  user.Enter("Product code:", "KIT");
  user.Enter("Quantity:", "1");
  user.Press(Key::kF10);

  EXPECT_EQ(Assembly("00002").kind, AssemblyKind::kAssemble);
  EXPECT_EQ(*Assembly("00002").purchaseFraction, 12);
  EXPECT_EQ(*Assembly("00001").quantity, 2);
  EXPECT_EQ(Committed("KIT"), 24);
  EXPECT_EQ(Committed("PAN"), 2);
}

TEST_F(AssemblyEntryTest, AssembleChosenAfterARefusedDisassemblyAssembles) {
  ChangeProduct("KIT", [](TagProduct& kit) { kit.onHand = 12; });
  user.Pick("Transactions", "Assembly");
  user.Press(Key::kEnter);
  user.Enter("Action:", "Disassemble");
  user.Enter("Product code:", "KIT");
  user.Enter("Quantity:", "2");  // one dozen there
  user.Dismiss(Msg::kDisassembleTooMany);
  user.Fill("Action:", "Assemble");
  user.Enter("Quantity:", "3");
  EXPECT_EQ(user.Rows()[0][4], "4");  // new on hand of the pans
  user.Press(Key::kF10);

  EXPECT_EQ(Assembly("00001").kind, AssemblyKind::kAssemble);
  EXPECT_EQ(AssemblyLines()[0].kind, AssemblyKind::kAssemble);
  EXPECT_EQ(*AssemblyLines()[0].newOnHand, 4);
  EXPECT_EQ(Committed("KIT"), 0);
  EXPECT_EQ(Committed("PAN"), 6);
  EXPECT_EQ(*Assembly("00001").purchaseFraction, 12);
}

TEST_F(AssemblyEntryTest, WithoutANextNumberNothingCanBeEntered) {
  const std::string general = FileGetPath(FileNo::kGeneral);
  ASSERT_TRUE(RecMgrCommit().outcome);
  ASSERT_TRUE(RecMgrReleaseFile(general).outcome);
  {
    recmgr::Connection raw;  // the counters' record, cut short
    ASSERT_EQ(raw.Open(general), Status::kOk);
    ASSERT_EQ(raw.Execute("UPDATE records SET data = x'00'"
                          " WHERE substr(data, 1, 11) = CAST('0TransInfo ' AS BLOB)"),
              Status::kOk);
  }
  user.Pick("Transactions", "Assembly");
  user.Dismiss("Error #");
  user.Press(Key::kEnter);
  user.Dismiss("Error #");
  user.Dismiss(Msg::kNoNextNumber);
  EXPECT_EQ(user.Title(), "Test Company - Quillet Accounting");  // the screen has ended
  EXPECT_EQ(books.Count(FileNo::kAssemblyTranHeaders), 0);
}

TEST_F(AssemblyEntryTest, TheCursorStaysOnTheLinesAndLeavesTheLastOnlyUpward) {
  user.Pick("Transactions", "Assembly");
  user.Press(Key::kEnter);
  user.Enter("Product code:", "KIT");
  user.Enter("Quantity:", "2");
  ASSERT_EQ(user.CurrentRow(), 0);
  user.Press(Key::kUp);
  EXPECT_EQ(user.CurrentRow(), 0);
  EXPECT_EQ(user.CursorField(), "Override");

  user.Press(Key::kDown);
  ASSERT_EQ(user.CurrentRow(), 1);
  for (const Key key : {Key::kDown, Key::kEnter, Key::kTab, Key::kPageDown, Key::kCtrlEnd,
                        Key::kHome, Key::kPageUp, Key::kCtrlHome, Key::kShiftTab}) {
    user.Press(key);
    EXPECT_EQ(user.CurrentRow(), 1) << KeyName(key);
    EXPECT_EQ(user.CursorField(), "Override") << KeyName(key);
  }
  user.Press(Key::kUp);
  EXPECT_EQ(user.CurrentRow(), 0);
  user.Press(Key::kEnter);
  EXPECT_EQ(user.CurrentRow(), 1);
  user.Press(Key::kF10);
  EXPECT_EQ(*Assembly("00001").totalCost, 22);
}
