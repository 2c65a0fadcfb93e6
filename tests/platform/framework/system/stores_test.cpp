#include <gmock/gmock.h>

#include <random>

#include "platform/framework/ini_file.h"
#include "platform/implode/implode.h"
#include "platform/settings_store/settings_store.h"
#include "tests/platform/framework/system/scratch_folder.h"

namespace {

using StoresTest = ScratchFolderTest;

TEST_F(StoresTest, AnIniFileKeepsWhatIsNotChanged) {
  Put("a.ini", "; mine\r\n[Default]\r\nRun = a=b \r\n;Old=1\r\n\r\n[Ann]\r\nx=1\r\n");
  auto ini = IniFile::Load(Path("a.ini"));
  EXPECT_EQ(ini->Get("default", "RUN"), "a=b");
  EXPECT_EQ(ini->Get("Default", "Old", "none"), "none");

  ini->Set("Default", "New", "1\n[Evil]");
  ini->RemoveSection("ANN");
  ini->Set("Bob", "x", "2");
  ini->Set("bob", "x", "3");
  ASSERT_TRUE(ini->Save(Path("a.ini")));
  EXPECT_EQ(Content("a.ini"),
            "; mine\n[Default]\nRun = a=b \n;Old=1\nNew=1 [Evil]\n\n[Bob]\nx=3\n");
  EXPECT_TRUE(IniFile::Load(Path("absent.ini")));
}

TEST_F(StoresTest, SettingsComeBackFromTheirFile) {
  const std::string section = "Printers\\DESK - 1";
  ZqWRegInit(Path("store"));
  ASSERT_TRUE(ZqWRegSetInt("BaseFiles", "Converted", -3));
  ASSERT_TRUE(ZqWRegSetString(section, "Name", "@B\xFCro, \"2\""));

  Put("copy", Content("store"));
  ZqWRegInit(Path("copy"));
  EXPECT_EQ(ZqWRegGetInt("BASEFILES", "Converted"), -3);
  EXPECT_EQ(ZqWRegGetString(section, "Name"), "@B\xFCro, \"2\"");
  EXPECT_EQ(ZqWRegGetInt(section, "Name", 7), 7);

  ZqWRegInit(Path("store/below"));
  EXPECT_FALSE(ZqWRegSetInt("BaseFiles", "Converted", 1));
}

TEST_F(StoresTest, ATemplateExplodesWholeOrNotAtAll) {
  PutRecordFile("notes");
  ASSERT_TRUE(RecMgrReleaseFile(Path("notes")).outcome);
  const std::string file = Content("notes");
  const auto stream = ImplodeRecordFile(file);
  ASSERT_TRUE(stream);
  ASSERT_EQ(ExplodeRecordFile(*stream), file);
  EXPECT_EQ(ExplodeRecordFile(file), std::nullopt);
  EXPECT_EQ(ImplodeRecordFile(file.substr(0, file.size() - 1)), std::nullopt);

  std::minstd_rand random;
  for (size_t place = 0; place < stream->size(); ++place) {
    ASSERT_EQ(ExplodeRecordFile(stream->substr(0, place)).value_or(file), file) << place;
    std::string damaged = *stream;
    damaged[place] = static_cast<char>(random());
    ASSERT_EQ(ExplodeRecordFile(damaged).value_or(file).size(), file.size()) << place;
  }
}

}  // namespace
