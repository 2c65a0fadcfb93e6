#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/include/company_screens.h"
#include "base/include/records/warehouse.h"
#include "platform/values/strings.h"
#include "tests/base/core/security/secured_company_test.h"

namespace {

class UserAccessScreenTest : public SecuredCompanyTest {
 protected:
  void SetUp() override {
    SecuredCompanyTest::SetUp();
    Grant(SecurityFunction::kNewCompany);
    AppGetState().userLevel = UserLevel::kUnrestricted;
  }

  void Edit(std::string_view userId) {
    if (user.Finished()) user.Start(UserAccessEdit);
    user.Enter("User ID:", userId);
  }
  void TypePassword(std::string_view label, std::string_view password) {
    user.Fill(label, password);
    user.Fill("Confirm password:", password);
  }
  TagUserRecord Stored(std::string_view userId) {
    return books.Get<TagUserRecord>(FileNo::kUsers, userId);
  }
  std::vector<int> RightsOf(std::string_view userId) {
    const TagUserRecord record = Stored(userId);
    std::vector<int> held;
    for (int16_t id = 1; id <= kSecurityFunctionCount; ++id) {
      if (UserHoldsRight(record, SecurityFunction{id})) held.push_back(id);
    }
    return held;
  }
  std::string WarehouseRights() {
    std::string all;
    for (const auto& right : books.All<TagWarehouseRight>(FileNo::kWarehouseRights)) {
      all += right.userId.str() + ':' + right.warehouse.str() + ' ';
    }
    return all;
  }
  void AddWarehouses() {
    for (const auto code : {"E", "N", "S"}) {
      books.Add(FileNo::kWarehouses, TagWarehouse{Text<4>(code), {Text<41>("Depot")}});
    }
    books.Add(FileNo::kWarehouseRights, TagWarehouseRight{Text<15>("CLERK"), Text<4>("E")});
    books.Add(FileNo::kWarehouseRights, TagWarehouseRight{Text<15>("CLERK2"), Text<4>("E")});
  }
};

TEST_F(UserAccessScreenTest, AcceptingThePermitsSavesANewUserWhoCanLogIn) {
  Edit("controller");
  user.Dismiss(Msg::kUserIdIsReserved);
  Edit("ann");
  TypePassword("Password:", "Secret");
  user.Press(Key::kF3);
  user.Press(Key::kF3, 2);
  user.Press(Key::kF10);

  EXPECT_EQ(user.Read("User ID:"), "");
  EXPECT_THAT(RightsOf("ANN"), testing::ElementsAre(1, 2));
  EXPECT_EQ(CheckSilentUserId("ANN", "Secret"), LoginAnswer::kAccepted);
}

TEST_F(UserAccessScreenTest, MarksCountOnlyWhenTheListIsAccepted) {
  Edit("CLERK");
  user.Press(Key::kF3);
  EXPECT_THAT(user.Rows().at(2), testing::ElementsAre("3", "New Company", "Yes"));
  user.Press(Key::kF7);
  user.Answer(Msg::kAskMarkAll, "Mark All");
  user.Press(Key::kEsc);
  user.Press(Key::kF10);
  EXPECT_THAT(RightsOf("CLERK"), testing::ElementsAre(3));

  Edit("CLERK");
  user.Press(Key::kF3);
  user.Press(Key::kF7);
  user.Answer(Msg::kAskMarkAll, "Clear All");
  user.Press(Key::kF10);
  user.Answer("No");
  user.Dismiss("Click Edit User Permits");
  EXPECT_THAT(RightsOf("CLERK"), testing::ElementsAre(3));
  user.Press(Key::kF10);
  user.Answer("Yes");
  EXPECT_THAT(RightsOf("CLERK"), testing::IsEmpty());
}

TEST_F(UserAccessScreenTest, CopyingTakesTheRightsButNotThePassword) {
  Edit("ANN");
  user.Enter("Copy from user:", "NOBODY");
  user.Dismiss(Msg::kUserNotFound);
  user.Enter("Copy from user:", "CLERK");
  user.Press(Key::kF10);

  EXPECT_THAT(RightsOf("ANN"), testing::ElementsAre(3));
  EXPECT_FALSE(PasswordIsSet(Stored("ANN").password));
}

TEST_F(UserAccessScreenTest, APasswordLeftAloneIsKeptAndOneTypedInBothIsSavedDotsAndAll) {
  Edit("CLERK");
  user.Press(Key::kF10);
  EXPECT_TRUE(PasswordCheck(Stored("CLERK").password, kClerkPassword));

  Edit("CLERK");
  user.Fill("Password:", "•••x");  // the confirmation still shows the stand-in
  user.Press(Key::kF10);
  user.Dismiss(Msg::kPasswordsDiffer);
  EXPECT_EQ(user.CursorField(), "Confirm password");
  user.Fill("Confirm password:", "•••x");
  user.Press(Key::kF10);
  EXPECT_EQ(CheckSilentUserId("CLERK", "\x95\x95\x95x"), LoginAnswer::kAccepted);

  Edit("CLERK");
  TypePassword("Password:", "");
  user.Press(Key::kF10);
  EXPECT_FALSE(PasswordIsSet(Stored("CLERK").password));
}

TEST_F(UserAccessScreenTest, ANewUsersPasswordMayHoldADotButNotBlanksAlone) {
  Edit("ann");
  TypePassword("Password:", "  ");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kPasswordIsOnlyBlanks);
  TypePassword("Password:", "x•y");
  user.Press(Key::kF3);
  user.Press(Key::kF3);
  user.Press(Key::kF10);
  EXPECT_EQ(CheckSilentUserId("ANN", "x\x95y"), LoginAnswer::kAccepted);
}

