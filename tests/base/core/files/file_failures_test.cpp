#include <fmt/core.h>
#include <sys/stat.h>

#include "base/include/notes.h"
#include "base/include/numbering.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/system_lookups.h"
#include "base/include/work_file.h"
#include "messages/common.h"
#include "platform/framework/events.h"
#include "platform/recmgr/engine/sqlite.h"
#include "tests/base/core/files/files_test.h"
#include "tools/sample/sample_company.h"

namespace {

class FileFailuresTest : public FilesTest {
 protected:
  // The call must show exactly one error box.
  void ExpectBox(Status status, std::string_view file, std::function<void()> call) {
    user.Start(std::move(call));
    EXPECT_TRUE(user.Sees(fmt::format("# {:3} ", static_cast<int>(status)))) << user.Screen();
    user.Dismiss(file);
    EXPECT_TRUE(user.Finished());
  }
};

TEST_F(FileFailuresTest, ListOpensAllItsFilesOrNone) {
  RawDataFile customers{FileNo::kCustomers}, terms{FileNo::kTerms, OpenMode::kReadOnly};
  Create(FileNo::kCustomers);
  ExpectBox(Status::kFileNotFound, "ZQATERM.DB",
            [&] { EXPECT_EQ(FileOpenList(customers, terms), Status::kFileNotFound); });
  EXPECT_FALSE(customers.isOpen());

  Create(FileNo::kTerms);
  ASSERT_EQ(FileOpenList(customers, terms), Status::kOk);
  FileCloseList(customers, terms);

  chmod(FileGetPath(FileNo::kCustomers).c_str(), S_IRUSR);
  ExpectBox(Status::kPermissionDenied, "ZQACUST.DB",
            [&] { EXPECT_EQ(FileOpenList(customers, terms), Status::kPermissionDenied); });
}

TEST_F(FileFailuresTest, AFileWithTheKeysOfAnotherKindIsRefused) {
  // Both hold ledger lines, but the recurring ones go by fewer keys.
  Create(FileNo::kGLTranLines);
  Create(FileNo::kRecurringGLLines);
  DataFile<TagGLTranLine> lines{FileNo::kGLTranLines};
  ASSERT_TRUE(lines.Open());
  lines.Close();
  ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(FileNo::kGLTranLines)).outcome);
  ASSERT_TRUE(ZqFxFileDelete(FileGetPath(FileNo::kGLTranLines)));
  ASSERT_TRUE(
      ZqFxFileCopy(FileGetPath(FileNo::kGLTranLines), FileGetPath(FileNo::kRecurringGLLines)));
  ExpectBox(Status::kWrongKindOfFile, "ZQAGLTD.DB",
            [&] { EXPECT_EQ(FileOpenList(lines), Status::kWrongKindOfFile); });
}

TEST_F(FileFailuresTest, MissingSettingsAreReported) {
  Create(FileNo::kGeneral);
  ExpectBox(Status::kKeyNotFound, "ZQAGNRL.DB",
            [] { EXPECT_FALSE(DocNextNumberText(TransKind::kInvoice, Numbering::kTake)); });
  ExpectBox(Status::kKeyNotFound, "ZQAGNRL.DB", [] {
    const auto lookups = SettingsLookUpsLoad();
    EXPECT_TRUE(lookups.missing());
    EXPECT_EQ(lookups->customers, MasterSort::kCode);
  });
}

TEST_F(FileFailuresTest, UnreadableCompanyIsNeverTakenForAnOlderOne) {
  ASSERT_TRUE(WriteWholeFile(FileGetPath(FileNo::kGeneral), "garbage"));
  Touch("ZA43ACCT.DB");
  ExpectBox(Status::kNotRecordFile, "ZQAGNRL.DB",
            [] { EXPECT_EQ(FilesDetectVersion().version, FolderVersion::kDamaged); });
}

