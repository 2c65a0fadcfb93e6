// The statements of 10,000 customers with 100,000 open invoices beside the detailed aging of the
// same books. The ratio must stay within 1.5.
#include <fmt/core.h>

#include <random>

#include "base/include/form_formats.h"
#include "base/include/open_invoices.h"
#include "base/include/parties.h"
#include "base/include/records/company.h"
#include "base/include/records/trans_info.h"
#include "bench/support/installation.h"
#include "menus/journals/parties/cv_selection.h"
#include "menus/journals/parties/party_reports.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kCustomers = 10'000;
constexpr int kInvoicesEach = 10;
constexpr int kMostCents = 100'000;
constexpr int kDaysOfInvoices = 180;
constexpr int kDaysToPay = 30;
constexpr int kRounds = 3;
constexpr Date kToday{2026, 12, 31};

std::string CustomerCode(int number) { return fmt::format("C{:05}", number); }

void AddBooks() {
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  Require(static_cast<bool>(customers.Open()), "the customers");
  TagCustVend customer = CustVendReadDefaults(PartyKind::kCustomer, *SettingsRead<TagInterface>());
  for (int number = 0; number < kCustomers; ++number) {
    customer.code = CustomerCode(number);
    customer.address.name = fmt::format("Customer {}", number);
    Require(static_cast<bool>(customers.Insert(customer)), "a customer");
  }
  const FileNo ledger = FileNo::kReceivablesOpenInvoices;
  SettingsFile general;
  DataFile<TagOpenInvoice> lines{ledger};
  Require(general.Open() && lines.Open(), "the open invoices");
  ZqOIHeader headers(ledger, lines);
  Require(headers.Init(), "their headers");
  std::mt19937 random;
  const int count = kCustomers * kInvoicesEach;
  for (int number = 0; number < count; ++number) {
    const Date date = ZqFxDateAddDays(kToday, (number - count) * kDaysOfInvoices / count);
    TagOpenInvoice line{.code = Text<11>(CustomerCode(number % kCustomers)),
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
  }
  Require(ZqFxCommit(), "the books");
}

void PrintStatements(const std::string& html) {
  CVSelectionFiles files(PartyKind::kCustomer);
  Require(files.Open() == Status::kOk, "the files");
  const auto info = files.general.Read<TagTransInfo>();
  const auto company = files.general.Read<TagCompany>();
  Require(info && company, "the settings");
  TagCVSelection selection(CommandId::kCustomerStatements, files);
  auto formats = FormFormatRead(files.general);
  Require(static_cast<bool>(formats), "the form names");
  selection.formats = *formats;
  Require(CustVendSelectPrepare(selection) == Selected::kReady, "the selection");
  CustVendStatementsPrint(selection, info->forms[TransKind::kStatement], *company, html);
  Require(std::ssize(LinesWith(html, ">Account:<")) == kCustomers, "a statement each");
}

}  // namespace

int main() {
  const ScratchFolder scratch;
  const BenchDesktop desktop(scratch, kToday);
  const std::string folder = scratch.PathOf("books");
  CreateBenchCompany(folder);
  AddBooks();
  const std::string statements = scratch.PathOf("statements.htm");
  const std::string aging = scratch.PathOf("aging.htm");
  Compare(
      "customer_statements", kRounds, [&] { PrintStatements(statements); },
      [&] {
        CustVendAgingReport(PartyKind::kCustomer,
                            fmt::format("input='default' output='{}' type='1'", aging));
      });
}
