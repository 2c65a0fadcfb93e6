#include "bench/support/receivables.h"

#include <fmt/core.h>

#include <random>

#include "base/include/open_invoices.h"
#include "base/include/parties.h"
#include "bench/support/bench.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kMostCents = 100'000;
constexpr int kDaysOfInvoices = 180;
constexpr int kDaysToPay = 30;

}  // namespace

std::string BenchCustomerCode(int number) { return fmt::format("C{:05}", number); }

void AddBenchCustomers(int count) {
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  Require(static_cast<bool>(customers.Open()), "the customers");
  TagCustVend customer = CustVendReadDefaults(PartyKind::kCustomer, *SettingsRead<TagInterface>());
  for (int number = 0; number < count; ++number) {
    customer.code = BenchCustomerCode(number);
    customer.address.name = fmt::format("Customer {}", number);
    Require(static_cast<bool>(customers.Insert(customer)), "a customer");
  }
}

// In the order of their dates, so that a customer's lie scattered over the file as in real books.
void AddBenchInvoices(int customers, Date today,
                      const std::function<void(const TagOpenInvoice&)>& each) {
  const FileNo ledger = FileNo::kReceivablesOpenInvoices;
  SettingsFile general;
  DataFile<TagOpenInvoice> lines{ledger};
  Require(general.Open() && lines.Open(), "the open invoices");
  ZqOIHeader headers(ledger, lines);
  Require(headers.Init(), "their headers");

  std::mt19937 random;
  const int count = customers * kBenchInvoicesEach;
  for (int number = 0; number < count; ++number) {
    const Date date = ZqFxDateAddDays(today, (number - count) * kDaysOfInvoices / count);
    TagOpenInvoice line{.code = Text<11>(BenchCustomerCode(number % customers)),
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
    if (each) each(line);
  }
}
