#include "base/include/router.h"

#include <fstream>

#include "base/include/app_state.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "menus/journals/journals_menu.h"
#include "tests/support/company_test.h"

namespace {

using enum CommandId;

class RouterTest : public CompanyTest {
 protected:
  // Through the wrapper, with a table that knows only this command; error boxes are dismissed.
  bool Runs(MenuSlot slot, CommandId command) {
    static bool ran;
    ran = false;
    const MenuCommand table[] = {{command, [](CommandArgs) {
                                    ran = true;
                                    sawTransactionFlag = AppGetState().inTransactionCommand;
                                  }}};
    AppGetState().currentCommand = command;
    Dispatched result{};
    user.Start([&] { result = MenuRunCurrentCommand(slot, table, {}); });
    while (user.SeesBox()) user.Dismiss("");
    EXPECT_EQ(result == Dispatched::kRan, ran);
    return ran;
  }

  static inline bool sawTransactionFlag = false;
};

TEST_F(RouterTest, IdsOutsideTheLibrariesChangeNothing) {
  AppGetState().currentCommand = kAccounts;
  for (const int id : {-200, -1, 99, 700}) {
    EXPECT_EQ(MenuDispatchCommand(CommandId{id}), Dispatched::kNotHandled) << id;
    EXPECT_EQ(AppGetState().currentCommand, kAccounts);
  }
  EXPECT_EQ(MenuDispatchCommand(CommandId{402}), Dispatched::kRan);
  EXPECT_EQ(MenuDispatchCommand(CommandId{404}), Dispatched::kNotHandled);
  EXPECT_EQ(MenuDispatchCommand(kQuery), Dispatched::kNotHandled);
}

TEST_F(RouterTest, ATakenSlotIsKept) {
  const MenuHandler intruder{[](CommandArgs) { return Dispatched::kRan; }};
  EXPECT_FALSE(MenuRegisterHandler(intruder, MenuSlot::kJournals));
  EXPECT_FALSE(MenuRegisterHandler(intruder, MenuSlot{6}));
  EXPECT_TRUE(JournalsMenuRegister());
}

TEST_F(RouterTest, OnlyTransactionsAndJournalsRunAsTransactionCommands) {
  ASSERT_TRUE(Runs(MenuSlot::kJournals, kCashJournal));
  EXPECT_TRUE(sawTransactionFlag);
  EXPECT_FALSE(AppGetState().inTransactionCommand);
  ASSERT_TRUE(Runs(MenuSlot::kReports, kTrialBalance));
  EXPECT_FALSE(sawTransactionFlag);
}

TEST_F(RouterTest, EveryLibraryChecksTheUsersRight) {
  books.ChangeSettings<TagSystemPref>([](auto& system) { system.userAccessRights = true; });
  AppGetState().userLevel = UserLevel::kChecked;
  AppGetState().userId = "CLERK";
  TagUserRecord clerk;
  clerk.userId = "CLERK";
  books.Add(FileNo::kUsers, clerk);

  EXPECT_FALSE(Runs(MenuSlot::kFile, kAccounts));
  EXPECT_FALSE(Runs(MenuSlot::kTransactions, kInvoices));
  EXPECT_FALSE(Runs(MenuSlot::kJournals, kCashJournal));
  EXPECT_FALSE(Runs(MenuSlot::kReports, kTrialBalance));
  EXPECT_TRUE(Runs(MenuSlot::kFile, kOpenCompany));
  EXPECT_TRUE(Runs(MenuSlot::kFile, kAskExit));
}

TEST_F(RouterTest, ADamagedCompanyCanStillBeLeftOrMended) {
  const std::string general = FileGetPath(FileNo::kGeneral);
  ASSERT_TRUE(RecMgrReleaseFile(general).outcome);
  std::ofstream(general) << "This is no record file, though it is long enough to look like one.";

  EXPECT_TRUE(Runs(MenuSlot::kFile, kOpenCompany));
  EXPECT_TRUE(Runs(MenuSlot::kFile, kUtilities));
  EXPECT_FALSE(Runs(MenuSlot::kFile, kAccounts));
}

}  // namespace
