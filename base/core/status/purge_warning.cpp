#include "base/include/screen.h"
#include "base/include/status_window.h"
#include "layouts/RSWARNPURGINGPURCHTRANS.h"

PurgeAnswer WarningPurgingPurchTran(int helpId) {
  constexpr int kDoNotShowAgain = 1;
  Window window(layouts::RSWARNPURGINGPURCHTRANS::kLayoutName);
  window.SetHelpId(helpId);
  Form form(window);
  KeyBarSetup(form.keys(), kCaptionCancel);
  form.keys().Bind(Key::kF10, [] { return Hook::kEndForm; });
  const bool cancelled = ZqFxEventIsCancel(ZqFxFormRun(form));
  return {.cancelled = cancelled, .doNotShowAgain = form.IsYes(kDoNotShowAgain)};
}
