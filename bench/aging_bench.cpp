// The receivables aging of 10,000 customers with 100,000 open invoices, as a whole process. The
// summary beside the `ledger` program's balances of the same invoices must stay within 0.70, and
// the detail beside that of a tenth of the data within 12.
#include <fmt/core.h>

#include <fstream>
#include <random>

#include "base/include/open_invoices.h"
#include "base/include/parties.h"
#include "bench/support/installation.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"
#include "platform/values/picture.h"

namespace {

constexpr int kCustomers = 10'000;
constexpr int kInvoicesEach = 10;
constexpr int kMostCents = 100'000;
constexpr int kDaysOfInvoices = 180;
constexpr int kDaysToPay = 30;
constexpr int kRounds = 5;
constexpr Date kToday{2026, 12, 31};
constexpr std::string_view kSummary = "type='0'";
constexpr std::string_view kDetail = "type='1'";

std::string CustomerCode(int number) { return fmt::format("C{:05}", number); }

void AddCustomers(int count) {
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  Require(static_cast<bool>(customers.Open()), "the customers");
  TagCustVend customer = CustVendReadDefaults(PartyKind::kCustomer, *SettingsRead<TagInterface>());
  for (int number = 0; number < count; ++number) {
    customer.code = CustomerCode(number);
    customer.address.name = fmt::format("Customer {}", number);
    Require(static_cast<bool>(customers.Insert(customer)), "a customer");
  }
}

// In the order of their dates, so that a customer's lie scattered over the file as in real books.
void AddInvoices(int customers, std::ostream& journal) {
  const FileNo ledger = FileNo::kReceivablesOpenInvoices;
  SettingsFile general;
  DataFile<TagOpenInvoice> lines{ledger};
  Require(general.Open() && lines.Open(), "the open invoices");
  ZqOIHeader headers(ledger, lines);
  Require(headers.Init(), "their headers");

  std::mt19937 random;
  const int count = customers * kInvoicesEach;
  for (int number = 0; number < count; ++number) {
    const Date date = ZqFxDateAddDays(kToday, (number - count) * kDaysOfInvoices / count);
    TagOpenInvoice line{.code = Text<11>(CustomerCode(number % customers)),
                        .invoice = Text<11>(fmt::format("INV{:06}", number)),
                        .type = OpenInvoiceType::kInvoice,
                        .status = OpenInvoiceStatus::kPosted,
                        .precedenceClass = PrecedenceClass::kInvoice,
                        .dueDate = ZqFxDateAddDays(date, kDaysToPay),
                        .discountDate = date,
                        .date = date,
                        .amount = (1 + random() % kMostCents) / 100.0,
                        .sourceNumber = Text<11>(fmt::format("{:010}", number)),
                        .source = OpenInvoiceSource::kDocument};
    Require(OpenInvInsert(general, lines, ledger, line, headers) == Status::kOk, "an invoice");
    journal << fmt::format("{} {}\n  Receivables:{}  ${:.2f}\n  Sales\n\n",
                           FormatDate(date, DateStyle::kLongYearMonthDay), line.invoice.view(),
                           line.code.view(), *line.amount);
  }
}

// A company, and the same invoices as a journal for `ledger`.
class AgingBooks {
 public:
  AgingBooks(const std::string& folder, int customers) : folder_(folder), customers_(customers) {
    InChildProcess([this] {
      CreateBenchCompany(folder_);
      std::ofstream journal(journal_);
      AddCustomers(customers_);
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
    Require(std::ssize(LinesWith(html_, ">INV")) == customers_ * kInvoicesEach, "every invoice");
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
