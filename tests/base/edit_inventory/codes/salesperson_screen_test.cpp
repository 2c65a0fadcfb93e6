#include "base/include/records/salesperson.h"
#include "messages/common.h"
#include "tests/support/company_test.h"

namespace {

using SalespersonScreenTest = SampleCompanyTest;

TEST_F(SalespersonScreenTest, ANewSalespersonIsSavedAgainAfterTheHistoryWasLeft) {
  user.Pick("Edit", "Salespeople");
  user.Enter("Code:", "NEW");
  user.Press(Key::kShiftF3);
  user.Enter("First year amount 1", "100");
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  user.Fill("Rate:", "2.125");
  user.Press(Key::kF10);

  const auto person = books.Get<TagSalesperson>(FileNo::kSalespeople, "NEW");
  EXPECT_EQ(*person.rate, 2.125);
  EXPECT_EQ(*person.sales[0], 0);
}

TEST_F(SalespersonScreenTest, TheHistoryTotalsEachColumnOfTheCompanysPeriods) {
  user.Pick("Edit", "Salespeople");
  user.Press(Key::kF5);
  user.Choose("LO");
  user.Press(Key::kShiftF3);
  EXPECT_FALSE(user.CanChange("Second year share 13"));
  user.Enter("Second year amount 11", "100.10");
  user.Enter("Second year amount 12", "0.25");
  EXPECT_EQ(user.Read("Second year amount total"), "100.35");
  user.Press(Key::kF10);

  EXPECT_EQ(user.Read("Code:"), "");
  EXPECT_EQ(*books.Get<TagSalesperson>(FileNo::kSalespeople, "LO").sales[kMaxPeriods + 11], 0.25);
}

}  // namespace
