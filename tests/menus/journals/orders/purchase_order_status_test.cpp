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
  EXPECT_EQ(report.Line("CUP"), "");    // received in full
  EXPECT_EQ(report.Line("BOWL"), "");   // deleted
  EXPECT_EQ(report.Line("PLATE"), "");  // dated later
}

TEST_F(PurchaseOrderStatusTest, WithoutTrackingEachLineShowsWhatIsStillToCome) {
  const PrintedReport report = Print({.includeFullyReceived = true, .receiptTracking = false});
  EXPECT_EQ(report.Line("MUG"), "PO1 MUG 03/02/26 MILL 10 7 3");
  EXPECT_EQ(report.Line("CUP"), "PO1 CUP 03/02/26 MILL 4 4 0");
  EXPECT_EQ(report.Line("PLATE"), "PO3 PLATE 05/01/26 MILL 6 0 6");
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
  EXPECT_EQ(report.Line("MUG"), "PO1 MUG 03/02/26 MILL 10 7 3");
  EXPECT_EQ(report.Line("PLATE"), "");
}

}  // namespace
