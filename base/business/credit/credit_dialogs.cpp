#include "base/business/credit/credit_dialogs.h"

#include <fmt/core.h>

#include "base/include/help.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/open_item_lookups.h"
#include "base/include/screen.h"
#include "layouts/RSCRCHKPASSWORD.h"
#include "layouts/RSERRCREDITLIMIT.h"
#include "layouts/RSERRCREDITLIMIT2.h"
#include "layouts/RSERRCREDITLIMITB.h"
#include "layouts/RSERRCREDITLIMITB2.h"
#include "layouts/RSERROVERDUE.h"
#include "layouts/RSERROVERDUE2.h"
#include "layouts/RSERROVERDUEB.h"
#include "layouts/RSERROVERDUEB2.h"
#include "layouts/RSWARNCREDITLIMIT.h"
#include "layouts/RSWARNCREDITLIMITB.h"
#include "layouts/RSWARNOVERDUE.h"
#include "layouts/RSWARNOVERDUEB.h"
#include "messages/security.h"
#include "platform/values/password.h"

namespace {

// The windows of one check: a warning, or an error with or without the override, each for one
// transaction or for a batch. The batch warning has all the fields that the others have.
struct DialogWindows {
  std::string_view warning[2];  // by batch
  std::string_view error[2];
  std::string_view errorWithoutOverride[2];
};

// The fields that the dialogs of both checks have.
struct DialogFields {
  DialogWindows windows;
  int firstButton;   // Continue; when enforced, OK or Skip
  int secondButton;  // Cancel or Skip; when enforced, Override
  int helpButton;
  int applyToRemaining;
  int customerCode;
};

namespace limit = layouts::RSWARNCREDITLIMITB;
constexpr DialogFields kLimitFields{
    {{layouts::RSWARNCREDITLIMIT::kLayoutName, limit::kLayoutName},
     {layouts::RSERRCREDITLIMIT::kLayoutName, layouts::RSERRCREDITLIMITB::kLayoutName},
     {layouts::RSERRCREDITLIMIT2::kLayoutName, layouts::RSERRCREDITLIMITB2::kLayoutName}},
    limit::kFirstButton,
    limit::kSecondButton,
    limit::kHelp,
    limit::kApplyToRemainingTransactions,
    limit::kCustomer};

namespace pastDue = layouts::RSWARNOVERDUEB;
constexpr DialogFields kPastDueFields{
    {{layouts::RSWARNOVERDUE::kLayoutName, pastDue::kLayoutName},
     {layouts::RSERROVERDUE::kLayoutName, layouts::RSERROVERDUEB::kLayoutName},
     {layouts::RSERROVERDUE2::kLayoutName, layouts::RSERROVERDUEB2::kLayoutName}},
    pastDue::kFirstButton,
    pastDue::kSecondButton,
    pastDue::kHelp,
    pastDue::kApplyToRemainingTransactions,
    pastDue::kCustomer};

// The other windows give their fields the batch warning's numbers.
static_assert(layouts::RSWARNCREDITLIMIT::kFirstButton == limit::kFirstButton &&
              layouts::RSERRCREDITLIMIT::kSecondButton == limit::kSecondButton &&
              layouts::RSERRCREDITLIMITB2::kCustomer == limit::kCustomer &&
              layouts::RSERRCREDITLIMIT2::kHelp == limit::kHelp &&
              layouts::RSERRCREDITLIMIT::kCreditLimit == limit::kCreditLimit &&
              layouts::RSERRCREDITLIMIT::kCreditUsed == limit::kCreditUsed &&
              layouts::RSERRCREDITLIMIT::kCreditAvailable == limit::kCreditAvailable);
static_assert(layouts::RSWARNOVERDUE::kFirstButton == pastDue::kFirstButton &&
              layouts::RSERROVERDUE::kSecondButton == pastDue::kSecondButton &&
              layouts::RSERROVERDUEB2::kCustomer == pastDue::kCustomer &&
              layouts::RSERROVERDUE2::kHelp == pastDue::kHelp &&
              layouts::RSERROVERDUE::kView == pastDue::kView);

bool AskOverridePassword(const PasswordField& password) {
  using namespace layouts::RSCRCHKPASSWORD;
  Window window(kLayoutName);
  Form form(window);
  bool accepted = false;
  const auto check = [&] {
    accepted = PasswordCheck(password, form.Text(kOverridePassword));
    return accepted ? Hook::kEndForm : Refuse(Msg::kWrongPassword);
  };
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, check);
  form.OnExit(kOverridePassword, [&] {
    const Key key = form.lastKey();
    return key == Key::kF10 || key == Key::kUp || key == Key::kDown ? Hook::kContinue : check();
  });
  ZqFxFormRun(form);
  return accepted;
}

std::string_view LayoutOf(const CreditQuestion& question, const DialogFields& fields) {
  const DialogWindows& windows = fields.windows;
  const auto& kind = !question.enforced                         ? windows.warning
                     : question.preferences.allowCreditOverride ? windows.error
                                                                : windows.errorWithoutOverride;
  return kind[question.batch ? 1 : 0];
}

class CreditDialog {
 public:
  CreditDialog(const CreditQuestion& question, const DialogFields& fields)
      : question_(question), fields_(fields), window_(LayoutOf(question, fields)) {
    form_.SetText(fields.customerCode, question.customer.code);
    OnPress(fields.firstButton, [this] { return End(!question_.enforced); });
    OnPress(fields.secondButton, [this] { return question_.enforced ? Override() : End(false); });
    OnPress(fields.helpButton, [this] {
      HelpShowTopic(form_.helpId());
      return Hook::kRefuse;
    });
  }

  Form& form() { return form_; }

  void OnPress(int button, HookFn action) {
    form_.OnExit(button, [this, action = std::move(action)] {
      return form_.lastKey() == Key::kEnter ? action() : Hook::kContinue;
    });
  }

  CreditAnswer Run() {
    form_.GoTo(fields_.firstButton);
    ZqFxFormRun(form_);
    return {goOn_, question_.batch && form_.IsYes(fields_.applyToRemaining)};
  }

 private:
  Hook End(bool goOn) {
    goOn_ = goOn;
    return Hook::kEndForm;
  }
  Hook Override() {
    return AskOverridePassword(question_.preferences.creditOverridePassword) ? End(true)
                                                                             : Hook::kRefuse;
  }

  const CreditQuestion& question_;
  const DialogFields& fields_;
  Window window_;
  Form form_{window_};
  bool goOn_ = false;
};

}  // namespace

CreditAnswer AskOverCreditLimit(const CreditQuestion& question, double creditUsed) {
  CreditDialog dialog(question, kLimitFields);
  const double creditLimit = question.customer.creditLimit;
  dialog.form().SetNumber(limit::kCreditLimit, creditLimit);
  dialog.form().SetNumber(limit::kCreditUsed, creditUsed);
  dialog.form().SetNumber(limit::kCreditAvailable, creditLimit - creditUsed);
  return dialog.Run();
}

CreditAnswer AskPastDue(const CreditQuestion& question, RecordFile<TagOpenInvoiceHdr>& headers) {
  CreditDialog dialog(question, kPastDueFields);
  dialog.OnPress(pastDue::kView, [&] {
    const LookState state(headers);
    LookupOpenItem(question.customer.code, headers);
    return Hook::kRefuse;
  });
  return dialog.Run();
}
