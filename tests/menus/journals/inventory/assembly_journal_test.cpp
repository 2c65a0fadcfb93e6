#include "menus/journals/inventory/assembly_journal.h"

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
