#include "base/include/account_fields.h"
#include "base/include/account_screens.h"
#include "base/include/accounts.h"
#include "base/include/lookups.h"
#include "base/include/screen.h"
#include "layouts/RSCGSEntryPrompt.h"
#include "messages/common.h"
#include "messages/ledger.h"

namespace {

using namespace layouts::RSCGSEntryPrompt;

Hook Accept(AccountFile& accounts, const Form& form) {
  if (form.IsBlank(kAccount)) return Refuse(Msg::kFieldIsBlank);
  const auto account = AcctRead(accounts, form.Text(kAccount));
  if (account.missing()) return Refuse(Msg::kAccountNotFound);
  const bool accepted = account && AcctTakesEntries(*account, Msg::kDifferenceAsCostOfGoods);
  return accepted ? Hook::kEndForm : Hook::kRefuse;
}

}  // namespace

std::optional<std::string> CGSEntryPrompt() {
  DataFile<TagAccount> accounts(FileNo::kAccounts);
  if (FileOpenList(accounts) != Status::kOk) return std::nullopt;

  Window window(kLayoutName);
  Form form(window);
  const auto accept = [&] { return Accept(accounts, form); };
  form.OnExit(kAccount, accept);
  KeyBarSetup(form.keys(), kKeyLookUp);
  form.keys().Bind(Key::kF5, [&] { return LookupIntoField(form, LookupAccount, accounts); });
  form.keys().Bind(Key::kF10, accept);
  if (ZqFxEventIsCancel(ZqFxFormRun(form))) return std::nullopt;
  return form.Text(kAccount);
}
