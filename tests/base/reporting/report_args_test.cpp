#include "base/include/report_args.h"

#include <gtest/gtest.h>

#include "base/include/records/cust_vend.h"
#include "platform/recmgr/record_file.h"

namespace {

TEST(ReportArgsTest, JournalKeysApplyUpToTheFirstUnknownOne) {
  TagGLJournalSelection selection{.firstDate = {2026, 1, 1}};
  EXPECT_FALSE(CJournalArgs("input='Screen' output='/A.HTM' type='1' tran='1234567' jrnlbeg='SU' "
                            "datebeg='' dateend='02/28/26' sortby='1' jrnlend='SU'")
                   .ParseInto(selection));
  EXPECT_TRUE(ArgInputShowsScreen(selection.input));
  EXPECT_EQ(selection.output, "/A.HTM");
  EXPECT_TRUE(selection.listing);
  EXPECT_EQ(selection.firstEntry, "12345");
  EXPECT_EQ(selection.lastEntry, "12345");
  EXPECT_EQ(selection.firstJournal, "SU");
  EXPECT_TRUE(selection.lastJournal.blank());
  EXPECT_EQ(selection.firstDate, kNoDate);
  EXPECT_EQ(selection.lastDate, Date(2026, 2, 28));
}

TEST(ReportArgsTest, EachRangeKeySetsOnlyItsOwnEnd) {
  CustVendRangeSelection selection;
  const auto contains = [&](std::string_view code) {
    TagCustVend customer{};
    customer.code = code;
    return RangeContains(selection.range, BytesOf(customer));
  };
  EXPECT_TRUE(CCustVendRangeArgs("cvend='M' cvbeg='C' type='2'").ParseInto(selection));
  EXPECT_EQ(selection.reportType, 2);
  EXPECT_TRUE(contains("D"));
  EXPECT_FALSE(contains("N"));
  EXPECT_TRUE(CCustVendRangeArgs("cvend=''").ParseInto(selection));
  EXPECT_TRUE(contains("N"));
  EXPECT_FALSE(contains("B"));

  ProductRangeSelection products;
  EXPECT_FALSE(CProductRangeArgs("psend='1234567890123456' cvbeg='A'").ParseInto(products));
  EXPECT_EQ(products.range.to, "12345678901234");
  EXPECT_TRUE(products.range.startOpen);
}

}  // namespace
