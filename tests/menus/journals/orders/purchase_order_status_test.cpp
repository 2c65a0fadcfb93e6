#include "menus/journals/orders/purchase_order_status.h"

#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "messages/reports.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

TagDocHdr Document(DocClass docClass, std::string_view number, Date date, int sequence = 0) {
  TagDocHdr header{.key = {docClass, Text<11>(number), sequence}, .party = Text<11>("MILL")};
  header.date = date;
  header.deleted = false;
  return header;
}

TagDocLine Line(const TagDocHdr& header, int16_t number, std::string_view item, double ordered,
                double received, int32_t orderLineId) {
  TagDocLine line{.key = header.key, .line = number, .kind = DocLineKind::kProduct};
  line.item = item;
  line.purchaseFraction = 1;
  line.orderLineId = orderLineId;
  line.ordered = ordered;
  line.shipped = received;
  return line;
}

class PurchaseOrderStatusTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    const TagDocHdr order = Document(DocClass::kOrder, "PO1", Date(2026, 3, 2));
    books.Add(FileNo::kPurchaseOrderHeaders, order);
    books.Add(FileNo::kPurchaseOrderLines, Line(order, 5, "MUG", 10, 7, 1));
    books.Add(FileNo::kPurchaseOrderLines, Line(order, 10, "CUP", 4, 4, 2));
    for (const auto& [sequence, units] : {std::pair{1, 3.0}, {2, 4.0}}) {
      const TagDocHdr receipt = Document(DocClass::kInvoice, "PO1", Date(2026, 3, 9), sequence);
      books.Add(FileNo::kPurchasingHeaders, receipt);
      books.Add(FileNo::kPurchasingLines, Line(receipt, 5, "MUG", 0, units, 1));
    }
    TagDocHdr gone = Document(DocClass::kOrder, "PO2", Date(2026, 3, 3));
    gone.deleted = true;
    books.Add(FileNo::kPurchaseOrderHeaders, gone);
    books.Add(FileNo::kPurchaseOrderLines, Line(gone, 5, "BOWL", 10, 0, 3));
    const TagDocHdr later = Document(DocClass::kOrder, "PO3", Date(2026, 5, 1));
    books.Add(FileNo::kPurchaseOrderHeaders, later);
    books.Add(FileNo::kPurchaseOrderLines, Line(later, 5, "PLATE", 6, 0, 4));
  }
  PrintedReport Print(const TagPOStatusSelection& selection) {
    user.Start([=] { PrintPurchaseOrderStatus(selection); });
    return PreviewReport(user);
  }
};

TEST_F(PurchaseOrderStatusTest, ReceiptsFollowTheLineThatTheyFill) {
  const PrintedReport report = Print({.from = Date(2026, 3, 1), .to = Date(2026, 3, 31)});
  EXPECT_THAT(report.Lines("MUG"),
              ElementsAre("PO1 MUG 03/02/26 MILL 10", "001 MUG 03/09/26 MILL 3 7",
                          "002 MUG 03/09/26 MILL 4 3"));
  EXPECT_EQ(report.Row("001 ").find("001"), 22);
  EXPECT_EQ(report.Line("CUP"), "");    // received in full
  EXPECT_EQ(report.Line("BOWL"), "");   // deleted
  EXPECT_EQ(report.Line("PLATE"), "");  // dated later
}

TEST_F(PurchaseOrderStatusTest, WithoutTrackingEachLineShowsWhatIsStillToCome) {
  const PrintedReport report = Print({.includeFullyReceived = true, .receiptTracking = false});
  EXPECT_EQ(report.Line("MUG"), "PO1 000 MUG 03/02/26 MILL 10 7 3");
  EXPECT_EQ(report.Line("CUP"), "PO1 000 CUP 03/02/26 MILL 4 4 0");
  EXPECT_EQ(report.Line("PLATE"), "PO3 000 PLATE 05/01/26 MILL 6 0 6");
}

// Each heading is centred in its column, and the rule lies under the second row's columns.
TEST_F(PurchaseOrderStatusTest, TheHeadingsStandCentredOverTheColumnsOfTheLines) {
  const PrintedReport report = Print({.includeFullyReceived = true, .receiptTracking = false});
  const std::string first = report.Row("PO/Receipt");
  const std::string second = report.Row("PO/Receipt", 1);
  const std::string rule = report.Row("PO/Receipt", 2);
  const std::string line = report.Row("MUG");
  const struct {
    std::string_view first, second;
    size_t firstAt, secondAt, column, width;
  } headings[] = {
      {"PO/Receipt", "Number", 8, 10, 5, 16},     {"", "MR#", 0, 24, 22, 8},
      {"Item", "Number", 42, 41, 31, 26},         {"Order", "Date", 61, 62, 58, 12},
      {"Vendor", "Code", 75, 76, 71, 14},         {"Ordered", "Quantity", 88, 88, 86, 12},
      {"Received", "Quantity", 101, 101, 99, 12}, {"Backordered", "Quantity", 113, 115, 112, 14},
  };
  for (const auto& [above, below, firstAt, secondAt, column, width] : headings) {
    if (!above.empty()) {
      EXPECT_EQ(first.find(above, column), firstAt) << above;
    }
    EXPECT_EQ(second.find(below, column), secondAt) << below;
    EXPECT_EQ((rule + ' ').substr(column, width + 1), std::string(width, '-') + ' ') << below;
  }
  // Without tracking an order line shows its own sequence; the quantities end where their
  // texts put them.
  EXPECT_EQ(line.find("PO1"), 5);
  EXPECT_EQ(line.find("000"), 22);
  EXPECT_EQ(line.find("MUG"), 31);
  EXPECT_EQ(line.find("03/02/26"), 58);
  EXPECT_EQ(line.find("MILL"), 71);
  EXPECT_EQ(line.rfind("10"), 95);
  EXPECT_EQ(line.rfind('7'), 109);
  EXPECT_EQ(line.rfind('3'), 122);
  EXPECT_EQ(line.size(), 123);
}

// The headings are printed in a block, which keeps the lines' font in a file.
TEST_F(PurchaseOrderStatusTest, TheHeadingsLeadADelimitedFile) {
  user.Start([] { PrintPurchaseOrderStatus({.receiptTracking = false}); });
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_TRUE(file.substr(file.find_first_not_of("\r\n"))
                  .starts_with("\"PO/Receipt\",\"Item\",\"Order\",\"Vendor\",\"Ordered\","))
      << file;
  EXPECT_NE(file.find("\"Number\",\"MR#\",\"Number\",\"Date\""), std::string::npos) << file;
}

TEST_F(PurchaseOrderStatusTest, NoOrderInTheRangeSaysSo) {
  user.Start([] { PrintPurchaseOrderStatus({.from = Date(2027, 1, 1)}); });
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished()) << user.Screen();
}

}  // namespace

namespace {

TEST_F(PurchaseOrderStatusTest, TheScreenStartsWithTheCurrentPeriod) {
  user.Pick("Transactions", "Purchasing Print", "Purchase Order Status");
  EXPECT_EQ(user.Read("From date:"), "03/01/26");
  EXPECT_EQ(user.Read("To date:"), "03/31/26");
  user.Fill("Include receipt tracking:", "No");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("MUG"), "PO1 000 MUG 03/02/26 MILL 10 7 3");
  EXPECT_EQ(report.Line("PLATE"), "");
}

}  // namespace
