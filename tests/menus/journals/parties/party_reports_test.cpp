#include "menus/journals/parties/party_reports.h"

#include <fmt/core.h>

#include "base/include/account_table.h"
#include "base/include/records/aging_schedule.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/periods.h"
#include "base/include/records/terms.h"
#include "menus/journals/parties/aging_links.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"
#include "tests/support/printed_report.h"

namespace {

using enum OpenInvoiceType;
using testing::ElementsAre;
using testing::StartsWith;

class PartyReportsTest : public CompanyTest {
 protected:
  void AddCustomers() {
    AddCustomer({.code = "ABLE", .name = "Zed Able", .balance = 10, .salesperson = "PK"});
    AddCustomer({.code = "BAKER", .name = "Yan Baker", .balance = 30, .salesperson = "DM"});
    AddCustomer({.code = "COLE", .name = "Xia Cole", .balance = 20, .salesperson = "PK"});
  }
  void StartAging(const std::string& arguments = {}, PartyKind kind = PartyKind::kCustomer) {
    user.Start([=] { CustVendAgingReport(kind, arguments); });
  }
  void StartDirectory() {
    user.Start([] { CustVendDirectory(PartyKind::kCustomer); });
  }
  PrintedReport Print() {
    user.Press(Key::kF10);
    return PreviewReport(user);
  }
};

TEST_F(PartyReportsTest, DetailShowsEachInvoiceBalanceUnderItsAge) {
  AddCustomers();
  AddReceivable({.code = "ABLE", .invoice = "100", .amount = 250, .due = {2026, 1, 29}});
  AddReceivable({.code = "ABLE",
                 .invoice = "100",
                 .amount = 50,
                 .type = kPayment,
                 .date = {2026, 3, 1},
                 .status = OpenInvoiceStatus::kFromCash});
  AddReceivable({.code = "COLE", .invoice = "101", .amount = 9, .due = {2026, 3, 25}});
  StartAging();
  const PrintedReport report = Print();

  EXPECT_EQ(report.Line("250.00"), "100 01/15/26 01/29/26 I 250.00");
  EXPECT_EQ(report.Line("-50.00"), "03/01/26 P * -50.00 200.00");
  EXPECT_EQ(report.Line("BAKER"), "");
  EXPECT_EQ(report.Line("Grand"), "Grand Total 209.00 0.00 200.00 0.00 9.00 0.00 0.00 0.00");

  StartAging("input='default' output='view' type='2' cvbeg='COLE' cvend='COLE'");
  const PrintedReport audit = ReadPreview(user);
  EXPECT_EQ(audit.Line("Posted"), "* Not Posted F Finance Charge T Discount Taken");
  EXPECT_THAT(audit.Lines("9.00"), ElementsAre("101 01/15/26 03/25/26 01/15/26 I 9.00 Posted",
                                               "Total 9.00", "Grand Total 9.00"));
}

struct HeadingPlace {
  std::string_view heading;
  size_t at;  // where its text starts
  size_t column;
  size_t width;  // of its rule
};

void ExpectHeadings(const PrintedReport& report, std::span<const HeadingPlace> places) {
  const std::string headings = report.Row("Invoice No.");
  const std::string rule = report.Row("Invoice No.", 1);
  for (const auto& [heading, at, column, width] : places) {
    if (!heading.empty()) {
      EXPECT_EQ(headings.find(heading, column), at) << heading;
    }
    const std::string dashes = std::string(width, '-') + ' ';
    EXPECT_EQ(rule.substr(column, width + 1), dashes.substr(0, rule.size() - column)) << column;
  }
}

// The first heading stands at its column and the others in the middle of theirs; the rule under a
// customer leaves out the telephone number that it does not show.
TEST_F(PartyReportsTest, AgingHeadingsStandInTheirOwnColumns) {
  AddCustomers();
  AddReceivable({.code = "ABLE", .invoice = "100", .amount = 250, .due = {2026, 1, 29}});
  StartAging();
  const PrintedReport detail = Print();
  const auto schedule = books.Settings<TagAgingSchedule>();
  std::vector<HeadingPlace> places = {{"Invoice No.", 0, 0, 13},
                                      {"Date", 17, 14, 10},
                                      {"Due Date", 26, 25, 10},
                                      {"Code", 36, 36, 4},
                                      {"Amount", 43, 41, 11}};
  for (size_t i = 0; i < std::size(schedule.receivables); ++i) {
    const std::string_view label = schedule.receivables[i].label.view();
    const size_t column = 53 + 12 * i;
    places.push_back({label, column + (11 - label.size()) / 2, column, 11});
  }
  ExpectHeadings(detail, places);
  const std::string underParty = detail.Row("Zed Able", 1);
  EXPECT_EQ(underParty.substr(0, 15), std::string(14, '-') + ' ');
  EXPECT_EQ(underParty.substr(57, 42), std::string(41, '-') + ' ');
  EXPECT_EQ(underParty.substr(99, 17), std::string(17, ' '));
  EXPECT_EQ(underParty.substr(116), std::string(18, '-'));

  AddVendor({.code = "MILL"});
  AddPayable({.code = "MILL", .invoice = "7", .amount = 5});
  StartAging("input='default' output='view' type='2'", PartyKind::kVendor);
  const PrintedReport audit = ReadPreview(user);
  ExpectHeadings(audit, std::vector<HeadingPlace>{{"Invoice No.", 0, 0, 13},
                                                  {"Date", 14, 14, 10},
                                                  {"Due Date", 25, 25, 10},
                                                  {"DiscDate", 36, 36, 10},
                                                  {"Code", 47, 47, 6},
                                                  {"Amount", 54, 54, 11},
                                                  {"Reference", 66, 66, 15},
                                                  {"", 82, 82, 15},
                                                  {"Status", 98, 98, 12},
                                                  {"Order No", 111, 111, 10}});
  EXPECT_EQ(audit.Row("Invoice No.").find("Salesperson"), std::string::npos);
}

// Figures of nine digits and more are wider than the aging's fields, and still stand apart from
// their neighbours, on the page and in a text file.
TEST_F(PartyReportsTest, ALargeFigureDoesNotRunIntoTheOneBeforeIt) {
  AddCustomers();
  AddReceivable({.code = "ABLE", .invoice = "100", .amount = 109000000, .due = {2026, 1, 29}});
  AddReceivable({.code = "BAKER",
                 .invoice = "CM1",
                 .amount = 10000000,
                 .type = kCreditMemo,
                 .due = {2026, 1, 29}});
  const std::vector<std::string> totals = {
      "Total 109000000.00 0.00 109000000.00 0.00 0.00 0.00 0.00 0.00",
      "Total -10000000.00 0.00 -10000000.00 0.00 0.00 0.00 0.00 0.00",
      "Grand Total 99000000.00 0.00 99000000.00 0.00 0.00 0.00 0.00 0.00"};
  StartAging();
  EXPECT_EQ(Print().Lines("otal"), totals);
  StartAging();
  user.Press(Key::kF10);
  std::vector<std::string> inFile;
  for (std::string& line : Split(ReportAsFile(user, "Text file"), '\n')) {
    std::erase(line, '\r');
    if (line.find("otal ") != std::string::npos) inFile.push_back(SingleSpaced(line));
  }
  EXPECT_EQ(inFile, totals);
}

// The headings are printed in a block, which keeps the lines' font in a file.
TEST_F(PartyReportsTest, AgingHeadingsLeadADelimitedFile) {
  AddCustomers();
  AddReceivable({.code = "ABLE", .invoice = "100", .amount = 250, .due = {2026, 1, 29}});
  StartAging();
  user.Press(Key::kF10);
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_TRUE(file.substr(file.find_first_not_of("\r\n")).starts_with("\"Invoice No.\",\"Date\","))
      << file;
}

TEST_F(PartyReportsTest, AGroupThatNetsToZeroLeavesNothingToTheNext) {
  AddCustomers();
  AddReceivable({.code = "BAKER", .invoice = "1", .amount = 40, .due = {2025, 1, 1}});
  AddReceivable({.code = "BAKER", .invoice = "2", .amount = 40, .type = kCreditMemo});
  AddReceivable({.code = "ABLE", .invoice = "3", .amount = 5, .due = {2026, 3, 14}});
  AddReceivable({.code = "COLE", .invoice = "4", .amount = 6, .due = {2026, 3, 14}});
  StartAging();
  user.Fill("Sort by", "Salesperson");
  user.Fill("Report type", "Summary");
  EXPECT_THAT(Print().Lines("SubTotal"),
              ElementsAre("SubTotal 11.00 0.00 0.00 11.00 0.00 0.00 0.00 0.00"));
}

// A subtotal has no page check of its own: after a customer's total, the last line of the page
// is still its place.
TEST_F(PartyReportsTest, ASubtotalTakesTheLastLineOfThePage) {
  AddCustomers();
  const int linesPerPage = PreviewLinesPerPage(user, {.wide = true});
  const auto printBySalesperson = [this] {
    StartAging();
    user.Fill("Sort by", "Salesperson");
    return Print();
  };
  AddReceivable({.code = "BAKER", .invoice = "1", .amount = 1});
  AddReceivable({.code = "ABLE", .invoice = "2", .amount = 1});
  const PrintedReport shorter = printBySalesperson();
  const std::vector<std::string>& first = shorter.pages.at(0);
  const auto party = std::ranges::find_if(
      first, [](const std::string& row) { return row.find("Yan Baker") != std::string::npos; });
  // The party, its rule, its lines, the rule over the total, the total and a blank line.
  const int lines = linesPerPage - 6 - static_cast<int>(party - first.begin());
  ASSERT_GT(lines, 1);
  for (int i = 1; i < lines; ++i) AddReceivable({.code = "BAKER", .invoice = "1", .amount = 1});

  const PrintedReport report = printBySalesperson();
  ASSERT_GT(report.pages.size(), 1);
  EXPECT_EQ(report.pages[0].at(linesPerPage - 1).find("SubTotal"), 14);
  EXPECT_EQ(report.Lines("SubTotal").size(), 2);
}

// A summary's customer whose total would take the foot of the page begins the next, under its own
// heading again, and its group's subtotal follows it there.
TEST_F(PartyReportsTest, ASummaryCustomerAtTheFootTakesItsSubtotalToTheNextPage) {
  const int linesPerPage = PreviewLinesPerPage(user, {.wide = true});
  const auto printSummary = [this] {
    StartAging();
    user.Fill("Sort by", "Salesperson");
    user.Fill("Report type", "Summary");
    return Print();
  };
  AddCustomer({.code = "A00", .salesperson = "DM"});
  AddReceivable({.code = "A00", .invoice = "1", .amount = 1});
  const PrintedReport alone = printSummary();
  const auto& rows = alone.pages.at(0);
  const int top = static_cast<int>(
      std::ranges::find_if(rows, [](const std::string& row) { return row.starts_with("A00"); }) -
      rows.begin());
  // Each customer takes four lines, and starts while two more still fit; the first group's
  // customer and subtotal take six.
  const int customers = (linesPerPage - top - 8 + 3) / 4;
  ASSERT_GE(top + 6 + 4 * customers, linesPerPage);
  for (int i = 1; i <= customers; ++i) {
    const std::string code = fmt::format("B{:02}", i);
    AddCustomer({.code = code, .salesperson = "PK"});
    AddReceivable({.code = code, .invoice = "1", .amount = 1});
  }
  const PrintedReport report = printSummary();
  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_LE(report.pages[0].size(), linesPerPage);
  const std::string last = fmt::format("B{:02}", customers);
  EXPECT_TRUE(report.pages[1].at(top).starts_with(last)) << report.pages[1].at(top);
  EXPECT_TRUE(SingleSpaced(report.pages[1].at(top + 2)).starts_with("Total 1.00"));
  EXPECT_EQ(SingleSpaced(report.pages[1].at(top + 4)),
            fmt::format("SubTotal {0}.00 0.00 {0}.00 0.00 0.00 0.00 0.00 0.00", customers));
}

// A summary checks the page before each customer's total as a detail does, so a total never takes
// the last two lines of a page: it begins the next, under its customer's heading again.
TEST_F(PartyReportsTest, ASummaryTotalNeedsTwoLinesBelowIt) {
  const int linesPerPage = PreviewLinesPerPage(user, {.wide = true});
  // The first group's subtotal moves the customers after it by two lines, so that on one page or
  // the other a customer begins on one of the last four lines that it may begin on.
  AddCustomer({.code = "A00", .salesperson = "DM"});
  AddReceivable({.code = "A00", .invoice = "1", .amount = 1});
  for (int i = 1; i <= linesPerPage / 2; ++i) {
    const std::string code = fmt::format("B{:02}", i);
    AddCustomer({.code = code, .salesperson = "PK"});
    AddReceivable({.code = code, .invoice = "1", .amount = 1});
  }
  StartAging();
  user.Fill("Sort by", "Salesperson");
  user.Fill("Report type", "Summary");
  const PrintedReport report = Print();
  ASSERT_GT(report.pages.size(), 2);
  int totals = 0;
  for (const std::vector<std::string>& page : report.pages) {
    for (int row = 0; row < static_cast<int>(page.size()); ++row) {
      if (page[row].find("Total") != 14) continue;
      ++totals;
      EXPECT_LT(row + 2, linesPerPage) << page[row];
      ASSERT_GE(row, 2);
      EXPECT_TRUE(page[row - 2].starts_with("A00") || page[row - 2].starts_with("B")) << row;
    }
  }
  EXPECT_EQ(totals, 1 + linesPerPage / 2);
}

TEST_F(PartyReportsTest, ALongAccountRepeatsItsHeadingOnEachPage) {
  AddCustomers();
  for (int i = 0; i < 120; ++i) AddReceivable({.code = "ABLE", .invoice = "777", .amount = 1});
  StartAging("input='default' output='view'");
  const PrintedReport report = ReadPreview(user);
  EXPECT_GT(report.pages.size(), 1);
  EXPECT_EQ(report.Lines("Zed Able").size(), report.pages.size());
  EXPECT_EQ(report.Lines("777").size(), report.pages.size());
  EXPECT_EQ(report.Lines("1.00").size(), 120);
}

TEST_F(PartyReportsTest, RefusesWhatIsWrongAndKeepsAnEditedSchedule) {
  StartAging({}, PartyKind::kVendor);
  user.Fill("From", "B");
  user.Fill("To", "A");
  user.Fill("To days 2", "30");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kAgingScheduleIsInvalid);
  EXPECT_EQ(user.CursorField(), "From days 3");
  user.Fill("From days 3", "29");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kRangeIsReversed);
  user.Fill("To", "C");
  user.Fill("Closing date", "");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kDateIsInvalid);
  user.Fill("Closing date", "030126");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNothingToReport);

  EXPECT_TRUE(user.Finished());
  const auto schedule = books.Settings<TagAgingSchedule>();
  EXPECT_EQ(*schedule.payables[2].fromDays, 29);
  EXPECT_EQ(*schedule.payables[6].toDays, -9999);
  EXPECT_EQ(*schedule.receivables[2].fromDays, 30);
}

