#include "base/include/open_invoice_header.h"

#include <cstring>
#include <utility>

#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "keys/open_invoices.h"
#include "platform/framework/progress.h"
#include "platform/recmgr/detour.h"
#include "platform/values/numbers.h"

namespace {

constexpr int kAdd = 1;
constexpr int kTakeOff = -1;

template <class Record>
bool IsDtlFromThisHdr(const TagOpenInvoice& line, const Record& header) {
  return line.code == header.code && line.invoice == header.invoice;
}

bool IsInRange(const InvoiceRange& range, const TagOpenInvoice& line) {
  if (range.toCode.empty() || line.code < range.toCode) return true;
  return line.code == range.toCode && (range.toInvoice.empty() || line.invoice <= range.toInvoice);
}

// Less when the line sorts before the header's main line.
std::strong_ordering PrecedenceCompare(const TagOpenInvoice& line,
                                       const TagOpenInvoiceHdr& header) {
  const auto rank = [](const auto& record) {
    return std::pair(static_cast<unsigned char>(record.precedence), *record.date);
  };
  return rank(line) <=> rank(header);
}

void CopyTermsFromDtl(TagOpenInvoiceHdr& header, const TagOpenInvoice& line) {
  header.dueDate = line.dueDate;
  header.discountDate = line.discountDate;
  header.discountPercent = line.discountPercent;
  header.discountAvailable = line.discountAvailable;
}

// Makes the line the main line.
void CopyInfoFromDtl(TagOpenInvoiceHdr& header, const TagOpenInvoice& line) {
  header.code = line.code;
  header.invoice = line.invoice;
  header.precedence = line.precedence;
  header.precedenceClass = line.precedenceClass;
  header.type = line.type;
  header.source = line.source;
  header.sourceNumber = line.sourceNumber;
  header.mainLineId = line.lineId;
  header.reference = line.reference;
  header.date = line.date;
  CopyTermsFromDtl(header, line);
}

// Sums that cancel leave binary dust, and a settled invoice must sort as exactly zero.
void DoDataCorrections(TagOpenInvoiceHdr& header) {
  for (Stored<double>* amount :
       {&header.balance, &header.discountAvailable, &header.discountTaken, &header.charges,
        &header.netBalance, &header.payments, &header.reducingMemos}) {
    *amount = ZqFxNumIsZero(*amount) ? 0 : ZqFxNumRound(*amount, kCostDecimals);
  }
}

}  // namespace

FileNo ZqOIHeader::GetDtlFileId(FileNo file) {
  switch (file) {
    case FileNo::kReceivablesOpenInvoices:
    case FileNo::kReceivablesOpenHeaders: return FileNo::kReceivablesOpenInvoices;
    case FileNo::kPayablesOpenInvoices:
    case FileNo::kPayablesOpenHeaders: return FileNo::kPayablesOpenInvoices;
    default: return FileNo::kNone;
  }
}

FileNo ZqOIHeader::GetHdrFileId(FileNo file) {
  switch (GetDtlFileId(file)) {
    case FileNo::kReceivablesOpenInvoices: return FileNo::kReceivablesOpenHeaders;
    case FileNo::kPayablesOpenInvoices: return FileNo::kPayablesOpenHeaders;
    default: return FileNo::kNone;
  }
}

char ZqOIHeader::GetPrecedence(FileNo linesFile, PrecedenceClass precedenceClass) {
  using enum PrecedenceClass;
  if (linesFile == FileNo::kPayablesOpenInvoices) {
    if (precedenceClass == kDebitMemo) return static_cast<char>(kCreditMemo);
    if (precedenceClass == kCreditMemo) return static_cast<char>(kDebitMemo);
  }
  return static_cast<char>(precedenceClass);
}

ZqOIHeader::ZqOIHeader(FileNo file, RecordFile<TagOpenInvoiceHdr>* headers,
                       RecordFile<TagOpenInvoice>* lines)
    : linesFile_(GetDtlFileId(file)),
      ownHeaders_(GetHdrFileId(file)),
      ownLines_(linesFile_),
      headers_(headers != nullptr ? *headers : ownHeaders_),
      lines_(lines != nullptr ? *lines : ownLines_) {}

ZqOIHeader::~ZqOIHeader() {
  Unlock();
  if (ownersKey_ && headers_.isOpen()) headers_.UseKey(*ownersKey_);
}

bool ZqOIHeader::Init() {
  if (linesFile_ == FileNo::kNone) return false;
  if (&headers_ == &ownHeaders_ && !headers_.isOpen() && !Took(ownHeaders_.Open())) return false;
  if (&lines_ == &ownLines_ && !lines_.isOpen() && !Took(ownLines_.Open())) {
    ownHeaders_.Close();
    return false;
  }
  if (!ownersKey_) ownersKey_ = headers_.key();
  headers_.UseKey(OpenInvoiceHdrKey::kCodeInvoice);
  return true;
}

FileError ZqOIHeader::error() const {
  return result_ ? headers_.ErrorOf(Status::kKeyNotFound, Operation::kGetEqual) : result_.error();
}

// Keeps the outcome for GetResult, and shows it if it is a failure.
bool ZqOIHeader::Took(const Outcome& outcome) {
  result_ = outcome;
  if (outcome.failed()) MsgFileError(outcome.error());
  return static_cast<bool>(outcome);
}

