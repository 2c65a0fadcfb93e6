#include "menus/journals/inventory/physical_inventory_journal.h"

#include "base/include/records/interface_accounts.h"
#include "base/include/records/physical_count.h"
#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "platform/report_engine/recorded_pages.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"
#include "tests/support/unreadable_record.h"

namespace {

using testing::ElementsAre;

// The index of the first line of `page` that holds `part`, or the page's length.
size_t RowOf(const std::vector<std::string>& page, std::string_view part) {
  size_t row = 0;
  while (row < page.size() && page[row].find(part) == std::string::npos) ++row;
  return row;
}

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

// Two pans that an invoice not yet posted has shipped are off the shelf that was counted.
TEST_F(PhysicalInventoryJournalTest, UnitsThatAnInvoiceShippedAreNotShortOnTheShelf) {
  books.Change<TagProduct>(FileNo::kProducts, "PAN", [](TagProduct& pan) { pan.committed = 2; });
  const PrintedReport report = Print();
  EXPECT_EQ(report.Line("PAN"), "PAN PAN Each 1 01 8 8 0 3.0000");
  EXPECT_THAT(report.Lines("Physical inventory adjustment"),
              ElementsAre("1310 Inventory Physical inventory adjustment 4.00",
                          "5101 Cost of Goods - General Physical inventory adjustment 4.00"));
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

// The quantities are texts of eleven characters, which stand in their twelve from 82, 95 and 108;
// the headings keep to the left of their own columns.
TEST_F(PhysicalInventoryJournalTest, HeadingsAndColumnsStandInTheirPlaces) {
  user.Pick("Journals", "Physical Inventory");
  user.Press(Key::kEnter);  // to the screen
  TagRepFont subtitleFont = TagRepFont::kBody;
  ASSERT_TRUE(PreviewedPages()->ForEachLine(1, [&](int, std::span<const Mark> marks) {
    for (const Mark& mark : marks) {
      if (mark.text == "General Ledger Distribution") subtitleFont = mark.font;
    }
  }));
  EXPECT_EQ(subtitleFont, TagRepFont::kSubtitle);
  const PrintedReport report = ReadPreview(user);
  ASSERT_EQ(report.pages.size(), 2U);
  const auto& counts = report.pages[0];
  const size_t title = RowOf(counts, "Physical Inventory Journal");
  ASSERT_LT(title + 3, counts.size());
  EXPECT_EQ(counts[title + 1].find("Perpetual"), 81U);  // no blank line between
  EXPECT_EQ(Places(counts, "Perpetual", "Physical"), std::vector<size_t>{94});
  EXPECT_EQ(counts[title + 1].find("Difference"), 107U);
  struct Case {
    std::string_view row;
    std::string_view text;
    std::vector<size_t> places;
  };
  const Case cases[] = {
      {"Inventory #", "WHC", {0}},
      {"Inventory #", "Frac", {61, 88, 101, 114}},
      {"Inventory #", "Units Frac", {82, 95, 108}},
      {"Inventory #", "Unit Cost", {121}},
      {"PAN", "PAN", {6, 21}},
      {"PAN", "10", {91}},  // each quantity ends ten to the right of its column
      {"PAN", " 8", {104}},
      {"PAN", " 2 ", {117}},
      {"PAN", " 1 ", {63}},
      {"PAN", "3.0000", {121}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Places(counts, test.row, test.text), test.places) << test.row << " " << test.text;
  }
  // Each count column is ruled over its twelve.
  const std::string& rule = counts[title + 3];
  EXPECT_EQ(rule.substr(80, 14), "  ------------");
  EXPECT_EQ(rule.substr(121), "------------");

  const auto& distribution = report.pages[1];
  const size_t heading = RowOf(distribution, "Account #");
  ASSERT_LT(heading + 1, distribution.size());
  EXPECT_EQ(distribution[heading - 2].find("General Ledger Distribution"), 54U);
  EXPECT_EQ(distribution[heading - 1], "");
  EXPECT_EQ(Places(distribution, "Account #", "Debit"), std::vector<size_t>{73});
  EXPECT_EQ(Places(distribution, "Account #", "Credit"), std::vector<size_t>{86});
  EXPECT_EQ(Places(distribution, "Account #", "Product No"), std::vector<size_t>{99});
  EXPECT_EQ(distribution[heading + 1].substr(73), "------------ ------------ ------------");
}

// In a delimited file the counts' headings keep the title's font and stay out; the
// distribution's, in a block of their own, are its first record after the counts.
TEST_F(PhysicalInventoryJournalTest, ADelimitedFileTakesOnlyTheDistributionsHeadings) {
  user.Pick("Journals", "Physical Inventory");
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(
      Split(file, '\n'),
      ElementsAre(
          R"("","EGG","EGG","Each",12,"01","","       2.00","       2.00","       0.00",6.0000)"
          "\r",
          R"("","MUG","MUG","Each",1,"02","","          5","          6","         -1",4.0000)"
          "\r",
          R"("","PAN","PAN","Each",1,"01","","         10","          8","          2",3.0000)"
          "\r",
          R"("Account #","Account Name","Description","Debit","Credit","Product No")"
          "\r",
          R"("5101","Cost of Goods - General","Physical inventory adjustment",2.00,)"
          "\r",
          R"("1310","Inventory","Physical inventory adjustment",,2.00)"
          "\r",
          ""));
}

// The counts went while the cost-of-goods account was asked for: nothing to print.
TEST_F(PhysicalInventoryJournalTest, CountsGoneByThePrintPrintNothing) {
  books.ChangeSettings<TagInterface>([](TagInterface& interface) {
    interface.departmentalization = Departmentalization::kByCustomer;
  });
  user.Pick("Journals", "Physical Inventory");
  DataFile<TagPhysicalCount> counts{FileNo::kPhysicalCounts};
  Books::Require(counts.Open());
  while (counts.First()) Books::Require(counts.Delete());
  user.Enter("Enter Cost of Goods Sold account number", "5101");
  user.Press(Key::kEnter);  // to the screen
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_EQ(PreviewedPages(), nullptr);
}

// Each pass of the distribution by departments looks up every count's account, also that of a
// count as on the books, and names each one that is missing.
TEST_F(PhysicalInventoryJournalTest, ByInventoryAMissingAccountIsNamedForEveryCount) {
  books.ChangeSettings<TagInterface>([](TagInterface& interface) {
    interface.departmentalization = Departmentalization::kByInventory;
    interface.accounts[InterfaceAccount::kCostOfGoods] = "59";
  });
  user.Pick("Journals", "Physical Inventory");
  user.Press(Key::kEnter);  // to the screen
  std::vector<std::string> named;
  while (PreviewedPages() == nullptr && named.size() < 10) {
    named.push_back(user.Read("Account:"));
    user.Click("Continue");
  }
  EXPECT_THAT(named, ElementsAre("5901", "5902", "5901", "5901", "5902", "5901"));
  EXPECT_THAT(ReadPreview(user).Lines("59"),
              ElementsAre(testing::StartsWith("5901"), testing::StartsWith("5902")));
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
