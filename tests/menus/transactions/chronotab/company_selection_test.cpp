#include "menus/transactions/chronotab/company_selection.h"
#include "base/include/chronotab_link.h"
#include "messages/chronotab.h"
#include "messages/company.h"
#include "tests/menus/transactions/chronotab/chronotab_test.h"

namespace {

class CompanySelectionTest : public ChronotabTest {
 protected:
  void Select(bool startUp) {
    const std::string data = FilesGetDataFolder();
    ASSERT_EQ(LinkQSDbConnect(3, data.c_str(), "", 0), 0);
    user.Start([this, startUp] {
      chosen = CTSelectCompany(startUp);
      LinkQSDbDisconnect(3, 0);
    });
  }
  bool chosen = false;
};

TEST_F(CompanySelectionTest, TheFirstCompanyIsAddedAtOnceAndBecomesActive) {
  Select(true);
  EXPECT_EQ(user.Title(), "System Identification");
  user.Enter("Identification name:", "Office");
  user.Fill("Path and file name:", "/nowhere");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNoChronotabFiles);
  user.Fill("Path and file name:", chronotab);
  user.Press(Key::kF10);
  user.Press(Key::kEnter);  // choose it
  ASSERT_TRUE(user.Finished());
  EXPECT_TRUE(chosen);
  const auto companies = Companies();
  ASSERT_EQ(companies.size(), 1u);
  EXPECT_EQ(companies[0].state, ChronotabCompanyState::kActive);
  EXPECT_EQ(companies[0].folder, chronotab);
}

TEST_F(CompanySelectionTest, AnActiveCompanyWithItsFilesNeedsNoList) {
  AddCompany("Office", chronotab, ChronotabCompanyState::kActive);
  Select(true);
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(chosen);
}

TEST_F(CompanySelectionTest, OnlyACompanyThatIsNotActiveCanBeDeleted) {
  AddCompany("Office", chronotab, ChronotabCompanyState::kActive);
  AddCompany("Branch", chronotab, ChronotabCompanyState::kOther);
  Select(false);
  user.Press(Key::kDown);  // to Office
  user.Press(Key::kF6);
  user.Dismiss(Msg::kCannotRemoveDefaultCompany);
  user.Choose("Branch");  // another company becomes the active one
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(chosen);
  auto companies = Companies();
  ASSERT_EQ(companies.size(), 2u);
  EXPECT_EQ(companies[0].name, "Branch");
  EXPECT_EQ(companies[0].state, ChronotabCompanyState::kActive);

  Select(false);
  user.Press(Key::kDown);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskRemoveCompany, "Yes");
  EXPECT_EQ(Companies().size(), 1u);
  user.Press(Key::kEsc);
}

}  // namespace
