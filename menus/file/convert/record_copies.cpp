#include "menus/file/convert/record_copies.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "base/include/open_invoice_header.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/tax_table.h"
#include "menus/file/convert/general_file.h"

namespace {

// Where the texts of a history line lay before the line itself grew.
constexpr size_t kOldJournalV10 = 106;
constexpr size_t kOldSourceNumberV10 = 113;
constexpr size_t kOldTaxesV10 = 124;
constexpr size_t kOldJournalV13 = 122;
constexpr size_t kOldSourceNumberV13 = 129;
constexpr size_t kOldTaxesV13 = 140;
constexpr size_t kTaxesLength = 2 * sizeof(double);

// The cash header's deposit kind, which the earlier layout lacked: a deposit of checks.
constexpr unsigned char kDepositByCheck = 'K';

// The old record's bytes at the start of a zeroed record of this version.
template <class Record>
Record Widened(ConstBytes old) {
  Record record{};
  std::memcpy(&record, old.data(), std::min(old.size(), sizeof record));
  return record;
}

// Up to and with the terminator; the rest of the target stays as it is.
template <size_t N>
void CopyZeroEnded(Text<N>& target, ConstBytes old, size_t offset) {
  const size_t available = old.size() > offset ? std::min(old.size() - offset, N - 1) : 0;
  const char* text = reinterpret_cast<const char*>(old.data() + offset);
  const size_t length = strnlen(text, available);
  std::memcpy(target.bytes, text, length);
  target.bytes[length] = '\0';
}

template <size_t N>
void CopyZeroEnded(Text<N>& target, const Text<N>& source) {
  CopyZeroEnded(target, BytesOf(source), 0);
}

void SetPrecedence(TagOpenInvoice& line, FileNo linesFile) {
  line.precedence = ZqOIHeader::GetPrecedence(linesFile, line.precedenceClass);
}

FileNo LinesFileOfHistory(FileNo historyFile) {
  return historyFile == FileNo::kVendorHistoryDetail ? FileNo::kPayablesOpenInvoices
                                                     : FileNo::kReceivablesOpenInvoices;
}

// Reads each record of `source` with the old length and inserts what `convert` makes of it.
template <class Convert>
ConvOutcome CopyEach(RawFile& converted, RawFile& source, size_t oldLength, Convert convert) {
  std::vector<std::byte> old(oldLength);
  Operation operation = Operation::kGetFirst;
  while (true) {
    std::ranges::fill(old, std::byte{0});
    const Outcome read = source.Get(operation, {}, old);
    if (read.status() == Status::kEndOfFile) return Status::kOk;
    if (!read) return ConvReadFailure(source, read.error());
    operation = Operation::kGetNext;
    auto record = convert(ConstBytes(old));
    if (const Outcome inserted = converted.Write(Operation::kInsert, BytesOf(record)); !inserted) {
      return inserted.status();
    }
  }
}

template <class Record>
ConvOutcome CopyWidened(RawFile& converted, RawFile& source, size_t oldLength) {
  return CopyEach(converted, source, oldLength, Widened<Record>);
}

}  // namespace

TagOpenInvoice ConvOpenInvoiceV10(ConstBytes old, FileNo linesFile) {
  auto line = Widened<TagOpenInvoice>(old.first(std::min(old.size(), kOpenInvoiceLengthV10)));
  if (line.status == OpenInvoiceStatus::kOrder) {
    line.source = OpenInvoiceSource::kConverted;
    CopyZeroEnded(line.sourceNumber, line.invoice);
  } else {
    line.source = OpenInvoiceSource::kNone;
    line.sourceSequence = 0;
  }
  SetPrecedence(line, linesFile);
  return line;
}

TagOpenInvoice ConvOpenInvoiceV13(ConstBytes old, FileNo linesFile) {
  auto line = Widened<TagOpenInvoice>(old.first(std::min(old.size(), kOpenInvoiceLengthV13)));
  SetPrecedence(line, linesFile);
  return line;
}

TagHistDetail ConvHistoryV10(ConstBytes old, FileNo historyFile) {
  TagHistDetail history{};
  history.line = ConvOpenInvoiceV10(old, LinesFileOfHistory(historyFile));
  CopyZeroEnded(history.journal, old, kOldJournalV10);
  CopyZeroEnded(history.sourceNumber, old, kOldSourceNumberV10);
  if (old.size() >= kOldTaxesV10 + kTaxesLength) {
    std::memcpy(&history.tax1, old.data() + kOldTaxesV10, kTaxesLength);
  }
  return history;
}

