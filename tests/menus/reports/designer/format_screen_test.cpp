#include "menus/reports/designer/format_screen.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <type_traits>

#include "base/include/app_state.h"
#include "base/include/records/statement_format.h"
#include "menus/reports/designer/format_files.h"
#include "menus/reports/designer/format_listing.h"
#include "menus/reports/ledger/trial_balance.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "messages/statement_designer.h"
#include "platform/framework/files.h"
#include "platform/recmgr/engine/patience.h"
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
  const int shipped = books.Count(FileNo::kStatementFormatLines);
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
  user.Fill("Name:", "LOC");
  user.Press(Key::kF5);
  user.Choose("LOCKED");
  user.Dismiss(Msg::kFormatIsLocked);
  EXPECT_EQ(user.Read("Name:"), "");
  // Nor does any key that saves take a locked name typed over a stored format.
  for (const Key key : {Key::kF7, Key::kF9, Key::kF10, Key::kShiftF3}) {
    user.Enter("Name:", "OPEN");
    user.Fill("Name:", "LOCKED");
    user.Press(key);
    user.Dismiss(Msg::kFormatIsLocked);
    EXPECT_EQ(user.Read("Name:"), "");
  }
  EXPECT_EQ(Stored("LOCKED")->access, FinFormatAccess::kLocked);
  user.Enter("Name:", "OPEN");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteFormat, "Yes");
  user.Press(Key::kEsc);

  EXPECT_FALSE(Stored("OPEN"));
  EXPECT_EQ(books.Count(FileNo::kStatementFormatLines), shipped + 1);  // OPENED's line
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

namespace {

// A statement made through the screens alone prints what the books hold.
TEST_F(FormatScreenTest, AStatementBuiltOnTheScreensPrintsTheBooks) {
  PostEntry({2026, 1, 5}, {Debit("1110", 1000), Credit("2710", 1000)});
  PostEntry({2026, 2, 5}, {Debit("1210", 500), Credit("4101", 500)});

  user.Start(FinFormatScreen);
  user.Enter("Name:", "MINE");
  user.Fill("Column 1:", "");
  for (const char* field : {"Account", "Name", "Balance Now"}) {
    user.Press(Key::kF5);
    user.Type(field);
    user.Press(Key::kEnter);
  }
  EXPECT_FALSE(user.CanPress(Key::kF9));
  user.Press(Key::kF10);
  user.Enter("Name:", "MINE");
  user.Press(Key::kF9);

  user.Press(Key::kF8);
  user.Enter("Name:", "TOT");
  user.Enter("Description:", "Assets");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Sees("TOT"));

  user.Enter("Account", "1110");
  EXPECT_EQ(user.Read("Description"), "Checking Account");
  user.Enter("Formula", "+TOT");
  user.Press(Key::kDown);
  user.Enter("Account", "1210");
  user.Enter("Formula", "+TO");
  user.Dismiss(Msg::kUnknownFormulaName);
  user.Enter("Formula", "+TOT");
  user.Press(Key::kDown);
  user.Enter("Description", "Total Assets");
  user.Enter("Print Value", "TOT");
  user.Press(Key::kDown);
  user.Press(Key::kF10);

  // Opened again, each line shows what it prints: its account or its expression.
  user.Press(Key::kF9);
  const auto rows = user.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][3], "Yes");
  EXPECT_EQ(rows[1][3], "Yes");
  EXPECT_EQ(rows[2][3], "TOT");
  user.Press(Key::kF10);

  user.Press(Key::kF7);
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("1110"), "1110 Checking Account 1,000.00");
  EXPECT_EQ(report.Line("1210"), "1210 Accounts Receivable 500.00");
  EXPECT_EQ(report.Line("Total Assets"), "Total Assets 1,500.00");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
}

// The last figure of a line, without its thousands separators: the balance, on the statement and
// on the trial balance alike.
std::string Balance(const std::string& line) {
  std::string figure = line.substr(line.rfind(' ') + 1);
  std::erase(figure, ',');
  return figure;
}

