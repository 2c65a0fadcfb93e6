#include "menus/file/exchange/consolidation.h"

#include <sys/resource.h>

#include <csignal>

#include "menus/file/exchange/journal_import.h"
#include "messages/common.h"
#include "messages/file_errors.h"
#include "messages/import.h"
#include "messages/ledger.h"
#include "messages/periods.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/printed_report.h"

namespace {

class ConsolidationTest : public CompanyTest {
 protected:
  std::string Path() const { return home + "/group.csv"; }
  void Begin() {
    user.Start(ConsolidationExport);
    user.Enter("Journal code", "SUB");
    user.Enter("Path and file name", Path());
  }
  std::string Finish() {
    user.Press(Key::kF10);
    user.Answer(Msg::kExportFinished, "Continue");
    EXPECT_TRUE(user.Finished());
    return *ReadWholeFile(Path());
  }
  void Refused(std::string_view label, std::string_view value, MessageId message) {
    user.Fill(label, value);
    user.Press(Key::kF10);
    user.Dismiss(message);
  }
};

// The group takes the file whole: the balances of receivables, payables and stock too, and every
// name as it went out.
TEST_F(ConsolidationTest, AShareOfTheBalancesCanBeImportedAgain) {
  books.Change<TagAccount>(FileNo::kAccounts, "6210", [](auto& it) { it.name = "Rent, shop"; });
  books.Change<TagAccount>(FileNo::kAccounts, "2140",
                           [](auto& it) { it.name = "\"Accrued\", owed"; });
  books.Change<TagAccount>(FileNo::kAccounts, "1110", [](auto& it) { it.name = "\"Main\" till"; });
  PostEntry(kTestToday, {Debit("6210", 100), Credit("1110", 40), Credit("2140", 60),
                         Debit("1210", 30), Debit("1310", 20), Credit("2110", 50)});
  Begin();
  user.Enter("Reference", "North, Q1");
  user.Enter("Percentage", "101");
  EXPECT_EQ(user.Read("Percentage"), "100.00");
  user.Enter("Percentage", "50");
  EXPECT_EQ(Finish(),
            "SUB,\"North, Q1\",20260315\r\n"
            "\"1110\",\"\"\"Main\"\" till\",D,-20.00\r\n"
            "\"1210\",Accounts Receivable,D,15.00\r\n"
            "\"1310\",Inventory,D,10.00\r\n"
            "\"2110\",Accounts Payable,C,25.00\r\n"
            "\"2140\",\"\"\"Accrued\"\", owed\",C,30.00\r\n"
            "\"6210\",\"Rent, shop\",D,50.00\r\n");

  user.Start([&] { GLJournalImport(Path(), ImportStart::kByUser); });
  user.Answer(Msg::kImportFinished, "Continue");
  EXPECT_EQ(books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {"SUB", "00001"}).reference,
            "North, Q1");
  std::vector<std::string> names;
  for (const auto& line : books.All<TagGLTranLine>(FileNo::kGLTranLines)) {
    if (line.journal == "SUB") names.emplace_back(TrimView(line.description));
  }
  EXPECT_THAT(names, testing::ElementsAre("\"Main\" till", "Accounts Receivable", "Inventory",
                                          "Accounts Payable", "\"Accrued\", owed", "Rent, shop"));
}

TEST_F(ConsolidationTest, ARangeOfSelectedAccountsReachesIntoNextYear) {
  for (const char* number : {"1110", "4101"}) {
    books.Change<TagAccount>(FileNo::kAccounts, number,
                             [](auto& it) { it.consolidationAccount = "9"; });
  }
  double amount = 1;
  for (const Date date :
       {Date(2026, 11, 1), {2026, 12, 1}, {2027, 1, 1}, {2027, 2, 1}, {2027, 3, 1}}) {
    PostEntry(date,
              {Debit("1110", amount), Credit("4101", amount), Debit("6210", 7), Credit("2140", 7)});
    amount *= 10;
  }
  Begin();
  user.Fill("Account range", "Select");
  EXPECT_FALSE(user.CanChange("From period"));
  user.Fill("Current balance", "No");
  EXPECT_EQ(user.Read("To period"), "3");
  user.Fill("From period", "12");
  user.Fill("To period", "14");
  EXPECT_EQ(Finish(),
            "SUB, ,20260315\r\n\"9\",Checking Account,D,1110.00\r\n"
            "\"9\",Sales - General,C,1110.00\r\n");
}

TEST_F(ConsolidationTest, AnExportThatDoesNotBalanceIsListedAndNotKept) {
  PostEntry(kTestToday, {Debit("6210", 0.01), Debit("6220", 0.01), Credit("2140", 0.02)});
  Begin();
  user.Enter("Percentage", "50");
  user.Press(Key::kF10);
  user.Answer(Msg::kExportOutOfBalance, "Continue");
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("Total"), "Total Dr: 0.02 Total Cr: 0.01,");
  // The file's lines as they are, one to a row from column 1, without a heading.
  ASSERT_FALSE(report.pages.empty());
  const std::vector<std::string>& rows = report.pages[0];
  ASSERT_GE(rows.size(), 2U);
  EXPECT_EQ(rows.front().find(",20260315"), rows.front().size() - 9);
  EXPECT_EQ(rows.front().find_first_not_of(' '), 1U);
  EXPECT_EQ(rows.back().find("Total Dr:"), 1U);
  EXPECT_FALSE(ZqFxFileAccess(Path()));
}

TEST_F(ConsolidationTest, AFileThatCannotBeWrittenIsNotKeptAndTheExportSaysSo) {
  PostEntry(kTestToday, {Debit("6210", 100), Credit("1110", 100)});
  Begin();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit nearlyFull{10, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCannotWriteConsolidationFile);
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(ZqFxFileAccess(Path()));
  EXPECT_EQ(Finish().substr(0, 4), "SUB,");
}

TEST_F(ConsolidationTest, EveryRefusalLeavesTheScreenOpen) {
  ASSERT_TRUE(WriteWholeFile(home + "/old_one.csv", "kept"));
  Begin();
  Refused("Path and file name", "group.csv", Msg::kPathMustBeComplete);
  Refused("Path and file name", home + "/none/group.csv", Msg::kFolderUnreachable);
  Refused("Path and file name", home + "/old one.csv", Msg::kExportFileExists);
  // Not there yet, but the books' own: the log of their next save, another company's customers.
  Refused("Path and file name", JoinPath(FilesGetDataFolder(), ".quillet-log"),
          Msg::kOutputWouldReplaceBooks);
  Refused("Path and file name", home + "/zqacust.db", Msg::kOutputWouldReplaceBooks);
  Refused("Path and file name", Path(), Msg::kNoAccountsToExport);
  user.Fill("Current balance", "No");
  Refused("To period", "2", Msg::kRangeIsReversed);
  Refused("To period", "27", Msg::kPeriodNumberOutOfRange);
  Refused("Journal code", "AR", Msg::kJournalCodeIsReserved);
  EXPECT_FALSE(ZqFxFileAccess(Path()));
}

}  // namespace
