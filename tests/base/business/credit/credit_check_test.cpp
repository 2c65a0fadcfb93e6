#include "base/include/credit_check.h"

#include "messages/security.h"
#include "platform/values/password.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"

namespace {

using enum CreditMode;

class CreditCheckTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    constexpr auto kUnposted = OpenInvoiceStatus::kFromDocument;
    AddCustomer({.code = "AB", .balance = 600, .creditLimit = 1000});
    AddReceivable({.code = "AB", .invoice = "OLD", .amount = 600});
    AddReceivable(
        {.code = "AB", .invoice = "NEW", .amount = 300, .due = kTestToday, .status = kUnposted});
    AddReceivable(
        {.code = "AB", .invoice = "THIS", .amount = 70, .due = kTestToday, .status = kUnposted});
    AddReceivable({.code = "AB", .invoice = "PAID", .amount = 0.3});
    for (const double part : {0.1, 0.2}) {
      AddReceivable(
          {.code = "AB", .invoice = "PAID", .amount = part, .type = OpenInvoiceType::kPayment});
    }
    AddReceivable({.code = "B", .invoice = "OTHER", .amount = 5});
    ASSERT_TRUE(check.SetCustNo("AB"));
  }

  void Sell(double amount, CreditMode mode) {
    user.Start([=, this] { EXPECT_TRUE(check.CustAvailableCreditOk(amount, "THIS", mode)); });
  }
  void CheckPastDue(std::string_view document, CreditMode mode) {
    user.Start([=, this] { EXPECT_TRUE(check.CustPastDueInvoicesOk(document, mode)); });
  }
  bool WentOn() {
    EXPECT_TRUE(user.Finished());
    return check.GetAction();
  }

  CBaseCreditCheck check;
};

TEST_F(CreditCheckTest, WarnsOneCentOverTheLimit) {
  Sell(100, kWarn);
  EXPECT_TRUE(WentOn());
  Sell(100.01, kWarn);
  EXPECT_EQ(user.Read("Credit used ($)"), "900.00");
  user.Press(Key::kEnter);
  EXPECT_TRUE(WentOn());
  EXPECT_EQ(check.GetProblem(), CreditProblem::kFound);
  Sell(100.01, kWarn);
  user.Press(Key::kEsc);
  EXPECT_FALSE(WentOn());
  Sell(100.01, kAllow);
  EXPECT_TRUE(WentOn());
}

TEST_F(CreditCheckTest, AnEnforcedLimitGivesWayOnlyToTheOverridePassword) {
  TagSystemPref preferences;
  preferences.creditOverridePassword = PasswordMake("Sesame");
  check.SetSysPref(preferences);
  Sell(500, kEnforce);
  EXPECT_FALSE(user.Sees("Override"));
  user.Press(Key::kTab, 2);
  user.Press(Key::kEnter);
  EXPECT_FALSE(WentOn());

  preferences.allowCreditOverride = true;
  check.SetSysPref(preferences);
  Sell(500, kEnforce);
  user.Click("Override");
  user.Enter("Override password", "sesame");
  user.Dismiss(Msg::kWrongPassword);
  user.Press(Key::kEsc);
  user.Click("Override");
  user.Enter("Override password", "Sesame");
  EXPECT_TRUE(WentOn());
}

TEST_F(CreditCheckTest, PastDueCountsOnlyOtherUnpaidInvoicesAndListsThem) {
  CheckPastDue("OLD", kWarn);
  EXPECT_TRUE(WentOn());
  CheckPastDue("THIS", kWarn);
  user.Click("View");
  ASSERT_EQ(user.Rows().size(), 1);
  EXPECT_EQ(user.Rows()[0][2], "OLD");
  user.Press(Key::kEsc);
  user.Click("Cancel");
  EXPECT_FALSE(WentOn());
}

TEST_F(CreditCheckTest, EachCheckKeepsItsOwnAnswerForTheRestOfABatch) {
  check.SetBatchProcess(true);
  Sell(500, kWarn);
  EXPECT_EQ(user.Read("Customer"), "AB");
  user.Fill("Apply to remaining transactions", "Yes");
  user.Click("Continue");
  CheckPastDue("THIS", kEnforce);
  user.Fill("Apply to remaining transactions", "Yes");
  user.Click("Skip");

  Sell(900, kWarn);
  EXPECT_TRUE(WentOn());
  CheckPastDue("THIS", kEnforce);
  EXPECT_FALSE(WentOn());
}

TEST_F(CreditCheckTest, AnUnknownCodeIsNotTakenForTheNextCustomer) {
  user.Start([this] { EXPECT_FALSE(check.SetCustNo("A")); });
  user.Dismiss("ZQACUST");
  EXPECT_FALSE(check.CustAvailableCreditOk(1, "", kAllow));
}

}  // namespace
