#include <fmt/core.h>

#include <cstdlib>

#include "base/include/app_state.h"
#include "base/include/office.h"
#include "messages/reports.h"
#include "platform/framework/paths.h"
#include "platform/framework/process.h"
#include "platform/framework/sheet_file.h"
#include "tests/base/reporting/report_test.h"
#include "tests/support/sheet_cells.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SpreadsheetTest : public ReportTest {
 protected:
  Grid PrintToSheet(std::string_view type, std::string_view name, SheetFormat format) {
    Print(Ledger);
    user.Fill("Print to:", "Spreadsheet file");
    user.Fill("Spreadsheet type:", type);
    user.Fill("File name:", name);
    user.Press(Key::kF10);
    return ReadSheet(Contents(name), format);
  }
};

// Only the body lines come in, a row each: texts as text cells, amounts as numbers, and the blank
// values as empty cells that keep the next ones in their columns.
TEST_F(SpreadsheetTest, ABodyLineIsARowOfTextAndNumberCells) {
  struct Case {
    std::string_view type;
    std::string_view name;
    SheetFormat format;
    std::string_view cafe;
  };
  for (const Case c : {Case{"XLS", "ledger.XLS", SheetFormat::kXls, "Caf\xE9"},
                       {"WK3", "ledger.WK3", SheetFormat::kLotus, "Caf\x82"},
                       {"WKW", "ledger.WKW", SheetFormat::kLotus, "Caf\x82"}}) {
    const Grid grid = PrintToSheet(c.type, c.name, c.format);
    const Cell none;
    const std::string pipe = "Pipe, 3\" <A&B>";
    EXPECT_EQ(grid, (Grid{{pipe, "01/31/26", 1234.5},
                          {std::string(c.cafe), none, none, -1.01},
                          {pipe, "01/31/26", 1235.5},
                          {std::string(c.cafe), none, none, -1.01}}))
        << c.type;
  }
}

TEST_F(SpreadsheetTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  ASSERT_TRUE(WriteWholeFile(PathOf("ledger.XLS"), "kept"));
  Print(Ledger);
  user.Fill("Print to:", "Spreadsheet file");
  user.Fill("File name:", "ledger");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskOverwriteFile, "Cancel");
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(Contents("ledger.XLS"), "kept");
}

// Past the last row that the format holds, the report stops and says so; no file is left.
TEST_F(SpreadsheetTest, AReportLongerThanTheWorksheetStopsAndWritesNothing) {
  Print([](TagRepInfo& report) {
    for (int line = 0; line < 9000; ++line) ReportWriteColumns(report, kLedgerColumns, {"Row"});
  });
  user.Fill("Print to:", "Spreadsheet file");
  user.Fill("Spreadsheet type:", "WK3");
  user.Fill("File name:", "long");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCannotWriteSpreadsheet);
  ASSERT_TRUE(user.Finished());
  EXPECT_FALSE(ZqFxFileAccess(PathOf("long.WK3")));
}

// On demand, a spreadsheet program reads the files: QUILLET_SPREADSHEET_PROGRAM=soffice.
TEST_F(SpreadsheetTest, ASpreadsheetProgramReadsEveryKind) {
  const char* program = std::getenv("QUILLET_SPREADSHEET_PROGRAM");
  if (program == nullptr) GTEST_SKIP() << "QUILLET_SPREADSHEET_PROGRAM names no program";
  for (const std::string_view type : {"XLS", "WK3", "WKW"}) {
    const std::string name = fmt::format("ledger.{}", type);
    (void)PrintToSheet(type, name, SheetFormat::kXls);
    const std::string folder = FilesGetProgramFolder();
    const std::string command = fmt::format(
        "cd '{}' && '{}' --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' "
        "--outdir csv '{}' >/dev/null 2>&1",
        folder, program, name);
    ASSERT_EQ(std::system(command.c_str()), 0) << type;
    EXPECT_EQ(*ReadWholeFile(JoinPath(folder, "csv/ledger.csv")),
              "\"Pipe, 3\"\" <A&B>\",01/31/26,1234.5,\n"
              "Café,,,-1.01\n"
              "\"Pipe, 3\"\" <A&B>\",01/31/26,1235.5,\n"
              "Café,,,-1.01\n")
        << type;
  }
}

