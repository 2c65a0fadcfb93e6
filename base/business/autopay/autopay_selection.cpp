#include <cstring>
#include <map>

#include "base/business/autopay/autopay_files.h"
#include "base/include/arg_string.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/system_preferences.h"
#include "keys/open_invoices.h"
#include "messages/ledger.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kSelectByArgument = "selectby";
constexpr std::string_view kThroughDateArgument = "throughdate";
constexpr std::string_view kRankByArgument = "rankby";
constexpr std::string_view kRankFromArgument = "rankbeg";
constexpr std::string_view kRankToArgument = "rankend";
constexpr std::string_view kPreselectArgument = "preselect";
constexpr size_t kRankLength = 40;
constexpr size_t kPathLength = 143;

constexpr std::string_view kTableName = "autopay";
constexpr double kSmallestBalance = 0.001;
constexpr double kNoLimitAvailable = 99'999'999'999.0;

constexpr std::string_view kSelectingText = "Selecting invoices that are due.";
constexpr std::string_view kApplyingText = "Applying payements to selected invoices.";

class AutoPayArguments : public CArgString {
 public:
  AutoPayArguments(std::string_view text, TagAutoPay& run) : CArgString(text), run_(run) {}

 protected:
  bool SetParam(std::string_view name, std::string_view value) override {
    if (name == kSelectByArgument) {
      run_.selectBy = static_cast<AutoPaySelectBy>(LeadingInteger(value));
    } else if (name == kThroughDateArgument) {
      if (!TakeDate(run_.throughDate, value)) return false;
    } else if (name == kRankByArgument) {
      run_.rankBy = static_cast<AutoPayRankBy>(LeadingInteger(value));
    } else if (name == kRankFromArgument) {
      run_.rankFrom = value.substr(0, kRankLength);
    } else if (name == kRankToArgument) {
      run_.rankTo = value.substr(0, kRankLength);
    } else if (name == kPreselectArgument) {
      run_.preselectPath = value.substr(0, kPathLength);
    }
    return true;
  }

 private:
  TagAutoPay& run_;
};

FileSpec TableSpec() {
  using Of = TagAutoPayInvoice;
  const KeySegment number{offsetof(Of, recordNumber), 4, SegmentType::kAutoIncrement};
  const KeySegment vendor{offsetof(Of, vendor), sizeof(Of::vendor), SegmentType::kZeroEnded};
  const KeySegment due{offsetof(Of, dueDate), 4, SegmentType::kInteger};
  const KeySegment discount{offsetof(Of, discountDate), 4, SegmentType::kInteger};
  return {.recordLength = sizeof(Of),
          .keys = {{{number}, false},
                   {{vendor, due, discount}},
                   {{vendor, discount, due}},
                   {{due, discount, vendor}},
                   {{discount, due, vendor}}}};
}

std::string_view RankValue(const TagAutoPay& run, const TagCustVend& vendor) {
  switch (run.rankBy) {
    case AutoPayRankBy::kVendorCode: return vendor.code;
    case AutoPayRankBy::kName: return vendor.address.name;
    case AutoPayRankBy::kTerritory: return vendor.territory;
    case AutoPayRankBy::kType: return vendor.type;
    case AutoPayRankBy::kZip: return vendor.address.zip;
    case AutoPayRankBy::kPayablesAccount: return vendor.controlAccount;
  }
  return {};
}

// Texts compare byte by byte.
int Compare(std::string_view left, std::string_view right) {
  const std::string a(left), b(right);
  return std::strcmp(a.c_str(), b.c_str());
}

bool PassesRank(const TagAutoPay& run, const TagCustVend& vendor) {
  const std::string_view value = TrimView(RankValue(run, vendor));
  const std::string_view from = TrimView(run.rankFrom);
  const std::string_view to = TrimView(run.rankTo);
  if (!from.empty() && Compare(value, from) < 0) return false;
  return to.empty() || Compare(value, to) <= 0;
}

template <class Dated>
bool IsDue(const TagAutoPay& run, const Dated& item) {
  const Date date =
      run.selectBy == AutoPaySelectBy::kDiscountDate ? *item.discountDate : *item.dueDate;
  return date <= run.throughDate;
}

class Selection {
 public:
  Selection(TagAutoPay& run, const AutoPayProgress& progress)
      : run_(run), files_(*run.files), progress_(progress) {}

  Status Run() {
    auto& table = files_.table;
    FileDeleteTemp(table);
    if (const Status created = FileCreateTemp(table, kTableName, TableSpec());
        created != Status::kOk) {
      return created;
    }
    const Status selected = run_.preselectPath.empty() ? SelectDue() : SelectPreselected();
    if (selected != Status::kOk) return selected;
    return SelectCredits();
  }

