#include "base/include/records/company.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/defaults.h"
#include "base/include/records/interface_accounts.h"
#include "menus/file/setup/party_steps.h"
#include "messages/codes.h"
#include "tests/support/company_test.h"

namespace {

using PartySetupTest = CompanyTest;

TEST_F(PartySetupTest, TheCompanyStepSavesAndAsksWhetherItIsDone) {
  user.Start(SetupCompanyInfo);
  user.Fill("Company name:", "Renamed");
  user.Fill("State id:", "77");
  user.Press(Key::kF10);

  user.Answer("Yes");
  EXPECT_EQ(books.Settings<TagCompany>().address.name, "Renamed");
  EXPECT_EQ(books.Settings<TagCompany>().stateId, "77");
}

TEST_F(PartySetupTest, TheCompanyStepKeepsANameThatAnotherStationSavedFirst) {
  user.Start(SetupCompanyInfo);
  user.Fill("Company name:", "Mine");
  books.ChangeSettings<TagCompany>([](auto& company) { company.address.name = "Theirs"; });
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  EXPECT_EQ(user.Read("Company name:"), "Theirs");
  EXPECT_EQ(books.Settings<TagCompany>().address.name, "Theirs");
}

TEST_F(PartySetupTest, ANewCustomerIsCheckedAndSavedBeforeItsBalance) {
  user.Start(SetupCustomers);
  user.Enter("Code:", "ACME");
  user.Fill("AR account:", "2110");
  user.Fill("Tax code:", "STATE");
  user.Enter("Terms:", "N30");
  EXPECT_EQ(user.Read("Tax rate"), "6.0000");
  user.Press(Key::kF7);
  user.Answer("OK");
  EXPECT_EQ(books.Count(FileNo::kCustomers), 0);

  user.Fill("AR account:", "1210");
  user.Press(Key::kF7);
  user.Fill("Invoice Number", "1");
  user.Fill("Invoice Amount", "25");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Balance:"), "25.00");
  user.Press(Key::kF10);
  EXPECT_EQ(books.Get<TagCustVend>(FileNo::kCustomers, "ACME").currentBalance, 25);
}

TEST_F(PartySetupTest, AVendorTakesThePayablesAccountAndShowsThePurchaseRate) {
  user.Start(SetupVendors);
  user.Enter("Code:", "MILL");
  EXPECT_EQ(user.Read("AP account:"), "2110");
  user.Fill("Tax code:", "S");
  user.Press(Key::kF5);
  user.Choose("STATE");
  EXPECT_EQ(user.Read("Tax rate"), "0.0000");
  user.Fill("Terms:", "N30");
  user.Press(Key::kF7);
  user.Fill("Invoice Number", "1");
  user.Fill("Invoice Amount", "25");
  user.Press(Key::kF10);
  EXPECT_EQ(books.Balance("2110"), 25);

  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  user.Answer("Yes");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(books.Get<TagCustVend>(FileNo::kVendors, "MILL").currentBalance, 25);
}

TEST_F(PartySetupTest, WithoutDefaultsAVendorStartsBlankButForThePayablesAccount) {
  books.RemoveSettings<TagDefaults>();
  user.Start(SetupVendors);
  user.Enter("Code:", "MILL");
  EXPECT_EQ(user.Read("AP account:"), "2110");
  user.Fill("Tax code:", "STATE");
  user.Fill("Terms:", "N30");
  user.Press(Key::kF10);

  const auto vendor = books.Get<TagCustVend>(FileNo::kVendors, "MILL");
  EXPECT_TRUE(vendor.purchasingAccount.blank());
  EXPECT_EQ(vendor.accountType, CustVendAccountType::kOpenItem);
}

TEST_F(PartySetupTest, WithoutTheInterfaceACustomerKeepsTheDefaultAccount) {
  books.ChangeSettings<TagDefaults>(
      [](auto& defaults) { defaults.customer.controlAccount = "1210"; });
  books.RemoveSettings<TagInterface>();
  user.Start(SetupCustomers);
  user.Dismiss("Error #   4");
  user.Enter("Code:", "ACME");
  EXPECT_EQ(user.Read("AR account:"), "1210");
}

TEST_F(PartySetupTest, ADefaultCodeThatIsNotOnFileIsCaughtWhenTheRecordStarts) {
  books.ChangeSettings<TagDefaults>([](auto& defaults) {
    defaults.customer.taxCode = "STATE";
    defaults.customer.termsCode = "GONE";
  });
  user.Start(SetupCustomers);
  user.Enter("Code:", "ACME");
  user.Dismiss(Msg::kTermsNotFound);
  EXPECT_EQ(user.CursorField(), "Terms");
  EXPECT_EQ(user.Read("Tax rate"), "6.0000");
}

}  // namespace
