// The receivables aging of 10,000 customers with 100,000 open invoices, as a whole process. The
// summary beside the `ledger` program's balances of the same invoices must stay within 0.70, and
// the detail beside that of a tenth of the data within 12.
#include <fmt/core.h>

#include <fstream>

#include "base/include/open_invoices.h"
#include "base/include/parties.h"
#include "bench/support/installation.h"
#include "bench/support/receivables.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"
#include "platform/values/picture.h"

namespace {

constexpr int kCustomers = 10'000;
constexpr int kRounds = 5;
constexpr Date kToday{2026, 12, 31};
constexpr std::string_view kSummary = "type='0'";
constexpr std::string_view kDetail = "type='1'";

// With the journal of the same invoices for the `ledger` program.
void AddInvoices(int customers, std::ostream& journal) {
  AddBenchInvoices(customers, kToday, [&](const TagOpenInvoice& line) {
    journal << fmt::format("{} {}\n  Receivables:{}  ${:.2f}\n  Sales\n\n",
                           FormatDate(Date(line.date), DateStyle::kLongYearMonthDay),
                           line.invoice.view(), line.code.view(), *line.amount);
  });
}

// A company, and the same invoices as a journal for `ledger`.
class AgingBooks {
 public:
  AgingBooks(const std::string& folder, int customers) : folder_(folder), customers_(customers) {
    InChildProcess([this] {
      CreateBenchCompany(folder_);
      std::ofstream journal(journal_);
      AddBenchCustomers(customers_);
      AddInvoices(customers_, journal);
      Require(ZqFxCommit() && journal.flush(), "the books");
    });
    CheckReports();
  }

  Process Aging(std::string_view type) const {
    return ReportProcess(folder_, CommandId::kCustomerAging, html_, type);
  }
  Process Yardstick() const {
    return {{"ledger", "--args-only", "--file", journal_, "bal", "--flat"}, balances_};
  }

 private:
  void CheckReports() const {
    RunProcess(Yardstick());
    const std::string sales = LinesWith(balances_, "Sales").at(0);
    const std::string total = ZqFxNumToText(-LeadingNumber(sales.substr(sales.find('$') + 1)));
    for (const std::string_view type : {kSummary, kDetail}) {
      RunProcess(Aging(type));
      Require(std::ssize(LinesWith(html_, ">Total<")) == customers_, "a total for each customer");
      Require(LinesWith(html_, "Grand Total").at(0).find(">" + total + "<") != std::string::npos,
              "the grand total is " + total);
    }
    Require(std::ssize(LinesWith(html_, ">INV")) == int64_t{customers_} * kBenchInvoicesEach,
            "every invoice");
  }

  const std::string folder_;
  const int customers_;
  const std::string journal_ = folder_ + ".dat";
  const std::string balances_ = folder_ + ".txt";
  const std::string html_ = folder_ + ".htm";
};

}  // namespace

int main() {
  FixClock(kToday);
  const ScratchFolder scratch;
  InstallProgram(scratch.PathOf("program"));
  const AgingBooks all(scratch.PathOf("all"), kCustomers);
  const AgingBooks tenth(scratch.PathOf("tenth"), kCustomers / 10);
  CompareProcesses(kRounds, all.Aging(kSummary), all.Yardstick()).PrintTime("aging");
  CompareProcesses(kRounds, all.Aging(kDetail), tenth.Aging(kDetail)).PrintTime("aging_growth");
}