// A format with a heading and a footer of its own, built on the screens, gives each account the
// balance of the trial balance, with the entries not yet posted and without them.
TEST_F(FormatScreenTest, AHeadedStatementAgreesWithTheTrialBalanceWithAndWithoutUnposted) {
  PostEntry({2026, 1, 5}, {Debit("1110", 1000), Credit("2710", 1000)});
  PostEntry({2026, 2, 5}, {Debit("1210", 500), Credit("4101", 500)});
  EnterEntry({2026, 3, 10}, {Debit("1210", 100), Credit("4101", 100)});

  user.Start(FinFormatScreen);
  user.Enter("Name:", "BOARD");
  user.Enter("Custom header:", "Yes");
  user.Enter("Title line 1:", "Board Pack");
  user.Press(Key::kF10);
  user.Fill("Column 1:", "");
  for (const char* field : {"Account", "Balance Now"}) {
    user.Press(Key::kF5);
    user.Type(field);
    user.Press(Key::kEnter);
  }
  user.Press(Key::kF10);
  user.Enter("Name:", "BOARD");
  user.Press(Key::kF9);
  for (const char* account : {"1110", "1210", "4101"}) {
    user.Enter("Account", account);
    user.Press(Key::kDown);
  }
  user.Press(Key::kShiftF5);
  user.Enter("Line 1:", "Confidential");
  user.Press(Key::kF10);
  user.Press(Key::kF10);

  const char* const kChoices[] = {"No", "Yes"};
  std::vector<PrintedReport> statements;
  // Passing the custom header on the way opens its screen again.
  user.Fill("Custom header:", "Yes");
  user.Press(Key::kTab);
  EXPECT_EQ(user.Read("Title line 1:"), "Board Pack");
  user.Press(Key::kF10);
  for (const char* unposted : kChoices) {
    user.Fill("Include unposted transactions:", unposted);
    user.Press(Key::kF7);
    statements.push_back(PreviewReport(user));
    EXPECT_EQ(statements.back().Lines("Board Pack").size(), 1u);
    EXPECT_EQ(statements.back().Lines("Confidential").size(), 1u);
  }
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  EXPECT_EQ(Balance(statements[1].Line("1210")), "600.00");
  EXPECT_EQ(Balance(statements[0].Line("1110")), "1000.00");

  for (size_t at = 0; at < statements.size(); ++at) {
    user.Start([] { TrialBalanceReport(""); });
    user.Fill("Include unposted transactions:", kChoices[at]);
    user.Press(Key::kF10);
    const PrintedReport trial = PreviewReport(user);
    for (const char* account : {"1110", "1210", "4101"}) {
      EXPECT_EQ(Balance(statements[at].Line(account)), Balance(trial.Line(account)))
          << account << " " << kChoices[at];
    }
  }
}

}  // namespace

namespace {

using testing::ElementsAre;

// Number, account and lines after of each statement line, in the order of the file.
std::vector<std::string> Accounts(std::string_view format) {
  FinFormatFiles files;
  EXPECT_TRUE(files.lines.Open());
  std::vector<std::string> accounts;
  for (const TagFinFormatLine& line : FinFormatLines(files.lines, format)) {
    accounts.push_back(std::to_string(line.line) + ":" + line.account.str() + "/" +
                       std::to_string(line.linesAfter));
  }
  return accounts;
}

TEST_F(FormatScreenTest, InsertedLinesAreRenumberedInScreenOrder) {
  TagFinFormatHeader format{.name = Text<15>("ORDER"), .access = FinFormatAccess::kOrdinary};
  books.Add(FileNo::kStatementFormatHeaders, format);

  user.Start(FinFormatScreen);
  user.Enter("Name:", "ORDER");
  user.Press(Key::kF9);
  user.Enter("Account", "1210");
  user.Enter("Lines", "PG");
  user.Press(Key::kUp);
  user.Press(Key::kF3);
  user.Enter("Account", "1110");
  user.Enter("Lines", "2 ");
  user.Press(Key::kDown);
  user.Press(Key::kDown);
  user.Enter("Account", "4101");
  user.Enter("Lines", "2x");
  user.Dismiss(Msg::kLinesAfterInvalid);
  user.Enter("Lines", "");
  user.Press(Key::kDown);
  user.Press(Key::kF10);
  EXPECT_THAT(Accounts("ORDER"), ElementsAre("10:1110/2", "11:1210/99", "12:4101/0"));

  user.Press(Key::kF9);
  user.Press(Key::kShiftF6);
  user.Press(Key::kF10);
  EXPECT_THAT(Accounts("ORDER"), ElementsAre("11:1210/99", "12:4101/0"));

  user.Press(Key::kF9);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteStatementLines, "Yes");
  user.Press(Key::kF10);
  EXPECT_THAT(Accounts("ORDER"), ElementsAre());
  EXPECT_TRUE(books.Find<TagFinVariables>(FileNo::kStatementFormatLines, {"ORDER", 2}));
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
}

}  // namespace

