#include "menus/reports/labels/product_labels.h"

#include <fmt/core.h>

#include "base/include/labels.h"
#include "base/include/records/document_line.h"
#include "messages/reports.h"
#include "platform/framework/paths.h"
#include "tests/base/reporting/report_test.h"
#include "tests/support/items.h"

namespace {

TEST(ProductLabelCountTest, WholeUnitsAndAPartUnitCountAsLabels) {
  struct Case {
    double quantity;
    int16_t sales, purchase;
    bool purchaseUnits;
    int labels;
  };
  const Case cases[] = {
      {25, 12, 1, false, 3}, {24, 12, 1, false, 2}, {0, 12, 1, false, 0},
      {-5, 1, 1, false, 0},  {25, 1, 12, true, 3},  {7, 0, 1, false, 0},
  };
  for (const Case& c : cases) {
    TagDocLine line;
    line.shipped = c.quantity;
    line.salesFraction = c.sales;
    line.purchaseFraction = c.purchase;
    EXPECT_EQ(ProductLabelCount(line, c.purchaseUnits), c.labels)
        << c.quantity << " by " << (c.purchaseUnits ? c.purchase : c.sales);
  }
}

TEST(LabelRangeTest, BlankEndsAreOpenAndBothEndsBelong) {
  EXPECT_TRUE((LabelRange{}).Contains("ANY"));
  EXPECT_TRUE((LabelRange{"B", "D"}).Contains("B"));
  EXPECT_TRUE((LabelRange{"B", "D"}).Contains("D"));
  EXPECT_FALSE((LabelRange{"B", "D"}).Contains("DA"));
  EXPECT_FALSE((LabelRange{"B", ""}).Contains("A"));
  EXPECT_TRUE((LabelRange{"", "B  "}).Contains("A"));
}

TEST(LabelRunTitleTest, EachCommandNamesItsStock) {
  EXPECT_EQ(LabelRunTitle(CommandId::kProductLabels, 6), "Product Labels 5162");
  EXPECT_EQ(LabelRunTitle(CommandId::kBillingProductLabels, 0), "Vendor Labels Standard");
  EXPECT_EQ(LabelRunTitle(CommandId::kCustomerShippingLabels, 3), "Customer Labels 4144");
  EXPECT_EQ(LabelRunTitle(CommandId::kVendorShippingLabels, 4), "Vendor Labels 5160");
}

class ProductLabelsTest : public ReportTest {};

TEST_F(ProductLabelsTest, ProductsInTheRangeAreGatheredInCodeOrderWithTheirCopies) {
  for (const char* code : {"D", "B", "A", "C"}) AddProduct({.code = code});
  std::optional<LabelGathering<ProductLabelItem>> inRange, none;
  user.Start([&] {
    DataFile<TagProduct> products{FileNo::kProducts};
    if (FileOpenList(products) != Status::kOk) return;
    inRange = ProductLabelsGather(products, {"B", "C"}, 2);
    none = ProductLabelsGather(products, {"X", ""}, 1);
  });
  user.Dismiss(Msg::kNothingToReport);
  ASSERT_TRUE(user.Finished());
  ASSERT_TRUE(inRange.has_value());
  ASSERT_EQ(inRange->items.size(), 2);
  EXPECT_EQ(std::string_view(inRange->items[0].record.code), "B");
  EXPECT_EQ(std::string_view(inRange->items[1].record.code), "C");
  EXPECT_EQ(inRange->items[1].count, 2);
  EXPECT_FALSE(none.has_value());
}

TEST_F(ProductLabelsTest, EachProductGetsItsCountAndARowOfNoneGetsNone) {
  const std::string path = JoinPath(FilesGetDataFolder(), "PROD.FMT");
  ASSERT_TRUE(WriteWholeFile(path, "{CODE.........}\n{DESC}\n"));
  std::vector<ProductLabelItem> items(3);
  const char* codes[] = {"MUG", "KETTLE", "LADLE"};
  const int counts[] = {2, 0, 1};
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].record.code = codes[i];
    items[i].record.description = fmt::format("Item {}", i + 1);
    items[i].count = counts[i];
  }
  Print(
      [=](TagRepInfo& report) {
        TagLabelStock stock;
        LabelStockLookup(stock, 5);  // two across
        stock.linesPerLabel = 2;
        auto labels = LabelTemplateOpen(CommandId::kProductLabels, path);
        LabelRows rows;
        if (!labels || !LabelRowsAlloc(rows, stock)) return;
        stock.currentAcross = stock.currentRow = 1;
        LabelsPrintItems(*labels, stock, std::span<const ProductLabelItem>(items), rows, report);
      },
      {.quiet = true, .fixedLinesPerPage = kFormLinesPerInch});
  const PrintedReport report = ReadPreview(user);
  EXPECT_EQ(report.Lines("MUG").size(), 1);  // both across on one line
  EXPECT_EQ(report.Lines("KETTLE").size(), 0);
  EXPECT_EQ(report.Lines("LADLE").size(), 1);
  const auto& page = report.pages.at(0);
  EXPECT_EQ(page.at(1).find("MUG"), 1);
  EXPECT_EQ(page.at(1).find("MUG", 2), 42);
  EXPECT_EQ(page.at(3).find("LADLE"), 1);
}

