#pragma once

#include "base/include/app_state.h"
#include "base/include/records/passwords.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/users.h"
#include "messages/security.h"
#include "tests/support/company_test.h"

// Security is on. The clerk has no rights yet, and is the one logged in.
class SecuredCompanyTest : public CompanyTest {
 protected:
  static constexpr std::string_view kControllerPassword = "Top-Key9";
  static constexpr std::string_view kClerkPassword = "quiet Otter";

  void SetUp() override {
    CompanyTest::SetUp();
    books.ChangeSettings<TagSystemPref>([](auto& record) { record.userAccessRights = true; });
    books.ChangeSettings<TagPasswords>(
        [](auto& record) { record.controllerPassword = PasswordMake(kControllerPassword); });

    TagUserRecord clerk{Text<15>("CLERK"), PasswordMake(kClerkPassword)};
    UserSetAllRights(clerk, false);
    clerk.limitWarehouses = false;
    books.Add(FileNo::kUsers, clerk);

    ASSERT_EQ(UserLoadPasswords(), Status::kOk);
    AppGetState().userLevel = UserLevel::kChecked;
    AppGetState().userId = "CLERK";
  }

  void Grant(SecurityFunction function) {
    books.Change<TagUserRecord>(FileNo::kUsers, "CLERK",
                                [=](auto& clerk) { UserSetRight(clerk, function, true); });
  }
  void Grant(CommandId command) {
    for (const auto& function : books.All<TagSecurityFunction>(FileNo::kSecurityFunctions)) {
      if (function.command == static_cast<int>(command)) Grant(SecurityFunction{*function.id});
    }
  }
};
