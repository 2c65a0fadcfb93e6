#include "menus/file/utilities/recover.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/include/company_files.h"
#include "base/include/error_dialogs.h"
#include "base/include/periods.h"
#include "base/include/records/account.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/status_window.h"
#include "messages/utilities.h"
#include "platform/framework/files.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/recmgr.h"
#include "tests/support/company_test.h"
#include "tests/support/killed_runs.h"
#include "tests/support/printed_report.h"

namespace {

// Recover of every group from the screen, each of which must end with its finished message.
void RecoverEveryGroup(ScriptedUser& user) {
  user.Pick("File", "Utilities");
  for (const char* group : {"A", "B", "P", "C", "L", "I"}) {
    SCOPED_TRACE(group);
    user.Enter("File selection", group);
    user.Fill("File operation", "Recover");
    user.Press(Key::kF10);
    user.Answer(Msg::kRecoverFinished, "Continue");
  }
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

class RecoverTest : public CompanyTest {
 protected:
  static std::string Path() { return FileGetPath(FileNo::kAccounts); }

  // What the record manager can still read of the file; 0 when it cannot open it.
  static int Readable() {
    DataFile<TagAccount> accounts{FileNo::kAccounts};
    if (!accounts.Open()) return 0;
    int count = 0;
    auto walk = accounts.All();
    for (const TagAccount& account : walk) count += account.number.blank() ? 0 : 1;
    return count;
  }
  // `madeNew` as a conversion gives it.
  Status Recover(std::vector<FileNo> madeNew = {}) {
    Status result = Status::kOk;
    user.Start([&] {
      const FileStatusTable table;
      UtilityRun run(StatusTemplate::kRecoverFile);
      run.TakeMadeNew(std::move(madeNew));
      result = RecoverFile(*table.Find(UtilityFile::Catalogue(FileNo::kAccounts)), run);
    });
    while (!user.Finished()) user.Dismiss("");
    return result;
  }
  // As a failing disk or another program would leave it.
  void Overwrite(const std::string& bytes) const {
    ASSERT_TRUE(RecMgrReleaseFile(Path()).outcome);
    std::ofstream(Path(), std::ios::binary | std::ios::trunc) << bytes;
  }
  // The first page of the file, which says what it is and where its tables lie.
  void DamageFirstPage(char with) const {
    std::string bytes = *ReadWholeFile(Path());
    std::fill_n(bytes.begin(), kPage, with);
    Overwrite(bytes);
  }
  static constexpr size_t kPage = 4096;
  bool SideFilesLeft() const {
    return ZqFxFileAccess(FilePathWithExtension(Path(), "NEW")) ||
           ZqFxFileAccess(FilePathWithExtension(Path(), "OLD"));
  }
};

TEST_F(RecoverTest, ASoundFileIsRebuiltWithEveryRecord) {
  const int before = books.Count(FileNo::kAccounts);
  ASSERT_GT(before, 0);
  user.Pick("File", "Utilities");
  user.Enter("File selection", "1");
  user.Fill("File operation", "Recover");
  user.Press(Key::kF10);
  user.Answer(Msg::kRecoverFinished, "Continue");
  user.Press(Key::kEsc);
  user.Answer("Yes");
  EXPECT_EQ(books.Count(FileNo::kAccounts), before);
  EXPECT_FALSE(SideFilesLeft());
}

TEST_F(RecoverTest, EveryGroupOfANewCompanyEndsWithItsFinishedMessage) {
  const int accounts = books.Count(FileNo::kAccounts);
  RecoverEveryGroup(user);
  EXPECT_EQ(books.Count(FileNo::kAccounts), accounts);
  EXPECT_FALSE(SideFilesLeft());
}

using SampleRecoverTest = SampleCompanyTest;

TEST_F(SampleRecoverTest, EveryGroupEndsWithItsFinishedMessageAndEveryBalanceStays) {
  const auto counts = [this] {
    std::map<FileNo, int> counted;
    for (const FileNo file : FilesAll()) {
      if (FileExistsInFolder({}, file) && FileGetEntry(file).recordLength > 0)
        counted[file] = books.Count(file);
    }
    return counted;
  };
  const auto balances = [this] {
    std::map<std::string, double> balance;
    for (const TagAccount& account : books.All<TagAccount>(FileNo::kAccounts))
      balance[account.number.str()] = account.currentBalance;
    return balance;
  };
  const auto before = counts();
  const auto balanced = balances();
  RecoverEveryGroup(user);
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
  EXPECT_EQ(counts(), before);
  EXPECT_EQ(balances(), balanced);
}

// A failure that Recover shows itself is named for its file by the screen too.
TEST_F(RecoverTest, AFileThatCannotBeRebuiltEndsWithTheErrorBoxForIt) {
  const std::string variables = FileGetPath(FileNo::kMergeVariables);
  ASSERT_TRUE(RecMgrReleaseFile(variables).outcome);
  const std::string sound = *ReadWholeFile(variables);
  ASSERT_TRUE(WriteWholeFile(variables, std::string(2 * kPage, 'x')));
  user.Pick("File", "Utilities");
  user.Enter("File selection", "88");
  user.Fill("File operation", "Recover");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCannotRecoverFile);
  user.Dismiss("WZQAVAR.DB");
  user.Press(Key::kEsc);
  user.Answer("Yes");
  EXPECT_EQ(*ReadWholeFile(variables), std::string(2 * kPage, 'x'));
  ASSERT_TRUE(WriteWholeFile(variables, sound));
}

TEST_F(RecoverTest, ADamagedFirstPageIsMadeAgainAndEveryRecordComesBack) {
  const int before = books.Count(FileNo::kAccounts);
  for (const char with : {'\0', 'x'}) {
    SCOPED_TRACE(static_cast<int>(with));
    DamageFirstPage(with);
    ASSERT_EQ(Readable(), 0);
    EXPECT_EQ(Recover(), Status::kOk);
    EXPECT_EQ(Readable(), before);
    DataFile<TagAccount> accounts{FileNo::kAccounts};
    ASSERT_TRUE(accounts.Open());
    const auto found = RecMgrFindDamage(accounts.handle());
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->records.empty());
    EXPECT_FALSE(found->indexesDamaged);
    EXPECT_FALSE(SideFilesLeft());
  }
}

