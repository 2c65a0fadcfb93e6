#include "menus/file/setup/opening_balances.h"

#include <vector>

#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/setup_steps.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

TagGLTranLine LineOf(std::string_view account, Side side, double amount) {
  TagGLTranLine line;
  line.account = account;
  line.description = kAccountSetupDescription;
  line.side = side;
  line.amount = ZqFxNumRound(amount);
  return line;
}

// The amounts may be negative.
Result<std::vector<TagGLTranLine>> LinesFor(AccountFile& accounts,
                                            std::span<const OpeningBalance> balances) {
  std::vector<TagGLTranLine> lines;
  GLTotals totals;
  for (const auto& [number, balance] : balances) {
    const auto account = accounts.Find(number);
    if (!account) return account.error();
    const auto line =
        LineOf(number, AcctNormalSide(account->group), balance - account->currentBalance);
    if (ZqFxNumIsZero(line.amount)) continue;
    totals.Add(line.side, line.amount);
    lines.push_back(line);
  }
  if (!totals.balanced()) {
    lines.push_back(LineOf(kDifferenceAccount, Side::kDebit, totals.credits - totals.debits));
  }
  return lines;
}

TagGLTranHdr HeaderOf(std::string_view entry, Date date) {
  TagGLTranHdr header;
  header.journal = kSetupJournal;
  header.entry = entry;
  header.date = header.journalDate = date;
  header.reference = ZqFxDateToText(date);
  header.posted = true;
  header.deleted = false;
  header.reverse = false;
  return header;
}

bool Insert(LedgerFiles& files, const TagGLTranHdr& header, std::span<TagGLTranLine> lines) {
  if (!Succeeded(files.headers.Insert(header))) return false;
  LineCounters counters;
  for (TagGLTranLine& line : lines) {
    line.journal = header.journal;
    line.entry = header.entry;
    line.date = header.date;
    if (!Succeeded(PostAddGLLine(LineMode::kDetail, files.lines, counters, line))) return false;
  }
  return true;
}

}  // namespace

bool PostOpeningBalances(LedgerFiles& files, std::span<const OpeningBalance> balances, Date date) {
  if (balances.empty()) return true;
  const TagPeriodBlock block = PeriodOfDate(kCheckForEntry, date);
  if (!block) return false;

  RecMgrTransaction transaction;
  // Refused while another station is setting up a balance.
  if (!AcctEnsureDifference(files.accounts, Lock::kMultiple)) return false;
  files.accounts.Unlock();

  auto lines = LinesFor(files.accounts, balances);
  if (!Succeeded(lines)) return false;
  if (lines->empty()) return true;

  const auto entry =
      JournalNextNumber(Numbering::kTake, files.journals, files.headers, kSetupJournal);
  if (!entry) return false;
  TagGLTranHdr header = HeaderOf(*entry, date);
  if (!Insert(files, header, *lines)) return false;
  if (!PostGLTranNoLock(files, {block.period.index, block.period.nextYear}, header)) return false;
  transaction.Commit();
  return true;
}
