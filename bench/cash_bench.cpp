// Posting 10,000 receipts that pay 20,000 open invoices, beside the posting of as many
// general-ledger transactions of three lines. The ratio must stay within 3.
#include <fmt/core.h>

#include <filesystem>

#include "base/include/cash_posting.h"
#include "base/include/open_invoices.h"
#include "base/include/parties.h"
#include "base/include/settings.h"
#include "bench/support/installation.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kTransactions = 10'000;
constexpr int kInvoicesEach = 2;
constexpr int kCustomers = 200;
constexpr int kRounds = 3;
constexpr int kPerCommit = 2'000;
constexpr Date kToday{2026, 3, 15};
constexpr double kInvoiceAmount = 100;
constexpr double kPaid = 60;
constexpr double kDiscount = 1.5;

std::string CustomerCode(int number) { return fmt::format("C{:03}", number % kCustomers); }
std::string Number(int number) { return fmt::format("{:05}", number + 1); }

void AddCustomers() {
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  Require(static_cast<bool>(customers.Open()), "the customers");
  TagCustVend customer = CustVendReadDefaults(PartyKind::kCustomer, *SettingsRead<TagInterface>());
  for (int number = 0; number < kCustomers; ++number) {
    customer.code = CustomerCode(number);
    Require(static_cast<bool>(customers.Insert(customer)), "a customer");
  }
}

TagOpenInvoice OpenItem(int transaction, int which, OpenInvoiceType type) {
  TagOpenInvoice line;
  line.code = CustomerCode(transaction);
  line.invoice = fmt::format("{}-{}", transaction, which);
  line.type = type;
  line.precedenceClass = OpenInvClassOf(type);
  line.status =
      type == OpenInvoiceType::kInvoice ? OpenInvoiceStatus::kPosted : OpenInvoiceStatus::kFromCash;
  line.date = line.dueDate = line.discountDate = kToday;
  line.amount = type == OpenInvoiceType::kInvoice ? kInvoiceAmount : kPaid;
  line.discountTaken = type == OpenInvoiceType::kInvoice ? 0 : kDiscount;
  line.source = OpenInvoiceSource::kNone;
  return line;
}

// Receipts as the entry screen leaves them, each paying two invoices in part.
void EnterReceipts() {
  SettingsFile general;
  DataFile<TagOpenInvoice> items{FileNo::kReceivablesOpenInvoices};
  DataFile<TagCashTranHdr> headers{FileNo::kCashTranHeaders};
  DataFile<TagCashTranLine> lines{FileNo::kCashTranLines};
  Require(FileOpenList(general, items, headers, lines) == Status::kOk, "the cash files");
  ZqOIHeader openHeaders(FileNo::kReceivablesOpenInvoices, items);
  Require(openHeaders.Init(), "the open invoices");
  for (int count = 0; count < kTransactions; ++count) {
    TagCashTranHdr header;
    header.number = Number(count);
    header.bankAccount = "1110";
    header.checkNumber = header.number;
    header.payeeCode = CustomerCode(count);
    header.type = CashType::kReceipt;
    header.method = CashMethod::kDeposit;
    header.payeeKind = PayeeKind::kCustomer;
    header.application = CashApplication::kReceivables;
    header.posted = header.deleted = false;
    header.date = header.journalDate = kToday;
    header.amount = kPaid * kInvoicesEach;
    header.discount = kDiscount * kInvoicesEach;
    for (int which = 0; which < kInvoicesEach; ++which) {
      TagOpenInvoice invoice = OpenItem(count, which, OpenInvoiceType::kInvoice);
      TagOpenInvoice payment = OpenItem(count, which, OpenInvoiceType::kPayment);
      Require(OpenInvInsert(general, items, FileNo::kReceivablesOpenInvoices, invoice,
                            openHeaders) == Status::kOk &&
                  OpenInvInsert(general, items, FileNo::kReceivablesOpenInvoices, payment,
                                openHeaders) == Status::kOk,
              "the open invoices");
      TagCashTranLine line;
      line.number = header.number;
      line.line = static_cast<int16_t>(10 + 5 * which);
      line.invoice = invoice.invoice;
      line.payeeCode = header.payeeCode;
      line.type = CashType::kReceipt;
      line.application = CashApplication::kReceivables;
      line.amount = kPaid;
      line.discount = kDiscount;
      line.openInvoiceId = payment.lineId;
      Require(static_cast<bool>(lines.Insert(line)), "a cash line");
    }
    Require(static_cast<bool>(headers.Insert(header)), "a receipt");
    if (count % kPerCommit == 0) Require(ZqFxCommit(), "a commit");
  }
}

