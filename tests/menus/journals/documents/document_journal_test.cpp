#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/system_preferences.h"
#include "menus/journals/documents/journal_run.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The line of `page` after the first that holds `part`.
std::string LineAfter(const std::vector<std::string>& page, std::string_view part) {
  const auto line = std::ranges::find_if(
      page, [&](const std::string& row) { return row.find(part) != std::string::npos; });
  return line == page.end() || line + 1 == page.end() ? "" : *(line + 1);
}

struct Place {
  std::string_view row;
  std::string_view text;
  std::vector<size_t> places;
};
void ExpectPlaces(const std::vector<std::string>& page, std::initializer_list<Place> places) {
  for (const Place& place : places) {
    EXPECT_EQ(Places(page, place.row, place.text), place.places) << place.row << ": " << place.text;
  }
}

constexpr Date kMarch{2026, 3, 10};

struct Document {
  DocClass docClass = DocClass::kInvoice;
  std::string_view number;
  std::string_view department = "A";
  Date date = kMarch;
  bool posted = false;
  DocLineKind kind = DocLineKind::kProduct;
  std::string_view item = "MUG";
  double units = 0;
  double amount = 0;
};

class DocumentJournalTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddProduct({.code = "MUG", .description = "Mug", .price = 100, .salesFraction = 12});
    AddService({.code = "MUG", .description = "Glazing", .price = 40});
    Add({.number = "0000000001", .units = 18, .amount = 165});
    Add({.number = "0000000002", .posted = true, .units = 12, .amount = 1000});
    Add({.number = "0000000003", .date = {2026, 4, 1}, .units = 12, .amount = 2000});
    Add({.docClass = DocClass::kReturn, .number = "0000000001", .units = 6, .amount = 55});
    Add({.number = "0000000004", .kind = DocLineKind::kService, .units = 2, .amount = 60});
    Add({.number = "0000000005",
         .department = "B",
         .kind = DocLineKind::kCode,
         .item = "C FRT",
         .amount = 7});
  }

  // Of one line, with taxes of 1 and 2 and a payment of 5.
  void Add(const Document& wanted, DocKind kind = DocKind::kInvoice) {
    TagDocHdr header;
    TagDocLine line;
    header.key = line.key = {wanted.docClass, Text<11>(wanted.number), 0};
    header.department = line.department = Text<6>(wanted.department);
    header.periodStamp = line.periodStamp = PeriodStampOfDate(wanted.date);
    header.subtotal = line.extendedAmount = wanted.amount;
    header.date = wanted.date;
    header.posted = wanted.posted;
    header.printed = true;
    header.taxes[0].amount = 1;
    header.taxes[1].amount = 2;
    header.total = wanted.amount + 3;
    header.payment = 5;
    header.netToPay = wanted.amount - 2;
    line.kind = wanted.kind;
    line.item = wanted.item;
    line.shipped = wanted.units;
    books.Add(DocKindOf(kind).headers, header);
    books.Add(DocKindOf(kind).lines, line);
  }
  std::string Marks() {
    std::string marks;
    for (const auto& header : books.All<TagDocHdr>(FileNo::kBillingHeaders)) {
      marks += header.printedOnJournal ? 'Y' : '-';
    }
    return marks;
  }
  PrintedReport Print() {
    user.Press(Key::kF10);
    return PreviewReport(user);
  }
  // Ends on the first "From".
  void StartListing(std::string_view journal) {
    user.Pick("Journals", journal);
    user.Enter("Report type:", "Listing");
    user.Press(Key::kEsc);
  }
};

