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
