#include "base/include/chronotab_link.h"

#include <gtest/gtest.h>

#include "platform/framework/process.h"

namespace {

TEST(ChronotabLinkTest, IsOffWithoutItsLibrary) {
  EXPECT_FALSE(LinkLoadLibraries("/data", "/base"));

  EXPECT_EQ(LinkQltSlipsActive(), 0);
  EXPECT_EQ(LinkQSDbCreate(0), 1);
  EXPECT_EQ(LinkQSDbReadActiveCID(), -1);
  EXPECT_EQ(LinkQSDbGetCIDPath(), nullptr);
  EXPECT_FALSE(LinkTestPostRights());
}

TEST(ChronotabLinkTest, ForwardsWhatTheLinkLibraryHasEvenWithoutTheDatabaseLibrary) {
  // The loader finds a library by its name once it is in the process.
  const OptionalLibrary installed(QUILLET_FAKE_LINK);
  EXPECT_FALSE(LinkLoadLibraries("/data", "/base"));

  EXPECT_EQ(LinkQltSlipsActive(), 1);
  EXPECT_NE(LinkQSDbGetSlipHeader(), nullptr);
  EXPECT_EQ(LinkDB_HeaderRecords(), 0);  // no link database in the folder kept
  EXPECT_EQ(LinkQSDbCreate(0), 1);       // which the library lacks
  EXPECT_EQ(LinkDB_GetNumRecords(nullptr), 0);

  LinkFreeLibraries();
  EXPECT_EQ(LinkQltSlipsActive(), 0);
}

}  // namespace