TEST_F(DocumentJournalTest, PrintsAndMarksTheUnpostedDocumentsOfThePeriod) {
  user.Pick("Journals", "Billing");
  EXPECT_EQ(user.Read("Date:"), "03/31/26");
  EXPECT_FALSE(user.CanChange("Print:"));
  const PrintedReport report = Print();

  EXPECT_EQ(report.pages.size(), 2);
  EXPECT_EQ(report.Line("Select:"), "Select: Date From: 03/01/26 To: 03/31/26");
  EXPECT_EQ(report.Line("Ret. A"), "Ret. A 0000000001 03/10/26 55.00 0.00 3.00 58.00 5.00 53.00");
  EXPECT_THAT(report.Lines("otal "),
              ElementsAre(testing::HasSubstr("Net to Pay"),
                          "Total invoices 225.00 0.00 6.00 231.00 10.00 221.00",
                          "Total returns -55.00 0.00 -3.00 -58.00 5.00 -53.00",
                          "Department total 170.00 0.00 3.00 173.00 15.00 168.00",
                          "Total invoices 7.00 0.00 3.00 10.00 5.00 5.00",
                          "Department total 7.00 0.00 3.00 10.00 5.00 5.00",
                          "Total products 110.00", "Total services 60.00",
                          "Department total 170.00", "Total codes 7.00", "Department total 7.00"));
  EXPECT_THAT(
      report.Lines("GRAND"),
      ElementsAre("GRAND TOTALS 177.00 0.00 6.00 183.00 20.00 173.00", "GRAND TOTAL 177.00"));
  EXPECT_THAT(report.Lines("MUG"),
              ElementsAre(testing::EndsWith("MUG Mug 1.00 110.00 110.00 100.00 10.00"),
                          "A Service MUG Glazing 2 60.00 30.00 40.00 -25.00"));
  EXPECT_THAT(report.Line("C FRT"), testing::MatchesRegex("B Code C FRT [^0-9]* 7.00"));
  EXPECT_EQ(Marks(), "Y--YYY");
}

TEST_F(DocumentJournalTest, AListingKeepsToItsRangesAndMarksNothing) {
  StartListing("Billing");
  user.Type("2");
  user.Enter("To:", "1");
  user.Press(Key::kEsc);
  user.Press(Key::kF10);
  user.Dismiss(Msg::kRangeIsReversed);
  EXPECT_EQ(user.Read("From:"), "0000000002");
  user.Enter("To:", "3");
  user.Press(Key::kEsc);
  PrintedReport report = Print();
  EXPECT_THAT(report.Lines("Inv. A"), ElementsAre(testing::StartsWith("Inv. A 0000000002"),
                                                  testing::StartsWith("Inv. A *0000000003")));
  EXPECT_EQ(report.Line("GRAND TOTAL "), "GRAND TOTAL 3000.00");

  StartListing("Billing");
  user.Enter("To:", "");
  user.Choose("Subtotal");
  user.Press(Key::kF5);
  user.Choose("0000000004");
  EXPECT_EQ(user.Read("From#2"), "60.00");
  user.Fill("From#2", "50");
  user.Fill("Print:", "Returns Only");
  report = Print();
  EXPECT_EQ(report.Line("GRAND TOTAL "), "GRAND TOTAL -55.00");
  EXPECT_EQ(Marks(), "------");
}

TEST_F(DocumentJournalTest, RefusesAPeriodThatIsNotReady) {
  user.Pick("Journals", "Billing");
  user.Enter("Date:", "01/01/25");
  user.Dismiss(Msg::kDateOutsideFiscalYears);
  user.Fill("Date:", "02/01/26");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNothingToReport);

  books.ChangeSettings<TagSystemPref>(
      [](auto& preferences) { preferences.posting[PostingLedger::kBilling].requireForm = true; });
  books.Change<TagDocHdr>(FileNo::kBillingHeaders, {DocClass::kInvoice, "0000000004", 0},
                          [](TagDocHdr& header) { header.printed = false; });
  user.Pick("Journals", "Billing");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kBillingFormsNotPrinted);
  EXPECT_EQ(Marks(), "------");
}

