#include "menus/reports/designer/statement_print.h"

#include <fmt/core.h>

#include <gmock/gmock.h>

#include "base/include/app_state.h"
#include "menus/reports/designer/field_table.h"
#include "menus/reports/designer/format_files.h"
#include "menus/reports/designer/formula.h"
#include "menus/reports/designer/page_header.h"
#include "menus/reports/ledger/income_statement.h"
#include "messages/statement_designer.h"
#include "platform/framework/files.h"
#include "platform/values/calendar.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

constexpr std::string_view kFormat = "ASSETS";

struct LineSpec {
  std::string_view account;
  std::string_view description;
  std::string_view formula;
  std::string_view printValue;
  FinLineStyle style = FinLineStyle::kNone;
  int16_t linesAfter = 0;
};

class StatementPrintTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    PostEntry({2026, 1, 5}, {Debit("1110", 1000), Credit("2710", 1000)});
    PostEntry({2026, 2, 5}, {Debit("1210", 500), Credit("4101", 500)});
    PostEntry({2026, 3, 5}, {Debit("6210", 200), Debit("1530", 300), Credit("1110", 500)});
    EnterEntry({2026, 3, 10}, {Debit("1210", 100), Credit("4101", 100)});

    format.name = kFormat;
    format.access = FinFormatAccess::kOrdinary;
    format.customHeader = false;
    format.includeUnposted = false;
    format.tableCode = -1;
    Column(0, FinColumnKind::kAccountField, 1, "Account");
    Column(1, FinColumnKind::kAccountField, 3, "Description");
    Column(2, FinColumnKind::kComputedField, 73, "Balance");
    Column(3, FinColumnKind::kFormula, 0, "Before the Month", "F74-F85");
    Column(4, FinColumnKind::kPercentageField, 130, "% of Assets");

    TagFinVariables variables{.name = Text<15>(kFormat), .line = TagFinVariables::kLine};
    variables.slots[0] = {.used = 1, .name = Text<5>("TOT")};
    variables.slots[1] = {.used = 1, .name = Text<5>("INC")};
    books.Add(FileNo::kStatementFormatLines, variables);
  }

  void Column(int at, FinColumnKind kind, int field, std::string_view heading,
              std::string_view formula = "") {
    format.columns[at].kind = kind;
    format.columns[at].fieldNumber = static_cast<int16_t>(field);
    format.columns[at].heading = heading;
    format.columns[at].formula = formula;
  }

  void AddLines(std::initializer_list<LineSpec> specs) {
    int16_t number = TagFinFormatLine::kFirstLine;
    for (const LineSpec& spec : specs) {
      TagFinFormatLine line{.name = Text<15>(kFormat), .line = number++, .style = spec.style};
      line.linesAfter = spec.linesAfter;
      line.account = spec.account;
      line.description = spec.description;
      line.formula = spec.formula;
      line.printValue = spec.printValue;
      books.Add(FileNo::kStatementFormatLines, line);
    }
  }

  void AddStatement() {
    AddLines({{"1110", "", "+%", "NO"},
              {"1210", "", "+%", "NO"},
              {"", "ASSETS", "", "", FinLineStyle::kCentred},
              {"1110", "Checking", "+TOT", "YES"},
              {"1210", "Receivables", "+TOT", "YES", FinLineStyle::kUnderline},
              {"", "Total Assets", "", "TOT", FinLineStyle::kDoubleUnderline, 1},
              {"4101", "Sales", "+INC", "YES"},
              {"6210", "Supplies", "-INC", "yes"},
              {"", "Net Income", "", "INC"}});
  }

  PrintedReport Print() {
    books.Add(FileNo::kStatementFormatHeaders, format);
    Run();
    return PreviewReport(user);
  }
  // Prints the format that is on file, up to the Report Layout dialog.
  void Run() {
    user.Start([this] {
      FinFormatFiles files;
      const auto fields = FinFieldTableLoad();
      if (!fields || !files.lines.Open()) return;
      printed = FinStatementPrint(files.lines, *fields, format);
    });
  }

  TagFinFormatHeader format{};
  FinPrinted printed = FinPrinted::kFailed;
};

