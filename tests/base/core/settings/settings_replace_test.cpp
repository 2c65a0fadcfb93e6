#include <functional>

#include "base/include/account_screens.h"
#include "base/include/company_screens.h"
#include "base/include/records/company.h"
#include "base/include/records/interface_accounts.h"
#include "tests/support/company_test.h"

namespace {

class SettingsReplaceTest : public CompanyTest {
 protected:
  void Leave() {
    user.Press(Key::kEsc);
    while (!user.Finished() && user.SeesBox()) user.Answer("Yes");
    ASSERT_TRUE(user.Finished());
  }
};

// The other station saves first; this one is told, and then sees the other's value.
TEST_F(SettingsReplaceTest, ASaveAfterAnotherStationsChangeKeepsItAndSaysSo) {
  const struct {
    const char* screen;
    void (*start)();
    const char* field;
    const char* mine;
    std::function<void(Books&)> theirs;
    std::function<std::string(Books&)> stored;
  } kScreens[] = {
      {"company information", EditCompanyId, "Company name:", "Mine",
       [](Books& books) {
         books.ChangeSettings<TagCompany>([](auto& company) { company.address.name = "Theirs"; });
       },
       [](Books& books) { return books.Settings<TagCompany>().address.name.str(); }},
      {"account interface", EditInterface, "Freight", "6430",
       [](Books& books) {
         books.ChangeSettings<TagInterface>(
             [](auto& interface) { interface.accounts[InterfaceAccount::kFreight] = "THEIRS"; });
       },
       [](Books& books) {
         return books.Settings<TagInterface>().accounts[InterfaceAccount::kFreight].str();
       }},
  };
  for (const auto& [screen, start, field, mine, theirs, stored] : kScreens) {
    SCOPED_TRACE(screen);
    user.Start(start);
    user.Fill(field, mine);
    theirs(books);
    user.Press(Key::kF10);
    user.Dismiss("Error #  80");
    EXPECT_EQ(user.Read(field), stored(books));
    EXPECT_NE(stored(books), mine);
    Leave();
  }
}

}  // namespace
