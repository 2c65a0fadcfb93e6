#include "menus/journals/inventory/assembly_reports.h"

#include <fmt/core.h>

#include "base/include/records/assembly.h"
#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

class AssemblyReportsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddProduct({.code = "KIT",
                .description = "Pan kit",
                .units = 24,
                .purchaseFraction = 12,
                .salesFraction = 12});
    AddProduct({.code = "PAN", .description = "Saute pan"});
    AddProduct({.code = "SET", .description = "Kitchen set"});
    AddService({.code = "FIT", .description = "Fitting"});
    for (const char* code : {"KIT", "SET"}) {
      books.Change<TagProduct>(FileNo::kProducts, code, [](auto& kit) {
        kit.hasComponents = true;
        kit.warehouse = "NTH";
      });
    }
    Add("KIT", 1, "PAN", 2);
    Add("KIT", 2, "FIT", 1);
    Add("KIT", 3, "GONE", 1);
    Add("SET", 1, "KIT", 1);
    Add("SET", 2, "PAN", 3);
  }
  void Add(std::string_view assembly, int16_t line, std::string_view component, double units) {
    TagAssemblyComponent part;
    part.assembly = assembly;
    part.line = line;
    part.component = component;
    part.quantity = units;
    books.Add(FileNo::kAssemblyComponents, part);
  }
  using Report = void (*)(std::string_view, std::string_view);
  PrintedReport Print(Report report, std::string_view from, std::string_view to) {
    user.Start([=] { report(from, to); });
    return PreviewReport(user);
  }
};

TEST_F(AssemblyReportsTest, EachAssemblyWithItsComponents) {
  const PrintedReport report = Print(AssemblyReportPrint, "", "KIT");
  EXPECT_THAT(report.Lines("NTH"),
              ElementsAre("KIT NTH Pan kit 2.00 PAN Saute pan 2 No", "NTH FIT Fitting 1 No",
                          "NTH GONE ** Not on file ** 1 No"));
  EXPECT_EQ(report.Line("SET"), "");

  const PrintedReport set = Print(AssemblyReportPrint, "SET", "");
  EXPECT_EQ(set.Line("KIT"), "SET NTH Kitchen set 0 KIT Pan kit 0.01 Yes");
}

TEST_F(AssemblyReportsTest, TheScreensAskForTheRange) {
  user.Pick("Reports", "Assembly", "Assembly Report");
  user.Enter("To product:", "KIT");
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Lines("NTH").size(), 3u);

  user.Pick("Reports", "Assembly", "Component Analysis");
  user.Enter("From product:", "FIT");
  user.Enter("To product:", "FIT");
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Line("FIT"), "FIT Fitting 1 KIT Pan kit NTH");
}

TEST_F(AssemblyReportsTest, EachComponentWithTheAssembliesThatUseIt) {
  const PrintedReport report = Print(ComponentReportPrint, "PAN", "PAN");
  EXPECT_THAT(report.Lines("NTH"),
              ElementsAre("PAN Saute pan 2 KIT Pan kit NTH", "3 SET Kitchen set NTH"));
  user.Start([] { ComponentReportPrint("X", ""); });
  user.Dismiss(Msg::kNothingToReport);
}

// The first row of the first page that holds `part`.
std::string RowOf(const PrintedReport& report, std::string_view part) {
  for (const std::string& row : report.pages.at(0)) {
    if (row.find(part) != std::string::npos) return row;
  }
  return {};
}

// The runs of '-' in a row, as (start, length).
std::vector<std::pair<int, int>> Rules(std::string_view row) {
  std::vector<std::pair<int, int>> rules;
  for (size_t start = row.find('-'); start != std::string_view::npos;) {
    const size_t end = std::min(row.find_first_not_of('-', start), row.size());
    rules.emplace_back(static_cast<int>(start), static_cast<int>(end - start));
    start = row.find('-', end);
  }
  return rules;
}

