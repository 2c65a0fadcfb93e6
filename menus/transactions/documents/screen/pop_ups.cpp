#include "menus/transactions/documents/screen/pop_ups.h"

#include "base/include/account_screens.h"
#include "base/include/accounts.h"
#include "base/include/address_block.h"
#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/party_screens.h"
#include "base/include/screen.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "messages/documents.h"
#include "messages/ledger.h"
#include "platform/framework/form.h"

namespace {

class PopUp {
 public:
  explicit PopUp(std::string_view layout) : window_(layout) {}

  // F10 accepts, and so does going on from the last field. The bound variables are then filled.
  bool Run(int lastField, HookFn lookUp) {
    KeyBarSetup(form.keys(), kKeyLookUp | kCaptionCancel);
    form.keys().Bind(Key::kF5, std::move(lookUp));
    form.keys().Bind(Key::kF10, [] { return Hook::kEndForm; });
    form.OnExit(lastField, [this] {
      const bool goesOn = form.lastKey() == Key::kEnter || form.lastKey() == Key::kDown;
      return goesOn ? Hook::kEndForm : Hook::kContinue;
    });
    form.Show();
    if (ZqFxEventIsCancel(ZqFxFormRun(form))) return false;
    form.Collect();
    return true;
  }

 private:
  Window window_;

 public:
  Form form{window_};
};

std::optional<TagAltAddress> DocShipToLookup(TagDocEntryState& state) {
  enum Source { kCustomer = 1, kVendor, kCompany };
  const int source = MsgAsk(Msg::kAskShipToSource);
  if (source == kCompany) {
    return LookupAltAddress(TagAltAddress::kCompanyOwner, state.companyAddresses);
  }
  if (source != kCustomer && source != kVendor) return std::nullopt;

  DataFile<TagAltAddress> addresses{
      (source == kCustomer ? kBillingSide : kPurchasingSide).partyAddresses};
  if (!Succeeded(addresses.Open())) return std::nullopt;
  const bool ownSide = (source == kCustomer) == IsBilling(state.kind);
  return LookupAltAddress(state.document.header.party, addresses,
                          {.ownerOnly = ownSide, .mayEdit = ownSide});
}

std::optional<TagAccount> DocBankCheck(DocBooks& books, std::string_view number) {
  const auto account = AcctRead(books.accounts, number);
  if (AcctIsDifference(number)) {
    MsgShow(Msg::kDifferenceAsInterface);
  } else if (account.missing()) {
    MsgShow(Msg::kAccountNotFound);
  } else if (account && !account->bank) {
    MsgShow(Msg::kAccountIsNotBank);
  } else if (account) {
    return *account;
  }
  return std::nullopt;
}

}  // namespace

void DocEditShipTo(TagDocEntryState& state) {
  enum { kName = 1, kContact, kAddress1, kAddress2, kCity = 6, kState, kZip, kCountry, kPhone };
  TagDocHdr header = state.document.header;
  PopUp popUp(header.shippingChoice == ShippingChoice::kShipTo ? "RSEditShipTo" : "RSEditRemarks");
  Form& form = popUp.form;
  BindAddress(form,
              {.name = kName,
               .contact = kContact,
               .address1 = kAddress1,
               .address2 = kAddress2,
               .city = kCity,
               .state = kState,
               .zip = kZip,
               .phone1 = kPhone,
               .country = kCountry},
              header.shipTo);

  const auto lookUp = [&] {
    const auto chosen = DocShipToLookup(state);
    if (!chosen) return Hook::kRefuse;
    DocShipToFromAlt(*chosen, header);
    form.Show();
    return Hook::kValueSet;
  };
  if (popUp.Run(kPhone, lookUp)) state.document.header = header;
}

bool DocEditBankDeposit(TagDocEntryState& state) {
  enum { kBank = 1, kDeposit };
  if (!DocDepositDefaults(state)) return false;
  TagDocHdr& header = state.document.header;
  PopUp popUp("RSEditBank");
  Form& form = popUp.form;
  form.Bind(kBank, header.bankAccount);
  form.Bind(kDeposit, header.depositNumber);

  auto checked = header.bankAccount;
  form.OnExit(kBank, [&] {
    if (checked == form.Text(kBank)) return Hook::kContinue;
    const auto bank = DocBankCheck(state, form.Text(kBank));
    if (!bank) return Hook::kRefuse;
    checked = bank->number;
    form.SetText(kDeposit, DocNextDepositNumber(*bank));
    return Hook::kContinue;
  });
  const auto lookUp = [&] {
    if (form.field() != kBank) return Hook::kRefuse;
    return LookupIntoField(form, LookupBankAccount, state.accounts, {.addEdit = EditAccount});
  };
  if (!popUp.Run(kDeposit, lookUp)) return false;
  header.depositNumber = DocDepositNumber(header.depositNumber);
  return true;
}

void DocEditFooterText(TagDocEntryState& state) {
  auto& lines = state.document.header.footerLines;
  const int lineCount = std::size(lines);
  PopUp popUp("RSEditFooter");
  for (int line = 0; line < lineCount; ++line) popUp.form.Bind(line + 1, lines[line]);

  popUp.Run(lineCount, [&] {
    const auto message = LookupMessage({}, state.messages, {.addEdit = EditMsgCode});
    if (!message) return Hook::kRefuse;
    for (int line = 0; line < lineCount; ++line) popUp.form.SetText(line + 1, message->lines[line]);
    return Hook::kValueSet;
  });
}
