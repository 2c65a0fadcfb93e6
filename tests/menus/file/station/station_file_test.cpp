#include "menus/file/station/station_file.h"

#include "platform/framework/files.h"
#include "tests/support/installed_test.h"

namespace {

class StationFileTest : public InstalledTest {
 protected:
  std::string PathOf(std::string_view name) { return JoinPath(FilesGetBaseFolder(), name); }

  // One station, FRONT, with these texts at these offsets.
  void WriteEarlier(const std::string& path, int length,
                    std::initializer_list<std::pair<int, std::string_view>> texts) {
    ASSERT_EQ(RecMgrCreate(path, {.recordLength = length, .keys = {{{{.length = 15}}}}}),
              Status::kOk);
    std::string record = "FRONT         ";
    record.resize(length);
    for (const auto& [offset, text] : texts) record.replace(offset, text.size(), text);
    RawFile file;
    ASSERT_TRUE(file.Open(path));
    ASSERT_TRUE(file.Write(Operation::kInsert, std::as_writable_bytes(std::span(record))));
  }
};

TEST_F(StationFileTest, ANewFileHasTheDefaultStation) {
  StationFile stations;
  ASSERT_EQ(StationFileOpen(stations), Status::kOk);
  EXPECT_EQ(*stations.Count(), 1);
  EXPECT_EQ(stations.Find(kDefaultStationId)->printers[0].name, "IBM-Default");
}

TEST_F(StationFileTest, EveryEarlierLayoutIsBroughtOver) {
  const struct {
    std::string_view name;
    int length, lastPrinter, lastCodes, drives, block;
  } kCases[] = {
      {"ZQASTN.DB", 720, 307, 378, 426, 432},
      {"ZA43STN.DB", 714, 303, 372, 420, 426},
      {"ZA43STN.DB", 420, 303, 372, 0, 0},
      {"ZQA4STN.DB", 420, 303, 372, 0, 0},
  };
  for (const auto& old : kCases) {
    SCOPED_TRACE(old.length);
    const bool hasPaths = old.drives != 0;
    ASSERT_TRUE(ZqFxFileDelete(PathOf("ZQASTN.DB")));
    WriteEarlier(PathOf(old.name), old.length,
                 {{old.lastPrinter, "Laser"},
                  {old.lastCodes, "codes"},
                  {old.drives, hasPaths ? "C " : ""},
                  {old.block, hasPaths ? "kept" : ""}});

    StationFile stations;
    ASSERT_EQ(StationFileOpen(stations), Status::kOk);
    const TagStation front = *stations.Find("FRONT");
    const std::string_view bytes(reinterpret_cast<const char*>(&front), sizeof front);
    EXPECT_EQ(front.printers[2].name, "Laser");
    EXPECT_EQ(bytes.find("codes"), 378);
    EXPECT_EQ(front.folders[0], hasPaths ? "C:\\" : "");
    EXPECT_EQ(front.folders[1], hasPaths ? "A:\\" : "");
    EXPECT_EQ(bytes.find("kept"), hasPaths ? 714 : bytes.npos);
    EXPECT_EQ(*stations.Count(), 2);
    stations.Close();
    ASSERT_TRUE(RecMgrCommit().outcome);
    EXPECT_EQ(ZqFxFindFiles(FilesGetBaseFolder(), "*STN.*").size(), 1);
  }
}

TEST_F(StationFileTest, AFileThatCannotBeReadIsLeftAlone) {
  ASSERT_TRUE(WriteWholeFile(PathOf("ZQASTN.DB"), "damaged"));
  Status status = Status::kOk;
  user.Start([&] {
    StationFile stations;
    status = StationFileOpen(stations);
  });
  user.Dismiss("ZQASTN.DB");
  EXPECT_EQ(status, Status::kNotRecordFile);
  EXPECT_EQ(*ReadWholeFile(PathOf("ZQASTN.DB")), "damaged");
}

}  // namespace