TEST_F(ProductLabelsTest, ARunPutsTheLabelsBelowTheTopLinesOfTheStock) {
  const std::string path = JoinPath(FilesGetDataFolder(), "PROD.FMT");
  ASSERT_TRUE(WriteWholeFile(path, "{CODE.........}\n{DESC}\n"));
  TagLabelStock stock;
  LabelStockLookup(stock, 6);
  stock.topLines = 3;
  stock.down = 10;
  stock.linesPerLabel = 2;
  std::vector<ProductLabelItem> items(1);
  items[0].record.code = "MUG";
  items[0].record.description = "Blue mug";
  items[0].count = 1;
  user.Start([=] {
    const LabelRun run{.command = CommandId::kProductLabels,
                       .templateFile = "PROD.FMT",
                       .stock = stock,
                       .options = {.quiet = true, .noIndicator = true}};
    if (const auto labels = LabelRunPrepare(run)) LabelsPrint(run, *labels, items);
  });
  const PrintedReport report = ReadPreview(user);
  const auto& page = report.pages.at(0);
  EXPECT_EQ(page.at(2).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(page.at(3).find("MUG"), 1);
  EXPECT_EQ(page.at(4).find("Blue m"), 1);  // as wide as the template's field
}

// A run on every stock, two rows to a page and a line between them: each label lands in its
// place across and down, and the third row starts the next page below the top lines.
TEST_F(ProductLabelsTest, ARunOnEveryStockPlacesItsLabelsAcrossAndDown) {
  struct Place {
    int key;
    size_t firstLine;
    size_t linesToNextRow;
    size_t firstColumn;
    size_t columnsToNext;
  };
  constexpr Place kPlaces[] = {{0, 1, 7, 0, 33}, {1, 1, 7, 0, 33}, {2, 1, 10, 0, 39},
                               {3, 1, 7, 3, 26}, {4, 1, 7, 1, 28}, {5, 1, 7, 1, 41},
                               {6, 3, 9, 1, 41}};
  ASSERT_TRUE(WriteWholeFile(JoinPath(FilesGetDataFolder(), "PROD.FMT"), "{CODE.........}\n"));
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.key);
    TagLabelStock stock;
    LabelStockLookup(stock, place.key);
    stock.down = 2;
    stock.linesBetweenRows = 1;
    const int across = stock.across;
    std::vector<ProductLabelItem> items(2 * across + 1);
    for (size_t i = 0; i < items.size(); ++i) {
      items[i].record.code = fmt::format("P{:02}", i + 1);
      items[i].count = 1;
    }
    user.Start([=] {
      const LabelRun run{.command = CommandId::kProductLabels,
                         .templateFile = "PROD.FMT",
                         .stock = stock,
                         .options = {.quiet = true, .noIndicator = true}};
      if (const auto labels = LabelRunPrepare(run)) LabelsPrint(run, *labels, items);
    });
    const PrintedReport report = ReadPreview(user);
    ASSERT_EQ(report.pages.size(), 2);
    for (size_t i = 0; i + 1 < items.size(); ++i) {
      const size_t line = place.firstLine + i / across * place.linesToNextRow;
      const size_t column = place.firstColumn + i % across * place.columnsToNext;
      ASSERT_LT(line, report.pages[0].size());
      EXPECT_EQ(report.pages[0][line].find(fmt::format("P{:02}", i + 1)), column) << i;
    }
    ASSERT_LT(place.firstLine, report.pages[1].size());
    EXPECT_EQ(report.pages[1][place.firstLine].find(fmt::format("P{:02}", items.size())),
              place.firstColumn);
  }
}

