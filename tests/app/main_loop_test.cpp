#include "app/main_loop.h"

#include <map>

#include "base/include/app_state.h"
#include "platform/framework/application.h"
#include "tests/support/installed_test.h"

namespace {

using enum CommandId;
using Commands = std::vector<CommandId>;

// What a command leaves in the application state, the first time that it runs.
struct Leaves {
  CommandId current = kNone;  // kNone: itself
  CommandId next = kNoChain;
  int exitCode = 0;
};
std::map<CommandId, Leaves> script;
Commands ran;
std::vector<std::string> argumentsSeen;

Dispatched Play(CommandId command, CommandArgs arguments) {
  ran.push_back(command);
  argumentsSeen.emplace_back(arguments);
  if (const auto step = script.extract(command)) {
    TagAppState& state = AppGetState();
    if (step.mapped().current != kNone) state.currentCommand = step.mapped().current;
    if (step.mapped().next != kNoChain) state.nextCommand = step.mapped().next;
    state.exitCode = step.mapped().exitCode;
  }
  return Dispatched::kRan;
}

class MainLoopTest : public InstalledTest {
 protected:
  void StartPass(CommandId command) {
    ran.clear();
    ZqFxAppSetCommandLine({.command = static_cast<int>(command), .arguments = "cdno='A'"});
    user.Start([this] { goesOn = MainLoop(Play).RunPass(); });
  }

  bool goesOn = false;
};

TEST_F(MainLoopTest, RunsTheChainThatACommandLeaves) {
  constexpr Leaves kCancelled{.exitCode = kExitRequested};
  const struct {
    const char* name;
    std::map<CommandId, Leaves> script;
    Commands expected;  // the first is the one asked for
    bool goesOn = true;
  } kCases[] = {
      {"another command first, then itself again",
       {{kPostCash, {kBackupRestore, kPostCash}}},
       {kPostCash, kBackupRestore, kPostCash}},
      {"straight on to Open", {{kUtilities, {.next = kOpenCompany}}}, {kUtilities, kOpenCompany}},
      {"the other command is cancelled",
       {{kPostCash, {kBackupRestore, kPostCash}}, {kBackupRestore, kCancelled}},
       {kPostCash, kBackupRestore}},
      {"opening a company is cancelled",
       {{kUtilities, {.next = kOpenDefaultCompany}}, {kOpenDefaultCompany, kCancelled}},
       {kUtilities, kOpenDefaultCompany},
       false},
      {"Easy Setup after a new company",
       {{kOpenCompany, {kEasySetup}}},
       {kOpenCompany, kEasySetup}},
      {"Easy Setup from the menu runs once", {}, {kEasySetup}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    script = test.script;
    StartPass(test.expected.front());
    ASSERT_TRUE(user.Finished());
    EXPECT_EQ(ran, test.expected);
    EXPECT_EQ(goesOn, test.goesOn);
    EXPECT_EQ(AppGetState().nextCommand, kNoChain);
    EXPECT_EQ(AppGetState().exitCode, 0);
  }
}

TEST_F(MainLoopTest, ArgumentsGoToTheirOwnCommandAlone) {
  script = {{kPostCash, {kBackupRestore, kPostCash}}};
  StartPass(kPostCash);
  EXPECT_THAT(argumentsSeen, testing::ElementsAre("cdno='A'", "", "cdno='A'"));
}

TEST_F(MainLoopTest, AnExitThatACommandAsksForCanBeDeclined) {
  for (const bool leave : {false, true}) {
    script = {{kAccounts, {.exitCode = kExitRequested}}};
    StartPass(kAccounts);
    user.Answer(leave ? "Yes" : "No");
    EXPECT_EQ(goesOn, !leave);
  }
}

TEST_F(MainLoopTest, StartUpKeepsEasySetupAndRestoreForItsChain) {
  const std::pair<Leaves, Commands> kCases[] = {
      {{kEasySetup}, {kOpenDefaultCompany, kEasySetup}},
      {{kBackupRestore, kOpenDefaultCompany},
       {kOpenDefaultCompany, kBackupRestore, kOpenDefaultCompany}},
  };
  for (const auto& [leaves, expected] : kCases) {
    script = {{kOpenDefaultCompany, leaves}};
    ran.clear();
    MainLoop loop(Play);
    EXPECT_TRUE(loop.OpenCompany() && loop.RunStartUpChain());
    EXPECT_EQ(ran, expected);
  }
}

}  // namespace