TEST_F(PartyReportsTest, AScheduleIsSavedOnlyWhereItWasEditedAndOverNothingElse) {
  const auto otherStation = [this](std::string_view label) {
    books.ChangeSettings<TagAgingSchedule>([=](auto& schedule) {
      schedule.payables[0].label = label;
      schedule.receivables[6].label = label;
    });
  };
  StartAging();
  otherStation("Theirs");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_EQ(books.Settings<TagAgingSchedule>().receivables[6].label, "Theirs");

  StartAging();
  user.Fill("To days 2", "35");
  user.Fill("From days 3", "34");
  otherStation("Later");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNothingToReport);
  const auto schedule = books.Settings<TagAgingSchedule>();
  EXPECT_EQ(*schedule.receivables[2].fromDays, 34);
  EXPECT_EQ(schedule.receivables[6].label, "Theirs");  // as the report printed it
  EXPECT_EQ(schedule.payables[0].label, "Later");
}

TEST_F(PartyReportsTest, ARankingLeadsASortByName) {
  AddCustomers();
  StartDirectory();
  user.Fill("Sort by", "Customer Name");
  user.Fill("Rank by", "Current Balance");
  user.Fill("From#2", "");
  user.Press(Key::kF5);
  user.Choose("COLE");
  EXPECT_EQ(user.Read("From#2"), "20");
  const PrintedReport report = Print();
  EXPECT_THAT(report.Lines("Open"), ElementsAre(StartsWith("BAKER"), StartsWith("COLE")));
  EXPECT_EQ(report.Line("Total"), "Total Customers: 2 50.00");
}

