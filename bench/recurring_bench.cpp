// Making 5,000 invoices from one recurring invoice for a billing group, against typing the same
// 5,000 invoices through the rules of document entry. The ratio must stay within 1.2.
#include <fmt/core.h>

#include <cstdlib>

#include "base/include/parties.h"
#include "bench/support/installation.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/header_write.h"
#include "menus/transactions/documents/rules/line_edit.h"
#include "menus/transactions/documents/rules/line_items.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/rules/saving.h"
#include "menus/transactions/recurring/recurring_invoices.h"
#include "platform/framework/events.h"
#include "platform/framework/qt/input.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kCustomers = 5'000;
constexpr int kRounds = 1;
constexpr Date kToday{2026, 3, 15};
constexpr std::string_view kGroup = "MONTH";

struct Sold {
  std::string_view item;
  double units;
};
constexpr Sold kLines[] = {{"P1", 2}, {"P2", 1}, {"P3", 5}};

std::string CustomerCode(int number) { return fmt::format("C{:05}", number); }

void AddMasterRecords(DocBooks& books) {
  TagCustVend customer = CustVendReadDefaults(PartyKind::kCustomer, books.interface);
  customer.taxCode = "NONE";
  customer.termsCode = "N30";
  customer.billingGroup = kGroup;
  for (int number = 0; number < kCustomers; ++number) {
    customer.code = CustomerCode(number);
    Require(static_cast<bool>(books.parties.Insert(customer)), "a customer");
  }
  TagProduct product{.tracking = InventoryTracking::kNegative,
                     .purchaseFraction = 1,
                     .salesFraction = 1,
                     .salesPrice = 5};
  for (const Sold& line : kLines) {
    product.code = line.item;
    Require(static_cast<bool>(books.products.Insert(product)), "a product");
  }
}

// Types one invoice as a clerk would.
bool Type(TagDocEntryState& state, const TagCustVend& customer) {
  DocStartNew(state, {});
  if (!DocHdrDefaults(state, customer) || !DocHdrSetDate(state, kToday) ||
      DocHdrWrite(state) != HeaderWrite::kWritten) {
    return false;
  }
  int above = kNoLineAbove;
  for (const Sold& sold : kLines) {
    const auto item = ItemResolve(state, sold.item, Recall::kEitherCode);
    LineEdit edit(state, above);
    if (!item || !edit.SetItem(*item) || !edit.SetOrdered(sold.units) || !edit.Accept()) {
      return false;
    }
    above = edit.line().line;
  }
  const bool saved = DocSave(state) == SaveResult::kSaved;
  DocClose(state);
  return saved && ZqFxCommit();
}

class Company {
 public:
  explicit Company(std::string folder) : folder_(std::move(folder)) {
    CreateBenchCompany(folder_);
    TagDocEntryState state(DocKind::kRecurringInvoice);
    Require(state.Open(), "its files");
    AddMasterRecords(state);
    DocStartNew(state, {});
    Require(DocHdrWrite(state) == HeaderWrite::kWritten, "the recurring invoice");
    int above = kNoLineAbove;
    for (const Sold& sold : kLines) {
      LineEdit edit(state, above);
      Require(edit.SetItem(*ItemResolve(state, sold.item, Recall::kEitherCode)) &&
                  edit.SetOrdered(sold.units) && edit.Accept(),
              "a recurring line");
      above = edit.line().line;
    }
    Require(DocSave(state) == SaveResult::kSaved && ZqFxCommit(), "the recurring invoice");
    number_ = state.document.header.key.number.str();
  }

  void Generate() {
    OpenBenchCompany(folder_);
    TagDocEntryState state(DocKind::kInvoice);
    RecurringFiles recurring;
    Require(state.Open() && FileOpenList(recurring.headers, recurring.lines) == Status::kOk,
            "the files");
    RecurringRun run{.date = kToday, .recurringNumber = number_};
    for (auto customer = state.parties.First(); customer; customer = state.parties.Next()) {
      const TagCustVend served = *customer;
      Require(
          RecurGenInvoice(state, recurring, run, served).step == RecurStep::kMade && ZqFxCommit(),
          "an invoice");
      (void)state.parties.Find({served.code});
    }
    Require(*state.headers.Count() >= kCustomers, "every invoice");
  }

  void TypeAll() {
    OpenBenchCompany(folder_);
    TagDocEntryState state(DocKind::kInvoice);
    Require(state.Open(), "the files");
    for (auto customer = state.parties.First(); customer; customer = state.parties.Next()) {
      const TagCustVend served = *customer;
      Require(Type(state, served), "a typed invoice");
      (void)state.parties.Find({served.code});
    }
    Require(*state.headers.Count() >= kCustomers, "every invoice");
  }

 private:
  std::string folder_;
  std::string number_;
};

}  // namespace

int main() {
  const ScratchFolder scratch;
  const BenchDesktop desktop(scratch, kToday);

  Company generated(scratch.PathOf("generated"));
  Company typed(scratch.PathOf("typed"));
  Compare(
      "recurring_run", kRounds, [&] { generated.Generate(); }, [&] { typed.TypeAll(); });
}
