#include "base/edit_accounts/parties/sub_screens.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/vendor_1099.h"
#include "base/include/screen.h"
#include "layouts/RSEdit1099.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSEdit1099;

class Vendor1099Screen {
 public:
  explicit Vendor1099Screen(std::string_view vendor) : vendor_(vendor) {
    form_.onStart = [this] { return ShowYear(ZqFxDateCurrent().year()); };
    form_.OnExit(kCalendarYear, [this] {
      return form_.FieldChanged() ? ShowYear(form_.Integer(kCalendarYear)) : Hook::kContinue;
    });
    ConfirmExitOnEscape(form_);
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  bool Run() {
    return FileOpenList(payments_, vendors_) == Status::kOk &&
           !ZqFxEventIsCancel(ZqFxFormRun(form_));
  }

 private:
  Hook ShowYear(int year) {
    const auto payment = payments_.Find({vendor_, year});
    if (payment.failed()) return Refuse(payment.error());
    form_.SetNumber(kCalendarYear, year);
    form_.SetNumber(kPayments, payment->amount);
    return Hook::kContinue;
  }

  Hook Save() {
    TagVendor1099 payment;
    payment.vendor = vendor_;
    payment.year = form_.Integer(kCalendarYear);
    payment.amount = form_.Number(kPayments);
    const auto stored = payments_.Find({vendor_, payment.year});
    if (stored.failed()) return Refuse(stored.error());

    RecMgrTransaction transaction;
    Outcome written;
    if (!ZqFxNumIsZero(payment.amount)) {
      written = stored ? payments_.Update(payment) : payments_.Insert(payment);
      if (written) written = MarkAsContractLabor();
    } else if (stored) {
      written = payments_.Delete();
    }
    if (!written) {
      transaction.Rollback();
      return Refuse(written.error());
    }
    transaction.Commit();
    return Hook::kEndForm;
  }

  Outcome MarkAsContractLabor() {
    auto vendor = vendors_.Find(vendor_);
    if (!vendor) return vendor;
    vendor->contractLabor = true;
    return vendors_.Update(*vendor);
  }

  std::string vendor_;
  DataFile<TagVendor1099> payments_{FileNo::kVendor1099Payments};
  DataFile<TagCustVend> vendors_{FileNo::kVendors};
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

bool EditVendor1099(std::string_view vendor) { return Vendor1099Screen(vendor).Run(); }
