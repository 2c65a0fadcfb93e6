// Entering and saving a ten-line invoice on the real screen, in a company with 100,000 invoices
// against one with 100. The ratio must stay within 2.
#include <fmt/core.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>

#include "base/include/open_invoice_header.h"
#include "base/include/open_invoices.h"
#include "base/include/parties.h"
#include "base/include/router.h"
#include "bench/support/installation.h"
#include "menus/transactions/documents/rules/saving.h"
#include "platform/framework/events.h"
#include "platform/framework/qt/input.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kMany = 100'000;
constexpr int kFew = 100;
constexpr int kRounds = 21;
constexpr int kLines = 10;
constexpr int kCustomers = 100;
constexpr double kPrice = 5;
constexpr Date kToday{2026, 3, 15};

// In a script, these stand for F10 and Esc.
constexpr char kF10 = '!';
constexpr char kEsc = '~';

void Strike(QWidget& window, char stroke) {
  const Qt::Key key = stroke == '\n'   ? Qt::Key_Return
                      : stroke == kF10 ? Qt::Key_F10
                      : stroke == kEsc ? Qt::Key_Escape
                                       : Qt::Key_unknown;
  QKeyEvent press(QEvent::KeyPress, key, {}, key == Qt::Key_unknown ? QChar(stroke) : QString());
  QApplication::sendEvent(window.focusWidget(), &press);
}

std::string CustomerCode(int number) { return fmt::format("C{:03}", number % kCustomers); }
std::string ProductCode(int number) { return fmt::format("P{}", number % kLines); }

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

void AddInvoices(DocBooks& books, int count) {
  const FileNo ledger = FileNo::kReceivablesOpenInvoices;
  ZqOIHeader openHeaders(ledger, books.openInvoices);
  Require(openHeaders.Init(), "the open invoices");
  const TagCustVend customer = *books.parties.First();
  for (int number = 1; number <= count; ++number) {
    TagDocHdr header{.key = {DocClass::kInvoice, Text<11>(fmt::format("{:010}", number))},
                     .party = Text<11>(CustomerCode(number)),
                     .date = kToday,
                     .total = kPrice};
    TagOpenInvoice open = DocFillOpenInvoice(books.kind, header, 0);
    const TagDocLine line{.key = header.key, .line = 5, .item = Text<15>(ProductCode(number))};
    Require(OpenInvInsert(books.general, books.openInvoices, ledger, open, openHeaders) ==
                    Status::kOk &&
                books.history.HistWriteOpenInvoice(Operation::kInsert, open, customer, header) &&
                books.headers.Insert(header) && books.lines.Insert(line),
            "an invoice");
  }
  auto counters = books.general.Read<TagTransInfo>();
  counters->lastNumber[TransKind::kInvoice] = count;
  Require(books.general.Update(*counters) && ZqFxCommit(), "the commit");
}

class Company {
 public:
  Company(std::string folder, int invoices) : folder_(std::move(folder)), invoices_(invoices) {
    CreateBenchCompany(folder_);
    DocBooks books(DocKind::kInvoice);
    Require(books.Open(), "its files");
    AddMasterRecords(books);
    AddInvoices(books, invoices);
  }

  void EnterInvoice() {
    OpenBenchCompany(folder_);
    std::string script = "\n\n" + CustomerCode(kCustomers / 2) + '\n' + kF10;
    for (int line = 0; line < kLines; ++line) script += ProductCode(line) + "\n\n2\n\n\n\n";
    script += {kF10, kF10, kEsc};
    size_t next = 0;
    SetIdleHandler([&](QWidget* window) {
      Require(next < script.size(), "the end of the entry");
      Strike(*window, script[next++]);
    });
    MenuDispatchCommand(CommandId::kInvoices);
    ZqFxEndCommand();

    DataFile<TagDocHdr> headers{FileNo::kBillingHeaders};
    Require(static_cast<bool>(headers.Open()), "the invoices");
    const auto last = headers.Last();
    Require(last->key.number == fmt::format("{:010}", ++invoices_) && last->openInvoiceId != 0 &&
                last->total == 2 * kLines * kPrice,
            "the saved invoice");
  }

 private:
  std::string folder_;
  int invoices_;
};

}  // namespace

int main() {
  const ScratchFolder scratch;
  const BenchDesktop desktop(scratch, kToday);

  Company many(scratch.PathOf("many"), kMany);
  Company few(scratch.PathOf("few"), kFew);
  Compare(
      "invoice_growth", kRounds, [&] { many.EnterInvoice(); }, [&] { few.EnterInvoice(); });
}
