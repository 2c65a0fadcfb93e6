#include "base/include/accounts.h"
#include "base/include/fiscal_year_rules.h"
#include "base/include/periods.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product_transaction.h"
#include "base/include/records/setup_checklist.h"
#include "messages/common.h"
#include "messages/company.h"
#include "messages/ledger.h"
#include "messages/periods.h"
#include "tests/support/company_test.h"

namespace {

TEST(PeriodsBuildTableTest, PeriodsCoverBothYearsWithoutAGap) {
  const struct {
    int count;
    Date start;
    Date firstEnd;
    Date lastStart;
  } kCases[] = {{12, {2026, 3, 15}, {2026, 4, 14}, {2027, 2, 15}},
                {12, {2026, 1, 31}, {2026, 2, 27}, {2026, 12, 31}},
                {13, {2026, 1, 1}, {2026, 1, 28}, {2026, 12, 3}},
                {4, {2028, 1, 1}, {2028, 3, 31}, {2028, 9, 30}},
                {1, {2027, 7, 1}, {2028, 6, 30}, {2027, 7, 1}}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.start.number());
    const TagPeriods periods = PeriodsBuildTable(test.count, test.start);
    EXPECT_EQ(*periods.entries[0].lastDay, test.firstEnd);
    EXPECT_EQ(*periods.entries[test.count - 1].firstDay, test.lastStart);
    EXPECT_FALSE(PeriodsTableCheck(periods));
    EXPECT_TRUE(IsFullYear(periods, kThisYear) && IsFullYear(periods, kNextYear));
  }
}

class LedgerStepsTest : public CompanyTest {
 protected:
  void Pick(std::string_view step) {
    user.Pick("File", "Easy Setup");
    user.Click(step);
  }
  void OpenBalances() {
    Pick("Enter account balances");
    user.Press(Key::kF10);
  }
  void GoToAccount(std::string_view name) {
    user.Press(Key::kCtrlHome);
    for (int i = books.Count(FileNo::kAccounts); i > 0 && user.Read("Account") != name; --i) {
      user.Press(Key::kDown);
    }
    ASSERT_EQ(user.Read("Account"), name);
  }
  void TypeBalance(std::string_view name, std::string_view balance) {
    GoToAccount(name);
    user.Fill("Balance", balance);
  }
  template <class Edit>
  void Change(std::string_view number, Edit edit) {
    books.Change<TagAccount>(FileNo::kAccounts, number, edit);
  }

  static constexpr std::string_view kBeginning = "First day of the financial year:";
};

TEST_F(LedgerStepsTest, TheChecklistKeepsTheAnswerToEachStep) {
  books.ChangeSettings<TagPeriods>([](TagPeriods& periods) { periods = {}; });
  Pick("Enter accounting periods");
  EXPECT_EQ(user.Read(kBeginning), "01/01/2026");
  books.ChangeSettings<TagSetupChecklist>([](TagSetupChecklist& checklist) {
    for (auto& done : checklist.done) done = 1;
  });
  user.Fill(kBeginning, "07/01/2025");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskPeriodsStepDone, "Yes");
  EXPECT_EQ(books.Settings<TagPeriods>().entries[kNextYear].name, "Jul");
  EXPECT_EQ(user.Read("Exit"), "Yes");

  user.Click("Enter accounting periods");
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskPeriodsStepDone, "No");
  EXPECT_EQ(user.Read("Set up accounting periods"), "No");
  EXPECT_EQ(user.Read("Exit"), "No");
}

TEST_F(LedgerStepsTest, TheTableIsCheckedBeforeItIsSaved) {
  Pick("Enter accounting periods");
  user.Press(Key::kF9);
  user.Enter("Number of periods:", "14");
  user.Dismiss(Msg::kPeriodNumberOutOfRange);
  user.Enter("Number of periods:", "4");
  user.Enter("Last day 1", "03/31/2026");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kPeriodsOutOfSequence);
  user.Enter("First day 2", "04/01/2026");
  user.Enter("Next last day 4", "11/30/2027");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskOddNextYearLength, "Continue");
  user.Answer(Msg::kAskPeriodsStepDone, "Yes");

  const auto periods = books.Settings<TagPeriods>();
  EXPECT_EQ(*periods.periodsPerYear, 4);
  EXPECT_EQ(*periods.entries[1].firstDay, Date(2026, 4, 1));
}

