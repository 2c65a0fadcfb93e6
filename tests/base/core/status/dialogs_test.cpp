#include <list>

#include "base/include/app_state.h"
#include "base/include/catalogue.h"
#include "base/include/error_dialogs.h"
#include "base/include/router.h"
#include "messages/common.h"
#include "messages/posting_errors.h"
#include "platform/framework/window.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

using DialogsTest = CompanyTest;
using testing::ElementsAre;

TEST_F(DialogsTest, LoggedErrorsAreShownWithTheirValuesAndCollected) {
  std::vector<ErrorAnswer> answers;
  user.Start([&] {
    answers = {MsgErrorDialog(Msg::kPostLedgerOutOfBalance, kButtonContinue | kButtonCancel,
                              Logged::kYes, {310.4, 1.005, "GJ", "00012"}),
               MsgErrorDialog(Msg::kReportAccountMissing, kButtonContinue, Logged::kNo,
                              {"Cash", "00007", "9999", "Debit", 5.0}),
               MsgErrorDialog(Msg::kDateIsInvalid, kButtonContinue, Logged::kYes),
               MsgDbErrorDialog(kButtonCancel, Logged::kYes,
                                {.status = Status{116},
                                 .fileNumber = static_cast<int16_t>(FileNo::kCustomers)})};
    MsgLogClose();
  });
  EXPECT_EQ(user.Read("Total credits:"), "1.01");
  EXPECT_EQ(user.Read("Journal:"), "GJ");
  user.Click("Continue");
  EXPECT_EQ(user.Read("Account:"), "9999");
  user.Press(Key::kEsc);
  user.Answer("Cancel");

  const PrintedReport log = ReadPreview(user);
  EXPECT_NE(log.Line("debits and credits"), "");
  EXPECT_EQ(log.Line("Transaction:"), "Transaction: 00012");
  EXPECT_EQ(log.Line("9999"), "");
  EXPECT_EQ(log.Lines().back(), "File Name ZQACUST.DB");
  using enum ErrorAnswer;
  EXPECT_THAT(answers, ElementsAre(kContinue, kCancel, kCancel, kCancel));
}

TEST_F(DialogsTest, TheLogIsShownWhenTheCommandThatWroteItEnds) {
  const MenuCommand table[] = {{CommandId::kUtilities, [](CommandArgs) {
                                  MsgLogOpen();
                                  MsgLogWrite("Record 12 could not be read.");
                                }}};
  AppGetState().currentCommand = CommandId::kUtilities;
  user.Start([&] { MenuRunCurrentCommand(MenuSlot::kFile, table, {}); });
  const PrintedReport log = ReadPreview(user);
  EXPECT_EQ(log.Line("LOG"), "MESSAGE LOG");
  EXPECT_EQ(log.Lines().back(), "Record 12 could not be read.");
  EXPECT_TRUE(user.Finished());
}

TEST_F(DialogsTest, LinesGoToTheInnermostOfFiveWindows) {
  std::vector<std::string> lines;
  StatusSetCallback([&](int field, std::string_view text) {
    lines.push_back(std::to_string(field).append("=").append(text));
  });
  StatusSetLine(0, "no window");
  std::list<StatusWindow> windows(4);
  windows.emplace_back(StatusTemplate::kPosted);
  windows.emplace_back().SetLine(0, "sixth");
  StatusSetLine(1, 250.5);
  StatusSetLine(StatusWindow::kLineCount, "no such line");
  EXPECT_THAT(lines, ElementsAre("2=250.50"));
  EXPECT_EQ(user.Beeps(), 1);
}

TEST_F(DialogsTest, TheResultBoxLeavesTheScreenBelowItReadable) {
  user.Start([] {
    Window posting("RSCashPost");
    posting.ReadKey({});
    StatusShowResult(StatusTemplate::kPosted, 12, 100, 250.5);
  });
  const ScriptedUser::Place screen = user.WindowPlace();
  user.Press(Key::kEsc);
  EXPECT_EQ(user.Title(), "Posting Complete");
  EXPECT_FALSE(user.WindowPlace().Overlaps(screen));
  user.Click("Continue");
  EXPECT_TRUE(user.Finished());
}

TEST_F(DialogsTest, TheResultBoxAndThePurgeWarning) {
  PurgeAnswer answer{.cancelled = true};
  user.Start([&] {
    StatusShowResult(StatusTemplate::kLedgerPosted, 12, 100, 250.5);
    answer = WarningPurgingPurchTran(0);
  });
  EXPECT_EQ(user.Read("Transactions posted:"), "12");
  EXPECT_EQ(user.Read("Total credits:"), "250.50");
  user.Press(Key::kEnter);
  user.Fill("Do not show this warning again", "Yes");
  user.Press(Key::kF10);
  EXPECT_FALSE(answer.cancelled);
  EXPECT_TRUE(answer.doNotShowAgain);
}

}  // namespace
