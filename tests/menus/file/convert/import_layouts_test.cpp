#include "menus/file/convert/import_layouts.h"

#include "base/include/catalogue.h"
#include "messages/common.h"
#include "platform/framework/files.h"
#include "tests/support/installed_test.h"

namespace {

TEST(ImportLayoutsTest, OldNumbersBecomeTheCurrentOnes) {
  const struct {
    std::string_view old, converted;
  } kCases[] = {
      {"22:1,2,3.", "22:1,53,14."}, {"54:1,2,3.", "66:1,53,14."}, {"42:.", "43:."},
      {"42:30,69.", "43:18,9."},    {"47:18,4.", "52:8,12."},     {"10:21,3.", "9:19,6."},
      {"33:1,2.", "0:0,0."},        {"22:1,0,3.", "22:1."},       {"22: 2 ,3.junk,4.", "22:53,14."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.old);
    EXPECT_EQ(LayoutWriteConverted(LayoutParseOld(c.old)), c.converted);
  }
}

TEST(ImportLayoutsTest, ALayoutKeepsNoMoreThanItsLimitOfFields) {
  std::string text = "22:";
  for (int i = 0; i < 120; ++i) text += "1,";
  text += "1.";
  EXPECT_EQ(LayoutParseOld(text).fields.size(), kLayoutMaxFields);
}

class ImportLayoutFilesTest : public InstalledTest {};

TEST_F(ImportLayoutFilesTest, EveryLayoutOfTheFolderIsReplacedByItsConversion) {
  const std::string folder = home + "/old";
  ASSERT_TRUE(ZqFxDirCreate(folder));
  FilesSetPaths(home, folder);
  ASSERT_TRUE(WriteWholeFile(folder + "/CUSTOMER.IPT", "22:1,2,3."));
  ASSERT_TRUE(WriteWholeFile(folder + "/STOCK.IPT", "42:30."));
  ASSERT_TRUE(WriteWholeFile(folder + "/NOTES.TXT", "22:1,2,3."));

  ConvertImportLayouts();

  EXPECT_EQ(*ReadWholeFile(folder + "/CUSTOMER.IPT"), "22:1,53,14.");
  EXPECT_EQ(*ReadWholeFile(folder + "/STOCK.IPT"), "43:18.");
  EXPECT_EQ(*ReadWholeFile(folder + "/NOTES.TXT"), "22:1,2,3.");
  EXPECT_TRUE(ZqFxFindFiles(folder, "*.I60").empty());
}

TEST_F(ImportLayoutFilesTest, AConversionLeftBeforeItsRenameIsPutInPlaceByTheNextRun) {
  const std::string folder = home + "/old";
  ASSERT_TRUE(ZqFxDirCreate(folder));
  FilesSetPaths(home, folder);
  ASSERT_TRUE(WriteWholeFile(folder + "/VENDOR.I60", "66:1,53."));

  ConvertImportLayouts();

  EXPECT_EQ(*ReadWholeFile(folder + "/VENDOR.IPT"), "66:1,53.");
  EXPECT_FALSE(ZqFxFileAccess(folder + "/VENDOR.I60"));
}

// The old layout stays, and the next one is converted.
TEST_F(ImportLayoutFilesTest, AConvertedLayoutThatCannotBeCreatedIsSaidSo) {
  const std::string folder = home + "/old";
  ASSERT_TRUE(ZqFxDirCreate(folder + "/CUSTOMER.I60"));
  FilesSetPaths(home, folder);
  ASSERT_TRUE(WriteWholeFile(folder + "/CUSTOMER.IPT", "22:1,2,3."));
  ASSERT_TRUE(WriteWholeFile(folder + "/STOCK.IPT", "42:30."));

  user.Start(ConvertImportLayouts);
  user.Dismiss(Msg::kCannotCreateFile);
  EXPECT_TRUE(user.Finished());

  EXPECT_EQ(*ReadWholeFile(folder + "/CUSTOMER.IPT"), "22:1,2,3.");
  EXPECT_EQ(*ReadWholeFile(folder + "/STOCK.IPT"), "43:18.");
}

}  // namespace