 private:
  Status SelectDue() {
    auto& headers = files_.headers;
    const LookState state(headers, OpenInvoiceHdrKey::kNetBalance);
    AutoPayNotifyStart(progress_, *headers.Count(), kSelectingText);
    auto header = headers.AtOrAfter(kSmallestBalance);
    for (; header; header = headers.Next()) {
      if (const Status taken = Take(*header); taken != Status::kOk) return taken;
      AutoPayNotifyStep(progress_, ++done_);
    }
    AutoPayNotifyEnd(progress_);
    return Ended(header);
  }

  // A selected record whose invoice is gone is passed over.
  Status SelectPreselected() {
    RecordFile<TagAutoPayInvoice> earlier;
    if (!Succeeded(earlier.Open(run_.preselectPath, OpenMode::kReadOnly))) return Status::kIoError;
    auto& headers = files_.headers;
    const LookState state(headers, OpenInvoiceHdrKey::kCodeInvoice);
    AutoPayNotifyStart(progress_, *earlier.Count(), kSelectingText);
    auto walk = earlier.All();
    for (const TagAutoPayInvoice& record : walk) {
      AutoPayNotifyStep(progress_, ++done_);
      if (!record.selected) continue;
      const auto header = headers.Find({record.vendor, record.invoice});
      if (header.missing()) continue;
      if (!header) return Ended(header);
      if (const Status taken = Take(*header); taken != Status::kOk) return taken;
    }
    AutoPayNotifyEnd(progress_);
    return Ended(walk.outcome());
  }

  // One number can hold more than one invoice, such as two receipts of one purchase order, and
  // each falls due on its own date. What is not yet due by the through date waits, with its
  // discount; the dates of the record are those of the invoices that are due.
  struct DuePart {
    int invoices = 0;
    double laterAmount = 0;
    double dueDiscount = 0;
    Date dueDate;
    Date discountDate;
  };
  Result<DuePart> DueOf(const TagOpenInvoiceHdr& header) {
    auto& lines = files_.details;
    const LookState state(lines, OpenInvoiceKey::kCodeInvoice);
    DuePart part;
    auto walk = lines.Matching({header.code, header.invoice});
    for (const TagOpenInvoice& line : walk) {
      if (line.type != OpenInvoiceType::kInvoice) continue;
      ++part.invoices;
      if (IsDue(run_, line)) {
        if (part.dueDate.none() || line.dueDate < part.dueDate) part.dueDate = line.dueDate;
        if (part.discountDate.none() || line.discountDate < part.discountDate) {
          part.discountDate = line.discountDate;
        }
        part.dueDiscount = ZqFxNumRound(part.dueDiscount + line.discountAvailable);
        continue;
      }
      part.laterAmount = ZqFxNumRound(part.laterAmount + line.amount);
    }
    if (walk.failed()) return walk.outcome().error();
    return part;
  }

  Status Take(const TagOpenInvoiceHdr& header) {
    const auto part = DueOf(header);
    if (!part) return Reported(part);
    if (part->invoices < 2) {
      if (!IsDue(run_, header)) return Status::kOk;
    } else if (part->dueDate.none()) {
      return Status::kOk;
    }
    const double balance = ZqFxNumRound(header.netBalance - part->laterAmount);
    if (!ZqFxNumIsPositive(balance) && ZqFxNumIsPositive(part->laterAmount)) return Status::kOk;
    const auto vendor = files_.vendors.Peek(header.code);
    if (!vendor) {
      if (vendor.failed()) MsgFileError(vendor.error());
      return Status::kOk;
    }
    if (!PassesRank(run_, *vendor)) return Status::kOk;
    TagAutoPayInvoice record;
    record.invoice = header.invoice.view().substr(0, sizeof(record.invoice) - 1);
    record.vendor = header.code;
    record.vendorName = vendor->address.name;
    const bool split = part->invoices > 1;
    record.dueDate = split ? part->dueDate : *header.dueDate;
    record.discountDate = split ? part->discountDate : *header.discountDate;
    record.balance = balance;
    const double available = split ? part->dueDiscount : *header.discountAvailable;
    record.discountAvailable = std::max(0.0, ZqFxNumRound(available - header.discountTaken));
    names_[header.code.str()] = vendor->address.name.str();
    return Reported(files_.table.Insert(record));
  }

