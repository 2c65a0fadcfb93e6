#include <fmt/core.h>

#include "base/include/records/account.h"
#include "tests/base/business/alerts/alerts_test.h"
#include "tests/support/items.h"
#include "tests/support/parties.h"

namespace {

using Found = std::map<std::string, TagAlertAccountDetail>;

constexpr int32_t kByNumber = 257;
constexpr int kMarch = 2;  // the slot of the check date's period

struct TestAccount {
  std::string_view number;
  AccountGroup group = AccountGroup::kAsset;
  double balance = 0;
  double march = 0;
  double marchBudget = 0;
  double earlierBudget = 0;  // in each of January and February
  AccountKind kind = AccountKind::kDetail;
};

class AccountAlertsTest : public AlertsTest {
 protected:
  void Add(const TestAccount& wanted) {
    TagAccount account;
    account.number = wanted.number;
    account.name = fmt::format("Account {}", wanted.number);
    account.level = TagAccount::kTopLevel;
    account.group = wanted.group;
    account.kind = wanted.kind;
    account.currentBalance = wanted.balance;
    account.periodAmounts[kMarch] = wanted.march;
    account.budgetAmounts[kMarch] = wanted.marchBudget;
    account.budgetAmounts[0] = account.budgetAmounts[1] = wanted.earlierBudget;
    books.Add(FileNo::kAccounts, account);
  }
  // Over the test's own accounts.
  Found Check(uint32_t code, std::string_view value = {}) {
    return Hits<TagAlertAccountDetail>(code, value, kByNumber, "9000", "9999");
  }
};

TEST_F(AccountAlertsTest, BalancesAreComparedOnTheSideTheyStandOn) {
  Add({.number = "9010", .balance = -500});  // an asset in credit
  Add({.number = "9020", .group = AccountGroup::kLiability, .balance = 400});
  Add({.number = "9030", .balance = 400.01});
  Add({.number = "9040", .balance = 900, .kind = AccountKind::kGeneral});
  Add({.number = "10000", .balance = 5000});  // past the end of the range

  const Found above = Check(0x10101, "400");
  ASSERT_EQ(above.size(), 2u);
  EXPECT_EQ(above.at("9010").firstAmount, 500);
  EXPECT_EQ(above.at("9010").name, "Account 9010");
  EXPECT_EQ(above.at("9030").firstAmount, 400.01);

  const Found below = Check(0x10102, "400.01");
  EXPECT_EQ(below.size(), 1u);
  EXPECT_EQ(below.count("9020"), 1u);
}

TEST_F(AccountAlertsTest, AStricterRuleTakesOverTheFinding) {
  Add({.number = "9010", .balance = -500});
  TagAlertRule first = AlertRule(0x10101, "400", kByNumber, "9000", "9999", "Over 400");
  TagAlertRule looser = AlertRule(0x10101, "300", kByNumber, "9000", "9999", "Over 300");
  TagAlertRule stricter = AlertRule(0x10101, "450", kByNumber, "9000", "9999", "Over 450");

  ASSERT_TRUE(Evaluate(first));
  ASSERT_TRUE(Evaluate(looser));
  ASSERT_EQ(Findings().size(), 1u);
  EXPECT_EQ(Findings()[0].ruleName, "Over 400");

  // The session keeps the amounts that it read first, so this only shows in a new one.
  books.Change<TagAccount>(FileNo::kAccounts, {"9010"},
                           [](TagAccount& a) { a.currentBalance = -600; });
  session_->Clear();
  CheckAt(kTestToday);
  ASSERT_TRUE(Evaluate(stricter));
  const auto findings = Findings();
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].ruleName, "Over 450");
  EXPECT_EQ(findings[0].ruleValue, "450");
  const auto detail = DetailOf<TagAlertAccountDetail>(findings[0]);
  EXPECT_EQ(detail.firstAmount, 600);
}

TEST_F(AccountAlertsTest, BudgetsAreComparedInTheCheckDatesPeriod) {
  Add({.number = "9010",
       .group = AccountGroup::kExpense,
       .balance = 700,
       .march = 300,
       .marchBudget = 250,
       .earlierBudget = 200});
  Add({.number = "9020",
       .group = AccountGroup::kExpense,
       .balance = 500,
       .march = 200,
       .marchBudget = 250,
       .earlierBudget = 200});
  Add({.number = "9030", .group = AccountGroup::kExpense, .balance = 900, .march = 900});

  const Found above = Check(0x10103);
  ASSERT_EQ(above.size(), 1u);
  EXPECT_EQ(above.at("9010").firstAmount, 300);
  EXPECT_EQ(above.at("9010").secondAmount, 250);
  EXPECT_EQ(Check(0x10104).count("9020"), 1u);

  const Found toDate = Check(0x10105);
  ASSERT_EQ(toDate.size(), 1u);
  EXPECT_EQ(toDate.at("9010").secondAmount, 650);
  EXPECT_EQ(Check(0x10106).count("9020"), 1u);
}

