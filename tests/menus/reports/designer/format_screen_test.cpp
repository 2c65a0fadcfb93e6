#include "menus/reports/designer/format_screen.h"

#include <gmock/gmock.h>

#include "base/include/records/statement_format.h"
#include "messages/common.h"
#include "messages/statement_designer.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/printed_report.h"

namespace {

class FormatScreenTest : public CompanyTest {
 protected:
  std::optional<TagFinFormatHeader> Stored(std::string_view name) {
    return books.Find<TagFinFormatHeader>(FileNo::kStatementFormatHeaders, {name});
  }
};

TEST_F(FormatScreenTest, ANewFormatIsSavedWithItsOptionsAndHeadings) {
  user.Start(FinFormatScreen);
  user.Enter("Name:", "cash");
  user.Fill("Currency format:", "Thousand");
  user.Fill("Include unposted transactions:", "Yes");
  user.Fill("Print mode:", "Small fonts");
  user.Enter("Column 1:", "Account");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);

  const auto format = Stored("CASH");
  ASSERT_TRUE(format);
  EXPECT_EQ(format->kindText.padded().substr(0, 12), "Financial   ");
  EXPECT_EQ(format->access, FinFormatAccess::kOrdinary);
  EXPECT_EQ(format->currencyFormat, FinCurrencyFormat::kThousand);
  EXPECT_TRUE(format->includeUnposted);
  EXPECT_FALSE(format->customHeader);
  EXPECT_EQ(format->printMode, FinPrintMode::kSmallFonts);
  EXPECT_EQ(format->tableCode, -1);
  EXPECT_EQ(format->columns[0].heading.view(), "Account");
}

TEST_F(FormatScreenTest, ColumnsTakeFieldsAndPercentagesNeedTheirBase) {
  user.Start(FinFormatScreen);
  user.Enter("Name:", "SHARES");
  user.Fill("Column 1:", "");
  user.Press(Key::kF5);
  user.Type("% Balance Now");
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kPercentageWithoutBase);
  user.Press(Key::kF5);
  user.Type("Balance Now");
  user.Press(Key::kEnter);
  user.Press(Key::kF5);
  user.Type("% Balance Now");
  user.Press(Key::kEnter);
  EXPECT_EQ(user.Read("Column 2:"), "% Balance Now");
  EXPECT_EQ(user.CursorField(), "Column 3");
  user.Press(Key::kUp);
  EXPECT_EQ(user.Read("Column type:"), "Field Value");
  EXPECT_EQ(user.Read("Column value:"), "% Balance Now");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);

  const auto format = Stored("SHARES");
  ASSERT_TRUE(format);
  EXPECT_EQ(format->columns[0].kind, FinColumnKind::kComputedField);
  EXPECT_EQ(format->columns[0].fieldNumber, 73);
  EXPECT_EQ(format->columns[0].heading.view(), "Balance Now");
  EXPECT_EQ(format->columns[1].kind, FinColumnKind::kPercentageField);
  EXPECT_EQ(format->columns[1].fieldNumber, 130);
}

TEST_F(FormatScreenTest, LockedFormatsStayOutAndDeletingTakesEverything) {
  TagFinFormatHeader locked{.name = Text<15>("LOCKED"), .access = FinFormatAccess::kLocked};
  books.Add(FileNo::kStatementFormatHeaders, locked);
  TagFinFormatHeader open{.name = Text<15>("OPEN"), .access = FinFormatAccess::kOrdinary};
  books.Add(FileNo::kStatementFormatHeaders, open);
  TagFinFooter footer{.name = Text<15>("OPEN"), .line = TagFinFooter::kLine};
  books.Add(FileNo::kStatementFormatLines, footer);
  TagFinFormatLine line{.name = Text<15>("OPEN"), .line = 10};
  books.Add(FileNo::kStatementFormatLines, line);
  TagFinFormatLine other{.name = Text<15>("OPENED"), .line = 10};
  books.Add(FileNo::kStatementFormatLines, other);

  user.Start(FinFormatScreen);
  user.Enter("Name:", "LOCKED");
  user.Dismiss(Msg::kFormatIsLocked);
  EXPECT_EQ(user.Read("Name:"), "");
  user.Enter("Name:", "OPEN");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteFormat, "Yes");
  user.Press(Key::kEsc);

  EXPECT_FALSE(Stored("OPEN"));
  EXPECT_EQ(books.Count(FileNo::kStatementFormatLines), 1);
}

TEST_F(FormatScreenTest, PrintingSavesFirstAndNeedsAColumn) {
  PostEntry({2026, 1, 5}, {Debit("1110", 1000), Credit("2710", 1000)});
  TagFinFormatLine line{.name = Text<15>("CASH"), .line = 10, .style = FinLineStyle::kNone};
  line.account = "1110";
  line.description = "Cash on hand";
  line.printValue = "YES";
  books.Add(FileNo::kStatementFormatLines, line);

  user.Start(FinFormatScreen);
  user.Enter("Name:", "CASH");
  EXPECT_FALSE(user.CanPress(Key::kF7));
  user.Fill("Column 1:", "");
  user.Press(Key::kF7);
  user.Dismiss(Msg::kFormatHasNoColumns);
  EXPECT_TRUE(Stored("CASH"));
  user.Press(Key::kF5);
  user.Type("Balance Now");
  user.Press(Key::kEnter);
  user.Press(Key::kF7);
  EXPECT_EQ(PreviewReport(user).Line("1,000.00"), "1,000.00");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
}

}  // namespace
