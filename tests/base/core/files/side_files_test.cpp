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

TEST_F(SideFilesTest, NoteNeverLeavesTheCompanyFolder) {
  EXPECT_EQ(NoteFileName(" ", "  AB123456789", FileNo::kCustomers), "AB123456.CST");
  EXPECT_EQ(NoteFileName("KEPT.VND", "AB", FileNo::kVendors), "KEPT.VND");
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
