#include "base/include/file_status.h"

#include "base/include/catalogue.h"
#include "platform/framework/files.h"
#include "tests/support/company_test.h"

namespace {

constexpr auto kWeightUnits = static_cast<int16_t>(FileNo::kWeightUnits);

class FileStatusTest : public CompanyTest {
 protected:
  int32_t GroupTotal(int group) { return FileStatusGetCount(FileStatusGroupTotal(group)); }
};

TEST_F(FileStatusTest, CountsAddUpByGroupAndAMissingFileCountsNothing) {
  ASSERT_TRUE(FileStatusCollect());
  const int32_t weightUnits = FileStatusGetCount(kWeightUnits);
  ASSERT_GT(weightUnits, 0);
  int32_t groups[kFileStatusGroups];
  for (int group = 1; group <= kFileStatusGroups; ++group) groups[group - 1] = GroupTotal(group);
  const int32_t grand = FileStatusGetCount(kFileStatusGrandTotal);

  int32_t sum = 0;
  for (const TagFileStatus& row : FileStatusGetTable()) {
    if (row.id > kFileStatusGrandTotal && row.id != 0 && row.count > 0) sum += row.count;
  }
  EXPECT_EQ(grand, sum);

  ASSERT_TRUE(ZqFxFileDelete(FileGetPath(FileNo::kWeightUnits)));
  ASSERT_TRUE(FileStatusCollect());
  EXPECT_EQ(FileStatusGetCount(kWeightUnits), TagFileStatus::kNoCount);
  EXPECT_EQ(FileStatusGetCount(kFileStatusGrandTotal), grand - weightUnits);
  const bool inGroup[] = {true, true, false, false, true};
  for (int group = 1; group <= kFileStatusGroups; ++group) {
    EXPECT_EQ(GroupTotal(group), groups[group - 1] - (inGroup[group - 1] ? weightUnits : 0))
        << group;
  }
}

TEST_F(FileStatusTest, TheTableHasItsRowsInOrderAndFindsThem) {
  ASSERT_TRUE(FileStatusCollect());
  EXPECT_EQ(FileStatusTableSize(), 96);
  const auto table = FileStatusGetTable();
  ASSERT_EQ(table.size(), 96);
  EXPECT_EQ(table[0].id, kFileStatusGrandTotal);
  EXPECT_EQ(table[6].id, 1);
  EXPECT_EQ(table[6].description, "Chart of accounts");
  EXPECT_EQ(table[84].id, -1);
  EXPECT_FALSE(table[84].required);
  EXPECT_EQ(table[90].id, static_cast<int16_t>(FileNo::kCompanyList));
  EXPECT_FALSE(FileStatusFind(static_cast<int16_t>(FileNo::kStations))->required);
  EXPECT_EQ(table.back().id, 0);

  EXPECT_EQ(FileStatusGetCount(99), TagFileStatus::kNoCount);
  EXPECT_EQ(FileStatusFind(kFileStatusGrandTotal), &table[0]);
  EXPECT_FALSE(FileStatusGetEntry(99));
}

TEST_F(FileStatusTest, TheListShowsEveryRowAndGivesTheChosenOne) {
  ASSERT_TRUE(FileStatusCollect());
  std::optional<TagFileStatus> chosen;
  user.Start([&] { chosen = FileStatusShow(); });
  EXPECT_TRUE(user.Sees("Total of all files"));
  user.Press(Key::kEnd);
  user.Press(Key::kDown);  // past the last row, which stays the current one
  EXPECT_TRUE(user.Sees("Column dictionary"));
  user.Press(Key::kEnter);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->id, static_cast<int16_t>(FileNo::kColumnDictionary));
}

}  // namespace