// The ends of a text range are checked in the order of their bytes, where every small letter
// comes after every capital.
TEST_F(PartyReportsTest, ANameRangeIsReversedByTheOrderOfItsBytes) {
  AddCustomers();
  StartDirectory();
  user.Fill("Sort by", "Customer Name");
  user.Fill("From", "x");
  user.Fill("To", "Y");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kRangeIsReversed);
  EXPECT_EQ(user.CursorField(), "From");
  user.Fill("From", "X");
  EXPECT_THAT(Print().Lines("Open"), ElementsAre(StartsWith("COLE")));
}

TEST_F(PartyReportsTest, AZipRangeTakesItsEndsWithOrWithoutTheDash) {
  AddCustomers();
  for (const auto& [code, zip] :
       {std::pair{"ABLE", "44699"}, {"BAKER", "44699-"}, {"COLE", "44700"}}) {
    books.Change<TagCustVend>(FileNo::kCustomers, code,
                              [zip = zip](TagCustVend& party) { party.address.zip = zip; });
  }
  StartDirectory();
  user.Fill("Sort by", "Zip Code");
  user.Fill("From", "44699");
  user.Fill("To", "44699");
  EXPECT_THAT(Print().Lines("otal"),
              ElementsAre("Subtotal 44699: 2 40.00", "Total Customers: 2 40.00"));
}

