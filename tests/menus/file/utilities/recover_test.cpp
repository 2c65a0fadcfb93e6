#include "menus/file/utilities/recover.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/include/company_files.h"
#include "base/include/periods.h"
#include "base/include/records/account.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/status_window.h"
#include "messages/utilities.h"
#include "platform/framework/files.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/recmgr.h"
#include "tests/support/company_test.h"

namespace {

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
  Status Recover() {
    Status result = Status::kOk;
    user.Start([&] {
      const FileStatusTable table;
      UtilityRun run(StatusTemplate::kRecoverFile);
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
    SCOPED_TRACE(damage.name);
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
    EXPECT_EQ(Recover(), Status::kOk);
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
