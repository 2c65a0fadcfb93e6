#include "menus/file/exchange/journal_import.h"

#include <fmt/core.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>

#include "base/include/records/account.h"
#include "base/include/records/gl_transaction.h"
#include "messages/common.h"
#include "messages/import.h"
#include "messages/ledger.h"
#include "messages/periods.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/killed_runs.h"
#include "tests/support/parties.h"

namespace {

const std::string kHead = "GJ,Rent,20260301\n";
const std::string kBody = "6210,March,D,5\n1110,March,C,5\n";

// A transfer file of Chronotab, whose records are of fixed columns.
std::string TransferHead(int lines) {
  return fmt::format("{:126}\r\n", fmt::format("GLXFER.DAT  03/10/26{:6}", lines));
}
std::string TransferLine(std::string_view account, std::string_view description,
                         std::string_view debit, std::string_view credit) {
  return fmt::format("{:8}{:>10}{:5}{:30}{:>12}{:>12}{:49}\r\n", "", account, "", description,
                     debit, credit, "");
}

class JournalImportTest : public CompanyTest {
 protected:
  std::string Path() const { return folder + "/GLXFER.DAT"; }
  void Import(std::string_view bytes) {
    ASSERT_TRUE(WriteWholeFile(Path(), bytes));
    user.Start([this] { EXPECT_TRUE(GLJournalImport(Path(), ImportStart::kByUser)); });
  }
  int Records() {
    return books.Count(FileNo::kGLTranHeaders) + books.Count(FileNo::kGLTranLines) +
           books.Count(FileNo::kJournals);
  }
  std::vector<TagGLTranLine> Lines() { return books.All<TagGLTranLine>(FileNo::kGLTranLines); }
};

TEST_F(JournalImportTest, ACommaFileBecomesOneUnpostedTransaction) {
  Import(
      "\xEF\xBB\xBFNEW,\"Rent, March paid\",20260301\r\n"
      "6210, \"Caf\xC3\xA9, upstairs\",debit,\"1,234.56\"\r\n  \r\n\r\n"
      "6220,,D,-34.56,,refund\n"
      "\"1110\",12\" pans,C,1200");
  user.Answer(Msg::kImportFinished, "Continue");

  const auto header = books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {"NEW", "00001"});
  EXPECT_EQ(header.reference, "Rent, Marc");
  EXPECT_DOUBLE_EQ(header.total, 1200);
  EXPECT_FALSE(header.posted);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0].description, "Caf\xE9, upstairs");
  EXPECT_EQ(*lines[0].amount, 1234.56);
  EXPECT_EQ(*lines[2].line, 3);
  EXPECT_EQ(*lines[2].date, Date(2026, 3, 1));
  EXPECT_EQ(books.Balance("1110"), 0);
}