namespace {

TEST_F(FormatScreenTest, AFormulaColumnIsRefusedUntilItCanBeComputed) {
  user.Start(FinFormatScreen);
  user.Enter("Name:", "CALC");
  user.Fill("Column 2:", "");
  user.Press(Key::kF8);
  EXPECT_TRUE(user.Sees("<Delete>"));  // grey: a formula has nothing to delete
  EXPECT_FALSE(user.CanPress(Key::kF6) || user.Sees("<Add>"));
  user.Fill("Formula:", "F73");
  user.Press(Key::kEsc);  // leaves it as it was, without a question
  EXPECT_NE(user.Title(), "Column Formula");
  user.Press(Key::kF8);
  user.Fill("Formula:", "F74");
  user.Press(Key::kTab);  // and so does any way out of the field but Enter
  EXPECT_NE(user.Title(), "Column Formula");
  user.Press(Key::kF8);
  EXPECT_EQ(user.Read("Formula:"), "");
  user.Fill("Formula:", "F73F74");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kMissingOperator);
  user.Fill("Formula:", "(F74-F85");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kUnbalancedParentheses);
  user.Fill("Formula:", "F74-");
  user.Press(Key::kF5);
  user.Type("Period Amount");
  user.Press(Key::kEnter);
  EXPECT_EQ(user.Read("Formula:"), "F74-F85");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Column 2:"), "Formula");
  EXPECT_EQ(user.Read("Column value:"), "F74-F85");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);

  const auto format = Stored("CALC");
  ASSERT_TRUE(format);
  EXPECT_EQ(format->columns[1].kind, FinColumnKind::kFormula);
  EXPECT_EQ(format->columns[1].formula.view(), "F74-F85");
}

}  // namespace

