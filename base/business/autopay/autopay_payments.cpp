#include <fmt/core.h>
#include <fmt/printf.h>

#include "base/business/autopay/autopay_files.h"
#include "base/include/cash_posting.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/open_invoices.h"
#include "base/include/open_item_history.h"
#include "base/include/periods.h"
#include "base/include/system_preferences.h"
#include "keys/open_invoices.h"
#include "messages/common.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr double kLargestCheck = 999'999'999.0;
constexpr int kRefusalHelp = 1252;
constexpr int16_t kFirstLine = 10;
constexpr int16_t kLineStep = 5;

constexpr std::string_view kVerifyingText = "Verifying cash payment transactions.";
constexpr std::string_view kGeneratingText = "Generating cash payment transactions.";
constexpr const char* kRefusalText =
    "The following payment contains credits and does not result in positive check amount.\n"
    "The payment includes transaction number %s to %s.\n\n"
    "\tVendor Code:\t\t%s\n"
    "\tVendor Name:\t\t%s\n"
    "\tCheck Amount:\t\t%.2f\n\n"
    "Please change the amount of the payment to a positive amount before continuing.\n"
    "Select Help for more information.\n";

std::string Identity(const TagAutoPayment& payment) {
  return fmt::sprintf("%s%12.2f%08d%08d", payment.vendor, payment.checkAmount,
                      static_cast<uint32_t>(payment.firstPosition),
                      static_cast<uint32_t>(payment.lastPosition));
}

bool SameVendor(const TagAutoPayInvoice& record, const TagAutoPayment& payment) {
  return record.vendor == payment.vendor;
}

bool HasRoom(const TagAutoPayment& payment, const TagAutoPayInvoice& next) {
  const bool limited = payment.checkKind == AutoPayCheckKind::kComputer;
  if (limited && std::ssize(payment.invoices) >= kInvoicesPerComputerCheck) return false;
  return next.payment + payment.checkAmount < kLargestCheck;
}

void Add(TagAutoPayment& payment, const TagAutoPayInvoice& record, Position position) {
  if (record.selected) {
    payment.discountTotal = ZqFxNumRound(payment.discountTotal + record.discountTaken);
    payment.checkAmount = ZqFxNumRound(payment.checkAmount + record.payment);
    payment.invoices.push_back(record);
  }
  payment.lastPosition = position;
}

// The reference of the invoice: its main line's, else its header's.
std::string ReferenceOf(AutoPayFiles& files, const TagAutoPayInvoice& record) {
  const LookState headerState(files.headers, OpenInvoiceHdrKey::kCodeInvoice);
  const auto header = files.headers.Peek({record.vendor, record.invoice});
  if (!header) return {};
  const LookState lineState(files.details, OpenInvoiceKey::kLineId);
  const auto main = files.details.Peek(*header->mainLineId);
  return main ? main->reference.str() : header->reference.str();
}

class PaymentWriter {
 public:
  PaymentWriter(TagAutoPay& run, const TagAutoPayment& payment)
      : run_(run), files_(*run.files), payment_(payment) {}

  Status Write() {
    if (const Status opened = history_.HistOpen(HistKind::kCash); opened != Status::kOk) {
      return opened;
    }
    const auto vendor = files_.vendors.Peek(payment_.vendor);
    if (!vendor) return Reported(vendor);
    vendor_ = *vendor;
    // A number once taken stays used, so that the next payment does not meet the same trouble.
    const auto number = DocNextNumberText(TransKind::kCash, Numbering::kTake, files_.general);
    if (!number) {
      MsgShow(Msg::kNoNextNumber);
      return Status::kKeyNotFound;
    }
    RecMgrTransaction transaction;
    if (const Status header = WriteHeader(*number); header != Status::kOk) return header;
    int16_t line = kFirstLine;
    for (const TagAutoPayInvoice& record : payment_.invoices) {
      if (const Status written = WriteLine(record, line); written != Status::kOk) return written;
      line += kLineStep;
    }
    files_.details.UseKey(OpenInvoiceKey::kLineId);
    transaction.Commit();
    history_.HistClose();
    if (SettingsSystemYes(&TagSystemPref::postCashOnline) &&
        run_.checkKind == AutoPayCheckKind::kManual) {
      PostOnline();
    }
    return Status::kOk;
  }

 private:
  Status WriteHeader(std::string_view number) {
    header_.number = number;
    header_.bankAccount = run_.bankAccount;
    header_.checkNumber = payment_.checkNumber;
    header_.payeeCode = payment_.vendor;
    header_.memo = vendor_.memo;
    header_.type = CashType::kPayment;
    header_.method = run_.checkKind == AutoPayCheckKind::kManual ? CashMethod::kManualCheck
                                                                 : CashMethod::kComputerCheck;
    header_.payeeKind = PayeeKind::kVendor;
    header_.application = CashApplication::kPayables;
    header_.posted = false;
    header_.deleted = false;
    header_.date = run_.paymentDate;
    header_.periodStamp = PeriodStampOfDate(run_.paymentDate);
    header_.amount = payment_.checkAmount;
    header_.discount = payment_.discountTotal;
    header_.payee = vendor_.address;
    return Reported(files_.cashHeaders.Insert(header_));
  }