TEST_F(JournalImportTest, ARefusedFileSaysWhyAndWritesNothing) {
  std::string tooMany = kHead;
  for (int i = 0; i < 16384; ++i) tooMany += kBody;
  const auto tenTimes = [](std::string_view line) {
    std::string lines;
    for (int i = 0; i < 10; ++i) lines += line;
    return lines;
  };
  const struct {
    std::string bytes;
    MessageId message;
    const char* place = "";
  } cases[] = {
      {"", Msg::kCannotReadTransferFile},
      {std::string(4096, '\xFE'), Msg::kJournalLineTooLong, "Record No. 0"},
      {std::string("\x7F"
                   "ELF\0\1,\2,\3\xFF\n",
                   12),
       Msg::kFieldHoldsZeroCharacter},
      {"GJ,Rent,20260230\n" + kBody, Msg::kDateIsInvalid},
      {"GJ,Rent,99999999999999\n" + kBody, Msg::kDateIsInvalid},
      {"GJ,Rent,20190301\n" + kBody, Msg::kDateOutsideFiscalYears},
      {kHead, Msg::kNoEntriesToImport},
      {kHead + kBody + "6210,x,D,0.01\n", Msg::kImportOutOfBalance},
      {kHead + kBody + "9999,x,D,0\n", Msg::kAccountNotFound, "Record No. 3"},
      {kHead + "6210,x,X,0\n", Msg::kImportSideIsInvalid, "No. 3"},
      {kHead + "6200,x,D,0\n", Msg::kAccountIsGeneral},
      {TransferHead(2) + TransferLine("1210", "Fees", "5", "") +
           TransferLine("4410", "Fees", "", "5"),
       Msg::kAccountIsControl, "Record No. 1\n Field  No. 1"},
      {kHead + "6210,x,D,$5\n", Msg::kNumberFieldIsInvalid, "No. 4"},
      {kHead + "6210,x,D,\"1,5\"\n", Msg::kNumberFieldIsInvalid},
      {kHead + "6210,x,D,\"1234,567\"\n", Msg::kNumberFieldIsInvalid},
      {kHead + "6210,x,D,1,234.56\n1110,x,C,1,234.56\n", Msg::kNumberFieldIsInvalid, "No. 4"},
      {kHead + "6210,x,D,5-\n", Msg::kNumberFieldIsInvalid},
      {kHead + std::string("6210,x\0y,D,5\n1110,x,C,5\n", 24), Msg::kFieldHoldsZeroCharacter,
       "Record No. 1\n Field  No. 2"},
      {kHead + std::string("6210,x,D,5\n1110,\"x\0\",5,5\n", 25), Msg::kFieldHoldsZeroCharacter,
       "Record No. 2\n Field  No. 2"},
      {std::string("GJ,Rent\0,20260301\n", 18) + kBody, Msg::kFieldHoldsZeroCharacter,
       "Record No. 0\n Field  No. 2"},
      {"GJ,Rent,20260301" + std::string(1, '\0') + "\r\n" + kBody, Msg::kFieldHoldsZeroCharacter,
       "Record No. 0\n Field  No. 3"},
      {kHead + "6210,March,D,5" + '\0' + "\n1110,March,C,5\n", Msg::kFieldHoldsZeroCharacter,
       "Record No. 1\n Field  No. 4"},
      {kHead + "6210,March,D,5\n1110,March,C,5" + '\0', Msg::kFieldHoldsZeroCharacter,
       "Record No. 2\n Field  No. 4"},
      {kHead + "6210," + std::string(70, 'x') + ",D,00\n", Msg::kJournalLineTooLong,
       "Record No. 1"},
      {"GJ,Rent,2026/03/01\n" + kBody, Msg::kImportDateIsNotANumber, "Record No. 0\n Field  No. 3"},
      {"GJ;Rent;20260301\n6210;March;D;5\n", Msg::kJournalLineLacksCommas, "Record No. 0"},
      {"GJ,Rent\n" + kBody, Msg::kJournalLineLacksCommas},
      {"GENERAL,Rent,20260301\n" + kBody, Msg::kJournalCodeTooLong, "Record No. 0\n Field  No. 1"},
      {"GJ,DELETED,20260301\n" + kBody, Msg::kImportReferenceIsReserved,
       "Record No. 0\n Field  No. 2"},
      {"GJ,\"DELETED \",20260301\n" + kBody, Msg::kImportReferenceIsReserved},
      {kHead + "62100000001,x,D,5\n1110,x,C,5\n", Msg::kJournalCodeTooLong,
       "Record No. 1\n Field  No. 1"},
      {kHead + "6210;March;D;5\n1110;March;C;5\n", Msg::kJournalLineLacksCommas, "Record No. 1"},
      {kHead + "6210,x,D,0.005\n1110,x,C,0.005\n", Msg::kAmountHasTooManyDecimals, "No. 4"},
      {kHead + "6210,x,D,1.999\n1110,x,C,1.999\n", Msg::kAmountHasTooManyDecimals},
      {kHead + "6210,x,D,99999999999999.99\n", Msg::kAmountIsTooLarge, "No. 4"},
      {kHead + "6210,x,D," + std::string(31, '9') + "\n", Msg::kAmountIsTooLarge},
      {kHead + "6210,x,D,\"-10,000,000,000,000\"\n", Msg::kAmountIsTooLarge},
      {TransferHead(2) + TransferLine("1110", std::string("Fees\0paid", 9), "5", "") +
           TransferLine("4410", "Fees", "", "5"),
       Msg::kFieldHoldsZeroCharacter, "Record No. 1\n Field  No. 2"},
      {TransferHead(2) + TransferLine("1110", "Fees", std::string("5\0.25", 5), "") +
           TransferLine("4410", "Fees", "", "5"),
       Msg::kFieldHoldsZeroCharacter, "Record No. 1\n Field  No. 3"},
      {TransferHead(1) + TransferLine("1110", "Fees", "0.125", ""), Msg::kAmountHasTooManyDecimals},
      {tooMany, Msg::kCannotReadTransferFile, "Record No. 32768"},
      {"GJ,Pay \xE2\x82\xB9,20260301\n" + kBody, Msg::kFieldHoldsUnheldCharacter,
       "Record No. 0\n Field  No. 2"},
      {kHead + "6210,\"Pay \xF0\x9F\x98\x80\",D,5\n1110,x,C,5\n", Msg::kFieldHoldsUnheldCharacter,
       "Record No. 1\n Field  No. 2"},
      {kHead + "6210,x,D,5\n1110,x,C,5\xE2\x82\xB9\n", Msg::kFieldHoldsUnheldCharacter,
       "Record No. 2\n Field  No. 4"},
      {" ,Rent,20260301\n" + kBody, Msg::kImportJournalCodeIsBlank, "Record No. 0\n Field  No. 1"},
      {"\"  \",Rent,20260301\n" + kBody, Msg::kImportJournalCodeIsBlank},
      {"\t,Rent,20260301\n" + kBody, Msg::kImportJournalCodeIsBlank},
      {"\"\t\",Rent,20260301\n" + kBody, Msg::kImportJournalCodeIsBlank},
      {"\x01,Rent,20260301\n" + kBody, Msg::kImportJournalCodeIsBlank},
      {"GJ,Rent,20260301.5\n" + kBody, Msg::kDateIsInvalid},
      {kHead + tenTimes("6210,x,D,9999999999999.99\n") + tenTimes("1110,x,C,9999999999999.99\n"),
       Msg::kImportTotalIsTooLarge},
  };
  const int before = Records();
  for (const auto& [bytes, message, place] : cases) {
    SCOPED_TRACE(bytes.substr(0, 80));
    Import(bytes);
    EXPECT_THAT(user.Screen(), testing::HasSubstr(place));
    user.Dismiss(message);
    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(Records(), before);
  }
}