// The month's figures against the trial balance of the same entries: 1110 stands at 500 after
// 500 went out in March, 1210 at 500, and the month brought 500 of sales in February only.
TEST_F(StatementPrintTest, LinesVariablesAndPercentagesOfTheBooks) {
  AddStatement();
  const PrintedReport report = Print();
  EXPECT_EQ(printed, FinPrinted::kPrinted);
  EXPECT_THAT(
      report.Lines(),
      ElementsAre(
          "Date : 03/15/26 Test Company Page no. 1", "Time : 10:30:00 AM", "Before the Mon",
          "Account Description Balance th % of Assets",
          "---------- ------------------------- -------------- -------------- "
          "--------------",
          "ASSETS", "1110 Checking 500.00 1,000.00 50.00", "1210 Receivables 500.00 500.00 50.00",
          "-------------- -------------- --------------", "Total Assets 1,000.00 1,500.00 100.00",
          "============== ============== ==============", "4101 Sales 500.00 500.00 50.00",
          "6210 Supplies 200.00 0.00 20.00", "Net Income 300.00 500.00 30.00"));
}

// Each heading starts where its column starts, over numbers as over text, and a column that
// prints nothing keeps its heading.
TEST_F(StatementPrintTest, HeadingsStartWhereTheirColumnsStart) {
  Column(5, FinColumnKind::kNone, 0, "Notes");
  AddLines({{"1110", "Checking", "", "YES"}});
  const PrintedReport report = Print();
  const std::vector<std::string>& page = report.pages.at(0);
  // The grid counts from 0, and the report's positions from 1.
  const auto placed = [](std::initializer_list<std::pair<size_t, std::string_view>> headings) {
    std::string row;
    for (const auto& [position, text] : headings) {
      row.resize(position, ' ');
      row += text;
    }
    return row;
  };
  const std::string underline = placed({{1, "----------"},
                                        {12, std::string(25, '-')},
                                        {38, std::string(14, '-')},
                                        {53, std::string(14, '-')},
                                        {68, std::string(14, '-')}});
  const auto at = std::ranges::find(page, underline);
  ASSERT_GE(at - page.begin(), 2) << testing::PrintToString(page);
  EXPECT_EQ(*(at - 2), placed({{53, "Before the Mon"}}));
  EXPECT_EQ(*(at - 1), placed({{1, "Account"},
                               {12, "Description"},
                               {38, "Balance"},
                               {53, "th"},
                               {68, "% of Assets"},
                               {83, "Notes"}}));
}

// Columns that need more than a wide page make the lines as long as they need, to the last figure.
TEST_F(StatementPrintTest, ATextFileKeepsTheLastColumnWhole) {
  for (int at = 5; at < 9; ++at) Column(at, FinColumnKind::kFormula, 0, "Before", "F74-F85");
  AddLines({{"1110", "Checking", "", "YES"}});
  books.Add(FileNo::kStatementFormatHeaders, format);
  Run();
  const std::string file = ReportAsFile(user, "Text file");
  const size_t start = file.find("1110");
  ASSERT_NE(start, std::string::npos);
  const std::string line = file.substr(start - 1, file.find('\r', start) - start + 1);
  EXPECT_EQ(line.size(), 142U);
  EXPECT_THAT(line, testing::EndsWith("  1,000.00"));
}

// A grouped figure that is too wide for its field drops its separators rather than run into the
// next, on the page as in a text file.
TEST_F(StatementPrintTest, AFigureTooWideForItsGroupingStandsWithout) {
  PostEntry({2026, 1, 6}, {Debit("1110", 1499999000), Credit("2710", 1499999000)});
  AddLines({{"1110", "Checking", "", "YES"}, {"1210", "Receivables", "", "YES"}});
  constexpr std::string_view kFigures = "1110 Checking 1499999500.00 1500000000.00 ";
  EXPECT_THAT(Print().Line("Checking"), testing::StartsWith(kFigures));
  Run();
  const std::string file = ReportAsFile(user, "Text file");
  const size_t start = file.find("1110");
  ASSERT_NE(start, std::string::npos);
  EXPECT_THAT(SingleSpaced(file.substr(start, file.find('\r', start) - start)),
              testing::StartsWith(kFigures));
}

TEST_F(StatementPrintTest, UnpostedTransactionsCountWhenTheFormatAsks) {
  AddStatement();
  format.includeUnposted = true;
  const PrintedReport report = Print();
  EXPECT_EQ(report.Line("1210"), "1210 Receivables 600.00 500.00 54.55");
  EXPECT_EQ(report.Line("Total Assets"), "Total Assets 1,100.00 1,500.00 100.00");
  EXPECT_EQ(report.Line("Net Income"), "Net Income 400.00 500.00 36.36");
}