TEST_F(PartyReportsTest, TheDirectoryHasTermsAndAlternateAddresses) {
  AddCustomers();
  books.Add(FileNo::kTerms, TagTerms{.code = Text<6>("END"),
                                     .type = TermsType::kDayOfMonth,
                                     .discountPercent = 1.5F,
                                     .discountDays = 10,
                                     .dueDays = TagTerms::kLastDayOfMonth});
  books.Change<TagCustVend>(FileNo::kCustomers, "ABLE", [](TagCustVend& party) {
    party.termsCode = "END";
    party.taxCode = "TX";
  });
  books.Change<TagCustVend>(FileNo::kCustomers, "COLE",
                            [](TagCustVend& party) { party.termsCode = "GONE"; });
  for (const char* name : {"Depot North", "Depot South"}) {
    books.Add(FileNo::kCustomerAddresses,
              TagAltAddress{.owner = Text<11>("ABLE"), .address = {.name = Text<41>(name)}});
  }
  StartDirectory();
  user.Fill("Sort by", "Salesperson");
  const PrintedReport report = Print();

  EXPECT_EQ(report.Line("ABLE"), "ABLE Zed Able PK 1.50 10 Last Open 0.00 10.00");
  EXPECT_EQ(report.Line("COLE"), "COLE Xia Cole PK Open 0.00 20.00");
  EXPECT_EQ(report.Lines("Alternate Address").size(), 1);
  EXPECT_EQ(report.Lines("Depot").size(), 2);
  EXPECT_THAT(report.Lines("Subtotal"),
              ElementsAre("Subtotal DM: 1 30.00", "Subtotal PK: 2 30.00"));

  // Where each heading, rule and value stands.
  const struct {
    int row;  // below "Phone No. 1"
    std::string_view text;
    size_t at;
  } headings[] = {
      {0, "Code", 4},         {0, "Phone No. 1", 49},
      {1, "Phone No. 2", 49}, {1, "Dept.", 64},
      {1, "Sales", 71},       {1, "Terms", 98},
      {2, "Account", 2},      {2, "Name/Contact/Address", 20},
      {2, "Fax No.", 49},     {2, "Tax", 65},
      {2, "Person", 70},      {2, "Disc.", 80},
      {2, "Days", 89},        {2, "Due Days", 96},
      {2, "Type", 106},       {2, "Limit", 119},
      {2, "Balance", 129},
  };
  for (const auto& [row, text, at] : headings) {
    EXPECT_EQ(report.Row("Phone No. 1", row).find(text), at) << text;
  }
  std::string rule(136, '-');
  for (const size_t gap : {12, 48, 63, 69, 77, 104, 112, 124}) rule[gap] = ' ';
  EXPECT_EQ(report.Row("Phone No. 1", 3), rule);
  const std::string able = report.Row("Zed Able");
  EXPECT_EQ(able.find("1.50"), 81);
  EXPECT_EQ(able.find("10 "), 88);
  EXPECT_EQ(able.find("Last"), 98);
  EXPECT_EQ(able.find("Open"), 105);
  EXPECT_EQ(able.size(), 136);
  EXPECT_EQ(report.Row("Zed Able", 1).find("TX"), 69);
  EXPECT_EQ(report.Row("Subtotal PK").find("2 "), 22);
  EXPECT_EQ(report.Row("Subtotal PK").find("Subtotal"), 1);
  EXPECT_EQ(report.Row("Total Customers").find("3 "), 26);
}

