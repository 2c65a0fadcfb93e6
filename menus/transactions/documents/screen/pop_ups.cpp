#include "menus/transactions/documents/screen/pop_ups.h"

#include "base/include/account_screens.h"
#include "base/include/accounts.h"
#include "base/include/address_block.h"
#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/party_screens.h"
#include "base/include/screen.h"
#include "layouts/RSEditBank.h"
#include "layouts/RSEditFooter.h"
#include "layouts/RSEditRemarks.h"
#include "layouts/RSEditShipTo.h"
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

// The remarks are free lines in the places of the address.
namespace remarks = layouts::RSEditRemarks;
namespace ship_to = layouts::RSEditShipTo;
static_assert(remarks::kRemarks == ship_to::kName && remarks::kLine2 == ship_to::kContact &&
              remarks::kLine3 == ship_to::kAddress && remarks::kLine4 == ship_to::kAddress2 &&
              remarks::kLine5 == ship_to::kCity && remarks::kLine5Middle == ship_to::kState &&
              remarks::kLine5End == ship_to::kZip && remarks::kLine6 == ship_to::kCountry &&
              remarks::kLine7 == ship_to::kPhone);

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
  using namespace layouts::RSEditShipTo;
  TagDocHdr header = state.document.header;
  PopUp popUp(header.shippingChoice == ShippingChoice::kShipTo
                  ? kLayoutName
                  : layouts::RSEditRemarks::kLayoutName);
  Form& form = popUp.form;
  BindAddress(form,
              {.name = kName,
               .contact = kContact,
               .address1 = kAddress,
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
  using namespace layouts::RSEditBank;
  if (!DocDepositDefaults(state)) return false;
  TagDocHdr& header = state.document.header;
  PopUp popUp(kLayoutName);
  Form& form = popUp.form;
  form.Bind(kBank, header.bankAccount);
  form.Bind(kDepositNumber, header.depositNumber);

  auto checked = header.bankAccount;
  form.OnExit(kBank, [&] {
    if (checked == form.Text(kBank)) return Hook::kContinue;
    const auto bank = DocBankCheck(state, form.Text(kBank));
    if (!bank) return Hook::kRefuse;
    checked = bank->number;
    form.SetText(kDepositNumber, DocNextDepositNumber(*bank));
    return Hook::kContinue;
  });
  const auto lookUp = [&] {
    if (form.field() != kBank) return Hook::kRefuse;
    return LookupIntoField(form, LookupBankAccount, state.accounts, {.addEdit = EditAccount});
  };
  if (!popUp.Run(kDepositNumber, lookUp)) return false;
  header.depositNumber = DocDepositNumber(header.depositNumber);
  return true;
}

void DocEditFooterText(TagDocEntryState& state) {
  auto& lines = state.document.header.footerLines;
  const int lineCount = std::size(lines);
  using layouts::RSEditFooter::kLine;
  static_assert(std::size(kLine) == std::extent_v<decltype(TagDocHdr::footerLines)>);
  PopUp popUp(layouts::RSEditFooter::kLayoutName);
  for (int line = 0; line < lineCount; ++line) popUp.form.Bind(kLine[line], lines[line]);

  popUp.Run(kLine[lineCount - 1], [&] {
    const auto message = LookupMessage({}, state.messages, {.addEdit = EditMsgCode});
    if (!message) return Hook::kRefuse;
    for (int line = 0; line < lineCount; ++line)
      popUp.form.SetText(kLine[line], message->lines[line]);
    return Hook::kValueSet;
  });
}
