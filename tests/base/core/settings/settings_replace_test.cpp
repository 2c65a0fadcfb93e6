#include <functional>

#include "base/include/account_screens.h"
#include "base/include/code_screens.h"
#include "base/include/company_screens.h"
#include "base/include/form_formats.h"
#include "base/include/forms_setup.h"
#include "base/include/party_screens.h"
#include "base/include/product_screens.h"
#include "base/include/records/company.h"
#include "base/include/records/defaults.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/system_lookups.h"
#include "base/include/records/udf_settings.h"
#include "base/include/user_fields.h"
#include "tests/support/company_test.h"

namespace {

using SettingsReplaceTest = CompanyTest;

// The other station saves first; this one is told, and then sees the other's value, which a
// second save would write over.
TEST_F(SettingsReplaceTest, ASaveAfterAnotherStationsChangeKeepsItAndSaysSo) {
  const struct {
    const char* screen;
    std::function<void()> start;
    const char* field;
    const char* mine;
    std::function<void(Books&)> theirs;
    const char* shown;
  } kScreens[] = {
      {"company information", EditCompanyId, "Company name:", "Mine",
       [](Books& books) {
         books.ChangeSettings<TagCompany>([](auto& company) { company.address.name = "Theirs"; });
       },
       "Theirs"},
      {"account interface", EditInterface, "Freight", "6430",
       [](Books& books) {
         books.ChangeSettings<TagInterface>(
             [](auto& interface) { interface.accounts[InterfaceAccount::kFreight] = "THEIRS"; });
       },
       "THEIRS"},
      {"customer defaults", [] { EditCVDefaults(PartyKind::kCustomer); }, "Credit limit:", "500",
       [](Books& books) {
         books.ChangeSettings<TagDefaults>(
             [](auto& defaults) { defaults.customer.creditLimit = 900; });
       },
       "900.00"},
      {"product defaults", ProductDefaults, "Department:", "",
       [](Books& books) {
         books.ChangeSettings<TagDefaults>(
             [](auto& defaults) { defaults.product.department = "77"; });
       },
       "77"},
      {"format names",
       [] {
         TagFormatFiles formats = FormFormatDefaults();
         EditFormatNames(formats);
       },
       "Invoice", "MINE",
       [](Books& books) {
         books.ChangeSettings<TagFormatFiles>(
             [](auto& formats) { formats.names[FormatSlot::kInvoice] = "THEIRS"; });
       },
       "THEIRS"},
      // The other station's change is to another order; this station's is dropped all the same.
      {"lookup orders", EditSystemLookups, "Customers:", "Name",
       [](Books& books) {
         books.ChangeSettings<TagSystemLookups>(
             [](auto& lookups) { lookups.vendors = MasterSort::kName; });
       },
       "Code"},
      {"custom field labels", UDFSettings, "Text 1:", "Mine",
       [](Books&) {
         SettingsFile general;
         Books::Require(general.Open());
         auto labels = general.ReadByKey<TagUDFSettings>(TagUDFSettings::kCustomerKey);
         Books::Require(labels);
         labels->textLabels[0] = "Theirs";
         Books::Require(general.Save(*labels));
       },
       "Theirs"},
  };
  for (const auto& [screen, start, field, mine, theirs, shown] : kScreens) {
    SCOPED_TRACE(screen);
    user.Start(start);
    user.Fill(field, mine);
    theirs(books);
    user.Press(Key::kF10);
    user.Dismiss("Error #  80");
    EXPECT_EQ(user.Read(field), shown);
    user.Press(Key::kEsc);
    while (!user.Finished() && user.SeesBox()) user.Answer("Yes");
    ASSERT_TRUE(user.Finished());
  }
}

}  // namespace
