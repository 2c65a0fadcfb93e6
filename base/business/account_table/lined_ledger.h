// The ledgers whose lines are general-ledger lines under the transaction's journal and number: the
// general ledger, receivables and payables. Before the first period of a build, each reads its
// unposted headers of all the build's periods, and then their lines in one pass, so that a period
// only adds them up. Should that pass fail, each transaction's lines are read as it comes, so that
// the failure is shown where it lies, or not at all when no transaction of the build meets it.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/business/account_table/ledgers.h"
#include "base/include/records/gl_transaction.h"

template <class Header>
class LinedLedger {
 public:
  // `journal` is that of the lines, for a ledger whose headers have none.
  LinedLedger(FileNo headerFile, FileNo lineFile, std::string_view journal = {})
      : files_(headerFile, lineFile), journal_(journal) {}

  bool Open(KeyNumber dateKey) { return files_.Open(dateKey); }
  void ReadAhead(const TagPeriods& periods, int firstPeriod, int lastPeriod);
  // The run's current period, which is that of the number. False after a failure, which has been
  // shown, or a stop.
  bool PostPeriod(TableRun& run, int period);

 private:
  struct PeriodHeaders {
    std::vector<Header> headers;
    Outcome walked;  // shown once the headers before the failure are posted
    size_t firstTransaction = 0;
  };
  struct Line {
    Text<11> account;
    Side side;
    double amount;
  };

  KeyValue LinesOf(const Header& header) const;
  void ReadLines(size_t transactions);
  bool PostLines(TableRun& run, const Header& header, size_t transaction);

  DatedFiles<Header, TagGLTranLine> files_;
  std::string journal_;
  int firstPeriod_ = 0;
  std::vector<PeriodHeaders> periods_;
  bool linesRead_ = false;
  std::deque<Line> lines_;
  MatchedRanges linesOf_;  // by transaction, in the order of the headers of all periods
};

extern template class LinedLedger<TagGLTranHdr>;
extern template class LinedLedger<TagARAPTranHdr>;