// Beside the first page, a page of records is damaged too: every record of the other pages comes
// back, and the log says how many did not.
TEST_F(RecoverTest, WhatADamagedFileStillLosesIsNamedInTheLog) {
  const int before = books.Count(FileNo::kAccounts);
  ASSERT_TRUE(RecMgrReleaseFile(Path()).outcome);
  int64_t recordsPage = 0;
  int onThatPage = 0;
  {
    recmgr::Connection raw;
    ASSERT_EQ(raw.Open(Path()), Status::kOk);
    auto leaf = raw.Prepare(
        "SELECT pageno, ncell FROM dbstat WHERE name = 'records' AND pagetype = 'leaf'"
        " ORDER BY pageno");
    ASSERT_EQ(leaf.Step(), Status::kOk);
    ASSERT_EQ(leaf.Step(), Status::kOk) << "the records need more than one page";
    recordsPage = leaf.Integer(0);
    onThatPage = static_cast<int>(leaf.Integer(1));
  }
  std::string bytes = *ReadWholeFile(Path());
  std::fill_n(bytes.begin(), kPage, '\0');
  std::fill_n(bytes.begin() + (recordsPage - 1) * kPage, kPage, '\0');
  Overwrite(bytes);

  Status result = Status::kEndOfFile;
  user.Start([&] {
    const FileStatusTable table;
    UtilityRun run(StatusTemplate::kRecoverFile);
    result = RecoverFile(*table.Find(UtilityFile::Catalogue(FileNo::kAccounts)), run);
    MsgLogClose();
  });
  const PrintedReport log = ReadPreview(user);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(result, Status::kOk);
  EXPECT_EQ(Readable(), before - onThatPage);
  EXPECT_EQ(log.Line("first page"), "ZQAACCT.DB: its first page was damaged and was made again.");
  EXPECT_EQ(log.Line("cannot be read and"),
            fmt::format("ZQAACCT.DB: {} of its {} records cannot be read and are not in the "
                        "rebuilt file.",
                        onThatPage, before));
  EXPECT_FALSE(SideFilesLeft());
}