TEST_F(FileFailuresTest, ADamagedVersionRecordIsNamedAndNeverTakenForAnEarlierVersion) {
  ASSERT_EQ(CreateEmptyCompany(company, "Books", Date(2026, 1, 1)), Status::kOk);
  Touch("ZA43QCOL.DB");  // as the conversion of a version 4.3 company leaves it
  const std::string path = FileGetPath(FileNo::kGeneral);
  for (const uint8_t major : {12, 11}) {
    SCOPED_TRACE(major);
    Save(TagFilesVersion{.majorVersion = major});
    ASSERT_TRUE(ZqFxCommit());
    ASSERT_TRUE(RecMgrReleaseFile(path).outcome);
    const std::string sound = *ReadWholeFile(path);
    {
      recmgr::Connection raw;
      ASSERT_EQ(raw.Open(path), Status::kOk);
      recmgr::Statement rows = raw.Prepare("SELECT position, data FROM records");
      int64_t position = 0;
      std::string data;
      while (!data.starts_with(TagFilesVersion::kKey)) {
        ASSERT_EQ(rows.Step(), Status::kOk);
        position = rows.Integer(0);
        data = rows.Blob(1);
      }
      rows.Reset();
      data[offsetof(TagFilesVersion, majorVersion)] ^= 1;
      ASSERT_EQ(raw.Prepare("UPDATE records SET data = ? WHERE position = ?")
                    .Bind(1, data)
                    .Bind(2, position)
                    .Run(),
                Status::kOk);
    }
    ExpectBox(Status::kDamagedRecord, "ZQAGNRL.DB",
              [] { EXPECT_EQ(FilesDetectVersion().version, FolderVersion::kDamaged); });
    ASSERT_TRUE(RecMgrReleaseFile(path).outcome);
    ASSERT_TRUE(WriteWholeFile(path, sound));
  }
}

// Only the length of readable customers tells 10.0 from 8.0; damaged ones tell nothing.
TEST_F(FileFailuresTest, ADamagedCustomerFileNeverMakesVersion10LookLike8) {
  for (const FileNo file : FilesAll()) {
    if (FileIsDataFile(file)) Touch(FileGetName(file));
  }
  ASSERT_TRUE(ZqFxFileDelete(FileGetPath(FileNo::kGeneral)));
  Create(FileNo::kGeneral);
  Save(TagProgVersion{.version = 10});
  ASSERT_TRUE(WriteWholeFile(FileGetPath(FileNo::kCustomers), "garbage"));
  ExpectBox(Status::kNotRecordFile, "ZQACUST.DB",
            [] { EXPECT_EQ(FilesDetectVersion().version, FolderVersion::kDamaged); });

  ASSERT_TRUE(ZqFxFileDelete(FileGetPath(FileNo::kCustomers)));
  const DetectedVersion detected = FilesDetectVersion();
  EXPECT_EQ(detected.version, FolderVersion::kDamaged);
  EXPECT_EQ(detected.missing, FileNo::kCustomers);
}

TEST_F(FileFailuresTest, NameWithoutKeyDefinitionsIsReported) {
  ExpectBox(Status::kEndOfFile, "WZQAIDX.DB", [] { EXPECT_FALSE(FileReadKeySpec("ZQACUS")); });
}

TEST_F(FileFailuresTest, WorkFileIsRefusedWhenAllNumbersAreTaken) {
  for (int number = 1; number <= 25; ++number) Touch(fmt::format("LBL.{:03}", number));
  user.Start([] {
    WorkFile<Text<8>> work;
    EXPECT_EQ(FileCreateTemp(work, "LBL", {.recordLength = 8, .keys = {{{{0, 8}}}}}),
              Status::kFileExists);
  });
  EXPECT_EQ(user.Title(), "Database Error Message");
  user.Dismiss("LBL");
  EXPECT_EQ(FileSize(company + "/LBL.025"), 0U);
}

TEST_F(FileFailuresTest, NoteGoesOnlyOnYes) {
  Touch("X.CST");
  user.Start([] { NoteDeleteAsk("X.CST"); });
  user.Cancel(Msg::kAskDeleteNote);
  EXPECT_TRUE(Exists("X.CST"));
  user.Start([] { NoteDeleteAsk("X.CST"); });
  user.Answer(Msg::kAskDeleteNote, "Yes");
  EXPECT_FALSE(Exists("X.CST"));
}

}  // namespace
