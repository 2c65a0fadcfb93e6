#include "base/include/notes.h"
#include "base/include/warning_log.h"
#include "base/include/work_file.h"
#include "tests/base/core/files/files_test.h"

namespace {

using SideFilesTest = FilesTest;

TEST_F(SideFilesTest, WorkFileTakesTheFirstFreeNumberAndGoesWithItsOwner) {
  Touch("TEMPCUST.001");
  for (int run = 0; run < 2; ++run) {
    WorkFile<Text<8>> work;
    ASSERT_EQ(FileCreateTemp(work, "TEMPCUST .DB", {.recordLength = 8, .keys = {{{{0, 8}}}}}),
              Status::kOk);
    EXPECT_EQ(PathName(work.path()), "TEMPCUST.002");
    EXPECT_TRUE(work.First().missing());
    EXPECT_TRUE(work.Insert(Text<8>("row")));
  }
  EXPECT_TRUE(Exists("TEMPCUST.001"));
  EXPECT_FALSE(Exists("TEMPCUST.002"));
}

// Each record's note is named for its whole code, as far as the stored name has room; codes that
// still begin alike take the first name that no note has. A stored name is kept, short or not.
TEST_F(SideFilesTest, EachRecordNamesANoteOfItsOwn) {
  Touch("CASTIRONPAN.PRD");
  const struct {
    std::string_view stored, key;
    FileNo file;
    std::string_view name;
  } cases[] = {
      {" ", "  AB123456789", FileNo::kCustomers, "AB123456789.CST"},
      {"", "SKILLET-10", FileNo::kProducts, "SKILLET-10.PRD"},
      {"", "SKILLET-12", FileNo::kProducts, "SKILLET-12.PRD"},
      {"MILLHAVE.CST", "MILLHAVEN1", FileNo::kCustomers, "MILLHAVE.CST"},
      {"KEPT.VND", "AB", FileNo::kVendors, "KEPT.VND"},
      {"", "CASTIRONPAN-10", FileNo::kProducts, "CASTIRONPA1.PRD"},
      {"", "SKILLETLIDS-10", FileNo::kServices, "SKILLETLIDS.SRV"},
  };
  for (const auto& [stored, key, file, name] : cases) {
    EXPECT_EQ(NoteFileName(stored, key, file), name) << key;
  }
}

TEST_F(SideFilesTest, NoteNeverLeavesTheCompanyFolder) {
  EXPECT_EQ(NoteFileName("", "../A\\B:", FileNo::kProducts), ".._A_B_.PRD");

  Touch("../X.CST");
  Touch("X.CST");
  EXPECT_FALSE(NoteDelete("../X.CST"));
  EXPECT_TRUE(Exists("../X.CST"));
  EXPECT_TRUE(NoteDelete("X.CST  "));
  EXPECT_FALSE(NoteDelete("X.CST"));
}

TEST_F(SideFilesTest, WarningIsLoggedOncePerPairOfKeys) {
  FixClock(Date(2025, 3, 4), {14, 5, 9, 42});
  EXPECT_TRUE(InsertWarnMRecord("RSPOPOST   ", "PURGING", "first"));
  EXPECT_TRUE(InsertWarnMRecord("rspopost", "purging", "second"));

  auto log = GetWarnMDbio();
  ASSERT_TRUE(log);
  EXPECT_EQ(*log->Count(), 1U);
  const auto warning = GetWarnMRecord("RSPOPOST", "Purging", *log);
  EXPECT_EQ(warning->text.view(), "first");
  EXPECT_EQ(warning->stamp.view(), "20250304 14:05:09:042");
  EXPECT_TRUE(GetWarnMRecord("RSPOPOST", "OTHER", *log).missing());
}

}  // namespace
