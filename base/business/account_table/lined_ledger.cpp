#include "base/business/account_table/lined_ledger.h"

#include <algorithm>

#include "base/include/periods.h"

namespace {

std::string NameOf(const TagGLTranHdr& header) {
  return header.journal.padded() + header.entry.str();
}
std::string NameOf(const TagARAPTranHdr& header) { return header.number.str(); }

KeyValue LinesOf(const TagGLTranHdr& header, std::string_view) {
  return {header.journal, header.entry};
}
KeyValue LinesOf(const TagARAPTranHdr& header, std::string_view journal) {
  return {journal, header.number};
}

}  // namespace

template <class Header>
void LinedLedger<Header>::ReadAhead(const TagPeriods& periods, int firstPeriod, int lastPeriod) {
  firstPeriod_ = firstPeriod;
  periods_.clear();
  size_t transactions = 0;
  for (int number = firstPeriod; number <= lastPeriod; ++number) {
    const TagPeriodEntry& entry = periods.entries[PeriodIndexOfNumber(number, periods).index];
    PeriodHeaders& period = periods_.emplace_back();
    period.firstTransaction = transactions;
    period.walked = ForEachUnposted(files_.headers, entry.firstDay, entry.lastDay,
                                    [&period](const Header& header) {
                                      period.headers.push_back(header);
                                      return true;
                                    });
    transactions += period.headers.size();
  }
  ReadLines(transactions);
}

template <class Header>
KeyValue LinedLedger<Header>::LinesOf(const Header& header) const {
  return ::LinesOf(header, journal_);
}

template <class Header>
void LinedLedger<Header>::ReadLines(size_t transactions) {
  std::vector<const Header*> headers;
  headers.reserve(transactions);
  for (const PeriodHeaders& period : periods_) {
    for (const Header& header : period.headers) headers.push_back(&header);
  }
  lines_.clear();
  const Outcome read = files_.lines.ReadMatching(
      headers.size(), [&](size_t number) { return LinesOf(*headers[number]); }, linesOf_,
      [this](const TagGLTranLine& line) {
        lines_.push_back({line.account, line.side, line.amount});
      });
  linesRead_ = !read.failed();
  if (!linesRead_) lines_.clear();
}

template <class Header>
bool LinedLedger<Header>::PostPeriod(TableRun& run, int period) {
  const PeriodHeaders& headers = periods_[period - firstPeriod_];
  for (size_t index = 0; index < headers.headers.size(); ++index) {
    const Header& header = headers.headers[index];
    if (!run.AcctTableMessage(NameOf(header))) return false;
    if (!PostLines(run, header, headers.firstTransaction + index)) return false;
  }
  return Succeeded(headers.walked);
}

template <class Header>
bool LinedLedger<Header>::PostLines(TableRun& run, const Header& header, size_t transaction) {
  if (!linesRead_) {
    auto walk = files_.lines.Matching(LinesOf(header));
    for (const TagGLTranLine& line : walk) run.AcctTablePost(line.account, line.side, line.amount);
    return Succeeded(walk.outcome());
  }
  const MatchedRanges::Range range = linesOf_.Of(transaction);
  for (uint32_t number = range.first; number < range.end; ++number) {
    const Line& line = lines_[number];
    run.AcctTablePost(line.account, line.side, line.amount);
  }
  return true;
}

template class LinedLedger<TagGLTranHdr>;
template class LinedLedger<TagARAPTranHdr>;
