#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/include/posting_reads.h"
#include "base/include/transactions.h"
#include "keys/cash.h"
#include "keys/ledger.h"
#include "messages/ledger.h"
#include "platform/framework/events.h"
#include "tests/base/business/ledger/ledger_test.h"

namespace {

using testing::ElementsAre;

class PostingTest : public LedgerTest {
 protected:
  static Period March() { return PeriodOfDate(kCheckNothing, kTestToday).period; }

  std::vector<std::string> Lines(std::string_view entry, std::string_view journal = "GJ") {
    std::vector<std::string> texts;
    files.lines.UseKey(GLTranLineKey::kLine);
    for (const TagGLTranLine& line : files.lines.Matching({journal, entry})) {
      texts.push_back(fmt::format("{} {} {} {}", *line.line, line.account.view(),
                                  static_cast<char>(line.side), *line.amount));
    }
    return texts;
  }
};

TEST_F(PostingTest, AReversingEntryIsPostedIntoTheNextPeriod) {
  TagGLTranHdr accrual =
      PostEntry(kTestToday, {Debit("6220", 80), Credit("2140", 80)}, {.reverse = true});
  EXPECT_TRUE(PostGLTranOnline(files, accrual));

  const TagGLTranHdr reversal = Header("00002");
  EXPECT_EQ(*reversal.date, Date(2026, 4, 1));
  EXPECT_TRUE(reversal.posted && !reversal.reverse && Header("00001").posted);
  EXPECT_THAT(Lines("00002"), ElementsAre("0 6220 C 80", "1 2140 D 80"));
  EXPECT_EQ(*Account("6000").periodAmounts[kMarch.index], 80);
  EXPECT_EQ(*Account("6000").periodAmounts[kMarch.index + 1], -80);
  EXPECT_EQ(books.Balance("2000"), 0);
}

TEST_F(PostingTest, APostingThatFailsChangesNoAccount) {
  ASSERT_TRUE(AcctEnsureDifference(files.accounts));
  Orphan("2140");
  const std::string before = Chart();
  const struct {
    TagGLTranLine last;
    int status;
    const char* text;
  } cases[] = {{Credit("9999", 80), 4, "9999"},
               {Credit("2140", 80), 4, "GONE"},
               {Credit("1110", 79.99), -11, "GJ 00003"},
               {Credit("D", 80), -12, "GJ 00004"}};
  for (const auto& [last, status, text] : cases) {
    TagGLTranHdr header = EnterEntry(kTestToday, {Debit("6220", 80), last});
    const auto posted = PostGLTranToAccounts(files, March(), header, HeaderLock::kLock);
    EXPECT_EQ(static_cast<int>(posted.status()), status);
    EXPECT_EQ(posted.text(), text);
    EXPECT_FALSE(header.posted || Header(header.entry).posted);
    ASSERT_TRUE(ZqFxCommit());
    EXPECT_TRUE(Chart() == before) << text;
  }
}

TEST_F(PostingTest, ATransactionThatAnotherStationHasPostedIsNotCountedTwice) {
  TagGLTranHdr ours = EnterEntry(kTestToday, {Debit("6220", 80), Credit("1110", 80)});
  TagGLTranHdr theirs = ours;
  ASSERT_TRUE(PostGLTranOnline(files, theirs));

  user.Start([&] { EXPECT_FALSE(PostGLTranOnline(files, ours)); });
  user.Dismiss("Error #  80");
  user.Dismiss(Msg::kOnlinePostingFailed);
  EXPECT_EQ(books.Balance("6000"), 80);
}

// The station is killed at ever later moments of a run of postings, each of which it saves.
TEST_F(PostingTest, AKilledStationLeavesWholePostingsOnly) {
  constexpr int kPairs = 40;
  std::vector<TagGLTranLine> lines(kPairs, Debit("6220", 1));
  lines.insert(lines.end(), kPairs, Credit("1110", 1));
  for (int i = 0; i < 60; ++i) EnterEntry(kTestToday, lines);
  const Period march = March();
  ASSERT_TRUE(ZqFxCommit());
  FileCloseList(files.headers, files.lines, files.accounts, files.journals);

  int posted = 0;
  for (int microseconds = 500; posted < 5; microseconds += microseconds / 3) {
    for (const FileNo file : FilesAll()) ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(file)).outcome);
    const pid_t station = fork();
    if (station == 0) {
      if (files.Open() != Status::kOk) _exit(1);
      ualarm(std::min(microseconds, 999'999), 0);
      for (TagGLTranHdr& header : files.headers.All()) {
        if (header.posted) continue;
        if (!PostGLTranToAccounts(files, march, header) || !RecMgrCommit().outcome) _exit(1);
      }
      pause();
    }
    int end = 0;
    waitpid(station, &end, 0);
    ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGALRM);

    posted = 0;
    for (const auto& header : books.All<TagGLTranHdr>(FileNo::kGLTranHeaders)) {
      if (header.posted) ++posted;
    }
    for (const char* number : {"6220", "6000"}) ASSERT_EQ(books.Balance(number), posted * kPairs);
    for (const char* number : {"1110", "1000"}) ASSERT_EQ(books.Balance(number), -posted * kPairs);
  }
}

