#include "base/include/records/assembly.h"
#include "base/include/records/back_order.h"
#include "base/include/records/product_transaction.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"

namespace {

using SampleStockTest = SampleCompanyTest;

TEST_F(SampleStockTest, HasPostedAssembliesAdjustmentsAndABackOrder) {
  const auto assemblies = books.All<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders);
  ASSERT_EQ(assemblies.size(), 2u);
  for (const auto& assembly : assemblies) EXPECT_TRUE(assembly.posted);
  EXPECT_EQ(*ProductOnFile("KNIFE-SET").onHand, 15 + 6 + 4);
  EXPECT_EQ(*ProductOnFile("BOARD").onHand, 70 - 10);

  int adjustments = 0;
  for (const auto& movement : books.All<TagProdTran>(FileNo::kProductActivity)) {
    if (movement.source == ProdTranSource::kAdjustment) ++adjustments;
  }
  EXPECT_EQ(adjustments, 3);

  const auto backOrders = books.All<TagBackOrder>(FileNo::kBackOrders);
  ASSERT_EQ(backOrders.size(), 1u);
  EXPECT_EQ(backOrders[0].product, "STOCKPOT");
  EXPECT_EQ(*backOrders[0].backOrdered, 4);
}

}  // namespace
