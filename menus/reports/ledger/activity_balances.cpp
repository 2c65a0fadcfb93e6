#include "menus/reports/ledger/activity_balances.h"

#include <algorithm>

#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "keys/ledger.h"
#include "platform/values/calendar.h"

namespace {

bool Admits(PostedFilter filter, const TagGLTranHdr& header) {
  return filter == PostedFilter::kAll ||
         static_cast<bool>(header.posted) == (filter == PostedFilter::kPosted);
}

}  // namespace

const TagGLTranHdr* LineHeaders::Of(const TagGLTranLine& line) {
  if (!lastLine_ || lastLine_->entry != line.entry || lastLine_->journal != line.journal) {
    lastLine_ = line;
    header_ = headers_.Find({line.journal, line.entry});
    if (header_.failed() || (!header_ && missing_ == Missing::kShown)) {
      MsgFileError(header_.error());
    }
  }
  return header_ ? &*header_ : nullptr;
}

Result<GLTotals> AcctDetailTotals(std::string_view account, PostedFilter filter,
                                  RecordFile<TagGLTranHdr>& headers,
                                  RecordFile<TagGLTranLine>& lines, Date from, Date to) {
  const LookState state(lines, GLTranLineKey::kAccountDate);
  LineHeaders lineHeaders(headers, LineHeaders::Missing::kShown);
  GLTotals totals;
  auto walk = lines.From({account, from});
  for (const TagGLTranLine& line : walk) {
    if (line.account != account || *line.date > to) break;
    const TagGLTranHdr* header = lineHeaders.Of(line);
    if (header != nullptr && Admits(filter, *header)) totals.Add(line.side, line.amount);
  }
  if (!Succeeded(walk.outcome())) return walk.error();
  return totals;
}

ActivityStart::ActivityStart(Date firstDay, const TagPeriods& periods)
    : day(firstDay),
      yearStart(periods.entries[0].firstDay),
      periodsPerYear(std::clamp<int>(periods.periodsPerYear, 0, kMaxPeriods)) {
  for (int number = 1; number <= 2 * periodsPerYear; ++number) {
    const int index = PeriodIndexOfNumber(number, periods).index;
    const Date lastDay = periods.entries[index].lastDay;
    if (lastDay >= day) break;
    previousIndex = index;
    previousEnd = lastDay;
  }
}

Result<double> AcctBalanceAt(const ActivityStart& start, const TagAccount& account,
                             ActivityFiles& files) {
  if (start.beforeFiscalYear()) return 0.0;
  const AccountSums posted = AcctSumPeriods(start.previousIndex, start.periodsPerYear,
                                            SumFrom::kBeginningBalance, account);
  double balance = posted.thisYear + posted.nextYear;

  Date periodStart = start.yearStart;
  if (!start.previousEnd.none()) {
    const auto unposted = AcctDetailTotals(account.number, PostedFilter::kUnposted, files.headers,
                                           files.lines, kNoDate, start.previousEnd);
    if (!unposted) return unposted.error();
    balance += NetChange(account.group, *unposted);
    periodStart = ZqFxDateAddDays(start.previousEnd, 1);
  }
  const auto earlierInPeriod =
      AcctDetailTotals(account.number, PostedFilter::kAll, files.headers, files.lines, periodStart,
                       ZqFxDateAddDays(start.day, -1));
  if (!earlierInPeriod) return earlierInPeriod.error();
  return balance + NetChange(account.group, *earlierInPeriod);
}
