#include "menus/reports/ledger/activity_args.h"

#include "base/include/arg_keys.h"
#include "platform/values/calendar.h"

CAcctActivityArgs& CAcctActivityArgs::AddAccountRange(std::string_view number, AccountKind kind) {
  const decltype(TagAccount::number) account(number);
  if (kind == AccountKind::kGeneral) {
    Add(ArgKey::kAccountParent, account);
  } else {
    Add(ArgKey::kAccountFrom, account).Add(ArgKey::kAccountTo, account);
  }
  return *this;
}

CAcctActivityArgs& CAcctActivityArgs::AddDate(std::string_view name, Date date) {
  Add(name, ZqFxDateToText(date));
  return *this;
}

bool CAcctActivityArgs::Store(TagAcctActivitySel& selection, std::string_view name,
                              std::string_view value) {
  if (name == ArgKey::kAccountParent) {
    selection.parent = value;
  } else if (name == ArgKey::kAccountFrom) {
    selection.fromAccount = value;
  } else if (name == ArgKey::kAccountTo) {
    selection.toAccount = value;
  } else if (name == ArgKey::kDateFrom) {
    return TakeDate(selection.fromDate, value);
  } else if (name == ArgKey::kDateTo) {
    return TakeDate(selection.toDate, value);
  } else {
    return selection.Store(name, value);
  }
  return true;
}