namespace {

TEST_F(FormatScreenTest, TheListingShowsTheLinesInScreenOrderAndTheVariables) {
  TagFinFormatHeader format{.name = Text<15>("LIST"), .access = FinFormatAccess::kOrdinary};
  books.Add(FileNo::kStatementFormatHeaders, format);
  TagFinVariables variables{.name = Text<15>("LIST"), .line = TagFinVariables::kLine};
  variables.slots[3] = {.used = 1, .name = Text<5>("TOT"), .description = Text<13>("All assets")};
  books.Add(FileNo::kStatementFormatLines, variables);
  TagFinFormatLine line{.name = Text<15>("LIST"), .line = 10, .style = FinLineStyle::kCentred};
  line.description = "Total";
  line.printValue = "TOT";
  line.linesAfter = TagFinFormatLine::kPageBreak;
  books.Add(FileNo::kStatementFormatLines, line);

  user.Start(FinFormatScreen);
  user.Enter("Name:", "LIST");
  user.Press(Key::kF9);
  user.Press(Key::kF3);
  user.Enter("Account", "1110");
  user.Enter("Formula", "+TOT");
  // Another station's change to a line that the cursor has not come to is listed as well.
  books.Change<TagFinFormatLine>(FileNo::kStatementFormatLines, {"LIST", 10},
                                 [](TagFinFormatLine& total) {
                                   if (total.description == "Total") total.description = "Sum";
                                 });
  user.Press(Key::kF7);
  const PrintedReport listing = PreviewReport(user);
  const auto lines = listing.Lines();
  const auto first = std::ranges::find(lines, "1110 Checking Account +TOT YES");
  ASSERT_NE(first, lines.end()) << testing::PrintToString(lines);
  EXPECT_EQ(*(first + 1), "Sum TOT C PG");
  EXPECT_EQ(listing.Line("All assets"), "TOT All assets");

  // Where each column stands: the headings over the lines, each ruled as wide as its format.
  const std::vector<std::string>& rows = listing.pages.at(0);
  const auto row = [&](std::string_view part) {
    const auto at = std::ranges::find_if(
        rows, [&](const std::string& text) { return text.find(part) != text.npos; });
    return at == rows.end() ? rows.end() - 1 : at;
  };
  const auto upper = row("Account");
  EXPECT_EQ(upper->find("Account"), 1U);
  EXPECT_EQ(upper->find("Format"), 80U);
  const std::string& lower = *(upper + 1);
  for (const auto& [text, column] : {std::pair<std::string_view, size_t>{"Number", 1},
                                     {"Description", 14},
                                     {"Formula", 42},
                                     {"Print Value", 65},
                                     {"Character", 80},
                                     {"Lines", 92}}) {
    EXPECT_EQ(lower.find(text), column) << text;
  }
  EXPECT_EQ(*(upper + 2), ' ' + std::string(10, '-') + "   " + std::string(25, '-') + "   " +
                              std::string(20, '-') + "   " + std::string(12, '-') + "   " +
                              std::string(9, '-') + "   " + std::string(5, '-'));
  const std::string& account = *row("1110");
  EXPECT_EQ(account.find("1110"), 1U);
  EXPECT_EQ(account.find("Checking"), 14U);
  EXPECT_EQ(account.find("+TOT"), 42U);
  EXPECT_EQ(account.find("YES"), 65U);
  const std::string& total = *row("Sum");
  EXPECT_EQ(total.find("Sum"), 14U);
  EXPECT_EQ(total.find("TOT"), 65U);
  EXPECT_EQ(total.find('C'), 84U);
  EXPECT_EQ(total.find("PG"), 94U);
  const auto named = row("Variables");
  EXPECT_EQ(named->find("Variables"), 1U);
  EXPECT_EQ((named + 1)->find("Name"), 1U);
  EXPECT_EQ((named + 1)->find("Description"), 6U);
  EXPECT_EQ(*(named + 2), ' ' + std::string(4, '-') + ' ' + std::string(12, '-'));
  EXPECT_EQ(row("All assets")->find("All assets"), 6U);
  user.Press(Key::kF10);
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
}

// The two small screens of the lines offer no options, and a variable needs a name.
TEST_F(FormatScreenTest, TheVariablesAndFooterScreensKeepToTheirOwnKeys) {
  TagFinFormatHeader format{.name = Text<15>("KEYS"), .access = FinFormatAccess::kOrdinary};
  books.Add(FileNo::kStatementFormatHeaders, format);
  user.Start(FinFormatScreen);
  user.Enter("Name:", "KEYS");
  user.Press(Key::kF9);

  user.Press(Key::kF8);
  EXPECT_FALSE(user.CanPress(Key::kF2));
  const int beeps = user.Beeps();
  user.Enter("Name:", "");
  EXPECT_EQ(user.Beeps(), beeps + 1);
  EXPECT_EQ(user.CursorField(), "Name");
  user.Press(Key::kEsc);

  user.Press(Key::kShiftF5);
  EXPECT_FALSE(user.CanPress(Key::kF2));
  user.Press(Key::kEsc);
  user.Press(Key::kF10);
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
}

// A line is read again as the cursor comes to it, so another station's change is not lost.
TEST_F(FormatScreenTest, ALineShowsWhatAnotherStationChangedOnceTheCursorComesToIt) {
  TagFinFormatHeader format{.name = Text<15>("SHARED"), .access = FinFormatAccess::kOrdinary};
  books.Add(FileNo::kStatementFormatHeaders, format);
  for (const char* account : {"1110", "1210"}) {
    TagFinFormatLine line{.name = Text<15>("SHARED"), .line = 10, .style = FinLineStyle::kNone};
    line.account = account;
    line.line = account[1] == '1' ? 10 : 11;
    line.printValue = "YES";
    books.Add(FileNo::kStatementFormatLines, line);
  }
  user.Start(FinFormatScreen);
  user.Enter("Name:", "SHARED");
  user.Press(Key::kF9);
  books.Change<TagFinFormatLine>(FileNo::kStatementFormatLines, {"SHARED", 11},
                                 [](TagFinFormatLine& line) { line.description = "Theirs"; });
  user.Press(Key::kDown);
  EXPECT_EQ(user.Read("Description"), "Theirs");
  user.Fill("Formula", "");
  user.Press(Key::kF10);
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  EXPECT_EQ(
      books.Get<TagFinFormatLine>(FileNo::kStatementFormatLines, {"SHARED", 11}).description.view(),
      "Theirs");
}

// The field list of a formula opens where the last pick of a column left it.
TEST_F(FormatScreenTest, TheFieldListOpensOnTheFieldPickedBefore) {
  user.Start(FinFormatScreen);
  user.Enter("Name:", "PICK");
  user.Fill("Column 1:", "");
  user.Press(Key::kF5);
  user.Type("Period Amount");
  user.Press(Key::kEnter);
  user.Press(Key::kF8);
  user.Press(Key::kF5);
  user.Press(Key::kEnter);
  EXPECT_EQ(user.Read("Formula:"), "F85");
  user.Press(Key::kEsc);
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

// Lines that end near the foot of a page leave the variables to the next, under their headings.
TEST_F(FormatScreenTest, TheListingsVariablesStayAboveTheFootOfThePage) {
  const int lines = PreviewLinesPerPage(user, {.wide = true});
  ASSERT_GT(lines, 10);
  const TagFinFormatHeader format{.name = Text<15>("FULL"), .access = FinFormatAccess::kOrdinary};
  books.Add(FileNo::kStatementFormatHeaders, format);
  TagFinVariables variables{.name = Text<15>("FULL"), .line = TagFinVariables::kLine};
  for (int slot = 0; slot < 16; ++slot)
    variables.slots[slot] = {.used = 1, .name = Text<5>(fmt::format("Q{:02}", slot))};
  books.Add(FileNo::kStatementFormatLines, variables);
  // Below the page heading and the lines' headings, the lines end one or two rows above the foot.
  std::vector<TagFinFormatLine> statement(
      lines - 7, TagFinFormatLine{.name = Text<15>("FULL"), .style = FinLineStyle::kNone});
  for (TagFinFormatLine& line : statement) line.description = "Line";

  user.Start([&] {
    FinFormatFiles files;
    if (files.lines.Open()) FinFormatListing(files.lines, format, statement);
  });
  const PrintedReport report = PreviewReport(user);
  ASSERT_EQ(report.pages.size(), 2U);
  EXPECT_LT(std::ssize(report.pages[0]), lines);
  EXPECT_EQ(SingleSpaced(report.pages[0].back()), "Line");
  EXPECT_LE(std::ssize(report.pages[1]), lines);
  EXPECT_EQ(report.Lines("Q").size(), 16U);
  const std::vector<std::string>& next = report.pages[1];
  const auto heading = std::ranges::find_if(
      next, [](const std::string& row) { return row.find("Variables") != row.npos; });
  ASSERT_NE(heading, next.end());
  EXPECT_EQ(SingleSpaced(*(heading + 3)), "Q00");
}

// A line typed at the end and printed before the cursor leaves it is stored once.
TEST_F(FormatScreenTest, TheListingOfANewLineStoresItOnce) {
  TagFinFormatHeader format{.name = Text<15>("ONCE"), .access = FinFormatAccess::kOrdinary};
  books.Add(FileNo::kStatementFormatHeaders, format);

  user.Start(FinFormatScreen);
  user.Enter("Name:", "ONCE");
  user.Press(Key::kF9);
  user.Enter("Account", "1110");
  user.Press(Key::kF7);
  EXPECT_EQ(PreviewReport(user).Line("1110"), "1110 Checking Account YES");
  user.Press(Key::kF10);
  EXPECT_THAT(Accounts("ONCE"), ElementsAre("10:1110/0"));
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
}

}  // namespace

namespace {

class LinesScreenTest : public FormatScreenTest {
 protected:
  void OpenLines(std::string_view name) {
    TagFinFormatHeader format{.name = Text<15>(name), .access = FinFormatAccess::kOrdinary};
    books.Add(FileNo::kStatementFormatHeaders, format);
    user.Start(FinFormatScreen);
    user.Enter("Name:", name);
    user.Press(Key::kF9);
  }
  void Leave() {
    user.Press(Key::kF10);
    user.Press(Key::kF10);
    user.Press(Key::kEsc);
  }
};

// The variables, the footer and the page header are stored over what was read only: another
// station's change meanwhile is said and kept, and leaving without a change stores nothing.
TEST_F(LinesScreenTest, TheFormatsSmallerRecordsNeverGoOverAnotherStationsChange) {
  const auto theirs = [this]<class Record>(std::type_identity<Record>, auto change) {
    books.Change<Record>(FileNo::kStatementFormatLines, {"SHARED", Record::kLine}, change);
  };
  const auto addVariable = [](std::string_view name) {
    return [=](TagFinVariables& variables) {
      auto& slot = *std::ranges::find(variables.slots, 0, &TagFinVariables::Slot::used);
      slot.used = 1;
      slot.name = name;
    };
  };
  const auto escape = [this] {
    user.Press(Key::kEsc);
    if (user.SeesBox()) user.Answer("Yes");
  };
  books.Add(FileNo::kStatementFormatLines,
            TagFinFooter{.name = Text<15>("SHARED"), .line = TagFinFooter::kLine});
  books.Add(FileNo::kStatementFormatLines,
            TagFinCustomHeader{.name = Text<15>("SHARED"), .line = TagFinCustomHeader::kLine});
  OpenLines("SHARED");

  user.Press(Key::kF8);
  theirs(std::type_identity<TagFinVariables>(), addVariable("TAX"));
  escape();
  user.Press(Key::kF8);
  theirs(std::type_identity<TagFinVariables>(), addVariable("FEE"));
  user.Enter("Name:", "INC");
  user.Enter("Description:", "Income");
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  escape();
  const auto variables =
      books.Get<TagFinVariables>(FileNo::kStatementFormatLines, {"SHARED", TagFinVariables::kLine});
  EXPECT_EQ(variables.slots[0].name, "TAX");
  EXPECT_EQ(variables.slots[1].name, "FEE");
  EXPECT_EQ(variables.slots[2].used, 0);

  user.Press(Key::kShiftF5);
  user.Fill("Line 1:", "Mine");
  theirs(std::type_identity<TagFinFooter>(),
         [](TagFinFooter& footer) { footer.texts[0] = "Theirs"; });
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  EXPECT_EQ(user.Read("Line 1:"), "Theirs");
  escape();
  Leave();

  user.Start(FinFormatScreen);
  user.Enter("Name:", "SHARED");
  user.Fill("Custom header:", "Yes");
  user.Press(Key::kEnter);
  user.Fill("Title line 1:", "Mine");
  theirs(std::type_identity<TagFinCustomHeader>(),
         [](TagFinCustomHeader& header) { header.titles[0] = "Theirs"; });
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  EXPECT_EQ(user.Read("Title line 1:"), "Theirs");
  escape();
  escape();
}

// Every key that leaves a line checks it and stores it first: F7 refuses what the fields refuse,
// and F3 inserts its blank line only once what was typed is stored, on a new line or a stored one.
TEST_F(LinesScreenTest, EveryKeyThatLeavesALineChecksAndStoresItFirst) {
  OpenLines("KEYS");
  const struct {
    const char* field;
    const char* wrong;
    MessageId fault;
  } kRefused[] = {{"Formula", "NOPE", Msg::kUnknownFormulaName},
                  {"Account", "9999", Msg::kAccountNotFound}};
  for (const auto& [field, wrong, fault] : kRefused) {
    user.Fill(field, wrong);
    user.Press(Key::kF7);
    user.Dismiss(fault);
    user.Fill(field, "");
  }
  user.Fill("Description", "Typed new");
  user.Press(Key::kF3);
  user.Press(Key::kDown);
  user.Fill("Description", "Typed again");
  user.Press(Key::kF3);
  Leave();

  FinFormatFiles files;
  ASSERT_TRUE(files.lines.Open());
  std::vector<std::string> descriptions;
  for (const TagFinFormatLine& line : FinFormatLines(files.lines, "KEYS")) {
    descriptions.push_back(line.description.str());
  }
  EXPECT_THAT(descriptions, ElementsAre("", "", "Typed again"));
}

// A new line with something typed in it is not on file yet, and the refusal to delete it says so.
TEST_F(LinesScreenTest, DeletingANewLineRefusesItUnlessItIsEmpty) {
  OpenLines("DRAFT");
  user.Fill("Description", "Draft total");
  user.Press(Key::kShiftF6);
  user.Dismiss("Btrieve Error #  43");
  EXPECT_EQ(user.Read("Description"), "Draft total");
  user.Fill("Description", "");
  user.Fill("Format", "Center line");
  user.Press(Key::kShiftF6);
  user.Dismiss(Msg::kLineIsEmpty);
  user.Fill("Format", "No formatting");
  Leave();
  EXPECT_THAT(Accounts("DRAFT"), ElementsAre());
}

// Shift+F8 steps on from an account of the chart, and from nothing else.
TEST_F(LinesScreenTest, TheNextAccountFollowsOnlyAnAccountOnFile) {
  OpenLines("NEXT");
  user.Press(Key::kShiftF8);
  user.Dismiss(Msg::kNoNextAccount);
  user.Fill("Account", "1111");
  user.Press(Key::kShiftF8);
  user.Dismiss(Msg::kNoNextAccount);
  user.Fill("Account", "1110");
  user.Press(Key::kShiftF8);
  EXPECT_EQ(user.Read("Account"), "1120");
  EXPECT_EQ(user.Read("Description"), "Payroll Checking");
  user.Press(Key::kDown);
  Leave();
  EXPECT_THAT(Accounts("NEXT"), ElementsAre("10:1120/0"));
}

// Each variable shows in the heading of the lines as soon as it is taken or let go, while the
// variables are still open.
TEST_F(LinesScreenTest, TheHeadingFollowsTheVariablesAsTheyChange) {
  OpenLines("VARS");
  user.Press(Key::kF8);
  for (const auto& [name, description] :
       {std::pair{"TOT", "Assets"}, std::pair{"ADJ", "Changes"}}) {
    user.Enter("Name:", name);
    user.Fill("Description:", description);
    user.Press(Key::kF10);
  }
  const std::string both = user.ScreenOf("Financial Detail Records");
  EXPECT_THAT(both, testing::HasSubstr("Variable 1 = TOT\n  Variable 1 description = Assets"));
  EXPECT_THAT(both, testing::HasSubstr("Variable 2 = ADJ\n  Variable 2 description = Changes"));
  user.Enter("Name:", "TOT");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteVariable, "Yes");
  const std::string one = user.ScreenOf("Financial Detail Records");
  EXPECT_THAT(one, testing::AllOf(testing::Not(testing::HasSubstr("TOT")),
                                  testing::HasSubstr("Variable 2 = ADJ")));
  user.Press(Key::kEsc);
  Leave();
  const auto stored = books.Find<TagFinVariables>(FileNo::kStatementFormatLines, {"VARS", 2});
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->slots[0].used, 0);
  EXPECT_EQ(stored->slots[1].description.view(), "Changes");
}

}  // namespace

