#include "menus/journals/inventory/backorder_status.h"

#include "base/include/records/back_order.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/parties.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

// The last column of [from, to) that holds a mark; -1 for none.
int LastMark(std::string_view row, size_t from, size_t to) {
  row = row.substr(0, std::min(to, row.size()));
  const size_t last = row.find_last_not_of(' ');
  return last == std::string_view::npos || last < from ? -1 : static_cast<int>(last);
}

class BackorderStatusTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddProduct({.code = "MUG", .units = 10});
    books.Change<TagProduct>(FileNo::kProducts, "MUG", [](auto& mug) { mug.committed = 12; });
    AddProduct({.code = "EGG", .units = 30, .purchaseFraction = 12, .salesFraction = 12});
    Add("0000000001", "ACME", "MUG", 10, 4);
    Add("0000000002", "BOLT", "EGG", 30, 18);
    Add("0000000003", "ACME", "EGG", 12, 0);  // filled
  }
  void Add(std::string_view invoice, std::string_view customer, std::string_view product,
           double ordered, double left) {
    TagBackOrder backOrder;
    backOrder.invoice = invoice;
    backOrder.customer = customer;
    backOrder.product = product;
    backOrder.date = kTestToday;
    backOrder.salesFraction = product == "EGG" ? 12 : 1;
    backOrder.ordered = ordered;
    backOrder.shipped = ordered - left;
    backOrder.backOrdered = left;
    books.Add(FileNo::kBackOrders, backOrder);
  }
  PrintedReport Print(const TagBackorderSelection& selection) {
    user.Start([&] { BackorderStatusPrint(selection); });
    return PreviewReport(user);
  }
};

TEST_F(BackorderStatusTest, ListsWhatIsStillOpenWithTheStockNetOfCommitments) {
  const PrintedReport report = Print({.sortBy = kBackordersByProduct});
  EXPECT_EQ(report.Line("Sorted By:"), "Sorted By: Product");
  EXPECT_THAT(report.Lines("0000000"),
              ElementsAre("0000000002 03/15/26 BOLT EGG 2.06 1.00 1.06 2.06",
                          "0000000001 03/15/26 ACME MUG 10 6 4 -2"));
}

TEST_F(BackorderStatusTest, EachQuantityEndsWhereItsTextPutsItUnderItsHeading) {
  const PrintedReport report = Print({.sortBy = kBackordersByProduct});
  const std::string headings = report.Row("Invoice #");
  const std::string rule = report.Row("Invoice #", 1);
  const std::string line = report.Row("0000000001");
  const struct {
    std::string_view heading;
    size_t column;
    size_t width;
    int quantityEnd;
  } columns[] = {
      {"Invoice #", 5, 14, -1},      {"Inv. Date", 22, 9, -1},      {"Cust. Code", 37, 12, -1},
      {"Item #", 53, 14, -1},        {"Qty Ordered", 70, 14, 80},   {"Shipped", 85, 12, 95},
      {"Qty Bak Ord", 100, 14, 110}, {"Qty On Hand", 115, 14, 125},
  };
  for (const auto& [heading, column, width, quantityEnd] : columns) {
    EXPECT_EQ(headings.find(heading), column) << heading;
    EXPECT_EQ((rule + ' ').substr(column, width + 1), std::string(width, '-') + ' ') << heading;
    if (quantityEnd > 0) {
      EXPECT_EQ(LastMark(line, column, column + width), quantityEnd) << heading;
    }
  }
  EXPECT_EQ(line.find("03/15/26"), 22);
}

TEST_F(BackorderStatusTest, ADelimitedFileHoldsTheLinesWithoutTheirHeadings) {
  user.Start([] { BackorderStatusPrint({.sortBy = kBackordersByProduct}); });
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_TRUE(file.starts_with("\"0000000002\",")) << file;
  EXPECT_EQ(file.find("Qty Ordered"), std::string::npos) << file;
}

TEST_F(BackorderStatusTest, ACustomerRangeKeepsToItsCustomers) {
  const PrintedReport report =
      Print({.sortBy = kBackordersByCustomer, .from = Text<15>("BOLT"), .to = Text<15>("BOLT")});
  EXPECT_THAT(report.Lines("0000000"), ElementsAre(testing::StartsWith("0000000002")));

  user.Start(
      [] { BackorderStatusPrint({.sortBy = kBackordersByCustomer, .from = Text<15>("C")}); });
  user.Dismiss(Msg::kNothingToReport);
}

TEST_F(BackorderStatusTest, TheScreenAndTheArgumentsChooseTheSameWay) {
  user.Pick("Transactions", "Billing Print", "Backorder Status");
  user.Enter("Sort by:", "Customer");
  user.Enter("From:", "BOLT");
  user.Enter("To:", "ACME");
  user.Dismiss(Msg::kRangeIsReversed);  // as the field is left
  user.Fill("To:", "BOLT");
  user.Press(Key::kF10);
  EXPECT_THAT(PreviewReport(user).Lines("0000000"), ElementsAre(testing::StartsWith("0000000002")));
}

TEST_F(BackorderStatusTest, ArgumentsCanLeaveOutTheScreen) {
  user.Start([] { BackorderStatusReport("input='default' sortby='2' cpbeg='BOLT' cpend='BOLT'"); });
  EXPECT_THAT(PreviewReport(user).Lines("0000000"), ElementsAre(testing::StartsWith("0000000002")));
}

TEST_F(BackorderStatusTest, TheCustomerScreenShowsTheCustomersOwn) {
  AddCustomer({.code = "BOLT"});
  user.Pick("Edit", "Customers");
  user.Enter("Code:", "BOLT");
  user.Press(AltKey('B'));
  EXPECT_THAT(ReadPreview(user).Lines("0000000"), ElementsAre(testing::StartsWith("0000000002")));
}

}  // namespace