TEST_F(PostingTest, ValidationReportsEveryProblemAndSkips) {
  const TagGLTranHdr header = EnterEntry(kTestToday, {Debit("9999", 80), Credit("1110", 70)});
  user.Start([&] { EXPECT_EQ(TranGLValidate(files, header), PostOutcome::kSkip); });
  EXPECT_EQ(user.Read("Account"), "9999");
  user.Press(Key::kEnter);
  EXPECT_TRUE(user.Sees("70.00"));
  user.Press(Key::kEnter);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(TranGLValidate(files, EnterEntry(kTestToday, {})), PostOutcome::kSkip);
}

TEST_F(PostingTest, AnEmptyTransactionIsDeletedUnlessItAdjustsInventory) {
  for (const std::string journal : {"GJ", "IA"}) {
    TagGLTranHdr header = EnterEntry(kTestToday, {Debit("6220", 0)}, {.journal = journal});
    ASSERT_TRUE(PostGLTranToAccounts(files, March(), header, HeaderLock::kLock));
    EXPECT_EQ(static_cast<bool>(Header("00001", journal).deleted), journal == "GJ");
  }
}

TEST_F(PostingTest, PostingWithoutLocksIsAllOrNothingToo) {
  TagGLTranHdr broken = EnterEntry(kTestToday, {Debit("6220", 80), Credit("9999", 80)});
  user.Start([&] { EXPECT_FALSE(PostGLTranNoLock(files, kMarch, broken)); });
  user.Dismiss(Msg::kAccountNotFound);

  TagGLTranHdr sound = EnterEntry(kTestToday, {Debit("6220", 5), Credit("1110", 5)});
  ASSERT_TRUE(PostGLTranNoLock(files, kMarch, sound));
  EXPECT_EQ(books.Balance("6000"), 5);
  EXPECT_TRUE(Header("00002").posted);
}

TEST_F(PostingTest, SummaryLinesAreNetted) {
  LineCounters counters;
  const auto add = [&](TagGLTranLine line) {
    line.journal = "CH";
    line.entry = "00001";
    EXPECT_TRUE(PostAddGLLine(LineMode::kSummary, files.lines, counters, line));
    return Lines("00001", "CH");
  };
  EXPECT_THAT(add(Credit("1110", -100)), ElementsAre("1 1110 D 100"));
  EXPECT_THAT(add(Credit("1110", 30)), ElementsAre("1 1110 D 70"));
  EXPECT_THAT(add(Credit("1110", 90)), ElementsAre("10000 1110 C 20"));
  EXPECT_THAT(add(Debit("6220", 20)), ElementsAre("2 6220 D 20", "10000 1110 C 20"));
}