// The office library's workbook, through a library that writes down what it is told.
class SheetExportTest : public ReportTest {
 protected:
  void InstallOffice() {
    AppGetState().commonFolder = FilesGetProgramFolder();  // private to the test
    ASSERT_TRUE(WriteWholeFile(JoinPath(AppGetState().commonFolder, "libZQOffice.so"),
                               *ReadWholeFile(QUILLET_RECORDING_OFFICE)));
  }
  static ReportOptions ToWorkbook() {
    return {.quiet = true,
            .destination = Destination::kExportFile,
            .exportMode = ExportMode::kSpreadsheet,
            .exportPath = PathOf("ledger.XLS")};
  }
  std::vector<std::string> Commands() {
    std::vector<std::string> lines;
    const std::string log = Contents("ledger.XLS.log");
    for (size_t at = 0, end; at < log.size(); at = end + 1) {
      end = log.find('\n', at);
      lines.push_back(log.substr(at, end - at));
    }
    return lines;
  }
};

TEST_F(SheetExportTest, WithoutTheLibraryTheReportSaysSoAndDoesNotOpen) {
  bool opened = true;
  user.Start([&] {
    TagRepInfo report(ToWorkbook());
    opened = ReportOpen(report, "Ledger");
  });
  user.Dismiss("Unable to load libZQOffice.so");
  ASSERT_TRUE(user.Finished());
  EXPECT_FALSE(opened);
}

TEST_F(SheetExportTest, TheDialogOffersTheWorkbookOnlyToAReportThatAsksWhenTheLibraryIsThere) {
  InstallOffice();
  Print(Ledger);
  user.Fill("Print to:", "Spreadsheet file");
  user.Press(Key::kRight);  // the last item
  EXPECT_NE(user.Read("Print to:"), "Spreadsheet");
  user.Press(Key::kEsc);
  ASSERT_TRUE(user.Finished());

  Print(Ledger, {.offerSpreadsheet = true});
  user.Fill("Print to:", "Spreadsheet");
  user.Fill("File name:", "ledger");
  user.Press(Key::kF10);
  ASSERT_TRUE(user.Finished());
  EXPECT_THAT(Commands(), testing::Contains("close"));
}

// Each page becomes a worksheet, begun when its first line comes; values land in the columns
// of the layout that their places fall in, and the heading's cells keep their own fonts.
TEST_F(SheetExportTest, PagesBecomeWorksheetsAndValuesCellsOfTheLayout) {
  InstallOffice();
  Print(
      [](TagRepInfo& report) {
        EXPECT_EQ(ReportSheetColumnAt(report, 25), 3);  // the even grid of a normal report
        EXPECT_EQ(ReportSheetColumnAt(report, 95), 8);
        ASSERT_TRUE(ReportSheetColumns(report, kLedgerColumns, kSheetColumns));
        EXPECT_EQ(ReportSheetColumnAt(report, 25), 2);
        EXPECT_EQ(ReportSheetColumnAt(report, 95), 4);  // past the last: the last
        Ledger(report);
      },
      ToWorkbook());
  ASSERT_TRUE(user.Finished());
  const std::vector<std::string> commands = Commands();
  EXPECT_THAT(commands[0], HasSubstr("open, body font"));
  EXPECT_EQ(commands[1], "layout 0: 0-10 10-20 20-30 30-40 40-50 50-60 60-70 70-80 edges 1 5 8");
  EXPECT_EQ(commands[2], "layout 1: 0-20 21-29 30-42 43-55 edges 1 2 4");
  EXPECT_THAT(commands,
              testing::Contains(testing::StartsWith("row 1 column 1: \"Date : 03/09/26\"")));
  EXPECT_THAT(commands, testing::Contains(testing::MatchesRegex(
                            "row [0-9]+ column 2: \"Harbour Supply\" aligned 3 in .*")));
  EXPECT_THAT(commands, testing::Contains(
                            testing::MatchesRegex("row [0-9]+ column 3: \"1,234.50\" aligned 2")));
  EXPECT_THAT(commands,
              testing::Contains(testing::MatchesRegex("row [0-9]+ column 1: border 16 1 2")));
  // The second page starts a worksheet; the last page break is never followed, and the first
  // worksheet is selected before the close.
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "add worksheet"), 1);
  EXPECT_THAT(std::vector(commands.end() - 3, commands.end()),
              ElementsAre("count worksheets", "select worksheet 1", "close"));
}

TEST_F(SheetExportTest, TwoPageBreaksWithoutALineLeaveAnEmptyWorksheet) {
  InstallOffice();
  Print(
      [](TagRepInfo& report) {
        ReportWriteColumns(report, kLedgerColumns, {"First"});
        ReportNewPage(report);
        ReportNewPage(report);
        ReportWriteColumns(report, kLedgerColumns, {"Third"});
      },
      ToWorkbook());
  ASSERT_TRUE(user.Finished());
  const std::vector<std::string> commands = Commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "add worksheet"), 2);
  EXPECT_THAT(commands, testing::Contains("select worksheet 3"));
}

}  // namespace
