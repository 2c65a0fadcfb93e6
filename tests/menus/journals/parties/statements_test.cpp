#include <string>

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/include/catalogue.h"
#include "base/include/records/aging_schedule.h"
#include "base/include/records/statement_messages.h"
#include "keys/open_invoices.h"
#include "menus/journals/parties/aged_lines.h"
#include "menus/journals/parties/party_reports.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/paths.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"
#include "tests/support/printed_report.h"

namespace {

using enum OpenInvoiceType;
using testing::ElementsAre;

class CustVendStatementsTest : public CompanyTest {
 protected:
  void AddAccounts() {
    AddCustomer({.code = "ABLE", .name = "Zed Able"});
    AddCustomer({.code = "BAKER", .name = "Yan Baker"});
    AddCustomer({.code = "COLE", .name = "Xia Cole"});
    // ABLE owes 195.00 over 60 days past due and 9.00 of 1-30 days at the end of March.
    AddReceivable({.code = "ABLE", .invoice = "100", .amount = 250, .due = {2026, 1, 29}});
    AddReceivable({.code = "ABLE",
                   .invoice = "100",
                   .amount = 50,
                   .type = kPayment,
                   .date = {2026, 3, 1},
                   .discountTaken = 5});
    AddReceivable({.code = "ABLE", .invoice = "101", .amount = 9, .due = {2026, 3, 25}});
    AddReceivable({.code = "ABLE", .invoice = "102", .amount = 70, .date = {2026, 4, 2}});
    // BAKER has paid its only invoice; COLE has none.
    AddReceivable({.code = "BAKER", .invoice = "200", .amount = 40});
    AddReceivable({.code = "BAKER", .invoice = "200", .amount = 40, .type = kPayment});
  }
  void Start(PartyKind kind = PartyKind::kCustomer) {
    user.Start([=] { CustVendStatements(kind); });
    user.Fill("Closing date", "033126");
  }
  PrintedReport Print() {
    user.Press(Key::kF10);
    return PreviewReport(user);
  }
};

TEST_F(CustVendStatementsTest, AStatementShowsTheOpenItemsTheirAgingAndTheOldestReminder) {
  AddAccounts();
  Start();
  user.Fill("Current balance", "Thank you for your business.");
  user.Fill("Due over 60 days", "Your account is seriously overdue.");
  const PrintedReport report = Print();

  ASSERT_EQ(report.pages.size(), 1);
  EXPECT_EQ(report.Line("Account:"), "Account: ABLE");
  EXPECT_EQ(report.Line("Balance due:"), "Balance due: 204.00");
  // Each line of an invoice shows what is left of it after that line.
  EXPECT_EQ(report.Line("100 01/15/26"), "100 01/15/26 Invoice 250.00 250.00");
  EXPECT_THAT(report.Lines("Payment"), ElementsAre("03/01/26 Payment -50.00 195.00"));
  EXPECT_THAT(report.Lines("Discount"), ElementsAre("03/01/26 Discount -5.00 195.00"));
  EXPECT_EQ(report.Line("101"), "101 01/15/26 Invoice 9.00 6 9.00");
  EXPECT_EQ(report.Line("100 Balance"), "100 Balance due on this invoice 61 195.00");
  EXPECT_EQ(report.Line("Current"), "Current 1-30 days 31-60 days Over 60 days Balance due");
  EXPECT_EQ(report.Line("195.00 204.00"), "0.00 9.00 0.00 195.00 204.00");
  EXPECT_EQ(report.Line("seriously"), "Your account is seriously overdue.");
  EXPECT_EQ(report.Lines("102").size(), 0);  // after the closing date
  EXPECT_EQ(report.Lines("BAKER").size(), 0);
  EXPECT_EQ(report.Lines("COLE").size(), 0);
}

TEST_F(CustVendStatementsTest, AStatementLayoutThatPrintsNothingIsRefused) {
  AddAccounts();
  std::ofstream(JoinPath(FilesGetDataFolder(), "STATE.FMT")) << "{NEW_PG}\n";
  Start();
  user.Press(Key::kF10);
  user.Dismiss(Msg::kFormLayoutPrintsNothing);
  EXPECT_TRUE(user.Finished());
}

// A form that cannot be read is said once, and ends the command.
TEST_F(CustVendStatementsTest, MissingFormsAreSaidOnce) {
  AddAccounts();
  for (const char* form : {"STATE.FMT", "STATEBAL.FMT"}) {
    std::filesystem::remove(JoinPath(FilesGetDataFolder(), form));
  }
  Start();
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCannotOpenFormLayout);
  EXPECT_TRUE(user.Finished());
}

