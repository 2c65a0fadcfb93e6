#include "platform/framework/application.h"
#include "tests/base/core/security/secured_company_test.h"

namespace {

class LoginTest : public SecuredCompanyTest {
 protected:
  void Prompt() {
    AppGetState().userId = "";
    user.Start([this] { loggedIn = UserLoginPrompt(); });
  }

  std::optional<bool> loggedIn;
};

TEST_F(LoginTest, OnlyTheRightPairIsAccepted) {
  const struct {
    std::string_view userId, password;
    LoginAnswer answer;
  } kCases[] = {
      {"CLERK", "quiet otter", LoginAnswer::kWrongPassword},
      {"CLERK", "", LoginAnswer::kWrongPassword},
      {"CLERK", kControllerPassword, LoginAnswer::kWrongPassword},
      {"CONTROLLER", kClerkPassword, LoginAnswer::kWrongPassword},
      {"CONTROLLER", "", LoginAnswer::kWrongPassword},
      {"CLER", kClerkPassword, LoginAnswer::kUnknownUser},
      {" ", "", LoginAnswer::kUnknownUser},
  };
  for (const auto& [userId, password, answer] : kCases) {
    EXPECT_EQ(CheckSilentUserId(userId, password), answer) << userId << '/' << password;
    EXPECT_EQ(AppGetState().userLevel, UserLevel::kChecked);
  }

  EXPECT_EQ(CheckSilentUserId(" CONTROLLER ", kControllerPassword), LoginAnswer::kAccepted);
  EXPECT_EQ(AppGetState().userLevel, UserLevel::kUnrestricted);
  EXPECT_EQ(AppGetState().userId, "");
  EXPECT_EQ(CheckSilentUserId("CLERK", "quiet Otter  "), LoginAnswer::kAccepted);
  EXPECT_EQ(AppGetState().userLevel, UserLevel::kChecked);
  EXPECT_EQ(AppGetState().userId, "CLERK");
}

TEST_F(LoginTest, ThePromptLetsTheUserMendBothFields) {
  AppGetState().stationId = "FRONT";
  Prompt();
  EXPECT_EQ(user.Read("User ID:"), "FRONT");
  user.Enter("Password:", "guess");
  user.Dismiss(Msg::kUserNotFound);
  EXPECT_EQ(user.CursorField(), "User ID");

  user.Enter("User ID:", "clerk");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kWrongPassword);
  EXPECT_EQ(user.Read("Password:"), "");
  user.Enter("Password:", kClerkPassword);

  EXPECT_EQ(loggedIn, true);
  EXPECT_EQ(AppGetState().userId, "CLERK");
}

TEST_F(LoginTest, TheFifthWrongPasswordEndsThePrompt) {
  Prompt();
  user.Enter("User ID:", "CONTROLLER");
  for (int attempt = 1; attempt <= 5; ++attempt) {
    user.Enter("Password:", "guess");
    user.Dismiss(attempt < 5 ? Msg::kWrongPassword : Msg::kTooManyWrongPasswords);
  }
  EXPECT_EQ(loggedIn, false);
  EXPECT_EQ(AppGetState().userLevel, UserLevel::kChecked);
}

TEST_F(LoginTest, EscapeAsksBeforeGivingUp) {
  Prompt();
  user.Press(Key::kEsc);
  user.Answer("OK");
  user.Press(Key::kEsc);
  user.Answer("Cancel");
  EXPECT_EQ(loggedIn, false);
}

TEST_F(LoginTest, TheCommandLineIsCheckedOnlyWhileSecurityIsOn) {
  SilentLogin result{};
  ZqFxAppSetCommandLine({.userId = "CLERK", .password = "guess"});
  user.Start([&] { result = UserSilentLogin(); });
  user.Dismiss("Invalid user password.");
  EXPECT_EQ(result, SilentLogin::kRefused);

  books.ChangeSettings<TagSystemPref>([](auto& record) { record.userAccessRights = false; });
  EXPECT_EQ(UserSilentLogin(), SilentLogin::kNotNeeded);
  EXPECT_TRUE(UserLoginPrompt());
}

}  // namespace
