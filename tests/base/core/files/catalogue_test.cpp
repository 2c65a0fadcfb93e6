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