void ZqOIHeader::Unlock() {
  if (std::exchange(locked_, false) && headers_.isOpen()) headers_.Unlock();
}

void ZqOIHeader::InitNewHdr() {
  header_ = {};
  newHeader_ = true;
}

bool ZqOIHeader::HdrExists(std::string_view code, std::string_view invoice, Lock lock) {
  const auto found = headers_.Find({code, invoice}, lock);
  header_ = *found;
  newHeader_ = !Took(found);
  if (found && lock != Lock::kNone) locked_ = true;
  return !newHeader_;
}

bool ZqOIHeader::Save() {
  DoDataCorrections(header_);
  const Outcome saved = newHeader_ ? headers_.Insert(header_) : headers_.Update(header_);
  Unlock();
  if (saved) newHeader_ = false;
  return Took(saved);
}

bool ZqOIHeader::Delete() {
  const Outcome deleted = headers_.Delete();
  Unlock();
  return Took(deleted);
}

// The first line of the current header's invoice, other than the one given.
std::optional<TagOpenInvoice> ZqOIHeader::FirstDtlBut(std::optional<int32_t> leavingLineId) {
  const RecMgrDetour detour(lines_, OpenInvoiceKey::kCodeInvoice);
  result_ = {};
  auto walk = lines_.Matching({header_.code, header_.invoice});
  for (const TagOpenInvoice& line : walk) {
    if (!leavingLineId || line.lineId != *leavingLineId) return line;
  }
  Took(walk.outcome());
  return std::nullopt;
}

void ZqOIHeader::RankAgainstMainDtl(const TagOpenInvoice& line) {
  const auto order = PrecedenceCompare(line, header_);
  if (newHeader_ || order < 0) {
    CopyInfoFromDtl(header_, line);
  } else if (order == 0) {
    CopyTermsFromDtl(header_, line);
  }
}

void ZqOIHeader::ApplyTotalsFromDtl(const TagOpenInvoice& line, int sign) {
  const double amount = sign * line.amount;
  if (line.type == OpenInvoiceType::kPayment) {
    header_.payments += amount;
    header_.discountTaken += sign * line.discountTaken;
  } else if (line.type == OpenInvReducingMemo(linesFile_)) {
    header_.reducingMemos += amount;
  } else {
    header_.charges += amount;
  }
  header_.balance += OpenInvIsReducing(linesFile_, line) ? -amount : amount;
  header_.netBalance = header_.balance - header_.discountTaken;
}

bool ZqOIHeader::UpdateDtlInsertion(const TagOpenInvoice& line) {
  if (!HdrExists(line, Lock::kMultipleWait) && result_.failed()) return false;
  RankAgainstMainDtl(line);
  ApplyTotalsFromDtl(line, kAdd);
  return Save();
}

bool ZqOIHeader::SaveDtlBeforeModification(const TagOpenInvoice& line, Before before) {
  if (before == Before::kAsGiven) {
    before_ = line;
    return true;
  }
  const RecMgrDetour detour(lines_, OpenInvoiceKey::kLineId);
  const auto stored = lines_.Find(line.lineId);
  if (!Took(stored) || !IsDtlFromThisHdr(*stored, header_)) return false;
  before_ = *stored;
  return true;
}

bool ZqOIHeader::UpdateDtlModification(const TagOpenInvoice& line) {
  if (!IsDtlFromThisHdr(line, before_)) {
    return UpdateDtlDeletion(before_) && UpdateDtlInsertion(line);
  }
  if (!HdrExists(before_, Lock::kMultipleWait)) return false;
  if (std::memcmp(&line, &before_, sizeof line) == 0) {
    Unlock();
    return true;
  }

  if (IsMainDtl(line)) {
    // It may have fallen behind another line.
    const auto first = GetMainDtl();
    if (result_.failed()) return false;
    CopyInfoFromDtl(header_, first.value_or(line));
  } else {
    RankAgainstMainDtl(line);
  }
  ApplyTotalsFromDtl(before_, kTakeOff);
  ApplyTotalsFromDtl(line, kAdd);
  return Save();
}

bool ZqOIHeader::UpdateDtlDeletion(const TagOpenInvoice& line) {
  if (!HdrExists(line, Lock::kMultipleWait)) return false;
  if (IsMainDtl(line)) {
    const auto next = GetMainDtl(line);
    if (result_.failed()) return false;
    if (!next) return Delete();
    CopyInfoFromDtl(header_, *next);
  }
  ApplyTotalsFromDtl(line, kTakeOff);
  return Save();
}

bool ZqOIHeader::Compress(const InvoiceRange& range, ProgressWindow* progress) {
  const RecMgrDetour detour(lines_, OpenInvoiceKey::kCodeInvoice);
  KeyValue start;
  if (!range.fromCode.empty()) start.Append(range.fromCode);
  if (!range.fromCode.empty() && !range.fromInvoice.empty()) start.Append(range.fromInvoice);

  bool building = false;
  auto walk = lines_.From(start);
  for (const TagOpenInvoice& line : walk) {
    if (!IsInRange(range, line)) break;
    if (progress != nullptr) progress->Step();
    if (!building || !IsDtlFromThisHdr(line, header_)) {
      if (building && !Save()) return false;
      InitNewHdr();
      CopyInfoFromDtl(header_, line);
      building = true;
    }
    ApplyTotalsFromDtl(line, kAdd);
  }
  return Took(walk.outcome()) && (!building || Save());
}
