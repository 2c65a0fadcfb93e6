#include "base/business/credit/credit_dialogs.h"

#include <fmt/core.h>

#include "base/include/help.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/open_item_lookups.h"
#include "base/include/screen.h"
#include "layouts/RSCRCHKPASSWORD.h"
#include "messages/security.h"
#include "platform/values/password.h"

namespace {

// The fields that the dialogs of both checks have.
struct DialogFields {
  std::string_view layoutStem;
  int firstButton;   // Continue; when enforced, OK or Skip
  int secondButton;  // Cancel or Skip; when enforced, Override
  int helpButton;
  int applyToRemaining;
  int customerCode;
};
constexpr DialogFields kLimitFields{"CREDITLIMIT", 4, 5, 6, 7, 8};
constexpr DialogFields kPastDueFields{"OVERDUE", 1, 2, 4, 5, 6};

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

std::string LayoutOf(const CreditQuestion& question, const DialogFields& fields) {
  const bool withoutOverride = question.enforced && !question.preferences.allowCreditOverride;
  return fmt::format("RS{}{}{}{}", question.enforced ? "ERR" : "WARN", fields.layoutStem,
                     question.batch ? "B" : "", withoutOverride ? "2" : "");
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
  enum { kLimit = 1, kUsed, kAvailable };
  CreditDialog dialog(question, kLimitFields);
  const double limit = question.customer.creditLimit;
  dialog.form().SetNumber(kLimit, limit);
  dialog.form().SetNumber(kUsed, creditUsed);
  dialog.form().SetNumber(kAvailable, limit - creditUsed);
  return dialog.Run();
}

CreditAnswer AskPastDue(const CreditQuestion& question, RecordFile<TagOpenInvoiceHdr>& headers) {
  constexpr int kViewButton = 3;
  CreditDialog dialog(question, kPastDueFields);
  dialog.OnPress(kViewButton, [&] {
    const LookState state(headers);
    LookupOpenItem(question.customer.code, headers);
    return Hook::kRefuse;
  });
  return dialog.Run();
}
