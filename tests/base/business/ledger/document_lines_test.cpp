#include "base/include/transactions.h"
#include "tests/support/company_test.h"

namespace {

// An order for ten pans, of which two receipt lines have brought three each.
class ReceiptLinesTest : public CompanyTest {
 protected:
  static constexpr TagDocKey kOrder{DocClass::kOrder, Text<11>("7"), 0};
  static constexpr TagDocKey kReceipt{DocClass::kInvoice, Text<11>("7"), 1};

  void SetUp() override {
    CompanyTest::SetUp();
    books.Add(FileNo::kProducts, TagProduct{.code = Text<15>("PAN"),
                                            .tracking = InventoryTracking::kNormal,
                                            .valueOnHand = 60,
                                            .onHand = 6,
                                            .onOrder = 4});
    books.Add(FileNo::kPurchaseOrderHeaders, TagDocHdr{.key = kOrder});
    TagDocLine line{.key = kOrder,
                    .kind = DocLineKind::kProduct,
                    .item = Text<15>("PAN"),
                    .orderLineId = 41,
                    .extendedAmount = 30,
                    .ordered = 10,
                    .shipped = 6};
    books.Add(FileNo::kPurchaseOrderLines, line);
    line.key = kReceipt;
    line.shipped = 3;
    books.Add(FileNo::kPurchasingLines, line);
    books.Add(FileNo::kPurchasingLines, line);
  }

  TagPostError Delete() {
    DataFile<TagDocLine> lines{FileNo::kPurchasingLines};
    DataFile<TagProduct> products{FileNo::kProducts};
    EXPECT_EQ(FileOpenList(lines, products), Status::kOk);
    return TranBiPoDeleteLines(lines, products, FileNo::kPurchasingLines, kReceipt, kTestToday,
                               TranBiPoUpdateProduct);
  }
  TagProduct Pan() { return books.Get<TagProduct>(FileNo::kProducts, "PAN"); }
  TagDocLine OrderLine() { return books.All<TagDocLine>(FileNo::kPurchaseOrderLines).at(0); }
};

TEST_F(ReceiptLinesTest, DeletingThemTakesBackTheStockAndReopensTheOrder) {
  ASSERT_TRUE(Delete());
  EXPECT_EQ(books.Count(FileNo::kPurchasingLines), 0);
  EXPECT_EQ(*Pan().onHand, 0);
  EXPECT_EQ(*Pan().valueOnHand, 0);
  EXPECT_EQ(*Pan().onOrder, 10);
  EXPECT_EQ(*OrderLine().backOrdered, 10);
}

TEST_F(ReceiptLinesTest, CommittedStockKeepsThemAll) {
  books.Change<TagProduct>(FileNo::kProducts, "PAN", [](auto& pan) { pan.committed = 1; });
  EXPECT_EQ(Delete().code(), PostingCode::kBelowCommitted);
  EXPECT_EQ(books.Count(FileNo::kPurchasingLines), 2);
  EXPECT_EQ(*Pan().onHand, 6);
  EXPECT_EQ(*OrderLine().shipped, 6);
}

}  // namespace
