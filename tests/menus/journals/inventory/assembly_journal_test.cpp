#include "menus/journals/inventory/assembly_journal.h"

#include <algorithm>

#include "base/include/periods.h"
#include "base/include/records/assembly.h"
#include "messages/posting_errors.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"
#include "tests/support/unreadable_record.h"

namespace {

using testing::ElementsAre;

class AssemblyJournalTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddProduct({.code = "PAN", .description = "Saute pan"});
    books.Change<TagProduct>(FileNo::kProducts, "PAN", [](auto& pan) { pan.warehouse = "NTH"; });
    AddService({.code = "LABOR", .description = "Fitting"});
    AddProduct({.code = "KIT", .description = "Pan kit"});
    Add("00001", "KIT", AssemblyKind::kAssemble, {{"PAN", 2, 0}, {"LABOR", 1, 0}});
    Add("00002", "GONE", AssemblyKind::kDisassemble, {{"NOSUCH", 3, 0}});
    Add("00003", "KIT", AssemblyKind::kAssemble, {{"PAN", 4, 1}}, true);
  }

  struct Part {
    std::string_view code;
    double needed;
    double shortage;
  };
  void Add(std::string_view number, std::string_view product, AssemblyKind kind,
           std::initializer_list<Part> parts, bool posted = false) {
    TagAsmTranHdr header;
    header.number = number;
    header.product = product;
    header.reference = "ref";
    header.date = kTestToday;
    header.periodStamp = PeriodStampOfDate(kTestToday);
    header.posted = posted;
    header.kind = kind;
    header.quantity = 2;
    header.totalCost = 22;
    header.purchaseFraction = 1;
    books.Add(FileNo::kAssemblyTranHeaders, header);
    int16_t sequence = 0;
    for (const Part& part : parts) {
      TagAsmTranLine line;
      line.number = number;
      line.line = ++sequence;
      line.component = part.code;
      line.overridden = part.shortage > 0;
      line.available = 10;
      line.needed = part.needed;
      line.shortage = part.shortage;
      line.newOnHand = 10 - part.needed;
      line.cost = 6 * part.needed;
      line.fraction = 1;
      books.Add(FileNo::kAssemblyTranLines, line);
    }
  }
};

TEST_F(AssemblyJournalTest, PrintsEachUnpostedAssemblyWithItsComponentsAndStampsIt) {
  user.Pick("Journals", "Assembly");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);                         // to the screen
  for (int missing = 0; missing < 2; ++missing) {  // the built product, then the component
    EXPECT_THAT(user.Read("Transaction"), "00002");
    user.Press(Key::kEnter);
  }
  const PrintedReport report = ReadPreview(user);
  EXPECT_EQ(user.Title(), "Preview: Message Log");
  user.Press(Key::kEsc);
  EXPECT_EQ(report.Line("00001"), "00001 03/15/26 KIT Pan kit ref No Assembly 2.00 22.00");
  EXPECT_EQ(report.Line("PAN"), "PAN Saute pan NTH No Each 10 2 0 8 12.00");
  EXPECT_EQ(report.Line("LABOR"), "LABOR Fitting No Hour 10 1 0 9 6.00");
  // A product that is gone takes nothing from the one read before it.
  EXPECT_EQ(report.Line("00002"), "00002 03/15/26 GONE ref No Disassembly 2.00 22.00");
  EXPECT_EQ(report.Line("NOSUCH"), "NOSUCH ** Item not found ** No 0 3 3 0 18.00");
  EXPECT_THAT(report.Lines("Overridden:"), ElementsAre("Components: 2 Overridden: No Short: No",
                                                       "Components: 1 Overridden: No Short: Yes"));
  EXPECT_EQ(report.Line("Transactions:"),
            "Transactions: 2 Components: 3 Non-override dollars: 44.00");
  EXPECT_EQ(report.Line("00003"), "");

  for (const auto& header : books.All<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders)) {
    EXPECT_EQ(header.journalDate, header.posted ? Date() : kTestToday) << header.number.view();
  }
}

// Nothing is posted from a listing, so a missing item there is only printed as such.
TEST_F(AssemblyJournalTest, AListingPrintsEveryAssemblyWithoutAskingAboutMissingItems) {
  user.Pick("Journals", "Assembly");
  user.Fill("Report type:", "Listing");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);  // to the screen
  const PrintedReport report = ReadPreview(user);
  EXPECT_EQ(user.Title(), "Test Company - Quillet Accounting");  // and no log to show
  EXPECT_EQ(report.Line("00002"), "00002 03/15/26 GONE ref No Disassembly 2.00 22.00");
  EXPECT_EQ(report.Line("NOSUCH"), "NOSUCH ** Item not found ** No 0 3 3 0 18.00");
  EXPECT_EQ(report.Line("00003"), "00003 03/15/26 KIT Pan kit ref Yes Assembly 2.00 22.00");
  EXPECT_EQ(report.Line("Transactions:"),
            "Transactions: 3 Components: 4 Non-override dollars: 66.00");
  for (const auto& header : books.All<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders)) {
    EXPECT_EQ(header.journalDate, Date()) << header.number.view();
  }
}

