// The screen of the purchase order status report.
#include "base/include/periods.h"
#include "base/include/program_date.h"
#include "base/include/screen.h"
#include "layouts/RSPOStatRepSel.h"
#include "menus/journals/orders/purchase_order_status.h"
#include "platform/framework/form.h"

namespace {

using namespace layouts::RSPOStatRepSel;

}  // namespace

void PurchaseOrderStatusReport() {
  TagPOStatusSelection selection;
  Window window(kLayoutName);
  Form form(window);
  // The period of the program date.
  const TagPeriodBlock period = PeriodOfDate(0);
  form.SetDate(kFromDate, period.period.firstDay);
  form.SetDate(kToDate, period.period.lastDay);
  form.SetYes(kIncludeFullyReceived, false);
  form.SetYes(kIncludeReceiptTracking, true);
  for (const int date : {kFromDate, kToDate}) {
    form.OnExit(date, [&form] { return DateFieldExit(form); });
  }
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, [&] {
    selection.from = form.IsBlank(kFromDate) ? Date() : form.DateOf(kFromDate);
    selection.to = form.IsBlank(kToDate) ? Date() : form.DateOf(kToDate);
    selection.includeFullyReceived = form.IsYes(kIncludeFullyReceived);
    selection.receiptTracking = form.IsYes(kIncludeReceiptTracking);
    return Hook::kEndForm;
  });
  ConfirmExitOnEscape(form);
  form.Show();
  if (!ZqFxEventIsCancel(ZqFxFormRun(form))) PrintPurchaseOrderStatus(selection);
}
