#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "menus/journals/products/product_reports.h"
#include "tests/base/business/alerts/alerts_test.h"
#include "tests/support/items.h"
#include "tests/support/parties.h"

namespace {

using Products = std::map<std::string, TagAlertProductDetail>;

struct Stock {
  std::string_view code;
  double onHand = 0;  // in parts, here and in the next
  double committed = 0;
  int minimum = 0;
  InventoryTracking tracking = InventoryTracking::kNormal;
  Date lastSale;
};

class ProductAlertsTest : public AlertsTest {
 protected:
  void Add(const Stock& stock) {
    AddProduct({.code = stock.code, .salesFraction = 12, .tracking = stock.tracking});
    books.Change<TagProduct>(FileNo::kProducts, {stock.code}, [&](TagProduct& p) {
      p.onHand = stock.onHand;
      p.committed = stock.committed;
      p.minimumQuantity = stock.minimum;
      p.lastSaleDate = stock.lastSale;
      p.vendor = "MILL";
    });
  }
  Products Check(uint32_t code, std::string_view value = {}) {
    return Hits<TagAlertProductDetail>(code, value, 1025);
  }
};

TEST_F(ProductAlertsTest, StockIsComparedInSalesMeasures) {
  AddVendor({.code = "MILL", .name = "Mill Supply"});
  Add({.code = "LOW", .onHand = 120, .committed = 24, .minimum = 10});  // 8 available
  Add({.code = "EVEN", .onHand = 120, .minimum = 10});
  Add({.code = "NOMIN", .onHand = -12});
  Add({.code = "SPARE",
       .onHand = -24,
       .minimum = 10,
       .tracking = InventoryTracking::kNonInventory});

  const Products low = Check(0xD0401);
  ASSERT_EQ(low.size(), 1u);
  EXPECT_EQ(low.at("LOW").available, 8);
  EXPECT_EQ(low.at("LOW").minimum, 10);
  EXPECT_EQ(low.at("LOW").vendorName, "Mill Supply");

  const Products above = Check(0xD0402, "9");
  EXPECT_EQ(above.size(), 1u);
  EXPECT_EQ(above.count("EVEN"), 1u);

  const Products negative = Check(0xD0403);
  ASSERT_EQ(negative.size(), 1u);
  EXPECT_EQ(negative.at("NOMIN").available, -1);
}

TEST_F(ProductAlertsTest, TheAlertReportNamesTheProductsBelowTheirMinimum) {
  Add({.code = "LOW", .onHand = 96, .minimum = 10});    // 8 available
  Add({.code = "HIGH", .onHand = 144, .minimum = 10});  // 12
  Add({.code = "SPARE", .minimum = 3, .tracking = InventoryTracking::kNonInventory});
  const Products low = Check(0xD0401);
  for (const TagProduct& product : books.All<TagProduct>(FileNo::kProducts)) {
    SCOPED_TRACE(product.code.str());
    const auto alert = ProductAlert(product);
    EXPECT_EQ(alert.has_value(), low.count(product.code.str()) == 1);
    if (alert) {
      EXPECT_EQ(alert->available, low.at(product.code.str()).available);
    }
  }
}

TEST_F(ProductAlertsTest, LastSalesAreComparedWithTheCheckDate) {
  Add({.code = "OLD", .lastSale = Date(2026, 3, 4)});  // 10 days is March 14
  Add({.code = "NEW", .lastSale = Date(2026, 3, 5)});
  Add({.code = "NEVER"});
  EXPECT_EQ(Check(0xD0404, "10").size(), 1u);
  EXPECT_EQ(Check(0xD0404, "10").count("OLD"), 1u);
  const Products recent = Check(0xD0405, "11");
  EXPECT_EQ(recent.size(), 1u);
  EXPECT_EQ(recent.count("NEW"), 1u);
}

TEST_F(ProductAlertsTest, LateOrdersOfAProductAreFound) {
  Add({.code = "MUG"});
  TagDocHdr late{.key = {DocClass::kOrder, Text<11>("PO1")}, .party = Text<11>("MILL")};
  late.date = Date(2026, 2, 1);
  books.Add(FileNo::kPurchaseOrderHeaders, late);
  TagDocLine line{.key = late.key, .line = 10, .kind = DocLineKind::kProduct};
  line.item = "MUG";
  line.party = "MILL";
  line.purchaseFraction = 12;
  line.ordered = 36;
  line.backOrdered = 24;
  books.Add(FileNo::kPurchaseOrderLines, line);
  line.key.number = "PO9";  // an order that no longer exists
  books.Add(FileNo::kPurchaseOrderLines, line);

  const Products found = Check(0x10406, "30");
  ASSERT_EQ(found.size(), 1u);
  const TagAlertProductDetail& detail = found.begin()->second;
  EXPECT_EQ(found.begin()->first, "MUG            PO1");
  EXPECT_EQ(detail.line.document, "PO1");
  EXPECT_EQ(detail.line.ordered, 3);
  EXPECT_EQ(detail.line.backOrdered, 2);
}

}  // namespace
