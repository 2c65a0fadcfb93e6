#include "base/include/messages.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/screen.h"
#include "messages/common.h"
#include "messages/ledger.h"

Hook ScreenConfirmExit(const Form& form) {
  constexpr int kFirstField = 1;
  return form.IsBlank(kFirstField) ? Hook::kEndForm : ScreenConfirmExit();
}

Hook ScreenConfirmExit() {
  return MsgConfirm(Msg::kAskLeaveScreen) ? Hook::kEndForm : Hook::kContinue;
}

Hook RefuseAt(Form& form, int field, MessageId message) {
  MsgShow(message);
  return form.GoTo(field);
}

Hook ScreenCheckReference(Form& form, int field) {
  if (!IsReservedReference(form.Text(field))) return Hook::kContinue;
  return RefuseAt(form, field, Msg::kReferenceIsReserved);
}