TEST_F(CustVendStatementsTest, PaidInvoicesAndCopiesAreTheUsersChoice) {
  AddAccounts();
  Start();
  user.Fill("Include paid invoices", "Yes");
  user.Fill("Copies", "2");
  const PrintedReport report = Print();
  EXPECT_THAT(report.Lines("Account:"),
              ElementsAre("Account: ABLE", "Account: ABLE", "Account: BAKER", "Account: BAKER"));
  EXPECT_THAT(report.Lines("Balance due:"),
              ElementsAre("Balance due: 204.00", "Balance due: 204.00", "Balance due: 0.00",
                          "Balance due: 0.00"));
}

// The reminders are saved over what was read only: another station's change meanwhile is said and
// shown, and a run that left them alone prints theirs.
TEST_F(CustVendStatementsTest, RemindersNeverGoOverAnotherStationsChange) {
  AddAccounts();
  const auto theirs = [this](const char* text) {
    books.ChangeSettings<TagStatements>(
        [=](auto& messages) { messages.dueOver60.lines[0] = text; });
  };
  Start();
  Print();
  Start();
  user.Fill("Due over 60 days", "Mine");
  theirs("Theirs");
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  EXPECT_EQ(user.Read("Due over 60 days"), "Theirs");
  EXPECT_EQ(Print().Lines("Theirs").size(), 1u);

  Start();
  theirs("Later");
  EXPECT_EQ(Print().Lines("Later").size(), 1u);
  EXPECT_EQ(books.Settings<TagStatements>().dueOver60.lines[0], "Later");
}

TEST_F(CustVendStatementsTest, AStatementLongerThanAPageCarriesItsTotalsOnTheLast) {
  AddCustomer({.code = "ABLE"});
  for (int i = 0; i < 20; ++i) {
    AddReceivable({.code = "ABLE", .invoice = std::to_string(300 + i), .amount = 1});
  }
  Start();
  const PrintedReport report = Print();
  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_THAT(report.Lines("Balance due:"),
              ElementsAre("Balance due: 20.00", "Balance due: 20.00"));
  EXPECT_THAT(report.Lines("Page:"), ElementsAre("Page: 1", "Page: 2"));
  EXPECT_THAT(report.Lines("20.00"), ElementsAre("Balance due: 20.00", "Balance due: 20.00",
                                                 "0.00 0.00 0.00 20.00 20.00"));
}

TEST_F(CustVendStatementsTest, AFormThatEndsWithANewPageStartsItsOwnPages) {
  AddAccounts();
  std::ofstream form(JoinPath(FilesGetDataFolder(), "STATE.FMT"));
  form << "Account {CODE....}\n";
  for (int line = 0; line < 6; ++line) form << "{INV_NO..} {AMOUNT....}\n";
  form << "Total {BALANCE...}\n{NEW_PG}\n";
  form.close();
  Start();
  user.Fill("Include paid invoices", "Yes");
  const PrintedReport report = Print();
  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_THAT(report.pages[0], testing::Contains("Account ABLE"));
  EXPECT_THAT(report.pages[1], testing::Contains("Account BAKER"));
}