// The date lies in next year, where "$" holds this year's net income for the balance column.
TEST_F(StatementPrintTest, NetIncomeVariableIncludesTheUnpostedEntries) {
  AddLines({{"", "Earnings", "", "$"}});
  format.includeUnposted = true;
  ZqFxDateSetCurrent({2027, 1, 20});
  EXPECT_EQ(Print().Line("Earnings"), "Earnings 400.00 0.00 0.00");
}

// A formula stored before the checks refused such forms gives 0, and the statement still prints.
TEST_F(StatementPrintTest, AStoredFormulaThatCannotBeComputedPrintsZero) {
  Column(3, FinColumnKind::kFormula, 0, "Before the Month", "F73F74");
  AddLines({{"1110", "Checking", "", "YES"}, {"1210", "Receivables", "", "YES"}});
  const PrintedReport report = Print();
  EXPECT_EQ(printed, FinPrinted::kPrinted);
  EXPECT_EQ(report.Line("1110"), "1110 Checking 500.00 0.00 0.00");
  EXPECT_EQ(report.Line("1210"), "1210 Receivables 500.00 0.00 0.00");
}

TEST_F(StatementPrintTest, CustomHeaderFooterAndPageBreaks) {
  AddLines({{"1110", "Checking", "", "YES", FinLineStyle::kNone, TagFinFormatLine::kPageBreak},
            {"1210", "Receivables", "", "YES"}});
  format.customHeader = true;
  TagFinCustomHeader header{.name = Text<15>(kFormat), .line = TagFinCustomHeader::kLine};
  header.printDateAndTime = false;
  header.printPageNumbers = true;
  header.titles[0] = "Quarterly Review";
  header.titles[1] = "As of ^";
  books.Add(FileNo::kStatementFormatLines, header);
  TagFinFooter footer{.name = Text<15>(kFormat), .line = TagFinFooter::kLine};
  footer.texts[1] = "For the owners only";
  books.Add(FileNo::kStatementFormatLines, footer);

  const PrintedReport report = Print();
  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_EQ(report.Lines("Quarterly Review").size(), 2);
  EXPECT_EQ(report.Line("As of"), "As of 03/15/26");
  EXPECT_EQ(report.Lines("For the owners only").size(), 2);
  EXPECT_EQ(report.Lines("Date :").size(), 0);
  EXPECT_EQ(report.pages[1].back().find("For the owners only") != std::string::npos, true);
}

// Lines after that the page has no room for fill it and break it; without footer lines a page that
// is full breaks too, so no line passes its foot.
TEST_F(StatementPrintTest, LinesAfterFillThePageAndTheNextLineStartsTheNext) {
  AddLines({{"1110", "Checking", "", "YES", FinLineStyle::kNone, 98},
            {"1210", "Receivables", "", "YES", FinLineStyle::kNone, 98},
            {"", "The end", "", ""}});
  const PrintedReport report = Print();
  ASSERT_EQ(report.pages.size(), 3U);
  const auto holds = [](const std::vector<std::string>& page, std::string_view part) {
    return std::ranges::any_of(page,
                               [&](const std::string& row) { return row.find(part) != row.npos; });
  };
  EXPECT_TRUE(holds(report.pages[0], "Checking"));
  EXPECT_TRUE(holds(report.pages[1], "Receivables"));
  EXPECT_TRUE(holds(report.pages[2], "The end"));
  EXPECT_TRUE(holds(report.pages[2], "Account"));
  EXPECT_EQ(report.pages[0].size(), report.pages[1].size());
}

TEST_F(StatementPrintTest, AFormatWithoutLinesPrintsNothing) {
  books.Add(FileNo::kStatementFormatHeaders, format);
  user.Start([this] {
    FinFormatFiles files;
    if (!files.lines.Open()) return;
    printed = FinStatementPrint(files.lines, FinComputedFields(), format);
  });
  user.Dismiss(Msg::kStatementHasNoLines);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(printed, FinPrinted::kNothingToPrint);
}

TEST(FinCustomHeaderForPrint, TheMarkTakesTheDateWithinTheLine) {
  TagFinCustomHeader stored{};
  stored.titles[0] = "Printed ^ for the board";
  stored.titles[1] = std::string(38, 'x') + "^";
  stored.titles[2] = "No mark";
  const TagFinCustomHeader header = FinCustomHeaderForPrint(stored, {2026, 3, 15});
  EXPECT_EQ(header.titles[0].view(), "Printed 03/15/26e board");
  EXPECT_EQ(header.titles[1].view(), std::string(32, 'x') + "03/15/26");
  EXPECT_EQ(header.titles[2].view(), "No mark");
  EXPECT_EQ(header.titles[3].view(), "");

  const TagFinCustomHeader none = FinCustomHeaderForPrint(std::nullopt, {2026, 3, 15});
  EXPECT_TRUE(none.printDateAndTime);
  EXPECT_TRUE(none.printPageNumbers);
}

}  // namespace

