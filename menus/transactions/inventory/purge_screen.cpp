// The screen that purges back orders by a range of codes and dates.
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/product.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "base/include/system_preferences.h"
#include "layouts/RSPurgeBackOrder.h"
#include "menus/transactions/inventory/backorder_purge.h"
#include "menus/transactions/inventory/backorder_screens.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSPurgeBackOrder;

class PurgeScreen {
 public:
  PurgeScreen() {
    form_.BindChoice(kPurgeBy, range_.by, {PurgeBy::kProduct, PurgeBy::kCustomer});
    form_.OnExit(kPurgeBy, [this] { return ShowMode(); });
    for (const int field : {kFromDate, kToDate}) {
      form_.OnExit(field, [this, field] { return CheckDate(field); });
    }
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Purge(); });
    ConfirmExitOnEscape(form_);
  }

  void Run() {
    if (FileOpenList(backOrders_, products_, customers_) != Status::kOk) return;
    const TagPeriodBlock current = PeriodOfDate(kCheckNothing, ZqFxDateCurrent());
    form_.Show();
    form_.SetDate(kFromDate, current.period.firstDay);
    form_.SetDate(kToDate, current.period.lastDay);
    ZqFxFormRun(form_);
  }

 private:
  bool byProduct() const { return form_.Choice(kPurgeBy) == 1; }

  Hook ShowMode() {
    form_.Hide({kFromProduct, kToProduct}, !byProduct());
    form_.Hide({kFromCustomer, kToCustomer}, byProduct());
    return Hook::kContinue;
  }

  Hook CheckDate(int field) {
    if (form_.IsBlank(field) || ZqFxDateIsValid(form_.DateOf(field))) return Hook::kContinue;
    return Refuse(Msg::kDateIsInvalid);
  }

  Hook LookUp() {
    if (byProduct()) return LookupIntoField(form_, LookupProduct, products_);
    return LookupIntoField(form_, LookupCustomer, customers_);
  }

  Hook Purge() {
    form_.Collect();
    range_.fromDate = form_.DateOf(kFromDate);
    range_.toDate = form_.DateOf(kToDate);
    if (!range_.fromDate.none() && !range_.toDate.none() && range_.toDate < range_.fromDate) {
      return RefuseAt(form_, kToDate, Msg::kRangeIsReversed);
    }
    if (!SettingsSystemYes(&TagSystemPref::trackBackOrders)) {
      MsgShow(Msg::kNothingToReport);
      return Hook::kContinue;
    }
    const int to = byProduct() ? kToProduct : kToCustomer;
    range_.from = ReportClearFirstLast(form_.Text(byProduct() ? kFromProduct : kFromCustomer));
    range_.to = ReportClearFirstLast(form_.Text(to));
    if (!range_.to.empty() && range_.to < range_.from) {
      return RefuseAt(form_, to, Msg::kRangeIsReversed);
    }
    const auto deleted = BackorderPurge(backOrders_, range_);
    if (deleted == 0) MsgShow(Msg::kNothingToReport);
    return Hook::kEndForm;
  }

  DataFile<TagBackOrder> backOrders_{FileNo::kBackOrders};
  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagCustVend> customers_{FileNo::kCustomers};
  Window window_{kLayoutName};
  Form form_{window_};
  PurgeRange range_;
};

}  // namespace

void PurgeBackorders() { PurgeScreen().Run(); }