// A company's balances of receivables, payables and stock go into a group that keeps no
// customers, vendors or products of its own; a company that keeps them refuses a line that would
// part its control account from them.
TEST_F(JournalImportTest, AControlAccountTakesALineOnlyWhereItKeepsNothingBehindIt) {
  const struct {
    const char* account;
    std::function<void()> keep;
  } cases[] = {
      {"1210", [] { AddCustomer({.code = "ACME"}); }},
      {"2110", [] { AddVendor({.code = "PAPER"}); }},
      {"1310", [] { AddProduct({.code = "MUG"}); }},
  };
  for (const auto& [account, keep] : cases) {
    SCOPED_TRACE(account);
    const std::string file = fmt::format("{}{},x,D,5\n6210,x,C,5\n", kHead, account);
    Import(file);
    user.Answer(Msg::kImportFinished, "Continue");
    const int before = Records();
    keep();
    Import(file);
    EXPECT_THAT(user.Screen(), testing::HasSubstr("Record No. 1\n Field  No. 1"));
    user.Dismiss(Msg::kAccountIsControl);
    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(Records(), before);
  }
}

// A company that has not finished its set-up balances passes them on with their other side.
TEST_F(JournalImportTest, TheDifferenceAccountIsMadeWhereItIsMissing) {
  ASSERT_FALSE(books.Find<TagAccount>(FileNo::kAccounts, "D"));
  Import(kHead + "\"D\",Set-up,C,5\n1110,x,D,5\n");
  user.Answer(Msg::kImportFinished, "Continue");
  ASSERT_EQ(Lines().size(), 2);
  EXPECT_EQ(Lines()[0].account, "D");
  EXPECT_EQ(books.Get<TagAccount>(FileNo::kAccounts, "D").kind, AccountKind::kDetail);
  EXPECT_EQ(books.Balance("D"), 0);
}

TEST_F(JournalImportTest, AnAmountComesInToTheCent) {
  Import(kHead + "6210,x,D,9999999999999.99\n1110,x,C,\"9,999,999,999,999.990\"\n");
  user.Answer(Msg::kImportFinished, "Continue");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(*lines[0].amount, 9999999999999.99);
  EXPECT_EQ(*lines[1].amount, 9999999999999.99);
}

