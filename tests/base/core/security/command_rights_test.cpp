#include <set>

#include "app/main_loop.h"
#include "app/menu_tables.h"
#include "base/include/printer_alignment.h"
#include "base/include/report.h"
#include "base/include/router.h"
#include "messages/common.h"
#include "platform/framework/application.h"
#include "tests/base/core/security/secured_company_test.h"
#include "tests/support/items.h"
#include "tests/support/parties.h"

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

// The Modules programs start from the main loop, not from a menu library, and the column
// variables have no menu item; each needs its right all the same.
TEST_F(CommandRightsTest, AModulesProgramAndAHiddenCommandNeedTheirRights) {
  for (const CommandId program : {CommandId::kPayroll, CommandId::kOrderEntry,
                                  CommandId::kPointOfSale, CommandId::kJobCosting}) {
    SCOPED_TRACE(static_cast<int>(program));
    for (const MessageId says : {Msg::kAccessDenied, Msg::kProgramNotInstalled}) {
      MainLoop loop;
      ZqFxAppSetCommandLine({.command = static_cast<int>(program)});
      user.Start([&] { loop.RunPass(); });
      user.Dismiss(says);
      ASSERT_TRUE(user.Finished());
      EXPECT_EQ(loop.pendingCommandFailed(), says == Msg::kAccessDenied);
      Grant(program);
    }
  }

  user.Start([] { MenuDispatchCommand(CommandId::kEditColumnVariables); });
  EXPECT_TRUE(user.Finished());
  AppGetState().userLevel = UserLevel::kUnrestricted;  // the controller
  user.Start([] { MenuDispatchCommand(CommandId::kEditColumnVariables); });
  EXPECT_TRUE(user.SeesField("Field Name:"));
  user.Press(Key::kEsc);
  if (user.SeesBox()) user.Answer("Yes");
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

TEST_F(CommandRightsTest, AKeyOpensAnotherCommandOnlyWithThatCommandsRight) {
  AddSavableParties("ACME");
  AddProduct({.code = "MUG"});
  const struct {
    std::string_view item;
    CommandId screen;
    Key key;
    CommandId opened;
  } kKeys[] = {
      {"Customers", CommandId::kCustomers, Key::kShiftF9, CommandId::kCustomerDefaults},
      {"Vendors", CommandId::kVendors, Key::kShiftF9, CommandId::kVendorDefaults},
      {"Products", CommandId::kProducts, Key::kShiftF9, CommandId::kProductDefaults},
      {"Customers", CommandId::kCustomers, Key::kShiftF8, CommandId::kCustomerMailMerge},
      {"Vendors", CommandId::kVendors, Key::kShiftF8, CommandId::kVendorMailMerge},
  };
  for (const auto& [item, screen, key, opened] : kKeys) {
    SCOPED_TRACE(static_cast<int>(opened));
    Grant(screen);
    user.Pick("Edit", item);
    user.Enter("Code:", item == "Products" ? "MUG" : "ACME");
    user.Press(key);
    user.Dismiss(Msg::kAccessDenied);
    EXPECT_TRUE(user.SeesField("Code:"));
    user.Press(Key::kEsc);
    if (user.SeesBox()) user.Answer("Yes");
  }
}

TEST_F(CommandRightsTest, TheAlignmentTestOpensFormsSetupOnlyWithItsRight) {
  user.Start([] { ReportTestPrinter(TagRepInfo()); });
  user.Press(Key::kF3);
  user.Dismiss(Msg::kAccessDenied);

  Grant(CommandId::kFormsSetup);
  user.Press(Key::kF3);
  EXPECT_EQ(user.Title(), "Forms Setup");
}

}  // namespace
