#include <fmt/core.h>
#include <gmock/gmock.h>

#include <span>

#include "base/include/app_state.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "tests/support/company_test.h"
#include "tests/support/sheet_cells.h"

namespace {

using testing::HasSubstr;

// The reports of the sample company, exported to the office program's workbook through a library
// that writes down what it is told.
class WorkbookTest : public SampleCompanyTest {
 protected:
  void SetUp() override {
    SampleCompanyTest::SetUp();
    AppGetState().commonFolder = FilesGetProgramFolder();  // private to the test
    ASSERT_TRUE(WriteWholeFile(JoinPath(AppGetState().commonFolder, "libZQOffice.so"),
                               *ReadWholeFile(QUILLET_RECORDING_OFFICE)));
  }

  // What the library was told, after the report's own selection screen is accepted as it stands.
  std::string Export(std::string_view menu, std::string_view item, std::string_view subItem,
                     std::string_view name, std::string_view label, std::string_view value) {
    user.Pick(menu, item, subItem);
    if (!label.empty()) user.Fill(label, value);
    user.Press(Key::kF10);
    user.Fill("Print to:", "Spreadsheet");
    user.Fill("File name:", JoinPath(folder, name));
    user.Press(Key::kF10);
    const auto log = ReadWholeFile(JoinPath(folder, std::string(name) + ".XLS.log"));
    if (!log) ADD_FAILURE() << name << " wrote no workbook:\n" << user.Screen();
    return log ? *log : std::string();
  }
};

// Each report gives the worksheet the columns of its lines before the heading, and marks where
// the heading ends: on the row of its first line.
TEST_F(WorkbookTest, EachReportLaysOutItsWorksheetByItsColumns) {
  struct Case {
    std::string_view menu, item, subItem, name;
    std::string_view layout, firstLine;
    std::string_view label = {}, value = {};  // a choice of the selection screen
  };
  for (const Case& c : {
           Case{"Reports", "General Ledger", "Chart of Accounts", "chart",
                "layout 1: 1-11 12-44 46-55 56-61 62-69 70-80 edges 1 2 6",
                "heading ends at row 9\nrow 9 column 1: \"1000\""},
           Case{"Reports", "General Ledger", "Trial Balance", "trial",
                "layout 1: 1-11 13-47 49-61 63-75 77-89 91-103 105-117 119-131 edges 1 4 8",
                "heading ends at row 11\nrow 11 column 1: \"1110\""},
           Case{"Journals",
                "General Ledger",
                {},
                "journal",
                // Those of its second row of headings.
                "layout 1: 1-9 11-16 18-28 29-39 40-50 51-76 77-101 102-114 115-127 128-135 "
                "edges 1 6 10",
                "heading ends at row 12\nrow 12 column 1: \"AS\"",
                "Report type:",
                "Listing"},
           Case{"Reports", "Receivables", "Directory", "directory",
                "layout 1: 0-12 13-48 49-63 64-69 70-77 78-85 86-90 94-102 105-112 113-124 "
                "125-136 edges 1 4 11",
                "heading ends at row 14\nrow 14 column 1: \"ALDER\""},
           Case{"Reports", "Inventory", "Service Listing", "services",
                "layout 1: 1-21 22-57 58-70 71-83 84-96 97-109 110-122 123-135 edges 1 3 8",
                "heading ends at row 12\nrow 12 column 1: \"INSTALL\""},
       }) {
    const std::string log = Export(c.menu, c.item, c.subItem, c.name, c.label, c.value);
    EXPECT_THAT(log, HasSubstr(fmt::format("\n{}\n", c.layout))) << c.name;
    EXPECT_THAT(log, HasSubstr(c.firstLine)) << c.name;
  }
}

// A worksheet file takes the lines printed in the body font: the column headings, which are printed
// in a block that keeps that font in a disk file, but not the company or the titles; and the
// amounts as numbers that the spreadsheet can add up.
TEST_F(WorkbookTest, ATrialBalanceFileHoldsItsHeadingsAccountsAndAmounts) {
  user.Pick("Reports", "General Ledger", "Trial Balance");
  user.Press(Key::kF10);
  user.Fill("Print to:", "Spreadsheet file");
  user.Fill("Spreadsheet type:", "XLS");
  user.Fill("File name:", JoinPath(folder, "trial"));
  user.Press(Key::kF10);
  const auto file = ReadWholeFile(JoinPath(folder, "trial.XLS"));
  ASSERT_TRUE(file) << user.Screen();
  const Grid grid = ReadSheet(*file, SheetFormat::kXls);
  ASSERT_GT(grid.size(), 30);
  const std::vector<Cell> spans{"BEGINNING BALANCE", "THIS PERIOD", "CURRENT BALANCE"};
  const std::vector<Cell> headings{"Account", "Account Name", "Debit", "Credit",
                                   "Debit",   "Credit",       "Debit", "Credit"};
  EXPECT_EQ(grid[1], spans);
  EXPECT_EQ(grid[2], headings);
  EXPECT_EQ(grid[3], (std::vector<Cell>{"1110", "Checking Account", 68338.01, 0.0, 11200.62, 0.0,
                                        79538.63, 0.0}));
  EXPECT_EQ(grid[4][1], Cell("Savings Account"));
  for (const auto& row : std::span(grid).first(grid.size() - 1)) {
    if (row.empty() || row == spans || row == headings) continue;
    EXPECT_TRUE(std::holds_alternative<std::string>(row.at(0)));
    EXPECT_TRUE(std::holds_alternative<double>(row.at(2)));
  }
  // The totals line has only its amounts, and the books balance at each of the three times.
  const std::vector<Cell>& totals = grid.back();
  ASSERT_EQ(totals.size(), 6);
  for (const size_t debit : {0, 2, 4}) {
    ASSERT_TRUE(std::holds_alternative<double>(totals[debit])) << debit;
    EXPECT_EQ(totals[debit], totals[debit + 1]) << debit;
  }
}

}  // namespace