// A closing line led by a font switch takes no room; the next line prints where it would have.
TEST_F(CustVendStatementsTest, AClosingFontLineTakesNoRoom) {
  AddAccounts();
  std::ofstream form(JoinPath(FilesGetDataFolder(), "STATE.FMT"));
  form << "Account {CODE....}\n";
  for (int line = 0; line < 6; ++line) form << "{INV_NO..} {AMOUNT....}\n";
  form << "Total {BALANCE...}\n{COND}\nThanks from {CO_NAME.....}\n";
  form.close();
  Start();
  const PrintedReport report = Print();
  ASSERT_FALSE(report.pages.empty());
  const auto& page = report.pages[0];
  const auto at = [&](std::string_view part) {
    return std::ranges::find_if(
               page,
               [&](const std::string& line) { return line.find(part) != std::string::npos; }) -
           page.begin();
  };
  ASSERT_LT(at("Thanks from"), std::ssize(page));
  EXPECT_EQ(at("Thanks from"), at("Total") + 1);
}

// A blank-line field keeps the line's own words off the layout; the zone decides where they go.
TEST_F(CustVendStatementsTest, TheWordsOfABlankLineFieldDependOnTheirZone) {
  AddAccounts();
  std::ofstream form(JoinPath(FilesGetDataFolder(), "STATE.FMT"));
  form << "{CODE....} {BLANK..} Kept off the heading\n"
       << "{INV_NO..} {AMOUNT....} {BLANK..} See the notes {REF.....}\n";
  for (int line = 0; line < 5; ++line) form << "{INV_NO..} {AMOUNT....}\n";
  form << "Total {BALANCE...} {SLF.}\n"
       << "                          {S_DATE.} {BLANK..} Remit within thirty days\n"
       << "{BLANK..} Never printed\n"
       << "{SL}{BLANK..} Only on the last page\n"
       << "{CO_NAME.....} {BLANK..} thanks you\n";
  form.close();
  Start();
  const PrintedReport report = Print();

  EXPECT_EQ(report.Line("ABLE"), "ABLE");
  EXPECT_EQ(report.Line("See the notes"), "100 250.00 See the notes");
  EXPECT_THAT(report.Line("Remit"),
              testing::MatchesRegex("Total 204\\.00 [0-9]{2}/[0-9]{2}/[0-9]{2} Remit within "
                                    "thirty days"));
  EXPECT_THAT(report.Lines("Never printed"), ElementsAre());
  EXPECT_EQ(report.Line("Only on"), "Only on the last page");
  EXPECT_THAT(report.Line("thanks you"), testing::EndsWith("thanks you"));
  EXPECT_THAT(report.Lines("Kept off"), ElementsAre());
}

TEST_F(CustVendStatementsTest, TheSelectionChoosesWhoAndInWhatOrder) {
  AddAccounts();
  AddReceivable({.code = "COLE", .invoice = "300", .amount = 500, .due = {2026, 3, 1}});
  Start();
  user.Fill("Sort by", "Total Past Due Balance");
  user.Fill("Rank by", "Customer Name");
  EXPECT_THAT(Print().Lines("Account:"), ElementsAre("Account: COLE", "Account: ABLE"));

  Start();
  user.Fill("Print", "Select");
  user.Press(Key::kF10);
  user.Press(Key::kF3, 2);  // ABLE and BAKER are left out
  user.Press(Key::kF8);     // two of COLE
  user.Press(Key::kF10);
  EXPECT_THAT(PreviewReport(user).Lines("Account:"), ElementsAre("Account: COLE", "Account: COLE"));

  Start();
  user.Fill("Print", "Select");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
}

// Statements, letters and labels print the customers that one choice on the screen picks out, in
// one order and as many times.
TEST_F(CustVendStatementsTest, StatementsLettersAndLabelsTakeTheSameChoiceOfCustomers) {
  AddAccounts();
  AddReceivable({.code = "COLE", .invoice = "300", .amount = 500, .due = {2026, 3, 1}});
  for (const std::string_view name : {"CUSTLETT.FMT", "CVLABEL.FMT"}) {
    std::ofstream(JoinPath(FilesGetDataFolder(), name)) << "Account: {CODE......}\n";
  }
  // By name, COLE, BAKER and ABLE; BAKER is left out and ABLE taken twice.
  const auto choose = [this] {
    user.Fill("Sort by", "Customer Name");
    user.Fill("Rank by", "Customer Name");
    user.Fill("Print", "Select");
    user.Press(Key::kF10);
    user.Press(Key::kDown);
    user.Press(Key::kF3);
    user.Press(Key::kF8);
    user.Press(Key::kF10);
    return PreviewReport(user).Lines("Account:");
  };
  const auto expected = ElementsAre("Account: COLE", "Account: ABLE", "Account: ABLE");

  Start();
  EXPECT_THAT(choose(), expected) << "statements";
  for (const CommandId command : {CommandId::kCustomerLetters, CommandId::kCustomerLabels}) {
    user.Start([=] { CustVendLabelsLetters(command); });
    EXPECT_THAT(choose(), expected) << static_cast<int>(command);
  }
}