// As many general-ledger transactions, of a deposit's three lines.
void EnterLedger() {
  LedgerFiles files;
  Require(files.Open() == Status::kOk, "the ledger's files");
  for (int count = 0; count < kTransactions; ++count) {
    TagGLTranHdr header{.date = kToday, .total = kPaid * kInvoicesEach + kDiscount};
    header.journal = "GJ";
    header.entry = Number(count);
    header.reference = "Deposit";
    header.posted = header.deleted = header.reverse = false;
    Require(static_cast<bool>(files.headers.Insert(header)), "a header");
    int16_t number = 0;
    const struct {
      std::string_view account;
      Side side;
      double amount;
    } lines[] = {{"1110", Side::kDebit, kPaid * kInvoicesEach},
                 {"4300", Side::kDebit, kDiscount * kInvoicesEach},
                 {"1210", Side::kCredit, (kPaid + kDiscount) * kInvoicesEach}};
    for (const auto& [account, side, amount] : lines) {
      TagGLTranLine line{.journal = header.journal,
                         .entry = header.entry,
                         .line = ++number,
                         .side = side,
                         .amount = amount,
                         .date = kToday};
      line.account = account;
      Require(static_cast<bool>(files.lines.Insert(line)), "a line");
    }
    if (count % kPerCommit == 0) Require(ZqFxCommit(), "a commit");
  }
}

void PostCash(const std::string& folder) {
  OpenBenchCompany(folder);
  CashFiles files;
  Require(files.Open() == Status::kOk, "the cash files");
  const CashRunResult result = CashPostRun(files, {.date = kToday, .reference = "Bench"});
  Require(!result.aborted && result.posted == kTransactions && ZqFxCommit(), "the cash posting");
}

void PostLedger(const std::string& folder) {
  OpenBenchCompany(folder);
  LedgerFiles files;
  Require(files.Open() == Status::kOk, "the ledger's files");
  const TagPeriods periods = *SettingsRead<TagPeriods>();
  int count = 0;
  for (TagGLTranHdr& header : files.headers.All()) {
    if (header.posted) continue;
    const TagPostError error =
        PostGLTranNoLock(files, *PeriodIndexOfDate(header.date, periods), header);
    Require(error.status() == Status::kOk, "a posting");
    ++count;
  }
  Require(count == kTransactions && ZqFxCommit(), "the ledger posting");
}

}  // namespace

int main() {
  FixClock(kToday);
  const ScratchFolder scratch;
  const std::string home = scratch.PathOf("program");
  const std::string books = scratch.PathOf("books");
  InstallProgram(home);
  InChildProcess([&] {
    CreateBenchCompany(books);
    AddCustomers();
    EnterReceipts();
    EnterLedger();
    Require(ZqFxCommit(), "the books");
  });

  int round = 0;
  const auto Copy = [&](std::string_view kind) {
    const std::string copy = scratch.PathOf(fmt::format("{}{}", kind, round));
    std::filesystem::copy(books, copy, std::filesystem::copy_options::recursive);
    return copy;
  };
  std::vector<std::string> cash, ledger;
  for (round = 0; round < kRounds; ++round) {
    cash.push_back(Copy("cash"));
    ledger.push_back(Copy("ledger"));
  }
  size_t cashRound = 0, ledgerRound = 0;
  Compare(
      "cash_posting", kRounds,
      [&] {
        InChildProcess([&] { PostCash(cash[cashRound]); });
        ++cashRound;
      },
      [&] {
        InChildProcess([&] { PostLedger(ledger[ledgerRound]); });
        ++ledgerRound;
      });
}
