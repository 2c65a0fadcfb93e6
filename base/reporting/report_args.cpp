#include "base/include/report_args.h"

#include "base/include/arg_keys.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/product.h"
#include "platform/values/calendar.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr int kListingType = 1;
constexpr int kCodeColumnId = 1;

// The code with which a master record begins, and the keys that bound it.
struct CodeColumn {
  std::string_view title;
  int length;
  std::string_view fromKey;
  std::string_view toKey;
};
static_assert(offsetof(TagCustVend, code) == 0 && offsetof(TagProduct, code) == 0);
constexpr CodeColumn kPartyCode{"Customer Code", decltype(TagCustVend::code)::kLength,
                                ArgKey::kPartyFrom, ArgKey::kPartyTo};
constexpr CodeColumn kProductCode{"Product Code", decltype(TagProduct::code)::kLength,
                                  ArgKey::kProductFrom, ArgKey::kProductTo};

bool StoreRangeEnd(TagRange& range, const CodeColumn& column, std::string_view name,
                   std::string_view value) {
  if (name != column.fromKey && name != column.toKey) return false;
  range.key = column.title;
  range.columnId = kCodeColumnId;
  range.offset = 0;
  range.length = column.length;
  range.kind = ValueType::kText;

  const std::string code(TrimRight(value.substr(0, column.length)));
  const std::string from = range.startOpen ? "" : range.from;
  const std::string to = range.endOpen ? "" : range.to;
  RangeSetBounds(range, name == column.fromKey ? code : from, name == column.toKey ? code : to);
  return true;
}

}  // namespace

bool CJournalArgs::Store(TagGLJournalSelection& selection, std::string_view name,
                         std::string_view value) {
  if (name == ArgKey::kReportType) {
    selection.listing = LeadingInteger(value) == kListingType;
  } else if (name == ArgKey::kEntry) {
    selection.firstEntry = value;
    selection.lastEntry = value;
  } else if (name == ArgKey::kJournalFrom) {
    selection.firstJournal = value;
  } else if (name == ArgKey::kJournalTo) {
    selection.lastJournal = value;
  } else if (name == ArgKey::kDateFrom) {
    return TakeDate(selection.firstDate, value);
  } else if (name == ArgKey::kDateTo) {
    return TakeDate(selection.lastDate, value);
  } else {
    return selection.Store(name, value);
  }
  return true;
}

bool CCustVendRangeArgs::Store(CustVendRangeSelection& selection, std::string_view name,
                               std::string_view value) {
  if (name == ArgKey::kReportType) {
    selection.reportType = static_cast<uint8_t>(LeadingInteger(value));
    return true;
  }
  return StoreRangeEnd(selection.range, kPartyCode, name, value) || selection.Store(name, value);
}

bool CProductRangeArgs::Store(ProductRangeSelection& selection, std::string_view name,
                              std::string_view value) {
  return StoreRangeEnd(selection.range, kProductCode, name, value) || selection.Store(name, value);
}