// A name, a line of the address or a contact may take all forty characters of its field: the
// telephone number beside it moves on, and each is there whole.
TEST_F(PartyReportsTest, TheDirectoryPrintsLongNamesWhole) {
  const std::string name = "Northern Harbour Marine Supply Co-operat";
  const std::string contact = "Margaret Anne Whitcombe-Fairweather Jnr.";
  AddCustomer({.code = "ABLE", .name = name});
  books.Change<TagCustVend>(FileNo::kCustomers, "ABLE", [&](TagCustVend& party) {
    party.address.contact = contact;
    party.address.phone1 = "(207) 555-0143";
    party.address.phone2 = "(207) 555-0199";
  });
  const std::string record = name + " (207) 555-0143";
  const std::string below = contact + " (207) 555-0199";
  StartDirectory();
  const PrintedReport report = Print();
  EXPECT_EQ(report.Row("Marine").find(record), 13);
  EXPECT_EQ(report.Row("Margaret").find(below), 13);
  for (const char* kind : {"Text file", "Plain HTML file"}) {
    StartDirectory();
    user.Press(Key::kF10);
    const std::string file = ReportAsFile(user, kind);
    EXPECT_THAT(file, testing::HasSubstr(record)) << kind;
    EXPECT_THAT(file, testing::HasSubstr(below)) << kind;
  }
}