namespace {

TEST_F(StatementPrintTest, TheCommandPrintsAStatementByItsName) {
  AddStatement();
  books.Add(FileNo::kStatementFormatHeaders, format);
  const std::string path = AppGetState().dataFolder + "/assets.htm";
  user.Start([&] { FinStatementCommand("format='assets ' output='" + path + "'"); });
  EXPECT_TRUE(user.Finished()) << user.Screen();
  const auto html = ReadWholeFile(path);
  ASSERT_TRUE(html);
  EXPECT_THAT(*html, testing::HasSubstr("Receivables"));
  EXPECT_THAT(*html, testing::HasSubstr("1,000.00"));

  user.Start([] { FinStatementCommand("format='NONE' output='x.htm'"); });
  user.Dismiss(Msg::kFormatNotFound);
  EXPECT_TRUE(user.Finished());
}

}  // namespace

namespace {

// The statements that every new company gets agree with the income statement and the balance sheet.
TEST_F(StatementPrintTest, TheShippedStatementsAgreeWithTheStandardOnes) {
  const auto print = [this](std::string_view name) {
    user.Start([name] { FinStatementCommand(fmt::format("format='{}'", name)); });
    return PreviewReport(user);
  };
  const PrintedReport income = print("INCOMEPERIOD");
  EXPECT_EQ(income.Line("Revenue"), "4000 Revenue 100.00 0.00 100.00 600.00 0.00");
  EXPECT_EQ(income.Line("Net Income"), "Net Income -100.00 0.00 -100.00 400.00 0.00");

  user.Start([] { IncomeStatementReport(""); });
  user.Fill("Period:", "3");
  user.Fill("Include unposted transactions:", "Yes");
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Line("NET INCOME"), "NET INCOME -100.00 400.00");

  const PrintedReport balance = print("BALANCEPCT");
  EXPECT_EQ(balance.Line("Total Assets"), "Total Assets 1,400.00 100.00");
  EXPECT_EQ(balance.Line("Cash"), "1100 Cash 500.00 35.71");
  EXPECT_EQ(balance.Line("Current Year Earnings"), "Current Year Earnings 400.00 28.57");
  EXPECT_EQ(balance.Line("Liabilities and Equity"), "Liabilities and Equity 1,400.00 100.00");

  EXPECT_EQ(print("BUDGET").Line("Net Income"), "Net Income 400.00 0.00 400.00 0.00");
}

// Opened on the lines screen, the shipped statements hold nothing that it would refuse.
TEST_F(StatementPrintTest, TheShippedFormulasPassTheChecksOfTheLines) {
  FinFormatFiles files;
  ASSERT_TRUE(files.lines.Open());
  for (const std::string_view name : {"INCOMEPERIOD", "BALANCEPCT", "BUDGET"}) {
    const auto variables = FinReadFormatRecord<TagFinVariables>(files.lines, name);
    ASSERT_TRUE(variables) << name;
    const auto lines = FinFormatLines(files.lines, name);
    EXPECT_FALSE(lines.empty()) << name;
    for (const TagFinFormatLine& line : lines) {
      const std::string where = fmt::format("{} line {}", name, static_cast<int>(line.line));
      if (!line.formula.blank()) {
        EXPECT_EQ(FinFormulaCheckLine(line.formula.view(), *variables), std::nullopt) << where;
      }
      if (line.account.blank() && !line.printValue.blank()) {
        EXPECT_EQ(FinFormulaCheckPrintValue(line.printValue.view(), *variables), std::nullopt)
            << where;
      }
    }
  }
}

}  // namespace

namespace {

class SampleStatementsTest : public SampleCompanyTest {};

TEST_F(SampleStatementsTest, TheSampleCompanyCanPrintItsStatements) {
  user.Start([] { FinStatementCommand("format='INCOMEPERIOD'"); });
  const PrintedReport income = PreviewReport(user);
  EXPECT_NE(income.Line("Net Income"), "");
  EXPECT_NE(income.Line("4000 Revenue"), "");
}

}  // namespace