namespace {

class FormatCopyTest : public FormatScreenTest {
 protected:
  void SetUp() override {
    FormatScreenTest::SetUp();
    TagFinFormatHeader format{.name = Text<15>("ASSETS"), .access = FinFormatAccess::kOrdinary};
    format.columns[0] = {.kind = FinColumnKind::kComputedField, .fieldNumber = 73};
    books.Add(FileNo::kStatementFormatHeaders, format);
    TagFinFooter footer{.name = Text<15>("ASSETS"), .line = TagFinFooter::kLine};
    footer.texts[0] = "Footer";
    books.Add(FileNo::kStatementFormatLines, footer);
    for (const char* account : {"1110", "1210"}) {
      TagFinFormatLine line{.name = Text<15>("ASSETS"), .line = 10};
      line.account = account;
      books.Add(FileNo::kStatementFormatLines, line);
    }
    TagFinFormatHeader taken{.name = Text<15>("TAKEN"), .access = FinFormatAccess::kOrdinary};
    books.Add(FileNo::kStatementFormatHeaders, taken);
  }

  void OpenCopy() {
    user.Start(FinFormatScreen);
    user.Enter("Name:", "ASSETS");
    user.Press(Key::kShiftF3);
  }
  void Leave() {
    user.Press(Key::kF10);
    user.Press(Key::kEsc);
  }

