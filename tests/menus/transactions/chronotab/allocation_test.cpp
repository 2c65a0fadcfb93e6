#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/include/catalogue.h"
#include "base/include/chronotab_link.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/arap_transaction.h"
#include "menus/transactions/chronotab/chronotab_allocation.h"
#include "messages/chronotab.h"
#include "messages/common.h"
#include "messages/file_errors.h"
#include "tests/menus/transactions/chronotab/chronotab_test.h"

namespace {

class AllocationTest : public ChronotabTest {
 protected:
  void SetUp() override {
    ChronotabTest::SetUp();
    AddCompany("Office", chronotab, ChronotabCompanyState::kActive);
    AddChit("AP", "00001", 100);
  }

  void Open(std::string_view number) {
    user.Start(ChronotabAllocate);
    user.Enter("Transaction:", number);
  }
  void Row(std::string_view client, std::string_view account, std::string_view person,
           std::string_view amount) {
    user.Enter("Client", client);
    user.Enter("Activity/Account", account);
    if (!person.empty()) user.Enter("User", person);
    user.Press(Key::kEnter);  // the date
    user.Enter("Applied", amount);
  }
};

TEST_F(AllocationTest, WithoutTheLinkItSaysSoAndOpensNothing) {
  LinkFreeLibraries();
  user.Start(ChronotabAllocate);
  user.Dismiss("There are no transactions in Quillet Accounting to allocate to Chronotab.");
  EXPECT_TRUE(user.Finished());
}

TEST_F(AllocationTest, SplitsATransactionAndWritesItsLinesToTheLink) {
  Open("1");
  EXPECT_EQ(user.Read("Reference:"), "REF00001");
  EXPECT_EQ(user.Read("Amount:"), "100.00");
  Row("SMITH", "RESEARCH", "ANN", "60");
  user.Enter("Client", "JONES");
  user.Enter("Activity/Account", "TRAVEL");
  user.Enter("User", "ANN");
  user.Press(Key::kF7);  // the rest of the transaction
  EXPECT_EQ(user.Read("To apply:"), "0.00");
  user.Press(Key::kF10);

  const auto lines = Allocations("AP", "00001");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(*lines[0].line, 10);
  EXPECT_EQ(lines[0].client, "SMITH");
  EXPECT_EQ(*lines[0].amount, 60);
  EXPECT_EQ(*lines[0].date, Date(20260315));
  EXPECT_EQ(*lines[1].line, 15);
  EXPECT_EQ(lines[1].client, "JONES");
  EXPECT_EQ(*lines[1].amount, 40);
  EXPECT_EQ(Chit("AP", "00001").allocated, kChitAllocated);

  // Lines added later continue the numbers.
  user.Enter("Transaction:", "1");
  EXPECT_EQ(user.Read("Total applied:"), "100.00");
  user.Press(Key::kDown, 2);
  Row("SMITH", "TRAVEL", "ANN", "5");
  user.Press(Key::kF10);
  ASSERT_EQ(Allocations("AP", "00001").size(), 3u);
  EXPECT_EQ(*Allocations("AP", "00001")[2].line, 20);
}

TEST_F(AllocationTest, LeavingTheLinesGoesBackToTheTransactionAndKeepsWhatWasSaved) {
  Open("1");
  Row("SMITH", "RESEARCH", "ANN", "60");
  user.Press(Key::kF10);
  user.Enter("Transaction:", "1");
  user.Press(Key::kDown, 2);
  Row("JONES", "TRAVEL", "ANN", "5");
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveAllocations, "Yes");
  EXPECT_FALSE(user.Finished());
  EXPECT_EQ(user.Read("Transaction:"), "");
  ASSERT_EQ(Allocations("AP", "00001").size(), 1u);
  EXPECT_EQ(Allocations("AP", "00001")[0].client, "SMITH");
}

