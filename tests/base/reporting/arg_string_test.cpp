#include "base/include/arg_string.h"

#include <gtest/gtest.h>

namespace {

TEST(ArgString, ParsesUpToTheFirstFault) {
  const struct {
    std::string text;
    bool parsed;
    std::string code;
  } cases[] = {
      {"", true, "old"},
      {"cdno='1000'", true, "1000"},
      {"cdno=''", true, ""},
      {" cdno = 'a=b c'", true, "a=b c"},
      {"cdno='1'    cdno='2'", true, "2"},
      {"cdno='1' ", false, "1"},
      {"cdno='1' other='2' cdno='3'", false, "1"},
      {"CDNO='1'", false, "old"},
      {"cdno='1", false, "old"},
      {"cdno='1''", false, "old"},
      {"cdno=1", false, "old"},
      {"cdno='" + std::string(300, 'x') + "'", true, std::string(300, 'x')},
  };
  for (const auto& [text, parsed, code] : cases) {
    std::string target = "old";
    EXPECT_EQ(CArgString(text).ParseCode(target), parsed) << text;
    EXPECT_EQ(target, code) << text;
  }
}

TEST(ArgString, CodeIsPaddedAsRecordsHoldIt) {
  Text<11> code;
  ASSERT_TRUE(CArgString("cdno='1000'").ParseCode(code));
  EXPECT_STREQ(code.bytes, "1000      ");
}

TEST(ArgString, QuotesInAValueCannotStartAnotherPair) {
  const std::string text =
      CArgString().Add("cvno", "O'NEIL").Add("tranno", "' mrno='9'").AddInt("mrno", -4).text();
  EXPECT_EQ(text, "cvno='O''NEIL' tranno=''' mrno=''9''' mrno='-4'");

  TranLink link;
  ASSERT_TRUE(CTranLinkArgs(text).ParseInto(link));
  EXPECT_EQ(link.custVend.view(), "O'NEIL");
  EXPECT_EQ(link.transaction.view(), "' mrno='9'");
  EXPECT_EQ(link.receipt, -4);
}

TEST(ArgString, InputIsLowerCasedAndOutputKeptAsGiven) {
  TagBackorderSelection selection;
  ASSERT_TRUE(CBackorderArgs("input='Screen' output='/Books/Late.HTM' sortby='2' cpbeg='A' "
                             "cpend='12345678901234567'")
                  .ParseInto(selection));
  EXPECT_TRUE(ArgInputShowsScreen(selection.input));
  EXPECT_EQ(selection.output, "/Books/Late.HTM");
  EXPECT_TRUE(ArgOutputIsHtml(selection.output));
  EXPECT_EQ(selection.sortBy, 2);
  EXPECT_EQ(selection.from.view(), "A");
  EXPECT_EQ(selection.to.view(), "12345678901234");
}

}  // namespace
