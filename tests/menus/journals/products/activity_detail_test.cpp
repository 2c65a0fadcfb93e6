#include <algorithm>

#include "base/include/records/product_transaction.h"
#include "base/include/report.h"
#include "dictionary/inventory.h"
#include "menus/journals/products/product_reports.h"
#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

class ActivityDetailTest : public CompanyTest {
 protected:
  void Product(std::string_view code, std::string_view description) {
    AddProduct({.code = code, .description = description});
  }
  void Movement(std::string_view product, Date date, ProdTranSource source, double quantity,
                std::string_view document, std::string_view number = "1") {
    TagProdTran line{.product = Text<15>(product), .number = Text<11>(number)};
    line.date = date;
    line.source = source;
    line.document = document;
    line.quantity = quantity;
    line.amount = quantity * 2;
    books.Add(FileNo::kProductActivity, line);
  }
  // Over every date.
  void Start(TagProductSelection selection) {
    user.Start([selection = std::move(selection)]() mutable {
      DataFile<TagProduct> products{FileNo::kProducts};
      if (FileOpenList(products) == Status::kOk) {
        PrintProductActivityDetail(selection, products, {});
      }
    });
  }
  static TagProductSelection SortedBy(int field, std::string_view from = {},
                                      std::string_view to = {}) {
    TagProductSelection selection(CommandId::kProductActivityDetail);
    EXPECT_TRUE(ProductRangeSet(selection.sort, field, from, to));
    return selection;
  }
};

// The detail reads the products by the sort field's own order and keeps its ranges where the user
// put them.
TEST_F(ActivityDetailTest, ProductsComeInTheOrderOfTheSortField) {
  Product("A1", "Zinc");
  Product("B1", "Brass");
  Product("C1", "Copper");
  Start(SortedBy(ProductField::kDescription));
  EXPECT_THAT(PreviewReport(user).Lines("0.0000 0.00"),
              ElementsAre("B1 Brass 0.0000 0.00", "C1 Copper 0.0000 0.00", "A1 Zinc 0.0000 0.00"));

  Start(SortedBy(ProductField::kDescription, "C"));
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("Sort by"), "Sort by Description From C To LAST");
  EXPECT_THAT(report.Lines("0.0000 0.00"),
              ElementsAre("C1 Copper 0.0000 0.00", "A1 Zinc 0.0000 0.00"));
}

TEST_F(ActivityDetailTest, NothingInTheSortRangeIsSaidBeforeAnyReportOpens) {
  Product("A1", "Zinc");
  Product("B1", "Brass");
  const std::pair<std::string_view, std::string_view> ranges[] = {
      {"X", "Z"},    // past every product
      {"A2", "A3"},  // the first product found lies beyond it
  };
  for (const auto& [from, to] : ranges) {
    SCOPED_TRACE(from);
    Start(SortedBy(ProductField::kCode, from, to));
    user.Dismiss(Msg::kNothingToReport);
    EXPECT_TRUE(user.Finished()) << user.Screen();
    EXPECT_EQ(PreviewedPages(), nullptr);
  }
}

// An adjustment has no document, and its column stays empty; a blank line follows each product,
// and the grand total stands right under it.
TEST_F(ActivityDetailTest, LinesOfAProductAndTheGrandTotal) {
  Product("MUG", "Mug");
  Movement("MUG", Date(2026, 3, 2), ProdTranSource::kInvoice, -1, "INV7");
  Movement("MUG", Date(2026, 3, 3), ProdTranSource::kAdjustment, 4, "", "ADJ9");
  Start(SortedBy(ProductField::kCode));
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("INV7"), "INV7 03/02/26 Invoice -1.0000 0.0000 -2.00 -1.0000 -2.00");
  EXPECT_EQ(report.Line("Inventory"), "03/03/26 Inventory 4.0000 0.0000 8.00 3.0000 6.00");
  const auto& page = report.pages.at(0);
  const auto rule = std::ranges::find_if(
      page, [](const std::string& line) { return line.find("====") != std::string::npos; });
  ASSERT_GE(rule - page.begin(), 2);
  EXPECT_EQ(rule[-1], "");
  EXPECT_NE(rule[-2].find("Inventory"), std::string::npos) << rule[-2];
  EXPECT_NE(rule[1].find("6.00"), std::string::npos);
}

// The detail keeps the page's last line free.
TEST_F(ActivityDetailTest, APageKeepsItsLastLineFree) {
  int linesPerPage = 0;
  user.Start([&] {
    TagRepInfo report({.wide = true});
    if (!ReportOpen(report, "Lines")) return;
    linesPerPage = report.linesPerPage;
    ReportWriteText(report, "Lines", 0, 1);
  });
  (void)PreviewReport(user);
  ASSERT_GT(linesPerPage, 20);

  Product("MUG", "Mug");
  for (int n = 0; n < linesPerPage; ++n) {
    Movement("MUG", Date(2026, 3, 1 + n % 28), ProdTranSource::kInvoice, -1, "INV",
             std::to_string(100 + n));
  }
  Start(SortedBy(ProductField::kCode));
  const PrintedReport detail = PreviewReport(user);
  ASSERT_GE(detail.pages.size(), 2u);
  // A line goes on the page while a line is left after it.
  EXPECT_EQ(detail.pages[0].size(), static_cast<size_t>(linesPerPage - 2));
}

}  // namespace
