// The key sets that the journals and the subledger reports share. A report's own selection derives
// from the record of its key set.
//
//   CCustVendRangeArgs(arguments).ParseInto(selection);
#pragma once

#include "base/include/arg_string.h"
#include "base/include/range.h"
#include "platform/values/date.h"

// A blank end of a range is open.
struct TagGLJournalSelection : ReportArgs {
  bool listing = false;  // ArgKey::kReportType 1; otherwise the journal of one period
  int firstPage = 1;
  Text<7> firstJournal;  // ArgKey::kJournalFrom
  Text<7> lastJournal;   // ArgKey::kJournalTo
  Date firstDate;        // ArgKey::kDateFrom
  Date lastDate;         // ArgKey::kDateTo
  Text<6> firstEntry;    // ArgKey::kEntry sets both
  Text<6> lastEntry;
  int period = 0;
};

class CJournalArgs : public CArgRecord<TagGLJournalSelection> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(TagGLJournalSelection& selection, std::string_view name,
             std::string_view value) override;
};

struct CustVendRangeSelection : ReportArgs {
  uint8_t reportType = 0;  // ArgKey::kReportType
  TagRange range;  // ArgKey::kPartyFrom and ArgKey::kPartyTo each set one end, and the code as the
                   // column
};

class CCustVendRangeArgs : public CArgRecord<CustVendRangeSelection> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(CustVendRangeSelection& selection, std::string_view name,
             std::string_view value) override;
};

struct ProductRangeSelection : ReportArgs {
  TagRange range;  // ArgKey::kProductFrom and ArgKey::kProductTo, likewise
};

class CProductRangeArgs : public CArgRecord<ProductRangeSelection> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(ProductRangeSelection& selection, std::string_view name,
             std::string_view value) override;
};