// Each heading row has its own columns; the quantities are texts of eleven characters in their
// twelve, and the posted and type texts stand centred and to the right.
TEST_F(AssemblyJournalTest, HeadingsAndColumnsStandInTheirPlaces) {
  user.Pick("Journals", "Assembly");
  user.Fill("Report type:", "Listing");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  const auto& page = report.pages.at(0);
  struct Case {
    std::string_view row;
    std::string_view text;
    std::vector<size_t> places;
  };
  const Case cases[] = {
      {"Non Override", "Quantity", {100}},
      {"Non Override", "Non Override Dollars", {115}},
      {"Reference", "Assembled", {100, 115}},
      {"Reference", "Type", {88}},
      {"00001", " No ", {81}},
      {"00003", "Yes", {81}},
      {"00001", "Assembly", {91}},
      {"00001", "2.00", {108, 123}},
      {"New Quantity", "Buying", {65}},
      {"New Quantity", "Dollars", {129}},
      {"Shifted", "Measure", {63}},
      {"Shifted", "Available", {72}},
      {"Shifted", "Shifted", {129}},
      {"Saute", "10", {81}},
      {"Saute", " 2 ", {94}},
      {"Saute", "12.00", {131}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Places(page, test.row, test.text), test.places) << test.row << ": " << test.text;
  }
}

// A delimited file takes the lines of the transactions and components only: their headings are
// in the headings' font, and the summaries are texts.
TEST_F(AssemblyJournalTest, ADelimitedFileTakesOnlyTheLines) {
  user.Pick("Journals", "Assembly");
  user.Fill("Report type:", "Listing");
  user.Press(Key::kF10);
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_EQ(file.substr(0, file.find('\n')),
            R"("00001","03/15/26","","KIT","Pan kit","ref","No","Assembly",2.00,22.00)"
            "\r");
  EXPECT_EQ(file.find("Quantity"), std::string::npos);
  EXPECT_EQ(file.find("Components:"), std::string::npos);
  EXPECT_EQ(std::ranges::count(file, '\n'), 7);
}

// A component section that runs on to another page has the title at the left, in its font, and
// a blank line under it, then the selection and the component headings again.
TEST_F(AssemblyJournalTest, ComponentsRunOnUnderTheTitleAtTheLeft) {
  Add("00004", "KIT", AssemblyKind::kAssemble, {});
  for (int16_t line = 1; line <= 80; ++line) {
    TagAsmTranLine part;
    part.number = "00004";
    part.line = line;
    part.component = "PAN";
    part.fraction = 1;
    books.Add(FileNo::kAssemblyTranLines, part);
  }
  user.Pick("Journals", "Assembly");
  user.Fill("Report type:", "Listing");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  ASSERT_GE(report.pages.size(), 2U);
  const auto& first = report.pages[0];
  const auto& next = report.pages[1];
  const auto title = std::ranges::find(first, std::string(60, ' ') + "Assembly Listing");
  EXPECT_NE(title, first.end());
  const auto runOn = std::ranges::find(next, "Assembly Listing");
  ASSERT_NE(runOn, next.end());
  ASSERT_LT(runOn + 3, next.end());
  EXPECT_EQ(*(runOn + 1), "");
  EXPECT_THAT(*(runOn + 2), testing::HasSubstr("Select: Transaction From: FIRST"));
  EXPECT_THAT(Places(next, "New Quantity", "Component"), ElementsAre(5, 20));
}

// A component whose product cannot be read ends its section there, which still gives its sums.
TEST_F(AssemblyJournalTest, AComponentThatCannotBeReadEndsItsSectionWithItsSummaryLine) {
  AddProduct({.code = "WOK", .description = "Wok"});
  Add("00004", "KIT", AssemblyKind::kAssemble, {{"WOK", 1, 0}, {"LABOR", 1, 0}});
  const UnreadableRecord wok(FileNo::kProducts, "WOK");
  user.Pick("Journals", "Assembly");
  user.Fill("Report type:", "Listing");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);  // to the screen
  user.Dismiss("ZQAPROD");
  const PrintedReport report = ReadPreview(user);
  EXPECT_EQ(report.Line("Wok"), "");
  EXPECT_THAT(report.Lines("Overridden:"), ElementsAre("Components: 2 Overridden: No Short: No",
                                                       "Components: 1 Overridden: No Short: Yes",
                                                       "Components: 1 Overridden: Yes Short: Yes",
                                                       "Components: 0 Overridden: No Short: No"));
  EXPECT_EQ(report.Line("Transactions:"),
            "Transactions: 4 Components: 4 Non-override dollars: 88.00");
}

}  // namespace
