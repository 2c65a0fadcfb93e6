#include "base/include/cash_posting.h"
#include "base/include/records/check_register.h"
#include "tests/support/company_test.h"

namespace {

class SampleCashTest : public SampleCompanyTest {};

TEST_F(SampleCashTest, TheSampleHasCashWaitingToBePosted) {
  CashFiles files;
  ASSERT_EQ(files.Open(), Status::kOk);
  EXPECT_EQ(books.Count(FileNo::kCheckRegister), 4);
  const double bank = books.Balance("1110");
  CashRunResult result;
  user.Start([&] {
    result = CashPostRun(files, {.date = kTestToday, .validate = true, .requireJournal = true});
    CashPostShowResult(result);
  });
  user.Press(Key::kEnter);
  ASSERT_TRUE(user.Finished()) << user.Screen();

  EXPECT_EQ(result.posted, 6);
  EXPECT_EQ(books.Count(FileNo::kCheckRegister), 9);
  EXPECT_NEAR(books.Balance("1110") - bank, 842.15 + 3429.32 - 8737.19 - 418.00 + 430.00, 0.001);
  double total = 0;
  for (const TagAccount& account : books.All<TagAccount>(FileNo::kAccounts)) {
    if (account.kind != AccountKind::kDetail) continue;
    total += IsDebitNormal(account.group) ? *account.currentBalance : -*account.currentBalance;
  }
  EXPECT_NEAR(total, 0, 0.001);
}

}  // namespace

namespace {

TEST_F(SampleCashTest, TheSampleHasChecksToVoid) {
  const auto before = books.Get<TagCustVend>(FileNo::kVendors, "BELLWICK").currentBalance;
  user.Pick("Transactions", "Cash Entry", "Void Checks");
  user.Choose("10398");
  EXPECT_EQ(user.Read("Amount:"), "2661.80");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Press(Key::kEsc);
  EXPECT_NEAR(books.Get<TagCustVend>(FileNo::kVendors, "BELLWICK").currentBalance - before, 2661.80,
              0.001);
}

}  // namespace