TEST_F(JournalImportTest, ADamagedFileIsImportedWholeOrNotAtAll) {
  std::mt19937 random(6);
  for (int round = 0; round < 150; ++round) {
    std::string bytes = round % 3 ? kHead : "GLXFER.DAT  03/01/26     2" + kBody;
    bytes += kBody;
    for (int i = 0; i < 2; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
    const int before = books.Count(FileNo::kGLTranLines);
    Import(bytes);
    const bool imported = user.Sees("finished");
    user.Answer(imported ? "Continue" : "OK");
    ASSERT_TRUE(user.Finished());
    ASSERT_EQ(books.Count(FileNo::kGLTranLines) - before, imported ? 2 : 0) << bytes;
  }
}

// Where the numbers start again, the entries still on file are passed over.
TEST_F(JournalImportTest, AnEntryNumberOnFileIsPassedOver) {
  books.Add(FileNo::kJournals, TagJournalCode{Text<7>("OLD"), 99999});
  books.Add(FileNo::kGLTranHeaders, TagGLTranHdr{Text<7>("OLD"), Text<6>("00001")});
  Import("OLD,Rent,20260301\n" + kBody);
  user.Answer(Msg::kImportFinished, "Continue");
  EXPECT_EQ(books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {"OLD", "00002"}).reference, "Rent");
  for (const TagGLTranLine& line : Lines()) EXPECT_EQ(line.entry, "00002");
}

TEST_F(JournalImportTest, TheTransferFileIsOfferedUntilItIsImported) {
  EXPECT_TRUE(GLTransferAutoImport());
  ASSERT_TRUE(WriteWholeFile(Path(), TransferHead(2) + TransferLine("1110", "Fees", "75.50", "") +
                                         TransferLine("4410", "Fees", "0.00", "75.50") +
                                         TransferLine("9999", "Fees", "1", "")));
  user.Start(GLTransferAutoImport);
  user.Cancel(Msg::kAskImportChronotab);
  EXPECT_TRUE(Lines().empty());

  user.Start(GLTransferAutoImport);
  user.Answer(Msg::kAskImportChronotab, "Yes");
  user.Answer(Msg::kImportFinished, "Continue");
  user.Start(GLTransferAutoImport);
  EXPECT_TRUE(user.Finished());

  EXPECT_EQ(books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {"CT", "00001"}).reference,
            "Chronotab");
  ASSERT_EQ(Lines().size(), 2);
  EXPECT_EQ(Lines()[1].side, Side::kCredit);
  EXPECT_EQ(*Lines()[1].amount, 75.5);
}

// Both stations were asked. While the other books the file it holds it; once it has, the file is
// used up.
TEST_F(JournalImportTest, ATransferFileBookedAtAnotherStationMeanwhileIsNotBookedAgain) {
  const std::string file = TransferHead(2) + TransferLine("1110", "Fees", "75.50", "") +
                           TransferLine("4410", "Fees", "", "75.50");
  ASSERT_TRUE(WriteWholeFile(Path(), file));
  user.Start(GLTransferAutoImport);
  ASSERT_TRUE(user.SeesBox(Msg::kAskImportChronotab));
  // Alone, so that the two share no lock.
  ASSERT_TRUE(RecMgrShutdown().outcome);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    const auto hold = RecMgrHoldName(Path());
    if (hold) raise(SIGSTOP);
    _exit(EXIT_FAILURE);
  }
  int held = 0;
  waitpid(other, &held, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(held));
  user.Answer(Msg::kAskImportChronotab, "Yes");
  user.Dismiss(Msg::kCannotOpenTransferFile);
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  EXPECT_TRUE(Lines().empty());

  user.Start(GLTransferAutoImport);
  ASSERT_TRUE(user.SeesBox(Msg::kAskImportChronotab));
  ASSERT_TRUE(WriteWholeFile(Path(), TransferHead(0) + file.substr(TransferHead(0).size())));
  user.Answer(Msg::kAskImportChronotab, "Yes");
  user.Dismiss(Msg::kNoEntriesToImport);
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(Lines().empty());
}