TEST_F(AssemblyReportsTest, EachReportStandsInItsColumns) {
  struct Place {
    std::string_view row;
    std::string_view text;
    size_t column;
  };
  const PrintedReport assemblies = Print(AssemblyReportPrint, "KIT", "KIT");
  for (const Place& place : std::initializer_list<Place>{
           {"O.H. Units", "Product", 1},
           {"O.H. Units", "WHC", 17},
           {"O.H. Units", "O.H. Units", 56},  // to the right of its eleven
           {"O.H. Units", "Components", 67},
           {"O.H. Units", "Units Req.", 116},
           {"O.H. Units", "Assembly", 127},
           {"Saute pan", "Pan kit", 23},
           {"Saute pan", "2.00", 62},
           {"Saute pan", "PAN", 67},
           {"Saute pan", "2 No", 125},
       }) {
    EXPECT_EQ(RowOf(assemblies, place.row).find(place.text), place.column) << place.text;
  }
  const auto& rows = assemblies.pages.at(0);
  const auto heading = std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("O.H. Units") != std::string::npos; });
  ASSERT_NE(heading, rows.end());
  EXPECT_THAT(
      Rules(*(heading + 1)),
      ElementsAre(std::pair(1, 14), std::pair(17, 5), std::pair(23, 30), std::pair(55, 11),
                  std::pair(67, 14), std::pair(84, 30), std::pair(115, 11), std::pair(127, 8)));

  // The component report centres its headings in their columns.
  const PrintedReport components = Print(ComponentReportPrint, "PAN", "PAN");
  for (const Place& place : std::initializer_list<Place>{
           {"Units Req.", "Components", 4},
           {"Units Req.", "Description", 31},
           {"Units Req.", "Units Req.", 58},
           {"Units Req.", "Product", 77},
           {"Units Req.", "WHC", 129},
           {"Saute pan", "Saute pan", 19},
           {"Saute pan", "2  KIT", 68},
           {"Saute pan", "Pan kit", 92},
           {"Saute pan", "NTH", 128},
       }) {
    EXPECT_EQ(RowOf(components, place.row).find(place.text), place.column) << place.text;
  }
}

// The column headings are in the heading font, which keeps them out of a delimited file.
TEST_F(AssemblyReportsTest, ADelimitedFileHasOnlyTheLines) {
  for (const auto& [report, code] :
       {std::pair<Report, std::string_view>{AssemblyReportPrint, "KIT"},
        {ComponentReportPrint, "PAN"}}) {
    user.Start([report = report, code = code] { report(code, code); });
    EXPECT_THAT(ReportAsFile(user, "Delimited file"),
                testing::StartsWith(fmt::format("\"{}\"", code)));
  }
}

// The columns of an assembly, or of a component, are left out of the lines under its first, in a
// delimited file too.
TEST_F(AssemblyReportsTest, TheLinesUnderTheFirstOfAGroupLeaveItsColumnsOut) {
  user.Start([] { AssemblyReportPrint("KIT", "KIT"); });
  EXPECT_EQ(ReportAsFile(user, "Delimited file"),
            "\"KIT\",\"NTH\",\"Pan kit\",\"       2.00\",\"PAN\",\"Saute pan\","
            "\"          2\",\"No\"\r\n"
            "\"NTH\",\"FIT\",\"Fitting\",\"          1\",\"No\"\r\n"
            "\"NTH\",\"GONE\",\"** Not on file **\",\"          1\",\"No\"\r\n");
  user.Start([] { ComponentReportPrint("PAN", "PAN"); });
  EXPECT_EQ(ReportAsFile(user, "Delimited file"),
            "\"PAN\",\"Saute pan\",\"            2\",\"KIT\",\"Pan kit\",\"NTH\"\r\n"
            "\"            3\",\"SET\",\"Kitchen set\",\"NTH\"\r\n");
}

// A line that fills the page starts the next under its heading; a user who stops before the first
// line is told that nothing was printed.
TEST_F(AssemblyReportsTest, EachPageEndsWhereItsLastLineFillsIt) {
  for (int16_t line = 1; line <= 80; ++line) Add("BIG", line, "PAN", 1);
  const auto lines = [](const std::vector<std::string>& page) {
    return std::ranges::count_if(
        page, [](const std::string& row) { return row.find("Saute pan") != std::string::npos; });
  };
  const PrintedReport big = Print(AssemblyReportPrint, "BIG", "BIG");
  const auto fill = lines(big.pages.at(0));
  ASSERT_GT(fill, 10);
  for (int16_t line = 1; line <= fill; ++line) Add("FULL", line, "PAN", 1);
  const PrintedReport full = Print(AssemblyReportPrint, "FULL", "FULL");
  ASSERT_EQ(full.pages.size(), 2u);
  EXPECT_EQ(lines(full.pages[1]), 0);
  EXPECT_THAT(full.pages[1], testing::Contains(testing::HasSubstr("O.H. Units")));

  user.Start([] { AssemblyReportPrint("BIG", "BIG"); });
  user.TypeAhead({Key::kEnter, Key::kEsc});  // to the screen, and stop
  user.Answer(Msg::kAskStopReport, "Yes");
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(PreviewedPages(), nullptr);
}

}  // namespace
