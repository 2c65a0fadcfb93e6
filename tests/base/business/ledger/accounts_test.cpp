#include "base/include/departments.h"
#include "base/include/interface_accounts.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/cust_vend.h"
#include "messages/ledger.h"
#include "tests/base/business/ledger/ledger_test.h"

namespace {

using AccountsTest = LedgerTest;

TEST_F(AccountsTest, AnAmountReachesEveryParentInItsNormalSign) {
  ASSERT_EQ(AcctPostAmount(files.accounts, "6210", Side::kDebit, kMarch, -50), Status::kOk);
  ASSERT_EQ(AcctPostAmount(files.accounts, "4101", Side::kCredit, {14, true}, 100), Status::kOk);

  for (const char* number : {"6210", "6200", "6000"}) {
    const TagAccount expense = Account(number);
    EXPECT_EQ(*expense.currentBalance, -50) << number;
    EXPECT_EQ(*expense.periodAmounts[kMarch.index], -50) << number;
    EXPECT_EQ(*expense.thisYear.credits, 50) << number;
    EXPECT_EQ(*expense.thisYear.debits, 0) << number;
  }
  EXPECT_EQ(*Account("4000").nextYear.credits, 100);
  EXPECT_EQ(AcctSumByType(AccountGroup::kExpense, files.accounts, 1, 12)->thisYear, 0);
  EXPECT_EQ(AcctSumByType(AccountGroup::kExpense, files.accounts, 14, 12)->thisYear, -50);
  EXPECT_EQ(AcctSumByType(AccountGroup::kRevenue, files.accounts, 14, 12)->nextYear, 100);
}

TEST_F(AccountsTest, AMissingOrCircularParentChangesNothing) {
  for (const char* parent : {"GONE", "6210"}) {
    books.Change<TagAccount>(FileNo::kAccounts, "6200", [&](auto& it) { it.parent = parent; });
    const std::string before = Chart();
    user.Start([&] {
      EXPECT_EQ(AcctPostAmount(files.accounts, "6210", Side::kDebit, kMarch, 5),
                Status::kKeyNotFound);
    });
    user.Dismiss(Msg::kAccountNotFound);
    EXPECT_TRUE(Chart() == before) << parent;
  }
}

TEST_F(AccountsTest, TreeQuestionsKeepTheFilesPlace) {
  ASSERT_TRUE(files.accounts.Find("1110"));
  EXPECT_TRUE(AcctHasSubAccounts(files.accounts, "6200"));
  EXPECT_FALSE(AcctHasSubAccounts(files.accounts, "6210"));
  EXPECT_TRUE(AcctIsDescendantOf(files.accounts, "6210", "6000"));
  EXPECT_FALSE(AcctIsDescendantOf(files.accounts, "6000", "6210"));
  EXPECT_TRUE(AcctEnsureDifference(files.accounts));
  EXPECT_TRUE(AcctEnsureDifference(files.accounts));
  EXPECT_EQ(files.accounts.Next()->number, "1120");
  EXPECT_EQ(Account("D").group, AccountGroup::kOtherDebit);
}

TEST_F(AccountsTest, AFailedReadGivesNoAccountButStillGuardsDeletion) {
  files.accounts.Close();
  user.Start([&] {
    EXPECT_FALSE(AcctRead(files.accounts, "1110"));
    EXPECT_TRUE(AcctHasSubAccounts(files.accounts, "1110"));
  });
  user.Dismiss("Error #");
  user.Dismiss("Error #");
  EXPECT_TRUE(user.Finished());
}

TEST_F(AccountsTest, AnAccountInUseSaysWhoUsesIt) {
  TagBillCode code;
  code.code = "POST";
  code.account = "6430";
  books.Add(FileNo::kPurchasingCodes, code);
  const std::pair<const char*, MessageId> cases[] = {{"1110", Msg::kAccountIsInterface},
                                                     {"2210", Msg::kAccountUsedByTaxCode},
                                                     {"6430", Msg::kAccountUsedByPurchasingCode}};
  for (const auto& used : cases) {
    user.Start([&] { EXPECT_TRUE(AcctCheckInUse(used.first)); });
    user.Dismiss(used.second);
  }
  EXPECT_FALSE(AcctCheckInUse("6340"));
}

TEST_F(AccountsTest, ALineTakesOnlyAnOrdinaryDetailAccount) {
  TagCustVend customer;
  customer.code = "ACME";
  customer.controlAccount = "1230";
  books.Add(FileNo::kCustomers, customer);
  const std::pair<const char*, MessageId> cases[] = {{"D", Msg::kDifferenceNotAllowed},
                                                     {"9999", Msg::kAccountNotFound},
                                                     {"1100", Msg::kAccountIsGeneral},
                                                     {"1310", Msg::kAccountIsControl},
                                                     {"1230", Msg::kAccountIsControl}};
  for (const auto& refused : cases) {
    user.Start([&] { EXPECT_FALSE(*AcctCheckEntry(refused.first)); });
    user.Dismiss(refused.second);
  }
  EXPECT_TRUE(*AcctCheckEntry("", {.blankAllowed = true}));
  EXPECT_TRUE(*AcctCheckEntryPair("9999", "6210", {.showMessages = false}));
}

TEST_F(AccountsTest, TheDepartmentFollowsTheBaseThatMatched) {
  books.ChangeSettings<TagInterface>([](TagInterface& it) {
    it.accounts[InterfaceAccount::kSales] = "4000";
    it.accounts[InterfaceAccount::kCostOfGoods] = "500";
  });
  const auto department = [](std::string_view number) {
    TagAccount account{.number = Text<11>(number), .kind = AccountKind::kDetail};
    return InterfaceCheckDepartment(account);
  };
  EXPECT_EQ(department("4000EAST"), "EAST");
  EXPECT_EQ(department("500EAST"), "EAST");

  const std::pair<const char*, MessageId> cases[] = {{"500EASTWX", Msg::kDepartmentCodeIsInvalid},
                                                     {"4000", Msg::kDepartmentCodeIsInvalid},
                                                     {"600EAST", Msg::kAccountIsNotDepartmental}};
  for (const auto& refused : cases) {
    user.Start([&] { EXPECT_FALSE(department(refused.first)); });
    user.Dismiss(refused.second);
  }
}

// Departments whose account would pass the ten characters of a number would share one account.
TEST_F(AccountsTest, ADepartmentIsRefusedWhenItsAccountWouldBeCut) {
  books.ChangeSettings<TagInterface>([](TagInterface& it) {
    it.accounts[InterfaceAccount::kSales] = "410100";
    it.accounts[InterfaceAccount::kSalesReturns] = "4201";
    it.accounts[InterfaceAccount::kCostOfGoods] = "5101";
  });
  for (const char* number : {"410100EAST", "4201EAST", "4201EAST1", "5101EAST", "5101EAST1"}) {
    books.Add(FileNo::kAccounts,
              TagAccount{.number = Text<11>(number), .kind = AccountKind::kDetail});
  }
  user.Start([&] { EXPECT_TRUE(InterfaceCheckDepartment(files.accounts, "EAST")); });
  ASSERT_TRUE(user.Finished());
  for (const char* department : {"EAST1", "EAST2 "}) {
    user.Start([&] { EXPECT_FALSE(InterfaceCheckDepartment(files.accounts, department)); });
    user.Dismiss(Msg::kDepartmentAccountTooLong);
    EXPECT_TRUE(user.Finished()) << department;
  }
}

}  // namespace
