// The keys of the customer and vendor screen that open something else.
#include "base/edit_accounts/parties/party_screen.h"
#include "base/edit_accounts/parties/sub_screens.h"
#include "base/include/app_state.h"
#include "base/include/arg_keys.h"
#include "base/include/arg_string.h"
#include "base/include/change_code.h"
#include "base/include/notes.h"
#include "base/include/office.h"
#include "base/include/open_item_lookups.h"
#include "base/include/party_screens.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/cust_vend_history.h"
#include "base/include/router.h"
#include "base/include/users.h"
#include "messages/parties.h"

namespace {

using namespace party_fields;

Key BackordersKey() { return AltKey('B'); }
Key InvoiceKey() { return AltKey('I'); }
Key TransactionsKey() { return AltKey('T'); }

bool MayRun(CommandId command) {
  return MenuHandlesCommand(command) && UserMayRunCommand(command, Refusal::kSilent);
}

Hook RunCommand(CommandId command, const CArgString& arguments) {
  const CommandId own = AppGetState().currentCommand;
  const Dispatched dispatched = MenuDispatchCommand(command, arguments.text());
  AppGetState().currentCommand = own;
  return dispatched == Dispatched::kRan ? Hook::kContinue : Hook::kRefuse;
}

}  // namespace

void PartyScreen::BindKeys() {
  enum Place { kOnBar, kUnderOptions };
  const auto add = [this](Key key, const char* caption, Place place, HookFn handler) {
    form_.keys().Add({.key = key,
                      .caption = caption,
                      .underOptions = place == kUnderOptions,
                      .checksField = key != Key::kF9,
                      .handler = std::move(handler)});
  };
  add(Key::kF3, "Notes", kOnBar, [this] { return OpenNote(); });
  add(Key::kF9, "Dial", kOnBar, [this] { return Dial(); });
  add(TransactionsKey(), "Transactions", kOnBar, [this] { return ListTransactions(); });
  add(Key::kShiftF3, "Historical", kUnderOptions, [this] { return OpenHistory(); });
  add(Key::kShiftF4, "Edit Name", kUnderOptions, [this] { return ChooseNoteFile(); });
  add(Key::kShiftF9, "Defaults", kUnderOptions, [this] { return OpenDefaults(); });
  add(Key::kShiftF8, "Mail Merge", kUnderOptions, [this] { return MailMerge(); });
  if (isCustomer()) {
    add(InvoiceKey(), "Invoice", kOnBar, [this] { return EnterInvoice(); });
    add(BackordersKey(), "Backorders", kUnderOptions, [this] { return PrintBackorders(); });
  }
  if (hasCaller()) return;

  add(Key::kShiftF5, "Ship Address", kUnderOptions, [this] { return OpenAddresses(); });
  add(Key::kShiftF6, "Change Code", kUnderOptions, [this] { return ChangeCode(); });
  add(Key::kF7, "Balance", kUnderOptions, [this] { return OpenBalance(); });
  if (!isCustomer()) {
    add(Key::kShiftF7, "1099 Information", kUnderOptions,
        [this] { return SaveAndOpen([this] { return EditVendor1099(record_.code.str()); }); });
  }
}

void PartyScreen::UpdateKeyStates() {
  KeyBar& keys = form_.keys();
  keys.Enable(TransactionsKey(),
              !form_.IsBlank(kCode) && shownAccountType() == CustVendAccountType::kOpenItem);
  if (!isCustomer()) return;
  keys.Enable(BackordersKey(), !isNew() && MayRun(CommandId::kBackorderStatus));
  keys.Enable(InvoiceKey(), !isNew() && MayRun(CommandId::kInvoices));
}

Hook PartyScreen::MailMerge() {
  return SaveAndOpen([this] {
    if (record_.code.blank()) return false;
    isCustomer() ? MailMergeCustomers(record_.code.str()) : MailMergeVendors(record_.code.str());
    return false;  // read again, for the merge may have written to it
  });
}

Hook PartyScreen::OpenHistory() {
  if (hasCaller()) return SaveAndFinish();
  return SaveAndOpen([this] {
    EditCVHist(traits_.kind, record_.code);
    return false;
  });
}

Hook PartyScreen::OpenAddresses() {
  return SaveAndOpen([this] {
    DataFile<TagAltAddress> addresses{ledger_.addresses};
    if (FileOpenList(addresses) == Status::kOk) LookupAltAddress(record_.code, addresses);
    return false;
  });
}

Hook PartyScreen::OpenBalance() {
  if (shownAccountType() == CustVendAccountType::kCash) return Refuse(Msg::kNoBalanceForCashType);
  return SaveAndOpen([this] {
    EditCVBal(traits_.kind, record_.code);
    return false;
  });
}

Hook PartyScreen::OpenNote() {
  if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
  const std::string name = NoteFileName(record_.noteFile, record_.code, ledger_.parties);
  if (const Hook named = StoreNoteName(name); named != Hook::kContinue) return named;
  NoteEdit(record_.noteFile, record_.code, ledger_.parties);
  Reload();
  return Hook::kRefuse;
}

Hook PartyScreen::ChooseNoteFile() {
  if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
  UpdateKeyStates();
  if (const auto name = EditNoteName(record_.noteFile, record_.code, ledger_.parties)) {
    StoreNoteName(*name);
  }
  return Hook::kRefuse;
}

Hook PartyScreen::ChangeCode() {
  if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
  SearchReplaceCode(ledger_.parties, record_.code);
  return Hook::kStartOver;
}

Hook PartyScreen::Dial() {
  form_.Collect();
  EditDialer(record_);
  return Hook::kRefuse;
}

Hook PartyScreen::OpenDefaults() {
  EditCVDefaults(traits_.kind);
  defaults_ = CustVendReadDefaults(traits_.kind, interface_);
  if (isNew()) {
    form_.Collect();
    CustVendTakeDefaults(record_, defaults_);
    ShowRecord();
  }
  return Hook::kContinue;
}

Hook PartyScreen::ListTransactions() {
  DataFile<TagHistSummary> summaries{ledger_.historySummaries};
  DataFile<TagHistDetail> details{ledger_.historyDetails};
  if (FileOpenList(summaries, details) != Status::kOk) return Hook::kRefuse;
  const auto list = isCustomer() ? LookupCustomerHistory : LookupVendorHistory;
  list(form_.Text(kCode), summaries, details);
  return Hook::kRefuse;
}

Hook PartyScreen::PrintBackorders() {
  constexpr int kSortByCustomer = 2;
  const std::string code = form_.Text(kCode);
  return RunCommand(CommandId::kBackorderStatus, CArgString()
                                                     .Add(ArgKey::kOutput, "screen")
                                                     .Add(ArgKey::kInput, "default")
                                                     .AddInt(ArgKey::kSortBy, kSortByCustomer)
                                                     .Add(ArgKey::kCodeFrom, code)
                                                     .Add(ArgKey::kCodeTo, code));
}

Hook PartyScreen::EnterInvoice() {
  if (shownAccountType() == CustVendAccountType::kCash) return Refuse(Msg::kCustomerIsCashOnly);
  return RunCommand(CommandId::kInvoices, CArgString().Add(ArgKey::kParty, form_.Text(kCode)));
}
