#include "menus/journals/inventory/physical_inventory_journal.h"

#include "base/include/records/interface_accounts.h"
#include "base/include/records/physical_count.h"
#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"
#include "tests/support/unreadable_record.h"

namespace {

using testing::ElementsAre;

class PhysicalInventoryJournalTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddProduct({.code = "PAN", .units = 10, .cost = 3, .department = "01"});
    AddProduct({.code = "MUG", .units = 5, .cost = 4, .department = "02"});
    AddProduct({.code = "EGG",
                .units = 24,
                .cost = 6,
                .purchaseFraction = 12,
                .salesFraction = 12,
                .department = "01"});
    Count("PAN", 8);   // two short: 6.00
    Count("MUG", 6);   // one over: 4.00
    Count("EGG", 24);  // as on the books
  }
  void Count(std::string_view product, double units) {
    books.Add(FileNo::kPhysicalCounts,
              TagPhysicalCount{.product = Text<15>(product), .printed = {'N'}, .quantity = units});
  }
  PrintedReport Print() {
    user.Pick("Journals", "Physical Inventory");
    return PreviewReport(user);
  }
};

TEST_F(PhysicalInventoryJournalTest, CountsMeetTheBooksAndTheNetGoesToCostOfGoods) {
  const PrintedReport report = Print();
  EXPECT_EQ(report.Line("PAN"), "PAN PAN Each 1 01 10 8 2 3.0000");
  EXPECT_EQ(report.Line("EGG"), "EGG EGG Each 12 01 2.00 2.00 0.00 6.0000");
  EXPECT_THAT(report.Lines("Physical inventory adjustment"),
              ElementsAre("5101 Cost of Goods - General Physical inventory adjustment 2.00",
                          "1310 Inventory Physical inventory adjustment 2.00"));
  for (const auto& count : books.All<TagPhysicalCount>(FileNo::kPhysicalCounts)) {
    EXPECT_TRUE(count.printed) << count.product.view();
  }
}

TEST_F(PhysicalInventoryJournalTest, ByInventoryEachDepartmentTakesItsOwnDifference) {
  books.ChangeSettings<TagInterface>([](TagInterface& interface) {
    interface.departmentalization = Departmentalization::kByInventory;
    interface.accounts[InterfaceAccount::kCostOfGoods] = "51";
  });
  const PrintedReport report = Print();
  EXPECT_THAT(report.Lines("Physical inventory adjustment"),
              ElementsAre("5101 Cost of Goods - General Physical inventory adjustment 6.00 PAN",
                          "5102 Cost of Goods - Special Physical inventory adjustment 4.00 MUG",
                          "1310 Inventory Physical inventory adjustment 2.00"));
}

// A count off the books is a line of its department, even when it is worth nothing.
TEST_F(PhysicalInventoryJournalTest, ByInventoryADifferenceOfNoValueStillHasItsLine) {
  AddProduct({.code = "LID", .units = 3, .department = "02"});
  Count("LID", 1);
  books.ChangeSettings<TagInterface>([](TagInterface& interface) {
    interface.departmentalization = Departmentalization::kByInventory;
    interface.accounts[InterfaceAccount::kCostOfGoods] = "51";
  });
  const PrintedReport report = Print();
  EXPECT_EQ(report.Line("adjustment 0.00"),
            "5102 Cost of Goods - Special Physical inventory adjustment 0.00 LID");
  EXPECT_EQ(report.Lines("Physical inventory adjustment").size(), 4u);
}

// The counts end at one that cannot be read; those printed still get their distribution, and a
// pass of the distribution by department that meets it leaves the other pass to print.
TEST_F(PhysicalInventoryJournalTest, ACountThatCannotBeReadEndsTheCountsAndTheDistributionFollows) {
  const UnreadableRecord pan(FileNo::kPhysicalCounts, "PAN");  // read after the egg and the mug
  struct Case {
    Departmentalization method;
    int boxes;  // one where the counts end, and one for each pass by department
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {Departmentalization::kNone,
       1,
       {"1310 Inventory Physical inventory adjustment 4.00",
        "5101 Cost of Goods - General Physical inventory adjustment 4.00"}},
      {Departmentalization::kByInventory,
       3,
       {"1310 Inventory Physical inventory adjustment 4.00",
        "5102 Cost of Goods - Special Physical inventory adjustment 4.00 MUG"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<char>(test.method));
    books.ChangeSettings<TagInterface>([&](TagInterface& interface) {
      interface.departmentalization = test.method;
      interface.accounts[InterfaceAccount::kCostOfGoods] =
          test.method == Departmentalization::kByInventory ? "51" : "5101";
    });
    user.Pick("Journals", "Physical Inventory");
    user.Press(Key::kEnter);  // to the screen
    for (int box = 0; box < test.boxes; ++box) user.Dismiss("ZQAPHYS");
    const PrintedReport report = ReadPreview(user);
    EXPECT_EQ(report.Line("PAN"), "");
    EXPECT_EQ(report.Lines("Physical inventory adjustment"), test.lines);
  }
}

// The first count, read again for the print, cannot be had: the box, and nothing prints.
TEST_F(PhysicalInventoryJournalTest, AFirstCountThatCannotBeReadPrintsNothing) {
  books.ChangeSettings<TagInterface>([](TagInterface& interface) {
    interface.departmentalization = Departmentalization::kByCustomer;
  });
  user.Pick("Journals", "Physical Inventory");
  const UnreadableRecord egg(FileNo::kPhysicalCounts, "EGG");  // the first in code order
  user.Enter("Enter Cost of Goods Sold account number", "5101");
  user.Press(Key::kEnter);  // to the screen
  user.Dismiss("ZQAPHYS");
  EXPECT_EQ(PreviewedPages(), nullptr);
  EXPECT_EQ(user.Title(), "Test Company - Quillet Accounting");
}

// One box says so, and nothing prints.
TEST_F(PhysicalInventoryJournalTest, WithoutTheInterfaceSettingsTheJournalEnds) {
  books.RemoveSettings<TagInterface>();
  user.Pick("Journals", "Physical Inventory");
  user.Dismiss("ZQAGNRL.DB");
  EXPECT_EQ(user.Title(), "Test Company - Quillet Accounting");
  EXPECT_EQ(PreviewedPages(), nullptr);
}

TEST_F(PhysicalInventoryJournalTest, WithoutCountsThereIsNothingToPrint) {
  DataFile<TagPhysicalCount> counts{FileNo::kPhysicalCounts};
  Books::Require(counts.Open());
  while (counts.First()) Books::Require(counts.Delete());
  user.Start(PhysInventoryJournal);
  user.Dismiss(Msg::kNothingToReport);
}

}  // namespace