// The line under a record is always printed, whatever it shows.
TEST_F(PartyReportsTest, TheDirectoryPrintsTheLineUnderEachRecord) {
  AddCustomers();
  books.Change<TagCustVend>(FileNo::kCustomers, "ABLE", [](TagCustVend& party) {
    party.controlAccount = "";
    party.taxCode = "";
  });
  StartDirectory();
  const PrintedReport report = Print();
  EXPECT_EQ(report.Row("Zed Able", 1), "");
  EXPECT_EQ(report.Row("Zed Able", 2), "");
  EXPECT_EQ(report.Row("Zed Able", 3), report.Row("Yan Baker"));
}

class DirectoryPagesTest : public PartyReportsTest {
 protected:
  // Records of three lines each after C00, which has `more` lines besides.
  void AddRecords(int count, int more = 0) {
    for (int i = 1; i < count; ++i) AddCustomer({.code = fmt::format("C{:02}", i)});
    books.Change<TagCustVend>(FileNo::kCustomers, "C00", [=](TagCustVend& party) {
      if (more > 0) party.address.country = "Canada";
      if (more > 1) party.address.fax = "(207) 555-0100";
    });
  }
  // Adds C00, and gives the line of the first record on a page.
  int TopOfPage() {
    AddCustomer({.code = "C00"});
    StartDirectory();
    const std::vector<std::string> page = Print().pages.at(0);
    return static_cast<int>(
        std::ranges::find_if(page, [](const std::string& row) { return row.starts_with("C00"); }) -
        page.begin());
  }
};

// The page check follows a record's lines: where no more than six lines are left, the next page
// begins, and the total goes there.
TEST_F(DirectoryPagesTest, ARecordNearTheFootSendsTheTotalToTheNextPage) {
  const int linesPerPage = PreviewLinesPerPage(user, {.wide = true});
  const int top = TopOfPage();
  const int records = (linesPerPage - 6 - top + 2) / 3;
  AddRecords(records);
  StartDirectory();
  const PrintedReport report = Print();
  ASSERT_EQ(report.pages.size(), 2);
  ASSERT_GE(top + 3 * records, linesPerPage - 6);
  EXPECT_TRUE(
      report.pages[0].at(top + 3 * (records - 1)).starts_with(fmt::format("C{:02}", records - 1)));
  EXPECT_EQ(SingleSpaced(report.pages[1].at(top)),
            fmt::format("Total Customers: {} 0.00", records));
}