// On the shipped form, an amount wider than its field moves what follows it, and covers nothing.
TEST_F(CustVendStatementsTest, AnAmountWiderThanItsFieldMovesWhatFollowsIt) {
  AddCustomer({.code = "ABLE", .name = "Zed Able"});
  AddReceivable({.code = "ABLE",
                 .invoice = "900",
                 .amount = 1234567890,
                 .due = {2026, 1, 29},
                 .reference = "ORDER-7788"});
  Start();
  const std::string row = Print().Row("ORDER-7788");
  EXPECT_EQ(SingleSpaced(row), "900 01/15/26 Invoice ORDER-7788 1234567890.00 61 1234567890.00");
}

// An invoice aged by its finance charge shows its days past due, as the aging counts them.
TEST_F(CustVendStatementsTest, AFinanceChargeGivesItsInvoiceItsDaysPastDue) {
  AddCustomer({.code = "ABLE", .name = "Zed Able"});
  AddReceivable({.code = "ABLE",
                 .invoice = "FC-1",
                 .amount = 12.5,
                 .type = kFinanceCharge,
                 .date = {2026, 2, 28},
                 .due = {2026, 3, 1}});
  Start();
  EXPECT_EQ(Print().Line("FC-1"), "FC-1 02/28/26 Fin. Chg. 12.50 30 12.50");
}

TEST_F(CustVendStatementsTest, AVendorStatementShowsWhatIsOwedToTheVendor) {
  AddVendor({.code = "ALDER", .name = "Alder Mills"});
  AddPayable({.code = "ALDER", .invoice = "A-1", .amount = 500, .due = {2026, 2, 14}});
  AddPayable({.code = "ALDER", .invoice = "A-1", .amount = 60, .type = kDebitMemo});
  Start(PartyKind::kVendor);
  const PrintedReport report = Print();
  EXPECT_EQ(report.Line("Balance due:"), "Balance due: 440.00");
  EXPECT_THAT(report.Lines("Debit"), ElementsAre("01/15/26 Debit -60.00 440.00"));
  EXPECT_EQ(report.Line("440.00 0.00 440.00"), "0.00 0.00 440.00 0.00 440.00");  // 45 days
}

TEST_F(CustVendStatementsTest, ABalanceRangeFromABlankStartTakesEveryoneWhoOwesOrIsOwed) {
  AddAccounts();
  AddCustomer({.code = "DOYLE"});
  AddReceivable({.code = "DOYLE", .invoice = "400", .amount = 25, .type = kCreditMemo});
  Start();
  user.Fill("Sort by", "Closing Date Balance");
  // BAKER owes nothing, and COLE has nothing on file; DOYLE is owed 25.00.
  EXPECT_THAT(Print().Lines("Account:"), ElementsAre("Account: ABLE", "Account: DOYLE"));
}

TEST_F(CustVendStatementsTest, RefusesWhatCannotBePrinted) {
  AddAccounts();
  Start();
  user.Fill("Copies", "0");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNumberMustBeAboveZero);
  user.Fill("Copies", "1");
  user.Fill("Sort by", "Closing Date Balance");
  user.Fill("From", "1000");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
  // The work file of the selection is gone with it.
  for (const auto& entry : std::filesystem::directory_iterator(FilesGetDataFolder())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("TEMPCSVD")) << entry.path();
  }
}

