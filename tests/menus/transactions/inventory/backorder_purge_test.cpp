#include "menus/transactions/inventory/backorder_purge.h"

#include "messages/common.h"
#include "tests/support/company_test.h"
#include "tests/support/progress_watch.h"

namespace {

using testing::ElementsAre;

class BackorderPurgeTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    ASSERT_TRUE(backOrders.Open());
    const struct {
      const char* customer;
      const char* product;
      Date date;
      double left;
    } kStored[] = {{"ACME", "MUG", {2026, 3, 2}, 4},
                   {"ACME", "PIN", {2026, 2, 27}, 0},
                   {"BOLT", "CUP", {2026, 3, 20}, 1},
                   {"CRAG", "MUG", {2026, 3, 31}, 2}};
    for (const auto& stored : kStored) {
      TagBackOrder backOrder;
      backOrder.customer = stored.customer;
      backOrder.product = stored.product;
      backOrder.date = stored.date;
      backOrder.backOrdered = stored.left;
      books.Add(FileNo::kBackOrders, backOrder);
    }
  }
  std::vector<std::string> Left() {
    std::vector<std::string> left;
    for (const auto& backOrder : books.All<TagBackOrder>(FileNo::kBackOrders)) {
      left.push_back(backOrder.customer.str() + " " + backOrder.product.str());
    }
    return left;
  }

  DataFile<TagBackOrder> backOrders{FileNo::kBackOrders};
};

TEST_F(BackorderPurgeTest, CodesAndDatesChooseWhatGoesWhateverIsStillOpen) {
  const struct {
    PurgeRange range;
    int deleted;
  } kCases[] = {
      {{.fromDate = {2026, 3, 1}, .toDate = {2026, 3, 31}}, 3},
      {{.by = PurgeBy::kProduct, .from = "MUG", .to = "MUG"}, 2},
      {{.by = PurgeBy::kCustomer, .from = "B"}, 2},
      {{.by = PurgeBy::kCustomer, .to = "ACME", .toDate = {2026, 2, 28}}, 1},
  };
  for (const auto& [range, deleted] : kCases) {
    SCOPED_TRACE(range.from + "-" + range.to);
    RecMgrTransaction undo;  // each case starts from all four
    EXPECT_EQ(BackorderPurge(backOrders, range), deleted);
  }
  EXPECT_EQ(BackorderPurge(backOrders, {.by = PurgeBy::kProduct, .from = "N"}), 1);
  EXPECT_THAT(Left(), ElementsAre("ACME MUG", "BOLT CUP", "CRAG MUG"));
}

TEST_F(BackorderPurgeTest, TheScreenPurgesTheCustomersChosen) {
  user.Pick("Transactions", "Billing Entry", "Purge Backorders");
  EXPECT_EQ(user.Read("From:#2"), "03/01/26");  // the dates of the current period
  user.Enter("Purge by:", "Customer");
  user.Enter("From:", "ACME");
  user.Enter("To:", "BOLT");
  user.Fill("To:#2", "02/01/26");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kRangeIsReversed);
  user.Fill("To:#2", "03/31/26");
  const ProgressWatch progress;
  user.Press(Key::kF10);
  EXPECT_THAT(Left(), ElementsAre("ACME PIN", "CRAG MUG"));
  EXPECT_THAT(progress.shown(), ElementsAre("RSMsgDeletingBackOrders"));
}

}  // namespace