TEST_F(DocumentJournalTest, PurchasingLeavesOutOrdersAndNamesAMissingProduct) {
  Add({.number = "1", .item = "ZGONE", .units = 4, .amount = 10}, DocKind::kPurchaseReturn);
  Add({.docClass = DocClass::kOrder, .number = "2", .kind = DocLineKind::kMessage, .amount = 99},
      DocKind::kPurchaseReturn);
  StartListing("Purchasing");
  const PrintedReport report = Print();
  EXPECT_EQ(report.Line("GRAND TOTALS"), "GRAND TOTALS 10.00 3.00 13.00");
  EXPECT_EQ(report.Line("ZGONE"), "A Product ZGONE ** Item not found ** 4 10.00 2.50 0.00 0.00");

  user.Pick("Journals", "Purchasing");
  user.Press(Key::kF10, 2);
  EXPECT_EQ(user.Read("Product:"), "ZGONE");
  user.Click("Continue");
  EXPECT_EQ(ReadPreview(user).Line("GRAND TOTALS"), "GRAND TOTALS 10.00 3.00 13.00");
  EXPECT_THAT(ReadPreview(user).Lines("ZGONE"), Not(IsEmpty()));
}

// The headings have their own rows: the first over the party and the document, the second with
// the amounts' headings centred over them, ruled by its own widths. A name runs on to 25
// characters, and the date that follows it moves on past them.
TEST_F(DocumentJournalTest, BillingColumnsStandInTheirPlaces) {
  books.Change<TagDocHdr>(FileNo::kBillingHeaders, {DocClass::kInvoice, "0000000004", 0},
                          [](TagDocHdr& header) {
                            header.billTo.name = "Harbourside Provisions Company";
                            header.party = "HARBOUR";
                          });
  user.Pick("Journals", "Billing");
  const PrintedReport report = Print();
  ASSERT_EQ(report.pages.size(), 2U);
  const auto& documents = report.pages[0];
  ExpectPlaces(documents, {{"Cust.", "Cust.", {6}},
                           {"Cust.", "Inv/Ret", {15}},
                           {"Cust.", "Customer", {26}},
                           {"Net to Pay", "Type", {0}},
                           {"Net to Pay", "Dept", {6}},
                           {"Net to Pay", "Number", {13}},
                           {"Net to Pay", "Code", {24}},
                           {"Net to Pay", "Name", {35}},
                           {"Net to Pay", "Date", {57}},
                           {"Net to Pay", "Gross", {66 + 3}},
                           {"Net to Pay", "Freight", {78 + 1}},
                           {"Net to Pay", "Tax", {89 + 3}},
                           {"Net to Pay", "Total", {100 + 3}},
                           {"Net to Pay", "Amount Paid", {112}},
                           {"Net to Pay", "Net to Pay", {125}},
                           {"HARBOUR", "Harbourside Provisions", {35}},
                           {"HARBOUR", "Harbourside Provisions Co 03/10/26", {35}},
                           {"Total invoices", "Total invoices", {35}}});
  const std::string rule = LineAfter(documents, "Net to Pay");
  EXPECT_EQ(rule.substr(0, 24), "----- -----  ---------- ");  // nothing over the marker
  EXPECT_EQ(rule.substr(112), "------------ -----------");

  const auto& items = report.pages[1];
  // One line is left between the subtitle and the headings.
  const auto subtitle = std::ranges::find_if(
      items, [](const std::string& row) { return row.find("Item Distribution") != row.npos; });
  ASSERT_LT(subtitle + 2, items.end());
  EXPECT_EQ(subtitle[1], "");
  EXPECT_THAT(subtitle[2], testing::StartsWith("Dept."));
  ExpectPlaces(items, {{"Dept.", "Units", {81}},
                       {"Dept.", "Amount", {99 - 5}},
                       {"Dept.", "Sales Price", {113}},
                       {"Dept.", "% Variance", {126}},
                       {"Mug", "1.00", {82}},
                       {"Mug", "110.00", {94, 106}},
                       {"Mug", "100.00", {118}},
                       {"Mug", "10.00", {95, 107, 131}},
                       {"Total products", "Total products", {42}}});
  EXPECT_EQ(LineAfter(items, "Dept.").substr(81),
            "------- ----------- ----------- ----------- -----------");
}