TEST_F(AllocationTest, RefusesWhatChronotabDoesNotKnow) {
  Open("1");
  user.Enter("Client", "NOBODY");
  user.Dismiss(Msg::kChronotabClientNotFound);
  user.Enter("Client", "SMITH");
  user.Enter("Activity/Account", "GOLF");
  user.Dismiss(Msg::kChronotabActivityNotFound);

  // A withdrawal draws on a fund account of its own client, and names no user.
  user.Press(Key::kShiftTab, 2);
  user.Fill("Type:", "Withdrawal");
  EXPECT_EQ(user.Read("Client"), "");
  EXPECT_FALSE(user.CanChange("User"));
  user.Enter("Client", "SMITH");
  user.Enter("Activity/Account", "Escrow");
  user.Dismiss(Msg::kFundAccountNotFound);
  user.Enter("Activity/Account", "Retainer");
  user.Press(Key::kEnter);
  user.Enter("Applied", "0");
  user.Dismiss(Msg::kMustBeAboveZero);
  user.Enter("Applied", "25");
  user.Press(Key::kF10);

  const auto lines = Allocations("AP", "00001");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].kind, ChitKind::kWithdrawal);
  EXPECT_EQ(lines[0].account, "Retainer");
  EXPECT_TRUE(lines[0].user.blank());
}

TEST_F(AllocationTest, AnUnknownTransactionIsRefusedAndRemovingAllEmptiesIt) {
  user.Start(ChronotabAllocate);
  user.Enter("Transaction:", "9");
  user.Dismiss(Msg::kChitNotFound);
  user.Enter("Transaction:", "1");
  Row("SMITH", "RESEARCH", "ANN", "30");
  user.Press(Key::kF10);
  ASSERT_EQ(Allocations("AP", "00001").size(), 1u);

  user.Enter("Transaction:", "1");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskRemoveAllocations, "Yes");
  EXPECT_TRUE(Allocations("AP", "00001").empty());
  EXPECT_NE(Chit("AP", "00001").allocated, kChitAllocated);

  // An untouched blank line is no entry, wherever the cursor stands in it.
  user.Enter("Transaction:", "1");
  user.Fill("Client", "");
  user.Press(Key::kF10);
  EXPECT_FALSE(user.SeesBox());
  EXPECT_TRUE(Allocations("AP", "00001").empty());
}

}  // namespace

namespace {

std::vector<std::string> FirstCells(const std::vector<ScriptedUser::Row>& rows) {
  std::vector<std::string> cells;
  cells.reserve(rows.size());
  for (const auto& row : rows) cells.push_back(row.at(0));
  return cells;
}

TEST_F(AllocationTest, LooksUpTransactionsChronotabAndTheTransactionsLines) {
  AddChit("CH", "00004", 12);
  DataFile<TagARAPTranLine> lines{FileNo::kPayablesTranLines};
  ASSERT_TRUE(lines.Open());
  for (const auto& [entry, amount] : {std::pair{"00001", 70.0}, {"00001", 30.0}, {"00002", 5.0}}) {
    TagARAPTranLine line;
    line.journal = "AP";
    line.entry = entry;
    line.line = static_cast<int16_t>(amount == 30 ? 2 : 1);
    line.account = "5000";
    line.amount = amount;
    ASSERT_TRUE(lines.Insert(line));
  }
  lines.Close();
  static_cast<void>(RecMgrCommit());

  user.Start(ChronotabAllocate);
  user.Fill("Transaction:", "");
  user.Press(Key::kF5);
  EXPECT_EQ(user.Title(), "LookUp Transactions");
  EXPECT_EQ(user.Rows().size(), 2u);
  user.Choose("00001");
  EXPECT_EQ(user.Read("Reference:"), "REF00001");

  user.Press(Key::kTab);
  user.Press(Key::kF5);
  EXPECT_EQ(FirstCells(user.Rows()), (std::vector<std::string>{"JONES", "SMITH"}));
  user.Type("X");  // no nickname begins so: the list stays
  EXPECT_EQ(user.Rows().size(), 2u);
  user.Choose("SMITH");
  EXPECT_EQ(user.Read("Client"), "SMITH");
  // The list opens at its top, whatever the cell holds.
  ASSERT_EQ(user.CursorField(), "Client");
  user.Press(Key::kF5);
  EXPECT_EQ(user.CurrentRow(), 0);
  user.Press(Key::kEsc);

  // A withdrawal's accounts are its client's only.
  user.Press(Key::kShiftTab);
  user.Fill("Type:", "Withdrawal");
  user.Enter("Client", "SMITH");
  user.Press(Key::kF5);
  EXPECT_EQ(FirstCells(user.Rows()), std::vector<std::string>{"Retainer"});
  user.Choose("Retainer");
  user.Press(Key::kEnter, 2);  // past the date

  // The amount comes from a line of this transaction.
  user.Press(Key::kF5);
  EXPECT_EQ(user.Title(), "LookUp Transaction Details");
  ASSERT_EQ(user.Rows().size(), 2u);
  user.Press(Key::kDown);
  user.Press(Key::kEnter);
  user.Press(Key::kF10);
  const auto allocated = Allocations("AP", "00001");
  ASSERT_EQ(allocated.size(), 1u);
  EXPECT_EQ(allocated[0].account, "Retainer");
  EXPECT_EQ(*allocated[0].amount, 30);
}

}  // namespace

