#include "base/include/app_state.h"
#include "base/include/company_screens.h"
#include "base/include/program_date.h"
#include "base/include/records/passwords.h"
#include "base/include/records/system_preferences.h"
#include "messages/common.h"
#include "messages/security.h"
#include "platform/values/calendar.h"
#include "platform/values/password.h"
#include "tests/support/company_test.h"

namespace {

class PasswordScreenTest : public CompanyTest {
 protected:
  void Save(std::string_view password, std::string_view confirmation,
            UserLevel level = UserLevel::kChecked) {
    AppGetState().userLevel = level;
    if (user.Finished()) user.Start(EditPassword);
    user.Fill("Controller password:", password);
    user.Fill("Confirm password:", confirmation);
    user.Press(Key::kF10);
  }
  PasswordField Stored() { return books.Settings<TagPasswords>().controllerPassword; }
};

TEST_F(PasswordScreenTest, APasswordLongerThanTheFieldIsRefusedAndNotCut) {
  Save("Controller", "Controller");
  user.Dismiss(Msg::kPasswordTooLong);
  EXPECT_EQ(user.Read("Controller password:"), "");
  EXPECT_FALSE(PasswordIsSet(Stored()));

  Save("Control8", "Control8");
  EXPECT_TRUE(PasswordCheck(Stored(), "Control8"));
}

TEST_F(PasswordScreenTest, F5ListsTheStationsAndChangesNothing) {
  StartProgram();
  user.Pick("Edit", "Defaults", "Passwords");
  user.Press(Key::kF5);
  EXPECT_EQ(user.Title(), "Stations");
  user.Press(Key::kEnter);
  EXPECT_EQ(user.Read("Controller password:"), "");
}

TEST_F(PasswordScreenTest, OnlyTheFirstPasswordMakesItsUserTheController) {
  Save("Boss", "boss");
  user.Dismiss(Msg::kPasswordsDiffer);
  EXPECT_EQ(user.Read("Confirm password:"), "");
  EXPECT_FALSE(PasswordIsSet(Stored()));

  // Security on, with no users and no password yet: open to all, until this one is set.
  books.ChangeSettings<TagSystemPref>([](auto& record) { record.userAccessRights = true; });
  Save("Boss", "Boss");
  EXPECT_TRUE(PasswordCheck(Stored(), "Boss"));
  EXPECT_EQ(AppGetState().userLevel, UserLevel::kUnrestricted);

  // With security off nothing is raised, lest another station turn it on under this session.
  books.ChangeSettings<TagSystemPref>([](auto& record) { record.userAccessRights = false; });
  Save("Chief", "Chief");
  EXPECT_TRUE(PasswordCheck(Stored(), "Chief"));
  EXPECT_EQ(AppGetState().userLevel, UserLevel::kChecked);
  Save("", "");
  EXPECT_FALSE(PasswordIsSet(Stored()));
  Save("Boss", "Boss");
  EXPECT_TRUE(PasswordCheck(Stored(), "Boss"));
  EXPECT_EQ(AppGetState().userLevel, UserLevel::kChecked);
}

TEST_F(PasswordScreenTest, APasswordIsWhatWasTypedOrIsRefused) {
  Save("   ", "   ");
  user.Dismiss(Msg::kPasswordIsOnlyBlanks);
  EXPECT_EQ(user.Read("Controller password:"), "");
  EXPECT_FALSE(PasswordIsSet(Stored()));

  Save("a•b", "a•b");
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(PasswordCheck(Stored(), std::string{'a', '\x95', 'b'}));  // as records hold it
  // Over a stored password too, where dots stand in for it.
  Save("••c", "••c");
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(PasswordCheck(Stored(), std::string{'\x95', '\x95', 'c'}));
}

// Else anyone could log in as the controller without a password.
TEST_F(PasswordScreenTest, WhileSecurityIsOnTheControllerKeepsAPassword) {
  Save("Boss", "Boss");
  books.ChangeSettings<TagSystemPref>([](auto& record) { record.userAccessRights = true; });
  // With security on, only the controller gets as far as the screen.
  Save("", "", UserLevel::kUnrestricted);
  user.Dismiss(Msg::kControllerPasswordNeeded);
  EXPECT_TRUE(PasswordCheck(Stored(), "Boss"));
  user.Press(Key::kEsc);
  if (user.SeesBox()) user.Answer("Yes");

  books.ChangeSettings<TagSystemPref>([](auto& record) { record.userAccessRights = false; });
  Save("", "");
  EXPECT_FALSE(PasswordIsSet(Stored()));
}

TEST_F(PasswordScreenTest, AnotherStationsNewPasswordIsKeptAndShown) {
  Save("Boss", "Boss");
  user.Start(EditPassword);
  books.ChangeSettings<TagPasswords>(
      [](auto& record) { record.controllerPassword = PasswordMake("Chief"); });
  Save("Mine", "Mine");
  user.Dismiss("Error #  80");
  EXPECT_TRUE(PasswordCheck(Stored(), "Chief"));
  EXPECT_FALSE(user.Finished());
}

using ProgramDateTest = CompanyTest;

TEST_F(ProgramDateTest, OnlyARealDayBecomesTheProgramDate) {
  user.Start(EditProgramDate);
  EXPECT_EQ(user.Read("Enter date:"), "03/15/2026");
  user.Fill("Enter date:", "02312026");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kDateIsInvalid);
  EXPECT_EQ(ZqFxDateCurrent(), kTestToday);

  user.Fill("Enter date:", "02282026");
  user.Press(Key::kF10);
  EXPECT_EQ(ZqFxDateCurrent(), Date(2026, 2, 28));
  EXPECT_EQ(AppGetState().programDate, Date(2026, 2, 28));
}

TEST_F(ProgramDateTest, ATypedDateIsRefusedWithItsReason) {
  EXPECT_TRUE(DateCheckText("  /  /    ", EmptyDate::kAllowed));
  EXPECT_TRUE(DateCheckText("02/29/28", EmptyDate::kRefused));

  for (const auto& [text, message] :
       {std::pair("  /  /    ", Msg::kDateIsInvalid), std::pair("02/29/27", Msg::kDateIsInvalid),
        std::pair("1/", Msg::kDateIsInvalid), std::pair("01/31/1026", Msg::kDateOutOfRange)}) {
    user.Start([text = text] { EXPECT_FALSE(DateCheckText(text, EmptyDate::kRefused)); });
    user.Dismiss(message);
  }
}

}  // namespace