  Status WriteLine(const TagAutoPayInvoice& record, int16_t number) {
    const std::string reference = ReferenceOf(files_, record);
    TagOpenInvoice paid;
    paid.code = payment_.vendor;
    paid.invoice = record.invoice;
    paid.reference = reference;
    paid.type = OpenInvoiceType::kPayment;
    paid.status = OpenInvoiceStatus::kFromCash;
    paid.precedenceClass = PrecedenceClass::kPayment;
    paid.dueDate = record.dueDate;
    paid.discountDate = record.discountDate;
    paid.date = run_.paymentDate;
    paid.amount = record.payment;
    paid.discountTaken = record.discountTaken;
    paid.sourceNumber = header_.number;
    paid.source = OpenInvoiceSource::kCash;
    const Status inserted =
        OpenInvInsert(files_.general, files_.details, FileNo::kPayablesOpenInvoices, paid);
    if (inserted != Status::kOk) return inserted;

    TagCashTranLine line;
    line.number = header_.number;
    line.line = number;
    line.description = reference;
    line.invoice = record.invoice;
    line.payeeCode = payment_.vendor;
    line.type = CashType::kPayment;
    line.application = CashApplication::kPayables;
    line.amount = record.payment;
    line.discount = record.discountTaken;
    line.invoiceAmount = record.balance;
    line.openInvoiceId = paid.lineId;
    if (const Status written = Reported(files_.cashLines.Insert(line)); written != Status::kOk) {
      return written;
    }
    return Reported(history_.HistWriteOpenInvoice(Operation::kInsert, paid, vendor_, line));
  }

  // A failure is shown, and leaves the payment for the posting run.
  void PostOnline() {
    CashFiles files;
    if (files.Open() != Status::kOk) return;
    (void)PostCashTranNow(files, run_.paymentDate, {}, header_.number);
  }

  TagAutoPay& run_;
  AutoPayFiles& files_;
  const TagAutoPayment& payment_;
  OpenItemHistory history_;
  TagCustVend vendor_;
  TagCashTranHdr header_;
};

}  // namespace

Status AutoPayGetFirstPayment(TagAutoPay& run, TagAutoPayment& payment) {
  payment.firstPosition = payment.lastPosition = Position::kNone;
  return AutoPayGetNextPayment(run, payment);
}

Status AutoPayGetNextPayment(TagAutoPay& run, TagAutoPayment& payment) {
  auto& table = run.files->table;
  (void)AutoPaySortInvoices(run, static_cast<int>(AutoPayOrder::kVendor));
  Result<TagAutoPayInvoice> record = TagAutoPayInvoice{};
  if (payment.lastPosition != Position::kNone) {
    record = table.At(payment.lastPosition);
    if (record) record = table.Next();
  } else {
    record = table.First();
  }
  while (record) {
    payment = TagAutoPayment{.vendor = record->vendor.str(),
                             .vendorName = record->vendorName.str(),
                             .checkKind = run.checkKind,
                             .firstPosition = table.position()};
    Add(payment, *record, table.position());
    record = table.Next();
    while (record && SameVendor(*record, payment) && HasRoom(payment, *record)) {
      Add(payment, *record, table.position());
      record = table.Next();
    }
    if (payment.invoices.empty()) continue;
    const auto number = run.checkNumbers.find(Identity(payment));
    if (number != run.checkNumbers.end()) payment.checkNumber = number->second;
    return Status::kOk;
  }
  payment = {};
  if (record.failed()) MsgFileError(record.error());
  return record.failed() ? record.status() : Status::kEndOfFile;
}

void AutoPayUpdatePayment(TagAutoPay& run, const TagAutoPayment& payment) {
  run.checkNumbers[Identity(payment)] = payment.checkNumber;
}

int AutoPayVerifyPayment(TagAutoPay&, const TagAutoPayment& payment) {
  if (ZqFxNumIsPositive(payment.checkAmount)) return 0;
  const std::string first = payment.invoices.front().invoice.str();
  const std::string last = payment.invoices.size() > 1 ? payment.invoices.back().invoice.str() : "";
  const std::string text = fmt::sprintf(kRefusalText, first, last, payment.vendor,
                                        payment.vendorName, payment.checkAmount);
  MsgBoxLines(SplitLines(text), kRefusalHelp, BoxIcon::kError);
  return -1;
}

int AutoPayVerifyPayments(TagAutoPay& run, const AutoPayProgress& progress) {
  const LookState state(run.files->table);
  TagAutoPayment payment;
  Status status = AutoPayGetFirstPayment(run, payment);
  AutoPayNotifyStart(progress, AutoPayCountInvoices(run), kVerifyingText);
  int done = 0;
  for (; status == Status::kOk; status = AutoPayGetNextPayment(run, payment)) {
    if (AutoPayVerifyPayment(run, payment) != 0) return -1;
    AutoPayNotifyStep(progress, done += std::ssize(payment.invoices));
  }
  AutoPayNotifyEnd(progress);
  return IsMissing(status) ? 0 : static_cast<int>(status);
}

Status AutoPayGeneratePayment(TagAutoPay& run, const TagAutoPayment& payment) {
  return PaymentWriter(run, payment).Write();
}

Status AutoPayGeneratePayments(TagAutoPay& run, const AutoPayProgress& progress) {
  const LookState state(run.files->table);
  TagAutoPayment payment;
  Status status = AutoPayGetFirstPayment(run, payment);
  AutoPayNotifyStart(progress, AutoPayCountInvoices(run), kGeneratingText);
  Status first = Status::kOk;
  int done = 0;
  for (; status == Status::kOk; status = AutoPayGetNextPayment(run, payment)) {
    const Status generated = AutoPayGeneratePayment(run, payment);
    if (first == Status::kOk) first = generated;
    AutoPayNotifyStep(progress, done += std::ssize(payment.invoices));
  }
  AutoPayNotifyEnd(progress);
  if (!IsMissing(status)) return status;
  return first;
}