namespace {

TEST_F(AllocationTest, AddsToChronotabWhereItsUserMayAndDescribesALine) {
  WriteChronotab(chronotab, {"activity|RESEARCH|Research", "user|ANN|Ann Baker", "right|22"});
  Open("1");
  user.Fill("Client", "");
  user.Press(Key::kF8);
  EXPECT_EQ(user.Title(), "Add Chronotab ID");
  user.Enter("Nickname 1:", "BROWN");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kFieldIsBlank);  // a full name is needed too
  user.Fill("Full name:", "Brown Partners");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Client"), "BROWN");
  user.Enter("Client", "BROWN");
  user.Enter("Activity/Account", "RESEARCH");
  user.Press(Key::kF8);  // a user
  user.Dismiss("Your Chronotab user lacks the right for this.");
  user.Enter("User", "ANN");

  user.Press(AltKey('D'));
  user.Enter("Description:", "Site visit");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);  // the date
  user.Enter("Applied", "10");
  user.Press(Key::kF10);

  const auto lines = Allocations("AP", "00001");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].client, "BROWN");
  EXPECT_EQ(lines[0].description[0], "Site visit");
}

}  // namespace

namespace {

// Another station has the transaction on its screen for as long as this lives.
class ChitHeldElsewhere {
 public:
  ChitHeldElsewhere() { Start(); }
  ChitHeldElsewhere(const ChitHeldElsewhere&) = delete;
  ChitHeldElsewhere& operator=(const ChitHeldElsewhere&) = delete;
  ~ChitHeldElsewhere() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

 private:
  void Start() {
    ASSERT_TRUE(RecMgrReleaseFile(FilesGetDataFolder() + "/CTLINKTR").outcome);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string data = FilesGetDataFolder();
      TagLinkChitKey key{Text<7>("AP"), Text<6>("00001")};
      if (LinkQSDbConnect(3, data.c_str(), "", 0) == 0 &&
          LinkQSDbReadSlip(3, 205, nullptr, &key) == 0 && RecMgrCommit().outcome) {
        raise(SIGSTOP);
      }
      _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the other station could not lock the transaction";
    process_ = child;
  }

  pid_t process_ = 0;
};

TEST_F(AllocationTest, ATransactionThatAnotherStationAllocatesWaits) {
  {
    const ChitHeldElsewhere other;
    Open("1");
    user.Dismiss(Msg::kStatusRecordLocked);
    EXPECT_EQ(user.CursorField(), "Journal");
    EXPECT_FALSE(user.CanPress(Key::kF10));
  }
  user.Enter("Transaction:", "1");
  EXPECT_TRUE(user.CanPress(Key::kF10));
}

}  // namespace