  // A credit counts only for a vendor with an invoice in the selection.
  Status SelectCredits() {
    auto& headers = files_.headers;
    const LookState state(headers, OpenInvoiceHdrKey::kNetBalance);
    auto header = headers.Before(0.0);
    for (; header; header = headers.Previous()) {
      const auto name = names_.find(header->code.str());
      if (name == names_.end()) continue;
      TagAutoPayInvoice record;
      record.invoice = header->invoice.view().substr(0, sizeof(record.invoice) - 1);
      record.vendor = header->code;
      record.vendorName = name->second;
      record.dueDate = header->dueDate;
      record.discountDate = header->discountDate;
      record.balance = header->netBalance;
      if (const Status inserted = Reported(files_.table.Insert(record)); inserted != Status::kOk) {
        return inserted;
      }
    }
    return Ended(header);
  }

  Status Ended(const Outcome& outcome) {
    if (!outcome.failed()) return Status::kOk;
    MsgFileError(outcome.error());
    return outcome.status();
  }

  TagAutoPay& run_;
  AutoPayFiles& files_;
  const AutoPayProgress& progress_;
  std::map<std::string, std::string> names_;
  int done_ = 0;
};

}  // namespace

TagAutoPay::TagAutoPay() = default;
TagAutoPay::~TagAutoPay() = default;
TagAutoPay::TagAutoPay(TagAutoPay&&) noexcept = default;
TagAutoPay& TagAutoPay::operator=(TagAutoPay&&) noexcept = default;

AutoPayCall::AutoPayCall(TagAutoPay& run) : run_(run) {
  if (run.fileMode != AutoPayFileMode::kPerCall || run.files->general.isOpen()) return;
  status_ = run.files->OpenReading();
  opened_ = status_ == Status::kOk;
}

AutoPayCall::~AutoPayCall() {
  if (opened_) run_.files->CloseReading();
}

void AutoPayNotifyStart(const AutoPayProgress& progress, int total, std::string_view text) {
  if (progress.start) progress.start(total, text);
}
void AutoPayNotifyStep(const AutoPayProgress& progress, int done) {
  if (progress.step) progress.step(done);
}
void AutoPayNotifyEnd(const AutoPayProgress& progress) {
  if (progress.end) progress.end();
}

Status AutoPayInitialize(TagAutoPay& run, AutoPayFileMode mode, std::string_view arguments) {
  run = TagAutoPay();
  run.fileMode = mode;
  run.files = std::make_unique<AutoPayFiles>(mode == AutoPayFileMode::kPerCall ? OpenMode::kReadOnly
                                                                               : OpenMode::kNormal);
  Status status = mode == AutoPayFileMode::kKeepOpen ? run.files->OpenAll() : Status::kOk;
  const AutoPayCall call(run);
  if (status == Status::kOk) status = call.status();
  if (status == Status::kOk) {
    const auto interface = run.files->general.Read<TagInterface>();
    status = Reported(interface);
    run.interface = *interface;
  }
  if (status == Status::kOk) {
    run.paymentDate = run.throughDate = ZqFxDateCurrent();
    run.checkKind =
        SettingsSystemChar(&TagSystemPref::defaultCheckType) == DefaultCheckType::kComputer
            ? AutoPayCheckKind::kComputer
            : AutoPayCheckKind::kManual;
    run.bankAccount = run.interface.accounts[InterfaceAccount::kBanking].str();
    AutoPayArguments given(arguments, run);
    if (!ZqFxStrIsBlank(arguments)) (void)given.Parse();
    status =
        given.ShowRefusal() ? Status::kInvalidOperation : AutoPaySetCheckAcct(run, run.bankAccount);
  }
  if (status != Status::kOk) AutoPayFinalize(run);
  return status;
}

void AutoPayFinalize(TagAutoPay& run) {
  if (run.files) FileDeleteTemp(run.files->table);
  run = TagAutoPay();
}

Status AutoPaySetCheckAcct(TagAutoPay& run, std::string_view number) {
  const AutoPayCall call(run);
  if (call.status() != Status::kOk) return call.status();
  const auto account = run.files->accounts.Peek(number);
  if (account.missing()) {
    MsgShow(Msg::kAccountNotFound);
    return Status::kKeyNotFound;
  }
  if (!account) return Reported(account);
  if (account->bank.letter == 'N') {
    MsgShow(Msg::kAccountIsNotBank);
    return Status::kKeyNotFound;
  }
  run.bankAccount = number;
  run.accountBalance = account->currentBalance;
  if (run.limit != AutoPayLimit::kFixedLimit) run.maximumPayment = run.accountBalance;
  return Status::kOk;
}

Status AutoPaySelectInvoices(TagAutoPay& run, const AutoPayProgress& progress) {
  const AutoPayCall call(run);
  if (call.status() != Status::kOk) return call.status();
  run.checkNumbers.clear();
  return Selection(run, progress).Run();
}

