// The statements of 10,000 customers with 100,000 open invoices beside the detailed aging of the
// same books. The ratio must stay within 1.5.
#include <fmt/core.h>

#include "base/include/form_formats.h"
#include "base/include/open_invoices.h"
#include "base/include/parties.h"
#include "base/include/records/company.h"
#include "base/include/records/trans_info.h"
#include "bench/support/installation.h"
#include "bench/support/receivables.h"
#include "menus/journals/parties/cv_selection.h"
#include "menus/journals/parties/party_reports.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kCustomers = 10'000;
constexpr int kRounds = 3;
constexpr Date kToday{2026, 12, 31};

void AddBooks() {
  AddBenchCustomers(kCustomers);
  AddBenchInvoices(kCustomers, kToday);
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
