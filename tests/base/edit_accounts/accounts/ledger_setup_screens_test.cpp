#include "base/include/account_screens.h"
#include "base/include/lookups.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/system_preferences.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "tests/support/company_test.h"

namespace {

class InterfaceScreenTest : public CompanyTest {
 protected:
  void OpenWith(Departmentalization method) {
    books.ChangeSettings<TagInterface>([&](TagInterface& interface) {
      interface.departmentalization = method;
      interface.accounts[InterfaceAccount::kCostOfGoods] = "51";
      interface.accounts[InterfaceAccount::kSales] = "41";
      interface.accounts[InterfaceAccount::kSalesReturns] = "42";
    });
    user.Start(EditInterface);
  }
  void AddCustomer() {
    TagCustVend customer;
    customer.code = "ACME";
    books.Add(FileNo::kCustomers, customer);
  }
};

TEST_F(InterfaceScreenTest, EachAccountMustFitItsPurpose) {
  books.ChangeSettings<TagSystemPref>([](auto& all) { all.updatePayablesFromPurchasing = false; });
  const std::tuple<const char*, const char*, MessageId> kCases[] = {
      {"Banking", "D", Msg::kDifferenceAsInterface},
      {"Banking", "1140", Msg::kAccountIsNotBank},
      {"Sales", "4101", Msg::kAccountIsDetail},
      {"Current earnings", "4910", Msg::kEarningsMustBeCapital},
      {"Freight", "NONE", Msg::kAccountNotFound},
      {"Freight", "5000", Msg::kAccountIsGeneral},
      {"Freight", "1310", Msg::kInventoryAccountReused},
      {"Purchasing suspense", "", Msg::kSuspenseAccountIsBlank}};
  OpenWith(Departmentalization::kByInventory);
  for (const auto& [field, number, refusal] : kCases) {
    const std::string before = user.Read(field);
    user.Enter(field, number);
    user.Press(Key::kF10);
    user.Dismiss(refusal);
    EXPECT_EQ(user.CursorField(), field);
    user.Fill(field, before);
  }
  user.Fill("Freight", "6430");
  user.Press(Key::kF10);
  EXPECT_EQ(books.Settings<TagInterface>().accounts[InterfaceAccount::kFreight], "6430");
}

TEST_F(InterfaceScreenTest, CustomersOnFileBarDepartmentsByCustomer) {
  AddCustomer();
  OpenWith(Departmentalization::kByInventory);
  user.Fill("Departmentalize by:", "Customer");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCannotDepartmentByCustomer);
}

TEST_F(InterfaceScreenTest, DroppingCustomersDepartmentsTakesAYes) {
  AddCustomer();
  OpenWith(Departmentalization::kByCustomer);
  user.Fill("Departmentalize by:", "Inventory");
  user.Press(Key::kF10);
  user.Cancel(Msg::kAskDropCustomerDepartments);
  EXPECT_EQ(books.Settings<TagInterface>().departmentalization, Departmentalization::kByCustomer);
  user.Press(Key::kF10);
  user.Answer(Msg::kAskDropCustomerDepartments, "Yes");
  EXPECT_EQ(books.Settings<TagInterface>().departmentalization, Departmentalization::kByInventory);
}

using JournalCodeScreenTest = CompanyTest;

TEST_F(JournalCodeScreenTest, StartsOverAfterASaveEvenForACaller) {
  EditCaller<TagJournalCode> caller{.action = EditAction::kAdd};
  EditResult result = EditResult::kNone;
  user.Start([&] { result = EditJournalCodes(caller); });
  user.Enter("Journal code:", "pr");
  EXPECT_EQ(user.Read("Last transaction:"), "00000");
  user.Fill("Last transaction:", "41");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);

  EXPECT_EQ(*books.Get<TagJournalCode>(FileNo::kJournals, "PR").lastEntry, 41);
  EXPECT_EQ(result, EditResult::kSaved);
  EXPECT_TRUE(caller.record.code.blank());
}

TEST_F(JournalCodeScreenTest, ACodeAddedFromTheListShowsInIt) {
  DataFile<TagJournalCode> journals(FileNo::kJournals);
  ASSERT_TRUE(journals.Open());
  user.Start([&] { LookupJournalCode("", journals); });
  user.Press(Key::kF8);
  user.Enter("Journal code:", "wages");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Sees("WAGES"));
  user.Press(Key::kEsc);
}

using CostOfGoodsPromptTest = CompanyTest;

TEST_F(CostOfGoodsPromptTest, TakesOnlyAnAccountThatCanBePostedTo) {
  constexpr std::string_view kField = "Enter Cost of Goods Sold account number";
  std::optional<std::string> account;
  user.Start([&] { account = CGSEntryPrompt(); });
  user.Press(Key::kF10);
  user.Dismiss(Msg::kFieldIsBlank);
  user.Enter(kField, "NONE");
  user.Dismiss(Msg::kAccountNotFound);
  user.Enter(kField, "5000");
  user.Dismiss(Msg::kAccountIsGeneral);
  user.Enter(kField, "5101");
  EXPECT_EQ(account, "5101");

  user.Start([&] { account = CGSEntryPrompt(); });
  user.Press(Key::kEsc);
  EXPECT_FALSE(account);
}

}  // namespace
