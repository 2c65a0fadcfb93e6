#include "app/main_loop.h"
#include "base/include/app_state.h"
#include "base/include/records/interface_accounts.h"
#include "messages/reports.h"
#include "platform/framework/application.h"
#include "tests/support/company_test.h"

namespace {

using enum CommandId;

using CashCommandsTest = CompanyTest;

// Started by number, as the command line starts them, each command of the cash cycle opens its
// own window, and leaves by Esc.
TEST_F(CashCommandsTest, EachOpensByItsNumber) {
  const std::pair<CommandId, const char*> kCases[] = {
      {kPostCash, "Post Cash Transactions"},
      {kVoidChecks, "Look Up Outstanding Checks"},
      {kReceivablesJournal, "Receivables Journal"},
      {kPayablesJournal, "Payables Journal"},
      {kCashJournal, "Cash Journal"},
      {kReceiptsReport, "Cash Receipts Report"},
      {kDisbursementsReport, "Cash Disbursements Report"},
      {kCheckRegister, "Check Register"},
      {kOnlineBalance, "Online Cash Balance Report"},
  };
  for (const auto& [command, title] : kCases) {
    SCOPED_TRACE(title);
    ZqFxAppSetCommandLine({.command = static_cast<int>(command)});
    user.Start([] { MainLoop().RunPass(); });
    EXPECT_EQ(user.Title(), title);
    user.Press(Key::kEsc);
    if (!user.Finished()) user.Answer("Yes");
    ASSERT_TRUE(user.Finished());
  }

  // Checks to print has no screen: with nothing waiting it says so.
  ZqFxAppSetCommandLine({.command = static_cast<int>(kChecksToPrint)});
  user.Start([] { MainLoop().RunPass(); });
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
}

// The interface settings that a command cannot do without are reported missing once, and the
// command ends.
TEST_F(CashCommandsTest, WithoutTheInterfaceSettingsEachSaysSoOnce) {
  books.RemoveSettings<TagInterface>();
  for (const CommandId command : {kOnlineBalance, kInventoryAdjustments}) {
    SCOPED_TRACE(static_cast<int>(command));
    ZqFxAppSetCommandLine({.command = static_cast<int>(command)});
    user.Start([] { MainLoop().RunPass(); });
    user.Dismiss("ZQAGNRL.DB");
    ASSERT_TRUE(user.Finished());
  }
}

}  // namespace