int AutoPayCountInvoices(TagAutoPay& run) {
  if (!run.files->table.isOpen()) return 0;
  const auto count = run.files->table.Count();
  return count ? static_cast<int>(*count) : 0;
}

std::string AutoPayTablePath(const TagAutoPay& run) {
  return run.files ? run.files->table.path() : std::string();
}

Status AutoPaySortInvoices(TagAutoPay& run, int order) {
  AutoPayKey key = AutoPayKey::kVendorDue;
  switch (static_cast<AutoPayOrder>(order)) {
    case AutoPayOrder::kVendor:
      key = run.selectBy == AutoPaySelectBy::kDiscountDate ? AutoPayKey::kVendorDiscount
                                                           : AutoPayKey::kVendorDue;
      break;
    case AutoPayOrder::kDueDate: key = AutoPayKey::kDueDate; break;
    case AutoPayOrder::kDiscountDate: key = AutoPayKey::kDiscountDate; break;
    default: return Status::kInvalidKeyNumber;
  }
  run.files->table.UseKey(key);
  return Status::kOk;
}

Status AutoPayGetFirstInvoice(TagAutoPay& run, TagAutoPayInvoice& invoice) {
  const auto record = run.files->table.First();
  if (record) invoice = *record;
  return record.status();
}

Status AutoPayGetNextInvoice(TagAutoPay& run, TagAutoPayInvoice& invoice) {
  const auto record = run.files->table.Next();
  if (record) invoice = *record;
  return record.status();
}

Status AutoPayUpdateInvoice(TagAutoPay& run, const TagAutoPayInvoice& invoice) {
  auto& table = run.files->table;
  const LookState state(table, AutoPayKey::kRecordNumber);
  auto stored = table.Find(*invoice.recordNumber);
  if (!stored) return Reported(stored);
  stored->discountAvailable = invoice.discountAvailable;
  stored->discountTaken = invoice.discountTaken;
  stored->payment = invoice.payment;
  stored->selected = invoice.selected;
  return Reported(table.Update(*stored));
}

void AutoPayClearPayment(TagAutoPayInvoice& invoice) {
  invoice.discountTaken = 0;
  invoice.payment = 0;
  invoice.selected = 0;
}

void AutoPayApplyPayment(const TagAutoPay& run, TagAutoPayInvoice& invoice, double available) {
  if (ZqFxNumIsNegative(invoice.balance)) {
    invoice.discountAvailable = 0;
    invoice.payment = invoice.balance;
    invoice.selected = 1;
    return;
  }
  if (ZqFxNumIsZero(invoice.balance)) return;
  double toPay = invoice.balance;
  if (run.paymentDate > invoice.discountDate) {
    invoice.discountAvailable = 0;
    invoice.discountTaken = 0;
  } else {
    invoice.discountTaken = invoice.discountAvailable;
    toPay = ZqFxNumRound(invoice.balance - invoice.discountAvailable);
  }
  if (run.limit == AutoPayLimit::kNoLimit ||
      ZqFxNumCompare(toPay, available) != std::weak_ordering::greater) {
    invoice.payment = toPay;
  } else if (run.partial && ZqFxNumIsPositive(available)) {
    invoice.payment = ZqFxNumRound(available);
    // A part payment earns the discount on the part that it pays, never the whole of it.
    invoice.discountTaken = ZqFxNumRound(invoice.discountTaken * invoice.payment / toPay);
  }
  invoice.selected = ZqFxNumIsPositive(invoice.payment) ? 1 : 0;
}

Status AutoPayApplyPayments(TagAutoPay& run, const AutoPayProgress& progress) {
  double available = run.limit == AutoPayLimit::kNoLimit ? kNoLimitAvailable : run.maximumPayment;
  auto& table = run.files->table;
  const LookState state(table, run.selectBy == AutoPaySelectBy::kDiscountDate
                                   ? AutoPayKey::kDiscountDate
                                   : AutoPayKey::kDueDate);
  AutoPayNotifyStart(progress, AutoPayCountInvoices(run), kApplyingText);
  int done = 0;
  auto walk = table.From({});
  for (TagAutoPayInvoice& invoice : walk) {
    const bool credit = ZqFxNumIsNegative(invoice.balance);
    if (!credit || run.applyCredits) {
      AutoPayApplyPayment(run, invoice, available);
      available = ZqFxNumRound(available - invoice.payment);
      if (const Status updated = Reported(table.Update(invoice)); updated != Status::kOk) {
        return updated;
      }
    }
    AutoPayNotifyStep(progress, ++done);
  }
  AutoPayNotifyEnd(progress);
  return Reported(walk.outcome());
}