TEST_F(LedgerStepsTest, PostedAmountsFixTheirYear) {
  Change("1110", [](TagAccount& account) { account.periodAmounts[3] = 1; });
  Pick("Enter accounting periods");
  user.Enter(kBeginning, "02/01/2026");
  user.Dismiss(Msg::kYearStartIsFixed);
  user.Fill(kBeginning, "01/01/2026");
  user.Press(Key::kF9);
  EXPECT_FALSE(user.CanChange("Last day 1"));
  EXPECT_TRUE(user.CanChange("Next last day 1"));
  user.Enter("Number of periods:", "13");
  user.Dismiss(Msg::kPeriodNumberOutOfRange);
}

// Each transaction and document on file is found in the period that holds its date once the year
// begins on another day: the save that stores the periods stamps them again from their dates.
TEST_F(LedgerStepsTest, ANewFirstDayStampsTheTransactionsOnFileAgain) {
  const Date date(2026, 3, 10);
  const int32_t before = PeriodStampOfDate(date, books.Settings<TagPeriods>());
  const TagDocKey invoice{.docClass = DocClass::kInvoice, .number = Text<11>("1001")};
  books.Add(FileNo::kBillingHeaders,
            TagDocHdr{.key = invoice, .periodStamp = before, .date = date});
  books.Add(FileNo::kBillingLines, TagDocLine{.key = invoice, .line = 1, .periodStamp = before});
  books.Add(FileNo::kReceivablesTranHeaders, TagARAPTranHdr{.date = date, .periodStamp = before});
  books.Add(FileNo::kCashTranHeaders, TagCashTranHdr{.date = date, .periodStamp = before});
  books.Add(FileNo::kAssemblyTranHeaders, TagAsmTranHdr{.date = date, .periodStamp = before});
  books.Add(FileNo::kProductActivity, TagProdTran{.periodStamp = before, .date = date});

  Pick("Enter accounting periods");
  user.Fill(kBeginning, "03/01/2026");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskPeriodsStepDone, "Yes");

  const int32_t after = PeriodStampOfDate(date, books.Settings<TagPeriods>());
  ASSERT_NE(after, before);
  EXPECT_EQ(books.All<TagDocHdr>(FileNo::kBillingHeaders).at(0).periodStamp, after);
  EXPECT_EQ(books.All<TagDocLine>(FileNo::kBillingLines).at(0).periodStamp, after);
  EXPECT_EQ(books.All<TagARAPTranHdr>(FileNo::kReceivablesTranHeaders).at(0).periodStamp, after);
  EXPECT_EQ(books.All<TagCashTranHdr>(FileNo::kCashTranHeaders).at(0).periodStamp, after);
  EXPECT_EQ(books.All<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders).at(0).periodStamp, after);
  EXPECT_EQ(books.All<TagProdTran>(FileNo::kProductActivity).at(0).periodStamp, after);
}

TEST_F(LedgerStepsTest, AFileThatCannotBeStampedLeavesThePeriodsAsTheyWere) {
  const Date date(2026, 3, 10);
  const int32_t before = PeriodStampOfDate(date, books.Settings<TagPeriods>());
  books.Add(FileNo::kReceivablesTranHeaders, TagARAPTranHdr{.date = date, .periodStamp = before});
  const TagDocKey invoice{.docClass = DocClass::kInvoice, .number = Text<11>("1001")};
  books.Add(FileNo::kBillingHeaders,
            TagDocHdr{.key = invoice, .periodStamp = before, .date = date});
  books.Damage<TagDocHdr>(FileNo::kBillingHeaders,
                          {invoice.docClass, invoice.number, invoice.sequence});

  Pick("Enter accounting periods");
  user.Fill(kBeginning, "03/01/2026");
  user.Press(Key::kF10);
  user.Dismiss("ZQAINHD");
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskPeriodsStepDone, "No");

  EXPECT_EQ(*books.Settings<TagPeriods>().entries[kThisYear].firstDay, Date(2026, 1, 1));
  EXPECT_EQ(books.All<TagARAPTranHdr>(FileNo::kReceivablesTranHeaders).at(0).periodStamp, before);
}

