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
  bool listing = false;  // "type" 1; otherwise the journal of one period
  int firstPage = 1;
  Text<7> firstJournal;  // "jrnlbeg"
  Text<7> lastJournal;   // "jrnlend"
  Date firstDate;        // "datebeg"
  Date lastDate;         // "dateend"
  Text<6> firstEntry;    // "tran" sets both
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
  uint8_t reportType = 0;  // "type"
  TagRange range;          // "cvbeg" and "cvend" each set one end, and the code as the column
};

class CCustVendRangeArgs : public CArgRecord<CustVendRangeSelection> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(CustVendRangeSelection& selection, std::string_view name,
             std::string_view value) override;
};

struct ProductRangeSelection : ReportArgs {
  TagRange range;  // "psbeg" and "psend", likewise
};

class CProductRangeArgs : public CArgRecord<ProductRangeSelection> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(ProductRangeSelection& selection, std::string_view name,
             std::string_view value) override;
};
