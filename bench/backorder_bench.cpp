// Filling 1,000 back orders into invoices, against entering the same invoices line by line through
// the rules of the entry screen. The ratio must stay within 1.5.
#include <fmt/core.h>

#include <cstdlib>
#include <vector>

#include "base/include/parties.h"
#include "bench/support/bench.h"
#include "bench/support/installation.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/header_write.h"
#include "menus/transactions/documents/rules/line_edit.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/rules/saving.h"
#include "menus/transactions/inventory/backorder_fill.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kRounds = 9;
constexpr int kCustomers = 50;
constexpr int kLines = 20;  // of each customer: 1,000 back orders in all
constexpr double kPrice = 5;
constexpr Date kToday{2026, 3, 15};

std::string CustomerCode(int number) { return fmt::format("C{:03}", number); }
std::string ProductCode(int number) { return fmt::format("P{:02}", number); }

void AddMasterRecords(DocBooks& books) {
  TagCustVend customer = CustVendReadDefaults(PartyKind::kCustomer, books.interface);
  customer.taxCode = "NONE";
  customer.termsCode = "N30";
  for (int number = 0; number < kCustomers; ++number) {
    customer.code = CustomerCode(number);
    Require(static_cast<bool>(books.parties.Insert(customer)), "a customer");
  }
  TagProduct product{.tracking = InventoryTracking::kNegative,
                     .purchaseFraction = 1,
                     .salesFraction = 1,
                     .salesPrice = kPrice};
  for (int number = 0; number < kLines; ++number) {
    product.code = ProductCode(number);
    Require(static_cast<bool>(books.products.Insert(product)), "a product");
  }
}

class Company {
 public:
  explicit Company(std::string folder) : folder_(std::move(folder)) {
    CreateBenchCompany(folder_);
    DocBooks books(DocKind::kInvoice);
    Require(books.Open(), "its files");
    AddMasterRecords(books);
    Require(ZqFxCommit(), "the commit");
  }

  // Not timed: what the fill starts from.
  std::vector<BackorderPick> AddBackOrders() {
    OpenBenchCompany(folder_);
    DataFile<TagBackOrder> file{FileNo::kBackOrders};
    Require(static_cast<bool>(file.Open()), "the back orders");
    std::vector<BackorderPick> picks;
    for (int customer = 0; customer < kCustomers; ++customer) {
      for (int line = 0; line < kLines; ++line) {
        TagBackOrder backOrder;
        backOrder.invoice = fmt::format("{:010}", customer + 1);
        backOrder.customer = CustomerCode(customer);
        backOrder.product = ProductCode(line);
        backOrder.salesFraction = backOrder.purchaseFraction = 1;
        backOrder.date = kToday;
        backOrder.ordered = backOrder.backOrdered = 2;
        backOrder.price = kPrice;
        Require(static_cast<bool>(file.Insert(backOrder)), "a back order");
        picks.push_back({file.position(), 2});
      }
    }
    Require(ZqFxCommit(), "the commit");
    return picks;
  }

  void Fill(const std::vector<BackorderPick>& picks) {
    OpenBenchCompany(folder_);
    BackorderBooks books;
    Require(books.Open(), "its files");
    const auto made = BackorderGenerate(books, {.date = kToday}, picks);
    Require(made.size() == kCustomers && ZqFxCommit(), "the invoices");
  }

  void Enter() {
    OpenBenchCompany(folder_);
    TagDocEntryState state(DocKind::kInvoice);
    Require(state.Open(), "its files");
    for (int customer = 0; customer < kCustomers; ++customer) {
      DocStartNew(state, {});
      state.document.header.date = kToday;
      Require(DocHdrDefaults(state, *state.parties.Find(CustomerCode(customer))) &&
                  DocHdrWrite(state) == HeaderWrite::kWritten,
              "a header");
      int above = kNoLineAbove;
      for (int line = 0; line < kLines; ++line) {
        const auto item = ItemResolve(state, ProductCode(line), Recall::kEitherCode);
        LineEdit edit(state, above);
        Require(item && edit.SetItem(*item) && edit.SetOrdered(2) && edit.SetPrice(kPrice, 0) &&
                    edit.Accept(),
                "a line");
        above = edit.line().line;
      }
      Require(DocSave(state) == SaveResult::kSaved, "the save");
      DocClose(state);
    }
    Require(ZqFxCommit(), "the commit");
  }

 private:
  std::string folder_;
};

}  // namespace

int main() {
  const ScratchFolder scratch;
  const BenchDesktop desktop(scratch, kToday);

  Company filling(scratch.PathOf("filling"));
  Company entering(scratch.PathOf("entering"));
  std::vector<double> fills;
  std::vector<double> entries;
  for (int round = 0; round < kRounds; ++round) {
    const auto picks = filling.AddBackOrders();
    fills.push_back(SecondsOf([&] { filling.Fill(picks); }));
    entries.push_back(SecondsOf([&] { entering.Enter(); }));
  }
  PrintFigure("backorder_fill", Median(fills), Median(entries));
}