  static std::vector<std::string> Lines(std::string_view folder, std::string_view format) {
    FinFormatFiles files;
    EXPECT_TRUE(files.lines.OpenIn(folder));
    std::vector<std::string> accounts;
    for (const auto& line : FinFormatLines(files.lines, format))
      accounts.push_back(line.account.str());
    return accounts;
  }
};

TEST_F(FormatCopyTest, WithinTheCompanyEveryRecordIsCopiedOnce) {
  OpenCopy();
  user.Enter("New report name:", "taken");
  user.Dismiss(Msg::kFormatNameTaken);
  user.Fill("New report name:", "ASSETS2");
  user.Press(Key::kF10);
  Leave();

  EXPECT_THAT(Lines({}, "ASSETS2"), ElementsAre("1110", "1210"));
  EXPECT_THAT(Lines({}, "ASSETS"), ElementsAre("1110", "1210"));
  const auto footer = books.Find<TagFinFooter>(FileNo::kStatementFormatLines, {"ASSETS2", 3});
  ASSERT_TRUE(footer);
  EXPECT_EQ(footer->texts[0].view(), "Footer");
  EXPECT_EQ(books.Get<TagFinFormatHeader>(FileNo::kStatementFormatHeaders, {"ASSETS2"})
                .columns[0]
                .fieldNumber,
            73);
}

TEST_F(FormatCopyTest, IntoAnotherCompanyOnlyWhereItsFormatFilesAre) {
  const std::string company = AppGetState().dataFolder;
  const std::string empty = company + "/empty";
  const std::string other = company + "/other";
  ASSERT_TRUE(ZqFxDirCreate(empty));
  ASSERT_TRUE(ZqFxDirCreate(other));
  for (const FileNo file : {FileNo::kStatementFormatHeaders, FileNo::kStatementFormatLines})
    ASSERT_TRUE(ZqFxFileCopy(FileGetPathIn(other, file), FileGetPathIn(company, file)));

  OpenCopy();
  user.Fill("Copy to another company:", "Yes");
  user.Enter("Directory path:", empty);
  user.Dismiss(Msg::kFolderHasNoFormats);
  user.Enter("Directory path:", other);
  user.Enter("New report name:", "ASSETS");
  user.Dismiss(Msg::kFormatNameTaken);
  user.Fill("New report name:", "COPY");
  user.Press(Key::kF10);
  Leave();

  EXPECT_THAT(Lines(other, "COPY"), ElementsAre("1110", "1210"));
  EXPECT_THAT(Lines(company, "COPY"), ElementsAre());
}

// Another station is saving into the other company, so the header cannot be written there; the
// copy gives up on that company at once rather than wait on the screen.
TEST_F(FormatCopyTest, AHeaderRefusedByAnotherCompanyEndsTheCopy) {
  const std::string company = AppGetState().dataFolder;
  const std::string other = company + "/other";
  ASSERT_TRUE(ZqFxDirCreate(other));
  for (const FileNo file : {FileNo::kStatementFormatHeaders, FileNo::kStatementFormatLines})
    ASSERT_TRUE(ZqFxFileCopy(FileGetPathIn(other, file), FileGetPathIn(company, file)));
  const pid_t station = fork();
  ASSERT_GE(station, 0);
  if (station == 0) {
    FinFormatFiles files;
    const TagFinFormatHeader saving{.name = Text<15>("SAVING")};
    if (files.headers.OpenIn(other) && files.headers.Insert(saving)) raise(SIGSTOP);
    _exit(EXIT_FAILURE);
  }
  int state = 0;
  waitpid(station, &state, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(state));
  const int patience = recmgr::WaitLimitInMilliseconds();
  recmgr::SetWaitLimit(50);

  OpenCopy();
  user.Fill("Copy to another company:", "Yes");
  user.Enter("Directory path:", other);
  user.Fill("New report name:", "COPY");
  user.Press(Key::kF10);
  user.Dismiss("Btrieve Error #  85");
  const bool stillCopying = user.SeesField("New report name:");
  recmgr::SetWaitLimit(patience);
  kill(station, SIGKILL);
  waitpid(station, nullptr, 0);
  EXPECT_FALSE(stillCopying) << user.Screen();
  if (stillCopying) user.Press(Key::kEsc);
  user.Press(Key::kF10);
  user.Press(Key::kEsc);

  EXPECT_THAT(Lines(other, "COPY"), ElementsAre());
  EXPECT_FALSE(Stored("COPY"));
}

}  // namespace