TEST_F(UserAccessScreenTest, LeavingTheLookupDoesNotTurnTheSaveOnAnotherUser) {
  books.Add(FileNo::kUsers, TagUserRecord{Text<15>("ZOE")});
  Edit("CLERK");
  user.Fill("Limit warehouses:", "Yes");
  user.Fill("Copy from user:", "");
  user.Press(Key::kF5);
  user.Press(Key::kDown);
  user.Press(Key::kEsc);
  user.Press(Key::kF10);

  EXPECT_TRUE(Stored("CLERK").limitWarehouses);
  EXPECT_FALSE(Stored("ZOE").limitWarehouses);
}

TEST_F(UserAccessScreenTest, WarehouseMarksAreSavedWithTheUser) {
  AddWarehouses();
  Edit("CLERK");
  user.Fill("Limit warehouses:", "Yes");
  user.Press(Key::kF7);
  user.Press(Key::kF3, 2);
  user.Press(Key::kF10);
  user.Press(Key::kF7);
  user.Press(Key::kEsc);
  EXPECT_EQ(WarehouseRights(), "CLERK:E CLERK2:E ");

  user.Press(Key::kF10);
  EXPECT_EQ(WarehouseRights(), "CLERK:N CLERK2:E ");
  EXPECT_TRUE(Stored("CLERK").limitWarehouses);
}

TEST_F(UserAccessScreenTest, AFailedSaveLeavesTheWarehousesAsTheyWere) {
  AddWarehouses();
  Edit("ANN");
  user.Fill("Copy from user:", "CLERK");
  user.Press(Key::kF7);
  user.Press(Key::kF3);
  user.Press(Key::kF10);
  books.Add(FileNo::kUsers, TagUserRecord{Text<15>("ANN")});
  user.Press(Key::kF10);
  user.Dismiss("ZQAGEN3");

  EXPECT_EQ(WarehouseRights(), "CLERK:E CLERK2:E ");
}

TEST_F(UserAccessScreenTest, DeletingAUserTakesTheWarehousesAlong) {
  AddWarehouses();
  Edit("CLERK");
  user.Press(Key::kF6);
  user.Cancel(Msg::kAskDeleteUser);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteUser, "Yes");

  EXPECT_EQ(books.Count(FileNo::kUsers), 0);
  EXPECT_EQ(WarehouseRights(), "CLERK2:E ");
}

TEST_F(UserAccessScreenTest, NoFileHoldsAPasswordsText) {
  user.Start(EditPassword);
  TypePassword("Controller password:", "Zq7-boss");
  user.Press(Key::kF10);
  user.Start(SystemPrefsEdit);
  user.Fill("Override credit check:", "Yes");
  TypePassword("Override password:", "Zq7-credit");
  user.Press(Key::kF10);
  Edit("CLERK");
  TypePassword("Password:", "Zq7-clerk");
  user.Press(Key::kF10);

  ASSERT_TRUE(PasswordCheck(books.Settings<TagPasswords>().controllerPassword, "Zq7-boss"));
  ASSERT_TRUE(PasswordCheck(books.Settings<TagSystemPref>().creditOverridePassword, "Zq7-credit"));
  ASSERT_TRUE(PasswordCheck(Stored("CLERK").password, "Zq7-clerk"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
    for (const auto password : {"Zq7-boss", "Zq7-credit", "Zq7-clerk"}) {
      EXPECT_EQ(bytes.find(password), bytes.npos) << entry.path();
      EXPECT_EQ(bytes.find(ZqFxTextEncode(password)), bytes.npos) << entry.path();
    }
  }
}

}  // namespace