// Asked, and meanwhile another station booked the file and stopped before it cleared the count:
// the answer finds the file booked.
TEST_F(JournalImportTest, AFileThatAStoppedStationBookedMeanwhileIsNotBookedAgain) {
  ASSERT_TRUE(WriteWholeFile(Path(), TransferHead(2) + TransferLine("1110", "Fees", "75.50", "") +
                                         TransferLine("4410", "Fees", "", "75.50")));
  user.Start(GLTransferAutoImport);
  ASSERT_TRUE(user.SeesBox(Msg::kAskImportChronotab));
  TagGLTranHdr booked;
  booked.journal = "CT";
  booked.entry = "00001";
  booked.reference.SetUnpadded("Chronotab");
  books.Add(FileNo::kGLTranHeaders, booked);
  ASSERT_TRUE(WriteWholeFile(Path() + ".booking", "CT,00001"));

  user.Answer(Msg::kAskImportChronotab, "Yes");
  user.Dismiss(Msg::kNoEntriesToImport);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 1);
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(ZqFxFileAccess(Path() + ".booking"));
}

// Stopped at any moment, the file is either booked with its count cleared, or offered again with
// nothing of it on file; once the next import has settled what was left.
TEST_F(JournalImportTest, ATransferFileStoppedWhileBookedIsBookedOnce) {
  ASSERT_TRUE(WriteWholeFile(Path(), TransferHead(2) + TransferLine("1110", "Fees", "75.50", "") +
                                         TransferLine("4410", "Fees", "", "75.50")));
  const auto import = [this] {
    user.Start([this] { GLJournalImport(Path(), ImportStart::kByUser); });
    // What a run after one that booked the file is told.
    if (user.SeesBox(Msg::kNoEntriesToImport)) user.Dismiss(Msg::kNoEntriesToImport);
    if (user.SeesBox(Msg::kImportFinished)) user.Answer(Msg::kImportFinished, "Continue");
    return user.Finished();
  };
  int notesLeft = 0;
  const auto bookedOnce = [&](bool) {
    notesLeft += ZqFxFileAccess(Path() + ".booking");
    user.Start(GLTransferAutoImport);
    const bool offered = user.SeesBox(Msg::kAskImportChronotab);
    if (offered) user.Answer(Msg::kAskImportChronotab, "No");
    ASSERT_TRUE(user.Finished());
    EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), offered ? 0 : 1);
    EXPECT_EQ(books.Count(FileNo::kGLTranLines), offered ? 0 : 2);
  };
  const KilledRuns runs = KillBeforeEachNameChange(import, bookedOnce);
  EXPECT_GT(notesLeft, 0);
  EXPECT_TRUE(runs.finished);
  EXPECT_FALSE(ZqFxFileAccess(Path() + ".booking"));
}

// A mode of read-only does not stop root, so the test watches how the file is opened.
TEST_F(JournalImportTest, ACommaFileIsOpenedForReadingOnly) {
  ASSERT_TRUE(WriteWholeFile(Path(), kHead + kBody));
  const int watcher = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(inotify_add_watch(watcher, Path().c_str(), IN_CLOSE_WRITE), 0);
  user.Start([this] { GLJournalImport(Path(), ImportStart::kByUser); });
  user.Answer(Msg::kImportFinished, "Continue");

  inotify_event event;
  EXPECT_EQ(read(watcher, &event, sizeof event), -1);
  close(watcher);
}

TEST_F(JournalImportTest, TheChartGoesOutInFixedLines) {
  books.Change<TagAccount>(FileNo::kAccounts, "1110", [](auto& it) { it.name = "Caf\xE9 till"; });
  user.Start([] { EXPECT_EQ(ChronotabChartExport(), Status::kOk); });
  user.Dismiss("exported");

  const std::string bytes = *ReadWholeFile(folder + "/GLCOAT.DAT");
  const auto lines = SplitLines(bytes);
  EXPECT_EQ(bytes.size(), lines.size() * 64);
  EXPECT_EQ(TrimView(lines[0]),
            fmt::format("GLCOAT.DAT  03/15/26{:6}Quillet Acctg. 6.0  10", lines.size() - 1));
  EXPECT_EQ(TrimView(lines[1]), "1110           Caf\xE9 till");
}

}  // namespace
