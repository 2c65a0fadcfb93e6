#include "base/include/catalogue.h"

#include <gtest/gtest.h>

#include "platform/recmgr/recmgr.h"

TEST(CatalogueTest, PathsFollowTheFolderOfEachKind) {
  FilesSetPaths("/app");
  EXPECT_EQ(FileGetPath(FileNo::kGeneral), "/app/ZQAFILES/ZQAGNRL.DB");
  EXPECT_EQ(FileGetPath(FileNo::kMessages), "/app/ZQA4BASE/WZQARSC6.DAT");

  FilesSetPaths({}, "/books/", "/shared");
  EXPECT_EQ(FileGetPath(FileNo::kCustomers), "/books/ZQACUST.DB");
  EXPECT_EQ(FileGetPath(FileNo::kStations), "/shared/ZQASTN.DB");
  EXPECT_EQ(FileGetPath(FileNo::kColumnDictionary), "/app/ZQACDICT/WZQACCOL.DB");
  EXPECT_EQ(FileGetPathIn("/other  ", FileNo::kAccounts), "/other/ZQAACCT.DB");
  EXPECT_EQ(FileGetOldName(FileNo::kCustomers), "ZA43CUST.DB");
  EXPECT_EQ(FileGetOldName(FileNo::kKeyDefinitions), "ZA43AIDX.DB");

  RecMgrSetFolders({.data = "/co/"});
  EXPECT_EQ(FileGetExtraPath(ExtraFileNo::kReconciliationAccounts), "/co/ZQARECA.DB");
}

TEST(CatalogueTest, NumbersOutsideTheTablesNameNoFile) {
  for (const FileNo file : {FileNo::kNone, FileNo{94}, FileNo{-1}}) {
    for (const auto& text : {FileGetPath(file), FileGetName(file), FileGetOldName(file)}) {
      EXPECT_EQ(text, "Invalid file number or paths not initialized.");
    }
  }
  EXPECT_EQ(FileGetExtraName(ExtraFileNo{-7}), "");
  EXPECT_EQ(FileGetExtraPath(ExtraFileNo{0}), "");
}

// The lengths that the files on disk were created with, by file number from 1. A record type whose
// size changes would leave every stored file unreadable.
TEST(CatalogueTest, RecordLengthsAreThoseOfTheStoredFiles) {
  constexpr int kStoredLengths[] = {
      568, 123,  64,  115, 123, 64,  115,  40,  218,  67,  65,  89,  145, 114,  103, 484,
      103, 484,  157, 125, 401, 770, 11,   64,  69,   64,  59,  401, 16,  3039, 260, 1292,
      260, 1292, 130, 24,  89,  260, 1292, 260, 1292, 87,  667, 222, 327, 169,  19,  1314,
      121, 149,  21,  195, 259, 57,  69,   572, 36,   995, 157, 125, 401, 175,  23,  231,
      64,  770,  297, 297, 301, 301, 124,  124, 47,   63,  362, 290, 114, 19,   168, 1002,
      119, 36,   98,  130, 65,  0,   0,    0,   0,    0,   0,   0,   0};
  ASSERT_EQ(std::size(kStoredLengths), FilesAll().size());
  for (const FileNo file : FilesAll()) {
    EXPECT_EQ(FileGetEntry(file).recordLength, kStoredLengths[static_cast<int>(file) - 1])
        << FileGetName(file);
  }
}