TEST_F(CustVendStatementsTest, F5FillsTheRangeOfTheChosenFieldAndAReversedRangeIsRefused) {
  AddAccounts();
  Start();
  user.Fill("Sort by", "Customer Name");
  user.Fill("From", "");
  user.Press(Key::kF5);
  user.Choose("BAKER");
  EXPECT_EQ(user.Read("From"), "Yan Baker");
  user.Fill("To", "Xia Cole");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kRangeIsReversed);
  user.Fill("From", "y");  // a small letter comes after every capital
  user.Fill("To", "Zed Able");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kRangeIsReversed);
  user.Fill("From", "Yan Baker");
  EXPECT_THAT(Print().Lines("Account:"), ElementsAre("Account: ABLE"));
}

TEST_F(CustVendStatementsTest, F9NamesTheFormatFilesAndComesBackToTheSelection) {
  AddAccounts();
  Start();
  user.Press(Key::kF9);
  EXPECT_EQ(user.Title(), "Format File Names");
  user.Press(Key::kEsc);
  user.Answer("Yes");
  EXPECT_EQ(user.Read("Closing date"), "03/31/26");
  user.Press(Key::kEsc);
  user.Answer("Yes");
  EXPECT_TRUE(user.Finished());
}

class SampleCustomerStatementsTest : public SampleCompanyTest {};

// What the aging report makes of each customer's items, as a statement's aging line prints it.
std::map<std::string, std::string> AgingReportLines(const TagAgingSchedule& schedule, Date date) {
  TagAgingSchedule copy = schedule;
  const AgingRules rules{
      .ledger = FileNo::kReceivablesOpenInvoices, .buckets = copy.receivables, .closingDate = date};
  DataFile<TagOpenInvoice> file{rules.ledger};
  EXPECT_TRUE(file.Open());
  file.UseKey(OpenInvoiceKey::kCodeInvoice);
  std::map<std::string, std::vector<TagOpenInvoice>> byCustomer;
  for (const TagOpenInvoice& item : file.All()) byCustomer[item.code.str()].push_back(item);

  std::map<std::string, std::string> lines;
  for (const auto& [code, items] : byCustomer) {
    AgingTotals totals;
    for (const AgedLine& line : AgeOpenItems(rules, items)) totals.Add(line);
    const double notDue = totals.total - totals.buckets[0] - totals.buckets[1] - totals.buckets[2];
    // The default schedule runs from over 60 days, through 31-60 and 1-30, to what is not due.
    lines[code] = fmt::format("{:.2f} {:.2f} {:.2f} {:.2f} {:.2f}", notDue, totals.buckets[2],
                              totals.buckets[1], totals.buckets[0], totals.total);
  }
  return lines;
}

TEST_F(SampleCustomerStatementsTest, EachStatementAgesLikeTheAgingReport) {
  user.Start([] { CustVendStatements(PartyKind::kCustomer); });
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  const auto expected = AgingReportLines(books.Settings<TagAgingSchedule>(), kTestToday);

  std::map<std::string, std::string> printed;
  std::map<std::string, std::string> reminders;
  for (const auto& page : report.pages) {
    const PrintedReport one{.pages = {page}};
    const std::string code = one.Line("Account:").substr(std::string("Account: ").size());
    reminders[code] = one.Line("Please");
    const auto totals = one.Lines("Balance due");
    ASSERT_FALSE(totals.empty());
    // The line under the aging headings.
    const auto heading = std::ranges::find(page, std::string(), [](const std::string& line) {
      return line.find("Over 60 days") == std::string::npos ? std::string("-") : std::string();
    });
    ASSERT_NE(heading, page.end());
    printed[code] = PrintedReport{.pages = {{*(heading + 1)}}}.Line(".");
  }
  EXPECT_EQ(printed, expected);
  EXPECT_GE(printed.size(), 8);
  EXPECT_EQ(reminders["MARLOW"], "Please call us to arrange payment.");
  EXPECT_EQ(reminders["ALDER"], "");  // nothing past due: it is thanked
}

}  // namespace