// However late the station dies, every file opens under its own name and holds what it held.
TEST_F(RecoverTest, AKilledRecoverLeavesEveryFileWithItsRecords) {
  const FileStatusTable table;
  std::map<std::string, uint32_t> before;
  for (const UtilityFile& file : table.Members(FileGroup::kAll)) {
    const std::string path = UtilityFilePath(file);
    RawFile raw;
    if (ZqFxFileAccess(path) && raw.Open(path)) before[path] = *RecMgrRecordCount(raw.handle());
  }
  ASSERT_GT(before.size(), 60u);
  StatusSetCallback([](int, std::string_view) {});
  const KilledRuns runs = KillAtEverLaterMoments(
      [&] {
        UtilityRun run(StatusTemplate::kRecoverFile);
        return UtilityForEachFile(table, UtilityFile::Group(FileGroup::kAll),
                                  FileOperation::kRecover, run, BreakTest::kOff)
                   .status == Status::kOk;
      },
      [&](bool) {
        for (const auto& [path, count] : before) {
          RawFile raw;
          const Outcome opened = raw.Open(path);
          ASSERT_TRUE(opened) << path << " " << static_cast<int>(opened.status());
          ASSERT_EQ(*RecMgrRecordCount(raw.handle()), count) << path;
        }
      });
  StatusSetCallback({});
  EXPECT_GT(runs.killed, 10);
  EXPECT_TRUE(runs.finished);
}

// The same, stopped just before each change of the file's name in turn, where a name could be left
// without its file.
TEST_F(RecoverTest, AStopAtAnyChangeOfNameLeavesTheFileUnderItsName) {
  const int before = books.Count(FileNo::kAccounts);
  StatusSetCallback([](int, std::string_view) {});
  const KilledRuns runs = KillBeforeEachNameChange(
      [] {
        const FileStatusTable table;
        UtilityRun run(StatusTemplate::kRecoverFile);
        const FileStatusRow& row = *table.Find(UtilityFile::Catalogue(FileNo::kAccounts));
        return RecoverFile(row, run, BreakTest::kOff) == Status::kOk;
      },
      [&](bool) { ASSERT_EQ(Readable(), before); });
  StatusSetCallback({});
  EXPECT_GT(runs.killed, 0);
  EXPECT_TRUE(runs.finished);
}

TEST_F(RecoverTest, AReceiptWithoutItsPeriodGetsThatOfItsDate) {
  TagCashTranHdr receipt;
  receipt.number = "00001";
  receipt.date = Date(2026, 3, 10);
  books.Add(FileNo::kCashTranHeaders, receipt);
  ASSERT_EQ(books.All<TagCashTranHdr>(FileNo::kCashTranHeaders).at(0).periodStamp, 0);
  user.Start([] {
    const FileStatusTable table;
    UtilityRun run(StatusTemplate::kRecoverFile);
    EXPECT_EQ(RecoverFile(*table.Find(UtilityFile::Catalogue(FileNo::kCashTranHeaders)), run),
              Status::kOk);
  });
  EXPECT_TRUE(user.Finished());
  const auto headers = books.All<TagCashTranHdr>(FileNo::kCashTranHeaders);
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0].periodStamp, PeriodStampOfDate(Date(2026, 3, 10)));
  EXPECT_NE(headers[0].periodStamp, 0);
}

TEST_F(RecoverTest, WithoutThePeriodsReceiptsAreRebuiltAsTheyAre) {
  TagCashTranHdr receipt;
  receipt.number = "00001";
  receipt.date = Date(2026, 3, 10);
  books.Add(FileNo::kCashTranHeaders, receipt);
  const std::string general = FileGetPath(FileNo::kGeneral);
  ASSERT_TRUE(RecMgrReleaseFile(general).outcome);
  {
    recmgr::Connection raw;
    ASSERT_EQ(raw.Open(general), Status::kOk);
    ASSERT_EQ(raw.Execute("DELETE FROM records WHERE instr(data, CAST('0Periods' AS BLOB)) = 1"),
              Status::kOk);
  }
  Status result = Status::kEndOfFile;
  user.Start([&] {
    const FileStatusTable table;
    UtilityRun run(StatusTemplate::kRecoverFile);
    result = RecoverFile(*table.Find(UtilityFile::Catalogue(FileNo::kCashTranHeaders)), run);
  });
  user.Dismiss("ZQAGNRL.DB");  // the periods cannot be read, and the recovery goes on
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(result, Status::kOk);
  const auto headers = books.All<TagCashTranHdr>(FileNo::kCashTranHeaders);
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0].periodStamp, 0);
}

TEST_F(RecoverTest, AFileThatStillDoesNotOpenIsMarked) {
  Overwrite(std::string(8192, 'x'));
  FileStatusTable table;
  table.CheckOpen(UtilityFile::Group(FileGroup::kLedger));
  EXPECT_EQ(table.Find(UtilityFile::Catalogue(FileNo::kAccounts))->mark, kUnopenable);
  EXPECT_EQ(table.Find(UtilityFile::Catalogue(FileNo::kTerms))->mark, 0);
}

