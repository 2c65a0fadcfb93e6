#include "tests/support/ledger_entry.h"

#include <stdexcept>

#include "base/include/ledger_posting.h"
#include "tests/support/books.h"

namespace {

constexpr int kFirstLine = 10;
constexpr int kLineStep = 5;

TagGLTranLine Line(Side side, std::string_view account, double amount,
                   std::string_view description) {
  TagGLTranLine line;
  line.side = side;
  line.account = account;
  line.amount = amount;
  line.description = description;
  return line;
}

LedgerFiles Opened() {
  LedgerFiles files;
  if (files.Open() != Status::kOk) throw std::runtime_error("the ledger cannot be opened");
  return files;
}

}  // namespace

TagGLTranLine Debit(std::string_view account, double amount, std::string_view description) {
  return Line(Side::kDebit, account, amount, description);
}

TagGLTranLine Credit(std::string_view account, double amount, std::string_view description) {
  return Line(Side::kCredit, account, amount, description);
}

TagGLTranHdr EnterEntry(Date date, const std::vector<TagGLTranLine>& lines,
                        const EntryOptions& options) {
  LedgerFiles files = Opened();
  const auto entry = PostNextJournalNumber(files.journals, files.headers, options.journal);
  Books::Require(entry);

  TagGLTranHdr header;
  header.journal = options.journal;
  header.entry = *entry;
  header.date = date;
  header.reference = options.reference;
  header.posted = false;
  header.deleted = false;
  header.reverse = options.reverse;

  int16_t number = kFirstLine;
  for (TagGLTranLine line : lines) {
    line.journal = header.journal;
    line.entry = header.entry;
    line.line = number;
    line.date = date;
    Books::Require(files.lines.Insert(line));
    if (line.side == Side::kDebit) header.total += line.amount;
    number += kLineStep;
  }
  Books::Require(files.headers.Insert(header));
  return header;
}

TagGLTranHdr PostEntry(Date date, const std::vector<TagGLTranLine>& lines,
                       const EntryOptions& options) {
  TagGLTranHdr header = EnterEntry(date, lines, options);
  LedgerFiles files = Opened();
  if (!PostGLTranOnline(files, header)) throw std::runtime_error("the entry cannot be posted");
  return header;
}