TEST_F(LedgerStepsTest, TypedBalancesBecomeOneEntry) {
  Change("1110", [](TagAccount& account) { account.currentBalance = 100; });
  OpenBalances();
  TypeBalance("Checking Account", "1000");
  TypeBalance("Accumulated Depreciation", "-200");
  TypeBalance("Notes Payable", "450");
  GoToAccount("Accounts Receivable");
  EXPECT_FALSE(user.CanChange("Balance"));
  Change("1210", [](TagAccount& account) { account.currentBalance = 33; });
  user.Press(Key::kF10);
  user.Answer(Msg::kAskBalancesStepDone, "Yes");

  using Line = std::tuple<int, std::string, Side, double>;
  std::vector<Line> lines;
  for (const auto& line : books.All<TagGLTranLine>(FileNo::kGLTranLines)) {
    lines.emplace_back(line.line, line.account.str(), line.side, line.amount);
  }
  EXPECT_EQ(lines, (std::vector<Line>{{1, "1110", Side::kDebit, 900},
                                      {10000, "1590", Side::kCredit, 200},
                                      {10001, "2710", Side::kCredit, 450},
                                      {10002, "D", Side::kCredit, 250}}));
  EXPECT_EQ(books.Balance("1110"), 1000);
  EXPECT_EQ(books.Balance("2000"), 450);
  EXPECT_EQ(books.Balance("1210"), 33);
}

// Figures typed down the balance column go past a row that takes none; its name is changed only
// when the user goes to it.
TEST_F(LedgerStepsTest, ALockedBalanceIsPassedWithoutTouchingTheName) {
  OpenBalances();
  TypeBalance("Vendor Rebates Due", "40");
  user.Press(Key::kDown);
  EXPECT_EQ(user.Read("Account"), "Inventory");
  EXPECT_NE(user.CursorField(), "Account");
  EXPECT_TRUE(user.Sees("The balance of this account comes from the products."));
  user.Type("500");
  user.Press(Key::kDown);
  EXPECT_EQ(user.CursorField(), "Balance");
  EXPECT_FALSE(user.Sees("The balance of this account"));
  user.Type("75");
  user.Press(Key::kUp);
  EXPECT_NE(user.CursorField(), "Account");
  user.Press(Key::kShiftTab);
  EXPECT_EQ(user.CursorField(), "Account");
  user.Type("Stock on Hand");
  user.Press(Key::kDown);
  user.Press(Key::kF10);
  user.Answer(Msg::kAskBalancesStepDone, "Yes");

  EXPECT_EQ(books.Get<TagAccount>(FileNo::kAccounts, "1310").name, "Stock on Hand");
  EXPECT_EQ(books.Balance("1310"), 0);
  EXPECT_EQ(books.Balance("1240"), 40);
  EXPECT_EQ(books.Balance("1320"), 75);
}

TEST_F(LedgerStepsTest, AFailedPostingLeavesNothingBehind) {
  Change("2700", [](TagAccount& account) { account.parent = "GONE"; });
  OpenBalances();
  TypeBalance("Checking Account", "1000");
  TypeBalance("Notes Payable", "450");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kAccountNotFound);

  EXPECT_EQ(books.Balance("1110"), 0);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders) + books.Count(FileNo::kGLTranLines), 0);
  EXPECT_EQ(user.Read("Balance"), "450.00");
}

TEST_F(LedgerStepsTest, AccountsAreAddedRenamedAndDeletedInTheList) {
  OpenBalances();
  user.Press(Key::kUp);
  EXPECT_EQ(user.Beeps(), 1);
  user.Press(Key::kF8);
  user.Enter("Number:", "1125");
  user.Enter("Type:", "Detail");
  user.Enter("Level:", "3");
  user.Enter("Parent:", "1100");
  user.Press(Key::kF10);
  EXPECT_EQ(user.CurrentRow(), 2);
  user.Fill("Account", "Tax Account");
  user.Press(Key::kF6);
  user.Cancel(Msg::kAskDeleteRecord);
  EXPECT_EQ(books.Get<TagAccount>(FileNo::kAccounts, "1125").name, "Tax Account");

  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteRecord, "Yes");
  EXPECT_FALSE(books.Find<TagAccount>(FileNo::kAccounts, "1125"));
  user.Press(Key::kF10);
  user.Answer(Msg::kAskBalancesStepDone, "No");
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
}

TEST_F(LedgerStepsTest, TheSetupDateMustTakeEntries) {
  Pick("Enter account balances");
  user.Fill("Enter date:", "03/15/2020");
  user.Press(Key::kF10);
  user.Answer("OK");
  EXPECT_EQ(user.Title(), "Program Date");
  user.Press(Key::kEsc);
  user.Answer("OK");
  EXPECT_EQ(user.Title(), "Company Setup Checklist");
}

}  // namespace