// The purchasing journal's vendor type is ruled by its own width, and its marker stands at 13.
TEST_F(DocumentJournalTest, PurchasingColumnsStandInTheirPlaces) {
  Add({.number = "1", .units = 4, .amount = 10}, DocKind::kPurchaseReturn);
  StartListing("Purchasing");
  const PrintedReport report = Print();
  const auto& documents = report.pages.at(0);
  ExpectPlaces(documents, {{"MR/Ret", "Vendor", {7, 27}},
                           {"MR/Ret", "MR/Ret", {16}},
                           {"Total", "Type", {0, 7}},
                           {"Total", "Number", {16}},
                           {"Total", "Name", {40}},
                           {"Total", "Gross", {76}},
                           {"Total", "Tax", {88}},
                           {"Total", "Total", {100}},
                           {"Recvd.", "*", {13}},
                           {"Recvd.", "1 ", {16}},
                           {"Total received", "Total received", {40}}});
  EXPECT_EQ(LineAfter(documents, "Code").substr(0, 27), "------ -----    ---------- ");
}

// A page that the documents run on to has the title, the selection and both heading rows again.
TEST_F(DocumentJournalTest, TheDocumentsRunOnUnderTheirHeadings) {
  for (int number = 10; number < 90; ++number) {
    Add({.number = fmt::format("00000000{}", number), .units = 1, .amount = 1});
  }
  user.Pick("Journals", "Billing");
  const PrintedReport report = Print();
  ASSERT_GE(report.pages.size(), 3U);
  const auto& next = report.pages[1];
  const auto title = std::ranges::find(next, std::string(60, ' ') + "Billing Journal");
  ASSERT_NE(title, next.end());
  ASSERT_LT(title + 6, next.end());
  EXPECT_THAT(*(title + 1), testing::HasSubstr("Select: Date"));
  EXPECT_EQ(*(title + 4), "      Cust.    Inv/Ret    Customer");
  EXPECT_THAT(*(title + 5), testing::StartsWith("Type  Dept   Number"));
  EXPECT_THAT(*(title + 6), testing::StartsWith("----- -----  ----------"));
  EXPECT_THAT(*(title + 7), testing::StartsWith("Inv.  A      00000000"));
}

// Totals that end on the last line of a page leave the next document to the next page, under the
// headings, not past the foot of this one.
TEST_F(DocumentJournalTest, ADocumentAfterTotalsAtTheFootStartsTheNextPage) {
  const int lines = PreviewLinesPerPage(user, {.wide = true});
  // The department's total follows the ten lines of the headings, its two invoices, its return
  // and their totals; these invoices bring it down to the last line of the page.
  for (int number = 0; number < lines - 18; ++number) {
    Add({.number = fmt::format("00000001{:02}", number), .units = 1, .amount = 1});
  }
  user.Pick("Journals", "Billing");
  const PrintedReport report = Print();
  ASSERT_GE(report.pages.size(), 2U);
  EXPECT_THAT(report.pages[0].back(), testing::HasSubstr("Department total"));
  EXPECT_LE(std::ssize(report.pages[0]), lines);
  const auto& next = report.pages[1];
  const auto rule = std::ranges::find_if(
      next, [](const std::string& line) { return line.starts_with("----- -----"); });
  ASSERT_NE(rule, next.end());
  ASSERT_NE(rule + 1, next.end());
  EXPECT_THAT(*(rule + 1), testing::StartsWith("Inv.  B      0000000005"));
}

