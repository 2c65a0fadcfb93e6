#include "base/include/account_fields.h"

#include <algorithm>

#include "base/include/account_screens.h"
#include "base/include/accounts.h"
#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/settings.h"
#include "messages/ledger.h"

void AccountFields::Add(int field, int nameField, Rule rule) {
  entries_.push_back({field, nameField, std::move(rule)});
  form_.OnExit(field, [=, this] { return Check(field); });
}

bool AccountFields::HasCursor() const { return EntryOf(form_.field()) != nullptr; }

std::optional<TagAccount> AccountFields::Require(std::string_view number) {
  const auto account = accounts_.Peek(number);
  if (account) return *account;
  account.missing() ? MsgShow(Msg::kAccountNotFound) : MsgFileError(account.error());
  return std::nullopt;
}

Hook AccountFields::Check(int field) {
  const Entry& entry = *EntryOf(field);
  ShowName(entry, "");
  if (form_.IsBlank(field)) return Hook::kContinue;

  const auto account = Require(form_.Text(field));
  return account && Take(entry, *account) == Hook::kValueSet ? Hook::kContinue : Hook::kRefuse;
}

void AccountFields::ShowNames(IfMissing ifMissing) {
  for (const Entry& entry : entries_) {
    ShowName(entry, "");
    if (form_.IsBlank(entry.field)) continue;

    const auto account = accounts_.Peek(form_.Text(entry.field));
    if (account.missing() && ifMissing == IfMissing::kLeaveBlank) continue;
    if (Succeeded(account)) ShowName(entry, account->name);
  }
}

Hook AccountFields::LookUp() {
  const Entry* entry = EntryOf(form_.field());
  if (entry == nullptr) return Hook::kRefuse;

  const auto account = LookupAccount(form_.Text(entry->field), accounts_, {.addEdit = EditAccount});
  return account ? Take(*entry, *account) : Hook::kRefuse;
}

Hook AccountFields::Edit() {
  const Entry* entry = EntryOf(form_.field());
  if (entry == nullptr) return Hook::kRefuse;

  EditCaller<TagAccount> caller{.record = AcctRecordInit()};
  caller.record.number = form_.Text(entry->field);
  return EditAccount(caller) == EditResult::kSaved ? Take(*entry, caller.record) : Hook::kRefuse;
}

const AccountFields::Entry* AccountFields::EntryOf(int field) const {
  const auto found = std::ranges::find(entries_, field, &Entry::field);
  return found == entries_.end() ? nullptr : &*found;
}

Hook AccountFields::Take(const Entry& entry, const TagAccount& account) {
  if (entry.rule && !entry.rule(account)) return Hook::kRefuse;
  form_.SetText(entry.field, account.number);
  ShowName(entry, account.name);
  return Hook::kValueSet;
}

void AccountFields::ShowName(const Entry& entry, std::string_view name) {
  if (entry.nameField != kNoNameField) form_.SetText(entry.nameField, name);
}

bool AcctTakesEntries(const TagAccount& account, MessageId ifDifference) {
  if (account.kind == AccountKind::kGeneral) {
    MsgShow(Msg::kAccountIsGeneral);
    return false;
  }
  const auto interface = SettingsRead<TagInterface>();
  if (!interface || AcctIsControlAccount(account.number, *interface)) return false;

  const bool isDifference = AcctIsDifference(account.number);
  if (isDifference) MsgShow(ifDifference);
  return !isDifference;
}
