#include <cstdio>

#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/records/shipping_method.h"
#include "tests/base/core/security/secured_company_test.h"

namespace {

class AccessChecksTest : public SecuredCompanyTest {
 protected:
  void Ask(const std::function<bool()>& check) {
    user.Start([this, check] { allowed = check(); });
  }
  static bool May(CommandId command) { return UserMayRunCommand(command, Refusal::kSilent); }

  bool allowed = true;
};

TEST_F(AccessChecksTest, EachRightOpensItsOwnCommandAndNoOther) {
  const auto functions = books.All<TagSecurityFunction>(FileNo::kSecurityFunctions);
  Grant(CommandId::kTerms);
  Grant(CommandId::kCashFlow);

  std::vector<CommandId> open;
  for (const auto& function : functions) {
    const CommandId command{*function.command};
    if (function.command != 0 && May(command)) open.push_back(command);
  }
  EXPECT_THAT(open,
              testing::UnorderedElementsAre(CommandId::kTerms, CommandId::kCashFlow,
                                            CommandId::kBackupRestore, CommandId::kUtilities));
}

TEST_F(AccessChecksTest, ARefusalSaysWhy) {
  Ask([] { return UserMayRunCommand(CommandId::kTerms); });
  user.Dismiss(Msg::kAccessDenied);
  EXPECT_FALSE(allowed);

  AppGetState().userId = "GONE";
  Ask([] { return UserMayRunCommand(CommandId::kTerms); });
  user.Dismiss(Msg::kUserNotFound);
  EXPECT_FALSE(allowed);

  Ask([] { return UserMayRunCommand(CommandId{199}); });
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(allowed);
}

TEST_F(AccessChecksTest, TheControllerAndAnUnprotectedCompanyAreNotChecked) {
  AppGetState().userLevel = UserLevel::kUnrestricted;
  EXPECT_TRUE(May(CommandId::kPurge));

  AppGetState().userLevel = UserLevel::kChecked;
  books.ChangeSettings<TagSystemPref>([](auto& record) { record.userAccessRights = false; });
  EXPECT_TRUE(May(CommandId::kPurge));
}

TEST_F(AccessChecksTest, ACompanyWithoutUsersIsOpenOnlyWithoutAControllerPassword) {
  DataFile<TagUserRecord> users(FileNo::kUsers);
  ASSERT_TRUE(users.Open() && users.First() && users.Delete());
  EXPECT_FALSE(May(CommandId::kPurge));

  books.ChangeSettings<TagPasswords>([](auto& record) { record.controllerPassword = ""; });
  ASSERT_EQ(UserLoadPasswords(), Status::kOk);
  EXPECT_TRUE(May(CommandId::kPurge));
}

TEST_F(AccessChecksTest, LostPreferencesDoNotSwitchSecurityOff) {
  SettingsFile general;
  ASSERT_TRUE(general.Open() && general.Read<TagSystemPref>() && general.Delete());

  Ask([] { return May(CommandId::kPurge); });
  user.Dismiss("ZQAGNRL");
  EXPECT_FALSE(allowed);
}

TEST_F(AccessChecksTest, AMissingUsersFileRefusesEverything) {
  Grant(CommandId::kTerms);
  ASSERT_TRUE(RecMgrShutdown().outcome);
  ASSERT_EQ(std::remove(FileGetPath(FileNo::kUsers).c_str()), 0);

  Ask([] { return May(CommandId::kTerms); });
  user.Dismiss("ZQAGEN3");
  EXPECT_FALSE(allowed);
}

TEST_F(AccessChecksTest, ALimitedUserHasOnlyTheWarehousesGranted) {
  const auto has = [](std::string_view code) {
    return UserHasWarehouseRight(code, Refusal::kSilent);
  };
  books.Add(FileNo::kWarehouseRights, TagWarehouseRight{Text<15>("CLERK"), Text<4>("N")});
  books.Add(FileNo::kWarehouseRights, TagWarehouseRight{Text<15>("OTHER"), Text<4>("S")});
  EXPECT_TRUE(has("S"));

  books.Change<TagUserRecord>(FileNo::kUsers, "CLERK",
                              [](auto& clerk) { clerk.limitWarehouses = true; });
  EXPECT_TRUE(has("N"));
  EXPECT_TRUE(has("  "));
  Ask([] { return UserHasWarehouseRight("S"); });
  user.Dismiss(Msg::kWarehouseAccessDenied);
  EXPECT_FALSE(allowed);
}

TEST_F(AccessChecksTest, TheDateKeyNeedsItsOwnRight) {
  Grant(CommandId::kShippingMethods);
  user.Start([] { EditShipVia(); });
  user.Press(Key::kF4);
  user.Dismiss(Msg::kAccessDenied);

  Grant(SecurityFunction::kProgramDate);
  user.Press(Key::kF4);
  EXPECT_TRUE(user.SeesField("Enter date:"));
}

TEST_F(AccessChecksTest, ALookupIsNoWayIntoAScreen) {
  books.Add(FileNo::kShippingMethods, TagShippingMethod{.code = Text<16>("AIR")});
  user.Start([] {
    DataFile<TagShippingMethod> methods(FileNo::kShippingMethods);
    Books::Require(methods.Open());
    LookupShipVia("", methods, {.addEdit = EditShipVia});
  });
  for (const Key key : {Key::kF8, Key::kF9}) {
    user.Press(key);
    user.Dismiss(Msg::kAccessDenied);
  }
}

}  // namespace
