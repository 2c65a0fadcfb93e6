#include "menus/file/utilities/file_status.h"

#include "base/include/catalogue.h"
#include "base/include/records/terms.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "tests/support/company_test.h"

namespace {

using FileStatusTest = CompanyTest;

// A missing file shows -1 and adds to no total; every heading holds the records of its files.
TEST_F(FileStatusTest, AMissingFileIsInNoTotal) {
  TagTerms terms;
  terms.code = "NET60";
  books.Add(FileNo::kTerms, terms);
  ASSERT_TRUE(ZqFxCommit());
  ASSERT_TRUE(ZqFxFileDelete(FileGetPath(FileNo::kWeightUnits)));

  FileStatusTable table;
  table.Collect();
  const FileStatusRow* weights = table.Find(UtilityFile::Catalogue(FileNo::kWeightUnits));
  ASSERT_NE(weights, nullptr);
  EXPECT_EQ(weights->count, -1);
  EXPECT_TRUE(weights->required);
  EXPECT_FALSE(table.Find(UtilityFile::Catalogue(FileNo::kStations))->required);
  EXPECT_EQ(table.Find(UtilityFile::Catalogue(FileNo::kTerms))->count, books.Count(FileNo::kTerms));

  for (const FileGroup group : {FileGroup::kAll, FileGroup::kBilling, FileGroup::kPurchasing,
                                FileGroup::kCash, FileGroup::kLedger, FileGroup::kInventory}) {
    int expected = 0;
    for (const UtilityFile& file : table.Members(group)) {
      const FileStatusRow* row = table.Find(file);
      if (row->count > 0) expected += row->count;
    }
    EXPECT_GT(expected, 0) << char(group);
    EXPECT_EQ(table.Find(UtilityFile::Group(group))->count, expected) << char(group);
  }
}

}  // namespace