TagHistDetail ConvHistoryV13(ConstBytes old, FileNo historyFile) {
  TagHistDetail history{};
  history.line = ConvOpenInvoiceV13(old, LinesFileOfHistory(historyFile));
  CopyZeroEnded(history.journal, old, kOldJournalV13);
  CopyZeroEnded(history.sourceNumber, old, kOldSourceNumberV13);
  if (old.size() >= kOldTaxesV13 + kTaxesLength) {
    std::memcpy(&history.tax1, old.data() + kOldTaxesV13, kTaxesLength);
  }
  return history;
}

TagCashTranHdr ConvCashHeaderV10(ConstBytes old) {
  auto header = Widened<TagCashTranHdr>(old.first(std::min(old.size(), kCashHeaderLengthV10)));
  header.depositKind = kDepositByCheck;
  return header;
}

TagDocHdr ConvDocHeaderV10(ConstBytes old) {
  auto header = Widened<TagDocHdr>(old.first(std::min(old.size(), kDocHeaderLengthV10)));
  header.updatePayables = true;
  return header;
}

TagDocLine ConvDocLineV10(ConstBytes old) {
  auto line = Widened<TagDocLine>(old.first(std::min(old.size(), kDocLineLengthV10)));
  line.kind = DocLineKindOfStored(line.kind);
  return line;
}

TagProdTran ConvProdTranV10(ConstBytes old) {
  auto movement = Widened<TagProdTran>(old.first(std::min(old.size(), kProdTranLengthV10)));
  // The layout had no such byte: an adjustment was posted when it was saved, and the other
  // movements were written by posting.
  movement.posted = true;
  return movement;
}

TagUserRecord ConvUserV10(ConstBytes old) {
  auto user = ConvUserV12(old.first(std::min(old.size(), kUserLengthV10)));
  user.limitWarehouses = false;
  return user;
}

TagUserRecord ConvUserV12(ConstBytes old) {
  auto user = Widened<TagUserRecord>(old);
  user.password = ConvPassword(user.password);
  return user;
}

ConvOutcome ConvertUsersV10(RawFile& converted, RawFile& source) {
  return CopyEach(converted, source, kUserLengthV10, ConvUserV10);
}

ConvOutcome ConvertUsersV12(RawFile& converted, RawFile& source) {
  return CopyEach(converted, source, sizeof(TagUserRecord), ConvUserV12);
}

ConvOutcome ConvertProductActivityV10(RawFile& converted, RawFile& source) {
  return CopyEach(converted, source, kProdTranLengthV10, ConvProdTranV10);
}

ConvOutcome ConvertOpenInvoicesV10(RawFile& converted, RawFile& source, FileNo file) {
  return CopyEach(converted, source, kOpenInvoiceLengthV10,
                  [file](ConstBytes old) { return ConvOpenInvoiceV10(old, file); });
}

ConvOutcome ConvertOpenInvoicesV13(RawFile& converted, RawFile& source, FileNo file) {
  return CopyEach(converted, source, kOpenInvoiceLengthV13,
                  [file](ConstBytes old) { return ConvOpenInvoiceV13(old, file); });
}

ConvOutcome ConvertCashHeadersV10(RawFile& converted, RawFile& source) {
  return CopyEach(converted, source, kCashHeaderLengthV10, ConvCashHeaderV10);
}

ConvOutcome ConvertHistoryV10(RawFile& converted, RawFile& source, FileNo file) {
  return CopyEach(converted, source, kHistoryLengthV10,
                  [file](ConstBytes old) { return ConvHistoryV10(old, file); });
}

ConvOutcome ConvertHistoryV13(RawFile& converted, RawFile& source, FileNo file) {
  return CopyEach(converted, source, kHistoryLengthV13,
                  [file](ConstBytes old) { return ConvHistoryV13(old, file); });
}

ConvOutcome ConvertDocHeadersV10(RawFile& converted, RawFile& source) {
  return CopyEach(converted, source, kDocHeaderLengthV10, ConvDocHeaderV10);
}

ConvOutcome ConvertDocLinesV10(RawFile& converted, RawFile& source) {
  return CopyEach(converted, source, kDocLineLengthV10, ConvDocLineV10);
}

ConvOutcome ConvertSalespeopleV10(RawFile& converted, RawFile& source) {
  return CopyWidened<TagSalesperson>(converted, source, kSalespersonLengthV10);
}

ConvOutcome ConvertTaxTablesV10(RawFile& converted, RawFile& source) {
  return CopyEach(converted, source, kTaxTableLengthV10, [](ConstBytes old) {
    auto table = Widened<TagTaxTable>(old);
    table.taxFreight = false;
    return table;
  });
}

ConvOutcome ConvertARAPHeadersV10(RawFile& converted, RawFile& source) {
  return CopyWidened<TagARAPTranHdr>(converted, source, kARAPHeaderLengthV10);
}
