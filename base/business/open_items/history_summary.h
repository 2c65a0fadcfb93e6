// Keeps the summary of an invoice in step with its history lines, which are written first.
#pragma once

#include "base/include/catalogue.h"
#include "base/include/records/cust_vend_history.h"
#include "platform/recmgr/record_file.h"

class HistSummaries {
 public:
  // `ledger` is the file of the open-invoice lines.
  HistSummaries(FileNo ledger, RecordFile<TagHistSummary>& summaries,
                RecordFile<TagHistDetail>& details)
      : ledger_(ledger), summaries_(summaries), details_(details) {}

  Outcome Add(const TagHistDetail& detail);
  Outcome Change(const TagHistDetail& before, const TagHistDetail& after, bool takeSalesperson);
  Outcome Remove(const TagHistDetail& detail);

 private:
  void Apply(TagHistSummary& summary, const TagHistDetail& detail, int sign) const;
  void Rank(TagHistSummary& summary, const TagOpenInvoice& line) const;

  FileNo ledger_;
  RecordFile<TagHistSummary>& summaries_;
  RecordFile<TagHistDetail>& details_;
};