// A delimited file takes the documents' heading rows, which are in a block, and not the items',
// which are in the headings' font; a name keeps its 25 characters.
TEST_F(DocumentJournalTest, ADelimitedFileTakesTheDocumentsHeadings) {
  books.Change<TagDocHdr>(
      FileNo::kBillingHeaders, {DocClass::kInvoice, "0000000004", 0},
      [](TagDocHdr& header) { header.billTo.name = "Harbourside Provisions Company"; });
  user.Pick("Journals", "Billing");
  user.Press(Key::kF10);
  const std::vector<std::string> records = Split(ReportAsFile(user, "Delimited file"), '\n');
  ASSERT_GE(records.size(), 4U);
  EXPECT_EQ(records[0], "\r");  // the selection's line ends
  EXPECT_EQ(records[1], "\"Cust.\",\"Inv/Ret\",\"Customer\"\r");
  EXPECT_EQ(
      records[2],
      "\"Type\",\"Dept\",,\"Number\",\"Code\",\"Name\",\"Date\",\"Gross\",\"Freight\",\"Tax\","
      "\"Total\",\"Amount Paid\",\"Net to Pay\"\r");
  EXPECT_THAT(records, testing::Contains(testing::HasSubstr("\"Harbourside Provisions Co\"")));
  EXPECT_THAT(records,
              testing::Contains("\"Total invoices\",225.00,0.00,6.00,231.00,10.00,221.00\r"));
  EXPECT_THAT(records, Not(testing::Contains(testing::HasSubstr("Units"))));
}

class JournalSelectionTest : public CompanyTest {
 protected:
  template <class Header>
  void ExpectOnlyTheUnposted(CommandId command) {
    DataFile<Header> file{JournalKindOf(command).headers};
    Books::Require(file.Open());
    Header header;
    for (const char* number : {"00001", "00002", "00003"}) {
      header.number = number;
      header.posted = header.number == "00001";
      header.periodStamp = PeriodStampOfDate(kTestToday) + (header.number == "00003");
      Books::Require(file.Insert(header));
    }
    std::vector<std::string> found;
    user.Start([&] {
      TagJournalContext context(command, file);
      if (!JournalSetup(context) || !JournalSelectScreen(context)) return;
      for (auto step = JournalStep::kFirst; JournalNext(context, step, BytesOf(header));
           step = JournalStep::kNext) {
        found.push_back(header.number.str());
      }
    });
    user.Press(Key::kF10);
    EXPECT_THAT(found, ElementsAre("00002"));
  }
};

TEST_F(JournalSelectionTest, ServesTheOtherLedgers) {
  ExpectOnlyTheUnposted<TagARAPTranHdr>(CommandId::kReceivablesJournal);
  ExpectOnlyTheUnposted<TagARAPTranHdr>(CommandId::kPayablesJournal);
  ExpectOnlyTheUnposted<TagAsmTranHdr>(CommandId::kAssemblyJournal);
  ExpectOnlyTheUnposted<TagCashTranHdr>(CommandId::kCashJournal);
}

using SampleJournalsTest = SampleCompanyTest;

// With QUILLET_PICTURES set, the journals are left there as PDF files.
TEST_F(SampleJournalsTest, TheItemsAddUpToTheDocuments) {
  for (const std::string name : {"Billing", "Purchasing"}) {
    user.Pick("Journals", name);
    user.Press(Key::kF10);
    const PrintedReport report = PreviewReport(user);
    const std::string items = report.Line("GRAND TOTAL ");
    ASSERT_THAT(items, Not(IsEmpty()));
    EXPECT_THAT(report.Line("GRAND"),
                testing::StartsWith("GRAND TOTALS" + items.substr(items.rfind(' '))));

    const char* pictures = std::getenv("QUILLET_PICTURES");
    if (!pictures) continue;
    const std::string pdf = std::string(pictures) + "/" + name + ".pdf";
    std::remove(pdf.c_str());
    user.Pick("Journals", name);
    user.Press(Key::kF10);
    user.Fill("Print to:", "Printer");
    user.Fill("Printer:", "PDF");
    user.Press(Key::kF10);
    user.Enter("File name:", pdf);
  }
}

}  // namespace
