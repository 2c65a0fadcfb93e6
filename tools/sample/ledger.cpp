#include "tools/sample/ledger.h"

#include "base/include/ledger_posting.h"
#include "base/include/messages.h"
#include "platform/values/numbers.h"

namespace {

Outcome StoreLines(LedgerFiles& files, const TagGLTranHdr& header, const SampleEntry& entry) {
  std::vector<SampleEntry::Line> lines = entry.lines;
  double rest = 0;
  for (const SampleEntry::Line& line : lines) rest = ZqFxNumRound(rest - line.amount);
  if (!ZqFxNumIsZero(rest)) lines.push_back({entry.otherAccount, entry.reference, rest});

  LineCounters counters;
  for (const SampleEntry::Line& source : lines) {
    TagGLTranLine line;
    line.journal = header.journal;
    line.entry = header.entry;
    line.account = source.account;
    line.description = source.description;
    line.side = Side::kDebit;
    line.amount = source.amount;
    line.date = header.date;
    if (auto added = PostAddGLLine(LineMode::kDetail, files.lines, counters, line); !added) {
      return added;
    }
  }
  return {};
}

std::vector<SampleEntry::Line> OpeningBalances() {
  std::vector<SampleEntry::Line> balances;
  for (const TableRow& row : ToTable(SampleLines("opening_balances"))) {
    balances.push_back({row["account"], row["description"], row.Number(row["amount"])});
  }
  return balances;
}

SampleEntry MonthlyEntry(const Sample& sample, const Block& block, int period) {
  enum Heading { kJournal, kDay, kReference, kOtherAccount, kHeadingCells };
  enum Line { kAccount, kDescription, kFirstAmount };

  const auto heading = block.heading.Cells(kHeadingCells);
  SampleEntry entry = {.journal = heading[kJournal],
                       .reference = heading[kReference],
                       .date = sample.DayOf(period, block.heading.Integer(heading[kDay], 1)),
                       .otherAccount = heading[kOtherAccount]};
  for (const SourceLine& line : block.lines) {
    const bool steady = line.Cells().size() == kFirstAmount + 1;
    const auto cells = steady ? line.Cells() : line.Cells(kFirstAmount + Sample::kCurrentPeriod);
    const double amount = line.Number(cells[steady ? kFirstAmount : kFirstAmount + period - 1]);
    if (amount != 0) entry.lines.push_back({cells[kAccount], cells[kDescription], amount});
  }
  return entry;
}

// The opening balances are entries of this year. Unless their other side counts as financing, the
// statement of cash flows ends short of the cash on hand.
Status CountOpeningEquityAsFinancing() {
  DataFile<TagAccount> accounts{FileNo::kAccounts};
  if (const Status opened = FileOpenList(accounts); opened != Status::kOk) return opened;
  auto equity = accounts.Find(kOpeningEquity);
  if (!equity) return Reported(equity);
  equity->cashFlowGroup = CashFlowGroup::kFinancial;
  return Reported(accounts.Update(*equity));
}

}  // namespace

Status PostSampleEntry(const SampleEntry& entry) {
  LedgerFiles files;
  if (const Status opened = files.Open(); opened != Status::kOk) return opened;
  const auto number = PostNextJournalNumber(files.journals, files.headers, entry.journal);
  if (!number) return Reported(number);

  TagGLTranHdr header;
  header.journal = entry.journal;
  header.entry = *number;
  header.date = entry.date;
  header.reference = entry.reference;
  header.posted = false;
  header.deleted = false;
  header.reverse = false;
  Outcome stored = PostInsertGLHeader(files.headers, header);
  if (stored) stored = StoreLines(files, header, entry);
  if (!stored) return Reported(stored);
  return PostGLTranOnline(files, header) ? Status::kOk : Status::kInvalidOperation;
}

Status PostOpeningBalances(const Sample& sample, std::vector<SampleEntry::Line> balances) {
  return PostSampleEntry({.journal = std::string(kSetupJournal),
                          .reference = "Opening balances",
                          .date = sample.yearStart,
                          .lines = std::move(balances),
                          .otherAccount = std::string(kOpeningEquity)});
}

Status AddLedger(const Sample& sample) {
  Status status = CountOpeningEquityAsFinancing();
  if (status == Status::kOk) status = PostOpeningBalances(sample, OpeningBalances());
  const std::vector<Block> blocks = ToBlocks(SampleLines("monthly_entries"));
  for (int period = 1; period <= Sample::kCurrentPeriod; ++period) {
    for (const Block& block : blocks) {
      const SampleEntry entry = MonthlyEntry(sample, block, period);
      if (status == Status::kOk && !entry.lines.empty()) status = PostSampleEntry(entry);
    }
  }
  return status;
}

Status ClearDifference(Date date, const std::string& description) {
  DataFile<TagAccount> accounts{FileNo::kAccounts};
  if (const Status opened = FileOpenList(accounts); opened != Status::kOk) return opened;
  const auto difference = accounts.Find(kDifferenceAccount);
  if (!difference) return Reported(difference);

  const double balance = difference->currentBalance;
  const double debit = IsDebitNormal(difference->group) ? -balance : balance;
  return PostSampleEntry({.journal = std::string(kSetupJournal),
                          .reference = description,
                          .date = date,
                          .lines = {{std::string(kDifferenceAccount), description, debit}},
                          .otherAccount = std::string(kOpeningEquity)});
}
