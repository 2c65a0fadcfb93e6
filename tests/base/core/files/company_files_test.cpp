#include "base/include/records/company.h"
#include "tests/base/core/files/files_test.h"

namespace {

class CompanyFilesTest : public FilesTest {
 protected:
  // Only the general and the customer file are opened; of the others it matters that they exist.
  void MakeCompanyWithout(std::initializer_list<int> numbers) {
    for (const FileNo file : FilesAll()) {
      const bool absent = std::ranges::count(numbers, static_cast<int>(file)) > 0;
      if (FileIsDataFile(file) && !absent) Touch(FileGetName(file));
    }
    for (const FileNo file : {FileNo::kGeneral, FileNo::kCustomers}) {
      ASSERT_TRUE(ZqFxFileDelete(FileGetPath(file)));
      Create(file);
    }
  }
  void EmptyFolder() { ASSERT_TRUE(ZqFxFileDeleteMatching(company, "*")); }
};

TEST_F(CompanyFilesTest, InstalledBaseFolderIsComplete) {
  EXPECT_TRUE(FilesCheckBaseFolder());
  EXPECT_EQ(FilesCheckBaseFolder(company).missing, FileNo::kPrinters);
}

TEST_F(CompanyFilesTest, NewCompanyIsCurrentUntilAFileGoes) {
  ASSERT_EQ(FilesCreateAllData(), Status::kOk);
  ASSERT_EQ(FilesStampVersion(company), Status::kOk);
  EXPECT_FALSE(FileExistsInFolder(company, FileNo::kQueryColumns));
  EXPECT_EQ(FilesDetectVersion().version, FolderVersion::kCurrent);

  ASSERT_TRUE(ZqFxFileDelete(FileGetPath(FileNo::kPayablesOpenHeaders)));
  const DetectedVersion detected = FilesDetectVersion(company + "  ");
  EXPECT_EQ(detected.version, FolderVersion::kDamaged);
  EXPECT_EQ(detected.missing, FileNo::kPayablesOpenHeaders);
}

TEST_F(CompanyFilesTest, FileIsCreatedWithItsShippedKeys) {
  ASSERT_EQ(FileCreate(FileNo::kReceivablesOpenHeaders, company, "NEW"), Status::kOk);
  RawFile file;
  ASSERT_TRUE(file.Open(company + "/ZQAAROH.NEW"));
  const KeySegment code{0, 11}, netBalance{100, 8, SegmentType::kFloat};
  const FileSpec expected{.recordLength = 124,
                          .keys = {{.segments = {code, {11, 11}}, .duplicates = false},
                                   {.segments = {{37, 4, SegmentType::kInteger}}},
                                   {.segments = {code, netBalance}},
                                   {.segments = {netBalance}}}};
  EXPECT_EQ(file.Stat()->spec, expected);
  EXPECT_EQ(FileCreate(FileNo::kColumnDictionary), kNoSuchFile);
}

TEST_F(CompanyFilesTest, EarlierVersionsNeedOnlyTheirOwnFiles) {
  const auto detect = [&](const auto& record, std::initializer_list<int> absent) {
    EmptyFolder();
    MakeCompanyWithout(absent);
    Save(record);
    return static_cast<int>(FilesDetectVersion().version);
  };
  const auto oldest = {38, 39, 62, 63, 64, 65, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};
  struct ShortCompany {
    Text<16> key{TagCompany::kKey};
    Reserved<468> rest;
  };
  EXPECT_EQ(detect(TagFilesVersion{.majorVersion = 11}, {30, 44, 71, 72, 73, 74}), 13);
  EXPECT_EQ(detect(TagFilesVersion{.majorVersion = 11}, {77}), 20);
  EXPECT_EQ(detect(TagFilesVersion{.majorVersion = 12, .minorVersion = 1}, {}), 20);
  EXPECT_EQ(detect(TagProgVersion{.version = 10}, {67, 68, 69, 70, 71, 72, 73, 74, 77}), 12);
  EXPECT_EQ(detect(TagProgVersion{.version = 9}, {75, 76, 78}), 11);
  EXPECT_EQ(detect(TagProgVersion{.version = 8}, {65}), 10);
  EXPECT_EQ(detect(TagProgVersion{.version = 8}, {64}), 20);
  EXPECT_EQ(detect(TagCompany{}, oldest), 9);
  EXPECT_EQ(detect(ShortCompany{}, oldest), 8);
}

TEST_F(CompanyFilesTest, Version10WithShortCustomersIsReallyVersion8) {
  MakeCompanyWithout({});
  Save(TagProgVersion{.version = 10});
  ASSERT_EQ(
      RecMgrCreate(FileGetPath(FileNo::kCustomers), {.recordLength = 717, .keys = {{{{0, 11}}}}}),
      Status::kOk);
  EXPECT_EQ(FilesDetectVersion().version, FolderVersion::kVersion8);
}

TEST_F(CompanyFilesTest, OldestVersionsAreKnownByAMarkerFile) {
  EXPECT_EQ(FilesDetectVersion().version, FolderVersion::kNone);
  Touch("1.COA");
  EXPECT_EQ(FilesDetectVersion().version, FolderVersion::kChartFileOnly);
  Touch("ZA43ACCT.DB");
  EXPECT_EQ(FilesDetectVersion().version, FolderVersion::kVersion43);
}

}  // namespace