TEST_F(RecoverTest, AGroupIsRebuiltFileByFileAndIndexesAreDropped) {
  const int accounts = books.Count(FileNo::kAccounts);
  const int terms = books.Count(FileNo::kTerms);
  user.Pick("File", "Utilities");
  user.Enter("File selection", "L");
  user.Fill("File operation", "Recover");
  user.Press(Key::kF10);
  user.Answer(Msg::kRecoverFinished, "Continue");
  user.Fill("File operation", "Drop Indexes");
  user.Press(Key::kF10);
  user.Answer(Msg::kIndexesDropped, "Continue");
  user.Fill("File selection", "");
  user.Press(Key::kF10);
  user.Dismiss("not");  // there is no file 0
  user.Press(Key::kEsc);
  EXPECT_EQ(books.Count(FileNo::kAccounts), accounts);
  EXPECT_EQ(books.Count(FileNo::kTerms), terms);
  EXPECT_FALSE(SideFilesLeft());
}

TEST_F(RecoverTest, DamageNeverEndsInAFileWithFewerRecordsThanCouldBeRead) {
  struct Damage {
    std::string_view name;
    std::function<void(std::string&)> apply;
  };
  constexpr size_t kPage = 4096;
  const Damage kDamage[] = {
      {"truncated", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
      {"a zeroed page",
       [](std::string& bytes) { std::fill_n(bytes.begin() + kPage, kPage, '\0'); }},
      {"the header overwritten", [](std::string& bytes) { bytes.replace(0, 64, 64, 'x'); }},
      {"the middle overwritten",
       [](std::string& bytes) { bytes.replace(bytes.size() / 2, 512, 512, '\x5a'); }},
      {"emptied", [](std::string& bytes) { bytes.clear(); }},
  };
  const std::string sound = *ReadWholeFile(Path());
  for (const Damage& damage : kDamage) {
    SCOPED_TRACE(damage.name);
    std::string bytes = sound;
    damage.apply(bytes);
    Overwrite(bytes);
    const int readable = Readable();

    if (Recover() == Status::kOk) {
      EXPECT_GE(Readable(), readable);
    } else {
      EXPECT_EQ(*ReadWholeFile(Path()), bytes);  // left as it was
    }
    EXPECT_FALSE(SideFilesLeft());
  }
  Overwrite(sound);
}

// Damaged bytes lose the record; sound bytes under a damaged key keep it, with its keys made anew.
// So too in a file that a conversion has just made: its search finds the damage, and it is rebuilt.
TEST_F(RecoverTest, DamagedRecordsAreLeftOutAndTheRestIsRebuiltSound) {
  const struct {
    const char* name;
    const char* sql;
    bool lost;
  } kDamage[] = {
      {"bytes",
       "UPDATE records SET data = CAST(replace(CAST(data AS TEXT), 'Checking', 'Chucking') AS BLOB)"
       " WHERE instr(data, CAST('Checking' AS BLOB)) > 0",
       true},
      {"key", "UPDATE records SET key1 = CAST('Chucking' AS BLOB) WHERE position = 2", false},
  };
  ASSERT_TRUE(RecMgrReleaseFile(Path()).outcome);
  const std::string sound = *ReadWholeFile(Path());
  const auto before = static_cast<size_t>(books.Count(FileNo::kAccounts));
  for (const auto& damage : kDamage) {
    for (const bool madeNew : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", damage.name, madeNew ? ", made new" : ""));
      Overwrite(sound);
      {
        recmgr::Connection raw;
        ASSERT_EQ(raw.Open(Path()), Status::kOk);
        ASSERT_EQ(raw.Execute(damage.sql), Status::kOk);
      }
      size_t damaged = 0;
      {
        DataFile<TagAccount> accounts{FileNo::kAccounts};
        ASSERT_TRUE(accounts.Open());
        damaged = RecMgrFindDamage(accounts.handle())->records.size();
        ASSERT_GT(damaged, 0u);
      }
      EXPECT_EQ(Recover(madeNew ? std::vector{FileNo::kAccounts} : std::vector<FileNo>()),
                Status::kOk);
      DataFile<TagAccount> accounts{FileNo::kAccounts};
      ASSERT_TRUE(accounts.Open());
      const auto found = RecMgrFindDamage(accounts.handle());
      ASSERT_TRUE(found);
      EXPECT_TRUE(found->records.empty());
      EXPECT_FALSE(found->indexesDamaged);
      EXPECT_EQ(*accounts.Count(), damage.lost ? before - damaged : before);
      EXPECT_FALSE(SideFilesLeft());
    }
  }
}

// A sound file that a conversion has just made is what its rebuild would make, and stays as it is;
// one that lacks a position is rebuilt, which gives its records the positions from the first on.
TEST_F(RecoverTest, ASoundFileMadeNewIsKeptUnlessAPositionIsMissing) {
  ASSERT_TRUE(RecMgrReleaseFile(Path()).outcome);
  const std::string sound = *ReadWholeFile(Path());
  const int before = books.Count(FileNo::kAccounts);
  EXPECT_EQ(Recover({FileNo::kAccounts}), Status::kOk);
  ASSERT_TRUE(RecMgrReleaseFile(Path()).outcome);
  EXPECT_EQ(*ReadWholeFile(Path()), sound);

  {
    recmgr::Connection raw;
    ASSERT_EQ(raw.Open(Path()), Status::kOk);
    ASSERT_EQ(raw.Execute("DELETE FROM records WHERE position = 2"), Status::kOk);
  }
  EXPECT_EQ(Recover({FileNo::kAccounts}), Status::kOk);
  EXPECT_EQ(books.Count(FileNo::kAccounts), before - 1);
  DataFile<TagAccount> accounts{FileNo::kAccounts};
  ASSERT_TRUE(accounts.Open());
  EXPECT_TRUE(accounts.At(Position(before - 1)));
  EXPECT_FALSE(accounts.At(Position(before)));
  EXPECT_FALSE(SideFilesLeft());
}

TEST_F(RecoverTest, AFailedSwapLeavesTheLiveFileUnderItsName) {
  const std::string old = FilePathWithExtension(Path(), "OLD");
  std::filesystem::create_directory(old);
  std::ofstream(old + "/in the way") << "x";
  ASSERT_TRUE(RecMgrReleaseFile(Path()).outcome);
  const std::string sound = *ReadWholeFile(Path());

  EXPECT_NE(Recover(), Status::kOk);
  EXPECT_EQ(*ReadWholeFile(Path()), sound);
  EXPECT_FALSE(ZqFxFileAccess(FilePathWithExtension(Path(), "NEW")));
  std::filesystem::remove_all(old);
}

TEST_F(RecoverTest, RecoverAllRebuildsFileByFileUntilOneCannotBeOpened) {
  // Every file is made anew, so one that was rebuilt no longer has the bytes it had.
  const std::string before = FileGetPath(FileNo::kAccounts);
  const std::string refused = FileGetPath(FileNo::kPayablesOpenInvoices);
  const std::string after = FileGetPath(FileNo::kTerms);
  for (const std::string& path : {before, refused, after})
    ASSERT_TRUE(RecMgrReleaseFile(path).outcome);
  const std::string accounts = *ReadWholeFile(before);
  const std::string terms = *ReadWholeFile(after);
  const int count = books.Count(FileNo::kAccounts);
  std::filesystem::permissions(refused, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);

  std::vector<std::string> lines;
  StatusSetCallback([&](int, std::string_view text) { lines.emplace_back(text); });
  user.Start([] { RecoverAll(); });
  user.Dismiss("ZQAAPOP.DB");
  EXPECT_TRUE(user.Finished());
  StatusSetCallback({});

  EXPECT_NE(std::ranges::find(lines, "ZQAACCT.DB"), lines.end()) << "the callback has the names";
  EXPECT_EQ(std::ranges::find(lines, "ZQAPROD.DB"), lines.end()) << "the run went past the refusal";
  EXPECT_NE(*ReadWholeFile(before), accounts);
  EXPECT_EQ(books.Count(FileNo::kAccounts), count);
  EXPECT_EQ(*ReadWholeFile(after), terms);
  EXPECT_FALSE(SideFilesLeft());
}

TEST_F(RecoverTest, WithoutACallbackRecoverAllShowsItsOwnWindowsAndRebuildsEveryFile) {
  const int accounts = books.Count(FileNo::kAccounts);
  const int products = books.Count(FileNo::kProducts);
  user.Start([] { RecoverAll(); });
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(books.Count(FileNo::kAccounts), accounts);
  EXPECT_EQ(books.Count(FileNo::kProducts), products);
  EXPECT_FALSE(SideFilesLeft());
}

}  // namespace
