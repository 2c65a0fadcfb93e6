#include "base/include/accounts.h"
#include "base/include/records/document_line.h"
#include "messages/inventory.h"
#include "platform/values/numbers.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"

namespace {

constexpr std::string_view kInventoryAccount = "1310";

using ProductScreenTest = CompanyTest;

TEST_F(ProductScreenTest, StockSetUpsGiveTheWeightedAverageAndReachTheLedger) {
  user.Pick("Edit", "Products");
  user.Enter("Code:", "PLATE");
  user.Enter("Fraction#1", "12");
  user.Press(Key::kF7);
  user.Enter("Units:", "2.06");
  user.Enter("Unit cost:", "40");
  user.Press(Key::kF10);

  user.Press(Key::kF7);
  user.Answer(Msg::kAskProductHasStock, "Continue");
  user.Enter("Units:", "1.06");
  user.Enter("Unit cost:", "48");
  user.Press(Key::kF10);

  const TagProduct plate = ProductOnFile("PLATE");
  EXPECT_EQ(*plate.onHand, 48);
  EXPECT_EQ(*plate.valueOnHand, 172);
  EXPECT_EQ(*plate.averageCost, 43);
  EXPECT_EQ(books.Balance(kInventoryAccount), 172);
}

using SampleStockTest = SampleCompanyTest;

TEST_F(SampleStockTest, OpeningStockEqualsTheInventoryAccount) {
  double value = 0;
  for (const auto& product : books.All<TagProduct>(FileNo::kProducts)) value += product.valueOnHand;
  EXPECT_GT(value, 0);
  // Receipts and purchase returns reach the account only when they are posted.
  for (const auto& line : books.All<TagDocLine>(FileNo::kPurchasingLines)) {
    const int sign = line.key.docClass == DocClass::kReturn ? -1 : 1;
    if (line.IsProduct()) value -= sign * line.extendedAmount;
  }
  EXPECT_EQ(ZqFxNumRound(value), books.Balance(kInventoryAccount));
  EXPECT_EQ(books.Balance(kDifferenceAccount), 0);
}

}  // namespace
