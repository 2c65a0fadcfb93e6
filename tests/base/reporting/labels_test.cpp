#include "base/include/labels.h"

#include "base/include/form_printing.h"
#include "base/include/label_template.h"
#include "base/include/records/document.h"
#include "base/include/records/product.h"
#include "platform/framework/paths.h"

#include <fmt/core.h>

#include <functional>

#include "messages/common.h"
#include "messages/reports.h"
#include "tests/base/reporting/report_test.h"
#include "tests/support/pdf_text.h"

namespace {

using testing::ElementsAre;

class LabelsTest : public ReportTest {
 protected:
  // Labels of two pages: each says on its first line where it is, and on its second its stock.
  PrintedReport PrintSheets(TagLabelStock entry) {
    Print(
        [entry](TagRepInfo& report) mutable {
          LabelRows rows;
          if (!LabelRowsAlloc(rows, entry)) return;
          const int rowsToPrint = entry.down + 1;
          for (int row = 1; row <= rowsToPrint; ++row) {
            entry.currentRow = static_cast<int16_t>(row);
            LabelPageBreak(report, entry);
            for (int across = 1; across <= entry.across; ++across) {
              entry.currentAcross = static_cast<int16_t>(across);
              LabelPutText(report, rows, fmt::format("R{}A{}", row, across), 1, entry);
              LabelPutText(report, rows, fmt::format("S{}", *entry.stockKey), 2, entry);
            }
            LabelRowsClear(rows);
            entry.currentRow = static_cast<int16_t>(row + 1);
          }
        },
        {.quiet = true, .fixedLinesPerPage = kFormLinesPerInch});
    return ReadPreview(user);
  }
};

struct Geometry {
  int key;
  int across;
  int down;
  int firstLine;    // of the first label's first line on the page
  int rowPitch;     // lines from one row of labels to the next
  int firstColumn;  // of the first label across
  int pitch;        // columns from one label to the next
  int between = 0;  // lines between rows, as the label layout screen may set
};

// As the makers of the stocks measure them, in lines and characters of normal print.
constexpr Geometry kGeometries[] = {
    {.key = 0,
     .across = 1,
     .down = 6,
     .firstLine = 1,
     .rowPitch = 6,
     .firstColumn = 0,
     .pitch = 33},
    {.key = 1,
     .across = 1,
     .down = 12,
     .firstLine = 1,
     .rowPitch = 6,
     .firstColumn = 0,
     .pitch = 33},
    {.key = 2,
     .across = 1,
     .down = 8,
     .firstLine = 1,
     .rowPitch = 9,
     .firstColumn = 0,
     .pitch = 39},
    {.key = 3,
     .across = 3,
     .down = 12,
     .firstLine = 1,
     .rowPitch = 6,
     .firstColumn = 3,
     .pitch = 26},
    {.key = 4,
     .across = 3,
     .down = 10,
     .firstLine = 1,
     .rowPitch = 6,
     .firstColumn = 1,
     .pitch = 28},
    {.key = 5,
     .across = 2,
     .down = 10,
     .firstLine = 1,
     .rowPitch = 6,
     .firstColumn = 1,
     .pitch = 41},
    // Three lines at the top of the sheet, of which the first is the printer's own.
    {.key = 6,
     .across = 2,
     .down = 7,
     .firstLine = 3,
     .rowPitch = 8,
     .firstColumn = 1,
     .pitch = 41},
    // Lines between the rows, as the label layout screen may set them.
    {.key = 4,
     .across = 3,
     .down = 4,
     .firstLine = 1,
     .rowPitch = 8,
     .firstColumn = 1,
     .pitch = 28,
     .between = 2},
    {.key = 6,
     .across = 2,
     .down = 3,
     .firstLine = 3,
     .rowPitch = 9,
     .firstColumn = 1,
     .pitch = 41,
     .between = 1},
};

TEST_F(LabelsTest, EveryStockPutsEachLabelInItsPlace) {
  for (const Geometry& stock : kGeometries) {
    SCOPED_TRACE(stock.key);
    TagLabelStock entry;
    LabelStockLookup(entry, stock.key);
    entry.down = static_cast<int16_t>(stock.down);
    entry.linesBetweenRows = static_cast<int16_t>(stock.between);
    const PrintedReport report = PrintSheets(entry);
    ASSERT_EQ(report.pages.size(), 2);
    const auto at = [&](int page, int line, int row, int across) {
      const std::string text = fmt::format("R{}A{}", row, across);
      const auto& lines = report.pages[page];
      return line < static_cast<int>(lines.size()) ? lines[line].find(text) : std::string::npos;
    };
    for (int row = 1; row <= stock.down; ++row) {
      for (int across = 1; across <= stock.across; ++across) {
        const int line = stock.firstLine + (row - 1) * stock.rowPitch;
        const size_t column = stock.firstColumn + (across - 1) * stock.pitch;
        EXPECT_EQ(at(0, line, row, across), column) << row << "/" << across;
        EXPECT_EQ(report.pages[0][line + 1].substr(column, 2), fmt::format("S{}", stock.key));
      }
    }
    // The next page starts again at the top of the sheet.
    EXPECT_EQ(at(1, stock.firstLine, stock.down + 1, stock.across),
              stock.firstColumn + (stock.across - 1) * stock.pitch);
  }
}

TEST_F(LabelsTest, TextIsCutToTheLabelAndRowsHoldWhatWasPut) {
  TagLabelStock entry;
  LabelStockLookup(entry, 4);  // "Avery 5160 Laser": 23 characters wide
  entry.currentRow = entry.currentAcross = 3;
  LabelRows rows;
  ASSERT_TRUE(LabelRowsAlloc(rows, entry));
  ASSERT_EQ(LabelRowAt(rows, 1)->size(), 81);
  EXPECT_EQ(LabelRowAt(rows, 0), nullptr);
  EXPECT_EQ(LabelRowAt(rows, 7), nullptr);

  TagRepInfo report;
  LabelPutText(report, rows, "Northwind Trading Company Ltd", 2, entry);
  EXPECT_EQ(LabelRowAt(rows, 2)->substr(57), "Northwind Trading Compa" + std::string(1, ' '));
  EXPECT_EQ(report.currentLine, 2 + 2 * 6);
  LabelRowsClear(rows);
  EXPECT_EQ(*LabelRowAt(rows, 2), std::string(81, ' '));

  entry.across = 12;  // far too wide to print in one line
  user.Start([&] { EXPECT_FALSE(LabelRowsAlloc(rows, entry)); });
  user.Dismiss(Msg::kLabelsTooWide);
  EXPECT_TRUE(user.Finished());
}

TEST_F(LabelsTest, ALayoutGivesTheLinesWidthAndPrintMode) {
  TagLabelStock entry;
  LabelEntryInit(entry);
  const std::string condensed[] = {"{COND}",     "{NAME}",           "{CONTACT}", "{ADDRESS1}",
                                   "{ADDRESS2}", "{CITY_STATE_ZIP}", "{COUNTRY}"};
  LabelLayoutMeasure(entry, condensed);
  EXPECT_EQ(*entry.linesPerLabel, 6);
  EXPECT_EQ(entry.isCondensed, 1);
  EXPECT_EQ(*entry.condensed.width, 16);
  EXPECT_EQ(*entry.normal.width, 16);

  const std::string plain[] = {"{NAME}", "{CITY_STATE_ZIP}", "{NORM}", "{COND}"};
  LabelLayoutMeasure(entry, plain);
  EXPECT_EQ(*entry.linesPerLabel, 3);
  EXPECT_EQ(entry.isCondensed, 0);
}

// A missing layout is said and ends the measuring of the document, shipping and product labels;
// the customer and vendor labels are measured all the same, and a layout that cannot be read is
// passed over.
TEST_F(LabelsTest, MeasuringTheLayoutsGoesOnPastAMissingOrUnreadableOne) {
  const auto layout = [](std::string_view name) { return JoinPath(FilesGetDataFolder(), name); };
  ASSERT_TRUE(ZqFxFileDelete(layout("BIPOPROD.FMT")));
  ASSERT_TRUE(ZqFxDirCreate(layout("BIPOPROD.FMT")));  // unreadable
  ASSERT_TRUE(ZqFxFileDelete(layout("BIPOSHIP.FMT")));
  ASSERT_TRUE(WriteWholeFile(layout("INVPROD.FMT"), "a\nb\nc\n"));
  ASSERT_TRUE(WriteWholeFile(layout("CVLABEL.FMT"), "a\nb\nc\nd\n"));
  TagLabelDefaults defaults;
  for (TagLabelStock& entry : defaults.stocks) LabelEntryInit(entry);

  user.Start([&] { EXPECT_FALSE(LabelLayoutsMeasure(defaults)); });
  user.Dismiss(Msg::kOutOfMemory);
  ASSERT_TRUE(user.Finished());
  std::vector<int> lines;
  for (const TagLabelStock& entry : defaults.stocks) lines.push_back(entry.linesPerLabel);
  EXPECT_THAT(lines, ElementsAre(6, 6, 6, 4, 6));
}

// The alignment sheet and the layout listing say that a layout is not there as such, and keep
// "cannot be opened" for one that is there but cannot be read.
TEST_F(LabelsTest, ALayoutThatIsNotThereIsSaidApartFromOneThatCannotBeRead) {
  ASSERT_TRUE(ZqFxDirCreate(JoinPath(FilesGetDataFolder(), "LOCKED.FMT")));
  const struct {
    const char* layout;
    MessageId shown;
  } kLayouts[] = {{"GONE.FMT", Msg::kOutOfMemory}, {"LOCKED.FMT", Msg::kCannotOpenFormLayout}};
  const std::function<void(const char*)> kPrints[] = {
      [](const char* layout) { PrintLabelAlign({.layoutFile = layout, .title = "Labels"}, {}); },
      [](const char* layout) {
        TagRepInfo report;
        FormPrintFormatFile(report, layout);
      }};
  for (const auto& print : kPrints) {
    for (const auto& each : kLayouts) {
      const char* const layout = each.layout;
      SCOPED_TRACE(layout);
      user.Start([&] { print(layout); });
      user.Dismiss(each.shown);
      EXPECT_TRUE(user.Finished());
    }
  }
}

// The alignment sheet: a sheet of labels on the printer, each showing its fields as runs of X.
TEST_F(LabelsTest, TheAlignmentSheetFillsEveryLabelOfAPageWithTheLayoutMasked) {
  ASSERT_TRUE(WriteWholeFile(JoinPath(FilesGetDataFolder(), "ALIGN.FMT"),
                             "{COND}\n{NAME....}\nAt {ADDR1}\n"));
  LabelJob job{.layoutFile = "ALIGN.FMT", .title = "Customer Labels 5161"};
  LabelStockLookup(job.entry, 5);  // two across
  job.entry.down = 3;
  job.entry.linesPerLabel = 3;  // one more than the layout has
  TagRepSetup setup;
  setup.printerName = std::string(kPdfPrinter);
  user.Start([&] { PrintLabelAlign(job, setup); });
  user.Enter("File name:", "sheet");
  ASSERT_TRUE(user.Finished());

  const std::string text = PdfText(PathOf("sheet.pdf"));
  const auto count = [&](std::string_view word) {
    size_t found = 0;
    for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("XXXXXXXXXX"), 6);
  EXPECT_EQ(count("At XXXXXXX"), 6);
  EXPECT_EQ(count("COND"), 0);
  EXPECT_EQ(count("NAME"), 0);
}

TEST_F(LabelsTest, DefaultsAreMadeOnceAndReplaceAnEarlierLongerRecord) {
  SettingsFile general;
  ASSERT_TRUE(general.Open());
  std::vector<std::byte> earlier(200, std::byte{'7'});
  std::ranges::copy(std::as_bytes(std::span(TagLabelDefaults::kKey)), earlier.begin());
  earlier[TagLabelDefaults::kKey.size()] = std::byte{0};
  ASSERT_TRUE(general.Write(Operation::kInsert, earlier));

  TagLabelDefaults defaults;
  ASSERT_EQ(LabelDefaultsRead(general, defaults), Status::kOk);
  for (const TagLabelStock& entry : defaults.stocks) {
    EXPECT_EQ(*entry.stockKey, 0);
    EXPECT_EQ(*entry.linesPerLabel, 6);
  }

  TagLabelStock read = defaults.stocks[LabelKind::kCustVend];
  LabelStockLookup(defaults.stocks[LabelKind::kCustVend], 6);
  ASSERT_FALSE(
      LabelStockSave(general, LabelKind::kCustVend, read, defaults.stocks[LabelKind::kCustVend]));
  TagLabelDefaults again;
  ASSERT_EQ(LabelDefaultsRead(general, again), Status::kOk);
  EXPECT_EQ(*again.stocks[LabelKind::kCustVend].topLines, 3);
  EXPECT_EQ(*again.stocks[LabelKind::kShipping].stockKey, 0);
}

class LabelTemplateTest : public LabelsTest {
 protected:
  // Every label of the run at the stock's place, from the template `lines`.
  template <class Record, class PrintOne>
  PrintedReport PrintLabels(CommandId command, std::string_view lines, TagLabelStock stock,
                            std::vector<Record> records, PrintOne printOne) {
    RunLabels(command, lines, stock, records, printOne, {.quiet = true});
    return ReadPreview(user);
  }
  // MUG, KETTLE and LADLE, described as items 1 to 3.
  static std::vector<TagProduct> ThreeProducts() {
    std::vector<TagProduct> products(3);
    const char* codes[] = {"MUG", "KETTLE", "LADLE"};
    for (size_t i = 0; i < products.size(); ++i) {
      products[i].code = codes[i];
      products[i].description = fmt::format("Item {}", i + 1);
    }
    return products;
  }
  // The same up to the Report Layout dialog, or to the preview when `options` are quiet.
  template <class Record, class PrintOne>
  void RunLabels(CommandId command, std::string_view lines, TagLabelStock stock,
                 std::vector<Record> records, PrintOne printOne, ReportOptions options) {
    options.fixedLinesPerPage = kFormLinesPerInch;
    const std::string path = JoinPath(FilesGetDataFolder(), "TEST.FMT");
    EXPECT_TRUE(WriteWholeFile(path, lines));
    Print(
        [=](TagRepInfo& report) mutable {
          auto labels = LabelTemplateOpen(command, path);
          LabelRows rows;
          if (!labels || !LabelRowsAlloc(rows, stock)) return;
          labels->suppressBlankAddressLines = true;
          stock.currentAcross = stock.currentRow = 1;
          for (const Record& record : records) {
            if (!printOne(*labels, stock, record, rows, report)) break;
            LabelPageBreak(report, stock);
          }
          LabelRowsEnd(report, rows, stock);
        },
        options);
  }
};

TEST_F(LabelTemplateTest, ProductLabelsFillTheirLinesAndGoAcrossThenDown) {
  TagLabelStock stock;
  LabelStockLookup(stock, 5);  // two across, 38 wide with a gap of 3
  stock.linesPerLabel = 2;
  const std::vector<TagProduct> products = ThreeProducts();
  // A template longer than the label: what does not fit is never printed.
  const PrintedReport report =
      PrintLabels(CommandId::kProductLabels, "{COND}\n{CODE.........}\n{DESC}\nBin {BIN}\n", stock,
                  products, LabelPrintProduct);
  const auto& page = report.pages.at(0);
  // The font line takes no line of the label.
  EXPECT_EQ(page.at(1).find("MUG"), 1);
  EXPECT_EQ(page.at(1).find("KETTLE"), 42);
  EXPECT_EQ(page.at(2).find("Item 2"), 42);
  EXPECT_EQ(page.at(3).find("LADLE"), 1);
  EXPECT_EQ(report.Lines("Bin").size(), 0);
}

// A text file cannot go back up a line: it takes each row of labels whole, the last one too.
TEST_F(LabelTemplateTest, ProductLabelsInATextFileStandAcrossAsOnThePage) {
  TagLabelStock stock;
  LabelStockLookup(stock, 5);  // two across, 38 wide with a gap of 3
  stock.linesPerLabel = 2;
  const std::vector<TagProduct> products = ThreeProducts();
  RunLabels(CommandId::kProductLabels, "{CODE.........}\n{DESC}\n", stock, products,
            LabelPrintProduct, {});
  std::string file;
  for (const char character : ReportAsFile(user, "Text file")) {
    if (character == '\n') file.erase(file.find_last_not_of(' ') + 1);
    if (character != '\r') file += character;
  }
  EXPECT_THAT(file, testing::StartsWith(fmt::format("\n {:<40} KETTLE\n {:<40} Item 2\n LADLE\n"
                                                    " Item 3\n",
                                                    "MUG", "Item 1")));
}

TEST_F(LabelTemplateTest, ShippingLabelsCloseUpTheAddressAndFallBackToTheMainOne) {
  TagLabelStock stock;
  LabelStockLookup(stock, 0);
  stock.linesPerLabel = 5;
  TagDocHdr shipped;
  shipped.shipTo.name = "Juniper Ridge Lodge";
  shipped.shipTo.address2 = "1 Summit Trail";
  shipped.shipTo.city = "Corvane";
  shipped.shipTo.state = "KY";
  shipped.shipTo.zip = "40799";
  TagDocHdr mainOnly;
  mainOnly.billTo.name = "Marlow's Diner";
  mainOnly.billTo.address1 = "5120 State Route 9";
  // A template shorter than the label: the next label still starts at its own height.
  const PrintedReport report =
      PrintLabels(CommandId::kCustomerShippingLabels,
                  "{S_NAME.....................}\n"
                  "{S_ADDR1....................}\n"
                  "{S_ADDR2....................}\n"
                  "{S_ADDR3....................}\n",
                  stock, std::vector{shipped, mainOnly}, LabelPrintShipping);
  const auto& page = report.pages.at(0);
  ASSERT_GE(page.size(), 8);
  EXPECT_THAT(std::vector(page.begin() + 1, page.begin() + 8),
              testing::ElementsAre("Juniper Ridge Lodge", "1 Summit Trail", "Corvane KY 40799", "",
                                   "", "Marlow's Diner", "5120 State Route 9"));
}

}  // namespace
