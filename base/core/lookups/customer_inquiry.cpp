#include "base/include/address_block.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/open_item_lookups.h"
#include "base/include/records/cust_vend.h"
#include "base/include/screen.h"
#include "keys/cust_vend.h"
#include "layouts/RSViewCustHistory.h"
#include "messages/parties.h"
#include "messages/transaction_lookups.h"
#include "platform/recmgr/detour.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSViewCustHistory;

class CustomerInquiry {
 public:
  CustomerInquiry(std::string_view code, DataFile<TagCustVend>& customers);
  bool Run();

 private:
  void BindFields();
  Hook Start();
  Hook CheckCode();
  Hook ListOpenInvoices();
  void ShowCustomer();

  const std::string givenCode_;
  DataFile<TagCustVend>& customers_;
  DataFile<TagOpenInvoice> lines_{FileNo::kReceivablesOpenInvoices, OpenMode::kShared};
  Window window_{kLayoutName};
  Form form_{window_};
  TagCustVend customer_;
  OpenInvFigures figures_;
};

CustomerInquiry::CustomerInquiry(std::string_view code, DataFile<TagCustVend>& customers)
    : givenCode_(ZqFxStrTrim(code, Trim::kRight)), customers_(customers) {
  BindFields();
  form_.onStart = [this] { return Start(); };
  form_.OnExit(kCode, [this] { return CheckCode(); });
  KeyBar& keys = form_.keys();
  KeyBarSetup(keys, 0, Lines::kCustomerInquiryKeys);
  keys.Bind(Key::kF7, [this] { return ListOpenInvoices(); });
  keys.Bind(Key::kF10, [this] { return givenCode_.empty() ? Hook::kStartOver : Hook::kEndForm; });
}

void CustomerInquiry::BindFields() {
  BindAddress(form_,
              {.name = kName,
               .contact = kContact,
               .address1 = kAddress,
               .address2 = kAddress2,
               .city = kCity,
               .state = kState,
               .zip = kZip,
               .phone1 = kPhone1,
               .phone2 = kPhone2,
               .fax = kFax,
               .country = kCountry},
              customer_.address);
  form_.Bind(kTaxID, customer_.taxId);
  form_.Bind(kOnlineBalance, customer_.currentBalance);
  form_.Bind(kPastDueBalance, figures_.overdue);
  form_.Bind(kAmount, figures_.lastInvoiceAmount);
  form_.Bind(kCreditLimit, customer_.creditLimit);
  form_.Bind(kDate, figures_.lastInvoiceDate);
}

bool CustomerInquiry::Run() {
  if (!Succeeded(lines_.Open())) return false;
  const RecMgrDetour detour(customers_, CustomerKey::kCode);
  ZqFxFormRun(form_);
  return true;
}

Hook CustomerInquiry::Start() {
  form_.SetText(kCode, givenCode_);
  form_.Protect(kCode, !givenCode_.empty());
  ShowCustomer();
  return Hook::kContinue;
}

Hook CustomerInquiry::CheckCode() {
  if (form_.IsBlank(kCode)) return Refuse(Msg::kCustomerIsBlank);
  if (form_.FieldChanged()) ShowCustomer();
  return Hook::kContinue;
}

Hook CustomerInquiry::ListOpenInvoices() {
  if (!form_.IsBlank(kCode))
    LookupOpenInvoice(form_.Text(kCode), {}, OpenInvoiceRows::kLines, lines_);
  return Hook::kRefuse;
}

void CustomerInquiry::ShowCustomer() {
  const auto found = customers_.Find(form_.Text(kCode));
  if (found.failed()) MsgFileError(found.error());
  customer_ = *found;
  figures_ = found ? OpenInvSumCustomer(lines_, customer_, ZqFxDateCurrent()) : OpenInvFigures{};
  form_.Show();
  form_.SetNumber(kCreditAvailable, customer_.creditLimit - customer_.currentBalance);
}

}  // namespace

bool CustomerInquiryView(std::string_view code, DataFile<TagCustVend>& customers) {
  return CustomerInquiry(code, customers).Run();
}
