#include "base/edit_accounts/accounts/account_sub_screens.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSEditAcctBank.h"

namespace {

using namespace layouts::RSEditAcctBank;

Hook SaveCounters(AccountFile& accounts, TagAccount& account) {
  const Status status = Reported(accounts.Update(account));
  if (status == Status::kOk) return Hook::kEndForm;
  if (status != Status::kChangedByOtherStation && status != Status::kDuplicateKey) {
    return Hook::kRefuse;
  }
  const auto stored = accounts.Find(account.number);
  if (!Succeeded(stored)) return Hook::kEndForm;
  account = *stored;
  return Hook::kStartOver;
}

}  // namespace

bool EditAcctBank(AccountFile& accounts, TagAccount account) {
  if (account.nextDepositNumber == 0) account.nextDepositNumber = 1;
  if (account.nextCheckNumber == 0) account.nextCheckNumber = 1;

  Window window(kLayoutName);
  Form form(window);
  form.Bind(kAccount, account.number);
  form.Bind(kName, account.name);
  form.Bind(kNextDepositNumber, account.nextDepositNumber);
  form.Bind(kNextCheckNumber, account.nextCheckNumber);
  form.onStart = [&] {
    form.Show();
    return Hook::kContinue;
  };
  ConfirmExitOnEscape(form);
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, [&] {
    form.Collect();
    return SaveCounters(accounts, account);
  });
  return !ZqFxEventIsCancel(ZqFxFormRun(form));
}