TEST_F(AccountAlertsTest, ADateWithoutABudgetPeriodFindsNothing) {
  Add({.number = "9010", .balance = 700, .march = 300, .marchBudget = 250, .earlierBudget = 200});
  Add({.number = "9020", .balance = 100, .march = 100, .marchBudget = 250, .earlierBudget = 200});
  // Outside both fiscal years, and in period 14, a period of the next year.
  for (const Date date : {Date(2030, 6, 1), Date(2027, 2, 15)}) {
    SCOPED_TRACE(date.number());
    CheckAt(date);
    for (const uint32_t code : {0x10103u, 0x10104u, 0x10105u, 0x10106u}) {
      EXPECT_TRUE(Check(code).empty()) << std::hex << code;
    }
  }
}

TEST_F(AccountAlertsTest, ControlAccountsCountEachAccountOnce) {
  // Both customers name the shipped receivables account, whose balance is 0.
  books.Change<TagAccount>(FileNo::kAccounts, {"1210"},
                           [](TagAccount& a) { a.currentBalance = 300; });
  AddCustomer({.code = "ACME", .balance = 100});
  AddCustomer({.code = "BOLT", .balance = 200});
  EXPECT_TRUE(Hits<TagAlertAccountDetail>(0x10107).empty());

  books.Change<TagCustVend>(FileNo::kCustomers, {"BOLT"},
                            [](TagCustVend& c) { c.currentBalance = 250; });
  const auto found = Hits<TagAlertAccountDetail>(0x10107);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.begin()->first, "");
  EXPECT_EQ(found.begin()->second.firstTotal, 350);
  EXPECT_EQ(found.begin()->second.secondTotal, 300);
}

TEST_F(AccountAlertsTest, PayablesAndInventoryAgreeWithTheirAccounts) {
  AddVendor({.code = "MILL", .balance = 80});
  const auto payables = Hits<TagAlertAccountDetail>(0x10108);
  ASSERT_EQ(payables.size(), 1u);
  EXPECT_EQ(payables.begin()->second.firstTotal, 0);
  EXPECT_EQ(payables.begin()->second.secondTotal, 80);

  // The opening stock is posted to the inventory account.
  AddProduct({.code = "MUG", .units = 40, .cost = 2.25});
  EXPECT_TRUE(Hits<TagAlertAccountDetail>(0x10109).empty());
  books.Change<TagProduct>(FileNo::kProducts, {"MUG"}, [](TagProduct& p) { p.valueOnHand = 100; });
  const auto inventory = Hits<TagAlertAccountDetail>(0x10109);
  ASSERT_EQ(inventory.size(), 1u);
  EXPECT_EQ(inventory.begin()->second.firstTotal, 90);
  EXPECT_EQ(inventory.begin()->second.secondTotal, 100);
}

TEST_F(AccountAlertsTest, TheTrialBalanceWalksAccountNumbers) {
  Add({.number = "9010", .balance = 500});
  Add({.number = "9020", .group = AccountGroup::kLiability, .balance = 300});
  Add({.number = "9030", .group = AccountGroup::kRevenue, .balance = -100});  // a debit
  TagAlertRule rule = AlertRule(0x1010A, {}, 258, "9000", "9999");
  ASSERT_TRUE(Evaluate(rule));
  EXPECT_EQ(*rule.rangeSelector, kByNumber);
  const auto findings = Findings();
  ASSERT_EQ(findings.size(), 1u);
  const auto detail = DetailOf<TagAlertAccountDetail>(findings[0]);
  EXPECT_EQ(detail.firstTotal, 300);
  EXPECT_EQ(detail.secondTotal, 600);
}

TEST_F(AccountAlertsTest, CheckingAtAnotherDateKeepsTheFindingsFileOpen) {
  Add({.number = "9010", .balance = 500});
  CheckAt(Date(2026, 2, 27));
  CheckAt(kTestToday);
  EXPECT_EQ(Check(0x10101, "400").size(), 1u);
  EXPECT_TRUE(findings_.Count());
}

TEST_F(AccountAlertsTest, RulesThatAreOffOrOfNoEntityDoNothing) {
  Add({.number = "9010", .balance = 500});
  for (const uint32_t code : {0x00101u, 0x10501u, 0x10100u}) {
    TagAlertRule rule = AlertRule(code, "1", kByNumber);
    EXPECT_FALSE(Evaluate(rule)) << std::hex << code;
  }
  EXPECT_TRUE(Findings().empty());
}

}  // namespace