TEST_F(ProductLabelsTest, DocumentLinesQualifyByKindHeaderPostingAndRange) {
  const auto addHeader = [&](const char* number, bool posted) {
    TagDocHdr header;
    header.key.docClass = DocClass::kInvoice;
    header.key.number = number;
    header.posted = posted;
    books.Add(FileNo::kBillingHeaders, header);
  };
  addHeader("0000000001", false);
  addHeader("0000000002", true);
  struct Line {
    const char* number;
    int16_t line;
    DocLineKind kind;
    const char* item;
    double quantity;
  };
  const Line lines[] = {
      {"0000000001", 1, DocLineKind::kProduct, "MUG", 25},
      {"0000000001", 2, DocLineKind::kMessage, "M THANKS", 1},
      {"0000000001", 3, DocLineKind::kNegativeProduct, "LADLE", 0},
      {"0000000002", 1, DocLineKind::kProduct, "KETTLE", 24},
      {"0000000003", 1, DocLineKind::kProduct, "PAN", 1},  // no header
  };
  for (const Line& l : lines) {
    TagDocLine line;
    line.key.docClass = DocClass::kInvoice;
    line.key.number = l.number;
    line.line = l.line;
    line.kind = l.kind;
    line.item = l.item;
    line.shipped = l.quantity;
    line.salesFraction = 12;
    line.purchaseFraction = 1;
    books.Add(FileNo::kBillingLines, line);
  }
  using Got = std::vector<std::pair<std::string, int>>;
  Got got;
  const auto gather = [&](const DocLabelOptions& options) {
    got.clear();
    user.Start([&, options] {
      DataFile<TagDocLine> docLines{FileNo::kBillingLines};
      DataFile<TagDocHdr> headers{FileNo::kBillingHeaders};
      if (FileOpenList(docLines, headers) != Status::kOk) return;
      if (auto found = DocProductLabelsGather(docLines, headers, options)) {
        for (const DocLabelLine& one : found->items)
          got.emplace_back(one.line.item.str(), one.count);
      }
    });
    return got;
  };
  EXPECT_EQ(gather({}), (Got{{"MUG", 3}, {"LADLE", 0}}));
  EXPECT_EQ(gather({.includePosted = true}), (Got{{"MUG", 3}, {"LADLE", 0}, {"KETTLE", 2}}));
  EXPECT_EQ(gather({.purchaseUnits = true}), (Got{{"MUG", 25}, {"LADLE", 0}}));
  EXPECT_EQ(gather({.byProductCode = true, .range = {"K", "M"}, .includePosted = true}),
            (Got{{"LADLE", 0}, {"KETTLE", 2}}));
  gather({.range = {"0000000002", ""}});
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(got, Got{});
}

}  // namespace
