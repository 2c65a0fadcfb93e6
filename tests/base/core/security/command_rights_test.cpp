#include <set>

#include "app/main_loop.h"
#include "app/menu_tables.h"
#include "platform/framework/application.h"
#include "tests/base/core/security/secured_company_test.h"

namespace {

using CommandRightsTest = SecuredCompanyTest;

void AddCommands(std::span<const TagMenuEntry> entries, std::set<int>& commands) {
  for (const TagMenuEntry& entry : entries) {
    if (entry.command != 0) commands.insert(entry.command);
    AddCommands(entry.items, commands);
  }
}

std::set<int> MenuCommands() {
  std::set<int> commands;
  AddCommands(AppMenuBar(), commands);
  return commands;
}

TEST_F(CommandRightsTest, EveryMenuItemHasARightThatCanBeGranted) {
  std::set<int> withRight;
  for (const auto& function : books.All<TagSecurityFunction>(FileNo::kSecurityFunctions)) {
    withRight.insert(function.command);
  }
  ASSERT_FALSE(MenuCommands().empty());
  for (const int command : MenuCommands()) EXPECT_TRUE(withRight.contains(command)) << command;
}

TEST_F(CommandRightsTest, TheCommandLineRunsNoMenuCommandWithoutItsRight) {
  using enum CommandId;
  const std::set<CommandId> kOpenToAll = {kOpenCompany, kUtilities, kBackupRestore, kExit};
  ASSERT_TRUE(MenuHandlesCommand(kPasswords));
  for (const int command : MenuCommands()) {
    if (kOpenToAll.contains(CommandId{command}) || !MenuHandlesCommand(CommandId{command}))
      continue;
    SCOPED_TRACE(command);
    MainLoop loop;
    ZqFxAppSetCommandLine({.command = command});
    user.Start([&] { loop.RunPass(); });
    user.Dismiss(Msg::kAccessDenied);
    ASSERT_TRUE(user.Finished());
    EXPECT_TRUE(loop.pendingCommandFailed());
  }
}

TEST_F(CommandRightsTest, AMenuItemOpensOnceItsRightIsGranted) {
  const struct {
    std::string_view item;
    CommandId command;
    std::string_view title;
  } kScreens[] = {
      {"Company Information", CommandId::kCompanyInformation, "Company Information"},
      {"System Preferences", CommandId::kSystemPreferences, "System Preferences"},
      {"Passwords", CommandId::kPasswords, "Edit Password"},
      {"User Access Rights", CommandId::kUserAccessRights, "Edit User Access"},
  };
  for (const auto& [item, command, title] : kScreens) {
    user.Pick("Edit", "Defaults", item);
    user.Dismiss(Msg::kAccessDenied);

    Grant(command);
    user.Pick("Edit", "Defaults", item);
    EXPECT_EQ(user.Title(), title);
    user.Press(Key::kEsc);
    if (user.SeesBox()) user.Answer("Yes");
  }
}

}  // namespace
