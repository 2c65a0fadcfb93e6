#include "menus/reports/ledger/activity_args.h"

#include "platform/values/calendar.h"

CAcctActivityArgs& CAcctActivityArgs::AddAccountRange(std::string_view number, AccountKind kind) {
  const decltype(TagAccount::number) account(number);
  if (kind == AccountKind::kGeneral) {
    Add("acctpar", account);
  } else {
    Add("acctbeg", account).Add("acctend", account);
  }
  return *this;
}

CAcctActivityArgs& CAcctActivityArgs::AddDate(std::string_view name, Date date) {
  Add(name, ZqFxDateToText(date));
  return *this;
}

bool CAcctActivityArgs::Store(TagAcctActivitySel& selection, std::string_view name,
                              std::string_view value) {
  if (name == "acctpar") {
    selection.parent = value;
  } else if (name == "acctbeg") {
    selection.fromAccount = value;
  } else if (name == "acctend") {
    selection.toAccount = value;
  } else if (name == "datebeg") {
    selection.fromDate = ZqFxDateFromText(value);
  } else if (name == "dateend") {
    selection.toDate = ZqFxDateFromText(value);
  } else {
    return selection.Store(name, value);
  }
  return true;
}
