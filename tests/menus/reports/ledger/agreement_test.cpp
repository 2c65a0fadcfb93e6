// The activity report reads transaction lines and the trial balance period amounts. They must
// agree.
#include <map>
#include <random>
#include <sstream>

#include "base/include/ledger_posting.h"
#include "menus/reports/ledger/account_activity.h"
#include "menus/reports/ledger/trial_balance.h"
#include "platform/values/calendar.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/printed_report.h"

namespace {

// By account, with debits positive.
using Balances = std::map<std::string, double>;

// The rows of a delimited file, without quotes.
std::vector<std::vector<std::string>> RowsOf(const std::string& file) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    auto& row = rows.emplace_back(1);
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        row.emplace_back();
      } else {
        row.back() += c;
      }
    }
  }
  return rows;
}

// The headings' rows have texts where the lines have figures.
bool IsFigure(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-.0123456789\r") == std::string::npos;
}

Balances ActivityEnds(ScriptedUser& user, Books& books, Date from, Date to) {
  enum { kAccount = 3, kBalance = 8 };
  TagAcctActivitySel selection{.fromDate = from, .toDate = to, .includeInactive = true};
  selection.input = "default";
  user.Start([&] { AcctActivityRun(selection); });
  Balances balances;
  std::string account;
  for (const auto& row : RowsOf(ReportAsFile(user, "Delimited file"))) {
    if (row.size() <= kBalance || !IsFigure(row[kBalance])) continue;
    if (!row[kAccount].empty()) account = row[kAccount];
    balances[account] = std::stod(row[kBalance]);
  }
  for (auto& [number, balance] : balances) {
    if (!IsDebitNormal(books.Get<TagAccount>(FileNo::kAccounts, number).group)) balance = -balance;
  }
  return balances;
}

Balances TrialBalance(ScriptedUser& user, Date to, bool includeUnposted) {
  enum { kDebit = 6, kCredit };
  TagTrialBalanceSel selection{
      .fromDate = to, .toDate = to, .includeInactive = true, .includeUnposted = includeUnposted};
  selection.input = "default";
  user.Start([&] { TrialBalanceRun(selection); });
  Balances balances;
  for (const auto& row : RowsOf(ReportAsFile(user, "Delimited file"))) {
    if (row.size() > kCredit && IsFigure(row[kCredit]))
      balances[row[0]] = std::stod(row[kDebit]) - std::stod(row[kCredit]);
  }
  EXPECT_GT(std::ranges::count_if(balances, [](auto& entry) { return entry.second != 0; }), 10);
  return balances;
}

using ActivityAgreementTest = CompanyTest;

TEST_F(ActivityAgreementTest, RandomJournalsEndAtTheTrialBalanceBeforeAndAfterPosting) {
  auto accounts = books.All<TagAccount>(FileNo::kAccounts);
  std::erase_if(accounts, [](const TagAccount& account) {
    return account.kind != AccountKind::kDetail || AcctIsDifference(account.number);
  });
  std::mt19937 random(411);
  const auto anyAccount = [&] { return accounts[random() % accounts.size()].number.str(); };
  std::vector<TagGLTranHdr> entered;
  for (int count = 0; count < 300; ++count) {
    const int first = 1 + random() % 99'999;
    const int second = 1 + random() % 99'999;
    entered.push_back(
        EnterEntry(ZqFxDateAddDays({2026, 1, 1}, random() % 730),
                   {Debit(anyAccount(), first / 100.0), Debit(anyAccount(), second / 100.0),
                    Credit(anyAccount(), (first + second) / 100.0)},
                   {.journal = count % 2 == 0 ? "GJ" : "CR"}));
  }

  // None is posted in the first round, half of them in the second, and all in the third.
  for (const size_t posted : {0, 150, 300}) {
    LedgerFiles files;
    ASSERT_EQ(files.Open(), Status::kOk);
    for (size_t i = 0; i < posted; ++i) ASSERT_TRUE(PostGLTranOnline(files, entered[i]));
    for (const auto& [from, to] : {std::pair{Date(2026, 1, 1), Date(2026, 12, 31)},
                                   {{2026, 5, 17}, {2026, 6, 30}},
                                   {{2027, 1, 9}, {2027, 3, 31}}}) {
      EXPECT_EQ(ActivityEnds(user, books, from, to),
                TrialBalance(user, to, posted < entered.size()))
          << posted << " posted, from " << from.number();
    }
  }
}

using SampleActivityTest = SampleCompanyTest;

TEST_F(SampleActivityTest, EveryAccountEndsAtItsTrialBalanceFigure) {
  const TagPeriodBlock today = PeriodOfDate(kCheckNothing);
  for (const Date from : {today.thisYearStart, kTestToday}) {
    EXPECT_EQ(ActivityEnds(user, books, from, today.period.lastDay),
              TrialBalance(user, today.period.lastDay, false));
  }
}

}  // namespace
