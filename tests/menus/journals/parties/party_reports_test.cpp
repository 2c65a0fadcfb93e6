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
  books.Change<TagCustVend>(FileNo::kCustomers, "ABLE",
                            [](TagCustVend& party) { party.termsCode = "END"; });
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
