#include "tools/sample/sample_company.h"

#include <cstdlib>

#include "base/include/company_files.h"
#include "base/include/records/periods.h"
#include "platform/framework/files.h"
#include "tests/support/company_test.h"

namespace {

TEST_F(SampleCompanyTest, IsInTheSixthMonthOfItsYear) {
  const auto periods = books.Settings<TagPeriods>();
  const TagPeriodEntry& current = periods.entries[periods.currentPeriod - 1];

  EXPECT_EQ(*periods.entries[0].firstDay, Date(2025, 10, 1));
  EXPECT_EQ(current.name.view(), "Mar");
  EXPECT_EQ(*current.lastDay, Date(2026, 3, 31));
  EXPECT_EQ(*periods.entries[kMaxPeriods].firstDay, Date(2026, 10, 1));
  EXPECT_EQ(*periods.entries[kMaxPeriods + 11].lastDay, Date(2027, 9, 30));
}

class SampleToolTest : public InstalledTest {
 protected:
  bool Run() {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" QUILLET_STAGE "/zqsample' '" +
        home + "' 2>'" + errors + "'";
    return std::system(command.c_str()) == 0;
  }

  const std::string sample = JoinPath(home, kSampleFolderName);
  const std::string errors = home + "/errors";
};

TEST_F(SampleToolTest, MakesTheSampleOnceAndDoesNotListIt) {
  ASSERT_TRUE(Run()) << *ReadWholeFile(errors);
  EXPECT_FALSE(Run());

  EXPECT_EQ(FilesDetectVersion(sample).version, FolderVersion::kCurrent);
  EXPECT_FALSE(FileExistsInFolder({}, FileNo::kCompanyList));
}

TEST_F(SampleToolTest, AFailureIsToldAndLeavesNothing) {
  ASSERT_TRUE(ZqFxFileDelete(JoinPath(FilesGetBaseFolder(), "ZQATERM.ZIP")));
  EXPECT_FALSE(Run());

  EXPECT_THAT(*ReadWholeFile(errors), testing::HasSubstr("ZQATERM.ZIP"));
  EXPECT_FALSE(ZqFxFileAccess(sample) || ZqFxFileAccess(sample + ".building"));
}

}  // namespace
