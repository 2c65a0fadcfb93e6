#include "tests/tools/tool_test.h"

namespace {

class InstallTest : public ToolTest {
 protected:
  InstallTest() {
    Release("1");
    Install();
  }

  void Release(const std::string& version) {
    WriteProgram("stage/zqa12", "program " + version);
    Write("stage/lib/libzqabase.so", "library " + version);
    Write("stage/ZQA4BASE/WZQARSC6.DAT", "messages " + version);
    Write("stage/ZQA4BASE/INVOICE.FMT", "invoice " + version);
    Write("stage/ZQA4BASE/PO.FMT", "order " + version);
    Write("stage/shipped.list", "ZQA4BASE/WZQARSC6.DAT\nZQA4BASE/INVOICE.FMT\nZQA4BASE/PO.FMT\n");
  }
  void WriteProgram(const std::string& path, const std::string& content) {
    Write(path, content);
    std::filesystem::permissions(folder / path, std::filesystem::perms::owner_all);
  }
  void Install() {
    ASSERT_TRUE(Run(QUILLET_SOURCE "/tools/install.sh", "stage 'my home'")) << output;
  }
};

TEST_F(InstallTest, ReplacesWhatIsShippedAndKeepsWhatIsTheUsers) {
  const std::string usersFiles[] = {"ZQA4BASE/ZQACID.DB", "ZQA4BASE/ZQASTN.DB", "ZqAcArgs.ini",
                                    "SAMPDATA/ZQAACCT.DB", "SAMPDATA/PO.FMT"};
  for (const std::string& file : usersFiles) {
    Write("my home/" + file, "mine");
    Write("stage/" + file, "left by a run from the stage");
  }
  Write("my home/ZQA4BASE/INVOICE.FMT", "my invoice");
  Write("my home/ZQA4BASE/WZQARSC6.DAT", "damaged");

  for (const std::string version : {"2", "3"}) {
    Release(version);
    Install();
    EXPECT_EQ(Read("my home/zqa12"), "program " + version);
    EXPECT_EQ(Read("my home/lib/libzqabase.so"), "library " + version);
    EXPECT_EQ(Read("my home/ZQA4BASE/WZQARSC6.DAT"), "messages " + version);
    EXPECT_EQ(Read("my home/ZQA4BASE/PO.FMT"), "order " + version);
    EXPECT_EQ(Read("my home/ZQA4BASE/INVOICE.FMT"), "my invoice");
    for (const std::string& file : usersFiles) EXPECT_EQ(Read("my home/" + file), "mine") << file;
  }
  EXPECT_EQ(access((folder / "my home/zqa12").c_str(), X_OK), 0);
}

TEST_F(InstallTest, RunningProgramKeepsItsLibraryAndUnchangedFilesAreNotWritten) {
  std::ifstream loaded(folder / "my home/lib/libzqabase.so");
  const auto installed = Changed("my home/zqa12") - std::chrono::hours(1);
  std::filesystem::last_write_time(folder / "my home/zqa12", installed);
  Write("stage/lib/libzqabase.so", "library 2");
  Install();

  std::string content;
  std::getline(loaded, content);
  EXPECT_EQ(content, "library 1");
  EXPECT_EQ(Read("my home/lib/libzqabase.so"), "library 2");
  EXPECT_EQ(Changed("my home/zqa12"), installed);
}

TEST_F(InstallTest, FileNoLongerShippedGoesUnlessTheUserChangedIt) {
  Write("my home/ZQA4BASE/INVOICE.FMT", "my invoice");
  Write("stage/shipped.list", "ZQA4BASE/WZQARSC6.DAT\n");
  Install();
  EXPECT_FALSE(Exists("my home/ZQA4BASE/PO.FMT"));
  EXPECT_EQ(Read("my home/ZQA4BASE/INVOICE.FMT"), "my invoice");
}

TEST_F(InstallTest, SampleCompanyIsMadeOnce) {
  WriteProgram("stage/zqsample",
               "#!/bin/sh\nmkdir -p \"$1/SAMPDATA\"; echo made >>\"$1/SAMPDATA/log\"\n");
  Install();
  Install();
  EXPECT_EQ(Read("my home/SAMPDATA/log"), "made\n");
}

}  // namespace