TEST_F(PostingTest, ASetupBalanceIsOnlyRecorded) {
  ASSERT_TRUE(PostSetupBalanceTran(files.headers, files.lines,
                                   {.entry = "00001", .date = kTestToday, .amount = -500},
                                   Account("2710")));
  EXPECT_THAT(Lines("00001", "SU"), ElementsAre("0 2710 D 500", "1 D C 500"));
  EXPECT_EQ(Header("00001", "SU").reference, "03/15/26");
  EXPECT_EQ(books.Balance("2710"), 0);
}

TEST_F(PostingTest, TheWalkGivesThePeriodsUnpostedAndDisposesOfTheDeleted) {
  const std::vector lines = {Debit("6220", 1), Credit("1110", 1)};
  EnterEntry({2026, 2, 28}, lines);
  PostEntry({2026, 3, 1}, lines);
  TagGLTranHdr deleted = EnterEntry({2026, 3, 2}, lines);
  EnterEntry({2026, 3, 31}, lines);
  EnterEntry({2026, 4, 1}, lines);
  ASSERT_TRUE(TranGLReadHeader(files.headers, "GJ", deleted.entry));
  ASSERT_TRUE(TranGLRemove(Removal::kMarkDeleted, files.headers, files.lines, deleted));
  EXPECT_EQ(TranGLReadFirstLine(files.lines, "GJ", "00003").status(), Status::kKeyNotFound);
  EXPECT_EQ(Lines("00004").size(), 2);

  files.headers.UseKey(GLTranHdrKey::kDate);
  const auto next = [&](DeletedTrans mode, WalkStep step) {
    return PostNextUnposted(mode, step, files.headers, March());
  };
  EXPECT_EQ(next(DeletedTrans::kMarkPosted, WalkStep::kFirst)->entry, "00004");
  EXPECT_TRUE(next(DeletedTrans::kMarkPosted, WalkStep::kNext).missing());
  EXPECT_TRUE(Header("00003").posted);
  EXPECT_EQ(next(DeletedTrans::kPurge, WalkStep::kFirst)->entry, "00004");
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 4);
}

TEST_F(PostingTest, TheCashWalkAlsoGivesADeletedManualPayment) {
  TagCashTranHdr payment;
  payment.reference = kDeletedReference;
  payment.type = CashType::kPayment;
  payment.date = kTestToday;
  for (const CashMethod method : {CashMethod::kComputerCheck, CashMethod::kManualCheck}) {
    payment.number = method == CashMethod::kManualCheck ? "00002" : "00001";
    payment.method = method;
    books.Add(FileNo::kCashTranHeaders, payment);
  }
  DataFile<TagCashTranHdr> headers{FileNo::kCashTranHeaders};
  ASSERT_TRUE(headers.Open());
  EXPECT_TRUE(TranCashRead(headers, "00001"));
  headers.UseKey(CashTranHdrKey::kDate);
  EXPECT_EQ(PostNextUnpostedCash(DeletedTrans::kPurge, WalkStep::kFirst, headers, March())->number,
            "00002");
  EXPECT_TRUE(TranCashRead(headers, "00001").missing());
}

TEST_F(SampleCompanyTest, TheLedgerHasEveryMonthAndBalances) {
  GLTotals totals;
  for (const TagAccount& account : books.All<TagAccount>(FileNo::kAccounts)) {
    if (account.level != TagAccount::kTopLevel) continue;
    totals.Add(AcctNormalSide(account.group), account.currentBalance);
    EXPECT_EQ(AcctIsDifference(account.number) ? *account.currentBalance : 0, 0);
  }
  EXPECT_TRUE(totals.balanced());
  const auto revenue = books.Get<TagAccount>(FileNo::kAccounts, "4000");
  for (int month = 0; month < 6; ++month) EXPECT_GT(*revenue.periodAmounts[month], 0) << month;
  EXPECT_GT(books.Balance("1110"), 0);
  EXPECT_GT(books.Balance("4000"),
            books.Balance("5000") + books.Balance("6000") + books.Balance("8000"));
}

}  // namespace