// Where seven lines are left after a record, its caption of alternate addresses is printed there,
// and the check before the address sends the address to the next page.
TEST_F(DirectoryPagesTest, TheAlternateAddressCaptionComesBeforeItsCheck) {
  const int linesPerPage = PreviewLinesPerPage(user, {.wide = true});
  const int top = TopOfPage();
  const int lines = linesPerPage - 7 - top;
  AddRecords(lines / 3, lines % 3);
  books.Add(FileNo::kCustomerAddresses,
            TagAltAddress{.owner = Text<11>(fmt::format("C{:02}", lines / 3 - 1)),
                          .address = {.name = Text<41>("Depot North")}});
  StartDirectory();
  const PrintedReport report = Print();
  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_EQ(static_cast<int>(report.pages[0].size()), linesPerPage - 6);
  EXPECT_EQ(report.pages[0].back().find("Alternate Address"), 13);
  EXPECT_EQ(report.pages[1].at(top).find("Depot North"), 13);
}

TEST(AgingLinks, LeadToTheTransactionThatMadeTheLine) {
  using enum OpenInvoiceSource;
  const struct {
    PartyKind kind;
    OpenInvoiceSource source;
    OpenInvoiceType type;
    CommandId command;
    std::string_view arguments;
  } cases[] = {
      {PartyKind::kVendor, kLedgerEntry, kInvoice, CommandId::kPayablesEntry, "cdno='7'"},
      {PartyKind::kCustomer, kCash, kPayment, CommandId::kCashReceipts, "cdno='7'"},
      {PartyKind::kCustomer, kCash, kDebitMemo, CommandId::kCashAdjustments, "cdno='7'"},
      {PartyKind::kVendor, kDocument, kDebitMemo, CommandId::kPurchaseReturns,
       "tranno='7' mrno='2'"},
      {PartyKind::kCustomer, kSetUp, kInvoice, CommandId::kLedgerJournal,
       "input='default' type='1' tran='7' jrnlbeg='SU' jrnlend='SU'"},
  };
  for (const auto& [kind, source, type, command, arguments] : cases) {
    const TagHotLink link = OpenItemLink(kind, {.type = type,
                                                .amount = 1,
                                                .sourceNumber = Text<11>("7"),
                                                .source = source,
                                                .sourceSequence = 2});
    EXPECT_EQ(CommandId{link.command}, command);
    EXPECT_EQ(link.arguments, arguments);
  }
}

class SampleAgingTest : public SampleCompanyTest {
 protected:
  double BalanceWithUnposted(InterfaceAccount control) {
    const auto interface = books.Settings<TagInterface>();
    auto account = books.Get<TagAccount>(FileNo::kAccounts, interface.accounts[control]);
    user.Start([&] {
      DataFile<TagAccount> accounts{FileNo::kAccounts};
      Books::Require(accounts.Open());
      AcctTable table;
      EXPECT_TRUE(
          AcctTableBuild(table, accounts, books.Settings<TagPeriods>(), kMonthsInYear, interface) &&
          AcctTableRead(table, account));
    });
    return account.currentBalance;
  }
};

TEST_F(SampleAgingTest, TotalsEqualTheControlAccounts) {
  for (const PartyKind kind : {PartyKind::kCustomer, PartyKind::kVendor}) {
    const double balance = BalanceWithUnposted(LedgerOf(kind).controlAccount);
    EXPECT_GT(balance, 0);
    for (const char* type : {"Detail", "Summary"}) {
      user.Start([=] { CustVendAgingReport(kind, {}); });
      user.Fill("Closing date", "123126");
      user.Fill("Report type", type);
      user.Press(Key::kF10);
      EXPECT_THAT(PreviewReport(user).Line("Grand Total"),
                  StartsWith(fmt::format("Grand Total {} ", ZqFxNumToText(balance))));
    }
  }
}

}  // namespace
