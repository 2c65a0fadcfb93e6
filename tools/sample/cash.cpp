// The sample's receipts, payments and adjustments, entered as the cash entry screens leave them.
#include <map>

#include "base/include/cash_posting.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/open_invoices.h"
#include "base/include/periods.h"
#include "base/include/settings.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "tools/sample/shares.h"

namespace {

constexpr std::string_view kReference = "Sample";

CashType TypeOf(const TableRow& row) {
  if (row["type"] == "receipt") return CashType::kReceipt;
  if (row["type"] == "payment") return CashType::kPayment;
  if (row["type"] == "adjustment") return CashType::kAdjustment;
  row.Fail("the type is receipt, payment or adjustment");
}

CashMethod MethodOf(const TableRow& row) {
  if (row["how"] == "deposit") return CashMethod::kDeposit;
  if (row["how"] == "computer") return CashMethod::kComputerCheck;
  if (row["how"] == "manual") return CashMethod::kManualCheck;
  row.Fail("how is deposit, computer or manual");
}

PayeeKind PayeeOf(const TableRow& row) {
  if (row["payee"] == "customer") return PayeeKind::kCustomer;
  if (row["payee"] == "vendor") return PayeeKind::kVendor;
  if (row["payee"] == "none") return PayeeKind::kGeneral;
  row.Fail("the payee is customer, vendor or none");
}

CashApplication ApplicationOf(PayeeKind payee) {
  if (payee == PayeeKind::kCustomer) return CashApplication::kReceivables;
  if (payee == PayeeKind::kVendor) return CashApplication::kPayables;
  return CashApplication::kGeneralLedger;
}

class CashEntry {
 public:
  CashEntry(const Sample& sample, CashFiles& files, SettingsFile& general)
      : sample_(sample), files_(files), general_(general) {}

  Status Enter(const std::vector<TableRow>& rows) {
    const TableRow& first = rows.front();
    const auto number = DocNextNumberText(TransKind::kCash, Numbering::kTake, general_);
    if (!number) first.Fail("no cash number could be taken");
    TagCashTranHdr header = HeaderOf(first, *number);
    int16_t line = 10;
    for (const TableRow& row : rows) {
      if (const Status added = AddLine(header, row, line); added != Status::kOk) return added;
      line += 5;
    }
    if (const Status stored = Reported(files_.headers.Insert(header)); stored != Status::kOk) {
      return stored;
    }
    if (first["posted"] == "yes" &&
        !PostCashTranNow(files_, header.date, kReference, header.number)) {
      first.Fail("the transaction could not be posted");
    }
    return Status::kOk;
  }

 private:
  TagCashTranHdr HeaderOf(const TableRow& row, std::string_view number) {
    TagCashTranHdr header;
    header.number = number;
    header.bankAccount = "1110";
    header.checkNumber = row["check"];
    header.payeeCode = row["code"];
    header.type = TypeOf(row);
    header.method = MethodOf(row);
    header.payeeKind = PayeeOf(row);
    header.application = ApplicationOf(header.payeeKind);
    header.posted = false;
    header.deleted = false;
    header.date = ZqFxDateAddDays(sample_.today, -row.Integer(row["age"], 0));
    header.journalDate = header.date;
    if (header.method == CashMethod::kComputerCheck) header.checkDate = header.date;
    header.periodStamp = PeriodStampOfDate(header.date);
    header.payee.name = row["name"];
    if (!header.payeeCode.blank()) {
      auto& parties = header.payeeKind == PayeeKind::kVendor ? files_.vendors : files_.customers;
      const auto party = parties.Peek(header.payeeCode);
      if (!party) row.Fail("the code is not on file");
      header.payee = party->address;
    }
    return header;
  }

  Status AddLine(TagCashTranHdr& header, const TableRow& row, int16_t number) {
    TagCashTranLine line;
    line.number = header.number;
    line.line = number;
    line.payeeCode = header.payeeCode;
    line.type = header.type;
    line.application = header.application;
    line.amount = row.Number(row["amount"]);
    line.discount = row.Number(row["discount"]);
    if (header.application == CashApplication::kGeneralLedger) {
      line.account = row["to"];
    } else {
      line.invoice = row["to"];
      const Status paid = AddPayment(header, line);
      if (paid != Status::kOk) return paid;
    }
    header.amount = ZqFxNumRound(header.amount + line.amount);
    header.discount = ZqFxNumRound(header.discount + line.discount);
    return Reported(files_.lines.Insert(line));
  }

  // The open-invoice line through which the transaction pays the invoice.
  Status AddPayment(const TagCashTranHdr& header, TagCashTranLine& line) {
    const bool receivables = header.application == CashApplication::kReceivables;
    auto& headers = receivables ? files_.receivableHeaders : files_.payableHeaders;
    if (const auto open = headers.Peek({header.payeeCode, line.invoice})) {
      line.invoiceAmount = open->netBalance;
      line.description = open->reference;
    }
    const FileNo file =
        receivables ? FileNo::kReceivablesOpenInvoices : FileNo::kPayablesOpenInvoices;
    TagOpenInvoice payment = OpenInvFillCash(header, line);
    const Status inserted =
        OpenInvInsert(general_, receivables ? files_.receivables : files_.payables, file, payment);
    line.openInvoiceId = payment.lineId;
    return inserted;
  }

  const Sample& sample_;
  CashFiles& files_;
  SettingsFile& general_;
};

}  // namespace

Status AddCash(const Sample& sample) {
  CashFiles files;
  SettingsFile general;
  if (const Status opened = files.Open(); opened != Status::kOk) return opened;
  if (const Outcome opened = general.Open(); !opened) return Reported(opened);
  std::map<int, std::vector<TableRow>> entries;
  for (const TableRow& row : ToTable(SampleLines("cash"))) {
    entries[row.Integer(row["entry"], 1)].push_back(row);
  }
  CashEntry entry(sample, files, general);
  for (const auto& [number, rows] : entries) {
    if (const Status entered = entry.Enter(rows); entered != Status::kOk) return entered;
  }
  return Status::kOk;
}
